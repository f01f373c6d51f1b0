#pragma once
// Preview, direct printing and export of the laid-out sheet. The print window gathers its
// controls, sets the print settings on the sheet and calls these.

#include <QString>

class QWidget;

namespace qinghe {

class SheetControl;

// Tries the scales 1.9, 1.8, … 0.0 and keeps the first that prints on one page (0.0 when
// none does); returns the scale left on the sheet.
double find_best_print_scale(SheetControl& sheet);

// A preview dialog whose pages are painted from the sheet.
void open_print_preview(SheetControl& sheet, QWidget* parent);

// Prints on the default printer without a dialog, with the sheet's copies and name.
bool print_sheet_directly(SheetControl& sheet);

// Writes an Excel 97-2003 workbook; true when the whole file was written.
bool export_sheet_xls(const SheetControl& sheet, const QString& path);

// Opens a file with the desktop's default application for it.
void open_with_default_application(const QString& path);

}  // namespace qinghe
