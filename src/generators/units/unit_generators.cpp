// The 单位换算 rows as generators.

#include "core/random_engine.h"
#include "generators/generator_registry.h"
#include "generators/generator_steps.h"
#include "generators/units/unit_rows.h"

namespace qinghe {

std::string catalog_row_key(std::string_view tab_title, std::string_view semester,
                            std::string_view category, std::string_view name, int serial);

void register_unit_rows(GeneratorRegistry& registry) {
    for (const UnitCatalogRow& row : unit_catalog_rows()) {
        const UnitRow& unit_row = row.row;
        registry.add(catalog_row_key(row.tab_title, row.semester, "单位换算", row.name, row.serial),
                     [&unit_row](RandomEngine& random, QuestionRecord&) {
                         const UnitDraw draw = [&random](std::int32_t low, std::int32_t high) {
                             return random_between(random, low, high);
                         };
                         Batch batch;
                         const int form_count = unit_form_count(unit_row);
                         for (int i = 0; i < kBatchSize; ++i) {
                             const UnitQuestion q = unit_question(
                                 unit_row, random_between(random, 1, form_count), draw);
                             QuestionRecord record;
                             record.question = q.question;
                             record.answer = q.answer;
                             batch.records.push_back(std::move(record));
                         }
                         batch.question_count = static_cast<int>(batch.records.size());
                         return batch;
                     });
    }
}

}  // namespace qinghe
