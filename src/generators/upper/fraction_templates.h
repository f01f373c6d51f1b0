#pragma once
// Stacked fractions: multi-line question and answer texts whose lines are joined by CR LF,
// with "━" (grade three) or "━━" (grade six) as the fraction bar. A template's placeholders
// are replaced by number texts with multi_replace, in the order given.

#include <string>
#include <string_view>
#include <vector>

namespace qinghe {

inline constexpr std::string_view kNumeratorOne = "分子1";
inline constexpr std::string_view kDenominatorOne = "分母1";
inline constexpr std::string_view kNumeratorTwo = "分子2";
inline constexpr std::string_view kDenominatorTwo = "分母2";
inline constexpr std::string_view kWholeNumberSlot = "整数";
inline constexpr std::string_view kDecimalSlot = "小数";

// Grade three: a/b □ c/d, a/d + c/d =, and the single-fraction answer.
inline constexpr std::string_view kComparisonTemplate =
    " 分子1     分子2\r\n ━ □ ━ \r\n 分母1     分母2";
inline constexpr std::string_view kAdditionTemplate =
    " 分子1    分子2\r\n ━ + ━ = \r\n 分母1    分母2";
inline constexpr std::string_view kSingleFractionTemplate = " 分子1\r\n ━\r\n 分母1";

// Grade six: the products and the answer fraction. The uneven spacing of the
// fraction-times-fraction lines (six spaces above, five below) is how the sheets have
// always looked and is kept.
inline constexpr std::string_view kFractionTimesWholeTemplate = " 分子1\r\n━━ × 整数 =\r\n 分母1";
inline constexpr std::string_view kWholeTimesFractionTemplate =
    "       分子1\r\n整数 × ━━  =\r\n       分母1";
inline constexpr std::string_view kFractionTimesFractionTemplate =
    " 分子1      分子2\r\n━━ × ━━ =\r\n 分母1     分母2";
inline constexpr std::string_view kFractionTimesDecimalTemplate = " 分子1\r\n━━ × 小数 =\r\n 分母1";
inline constexpr std::string_view kDecimalTimesFractionTemplate =
    "         分子1\r\n小数 × ━━  =\r\n        分母1";
inline constexpr std::string_view kAnswerFractionTemplate = " 分子1\r\n━━\r\n 分母1";

struct PlaceholderText {
    std::string_view placeholder;
    std::string text;
};

// Replaces each placeholder, in the order given, by its text (each placeholder occurs once
// in every template, so only its first occurrence is looked for).
std::string fill_template(std::string_view fraction_template,
                          const std::vector<PlaceholderText>& slots);

// The grade-three single fraction (bar "━") with the integer texts of both parts.
std::string single_fraction_text(int numerator, int denominator);

// The grade-six answer fraction (bar "━━"); the parts are whole numbers held as reals and
// are written through to_int, unpadded, so the bar does not grow with them.
std::string fraction_text(double numerator, double denominator);

struct FractionParts {
    double numerator;
    double denominator;
};

// Both parts, positive wholes, divided by their greatest common divisor.
FractionParts reduced(FractionParts fraction);

}  // namespace qinghe
