// The 单位换算 rows as generators: rows of the question engine, dealt distinct.

#include "generators/form_engine.h"
#include "generators/generator_registry.h"
#include "generators/units/unit_rows.h"

namespace qinghe {

void register_unit_rows(RowEntries& entries) {
    for (const UnitCatalogRow& row : unit_catalog_rows()) {
        std::vector<RowPart> parts{{unit_form_row(row.row), kBatchSize}};
        check_form_row(parts[0].row);
        // A record of their own: nothing another row of the family left in its record
        // (grade two's solved lines) reaches these questions.
        add_rows(entries, row.tab_title, "单位换算",
                 {{row.serial, [parts = std::move(parts)](RandomEngine& random, QuestionRecord&,
                                                          Dealing dealing, int count) {
                       QuestionRecord own_record;
                       return form_batch(parts, random, own_record, dealing == Dealing::distinct,
                                         nullptr, count);
                   }}});
    }
}

}  // namespace qinghe
