/*
 * Fills one RowEntries list by handing it to each family's registration function in turn, so a
 * caller needs just this single entry point.
 */
#include "generators/knowledge/numbers_early/numbers_early_rows.h"

namespace qinghe {

void register_knowledge_numbers_early(RowEntries& entries) {
    early::register_counting_rows(entries);
    early::register_number_bond_rows(entries);
    early::register_place_value_rows(entries);
    early::register_arith_concept_rows(entries);
    early::register_time_calendar_rows(entries);
    early::register_review_mix_rows(entries);
}

}  // namespace qinghe
