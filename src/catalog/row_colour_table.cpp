/*
 * Keeps colour triples per list and settles what a row is painted with: the selection first, then
 * the newest triple, then the caller's defaults.
 */
#include "catalog/row_colour_table.h"

#include <algorithm>

namespace qinghe {

RowColours catalog_row_colours(int serial) {
    // Comparing with 0 rather than 1 also catches negative odd serials, whose remainder is -1.
    return {kRowText, serial % 2 != 0 ? kOddRowBackground : kEvenRowBackground};
}

void RowColourTable::set_row_colours(ListId list, int row, Rgb text, Rgb background) {
    auto entry = std::find_if(entries_.begin(), entries_.end(),
                              [list](const Entry& e) { return e.list == list; });
    if (entry == entries_.end())
        entry = entries_.insert(entries_.end(), Entry{list, {}, {}, {}});
    // The three vectors grow together, so one index names a whole triple.
    entry->rows.push_back(row);
    entry->text.push_back(text);
    entry->background.push_back(background);
}

std::optional<RowColours> RowColourTable::row_colours(ListId list, int row) const {
    for (const Entry& entry : entries_) {
        if (entry.list != list)
            continue;
        // A list has at most a few hundred triples; the linear scan from the end is enough.
        for (std::size_t i = entry.rows.size(); i-- > 0;) {
            // With rows {0, 1, 0}, row 0 is met at i = 2 first.
            if (entry.rows[i] == row)
                return RowColours{entry.text[i], entry.background[i]};
        }
        // A list has one entry, so no later one can match.
        return std::nullopt;
    }
    return std::nullopt;
}

RowColours RowColourTable::paint_colours(ListId list, int row, bool selected,
                                         RowColours defaults) const {
    if (selected)
        return {kSelectedRowText, kSelectedRowBackground};
    return row_colours(list, row).value_or(defaults);
}

}  // namespace qinghe
