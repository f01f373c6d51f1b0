// random_decimal, random_decimal_text and round_half_even.

#include "generators/upper/decimal_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <set>

#include "core/number_text.h"
#include "core/random_engine.h"

namespace qinghe {
namespace {

// Holds decimal rounding, answer text and random decimals to fixed examples and to bounds over
// thousands of draws. The random tests build their engine from a constant seed, so each run
// repeats the same draws. The draws share one reading of a decimal: the part after the point is an
// integer written as it stands, so 5 gives .5 and 50 gives .50.
TEST(RoundHalfEven, HalvesGoToTheEvenNeighbourOthersRoundNormally) {
    struct Case {
        double value;
        int places;
        double expected;
    };
    // 0.125, 0.0625 and 2.5 are exact in binary and so true ties: 0.125 lies midway between 0.12
    // and 0.13 and goes to the even 2.
    for (const Case& c :
         {Case{0.125, 2, 0.12}, Case{0.135, 2, 0.14}, Case{1.2349, 2, 1.23}, Case{1.2351, 2, 1.24},
          Case{0.0625, 3, 0.062}, Case{0.0675, 3, 0.068}, Case{2.5, 0, 2.0}, Case{3.5, 0, 4.0},
          Case{57.7, 2, 57.7}, Case{0.0, 2, 0.0}}) {
        EXPECT_DOUBLE_EQ(round_half_even(c.value, c.places), c.expected)
            << c.value << " to " << c.places << " places";
    }
}

TEST(RoundHalfEven, RemovesSinglePrecisionNoise) {
    // The float difference widens to about 0.60000002; the text must drop that tail, and whole
    // results must lose the point too.
    EXPECT_EQ(decimal_answer_text(1.2f - 0.6f), "0.6");
    EXPECT_EQ(decimal_answer_text(2.5f + 0.5f), "3");
    EXPECT_EQ(decimal_answer_text(45.30f + 12.40f), "57.7");
    EXPECT_EQ(decimal_answer_text(52.13f - 37.48f), "14.65");
    EXPECT_EQ(decimal_answer_text(8.3f - 8.3f), "0");
}

TEST(RandomDecimalText, PartAfterThePointIsNeverPadded) {
    RandomEngine random(11);
    const std::regex two_places(R"([1-9]\d\.[1-9]\d)");
    const std::regex small(R"([1-9]\.[1-9]\d)");
    bool saw_trailing_zero = false;
    for (int i = 0; i < 2000; ++i) {
        const std::string text = random_decimal_text(random, 10, 99, 10, 99);
        ASSERT_TRUE(std::regex_match(text, two_places)) << text;
        saw_trailing_zero = saw_trailing_zero || text.back() == '0';
        ASSERT_TRUE(std::regex_match(random_decimal_text(random, 1, 9, 10, 99), small));
    }
    EXPECT_TRUE(saw_trailing_zero) << "45.30 keeps its 0";
    EXPECT_EQ(random_decimal_text(random, 12, 12, 5, 5), "12.5");
    EXPECT_EQ(random_decimal_text(random, 3, 3, 50, 50), "3.50");
}

TEST(RandomDecimal, TenthsDrawCoversZeroToTenNineWithTenthsOfOneTwiceAsOften) {
    RandomEngine random(12);
    std::set<int> tenths_seen;
    // A fraction of 10 reads as .10, the same tenth as 1, so tenths digit 1 has two sources where
    // digit 2 has one.
    int tenths_digit_one = 0;
    int tenths_digit_two = 0;
    const int draws = 40000;
    for (int i = 0; i < draws; ++i) {
        const float value = random_decimal(random, 0, 10, 0, 10);
        const int tenths = static_cast<int>(std::lround(value * 10.0));
        ASSERT_NEAR(value * 10.0, tenths, 1e-4);
        ASSERT_GE(tenths, 0);
        ASSERT_LE(tenths, 109);
        tenths_seen.insert(tenths);
        tenths_digit_one += tenths % 10 == 1;
        tenths_digit_two += tenths % 10 == 2;
    }
    // Whole parts 0 to 10 with ten tenths each give 11 × 10 = 110 values, 0.0 to 10.9.
    EXPECT_EQ(tenths_seen.size(), 110u);
    EXPECT_NEAR(static_cast<double>(tenths_digit_one) / tenths_digit_two, 2.0, 0.2);
}

TEST(RandomDecimal, ThousandthsDrawNeverStartsItsFractionWithZero) {
    RandomEngine random(13);
    for (int i = 0; i < 5000; ++i) {
        const double value = random_decimal(random, 0, 999, 0, 999);
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1000.0);
        // Near 999 neighbouring floats lie about 0.00006 apart, so 999.1 can leave slightly less
        // than 0.1; the limit 0.0999 allows for that.
        const double fraction = value - std::floor(value);
        // 0.05 or 0.001 would need a leading 0 after the point.
        ASSERT_TRUE(fraction < 1e-4 || fraction > 0.0999) << value;
    }
    EXPECT_FLOAT_EQ(random_decimal(random, 3, 3, 500, 500), 3.5f);
    EXPECT_FLOAT_EQ(random_decimal(random, 20, 20, 9, 9), 20.9f);
}

TEST(DecimalSingle, ReadsWhatTheTextReadsWithoutTheText) {
    for (std::int64_t whole : {0, 1, 9, 10, 45, 99, 100, 999}) {
        for (std::int64_t fraction : {0, 1, 5, 9, 10, 30, 50, 99, 100, 999}) {
            const std::string text = std::to_string(whole) + "." + std::to_string(fraction);
            // Equality is exact; the digit count of the fraction sets its scale, so 9 adds 0.9 but
            // 100 adds 0.1.
            EXPECT_EQ(decimal_single(whole, fraction), to_single(text)) << text;
        }
    }
}

}  // namespace
}  // namespace qinghe
