#pragma once
// Runs one grade generator the way the dispatch does, with a print window that only
// captures the worksheet it is handed.

#include <cstdint>
#include <string>
#include <vector>

#include "core/question_model.h"
#include "generators/generator_registry.h"

namespace qinghe::testing {

struct CapturedBatch {
    std::vector<QuestionRecord> records;  // as the print window saw them
    QuestionTexts question_texts;
    int question_count = 0;
    bool grade_pending = false;
    int windows_opened = 0;
};

// The registry of every generator, built once for the test run.
const GeneratorRegistry& lower_registry();

CapturedBatch run_generator(const std::string& key, std::uint64_t seed);

// Every record of `batches` runs of the generator, seeds 1 … batches.
std::vector<QuestionRecord> run_batches(const std::string& key, int batches);

// The whole numbers in a text, in order ("12+3=15" gives 12, 3, 15).
std::vector<int> numbers_in(const std::string& text);

// The four terms of a number-order question ("40,30,(    ),10"), the blank filled with the
// answer.
std::vector<int> number_order_terms(const QuestionRecord& record);

}  // namespace qinghe::testing
