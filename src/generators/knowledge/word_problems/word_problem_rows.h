#pragma once
// The word-problem rows of each stage, added to the registry by
// register_knowledge_word_problems().

#include "generators/generator_registry.h"

namespace qinghe::word_problems {

void add_lower_rows(RowEntries& entries);
void add_middle_rows(RowEntries& entries);
void add_upper_rows(RowEntries& entries);

}  // namespace qinghe::word_problems
