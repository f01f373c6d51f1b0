#include "core/question_model.h"

namespace qinghe {

void load_batch(const Batch& batch, WorksheetList& list, WorksheetState& state) {
    list.clear();
    for (const QuestionRecord& record : batch.records)
        list.append(record);
    state.question_count = batch.question_count;
    if (batch.layout == BatchLayout::four_ops) {
        state.questions_per_column = batch.questions_per_column;
        state.four_ops_pending = true;
    } else {
        state.grade_pending = true;
    }
    state.written_layout = batch.layout == BatchLayout::written;
    if (batch.tall_rows)
        state.tall_rows_pending = true;
}

}  // namespace qinghe
