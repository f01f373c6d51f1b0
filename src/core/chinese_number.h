#pragma once
// Numbers in Chinese words, as the number-reading units teach them.
//
// 读作 (digits → words) and 写作 (words → digits):
//
//     chinese_reading(100305000)           -> "一亿零三十万五千"
//     chinese_reading(30060500)            -> "三千零六万零五百"
//     chinese_decimal_reading("3.05")      -> "三点零五"
//     chinese_decimal_reading("-2.5")      -> "负二点五"
//     chinese_percent_reading("12.5")      -> "百分之十二点五"
//     digits_of_chinese("三百零二亿零五十万") -> "30200500000"
//     digits_of_chinese("百分之三十五")      -> "35%"
//
// The zero rule of a whole number: the zeros at the end of each level (个级, 万级, 亿级) are
// not read, any other run of zeros is read as one 零; a number starting with 一十 is read
// from 十 (十二万, but 一千零一十二). Whole numbers up to 千亿 (12 digits).
//
// 改写 and 近似数: a number written with 万 or 亿 as its unit, exactly (2650000 -> 265万,
// 486000000 -> 4.86亿) or rounded half up (省略万位后面的尾数: 3486200 ≈ 349万).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qinghe {

// The largest whole number the reader reads: 9999 亿 9999 万 9999.
inline constexpr std::int64_t kLargestChineseNumber = 999'999'999'999;

// 读作 of a whole number, 负… for a negative one. Beyond ±kLargestChineseNumber is a
// programming error (std::out_of_range).
std::string chinese_reading(std::int64_t value);
// 读作 of a number written in digits: "3.05" -> 三点零五, "-0.5" -> 负零点五, "20" -> 二十.
// Anything but an optional "-", digits and at most one point with digits after it is a
// programming error (std::invalid_argument).
std::string chinese_decimal_reading(std::string_view digits);
// 读作 of a percentage given by its number: "12.5" -> 百分之十二点五.
std::string chinese_percent_reading(std::string_view digits);

// 写作: the digits of a number read as chinese_reading, chinese_decimal_reading or
// chinese_percent_reading read it ("35%" for a percentage); nothing for words that are not
// such a reading, the zero rule and 十 included (一亿零零五 and 一十二 are refused).
std::optional<std::string> digits_of_chinese(std::string_view words);

// The name of the counting unit 10^power (0 … 11): 一, 十, 百, 千, 万, 十万 … 千亿.
std::string_view counting_unit_name(int power);
// The name of the place of 10^power (0 … 11): 个位, 十位 … 千亿位; of 10^-1 … 10^-3 (power
// -1 … -3): 十分位, 百分位, 千分位.
std::string_view place_name(int power);

// value ÷ unit exactly, as a teacher writes it: in_unit_text(2650000, 10000) is "265",
// in_unit_text(486000000, 100000000) is "4.86". unit is a power of ten, value ≥ 0.
std::string in_unit_text(std::int64_t value, std::int64_t unit);
// value rounded half up to a multiple of place (a power of ten), value ≥ 0:
// round_to_place(4986, 1000) is 5000.
std::int64_t round_to_place(std::int64_t value, std::int64_t place);

}  // namespace qinghe
