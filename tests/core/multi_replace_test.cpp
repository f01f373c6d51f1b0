#include "core/multi_replace.h"

#include <gtest/gtest.h>

namespace qinghe {
namespace {

TEST(MultiReplace, PairsApplyInOrder) {
    EXPECT_EQ(multi_replace("a(b)c、d~e", {{"(", "_"}, {")", "_"}, {"、", "_"}, {"~", "_"}}),
              "a_b_c_d_e");
    // The second pair sees the output of the first.
    EXPECT_EQ(multi_replace("ab", {{"a", "b"}, {"b", "c"}}), "cc");
    EXPECT_EQ(multi_replace("17*5/3", {{"*", "×"}, {"/", "÷"}}), "17×5÷3");
}

TEST(MultiReplace, CountLimitsEachPair) {
    ReplaceOptions once;
    once.count = 1;
    EXPECT_EQ(multi_replace("((", {{"(", "_"}}, once), "_(");
    EXPECT_EQ(multi_replace("1|2|3|4", {{"|", "+"}, {"|", "-"}}, once), "1+2-3|4");
    ReplaceOptions none;
    none.count = 0;
    EXPECT_EQ(multi_replace("((", {{"(", "_"}}, none), "((");
    ReplaceOptions all;
    all.count = -1;
    EXPECT_EQ(multi_replace("(((", {{"(", "_"}}, all), "___");
}

TEST(MultiReplace, StartPositionCountsCharacters) {
    ReplaceOptions from3;
    from3.start = 3;
    // "一" and "二" are one character each, three bytes in UTF-8.
    EXPECT_EQ(multi_replace("一二aa", {{"a", "b"}}, from3), "一二bb");
    from3.start = 4;
    EXPECT_EQ(multi_replace("一二aa", {{"a", "b"}}, from3), "一二ab");
    from3.start = 5;
    EXPECT_EQ(multi_replace("一二aa", {{"a", "b"}}, from3), "一二aa");
    from3.start = 99;
    EXPECT_EQ(multi_replace("aa", {{"a", "b"}}, from3), "aa");
}

TEST(MultiReplace, CaseFlag) {
    EXPECT_EQ(multi_replace("aAbB", {{"a", "x"}}), "xxbB");
    ReplaceOptions exact;
    exact.case_sensitive = true;
    EXPECT_EQ(multi_replace("aAbB", {{"a", "x"}}, exact), "xAbB");
}

TEST(MultiReplace, NoMatchInsideAMultiByteCharacter) {
    // "丂" is E4 B8 82 and "倂" is E5 80 82; a byte-level search for the tail of one
    // would wrongly hit the other.
    EXPECT_EQ(multi_replace("丂倂", {{"\x82", "!"}}), "丂倂");
    EXPECT_EQ(multi_replace("一年级_上册", {{"_", "、"}}), "一年级、上册");
}

TEST(MultiReplace, EmptyInputsLeaveTheTextUnchanged) {
    EXPECT_EQ(multi_replace("", {{"a", "b"}}), "");
    EXPECT_EQ(multi_replace("abc", {{"", "x"}}), "abc");
    EXPECT_EQ(multi_replace("abc", {}), "abc");
    EXPECT_EQ(multi_replace("abc", {{"abc", ""}}), "");
    EXPECT_EQ(multi_replace("aaa", {{"aa", "b"}}), "ba");  // continues after the match
}

}  // namespace
}  // namespace qinghe
