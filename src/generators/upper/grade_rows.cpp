#include "generators/upper/grade_rows.h"

#include <string>
#include <utility>

namespace qinghe {

void register_rows(GeneratorRegistry& registry, std::string_view tab_title,
                   std::vector<GradeRow> rows) {
    for (auto& row : rows) {
        registry.add(generator_key(tab_title, row.semester, "口算练习", row.name,
                                   std::to_string(row.serial)),
                     std::move(row.generator));
    }
}

}  // namespace qinghe
