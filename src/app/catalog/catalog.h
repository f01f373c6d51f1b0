#pragma once
// The seven built-in grade catalogs and the generator keys of their rows.
//
// Owned by the catalog unit; other units rely only on the declarations below.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qinghe {

// The folded GeneratorKey: tab title, semester, category, name and serial joined by "_",
// then "(", ")", "、" and "~" each replaced by "_".
std::string generator_key(std::string_view tab_title, std::string_view semester,
                          std::string_view category, std::string_view name,
                          std::string_view serial);

// The keys of the rows marked available in the stage whose tab title is given
// ("一年级" … "六年级"), in serial order; empty for stages without dispatch.
std::vector<std::string> available_generator_keys(std::string_view tab_title);

// The folded key of row `serial` (1-based) of the stage with that tab title, whether or not
// the row has a generator; nothing for an unknown stage or serial.
std::optional<std::string> row_generator_key(std::string_view tab_title, int serial);

}  // namespace qinghe
