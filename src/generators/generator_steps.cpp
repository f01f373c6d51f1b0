/*
 * Builds a batch record by record while carrying state between batches in the family's record.
 * add() hands out a new record, the caller fills it, solve_last() may then join its texts, and
 * finish() saves the last question and gives the batch away.
 */
#include "generators/generator_steps.h"

#include <utility>

namespace qinghe {

QuestionRecord& BatchBuilder::add() {
    QuestionRecord& added = batch_.records.emplace_back();
    // The family record's other fields, mostly empty: copied only when they are not.
    if (!record_.expression.empty())
        added.expression = record_.expression;
    if (!record_.solved_line.empty())
        added.solved_line = record_.solved_line;
    return added;
}

void BatchBuilder::solve_last() {
    QuestionRecord& last = batch_.records.back();
    // Needs question and answer already filled in: "3+4=" and "7" give "3+4=7".
    record_.solved_line = last.question;
    record_.solved_line += last.answer;
    last.solved_line = record_.solved_line;
}

Batch BatchBuilder::finish(SheetShape shape) {
    // An empty batch leaves the family record as it was.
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
