#include "generators/generator_steps.h"


namespace qinghe {

void BatchBuilder::emit(const std::string& question, const std::string& answer) {
    // Copied, not moved: the texts' own storage goes back to the allocator at once and is
    // found again for the next question's texts.
    QuestionRecord& added = batch_.records.emplace_back();
    added.question = question;
    added.answer = answer;
    // The family record's other fields are mostly empty: copied only when they are not.
    for (const auto field : {&QuestionRecord::expression, &QuestionRecord::solved_line,
                             &QuestionRecord::inline_question, &QuestionRecord::inline_answer}) {
        if (!(record_.*field).empty())
            added.*field = record_.*field;
    }
}

void BatchBuilder::emit(const std::string& question, const std::string& answer,
                        const std::string& solved_line) {
    record_.solved_line = solved_line;
    emit(question, answer);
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
