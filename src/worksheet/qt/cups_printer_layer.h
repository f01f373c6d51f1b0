#pragma once
// The system's printers over CUPS: the destinations in the order the server lists them,
// the default one (the user's lpoptions default first, then the server's), and making a
// printer the default the way `lpoptions -d` does. Every call to the server goes over a
// connection of our own with a deadline, so a missing, stuck or trickling cupsd gives an
// empty list or a failure instead of a hang.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "worksheet/printer_layer.h"

namespace qinghe {

// The bound of one exchange with the print server: the connect and the whole of one
// request and its answer, however slowly the server sends it.
inline constexpr int kPrintServerTimeoutMs = 2000;

class CupsPrinterLayer : public PrinterLayer {
  public:
    explicit CupsPrinterLayer(int timeout_ms = kPrintServerTimeoutMs);

    std::vector<std::string> printer_names() override;
    std::string default_printer() override;
    bool set_default_printer(const std::string& name) override;

  private:
    int timeout_ms_;
};

// libcups keeps its server per thread: what a thread of ours calls first to ask the server
// (and port and encryption) the calling thread asks.
std::function<void()> print_server_of_this_thread();

// Qt's own print support (QPrinter, QPrinterInfo, the print dialogs) asks libcups with
// timeouts of its own: minutes against a server that takes the connection and never
// answers. A fence asks the server once, within the bound; when it does not answer, libcups
// on this thread is pointed at a socket that does not exist until the fence goes, so every
// call fails at once and Qt sees no printer (A4 paper, PDF output). Fences nest: an inner
// one finds the unreachable socket at once.
class PrintServerFence {
  public:
    explicit PrintServerFence(int timeout_ms = kPrintServerTimeoutMs);
    ~PrintServerFence();
    PrintServerFence(const PrintServerFence&) = delete;
    PrintServerFence& operator=(const PrintServerFence&) = delete;

    bool server_answers() const { return answers_; }
    // The server took the connection but did not answer within the bound (an inner fence
    // finds no server at all, so only the outermost one can say).
    bool server_stalled() const { return stalled_; }

  private:
    bool answers_ = false;
    bool stalled_ = false;
    bool moved_ = false;
    std::string previous_server_;  // "host:port" or a socket path
};

}  // namespace qinghe
