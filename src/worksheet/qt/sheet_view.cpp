/*
 * Shows a sheet as a scrolling grid under fixed column letters and row numbers. Everything rests
 * on the lists measure() fills: the visible columns and rows with their running edges, which
 * painting turns into the range on screen. sheet_changed() only marks those lists stale, and a
 * queued call or the next paint, whichever comes first, measures again. The painter draws the
 * cells first, then the headers go on top from the same index range. The model is only read here,
 * so whoever changes it has to call sheet_changed().
 */
#include "worksheet/qt/sheet_view.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace qinghe {

namespace {

const QColor kHeaderFill(0xf0, 0xf0, 0xf0);
const QColor kHeaderLine(0xb0, 0xb0, 0xb0);
const QColor kHeaderText(0x40, 0x40, 0x40);
// Pixels moved by one single step of either scroll bar.
constexpr int kScrollStep = 20;

// Index of the first entry of `edges` (ascending starts, last = total) whose span ends
// after `at`.
std::size_t first_span_after(const std::vector<double>& edges, double at) {
    // The span holding `at` starts at the last edge not beyond it. With edges 0, 50, 120, an `at`
    // of 50 gives 1, the span that starts there. At the total, 120, the result is 2, one past the
    // last span, so the caller's range comes out empty.
    auto it = std::upper_bound(edges.begin(), edges.end(), at);
    std::size_t index = it == edges.begin() ? 0 : static_cast<std::size_t>(it - edges.begin()) - 1;
    return std::min(index, edges.empty() ? 0 : edges.size() - 1);
}

}  // namespace

// The view and its painter keep references to the sheet and the fonts, so both must outlive the
// view.
SheetView::SheetView(const SheetControl& sheet, const SheetFonts& fonts, QWidget* parent)
    : QAbstractScrollArea(parent), sheet_(sheet), painter_(sheet, fonts) {
    setFrameStyle(QFrame::Box | QFrame::Plain);  // border kind 5: a single line
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent() fills the exposed area itself, so Qt need not clear it first; every path
    // through paintEvent() must keep doing so.
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    horizontalScrollBar()->setSingleStep(kScrollStep);
    verticalScrollBar()->setSingleStep(kScrollStep);
}

QString SheetView::column_letters(int column) {
    QString letters;
    // Letters count from 1 with no zero digit, hence n - 1 in both places. Column 28 gives 27 % 26
    // = 1, "B", then 27 / 26 = 1, "A": "AB". Column 26 ends after "Z". Zero or less gives an empty
    // string.
    for (int n = column; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + static_cast<char16_t>((n - 1) % 26)));
    return letters;
}

void SheetView::sheet_changed() {
    measure_pending_ = true;
    viewport()->update();
    // Scroll ranges follow once the current burst of changes is over.
    if (!measure_posted_) {
        // One queued call serves a whole burst of changes. With `this` as its context, Qt drops
        // the call if the view is destroyed first.
        measure_posted_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Cleared before measuring, so that a later change can post again. A paint or a
                // resize may already have measured, and then nothing is left to do.
                measure_posted_ = false;
                if (measure_pending_)
                    measure();
            },
            Qt::QueuedConnection);
    }
}

void SheetView::measure() {
    measure_pending_ = false;
    columns_.clear();
    rows_.clear();
    // Both edge lists start with 0 and so stay one longer than their index lists: visible column i
    // spans column_x_[i] to column_x_[i + 1], even when hidden columns make columns_[i] differ
    // from i + 1.
    column_x_.assign(1, 0.0);
    row_y_.assign(1, 0.0);
    for (int c = 1; c <= sheet_.column_count(); ++c)
        if (!sheet_.column_hidden(c)) {
            columns_.push_back(c);
            column_x_.push_back(column_x_.back() + sheet_.column_width(c));
        }
    for (int r = 1; r <= sheet_.row_count(); ++r)
        if (!sheet_.row_hidden(r)) {
            rows_.push_back(r);
            row_y_.push_back(row_y_.back() + sheet_.row_height(r));
        }
    const QSize room = viewport()->size();
    const int width = static_cast<int>(std::ceil(column_x_.back())) + kRowHeaderWidth;
    const int height = static_cast<int>(std::ceil(row_y_.back())) + kColumnHeaderHeight;
    // The header takes its width from the viewport, so it counts towards the range. Cells 1000
    // wide in a viewport of 640 give 1040 - 640 = 400, where the last column ends exactly at the
    // right edge.
    horizontalScrollBar()->setRange(0, std::max(0, width - room.width()));
    horizontalScrollBar()->setPageStep(std::max(1, room.width() - kRowHeaderWidth));
    verticalScrollBar()->setRange(0, std::max(0, height - room.height()));
    verticalScrollBar()->setPageStep(std::max(1, room.height() - kColumnHeaderHeight));
}

void SheetView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    measure();
}

void SheetView::scrollContentsBy(int, int) {
    // The headers stay in place while the cells move, so the whole viewport is painted again
    // instead of its pixels being shifted.
    viewport()->update();
}

void SheetView::keyPressEvent(QKeyEvent* event) {
    QScrollBar* across = horizontalScrollBar();
    QScrollBar* down = verticalScrollBar();
    const bool corner = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
        case Qt::Key_Home:
            across->setValue(across->minimum());
            if (corner)
                down->setValue(down->minimum());
            break;
        case Qt::Key_End:
            across->setValue(across->maximum());
            if (corner)
                down->setValue(down->maximum());
            break;
        default:
            // The base class handles the other keys and decides on acceptance itself, so accept()
            // below is reached only for Home and End.
            QAbstractScrollArea::keyPressEvent(event);
            return;
    }
    event->accept();
}

void SheetView::paintEvent(QPaintEvent* event) {
    // Must come before the scroll values are read, since new ranges can clamp them, and before the
    // edge lists are used.
    if (measure_pending_)
        measure();
    QPainter painter(viewport());
    const QRect area = viewport()->rect();
    painter.fillRect(event->rect(), palette().color(QPalette::Base));
    if (!sheet_.is_created())
        return;

    const double left = horizontalScrollBar()->value();
    const double top = verticalScrollBar()->value();
    const double cells_width = area.width() - kRowHeaderWidth;
    const double cells_height = area.height() - kColumnHeaderHeight;
    std::size_t first_column = 0, end_column = 0, first_row = 0, end_row = 0;
    if (!columns_.empty() && !rows_.empty()) {
        first_column = first_span_after(column_x_, left);
        end_column = first_column;
        // Takes in each column that starts before the right edge, so one cut off there is still
        // painted. With edges 0, 50, 120, 200, a scroll of 60 and 100 pixels of room, columns 1
        // and 2 are taken.
        while (end_column < columns_.size() && column_x_[end_column] < left + cells_width)
            ++end_column;
        first_row = first_span_after(row_y_, top);
        end_row = first_row;
        while (end_row < rows_.size() && row_y_[end_row] < top + cells_height)
            ++end_row;
    }
    if (end_column > first_column && end_row > first_row) {
        std::vector<int> columns(columns_.begin() + first_column, columns_.begin() + end_column);
        std::vector<int> rows(rows_.begin() + first_row, rows_.begin() + end_row);
        painter.save();
        painter.setClipRect(
            QRectF(kRowHeaderWidth, kColumnHeaderHeight, cells_width, cells_height));
        // The painter's origin is the first listed cell's corner, which may lie under the header:
        // an edge of 50 scrolled by 60 starts at 40 + 50 - 60 = 30, and the clip hides the first
        // 10 pixels.
        painter.translate(kRowHeaderWidth + column_x_[first_column] - left,
                          kColumnHeaderHeight + row_y_[first_row] - top);
        SheetPaintStyle style;
        style.grid_lines = sheet_.grid_lines_shown();
        painter_.paint_cells(painter, columns, rows, style);
        // The headers are drawn in viewport coordinates, so the shift and the clip have to go
        // first.
        painter.restore();
    }
    paint_headers(painter, first_column, end_column, first_row, end_row);
}

void SheetView::paint_headers(QPainter& painter, std::size_t first_column, std::size_t end_column,
                              std::size_t first_row, std::size_t end_row) {
    const QRect area = viewport()->rect();
    const double left = horizontalScrollBar()->value();
    const double top = verticalScrollBar()->value();
    painter.save();
    painter.fillRect(QRect(0, 0, area.width(), kColumnHeaderHeight), kHeaderFill);
    painter.fillRect(QRect(0, 0, kRowHeaderWidth, area.height()), kHeaderFill);
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);

    // Keeps a partly scrolled column's letters out of the corner above the row numbers.
    painter.setClipRect(
        QRect(kRowHeaderWidth, 0, area.width() - kRowHeaderWidth, kColumnHeaderHeight));
    for (std::size_t i = first_column; i < end_column; ++i) {
        const QRectF cell(kRowHeaderWidth + column_x_[i] - left, 0, column_x_[i + 1] - column_x_[i],
                          kColumnHeaderHeight);
        painter.setPen(kHeaderLine);
        painter.drawLine(cell.topRight(), cell.bottomRight());
        painter.setPen(kHeaderText);
        painter.drawText(cell, Qt::AlignCenter, column_letters(columns_[i]));
    }
    painter.setClipRect(
        QRect(0, kColumnHeaderHeight, kRowHeaderWidth, area.height() - kColumnHeaderHeight));
    for (std::size_t j = first_row; j < end_row; ++j) {
        const QRectF cell(0, kColumnHeaderHeight + row_y_[j] - top, kRowHeaderWidth,
                          row_y_[j + 1] - row_y_[j]);
        painter.setPen(kHeaderLine);
        painter.drawLine(cell.bottomLeft(), cell.bottomRight());
        painter.setPen(kHeaderText);
        painter.drawText(cell, Qt::AlignCenter, QString::number(rows_[j]));
    }
    // The two dividing lines run the full width and height, across both clipped bands. The half
    // pixel centres each on the header's last pixel row or column.
    painter.setClipping(false);
    painter.setPen(kHeaderLine);
    painter.drawLine(QPointF(0, kColumnHeaderHeight - 0.5),
                     QPointF(area.width(), kColumnHeaderHeight - 0.5));
    painter.drawLine(QPointF(kRowHeaderWidth - 0.5, 0),
                     QPointF(kRowHeaderWidth - 0.5, area.height()));
    painter.restore();
}

}  // namespace qinghe
