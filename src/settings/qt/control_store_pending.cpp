// Placeholder until the control store lands; the settings helper deletes this file.
#include <QCoreApplication>

#include "settings/qt/control_store.h"
#include "settings/qt/selector_box.h"

namespace qinghe {
int save_check_boxes(QWidget*, QString&, const QString&) { return 0; }
int save_edit_boxes(QWidget*, QString&, const QString&) { return 0; }
int save_selectors(QWidget*, QString&, const QString&) { return 0; }
int load_check_boxes(QWidget*, QString&) { return 0; }
int load_edit_boxes(QWidget*, QString&) { return 0; }
int load_selectors(QWidget*, QString&) { return 0; }
QString settings_file_path() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/data/config.abc");
}
SelectorBox::SelectorBox(QWidget* parent) : QComboBox(parent) {}
// An index below 0 means no entry is chosen, and only then does the kept text count; otherwise the
// chosen entry's text is given.
QString SelectorBox::current_text() const { return currentIndex() < 0 ? detached_text_ : currentText(); }
// Neither the entries nor the index change, so while an entry is chosen the new text is stored but
// current_text() does not return it.
void SelectorBox::set_current_text(const QString& text) { detached_text_ = text; }
}  // namespace qinghe
