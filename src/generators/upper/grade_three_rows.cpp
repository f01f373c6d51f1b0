/*
 * Builds the grade-three rows that need code of their own: quotients with a zero in the middle,
 * fractions compared or added, and one-place decimals. Each row function returns a FormRow whose
 * draws pass a test, if it has one, and then become a question through shown and text or through
 * render. The fraction rows hand their draws to two question builders that can also be called with
 * chosen numbers. The decimal rows read two draws as one number, so a test and its render have to
 * read the same positions. Decimal and fraction values are compared through the real_ helpers, not
 * with bare operators.
 */
#include "generators/upper/grade_three_rows.h"

#include <string>

#include "core/number_text.h"
#include "generators/upper/decimal_rules.h"
#include "generators/upper/fraction_templates.h"
#include "generators/upper/grade_rows.h"

namespace qinghe {
namespace {

using A = const Attempt&;

// Takes left minus right. The equals sign is what remains when neither real_gt nor real_lt holds.
std::string comparison_sign(double difference) {
    if (real_gt(difference, 0.0))
        return ">";
    if (real_lt(difference, 0.0))
        return "<";
    return "=";
}

// Draws w, f ← [0, 10] from `first` on read as the single-precision value of "w.f", so a
// tenths digit of 1 comes twice as often (f = 1 and f = 10).
float tenths(A a, int first) {
    return decimal_single(a[first], a[first + 1]);
}

// A function, not a namespace-level table: rows are built during static initialisation too.
std::vector<Draw> two_tenths() {
    return {{0, 10}, {0, 10}, {0, 10}, {0, 10}};
}

}  // namespace

// When d divides h, the quotient is a whole number of hundreds plus r, which leaves the tens at 0.
// Draws 6, 3, 5 give 615÷3, which is 205. Draws 5, 2, 4 give 508÷2, which is 254, and are redrawn.
FormRow quotient_with_middle_zero() {
    // Draws h, d, r: the dividend 100h + d·r over d, the quotient 100h/d + r.
    return {.forms = {{.draws = {{1, 9}, {2, 9}, {2, 9}},
                       .test =
                           [](A a) {
                               const std::int64_t dividend = 100 * a[0] + a[1] * a[2];
                               // Rejecting inexact divisions first means the integer division
                               // below drops no remainder.
                               if (!divides_in_single(dividend, a[1]))
                                   return false;
                               // A quotient below 1000: "[1-9]0[0-9]" only fits three digits
                               // whose middle one is 0.
                               const std::int64_t quotient = dividend / a[1];
                               // For 205, dividing by 10 leaves 20, whose last digit is the 0
                               // sought. Draws 4, 8, 3 give 424÷8, which is 53, and fail the lower
                               // bound.
                               return quotient >= 100 && quotient / 10 % 10 == 0;
                           },
                       .shown =
                           [](A a) {
                               // Repeats the dividend formula of the test. The two have to change
                               // together, or the shown division is not the one that was tested.
                               return Numbers{100 * a[0] + a[1] * a[2], a[1]};
                           },
                       .text = "{0}÷{1}="}}};
}

// The denominators b and d must not be 0, since the answer divides by them.
Question fraction_comparison(int a, int b, int c, int d) {
    Question q;
    q.question.text(" ")
        .fraction(a, b, kGradeThreeFraction)
        .text(" ")
        .compare()
        .text(" ")
        .fraction(c, d, kGradeThreeFraction)
        .text(" ");
    // The casts come before the divisions. In integers 1/3 and 2/3 would both become 0 and the
    // answer would be an equals sign.
    q.answer.op(comparison_sign(static_cast<double>(a) / b - static_cast<double>(c) / d));
    return q;
}

Question like_fraction_sum(int a, int c, int d) {
    Question q;
    q.question.text(" ")
        .fraction(a, d, kGradeThreeFraction)
        .text(" ")
        .op("+")
        .text(" ")
        .fraction(c, d, kGradeThreeFraction)
        .text(" ")
        .op("=")
        .text(" ");
    // Only the numerators are added and nothing is reduced: 1/8 + 3/8 is answered 4/8.
    q.answer.text(" ").fraction(a + c, d, kGradeThreeFraction);
    return q;
}

FormRow compare_fractions() {
    // Like denominators or like numerators, as the unit compares them.
    return {.forms = {{.draws = {{1, 9}, {2, 9}, {1, 9}, {2, 9}},
                       .test =
                           [](A x) {
                               // 2/7 with 5/7 passes by its denominators, and 3/5 with 3/8 by its
                               // numerators. Two identical fractions satisfy both, so an equals
                               // sign can be the answer.
                               return x[0] <= x[1] && x[2] <= x[3] &&
                                      (x[1] == x[3] || x[0] == x[2]);
                           },
                       .render =
                           [](A x) {
                               return fraction_comparison(
                                   static_cast<int>(x[0]), static_cast<int>(x[1]),
                                   static_cast<int>(x[2]), static_cast<int>(x[3]));
                           }}},
            .draw_kept_sets = true};
}

FormRow add_like_fractions() {
    // Draws a, c, d: a/d + c/d.
    return {.forms = {{.draws = {{1, 9}, {1, 9}, {3, 9}},
                       .test =
                           [](A x) {
                               const double d = static_cast<double>(x[2]);
                               const double sum =
                                   static_cast<double>(x[0]) / d + static_cast<double>(x[1]) / d;
                               // Asking that the sum is not greater than 1 keeps sums of exactly
                               // 1, such as 2/5 + 3/5, answered 5/5. 4/5 + 3/5 is redrawn.
                               return x[0] <= x[2] && x[1] <= x[2] && !real_gt(sum, 1.0);
                           },
                       .render =
                           [](A x) {
                               return like_fraction_sum(static_cast<int>(x[0]),
                                                        static_cast<int>(x[1]),
                                                        static_cast<int>(x[2]));
                           }}}};
}

// There is no test, so equal numbers are kept and answered with an equals sign. The printed texts
// and the sign come from the same two values.
FormRow compare_tenths() {
    return {.forms = {{.draws = two_tenths(), .render = [](A x) {
                           const float a = tenths(x, 0);
                           const float b = tenths(x, 2);
                           const float difference = a - b;
                           Question q;
                           q.question.number(to_text(a)).compare().number(to_text(b));
                           q.answer.op(comparison_sign(difference));
                           return q;
                       }}}};
}

// The first form subtracts and the second adds. The difference form redraws equal operands but
// accepts them in either order, leaving it to render to put the larger first.
FormRow add_subtract_tenths() {
    return {
        .forms = {
            {.draws = two_tenths(),
             .test =
                 [](A x) { return !real_eq(static_cast<float>(tenths(x, 0) - tenths(x, 2)), 0.0); },
             .render =
                 [](A x) {
                     const float a = tenths(x, 0);
                     const float b = tenths(x, 2);
                     // The larger number goes first, so no difference is negative.
                     const bool a_first = real_gt(static_cast<float>(a - b), 0.0);
                     // Draws 2, 5, 7, 3 read as 2.5 and 7.3 and are written 7.3-2.5=.
                     const float larger = a_first ? a : b;
                     const float smaller = a_first ? b : a;
                     Question q;
                     q.question.number(to_text(larger)).op("-").number(to_text(smaller)).op("=");
                     // The operands are printed with to_text, but the computed difference goes
                     // through decimal_answer_text, because subtracting two floats can leave a
                     // rounding error.
                     q.answer.number(decimal_answer_text(larger - smaller));
                     return q;
                 }},
            {.draws = two_tenths(),
             .test =
                 [](A x) { return real_gt(static_cast<float>(tenths(x, 0) + tenths(x, 2)), 0.0); },
             .render =
                 [](A x) {
                     // No draw is negative, so the test above rejects only 0+0.
                     const float a = tenths(x, 0);
                     const float b = tenths(x, 2);
                     Question q;
                     q.question.number(to_text(a)).op("+").number(to_text(b)).op("=");
                     q.answer.number(decimal_answer_text(a + b));
                     return q;
                 }}}};
}

}  // namespace qinghe
