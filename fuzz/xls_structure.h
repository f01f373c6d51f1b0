#pragma once
// A small reader of the .xls writer's output for the fuzz target: the compound document's
// "Workbook" stream and its BIFF8 records, checked as a strict reader would take them.
// Returns what is wrong, empty when nothing is.

#include <cstdint>
#include <string>
#include <vector>

namespace qinghe::fuzz {

// `sheets`: how many sheets the workbook was written with.
std::string xls_structure_fault(const std::vector<std::uint8_t>& file, std::size_t sheets);

}  // namespace qinghe::fuzz
