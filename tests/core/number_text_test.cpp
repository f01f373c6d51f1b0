/*
 * Checks the conversions between numbers and text in both directions, and the comparisons of reals
 * within a tolerance. Tables of cases feed the parameterized suites, and a lambda names each case
 * from its index and text. Writing a number rounds it to a fixed count of significant digits, 13
 * for a double and six for a float. Reading takes the longest usable prefix after leading blanks,
 * accepts full-width digits, and falls back to 0 or to the nearest limit instead of reporting an
 * error.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "support/param_name.h"

namespace qinghe {
namespace {

TEST(ToText, Integers) {
    EXPECT_EQ(to_text(std::int32_t{-7}), "-7");
    EXPECT_EQ(to_text(std::int32_t{0}), "0");
    EXPECT_EQ(to_text(std::int32_t{1234567}), "1234567");
    // The minimum has no positive counterpart in 32 bits, so code that negates first and then
    // prints digits would overflow here.
    EXPECT_EQ(to_text(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

// Shared by the double and the single suite; the single suite narrows the value to float before
// converting it.
struct DoubleCase {
    double value;
    const char* text;
};

class ToTextDouble : public ::testing::TestWithParam<DoubleCase> {};

// Trailing zeros are dropped, and the exponent form, with at least three exponent digits, starts
// at 1e13 and below 0.0001. For example 0.1 + 0.2 is held as 0.30000000000000004, which at 13
// digits is 0.3000000000000 and prints as "0.3".
TEST_P(ToTextDouble, ThirteenSignificantDigits) {
    EXPECT_EQ(to_text(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToTextDouble,
    ::testing::Values(DoubleCase{0.5, "0.5"}, DoubleCase{12.0, "12"}, DoubleCase{2.50, "2.5"},
                      DoubleCase{5.0, "5"}, DoubleCase{1.0 / 3.0, "0.3333333333333"},
                      DoubleCase{2.0 / 3.0, "0.6666666666667"}, DoubleCase{0.0, "0"},
                      DoubleCase{-0.25, "-0.25"}, DoubleCase{1e13, "1e+013"},
                      DoubleCase{1.5e13, "1.5e+013"}, DoubleCase{9999999999999.0, "9999999999999"},
                      // rounds up to 13 digits and so crosses into the exponent form
                      DoubleCase{9999999999999.6, "1e+013"}, DoubleCase{0.0001, "0.0001"},
                      DoubleCase{0.00012345, "0.00012345"}, DoubleCase{0.00001, "1e-005"},
                      DoubleCase{-2.5e-7, "-2.5e-007"}, DoubleCase{1e100, "1e+100"},
                      DoubleCase{1.23e-300, "1.23e-300"}, DoubleCase{0.1 + 0.2, "0.3"},
                      DoubleCase{123456.789, "123456.789"}),
    [](const auto& info) { return testing::param_name(info.index, info.param.text); });

class ToTextSingle : public ::testing::TestWithParam<DoubleCase> {};

// The cast picks the float conversion; without it the value would print with 13 digits. Rounding
// comes before the choice of form: 9999995 is a tie on its sixth digit, goes up to 10.0000 and so
// prints as "1e+007".
TEST_P(ToTextSingle, SixSignificantDigits) {
    EXPECT_EQ(to_text(static_cast<float>(GetParam().value)), GetParam().text);
}

// 0.0001 stands twice in this list, and GoogleTest requires distinct case names, so the index has
// to go into the name along with the text.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToTextSingle,
    ::testing::Values(DoubleCase{2.675, "2.675"}, DoubleCase{0.1, "0.1"},
                      DoubleCase{1234567, "1.23457e+006"}, DoubleCase{123456, "123456"},
                      DoubleCase{999999, "999999"}, DoubleCase{9999995, "1e+007"},
                      // an exact tie on the sixth digit goes up, not to even
                      DoubleCase{1234565, "1.23457e+006"}, DoubleCase{1000000, "1e+006"},
                      // the float just below that tie stays down
                      DoubleCase{1234564.875, "1.23456e+006"}, DoubleCase{3.14159265, "3.14159"},
                      DoubleCase{0.0001, "0.0001"}, DoubleCase{0.00005, "5e-005"},
                      DoubleCase{-1.5, "-1.5"}, DoubleCase{0, "0"},
                      // a subnormal single: its shortest digits are fewer than six
                      DoubleCase{6.24012e-41, "6.24012e-041"}, DoubleCase{45.6 * 100, "4560"},
                      DoubleCase{0.0001, "0.0001"}),
    [](const auto& info) { return testing::param_name(info.index, info.param.text); });

TEST(FoldFullWidth, FoldsOnlyTheListedCharacters) {
    EXPECT_EQ(fold_full_width("１２＋３＝？"), "12+3=?");
    EXPECT_EQ(fold_full_width("ａＢ（ｃ）"), "aB(c)");
    // The ideographic space takes three bytes in UTF-8 and becomes one, so the result can be
    // shorter than the input.
    EXPECT_EQ(fold_full_width("a\u3000b～c☆★"), "a b~c**");
    EXPECT_EQ(fold_full_width("×÷□一年级"), "×÷□一年级");
    // Bytes that are not UTF-8 pass through unchanged.
    EXPECT_EQ(fold_full_width(std::string("\xFF\x80x", 3)), std::string("\xFF\x80x", 3));
}

struct IntCase {
    const char* text;
    std::int32_t value;
};

class ToIntText : public ::testing::TestWithParam<IntCase> {};

// A sign must touch its digits: "-5" reads as -5, while "- 3" has no digit after the sign and
// gives 0.
TEST_P(ToIntText, ReadsTheLeadingNumber) {
    EXPECT_EQ(to_int(GetParam().text), GetParam().value);
}

// Values past either end clamp to it. The twenty nines do not fit in 64 bits either, so a wider
// accumulator alone would not give the right answer.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToIntText,
    ::testing::Values(IntCase{"12abc", 12}, IntCase{"1.5", 1}, IntCase{"１２", 12}, IntCase{"", 0},
                      IntCase{"abc", 0}, IntCase{"  -3x", -3}, IntCase{"\t+42", 42},
                      IntCase{"\u3000－５", -5}, IntCase{"-", 0}, IntCase{"- 3", 0},
                      IntCase{"007", 7}, IntCase{"2147483647", 2147483647},
                      IntCase{"2147483648", 2147483647},
                      IntCase{"99999999999999999999", 2147483647},
                      IntCase{"-2147483648", INT32_MIN}, IntCase{"-99999999999", INT32_MIN}),
    [](const auto& info) { return testing::param_name(info.index, info.param.text); });

// Converting NaN or an out-of-range double to an integer is undefined in C++, so these cases have
// to be settled before the cast.
TEST(ToInt, RealTruncatesTowardsZeroAndSaturates) {
    EXPECT_EQ(to_int(2.9), 2);
    EXPECT_EQ(to_int(-2.9), -2);
    EXPECT_EQ(to_int(1e12), INT32_MAX);
    EXPECT_EQ(to_int(-1e12), INT32_MIN);
    EXPECT_EQ(to_int(std::nan("")), 0);
}

struct SingleCase {
    const char* text;
    float value;
};

class ToSingleText : public ::testing::TestWithParam<SingleCase> {};

// An exponent without digits is left out of the prefix, so "2e+" reads as 2. Unlike strtof, "inf"
// and "0x10" give 0, and an overflow gives the largest finite float, not infinity.
TEST_P(ToSingleText, ReadsTheLongestRealPrefix) {
    EXPECT_EQ(to_single(GetParam().text), GetParam().value) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToSingleText,
    ::testing::Values(SingleCase{"2.675", 2.675f}, SingleCase{" -1.5kg", -1.5f},
                      SingleCase{"+.5", 0.5f}, SingleCase{"3.", 3.0f}, SingleCase{"1e3x", 1000.0f},
                      SingleCase{"2e", 2.0f}, SingleCase{"2e+", 2.0f}, SingleCase{"１.２５", 1.25f},
                      SingleCase{"abc", 0.0f}, SingleCase{".", 0.0f}, SingleCase{"inf", 0.0f},
                      SingleCase{"0x10", 0.0f},
                      SingleCase{"1e60", std::numeric_limits<float>::max()},
                      SingleCase{"-1e60", -std::numeric_limits<float>::max()},
                      SingleCase{"1e-60", 0.0f}),
    [](const auto& info) { return testing::param_name(info.index, info.param.text); });

// A gap of 5e-8 counts as equal, so the strict comparisons fail and the inclusive ones hold; a gap
// of 2e-7 counts as a difference. The gaps stay clear of 1e-7 itself, where binary rounding would
// decide the outcome.
TEST(RealComparison, ToleranceOfOneTenMillionth) {
    EXPECT_TRUE(real_eq(0.1 + 0.2, 0.3));
    EXPECT_TRUE(real_eq(1.0, 1.0 + 9e-8));
    EXPECT_FALSE(real_eq(1.0, 1.0 + 2e-7));
    EXPECT_TRUE(real_ne(1.0, 1.0 + 2e-7));
    EXPECT_FALSE(real_gt(1.0 + 5e-8, 1.0));
    EXPECT_TRUE(real_gt(1.0 + 2e-7, 1.0));
    EXPECT_TRUE(real_ge(1.0 - 5e-8, 1.0));
    EXPECT_FALSE(real_ge(1.0 - 2e-7, 1.0));
    EXPECT_TRUE(real_lt(1.0 - 2e-7, 1.0));
    EXPECT_FALSE(real_lt(1.0 - 5e-8, 1.0));
    EXPECT_TRUE(real_le(1.0 + 5e-8, 1.0));
    EXPECT_FALSE(real_le(1.0 + 2e-7, 1.0));
}

}  // namespace
}  // namespace qinghe
