#include "core/pattern_matcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qinghe {
namespace {

std::vector<std::string> all_matches(const PatternMatcher& matcher) {
    std::vector<std::string> out;
    for (int i = 1; i <= matcher.match_count(); ++i)
        out.push_back(matcher.match_text(i));
    return out;
}

std::vector<std::string> submatches(const PatternMatcher& matcher, int match) {
    std::vector<std::string> out;
    for (int j = 1; j <= matcher.submatch_count(); ++j)
        out.push_back(matcher.submatch_text(match, j));
    return out;
}

using Texts = std::vector<std::string>;

TEST(PatternMatcher, ReorderingPatternFindsEverySubtraction) {
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.execute("\\-\\d+", "15-3+20-7"));
    EXPECT_EQ(matcher.match_count(), 2);
    EXPECT_EQ(all_matches(matcher), (Texts{"-3", "-7"}));
    EXPECT_EQ(matcher.replace(""), "15+20");
    EXPECT_EQ(matcher.submatch_count(), 0);
    EXPECT_EQ(matcher.pattern(), "\\-\\d+");
}

TEST(PatternMatcher, SubmatchesFollowOpeningParenthesesAcrossAlternatives) {
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.execute("(\\d)(\\d)\\+(\\d)(\\d)|(\\d)(\\d)\\-(\\d)(\\d)", "52-31"));
    ASSERT_EQ(matcher.match_count(), 1);
    EXPECT_EQ(submatches(matcher, 1), (Texts{"", "", "", "", "5", "2", "3", "1"}));

    ASSERT_TRUE(
        matcher.execute("(\\d)\\*(\\d)\\+(\\d)(\\d)|(\\d)\\*(\\d)\\-(\\d)(\\d)|"
                        "(\\d)\\*(\\d)\\+(\\d)|(\\d)\\*(\\d)\\-(\\d)",
                        "3*4-5"));
    EXPECT_EQ(matcher.submatch_count(), 14);
    EXPECT_EQ(submatches(matcher, 1),
              (Texts{"", "", "", "", "", "", "", "", "", "", "", "3", "4", "5"}));
}

TEST(PatternMatcher, PatternsOfTheGradeGenerators) {
    struct Case {
        const char* pattern;
        const char* subject;
        Texts matches;
        Texts first_groups;
    };
    const std::vector<Case> cases = {
        {"(\\d)(\\d)\\+(\\d)(\\d)", "35+47", {"35+47"}, {"3", "5", "4", "7"}},
        {"(\\d)(\\d)\\+(\\d)(\\d)\\-(\\d)(\\d)",
         "35+47-12",
         {"35+47-12"},
         {"3", "5", "4", "7", "1", "2"}},
        {"(\\d)(\\d)\\-(\\d)(\\d)\\-(\\d)(\\d)",
         "95-21-30",
         {"95-21-30"},
         {"9", "5", "2", "1", "3", "0"}},
        {"(\\d)\\*(\\d)", "3*4+5*6", {"3*4", "5*6"}, {"3", "4"}},
        {"(\\d)×(\\d)=\\d+", "3×4=12 5×6=30", {"3×4=12", "5×6=30"}, {"3", "4"}},
        {"[1-9][0][0-9]", "3405x105", {"405", "105"}, {}},
        {"\\d\\d\\.(\\d)(\\d)", "12.34", {"12.34"}, {"3", "4"}},
        {"\\-\\d+", "1+2", {}, {}},
    };
    PatternMatcher matcher;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        ASSERT_TRUE(matcher.execute(c.pattern, c.subject));
        EXPECT_EQ(all_matches(matcher), c.matches);
        if (!c.matches.empty()) {
            EXPECT_EQ(submatches(matcher, 1), c.first_groups);
        }
    }
}

TEST(PatternMatcher, EcmaScriptSemantics) {
    struct Case {
        const char* pattern;
        const char* subject;
        Texts matches;
    };
    const std::vector<Case> cases = {
        {"a|ab", "ab", {"a"}},              // leftmost alternative, not longest
        {"\\d+?", "123", {"1", "2", "3"}},  // lazy
        {"\\d{2}", "12345", {"12", "34"}},  // counted, non-overlapping
        {"\\d{2,}", "1 22 333", {"22", "333"}},
        {"x{1,2}", "xxx", {"xx", "x"}},
        {"^\\d", "1a\n2b", {"1", "2"}},  // multi-line by default
        {"\\d$", "a1\nb2", {"1", "2"}},
        {"ABC", "xabcx", {"abc"}},  // case-insensitive by default
        {"[A-C]+", "abcd", {"abc"}},
        {"[^0-9]+", "12ab34", {"ab"}},
        {"\\bcat\\b", "cat concat cat", {"cat", "cat"}},
        {"a*", "baa", {"", "aa", ""}},  // empty matches advance by one character
        {"(?:ab)+", "ababa", {"abab"}},
        {"×", "3×4×5", {"×", "×"}},   // a multi-byte character matches itself
        {".", "一二", {"一", "二"}},  // one character is one code point
        {"[一-九]+", "第三回", {"三"}},
        {"a{", "a{", {"a{"}},  // a brace that is no quantifier is literal
        {"\\u4e00", "一", {"一"}},
        {"(a*)*b", "aab", {"aab"}},  // empty iterations end the loop
    };
    PatternMatcher matcher;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " on " + c.subject);
        ASSERT_TRUE(matcher.execute(c.pattern, c.subject));
        EXPECT_EQ(all_matches(matcher), c.matches);
    }
}

TEST(PatternMatcher, CapturesRestartInEachIteration) {
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.execute("(?:(a)|b)+", "ab"));
    EXPECT_EQ(matcher.match_text(1), "ab");
    EXPECT_EQ(matcher.submatch_text(1, 1), "");
    ASSERT_TRUE(matcher.execute("(\\d)+", "123"));
    EXPECT_EQ(matcher.submatch_text(1, 1), "3");
}

TEST(PatternMatcher, FlagsCanBeChanged) {
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.execute("abc", "ABC abc", /*case_sensitive=*/true));
    EXPECT_EQ(all_matches(matcher), (Texts{"abc"}));
    ASSERT_TRUE(matcher.execute("\\d", "1 2 3", false, true, /*global=*/false));
    EXPECT_EQ(all_matches(matcher), (Texts{"1"}));
    EXPECT_EQ(matcher.replace("#"), "# 2 3");
    ASSERT_TRUE(matcher.execute("^\\d", "1\n2", false, /*multi_line=*/false));
    EXPECT_EQ(all_matches(matcher), (Texts{"1"}));
    ASSERT_TRUE(matcher.execute("#引号\\d#引号", "say \"7\"", false, true, true, true));
    EXPECT_EQ(all_matches(matcher), (Texts{"\"7\""}));
    EXPECT_EQ(matcher.pattern(), "\"\\d\"");
}

TEST(PatternMatcher, FeaturesBeyondTheCompactEngineStillWork) {
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.execute("(\\d)\\1", "1223"));  // back-reference
    EXPECT_EQ(all_matches(matcher), (Texts{"22"}));
    EXPECT_EQ(matcher.submatch_text(1, 1), "2");
    ASSERT_TRUE(matcher.execute("\\d(?=\\+)", "1+2-3+"));  // look-ahead
    EXPECT_EQ(all_matches(matcher), (Texts{"1", "3"}));
}

TEST(PatternMatcher, ReplaceExpandsGroupReferences) {
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.execute("(\\d)(\\d)", "12+34"));
    EXPECT_EQ(matcher.replace("$2$1"), "21+43");
    EXPECT_EQ(matcher.replace("[$&]$$"), "[12]$+[34]$");
    EXPECT_EQ(matcher.replace("$3$0"), "$3$0+$3$0");
}

TEST(PatternMatcher, FailureGivesEmptyResults) {
    PatternMatcher matcher;
    EXPECT_EQ(matcher.match_count(), 0);
    EXPECT_EQ(matcher.match_text(1), "");
    EXPECT_EQ(matcher.replace(""), "");
    EXPECT_EQ(matcher.pattern(), "");

    ASSERT_TRUE(matcher.execute("\\d", "a1"));
    for (const char* broken : {"(\\d", "\\d)", "[0-9", "*1", "a**", "[9-0]", "x{3,2}"}) {
        SCOPED_TRACE(broken);
        EXPECT_FALSE(matcher.execute(broken, "123"));
        EXPECT_EQ(matcher.match_count(), 0);
        EXPECT_EQ(matcher.submatch_count(), 0);
        EXPECT_EQ(matcher.match_text(1), "");
        EXPECT_EQ(matcher.replace(""), "");
    }

    ASSERT_TRUE(matcher.execute("(\\d)", "5"));
    EXPECT_EQ(matcher.match_text(0), "");
    EXPECT_EQ(matcher.match_text(2), "");
    EXPECT_EQ(matcher.submatch_text(1, 2), "");
    EXPECT_EQ(matcher.submatch_text(2, 1), "");
}

TEST(PatternMatcher, LongSubjectsDoNotExhaustTheStack) {
    PatternMatcher matcher;
    const std::string digits(200000, '7');
    ASSERT_TRUE(matcher.execute("\\d+", digits));
    ASSERT_EQ(matcher.match_count(), 1);
    EXPECT_EQ(matcher.match_text(1).size(), digits.size());
}

}  // namespace
}  // namespace qinghe
