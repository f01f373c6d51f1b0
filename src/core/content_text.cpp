#include "core/content_text.h"

#include <algorithm>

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

enum class Row { top, middle, bottom };

// One of the three lines of a stacked line, parts [first, last). The outer lines end with
// their last digits.
void append_row(std::string& out, Content::iterator first, Content::iterator last, Row row) {
    int pending = 0;  // spaces owed before whatever is written next on an outer line
    for (auto it = first; it != last; ++it) {
        const Part& part = *it;
        const bool stacked = part.kind == PartKind::fraction || part.kind == PartKind::mixed;
        if (!stacked) {
            if (row == Row::middle)
                append_flat(out, part);
            else
                pending += flat_columns(part);
            continue;
        }
        const int bars = bar_count(part);
        if (row == Row::middle) {
            out += part.whole;
            for (int i = 0; i < bars; ++i)
                out += kBar;
            continue;
        }
        // Each part centred over its bar (the spare column after it), or where it was placed.
        const std::string_view digits = row == Row::top ? part.numerator : part.denominator;
        const int spare = 2 * bars - static_cast<int>(digits.size());
        const int at = !part.placed      ? spare / 2
                       : row == Row::top ? part.placement.numerator_at
                                         : part.placement.denominator_at;
        append_spaces(out, pending + static_cast<int>(part.whole.size()) + at);
        out += digits;
        pending = spare - at;
    }
}

// The parts [first, last) of one line: on three lines when one of them is stacked.
void append_line(std::string& out, Content::iterator first, Content::iterator last, bool stacked) {
    if (!stacked) {
        for (auto it = first; it != last; ++it)
            append_flat(out, *it);
        return;
    }
    append_row(out, first, last, Row::top);
    out += kLineEnd;
    append_row(out, first, last, Row::middle);
    out += kLineEnd;
    append_row(out, first, last, Row::bottom);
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
    if (!content.has_stacked() && !content.has(PartKind::line_break)) {
        for (const Part& part : content)
            append_flat(out, part);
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
