#pragma once
// The steps every grade generator shares.

#include "core/question_model.h"

namespace qinghe {

// A grade batch is always this many questions: a grade sheet's.
inline constexpr int kBatchSize = sheet_shape(SheetShape::grade).most_questions;

// Collects one grade batch, writing each question through the family's record.
class BatchBuilder {
  public:
    explicit BatchBuilder(QuestionRecord& family_record) : record_(family_record) {
        batch_.records.reserve(kBatchSize);
    }

    // A record joins the batch: the family record's fields other than the question's,
    // for the caller to give it its question (content and texts). The family record holds
    // the last question once the batch is finished.
    QuestionRecord& add();
    // The record just added is also printed as its question followed by its answer; the
    // family record keeps that line for the records after it.
    void solve_last();

    // The batch on a sheet of `shape`: question_count is the number of records.
    Batch finish(SheetShape shape = SheetShape::grade);

  private:
    QuestionRecord& record_;
    Batch batch_;
};

}  // namespace qinghe
