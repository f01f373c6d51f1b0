#pragma once
// The steps every grade generator shares.

#include <string>

#include "core/app_context.h"
#include "generators/generator_registry.h"

namespace qinghe {

// Records one finished question: the scratch record's answer and question are set, a copy
// goes to the worksheet, and (unless append_text is false) the text to question_texts.
void emit_question(AppContext& context, QuestionRecord& scratch, QuestionTexts& question_texts,
                   const std::string& question, const std::string& answer, bool append_text = true);

// question_count := the size of question_texts (or of the worksheet when count_worksheet);
// a non-empty batch sets grade_pending and opens the print window.
void finish_worksheet(AppContext& context, const QuestionTexts& question_texts,
                      bool count_worksheet = false);

// A grade batch is always this many questions.
inline constexpr int kBatchSize = 100;

}  // namespace qinghe
