#include "settings/qt/control_store.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QSignalBlocker>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>
#include <exception>
#include <filesystem>
#include <string>

#include "settings/profile_file.h"
#include "settings/stored_values.h"
#include "ui/selector_box.h"

namespace qinghe {
namespace {

// Widgets that build themselves from other controls (the line edit inside an editable
// drop-down or a spin box) are one control, not two.
bool inside_compound_control(const QWidget* widget, const QWidget* window) {
    for (const QWidget* up = widget->parentWidget(); up && up != window; up = up->parentWidget()) {
        if (qobject_cast<const QComboBox*>(up) || qobject_cast<const QAbstractSpinBox*>(up) ||
            qobject_cast<const QPlainTextEdit*>(up) || qobject_cast<const QTextEdit*>(up)) {
            return true;
        }
    }
    return false;
}

// The window's control order is Qt's focus chain: each widget joins the end of its
// window's chain when it is created there (or moved in from elsewhere, with its children),
// and setTabOrder() rearranges it as the tab order rearranges the platform's controls.
// The tree order of findChildren() is not creation order once a container gets children
// after a later sibling was made. Child windows keep chains of their own and are not part
// of this window.
QList<QWidget*> in_control_order(QWidget* window) {
    QList<QWidget*> order;
    qsizetype bound = window->window()->findChildren<QWidget*>().size() + 1;
    for (QWidget* widget = window->nextInFocusChain(); widget && widget != window && bound-- > 0;
         widget = widget->nextInFocusChain()) {
        if (window->isAncestorOf(widget))
            order.append(widget);
    }
    // Should a widget of this window ever miss the chain, it is still stored, last.
    const QSet<QWidget*> chained(order.cbegin(), order.cend());
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->window() == window->window() && !chained.contains(widget)) {
            order.append(widget);
        }
    }
    return order;
}

// Every named control of the kind the predicate accepts.
template <typename Accept>
QList<QWidget*> controls_of_kind(QWidget* window, Accept accept) {
    QList<QWidget*> controls;
    if (!window)
        return controls;
    for (QWidget* widget : in_control_order(window)) {
        if (!widget->objectName().isEmpty() && accept(widget) &&
            !inside_compound_control(widget, window)) {
            controls.append(widget);
        }
    }
    return controls;
}

QList<QWidget*> check_boxes(QWidget* window) {
    return controls_of_kind(window, [](QWidget* w) { return qobject_cast<QCheckBox*>(w); });
}

QList<QWidget*> edit_boxes(QWidget* window) {
    return controls_of_kind(window, [](QWidget* w) {
        return qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
               qobject_cast<QTextEdit*>(w);
    });
}

QList<QWidget*> selectors(QWidget* window) {
    return controls_of_kind(window, [](QWidget* w) { return qobject_cast<QComboBox*>(w); });
}

std::filesystem::path native_path(const QString& file) {
    return std::filesystem::path(QFile::encodeName(file).toStdString());
}

// The empty path means data/setsoft.ini beside the program; the caller gets that path back.
std::filesystem::path settings_path(QString& file) {
    if (file.isEmpty()) {
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/data");
        QDir().mkpath(folder);
        file = folder + QStringLiteral("/setsoft.ini");
    }
    return native_path(file);
}

std::string utf8(const QString& text) {
    return text.toStdString();
}
QString qt_text(const std::string& text) {
    return QString::fromStdString(text);
}

QString edit_box_text(QWidget* box) {
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return line->text();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        return plain->toPlainText();
    return qobject_cast<QTextEdit*>(box)->toPlainText();
}

// Multi-line boxes hold LF where the stored text means CR LF; a single-line box keeps
// whatever it was given.
void set_edit_box_text(QWidget* box, const QString& stored) {
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->setText(stored);
        return;
    }
    QString lines = stored;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
        plain->setPlainText(lines);
    } else {
        qobject_cast<QTextEdit*>(box)->setPlainText(lines);
    }
}

SelectorValue read_selector(const QComboBox* box) {
    SelectorValue selector;
    for (int i = 0; i < box->count(); ++i) {
        selector.entries.push_back({utf8(box->itemText(i)), box->itemData(i).toInt()});
    }
    selector.index = box->currentIndex();
    auto* keeper = qobject_cast<const SelectorBox*>(box);
    selector.text = utf8(keeper ? keeper->current_text() : box->currentText());
    return selector;
}

void restore_selector(QComboBox* box, const SelectorValue& selector) {
    box->clear();
    for (const SelectorEntry& entry : selector.entries) {
        box->addItem(qt_text(entry.text), entry.value);
    }
    box->setCurrentIndex(selector.index);
    if (auto* keeper = qobject_cast<SelectorBox*>(box)) {
        keeper->set_current_text(qt_text(selector.text));
    } else if (box->isEditable()) {
        box->setEditText(qt_text(selector.text));
    }
}

using ValueOf = std::string (*)(QWidget*);
using Restore = void (*)(QWidget*, std::string_view);

// A failure clears `*written` for the caller to say; an exception from the file layer (no
// GBK converter, no memory) must not escape into the event loop.
int save_controls(const QList<QWidget*>& controls, std::string_view section, QString& file,
                  const QString& excluded, bool* written, ValueOf value_of) {
    const std::filesystem::path path = settings_path(file);
    const QStringList skipped = excluded.split(u'|');
    try {
        ProfileFile profile = ProfileFile::load(path);
        bool changed = false;
        for (QWidget* control : controls) {
            if (!excluded.isEmpty() && skipped.contains(control->objectName()))
                continue;
            changed |= profile.set_value(section, utf8(control->objectName()), value_of(control));
        }
        if (changed && !profile.save(path) && written != nullptr)
            *written = false;
    } catch (const std::exception&) {
        if (written != nullptr)
            *written = false;
    }
    return static_cast<int>(controls.size());
}

int load_controls(const QList<QWidget*>& controls, std::string_view section, QString& file,
                  Restore restore) {
    const std::filesystem::path path = settings_path(file);
    try {
        const ProfileFile profile = ProfileFile::load(path);
        for (QWidget* control : controls) {
            const std::optional<std::string> value =
                profile.value(section, utf8(control->objectName()));
            if (!value || value->empty())
                continue;
            const QSignalBlocker quiet(control);  // no handler of the window may run
            restore(control, *value);
        }
    } catch (const std::exception&) {
    }
    return static_cast<int>(controls.size());
}

}  // namespace

int save_check_boxes(QWidget* window, QString& file, const QString& excluded, bool* written) {
    return save_controls(
        check_boxes(window), kCheckBoxSection, file, excluded, written,
        [](QWidget* w) { return check_box_value(qobject_cast<QCheckBox*>(w)->isChecked()); });
}

int save_edit_boxes(QWidget* window, QString& file, const QString& excluded, bool* written) {
    return save_controls(
        edit_boxes(window), kEditBoxSection, file, excluded, written, [](QWidget* w) {
            QString text = edit_box_text(w);
            text.remove(QChar(u'\0'));
            // Cut here, where the tokens are known, rather than by the file, which might split one.
            return cut_edit_box_value(edit_box_value(utf8(text)), ProfileFile::kValueLimit);
        });
}

int save_selectors(QWidget* window, QString& file, const QString& excluded, bool* written) {
    return save_controls(
        selectors(window), kSelectorSection, file, excluded, written,
        [](QWidget* w) { return selector_value(read_selector(qobject_cast<QComboBox*>(w))); });
}

int load_check_boxes(QWidget* window, QString& file) {
    return load_controls(check_boxes(window), kCheckBoxSection, file,
                         [](QWidget* w, std::string_view value) {
                             if (const auto checked = parse_check_box_value(value)) {
                                 qobject_cast<QCheckBox*>(w)->setChecked(*checked);
                             }
                         });
}

int load_edit_boxes(QWidget* window, QString& file) {
    return load_controls(edit_boxes(window), kEditBoxSection, file,
                         [](QWidget* w, std::string_view value) {
                             if (const auto text = parse_edit_box_value(value)) {
                                 set_edit_box_text(w, qt_text(*text));
                             }
                         });
}

int load_selectors(QWidget* window, QString& file) {
    return load_controls(selectors(window), kSelectorSection, file,
                         [](QWidget* w, std::string_view value) {
                             if (const auto selector = parse_selector_value(value)) {
                                 restore_selector(qobject_cast<QComboBox*>(w), *selector);
                             }
                         });
}

QString settings_not_saved_text(const QString& file) {
    return QStringLiteral("设置没有保存：无法写入“%1”。原来的设置文件没有改动。")
        .arg(QDir::toNativeSeparators(file));
}

QString settings_file_path() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/data/config.abc");
}

}  // namespace qinghe
