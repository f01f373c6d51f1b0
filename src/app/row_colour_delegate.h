#pragma once
// Paints the rows of a catalog list in the colours its RowColourTable holds, at a fixed row
// height; cells of several lines (the drawn fractions) get a font small enough to fit.

#include <QAbstractItemView>
#include <QStyledItemDelegate>
#include <memory>

#include "catalog/row_colour_table.h"

namespace qinghe {

// The identity under which a list's rows are kept in the colour table.
inline RowColourTable::ListId colour_list_id(const QAbstractItemView* view) {
    return view;
}

class RowColourDelegate : public QStyledItemDelegate {
  public:
    RowColourDelegate(QAbstractItemView* view, std::shared_ptr<const RowColourTable> colours,
                      int row_height);

    void set_row_height(int row_height) { row_height_ = row_height; }
    int row_height() const { return row_height_; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // `font`, shrunk when needed so that `line_count` lines stacked at its pixel size fit in
    // `height` pixels less a margin.
    static QFont font_for_lines(QFont font, int line_count, int height);

  private:
    QAbstractItemView* view_;
    std::shared_ptr<const RowColourTable> colours_;
    int row_height_;
};

}  // namespace qinghe
