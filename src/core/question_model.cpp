/*
 * Copies a generated batch into the shared list and state, and gathers it from them again.
 */
#include "core/question_model.h"

namespace qinghe {

void load_batch(const Batch& batch, WorksheetList& list, WorksheetState& state) {
    // append() only adds, so the previous batch's records must go first.
    list.clear();
    for (const QuestionRecord& record : batch.records)
        list.append(record);
    state.question_count = batch.question_count;
    // Other shapes leave the earlier drill's depth in the state, and loaded_batch() returns that
    // value.
    if (batch.shape == SheetShape::drill)
        state.questions_per_column = batch.questions_per_column;
    state.shape = batch.shape;
    state.title = batch.title;
    state.sections = batch.sections;
    state.layout_pending = true;
}

Batch loaded_batch(const WorksheetList& list, const WorksheetState& state) {
    Batch batch;
    batch.records = list.records();
    batch.question_count = state.question_count;
    batch.questions_per_column = state.questions_per_column;
    batch.shape = state.shape;
    batch.title = state.title;
    batch.sections = state.sections;
    return batch;
}

}  // namespace qinghe
