// Grade six: the three fraction products. Every draw is accepted, and the batches are laid
// out on the fraction sheet (tall rows).

#include <cmath>

#include "core/number_text.h"
#include "generators/form_engine.h"
#include "generators/generator_registry.h"
#include "generators/upper/decimal_rules.h"
#include "generators/upper/fraction_templates.h"
#include "generators/upper/grade_six_questions.h"

namespace qinghe {
namespace {

std::string reduced_fraction_text(double numerator, double denominator) {
    const FractionParts product = reduced({numerator, denominator});
    return fraction_text(product.numerator, product.denominator);
}

using A = const Attempt&;

int to_int32(std::int64_t value) {
    return static_cast<int>(value);
}

// n ← [1, 9], d ← [1, 99], w ← [1, 99]; the form is the layout.
FormRow multiply_fraction_by_whole() {
    const Form layout{.render = [](A a) {
        return fraction_times_whole(to_int32(a[0]), to_int32(a[1]), to_int32(a[2]), a.form());
    }};
    return {.shared_draws = {{1, 9}, {1, 99}, {1, 99}},
            .forms = {layout, layout},
            .shape = SheetShape::fraction};
}

FormRow multiply_fractions() {
    return {.forms = {{.draws = {{1, 9}, {1, 99}, {1, 9}, {1, 99}},
                       .kept_draws = 4,
                       .render =
                           [](A a) {
                               return fraction_times_fraction(to_int32(a[0]), to_int32(a[1]),
                                                              to_int32(a[2]), to_int32(a[3]));
                           }}},
            .shape = SheetShape::fraction};
}

// n ← [1, 9], d ← [2, 99], x = i.f with i ← [2, 20] and f ← [1, 9]; the form is the layout.
FormRow multiply_fraction_by_decimal() {
    const Form layout{.render = [](A a) {
        const float x = decimal_single(a[2], a[3]);
        return fraction_times_decimal(to_int32(a[0]), to_int32(a[1]), x, a.form());
    }};
    return {.shared_draws = {{1, 9}, {2, 99}, {2, 20}, {1, 9}},
            .forms = {layout, layout},
            .shape = SheetShape::fraction};
}

}  // namespace

Question fraction_times_whole(int n, int d, int w, int layout) {
    const auto question_template =
        layout == 1 ? kFractionTimesWholeTemplate : kWholeTimesFractionTemplate;
    return {fill_template(question_template, {{kNumeratorOne, to_text(n)},
                                              {kDenominatorOne, to_text(d)},
                                              {kWholeNumberSlot, to_text(w)}}),
            reduced_fraction_text(static_cast<double>(n) * w, d)};
}

Question fraction_times_fraction(int a, int b, int c, int e) {
    return {fill_template(kFractionTimesFractionTemplate, {{kNumeratorOne, to_text(a)},
                                                           {kDenominatorOne, to_text(b)},
                                                           {kNumeratorTwo, to_text(c)},
                                                           {kDenominatorTwo, to_text(e)}}),
            reduced_fraction_text(static_cast<double>(a) * c, static_cast<double>(b) * e)};
}

Question fraction_times_decimal(int n, int d, float x, int layout) {
    const auto question_template =
        layout == 1 ? kFractionTimesDecimalTemplate : kDecimalTimesFractionTemplate;
    // x has one place after the point, so 10·x is the whole number 10·i + f; rounding it
    // (rather than truncating 10 × 2.3f = 22.99999…) keeps the numerator exact.
    const double tenths = std::round(static_cast<double>(x) * 10.0);
    return {fill_template(question_template, {{kNumeratorOne, to_text(n)},
                                              {kDenominatorOne, to_text(d)},
                                              {kDecimalSlot, to_text(x)}}),
            fraction_text(tenths * n, 10.0 * d)};
}

void register_grade_six(RowEntries& entries) {
    add_rows(entries, "六年级", "口算练习",
             {form_entry(1, multiply_fraction_by_whole()), form_entry(2, multiply_fractions()),
              form_entry(3, multiply_fraction_by_decimal())});
}

}  // namespace qinghe
