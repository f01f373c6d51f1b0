#pragma once
// How qinghe-cli prints a batch of questions: the JSON array of the four record texts, or
// one "question<TAB>answer" line per question.

#include <string>
#include <string_view>
#include <vector>

#include "core/question_model.h"

namespace qinghe::cli {

// `"questions": [...]` as a JSON member, records in order.
std::string json_questions_member(const std::vector<QuestionRecord>& records);

// One line per question; a line break inside a text (stacked fractions) is written as \n
// so that every question stays on its line.
std::string text_lines(const std::vector<QuestionRecord>& records);

// CR LF pairs and lone CR or LF written as the two characters \n, for line-based output.
std::string with_escaped_line_ends(std::string_view text);

// "qinghe-cli COMMAND: message" on stderr; returns the exit status 2.
int refuse(const std::string& command, const std::string& message);

}  // namespace qinghe::cli
