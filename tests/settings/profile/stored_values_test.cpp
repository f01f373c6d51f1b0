// The stored texts of the three kinds of control, both directions.
#include "settings/stored_values.h"

#include <gtest/gtest.h>

namespace qinghe {
namespace {

TEST(StoredCheckBox, OnlyTheFalseTextUnchecks) {
    EXPECT_EQ(check_box_value(true), "真");
    EXPECT_EQ(check_box_value(false), "假");
    EXPECT_EQ(parse_check_box_value("真"), true);
    EXPECT_EQ(parse_check_box_value("1"), true);
    EXPECT_EQ(parse_check_box_value("假"), false);
    EXPECT_EQ(parse_check_box_value(""), std::nullopt);
}

TEST(StoredEditBox, LineBreaksAndQuotesUseTheirTokens) {
    const struct {
        std::string_view text;
        std::string_view stored;
    } cases[] = {
        {"1+1*3=\r\n6+(  )=\r\n5×23+39-10=", "1+1*3=><br><6+(  )=><br><5×23+39-10="},
        {"2\"3", "2#引号3"},
        {"lone\nfeed", "lone><br><feed"},
        {"lone\rreturn", "lone><br><return"},
        {"\r\n\r\n", "><br><><br><"},
        {"\n\r", "><br><><br><"},  // LF then CR is two breaks, not one pair
    };
    for (const auto& c : cases) {
        const std::string stored = edit_box_value(c.text);
        EXPECT_EQ(stored, c.stored) << c.text;
        EXPECT_EQ(stored.find_first_of("\r\n"), std::string::npos);
    }
    EXPECT_EQ(parse_edit_box_value("1+1*3=><br><6+(  )=><br><5×23+39-10="),
              "1+1*3=\r\n6+(  )=\r\n5×23+39-10=");
    // Typed tokens come back as what they stand for.
    EXPECT_EQ(parse_edit_box_value("a><br><b#引号c"), "a\r\nb\"c");
    EXPECT_EQ(parse_edit_box_value(""), std::nullopt);
}

TEST(StoredEditBox, LongValuesAreCutBetweenCharactersAndTokens) {
    struct Case {
        std::string_view value;
        std::size_t limit;
        std::string_view kept;
    };
    for (const Case& c : {
             Case{"ab", 10, "ab"},
             Case{"ab><br><cd", 7, "ab"},  // the token needs six bytes
             Case{"ab><br><cd", 8, "ab><br><"},
             Case{"a#引号b", 5, "a"},
             Case{"a#引号b", 6, "a#引号"},
             Case{"真真", 3, "真"},
             Case{"a😀", 2, "a"},
         }) {
        EXPECT_EQ(cut_edit_box_value(c.value, c.limit), c.kept) << c.value << " / " << c.limit;
    }
}

TEST(StoredSelector, WorkedExampleOfTheRowHeightSelector) {
    SelectorValue heights;
    for (const char* text :
         {"10", "15", "20", "25", "30", "35", "40", "50", "60", "70", "80", "90", "100"}) {
        heights.entries.push_back({text, 0});
    }
    heights.index = 2;
    heights.text = "20";
    const std::string stored =
        "10<|>0<||>15<|>0<||>20<|>0<||>25<|>0<||>30<|>0<||>35<|>0<||>40<|>0<||>50<|>0<||>"
        "60<|>0<||>70<|>0<||>80<|>0<||>90<|>0<||>100<|>0<||>2<|>20";
    EXPECT_EQ(selector_value(heights), stored);
    EXPECT_EQ(parse_selector_value(stored), heights);
}

TEST(StoredSelector, WritingEscapesQuotesAndFlattensLineBreaks) {
    const SelectorValue selector{{{"a\"b", 7}, {"two\r\nlines", 0}}, 1, "two\nlines"};
    EXPECT_EQ(selector_value(selector), "a#引号b<|>7<||>two  lines<|>0<||>1<|>two lines");
    EXPECT_EQ(selector_value(SelectorValue{{}, -1, "HP \"Laser\""}), "-1<|>HP #引号Laser#引号");
}

TEST(StoredSelector, ReadingFollowsTheSplitRulesAndClampsTheIndex) {
    const struct {
        std::string_view stored;
        SelectorValue expected;
    } cases[] = {
        // No "<||>": no entries, the index clamped to none, the text after the last "<|>".
        {"2<|>20", {{}, -1, "20"}},
        // An entry text is cut at its first "<|>", its value read after the last one.
        {"x<|>y<|>5<||>0<|>x", {{{"x", 5}}, 0, "x"}},
        // A part without "<|>" has an empty text and value 0.
        {"lonely<||>0<|>t", {{{"", 0}}, 0, "t"}},
        {"a<|>0<||>b<|>0<||>9<|>b", {{{"a", 0}, {"b", 0}}, 1, "b"}},
        {"a<|>0<||>-5<|>", {{{"a", 0}}, -1, ""}},
        {"a<|>0<||>junk<|>a", {{{"a", 0}}, 0, "a"}},
        {"#引号q#引号<|>0<||>0<|>#引号q#引号", {{{"\"q\"", 0}}, 0, "\"q\""}},
        {"just text", {{}, -1, ""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parse_selector_value(c.stored), c.expected) << c.stored;
    }
    EXPECT_EQ(parse_selector_value(""), std::nullopt);
}

}  // namespace
}  // namespace qinghe
