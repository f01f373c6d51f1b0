// The 竖式计算 rows as generators: each question drawn as its one-line content and printed
// in its written form.

#include <algorithm>
#include <string>

#include "core/content_text.h"
#include "core/random_engine.h"
#include "generators/generator_registry.h"
#include "generators/written/written_form.h"
#include "generators/written/written_rows.h"

namespace qinghe {
namespace {

std::size_t line_count(const std::string& text) {
    std::size_t lines = 1;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos;
         at = text.find("\r\n", at + 2))
        ++lines;
    return lines;
}

// Every cell of the sheet gets as many lines as the tallest (a two-digit quotient needs more
// room than a one-digit one), so the first lines of all questions stand level.
void even_out_heights(Batch& batch) {
    std::size_t tallest = 0;
    for (const QuestionRecord& record : batch.records)
        tallest = std::max(tallest, line_count(record.question));
    for (QuestionRecord& record : batch.records)
        for (std::size_t lines = line_count(record.question); lines < tallest; ++lines) {
            record.question += "\r\n";
            record.sheet_content.line_break();
        }
}

// A row of the question engine, always dealt distinct (whatever the caller asks): each question
// drawn as its one-line content and printed as written. The rows write every field they use on
// records of their own, so nothing passes between them and the family's other rows.
Batch written_batch(const FormRow& row, RandomEngine& random, int count) {
    Batch batch;
    batch.shape = SheetShape::written;
    FormDealer dealer(row, true);
    const int questions = count == kRowsOwnCount ? kWrittenBatchSize : count;
    for (int i = 0; i < questions; ++i) {
        QuestionRecord& record = batch.records.emplace_back();
        dealer.next(random, record);
        record.answer_content = written_answer(record.content);
        printed_into(record.answer_content, record.answer);
        record.sheet_content = written_form(record.content);
        printed_into(record.sheet_content, record.question);
    }
    even_out_heights(batch);
    batch.question_count = static_cast<int>(batch.records.size());
    return batch;
}

}  // namespace

void register_written_rows(RowEntries& entries) {
    for (const WrittenCatalogRow& row : written_catalog_rows()) {
        check_form_row(row.row);
        const FormRow& form_row = row.row;
        add_rows(
            entries, row.tab_title, "竖式计算",
            {{row.serial, [&form_row](RandomEngine& random, QuestionRecord&, Dealing, int count) {
                  return written_batch(form_row, random, count);
              }}});
    }
}

}  // namespace qinghe
