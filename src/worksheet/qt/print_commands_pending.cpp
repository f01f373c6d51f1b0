// Placeholder until the printing unit lands; the printing helper deletes this file.
#include "worksheet/qt/print_commands.h"

namespace qinghe {
double find_best_print_scale(SheetControl&) {
    return 1.0;
}
void open_print_preview(SheetControl&, QWidget*) {}
bool print_sheet_directly(SheetControl&) {
    return false;
}
bool export_sheet_xls(const SheetControl&, const QString&) {
    return false;
}
void open_with_default_application(const QString&) {}
}  // namespace qinghe
