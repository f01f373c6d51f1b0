#pragma once
// The main window "青禾算盘V1.8": the tab control "高级选择夹" with its eleven pages.
//
// Pieces of the window:
//   ui/form_controls.h  the table-driven fixed-position controls;
//   main_window_pages.h    pages 1 (四则运算) and 9 to 11;
//   about_picture.h        the about page's picture, drawn by the program;
//   drill_page_settings.h  page 1's values as the drill's settings;
//   catalog_pages.h        pages 2 to 8, the grade catalogs;
//   compose_page.h         page 9, 组卷: a paper of several rows, its recipes and 预览.
// Creating the window makes the data folder, restores the controls from the settings file
// (check boxes, edit boxes, selectors) and fills the catalogs; closing it saves them all.

#include <QString>
#include <QWidget>

#include "app/catalog_pages.h"
#include "app/drill_page_settings.h"
#include "settings/qt/control_store.h"
#include "ui/form_controls.h"

class QCloseEvent;
class QStatusBar;

namespace qinghe {

class AppContext;
class ComposePage;
class GeneratorRegistry;

class MainWindow : public QWidget {
    Q_OBJECT
  public:
    MainWindow(AppContext& context, const GeneratorRegistry& registry,
               QString settings_file = settings_file_path(), QWidget* parent = nullptr);

    QTabWidget* tabs() const { return tabs_; }
    QStatusBar* status_bar() const { return status_bar_; }
    ComposePage* compose_page() const { return compose_page_; }
    const QString& settings_file() const { return settings_file_; }

    // Page 1 as it stands.
    DrillPageValues drill_page_values() const;
    // The click on "按钮_出题": generate, then show the batch, or show why the settings
    // were refused.
    void make_drill_worksheet();

    // A batch of the drill or of a catalog double click: loaded into the context and shown
    // in the modal print window, or handed to the sink set here instead (tests).
    void show_batch(Batch batch);
    void set_batch_sink(BatchSink sink) { batch_sink_ = std::move(sink); }
    // Where the print window's exports go (its records folder's parent).
    void set_records_base(QString records_base) { records_base_ = std::move(records_base); }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    // An empty text clears what the status bar said.
    void show_status(const QString& text);

    AppContext& context_;
    QString settings_file_;
    FormTabWidget* tabs_;
    QStatusBar* status_bar_;
    ComposePage* compose_page_ = nullptr;
    BatchSink batch_sink_;
    // How the print window makes the other sheets of a class set of the shown kind.
    SeededBatchMaker batch_maker_;
    CountedBatchMaker counted_maker_;  // empty for the drill, which counts its own
    QString records_base_;
};

}  // namespace qinghe
