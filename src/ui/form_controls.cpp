/*
 * Creates a page's Qt widgets from a table of rows and places them. build_controls goes through
 * the rows once, has make_control create each widget under its final parent, and remembers group
 * boxes, names and labels; a second pass then ties labels to the boxes they describe. The origin
 * it takes off the places can come from FormTabWidget, which works it out from the tab control's
 * style.
 */
#include "ui/form_controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTreeWidget>

#include "ui/selector_box.h"

namespace qinghe {
namespace {

// The length is passed along because a string_view need not end in a null character.
QString text_of(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "Name:80|Count:60" gives the columns Name and Count, 80 and 60 wide. A column whose width is
// missing or not a number gets 0, as toInt() returns that on failure.
QWidget* make_list_view(QWidget* parent, const QString& columns) {
    auto* list = new QTreeWidget(parent);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    QStringList titles;
    QList<int> widths;
    for (const QString& column : columns.split(u'|')) {
        titles.append(column.section(u':', 0, 0));
        widths.append(column.section(u':', 1, 1).toInt());
    }
    // Creates the columns, so it has to come before their widths are set.
    list->setHeaderLabels(titles);
    for (int i = 0; i < widths.size(); ++i)
        list->setColumnWidth(i, widths[i]);
    // Otherwise the last column would fill the rest of the view and ignore its width from the
    // table.
    list->header()->setStretchLastSection(false);
    return list;
}

QWidget* make_hyperlink(QWidget* parent, const QString& caption, const QString& address) {
    auto* link = new QLabel(parent);
    link->setTextFormat(Qt::RichText);
    // The label reads its text as markup, so address and caption are escaped; a bare "&" or "<"
    // would otherwise be taken for part of it. The visible text is the caption with the address
    // right behind it.
    link->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                      .arg(address.toHtmlEscaped(), (caption + address).toHtmlEscaped()));
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    link->setFocusPolicy(Qt::StrongFocus);
    link->setToolTip(address);
    return link;
}

QWidget* make_control(const ControlRow& row, QWidget* parent) {
    const QString text = text_of(row.text);
    switch (row.kind) {
        case ControlKind::kGroupBox:
            return new QGroupBox(text, parent);
        case ControlKind::kLabel:
            return new QLabel(text, parent);
        case ControlKind::kLineEdit:
            return new QLineEdit(text, parent);
        case ControlKind::kTextEdit: {
            auto* edit = new QPlainTextEdit(text, parent);
            edit->setTabChangesFocus(true);  // Tab walks the form, as in every other box
            return edit;
        }
        case ControlKind::kCheckBox: {
            auto* box = new QCheckBox(text, parent);
            box->setChecked(row.initial == "真");
            return box;
        }
        case ControlKind::kSelector: {
            auto* selector = new SelectorBox(parent);
            // Splitting an empty text would still give one empty entry.
            if (!text.isEmpty())
                selector->addItems(text.split(u'|'));
            // Adding entries to an empty combo box chooses the first one. This sets the choice
            // from the table instead, and findText() returns -1 for a text that is not among the
            // entries, which leaves none chosen.
            selector->setCurrentIndex(selector->findText(text_of(row.initial)));
            return selector;
        }
        case ControlKind::kButton: {
            auto* button = new QPushButton(text, parent);
            // In a dialog Enter would otherwise press the first button, not the focused one.
            button->setAutoDefault(false);
            return button;
        }
        case ControlKind::kRadioButton: {
            auto* button = new QRadioButton(text, parent);
            button->setChecked(row.initial == "真");
            return button;
        }
        case ControlKind::kListView:
            return make_list_view(parent, text);
        case ControlKind::kHyperlink:
            return make_hyperlink(parent, text, text_of(row.initial));
        case ControlKind::kPicture:
            return new QLabel(parent);
    }
    // Reached only by a value outside the enum. A new kind needs its own case above, since
    // build_controls uses the result without a check.
    return nullptr;
}

}  // namespace

void build_controls(QWidget* page, std::span<const ControlRow> rows, QPoint origin) {
    QHash<QString, QWidget*> containers;
    QHash<QString, QWidget*> named;
    QList<std::pair<QLabel*, QString>> buddies;
    for (const ControlRow& row : rows) {
        // Only group boxes already created are found here, so a group box's row has to stand
        // before the rows it contains.
        QWidget* parent = row.container.empty() ? page : containers.value(text_of(row.container));
        if (!parent)
            parent = page;  // a misspelt container must not lose the control
        QWidget* control = make_control(row, parent);
        control->setObjectName(text_of(row.name));
        // Places inside a group box are already relative to it and stay as they are. On the page,
        // an origin of (4, 26) moves a control given at (14, 40) to (10, 14).
        control->setGeometry(parent == page ? row.place.translated(-origin) : row.place);
        if (row.kind == ControlKind::kGroupBox)
            containers.insert(control->objectName(), control);
        if (!row.name.empty())
            named.insert(control->objectName(), control);
        // Linking waits until all rows exist, because a label usually stands before its box in the
        // table. The cast holds since make_control creates a QLabel for this kind.
        if (row.kind == ControlKind::kLabel && !row.initial.empty())
            buddies.append({static_cast<QLabel*>(control), text_of(row.initial)});
        if (!row.accessible.empty())
            control->setAccessibleName(text_of(row.accessible));
    }
    for (const auto& [label, box_name] : buddies) {
        // A label naming a box that is not in the table gives null here and stays a plain label.
        QWidget* box = named.value(box_name);
        if (!box)
            continue;
        label->setBuddy(box);
        // The label's runs of spaces only make room for the boxes over it.
        if (box->accessibleName().isEmpty())
            box->setAccessibleName(label->text().simplified());
    }
}

// Asks the style where the tab contents begin, which needs no layout of the pages.
// initStyleOption() is protected in QTabWidget, hence the derived class.
QPoint FormTabWidget::page_origin() const {
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this).topLeft();
}

QPoint tab_page_origin(const QTabWidget* tabs) {
    // FormTabWidget has no Q_OBJECT macro, so qobject_cast is not available for it. A null pointer
    // also ends up at (0, 0).
    const auto* form = dynamic_cast<const FormTabWidget*>(tabs);
    return form ? form->page_origin() : QPoint();
}

}  // namespace qinghe
