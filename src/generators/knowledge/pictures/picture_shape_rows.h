#pragma once
// The 知识运用 rows drawn as angles and rulers: the angles of 二年级 (直角, 锐角, 钝角 by
// sight and by the set square's corner), reading and drawing angles with a protractor
// (四年级), and measuring with a centimetre ruler (二年级). Each row is a KnowledgeRow
// (knowledge_row.h) whose questions carry their figure (core/figure_kinds.h).

#include "generators/knowledge/knowledge_row.h"

namespace qinghe {

// 二年级上: 认识直角, 认识锐角和钝角, 角的初步认识 (the unit's review).
KnowledgeRow right_angle_row();
KnowledgeRow acute_and_obtuse_row();
KnowledgeRow first_angles_row();
// 四年级上: 角的度量 (the protractor read) and 画角 (the angle drawn in the answer key).
KnowledgeRow measure_angle_row();
KnowledgeRow draw_angle_row();
// 二年级上: 认识厘米和用厘米量, read off a ruler.
KnowledgeRow centimetre_ruler_row();

}  // namespace qinghe
