#pragma once
// The texts the control store keeps in the settings file, one rule per kind of control.
//
// Check boxes "真"/"假"; edit boxes with line breaks as "><br><" and double quotes as
// "#引号"; selectors as "text<|>value<||>" per entry, then "index<|>current text", with
// double quotes as "#引号". Plain C++, UTF-8 texts.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qinghe {

inline constexpr std::string_view kCheckBoxSection = "选择框";
inline constexpr std::string_view kEditBoxSection = "编辑框";
inline constexpr std::string_view kSelectorSection = "组合框";

inline constexpr std::string_view kCheckedText = "真";
inline constexpr std::string_view kUncheckedText = "假";
inline constexpr std::string_view kLineBreakToken = "><br><";
inline constexpr std::string_view kQuoteToken = "#引号";
inline constexpr std::string_view kFieldSeparator = "<|>";
inline constexpr std::string_view kEntrySeparator = "<||>";

std::string replace_all(std::string_view text, std::string_view find, std::string_view replacement);

std::string check_box_value(bool checked);
// Nothing for an empty value (the box stays as it is); any text but "假" checks the box.
std::optional<bool> parse_check_box_value(std::string_view value);

// Every CR LF pair, and each CR or LF standing alone, is one line break, so no raw line
// break ever reaches the file.
std::string edit_box_value(std::string_view text);
// The longest beginning of an edit box value that takes at most `gbk_limit` bytes in the
// file, ending between two characters of the text: a line-break or quote token is kept
// whole or not at all. Characters other than ASCII are counted as two bytes, as GBK has them.
std::string cut_edit_box_value(std::string_view value, std::size_t gbk_limit);
// Line breaks come back as CR LF; an empty value gives nothing (the box stays as it is).
std::optional<std::string> parse_edit_box_value(std::string_view value);

struct SelectorEntry {
    std::string text;
    std::int32_t value = 0;
    bool operator==(const SelectorEntry&) const = default;
};

struct SelectorValue {
    std::vector<SelectorEntry> entries;
    std::int32_t index = -1;  // 0-based, -1 for none
    std::string text;         // the selector's current text
    bool operator==(const SelectorValue&) const = default;
};

// CR and LF inside entry or current texts are stored as spaces: the format has no escape
// for them and a raw line break would cut the settings line.
std::string selector_value(const SelectorValue& selector);
// Nothing for an empty value. The index is clamped to the entries: past the last entry
// chooses the last one, below -1 chooses none.
std::optional<SelectorValue> parse_selector_value(std::string_view value);

}  // namespace qinghe
