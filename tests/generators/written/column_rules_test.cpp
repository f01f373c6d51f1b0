// The digit-by-digit readings a teacher makes of a written calculation.

#include "generators/written/column_rules.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace qinghe {
namespace {

struct PairCase {
    std::int64_t a;
    std::int64_t b;
    int expected;
};

TEST(ColumnRules, CarriesCountEveryColumnThatReachesTen) {
    const PairCase cases[] = {
        {23, 34, 0},    // no column reaches ten
        {45, 38, 1},    // units only
        {55, 45, 2},    // units, and the carry makes the tens reach ten
        {99, 1, 2},     // a carry running through a 9
        {50, 50, 1},    // tens only
        {0, 0, 0},      //
        {145, 23, 0},   // different lengths
        {999, 999, 3},  //
    };
    for (const auto& c : cases)
        EXPECT_EQ(carry_count(c.a, c.b), c.expected) << c.a << "+" << c.b;
}

TEST(ColumnRules, BorrowsCountEveryColumnThatTakesFromTheNext) {
    const PairCase cases[] = {
        {68, 23, 0},    //
        {52, 38, 1},    // units
        {100, 1, 2},    // a borrow passing through a 0
        {300, 299, 2},  //
        {91, 19, 1},    //
        {40, 40, 0},    // equal digits need no borrow
        {73, 8, 1},     // a one-digit subtrahend
    };
    for (const auto& c : cases)
        EXPECT_EQ(borrow_count(c.a, c.b), c.expected) << c.a << "-" << c.b;
}

TEST(ColumnRules, ReadingsAgreeWithTheSumsOverEveryTwoDigitPair) {
    // Without carries each digit of the sum is the sum of the digits; with a borrow the
    // difference's units are not the difference of the units.
    for (int a = 10; a <= 99; ++a)
        for (int b = 10; b <= 99; ++b) {
            const bool units_fit = a % 10 + b % 10 <= 9;
            const bool tens_fit = a / 10 + b / 10 + (units_fit ? 0 : 1) <= 9;
            EXPECT_EQ(carry_count(a, b), (units_fit ? 0 : 1) + (tens_fit ? 0 : 1));
            if (a >= b) {
                EXPECT_EQ(borrow_count(a, b) > 0, a % 10 < b % 10) << a << "-" << b;
            }
        }
}

TEST(ColumnRules, DigitsAndZeros) {
    EXPECT_EQ(digit_count(0), 1);
    EXPECT_EQ(digit_count(9), 1);
    EXPECT_EQ(digit_count(10), 2);
    EXPECT_EQ(digit_count(98901), 5);
    for (std::int64_t n : {0, 10, 305, 350, 400, 1002})
        EXPECT_TRUE(has_zero_digit(n)) << n;
    for (std::int64_t n : {1, 9, 123, 999, 5611})
        EXPECT_FALSE(has_zero_digit(n)) << n;
}

}  // namespace
}  // namespace qinghe
