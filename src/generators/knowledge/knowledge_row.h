#pragma once
// A 知识运用 row: the kinds of exercise its unit sets (填空, 判断, 选择, 比大小, 连线,
// 解决问题 …), each a function writing one question of that kind with its answer, and each
// kind's share of a sheet. knowledge_generator() deals a sheet of them:
//   - each kind gets its share of the questions (exercise_counts), at least one while the
//     count allows, and the kinds follow each other in the row's order, as a 练习册 groups
//     them;
//   - no question comes twice in a sheet while its kind still finds new ones (a question is
//     known by content_key, so two pictures with the same words differ), and never the same
//     question twice in a row.
// A row is written as a table of its kinds:
//
//     KnowledgeRow{.exercises = {{"填空", 3, read_numbers}, {"判断", 1, judge_readings}}}

#include <functional>
#include <string_view>
#include <vector>

#include "core/random_engine.h"
#include "core/sheet_shape.h"
#include "generators/form_engine.h"
#include "generators/generator_registry.h"

namespace qinghe {

// Writes one question of a kind, drawing what it needs from the engine.
using ExerciseMaker = std::function<Question(RandomEngine& random)>;

struct Exercise {
    std::string_view kind;  // what a teacher calls it: "填空", "判断", "选择" …
    int share = 1;          // of the sheet, against the other kinds' shares; at least 1
    ExerciseMaker make;
};

struct KnowledgeRow {
    std::vector<Exercise> exercises;
    SheetShape shape = SheetShape::fill_in;
    // The questions of the row's own sheet; 0: the most its shape holds.
    int count = 0;
};

// How many of `count` questions each exercise gets: in proportion to the shares (the
// largest remainders get the ones left over, the earlier kind first on a tie), every kind at
// least one while there are as many questions as kinds.
std::vector<int> exercise_counts(const std::vector<Exercise>& exercises, int count);

// The generator of a row. A row without exercises, or with a share below 1 or an exercise
// without its function, is a programming error: std::logic_error.
Generator knowledge_generator(KnowledgeRow row);
RowEntry knowledge_entry(int serial, KnowledgeRow row);

}  // namespace qinghe
