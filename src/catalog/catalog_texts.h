#pragma once
// The catalog texts compiled into the program from data/<stage>.tsv; the build turns each
// file into a byte array, so the files stay the one place the catalogs are edited.

#include <string_view>

namespace qinghe {

// The bytes of data/<file_stem>.tsv; empty for a stem with no file.
std::string_view embedded_catalog_text(std::string_view file_stem);

}  // namespace qinghe
