#pragma once
// The settings file: a private-profile (INI) text in the GBK code page.
//
// Pieces of the settings subsystem:
//   gbk_text.h          GBK <-> UTF-8 at the file boundary (iconv);
//   file_replace.h      writing a file through a temporary file beside it and a rename;
//   profile_file.h      sections "[name]" and lines "key=value", read and updated in place;
//   stored_values.h     the texts kept for each kind of control, one rule per kind;
//   data_locations.h    where the settings file and the records folder live;
//   name_list_file.h    a class's name list read from a UTF-8 or GBK text file;
//   qt/control_store.h  saving and restoring a window's check boxes, edit boxes and
//                       selectors in three sections of one profile file.
// The drop-down selector that keeps a text without entries is ui/selector_box.h.
//
// Section and key names match without regard to ASCII case. A key written for the first time
// goes to the end of its section, a new section to the end of the file; later writes replace
// the line in place. Lines that are not valid GBK, hold NUL bytes or have no "=" are never
// read, and are written back byte for byte. A line beginning with "[" is a section header
// unless it holds an "=": section names never do, so a key beginning with "[" reads back as
// the key it was written as.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/file_replace.h"

namespace qinghe {

class GbkCodec;

// Reads a whole file of the given size; nothing when it cannot.
using ReadStep =
    std::function<std::optional<std::string>(const std::filesystem::path&, std::uintmax_t size)>;

std::optional<std::string> read_whole_file(const std::filesystem::path& path, std::uintmax_t size);

class ProfileFile {
  public:
    // The platform's read buffer holds 10 240 bytes with the terminator.
    static constexpr std::size_t kValueLimit = 10239;
    // A settings file is a few kilobytes; a file past a mebibyte is not ours to rewrite, and
    // the limit keeps a damaged file from filling memory line by line.
    static constexpr std::uintmax_t kFileLimit = 1u << 20;

    ProfileFile() = default;

    // The file's GBK bytes.
    static ProfileFile from_bytes(std::string_view bytes);
    // A missing file gives an empty profile. A file over kFileLimit, one that cannot be read
    // whole, or something else than a file in its place gives an empty profile that refuses
    // to save, so what is there is left as it is.
    static ProfileFile load(const std::filesystem::path& path,
                            const ReadStep& read = read_whole_file);

    // The value in UTF-8, spaces trimmed, one pair of surrounding double quotes removed, cut
    // to kValueLimit bytes of GBK; nothing when the section or key is absent.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;

    // Refuses (false) empty or line-breaking names, a key with "=", a section with "]" or
    // "=", names GBK cannot hold exactly (they would read back as other names), and values
    // holding CR, LF or NUL, which would break the line structure. A value
    // is stored up to kValueLimit bytes of GBK, cut between characters, as no more of it
    // could be read back.
    bool set_value(std::string_view section, std::string_view key, std::string_view value);

    // The keys of every section of that name, in file order, each once.
    std::vector<std::string> keys(std::string_view section) const;
    // Takes the key's lines out of every section of that name; false when there were none.
    bool remove_value(std::string_view section, std::string_view key);

    std::string to_bytes() const;
    // False when nothing could be written; the old file then stays whole. A text over
    // kFileLimit is not written, as loading would refuse it.
    bool save(const std::filesystem::path& path,
              const ReplaceStep& replace = replace_by_rename) const;

  private:
    enum class LineKind { kSection, kEntry, kOther };
    struct Line {
        std::string bytes;  // as on disk, without the line feed
        LineKind kind = LineKind::kOther;
        std::string name;   // section name or key, UTF-8, trimmed
        std::string value;  // entry value, UTF-8, trimmed
    };

    static Line parse_line(std::string bytes, const GbkCodec& codec);

    std::vector<Line> lines_;
    bool ends_with_line_feed_ = true;
    bool savable_ = true;
};

}  // namespace qinghe
