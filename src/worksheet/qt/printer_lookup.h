#pragma once
// The printers' names and the default one, asked on a thread of its own: a print server
// that is slow to answer, or never does, costs the window nothing while it waits.

#include <QObject>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "worksheet/printer_layer.h"

namespace qinghe {

struct PrinterList {
    std::vector<std::string> names;
    std::string default_name;
};

class PrinterLookup {
  public:
    // Asks `printers` on a thread of its own, of the print server this thread would ask, and
    // hands the answer to `done` on the thread of `receiver`, which outlives the lookup (an
    // answer still on its way when the receiver goes is dropped with it).
    PrinterLookup(PrinterLayer& printers, QObject* receiver,
                  std::function<void(const PrinterList&)> done);
    // Waits for the answer: the printer layer bounds every exchange.
    ~PrinterLookup();
    PrinterLookup(const PrinterLookup&) = delete;
    PrinterLookup& operator=(const PrinterLookup&) = delete;

  private:
    std::thread thread_;
};

}  // namespace qinghe
