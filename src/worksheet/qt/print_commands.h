#pragma once
// Preview, direct printing and export of the laid-out sheet. The print window gathers its
// controls, sets the print settings on the sheet and calls these.
//
// The sheet's own pagination (SheetControl::print_pages) decides every page: the best-fit
// search counts its pages, the preview, the printout and the command-line PDF paint them.

#include <QString>
#include <string>
#include <vector>

#include "worksheet/sheet_control.h"

class QPagedPaintDevice;
class QWidget;

namespace qinghe {

class StagedFile;

// Lets the window repaint between the steps of a long search.
void keep_painting();

// The best-fit search on the default printer's paper; returns the scale left on the sheet.
double find_best_print_scale(SheetControl& sheet);

// One sheet is a set of one: each command takes the sheets in order.

// A preview dialog whose pages are painted from the sheets, each on its own paper and
// orientation.
void open_print_preview(const std::vector<SheetControl*>& sheets, QWidget* parent);

// Prints the sheets on the default printer without a dialog, as one job named `job_name`,
// each sheet `copies` times (a count held within 16 bits; one sheet carries the count and
// the name itself and the printer makes the copies). Returns why nothing was printed, in
// the words the window shows; empty when the job went out.
std::string print_sheets_directly(const std::vector<const SheetControl*>& sheets, int copies,
                                  const std::string& job_name);

// Writes an Excel 97-2003 workbook with a worksheet for each sheet, in order; hands back
// why it failed, empty when the whole file was written. Something at `path` that is not a
// regular file (a device, a FIFO, a folder) is refused and left alone.
std::string write_sheets_xls(const std::vector<const SheetControl*>& sheets, const QString& path);
// The same workbook written aside into `file`, put in place when the caller commits it.
std::string stage_sheets_xls(const std::vector<const SheetControl*>& sheets, StagedFile& file);

// Puts the default printer's default paper on the sheet, A4 where there is no printer, it
// names no size or the print server does not answer within its bound. Needs a
// QGuiApplication; without one the sheet keeps its paper.
void use_default_printer_paper(SheetControl& sheet);
// The default printer's default paper as use_default_printer_paper finds it.
PaperSize default_printer_paper();

// Paints every page of each sheet's pagination on `device`, the sheets in order, each sheet
// `copies_each` times over, at the sheet's paper and orientation, margins drawn by the sheet
// itself; false when painting could not start or a page could not be added. For a preview
// the borders are one pixel of the screen it is shown on, whatever its zoom; otherwise one
// paper pixel (1/96 inch) on whole device pixels.
bool paint_sheet_pages(const std::vector<const SheetControl*>& sheets, QPagedPaintDevice& device,
                       int copies_each = 1, bool for_preview = false);

}  // namespace qinghe
