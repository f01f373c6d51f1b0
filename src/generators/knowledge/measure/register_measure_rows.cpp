/*
 * Collects the measure rows into one list: plane figures first, then solids and circles.
 */
#include "generators/generator_registry.h"
#include "generators/knowledge/measure/measure_rows.h"

namespace qinghe {

void register_knowledge_measure(RowEntries& entries) {
    measure::add_plane_figure_rows(entries);
    measure::add_solid_and_round_rows(entries);
}

}  // namespace qinghe
