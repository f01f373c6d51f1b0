// Grade two, second semester (下册), serials 55–66: the multiplication table read
// backwards, mixed operations, division with a remainder, numbers below ten thousand.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "generators/form_engine.h"
#include "generators/generator_registry.h"
#include "generators/lower/lower_renders.h"

namespace qinghe {

namespace {

using A = const Attempt&;

constexpr Draw kDigit{1, 9};

// Serial 55: a, b ← [1, 9], the blanked factor k ← [1, 2] of a×b=p. The blank takes the
// first place that factor's digit stands in, so with a = b it is always the first.
Question fill_in_product(A a) {
    Question q;
    if (a[2] == 1 || a[0] == a[1]) {
        const std::int64_t blanked = a[2] == 1 ? a[0] : a[1];
        q.question.blank(std::to_string(blanked), 3).op("×").number(a[1]);
        q.answer.number(blanked);
    } else {
        q.question.number(a[0]).op("×").blank(std::to_string(a[1]), 3);
        q.answer.number(a[1]);
    }
    q.question.op("=").number(a[0] * a[1]);
    return q;
}

FormRow fill_in_products() {
    return {
        .forms = {{.draws = {kDigit, kDigit, {1, 2}}, .kept_draws = 3, .render = fill_in_product}}};
}

// p ÷ one factor, with p the product of a (draw 0) and b (draw 1).
template <int Divisor>
FormRow exact_division(Draw a, Draw b) {
    return {.forms = {{.draws = {a, b},
                       .shown =
                           [](A x) {
                               return Numbers{x[0] * x[1], x[Divisor]};
                           },
                       .text = "{0}÷{1}="}}};
}

// Serial 62 draws a, b, c, d; g = |a - b| is the bracket's value.
std::int64_t bracket_value(A a) {
    return std::abs(a[0] - a[1]);
}
Content& add_bracket(Content& out, A a) {
    return out.op("(")
        .number(std::max<std::int64_t>(a[0], a[1]))
        .op("-")
        .number(std::min<std::int64_t>(a[0], a[1]))
        .op(")");
}
Question bracket_times_c(A a) {
    Question q;
    add_bracket(q.question, a).op("×").number(a[2]).op("=");
    q.answer.number(bracket_value(a) * a[2]);
    return q;
}
Question c_times_bracket(A a) {
    Question q;
    add_bracket(q.question.number(a[2]).op("×"), a).op("=");
    q.answer.number(bracket_value(a) * a[2]);
    return q;
}
// (m - d) ÷ g with m = g × c + d: the bracket holds g × c, so the quotient is c.
Question bracket_over_g(A a) {
    const std::int64_t g = bracket_value(a);
    const std::int64_t m = g * a[2] + a[3];
    Question q;
    q.question.op("(").number(m).op("-").number(a[3]).op(")").op("÷").number(g).op("=");
    q.answer.number(a[2]);
    return q;
}

// Serial 63: n ÷ d with the quotient and the remainder to fill in, written as the written
// rows write a remainder.
Question division_with_remainder(A a) {
    const std::int64_t quotient = a[0] / a[1];
    const std::int64_t remainder = a[0] - quotient * a[1];
    Question q;
    q.question.number(a[0]).op("÷").number(a[1]).op("=").text(" ");
    q.question.blank(std::to_string(quotient), 2).text(" …… ");
    q.question.blank(std::to_string(remainder), 2);
    q.answer.number(quotient).text("……").number(remainder);
    return q;
}

// A quotient from the multiplication table (1 … 9) and a remainder of 1 … d − 1.
bool table_quotient_with_remainder(A a) {
    return a[0] >= a[1] && a[0] / a[1] <= 9 && a[0] % a[1] != 0;
}

// Serial 65 counts back by a round step.
constexpr std::int64_t kRoundSteps[] = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000};

// Serial 66 draws x, y and the scale s ∈ [3, 6]: s = 3 both hundreds, 4 x hundreds and y
// thousands, 5 x thousands and y hundreds, 6 both thousands.
Numbers scaled(A a) {
    return {a[0] * (a[2] >= 5 ? 1000 : 100), a[1] * (a[2] % 2 == 0 ? 1000 : 100)};
}
Numbers scaled_larger_first(A a) {
    const Numbers s = scaled(a);
    return {std::max<std::int64_t>(s[0], s[1]), std::min<std::int64_t>(s[0], s[1])};
}

RowEntries grade_two_second_rows() {
    return {
        form_entry(55, {{fill_in_products()}}),
        form_entry(56, {{exact_division<1>({1, 6}, {1, 6})}}),
        form_entry(57, {{fill_in_products(), 50}, {exact_division<1>({1, 6}, {1, 6}), 50}}),
        form_entry(58, {{exact_division<0>({7, 8}, {1, 8})}}),
        form_entry(59, {{{.forms = {{.draws = {kDigit},
                                     .shown = [](A a) { return Numbers{9 * a[0]}; },
                                     .text = "{0}÷9="}}}}}),
        form_entry(60, {{exact_division<0>(kDigit, kDigit)}}),
        form_entry(61, {{{.shared_draws = {kDigit, kDigit, {20, 99}},
                          .forms = {{.text = "{0}×{1}+{2}="},
                                    {.text = "{2}+{0}×{1}="},
                                    {.shown =
                                         [](A a) {
                                             return Numbers{a[0], a[1], a[2], a[0] * a[1]};
                                         },
                                     .text = "{2}+{3}÷{0}="},
                                    {.shown =
                                         [](A a) {
                                             return Numbers{a[0], a[1], a[2], a[0] * a[1]};
                                         },
                                     .text = "{2}-{3}÷{0}="}}}}}),
        form_entry(62, {{{.shared_draws = {{1, 99}, {1, 99}, {2, 9}, {2, 99}},
                          .shared_test = [](A a) { return bracket_value(a) <= 9; },
                          .forms = {{.render = bracket_times_c},
                                    {.render = c_times_bracket},
                                    {.test = [](A a) { return bracket_value(a) != 0; },
                                     .render = bracket_over_g}}}}}),
        form_entry(63, {{{.forms = {{.draws = {{2, 81}, {2, 9}},
                                     .test = table_quotient_with_remainder,
                                     .render = division_with_remainder}}}}}),
        form_entry(64, {{{.forms = {{.draws = {{1000, 9999}, {1000, 9999}},
                                     .test = [](A a) { return a[0] != a[1]; },
                                     .text = "{0} □ {1}"}}}}}),
        form_entry(65, {{lower::number_order_row({1000, 9999}, kRoundSteps)}}),
        form_entry(66, {{{.shared_draws = {kDigit, kDigit, {3, 6}},
                          .forms = {{.shown = scaled, .text = "{0}+{1}="},
                                    {.shown = scaled_larger_first, .text = "{0}-{1}="}}}}}),
    };
}

}  // namespace

void register_grade_two_second(RowEntries& entries) {
    add_rows(entries, "二年级", "口算练习", grade_two_second_rows());
}

}  // namespace qinghe
