// Grade six: the three fraction products. Every draw is accepted, and the batch asks for
// tall rows.

#include <cmath>

#include "core/number_text.h"
#include "generators/generator_registry.h"
#include "generators/generator_steps.h"
#include "generators/upper/decimal_rules.h"
#include "generators/upper/fraction_templates.h"
#include "generators/upper/grade_six_questions.h"

namespace qinghe {
namespace {

std::string reduced_fraction_text(double numerator, double denominator) {
    const Fraction product = reduced({numerator, denominator});
    return fraction_text(product.numerator, product.denominator);
}

template <typename MakeQuestion>
Batch run_fraction_batch(QuestionRecord& family_record, MakeQuestion make_question) {
    BatchBuilder builder(family_record);
    for (int pass = 0; pass < kBatchSize; ++pass) {
        const GradeQuestion made = make_question();
        builder.emit(made.question, made.answer);
    }
    return builder.finish(/*tall_rows=*/true);
}

Batch multiply_fraction_by_whole(RandomEngine& random, QuestionRecord& family_record) {
    return run_fraction_batch(family_record, [&] {
        const int n = random_between(random, 1, 9);
        const int d = random_between(random, 1, 99);
        const int w = random_between(random, 1, 99);
        return fraction_times_whole(n, d, w, random_between(random, 1, 2));
    });
}

Batch multiply_fractions(RandomEngine& random, QuestionRecord& family_record) {
    return run_fraction_batch(family_record, [&] {
        const int a = random_between(random, 1, 9);
        const int b = random_between(random, 1, 99);
        const int c = random_between(random, 1, 9);
        const int e = random_between(random, 1, 99);
        return fraction_times_fraction(a, b, c, e);
    });
}

Batch multiply_fraction_by_decimal(RandomEngine& random, QuestionRecord& family_record) {
    return run_fraction_batch(family_record, [&] {
        const int n = random_between(random, 1, 9);
        const int d = random_between(random, 2, 99);
        const float x = random_decimal(random, 2, 20, 1, 9);
        return fraction_times_decimal(n, d, x, random_between(random, 1, 2));
    });
}

}  // namespace

GradeQuestion fraction_times_whole(int n, int d, int w, int layout) {
    const auto question_template =
        layout == 1 ? kFractionTimesWholeTemplate : kWholeTimesFractionTemplate;
    return {fill_template(question_template, {{kNumeratorOne, to_text(n)},
                                              {kDenominatorOne, to_text(d)},
                                              {kWholeNumberSlot, to_text(w)}}),
            reduced_fraction_text(static_cast<double>(n) * w, d)};
}

GradeQuestion fraction_times_fraction(int a, int b, int c, int e) {
    return {fill_template(kFractionTimesFractionTemplate, {{kNumeratorOne, to_text(a)},
                                                           {kDenominatorOne, to_text(b)},
                                                           {kNumeratorTwo, to_text(c)},
                                                           {kDenominatorTwo, to_text(e)}}),
            reduced_fraction_text(static_cast<double>(a) * c, static_cast<double>(b) * e)};
}

GradeQuestion fraction_times_decimal(int n, int d, float x, int layout) {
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

void register_grade_six(GeneratorRegistry& registry) {
    registry.add("六年级_上册_口算练习_分数乘整数_1", multiply_fraction_by_whole);
    registry.add("六年级_上册_口算练习_分数乘分数_2", multiply_fractions);
    registry.add("六年级_上册_口算练习_分数乘小数_3", multiply_fraction_by_decimal);
}

}  // namespace qinghe
