#pragma once
// The modal print-settings window ("打印设置").

#include <QString>

class QWidget;

namespace qinghe {

class AppContext;

// Opens the window modally over `parent` on the pending worksheet of `context`, restoring
// and saving its options in `settings_file`; returns when the window has closed.
void show_print_settings_window(AppContext& context, QWidget* parent,
                                const QString& settings_file);

}  // namespace qinghe
