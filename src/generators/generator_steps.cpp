#include "generators/generator_steps.h"

namespace qinghe {

void emit_question(AppContext& context, QuestionRecord& scratch, QuestionTexts& question_texts,
                   const std::string& question, const std::string& answer, bool append_text) {
    scratch.answer = answer;
    scratch.question = question;
    context.worksheet.append(scratch);
    if (append_text)
        question_texts.push_back(question);
}

void finish_worksheet(AppContext& context, const QuestionTexts& question_texts,
                      bool count_worksheet) {
    context.state.question_count =
        count_worksheet ? context.worksheet.size() : static_cast<int>(question_texts.size());
    if (context.state.question_count == 0)
        return;
    context.state.grade_pending = true;
    context.open_print_window();
}

}  // namespace qinghe
