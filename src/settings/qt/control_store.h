#pragma once
// Saving and restoring a window's check boxes, edit boxes and selectors.
//
// Every control of the kind inside the window, however deeply nested, is visited in
// creation order and stored under its objectName() in the sections "选择框", "编辑框" and
// "组合框". An empty `file` means data/setsoft.ini beside the program (the folder is
// created) and that path is handed back. `excluded` is "a|b|c". Each call returns the
// number of controls of its kind found, skipped ones included. Loading blocks signals, so
// no handler runs.

#include <QString>

class QWidget;

namespace qinghe {

int save_check_boxes(QWidget* window, QString& file, const QString& excluded = {});
int save_edit_boxes(QWidget* window, QString& file, const QString& excluded = {});
int save_selectors(QWidget* window, QString& file, const QString& excluded = {});
int load_check_boxes(QWidget* window, QString& file);
int load_edit_boxes(QWidget* window, QString& file);
int load_selectors(QWidget* window, QString& file);

// The program's folder + "/data/config.abc".
QString settings_file_path();

}  // namespace qinghe
