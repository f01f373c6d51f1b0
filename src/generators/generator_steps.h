#pragma once
// The steps every grade generator shares.

#include <string>
#include <string_view>

#include "core/question_model.h"

namespace qinghe {

// `printed` as content: its lines as text parts between line breaks.
void set_text_content(Content& content, std::string_view printed);

// A grade batch is always this many questions: a grade sheet's.
inline constexpr int kBatchSize = sheet_shape(SheetShape::grade).most_questions;

// Collects one grade batch, writing each question through the family's record.
class BatchBuilder {
  public:
    explicit BatchBuilder(QuestionRecord& family_record) : record_(family_record) {
        batch_.records.reserve(kBatchSize);
    }

    // A record joins the batch: the family record's fields with this question and answer
    // (which the family record holds of the last question once the batch is finished).
    void emit(const std::string& question, const std::string& answer);
    // The same with texts the caller has no more use for (best when they were made at their
    // size: texts built up piece by piece are better copied to their size).
    void emit_moved(std::string question, std::string answer);
    // Also sets the record's solved_line.
    void emit(const std::string& question, const std::string& answer,
              const std::string& solved_line);

    // The batch on a sheet of `shape`: question_count is the number of records.
    Batch finish(SheetShape shape = SheetShape::grade);

  private:
    QuestionRecord& record_;
    Batch batch_;
};

}  // namespace qinghe
