#pragma once
// The modal print-settings window ("打印设置"): option controls, printer choice, the four
// command buttons and the sheet view in the frame "外形框1". Opening restores the
// controls, asks for the printers (listed when the answer comes), creates the sheet and
// lays the pending worksheet out;
// the option handlers re-format the sheet at once; closing empties the worksheet list and
// saves the controls.

#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "worksheet/format_now.h"
#include "worksheet/printer_layer.h"
#include "worksheet/qt/printer_lookup.h"
#include "worksheet/qt/sheet_painter.h"
#include "worksheet/qt/window_class_set.h"
#include "worksheet/sheet_control.h"
#include "worksheet/worksheet_layout.h"

class QCheckBox;
class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QStatusBar;

namespace qinghe {

class AppContext;
class SelectorBox;
class SheetView;

// What the window reaches outside itself; empty members mean the system's own.
struct PrintWindowServices {
    std::unique_ptr<PrinterLayer> printers;  // null: make_system_printer_layer()
    Clock clock;                             // empty: the system clock
    QString records_base;                    // holds "出题记录"; empty: the program's folder
    // Opens an exported file; false when no application took it. Empty: the desktop's.
    std::function<bool(const QString&)> open_file;
    // Makes another batch of the shown kind from a seed, for the class set ("份数",
    // "学生名单", "答案另页"); empty: the window offers no set.
    SeededBatchMaker batch_maker;
    // Makes batches of the shown kind for a chosen question count ("组合框_题量"); empty: the
    // kind counts its own questions (the drill) and the box is not offered.
    CountedBatchMaker counted_batch_maker;
    // The set's seed; 0: drawn when the window opens.
    std::uint64_t set_seed = 0;
};

class PrintSettingsWindow : public QDialog {
    Q_OBJECT
  public:
    PrintSettingsWindow(AppContext& context, const QString& settings_file,
                        PrintWindowServices services = {}, QWidget* parent = nullptr);
    ~PrintSettingsWindow() override;

    SheetControl& sheet() { return sheet_; }
    // Whether the printers, asked for on opening away from the window's thread, are listed.
    bool printers_listed() const { return printers_listed_; }
    const LayoutLists& lists() const { return lists_; }
    // The values of the option controls as the layout reads them.
    SheetOptions options() const;

    // The four commands, as their buttons run them.
    void preview();
    void print_directly();
    void export_workbook();
    void export_pdf();
    void set_default_printer();
    void load_names();

    // The set the group "班级套题" asks for: nothing when it asks for the one sheet shown.
    std::optional<SetRequest> set_request() const;
    // The pages every command hands on: the set's, laid out anew with the options and print
    // settings as they are, or the shown sheet alone, a set of one (prepared as the preview
    // prepares it when `prepare_shown`; direct printing and the workbook take it as the
    // last preview left it). Empty when the user cancelled making the set or it could not
    // be made (the window then says why).
    std::vector<SheetControl*> pages_to_print(bool prepare_shown = true);

    // What the commands do to the sheet before handing it to the printing side: print
    // settings for the preview; the records folder (created when missing) and the file path
    // for the current second for the export, empty when the folder cannot be made.
    void prepare_preview();
    QString prepare_export();
    // The same for the PDF of "导出PDF".
    QString prepare_pdf_export();

    void done(int result) override;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void build_controls();
    void connect_handlers();
    void open_sheet();
    void fill_printers(const PrinterList& printers);
    void close_sheet(bool say_failure);
    QString records_file(const char* extension);
    bool refuse_export_path(const QString& path);
    void show_set();
    void show_set_page(const SetPage& page);
    // The shown sheet alone, laid out as on opening.
    SetLayoutOptions single_sheet_layout() const;
    // 题量: the count chosen (kRowsOwnCount while none is, or the kind has no choice), the
    // maker of the set's batches for it, and a new choice re-dealing what is shown.
    int chosen_count() const;
    // 最小字号: the floor chosen, or the floor of the shown row's grade.
    float type_floor() const;
    SeededBatchMaker set_batch_maker() const;
    std::optional<Batch> counted_batch(int count);
    void show_count_box(int own_count);
    void choose_count();
    // The shown sheet laid out anew from `batch`, as on opening.
    void show_single_sheet(const Batch& batch);
    // 答案另页 for the sheet shown: its questions, then its answers on a page of their own.
    std::vector<SheetControl*> single_sheet_answers_apart();
    // Places the sheet frame, the set's group and the status bar for the window's size.
    void lay_out_lower_part();
    // An export written to `path`: the status bar names it, and a message does when no
    // application opens it.
    void tell_exported(const QString& path);
    std::string now_text(std::string_view date_picture, std::string_view time_picture) const;
    // A message box captioned "信息：", one OK button, no owner, modal for the program.
    static void tell(QMessageBox::Icon icon, const QString& text);

    AppContext& context_;
    QString settings_file_;
    PrintWindowServices services_;
    SheetFonts fonts_;
    SheetControl sheet_;
    LayoutLists lists_;
    bool closed_ = false;

    QFrame* frame_ = nullptr;
    QStatusBar* status_bar_ = nullptr;
    SheetView* view_ = nullptr;
    QCheckBox* bold_box_ = nullptr;
    SelectorBox* font_size_box_ = nullptr;
    SelectorBox* row_height_box_ = nullptr;
    SelectorBox* scale_box_ = nullptr;
    QCheckBox* best_scale_box_ = nullptr;
    QLineEdit* margin_top_ = nullptr;
    QLineEdit* margin_bottom_ = nullptr;
    QLineEdit* margin_left_ = nullptr;
    QLineEdit* margin_right_ = nullptr;
    SelectorBox* printer_box_ = nullptr;
    QCheckBox* hide_grid_box_ = nullptr;
    QCheckBox* hide_serial_box_ = nullptr;
    QCheckBox* hide_answer_box_ = nullptr;
    QCheckBox* left_box_ = nullptr;
    QCheckBox* centre_box_ = nullptr;
    QRadioButton* portrait_button_ = nullptr;
    QRadioButton* landscape_button_ = nullptr;
    QLineEdit* copies_edit_ = nullptr;
    QWidget* set_group_ = nullptr;
    QLineEdit* sheet_count_edit_ = nullptr;
    QPlainTextEdit* names_edit_ = nullptr;
    QCheckBox* answers_apart_box_ = nullptr;
    SelectorBox* count_box_ = nullptr;
    bool count_chosen_ = false;  // stored, or chosen while the window is open
    SelectorBox* floor_box_ = nullptr;
    bool floor_chosen_ = false;  // stored, or chosen while the window is open
    Batch dealt_;                // the batch the window opened on, of the row's own count
    Batch shown_batch_;          // the batch of the single sheet shown
    bool showing_set_page_ = false;
    std::vector<SetPage> single_pages_;  // a single sheet's pages with its answers apart
    std::uint64_t set_seed_ = 0;
    std::unique_ptr<WindowClassSet> class_set_;
    bool printers_listed_ = false;
    std::unique_ptr<PrinterLookup> printer_lookup_;
};

// Opens the window modally over `parent` on the pending worksheet of `context`, restoring
// and saving its options in `settings_file`; returns when the window has closed.
void show_print_settings_window(AppContext& context, QWidget* parent, const QString& settings_file);
void show_print_settings_window(AppContext& context, QWidget* parent, const QString& settings_file,
                                PrintWindowServices services);

}  // namespace qinghe
