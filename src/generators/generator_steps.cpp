#include "generators/generator_steps.h"

#include <utility>

namespace qinghe {

namespace {

// The family record's fields other than the question and answer, mostly empty: copied only
// when they are not.
void copy_family_fields(const QuestionRecord& family, QuestionRecord& added) {
    for (const auto field : {&QuestionRecord::expression, &QuestionRecord::solved_line,
                             &QuestionRecord::inline_question, &QuestionRecord::inline_answer}) {
        if (!(family.*field).empty())
            added.*field = family.*field;
    }
}

}  // namespace

void BatchBuilder::emit(const std::string& question, const std::string& answer) {
    // Copied, not moved: the texts' own storage goes back to the allocator at once and is
    // found again for the next question's texts.
    record_.question = question;
    record_.answer = answer;
    batch_.records.push_back(record_);
}

void BatchBuilder::emit_moved(std::string question, std::string answer) {
    QuestionRecord& added = batch_.records.emplace_back();
    added.question = std::move(question);
    added.answer = std::move(answer);
    copy_family_fields(record_, added);
}

void BatchBuilder::emit(const std::string& question, const std::string& answer,
                        const std::string& solved_line) {
    record_.solved_line = solved_line;
    emit(question, answer);
}

Batch BatchBuilder::finish(SheetShape shape) {
    if (!batch_.records.empty()) {
        record_.question = batch_.records.back().question;
        record_.answer = batch_.records.back().answer;
    }
    batch_.question_count = static_cast<int>(batch_.records.size());
    batch_.shape = shape;
    return std::move(batch_);
}

}  // namespace qinghe
