#pragma once
// The catalog's 竖式计算 rows: each names its stage, semester and serial and the forms of its
// one-line questions; the sheet shows each question in its written form.

#include <string_view>
#include <vector>

#include "generators/form_engine.h"

namespace qinghe {

struct WrittenCatalogRow {
    std::string_view tab_title;
    std::string_view semester;
    std::string_view name;  // as the catalog writes it, e.g. "两位数加两位数(进位加)"
    int serial;
    FormRow row;  // one-line forms such as "{0}+{1}=", dealt distinct
};

const std::vector<WrittenCatalogRow>& written_catalog_rows();

// Questions on one written-calculation sheet.
inline constexpr int kWrittenBatchSize = sheet_shape(SheetShape::written).most_questions;

}  // namespace qinghe
