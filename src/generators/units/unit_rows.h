#pragma once
// The catalog's 单位换算 rows: each names its stage and serial (the catalog holds its semester
// and name) and what it asks.

#include <string_view>
#include <vector>

#include "generators/units/unit_questions.h"

namespace qinghe {

struct UnitCatalogRow {
    std::string_view tab_title;  // "学龄前", "一年级", …
    int serial;
    UnitRow row;
};

const std::vector<UnitCatalogRow>& unit_catalog_rows();

}  // namespace qinghe
