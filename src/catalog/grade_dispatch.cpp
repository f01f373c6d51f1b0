/*
 * Builds one stage list's table of generators and, on each dispatch, turns the selected row into a
 * key, looks it up and runs what it finds with the record the table keeps.
 */
#include "catalog/grade_dispatch.h"

#include "catalog/catalog.h"

namespace qinghe {

GradeDispatchTable::GradeDispatchTable(std::string_view tab_title,
                                       const GeneratorRegistry& registry) {
    for (std::string& key : available_generator_keys(tab_title, registry)) {
        const Generator generator = *registry.find(key);
        // The lookup copy is added first, because the next line moves the key away.
        by_key_.add(key, generator);
        entries_.push_back({std::move(key), generator});
    }
}

const Generator* GradeDispatchTable::find(std::string_view key) const {
    return by_key_.find(key);
}

std::optional<Batch> GradeDispatchTable::dispatch(AppContext& context,
                                                  std::string_view current_tab_title,
                                                  const CatalogSelection& selected_row, int count) {
    // These changes stand even when no generator is found and nothing is returned.
    context.worksheet.clear();
    context.state.selected_row = selected_row;
    context.state.selected_tab = std::string(current_tab_title);
    const CatalogSelection& row = context.state.selected_row;
    const std::string key =
        generator_key(context.state.selected_tab, row.semester, row.category, row.name, row.serial);
    const Generator* generator = find(key);
    // A key held with an empty generator counts as unmatched too.
    if (generator == nullptr || !*generator)
        return std::nullopt;
    return (*generator)(context.random, family_record_, context.state.dealing, count);
}

}  // namespace qinghe
