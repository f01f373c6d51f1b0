// Grade three: the whole-number rows as a table of forms, the other rows by function.

#include <string_view>
#include <vector>

#include "generators/generator_registry.h"
#include "generators/upper/grade_rows.h"
#include "generators/upper/grade_three_rows.h"
#include "generators/upper/integer_forms.h"

namespace qinghe {
namespace {

constexpr OperandDraw kDigit{1, 9};
constexpr OperandDraw kOneDigitFactor{2, 9};
std::vector<OperandDraw> six_digits() {
    return {kDigit, kDigit, kDigit, kDigit, kDigit, kDigit};
}

// Digits h, t, o then h′, t′, o′ as the numbers A and B (no digit of either is 0).
std::int64_t first_of_pair(const FormNumbers& d) {
    return 100 * d[0] + 10 * d[1] + d[2];
}
std::int64_t second_of_pair(const FormNumbers& d) {
    return 100 * d[3] + 10 * d[4] + d[5];
}
FormNumbers three_digit_pair(const FormNumbers& d) {
    return {first_of_pair(d), second_of_pair(d)};
}

// Digits t, o (or h, t, o) and the one-digit factor m last.
FormNumbers two_digit_times(const FormNumbers& d) {
    return {10 * d[0] + d[1], d[2]};
}
FormNumbers three_digit_times(const FormNumbers& d) {
    return {100 * d[0] + 10 * d[1] + d[2], d[3]};
}

bool first_smaller(const FormNumbers& d) {
    return d[0] < d[1];
}
bool not_divisible(const FormNumbers& d) {
    return !divides_in_single(d[0], d[1]);
}

Generator forms(const IntegerForms& row_forms) {
    return integer_row_generator(row_forms);
}

std::vector<GradeRow> grade_three_rows() {
    const IntegerForms hundreds_tens_sum{{"{0}+{1}=", {{11, 99, 10}, {11, 99, 10}}}};
    const IntegerForms hundreds_tens_difference{
        {"{0}-{1}=", {{11, 99, 10}, {11, 99, 10}}, first_smaller}};
    const IntegerForms quick_times{
        {"{0}×{1}=", {{11, 99}, kOneDigitFactor}},
        {"{0}×{1}=", {{100, 999}, kOneDigitFactor}},
        {"{1}×{0}=", {{11, 99}, kOneDigitFactor}},
        {"{1}×{0}=", {{100, 999}, kOneDigitFactor}},
    };
    const auto exact_division = [](OperandDraw dividend) {
        return IntegerForms{{"{0}÷{1}=", {dividend, kOneDigitFactor}, not_divisible}};
    };

    return {
        {"上册", "两位数加减两位数", 1,
         forms({{"{0}+{1}=", {{10, 99}, {10, 99}}},
                {"{0}-{1}=", {{10, 99}, {10, 99}}, first_smaller}})},
        {"上册", "几百几十加几百几十", 2, forms(hundreds_tens_sum)},
        {"上册", "几百几十减几百几十", 3, forms(hundreds_tens_difference)},
        {"上册", "万以内的加法和减法(一)", 4,
         forms({{"{0}+{1}=",
                 {{11, 9999}, {11, 9999}},
                 [](const FormNumbers& d) { return d[0] + d[1] >= 10000; }},
                {"{0}-{1}=",
                 {{11, 999}, {11, 999}},
                 [](const FormNumbers& d) { return d[0] <= d[1]; }}})},
        {"上册", "三位数的加法(不进位)", 5,
         forms({{"{0}+{1}=", six_digits(),
                 [](const FormNumbers& d) { return d[2] + d[5] >= 10 || d[1] + d[4] >= 10; },
                 three_digit_pair}})},
        {"上册", "三位数的加法(进位)", 6,
         forms({{"{0}+{1}=", six_digits(), [](const FormNumbers& d) { return d[2] + d[5] < 10; },
                 three_digit_pair}})},
        {"上册", "三位数的减法(不退位)", 7,
         forms({{"{0}-{1}=", six_digits(),
                 [](const FormNumbers& d) {
                     return d[1] < d[4] || d[2] < d[5] || first_of_pair(d) - second_of_pair(d) <= 0;
                 },
                 three_digit_pair}})},
        {"上册", "三位数的减法(退位)", 8,
         forms({{"{0}-{1}=", six_digits(),
                 [](const FormNumbers& d) {
                     return d[2] > d[5] || first_of_pair(d) - second_of_pair(d) <= 0;
                 },
                 three_digit_pair}})},
        {"上册", "万以内的加法和减法(二)", 9,
         forms({{"{0}+{1}=",
                 {{10, 9999}, {10, 9999}},
                 [](const FormNumbers& d) { return d[0] + d[1] > 10000; }},
                {"{0}-{1}=", {{10, 9999}, {10, 9999}}, first_smaller}})},
        {"上册", "口算乘法", 10, forms(products_both_ways({2, 99}, kOneDigitFactor))},
        {"上册", "两、三位数乘一位数(不进位)", 11,
         forms({{"{0}×{1}=",
                 {kDigit, kDigit, kOneDigitFactor},
                 [](const FormNumbers& d) { return d[1] * d[2] > 10; },
                 two_digit_times},
                {"{0}×{1}=",
                 {kDigit, kDigit, kDigit, kOneDigitFactor},
                 [](const FormNumbers& d) { return d[2] * d[3] > 10 || d[1] * d[3] > 10; },
                 three_digit_times}})},
        {"上册", "两位数乘一位数(进位)", 12,
         forms({{"{0}×{1}=",
                 {kDigit, kDigit, kOneDigitFactor},
                 [](const FormNumbers& d) { return d[1] * d[2] < 10; },
                 two_digit_times}})},
        {"上册", "三位数乘一位数(进位)", 13,
         forms({{"{0}×{1}=",
                 {kDigit, kDigit, kDigit, {1, 9}},
                 [](const FormNumbers& d) { return d[2] * d[3] < 10; },
                 three_digit_times}})},
        {"上册", "因数中间有0的乘法", 14,
         forms({{"{0}×{1}=",
                 {kDigit, kDigit, kOneDigitFactor},
                 {},
                 [](const FormNumbers& d) {
                     return FormNumbers{100 * d[0] + d[1], d[2]};
                 }}})},
        {"上册", "因数末尾有0的乘法", 15,
         forms({{"{0}×{1}=",
                 {kDigit, kDigit, kOneDigitFactor},
                 {},
                 [](const FormNumbers& d) {
                     return FormNumbers{100 * d[0] + 10 * d[1], d[2]};
                 }}})},
        {"上册", "多位数乘一位数", 16,
         forms({{"{0}×{1}=", {{11, 99}, kOneDigitFactor}},
                {"{0}×{1}=", {{100, 999}, kOneDigitFactor}}})},
        {"上册", "分数比大小", 17, form_generator(compare_fractions())},
        {"上册", "分数的简单计算", 18, form_generator(add_like_fractions())},
        {"下册", "口算除法", 62,
         forms({{"{0}÷{1}=",
                 {kOneDigitFactor, kOneDigitFactor},
                 {},
                 [](const FormNumbers& d) {
                     return FormNumbers{10 * d[0] * d[1], d[0]};
                 }},
                {"{0}÷{1}=",
                 {kOneDigitFactor, kOneDigitFactor},
                 {},
                 [](const FormNumbers& d) {
                     return FormNumbers{100 * d[0] * d[1], d[0]};
                 }}})},
        {"下册", "两位数除以一位数", 63, forms(exact_division({11, 99}))},
        {"下册", "三位数除以一位数", 64, forms(exact_division({100, 999}))},
        {"下册", "商中间有0的除法", 65, form_generator(quotient_with_middle_zero())},
        {"下册", "商末尾有0的除法", 66,
         forms({{"{0}÷{1}=",
                 {{11, 99}, kOneDigitFactor},
                 not_divisible,
                 [](const FormNumbers& d) {
                     return FormNumbers{10 * d[0], d[1]};
                 }}})},
        {"下册", "除数是一位数的除法", 67, forms(exact_division({11, 999}))},
        {"下册", "口算乘法", 68, forms(quick_times)},
        {"下册", "两位数乘两位数", 69, forms({{"{0}×{1}=", {{11, 99}, {11, 99}}}})},
        {"下册", "与11的乘法", 70, forms({{"{0}×11=", {{11, 99}}}})},
        {"下册", "几十五的乘法", 71,
         forms({{"{0}×{0}=",
                 {kDigit},
                 {},
                 [](const FormNumbers& d) { return FormNumbers{10 * d[0] + 5}; }}})},
        {"下册", "小数比大小", 72, form_generator(compare_tenths())},
        {"下册", "简单的小数加、减法", 73, form_generator(add_subtract_tenths())},
    };
}

}  // namespace

void register_grade_three(GeneratorRegistry& registry) {
    register_rows(registry, "三年级", grade_three_rows());
}

}  // namespace qinghe
