/*
 * Runs a template type in two phases: select_expressions first collects a full batch of accepted
 * expressions, and only then is each one evaluated and emitted. The random engine is used in the
 * first phase alone, and one evaluator serves both the tests and the answers.
 */
#include "generators/lower/template_batch.h"

#include <optional>
#include <string>

#include "core/multi_replace.h"
#include "core/number_text.h"
#include "core/pattern_matcher.h"
#include "generators/generator_steps.h"
#include "generators/lower/fill_template.h"
#include "generators/sampling.h"

namespace qinghe::lower {

namespace {

// One attempt of the selection phase: the kept expression, or nothing.
std::optional<std::string> select_once(RandomEngine& random, const TemplateType& type,
                                       const PreparedTemplate& filling, PatternMatcher& matcher,
                                       const ExpressionEvaluator& evaluator) {
    std::string expression = filling.fill(random, type.lowest_digit);
    if (type.pattern.empty())
        return expression;
    matcher.execute(type.pattern, expression);
    if (matcher.match_count() == 0)
        return std::nullopt;
    // The form is drawn only once the pattern has matched, and a form beyond the number of matches
    // discards the attempt. With a single form the whole filling is kept, and match 1 just
    // supplies the digits.
    const int form = type.forms > 1 ? random_between(random, 1, type.forms) : 1;
    if (type.forms > 1) {
        if (form > matcher.match_count())
            return std::nullopt;
        expression = matcher.match_text(form);
    }
    // The attempt holds a view of `expression`, so it has to be built after the chosen match has
    // replaced that string.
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

std::vector<std::string> select_expressions(RandomEngine& random, const TemplateType& type,
                                            const PreparedTemplate& filling,
                                            const ExpressionEvaluator& evaluator) {
    // One matcher serves all attempts; each reads its matches before the next execute.
    PatternMatcher matcher;
    std::vector<std::string> expressions;
    expressions.reserve(kBatchSize);
    for (int accepted = 0; accepted < kBatchSize; ++accepted) {
        expressions.push_back(
            *draw_until([&] { return select_once(random, type, filling, matcher, evaluator); },
                        [](const std::optional<std::string>& kept) { return kept.has_value(); }));
    }
    return expressions;
}

}  // namespace

int TemplateAttempt::value() const {
    return to_int(evaluator_.eval(expression_));
}

Generator template_generator(TemplateType type) {
    // The template is prepared once and reused by every run. The copied type still holds views, so
    // its template and pattern texts must outlive the generator.
    return [type, filling = PreparedTemplate(type.template_text)](RandomEngine& random,
                                                                  QuestionRecord& family_record) {
        const ExpressionEvaluator evaluator;
        BatchBuilder builder(family_record);
        for (const std::string& expression : select_expressions(random, type, filling, evaluator)) {
            const std::string answer = evaluator.eval(expression);
            // The evaluator gets * and /, and only the shown text is converted: 12/4 is evaluated
            // as it stands but printed as 12÷4=.
            const std::string shown = multi_replace(expression, {{"*", "×"}, {"/", "÷"}});
            builder.emit(shown + "=", answer, shown + "=" + answer);
        }
        return builder.finish();
    };
}

}  // namespace qinghe::lower
