// Grade one, serials 1–18 (上册) and 61–73 (下册): whole numbers up to 100, addition and
// subtraction, comparisons and number order.

#include "core/number_text.h"
#include "generators/generator_registry.h"
#include "generators/lower/comparison.h"
#include "generators/lower/direct_batch.h"
#include "generators/lower/number_order.h"

namespace qinghe {

namespace {

using namespace lower;
using V = const Values&;

constexpr Sign kPlus = Sign::kPlus;
constexpr Sign kMinus = Sign::kMinus;
constexpr Draw kTen{1, 9, 10};  // a whole ten 10 … 90

// Serial 7, form 3: values b (the blank's position), x, y.
QuestionText fill_in_sum(V v) {
    const std::string sum = to_text(v[1] + v[2]);
    if (v[0] == 1)
        return {to_text(v[1]) + "+(   )=" + sum, to_text(v[2])};
    return {concat({"(   )+", to_text(v[2]), "=", sum}), to_text(v[1])};
}

// x, y ← [low, high] shown as x+y= or x-y=.
Form pair(int low, int high, Sign sign, Test test = nullptr) {
    return {.draws = {{low, high}, {low, high}},
            .test = test,
            .terms = {value<0>, value<1>},
            .signs = {sign}};
}

FormType forms(std::vector<Form> list) {
    return {.forms = std::move(list)};
}

// Serial 13's four forms, which serial 14 shares: x, y, z ← [1, 19], redrawn until the
// form's test holds.
std::vector<Form> up_to_twenty_forms() {
    const std::vector<Draw> xyz = {{1, 19}, {1, 19}, {1, 19}};
    const std::vector<Term> terms = {value<0>, value<1>, value<2>};
    return {
        {.draws = xyz,
         .test = [](V, int sum) { return sum <= 20; },
         .terms = terms,
         .signs = {kPlus, kPlus}},
        {.draws = xyz,
         .test = [](V v, int value) { return v[1] >= v[2] && value <= 20; },
         .terms = terms,
         .signs = {kPlus, kMinus}},
        {.draws = xyz,
         .test = [](V v, int value) { return v[0] >= v[1] && value >= 1 && value <= 20; },
         .terms = terms,
         .signs = {kMinus, kMinus}},
        {.draws = xyz,
         .test = [](V v, int value) { return v[0] >= v[1] && value <= 20; },
         .terms = terms,
         .signs = {kMinus, kPlus}},
    };
}

std::vector<Form> teen_and_digit_forms() {
    const std::vector<Draw> teen_digit = {{10, 19}, {1, 9}};
    return {
        {.draws = teen_digit,
         .test = [](V, int sum) { return sum <= 20; },
         .terms = {value<0>, value<1>},
         .signs = {kPlus}},
        {.draws = teen_digit, .terms = {value<0>, value<1>}, .signs = {kMinus}},
    };
}

// f ← [low, high], x ← [1, 9]: f+x= or x+f=.
FormType add_to_small(int low, int high) {
    const std::vector<Draw> fx = {{low, high}, {1, 9}};
    return forms({{.draws = fx, .terms = {value<0>, value<1>}, .signs = {kPlus}},
                  {.draws = fx, .terms = {value<1>, value<0>}, .signs = {kPlus}}});
}

// m ← [10, 19] minus s ← [low, high].
FormType teen_minus(int low, int high) {
    return single_form(
        {.draws = {{10, 19}, {low, high}}, .terms = {value<0>, value<1>}, .signs = {kMinus}});
}

bool non_negative(V, int value) {
    return value >= 0;
}

struct GradeOneType {
    const char* key;
    FormType type;
};

FormType fourteen() {
    std::vector<Form> list = up_to_twenty_forms();
    for (Form& form : teen_and_digit_forms())
        list.push_back(std::move(form));
    return forms(std::move(list));
}

std::vector<GradeOneType> grade_one_types() {
    const std::vector<Draw> a_u_c = {{1, 8}, {1, 9}, {1, 9}};  // tens a, units u, digit c
    return {
        {"一年级_上册_口算练习_5以内的数比大小_1", single_form(comparison_form(1, 5, true))},
        {"一年级_上册_口算练习_5以内的加法_2", single_form(pair(1, 5, kPlus))},
        {"一年级_上册_口算练习_5以内的减法_3", single_form(pair(1, 5, kMinus, non_negative))},
        {"一年级_上册_口算练习_1_5的认识和加减法_4",
         {.shared_draws = {{1, 5}, {1, 5}},
          .forms = {{.terms = {larger<0, 1>, smaller<0, 1>}, .signs = {kMinus}},
                    {.terms = {value<1>, value<0>}, .signs = {kPlus}}}}},
        {"一年级_上册_口算练习_6_10的加法_5",
         single_form(pair(1, 9, kPlus, [](V, int sum) { return sum >= 6 && sum <= 10; }))},
        {"一年级_上册_口算练习_10以内减法_6", single_form(pair(1, 10, kMinus, non_negative))},
        {"一年级_上册_口算练习_6_10的认识和加减法_7",
         forms({pair(1, 9, kPlus, [](V, int sum) { return sum <= 10; }),
                {.draws = {{1, 9}, {1, 9}},
                 .terms = {larger<0, 1>, smaller<0, 1>},
                 .signs = {kMinus}},
                {.draws = {{1, 2}, {1, 9}, {1, 9}},
                 .kept_draws = 1,
                 .test = [](V v, int) { return v[1] + v[2] <= 10; },
                 .render = fill_in_sum}})},
        {"一年级_上册_口算练习_连加_8", single_form({.draws = {{1, 9}, {1, 9}, {1, 9}},
                                                     .test = [](V, int sum) { return sum <= 10; },
                                                     .terms = {value<0>, value<1>, value<2>},
                                                     .signs = {kPlus, kPlus}})},
        {"一年级_上册_口算练习_连减_9",
         single_form({.draws = {{1, 10}, {1, 9}, {1, 9}},
                      .test = [](V v, int value) { return v[0] >= v[1] && value >= 0; },
                      .terms = {value<0>, value<1>, value<2>},
                      .signs = {kMinus, kMinus}})},
        {"一年级_上册_口算练习_加减混合_10",
         {.shared_draws = {{1, 10}, {1, 9}, {1, 9}},
          .forms = {{.test = [](V v, int value) { return v[0] + v[1] <= 10 && value >= 0; },
                     .terms = {value<0>, value<1>, value<2>},
                     .signs = {kPlus, kMinus}},
                    {.test = [](V v, int value) { return v[0] >= v[1] && value <= 10; },
                     .terms = {value<0>, value<1>, value<2>},
                     .signs = {kMinus, kPlus}}}}},
        {"一年级_上册_口算练习_十加几与相应的减法_11",
         {.shared_draws = {{1, 10}, {11, 19}},
          .forms = {{.terms = {constant<10>, value<0>}, .signs = {kPlus}},
                    {.terms = {value<0>, constant<10>}, .signs = {kPlus}},
                    {.terms = {value<1>, [](V v) { return v[1] - 10; }}, .signs = {kMinus}}}}},
        {"一年级_上册_口算练习_十几加几与相应的减法_12",
         {.shared_draws = {{10, 19}, {1, 9}},
          .forms = {{.terms = {value<0>, value<1>}, .signs = {kPlus}},
                    {.terms = {value<0>, value<1>}, .signs = {kMinus}}}}},
        {"一年级_上册_口算练习_11_20的简单加减混合_13", forms(up_to_twenty_forms())},
        {"一年级_上册_口算练习_11_20各数的认识_14", fourteen()},
        {"一年级_上册_口算练习_9加几_15",
         forms({{.draws = {{1, 9}}, .terms = {constant<9>, value<0>}, .signs = {kPlus}},
                {.draws = {{1, 9}}, .terms = {value<0>, constant<9>}, .signs = {kPlus}}})},
        {"一年级_上册_口算练习_8_7_6加几_16", add_to_small(6, 8)},
        {"一年级_上册_口算练习_5_4_3_2加几_17", add_to_small(2, 5)},
        {"一年级_上册_口算练习_20以内的进位加法_18",
         single_form(pair(1, 9, kPlus, [](V, int sum) { return sum >= 10; }))},
        {"一年级_下册_口算练习_十几减9_61",
         single_form({.draws = {{10, 19}}, .terms = {value<0>, constant<9>}, .signs = {kMinus}})},
        {"一年级_下册_口算练习_十几减8_7_6_62", teen_minus(6, 8)},
        {"一年级_下册_口算练习_十几减5_4_3_2_63", teen_minus(2, 5)},
        {"一年级_下册_口算练习_20以内的退位减法_64",
         single_form({.draws = {{10, 19}, {1, 9}},
                      .test = [](V, int difference) { return difference <= 9; },
                      .terms = {value<0>, value<1>},
                      .signs = {kMinus}})},
        {"一年级_下册_口算练习_100以内的数比大小_66", single_form(comparison_form(1, 99, false))},
        {"一年级_下册_口算练习_整十数加一位数及相应的减法_67",
         forms({{.draws = {kTen, {1, 9}}, .terms = {value<0>, value<1>}, .signs = {kPlus}},
                {.draws = {kTen, {1, 9}}, .terms = {value<1>, value<0>}, .signs = {kPlus}},
                {.draws = {kTen, {1, 99}},
                 .test = non_negative,
                 .terms = {value<1>, value<0>},
                 .signs = {kMinus}}})},
        {"一年级_下册_口算练习_整十数加_减整十数_68",
         forms({{.draws = {kTen, kTen},
                 .test = [](V, int sum) { return sum <= 100; },
                 .terms = {value<0>, value<1>},
                 .signs = {kPlus}},
                {.draws = {kTen, kTen},
                 .test = [](V v, int) { return v[0] > v[1]; },
                 .terms = {value<0>, value<1>},
                 .signs = {kMinus}}})},
        {"一年级_下册_口算练习_两位数加一位数_整十数_不进位__69",
         forms({{.draws = {{1, 9}, {1, 9}, {1, 9}},
                 .test = [](V v, int) { return v[1] + v[2] <= 9; },
                 .terms = {two_digit<0, 1>, value<2>},
                 .signs = {kPlus}},
                {.draws = {{1, 9}, {1, 9}, {1, 9}},
                 .test = [](V v, int) { return v[1] + v[2] <= 9; },
                 .terms = {value<2>, two_digit<0, 1>},
                 .signs = {kPlus}},
                {.draws = {{10, 99}, kTen},
                 .test = [](V, int sum) { return sum <= 100; },
                 .terms = {value<0>, value<1>},
                 .signs = {kPlus}},
                {.draws = {{10, 99}, kTen},
                 .test = [](V, int sum) { return sum <= 100; },
                 .terms = {value<1>, value<0>},
                 .signs = {kPlus}}})},
        {"一年级_下册_口算练习_两位数加一位数_进位__70",
         forms({{.draws = a_u_c,
                 .test = [](V v, int) { return v[1] + v[2] >= 10; },
                 .terms = {two_digit<0, 1>, value<2>},
                 .signs = {kPlus}},
                {.draws = a_u_c,
                 .test = [](V v, int) { return v[1] + v[2] >= 10; },
                 .terms = {value<2>, two_digit<0, 1>},
                 .signs = {kPlus}}})},
        {"一年级_下册_口算练习_两位数减一位数_整十数_不退位__71",
         forms({{.draws = a_u_c,
                 .test = [](V v, int) { return v[1] >= v[2]; },
                 .terms = {two_digit<0, 1>, value<2>},
                 .signs = {kMinus}},
                {.draws = {{10, 99}, kTen},
                 .test = non_negative,
                 .terms = {value<0>, value<1>},
                 .signs = {kMinus}}})},
        {"一年级_下册_口算练习_两位数减一位数_退位__72",
         single_form({.draws = a_u_c,
                      .test = [](V v, int) { return v[1] < v[2]; },
                      .terms = {two_digit<0, 1>, value<2>},
                      .signs = {kMinus}})},
        {"一年级_下册_口算练习_100以内的加法和减法_一__73",
         {.forms = {pair(1, 99, kPlus, [](V, int sum) { return sum <= 100; }),
                    pair(1, 99, kMinus, non_negative)},
          .alternate_forms = true}},
    };
}

}  // namespace

void register_grade_one(GeneratorRegistry& registry) {
    for (GradeOneType& entry : grade_one_types()) {
        registry.add(entry.key, direct_generator({.parts = {form_part(std::move(entry.type))}}));
    }
    registry.add(
        "一年级_下册_口算练习_100以内数的顺序_65",
        direct_generator({.parts = {{[] {
                              return number_order_questions({.start = {40, 100}, .step = {1, 10}});
                          }}}}));
}

}  // namespace qinghe
