/*
 * Applies find-and-replace pairs one after another to a UTF-8 text. multi_replace feeds each
 * pair's result to the next, so the pairs a to b and b to c turn "a" into "c". Within one pair the
 * scan moves on past the inserted text, which is therefore not searched again by that pair. The
 * count and start options apply afresh to each pair.
 */
#include "core/multi_replace.h"

#include <cstddef>

#include "core/utf8.h"

namespace qinghe {

namespace {

char ascii_lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

// Byte offset of the 1-based character `position`, or npos when it lies beyond the end.
std::size_t offset_of_character(std::string_view text, int position) {
    // Steps over whole characters: in "a中b" position 3 is byte offset 4, since 中 fills bytes 1 to
    // 3.
    std::size_t offset = 0;
    for (int character = 1; character < position; ++character) {
        if (offset >= text.size())
            return std::string_view::npos;
        ++offset;
        while (offset < text.size() && utf8::is_continuation(text[offset]))
            ++offset;
    }
    return offset < text.size() ? offset : std::string_view::npos;
}

bool matches_at(std::string_view text, std::size_t offset, std::string_view find,
                bool case_sensitive) {
    // The subtraction is unsigned, so `offset` must not exceed the text's size; the scanning loop
    // guarantees that.
    if (text.size() - offset < find.size())
        return false;
    if (case_sensitive)
        return text.compare(offset, find.size(), find) == 0;
    // Only ASCII letters fold; multi-byte sequences compare byte for byte, which is exact
    // since a match can only begin at the start of a character.
    for (std::size_t i = 0; i < find.size(); ++i)
        if (ascii_lower(text[offset + i]) != ascii_lower(find[i]))
            return false;
    return true;
}

std::string replace_one_pair(std::string_view text, const ReplacePair& pair,
                             const ReplaceOptions& options) {
    const int count = options.count.value_or(-1);
    // An empty search text would match without moving `i` forward, so the loop below would not
    // end.
    if (text.empty() || pair.find.empty() || count == 0)
        return std::string(text);
    const std::size_t start = offset_of_character(text, options.start < 1 ? 1 : options.start);
    if (start == std::string_view::npos)
        return std::string(text);

    std::string out(text.substr(0, start));
    out.reserve(text.size());
    int replaced = 0;
    std::size_t i = start;
    while (i < text.size()) {
        if (count >= 0 && replaced == count) {
            out += text.substr(i);
            break;
        }
        if (matches_at(text, i, pair.find, options.case_sensitive)) {
            out += pair.replacement;
            i += pair.find.size();
            ++replaced;
            continue;
        }
        // Copies a whole character, which keeps `i` at a character start for the next comparison.
        out.push_back(text[i++]);
        while (i < text.size() && utf8::is_continuation(text[i]))
            out.push_back(text[i++]);
    }
    return out;
}

}  // namespace

std::string multi_replace(std::string_view text, const std::vector<ReplacePair>& pairs,
                          const ReplaceOptions& options) {
    std::string result(text);
    for (const ReplacePair& pair : pairs)
        result = replace_one_pair(result, pair, options);
    return result;
}

}  // namespace qinghe
