#include "worksheet/qt/cups_printer_layer.h"

#include <cups/cups.h>

#include <memory>
#include <string>

namespace qinghe {

namespace {

struct HttpCloser {
    void operator()(http_t* http) const { httpClose(http); }
};
using Connection = std::unique_ptr<http_t, HttpCloser>;

// Gives up on the first stall: cupsd either answers quickly or is not there.
int give_up_on_timeout(http_t*, void*) {
    return 0;
}

// A server that accepts the connection but never answers would cost libcups a second of
// its own waiting plus the timeout on every request, several times per destination
// lookup: one cheap OPTIONS round trip, bounded by the timeout, tells whether it answers.
bool server_answers(http_t* http) {
    httpClearFields(http);  // also sets the Host field cupsd insists on
    if (httpOptions(http, "*") != 0)
        return false;
    http_status_t status;
    do {
        status = httpUpdate(http);
    } while (status == HTTP_STATUS_CONTINUE);
    httpFlush(http);
    return status == HTTP_STATUS_OK;
}

Connection connect_to_server(int timeout_ms) {
    const char* server = cupsServer();
    if (server == nullptr || server[0] == '\0')
        return nullptr;
    Connection http(httpConnect2(server, ippPort(), nullptr, AF_UNSPEC, cupsEncryption(),
                                 /*blocking=*/1, timeout_ms, nullptr));
    if (!http)
        return nullptr;
    httpSetTimeout(http.get(), timeout_ms / 1000.0, give_up_on_timeout, nullptr);
    if (!server_answers(http.get()))
        return nullptr;
    return http;
}

// The destination list of one request, freed on every path.
class Destinations {
  public:
    explicit Destinations(http_t* http) {
        if (http != nullptr)
            count_ = cupsGetDests2(http, &dests_);
        if (count_ < 0)
            count_ = 0;
    }
    ~Destinations() { cupsFreeDests(count_, dests_); }
    Destinations(const Destinations&) = delete;
    Destinations& operator=(const Destinations&) = delete;

    cups_dest_t* begin() const { return dests_; }
    cups_dest_t* end() const { return dests_ + count_; }
    int count() const { return count_; }
    cups_dest_t* data() const { return dests_; }

  private:
    cups_dest_t* dests_ = nullptr;
    int count_ = 0;
};

// "name" or "name/instance", as lpstat and the print dialogs show a destination.
std::string display_name(const cups_dest_t& dest) {
    std::string name = dest.name;
    if (dest.instance != nullptr)
        name.append("/").append(dest.instance);
    return name;
}

// A local socket in a folder that does not exist: connecting fails at once.
constexpr const char* kUnreachableServer = "/nonexistent/qinghe/no-print-server.sock";

}  // namespace

PrintServerFence::PrintServerFence(int timeout_ms) {
    answers_ = connect_to_server(timeout_ms) != nullptr;
    if (answers_)
        return;
    previous_server_ = cupsServer();  // never null: libcups falls back to its default
    if (!previous_server_.empty() && previous_server_.front() != '/')
        previous_server_ += ":" + std::to_string(ippPort());
    cupsSetServer(kUnreachableServer);
    moved_ = true;
}

PrintServerFence::~PrintServerFence() {
    if (moved_)
        cupsSetServer(previous_server_.empty() ? nullptr : previous_server_.c_str());
}

CupsPrinterLayer::CupsPrinterLayer(int timeout_ms) : timeout_ms_(timeout_ms) {}

std::vector<std::string> CupsPrinterLayer::printer_names() {
    const Connection http = connect_to_server(timeout_ms_);
    if (!http)
        return {};
    const Destinations dests(http.get());
    std::vector<std::string> names;
    names.reserve(dests.count());
    for (const cups_dest_t& dest : dests)
        names.push_back(display_name(dest));
    return names;
}

std::string CupsPrinterLayer::default_printer() {
    const Connection http = connect_to_server(timeout_ms_);
    if (!http)
        return {};
    const Destinations dests(http.get());
    for (const cups_dest_t& dest : dests) {
        if (dest.is_default)
            return display_name(dest);
    }
    return {};
}

bool CupsPrinterLayer::set_default_printer(const std::string& name) {
    if (name.empty())
        return false;
    const Connection http = connect_to_server(timeout_ms_);
    if (!http)
        return false;
    const Destinations dests(http.get());
    const std::string::size_type slash = name.find('/');
    const std::string printer = name.substr(0, slash);
    const std::string instance = slash == std::string::npos ? "" : name.substr(slash + 1);
    cups_dest_t* chosen =
        cupsGetDest(printer.c_str(), instance.empty() ? nullptr : instance.c_str(), dests.count(),
                    dests.data());
    if (chosen == nullptr)
        return false;
    // As lpoptions -d: one default among the user's destinations, written to the user's
    // lpoptions (root's goes to the server root's lpoptions).
    for (cups_dest_t& dest : dests)
        dest.is_default = 0;
    chosen->is_default = 1;
    return cupsSetDests2(http.get(), dests.count(), dests.data()) == 0;
}

std::unique_ptr<PrinterLayer> make_system_printer_layer() {
    return std::make_unique<CupsPrinterLayer>();
}

}  // namespace qinghe
