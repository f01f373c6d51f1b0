#pragma once
// The sheet written as a PDF, its pages painted as the preview paints them.

#include <optional>
#include <string>
#include <vector>

namespace qinghe {

class SheetControl;
class StagedFile;

// Writes every page of each sheet's pagination, the sheets in order, to `path` (local 8-bit
// file name), aside first and renamed at the end, so a failure leaves no half-written file.
// Returns why it failed, or nothing when the whole file was written. Something at `path`
// that is not a regular file (a device, a FIFO, a folder) is refused and left alone.
std::optional<std::string> write_sheets_pdf(const std::vector<const SheetControl*>& sheets,
                                            const std::string& path);
// The same PDF written aside into `file`, put in place when the caller commits it; why
// not, or empty.
std::string stage_sheets_pdf(const std::vector<const SheetControl*>& sheets, StagedFile& file);

}  // namespace qinghe
