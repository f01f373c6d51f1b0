#pragma once
// Saving and restoring a window's check boxes, edit boxes and selectors.
//
// Kinds recognised: check boxes are QCheckBox (radio buttons are not stored); edit boxes
// are QLineEdit, QPlainTextEdit and QTextEdit (its plain text); selectors are QComboBox,
// normally qinghe::SelectorBox, which also keeps a current text without entries.
//
// Every named control of the kind inside the window, however deeply nested, is visited in
// the window's control order (creation order; setTabOrder() changes it, as tab order does
// on the platform) and stored under its objectName() in the sections "选择框", "编辑框"
// and "组合框" of a GBK profile file (settings/profile_file.h). The line edit inside an
// editable drop-down or a spin box is part of that control, not an edit box of its own.
// An empty `file` means data/setsoft.ini beside the program (the folder is created) and
// that path is handed back. `excluded` is "a|b|c", names compared exactly. Each call
// returns the number of controls of its kind found, skipped ones included. Loading blocks
// the control's signals, so no handler runs; an absent key or empty value leaves the
// control as it is. Multi-line boxes hold LF where the stored text means CR LF.

#include <QString>

class QWidget;

namespace qinghe {

// A save that cannot write the file leaves the old one as it was and sets `*written` to
// false (it is never set to true, so one flag gathers several saves).
int save_check_boxes(QWidget* window, QString& file, const QString& excluded = {},
                     bool* written = nullptr);
int save_edit_boxes(QWidget* window, QString& file, const QString& excluded = {},
                    bool* written = nullptr);
int save_selectors(QWidget* window, QString& file, const QString& excluded = {},
                   bool* written = nullptr);
int load_check_boxes(QWidget* window, QString& file);
int load_edit_boxes(QWidget* window, QString& file);
int load_selectors(QWidget* window, QString& file);

// What a window says when its settings could not be saved to `file`.
QString settings_not_saved_text(const QString& file);

// The program's folder + "/data/config.abc".
QString settings_file_path();

}  // namespace qinghe
