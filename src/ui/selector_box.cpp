#include "ui/selector_box.h"

#include "ui/selector_accessible.h"

namespace qinghe {

SelectorBox::SelectorBox(QWidget* parent) : QComboBox(parent) {
    install_selector_accessibility();
}

QString SelectorBox::current_text() const {
    if (currentIndex() >= 0 || isEditable())
        return currentText();
    return detached_text_;
}

void SelectorBox::set_current_text(const QString& text) {
    detached_text_ = text;
    if (isEditable()) {
        setEditText(text);
        return;
    }
    // Shown while no entry is chosen; it also keeps the box from choosing the first entry
    // by itself when entries are added later, as a plain drop-down list does not.
    setPlaceholderText(text);
}

}  // namespace qinghe
