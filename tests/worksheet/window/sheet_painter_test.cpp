/*
 * Checks how sheet text, borders and scrolling come out by reading rendered pixels, text
 * measurements and scroll bar values. Painting tests fill a SheetControl, choose columns, rows and
 * a scale in a SheetPage, let SheetPainter draw it into an image or a recorded picture, then count
 * dark pixels where ink must or must not be. The view tests have SheetView measure the sheet by
 * grabbing the widget, which is never shown on screen, and then read its scroll bars. Column and
 * row numbers start at 1, with the column given before the row.
 */
#include "worksheet/qt/sheet_painter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPicture>
#include <QScrollBar>
#include <utility>

#include "worksheet/qt/sheet_view.h"

namespace qinghe {
namespace {

// The prepared face draws exactly what Noto Sans Mono CJK SC draws, in both weights.
TEST(SheetFonts, ThePreparedFaceLooksLikeTheNotoFace) {
    SheetFonts fonts;
    // Fatal, because with another family in use the comparison below would say nothing about the
    // prepared face.
    ASSERT_EQ(fonts.family(), SheetFonts::prepared_family());
    const QString text = QStringLiteral("题目数：100 用时：日期：星期一二 3━□÷×（）");
    for (bool bold : {false, true}) {
        auto draw = [&](const QString& family) {
            QImage image(900, 60, QImage::Format_RGB32);
            // A new QImage holds uninitialised pixels, so without the fill two equal drawings
            // could still compare unequal.
            image.fill(Qt::white);
            QPainter painter(&image);
            QFont font(family);
            font.setPixelSize(32);
            font.setBold(bold);
            painter.setFont(font);
            painter.drawText(4, 44, text);
            return image;
        };
        const QImage prepared = draw(fonts.family());
        EXPECT_EQ(prepared, draw(QStringLiteral("Noto Sans Mono CJK SC"))) << bold;
        // Guards the equality above: if the text drew nothing, or each family fell back to one
        // font, both images would match and prove nothing.
        EXPECT_NE(prepared, draw(QStringLiteral("DejaVu Sans Mono"))) << bold;
    }
}

TEST(SheetFonts, TheSheetFaceHasHalfWidthDigitsAndSpaces) {
    SheetFonts fonts;
    EXPECT_TRUE(SheetFonts::has_half_width_digits(fonts.family()));
    EXPECT_FALSE(SheetFonts::has_half_width_digits(QStringLiteral("DejaVu Sans")));

    // Widths are compared as whole strings: a digit plus a space must equal one full-width box,
    // and two full-width rules must equal four digits, here in bold. Columns of mixed text line up
    // only while this two-to-one ratio holds at each size.
    QtTextMeasurer measurer(fonts);
    for (float size : {10.0f, 14.0f, 24.0f}) {
        EXPECT_DOUBLE_EQ(measurer.line_width("1 ", size, false),
                         measurer.line_width("□", size, false));
        EXPECT_DOUBLE_EQ(measurer.line_width("━━", size, true),
                         measurer.line_width("0000", size, true));
        EXPECT_GT(measurer.line_height(size, false), size * kPixelsPerPoint);
    }
}

// Three 60 × 30 columns in one row; dark pixels tell where text was drawn.
// A preview records its pages at the printer's resolution and shows them at its zoom: the
// borders must come out one screen pixel wide at any zoom, the same for every line.
TEST(PreviewBorders, EveryLineIsOneScreenPixelAtAnyZoom) {
    SheetFonts fonts;
    SheetControl sheet;
    sheet.create_in_frame(5);
    sheet.set_column_count(6);
    sheet.set_row_count(6);
    // Unequal sizes, widths 40 to 55 and heights 25 to 35, make the scaled borders fall at
    // differing fractions of a screen pixel, where rounding could make one line thicker than its
    // neighbour.
    for (int i = 1; i <= 6; ++i) {
        sheet.set_column_width(i, 37 + 3 * i);
        sheet.set_row_height(i, 23 + 2 * i);
    }
    sheet.set_range_border(1, 1, 6, 6, kBorderThin, -1);
    SheetPage page;
    page.columns = {1, 2, 3, 4, 5, 6};
    page.rows = {1, 2, 3, 4, 5, 6};
    page.scale = 0.73;
    constexpr double kPrinterPerPaperPixel = 1200.0 / 96.0;
    QPicture picture;
    {
        // The inner block ends the painter, and with it the recording, before the picture is
        // played back.
        QPainter recorder(&picture);
        SheetPainter(sheet, fonts).paint_page(recorder, page, kPrinterPerPaperPixel, true);
    }
    for (double zoom : {0.061, 0.083, 0.117}) {
        QImage shown(600, 600, QImage::Format_RGB32);
        shown.fill(Qt::white);
        {
            QPainter screen(&shown);
            screen.scale(zoom, zoom);
            screen.drawPicture(0, 0, picture);
        }
        // Sheet pixels to screen pixels: 0.73 × 12.5 × zoom, about 0.56 to 1.07. The widths add up
        // to 285, so at most some 304 of the 600 image pixels are used and the last border is
        // followed by white.
        const double to_screen = page.scale * kPrinterPerPaperPixel * zoom;
        for (int cell : {1, 3, 5}) {
            // The middle of column and row `cell` (both sizes grow with the index).
            double start = 0;
            for (int i = 1; i < cell; ++i)
                start += sheet.column_width(i);
            // Probing mid-cell keeps the scan from running along a border. For cell 3 at zoom
            // 0.083 the x is (40 + 43 + 23) × 0.757, which truncates to 80.
            const int down_at =
                static_cast<int>((start + sheet.column_width(cell) / 2.0) * to_screen);
            double top = 0;
            for (int i = 1; i < cell; ++i)
                top += sheet.row_height(i);
            const int at_row = static_cast<int>((top + sheet.row_height(cell) / 2.0) * to_screen);
            // Each entry is the length of one unbroken dark run. A run is stored only when a light
            // pixel follows it, and exchange resets the counter for the next.
            std::vector<int> across, down;
            int run_x = 0, run_y = 0;
            for (int i = 0; i < 600; ++i) {
                const bool dark_x = qGray(shown.pixel(i, at_row)) < 128;
                const bool dark_y = qGray(shown.pixel(down_at, i)) < 128;
                if (dark_x)
                    ++run_x;
                else if (run_x)
                    across.push_back(std::exchange(run_x, 0));
                if (dark_y)
                    ++run_y;
                else if (run_y)
                    down.push_back(std::exchange(run_y, 0));
            }
            // Six cells have seven borders, two outer and five inner, so the scan must give seven
            // runs of length one. A missing, doubled or blurred line changes the list.
            EXPECT_EQ(across, std::vector<int>(7, 1)) << zoom << " row " << cell;
            EXPECT_EQ(down, std::vector<int>(7, 1)) << zoom << " column " << cell;
        }
    }
}

// Fixture with one row of three 60-pixel columns, 30 pixels high, so column n covers x from 60(n −
// 1) up to 60n at scale 1.
class PaintedRow : public ::testing::Test {
  protected:
    void SetUp() override {
        sheet.create_in_frame(5);
        sheet.set_column_count(3);
        sheet.set_row_count(1);
        for (int column = 1; column <= 3; ++column)
            sheet.set_column_width(column, 60);
        sheet.set_row_height(1, 30);
    }
    // Draws the row with just the given columns on the page. The image stays three columns wide
    // whatever is passed, so room left by an omitted column shows as white on the right.
    QImage paint(const std::vector<int>& columns, double scale = 1.0) {
        QImage image(static_cast<int>(180 * scale), static_cast<int>(30 * scale),
                     QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        SheetPage page;
        page.columns = columns;
        page.rows = {1};
        page.scale = scale;
        SheetPainter(sheet, fonts).paint_page(painter, page, 1.0);
        return image;
    }
    // Dark pixels in columns [from, to) of the image.
    static int dark_between(const QImage& image, int from, int to) {
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = from; x < to; ++x)
                dark += qGray(image.pixel(x, y)) < 128;
        return dark;
    }
    // The mean x of the dark pixels.
    static double dark_centre(const QImage& image) {
        double sum = 0;
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128) {
                    sum += x;
                    ++count;
                }
        // With no dark pixel the result is -1, which lies outside the image and fails the centre
        // checks instead of dividing by zero.
        return count ? sum / count : -1;
    }
    SheetFonts fonts;
    SheetControl sheet;
};

TEST_F(PaintedRow, TextLandsInItsOwnCellAndHiddenColumnsTakeNoRoom) {
    sheet.set_cell_text(2, 1, "■");
    sheet.set_cell_font_size(2, 1, 16.0f);
    QImage all = paint({1, 2, 3});
    EXPECT_EQ(dark_between(all, 0, 60), 0);
    EXPECT_GT(dark_between(all, 60, 120), 50);
    EXPECT_EQ(dark_between(all, 120, 180), 0);

    // With column 1 off the page, column 2 must move to the left edge, and the remaining 120
    // pixels stay white.
    QImage without_first = paint({2, 3});
    EXPECT_GT(dark_between(without_first, 0, 60), 50);
    EXPECT_EQ(dark_between(without_first, 60, 180), 0);
}

TEST_F(PaintedRow, MergedTextStaysCentredInTheWholeRangeAcrossPages) {
    sheet.set_cell_text(1, 1, "■");
    sheet.set_cell_alignment(1, 1, CellAlignment::centred);
    sheet.merge_cells(1, 1, 3, 1);
    // The merged range is 180 wide, so its centre is 90. On the second page that becomes 90 − 60 =
    // 30, whereas centring in the visible 120 pixels would give 60.
    EXPECT_NEAR(dark_centre(paint({1, 2, 3})), 90, 2);
    // A page holding only columns 2 and 3: the range still starts 60 px to the left.
    EXPECT_NEAR(dark_centre(paint({2, 3})), 30, 2);
}

TEST_F(PaintedRow, PagesAreDrawnAtTheirScaleWithBordersAndMutedSerials) {
    sheet.set_cell_text(2, 1, "■");
    sheet.set_cell_alignment(2, 1, CellAlignment::centred);
    // At scale 2 column 2 covers 120 to 240, hence the centre at 180.
    EXPECT_NEAR(dark_centre(paint({1, 2, 3}, 2.0)), 180, 3);

    sheet.set_range_border(1, 1, 3, 1, kBorderThin, -1);
    QImage bordered = paint({1, 2, 3});
    // Cell 1 has no text yet, so darkness here can come only from the border.
    EXPECT_LT(qGray(bordered.pixel(30, 0)), 128);  // the top edge of cell 1
    sheet.set_range_border(1, 1, 3, 1, kBorderNone, -1);
    EXPECT_GT(qGray(paint({1, 2, 3}).pixel(30, 0)), 200);

    sheet.set_cell_text(1, 1, "■");
    sheet.set_cell_font_size(1, 1, 16.0f);
    sheet.set_cell_style(1, 1, kStyleSerial);
    QImage muted = paint({1, 2, 3});
    // Muted text must show as mid grey with nothing near black. The loop stops at x = 60 because
    // cell 2 still holds its ordinary black square.
    int grey = 0, black = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x) {
            int g = qGray(muted.pixel(x, y));
            grey += g > 96 && g < 160;
            black += g < 64;
        }
    EXPECT_GT(grey, 50);
    EXPECT_EQ(black, 0);
}

TEST(SheetView, ColumnLetters) {
    // The cases sit on both sides of each change in length. The letters count from 1 with no zero
    // digit: 702 = 26 × 26 + 26 gives ZZ, and 703 = 676 + 26 + 1 gives AAA.
    const std::pair<int, const char*> cases[] = {{1, "A"},   {26, "Z"},   {27, "AA"},  {52, "AZ"},
                                                 {53, "BA"}, {702, "ZZ"}, {703, "AAA"}};
    for (auto [column, letters] : cases)
        EXPECT_EQ(SheetView::column_letters(column), QString::fromUtf8(letters));
}

TEST(SheetView, ScrollRangeCoversTheVisibleSheetOnly) {
    SheetFonts fonts;
    SheetControl sheet;
    SheetView view(sheet, fonts);
    // Connected before the sheet is filled, so that the changes below reach the view.
    sheet.set_change_listener([&] { view.sheet_changed(); });
    view.resize(400, 300);
    sheet.create_in_frame(5);
    sheet.set_column_count(60);
    sheet.set_row_count(101);
    QImage first = view.grab().toImage();  // painting measures the sheet afresh
    const int frame = 2 * view.frameWidth();
    const int wide = view.horizontalScrollBar()->maximum();
    // The row header takes part of the viewport, so it counts as content: the range is header plus
    // columns, less what is visible at once.
    EXPECT_EQ(wide,
              60 * kDefaultColumnWidth + SheetView::kRowHeaderWidth - view.viewport()->width());
    QKeyEvent to_corner(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
    QApplication::sendEvent(&view, &to_corner);
    EXPECT_EQ(view.horizontalScrollBar()->value(), wide);
    EXPECT_EQ(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());
    // Home without Ctrl returns to the first column but must leave the vertical position alone.
    QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
    QApplication::sendEvent(&view, &home);
    EXPECT_EQ(view.horizontalScrollBar()->value(), 0);
    EXPECT_GT(view.verticalScrollBar()->value(), 0);

    // One column is left and fits, so horizontal scrolling disappears, while the 101 rows still
    // overflow. The second grab makes the view measure again before the bars are read.
    sheet.hide_columns(2, 60);
    view.grab();
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(view.verticalScrollBar()->maximum(), 0);
    EXPECT_FALSE(first.isNull());
    EXPECT_GT(frame, 0);  // border kind 5: a single line
}

}  // namespace
}  // namespace qinghe
