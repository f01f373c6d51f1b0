#pragma once
// Building a window's fixed-position controls from a table, as the platform's forms do;
// both the main window and the print-settings window are built this way.
//
// Each row names a control, its kind, its container (a group box of the same table, or the
// page), its caption or default text and its place. Rows are created in table order, each
// with its final parent: that is the tab order, so a table lists a page's controls in reading
// order (group by group, then top to bottom and left to right), and it is the control order
// the settings store visits.
//
// What a screen reader announces: buttons, check boxes, radio buttons and group boxes say
// their captions (a caption's "(&X)" is the control's mnemonic, Alt+X). A label row may name
// the box it describes; it becomes the box's buddy, and the box is announced by the label's
// text. A row's `accessible` name, where given, is announced instead: for boxes that share
// one label, sit under a group caption or have no label at all.

#include <QPoint>
#include <QRect>
#include <QTabWidget>
#include <span>
#include <string_view>

class QWidget;

namespace qinghe {

enum class ControlKind {
    kGroupBox,     // text: caption
    kLabel,        // text: caption, lines separated by "\n"; initial: the box it labels
    kLineEdit,     // text: default text
    kTextEdit,     // text: default lines separated by "\n"
    kCheckBox,     // text: caption; initial: "真" for checked
    kSelector,     // text: entries "a|b|c" (none when empty); initial: the chosen entry
    kButton,       // text: caption
    kRadioButton,  // text: caption; initial: "真" for selected
    kListView,     // text: columns "title:width|title:width"
    kHyperlink,    // text: caption; initial: the address it opens
    kPicture,      // text: unused; the picture is set by the page
};

struct ControlRow {
    ControlKind kind;
    std::string_view name;
    std::string_view container;  // empty: the page itself
    std::string_view text;
    QRect place;
    std::string_view initial = {};
    std::string_view accessible = {};
};

// Creates the rows on `page`. Places are given as on the platform's tab pages, whose
// origin is the tab control's corner above the tab strip; `origin` is where the page sits
// inside the tab control and is taken off every place of a row on the page itself.
void build_controls(QWidget* page, std::span<const ControlRow> rows, QPoint origin = {});

// A tab control that can tell where its pages sit before it is first shown (Qt lays out a
// hidden tab control only when it appears).
class FormTabWidget : public QTabWidget {
  public:
    using QTabWidget::QTabWidget;
    // Valid once the control has its final size and at least one page.
    QPoint page_origin() const;
};

// The page origin of a FormTabWidget, for code that only holds the QTabWidget; (0, 0) for
// any other tab control.
QPoint tab_page_origin(const QTabWidget* tabs);

}  // namespace qinghe
