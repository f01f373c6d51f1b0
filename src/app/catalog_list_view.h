#pragma once
// The report-style list of one catalog stage ("超级列表框_<stage>") and its filling.

#include <QTreeWidget>
#include <memory>
#include <span>
#include <string_view>

#include "catalog/catalog.h"
#include "catalog/row_colour_table.h"
#include "core/question_model.h"

namespace qinghe {

class RowColourDelegate;

inline constexpr int kCatalogRowHeight = 40;

class CatalogListView : public QTreeWidget {
    Q_OBJECT

  public:
    CatalogListView(const CatalogStage& stage, std::shared_ptr<RowColourTable> colours,
                    QWidget* parent);

    std::string_view tab_title() const { return tab_title_; }
    RowColourTable& colour_table() { return *colours_; }
    RowColourDelegate& row_delegate() const { return *delegate_; }

    // Columns 0 to 3 of the selected row; empty texts when no row is selected.
    CatalogSelection selected_row() const;
    // Column 5 of the selected row ("功能有效" or why the row has no generator).
    QString selected_remark() const;

    // Shows only the rows that pass the filter (catalog/catalog_filter.h); a selected row
    // that is hidden is no longer selected.
    void apply_filter(const QString& text, bool available_only);

  signals:
    // A double click (on a row or on empty space, which drops the selection), or Enter.
    void rowChosen();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    std::string_view tab_title_;
    std::shared_ptr<RowColourTable> colours_;
    RowColourDelegate* delegate_;
};

// Records one row's colours in the list's table and repaints the list.
void set_row_colours(CatalogListView* list, int row, Rgb text, Rgb background);

// Fills the list from a catalog text: serials, fields, the 六年级 fraction drawings, the
// alternating colours, 40-pixel rows and the remarks by `available`. A list filled again is
// emptied first.
void fill_catalog(CatalogListView* list, std::string_view text, std::span<const int> available);

}  // namespace qinghe
