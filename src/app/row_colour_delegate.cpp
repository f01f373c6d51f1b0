/*
 * Paints a list row in two layers: the background from the colour table, then the text over it.
 * The table is asked with the view's identity, the row index, the selection state and the
 * palette's colours as defaults. A cell of one line is drawn as ordinary elided text; a cell of
 * several lines gets a font from font_for_lines and is drawn character by character on a column
 * grid. sizeHint supplies the fixed row height.
 */
#include "app/row_colour_delegate.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QRegularExpression>

namespace qinghe {
namespace {

constexpr int kTextPadding = 4;
constexpr int kVerticalMargin = 2;
// This floor wins over fitting: lines in a very low row keep 8 pixels even when their step is
// smaller.
constexpr int kSmallestPixelSize = 8;

QColor to_qcolor(Rgb colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

Rgb to_rgb(const QColor& colour) {
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue())};
}

// A font set in points reports a pixel size of -1, so its line height, ascent plus descent, stands
// in.
int pixel_size_of(const QFont& font) {
    if (font.pixelSize() > 0)
        return font.pixelSize();
    return QFontMetrics(font).ascent() + QFontMetrics(font).descent();
}

// The drawn fractions are spaced for a fixed-pitch font of the GBK code page, in which an
// ASCII character takes one column and every other character two. Laying them out on that
// grid keeps numerators over their bars whatever font the list uses.
void draw_on_grid(QPainter* painter, const QFontMetrics& metrics, const QString& line,
                  const QRect& area) {
    const int column_width = metrics.horizontalAdvance(QLatin1Char('0'));
    int column = 0;
    // UCS-4 makes a character outside the basic plane one step of the loop, not two surrogates
    // that would take four columns.
    for (const char32_t code_point : line.toUcs4()) {
        const int columns = code_point < 0x80 ? 1 : 2;
        const QRect cell(area.left() + column * column_width, area.top(), columns * column_width,
                         area.height());
        if (code_point == U'─' || code_point == U'━') {
            // Fraction bars join up into one rule, as the fixed-pitch glyphs do.
            const int thickness = code_point == U'━' ? 2 : 1;
            painter->fillRect(cell.left(), cell.center().y(), cell.width(), thickness,
                              painter->pen().color());
        } else if (code_point != U' ') {
            // TextDontClip lets a glyph wider than its cell show whole instead of being cut at the
            // grid.
            painter->drawText(cell, Qt::AlignCenter | Qt::TextDontClip,
                              QString::fromUcs4(&code_point, 1));
        }
        column += columns;
    }
}

}  // namespace

// The view is also the QObject parent, so it deletes the delegate and view_ does not outlive it.
RowColourDelegate::RowColourDelegate(QAbstractItemView* view,
                                     std::shared_ptr<const RowColourTable> colours, int row_height)
    : QStyledItemDelegate(view),
      view_(view),
      colours_(std::move(colours)),
      row_height_(row_height) {}

QFont RowColourDelegate::font_for_lines(QFont font, int line_count, int height) {
    if (line_count <= 1)
        return font;
    // With a height of 56 and three lines the step is (56 - 4) / 3 = 17: a 20-pixel font shrinks
    // to 17, a 12-pixel one stays.
    const int step = (height - 2 * kVerticalMargin) / line_count;
    if (pixel_size_of(font) > step)
        font.setPixelSize(std::max(kSmallestPixelSize, step));
    return font;
}

void RowColourDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const RowColours defaults{to_rgb(option.palette.color(QPalette::Text)),
                              to_rgb(option.palette.color(QPalette::Base))};
    // Top-level rows only: the row index is the position in the list.
    const RowColours colours =
        colours_->paint_colours(colour_list_id(view_), index.row(), selected, defaults);

    // The view's painter goes on to other cells, so the pen and font set here must be undone by
    // restore().
    painter->save();
    painter->fillRect(option.rect, to_qcolor(colours.background));
    painter->setPen(to_qcolor(colours.text));

    // Taking CR LF as one separator keeps a stray CR from occupying a grid column at the end of a
    // line.
    static const QRegularExpression line_end(QStringLiteral("\r\n|\n"));
    const QStringList lines = index.data(Qt::DisplayRole).toString().split(line_end);
    const QFont font =
        font_for_lines(option.font, static_cast<int>(lines.size()), option.rect.height());
    painter->setFont(font);
    const QFontMetrics metrics(font);
    const QRect text_area =
        option.rect.adjusted(kTextPadding, kVerticalMargin, -kTextPadding, -kVerticalMargin);
    // split() returns one element even for empty text, so the divisor is at least 1. The step
    // equals the one font_for_lines worked with.
    const int step = text_area.height() / static_cast<int>(lines.size());
    if (lines.size() == 1) {
        painter->drawText(text_area, Qt::AlignLeft | Qt::AlignVCenter,
                          metrics.elidedText(lines[0], Qt::ElideRight, text_area.width()));
    } else {
        for (int i = 0; i < lines.size(); ++i) {
            draw_on_grid(
                painter, metrics, lines[i],
                QRect(text_area.left(), text_area.top() + i * step, text_area.width(), step));
        }
    }
    painter->restore();
}

QSize RowColourDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    return {QStyledItemDelegate::sizeHint(option, index).width(), row_height_};
}

}  // namespace qinghe
