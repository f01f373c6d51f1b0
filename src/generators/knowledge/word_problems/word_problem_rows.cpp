/*
 * Adds the word-problem rows to one list in a fixed order: lower, middle, upper.
 */
#include "generators/knowledge/word_problems/word_problem_rows.h"

namespace qinghe {

void register_knowledge_word_problems(RowEntries& entries) {
    word_problems::add_lower_rows(entries);
    word_problems::add_middle_rows(entries);
    word_problems::add_upper_rows(entries);
}

}  // namespace qinghe
