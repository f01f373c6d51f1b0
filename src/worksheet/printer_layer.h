#pragma once
// The printers the print window offers, behind a small interface so the window, tests and
// other platforms can each bring their own.

#include <memory>
#include <string>
#include <vector>

namespace qinghe {

class PrinterLayer {
  public:
    virtual ~PrinterLayer() = default;
    // Every installed printer, local and network, in the order the system lists them.
    virtual std::vector<std::string> printer_names() = 0;
    // The default printer's name, empty when there is none.
    virtual std::string default_printer() = 0;
    // Makes `name` the user's default printer; false when the system refused.
    virtual bool set_default_printer(const std::string& name) = 0;
};

// The system's printers (CUPS on Linux).
std::unique_ptr<PrinterLayer> make_system_printer_layer();

}  // namespace qinghe
