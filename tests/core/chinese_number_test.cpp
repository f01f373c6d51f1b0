// Chinese number words: 读作 with the zero rule, 写作 back to digits, 改写 and 近似数.
#include "core/chinese_number.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/random_engine.h"

namespace qinghe {
namespace {

// One row serves both directions: the value must give exactly these words, and the words must give
// back the value's digits.
struct Reading {
    std::int64_t value;
    // A view is enough because each row's words are a string literal, which lives as long as the
    // program.
    std::string_view words;
};

// Every zero case of the rule: inside a level, at a level's start, at a level's end, a whole
// level of zeros, zeros across levels, and the leading 一十.
constexpr Reading kReadings[] = {
    {0, "零"},
    {7, "七"},
    {10, "十"},
    {12, "十二"},
    {20, "二十"},
    {100, "一百"},
    {110, "一百一十"},
    {101, "一百零一"},
    {306, "三百零六"},
    {708, "七百零八"},
    {1000, "一千"},
    {1001, "一千零一"},
    {1010, "一千零一十"},
    {1012, "一千零一十二"},
    {1100, "一千一百"},
    {5030, "五千零三十"},
    {9999, "九千九百九十九"},
    {10000, "一万"},
    {10001, "一万零一"},
    {10010, "一万零一十"},
    {10100, "一万零一百"},
    {11000, "一万一千"},
    {100000, "十万"},
    {100012, "十万零一十二"},
    {120000, "十二万"},
    {305600, "三十万五千六百"},
    {350060, "三十五万零六十"},
    {1000000, "一百万"},
    {30060500, "三千零六万零五百"},
    {50300800, "五千零三十万零八百"},
    {100000000, "一亿"},
    {100000005, "一亿零五"},
    {100005000, "一亿零五千"},
    {100305000, "一亿零三十万五千"},
    {304005000, "三亿零四百万五千"},
    {1000000000, "十亿"},
    {1000000012, "十亿零一十二"},
    {4050000000, "四十亿五千万"},
    {30200500000, "三百零二亿零五十万"},
    {100000000001, "一千亿零一"},
    {999999999999, "九千九百九十九亿九千九百九十九万九千九百九十九"},
    {-5, "负五"},
    {-10, "负十"},
    {-1200, "负一千二百"},
};

TEST(ChineseReading, ReadsEveryZeroCaseAndWritesItBack) {
    for (const Reading& r : kReadings) {
        EXPECT_EQ(chinese_reading(r.value), r.words) << r.value;
        // The reader's result may be empty, and an empty one compares unequal to the digits, so
        // refused words fail the check here and do not throw.
        EXPECT_EQ(digits_of_chinese(r.words), std::to_string(r.value)) << r.words;
    }
    // This is 10^12, one more than the last twelve-digit row of the table, so together the two fix
    // the upper limit of the reading.
    EXPECT_THROW(chinese_reading(1'000'000'000'000), std::out_of_range);
}

TEST(ChineseReading, DecimalsAndPercentagesBothWays) {
    struct Case {
        std::string_view digits, words, written;
    };
    // The whole part follows the place rule, while the digits after the point are read one by one:
    // 20.06 is 二十, 点, then 零 and 六. The zero at the end of 3.50 is read and must also survive the
    // way back.
    for (const Case& c : {Case{"3.05", "三点零五", "3.05"}, Case{"20.06", "二十点零六", "20.06"},
                          Case{"0.308", "零点三零八", "0.308"}, Case{"10.5", "十点五", "10.5"},
                          Case{"3.50", "三点五零", "3.50"}, Case{"-2.5", "负二点五", "-2.5"},
                          Case{"-0.5", "负零点五", "-0.5"}, Case{"1006", "一千零六", "1006"}}) {
        EXPECT_EQ(chinese_decimal_reading(c.digits), c.words) << c.digits;
        EXPECT_EQ(digits_of_chinese(c.words), c.written) << c.words;
    }
    // The percent reading takes the bare number, yet reading the words back adds the sign: "35"
    // gives 百分之三十五, which gives "35%".
    EXPECT_EQ(chinese_percent_reading("12.5"), "百分之十二点五");
    EXPECT_EQ(chinese_percent_reading("35"), "百分之三十五");
    EXPECT_EQ(chinese_percent_reading("100"), "百分之一百");
    EXPECT_EQ(digits_of_chinese("百分之三十五"), "35%");
    EXPECT_EQ(digits_of_chinese("百分之零点八"), "0.8%");
    for (std::string_view bad : {"1.", ".5", "1.2.3", "a", "", "-", "1,000"})
        EXPECT_THROW(chinese_decimal_reading(bad), std::invalid_argument) << bad;
}

TEST(ChineseReading, RefusesWordsThatAreNoReading) {
    // Only the exact standard reading is accepted, even where the meaning is plain. 12 must be 十二,
    // so 一十二 is refused, but after a higher level the 一 is required, so 十万零十二 is refused where the
    // table has 十万零一十二 for 100012.
    for (std::string_view words :
         {"", "一十二", "一亿零零五", "三百六", "一万零", "点五", "三点", "负零", "五千万亿",
          "十万零十二", "一千零一十二万零", "百分之", "三加五", "一兆"})
        EXPECT_EQ(digits_of_chinese(words), std::nullopt) << words;
}

TEST(ChineseReading, WordsDigitsWordsRoundTripOverManyNumbers) {
    // The fixed seed draws the same numbers on each run, so a failing value comes up again.
    RandomEngine random(2026);
    for (int i = 0; i < 20000; ++i) {
        // Numbers of 1 to 12 digits with many zeros, as the units' questions have them.
        const int length = random_between(random, 1, 12);
        // The first digit is never zero, so the value has exactly the drawn length, and twelve
        // digits at most keep it below the limit that throws.
        std::int64_t value = random_between(random, 1, 9);
        // A later digit is nonzero only when the draw from 0 to 2 gives 0, so about two in three
        // are zeros. Starting from 5, the digits 0, 3, 0 build 5030.
        for (int d = 1; d < length; ++d)
            value =
                value * 10 + (random_between(random, 0, 2) == 0 ? random_between(random, 1, 9) : 0);
        const std::string words = chinese_reading(value);
        ASSERT_EQ(digits_of_chinese(words), std::to_string(value)) << words;
        // No two zeros are read side by side and none is read last.
        EXPECT_EQ(words.find("零零"), std::string::npos) << value;
        // Each of these characters takes three bytes in UTF-8, so the last three bytes are the
        // last character. The value is at least 1, so a lone 零 cannot occur.
        EXPECT_NE(words.substr(words.size() - 3), "零") << value;
    }
}

TEST(ChineseNumber, PlacesAndCountingUnits) {
    // The argument is the power of ten: 5 stands for 10^5, which is 十万. Places below zero lie
    // after the decimal point, so -2 is the hundredths.
    EXPECT_EQ(counting_unit_name(0), "一");
    EXPECT_EQ(counting_unit_name(5), "十万");
    EXPECT_EQ(counting_unit_name(11), "千亿");
    EXPECT_EQ(place_name(0), "个位");
    EXPECT_EQ(place_name(4), "万位");
    EXPECT_EQ(place_name(8), "亿位");
    EXPECT_EQ(place_name(-2), "百分位");
    EXPECT_THROW(counting_unit_name(12), std::out_of_range);
    EXPECT_THROW(place_name(-4), std::out_of_range);
}

TEST(ChineseNumber, RewritesInAUnitAndRoundsHalfUp) {
    // Rewriting is exact and never rounds: 1205 in units of 10000 is 0.1205. Zeros at the end of
    // the decimals are dropped, so 300000000 in 亿 is "3".
    EXPECT_EQ(in_unit_text(2650000, 10000), "265");
    EXPECT_EQ(in_unit_text(486000000, 100000000), "4.86");
    EXPECT_EQ(in_unit_text(30050000, 10000), "3005");
    EXPECT_EQ(in_unit_text(1205, 10000), "0.1205");
    EXPECT_EQ(in_unit_text(300000000, 100000000), "3");
    // The remainder decides: 3486200 leaves 6200 of 10000, at least half, so 348 becomes 349;
    // 3484999 leaves 4999 and stays at 348.
    EXPECT_EQ(round_to_place(3486200, 10000), 3490000);
    EXPECT_EQ(round_to_place(3484999, 10000), 3480000);
    EXPECT_EQ(round_to_place(1395000000, 100000000), 1400000000);
    EXPECT_EQ(round_to_place(4986, 1000), 5000);
    EXPECT_EQ(round_to_place(4499, 1000), 4000);
    EXPECT_EQ(round_to_place(95000, 10000), 100000);  // the carry reaches the next place
}

}  // namespace
}  // namespace qinghe
