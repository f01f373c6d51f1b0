#pragma once
// The catalog row a qinghe-cli command line names: a generator key, or a stage with the
// row's serial or name.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/catalog.h"
#include "core/question_model.h"

namespace qinghe::cli {

// The row a request names, with what a double click would read of it.
struct ChosenRow {
    const CatalogStage* stage = nullptr;
    CatalogSelection selection;
    std::string key;
};

// The stage named by its tab title (学龄前, 一年级 … 六年级) or a grade's number 1 … 6,
// full-width digits read as digits; nothing for anything else.
const CatalogStage* stage_named(std::string_view grade);

// "no stage 'X' (use 学龄前, 一年级 … 六年级, or 1 … 6)", with the nearest title.
std::string unknown_stage_message(std::string_view grade);

// The row of one KEY, or of a GRADE and the row's SERIAL or NAME. A name shared by several
// rows of the stage names the one of them with a generator; otherwise it is refused with
// their serials. An error text names what is wrong and the nearest key, stage or name.
std::optional<std::string> choose_row(const std::vector<std::string>& positionals,
                                      const GeneratorRegistry& registry, ChosenRow& chosen);

}  // namespace qinghe::cli
