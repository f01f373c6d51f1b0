#include "generators/knowledge/numbers_concepts/concept_parts.h"

namespace qinghe {

void register_knowledge_numbers_concepts(RowEntries& entries) {
    concepts::register_number_reading(entries);
    concepts::register_decimal_sense(entries);
}

}  // namespace qinghe
