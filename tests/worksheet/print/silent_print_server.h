#pragma once
// A print server that takes every connection and never answers in full: a local socket
// whose connections are accepted and held open, unread, until the server goes. A silent
// one sends nothing; a trickling one sends the start of an answer one byte at a time, each
// byte well within any per-read timeout, and never comes to its end.

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>
#include <thread>
#include <vector>

namespace qinghe::testing {

class SilentPrintServer {
  public:
    // `trickle_every` zero: silent.
    explicit SilentPrintServer(std::string socket_path,
                               std::chrono::milliseconds trickle_every = {})
        : path_(std::move(socket_path)), trickle_every_(trickle_every) {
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
        for (const Held& held : held_)
            close(held.connection);
        if (listener_ >= 0)
            close(listener_);
        unlink(path_.c_str());
    }
    SilentPrintServer(const SilentPrintServer&) = delete;
    SilentPrintServer& operator=(const SilentPrintServer&) = delete;

    bool listening() const { return listening_; }
    const std::string& path() const { return path_; }
    // The connections taken so far.
    int connections() const { return connections_; }

  private:
    struct Held {
        int connection;
        std::size_t sent;
        std::chrono::steady_clock::time_point next;
    };

    void hold_connections() {
        while (!stop_) {
            pollfd waiting{listener_, POLLIN, 0};
            if (poll(&waiting, 1, 10) > 0) {
                const int connection = accept(listener_, nullptr, nullptr);
                if (connection >= 0) {
                    held_.push_back({connection, 0, std::chrono::steady_clock::now()});
                    ++connections_;
                }
            }
            if (trickle_every_.count() > 0)
                trickle();
        }
    }

    // An answer whose header never ends.
    void trickle() {
        static const std::string kAnswer =
            "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nX-Wait: ";
        const auto now = std::chrono::steady_clock::now();
        for (Held& held : held_) {
            if (now < held.next)
                continue;
            const char byte = held.sent < kAnswer.size() ? kAnswer[held.sent] : 'a';
            if (send(held.connection, &byte, 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1)
                ++held.sent;
            held.next = now + trickle_every_;
        }
    }

    std::string path_;
    std::chrono::milliseconds trickle_every_;
    int listener_ = -1;
    bool listening_ = false;
    std::atomic<bool> stop_ = false;
    std::atomic<int> connections_ = 0;
    std::vector<Held> held_;
    std::thread acceptor_;
};

}  // namespace qinghe::testing
