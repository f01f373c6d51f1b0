#pragma once
// The sections of a composed paper (组卷): one batch holding the records of several rows in
// order, each run of them with the sheet shape, heading and points of its own row.

#include <string>

#include "core/sheet_shape.h"

namespace qinghe {

struct BatchSection {
    // The row the section was made from: its catalog key, or the drill's section text.
    std::string key;
    // "一、20以内的进位加法（每题2分，共40分）": the line above its questions.
    std::string heading;
    int first = 0;  // the section's first record in the batch, 0-based
    int count = 0;  // its records
    SheetShape shape = SheetShape::grade;
    int per_column = 0;  // questions to a column; 0: its shape's own
    int points = 0;      // per question; 0: the section carries none
};

}  // namespace qinghe
