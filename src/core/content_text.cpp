#include "core/content_text.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "core/utf8.h"

namespace qinghe {

namespace {

constexpr std::string_view kBox = "□";
constexpr std::string_view kBar = "━";
constexpr std::string_view kLineEnd = "\r\n";

bool is_wide(char32_t code) {
    return code >= 0x2E80 || (code >= 0x2500 && code <= 0x25FF) || code == U'×' || code == U'÷';
}

void append_spaces(std::string& out, int count) {
    if (count > 0)
        out.append(static_cast<std::size_t>(count), ' ');
}

// A part that stands on one line as a text.
void append_flat(std::string& out, const Part& part) {
    switch (part.kind) {
        case PartKind::text:
        case PartKind::number:
        case PartKind::op:
        case PartKind::symbols:
            out += part.text;
            break;
        case PartKind::blank:
            out += '(';
            append_spaces(out, part.width);
            out += ')';
            break;
        case PartKind::compare:
            out += kBox;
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

// A part of a stacked line, read once for the three rows.
struct Piece {  // trivially destructible: pieces are left in place
    PartKind kind;
    bool stacked;
    int width;  // a blank's
    std::string_view text, whole, numerator, denominator;
    int columns;  // a flat part's
    int bars;
    int numerator_at;
    int denominator_at;
};

Piece piece_of(const Part& part) {
    Piece piece;
    piece.kind = part.kind;
    piece.stacked = part.kind == PartKind::fraction || part.kind == PartKind::mixed;
    piece.width = part.width;
    piece.text = part.text;
    piece.whole = part.whole;
    piece.numerator = part.numerator;
    piece.denominator = part.denominator;
    if (!piece.stacked) {
        piece.columns = flat_columns(part);
        return piece;
    }
    piece.bars = bar_count(part);
    // Each part centred over its bar (the spare column after it), or where it was placed.
    const auto centred = [&](std::string_view digits) {
        return (2 * piece.bars - static_cast<int>(digits.size())) / 2;
    };
    piece.numerator_at = part.placed ? part.placement.numerator_at : centred(part.numerator);
    piece.denominator_at = part.placed ? part.placement.denominator_at : centred(part.denominator);
    return piece;
}

enum class Row { top, middle, bottom };

// Where a stacked line is written: a buffer on the stack for the lines of a question, the
// string itself for longer ones.
class BufferSink {
  public:
    BufferSink(char* start, std::size_t size) : at_(start), end_(start + size) {}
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
    void put(char c) { put(std::string_view(&c, 1)); }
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
    const char* at() const { return at_; }

  private:
    char* at_;
    char* end_;
    bool full_ = false;
};

class StringSink {
  public:
    explicit StringSink(std::string& out) : out_(out) {}
    void put(std::string_view text) { out_ += text; }
    void put(char c) { out_ += c; }
    void spaces(int count) { append_spaces(out_, count); }

  private:
    std::string& out_;
};

template <typename Sink>
void put_flat_piece(Sink& out, const Piece& piece) {
    switch (piece.kind) {
        case PartKind::blank:
            out.put('(');
            out.spaces(piece.width);
            out.put(')');
            break;
        case PartKind::compare:
            out.put(kBox);
            break;
        case PartKind::text:
        case PartKind::number:
        case PartKind::op:
        case PartKind::symbols:
            out.put(piece.text);
            break;
        default:
            break;
    }
}

// One of the three rows of a stacked line. The outer rows end with their last digits.
template <typename Sink>
void put_row(Sink& out, const Piece* pieces, std::size_t count, Row row) {
    int pending = 0;  // spaces owed before whatever is written next on an outer row
    for (std::size_t i = 0; i < count; ++i) {
        const Piece& piece = pieces[i];
        if (!piece.stacked) {
            if (row == Row::middle)
                put_flat_piece(out, piece);
            else
                pending += piece.columns;
            continue;
        }
        if (row == Row::middle) {
            out.put(piece.whole);
            for (int b = 0; b < piece.bars; ++b)
                out.put(kBar);
            continue;
        }
        const std::string_view digits = row == Row::top ? piece.numerator : piece.denominator;
        const int at = row == Row::top ? piece.numerator_at : piece.denominator_at;
        out.spaces(pending + static_cast<int>(piece.whole.size()) + at);
        out.put(digits);
        pending = 2 * piece.bars - static_cast<int>(digits.size()) - at;
    }
}

template <typename Sink>
void put_rows(Sink& out, const Piece* pieces, std::size_t count) {
    put_row(out, pieces, count, Row::top);
    out.put(kLineEnd);
    put_row(out, pieces, count, Row::middle);
    out.put(kLineEnd);
    put_row(out, pieces, count, Row::bottom);
}

// The parts [first, last) of one line: on three rows when one of them is stacked.
void append_line(std::string& out, Content::iterator first, Content::iterator last, bool stacked) {
    if (!stacked) {
        for (auto it = first; it != last; ++it)
            append_flat(out, *it);
        return;
    }
    // The parts are read once; a line of more parts than a question has reads into the heap.
    constexpr std::size_t kMostLocal = 32;
    // Left unset until read: setting a row of pieces costs more than a short line.
    alignas(Piece) unsigned char storage[sizeof(Piece) * kMostLocal];
    Piece* const local = reinterpret_cast<Piece*>(storage);
    std::vector<Piece> more;
    std::size_t count = 0;
    for (auto it = first; it != last; ++it) {
        if (count == kMostLocal)
            more.assign(local, local + kMostLocal);
        if (count >= kMostLocal)
            more.push_back(piece_of(*it));
        else
            new (local + count) Piece(piece_of(*it));
        ++count;
    }
    const Piece* pieces = count > kMostLocal ? more.data() : local;
    char buffer[1024];
    BufferSink sink(buffer, sizeof buffer);
    put_rows(sink, pieces, count);
    if (!sink.full()) {
        out.append(buffer, static_cast<std::size_t>(sink.at() - buffer));
        return;
    }
    StringSink whole(out);
    put_rows(whole, pieces, count);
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
    out.clear();
    if (!content.has(PartKind::line_break)) {
        append_line(out, content.begin(), content.end(), content.has_stacked());
        return;
    }
    auto first = content.begin();
    bool stacked = false;
    for (auto it = content.begin(); it != content.end(); ++it) {
        if (it->kind == PartKind::fraction || it->kind == PartKind::mixed)
            stacked = true;
        if (it->kind != PartKind::line_break)
            continue;
        append_line(out, first, it, stacked);
        out += kLineEnd;
        first = std::next(it);
        stacked = false;
    }
    append_line(out, first, content.end(), stacked);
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
