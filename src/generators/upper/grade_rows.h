#pragma once
// The upper grades' generators.
//
// Pieces:
//   - grade_rows:          a catalog row of "口算练习" and its registration under its key;
//   - integer_forms:       whole-number rows in layout notation, read as engine rows;
//   - decimal_rules:       random_decimal_text, round_half_even, decimal_answer_text;
//   - fraction_templates:  the stacked-fraction templates, fraction_text, Euclid reduction;
//   - grade_three*, grade_four*, grade_six*: the rows of each grade and their registration.

#include <string>
#include <string_view>
#include <vector>

#include "generators/generator_registry.h"

namespace qinghe {

// One catalog row of "口算练习" and its generator.
struct GradeRow {
    std::string_view semester;
    std::string_view name;
    int serial;
    Generator generator;
};

// Adds every row under its folded key of the stage with that tab title.
void register_rows(GeneratorRegistry& registry, std::string_view tab_title,
                   std::vector<GradeRow> rows);

}  // namespace qinghe
