#pragma once
// The free four-operations drill: draw pairwise different numbers, join them with random
// operators, evaluate, keep whole non-negative results within the answer bound.

#include <cstdint>
#include <optional>
#include <string>

#include "core/question_model.h"

namespace qinghe {

struct DrillSettings {
    std::int32_t numbers = 4;            // "编辑框_n元运算"
    std::string operators = "+-";        // from the four operator boxes, in + - * / order
    std::int32_t minimum = 2;            // "编辑框_最小值"
    std::int32_t maximum = 99;           // "编辑框_最大值"
    std::int32_t answer_bound = 1000;    // "编辑框_答案范围"
    std::int32_t question_count = 100;   // "组合框_出题数量"
    std::int32_t questions_per_column = 25;  // "组合框_每列显示题目数量"
    bool reorder_subtractions = false;   // "选择框_排除小数减大数"
};

struct DrillOutcome {
    bool ok = false;
    std::string message;  // Chinese, names the offending setting; empty when ok
};

// A clear message for settings that cannot produce a worksheet, or nothing.
std::optional<std::string> check_drill_settings(const DrillSettings& settings);

// Clears `list`, sets question_count and questions_per_column, and appends the accepted
// questions. Refused settings and runs that exhaust the attempt bound report a message.
DrillOutcome run_four_ops_drill(const DrillSettings& settings, WorksheetList& list,
                                WorksheetState& state);

}  // namespace qinghe
