/*
 * Holds the table from a row's folded key to its generator, and gathers the rows to be put in it.
 * Each register function appends entries to one shared list, and add_rows stamps a unit's entries
 * with their stage and category on the way. Keys are folded separately by generator_key and
 * entered through add, after which find looks them up.
 */
#include "generators/generator_registry.h"

#include <algorithm>
#include <stdexcept>

#include "core/multi_replace.h"

namespace qinghe {

void GeneratorRegistry::add(std::string key, Generator generator) {
    auto [it, inserted] = generators_.emplace(std::move(key), std::move(generator));
    // The message takes the key from the map's entry, since `key` may already have been moved
    // from.
    if (!inserted)
        throw std::logic_error("generator key registered twice: " + it->first);
}

const Generator* GeneratorRegistry::find(std::string_view key) const {
    auto it = generators_.find(key);
    return it == generators_.end() ? nullptr : &it->second;
}

std::vector<std::string> GeneratorRegistry::keys() const {
    std::vector<std::string> result;
    result.reserve(generators_.size());
    for (const auto& entry : generators_)
        result.push_back(entry.first);
    // The hash map's iteration order is unspecified, so sorting is what makes the result
    // repeatable.
    std::sort(result.begin(), result.end());
    return result;
}

void add_rows(RowEntries& entries, std::string_view stage, std::string_view category,
              RowEntries rows) {
    for (RowEntry& row : rows) {
        // Only views are stored: the text behind `stage` and `category` must outlive the entries.
        row.stage = stage;
        row.category = category;
        entries.push_back(std::move(row));
    }
}

std::string generator_key(std::string_view tab_title, std::string_view semester,
                          std::string_view category, std::string_view name,
                          std::string_view serial) {
    std::string key;
    for (std::string_view part : {tab_title, semester, category, name}) {
        key.append(part);
        key.push_back('_');
    }
    key.append(serial);
    // Neighbouring signs are not merged: name "X(1)" with serial "2" ends in "X_1__2".
    return multi_replace(key, {{"(", "_"}, {")", "_"}, {"、", "_"}, {"~", "_"}});
}

RowEntries every_row_entry() {
    RowEntries entries;
    for (void (*add)(RowEntries&) :
         {register_grade_one, register_grade_two_first, register_grade_two_second,
          register_grade_three, register_grade_four, register_grade_six, register_written_rows,
          register_unit_rows, register_oral_rows, register_knowledge_word_problems,
          register_knowledge_numbers_early, register_knowledge_measure,
          register_knowledge_numbers_concepts, register_knowledge_pictures,
          register_knowledge_picture_shapes})
        add(entries);
    return entries;
}

}  // namespace qinghe
