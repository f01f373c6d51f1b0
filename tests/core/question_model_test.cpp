// Loading a batch where the print window reads it: its shape, the pending layout, and the
// drill's column depth only from a drill batch.

#include "core/question_model.h"

#include <gtest/gtest.h>

namespace qinghe {
namespace {

Batch batch_of(SheetShape shape, int count, int per_column = 0) {
    Batch batch;
    batch.shape = shape;
    batch.records.assign(static_cast<std::size_t>(count), QuestionRecord{"", "q", "a", ""});
    batch.question_count = count;
    batch.questions_per_column = per_column;
    return batch;
}

TEST(LoadBatch, TheStateTakesTheShapeOfEachBatchLoaded) {
    WorksheetList list;
    WorksheetState state;
    load_batch(batch_of(SheetShape::drill, 40, 10), list, state);
    EXPECT_EQ(state.shape, SheetShape::drill);
    EXPECT_EQ(state.questions_per_column, 10);

    state.layout_pending = false;
    load_batch(batch_of(SheetShape::written, 20), list, state);
    EXPECT_EQ(list.size(), 20);
    EXPECT_EQ(state.question_count, 20);
    EXPECT_TRUE(state.layout_pending);
    EXPECT_EQ(state.shape, SheetShape::written);

    // The next grade batch is laid out 25 a column again, not as written calculation.
    load_batch(batch_of(SheetShape::grade, 100), list, state);
    EXPECT_EQ(list.size(), 100);
    EXPECT_EQ(state.shape, SheetShape::grade);
}

}  // namespace
}  // namespace qinghe
