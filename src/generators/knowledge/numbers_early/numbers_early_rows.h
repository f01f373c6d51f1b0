#pragma once
// The 知识运用 rows of early number sense, arithmetic concepts and time, one file per family:
//   counting_rows.cpp      数一数, 比多少, 第几, 比大小 with glyph rows (学龄前, 一年级上);
//   number_bond_rows.cpp   分与合 and the order of numbers to 10 (学龄前, 一年级上);
//   place_value_rows.cpp   11~20 and 100以内: tens and ones, order, 找规律;
//   arith_concept_rows.cpp 小括号, 几个几, 平均分, 估一估, 倍, the changes of a product
//                          and a quotient, the relations of the operations, the laws;
//   time_calendar_rows.cpp 秒, 时分秒, elapsed time, 年月日, 24时计时法 (三年级);
//   review_mix_rows.cpp    六年级下 总复习.
// 学龄前 repeats 一年级's early units under its own serials; a repeated row shares the
// 一年级 generator, with 学龄前's ranges where they are smaller.

#include "generators/generator_registry.h"
#include "generators/knowledge/knowledge_row.h"

namespace qinghe::early {

void register_counting_rows(RowEntries& entries);
void register_number_bond_rows(RowEntries& entries);
void register_place_value_rows(RowEntries& entries);
void register_arith_concept_rows(RowEntries& entries);
void register_time_calendar_rows(RowEntries& entries);
void register_review_mix_rows(RowEntries& entries);

// Kinds more than one family sets: counting a glyph row of `least` to `most`, as a fill-in
// of its share and as three rows to match with their counts.
Exercise count_fill(int most, int least, int share);
Exercise count_match(int most, int least);
// Facts of order (比x大1, x的前面一个数, 与x相邻的两个数) about numbers from `focus_low` to
// `high`, their answers within `low` to `high`, two a question.
Exercise order_fill(int low, int focus_low, int high);
// Five numbers in a row, counted up or down within `low` to `high`, one or two left out.
Exercise sequence_fill(int low, int high);
// Four different numbers of `least` to `most` to put in order, rising or falling.
Exercise order_four(int least, int most, int share);

}  // namespace qinghe::early
