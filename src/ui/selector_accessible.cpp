/*
 * Gives screen readers a name, a value and actions for each SelectorBox. Once installed, the
 * factory is called by Qt with a class name and an object; it answers for selectors with a
 * SelectorAccessible, which reads everything from the live box when asked.
 */
#include "ui/selector_accessible.h"

#include <QAccessibleWidget>
#include <QLabel>

#include "ui/selector_box.h"

namespace qinghe {
namespace {

class SelectorAccessible : public QAccessibleWidget {
  public:
    explicit SelectorAccessible(SelectorBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
            case QAccessible::Name:
                return name();
            case QAccessible::Value:
                return box()->current_text();
            default:
                return QAccessibleWidget::text(kind);
        }
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        // Pressing and showing the menu both open the list; other actions go to the base class.
        if (action == showMenuAction() || action == pressAction()) {
            box()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

  private:
    SelectorBox* box() const { return static_cast<SelectorBox*>(widget()); }

    QString name() const {
        if (!box()->accessibleName().isEmpty())
            return box()->accessibleName();
        // A label knows its buddy but not the other way round, so the window's labels are
        // searched. Mnemonic marks are dropped: "Subject(&S)" is read as "Subject(S)".
        for (const QLabel* label : box()->window()->findChildren<QLabel*>()) {
            if (label->buddy() == box())
                return label->text().simplified().remove(u'&');
        }
        return box()->current_text();
    }
};

QAccessibleInterface* make_selector_accessible(const QString& class_name, QObject* object) {
    if (class_name == QLatin1String(SelectorBox::staticMetaObject.className())) {
        if (auto* box = qobject_cast<SelectorBox*>(object))
            return new SelectorAccessible(box);
    }
    // Null tells Qt to go on looking for another interface.
    return nullptr;
}

}  // namespace

void install_selector_accessibility() {
    // A static local is initialised once, so the factory is not added again by each new
    // SelectorBox.
    static const bool installed = [] {
        QAccessible::installFactory(make_selector_accessible);
        return true;
    }();
    (void)installed;
}

}  // namespace qinghe
