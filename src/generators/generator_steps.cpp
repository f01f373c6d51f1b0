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

void set_text_content(Content& content, std::string_view printed) {
    content.clear();
    for (std::size_t at = printed.find("\r\n"); at != std::string_view::npos;
         at = printed.find("\r\n")) {
        content.text(printed.substr(0, at)).line_break();
        printed.remove_prefix(at + 2);
    }
    content.text(printed);
}

void BatchBuilder::emit(const std::string& question, const std::string& answer) {
    // Copied, not moved: the texts' own storage goes back to the allocator at once and is
    // found again for the next question's texts.
    record_.question = question;
    record_.answer = answer;
    set_text_content(record_.content, question);
    set_text_content(record_.answer_content, answer);
    batch_.records.push_back(record_);
}

void BatchBuilder::emit_moved(std::string question, std::string answer) {
    QuestionRecord& added = batch_.records.emplace_back();
    set_text_content(added.content, question);
    set_text_content(added.answer_content, answer);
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
        record_.content = batch_.records.back().content;
        record_.answer_content = batch_.records.back().answer_content;
    }
    batch_.question_count = static_cast<int>(batch_.records.size());
    batch_.shape = shape;
    return std::move(batch_);
}

}  // namespace qinghe
