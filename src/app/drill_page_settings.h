#pragma once
// Turning the texts and check marks of page 1 into the drill's settings (plain C++).

#include <string>

#include "core/four_ops_drill.h"

namespace qinghe {

// What page 1 shows, as read from its controls; selector texts are those of the chosen
// entry (empty when none is chosen).
struct DrillPageValues {
    std::string numbers;                // "编辑框_n元运算"
    bool add = false;                   // "选择框_加"
    bool subtract = false;              // "选择框_减"
    bool multiply = false;              // "选择框_乘"
    bool divide = false;                // "选择框_除"
    std::string minimum;                // "编辑框_最小值"
    std::string maximum;                // "编辑框_最大值"
    std::string answer_bound;           // "编辑框_答案范围"
    std::string question_count;         // "组合框_出题数量"
    std::string questions_per_column;   // "组合框_每列显示题目数量"
    bool reorder_subtractions = false;  // "选择框_排除小数减大数"
    bool bound_steps = false;           // "选择框_每步不超过范围"
    bool distinct = false;              // "选择框_题目不重复"
};

// Numbers through to_int (no number reads as 0); operators in the order + - * /.
DrillSettings drill_settings_from(const DrillPageValues& page);

}  // namespace qinghe
