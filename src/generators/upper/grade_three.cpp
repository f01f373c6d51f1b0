// Grade three: the whole-number rows as a table of forms, the other rows by function.

#include <vector>

#include "generators/form_engine.h"
#include "generators/generator_registry.h"
#include "generators/upper/grade_rows.h"
#include "generators/upper/grade_three_rows.h"

namespace qinghe {
namespace {

using A = const Attempt&;

// Starts at 1, so a leading digit drawn from it never shortens the number it opens.
constexpr Draw kDigit{1, 9};
// Starts at 2, so a row using it never multiplies or divides by 1, where the result would just
// repeat the other number.
constexpr Draw kOneDigitFactor{2, 9};
// One range for all six draws. Positions 0 to 2 become the first number and 3 to 5 the second, the
// order in which first_of_pair and second_of_pair read them.
std::vector<Draw> six_digits(Draw digit = kDigit) {
    return std::vector<Draw>(6, digit);
}

// Digits h, t, o then h′, t′, o′ as the numbers A and B (no digit of either is 0).
std::int64_t first_of_pair(A a) {
    return 100 * a[0] + 10 * a[1] + a[2];
}
std::int64_t second_of_pair(A a) {
    return 100 * a[3] + 10 * a[4] + a[5];
}
// Draws 3, 5, 8, 1, 4, 7 show as 358 and 147. The tests still see the six single digits, while {0}
// and {1} in the text are these two numbers.
Numbers three_digit_pair(A a) {
    return {first_of_pair(a), second_of_pair(a)};
}

// Digits t, o (or h, t, o) and the one-digit factor m last.
Numbers two_digit_times(A a) {
    return {10 * a[0] + a[1], a[2]};
}
Numbers three_digit_times(A a) {
    return {100 * a[0] + 10 * a[1] + a[2], a[3]};
}

// Equal operands pass, so a difference may be 0 but not negative.
bool first_not_smaller(A a) {
    return a[0] >= a[1];
}
// Used with divisors from 2 to 9 and dividends up to 999. A quotient that is not whole then lies
// at least 1/9 from the nearest whole number, far more than the tolerance, so single precision
// cannot let it through.
bool divisible(A a) {
    return divides_in_single(a[0], a[1]);
}

// Sets only the forms and leaves the row's other members at their defaults. Row 11 also needs
// draw_kept_sets, so it spells out its FormRow instead.
FormRow forms(std::vector<Form> list) {
    return {.forms = std::move(list)};
}

// In these forms a test returns true for draws to keep, the opposite sense of redraw_while in
// IntegerForm. The placeholders in the text take the numbers from shown, or the draws themselves
// where a form has no shown.
RowEntries grade_three_rows() {
    // The third value of a draw is its scale: {11, 99, 10} gives whole tens from 110 to 990, so
    // the sum can reach 1980.
    const std::vector<Form> hundreds_tens_sum{
        {.draws = {{11, 99, 10}, {11, 99, 10}}, .text = "{0}+{1}="}};
    // Both draws have the same scale, so comparing them orders the shown numbers too. 110-110 is
    // kept and gives 0.
    const std::vector<Form> hundreds_tens_difference{
        {.draws = {{11, 99, 10}, {11, 99, 10}}, .test = first_not_smaller, .text = "{0}-{1}="}};
    // The last two forms repeat the draws of the first two and only swap the placeholders. The
    // one-digit factor stays draw 1 even where it is written first.
    const std::vector<Form> quick_times{
        {.draws = {{11, 99}, kOneDigitFactor}, .text = "{0}×{1}="},
        {.draws = {{100, 999}, kOneDigitFactor}, .text = "{0}×{1}="},
        {.draws = {{11, 99}, kOneDigitFactor}, .text = "{1}×{0}="},
        {.draws = {{100, 999}, kOneDigitFactor}, .text = "{1}×{0}="},
    };
    // Rows 63, 64 and 67 differ only in the dividend's range. 84÷6 is kept (14), while 85÷6 is
    // redrawn.
    const auto exact_division = [](Draw dividend) {
        return forms(
            {{.draws = {dividend, kOneDigitFactor}, .test = divisible, .text = "{0}÷{1}="}});
    };

    // The first argument is the row's number, which jumps from 18 to 62, so a row is identified by
    // that number and not by its position in this list.
    return {
        form_entry(1, forms({{.draws = {{10, 99}, {10, 99}}, .text = "{0}+{1}="},
                             {.draws = {{10, 99}, {10, 99}},
                              .test = first_not_smaller,
                              .text = "{0}-{1}="}})),
        form_entry(2, forms(hundreds_tens_sum)),
        form_entry(3, forms(hundreds_tens_difference)),
        form_entry(4, forms({{.draws = {{11, 9999}, {11, 9999}},
                              .test = [](A a) { return a[0] + a[1] < 10000; },
                              .text = "{0}+{1}="},
                             {.draws = {{11, 999}, {11, 999}},
                              .test = [](A a) { return a[0] > a[1]; },
                              .text = "{0}-{1}="}})),
        // No column carries, so no digit is 9 (it could not be kept).
        form_entry(5, forms({{.draws = six_digits({1, 8}),
                              .test =
                                  [](A a) {
                                      // Each column can be checked on its own because, with none
                                      // reaching ten, no carry enters the next. 352+416 has the
                                      // column sums 8, 6 and 7, giving 768.
                                      return a[2] + a[5] < 10 && a[1] + a[4] < 10 &&
                                             a[0] + a[3] < 10;
                                  },
                              .shown = three_digit_pair,
                              .text = "{0}+{1}="}})),
        form_entry(6, forms({{.draws = six_digits(),
                              .test = [](A a) { return a[2] + a[5] >= 10; },
                              .shown = three_digit_pair,
                              .text = "{0}+{1}="}})),
        form_entry(7, forms({{.draws = six_digits(),
                              .test =
                                  [](A a) {
                                      // Units and tens must not borrow. The hundreds need no
                                      // clause of their own: if they were smaller, the first
                                      // number could not be the larger. Equal hundreds are kept,
                                      // as in 358-347, but equal numbers are redrawn.
                                      return a[1] >= a[4] && a[2] >= a[5] &&
                                             first_of_pair(a) > second_of_pair(a);
                                  },
                              .shown = three_digit_pair,
                              .text = "{0}-{1}="}})),
        form_entry(8, forms({{.draws = six_digits(),
                              // The units borrow, or with equal units the tens do.
                              .test =
                                  [](A a) {
                                      // 542-318 passes because 2 < 8, and 542-362 because the
                                      // units are equal and 4 < 6. 548-362 is redrawn, since its
                                      // units are larger and only its tens borrow. The final
                                      // comparison leaves the hundreds enough to lend from, which
                                      // rules out 342-518.
                                      return (a[2] < a[5] || (a[2] == a[5] && a[1] < a[4])) &&
                                             first_of_pair(a) > second_of_pair(a);
                                  },
                              .shown = three_digit_pair,
                              .text = "{0}-{1}="}})),
        form_entry(9, forms({{.draws = {{10, 9999}, {10, 9999}},
                              .test = [](A a) { return a[0] + a[1] <= 10000; },
                              .text = "{0}+{1}="},
                             {.draws = {{10, 9999}, {10, 9999}},
                              .test = first_not_smaller,
                              .text = "{0}-{1}="}})),
        form_entry(10, forms(products_both_ways({2, 99}, kOneDigitFactor))),
        // Every digit's product is a digit: no partial product carries.
        form_entry(11, {.forms = {{.draws = {kDigit, kDigit, kOneDigitFactor},
                                   .test = [](A a) { return a[0] * a[2] <= 9 && a[1] * a[2] <= 9; },
                                   .shown = two_digit_times,
                                   .text = "{0}×{1}="},
                                  {.draws = {kDigit, kDigit, kDigit, kOneDigitFactor},
                                   .test =
                                       [](A a) {
                                           // The factor is the fourth draw here, not the third as
                                           // in the two-digit form. 312×3 is kept, its digit
                                           // products being 9, 3 and 6.
                                           return a[0] * a[3] <= 9 && a[1] * a[3] <= 9 &&
                                                  a[2] * a[3] <= 9;
                                       },
                                   .shown = three_digit_times,
                                   .text = "{0}×{1}="}},
                        .draw_kept_sets = true}),
        form_entry(12, forms({{.draws = {kDigit, kDigit, kOneDigitFactor},
                               .test = [](A a) { return a[1] * a[2] >= 10; },
                               .shown = two_digit_times,
                               .text = "{0}×{1}="}})),
        form_entry(13, forms({{.draws = {kDigit, kDigit, kDigit, {1, 9}},
                               .test = [](A a) { return a[2] * a[3] >= 10; },
                               .shown = three_digit_times,
                               .text = "{0}×{1}="}})),
        form_entry(14, forms({{.draws = {kDigit, kDigit, kOneDigitFactor},
                               .shown =
                                   [](A a) {
                                       // The tens place is left out of the sum, so draws 7, 4, 6
                                       // give 704×6 with a 0 inside the factor.
                                       return Numbers{100 * a[0] + a[1], a[2]};
                                   },
                               .text = "{0}×{1}="}})),
        form_entry(15, forms({{.draws = {kDigit, kDigit, kOneDigitFactor},
                               .shown =
                                   [](A a) {
                                       // Here the units place stays empty: draws 7, 4, 6 give
                                       // 740×6.
                                       return Numbers{100 * a[0] + 10 * a[1], a[2]};
                                   },
                               .text = "{0}×{1}="}})),
        form_entry(16, forms({{.draws = {{11, 99}, kOneDigitFactor}, .text = "{0}×{1}="},
                              {.draws = {{100, 999}, kOneDigitFactor}, .text = "{0}×{1}="}})),
        form_entry(17, compare_fractions()),
        form_entry(18, add_like_fractions()),
        form_entry(62, forms({{.draws = {kOneDigitFactor, kOneDigitFactor},
                               .shown =
                                   [](A a) {
                                       // The dividend is built from the divisor and the quotient's
                                       // leading digit, so it divides exactly and needs no test.
                                       // Draws 6 and 7 give 420÷6, which is 70.
                                       return Numbers{10 * a[0] * a[1], a[0]};
                                   },
                               .text = "{0}÷{1}="},
                              {.draws = {kOneDigitFactor, kOneDigitFactor},
                               .shown =
                                   [](A a) {
                                       // The same construction with hundreds: draws 6 and 7 give
                                       // 4200÷6, which is 700.
                                       return Numbers{100 * a[0] * a[1], a[0]};
                                   },
                               .text = "{0}÷{1}="}})),
        form_entry(63, exact_division({11, 99})),
        form_entry(64, exact_division({100, 999})),
        form_entry(65, quotient_with_middle_zero()),
        // The test is on the draws: the shown dividend is ten times the drawn one.
        form_entry(66, forms({{.draws = {{11, 99}, kOneDigitFactor},
                               .test = divisible,
                               .shown =
                                   [](A a) {
                                       // Draws 84 and 6 show 840÷6. Draws 45 and 6 are redrawn
                                       // although 450÷6 would be whole, because 45÷6 is not.
                                       return Numbers{10 * a[0], a[1]};
                                   },
                               .text = "{0}÷{1}="}})),
        form_entry(67, exact_division({11, 999})),
        form_entry(68, forms(quick_times)),
        form_entry(69, forms({{.draws = {{11, 99}, {11, 99}}, .text = "{0}×{1}="}})),
        form_entry(70, forms({{.draws = {{11, 99}}, .text = "{0}×11="}})),
        form_entry(71, forms({{.draws = {kDigit},
                               .shown = [](A a) { return Numbers{10 * a[0] + 5}; },
                               .text = "{0}×{0}="}})),
        form_entry(72, compare_tenths()),
        form_entry(73, add_subtract_tenths()),
    };
}

}  // namespace

// Builds the table anew on each call and adds all of it to the caller's entries under one grade
// and one heading.
void register_grade_three(RowEntries& entries) {
    add_rows(entries, "三年级", "口算练习", grade_three_rows());
}

}  // namespace qinghe
