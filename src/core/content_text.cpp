#include "core/content_text.h"

#include <algorithm>
#include <cstring>

#include "core/utf8.h"

namespace qinghe {

namespace {

constexpr std::string_view kBox = "□";
constexpr std::string_view kBar = "━";
constexpr std::string_view kLineEnd = "\r\n";

bool is_wide(char32_t code) {
    return code >= 0x2E80 || (code >= 0x2500 && code <= 0x25FF) || code == U'×' || code == U'÷';
}

// Where printed text is written: a buffer on the stack, which a question's text fits, so
// that the string it ends in is given its bytes at once rather than grown part by part.
// A text that does not fit marks the sink full and is printed again into the string itself.
class BufferSink {
  public:
    BufferSink(char* start, std::size_t size) : start_(start), at_(start), end_(start + size) {}
    void put(std::string_view text) {
        if (text.empty())
            return;  // an empty view may hold no pointer, which memcpy must not be given
        if (static_cast<std::size_t>(end_ - at_) < text.size()) {
            full_ = true;
            return;
        }
        std::memcpy(at_, text.data(), text.size());
        at_ += text.size();
    }
    void put(char c) {
        if (at_ == end_) {
            full_ = true;
            return;
        }
        *at_++ = c;
    }
    void spaces(int count) {
        if (count <= 0)
            return;
        if (end_ - at_ < count) {
            full_ = true;
            return;
        }
        std::memset(at_, ' ', static_cast<std::size_t>(count));
        at_ += count;
    }
    bool full() const { return full_; }
    std::string_view text() const { return {start_, static_cast<std::size_t>(at_ - start_)}; }

  private:
    char* start_;
    char* at_;
    char* end_;
    bool full_ = false;
};

class StringSink {
  public:
    explicit StringSink(std::string& out) : out_(out) {}
    void put(std::string_view text) { out_ += text; }
    void put(char c) { out_ += c; }
    void spaces(int count) {
        if (count > 0)
            out_.append(static_cast<std::size_t>(count), ' ');
    }
    bool full() const { return false; }
    std::string_view text() const { return out_; }

  private:
    std::string& out_;
};

// A part that stands on one line as a text.
template <typename Sink>
void put_flat(Sink& out, const Part& part) {
    switch (part.kind) {
        case PartKind::text:
        case PartKind::number:
        case PartKind::op:
        case PartKind::symbols:
            out.put(part.text);
            break;
        case PartKind::blank:
            out.put('(');
            out.spaces(part.width);
            out.put(')');
            break;
        case PartKind::compare:
            out.put(kBox);
            break;
        case PartKind::fraction:  // only in a line without stacking: never printed so
        case PartKind::mixed:
        case PartKind::line_break:
        case PartKind::figure:
            break;
    }
}

int flat_columns(const Part& part) {
    switch (part.kind) {
        case PartKind::blank:
            return 2 + part.width;
        case PartKind::compare:
            return 2;
        case PartKind::text:
        case PartKind::number:
        case PartKind::op:
        case PartKind::symbols:
            return display_columns(part.text);
        default:
            return 0;
    }
}

// A bar of whole "━" one column wider than the longer part on each side.
int bar_count(const Part& part) {
    if (part.placed)
        return part.placement.bars;
    const auto longer = static_cast<int>(std::max(part.numerator.size(), part.denominator.size()));
    return std::max(2, (longer + 3) / 2);
}

// One outer row of a stacked line: the spaces owed since its last digits, then `digits`
// at column `at` of a bar of `bars` (or centred over it); what is owed after them.
template <typename Sink>
int put_digits(Sink& row, int pending, const Part& part, std::string_view digits, int bars,
               int placed_at) {
    const int at = part.placed ? placed_at : (2 * bars - static_cast<int>(digits.size())) / 2;
    row.spaces(pending + static_cast<int>(part.whole.size()) + at);
    row.put(digits);
    return 2 * bars - static_cast<int>(digits.size()) - at;
}

// The parts [first, last) of a line with a stacked part, its three rows written side by
// side in one pass; the outer rows end with their last digits.
template <typename Sink>
void put_stacked(Sink& top, Sink& middle, Sink& bottom, Content::iterator first,
                 Content::iterator last) {
    int top_pending = 0;  // spaces owed before whatever is written next on an outer row
    int bottom_pending = 0;
    for (auto it = first; it != last; ++it) {
        const Part& part = *it;
        if (part.kind != PartKind::fraction && part.kind != PartKind::mixed) {
            put_flat(middle, part);
            const int columns = flat_columns(part);
            top_pending += columns;
            bottom_pending += columns;
            continue;
        }
        const int bars = bar_count(part);
        top_pending =
            put_digits(top, top_pending, part, part.numerator, bars, part.placement.numerator_at);
        middle.put(part.whole);
        for (int b = 0; b < bars; ++b)
            middle.put(kBar);
        bottom_pending = put_digits(bottom, bottom_pending, part, part.denominator, bars,
                                    part.placement.denominator_at);
    }
}

// The parts [first, last) of one line: on three rows when one of them is stacked.
template <typename Sink>
void put_line(Sink& out, Content::iterator first, Content::iterator last, bool stacked) {
    if (!stacked) {
        for (auto it = first; it != last; ++it)
            put_flat(out, *it);
        return;
    }
    constexpr std::size_t kRowBytes = 512;
    char rows[3][kRowBytes];
    BufferSink top(rows[0], kRowBytes), middle(rows[1], kRowBytes), bottom(rows[2], kRowBytes);
    put_stacked(top, middle, bottom, first, last);
    if (!top.full() && !middle.full() && !bottom.full()) {
        out.put(top.text());
        out.put(kLineEnd);
        out.put(middle.text());
        out.put(kLineEnd);
        out.put(bottom.text());
        return;
    }
    std::string wide[3];
    StringSink wide_top(wide[0]), wide_middle(wide[1]), wide_bottom(wide[2]);
    put_stacked(wide_top, wide_middle, wide_bottom, first, last);
    for (int row = 0; row < 3; ++row) {
        if (row > 0)
            out.put(kLineEnd);
        out.put(wide[row]);
    }
}

template <typename Sink>
void put_printed(Sink& out, const Content& content) {
    if (!content.has(PartKind::line_break)) {
        put_line(out, content.begin(), content.end(), content.has_stacked());
        return;
    }
    auto first = content.begin();
    bool stacked = false;
    for (auto it = content.begin(); it != content.end(); ++it) {
        if (it->kind == PartKind::fraction || it->kind == PartKind::mixed)
            stacked = true;
        if (it->kind != PartKind::line_break)
            continue;
        put_line(out, first, it, stacked);
        out.put(kLineEnd);
        first = std::next(it);
        stacked = false;
    }
    put_line(out, first, content.end(), stacked);
}

void fold_into(std::string& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            if (byte != ' ' && byte != '\t')
                out.push_back(text[i]);
            ++i;
            continue;
        }
        char32_t code = 0;
        const std::size_t length = utf8::decode(text, i, code);
        switch (code) {
            case U'\u3000':
                break;
            case U'＞':
                out += '>';
                break;
            case U'＜':
                out += '<';
                break;
            case U'＝':
                out += '=';
                break;
            default:
                out.append(text.substr(i, length));
        }
        i += length;
    }
}

}  // namespace

int display_columns(std::string_view text) {
    int columns = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++columns;
            ++i;
            continue;
        }
        char32_t code = 0;
        i += utf8::decode(text, i, code);
        columns += is_wide(code) ? 2 : 1;
    }
    return columns;
}

void printed_into(const Content& content, std::string& out) {
    char buffer[1024];
    BufferSink sink(buffer, sizeof buffer);
    put_printed(sink, content);
    if (!sink.full()) {
        out.assign(sink.text());
        return;
    }
    out.clear();
    StringSink whole(out);
    put_printed(whole, content);
}

std::string printed_text(const Content& content) {
    std::string out;
    printed_into(content, out);
    return out;
}

void one_line_into(const Content& content, std::string& out) {
    out.clear();
    for (const Part& part : content) {
        switch (part.kind) {
            case PartKind::text:
            case PartKind::number:
            case PartKind::op:
            case PartKind::symbols:
                fold_into(out, part.text);
                break;
            case PartKind::mixed:
                out += part.whole;
                out += "又";
                [[fallthrough]];
            case PartKind::fraction:
                out += part.numerator;
                out += '/';
                out += part.denominator;
                break;
            case PartKind::blank:
                out += "( )";
                break;
            case PartKind::compare:
                out += kBox;
                break;
            case PartKind::line_break:
            case PartKind::figure:
                break;
        }
    }
}

std::string one_line_text(const Content& content) {
    std::string out;
    one_line_into(content, out);
    return out;
}

std::string solved_line_text(const Content& question, const Content& answer) {
    std::string line = printed_text(question);
    line += printed_text(answer);
    return line;
}

void append_figure_key(const Content& content, std::string& key) {
    if (!content.has(PartKind::figure))
        return;
    for (const Part& part : content) {
        if (part.kind != PartKind::figure)
            continue;
        // Separators no printed text holds.
        key += '\x1f';
        key += part.text;
        for (const FigureParameter& parameter : part.parameters) {
            key += '\x1e';
            key += parameter.name;
            key += '=';
            key += std::to_string(parameter.value);
        }
    }
}

std::string content_key(const Content& content) {
    std::string key = printed_text(content);
    append_figure_key(content, key);
    return key;
}

}  // namespace qinghe
