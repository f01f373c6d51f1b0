// Placeholder until the printing unit lands; the printing helper deletes this file.
#include <memory>

#include "worksheet/printer_layer.h"
#include "worksheet/qt/print_commands.h"

namespace qinghe {
double find_best_print_scale(SheetControl&) { return 1.0; }
void open_print_preview(SheetControl&, QWidget*) {}
bool print_sheet_directly(SheetControl&) { return false; }
bool export_sheet_xls(const SheetControl&, const QString&) { return false; }
void open_with_default_application(const QString&) {}

namespace {
class NoPrinters : public PrinterLayer {
public:
    std::vector<std::string> printer_names() override { return {}; }
    std::string default_printer() override { return {}; }
    bool set_default_printer(const std::string&) override { return false; }
};
}  // namespace

std::unique_ptr<PrinterLayer> make_system_printer_layer() { return std::make_unique<NoPrinters>(); }
}  // namespace qinghe
