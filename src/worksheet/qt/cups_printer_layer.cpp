#include "worksheet/qt/cups_printer_layer.h"

#include <cups/cups.h>
#include <sys/socket.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace qinghe {

namespace {

// Gives up on the first stall: cupsd either answers quickly or is not there.
int give_up_on_timeout(http_t*, void*) {
    return 0;
}

// A server that accepts the connection but never answers would cost libcups a second of
// its own waiting plus the timeout on every request, several times per destination
// lookup: one cheap OPTIONS round trip tells whether it answers.
bool server_answers(http_t* http) {
    httpClearFields(http);  // also sets the Host field cupsd insists on
    if (httpOptions(http, "*") != 0)
        return false;
    http_status_t status;
    do {
        status = httpUpdate(http);
    } while (status == HTTP_STATUS_CONTINUE);
    if (status != HTTP_STATUS_OK)
        return false;
    httpFlush(http);
    return true;
}

// One connection to the print server and everything said over it, bounded as a whole: a
// timeout on each read does not bound a server that sends a byte now and then and never
// comes to the end of its answer. At the deadline a watchman shuts the socket, and every
// read of libcups, waiting or about to wait, ends at once.
class ServerExchange {
  public:
    explicit ServerExchange(int timeout_ms)
        : deadline_(std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms)) {
        const char* server = cupsServer();
        if (server == nullptr || server[0] == '\0')
            return;
        http_ = httpConnect2(server, ippPort(), nullptr, AF_UNSPEC, cupsEncryption(),
                             /*blocking=*/1, timeout_ms, nullptr);
        if (http_ == nullptr)
            return;
        connected_ = true;
        httpSetTimeout(http_, timeout_ms / 1000.0, give_up_on_timeout, nullptr);
        watchman_ = std::thread([this, socket = httpGetFd(http_)] {
            std::unique_lock lock(mutex_);
            if (!over_.wait_until(lock, deadline_, [this] { return done_; })) {
                shutdown(socket, SHUT_RDWR);
                timed_out_ = true;
            }
        });
        if (!server_answers(http_))
            close();
    }
    ~ServerExchange() { close(); }
    ServerExchange(const ServerExchange&) = delete;
    ServerExchange& operator=(const ServerExchange&) = delete;

    // The connection to ask over; null when the server is not there or did not answer.
    http_t* http() const { return http_; }
    // The server took the connection but did not answer within the bound.
    bool stalled() const { return connected_ && http_ == nullptr && timed_out_; }

  private:
    void close() {
        if (watchman_.joinable()) {
            {
                const std::lock_guard lock(mutex_);
                done_ = true;
            }
            over_.notify_all();
            watchman_.join();
        }
        if (http_ != nullptr)
            httpClose(http_);
        http_ = nullptr;
    }

    std::chrono::steady_clock::time_point deadline_;
    http_t* http_ = nullptr;
    bool connected_ = false;
    bool timed_out_ = false;
    std::mutex mutex_;
    std::condition_variable over_;
    bool done_ = false;
    std::thread watchman_;
};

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

std::function<void()> print_server_of_this_thread() {
    return [server = std::string(cupsServer()), port = ippPort(), encryption = cupsEncryption()] {
        cupsSetServer(server.c_str());
        ippSetPort(port);
        cupsSetEncryption(encryption);
    };
}

PrintServerFence::PrintServerFence(int timeout_ms) {
    {
        const ServerExchange exchange(timeout_ms);
        answers_ = exchange.http() != nullptr;
        stalled_ = exchange.stalled();
    }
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
    const ServerExchange exchange(timeout_ms_);
    http_t* http = exchange.http();
    if (http == nullptr)
        return {};
    const Destinations dests(http);
    std::vector<std::string> names;
    names.reserve(dests.count());
    for (const cups_dest_t& dest : dests)
        names.push_back(display_name(dest));
    return names;
}

std::string CupsPrinterLayer::default_printer() {
    const ServerExchange exchange(timeout_ms_);
    http_t* http = exchange.http();
    if (http == nullptr)
        return {};
    const Destinations dests(http);
    for (const cups_dest_t& dest : dests) {
        if (dest.is_default)
            return display_name(dest);
    }
    return {};
}

bool CupsPrinterLayer::set_default_printer(const std::string& name) {
    if (name.empty())
        return false;
    const ServerExchange exchange(timeout_ms_);
    http_t* http = exchange.http();
    if (http == nullptr)
        return false;
    const Destinations dests(http);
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
    return cupsSetDests2(http, dests.count(), dests.data()) == 0;
}

std::unique_ptr<PrinterLayer> make_system_printer_layer() {
    return std::make_unique<CupsPrinterLayer>();
}

}  // namespace qinghe
