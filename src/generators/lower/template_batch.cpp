#include "generators/lower/template_batch.h"

#include <optional>
#include <string>

#include "core/multi_replace.h"
#include "core/number_text.h"
#include "core/pattern_matcher.h"
#include "core/random_source.h"
#include "generators/generator_steps.h"
#include "generators/lower/fill_template.h"
#include "generators/sampling.h"

namespace qinghe::lower {

namespace {

// One attempt of the selection phase: the kept expression, or nothing.
std::optional<std::string> select_once(const TemplateType& type, const PreparedTemplate& filling,
                                       PatternMatcher& matcher,
                                       const ExpressionEvaluator& evaluator) {
    std::string expression = filling.fill(type.lowest_digit);
    if (type.pattern.empty())
        return expression;
    matcher.execute(type.pattern, expression);
    if (matcher.match_count() == 0)
        return std::nullopt;
    const int form = type.forms > 1 ? random_between(1, type.forms) : 1;
    if (type.forms > 1) {
        if (form > matcher.match_count())
            return std::nullopt;
        expression = matcher.match_text(form);
    }
    TemplateAttempt attempt(evaluator, expression, form);
    // Groups of the other alternatives are empty in match `form`; the rest are its digits.
    for (int group = 1; group <= matcher.submatch_count(); ++group) {
        const std::string text = matcher.submatch_text(form, group);
        if (!text.empty())
            attempt.add_digit(to_int(text));
    }
    if (type.accept && !type.accept(attempt))
        return std::nullopt;
    return expression;
}

void select_expressions(const TemplateType& type, const PreparedTemplate& filling,
                        const ExpressionEvaluator& evaluator, QuestionTexts& question_texts) {
    PatternMatcher matcher;
    for (int accepted = 0; accepted < kBatchSize; ++accepted) {
        question_texts.push_back(
            *draw_until([&] { return select_once(type, filling, matcher, evaluator); },
                        [](const std::optional<std::string>& kept) { return kept.has_value(); }));
    }
}

void evaluate_expressions(AppContext& context, const QuestionTexts& question_texts) {
    QuestionRecord& scratch = context.scratch.grade2;
    for (const std::string& expression : question_texts) {
        const std::string answer = context.evaluator.eval(expression);
        const std::string shown = multi_replace(expression, {{"*", "×"}, {"/", "÷"}});
        scratch.question = shown + "=";
        scratch.answer = answer;
        scratch.solved_line = shown + "=" + answer;
        context.worksheet.append(scratch);
    }
}

}  // namespace

int TemplateAttempt::value() const {
    return to_int(evaluator_.eval(expression_));
}

Generator template_generator(TemplateType type) {
    return [type, filling = PreparedTemplate(type.template_text)](AppContext& context,
                                                                  QuestionTexts& question_texts) {
        select_expressions(type, filling, context.evaluator, question_texts);
        context.state.question_count = static_cast<int>(question_texts.size());
        if (context.state.question_count == 0)
            return;
        evaluate_expressions(context, question_texts);
        finish_worksheet(context, question_texts);
    };
}

}  // namespace qinghe::lower
