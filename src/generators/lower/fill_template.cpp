#include "generators/lower/fill_template.h"

#include <algorithm>
#include <array>

#include "core/number_text.h"

namespace qinghe::lower {

namespace {

constexpr int kLongestRun = 6;

// The draw range of a run of `length` marks: 100000–999999 … 10–99.
struct RunRange {
    int low;
    int high;
};
constexpr std::array<RunRange, kLongestRun + 1> kRunRanges = {{
    {0, 0},
    {0, 9},  // a single mark: the low end is the caller's lowest digit
    {10, 99},
    {100, 999},
    {1000, 9999},
    {10000, 99999},
    {100000, 999999},
}};

// At most this many pieces are filled without a heap buffer for the draws.
constexpr std::size_t kInlinePieces = 16;

}  // namespace

// Cuts every run of marks the way filling longest runs first cuts it: a run of six or more
// gives six-mark pieces from the left, and what is left over is one shorter piece.
PreparedTemplate::PreparedTemplate(std::string_view template_text) : text_(template_text) {
    for (std::size_t i = 0; i < text_.size();) {
        if (text_[i] != '#') {
            ++i;
            continue;
        }
        std::size_t end = text_.find_first_not_of('#', i);
        if (end == std::string::npos)
            end = text_.size();
        for (; end - i >= kLongestRun; i += kLongestRun)
            pieces_.push_back({i, kLongestRun});
        if (end > i)
            pieces_.push_back({i, static_cast<int>(end - i)});
        i = end;
    }
    for (const Piece& piece : pieces_)
        longest_ = std::max(longest_, piece.length);
}

std::string PreparedTemplate::fill(RandomEngine& random, int lowest_digit) const {
    std::array<int, kInlinePieces> inline_values{};
    std::vector<int> heap_values;
    int* values = inline_values.data();
    if (pieces_.size() > kInlinePieces) {
        heap_values.resize(pieces_.size());
        values = heap_values.data();
    }
    // Draws in the order of filling: the longest pieces first, each length from the left.
    for (int length = longest_; length >= 1; --length) {
        const int low = length == 1 ? lowest_digit : kRunRanges[length].low;
        for (std::size_t p = 0; p < pieces_.size(); ++p) {
            if (pieces_[p].length == length)
                values[p] = random_between(random, low, kRunRanges[length].high);
        }
    }
    std::string text;
    text.reserve(text_.size() + pieces_.size() * 4);
    std::size_t copied = 0;
    for (std::size_t p = 0; p < pieces_.size(); ++p) {
        text.append(text_, copied, pieces_[p].at - copied);
        text += to_text(values[p]);
        copied = pieces_[p].at + static_cast<std::size_t>(pieces_[p].length);
    }
    text.append(text_, copied);
    return text;
}

std::string fill_template(RandomEngine& random, std::string_view template_text, int lowest_digit) {
    return PreparedTemplate(template_text).fill(random, lowest_digit);
}

}  // namespace qinghe::lower
