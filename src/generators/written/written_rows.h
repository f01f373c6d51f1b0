#pragma once
// The catalog's 竖式计算 rows: each names its stage and serial (the catalog holds its semester
// and name) and the forms of its one-line questions; the sheet shows each question in its
// written form.

#include <string_view>
#include <vector>

#include "generators/form_engine.h"

namespace qinghe {

struct WrittenCatalogRow {
    std::string_view tab_title;
    int serial;
    FormRow row;  // one-line forms such as "{0}+{1}=", dealt distinct
};

const std::vector<WrittenCatalogRow>& written_catalog_rows();

// Questions on one written-calculation sheet.
inline constexpr int kWrittenBatchSize = sheet_shape(SheetShape::written).most_questions;

}  // namespace qinghe
