#pragma once
// The shapes a worksheet takes, in one table. A batch names its shape; the table says how
// many questions such a sheet holds, how many stand in one column, how tall and how wide a
// question cell is and how the answer key reads. The layout, the print window, the CLI,
// class sets and the workbook read it; a new kind of sheet is one more entry.

#include <array>
#include <cstddef>
#include <string_view>

namespace qinghe {

enum class SheetShape { drill, grade, written, fraction, sentence, fill_in };

// What a key cell shows of a question's answer.
enum class AnswerKey {
    answer,            // the answer as its row writes it ("7", ">", "1/2")
    result_with_unit,  // the result and its unit, as its row writes them ("7支")
};

struct SheetShapeEntry {
    SheetShape shape = SheetShape::grade;
    // Questions a sheet holds, as its generators deal them; 0 and 0: as many as the drill's
    // settings ask for.
    int fewest_questions = 0;
    int most_questions = 0;
    // Questions one column holds; 0: as many as the batch says (the drill's setting).
    int per_column = 0;
    // How tall a question cell is, in lines of its font: 1 a line, 3 a stacked fraction or a
    // question with two lines to write on; 0 as many as its text brings (written
    // calculation). A sheet of cells taller than one line is previewed portrait, its
    // question rows at least the tall row height.
    int cell_lines = 1;
    // The width of a question column in pixels; 0 fits the column to its widest question.
    // A column of fixed width wraps its questions inside it and never widens.
    int question_width = 0;
    // Lines below each question for the pupil to write on, each its own line of the cell.
    std::string_view room_below = {};
    // The questions start left-aligned whatever the alignment boxes hold (a later click on
    // either box applies the boxes).
    bool starts_left_aligned = true;
    AnswerKey answer_key = AnswerKey::answer;

    bool tall() const { return cell_lines > 1; }
    bool wraps() const { return question_width > 0; }
};

inline constexpr std::array<SheetShapeEntry, 6> kSheetShapes = {{
    {.shape = SheetShape::drill, .starts_left_aligned = false},
    {.shape = SheetShape::grade, .fewest_questions = 100, .most_questions = 100, .per_column = 25},
    {.shape = SheetShape::written,
     .fewest_questions = 20,
     .most_questions = 20,
     .per_column = 5,
     .cell_lines = 0},
    {.shape = SheetShape::fraction,
     .fewest_questions = 100,
     .most_questions = 100,
     .per_column = 25,
     .cell_lines = 3},
    {.shape = SheetShape::sentence,
     .fewest_questions = 10,
     .most_questions = 20,
     .per_column = 10,
     .cell_lines = 3,
     .question_width = 200,
     .room_below = "列式：\r\n答：",
     .answer_key = AnswerKey::result_with_unit},
    // Fill-ins, true-or-false, choices and pairs to match: a question of a line or two,
    // wrapped inside its column, two a row, with its blanks to write in.
    {.shape = SheetShape::fill_in,
     .fewest_questions = 10,
     .most_questions = 20,
     .per_column = 10,
     .cell_lines = 2,
     .question_width = 260},
}};

constexpr bool shapes_in_their_order() {
    for (std::size_t i = 0; i < kSheetShapes.size(); ++i)
        if (static_cast<std::size_t>(kSheetShapes[i].shape) != i)
            return false;
    return true;
}
static_assert(shapes_in_their_order(), "one entry per shape, in the order of SheetShape");

constexpr const SheetShapeEntry& sheet_shape(SheetShape shape) {
    return kSheetShapes[static_cast<std::size_t>(shape)];
}

}  // namespace qinghe
