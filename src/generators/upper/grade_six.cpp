// Grade six: the three fraction products, laid out on the fraction sheet (tall rows).

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/number_text.h"
#include "core/rational.h"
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

// Products are answered in lowest terms, a whole one as a whole number.
Content product_answer(double numerator, double denominator) {
    const FractionParts product = reduced({numerator, denominator});
    if (product.denominator == 1.0)
        return Content().number(std::int64_t{to_int(product.numerator)});
    return answer_fraction(product.numerator, product.denominator);
}

// The denominator of numerator / denominator in lowest terms.
std::int64_t lowest_denominator(std::int64_t numerator, std::int64_t denominator) {
    return denominator / gcd(numerator, denominator);
}

// Every fraction of a question is in lowest terms and no whole number, and so is every
// answer that is not whole, its denominator at most this.
constexpr std::int64_t kMostDenominator = 100;

bool in_lowest_terms(std::int64_t numerator, std::int64_t denominator) {
    return denominator >= 2 && gcd(numerator, denominator) == 1;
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

// n ← [1, 9], d ← [1, 99], w ← [1, 99], discarded unless n/d is a fraction in lowest terms;
// the form is the layout. (n·w/d in lowest terms has a denominator dividing d.)
FormRow multiply_fraction_by_whole() {
    const Form layout{.render = [](A a) {
        return fraction_times_whole(to_int32(a[0]), to_int32(a[1]), to_int32(a[2]), a.form());
    }};
    return {.shared_draws = {{1, 9}, {1, 99}, {1, 99}},
            .shared_test = [](A a) { return in_lowest_terms(a[0], a[1]); },
            .forms = {layout, layout},
            .shape = SheetShape::fraction};
}

// a/b × c/e with a, c ∈ [1, 9] and b, e ∈ [2, 99], each in lowest terms, whose product's
// denominator is at most kMostDenominator: about one in thirty of the draws, so the row draws
// one of them, found once, rather than redrawing.
struct FractionPair {
    std::uint8_t a, b, c, e;
};
const std::vector<FractionPair>& fraction_pairs() {
    static const std::vector<FractionPair> pairs = [] {
        std::vector<FractionPair> found;
        for (std::int64_t a = 1; a <= 9; ++a)
            for (std::int64_t b = 2; b <= 99; ++b)
                for (std::int64_t c = 1; c <= 9; ++c)
                    for (std::int64_t e = 2; e <= 99; ++e)
                        if (in_lowest_terms(a, b) && in_lowest_terms(c, e) &&
                            lowest_denominator(a * c, b * e) <= kMostDenominator)
                            found.push_back(
                                {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
                                 static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(e)});
        return found;
    }();
    return pairs;
}

// One draw of the 15-bit reach, redrawn until it names a pair (the pairs are fewer).
FormRow multiply_fractions() {
    return {.forms = {{.draws = {{0, 32767}},
                       .test =
                           [](A a) {
                               return a[0] < static_cast<std::int64_t>(fraction_pairs().size());
                           },
                       .render =
                           [](A a) {
                               const FractionPair& p =
                                   fraction_pairs()[static_cast<std::size_t>(std::int64_t{a[0]})];
                               return fraction_times_fraction(p.a, p.b, p.c, p.e);
                           }}},
            .shape = SheetShape::fraction};
}

// n ← [1, 9], d ← [2, 99], x = i.f with i ← [2, 20] and f ← [1, 9]; the form is the layout.
// The product (10i + f)·n / 10d keeps a denominator of at most kMostDenominator.
FormRow multiply_fraction_by_decimal() {
    const Form layout{.render = [](A a) {
        const float x = decimal_single(a[2], a[3]);
        return fraction_times_decimal(to_int32(a[0]), to_int32(a[1]), x, a.form());
    }};
    return {.shared_draws = {{1, 9}, {2, 99}, {2, 20}, {1, 9}},
            .shared_test =
                [](A a) {
                    return in_lowest_terms(a[0], a[1]) &&
                           lowest_denominator((10 * a[2] + a[3]) * a[0], 10 * a[1]) <=
                               kMostDenominator;
                },
            .forms = {layout, layout},
            .shape = SheetShape::fraction};
}

}  // namespace

Question fraction_times_whole(int n, int d, int w, int layout) {
    return {product_with_fraction(n, d, to_text(w), layout, kAfterWhole),
            product_answer(static_cast<double>(n) * w, d)};
}

Question fraction_times_fraction(int a, int b, int c, int e) {
    // The second fraction's parts keep their distance from the first's: six columns above,
    // five below.
    const auto columns = [](int part) { return static_cast<int>(to_text(part).size()); };
    Content question;
    question.fraction(a, b, kGradeSixFraction).text(" ").op("×").text(" ");
    question.fraction(c, e, {2, columns(a) - 1, columns(b) - 2}).text(" ").op("=");
    return {std::move(question),
            product_answer(static_cast<double>(a) * c, static_cast<double>(b) * e)};
}

Question fraction_times_decimal(int n, int d, float x, int layout) {
    // x has one place after the point, so 10·x is the whole number 10·i + f; rounding it
    // (rather than truncating 10 × 2.3f = 22.99999…) keeps the numerator exact.
    const double tenths = std::round(static_cast<double>(x) * 10.0);
    return {product_with_fraction(n, d, to_text(x), layout, kAfterDecimal),
            product_answer(tenths * n, 10.0 * d)};
}

void register_grade_six(RowEntries& entries) {
    add_rows(entries, "六年级", "口算练习",
             {form_entry(1, multiply_fraction_by_whole()), form_entry(2, multiply_fractions()),
              form_entry(3, multiply_fraction_by_decimal())});
}

}  // namespace qinghe
