/*
 * Decides whether one catalog row stays visible, comparing the typed text and the row's name and
 * example after the same folding.
 */
#include "catalog/catalog_filter.h"

#include <algorithm>
#include <string>

#include "core/ascii_width.h"

namespace qinghe {
namespace {

std::string folded(std::string_view text) {
    std::string out = ascii_width(text);
    std::transform(out.begin(), out.end(), out.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return out;
}

// Text of only spaces and tabs becomes empty, which row_passes_filter treats as no text filter.
std::string trimmed(std::string text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

bool row_passes_filter(const CatalogRow& row, std::string_view text, bool available_only) {
    if (available_only && row.remark != kRemarkAvailable)
        return false;
    const std::string wanted = trimmed(folded(text));
    if (wanted.empty())
        return true;
    // The serial must match whole: "1" finds serial 1, not 10.
    return row.serial == wanted || folded(row.name).find(wanted) != std::string::npos ||
           folded(row.example).find(wanted) != std::string::npos;
}

}  // namespace qinghe
