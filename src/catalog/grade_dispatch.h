#pragma once
// The double click on a grade list: the row's GeneratorKey and the call of its generator.
//
// One table per stage list, derived at start-up from the catalog and the registry it is
// given: the keys of the rows that registry holds, in serial order, each with its generator.
// A table is one generator family: it keeps the record its generators write through from one
// batch to the next.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app_context.h"
#include "core/question_model.h"
#include "generators/generator_registry.h"

namespace qinghe {

class GradeDispatchTable {
  public:
    struct Entry {
        std::string key;
        Generator generator;
    };

    // Generators are copied out of the registry, which need not outlive the table.
    GradeDispatchTable(std::string_view tab_title, const GeneratorRegistry& registry);

    const std::vector<Entry>& entries() const { return entries_; }
    // The generator under that key; nullptr for a key the table does not hold.
    const Generator* find(std::string_view key) const;

    // Empties the worksheet, records the selection (empty texts when no row is selected) and
    // the current tab title, and runs the generator whose key equals the row's folded key
    // with the context's engine and dealing, for `count` questions. Returns its batch, or
    // nothing for an unmatched key; what happens to the batch is the caller's choice.
    std::optional<Batch> dispatch(AppContext& context, std::string_view current_tab_title,
                                  const CatalogSelection& selected_row, int count = kRowsOwnCount);

  private:
    std::vector<Entry> entries_;
    GeneratorRegistry by_key_;
    QuestionRecord family_record_;
};

}  // namespace qinghe
