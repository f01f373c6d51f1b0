#pragma once
// The shapes a worksheet takes, in one table. A batch names its shape; the table says how
// many questions such a sheet holds, how many stand in one column, how tall and how wide a
// question cell is and how the answer key reads. The layout, the print window, the CLI,
// class sets and the workbook read it; a new kind of sheet is one more entry.

#include <array>
#include <string_view>

namespace qinghe {

enum class SheetShape { drill, grade, written, fraction, sentence };

// What a key cell shows of a question's answer.
enum class AnswerKey {
    answer,            // the answer as its row writes it ("7", ">", "1/2")
    result_with_unit,  // the result and its unit, as its row writes them ("7支")
};

struct SheetShapeEntry {
    SheetShape shape;
    std::string_view name;
    // Questions a sheet holds, as its generators deal them; 0 and 0: as many as the drill's
    // settings ask for.
    int fewest_questions;
    int most_questions;
    // Questions one column holds; 0: as many as the batch says (the drill's setting).
    int per_column;
    // How tall a question cell is, in lines of its font: 1 a line, 3 a stacked fraction or a
    // question with two lines to write on; 0 as many as its text brings (written
    // calculation). A sheet of cells taller than one line is previewed portrait, its
    // question rows at least the tall row height.
    int cell_lines;
    // The width of a question column in pixels; 0 fits the column to its widest question.
    // A column of fixed width wraps its questions inside it and never widens.
    int question_width;
    // Lines below each question for the pupil to write on, each its own line of the cell.
    std::string_view room_below;
    AnswerKey answer_key;

    bool tall() const { return cell_lines > 1; }
    bool wraps() const { return question_width > 0; }
};

inline constexpr std::array<SheetShapeEntry, 5> kSheetShapes = {{
    {SheetShape::drill, "drill", 0, 0, 0, 1, 0, "", AnswerKey::answer},
    {SheetShape::grade, "grade", 100, 100, 25, 1, 0, "", AnswerKey::answer},
    {SheetShape::written, "written", 20, 20, 5, 0, 0, "", AnswerKey::answer},
    {SheetShape::fraction, "fraction", 100, 100, 25, 3, 0, "", AnswerKey::answer},
    {SheetShape::sentence, "sentence", 10, 20, 10, 3, 200, "列式：\r\n答：",
     AnswerKey::result_with_unit},
}};

constexpr const SheetShapeEntry& sheet_shape(SheetShape shape) {
    for (const SheetShapeEntry& entry : kSheetShapes)
        if (entry.shape == shape)
            return entry;
    return kSheetShapes[1];
}

}  // namespace qinghe
