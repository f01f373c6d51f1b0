/*
 * Fills a worksheet batch by repeatedly choosing a form and having the caller's function make its
 * question, and registers generators under keys folded from their catalog names.
 */
#include "generators/upper/form_batch.h"

#include "core/multi_replace.h"
#include "core/number_text.h"
#include "generators/generator_steps.h"

namespace qinghe {

Batch run_form_batch(RandomEngine& random, QuestionRecord& family_record, int form_count,
                     const FormQuestion& make_question) {
    BatchBuilder builder(family_record);
    for (int produced = 0; produced < kBatchSize; ++produced) {
        // A single form takes no draw, so giving such a family a second form shifts the random
        // sequence its questions are made from.
        const int form = form_count > 1 ? random_between(random, 1, form_count) : 1;
        const GradeQuestion made = make_question(random, form);
        builder.emit(made.question, made.answer);
    }
    return builder.finish();
}

std::string mental_arithmetic_key(std::string_view tab_title, std::string_view semester,
                                  std::string_view name, int serial) {
    std::string key;
    for (std::string_view part : {tab_title, semester, std::string_view("口算练习"), name}) {
        key.append(part);
        key.push_back('_');
    }
    key.append(to_text(serial));
    // Folding runs over the joined key, so the title and semester are folded too.
    return multi_replace(key, {{"(", "_"}, {")", "_"}, {"、", "_"}, {"~", "_"}});
}

void register_rows(GeneratorRegistry& registry, std::string_view tab_title,
                   std::vector<GradeRow> rows) {
    // Only the generator is moved from; the key reads the row's other fields, so argument order
    // does not matter.
    for (auto& row : rows)
        registry.add(mental_arithmetic_key(tab_title, row.semester, row.name, row.serial),
                     std::move(row.generator));
}

}  // namespace qinghe
