#pragma once
// The per-row colours of the catalog lists, kept apart from any widget so the colour rules
// can be checked without a display. A list's delegate asks the table for every row it paints.

#include <cstdint>
#include <optional>
#include <vector>

namespace qinghe {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct RowColours {
    Rgb text;
    Rgb background;
    friend bool operator==(const RowColours&, const RowColours&) = default;
};

inline constexpr Rgb kRowText{255, 255, 255};
inline constexpr Rgb kOddRowBackground{82, 111, 153};
inline constexpr Rgb kEvenRowBackground{95, 130, 60};
inline constexpr Rgb kSelectedRowText{255, 255, 255};
inline constexpr Rgb kSelectedRowBackground{0, 136, 255};

// White text on blue-grey for odd serials, on green for even ones.
RowColours catalog_row_colours(int serial);

class RowColourTable {
  public:
    // Any stable identity of a list (the list widget's address).
    using ListId = const void*;

    // Appends one (row, text, background) triple to the list's entry, creating the entry on
    // first use; earlier triples of the row stay, the last one wins.
    void set_row_colours(ListId list, int row, Rgb text, Rgb background);

    // The last triple recorded for the 0-based row; nothing when the row has none.
    std::optional<RowColours> row_colours(ListId list, int row) const;

    // What a row is painted with: a selected row white on blue whatever its own colours, else
    // its recorded colours, else `defaults`.
    RowColours paint_colours(ListId list, int row, bool selected, RowColours defaults) const;

    int entry_count() const { return static_cast<int>(entries_.size()); }

  private:
    struct Entry {
        ListId list;
        std::vector<int> rows;
        std::vector<Rgb> text;
        std::vector<Rgb> background;
    };
    std::vector<Entry> entries_;
};

}  // namespace qinghe
