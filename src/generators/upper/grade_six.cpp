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

// The answer fraction; its parts are whole numbers held as reals, written through to_int
// and unpadded, so the bar does not grow with them.
Content answer_fraction(double numerator, double denominator) {
    return Content().fraction(to_int(numerator), to_int(denominator), kGradeSixFraction);
}

Content reduced_answer_fraction(double numerator, double denominator) {
    const FractionParts product = reduced({numerator, denominator});
    return answer_fraction(product.numerator, product.denominator);
}

// Where the sheets have always put the parts of a fraction after a factor: the columns of
// its numerator and denominator from the line's start.
struct FactorFirst {
    int numerator_column;
    int denominator_column;
};
constexpr FactorFirst kAfterWhole{7, 7};
constexpr FactorFirst kAfterDecimal{9, 8};

// A product of the fraction n/d and a factor printed as `factor`, in the order of `layout`
// (1: fraction first).
Content product_with_fraction(int n, int d, std::string_view factor, int layout,
                              FactorFirst columns) {
    Content question;
    if (layout == 1) {
        question.fraction(n, d, kGradeSixFraction).text(" ").op("×").text(" ").number(factor);
        return question.text(" ").op("=");
    }
    question.number(factor).text(" ").op("×").text(" ");
    const int bar_start = static_cast<int>(factor.size()) + 4;
    question.fraction(
        n, d, {2, columns.numerator_column - bar_start, columns.denominator_column - bar_start});
    return question.text("  ").op("=");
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
    return {product_with_fraction(n, d, to_text(w), layout, kAfterWhole),
            reduced_answer_fraction(static_cast<double>(n) * w, d)};
}

Question fraction_times_fraction(int a, int b, int c, int e) {
    // The second fraction's parts keep their distance from the first's: six columns above,
    // five below.
    const auto columns = [](int part) { return static_cast<int>(to_text(part).size()); };
    Content question;
    question.fraction(a, b, kGradeSixFraction).text(" ").op("×").text(" ");
    question.fraction(c, e, {2, columns(a) - 1, columns(b) - 2}).text(" ").op("=");
    return {std::move(question),
            reduced_answer_fraction(static_cast<double>(a) * c, static_cast<double>(b) * e)};
}

Question fraction_times_decimal(int n, int d, float x, int layout) {
    // x has one place after the point, so 10·x is the whole number 10·i + f; rounding it
    // (rather than truncating 10 × 2.3f = 22.99999…) keeps the numerator exact.
    const double tenths = std::round(static_cast<double>(x) * 10.0);
    return {product_with_fraction(n, d, to_text(x), layout, kAfterDecimal),
            answer_fraction(tenths * n, 10.0 * d)};
}

void register_grade_six(RowEntries& entries) {
    add_rows(entries, "六年级", "口算练习",
             {form_entry(1, multiply_fraction_by_whole()), form_entry(2, multiply_fractions()),
              form_entry(3, multiply_fraction_by_decimal())});
}

}  // namespace qinghe
