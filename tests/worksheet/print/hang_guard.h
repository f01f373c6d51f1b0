#pragma once
// Ends the test program, saying what hung, when a step is not over within its bound: a
// call stuck on a print server can be neither failed nor left behind.

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace qinghe::testing {

class HangGuard {
  public:
    HangGuard(std::chrono::seconds bound, std::string what)
        : watcher_([this, bound, what = std::move(what)] {
              std::unique_lock lock(mutex_);
              if (!over_.wait_for(lock, bound, [this] { return done_; })) {
                  std::fprintf(stderr, "hung for %lld s: %s\n",
                               static_cast<long long>(bound.count()), what.c_str());
                  std::abort();
              }
          }) {}
    ~HangGuard() {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        over_.notify_all();
        watcher_.join();
    }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;

  private:
    std::mutex mutex_;
    std::condition_variable over_;
    bool done_ = false;
    std::thread watcher_;
};

}  // namespace qinghe::testing
