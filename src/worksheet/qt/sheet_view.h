#pragma once
// The spreadsheet widget over a SheetControl: column letters and row numbers, the cells as
// the painter draws them, grid lines when the sheet has them on, scrolling by bar, wheel
// and keys. Hidden columns and rows take no room.

#include <QAbstractScrollArea>
#include <QString>
#include <vector>

#include "worksheet/qt/sheet_painter.h"

namespace qinghe {

class SheetView : public QAbstractScrollArea {
    Q_OBJECT
  public:
    SheetView(const SheetControl& sheet, const SheetFonts& fonts, QWidget* parent = nullptr);

    // The model changed: sizes are measured again and the cells repainted.
    void sheet_changed();

    // "A", … "Z", "AA", …
    static QString column_letters(int column);

    static constexpr int kRowHeaderWidth = 40;
    static constexpr int kColumnHeaderHeight = 22;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    // Arrows and page keys scroll as in any scroll area; Home and End go to the row's
    // ends, with Ctrl to the sheet's corners.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void measure();
    void paint_headers(QPainter& painter, std::size_t first_column, std::size_t end_column,
                       std::size_t first_row, std::size_t end_row);

    const SheetControl& sheet_;
    SheetPainter painter_;
    bool measure_pending_ = true;
    bool measure_posted_ = false;
    std::vector<int> columns_;  // visible columns and their left edges, plus the total
    std::vector<double> column_x_;
    std::vector<int> rows_;
    std::vector<double> row_y_;
};

}  // namespace qinghe
