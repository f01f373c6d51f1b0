#pragma once
// The free four-operations drill: draw pairwise different numbers, join them with random
// operators, evaluate, keep whole non-negative results within the answer bound (and, when
// asked, every step within it).
//
// check_drill_settings() refuses settings that cannot give a worksheet before anything is
// drawn; run_four_ops_drill() generates, and stops with a message when its attempt bound
// runs out. Each message comes in Chinese for the window, naming its controls, and in
// English for qinghe-cli, naming its options.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/question_model.h"
#include "core/random_engine.h"
#include "core/seeded_batch.h"

namespace qinghe {

struct DrillSettings {
    std::int32_t numbers = 4;                // "编辑框_n元运算"
    std::string operators = "+-";            // signs from "+-*/", "×" and "÷" read as * and /
    std::int32_t minimum = 2;                // "编辑框_最小值"
    std::int32_t maximum = 99;               // "编辑框_最大值"
    std::int32_t answer_bound = 1000;        // "编辑框_答案范围"
    std::int32_t question_count = 100;       // "组合框_出题数量"
    std::int32_t questions_per_column = 25;  // "组合框_每列显示题目数量"
    bool reorder_subtractions = false;       // "选择框_排除小数减大数"
    // Every step of the printed question, not only its answer, a whole number from 0 to the
    // answer bound: each product, quotient, sum and difference as a pupil works them out.
    bool bound_steps = false;             // "选择框_每步不超过范围"
    Dealing dealing = Dealing::as_drawn;  // "选择框_题目不重复"
};

// Why settings give no worksheet, once for each front end.
struct DrillRefusal {
    std::string chinese;  // the window's: names the controls ("元运算", 数字范围 …)
    std::string english;  // qinghe-cli's: names the options (--numbers, --min …)
};

struct DrillOutcome {
    bool ok = false;
    std::string message;  // Chinese, names the offending setting; empty when ok
    std::string english;  // the same in English, for the command line
    Batch batch;          // the four-operations batch when ok, else empty
};

// How long a drill may search before it gives up on settings that admit (almost) no
// acceptable question.
struct DrillLimits {
    std::int64_t max_attempts = 5'000'000;
    std::chrono::milliseconds max_duration{2000};
};

// Largest n and question count the drill takes: beyond them a run could not finish in time.
inline constexpr std::int32_t kMaxDrillNumbers = 1000;
inline constexpr std::int32_t kMaxDrillQuestions = 10000;

// The operator signs in evaluation form ("×" -> "*", "÷" -> "/"), in the order given, or
// nothing when the text holds anything else.
std::optional<std::string> drill_operator_signs(std::string_view operators);

// A clear message for settings that cannot produce a worksheet, or nothing.
std::optional<DrillRefusal> check_drill_settings(const DrillSettings& settings);

// The questions drawn from `random`, with the settings' question count and questions per
// column. Refused settings and runs that exhaust the attempt bound report a message and
// an empty batch.
DrillOutcome run_four_ops_drill(const DrillSettings& settings, RandomEngine& random,
                                const DrillLimits& limits = {});

// More drills of `settings`, each from its seed; settings the drill refuses, or a seed that
// finds too few questions within the limits, throw BatchRefused with the drill's message.
SeededBatchMaker drill_batch_maker(const DrillSettings& settings);

}  // namespace qinghe
