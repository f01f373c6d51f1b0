// 每步不超过范围: with the option every step of a printed drill question is a whole number
// from 0 to the answer bound, worked out here by the expression evaluator on each partial
// product and each partial sum; without it, the same settings show steps that leave it.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/expression_evaluator.h"
#include "core/four_ops_drill.h"
#include "core/multi_replace.h"
#include "core/number_text.h"
#include "core/random_engine.h"

namespace qinghe {
namespace {

// The pieces of a question of numbers from 0 up: "3+4×5-6=" gives the terms "3", "4*5",
// "6" and the signs between them.
struct Pieces {
    std::vector<std::string> terms;
    std::string signs;
};
Pieces pieces_of(const std::string& question) {
    const std::string expression =
        multi_replace(question.substr(0, question.rfind('=')), {{"×", "*"}, {"÷", "/"}});
    Pieces pieces;
    pieces.terms.emplace_back();
    for (const char c : expression) {
        if (c == '+' || c == '-') {
            pieces.signs.push_back(c);
            pieces.terms.emplace_back();
        } else {
            pieces.terms.back().push_back(c);
        }
    }
    return pieces;
}

// The results of every step: each product or quotient inside a term, from its left, and
// each sum or difference of the terms, from the left; all as the evaluator gives them.
std::vector<std::string> step_results(const std::string& question) {
    const ExpressionEvaluator evaluator;
    const Pieces pieces = pieces_of(question);
    std::vector<std::string> results;
    std::vector<std::string> term_values;
    for (const std::string& term : pieces.terms) {
        std::string prefix;
        for (const char c : term + "*") {
            if ((c == '*' || c == '/') && prefix.find_first_of("*/") != std::string::npos)
                results.push_back(evaluator.eval(prefix));
            prefix.push_back(c);
        }
        term_values.push_back(evaluator.eval(term));
    }
    std::string running = term_values[0];
    for (std::size_t i = 0; i < pieces.signs.size(); ++i) {
        running = evaluator.eval(running + pieces.signs[i] + term_values[i + 1]);
        results.push_back(running);
    }
    return results;
}

// A step's result is plain digits (whole, not negative) within the bound.
bool within(const std::string& result, std::int32_t bound) {
    return !result.empty() && result.size() <= 10 &&
           result.find_first_not_of("0123456789") == std::string::npos &&
           std::stoll(result) <= bound;
}

struct Case {
    const char* name;
    DrillSettings settings;
};

DrillSettings settings_of(const char* ops, std::int32_t numbers, std::int32_t minimum,
                          std::int32_t maximum, std::int32_t bound, bool reorder) {
    DrillSettings s;
    s.operators = ops;
    s.numbers = numbers;
    s.minimum = minimum;
    s.maximum = maximum;
    s.answer_bound = bound;
    s.reorder_subtractions = reorder;
    s.question_count = 60;
    return s;
}

const Case kCases[] = {
    {"within 20, subtractions last", settings_of("+-", 3, 1, 15, 20, true)},
    {"the defaults within 100", settings_of("+-", 4, 2, 99, 100, true)},
    {"chains of subtractions", settings_of("-", 5, 2, 50, 20, false)},
    {"all four signs", settings_of("+-*/", 3, 2, 99, 1000, false)},
    {"products and quotients", settings_of("*/", 3, 2, 20, 100, false)},
};

// Steps that leave 0 … bound (or are no whole number) over `seeds` batches.
int steps_outside(DrillSettings settings, bool bound_steps, int seeds) {
    settings.bound_steps = bound_steps;
    int outside = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
        RandomEngine random(static_cast<std::uint64_t>(seed));
        const DrillOutcome outcome = run_four_ops_drill(settings, random);
        EXPECT_TRUE(outcome.ok) << outcome.english;
        EXPECT_EQ(outcome.batch.records.size(), static_cast<std::size_t>(settings.question_count));
        for (const QuestionRecord& record : outcome.batch.records) {
            const std::vector<std::string> results = step_results(record.question);
            for (const std::string& result : results)
                outside += within(result, settings.answer_bound) ? 0 : 1;
            // The question as printed is worth its answer.
            if (!results.empty()) {
                EXPECT_EQ(results.back(), record.answer) << record.question;
            }
        }
    }
    return outside;
}

TEST(DrillBoundSteps, EveryStepStaysWithinTheBoundOnlyWithTheOption) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(steps_outside(c.settings, true, 20), 0);
        EXPECT_GT(steps_outside(c.settings, false, 20), 0) << "the option changes nothing here";
    }
}

TEST(DrillBoundSteps, SettingsWhoseStepsCannotStayWithinStopWithTheOptionsName) {
    // The answer a + b − c can be small, but with the subtractions last a + b comes first.
    DrillSettings settings = settings_of("+-", 3, 60, 99, 70, true);
    settings.bound_steps = true;
    RandomEngine random(1);
    const DrillOutcome outcome = run_four_ops_drill(
        settings, random, {.max_attempts = 20000, .max_duration = std::chrono::seconds(30)});
    EXPECT_FALSE(outcome.ok);
    EXPECT_NE(outcome.message.find("每步不超过范围"), std::string::npos) << outcome.message;
    EXPECT_NE(outcome.english.find("--bound-steps"), std::string::npos) << outcome.english;
}

}  // namespace
}  // namespace qinghe
