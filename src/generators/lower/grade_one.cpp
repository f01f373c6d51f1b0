// Grade one, serials 1–18 (上册) and 61–73 (下册): whole numbers up to 100, addition and
// subtraction, comparisons and number order.

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "generators/form_engine.h"
#include "generators/generator_registry.h"
#include "generators/lower/lower_renders.h"

namespace qinghe {

namespace {

using A = const Attempt&;

// The draw runs 1 … 9 and the third number scales it, so a drawn 4 stands for 40.
constexpr Draw kTen{1, 9, 10};  // a whole ten 10 … 90
constexpr Draw kDigit{1, 9};

// Serial 7, form 3: draws b (the blank's place), x, y.
Question fill_in_sum(A a) {
    // a[0] only chooses the blank's place; the addends start at index 1.
    const std::int64_t x = a[1], y = a[2];
    Question q;
    // With x = 3 and y = 4, a place of 1 gives 3+(   )=7, answered 4, and a place of 2 gives (
    // )+4=7, answered 3.
    if (a[0] == 1) {
        q.question.number(x).op("+").blank(std::to_string(y), 3).op("=").number(x + y);
        q.answer.number(y);
    } else {
        q.question.blank(std::to_string(x), 3).op("+").number(y).op("=").number(x + y);
        q.answer.number(x);
    }
    return q;
}

// Puts the larger draw first, so a difference is never negative and the form needs no test: draws
// 3 and 8 are shown as 8-3. Equal draws stay and give 0.
Numbers larger_first(A a) {
    return {std::max<std::int64_t>(a[0], a[1]), std::min<std::int64_t>(a[0], a[1])};
}
// Digits t, u and a number c: 10t + u, then c.
Numbers two_digit_then_third(A a) {
    // Draws 4, 7, 5 become 47 and 5. The tests of the forms that use this read the draws
    // themselves, so there a[1] is the units digit and a[2] the number added or taken away, not
    // the two numbers shown.
    return {10 * a[0] + a[1], a[2]};
}

// x, y ← [low, high] shown as x+y= or x-y=.
Form pair(std::int32_t low, std::int32_t high, const char* text, AttemptTest test = nullptr) {
    // Both numbers share one range, and any restriction between them must come from `test`. Serial
    // 1 passes none, so 3 □ 3 can appear there; serial 66 passes one that discards equal numbers.
    return {.draws = {{low, high}, {low, high}}, .test = test, .text = text};
}

// The value is that of the form's own text, so the order of the placeholders counts: for
// "{1}-{0}=" in serial 67, draws 30 and 45 give 15 and are kept. A result of 0 passes.
bool non_negative(A a) {
    return a.value() >= 0;
}

// Serial 14's first four forms: x, y, z ← [1, 19], redrawn until the form's test holds.
std::vector<Form> up_to_twenty_forms() {
    // Only the final result is held to 20, so a middle step may go above it: 15+8-5 passes through
    // 23 and is kept for its 18. In x+y-z the condition y >= z keeps the result at x or more, so
    // it needs no lower bound. In x-y+z the condition x >= y keeps the first step from going below
    // 0, and adding z makes the result at least 1: 12-12+5 is kept.
    const std::vector<Draw> xyz = {{1, 19}, {1, 19}, {1, 19}};
    return {
        {.draws = xyz, .test = [](A a) { return a.value() <= 20; }, .text = "{0}+{1}+{2}="},
        {.draws = xyz,
         .test = [](A a) { return a[1] >= a[2] && a.value() <= 20; },
         .text = "{0}+{1}-{2}="},
        {.draws = xyz,
         .test = [](A a) { return a[0] >= a[1] && a.value() >= 1 && a.value() <= 20; },
         .text = "{0}-{1}-{2}="},
        {.draws = xyz,
         .test = [](A a) { return a[0] >= a[1] && a.value() <= 20; },
         .text = "{0}-{1}+{2}="},
    };
}

// Serial 13's forms: x a teen, y and z digits, and each step keeps the units digit within
// 1 … 9, so the running value stays within 11–19 and no step carries or borrows.
bool units_stay_digits(std::int64_t units, std::initializer_list<std::int64_t> steps) {
    // The starting units are not checked here; the callers draw x from 11 … 19, which makes them 1
    // … 9.
    for (const std::int64_t step : steps) {
        units += step;
        // Checked after each step, because a later step can hide a carry: units 7 with +5 and -4
        // end at 8 but pass through 12. A 0 fails as well, so 14-4 is refused for reaching 10.
        if (units < 1 || units > 9)
            return false;
    }
    return true;
}

std::vector<Form> teen_steps_forms() {
    // A step of 8 is the longest that fits, from units 1 to 9 or back; a 9 could never pass the
    // test.
    const std::vector<Draw> xyz = {{11, 19}, {1, 8}, {1, 8}};
    return {
        {.draws = xyz,
         .test =
             [](A a) {
                 // 12+3+4 runs through units 2, 5, 9 and is kept with 19.
                 return units_stay_digits(a[0] % 10, {a[1], a[2]});
             },
         .text = "{0}+{1}+{2}="},
        {.draws = xyz,
         .test =
             [](A a) {
                 // The extra y >= z keeps the result from falling below x. 13+2-4 has units 3, 5,
                 // 1 and would pass the units check alone, but it is discarded.
                 return a[1] >= a[2] && units_stay_digits(a[0] % 10, {a[1], -a[2]});
             },
         .text = "{0}+{1}-{2}="},
        {.draws = xyz,
         .test =
             [](A a) {
                 // The steps are passed negated: 19-3-5 runs through units 9, 6, 1 and ends at 11.
                 return units_stay_digits(a[0] % 10, {-a[1], -a[2]});
             },
         .text = "{0}-{1}-{2}="},
        {.draws = xyz,
         .test =
             [](A a) {
                 // Here z may be larger than y: 15-4+7 runs through units 5, 1, 8 and ends at 18.
                 return units_stay_digits(a[0] % 10, {-a[1], a[2]});
             },
         .text = "{0}-{1}+{2}="},
    };
}

std::vector<Form> teen_and_digit_forms() {
    // The sum needs its test, since 19+9 would reach 28, while 14+6 just passes with 20. The
    // difference needs none: its smallest case is 10-9=1.
    const std::vector<Draw> teen_digit = {{10, 19}, kDigit};
    return {
        {.draws = teen_digit, .test = [](A a) { return a.value() <= 20; }, .text = "{0}+{1}="},
        {.draws = teen_digit, .text = "{0}-{1}="},
    };
}

// For rows whose forms each bring their own draws; shared draws and the row's other settings keep
// their defaults.
FormRow forms(std::vector<Form> list) {
    return {.forms = std::move(list)};
}

// f ← [low, high], x ← [1, 9]: f+x= or x+f=.
FormRow add_to_small(std::int32_t low, std::int32_t high) {
    // No test is needed, as the ranges bound the sum: with f up to 8 it is at most 8+9=17. Both
    // forms use the same draws and differ only in which addend is shown first.
    const std::vector<Draw> fx = {{low, high}, kDigit};
    return forms({{.draws = fx, .text = "{0}+{1}="}, {.draws = fx, .text = "{1}+{0}="}});
}

// m ← [10, 19] minus s ← [low, high], redrawn until `test` holds.
FormRow teen_minus(std::int32_t low, std::int32_t high, AttemptTest test = nullptr) {
    // Without a test every pair is kept, including those that do not borrow: serial 62 can show
    // 18-6. The ranges alone keep the result positive, the smallest there being 10-8=2.
    return forms({{.draws = {{10, 19}, {low, high}}, .test = std::move(test), .text = "{0}-{1}="}});
}

// The units of the teen are fewer than the digit taken away: the subtraction borrows.
bool borrows_from_ten(A a) {
    // 13-5 passes because 3 < 5, and its result 8 falls below ten. 15-5 does not pass, since equal
    // units leave exactly 10.
    return a[0] % 10 < a[1];
}

FormRow fourteen() {
    // The three-number forms come first, then the teen with a digit, making one list of six.
    std::vector<Form> list = up_to_twenty_forms();
    // The loop keeps the returned list alive until it ends, so its forms can be moved out rather
    // than copied.
    for (Form& form : teen_and_digit_forms())
        list.push_back(std::move(form));
    return forms(std::move(list));
}

RowEntries grade_one_rows() {
    // The tens stop at 8 so that serial 70's carry stays below 100: the largest case is 89+9=98,
    // while tens of 9 would allow 95+7=102. In serial 72 the borrow always finds a ten, the
    // smallest case being 11-9=2.
    const std::vector<Draw> a_u_c = {{1, 8}, kDigit, kDigit};  // tens a, units u, digit c
    return {
        form_entry(1, forms({pair(1, 5, "{0} □ {1}")})),
        form_entry(2, forms({pair(1, 5, "{0}+{1}=", [](A a) { return a[0] + a[1] <= 5; })})),
        form_entry(3, forms({pair(1, 5, "{0}-{1}=", non_negative)})),
        form_entry(4,
                   {.shared_draws = {{1, 5}, {1, 5}},
                    .forms = {{.shown = larger_first, .text = "{0}-{1}="}, {.text = "{1}+{0}="}}}),
        form_entry(
            5,
            forms({pair(1, 9, "{0}+{1}=", [](A a) { return a.value() >= 6 && a.value() <= 10; })})),
        form_entry(6, forms({pair(1, 10, "{0}-{1}=", non_negative)})),
        form_entry(7, forms({pair(1, 9, "{0}+{1}=", [](A a) { return a.value() <= 10; }),
                             {.draws = {kDigit, kDigit}, .shown = larger_first, .text = "{0}-{1}="},
                             {.draws = {{1, 2}, kDigit, kDigit},
                              .kept_draws = 1,
                              .test = [](A a) { return a[1] + a[2] <= 10; },
                              .render = fill_in_sum}})),
        form_entry(8, forms({{.draws = {kDigit, kDigit, kDigit},
                              .test = [](A a) { return a.value() <= 10; },
                              .text = "{0}+{1}+{2}="}})),
        form_entry(9, forms({{.draws = {{1, 10}, kDigit, kDigit},
                              .test = [](A a) { return a[0] >= a[1] && a.value() >= 0; },
                              .text = "{0}-{1}-{2}="}})),
        form_entry(10, {.shared_draws = {{1, 10}, kDigit, kDigit},
                        .forms = {{.test = [](A a) { return a[0] + a[1] <= 10 && a.value() >= 0; },
                                   .text = "{0}+{1}-{2}="},
                                  {.test = [](A a) { return a[0] >= a[1] && a.value() <= 10; },
                                   .text = "{0}-{1}+{2}="}}}),
        form_entry(11, {.shared_draws = {{1, 10}, {11, 19}},
                        .forms = {{.text = "10+{0}="},
                                  {.text = "{0}+10="},
                                  {.shown =
                                       [](A a) {
                                           // Uses only the second shared draw and takes away
                                           // exactly its units: 17 is shown as 17-7, so the answer
                                           // is always 10.
                                           return Numbers{a[1], a[1] - 10};
                                       },
                                   .text = "{0}-{1}="}}}),
        // The sum stays a teen (no carry), the difference at least ten (no borrow).
        form_entry(
            12, {.shared_draws = {{10, 19}, kDigit},
                 .forms = {{.test = [](A a) { return a[0] + a[1] <= 19; }, .text = "{0}+{1}="},
                           {.test = [](A a) { return a[0] % 10 >= a[1]; }, .text = "{0}-{1}="}}}),
        form_entry(13, {.forms = teen_steps_forms(), .draw_kept_sets = true}),
        form_entry(14, fourteen()),
        form_entry(15, forms({{.draws = {kDigit}, .text = "9+{0}="},
                              {.draws = {kDigit}, .text = "{0}+9="}})),
        form_entry(16, add_to_small(6, 8)),
        form_entry(17, add_to_small(2, 5)),
        form_entry(18, forms({pair(1, 9, "{0}+{1}=", [](A a) { return a.value() >= 10; })})),
        form_entry(61, forms({{.draws = {{10, 19}}, .text = "{0}-9="}})),
        form_entry(62, teen_minus(6, 8)),
        form_entry(63, teen_minus(2, 5, borrows_from_ten)),
        form_entry(64, forms({{.draws = {{10, 19}, kDigit},
                               .test = [](A a) { return a.value() <= 9; },
                               .text = "{0}-{1}="}})),
        form_entry(65, lower::number_order_row({40, 100}, {1, 10})),
        form_entry(66, forms({pair(1, 99, "{0} □ {1}", [](A a) { return a[0] != a[1]; })})),
        form_entry(67,
                   forms({{.draws = {kTen, kDigit}, .text = "{0}+{1}="},
                          {.draws = {kTen, kDigit}, .text = "{1}+{0}="},
                          {.draws = {kTen, {1, 99}}, .test = non_negative, .text = "{1}-{0}="}})),
        form_entry(68, forms({{.draws = {kTen, kTen},
                               .test = [](A a) { return a.value() <= 100; },
                               .text = "{0}+{1}="},
                              {.draws = {kTen, kTen},
                               .test = [](A a) { return a[0] > a[1]; },
                               .text = "{0}-{1}="}})),
        form_entry(69, forms({{.draws = {kDigit, kDigit, kDigit},
                               .test = [](A a) { return a[1] + a[2] <= 9; },
                               .shown = two_digit_then_third,
                               .text = "{0}+{1}="},
                              {.draws = {kDigit, kDigit, kDigit},
                               .test = [](A a) { return a[1] + a[2] <= 9; },
                               .shown = two_digit_then_third,
                               .text = "{1}+{0}="},
                              {.draws = {{10, 99}, kTen},
                               .test = [](A a) { return a.value() <= 100; },
                               .text = "{0}+{1}="},
                              {.draws = {{10, 99}, kTen},
                               .test = [](A a) { return a.value() <= 100; },
                               .text = "{1}+{0}="}})),
        form_entry(70, forms({{.draws = a_u_c,
                               .test = [](A a) { return a[1] + a[2] >= 10; },
                               .shown = two_digit_then_third,
                               .text = "{0}+{1}="},
                              {.draws = a_u_c,
                               .test = [](A a) { return a[1] + a[2] >= 10; },
                               .shown = two_digit_then_third,
                               .text = "{1}+{0}="}})),
        form_entry(71,
                   forms({{.draws = a_u_c,
                           .test = [](A a) { return a[1] >= a[2]; },
                           .shown = two_digit_then_third,
                           .text = "{0}-{1}="},
                          {.draws = {{10, 99}, kTen}, .test = non_negative, .text = "{0}-{1}="}})),
        form_entry(72, forms({{.draws = a_u_c,
                               .test = [](A a) { return a[1] < a[2]; },
                               .shown = two_digit_then_third,
                               .text = "{0}-{1}="}})),
        form_entry(73, {.forms = {pair(1, 99, "{0}+{1}=", [](A a) { return a.value() <= 100; }),
                                  pair(1, 99, "{0}-{1}=", non_negative)},
                        .alternate_forms = true}),
    };
}

}  // namespace

void register_grade_one(RowEntries& entries) {
    // Serials are not unique across grades: grade two also counts from 1 under the same 口算练习, so
    // the grade name passed here is what tells the rows apart.
    add_rows(entries, "一年级", "口算练习", grade_one_rows());
}

}  // namespace qinghe
