// The 竖式计算 rows as generators: each question drawn by its one-line form and shown in
// its written form.

#include <string>

#include "core/multi_replace.h"
#include "core/random_source.h"
#include "generators/generator_registry.h"
#include "generators/generator_steps.h"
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
        registry.add(catalog_row_key(row.tab_title, row.semester, "竖式计算", row.name, row.serial),
                     [&forms](AppContext& context, QuestionTexts& question_texts) {
                         QuestionRecord record;
                         const int form_count = static_cast<int>(forms.size());
                         for (int i = 0; i < kWrittenBatchSize; ++i) {
                             const int form = form_count > 1 ? random_between(1, form_count) : 1;
                             const std::string one_line =
                                 integer_question(forms[form - 1]).question;
                             record.inline_question = one_line;
                             record.inline_answer = written_answer(one_line);
                             emit_question(context, record, question_texts, written_form(one_line),
                                           record.inline_answer);
                         }
                         finish_worksheet(context, question_texts);
                     });
    }
}

}  // namespace qinghe
