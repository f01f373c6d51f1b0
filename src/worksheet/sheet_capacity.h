#pragma once
// What one laid-out sheet can hold. Every sheet may be written as an Excel 97-2003
// worksheet, 256 columns by 65536 rows: the question blocks side by side (four columns a
// block, serial, question, spacer and answer, and the gap before the answers) and their
// depth are bounded by it, and a count beyond it is refused before anything is laid out.

#include <optional>
#include <string>

namespace qinghe {

inline constexpr int kWorkbookColumns = 256;
inline constexpr int kWorkbookRows = 65536;

// The most questions a sheet holds at `per_column` to a block (below 1 counts as 25); 0
// when one block is deeper than the rows.
int max_sheet_questions(int per_column);

// Why `count` questions at `per_column` to a block do not fit a sheet, naming the limit;
// nothing when they do.
std::optional<std::string> sheet_capacity_problem(int count, int per_column);

}  // namespace qinghe
