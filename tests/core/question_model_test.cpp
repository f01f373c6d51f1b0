// Loading a batch where the print window reads it: the pending flag of its layout, and the
// written layout only for the batch that asks for it.

#include "core/question_model.h"

#include <gtest/gtest.h>

namespace qinghe {
namespace {

Batch batch_of(BatchLayout layout, int count) {
    Batch batch;
    batch.layout = layout;
    batch.records.assign(static_cast<std::size_t>(count), QuestionRecord{"", "q", "a", ""});
    batch.question_count = count;
    return batch;
}

TEST(LoadBatch, WrittenLayoutIsPendingOnlyForAWrittenBatch) {
    WorksheetList list;
    WorksheetState state;
    load_batch(batch_of(BatchLayout::written, 20), list, state);
    EXPECT_EQ(list.size(), 20);
    EXPECT_EQ(state.question_count, 20);
    EXPECT_TRUE(state.grade_pending);
    EXPECT_FALSE(state.four_ops_pending);
    EXPECT_TRUE(state.written_layout);

    // The next grade batch is laid out 25 a column again, not as written calculation.
    state.grade_pending = false;
    load_batch(batch_of(BatchLayout::grade, 100), list, state);
    EXPECT_EQ(list.size(), 100);
    EXPECT_TRUE(state.grade_pending);
    EXPECT_FALSE(state.written_layout);
}

}  // namespace
}  // namespace qinghe
