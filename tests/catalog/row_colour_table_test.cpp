// Row colours of the catalog lists: the odd/even rule, the last triple winning, selection.
#include "catalog/row_colour_table.h"

#include <gtest/gtest.h>

namespace qinghe {
namespace {

// Only the parity of the serial counts: 101 must give the pair of 1, and 96 the pair of 2.
TEST(RowColours, OddSerialsBlueGreyEvenSerialsGreenAllWhiteText) {
    EXPECT_EQ(catalog_row_colours(1), (RowColours{{255, 255, 255}, {82, 111, 153}}));
    EXPECT_EQ(catalog_row_colours(2), (RowColours{{255, 255, 255}, {95, 130, 60}}));
    EXPECT_EQ(catalog_row_colours(101), catalog_row_colours(1));
    EXPECT_EQ(catalog_row_colours(96), catalog_row_colours(2));
}

TEST(RowColourTable, LastTripleOfARowWinsAndListsStayApart) {
    RowColourTable table;
    // The two ints stand in for list widgets: the table is handed their addresses, not their
    // values. Both hold 0, so a table that compared what the pointers point to would mix the lists
    // up.
    const int list_a = 0, list_b = 0;
    EXPECT_EQ(table.row_colours(&list_a, 0), std::nullopt);

    table.set_row_colours(&list_a, 0, kRowText, kOddRowBackground);
    table.set_row_colours(&list_a, 1, kRowText, kEvenRowBackground);
    table.set_row_colours(&list_b, 0, {1, 2, 3}, {4, 5, 6});
    table.set_row_colours(&list_a, 0, {9, 9, 9}, {7, 7, 7});
    EXPECT_EQ(table.entry_count(), 2);

    EXPECT_EQ(table.row_colours(&list_a, 0), (RowColours{{9, 9, 9}, {7, 7, 7}}));
    EXPECT_EQ(table.row_colours(&list_a, 1), (RowColours{kRowText, kEvenRowBackground}));
    EXPECT_EQ(table.row_colours(&list_b, 0), (RowColours{{1, 2, 3}, {4, 5, 6}}));
    EXPECT_EQ(table.row_colours(&list_b, 1), std::nullopt);
}

// Row 7 is never given colours. Selected, it still gets white on blue; unselected, it falls back
// to the defaults passed in. Black on white differs from the stored pairs and from the selected
// pair, so a mix-up shows.
TEST(RowColourTable, SelectedRowIsWhiteOnBlueWhateverItsOwnColours) {
    RowColourTable table;
    const int list = 0;
    table.set_row_colours(&list, 0, kRowText, kOddRowBackground);
    table.set_row_colours(&list, 1, kRowText, kEvenRowBackground);
    const RowColours defaults{{0, 0, 0}, {255, 255, 255}};
    const RowColours selected{{255, 255, 255}, {0, 136, 255}};
    EXPECT_EQ(table.paint_colours(&list, 0, true, defaults), selected);
    EXPECT_EQ(table.paint_colours(&list, 1, true, defaults), selected);
    EXPECT_EQ(table.paint_colours(&list, 7, true, defaults), selected);
    // Row 1 holds the even pair, which is also what serial 2 gets.
    EXPECT_EQ(table.paint_colours(&list, 1, false, defaults), catalog_row_colours(2));
    EXPECT_EQ(table.paint_colours(&list, 7, false, defaults), defaults);
}

}  // namespace
}  // namespace qinghe
