#pragma once
// The one-line form of a question and of its answer, for machine-readable output.
//
// Worksheet texts are laid out for the page: comparison boxes with spaces around them,
// blanks of several spaces, fractions stacked over three lines. The one-line form writes
// the same question plainly: fractions as a/b, numbers and operators as printed, a blank as
// "( )", a comparison box as "□", no other spaces; comparison answers as ">", "<" or "=".
// A generator whose sheet text cannot be read back this way (written calculation in
// columns, for instance) sets the record's inline texts itself.

#include <string>
#include <string_view>

#include "core/question_model.h"

namespace qinghe {

// The one-line form of a printed question or answer text. Three lines whose middle line
// holds fraction bars ("━" or "━━") are read as stacked fractions: the i-th bar takes the
// i-th number of the top line over the i-th number of the bottom line.
std::string inline_text(std::string_view printed);

// The record's own inline texts, or the ones read from its question and answer.
std::string inline_question_of(const QuestionRecord& record);
std::string inline_answer_of(const QuestionRecord& record);

}  // namespace qinghe
