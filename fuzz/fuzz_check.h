#pragma once
// What the fuzz targets share: a check that stops the run with its reason, so the fuzzer
// keeps the input that broke it, and a reader that takes an input apart piece by piece.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace qinghe::fuzz {

[[noreturn]] inline void fail(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

inline void check(bool condition, const char* what) {
    if (!condition)
        fail(what);
}

// Reads numbers and texts off the front of an input; past its end every read gives zeros
// and empty texts, so any input is a whole one.
class InputReader {
  public:
    InputReader(const std::uint8_t* data, std::size_t size)
        : rest_(reinterpret_cast<const char*>(data), size) {}

    std::uint32_t number(std::uint32_t below) {
        std::uint32_t value = 0;
        for (int i = 0; i < 4 && !rest_.empty(); ++i) {
            value = (value << 8) | static_cast<unsigned char>(rest_.front());
            rest_.remove_prefix(1);
        }
        return below == 0 ? value : value % below;
    }
    bool flag() { return number(2) == 1; }
    // A text of up to `longest` bytes, its length read first.
    std::string text(std::size_t longest) {
        const std::size_t wanted = number(0) % (longest + 1);
        const std::size_t size = std::min(wanted, rest_.size());
        std::string out(rest_.substr(0, size));
        rest_.remove_prefix(size);
        return out;
    }
    // The text up to the next `separator`, which is taken too; the rest when none follows.
    std::string up_to(char separator) {
        const std::size_t at = rest_.find(separator);
        std::string out(rest_.substr(0, at));
        rest_.remove_prefix(at == std::string_view::npos ? rest_.size() : at + 1);
        return out;
    }
    std::string rest() {
        std::string out(rest_);
        rest_ = {};
        return out;
    }

  private:
    std::string_view rest_;
};

}  // namespace qinghe::fuzz
