// Grade six: the three fraction products. Every draw is accepted and nothing goes to
// question_texts; the batch is counted from the worksheet and asks for tall rows.

#include <cmath>

#include "core/number_text.h"
#include "core/random_source.h"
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
void run_fraction_batch(AppContext& context, QuestionTexts& question_texts,
                        MakeQuestion make_question) {
    for (int pass = 0; pass < kBatchSize; ++pass) {
        const GradeQuestion made = make_question();
        emit_question(context, context.scratch.grade6, question_texts, made.question, made.answer,
                      /*append_text=*/false);
    }
    if (!context.worksheet.empty())
        context.state.tall_rows_pending = true;
    finish_worksheet(context, question_texts, /*count_worksheet=*/true);
}

void multiply_fraction_by_whole(AppContext& context, QuestionTexts& question_texts) {
    run_fraction_batch(context, question_texts, [] {
        const int n = random_between(1, 9);
        const int d = random_between(1, 99);
        const int w = random_between(1, 99);
        return fraction_times_whole(n, d, w, random_between(1, 2));
    });
}

void multiply_fractions(AppContext& context, QuestionTexts& question_texts) {
    run_fraction_batch(context, question_texts, [] {
        const int a = random_between(1, 9);
        const int b = random_between(1, 99);
        const int c = random_between(1, 9);
        const int e = random_between(1, 99);
        return fraction_times_fraction(a, b, c, e);
    });
}

void multiply_fraction_by_decimal(AppContext& context, QuestionTexts& question_texts) {
    run_fraction_batch(context, question_texts, [] {
        const int n = random_between(1, 9);
        const int d = random_between(2, 99);
        const float x = random_decimal(2, 20, 1, 9);
        return fraction_times_decimal(n, d, x, random_between(1, 2));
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
