#include "generators/upper/grade_three_rows.h"

#include <utility>

#include "core/number_text.h"
#include "core/pattern_matcher.h"
#include "generators/sampling.h"
#include "generators/upper/decimal_rules.h"
#include "generators/upper/fraction_templates.h"
#include "generators/upper/integer_forms.h"

namespace qinghe {
namespace {

constexpr std::string_view kMiddleZeroPattern = "[1-9][0][0-9]";

std::string comparison_sign(double difference) {
    if (real_gt(difference, 0.0))
        return ">";
    if (real_lt(difference, 0.0))
        return "<";
    return "=";
}

struct FractionPair {
    int a, b, c, d;
};

struct DecimalPair {
    float x, y;
};

DecimalPair draw_tenths_pair(RandomEngine& random) {
    const float x = random_decimal(random, 0, 10, 0, 10);
    const float y = random_decimal(random, 0, 10, 0, 10);
    return {x, y};
}

}  // namespace

Batch quotient_with_middle_zero(RandomEngine& random, QuestionRecord& family_record) {
    PatternMatcher matcher;
    const IntegerForm form{"{0}÷{1}=",
                           {{1, 9}, {2, 9}, {2, 9}},
                           [&matcher](const FormNumbers& d) {
                               const std::int64_t dividend = 100 * d[0] + d[1] * d[2];
                               if (!divides_in_single(dividend, d[1]))
                                   return true;
                               const auto quotient = static_cast<std::int32_t>(dividend / d[1]);
                               return !(matcher.execute(kMiddleZeroPattern, to_text(quotient)) &&
                                        matcher.match_count() > 0);
                           },
                           [](const FormNumbers& d) {
                               return FormNumbers{100 * d[0] + d[1] * d[2], d[1]};
                           }};
    return run_integer_forms(random, family_record, {form});
}

GradeQuestion fraction_comparison(int a, int b, int c, int d) {
    const std::string question =
        fill_template(kComparisonTemplate, {{kNumeratorOne, to_text(a)},
                                            {kDenominatorOne, to_text(b)},
                                            {kNumeratorTwo, to_text(c)},
                                            {kDenominatorTwo, to_text(d)}});
    return {question, comparison_sign(static_cast<double>(a) / b - static_cast<double>(c) / d)};
}

GradeQuestion like_fraction_sum(int a, int c, int d) {
    const std::string question = fill_template(kAdditionTemplate, {{kNumeratorOne, to_text(a)},
                                                                   {kDenominatorOne, to_text(d)},
                                                                   {kNumeratorTwo, to_text(c)},
                                                                   {kDenominatorTwo, to_text(d)}});
    return {question, single_fraction_text(a + c, d)};
}

Batch compare_fractions(RandomEngine& random, QuestionRecord& family_record) {
    return run_form_batch(random, family_record, 1, [](RandomEngine& random, int) {
        const FractionPair f = draw_until(
            [&] {
                const int a = random_between(random, 1, 9);
                const int b = random_between(random, 2, 9);
                const int c = random_between(random, 1, 9);
                const int d = random_between(random, 2, 9);
                return FractionPair{a, b, c, d};
            },
            [](const FractionPair& p) { return p.a <= p.b && p.c <= p.d; });
        return fraction_comparison(f.a, f.b, f.c, f.d);
    });
}

Batch add_like_fractions(RandomEngine& random, QuestionRecord& family_record) {
    return run_form_batch(random, family_record, 1, [](RandomEngine& random, int) {
        const FractionPair f = draw_until(
            [&] {
                const int a = random_between(random, 1, 9);
                const int c = random_between(random, 1, 9);
                const int d = random_between(random, 3, 9);
                return FractionPair{a, d, c, d};
            },
            [](const FractionPair& p) {
                const double sum = static_cast<double>(p.a) / p.b + static_cast<double>(p.c) / p.d;
                return p.a <= p.b && p.c <= p.d && !real_gt(sum, 1.0);
            });
        return like_fraction_sum(f.a, f.c, f.d);
    });
}

Batch compare_tenths(RandomEngine& random, QuestionRecord& family_record) {
    return run_form_batch(random, family_record, 1, [](RandomEngine& random, int) {
        const DecimalPair p = draw_tenths_pair(random);
        const float difference = p.x - p.y;
        return GradeQuestion{to_text(p.x) + "□" + to_text(p.y), comparison_sign(difference)};
    });
}

Batch add_subtract_tenths(RandomEngine& random, QuestionRecord& family_record) {
    return run_form_batch(random, family_record, 2, [](RandomEngine& random, int form) {
        if (form == 1) {
            const DecimalPair p = draw_until(
                [&] { return draw_tenths_pair(random); },
                [](const DecimalPair& q) { return !real_eq(static_cast<float>(q.x - q.y), 0.0); });
            // The larger number goes first, so no difference is negative.
            const bool x_first = real_gt(static_cast<float>(p.x - p.y), 0.0);
            const float larger = x_first ? p.x : p.y;
            const float smaller = x_first ? p.y : p.x;
            return GradeQuestion{to_text(larger) + "-" + to_text(smaller) + "=",
                                 decimal_answer_text(larger - smaller)};
        }
        const DecimalPair p = draw_until(
            [&] { return draw_tenths_pair(random); },
            [](const DecimalPair& q) { return real_gt(static_cast<float>(q.x + q.y), 0.0); });
        return GradeQuestion{to_text(p.x) + "+" + to_text(p.y) + "=",
                             decimal_answer_text(p.x + p.y)};
    });
}

}  // namespace qinghe
