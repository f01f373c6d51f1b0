// Grade two, second semester (下册), serials 55–66: the multiplication table read
// backwards, mixed operations, division with a remainder, numbers below ten thousand.

#include <algorithm>
#include <cstdlib>

#include "core/number_text.h"
#include "generators/generator_registry.h"
#include "generators/lower/comparison.h"
#include "generators/lower/direct_batch.h"
#include "generators/lower/fill_in_products.h"
#include "generators/lower/number_order.h"

namespace qinghe {

namespace {

using namespace lower;
using V = const Values&;

constexpr Sign kPlus = Sign::kPlus;
constexpr Sign kMinus = Sign::kMinus;
constexpr Sign kTimes = Sign::kTimes;
constexpr Sign kDivide = Sign::kDivide;

// p ÷ the divisor, with p the product of a (value 0) and b (value 1).
template <int Divisor>
FormType exact_division(Draw a, Draw b) {
    return single_form(
        {.draws = {a, b}, .terms = {product<0, 1>, value<Divisor>}, .signs = {kDivide}});
}

// Serial 62 draws a, b, c, d; g = |a - b| is the bracket's value.
int bracket_value(V v) {
    return std::abs(v[0] - v[1]);
}
std::string bracket_text(V v) {
    return concat({"(", to_text(std::max(v[0], v[1])), "-", to_text(std::min(v[0], v[1])), ")"});
}
QuestionText bracket_times_c(V v) {
    return {bracket_text(v) + "×" + to_text(v[2]) + "=", to_text(bracket_value(v) * v[2])};
}
QuestionText c_times_bracket(V v) {
    return {to_text(v[2]) + "×" + bracket_text(v) + "=", to_text(bracket_value(v) * v[2])};
}
// (m - d) ÷ g with m = g × c + d: the bracket holds g × c, so the quotient is c.
QuestionText bracket_over_g(V v) {
    const int g = bracket_value(v);
    const int m = g * v[2] + v[3];
    return {concat({"(", to_text(m), "-", to_text(v[3]), ")÷", to_text(g), "="}), to_text(v[2])};
}

// Serial 63: n ÷ d with the quotient and the remainder to fill in.
QuestionText division_with_remainder(V v) {
    const int quotient = v[0] / v[1];
    return {to_text(v[0]) + "÷" + to_text(v[1]) + "= (  ) ·· (  )",
            to_text(quotient) + "··" + to_text(v[0] - quotient * v[1])};
}

// Serial 66 draws x, y and the scale s ∈ [3, 6]: s = 3 both hundreds, 4 x hundreds and y
// thousands, 5 x thousands and y hundreds, 6 both thousands.
int scaled_x(V v) {
    return v[0] * (v[2] >= 5 ? 1000 : 100);
}
int scaled_y(V v) {
    return v[1] * (v[2] % 2 == 0 ? 1000 : 100);
}
int larger_scaled(V v) {
    return std::max(scaled_x(v), scaled_y(v));
}
int smaller_scaled(V v) {
    return std::min(scaled_x(v), scaled_y(v));
}

BatchPart maker_part(QuestionMaker (*start)(), int count = kBatchSize) {
    return {start, count};
}

struct GradeTwoType {
    const char* key;
    std::vector<BatchPart> parts;
};

std::vector<GradeTwoType> grade_two_second_types() {
    return {
        {"二年级_下册_口算练习_平均分_除法_55", {maker_part(fill_in_product_questions)}},
        {"二年级_下册_口算练习_用2_6的乘法口诀求商_56",
         {form_part(exact_division<1>({1, 6}, {1, 6}))}},
        {"二年级_下册_口算练习_表内除法_一__57",
         {maker_part(fill_in_product_questions, 50),
          form_part(exact_division<1>({1, 6}, {1, 6}), 50)}},
        {"二年级_下册_口算练习_用7_8的乘法口诀求商_58",
         {form_part(exact_division<0>({7, 8}, {1, 8}))}},
        {"二年级_下册_口算练习_用9的乘法口诀求商_59",
         {form_part(single_form(
             {.draws = {{1, 9}}, .terms = {times<0, 9>, constant<9>}, .signs = {kDivide}}))}},
        {"二年级_下册_口算练习_表内除法_二__60", {form_part(exact_division<0>({1, 9}, {1, 9}))}},
        {"二年级_下册_口算练习_混合运算_61",
         {form_part(
             {.shared_draws = {{1, 9}, {1, 9}, {20, 99}},
              .forms = {{.terms = {value<0>, value<1>, value<2>}, .signs = {kTimes, kPlus}},
                        {.terms = {value<2>, value<0>, value<1>}, .signs = {kPlus, kTimes}},
                        {.terms = {value<2>, product<0, 1>, value<0>}, .signs = {kPlus, kDivide}},
                        {.terms = {value<2>, product<0, 1>, value<0>},
                         .signs = {kMinus, kDivide}}}})}},
        {"二年级_下册_口算练习_带括号的混合运算_62",
         {form_part({.shared_draws = {{1, 99}, {1, 99}, {2, 9}, {2, 99}},
                     .shared_test = [](V v, int) { return bracket_value(v) <= 9; },
                     .forms = {{.render = bracket_times_c},
                               {.render = c_times_bracket},
                               {.test = [](V v, int) { return bracket_value(v) != 0; },
                                .render = bracket_over_g}}})}},
        {"二年级_下册_口算练习_有余数的除法_63",
         {form_part(single_form({.draws = {{2, 81}, {2, 9}},
                                 .test = [](V v, int) { return v[0] >= v[1]; },
                                 .render = division_with_remainder}))}},
        {"二年级_下册_口算练习_万以内的数比大小_64",
         {form_part(single_form(comparison_form(1000, 9999, false)))}},
        {"二年级_下册_口算练习_万以内数的顺序_65", {{[] {
             return number_order_questions({.start = {1000, 9999}, .step = {2, 200}});
         }}}},
        {"二年级_下册_口算练习_整百_整千数加减法_66",
         {form_part({.shared_draws = {{1, 9}, {1, 9}, {3, 6}},
                     .forms = {{.terms = {scaled_x, scaled_y}, .signs = {kPlus}},
                               {.terms = {larger_scaled, smaller_scaled}, .signs = {kMinus}}}})}},
    };
}

}  // namespace

void register_grade_two_second(GeneratorRegistry& registry) {
    for (GradeTwoType& entry : grade_two_second_types()) {
        registry.add(entry.key, direct_generator({.parts = std::move(entry.parts)}));
    }
}

}  // namespace qinghe
