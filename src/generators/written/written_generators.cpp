// The 竖式计算 rows as generators: each question drawn by its one-line form and shown in
// its written form.

#include <string>

#include "core/multi_replace.h"
#include "core/random_engine.h"
#include "generators/generator_registry.h"
#include "generators/written/written_form.h"
#include "generators/written/written_rows.h"

namespace qinghe {

std::string catalog_row_key(std::string_view tab_title, std::string_view semester,
                            std::string_view category, std::string_view name, int serial) {
    std::string key;
    for (std::string_view part : {tab_title, semester, category, name}) {
        key.append(part);
        key.push_back('_');
    }
    key.append(std::to_string(serial));
    return multi_replace(key, {{"(", "_"}, {")", "_"}, {"、", "_"}, {"~", "_"}});
}

void register_written_rows(GeneratorRegistry& registry) {
    for (const WrittenCatalogRow& row : written_catalog_rows()) {
        const IntegerForms& forms = row.forms;
        // The rows write every field they use on records of their own, so nothing passes
        // between them and the family's other rows.
        registry.add(
            catalog_row_key(row.tab_title, row.semester, "竖式计算", row.name, row.serial),
            [&forms](RandomEngine& random, QuestionRecord&) {
                Batch batch;
                batch.layout = BatchLayout::written;
                const int form_count = static_cast<int>(forms.size());
                for (int i = 0; i < kWrittenBatchSize; ++i) {
                    const int form = form_count > 1 ? random_between(random, 1, form_count) : 1;
                    QuestionRecord record;
                    record.inline_question = integer_question(random, forms[form - 1]).question;
                    record.inline_answer = written_answer(record.inline_question);
                    record.question = written_form(record.inline_question);
                    record.answer = record.inline_answer;
                    batch.records.push_back(std::move(record));
                }
                batch.question_count = static_cast<int>(batch.records.size());
                return batch;
            });
    }
}

}  // namespace qinghe
