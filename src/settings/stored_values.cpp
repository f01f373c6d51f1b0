/*
 * Converts the states of check boxes, edit boxes and selectors to one-line texts for the settings
 * file and reads them back. The writers take raw line breaks out and then turn double quotes into
 * their token; the readers replace the tokens again, a selector's before it is split. No state is
 * kept between calls. Reading an empty text gives nothing, which tells the caller to leave the
 * control alone.
 */
#include "settings/stored_values.h"

#include <algorithm>

#include "core/number_text.h"
#include "core/utf8.h"

namespace qinghe {
namespace {

// Text before the first separator, or nothing when there is none.
std::string_view before_first(std::string_view part, std::string_view separator) {
    // For "a<|>b<|>3" this gives "a" and after_last gives "3"; what stands between the two
    // separators is dropped.
    const std::size_t at = part.find(separator);
    return at == std::string_view::npos ? std::string_view() : part.substr(0, at);
}

// Text after the last separator, or nothing when there is none.
std::string_view after_last(std::string_view part, std::string_view separator) {
    const std::size_t at = part.rfind(separator);
    return at == std::string_view::npos ? std::string_view() : part.substr(at + separator.size());
}

std::string without_line_breaks(std::string_view text) {
    std::string flat(text);
    std::replace(flat.begin(), flat.end(), '\r', ' ');
    std::replace(flat.begin(), flat.end(), '\n', ' ');
    return flat;
}

// N separators give N + 1 parts, so even an empty text yields one empty part and parts.back() is
// valid for the caller. The parts are views into `text`, which has to outlive them.
std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string_view::npos;) {
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

std::string replace_all(std::string_view text, std::string_view find,
                        std::string_view replacement) {
    // An empty search text would match at every position without moving `start` on, and the loop
    // would not end.
    if (find.empty())
        return std::string(text);
    std::string result;
    std::size_t start = 0;
    // One pass from left to right: the search goes on behind each match in the source, so a
    // replacement that contains `find` is not replaced again.
    for (std::size_t at; (at = text.find(find, start)) != std::string_view::npos;) {
        result.append(text.substr(start, at - start)).append(replacement);
        start = at + find.size();
    }
    return result.append(text.substr(start));
}

std::string cut_edit_box_value(std::string_view value, std::size_t gbk_limit) {
    std::size_t kept = 0;
    std::size_t gbk_bytes = 0;
    // `kept` counts UTF-8 bytes of the value, `gbk_bytes` the bytes they take in the file. With a
    // limit of 5, "a#引号" is cut to "a": the letter takes 1, the token would add 5.
    while (kept < value.size()) {
        std::size_t length = 1;
        std::size_t width = 1;
        const std::string_view rest = value.substr(kept);
        if (rest.starts_with(kLineBreakToken)) {
            length = kLineBreakToken.size();
            width = length;
        } else if (rest.starts_with(kQuoteToken)) {
            length = kQuoteToken.size();
            width = 5;  // "#" and two double-byte characters
        } else if (const auto lead = static_cast<unsigned char>(rest.front()); lead >= 0x80) {
            length = utf8::sequence_length(lead);
            // A sequence broken off at the end of the value must not carry `kept` past it.
            length = std::min(length, rest.size());
            width = 2;
        }
        // Stops at the first unit that does not fit, even if a narrower one follows, so the result
        // is a true beginning of the value.
        if (gbk_bytes + width > gbk_limit)
            break;
        kept += length;
        gbk_bytes += width;
    }
    return std::string(value.substr(0, kept));
}

std::string check_box_value(bool checked) {
    return std::string(checked ? kCheckedText : kUncheckedText);
}

std::optional<bool> parse_check_box_value(std::string_view value) {
    if (value.empty())
        return std::nullopt;
    return value != kUncheckedText;
}

std::string edit_box_value(std::string_view text) {
    std::string lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            // Skips the LF of a pair, so "a\r\n\rb" gets two tokens and not three.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            lines += kLineBreakToken;
        } else {
            lines += text[i];
        }
    }
    return replace_all(lines, "\"", kQuoteToken);
}

std::optional<std::string> parse_edit_box_value(std::string_view value) {
    if (value.empty())
        return std::nullopt;
    return replace_all(replace_all(value, kLineBreakToken, "\r\n"), kQuoteToken, "\"");
}

std::string selector_value(const SelectorValue& selector) {
    std::string value;
    for (const SelectorEntry& entry : selector.entries) {
        value.append(without_line_breaks(entry.text))
            .append(kFieldSeparator)
            .append(to_text(entry.value))
            .append(kEntrySeparator);
    }
    // The current state comes last and has no entry separator behind it, which is how the reader
    // tells it from the entries: A=1 and B=2 with B chosen give "A<|>1<||>B<|>2<||>1<|>B".
    value.append(to_text(selector.index))
        .append(kFieldSeparator)
        .append(without_line_breaks(selector.text));
    return replace_all(value, "\"", kQuoteToken);
}

std::optional<SelectorValue> parse_selector_value(std::string_view stored) {
    // Owns the text that `parts` points into, so it has to stay alive until the selector is
    // filled.
    const std::string value = replace_all(stored, kQuoteToken, "\"");
    if (value.empty())
        return std::nullopt;
    const std::vector<std::string_view> parts = split(value, kEntrySeparator);
    SelectorValue selector;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        selector.entries.push_back({std::string(before_first(parts[i], kFieldSeparator)),
                                    to_int(after_last(parts[i], kFieldSeparator))});
    }
    const std::string_view last = parts.back();
    // Two entries make this 1, so a stored index of 5 becomes 1 and -7 becomes -1. Without entries
    // both bounds are -1 and nothing is chosen.
    const auto last_entry = static_cast<std::int32_t>(selector.entries.size()) - 1;
    selector.index =
        std::clamp(to_int(before_first(last, kFieldSeparator)), -1, std::max(last_entry, -1));
    selector.text = std::string(after_last(last, kFieldSeparator));
    return selector;
}

}  // namespace qinghe
