// Grade four: the whole-number rows as a table of forms, the decimal rows by function.

#include <array>
#include <string_view>
#include <vector>

#include "generators/generator_registry.h"
#include "generators/upper/grade_four_decimals.h"
#include "generators/upper/grade_rows.h"
#include "generators/upper/integer_forms.h"

namespace qinghe {
namespace {

constexpr OperandDraw kTwoDigits{11, 99};
constexpr OperandDraw kThreeDigits{101, 999};
constexpr OperandDraw kBracketThreeDigits{111, 999};
constexpr OperandDraw kZeroPartner{20, 999};

// The factors of the multiplication laws, each dividing 1000.
constexpr std::array<std::int64_t, 6> kThousandFactors{4, 5, 8, 40, 50, 125};

bool first_smaller(const FormNumbers& d) {
    return d[0] < d[1];
}

// Draws a, b, c; shows a, b, c and the product P = a · b.
FormNumbers with_product(const FormNumbers& d) {
    return {d[0], d[1], d[2], d[0] * d[1]};
}

// Draws a, b, T; shows a, b and c = T − a, so a + c is a whole ten.
FormNumbers with_tens_complement(const FormNumbers& d) {
    return {d[0], d[1], d[2] - d[0]};
}

// Draws the factor-table index and m; shows f, g = 1000 ÷ f and m.
FormNumbers with_thousand_factors(const FormNumbers& d) {
    const std::int64_t f = kThousandFactors.at(d[0] - 1);
    return {f, 1000 / f, d[1]};
}

// Draws T, s, m; shows T, s, m and r = T − s.
FormNumbers with_remainder_term(const FormNumbers& d) {
    return {d[0], d[1], d[2], d[0] - d[1]};
}

Generator forms(const IntegerForms& row_forms) {
    return integer_row_generator(row_forms);
}

std::vector<GradeRow> grade_four_rows() {
    const IntegerForms tens_products = products_both_ways({10, 99, 10}, {1, 9, 10});
    const IntegerForms three_by_two_digits = products_both_ways({100, 999}, kTwoDigits);
    const IntegerForms tens_division{{"{0}÷{1}=", {{2, 9}, {2, 9}}, {}, [](const FormNumbers& d) {
                                          return FormNumbers{10 * d[0] * d[1], 10 * d[0]};
                                      }}};
    const IntegerForms two_digit_divisor{
        {"{0}÷{1}=", {{2, 9}, {21, 99}}, {}, [](const FormNumbers& d) {
             return FormNumbers{d[0] * d[1], d[1]};
         }}};
    const IntegerForms two_digit_quotient{{"{0}÷{1}=",
                                           {{11, 49}, {21, 99}},
                                           [](const FormNumbers& d) { return d[0] * d[1] >= 1000; },
                                           [](const FormNumbers& d) {
                                               return FormNumbers{d[0] * d[1], d[1]};
                                           }}};

    const IntegerForms without_brackets{
        {"{0}×{1}+{2}=", {kTwoDigits, kTwoDigits, kThreeDigits}},
        {"{0}×{1}-{2}=",
         {kTwoDigits, kTwoDigits, kThreeDigits},
         [](const FormNumbers& d) { return d[0] * d[1] - d[2] < 0; }},
        {"{3}÷{0}-{2}=",
         {kTwoDigits, kTwoDigits, kTwoDigits},
         [](const FormNumbers& d) { return d[1] - d[2] < 0; },
         with_product},
        {"{3}÷{0}+{2}=", {kTwoDigits, kTwoDigits, kThreeDigits}, {}, with_product},
    };
    const IntegerForm bracket_difference_times{
        "({0}-{1})×{2}=", {kTwoDigits, kTwoDigits, kTwoDigits}, first_smaller};
    const IntegerForms with_brackets{
        {"({0}+{1})×{2}=", {kTwoDigits, kTwoDigits, kTwoDigits}},
        {"{2}×({0}+{1})=", {kTwoDigits, kTwoDigits, kTwoDigits}},
        // P ÷ (c − E) with E = c − a, so the divisor is a again.
        {"{3}÷({2}-{4})=",
         {kTwoDigits, kTwoDigits, kBracketThreeDigits},
         {},
         [](const FormNumbers& d) {
             return FormNumbers{d[0], d[1], d[2], d[0] * d[1], d[2] - d[0]};
         }},
        {"{2}×({0}-{1})=", {kTwoDigits, kTwoDigits, kTwoDigits}, first_smaller},
        bracket_difference_times,
        // X = a · b − c is not tested: a negative X shows with its sign, (-379+500)÷11=.
        {"({3}+{2})÷{1}=",
         {kTwoDigits, kTwoDigits, kBracketThreeDigits},
         {},
         [](const FormNumbers& d) {
             return FormNumbers{d[0], d[1], d[2], d[0] * d[1] - d[2]};
         }},
        bracket_difference_times,
    };
    // The seventh form pairs with 0÷n: a number minus itself is 0, a zero fact pupils
    // practise with the others, where n÷0 would have no answer.
    const IntegerForms zero_facts{
        {"{0}+0=", {kZeroPartner}},   {"0+{0}=", {kZeroPartner}}, {"{0}-0=", {kZeroPartner}},
        {"{0}×0=", {kZeroPartner}},   {"0×{0}=", {kZeroPartner}}, {"0÷{0}=", {kZeroPartner}},
        {"{0}-{0}=", {kZeroPartner}},
    };
    const std::vector<OperandDraw> addition_law_draws{{11, 999}, {11, 999}, {11, 99, 10}};
    const IntegerForms addition_laws{
        {"{2}+{1}+{0}=", addition_law_draws, [](const FormNumbers& d) { return d[2] <= d[0]; },
         with_tens_complement},
        {"{2}-{1}+{0}=", addition_law_draws,
         [](const FormNumbers& d) { return d[2] <= d[0] || d[2] - d[1] < 0; },
         with_tens_complement},
        {"{1}-{2}-{0}=", addition_law_draws,
         [](const FormNumbers& d) { return d[2] <= d[0] || d[1] - d[2] < 0; },
         with_tens_complement},
    };
    const IntegerForms multiplication_laws{
        {"{0}×{2}×{1}=", {{1, 6}, {2, 99}}, {}, with_thousand_factors},
        {"{2}×{0}×{1}=", {{1, 6}, {2, 99}}, {}, with_thousand_factors},
        {"{2}÷{0}÷{1}=", {{1, 6}, {2, 99, 1000}}, {}, with_thousand_factors},
    };
    const IntegerForms distributive_law{
        {"{0}×{2}-{3}×{2}=", {{11, 99, 10}, {2, 9}, kTwoDigits}, {}, with_remainder_term},
        {"{1}×{2}+{3}×{2}=", {{2, 9, 10}, {2, 99}, kTwoDigits}, first_smaller, with_remainder_term},
        {"{0}×{1}=",
         {{2, 9, 100}, {2, 9}, kTwoDigits},
         {},
         [](const FormNumbers& d) {
             return FormNumbers{d[0] + d[1], d[2]};
         }},
        {"{0}×{1}=",
         {{2, 9, 100}, {2, 9}, kTwoDigits},
         {},
         [](const FormNumbers& d) {
             return FormNumbers{d[0] - d[1], d[2]};
         }},
    };

    return {
        {"上册", "亿以内的数比大小", 1,
         // random_between reaches 32768 values, so p stays in 100000 … 132767.
         forms({{"{0} □ {1}",
                 {{100000, 99999999}, {100, 999}, {100000, 99999999}, {100, 999}},
                 {},
                 [](const FormNumbers& d) {
                     return FormNumbers{d[0] * d[1], d[2] * d[3]};
                 }}})},
        {"上册", "三位数乘两位数(一)", 2, forms(tens_products)},
        {"上册", "三位数乘两位数(二)", 3, forms(three_by_two_digits)},
        {"上册", "三位数乘两位数", 4, forms(joined({&three_by_two_digits, &tens_products}))},
        {"上册", "口算除法", 5, forms(tens_division)},
        {"上册", "笔算除法(一)", 6, forms(two_digit_divisor)},
        {"上册", "笔算除法(二)", 7, forms(two_digit_divisor)},
        {"上册", "除数是两位数的除法", 8,
         forms(joined(
             {&two_digit_quotient, &tens_division, &two_digit_divisor, &two_digit_divisor}))},
        {"下册", "不含括号的四则运算", 51, forms(without_brackets)},
        {"下册", "含括号的四则运算", 52, forms(with_brackets)},
        {"下册", "有关0的运算", 53, forms(zero_facts)},
        {"下册", "四则运算", 54, forms(joined({&with_brackets, &without_brackets}))},
        {"下册", "加法交换律和结合律", 55, forms(addition_laws)},
        {"下册", "乘法交换律和结合律", 56, forms(multiplication_laws)},
        {"下册", "乘法分配律", 57, forms(distributive_law)},
        {"下册", "运算定律", 58,
         forms(joined({&distributive_law, &multiplication_laws, &addition_laws}))},
        {"下册", "小数比大小", 59, form_generator(compare_decimals())},
        {"下册", "小数点的移动", 60, form_generator(move_decimal_point())},
        {"下册", "小数的加法(不进位)", 61, form_generator(add_two_place_decimals_without_carry())},
        {"下册", "小数的加法(进位)", 62, form_generator(add_two_place_decimals_with_carry())},
        {"下册", "小数的减法(不退位)", 63,
         form_generator(subtract_two_place_decimals_without_borrow())},
        {"下册", "小数的减法(退位)", 64, form_generator(subtract_two_place_decimals_with_borrow())},
        {"下册", "小数加减混合运算", 65, form_generator(mix_two_place_decimals())},
        {"下册", "小数的加法运算定律", 66, form_generator(decimal_addition_laws())},
    };
}

}  // namespace

void register_grade_four(GeneratorRegistry& registry) {
    register_rows(registry, "四年级", grade_four_rows());
}

}  // namespace qinghe
