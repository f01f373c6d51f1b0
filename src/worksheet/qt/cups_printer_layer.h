#pragma once
// The system's printers over CUPS: the destinations in the order the server lists them,
// the default one (the user's lpoptions default first, then the server's), and making a
// printer the default the way `lpoptions -d` does. Every call to the server goes over a
// connection of our own with a short timeout, so a missing or stuck cupsd gives an empty
// list or a failure instead of a hang.

#include <memory>
#include <string>
#include <vector>

#include "worksheet/printer_layer.h"

namespace qinghe {

class CupsPrinterLayer : public PrinterLayer {
  public:
    // `timeout_ms` bounds the connect and every read or write of one request.
    explicit CupsPrinterLayer(int timeout_ms = 2000);

    std::vector<std::string> printer_names() override;
    std::string default_printer() override;
    bool set_default_printer(const std::string& name) override;

  private:
    int timeout_ms_;
};

}  // namespace qinghe
