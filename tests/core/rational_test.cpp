// Exact fractions and decimals: simplest form, arithmetic, texts and terminating quotients.
#include "core/rational.h"

#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>
#include <vector>

namespace qinghe {
namespace {

// Each test feeds small literal values to the exact number types and compares the outcome with a
// value worked out by hand, or with std::gcd where hand values would be too few. The gcd cases
// come first because simplest form depends on a common divisor. Fractions are then checked for
// their stored form, arithmetic and text, and decimals for their text, alignment of places and
// division. Tests share no state and can run in any order.
TEST(Gcd, OverSignsZeroAndBothWidths) {
    struct Case {
        std::int64_t a, b, gcd;
    };
    // The result stays positive when an operand is negative, and a zero operand gives back the
    // other one: gcd(0, 5) is 5.
    for (const Case& c : {Case{81, 9801, 81}, Case{12, 6, 6}, Case{7, 13, 1}, Case{-4, 6, 2},
                          Case{0, 5, 5}, Case{5, 0, 5},
                          // Beyond 32 bits the 64-bit division is taken.
                          Case{6'000'000'000, 4'000'000'000, 2'000'000'000},
                          Case{(std::int64_t{1} << 40) * 3, 6, 6}}) {
        EXPECT_EQ(gcd(c.a, c.b), c.gcd) << c.a << ", " << c.b;
    }
    // Every pair of a sheet's sizes, and pairs at the edge of 32 bits, as Euclid finds them.
    for (std::int64_t a = 0; a <= 300; ++a)
        for (std::int64_t b = 0; b <= 300; ++b)
            ASSERT_EQ(gcd(a, b), std::gcd(a, b)) << a << ", " << b;
    // This is the largest value that fits 32 unsigned bits. With kTop + 1 in the list, the pairs
    // include two narrow values, two wide ones, and one of each in both orders.
    constexpr std::int64_t kTop = 0xFFFFFFFF;
    const std::vector<std::int64_t> edges{kTop,    kTop - 1, kTop + 1, std::int64_t{1} << 31,
                                          255'255, 96,       1};
    for (const std::int64_t a : edges)
        for (const std::int64_t b : edges)
            EXPECT_EQ(gcd(a, b), std::gcd(a, b)) << a << ", " << b;
}

TEST(Fraction, KeepsSimplestFormWithAPositiveDenominator) {
    EXPECT_EQ(Fraction(12, 6), Fraction(2));
    EXPECT_EQ(Fraction(6, 8).numerator(), 3);
    EXPECT_EQ(Fraction(6, 8).denominator(), 4);
    // The sign moves to the numerator during reduction: 3/-9 becomes -1/3.
    EXPECT_EQ(Fraction(3, -9).numerator(), -1);
    EXPECT_EQ(Fraction(3, -9).denominator(), 3);
    EXPECT_EQ(Fraction(0, 7), Fraction(0));
    EXPECT_TRUE(Fraction(81, 9801) == Fraction(1, 121));
    EXPECT_THROW(Fraction(1, 0), std::invalid_argument);
}

TEST(Fraction, ArithmeticIsExact) {
    EXPECT_EQ(Fraction(3, 4) + Fraction(1, 8), Fraction(7, 8));
    EXPECT_EQ(Fraction(1, 4) + Fraction(3, 4), Fraction(1));
    // Over the common denominator 12 this is 10/12 - 3/12 = 7/12.
    EXPECT_EQ(Fraction(5, 6) - Fraction(1, 4), Fraction(7, 12));
    EXPECT_EQ(Fraction(2, 3) * Fraction(3, 4), Fraction(1, 2));
    EXPECT_EQ(Fraction(9, 10) * Fraction(20, 27), Fraction(2, 3));
    EXPECT_EQ(Fraction(3, 4) / Fraction(3, 8), Fraction(2));
    EXPECT_EQ(Fraction(0) * Fraction(5, 7), Fraction(0));
    EXPECT_TRUE(Fraction(1, 3) < Fraction(1, 2));
    EXPECT_FALSE(Fraction(2, 4) < Fraction(1, 2));
    EXPECT_TRUE(Fraction(1, 3).is_proper());
    EXPECT_FALSE(Fraction(4, 4).is_proper());
    // Zero is not proper although its numerator is below its denominator, so comparing the two
    // alone would not be enough.
    EXPECT_FALSE(Fraction(0).is_proper());
}

TEST(Fraction, InlineTextIsAOverBOrAWholeNumber) {
    EXPECT_EQ(fraction_inline_text(Fraction(7, 8)), "7/8");
    EXPECT_EQ(fraction_inline_text(Fraction(9, 4)), "9/4");  // never a mixed number
    EXPECT_EQ(fraction_inline_text(Fraction(8, 4)), "2");
}

TEST(Decimal, TextDropsTrailingZerosOnly) {
    EXPECT_EQ(decimal_text(Decimal::of(250, 2)), "2.5");
    EXPECT_EQ(decimal_text(Decimal::of(300, 2)), "3");
    EXPECT_EQ(decimal_text(Decimal::of(5, 2)), "0.05");
    EXPECT_EQ(decimal_text(Decimal::of(765, 2)), "7.65");
    EXPECT_EQ(decimal_text(Decimal::of(-35, 1)), "-3.5");
    EXPECT_EQ(decimal_text(Decimal::of(0, 3)), "0");
    // 1.920 needs only two places once its trailing zero is dropped, so the count is not the 3 it
    // was built with.
    EXPECT_EQ(decimal_places(Decimal::of(1920, 3)), 2);
    EXPECT_TRUE(decimal_is_whole(Decimal::of(1000, 2)));
}

TEST(Decimal, ArithmeticAlignsPlaces) {
    EXPECT_EQ(decimal_text(Decimal::of(24, 1) * Decimal::of(8, 1)), "1.92");
    EXPECT_EQ(decimal_text(Decimal::of(61, 1) + Decimal::of(39, 1)), "10");
    EXPECT_EQ(decimal_text(Decimal::of(5, 0) - Decimal::of(125, 2)), "3.75");
    // Equality goes by value: 50 tenths equal 5 wholes although digits and places differ.
    EXPECT_TRUE(Decimal::of(50, 1) == Decimal::of(5, 0));
}

TEST(Decimal, QuotientOnlyWhereItTerminatesInTime) {
    // The last argument is the greatest number of decimal places the quotient may have; 22.4 ÷ 4 =
    // 5.6 needs one of the two allowed.
    const auto q1 = exact_quotient(Decimal::of(224, 1), Decimal::of(4, 0), 2);
    ASSERT_TRUE(q1);
    EXPECT_EQ(decimal_text(*q1), "5.6");
    // Places in the divisor cancel out: 7.65 ÷ 0.85 is 765 ÷ 85 = 9.
    const auto q2 = exact_quotient(Decimal::of(765, 2), Decimal::of(85, 2), 2);
    ASSERT_TRUE(q2);
    EXPECT_EQ(decimal_text(*q2), "9");
    const auto q3 = exact_quotient(Decimal::of(3, 0), Decimal::of(4, 0), 2);
    ASSERT_TRUE(q3);
    EXPECT_EQ(decimal_text(*q3), "0.75");
    EXPECT_FALSE(exact_quotient(Decimal::of(1, 0), Decimal::of(8, 0), 2));  // 0.125
    EXPECT_TRUE(exact_quotient(Decimal::of(1, 0), Decimal::of(8, 0), 3));
    EXPECT_FALSE(exact_quotient(Decimal::of(1, 0), Decimal::of(3, 0), 6));
    // A zero divisor gives an empty result here, whereas a zero denominator makes Fraction throw.
    EXPECT_FALSE(exact_quotient(Decimal::of(1, 0), Decimal::of(0, 1), 2));
}

}  // namespace
}  // namespace qinghe
