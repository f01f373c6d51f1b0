// Factors, primes and the forms of one value: mixed numbers, decimals, percentages,
// repeating decimals, rounding and ratios.
#include "core/fraction_forms.h"

#include <gtest/gtest.h>

#include "core/number_theory.h"

namespace qinghe {
namespace {

using Numbers = std::vector<std::int64_t>;

// The vectors are compared element by element, so ascending order is part of what is checked.
// Prime factors are listed as often as they divide: 60 gives 2 twice.
TEST(NumberTheory, FactorsMultiplesAndPrimes) {
    EXPECT_EQ(factors_of(18), (Numbers{1, 2, 3, 6, 9, 18}));
    EXPECT_EQ(factors_of(36), (Numbers{1, 2, 3, 4, 6, 9, 12, 18, 36}));
    EXPECT_EQ(factors_of(1), (Numbers{1}));
    EXPECT_EQ(factors_of(17), (Numbers{1, 17}));
    EXPECT_EQ(multiples_of(7, 4), (Numbers{7, 14, 21, 28}));
    EXPECT_EQ(common_factors(18, 24), (Numbers{1, 2, 3, 6}));
    EXPECT_EQ(prime_factors(60), (Numbers{2, 2, 3, 5}));
    EXPECT_EQ(prime_factors(97), (Numbers{97}));
    // Against trial division over the factors themselves.
    for (std::int64_t n = 0; n <= 200; ++n) {
        // The test n >= 2 comes first, so factors_of() is not called for 0. It also makes 0 and 1
        // neither prime nor composite.
        const bool prime = n >= 2 && factors_of(n).size() == 2;
        EXPECT_EQ(is_prime(n), prime) << n;
        EXPECT_EQ(is_composite(n), n >= 2 && !prime) << n;
    }
}

TEST(FractionForms, MixedNumbersDecimalsAndPercentages) {
    // 17/5 splits into 3 and 2/5. The text leaves out a part that is zero: 12/4 shows no fraction
    // and 2/7 no whole number.
    const MixedNumber m = mixed_of(Fraction(17, 5));
    EXPECT_EQ(m.whole, 3);
    EXPECT_EQ(m.numerator, 2);
    EXPECT_EQ(m.denominator, 5);
    EXPECT_EQ(mixed_text(m), "3又2/5");
    EXPECT_EQ(mixed_text(mixed_of(Fraction(12, 4))), "3");
    EXPECT_EQ(mixed_text(mixed_of(Fraction(2, 7))), "2/7");
    EXPECT_EQ(decimal_text(*decimal_of(Fraction(7, 20))), "0.35");
    EXPECT_EQ(decimal_of(Fraction(1, 3)), std::nullopt);
    // Decimal::of takes the digits and the number of decimal places, so 75 with 2 places is 0.75,
    // or 3/4, and 125 with 1 place is 12.5, or 25/2.
    EXPECT_EQ(fraction_of(Decimal::of(75, 2)), Fraction(3, 4));
    EXPECT_EQ(fraction_of(Decimal::of(125, 1)), Fraction(25, 2));
    EXPECT_EQ(percent_text(Fraction(3, 8)), "37.5");
    EXPECT_EQ(percent_text(Fraction(9, 20)), "45");
    EXPECT_EQ(percent_text(Fraction(2)), "200");
    EXPECT_EQ(percent_text(Fraction(1, 3)), std::nullopt);
    EXPECT_EQ(percent_text(Fraction(1, 16)), "6.25");
    EXPECT_EQ(percent_text(Fraction(1, 32)), std::nullopt);  // 3.125% is beyond two places
}

// The dots mark the first and last digit of the repeating block, and a block of one digit gets a
// single dot. 7/12 = 0.58333… has the fixed digits 58 before its block. The block of 34/11 is
// "09", whose leading zero must be kept. A value that terminates has an empty block.
TEST(FractionForms, RepeatingDecimalsCarryTheirDots) {
    struct Case {
        Fraction value;
        std::string_view fixed, repetend, text;
    };
    for (const Case& c :
         {Case{Fraction(1, 3), "", "3", "0.3̇"}, Case{Fraction(7, 12), "58", "3", "0.583̇"},
          Case{Fraction(1, 7), "", "142857", "0.1̇42857̇"}, Case{Fraction(34, 11), "", "09", "3.0̇9̇"},
          Case{Fraction(5, 6), "8", "3", "0.83̇"}, Case{Fraction(3, 4), "75", "", "0.75"},
          Case{Fraction(5), "", "", "5"}}) {
        const RepeatingDecimal r = repeating_of(c.value);
        EXPECT_EQ(r.fixed, c.fixed) << fraction_inline_text(c.value);
        EXPECT_EQ(r.repetend, c.repetend) << fraction_inline_text(c.value);
        EXPECT_EQ(repeating_text(r), c.text) << fraction_inline_text(c.value);
    }
}

// Ties go up: 3.45 to one place is 3.5, and 0.005 to two places is 0.01. Trailing zeros stay, so
// 2.996 gives 3.00, and with no places there is no decimal point.
TEST(FractionForms, RoundsHalfUpAndKeepsThePlaces) {
    struct Case {
        Fraction value;
        int places;
        std::string_view text;
    };
    for (const Case& c :
         {Case{Fraction(31415, 10000), 2, "3.14"}, Case{Fraction(76, 30), 2, "2.53"},  // 7.6 ÷ 3
          Case{Fraction(3008, 1000), 2, "3.01"},  // 3.76 × 0.8
          Case{Fraction(2996, 1000), 2, "3.00"}, Case{Fraction(345, 100), 1, "3.5"},
          Case{Fraction(1, 3), 2, "0.33"}, Case{Fraction(2, 3), 0, "1"},
          Case{Fraction(5, 1000), 2, "0.01"}}) {
        EXPECT_EQ(fixed_text(rounded(c.value, c.places), c.places), c.text)
            << fraction_inline_text(c.value);
    }
    EXPECT_EQ(fixed_text(Decimal::of(35, 1), 3), "3.500");
    EXPECT_EQ(fixed_text(Decimal::of(5, 2), 2), "0.05");
}

// Both sides are scaled to whole numbers and then reduced: 0.6 to 1.5 becomes 6 to 15 and then 2
// to 5. A ratio such as 8 to 4 keeps its second term, 1.
TEST(FractionForms, RatiosInSimplestWholeForm) {
    using Ratio = std::pair<std::int64_t, std::int64_t>;
    EXPECT_EQ(simplest_ratio(Fraction(12), Fraction(18)), (Ratio{2, 3}));
    EXPECT_EQ(simplest_ratio(Fraction(6, 10), Fraction(15, 10)), (Ratio{2, 5}));
    EXPECT_EQ(simplest_ratio(Fraction(1, 2), Fraction(1, 3)), (Ratio{3, 2}));
    EXPECT_EQ(simplest_ratio(Fraction(3, 4), Fraction(2, 3)), (Ratio{9, 8}));
    EXPECT_EQ(simplest_ratio(Fraction(8), Fraction(4)), (Ratio{2, 1}));
}

}  // namespace
}  // namespace qinghe
