/*
 * Keeps an INI text as a list of lines, each holding its raw GBK bytes beside the kind, name and
 * value decoded from them. Lookups and edits go by the decoded parts, while writing joins the raw
 * bytes alone, so a line nobody set comes back unchanged. Scans run from the top and carry a flag
 * telling whether the latest header matched, so entries above the first header belong to no
 * section. Loading decides whether the profile may be saved at all, and saving obeys that before
 * it builds any bytes.
 */
#include "settings/profile_file.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "settings/gbk_text.h"

namespace qinghe {
namespace {

// CR counts as a space because is_blank looks at raw line bytes, where an empty line of a CR LF
// file is a lone CR.
constexpr std::string_view kSpaces = " \t\r";

// The result is a view into the caller's text and must not outlive it.
std::string_view trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kSpaces);
    // Text of nothing but spaces has no first character to keep, and substr at npos would throw.
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(kSpaces);
    return text.substr(first, last - first + 1);
}

// Bytes outside A to Z pass unchanged, so the bytes of multi-byte UTF-8 characters are never
// altered and no locale plays a part.
char ascii_lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ascii_lower(a[i]) != ascii_lower(b[i]))
            return false;
    }
    return true;
}

bool has_any(std::string_view text, std::string_view characters) {
    return text.find_first_of(characters) != std::string_view::npos;
}

bool is_blank(std::string_view bytes) {
    return trim(bytes).empty();
}

// The length is given because a view built from the bare literal would stop at the NUL and leave
// it out of the set.
constexpr std::string_view kLineBreaks{"\r\n\0", 3};

}  // namespace

// Each early return leaves the kind at kOther with the bytes already stored, which is how an
// unreadable line survives to be written back.
ProfileFile::Line ProfileFile::parse_line(std::string bytes, const GbkCodec& codec) {
    Line line;
    line.bytes = std::move(bytes);
    // Taken after the move, since the view has to point into the line's own copy of the bytes.
    std::string_view content = line.bytes;
    if (!content.empty() && content.back() == '\r')
        content.remove_suffix(1);
    if (content.find('\0') != std::string_view::npos)
        return line;
    const std::optional<std::string> text = codec.to_utf8(content);
    if (!text)
        return line;

    const std::string_view trimmed = trim(*text);
    const std::size_t equals = trimmed.find('=');
    if (!trimmed.empty() && trimmed.front() == '[' && equals == std::string_view::npos) {
        const std::size_t close = trimmed.find(']');
        line.kind = LineKind::kSection;
        // "[ab] x" has its "]" at 3, so 2 characters from position 1 give "ab". Without a "]" the
        // count is npos and the rest of the line is the name.
        line.name = trim(trimmed.substr(1, close == std::string_view::npos ? close : close - 1));
        return line;
    }
    if (equals == std::string_view::npos)
        return line;
    line.kind = LineKind::kEntry;
    // The first "=" divides the line, so "a=b=c" is key "a" with value "b=c".
    line.name = trim(trimmed.substr(0, equals));
    line.value = trim(trimmed.substr(equals + 1));
    return line;
}

ProfileFile ProfileFile::from_bytes(std::string_view bytes) {
    ProfileFile profile;
    if (bytes.empty())
        return profile;
    const GbkCodec codec;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos)
            end = bytes.size();
        profile.lines_.push_back(parse_line(std::string(bytes.substr(start, end - start)), codec));
        // "a\nb\n" starts lines at 0 and 2 and stops at 4, giving two lines; the last line feed is
        // remembered by the flag below, not as an empty third line.
        start = end + 1;
    }
    profile.ends_with_line_feed_ = bytes.back() == '\n';
    return profile;
}

std::optional<std::string> read_whole_file(const std::filesystem::path& path, std::uintmax_t size) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::string bytes;
    // The size only reserves memory. Reading goes on to the end of the stream, so the result can
    // differ in length, which load checks.
    bytes.reserve(static_cast<std::size_t>(size));
    bytes.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    if (stream.bad())
        return std::nullopt;
    return bytes;
}

ProfileFile ProfileFile::load(const std::filesystem::path& path, const ReadStep& read) {
    // A file that is there but cannot be read whole is kept from being saved over, so a
    // passing read error never costs the settings it could not read.
    ProfileFile untouchable;
    untouchable.savable_ = false;

    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    // The type is tested rather than the error code: a status that fails for a reason other than
    // absence gives a type that is not regular, and so ends in the refusal below.
    if (status.type() == std::filesystem::file_type::not_found)
        return {};
    if (status.type() != std::filesystem::file_type::regular)
        return untouchable;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > kFileLimit)
        return untouchable;
    const std::optional<std::string> bytes = read(path, size);
    // A length other than the measured one means the file changed or was cut short during reading.
    if (!bytes || bytes->size() != size)
        return untouchable;
    return from_bytes(*bytes);
}

std::optional<std::string> ProfileFile::value(std::string_view section,
                                              std::string_view key) const {
    // Names are found as set_value stores them: without the spaces around them.
    section = trim(section);
    key = trim(key);
    bool in_section = false;
    for (const Line& line : lines_) {
        // A repeated section is searched too, and the first matching key in file order wins.
        if (line.kind == LineKind::kSection) {
            in_section = same_name(line.name, section);
        } else if (in_section && line.kind == LineKind::kEntry && same_name(line.name, key)) {
            std::string_view text = line.value;
            // The length test keeps a lone quote from counting as both ends of a pair. Spaces
            // inside the quotes survive, as trimming came before.
            if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
                text = text.substr(1, text.size() - 2);
            }
            // UTF-8 never takes fewer bytes than GBK, so short values need no measuring.
            if (text.size() <= kValueLimit)
                return std::string(text);
            const GbkCodec codec;
            const std::string gbk = codec.from_utf8(text);
            const std::size_t kept = gbk_prefix_length(gbk, kValueLimit);
            return codec.to_utf8(std::string_view(gbk).substr(0, kept)).value_or(std::string());
        }
    }
    return std::nullopt;
}

bool ProfileFile::set_value(std::string_view section, std::string_view key,
                            std::string_view value) {
    if (trim(section).empty() || trim(key).empty())
        return false;
    // Tested before the names are trimmed, because trimming would drop a CR at either end and hide
    // it.
    if (has_any(section, kLineBreaks) || has_any(key, kLineBreaks) || has_any(value, kLineBreaks)) {
        return false;
    }
    // "[a]b]" would read back as section "a", and a header holding "=" as an entry.
    if (has_any(section, "]=") || key.find('=') != std::string_view::npos)
        return false;
    section = trim(section);
    key = trim(key);

    const GbkCodec codec;
    // A name the file cannot hold exactly would be written as another name, and the value
    // never found again.
    for (const std::string_view name : {section, key}) {
        if (codec.to_utf8(codec.from_utf8(name)) != name)
            return false;
    }
    std::string value_gbk = codec.from_utf8(value);
    value_gbk.resize(gbk_prefix_length(value_gbk, kValueLimit));
    Line entry;
    // Only the CR is added here; to_bytes supplies the line feed after it.
    entry.bytes = codec.from_utf8(key).append(1, '=').append(value_gbk).append(1, '\r');
    entry.kind = LineKind::kEntry;
    entry.name = key;
    // Decoded again from the cut bytes and trimmed, so a lookup now gives what a reload would
    // give.
    entry.value = trim(codec.to_utf8(value_gbk).value_or(std::string()));

    // A key absent from every section of that name goes after the last non-blank line of
    // the first one; blank lines before the next section stay where they are.
    bool in_section = false;
    bool in_first_section = false;
    std::optional<std::size_t> insert_after;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        Line& line = lines_[i];
        if (line.kind == LineKind::kSection) {
            in_section = same_name(line.name, section);
            // Only the first matching header sets the insertion point. Later sections of that name
            // are still searched for the key but cannot move it.
            in_first_section = in_section && !insert_after;
            if (in_first_section)
                insert_after = i;
            continue;
        }
        if (!in_section)
            continue;
        if (line.kind == LineKind::kEntry && same_name(line.name, key)) {
            line = std::move(entry);
            return true;
        }
        // With "[A]", "x=1", a blank line and "[B]", this ends at index 1, so a new key goes in at
        // 2, before the blank line.
        if (in_first_section && !is_blank(line.bytes))
            insert_after = i;
    }
    // Reached only when a line is being added. The new line may be the last one, and its CR needs
    // a line feed after it.
    ends_with_line_feed_ = true;

    if (insert_after) {
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*insert_after + 1),
                      std::move(entry));
        return true;
    }
    Line header;
    std::string header_text(1, '[');
    header_text.append(section).append(1, ']');
    header.bytes = codec.from_utf8(header_text).append(1, '\r');
    header.kind = LineKind::kSection;
    header.name = section;
    lines_.push_back(std::move(header));
    lines_.push_back(std::move(entry));
    return true;
}

std::vector<std::string> ProfileFile::keys(std::string_view section) const {
    section = trim(section);
    std::vector<std::string> found;
    bool in_section = false;
    for (const Line& line : lines_) {
        if (line.kind == LineKind::kSection) {
            in_section = same_name(line.name, section);
        } else if (in_section && line.kind == LineKind::kEntry &&
                   std::none_of(found.begin(), found.end(), [&](const std::string& key) {
                       return same_name(key, line.name);
                   })) {
            found.push_back(line.name);
        }
    }
    return found;
}

bool ProfileFile::remove_value(std::string_view section, std::string_view key) {
    section = trim(section);
    key = trim(key);
    bool in_section = false;
    const auto before = lines_.size();
    // The flag is captured by reference, so it carries from a header to the entries after it even
    // if the algorithm copies the predicate. Headers stay, even when their section is left empty.
    std::erase_if(lines_, [&](const Line& line) {
        if (line.kind == LineKind::kSection)
            in_section = same_name(line.name, section);
        return in_section && line.kind == LineKind::kEntry && same_name(line.name, key);
    });
    return lines_.size() != before;
}

std::string ProfileFile::to_bytes() const {
    std::string bytes;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        bytes += lines_[i].bytes;
        // Line feeds go between lines; the one after the last line depends on how the text ended
        // when read or on a line added since.
        if (i + 1 < lines_.size() || ends_with_line_feed_)
            bytes += '\n';
    }
    return bytes;
}

bool ProfileFile::save(const std::filesystem::path& path, const ReplaceStep& replace) const {
    if (!savable_)
        return false;
    const std::string bytes = to_bytes();
    if (bytes.size() > kFileLimit)
        return false;
    return write_file_replacing(path, bytes, replace);
}

}  // namespace qinghe
