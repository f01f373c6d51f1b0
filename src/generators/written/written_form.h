#pragma once
// Written calculation (竖式) as it stands on paper, laid out from a question's one-line
// content: whole numbers with the operators + - × ÷ between them, then "=".
//
// "23+34+38="            "13÷4="           "145×23="
//      23                                       145
//    + 34                   ━━━              ×    23
//    ━━━━                4) 13               ━━━━━━
//    (result)               (working)        (working)
//    + 38
//    ━━━━
//    (result)
//
// Lines are joined by CR LF, like the stacked fractions. Every line that holds text is
// equally wide in the sheet's monospace face (an ASCII character is one column, any other
// two), so digits stand under digits whether the cell is aligned left, centred or right.
// Operands are right-aligned, the operator stands at the left of its operand, "━" draws the
// rule, and the empty lines below each rule are the room for the working and the result.
// A chain of additions and subtractions is done in steps, each below the one before.

#include <string_view>

#include "core/content.h"

namespace qinghe {

// The written form of a+b=, a-b-c=, a+b-c=, a×b= or a÷b= (whole numbers, no sign), as lines
// of content: each operand line its operator, the spaces and the number, a rule line, empty
// lines of room. Any other content is a programming error and throws std::invalid_argument.
Content written_form(const Content& one_line);

// The result of the same question: the value, or for a division the quotient with its
// remainder as pupils write it ("3……1").
Content written_answer(const Content& one_line);

// Columns of one line in the sheet's monospace face.
int text_columns(std::string_view line);

}  // namespace qinghe
