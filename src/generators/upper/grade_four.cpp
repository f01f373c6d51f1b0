// Grade four: the whole-number rows as a table of forms, the decimal rows by function.

#include <array>
#include <vector>

#include "generators/form_engine.h"
#include "generators/generator_registry.h"
#include "generators/upper/grade_four_decimals.h"
#include "generators/upper/grade_rows.h"

namespace qinghe {
namespace {

using A = const Attempt&;

constexpr Draw kTwoDigits{11, 99};
constexpr Draw kThreeDigits{101, 999};
constexpr Draw kBracketThreeDigits{111, 999};
constexpr Draw kZeroPartner{20, 999};

// The factors of the multiplication laws, each dividing 1000.
constexpr std::array<std::int64_t, 6> kThousandFactors{4, 5, 8, 40, 50, 125};

bool first_not_smaller(A a) {
    return a[0] >= a[1];
}

// Draws a, b, c; shows a, b, c and the product P = a · b.
Numbers with_product(A a) {
    return {a[0], a[1], a[2], a[0] * a[1]};
}

// Draws a, b, T; shows a, b and c = T − a, so a + c is a whole ten.
Numbers with_tens_complement(A a) {
    return {a[0], a[1], a[2] - a[0]};
}

// Draws the factor-table index and m; shows f, g = 1000 ÷ f and m.
Numbers with_thousand_factors(A a) {
    const std::int64_t f = kThousandFactors.at(static_cast<std::size_t>(a[0] - 1));
    return {f, 1000 / f, a[1]};
}

// Draws T, s, m; shows T, s, m and r = T − s.
Numbers with_remainder_term(A a) {
    return {a[0], a[1], a[2], a[0] - a[1]};
}

// Draws a, b; shows the product a · b and b, so the quotient is a.
Numbers product_over_second(A a) {
    return {a[0] * a[1], a[1]};
}

FormRow forms(std::vector<Form> list) {
    return {.forms = std::move(list)};
}

RowEntries grade_four_rows() {
    const std::vector<Form> tens_products = products_both_ways({10, 99, 10}, {1, 9, 10});
    const std::vector<Form> three_by_two_digits = products_both_ways({100, 999}, kTwoDigits);
    const std::vector<Form> tens_division{{.draws = {{2, 9}, {2, 9}},
                                           .shown =
                                               [](A a) {
                                                   return Numbers{10 * a[0] * a[1], 10 * a[0]};
                                               },
                                           .text = "{0}÷{1}="}};
    const std::vector<Form> two_digit_divisor{
        {.draws = {{2, 9}, {21, 99}}, .shown = product_over_second, .text = "{0}÷{1}="}};
    // 笔算除法(二): a quotient of two digits, a divisor of two and a dividend of three.
    const std::vector<Form> written_two_digit_quotient{
        {.draws = {{10, 99}, {11, 99}},
         .test = [](A a) { return a[0] * a[1] <= 999; },
         .shown = product_over_second,
         .text = "{0}÷{1}="}};
    const std::vector<Form> two_digit_quotient{{.draws = {{11, 49}, {21, 99}},
                                                .test = [](A a) { return a[0] * a[1] < 1000; },
                                                .shown = product_over_second,
                                                .text = "{0}÷{1}="}};

    const std::vector<Form> without_brackets{
        {.draws = {kTwoDigits, kTwoDigits, kThreeDigits}, .text = "{0}×{1}+{2}="},
        {.draws = {kTwoDigits, kTwoDigits, kThreeDigits},
         .test = [](A a) { return a[0] * a[1] >= a[2]; },
         .text = "{0}×{1}-{2}="},
        {.draws = {kTwoDigits, kTwoDigits, kTwoDigits},
         .test = [](A a) { return a[1] >= a[2]; },
         .shown = with_product,
         .text = "{3}÷{0}-{2}="},
        {.draws = {kTwoDigits, kTwoDigits, kThreeDigits},
         .shown = with_product,
         .text = "{3}÷{0}+{2}="},
    };
    const Form bracket_difference_times{.draws = {kTwoDigits, kTwoDigits, kTwoDigits},
                                        .test = first_not_smaller,
                                        .text = "({0}-{1})×{2}="};
    const std::vector<Form> with_brackets{
        {.draws = {kTwoDigits, kTwoDigits, kTwoDigits}, .text = "({0}+{1})×{2}="},
        {.draws = {kTwoDigits, kTwoDigits, kTwoDigits}, .text = "{2}×({0}+{1})="},
        // P ÷ (c − E) with E = c − a, so the divisor is a again.
        {.draws = {kTwoDigits, kTwoDigits, kBracketThreeDigits},
         .shown =
             [](A a) {
                 return Numbers{a[0], a[1], a[2], a[0] * a[1], a[2] - a[0]};
             },
         .text = "{3}÷({2}-{4})="},
        {.draws = {kTwoDigits, kTwoDigits, kTwoDigits},
         .test = first_not_smaller,
         .text = "{2}×({0}-{1})="},
        bracket_difference_times,
        // X = a · b − c, never negative: negative numbers come in grade six.
        {.draws = {kTwoDigits, kTwoDigits, kBracketThreeDigits},
         .test = [](A a) { return a[0] * a[1] >= a[2]; },
         .shown =
             [](A a) {
                 return Numbers{a[0], a[1], a[2], a[0] * a[1] - a[2]};
             },
         .text = "({3}+{2})÷{1}="},
        bracket_difference_times,
    };
    // The seventh form pairs with 0÷n: a number minus itself is 0, a zero fact pupils
    // practise with the others, where n÷0 would have no answer.
    std::vector<Form> zero_facts;
    for (const char* text :
         {"{0}+0=", "0+{0}=", "{0}-0=", "{0}×0=", "0×{0}=", "0÷{0}=", "{0}-{0}="})
        zero_facts.push_back({.draws = {kZeroPartner}, .text = text});
    const std::vector<Draw> addition_law_draws{{11, 999}, {11, 999}, {11, 99, 10}};
    // No step below 0 read from left to right: c − b ≥ 0 in c-b+a=.
    const std::vector<Form> addition_laws{
        {.draws = addition_law_draws,
         .test = [](A a) { return a[2] > a[0]; },
         .shown = with_tens_complement,
         .text = "{2}+{1}+{0}="},
        {.draws = addition_law_draws,
         .test = [](A a) { return a[2] > a[0] && a[2] - a[0] >= a[1]; },
         .shown = with_tens_complement,
         .text = "{2}-{1}+{0}="},
        {.draws = addition_law_draws,
         .test = [](A a) { return a[2] > a[0] && a[1] >= a[2]; },
         .shown = with_tens_complement,
         .text = "{1}-{2}-{0}="},
    };
    const std::vector<Form> multiplication_laws{
        {.draws = {{1, 6}, {2, 99}}, .shown = with_thousand_factors, .text = "{0}×{2}×{1}="},
        {.draws = {{1, 6}, {2, 99}}, .shown = with_thousand_factors, .text = "{2}×{0}×{1}="},
        {.draws = {{1, 6}, {2, 99, 1000}}, .shown = with_thousand_factors, .text = "{2}÷{0}÷{1}="},
    };
    const std::vector<Form> distributive_law{
        {.draws = {{11, 99, 10}, {2, 9}, kTwoDigits},
         .shown = with_remainder_term,
         .text = "{0}×{2}-{3}×{2}="},
        {.draws = {{2, 9, 10}, {2, 99}, kTwoDigits},
         .test = first_not_smaller,
         .shown = with_remainder_term,
         .text = "{1}×{2}+{3}×{2}="},
        {.draws = {{2, 9, 100}, {2, 9}, kTwoDigits},
         .shown =
             [](A a) {
                 return Numbers{a[0] + a[1], a[2]};
             },
         .text = "{0}×{1}="},
        {.draws = {{2, 9, 100}, {2, 9}, kTwoDigits},
         .shown =
             [](A a) {
                 return Numbers{a[0] - a[1], a[2]};
             },
         .text = "{0}×{1}="},
    };

    return {
        // random_between reaches 32768 values, so p stays in 100000 … 132767; both products
        // stay below 100 000 000.
        form_entry(
            1,
            forms({{.draws = {{100000, 99999999}, {100, 999}, {100000, 99999999}, {100, 999}},
                    .test =
                        [](A a) { return a[0] * a[1] < 100'000'000 && a[2] * a[3] < 100'000'000; },
                    .shown =
                        [](A a) {
                            return Numbers{a[0] * a[1], a[2] * a[3]};
                        },
                    .text = "{0} □ {1}"}})),
        form_entry(2, forms(tens_products)),
        form_entry(3, forms(three_by_two_digits)),
        form_entry(4, forms(joined({&three_by_two_digits, &tens_products}))),
        form_entry(5, forms(tens_division)),
        form_entry(6, forms(two_digit_divisor)),
        form_entry(7, {.forms = written_two_digit_quotient, .draw_kept_sets = true}),
        form_entry(8, forms(joined({&two_digit_quotient, &tens_division, &two_digit_divisor,
                                    &two_digit_divisor}))),
        form_entry(51, forms(without_brackets)),
        form_entry(52, forms(with_brackets)),
        form_entry(53, forms(zero_facts)),
        form_entry(54, forms(joined({&with_brackets, &without_brackets}))),
        form_entry(55, forms(addition_laws)),
        form_entry(56, forms(multiplication_laws)),
        form_entry(57, forms(distributive_law)),
        form_entry(58, forms(joined({&distributive_law, &multiplication_laws, &addition_laws}))),
        form_entry(59, compare_decimals()),
        form_entry(60, move_decimal_point()),
        form_entry(61, add_two_place_decimals_without_carry()),
        form_entry(62, add_two_place_decimals_with_carry()),
        form_entry(63, subtract_two_place_decimals_without_borrow()),
        form_entry(64, subtract_two_place_decimals_with_borrow()),
        form_entry(65, mix_two_place_decimals()),
        form_entry(66, decimal_addition_laws()),
    };
}

}  // namespace

void register_grade_four(RowEntries& entries) {
    add_rows(entries, "四年级", "口算练习", grade_four_rows());
}

}  // namespace qinghe
