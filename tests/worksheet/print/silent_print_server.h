#pragma once
// A print server that takes every connection and never answers: a local socket whose
// connections are accepted and held open, unread, until the server goes.

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace qinghe::testing {

class SilentPrintServer {
  public:
    explicit SilentPrintServer(std::string socket_path) : path_(std::move(socket_path)) {
        listener_ = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path_.copy(address.sun_path, sizeof address.sun_path - 1);
        listening_ = listener_ >= 0 &&
                     bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                     listen(listener_, 64) == 0;
        if (listening_)
            acceptor_ = std::thread([this] { hold_connections(); });
    }
    ~SilentPrintServer() {
        stop_ = true;
        if (acceptor_.joinable())
            acceptor_.join();
        for (int connection : held_)
            close(connection);
        if (listener_ >= 0)
            close(listener_);
        unlink(path_.c_str());
    }
    SilentPrintServer(const SilentPrintServer&) = delete;
    SilentPrintServer& operator=(const SilentPrintServer&) = delete;

    bool listening() const { return listening_; }
    const std::string& path() const { return path_; }

  private:
    void hold_connections() {
        while (!stop_) {
            pollfd waiting{listener_, POLLIN, 0};
            if (poll(&waiting, 1, 50) > 0) {
                const int connection = accept(listener_, nullptr, nullptr);
                if (connection >= 0)
                    held_.push_back(connection);
            }
        }
    }

    std::string path_;
    int listener_ = -1;
    bool listening_ = false;
    std::atomic<bool> stop_ = false;
    std::vector<int> held_;
    std::thread acceptor_;
};

}  // namespace qinghe::testing
