/*
 * Checks a regular expression wrapper built on PCRE2 that is meant to give the results of the
 * script language. A call to execute compiles the pattern, searches the subject and keeps the
 * matches; the counts, texts, groups and replace then read that kept state, so execute has to come
 * first. Finding nothing still counts as success, while a broken pattern or runaway backtracking
 * returns false, empties the results and leaves a reason. Small helpers collect the matches into
 * vectors so that tables of cases can be compared whole.
 */
#include "core/pattern_matcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qinghe {
namespace {

// Matches are numbered from 1, so the loop runs up to and including the count.
std::vector<std::string> all_matches(const PatternMatcher& matcher) {
    std::vector<std::string> out;
    for (int i = 1; i <= matcher.match_count(); ++i)
        out.push_back(matcher.match_text(i));
    return out;
}

// The count covers the groups written in the pattern, not those that took part, so the vector has
// the same length for every match.
std::vector<std::string> submatches(const PatternMatcher& matcher, int match) {
    std::vector<std::string> out;
    for (int j = 1; j <= matcher.submatch_count(); ++j)
        out.push_back(matcher.submatch_text(match, j));
    return out;
}

using Texts = std::vector<std::string>;

// Both subtractions are found without passing a flag, so searching for all matches is the default.
// Replacing them with nothing leaves "15" and "+20", which join to "15+20".
TEST(PatternMatcher, ReorderingPatternFindsEverySubtraction) {
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.execute("\\-\\d+", "15-3+20-7"));
    EXPECT_EQ(matcher.match_count(), 2);
    EXPECT_EQ(all_matches(matcher), (Texts{"-3", "-7"}));
    EXPECT_EQ(matcher.replace(""), "15+20");
    EXPECT_EQ(matcher.submatch_count(), 0);
    EXPECT_EQ(matcher.pattern(), "\\-\\d+");
}

// Group numbers run on through the alternatives, so the position of the filled groups tells which
// alternative matched. Here the second one matched, so groups 1 to 4 are empty and 5 to 8 hold the
// digits.
TEST(PatternMatcher, SubmatchesFollowOpeningParenthesesAcrossAlternatives) {
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.execute("(\\d)(\\d)\\+(\\d)(\\d)|(\\d)(\\d)\\-(\\d)(\\d)", "52-31"));
    ASSERT_EQ(matcher.match_count(), 1);
    EXPECT_EQ(submatches(matcher, 1), (Texts{"", "", "", "", "5", "2", "3", "1"}));

    ASSERT_TRUE(
        matcher.execute("(\\d)\\*(\\d)\\+(\\d)(\\d)|(\\d)\\*(\\d)\\-(\\d)(\\d)|"
                        "(\\d)\\*(\\d)\\+(\\d)|(\\d)\\*(\\d)\\-(\\d)",
                        "3*4-5"));
    // The four alternatives have 4 + 4 + 3 + 3 = 14 groups. The last one matches "3*4-5", and its
    // groups start after the first eleven, at 12.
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
    // In "3405x105" the search passes over "340", since its second character is not 0, and finds
    // "405" one place further on. The last case has no match, yet execute must still return true.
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
        // Without a match there is no first match whose groups could be compared.
        if (!c.matches.empty()) {
            EXPECT_EQ(submatches(matcher, 1), c.first_groups);
        }
    }
}

// Each match as its text followed by its groups ("" for a group that took no part).
using Matches = std::vector<Texts>;

// Puts the whole match first and its groups after it, the layout in which an ECMAScript exec
// result lists them.
Matches every_match(const PatternMatcher& matcher) {
    Matches out;
    for (int i = 1; i <= matcher.match_count(); ++i) {
        Texts match{matcher.match_text(i)};
        const Texts groups = submatches(matcher, i);
        match.insert(match.end(), groups.begin(), groups.end());
        out.push_back(match);
    }
    return out;
}

struct EcmaCase {
    std::string pattern;
    std::string subject;
    std::string flags;  // the script language's letters: g global, i ignore case, m multi-line
    Matches matches;
};

// The i flag is inverted because execute asks whether case matters, not whether to ignore it.
bool run(PatternMatcher& matcher, const EcmaCase& c) {
    const auto has = [&](char flag) { return c.flags.find(flag) != std::string::npos; };
    return matcher.execute(c.pattern, c.subject, !has('i'), has('m'), has('g'));
}

// Expected results as an ECMAScript engine gives them (collected with
// `while ((m = re.exec(s)) !== null)`, moving on one character after an empty match).
TEST(PatternMatcher, GivesTheScriptLanguageResults) {
    // Empty matches show how the search advances. "a*" on "baa" gives "" at 0, "aa" at 1 and "" at
    // the end. "x*" on two Chinese characters gives three matches, not seven, because it moves on
    // by characters and not by bytes. In "\1(a)" the group is still unset when it is referred to,
    // and the reference then matches nothing instead of failing. Without m, "$" does not match
    // before a final line feed, so "\d$" finds nothing in "1\n".
    const std::vector<EcmaCase> cases = {
        {"a|ab", "ab", "gim", {{"a"}}},
        {"\\d+?", "123", "gim", {{"1"}, {"2"}, {"3"}}},
        {"\\d{2}", "12345", "gim", {{"12"}, {"34"}}},
        {"\\d{2,}", "1 22 333", "gim", {{"22"}, {"333"}}},
        {"x{1,2}", "xxx", "gim", {{"xx"}, {"x"}}},
        {"a{", "a{", "gim", {{"a{"}}},
        {"a{,2}", "a{,2}", "gim", {{"a{,2}"}}},
        {"^\\d", "1a\n2b", "gim", {{"1"}, {"2"}}},
        {"^\\d", "a\nbc1", "gim", {}},
        {"^\\d", "a\r2\r\n3", "gim", {{"2"}, {"3"}}},
        {"\\d$", "a1\nb2", "gim", {{"1"}, {"2"}}},
        {"^\\d", "1\n2", "gi", {{"1"}}},
        {"\\d$", "1\n", "gi", {}},
        {"$", "a\nb", "gim", {{""}, {""}}},
        {"ABC", "xabcx", "gim", {{"abc"}}},
        {"abc", "ABC abc", "gm", {{"abc"}}},
        {"[A-C]+", "abcd", "gim", {{"abc"}}},
        {"[^a]", "Aab", "gim", {{"b"}}},
        {"[^a-c]+", "ABCdxC", "gim", {{"dx"}}},
        {"[^A]", "a", "gim", {}},
        {"[^a]", "A", "gm", {{"A"}}},
        {"é", "É", "gim", {{"É"}}},
        {"[^0-9]+", "12ab34", "gim", {{"ab"}}},
        {"\\bcat\\b", "cat concat cat", "gim", {{"cat"}, {"cat"}}},
        {"\\w+", "ab_1 一二 c", "gim", {{"ab_1"}, {"c"}}},
        {"\\d", "١٢3", "gim", {{"3"}}},
        {"\\s+", "a \t b", "gim", {{" \t "}}},
        {"a*", "baa", "gim", {{""}, {"aa"}, {""}}},
        {"a*?", "aa", "gim", {{""}, {""}, {""}}},
        {"x*", "一二", "gim", {{""}, {""}, {""}}},
        {"(?:ab)+", "ababa", "gim", {{"abab"}}},
        {"(?:a|)*b", "aab", "gim", {{"aab"}}},
        {"(?:a(?:x?){0,10})*b",
         "aaaaaaaaaaaaaaaaaaaaaaaab",
         "gim",
         {{"aaaaaaaaaaaaaaaaaaaaaaaab"}}},
        {"(?:a(?:x?){0,10})*b", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaac", "gim", {}},
        {"(?:a+)+b", "aaab", "gim", {{"aaab"}}},
        {"×", "3×4×5", "gim", {{"×"}, {"×"}}},
        {".", "一二", "gim", {{"一"}, {"二"}}},
        {"a.c", "abc a\nc a\rc", "gim", {{"abc"}}},
        {"[一-九]+", "第三回", "gim", {{"三"}}},
        {"[^×]+", "12×34", "gim", {{"12"}, {"34"}}},
        {"\\u4e00\\x41", "一a", "gim", {{"一a"}}},
        {"×+(?=1)", "×1××12", "gim", {{"×"}, {"××"}}},
        {"×(?!2)", "×1×2", "gim", {{"×"}}},
        {"(?<!×)\\d", "×12", "gim", {{"2"}}},
        {"(?<=\\$)\\d+", "$12 34 $5", "gim", {{"12"}, {"5"}}},
        {"(\\d)\\1", "1223", "gim", {{"22", "2"}}},
        {"\\1(a)", "aa", "gim", {{"a", "a"}, {"a", "a"}}},
        {"(?=(\\d))", "12", "gim", {{"", "1"}, {"", "2"}}},
        {"(a)|(b)", "ba", "gim", {{"b", "", "b"}, {"a", "a", ""}}},
        {"(\\d)+", "123", "gim", {{"123", "3"}}},
        {"(?<y>\\d{4})-(?<m>\\d\\d)", "2024-05", "gim", {{"2024-05", "2024", "05"}}},
        {"[^]", "a\nb", "gim", {{"a"}, {"\n"}, {"b"}}},
        {"[]", "ab", "gim", {}},
        {"[\\-+*/]", "1+2-3*4/5", "gim", {{"+"}, {"-"}, {"*"}, {"/"}}},
        {"\\d\\d\\.(\\d)(\\d)", "123.456 9.87", "gim", {{"23.45", "4", "5"}}},
        // Repeat counts beyond 1000.
        {"a{1001}", std::string(1001, 'A'), "gim", {{std::string(1001, 'A')}}},
        {"\\d{1001}", std::string(1001, '1') + "2", "gim", {{std::string(1001, '1')}}},
        {"\\d{1000,2000}", "x", "gim", {}},
        {"a{0,1001}b", "aab", "gim", {{"aab"}}},
    };
    // One matcher serves all the cases, so matches, group counts or a reason left over from an
    // earlier case would show up in a later one.
    PatternMatcher matcher;
    for (const EcmaCase& c : cases) {
        // Some patterns and subjects are long, so the trace keeps only the first 40 bytes.
        SCOPED_TRACE("/" + c.pattern.substr(0, 40) + "/" + c.flags + " on " +
                     c.subject.substr(0, 40));
        ASSERT_TRUE(run(matcher, c)) << matcher.failure_reason();
        EXPECT_EQ(every_match(matcher), c.matches);
        EXPECT_EQ(matcher.failure_reason(), "");
    }
}

// Constructs the system does not use, where PCRE2's reading is kept (the header lists them).
TEST(PatternMatcher, DocumentedDifferencesFromTheScriptLanguage) {
    // In the first case the second round of the loop matches b. PCRE2 keeps the "a" that group 1
    // caught in the first round, whereas ECMAScript clears groups at the start of a round. "\d++"
    // is a possessive repeat in PCRE2, and "\Z" asserts the end of the text, hence the single
    // empty match after the letter.
    const std::vector<EcmaCase> cases = {
        {"(?:(a)|b)+", "ab", "gim", {{"ab", "a"}}},   // ECMAScript: {"ab", ""}
        {"(a*)*b", "aab", "gim", {{"aab", ""}}},      // ECMAScript: {"aab", "aa"}
        {"(|a)?", "a", "gim", {{"", ""}, {"", ""}}},  // ECMAScript: {"a", "a"}, {"", ""}
        {"\\d++", "12", "gim", {{"12"}}},             // ECMAScript: a syntax error
        {"\\Z", "Z", "gim", {{""}}},                  // ECMAScript: {"Z"}
    };
    PatternMatcher matcher;
    for (const EcmaCase& c : cases) {
        SCOPED_TRACE(c.pattern);
        ASSERT_TRUE(run(matcher, c));
        EXPECT_EQ(every_match(matcher), c.matches);
    }
}

TEST(PatternMatcher, FlagsCanBeChanged) {
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.execute("abc", "ABC abc", /*case_sensitive=*/true));
    EXPECT_EQ(all_matches(matcher), (Texts{"abc"}));
    // Without the global flag the search stops at the first match.
    ASSERT_TRUE(matcher.execute("\\d", "1 2 3", false, true, /*global=*/false));
    EXPECT_EQ(all_matches(matcher), (Texts{"1"}));
    // Only the collected matches are replaced, so the 2 and the 3 stay.
    EXPECT_EQ(matcher.replace("#"), "# 2 3");
    ASSERT_TRUE(matcher.execute("^\\d", "1\n2", false, /*multi_line=*/false));
    EXPECT_EQ(all_matches(matcher), (Texts{"1"}));
    // The last argument turns the written mark #引号 into a double quote before compiling, and
    // pattern() returns the text after that change.
    ASSERT_TRUE(matcher.execute("#引号\\d#引号", "say \"7\"", false, true, true, true));
    EXPECT_EQ(all_matches(matcher), (Texts{"\"7\""}));
    EXPECT_EQ(matcher.pattern(), "\"\\d\"");
}

// One execute serves several replacements, since replace leaves the matches as they are. With two
// groups, "$10" reads as group 1 followed by a 0, so for "12" it gives "10". A reference to a
// missing group stays as written, and so do "$0" and "$00". The text before and after a match is
// taken from the original subject: for "34" the part before is "12+" and the part after is empty.
TEST(PatternMatcher, ReplaceExpandsGroupReferences) {
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.execute("(\\d)(\\d)", "12+34"));
    EXPECT_EQ(matcher.replace("$2$1"), "21+43");
    EXPECT_EQ(matcher.replace("[$&]$$"), "[12]$+[34]$");
    EXPECT_EQ(matcher.replace("$3$0"), "$3$0+$3$0");
    // As "12+34".replace(/(\d)(\d)/g, ...) gives it in the script language.
    EXPECT_EQ(matcher.replace("[$`|$'|$&|$01|$10|$00|$3]"),
              "[|+34|12|1|10|$00|$3]+[12+||34|3|30|$00|$3]");
}

TEST(PatternMatcher, FailureGivesEmptyResults) {
    PatternMatcher matcher;
    // A matcher that has not run yet answers with empty results too.
    EXPECT_EQ(matcher.match_count(), 0);
    EXPECT_EQ(matcher.match_text(1), "");
    EXPECT_EQ(matcher.replace(""), "");
    EXPECT_EQ(matcher.pattern(), "");

    // A successful run comes first, so that results surviving the failures below would be noticed.
    ASSERT_TRUE(matcher.execute("\\d", "a1"));
    // Not all of these are plain syntax errors. PCRE2 caps repeat counts at 65535 and refuses a
    // lookbehind of unlimited length. "\C" matches a single byte and could split a character, and
    // "(*UCP)" would widen "\d" beyond ASCII digits; both must be refused like a broken pattern.
    for (const char* broken : {"(\\d", "\\d)", "[0-9", "*1", "a**", "[9-0]", "x{3,2}", "a{65536}",
                               "(?<=a+)b", "\\C", "(*UCP)\\d"}) {
        SCOPED_TRACE(broken);
        EXPECT_FALSE(matcher.execute(broken, "123"));
        EXPECT_NE(matcher.failure_reason().find("invalid pattern at byte"), std::string::npos)
            << matcher.failure_reason();
        EXPECT_EQ(matcher.match_count(), 0);
        EXPECT_EQ(matcher.submatch_count(), 0);
        EXPECT_EQ(matcher.match_text(1), "");
        EXPECT_EQ(matcher.replace(""), "");
    }

    ASSERT_TRUE(matcher.execute("(\\d)", "5"));
    // Indices start at 1, and one outside the range gives an empty text, for matches and groups
    // alike.
    EXPECT_EQ(matcher.match_text(0), "");
    EXPECT_EQ(matcher.match_text(2), "");
    EXPECT_EQ(matcher.submatch_text(1, 2), "");
    EXPECT_EQ(matcher.submatch_text(2, 1), "");
}

// Exponential backtracking stops at the bound with a reason instead of running for minutes,
// and drops the matches found before it: a partial collection would pass for a whole one.
TEST(PatternMatcher, RunawayBacktrackingGivesUpWithAReason) {
    PatternMatcher matcher;
    // A run of 30 letters can be divided among the nested repeats in 2^29 ways, and all of them
    // fail at the exclamation mark. The b after it keeps the engine from giving up early merely
    // because a required letter is missing. The leading "aab" is a real match found before the
    // runaway part.
    const std::string runaway = "aab " + std::string(30, 'a') + "!b";
    EXPECT_FALSE(matcher.execute("(a+)+b", runaway));
    EXPECT_NE(matcher.failure_reason().find("backtracking"), std::string::npos)
        << matcher.failure_reason();
    EXPECT_EQ(matcher.match_count(), 0);
    EXPECT_EQ(matcher.match_text(1), "");
    EXPECT_EQ(matcher.replace(""), "");

    // The failure does not stick: the same pattern works on a harmless subject, and the reason is
    // cleared.
    ASSERT_TRUE(matcher.execute("(a+)+b", "aab"));
    EXPECT_EQ(matcher.failure_reason(), "");
    EXPECT_EQ(matcher.match_count(), 1);
}

TEST(PatternMatcher, LongSubjectsDoNotExhaustTheStack) {
    PatternMatcher matcher;
    // An engine that used a stack frame for each repeat would overflow at this length. The long
    // but simple searches must also stay under the backtracking bound.
    const std::string digits(200000, '7');
    for (const char* pattern : {"\\d+", "(\\d)+", "(?:\\d|x)+"}) {
        SCOPED_TRACE(pattern);
        ASSERT_TRUE(matcher.execute(pattern, digits)) << matcher.failure_reason();
        ASSERT_EQ(matcher.match_count(), 1);
        EXPECT_EQ(matcher.match_text(1).size(), digits.size());
    }
}

// Bytes that are no UTF-8 never match, and the search goes on past them.
TEST(PatternMatcher, MalformedTextIsSearchedAroundNotRefused) {
    PatternMatcher matcher;
    // The literal is split because a hex escape takes in all the hex digits that follow, so
    // "\xFF1" would be read as one escape. The last two bytes are the start of a three-byte
    // character that is cut off.
    ASSERT_TRUE(matcher.execute("\\d+",
                                "\xFF"
                                "1\xFE"
                                "22\xE4\xB8"));
    EXPECT_EQ(all_matches(matcher), (Texts{"1", "22"}));
    ASSERT_TRUE(matcher.execute("x*", "\xFF\xFE"));
    // The empty matches lie before the first byte, between the two and at the end, so a malformed
    // byte is stepped over on its own.
    EXPECT_EQ(matcher.match_count(), 3);
}

}  // namespace
}  // namespace qinghe
