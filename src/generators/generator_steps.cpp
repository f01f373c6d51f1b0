#include "generators/generator_steps.h"

#include <utility>

namespace qinghe {

void BatchBuilder::emit(std::string question, std::string answer) {
    QuestionRecord& added = batch_.records.emplace_back();
    added.question = std::move(question);
    added.answer = std::move(answer);
    // The family record's other fields are mostly empty: copied only when they are not.
    for (const auto field : {&QuestionRecord::expression, &QuestionRecord::solved_line,
                             &QuestionRecord::inline_question, &QuestionRecord::inline_answer}) {
        if (!(record_.*field).empty())
            added.*field = record_.*field;
    }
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
