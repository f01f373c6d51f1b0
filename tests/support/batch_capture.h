#pragma once
// Runs one grade generator the way the dispatch does, in a context of its own whose print
// window only captures what it is handed.

#include <cstdint>
#include <string>
#include <vector>

#include "core/question_model.h"
#include "generators/generator_registry.h"

namespace qinghe::testing {

struct CapturedBatch {
    std::vector<QuestionRecord> records;  // the worksheet as the print window saw it
    WorksheetState state;                 // the state as the print window saw it
    int windows_opened = 0;
    QuestionTexts question_texts;
};

// Every generator of every grade, built once for the test run.
const GeneratorRegistry& all_generators();

// Seeds the random source with `seed`, clears tall_rows_pending (set at start-up) so a
// grade that sets it can be told apart, and runs the generator registered under `key`; an
// unknown key fails the calling test and returns nothing.
CapturedBatch run_generator(const std::string& key, std::uint64_t seed);

}  // namespace qinghe::testing
