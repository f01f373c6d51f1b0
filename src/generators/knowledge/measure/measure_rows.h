#pragma once
// The rows of measure, space, data and the 数学广角 puzzles, each family in its own file;
// register_knowledge_measure (generator_registry.h) adds them all.

#include "generators/generator_registry.h"

namespace qinghe::measure {

// Perimeter, area and the angles of a triangle (三年级 to 五年级上).
void add_plane_figure_rows(RowEntries& entries);
// 长方体 and 正方体, 圆, 圆柱 and 圆锥 (五年级下, 六年级).
void add_solid_and_round_rows(RowEntries& entries);
// 填合适的单位 and the amounts of everyday things.
void add_unit_sense_rows(RowEntries& entries);
void add_position_rows(RowEntries& entries);
void add_statistics_rows(RowEntries& entries);
void add_puzzle_rows(RowEntries& entries);

}  // namespace qinghe::measure
