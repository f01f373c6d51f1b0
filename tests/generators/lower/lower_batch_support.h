#pragma once
// Lower-grade test helpers over the shared batch capture: many seeded batches at once, and
// the numbers read back out of question texts.

#include <cstdint>
#include <string>
#include <vector>

#include "core/question_model.h"
#include "generators/generator_registry.h"
#include "support/batch_capture.h"

namespace qinghe::testing {

// Every record of `batches` runs of the generator, seeds 1 … batches.
std::vector<QuestionRecord> run_batches(const std::string& key, int batches);

// The whole numbers in a text, in order ("12+3=15" gives 12, 3, 15).
std::vector<int> numbers_in(const std::string& text);

// The four terms of a number-order question ("40,30,(    ),10"), the blank filled with the
// answer.
std::vector<int> number_order_terms(const QuestionRecord& record);

}  // namespace qinghe::testing
