/*
 * Registers the question rows on number concepts by passing one shared list through six topic
 * functions, from number reading to ratios and percentages.
 */
#include "generators/knowledge/numbers_concepts/concept_parts.h"

namespace qinghe {

void register_knowledge_numbers_concepts(RowEntries& entries) {
    concepts::register_number_reading(entries);
    concepts::register_decimal_sense(entries);
    concepts::register_fraction_concept(entries);
    concepts::register_factor_multiple(entries);
    concepts::register_equation(entries);
    concepts::register_ratio_percent(entries);
}

}  // namespace qinghe
