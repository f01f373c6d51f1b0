/*
 * Shows one catalog stage as a flat six-column list and reports a chosen row through the rowChosen
 * signal. fill_catalog turns the catalog text into items, and from then on the item texts are what
 * the selection, the remark and the filter read back by column number. Colours take another path:
 * they go into a RowColourTable, shared by pointer and keyed by list and row, which the delegate
 * is also given. Filtering hides items without removing them, so row numbers and their colours
 * keep matching.
 */
#include "app/catalog_list_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <array>

#include "app/row_colour_delegate.h"
#include "catalog/catalog_filter.h"

namespace qinghe {
namespace {

struct ListColumn {
    const char* title;
    int width;
};

// The widths add up to 845 of the list's 864 pixels. The order is fixed by the column numbers used
// below: 0 to 3 identify the row, 4 is the example and 5 the remark.
constexpr std::array<ListColumn, 6> kColumns{
    {{"序号", 50}, {"学期", 50}, {"类型", 80}, {"题型", 250}, {"举个栗子", 210}, {"备注", 205}}};

// Below the filter bar of the page (catalog_pages.cpp).
constexpr QRect kListGeometry{8, 60, 864, 636};

QString qt_text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// Members are initialised in the order of their declaration, so colours_ must stay declared before
// delegate_: the delegate is built from the member, the parameter having been moved from.
// tab_title_ is only a view, so the stage's title text must outlive the widget.
CatalogListView::CatalogListView(const CatalogStage& stage, std::shared_ptr<RowColourTable> colours,
                                 QWidget* parent)
    : QTreeWidget(parent),
      tab_title_(stage.tab_title),
      colours_(std::move(colours)),
      delegate_(new RowColourDelegate(this, colours_, kCatalogRowHeight)) {
    // fill_catalog_lists finds the list by this name.
    setObjectName(qt_text(stage.list_name));
    setGeometry(kListGeometry);
    QFont list_font(QStringLiteral("Noto Sans CJK SC"));
    list_font.setPixelSize(13);
    setFont(list_font);

    QStringList titles;
    for (const ListColumn& column : kColumns)
        titles << QString::fromUtf8(column.title);
    setHeaderLabels(titles);
    // Otherwise the last column would be stretched to the edge and its set width ignored.
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    for (int i = 0; i < static_cast<int>(kColumns.size()); ++i) {
        setColumnWidth(i, kColumns[i].width);
    }

    setRootIsDecorated(false);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(delegate_);
}

// Goes by the selection, not by the current item. Callers recognise "nothing chosen" by the empty
// serial.
CatalogSelection CatalogListView::selected_row() const {
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.isEmpty())
        return {};
    const QTreeWidgetItem* item = selected.front();
    return {item->text(0).toStdString(), item->text(1).toStdString(), item->text(2).toStdString(),
            item->text(3).toStdString()};
}

QString CatalogListView::selected_remark() const {
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->text(5);
}

// Rebuilds a CatalogRow from the texts of each item, hidden ones included, so a loosened filter
// brings rows back. The pointer array must list the fields in the same order as the one in
// fill_catalog.
void CatalogListView::apply_filter(const QString& text, bool available_only) {
    const std::string wanted = text.toStdString();
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = topLevelItem(i);
        CatalogRow row;
        std::string* columns[] = {&row.serial, &row.semester, &row.category,
                                  &row.name,   &row.example,  &row.remark};
        for (int c = 0; c < 6; ++c)
            *columns[c] = item->text(c).toStdString();
        const bool shown = row_passes_filter(row, wanted, available_only);
        item->setHidden(!shown);
        // Hiding an item does not deselect it; a row nobody can see could otherwise still be
        // chosen.
        if (!shown && item->isSelected())
            item->setSelected(false);
    }
}

void CatalogListView::mousePressEvent(QMouseEvent* event) {
    // As in a report list, a click below or beside the rows leaves no row selected.
    if (itemAt(event->position().toPoint()) == nullptr)
        clearSelection();
    QTreeWidget::mousePressEvent(event);
}

// The base class handles the event first. On empty space the selection is dropped before the
// signal, so the receiver finds an empty row instead of the one selected earlier.
void CatalogListView::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeWidget::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    if (itemAt(event->position().toPoint()) == nullptr)
        clearSelection();
    emit rowChosen();
}

void CatalogListView::keyPressEvent(QKeyEvent* event) {
    // With a selected row, Enter is used up here; without one it goes on to QTreeWidget like other
    // keys.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !selectedItems().isEmpty()) {
        emit rowChosen();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void set_row_colours(CatalogListView* list, int row, Rgb text, Rgb background) {
    list->colour_table().set_row_colours(colour_list_id(list), row, text, background);
    // Rows are painted on the viewport, so it is the viewport that has to be repainted.
    list->viewport()->update();
}

void fill_catalog(CatalogListView* list, std::string_view text, std::span<const int> available) {
    list->clear();
    const std::vector<CatalogRow> rows = fill_catalog_rows(list->tab_title(), text, available);
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(rows.size()));
    for (const CatalogRow& row : rows) {
        // Made without a parent and added in one call below, where the list takes ownership.
        auto* item = new QTreeWidgetItem;
        const std::string* columns[] = {&row.serial, &row.semester, &row.category,
                                        &row.name,   &row.example,  &row.remark};
        for (int c = 0; c < 6; ++c) {
            item->setText(c, qt_text(*columns[c]));
        }
        // Long names and examples are cut off at the column edge; the tip shows them whole.
        for (int c : {3, 4}) {
            item->setToolTip(c, item->text(c));
        }
        items.push_back(item);
    }
    list->addTopLevelItems(items);
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        // The colour function counts rows from 1 and the table from 0, so item 0 gets the colours
        // of row 1.
        const RowColours colours = catalog_row_colours(i + 1);
        set_row_colours(list, i, colours.text, colours.background);
    }
    list->row_delegate().set_row_height(kCatalogRowHeight);
    // Lays the rows out again with the height just given to the delegate.
    list->doItemsLayout();
}

}  // namespace qinghe
