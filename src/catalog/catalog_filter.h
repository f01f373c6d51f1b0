#pragma once
// The filter above a catalog list: which rows stay shown for the text typed and the
// "只显示功能有效" switch.

#include <string_view>

#include "catalog/catalog.h"

namespace qinghe {

// Whether `row` passes: the text (spaces around it left out, full-width forms read as
// ASCII, Latin letters in either case) stands in the row's name or example, or is its
// serial; an empty text passes every row. With `available_only` only rows marked 功能有效
// pass.
bool row_passes_filter(const CatalogRow& row, std::string_view text, bool available_only);

}  // namespace qinghe
