#pragma once
// Runs one grade generator the way the dispatch does: a fresh family record and an engine
// seeded for the test.

#include <cstdint>
#include <string>

#include "core/question_model.h"
#include "generators/generator_registry.h"

namespace qinghe::testing {

// Every generator of every grade, built once for the test run.
const GeneratorRegistry& all_generators();

// The batch of the generator registered under `key`, drawn from an engine seeded with
// `seed`; an unknown key fails the calling test and returns an empty batch.
Batch run_generator(const std::string& key, std::uint64_t seed);

}  // namespace qinghe::testing
