/*
 * Adds the ruler row and three angle rows to 二年级 and the two protractor rows to 四年级, building each
 * row as it is registered.
 */
#include "generators/generator_registry.h"
#include "generators/knowledge/pictures/picture_shape_rows.h"

namespace qinghe {

void register_knowledge_picture_shapes(RowEntries& entries) {
    add_rows(
        entries, "二年级", "知识运用",
        {knowledge_entry(22, centimetre_ruler_row()), knowledge_entry(34, right_angle_row()),
         knowledge_entry(35, acute_and_obtuse_row()), knowledge_entry(37, first_angles_row())});
    add_rows(entries, "四年级", "知识运用",
             {knowledge_entry(23, measure_angle_row()), knowledge_entry(25, draw_angle_row())});
}

}  // namespace qinghe
