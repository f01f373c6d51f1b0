/*
 * Draws a worksheet's cells with a QPainter, for a chosen list of columns and rows or for a whole
 * laid-out page with its number. A font is picked once, by checking that digits are exactly half
 * as wide as box characters, and the measurer and the painter both take their fonts from that
 * choice, so measured widths match drawn ones. A page is painted by setting up the paper and scale
 * transforms and then painting its cells. Cell painting goes in layers: background and grid,
 * merged cells, plain cells, and borders last, so that no fill covers a line.
 */
#include "worksheet/qt/sheet_painter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <QTransform>
#include <cmath>

#include "worksheet/figure_placement.h"
#include "worksheet/qt/figure_painter.h"

namespace qinghe {

namespace {

// The faces tried in order before the system's fixed-width face.
const char* const kPreferredFamilies[] = {"Qinghe Mono CJK SC", "Noto Sans Mono CJK SC",
                                          "WenQuanYi Zen Hei Mono"};
const char* const kPreparedFontFiles[] = {"QingheMonoCJKSC-Regular.otf",
                                          "QingheMonoCJKSC-Bold.otf"};

// Loads the prepared face into the application's fonts once: from a "fonts" folder beside
// the program, else from the installed data folder, else from the build's.
void load_prepared_face(const QStringList& installed) {
    // An installed copy is used as it is, with no file loaded over it.
    if (installed.contains(SheetFonts::prepared_family()))
        return;
    QStringList folders;
    // The program's folder is known only once an application object exists; without one, only the
    // build's folder is tried.
    if (QCoreApplication::instance() != nullptr) {
        const QString program = QCoreApplication::applicationDirPath();
        folders << program + QStringLiteral("/fonts")
                << program + QStringLiteral("/../share/qinghe-suanpan/fonts");
    }
    folders << QStringLiteral(QINGHE_SHEET_FONT_DIR);
    for (const QString& folder : folders) {
        bool loaded = false;
        for (const char* file : kPreparedFontFiles) {
            const QString path = folder + u'/' + QString::fromUtf8(file);
            // addApplicationFont returns -1 for a file it cannot use. One face loaded from a
            // folder is enough to end the search, so regular and bold are not mixed from different
            // folders.
            if (QFile::exists(path) && QFontDatabase::addApplicationFont(path) >= 0)
                loaded = true;
        }
        if (loaded)
            return;
    }
}

// The page number of a sheet of several pages: grey, at its own size whatever the scale.
constexpr float kPageNumberPoints = 9.0f;
// The least height, in paper pixels, of the band the page number is centred in.
constexpr double kPageNumberBand = 24.0;

// Fonts are set in whole pixels, at least 1, since Qt refuses a pixel size of zero or less. The
// rounding means the drawn size can differ from the one asked for; drawn_point_size() reports the
// real one.
int pixel_size_of(float point_size) {
    return std::max(1, static_cast<int>(std::lround(point_size * kPixelsPerPoint)));
}

// The cell's lines as the model breaks them, one drawn below the other.
QString cell_text_for_drawing(const SheetControl& sheet, int column, int row) {
    QStringList lines;
    for (const std::string& line : sheet.cell_lines(column, row))
        lines << QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    return lines.join(u'\n');
}

// No word-wrap flag is set, so text breaks only at the newlines that cell_text_for_drawing() puts
// in.
int alignment_flags(CellAlignment code) {
    int flags = 0;
    switch (horizontal_alignment(code)) {
        case HorizontalAlignment::left:
            flags |= Qt::AlignLeft;
            break;
        case HorizontalAlignment::centre:
            flags |= Qt::AlignHCenter;
            break;
        case HorizontalAlignment::right:
            flags |= Qt::AlignRight;
            break;
    }
    switch (vertical_alignment(code)) {
        case VerticalAlignment::top:
            flags |= Qt::AlignTop;
            break;
        case VerticalAlignment::centre:
            flags |= Qt::AlignVCenter;
            break;
        case VerticalAlignment::bottom:
            flags |= Qt::AlignBottom;
            break;
    }
    return flags;
}

// Where the listed columns (or rows) sit: offsets from the first listed one, and the slot
// of each sheet index (-1 when not listed).
struct Track {
    // Listed widths 30 and 50 give 0, 30, 80: item i runs from start[i] to start[i + 1], and the
    // last entry is the total.
    std::vector<double> start;  // listed.size() + 1 entries
    std::vector<int> slot;
};

// Builds the offsets by running sum in the order listed, so the items need not be neighbours in
// the sheet: whatever is left out takes no room.
template <typename SizeFn>
Track make_track(const std::vector<int>& listed, int count, SizeFn size) {
    Track track;
    track.start.assign(listed.size() + 1, 0.0);
    track.slot.assign(static_cast<std::size_t>(std::max(count, 0)) + 2, -1);
    for (std::size_t i = 0; i < listed.size(); ++i) {
        track.start[i + 1] = track.start[i] + size(listed[i]);
        // An index outside the slot table still takes up room but cannot be found again through
        // `slot`.
        if (listed[i] >= 0 && listed[i] < static_cast<int>(track.slot.size()))
            track.slot[listed[i]] = static_cast<int>(i);
    }
    return track;
}

}  // namespace

QString SheetFonts::prepared_family() {
    return QString::fromUtf8(kPreferredFamilies[0]);
}

// The family list is read again after loading, because the prepared face may have just joined it.
// A preferred face that is installed but fails the width check is passed over for the next.
SheetFonts::SheetFonts() {
    load_prepared_face(QFontDatabase::families());
    const QStringList installed = QFontDatabase::families();
    for (const char* name : kPreferredFamilies) {
        const QString family = QString::fromUtf8(name);
        if (installed.contains(family) && has_half_width_digits(family)) {
            family_ = family;
            return;
        }
    }
    family_ = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

// A pixel size does not depend on the resolution of the paint device, so the same font serves
// screen, printer and measurement. Kerning is off so that neighbouring characters do not shift the
// fixed advances.
QFont SheetFonts::font(float point_size, bool bold) const {
    QFont font(family_);
    font.setPixelSize(pixel_size_of(point_size));
    font.setBold(bold);
    font.setKerning(false);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

bool SheetFonts::has_half_width_digits(const QString& family) {
    QFont font(family);
    font.setPixelSize(32);
    // Qt silently substitutes another face for one it cannot supply; measuring the substitute
    // would say nothing about `family`.
    if (QFontInfo(font).family() != family)
        return false;
    const QFontMetricsF metrics(font);
    // At 32 pixels a full-width character of 32 needs a digit of 16; the 0.01 only absorbs
    // floating-point error.
    const auto half_of = [&](const QString& narrow, const QString& wide) {
        return std::abs(2 * metrics.horizontalAdvance(narrow) - metrics.horizontalAdvance(wide)) <
               0.01;
    };
    return half_of(QStringLiteral("0"), QStringLiteral("━")) &&
           half_of(QStringLiteral(" "), QStringLiteral("□"));
}

QtTextMeasurer::QtTextMeasurer(SheetFonts fonts) : fonts_(std::move(fonts)) {}

double QtTextMeasurer::line_width(std::string_view line, float point_size, bool bold) const {
    const QFontMetricsF metrics(fonts_.font(point_size, bold));
    return metrics.horizontalAdvance(
        QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
}

double QtTextMeasurer::line_height(float point_size, bool bold) const {
    return QFontMetricsF(fonts_.font(point_size, bold)).lineSpacing();
}

// Turns the rounded pixel size back into points, giving the size that font() really draws.
double QtTextMeasurer::drawn_point_size(float point_size) const {
    return pixel_size_of(point_size) / kPixelsPerPoint;
}

SheetPainter::SheetPainter(const SheetControl& sheet, const SheetFonts& fonts)
    : sheet_(sheet), fonts_(fonts) {}

// Paints with the first listed column and row at (0, 0) of the painter's current transform; the
// caller places and scales it. The painter's state is restored at the end.
void SheetPainter::paint_cells(QPainter& painter, const std::vector<int>& columns,
                               const std::vector<int>& rows, const SheetPaintStyle& style) const {
    if (columns.empty() || rows.empty())
        return;
    const Track across =
        make_track(columns, sheet_.column_count(), [&](int c) { return sheet_.column_width(c); });
    const Track down =
        make_track(rows, sheet_.row_count(), [&](int r) { return sheet_.row_height(r); });
    const QRectF whole(0, 0, across.start.back(), down.start.back());
    // The range check matters for merges, whose bounds are tested here and may run past the slot
    // table.
    const auto listed_column = [&](int c) {
        return c >= 0 && c < static_cast<int>(across.slot.size()) && across.slot[c] >= 0;
    };
    const auto listed_row = [&](int r) {
        return r >= 0 && r < static_cast<int>(down.slot.size()) && down.slot[r] >= 0;
    };
    const auto cell_rect = [&](int c, int r) {
        const int i = across.slot[c];
        const int j = down.slot[r];
        return QRectF(across.start[i], down.start[j], across.start[i + 1] - across.start[i],
                      down.start[j + 1] - down.start[j]);
    };
    // A merge's full extent: visible columns and rows of the merge that are not listed
    // (scrolled away, on another page) still count, so its text stays in place.
    const auto merge_rect = [&](const CellRange& m, QRectF& full, QRectF& shown) {
        // Finds the outermost listed columns and rows of the merge; with none in either direction
        // nothing of it is visible. For columns 1 to 3, each 40 wide, with only 2 and 3 listed,
        // `shown` is 80 wide and `full` reaches 40 further left, so centred text keeps its place
        // across the whole 120.
        int first_c = -1, last_c = -1, first_r = -1, last_r = -1;
        for (int c = m.first_column; c <= m.last_column; ++c)
            if (listed_column(c)) {
                if (first_c < 0)
                    first_c = c;
                last_c = c;
            }
        for (int r = m.first_row; r <= m.last_row; ++r)
            if (listed_row(r)) {
                if (first_r < 0)
                    first_r = r;
                last_r = r;
            }
        if (first_c < 0 || first_r < 0)
            return false;
        shown = cell_rect(first_c, first_r).united(cell_rect(last_c, last_r));
        full = shown;
        for (int c = m.first_column; c < first_c; ++c)
            if (!sheet_.column_hidden(c))
                full.setLeft(full.left() - sheet_.column_width(c));
        for (int c = last_c + 1; c <= m.last_column; ++c)
            if (!sheet_.column_hidden(c))
                full.setRight(full.right() + sheet_.column_width(c));
        for (int r = m.first_row; r < first_r; ++r)
            if (!sheet_.row_hidden(r))
                full.setTop(full.top() - sheet_.row_height(r));
        for (int r = last_r + 1; r <= m.last_row; ++r)
            if (!sheet_.row_hidden(r))
                full.setBottom(full.bottom() + sheet_.row_height(r));
        return true;
    };
    // Half the fit-width padding goes on each side of the text.
    const double inset = kFitWidthPadding / 2.0;
    const auto draw_text = [&](int column, int row, const QRectF& rect, const QRectF* clip) {
        const SheetCell& cell = sheet_.cell(column, row);
        if (cell.empty())
            return;
        const QString text = cell_text_for_drawing(sheet_, column, row);
        painter.setFont(fonts_.font(cell.font_size, cell.bold()));
        painter.setPen(cell.style == kStyleSerial ? style.serial_colour : style.text_colour);
        const QRectF text_rect = rect.adjusted(inset, 0, -inset, 0);
        const bool has_figures = cell.content.has(PartKind::figure);
        int flags = alignment_flags(cell.alignment);
        // The vertical bits are cleared first, because two vertical alignments at once would
        // contradict each other.
        if (has_figures) {
            // The text stands above the figures, at the cell's top.
            flags = (flags & ~Qt::AlignVertical_Mask) | Qt::AlignTop;
        }
        painter.save();
        // Only merges pass a clip: their text is laid out in the full extent, part of which may
        // lie outside the listed area. Intersecting keeps any clip the caller has set.
        if (clip)
            painter.setClipRect(*clip, Qt::IntersectClip);
        painter.drawText(text_rect.adjusted(0, has_figures ? kFigurePadding : 0, 0, 0), flags,
                         text);
        // Figure positions are relative to the cell's top-left corner and worked out from its
        // width; for a merge that is the full width, not just the visible part.
        for (const FigureBox& box :
             figure_boxes(sheet_, column, row, static_cast<int>(rect.width())))
            paint_figure(painter, box.figure,
                         QRectF(rect.left() + box.x, rect.top() + box.y, box.width, box.height));
        painter.restore();
    };

    painter.save();
    painter.fillRect(whole, style.background);
    if (style.grid_lines) {
        painter.setPen(QPen(style.grid_colour, 0));  // one device pixel
        // `start` has one entry more than there are columns, so the closing line at the far edge
        // is drawn too.
        for (double x : across.start)
            painter.drawLine(QPointF(x, 0), QPointF(x, whole.bottom()));
        for (double y : down.start)
            painter.drawLine(QPointF(0, y), QPointF(whole.right(), y));
    }

    std::vector<std::pair<const CellRange*, QRectF>> merges_shown;
    for (const CellRange& merge : sheet_.merged_ranges()) {
        QRectF full, shown;
        if (!merge_rect(merge, full, shown))
            continue;
        // Wipes out the grid lines that cross the inside of the merge, before its own outline and
        // text are drawn.
        painter.fillRect(shown, style.background);
        if (style.grid_lines) {
            painter.setPen(QPen(style.grid_colour, 0));
            painter.drawRect(shown);
        }
        // A merge takes its text from its first cell, even when that cell is not itself listed.
        draw_text(merge.first_column, merge.first_row, full, &shown);
        merges_shown.emplace_back(&merge, shown);
    }

    // Cells belonging to a merge are skipped whole, since the loop above has drawn them.
    for (int r : rows)
        for (int c : columns) {
            if (sheet_.cell(c, r).empty() || sheet_.merge_at(c, r))
                continue;
            draw_text(c, r, cell_rect(c, r), nullptr);
        }

    // Borders go on whole device pixels, each line as wide as every other whatever the
    // scale: a stroke centred between pixels, or at a fractional place, prints thicker.
    const QTransform to_device = painter.worldTransform();
    // Without a width from the style, the line follows the horizontal scale: 1.5 gives 2 device
    // pixels, and 0.4 still gives 1.
    const int line = style.line_device_width > 0
                         ? style.line_device_width
                         : std::max(1, static_cast<int>(std::lround(to_device.m11())));
    std::vector<QRect> lines;
    std::vector<std::pair<QPointF, QPointF>> hairlines;
    // Collects the four sides of one cell without drawing them: as logical lines for hairlines,
    // otherwise as filled device rectangles. With a line of 3, edges at 100 and 200 start at 99
    // and 199, and the horizontal pieces are 199 - 99 + 3 = 103 wide, which fills both corners.
    // Neighbouring cells round their shared edge to the same pixels, so the line is not doubled.
    const auto frame = [&](const QRectF& rect) {
        if (style.hairline_borders) {
            hairlines.emplace_back(rect.topLeft(), rect.topRight());
            hairlines.emplace_back(rect.bottomLeft(), rect.bottomRight());
            hairlines.emplace_back(rect.topLeft(), rect.bottomLeft());
            hairlines.emplace_back(rect.topRight(), rect.bottomRight());
            return;
        }
        const QPoint a = to_device.map(rect.topLeft()).toPoint();
        const QPoint b = to_device.map(rect.bottomRight()).toPoint();
        const int half = line / 2;
        // Taking the smaller and larger coordinate keeps widths positive even under a mirroring
        // transform.
        const int left = std::min(a.x(), b.x()) - half;
        const int right = std::max(a.x(), b.x()) - half;
        const int top = std::min(a.y(), b.y()) - half;
        const int bottom = std::max(a.y(), b.y()) - half;
        lines.emplace_back(left, top, right - left + line, line);
        lines.emplace_back(left, bottom, right - left + line, line);
        lines.emplace_back(left, top, line, bottom - top + line);
        lines.emplace_back(right, top, line, bottom - top + line);
    };
    for (int r : rows)
        for (int c : columns)
            if (sheet_.cell(c, r).border == kBorderThin && !sheet_.merge_at(c, r))
                frame(cell_rect(c, r));
    // The border of a merge is decided by its first cell and drawn round the visible part only.
    for (const auto& [merge, shown] : merges_shown)
        if (sheet_.cell(merge->first_column, merge->first_row).border == kBorderThin)
            frame(shown);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (style.hairline_borders) {
        QPen hairline(style.border_colour, 0);  // cosmetic: one pixel of the final device
        painter.setPen(hairline);
        painter.setBrush(Qt::NoBrush);
        for (const auto& [from, to] : hairlines)
            painter.drawLine(from, to);
    } else {
        // The pieces are already in device pixels, so the transform has to go before they are
        // filled; the restore() below brings it back.
        painter.resetTransform();
        for (const QRect& piece : lines)
            painter.fillRect(piece, style.border_colour);
    }
    painter.restore();
}

// Sheet coordinates are scaled by the page, moved to its origin on the paper, then scaled to the
// device. With 2 device pixels per paper pixel, origin 40 and scale 0.5, a column at 100 lands at
// (100 * 0.5 + 40) * 2 = 180.
void SheetPainter::paint_page(QPainter& painter, const SheetPage& page,
                              double device_per_paper_pixel, bool hairline_borders) const {
    painter.save();
    painter.scale(device_per_paper_pixel, device_per_paper_pixel);
    painter.translate(page.origin_x, page.origin_y);
    painter.scale(page.scale, page.scale);
    SheetPaintStyle style;
    // Lines one paper pixel (1/96 inch) wide at every scale.
    style.line_device_width = std::max(1, static_cast<int>(std::lround(device_per_paper_pixel)));
    style.hairline_borders = hairline_borders;
    paint_cells(painter, page.columns, page.rows, style);
    painter.restore();
    // Drawn after restore(), so the page's origin and scale do not affect it; a single page
    // carries no number.
    if (page.count > 1)
        paint_page_number(painter, page, device_per_paper_pixel);
}

void SheetPainter::paint_page_number(QPainter& painter, const SheetPage& page,
                                     double device_per_paper_pixel) const {
    // Centred in the bottom margin, or along the paper's lower edge when there is none.
    const double height = std::max(page.foot_height, kPageNumberBand);
    // A margin lower than the band makes the band grow upwards: with foot_top 1080 and foot_height
    // 10 the top is 1080 + 10 - 24 = 1066, and the band still ends at 1090. A margin of 60 is used
    // whole, from 1080.
    const double top = std::min(page.foot_top, page.foot_top + page.foot_height - height);
    painter.save();
    painter.scale(device_per_paper_pixel, device_per_paper_pixel);
    painter.setFont(fonts_.font(kPageNumberPoints, false));
    painter.setPen(SheetPaintStyle{}.serial_colour);
    const std::string text = page_number_text(page.number, page.count);
    painter.drawText(QRectF(0, top, page.paper_width, height), Qt::AlignCenter,
                     QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    painter.restore();
}

}  // namespace qinghe
