#include "generators/generator_steps.h"

#include <utility>

namespace qinghe {

void BatchBuilder::emit(std::string question, std::string answer) {
    batch_.records.push_back({.expression = record_.expression,
                              .question = std::move(question),
                              .answer = std::move(answer),
                              .solved_line = record_.solved_line,
                              .inline_question = record_.inline_question,
                              .inline_answer = record_.inline_answer});
}

void BatchBuilder::emit(std::string question, std::string answer, const std::string& solved_line) {
    record_.solved_line = solved_line;
    emit(std::move(question), std::move(answer));
}

Batch BatchBuilder::finish(bool tall_rows) {
    if (!batch_.records.empty()) {
        record_.question = batch_.records.back().question;
        record_.answer = batch_.records.back().answer;
    }
    batch_.question_count = static_cast<int>(batch_.records.size());
    batch_.layout = BatchLayout::grade;
    batch_.tall_rows = tall_rows && !batch_.records.empty();
    return std::move(batch_);
}

}  // namespace qinghe
