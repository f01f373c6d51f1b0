/*
 * Shows the laid-out practice sheet in a modal dialog with its print options around it, and sends
 * it to the preview, the default printer, a workbook or a PDF. The constructor builds the controls
 * from one table, restores their saved values, and only then connects the handlers and lays out
 * the sheet. Option handlers change the shown sheet and its layout lists in place, while the
 * output commands ask one function for the sheets to put out: the shown sheet, that sheet with its
 * answers apart, or a class set. Showing a page of a set replaces the shown sheet and lists
 * together. Closing saves the controls and clears the worksheet shared through the context, once
 * per window.
 */
#include "worksheet/qt/print_settings_window.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QIntValidator>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStatusBar>
#include <QStringList>
#include <algorithm>
#include <cstdint>

#include "core/app_context.h"
#include "core/number_text.h"
#include "core/random_engine.h"
#include "settings/name_list_file.h"
#include "settings/qt/control_store.h"
#include "ui/form_controls.h"
#include "ui/selector_box.h"
#include "worksheet/output_file.h"
#include "worksheet/qt/cups_printer_layer.h"
#include "worksheet/qt/file_opener.h"
#include "worksheet/qt/locale_weekdays.h"
#include "worksheet/qt/pdf_export.h"
#include "worksheet/qt/print_commands.h"
#include "worksheet/qt/sheet_view.h"
#include "worksheet/selector_entries.h"
#include "worksheet/sheet_pipeline.h"
#include "worksheet/type_floor.h"

namespace qinghe {

namespace {

// The sheet frame starts under two rows of control groups; the lower row ends at 136 + 56 = 192,
// so a taller group in the form table needs kFrameY moved too.
constexpr int kFrameX = 8;
constexpr int kFrameY = 200;
constexpr int kFrameWidth = 880;
// Counted from one: the eighth entry of 10|15|20|25|30|35|40|50 is 50, and prepare_preview() takes
// one off to get the index. An entry put in before it changes which height tall sheets get.
constexpr int kTallRowsEntry = 8;  // "50" in the row-height list
// The class-set group below the sheet, and the gaps around it.
constexpr int kSetGroupHeight = 56;
constexpr int kGap = 2;
// Used twice, for the window's minimum size and as the lower bound in lay_out_lower_part(); both
// must agree, or the frame would run into the set's group in a small window.
constexpr int kSmallestFrameHeight = 150;

// close_sheet() uses these names to leave a box out of the saved settings, so they must stay equal
// to the names in the form table.
const QString kPrinterBoxName = QStringLiteral("组合框_打印机");
const QString kCountBoxName = QStringLiteral("组合框_题量");
const QString kFloorBoxName = QStringLiteral("组合框_最小字号");

QString from_utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::int32_t text_to_int(const QString& text) {
    return to_int(text.toStdString());
}

using K = ControlKind;

// The window's form. Selector entries are read with to_int, so they stay plain numbers.
constexpr ControlRow kPrintWindowForm[] = {
    {K::kGroupBox, "其他设置", "", "其他设置", {8, 8, 352, 128}},
    {K::kLabel, "", "其他设置", "设置字号", {8, 24, 60, 20}, "组合框_自定义字号"},
    {K::kSelector,
     "组合框_自定义字号",
     "其他设置",
     kQuestionFontSizeEntries,
     {72, 24, 52, 20},
     "10"},
    // No entry chosen: the floor of the row's grade, shown in the box.
    {K::kLabel, "", "其他设置", "最小字号", {132, 24, 52, 20}, "组合框_最小字号"},
    {K::kSelector, "组合框_最小字号", "其他设置", kTypeFloorEntries, {184, 24, 56, 20}},
    {K::kCheckBox, "选择框_题目字体加粗", "其他设置", "题目字体加粗", {248, 24, 96, 24}},
    {K::kLabel, "", "其他设置", "设置行高", {8, 56, 60, 20}, "组合框_设置行高"},
    {K::kSelector,
     "组合框_设置行高",
     "其他设置",
     "10|15|20|25|30|35|40|50|60|70|80|90|100",
     {72, 56, 72, 20},
     "20"},
    // No entry chosen: the row's own number, shown in the box.
    {K::kLabel, "", "其他设置", "题量", {160, 56, 36, 20}, "组合框_题量"},
    {K::kSelector, "组合框_题量", "其他设置", kQuestionCountEntries, {200, 56, 72, 20}},
    {K::kLabel, "", "其他设置", "设置缩放", {8, 88, 60, 20}, "组合框_设置缩放"},
    {K::kSelector,
     "组合框_设置缩放",
     "其他设置",
     "20|30|40|50|60|70|80|90|100|110|120|130|140|150|160|170|180|190",
     {72, 88, 72, 20},
     "100"},
    {K::kCheckBox,
     "选择框_寻找最佳打印缩放比例",
     "其他设置",
     "寻找最佳打印缩放比例",
     {160, 88, 152, 24},
     "真"},

    {K::kGroupBox, "页边距设置", "", "页边距设置", {360, 8, 152, 128}},
    {K::kLineEdit, "编辑框_页边距上", "页边距设置", "50", {48, 32, 24, 20}, {}, "上页边距"},
    {K::kLineEdit, "编辑框_页边距左", "页边距设置", "50", {24, 56, 24, 20}, {}, "左页边距"},
    {K::kLineEdit, "编辑框_页边距右", "页边距设置", "50", {72, 56, 24, 20}, {}, "右页边距"},
    {K::kLineEdit, "编辑框_页边距下", "页边距设置", "50", {48, 80, 24, 20}, {}, "下页边距"},
    {K::kLabel, "", "页边距设置", "↑", {76, 32, 16, 20}},
    {K::kLabel, "", "页边距设置", "↓", {76, 80, 16, 20}},
    {K::kLabel, "", "页边距设置", "←", {8, 56, 16, 20}},
    {K::kLabel, "", "页边距设置", "→", {100, 56, 16, 20}},

    {K::kGroupBox, "打印机设置", "", "打印机设置", {512, 8, 224, 128}},
    {K::kSelector, "组合框_打印机", "打印机设置", "", {16, 24, 200, 20}, {}, "打印机"},
    {K::kButton, "按钮_默认打印机设置", "打印机设置", "设置默认打印机(&D)", {16, 48, 200, 32}},

    {K::kGroupBox, "导出", "", "导出", {736, 8, 152, 128}},
    {K::kButton, "按钮_导出execl", "导出", "导出为EXECL文件(&E)", {8, 24, 136, 32}},
    {K::kButton, "按钮_导出PDF", "导出", "导出PDF(&F)", {8, 64, 136, 32}},

    {K::kGroupBox, "表格行列设置", "", "表格行列设置", {8, 136, 384, 56}},
    {K::kCheckBox, "选择框_隐藏表格线", "表格行列设置", "隐藏表格线", {16, 24, 80, 24}},
    {K::kCheckBox, "选择框_隐藏序号", "表格行列设置", "隐藏序号", {104, 24, 72, 24}},
    {K::kCheckBox, "选择框_隐藏答案", "表格行列设置", "隐藏答案", {176, 24, 72, 24}},
    {K::kCheckBox, "选择框_左对齐", "表格行列设置", "左对齐", {248, 24, 72, 24}},
    {K::kCheckBox, "选择框_居中对齐", "表格行列设置", "居中对齐", {304, 24, 72, 24}},

    {K::kGroupBox, "打印方向", "", "打印方向", {392, 136, 152, 56}},
    {K::kRadioButton, "单选框_纵向", "打印方向", "纵向", {16, 24, 48, 24}},
    {K::kRadioButton, "单选框_横向", "打印方向", "横向", {64, 24, 48, 24}, "真"},

    {K::kGroupBox, "操作", "", "操作", {544, 136, 344, 56}},
    {K::kButton, "按钮_打印预览", "操作", "打印预览(&V)", {8, 24, 80, 28}},
    {K::kButton, "按钮_打印", "操作", "直接打印(&P)", {96, 24, 80, 28}},
    {K::kLabel, "", "操作", "打印数量：", {192, 24, 56, 20}, "编辑框_打印数量"},
    {K::kLineEdit, "编辑框_打印数量", "操作", "1", {248, 24, 32, 20}, {}, "打印数量"},

    // Below the sheet frame: a different sheet for every pupil. lay_out_lower_part() moves
    // the group with the window's lower edge.
    {K::kGroupBox, "班级套题", "", "班级套题", {8, 0, 880, kSetGroupHeight}},
    {K::kLabel, "", "班级套题", "份数(&N)：", {8, 28, 48, 20}, "编辑框_份数"},
    {K::kLineEdit, "编辑框_份数", "班级套题", "1", {56, 28, 36, 20}, {}, "份数"},
    {K::kCheckBox, "选择框_答案另页", "班级套题", "答案另页(&A)", {104, 26, 96, 24}},
    {K::kLabel, "", "班级套题", "学生名单：", {208, 28, 64, 20}, "编辑框_学生名单"},
    {K::kTextEdit,
     "编辑框_学生名单",
     "班级套题",
     "",
     {272, 24, 472, 26},
     {},
     "学生名单，一行一个名字"},
    {K::kButton, "按钮_载入名单", "班级套题", "载入名单(&L)…", {752, 24, 120, 28}},
};

// The set's count as digits; a count beyond what a set makes is brought down to the most
// it makes when the box is left, so the box never shows more sheets than are made.
class SheetCountValidator : public QIntValidator {
  public:
    using QIntValidator::QIntValidator;
    // Text that does not read as an int, such as an empty box or a number too long for one, gives
    // the lowest count and not the highest. With the bounds 1 and kMaxSetSheets, "0" and "" both
    // become 1, and one more than kMaxSetSheets becomes kMaxSetSheets.
    void fixup(QString& input) const override {
        bool number = false;
        const int value = input.toInt(&number);
        input = QString::number(number ? std::clamp(value, bottom(), top()) : bottom());
    }
};

// One sheet without names: 答案另页 alone, which the shown sheet answers without a set.
bool single_sheet(const SetRequest& request) {
    return request.sheet_count() == 1 && request.names.empty();
}

QString too_many_names_text(std::size_t names) {
    return QStringLiteral("名单里有%1个名字，一套最多%2份，每个名字一份。")
        .arg(names)
        .arg(kMaxSetSheets);
}

}  // namespace

// The measurer of sheet_ is built from fonts_, so fonts_ must be initialised first. The steps in
// the body depend on their order: services left empty get their defaults before anything calls
// them, the controls exist before the settings are loaded into them, and open_sheet() reads the
// restored values.
PrintSettingsWindow::PrintSettingsWindow(AppContext& context, const QString& settings_file,
                                         PrintWindowServices services, QWidget* parent)
    : QDialog(parent),
      context_(context),
      settings_file_(settings_file),
      services_(std::move(services)),
      sheet_(std::make_shared<QtTextMeasurer>(fonts_)) {
    if (!services_.printers)
        services_.printers = make_system_printer_layer();
    if (!services_.clock)
        services_.clock = system_clock();
    if (services_.records_base.isEmpty())
        services_.records_base = QCoreApplication::applicationDirPath();
    if (!services_.open_file)
        services_.open_file = [](const QString& path) {
            return open_with_default_application(path);
        };

    setWindowTitle(QStringLiteral("打印设置"));
    setModal(true);
    move(50, 50);
    resize(900, 750);
    build_controls();

    // Restoring runs no handler: they are connected afterwards.
    load_check_boxes(this, settings_file_);
    load_edit_boxes(this, settings_file_);
    load_selectors(this, settings_file_);
    // The settings file may hold a count that the validator does not accept, and the validator's
    // correction otherwise runs only when the user leaves the box. The same correction is applied
    // here, so the box starts with a count that can be made.
    if (!sheet_count_edit_->hasAcceptableInput()) {
        QString count = sheet_count_edit_->text();
        sheet_count_edit_->validator()->fixup(count);
        sheet_count_edit_->setText(count);
    }
    // Created after load_selectors(), because its callback adds entries to the printer box and
    // replaces the text shown there.
    printer_lookup_ = std::make_unique<PrinterLookup>(
        *services_.printers, this,
        [this](const PrinterList& printers) { fill_printers(printers); });
    connect_handlers();
    // Creates the view and the class set, both of which show_set() relies on, so it has to come
    // first.
    open_sheet();
    // A set restored from the settings is shown from the start.
    show_set();
}

PrintSettingsWindow::~PrintSettingsWindow() {
    printer_lookup_.reset();             // it asks services_.printers
    // Does nothing when done() has already closed the sheet; a window destroyed without passing
    // through done() still saves its settings here.
    close_sheet(/*say_failure=*/false);  // no message box while the window goes
    // The view paints from the sheet and its fonts, which go before the child widgets do.
    sheet_.set_change_listener({});
    delete view_;
}

void PrintSettingsWindow::build_controls() {
    qinghe::build_controls(this, kPrintWindowForm);
    // The pointer type of the member picks the class that findChild looks for, so both the name
    // and the kind of a row in the form table must match the member; otherwise the member becomes
    // null.
    auto control = [this]<class Control>(Control*& member, const char* name) {
        member = findChild<Control*>(QString::fromUtf8(name));
    };
    control(bold_box_, "选择框_题目字体加粗");
    control(font_size_box_, "组合框_自定义字号");
    control(row_height_box_, "组合框_设置行高");
    control(scale_box_, "组合框_设置缩放");
    control(best_scale_box_, "选择框_寻找最佳打印缩放比例");
    control(margin_top_, "编辑框_页边距上");
    control(margin_bottom_, "编辑框_页边距下");
    control(margin_left_, "编辑框_页边距左");
    control(margin_right_, "编辑框_页边距右");
    control(printer_box_, "组合框_打印机");
    control(hide_grid_box_, "选择框_隐藏表格线");
    control(hide_serial_box_, "选择框_隐藏序号");
    control(hide_answer_box_, "选择框_隐藏答案");
    control(left_box_, "选择框_左对齐");
    control(centre_box_, "选择框_居中对齐");
    control(portrait_button_, "单选框_纵向");
    control(landscape_button_, "单选框_横向");
    control(copies_edit_, "编辑框_打印数量");
    control(set_group_, "班级套题");
    control(sheet_count_edit_, "编辑框_份数");
    control(names_edit_, "编辑框_学生名单");
    control(answers_apart_box_, "选择框_答案另页");
    control(count_box_, "组合框_题量");
    control(floor_box_, "组合框_最小字号");
    sheet_count_edit_->setValidator(new SheetCountValidator(1, kMaxSetSheets, sheet_count_edit_));

    auto on_click = [this](const char* name, void (PrintSettingsWindow::*command)()) {
        connect(findChild<QPushButton*>(QString::fromUtf8(name)), &QPushButton::clicked, this,
                command);
    };
    on_click("按钮_默认打印机设置", &PrintSettingsWindow::set_default_printer);
    on_click("按钮_导出execl", &PrintSettingsWindow::export_workbook);
    on_click("按钮_打印预览", &PrintSettingsWindow::preview);
    on_click("按钮_打印", &PrintSettingsWindow::print_directly);
    on_click("按钮_导出PDF", &PrintSettingsWindow::export_pdf);
    on_click("按钮_载入名单", &PrintSettingsWindow::load_names);

    frame_ = new QFrame(this);
    frame_->setObjectName(QStringLiteral("外形框1"));
    status_bar_ = new QStatusBar(this);
    status_bar_->setObjectName(QStringLiteral("状态栏"));
    status_bar_->setSizeGripEnabled(false);
    // The width comes to 8 * 2 + 880 + 4 = 900, the width the constructor asks for. The height is
    // 200 + 150 + 56 + 3 * 2 = 412 plus the status bar, which leaves the frame 152 pixels, just
    // above its smallest height.
    setMinimumSize(kFrameX * 2 + kFrameWidth + 4, kFrameY + kSmallestFrameHeight + kSetGroupHeight +
                                                      status_bar_->sizeHint().height() + 3 * kGap);
    lay_out_lower_part();
}

void PrintSettingsWindow::lay_out_lower_part() {
    // From the lower edge up: the status bar, the set's group, and the sheet frame taking
    // the rest, as wide as the window allows.
    const int status_height = status_bar_->sizeHint().height();
    status_bar_->setGeometry(0, height() - status_height, width(), status_height);
    // With a window 750 high and a status bar of 22, the group's top is 750 - 22 - 2 - 56 = 670,
    // and the frame below y = 200 gets 670 - 2 - 200 = 468. At a width of 900 the frame is 900 -
    // 16 - 4 = 880 wide.
    const int set_top = height() - status_height - kGap - kSetGroupHeight;
    set_group_->move(kFrameX, set_top);
    frame_->setGeometry(kFrameX, kFrameY, std::max(kFrameWidth, width() - 2 * kFrameX - 4),
                        std::max(kSmallestFrameHeight, set_top - kGap - kFrameY));
    // build_controls() calls this before open_sheet() has made the view, so the view may still be
    // null.
    if (view_)
        view_->setGeometry(0, 0, frame_->width(), frame_->height());
}

// The signals used here come from the user's own actions, not from setCurrentIndex() or setText(),
// so code that fills a box does not start its handler. Orientation, margins, scale and the list of
// names have no handler: they are read when a command or a new layout needs them. The lambdas
// reach sheet_ and lists_ through the window, so they keep working after show_set_page() has
// replaced both.
void PrintSettingsWindow::connect_handlers() {
    connect(sheet_count_edit_, &QLineEdit::editingFinished, this, &PrintSettingsWindow::show_set);
    connect(answers_apart_box_, &QCheckBox::clicked, this, &PrintSettingsWindow::show_set);
    connect(bold_box_, &QCheckBox::clicked, this,
            [this] { apply_bold_and_fit(sheet_, lists_, options()); });
    connect(font_size_box_, &QComboBox::activated, this, [this](int index) {
        apply_question_font_size(sheet_, lists_, text_to_int(font_size_box_->itemText(index)));
    });
    connect(count_box_, &QComboBox::activated, this, &PrintSettingsWindow::choose_count);
    // Choosing a floor changes nothing on the sheet yet; type_floor() reads the box when pages are
    // next prepared. The flag makes close_sheet() keep the choice.
    connect(floor_box_, &QComboBox::activated, this, [this] { floor_chosen_ = true; });
    connect(row_height_box_, &QComboBox::activated, this, [this](int index) {
        apply_question_row_height(sheet_, lists_, text_to_int(row_height_box_->itemText(index)));
    });
    for (QCheckBox* box : {left_box_, centre_box_})
        connect(box, &QCheckBox::clicked, this,
                [this] { apply_alignment_step(sheet_, lists_, options()); });
    connect(hide_serial_box_, &QCheckBox::clicked, this,
            [this] { apply_serial_step(sheet_, lists_, options()); });
    connect(hide_answer_box_, &QCheckBox::clicked, this,
            [this] { apply_answers_step(sheet_, lists_, options()); });
    connect(hide_grid_box_, &QCheckBox::clicked, this,
            [this] { apply_grid_step(sheet_, options()); });
}

void PrintSettingsWindow::fill_printers(const PrinterList& printers) {
    printers_listed_ = true;
    // The installed printers are added to whatever the settings file restored.
    for (const std::string& name : printers.names)
        printer_box_->addItem(from_utf8(name));
    const QString chosen = from_utf8(printers.default_name);
    // Stays -1 when the default printer is not among the entries; the box then shows nothing, and
    // set_default_printer() sees that no entry is chosen. The search stops at the first match, so
    // a name that is both restored and installed does no harm.
    int index = -1;
    for (int i = 0; i < printer_box_->count(); ++i)
        if (printer_box_->itemText(i) == chosen) {
            index = i;
            break;
        }
    printer_box_->setCurrentIndex(index);
    printer_box_->set_current_text(index < 0 ? QString() : chosen);
}

// Runs from the constructor, once the settings are restored. It works out which restored choices
// count as the user's before it lays out the sheet, because both the batch shown and the class set
// depend on the chosen count.
void PrintSettingsWindow::open_sheet() {
    view_ = new SheetView(sheet_, fonts_, frame_);
    view_->setObjectName(QStringLiteral("表格1"));
    view_->setAccessibleName(QStringLiteral("练习卷"));
    view_->setGeometry(0, 0, frame_->width(), frame_->height());
    // The set's group lies below the sheet, so Tab reaches it after the sheet.
    QWidget* previous = view_;
    for (const char* name :
         {"编辑框_份数", "选择框_答案另页", "编辑框_学生名单", "按钮_载入名单"}) {
        QWidget* next = findChild<QWidget*>(QString::fromUtf8(name));
        setTabOrder(previous, next);
        previous = next;
    }
    sheet_.set_change_listener([this] { view_->sheet_changed(); });
    create_worksheet_sheet(sheet_);

    // A seed of zero stands for none given, and one is then drawn below kSheetSeedLimit. It is
    // kept for the life of the window: counted_batch() and each class set use it, so going back to
    // an earlier count asks the maker with the same seed again.
    set_seed_ = services_.set_seed;
    if (set_seed_ == 0)
        set_seed_ = RandomEngine().next() % kSheetSeedLimit;
    // A box restored from the settings holds the user's choice; an empty one none.
    count_chosen_ = !count_box_->current_text().isEmpty();
    // chosen_count() ignores the box while the flag is false, so the flag is first set from the
    // text and then taken back if the text turns out to be no usable count.
    if (chosen_count() == kRowsOwnCount)
        count_chosen_ = false;  // no entry of the box, or a kind without the choice
    WorksheetState& state = context_.state;
    dealt_ = loaded_batch(context_.worksheet, state);
    // One layout per opening: a second one on the same sheet would stack two headings.
    if (state.layout_pending) {
        // The sheet shown is a set of one: a set's page without its number and seed.
        SetSheet shown;
        shown.number = 1;
        shown.batch = dealt_;
        // When the maker refuses the count or deals no questions, the sheet keeps the batch the
        // window was opened with.
        if (const int count = chosen_count(); count != kRowsOwnCount) {
            if (std::optional<Batch> batch = counted_batch(count))
                shown.batch = std::move(*batch);
        }
        lay_out_set_page(sheet_, lists_, shown, false, single_sheet_layout());
        shown_batch_ = shown.batch;
    }
    state.layout_pending = false;
    show_count_box(dealt_.question_count);
    // A box restored from the settings holds the user's floor; an empty one the grade's.
    floor_chosen_ =
        selector_entry_value(kTypeFloorEntries, floor_box_->current_text().toStdString()) > 0;
    if (!floor_chosen_) {
        // With the index at -1 the box can show a number as plain text without marking an entry as
        // chosen; show_count_box() does the same for the count.
        floor_box_->setCurrentIndex(-1);
        floor_box_->set_current_text(from_utf8(to_text(static_cast<double>(
            default_type_floor(state.shape == SheetShape::drill ? "" : state.selected_tab)))));
    }
    // Comes last because set_batch_maker() depends on count_chosen_ and the seed must be settled.
    class_set_ = std::make_unique<WindowClassSet>(set_batch_maker(), set_seed_);
}

// Serves each way of laying out the one sheet, from the first showing to a new layout during the
// best-fit search. Options and clock are read at each call, so a sheet laid out again follows the
// boxes as they stand now and gets a fresh time in its heading.
SetLayoutOptions PrintSettingsWindow::single_sheet_layout() const {
    SetLayoutOptions layout;
    layout.options = options();
    layout.now = heading_time(services_.clock, locale_weekday_names());
    layout.numbered = false;
    return layout;
}

// A value above zero read from the box wins, chosen by the user or put there by open_sheet().
// Anything else falls back to the default floor. The fallback must be worked out as in
// open_sheet(), with an empty tab for a drill, or the box would show one floor while the search
// used another.
float PrintSettingsWindow::type_floor() const {
    const float chosen =
        selector_entry_value(kTypeFloorEntries, floor_box_->current_text().toStdString());
    if (chosen > 0)
        return chosen;
    const WorksheetState& state = context_.state;
    return default_type_floor(state.shape == SheetShape::drill ? "" : state.selected_tab);
}

// Gives kRowsOwnCount unless the user has chosen, the kind of sheet offers a choice, and the
// number is one of the box's entries; a saved number that has since left the list counts as no
// choice. A different result therefore also means that counted_batch_maker can be called, which
// set_batch_maker() relies on.
int PrintSettingsWindow::chosen_count() const {
    if (!count_chosen_ || !services_.counted_batch_maker)
        return kRowsOwnCount;
    const int count = text_to_int(count_box_->current_text());
    const std::vector<int> counts = selector_numbers(kQuestionCountEntries);
    return std::find(counts.begin(), counts.end(), count) == counts.end() ? kRowsOwnCount : count;
}

SeededBatchMaker PrintSettingsWindow::set_batch_maker() const {
    const int count = chosen_count();
    if (count == kRowsOwnCount)
        return services_.batch_maker;
    return services_.counted_batch_maker(count);
}

std::optional<Batch> PrintSettingsWindow::counted_batch(int count) {
    // The row's own number is the batch the window opened on.
    if (count == kRowsOwnCount || count == dealt_.question_count)
        return dealt_;
    // A refusal is shown in the status bar and ends like a batch without records: the caller gets
    // nothing and keeps the batch it had. An error of another type passes through to the caller.
    try {
        Batch batch = services_.counted_batch_maker(count)(set_seed_);
        if (!batch.records.empty())
            return batch;
    } catch (const BatchRefused& refused) {
        status_bar_->showMessage(from_utf8(refused.chinese()));
    }
    return std::nullopt;
}

void PrintSettingsWindow::show_count_box(int own_count) {
    // A kind that counts its own questions shows its count; the stored choice stays in the
    // settings for the rows.
    count_box_->setEnabled(static_cast<bool>(services_.counted_batch_maker));
    // A count the user chose stays in the box; otherwise the box shows the number of questions the
    // sheet came with.
    if (count_chosen_ && count_box_->isEnabled())
        return;
    count_box_->setCurrentIndex(-1);
    count_box_->set_current_text(QString::number(own_count));
}

void PrintSettingsWindow::choose_count() {
    count_chosen_ = true;
    // The maker is bound to the count, so a new count needs a new class set; the seed stays as it
    // was.
    class_set_ = std::make_unique<WindowClassSet>(set_batch_maker(), set_seed_);
    // The single sheet takes the count too, shown now or once the set is asked for no more.
    if (std::optional<Batch> batch = counted_batch(chosen_count()))
        shown_batch_ = std::move(*batch);
    if (set_request())
        show_set();
    else
        show_single_sheet(shown_batch_);
}

void PrintSettingsWindow::show_single_sheet(const Batch& batch) {
    SetSheet shown;
    shown.number = 1;
    shown.batch = batch;
    SetPage page;
    // A fresh control is laid out and then copied over the shown one, since laying out on a used
    // sheet would add a second heading.
    page.sheet = SheetControl(std::make_shared<QtTextMeasurer>(fonts_));
    create_worksheet_sheet(page.sheet);
    lay_out_set_page(page.sheet, page.lists, shown, false, single_sheet_layout());
    show_set_page(page);
    shown_batch_ = batch;
    // show_set_page() has just set this flag, so it is cleared afterwards; otherwise show_set()
    // would lay the single sheet out again each time it ran without a set.
    showing_set_page_ = false;
}

// Lays out the shown questions again with the answers on their own sheet, and returns the sheets
// in order. Nothing is returned when the layout yields no pages, and the commands then stop.
std::vector<SheetControl*> PrintSettingsWindow::single_sheet_answers_apart() {
    // The questions stay the ones shown, so the sheet carries no seed to make it again by.
    SetLayoutOptions layout = single_sheet_layout();
    layout.answers_apart = true;
    layout.print.best_scale = best_scale_box_->isChecked();
    layout.print.scale_percent = text_to_int(scale_box_->current_text());
    layout.print.type_floor = type_floor();
    layout.paper = default_printer_paper();
    SetSheet shown;
    shown.number = 1;
    shown.batch = shown_batch_;
    // The pages are kept in a member because the returned pointers lead into it; they hold until
    // the next call replaces the vector. The view gets a copy of the first page, so what the
    // option handlers change there does not touch these pages.
    single_pages_ = lay_out_sheet_set(
        {shown}, layout, [fonts = fonts_] { return std::make_shared<QtTextMeasurer>(fonts); });
    if (single_pages_.empty())
        return {};
    show_set_page(single_pages_.front());
    std::vector<SheetControl*> out;
    for (SetPage& page : single_pages_)
        out.push_back(&page.sheet);
    return out;
}

SheetOptions PrintSettingsWindow::options() const {
    SheetOptions values;
    values.bold_questions = bold_box_->isChecked();
    values.left_align = left_box_->isChecked();
    values.centre_align = centre_box_->isChecked();
    values.hide_serials = hide_serial_box_->isChecked();
    values.hide_answers = hide_answer_box_->isChecked();
    values.hide_grid = hide_grid_box_->isChecked();
    // Portrait is the absence of this flag, so only one of the two radio buttons is read.
    values.landscape = landscape_button_->isChecked();
    values.question_font_size = text_to_int(font_size_box_->current_text());
    values.question_row_height = text_to_int(row_height_box_->current_text());
    // The values go in as top, left, bottom, right, while the form table lists right before
    // bottom; with 10, 20, 30 and 40 typed in the table's order, the last two change places here.
    values.margins =
        PrintMargins{text_to_int(margin_top_->text()), text_to_int(margin_left_->text()),
                     text_to_int(margin_bottom_->text()), text_to_int(margin_right_->text())};
    return values;
}

std::string PrintSettingsWindow::now_text(std::string_view date_picture,
                                          std::string_view time_picture) const {
    return format_now(date_picture, time_picture, services_.clock, locale_weekday_names());
}

void PrintSettingsWindow::preview() {
    // One bounded question to the server for the paper of the search and of the preview.
    const PrintServerFence fence;
    const std::vector<SheetControl*> pages = pages_to_print();
    if (!pages.empty())
        open_print_preview(pages, this);
}

// Answers nothing when the plain sheet is wanted: count 1, no names and 答案另页 not ticked. With that
// box ticked the same count gives a request, which single_sheet() then recognises. The count is
// held between 1 and kMaxSetSheets, but a list with too many names is passed on whole, so that
// pages_to_print() can refuse it instead of dropping pupils.
std::optional<SetRequest> PrintSettingsWindow::set_request() const {
    SetRequest request;
    request.count = std::clamp(text_to_int(sheet_count_edit_->text()), 1, kMaxSetSheets);
    request.names = names_from_text(names_edit_->toPlainText().toStdString());
    if (request.sheet_count() == 1 && request.names.empty() && !answers_apart_box_->isChecked())
        return std::nullopt;
    return request;
}

void PrintSettingsWindow::show_set() {
    // The view shows the set's first sheet as soon as the set is asked for, and the single
    // sheet again once none is.
    const std::optional<SetRequest> request = set_request();
    // pages_to_print() is called for its side effect of showing the first page; the list it
    // returns is not needed. A set that cannot be made is passed over silently here, and the user
    // is told only when a command runs. The second branch checks the flag so that a single sheet
    // already on view is not laid out again.
    if (request && (class_set_->available() || single_sheet(*request)))
        pages_to_print();
    else if (!request && showing_set_page_)
        show_single_sheet(shown_batch_);
}

// Decides what a command puts out; an empty list means that nothing may go out. The pointers lead
// to sheet_, to single_pages_ or to the pages of the class set, so they are for the running
// command only and not to be kept past the next layout. prepare_shown matters only for the plain
// sheet: print_directly() and export_workbook() pass false and take it as it stands, without the
// paper, scale and best-fit steps of prepare_preview().
std::vector<SheetControl*> PrintSettingsWindow::pages_to_print(bool prepare_shown) {
    const std::optional<SetRequest> request = set_request();
    if (request && request->names.size() > static_cast<std::size_t>(kMaxSetSheets)) {
        tell(QMessageBox::Warning, too_many_names_text(request->names.size()));
        return {};
    }
    if (request && single_sheet(*request))
        return single_sheet_answers_apart();
    // When no set can be made, the command still goes on with the one sheet shown, after telling
    // the user so.
    if (!request || !class_set_->available()) {
        if (request)
            tell(QMessageBox::Information,
                 QStringLiteral("这份题目不能生成班级套题，只打印这一份。"));
        if (prepare_shown)
            prepare_preview();
        return {&sheet_};
    }
    SetLayoutOptions layout;
    layout.options = options();
    layout.answers_apart = answers_apart_box_->isChecked();
    layout.print.best_scale = best_scale_box_->isChecked();
    layout.print.scale_percent = text_to_int(scale_box_->current_text());
    layout.print.type_floor = type_floor();
    layout.distinct = context_.state.dealing == Dealing::distinct;
    layout.now = heading_time(services_.clock, locale_weekday_names());
    layout.paper = default_printer_paper();
    const std::vector<SetPage>* pages = class_set_->pages(*request, layout, this);
    // No pages and an empty refusal end the command without a message; only a refusal with a text
    // is shown.
    if (pages == nullptr) {
        if (!class_set_->refusal().empty())
            tell(QMessageBox::Warning, from_utf8(class_set_->refusal()));
        return {};
    }
    show_set_page(pages->front());
    // The class set hands its pages back as const, while the preview takes sheets it may change,
    // so the cast brings them to the pointer type of the other two paths. The pointers go to the
    // set's own pages, not to the copy in sheet_.
    std::vector<SheetControl*> out;
    for (const SetPage& page : *pages)
        out.push_back(const_cast<SheetControl*>(&page.sheet));
    return out;
}

void PrintSettingsWindow::show_set_page(const SetPage& page) {
    // The view shows the set's first sheet, and the option handlers act on it.
    showing_set_page_ = true;
    // The sheet and its lists are always replaced together, because the option handlers pass both
    // to the same step and the lists must describe the sheet they come with. These are copies: a
    // change made on view reaches a set's pages only through the boxes, which the next command
    // reads again. The listener is set once more because the assignment replaced the whole
    // control.
    sheet_ = page.sheet;
    lists_ = page.lists;
    sheet_.set_change_listener([this] { view_->sheet_changed(); });
    view_->sheet_changed();
}

// Brings the plain sheet into its printed form: paper first, then page setup and scale, and with
// the best fit chosen, a check that the type does not fall below the floor.
void PrintSettingsWindow::prepare_preview() {
    PrintChoices print;
    print.best_scale = best_scale_box_->isChecked();
    print.scale_percent = text_to_int(scale_box_->current_text());
    print.tall_row_height = 0;
    if (sheet_shape(context_.state.shape).tall() && row_height_box_->count() > 0) {
        // With the 13 entries of the form this is min(8, 13) - 1 = 7, the entry "50"; a list of
        // only three would give index 2, its last. The box itself is moved, so options(), read
        // further down, reports the same row height. Reading the options earlier would pick up the
        // old one.
        const int entry = std::min(kTallRowsEntry, row_height_box_->count()) - 1;
        row_height_box_->setCurrentIndex(entry);
        print.tall_row_height = text_to_int(row_height_box_->itemText(entry));
    }
    // The best fit counts the pages of the paper the preview shows.
    use_default_printer_paper(sheet_);
    const SheetShape shape = context_.state.shape;
    const SheetOptions values = options();
    prepare_for_printing(sheet_, lists_, values, print, shape, keep_painting);
    // A scale the user set by hand is kept as it is, even when it makes the type smaller than the
    // floor.
    if (!print.best_scale)
        return;
    // A sheet that must go on further pages is laid out again from the batch shown.
    const SetLayoutOptions layout = single_sheet_layout();
    SetSheet shown;
    shown.number = 1;
    shown.batch = shown_batch_;
    // Builds the sheet anew for a given depth and arrangement. The paper is read before the sheet
    // is created again and put back after, so the search goes on counting pages of the same size.
    // Locals are captured by reference, so this must not be kept beyond the call to
    // keep_type_floor().
    const SheetRelayout relayout = [&](SheetControl& sheet, LayoutLists& lists, int depth,
                                       const SheetArrangement& arrangement) {
        const PaperSize paper = sheet.paper_size();
        create_worksheet_sheet(sheet);
        sheet.set_paper_size(paper);
        lay_out_set_page(sheet, lists, shown, false, layout, depth, arrangement);
        prepare_page_setup(sheet, lists, values, print, shape);
    };
    // A shape that fixes no depth of its own gives zero or less here, and the batch's questions
    // per column are used instead. A batch without records passes an empty relayout, as there is
    // nothing to lay out again.
    const int own_depth = sheet_shape(shape).per_column;
    const float floor = type_floor();
    const FloorFit fit =
        keep_type_floor(sheet_, lists_,
                        FloorRequest{floor, static_cast<int>(shown_batch_.records.size()),
                                     own_depth > 0 ? own_depth : shown_batch_.questions_per_column,
                                     shown_batch_.sections.empty()},
                        shown_batch_.records.empty() ? SheetRelayout{} : relayout, keep_painting);
    const std::string status = floor_fit_status(fit, sheet_.print_orientation(), floor);
    if (!status.empty())
        status_bar_->showMessage(from_utf8(status));
}

void PrintSettingsWindow::print_directly() {
    // One bounded question to the server for the set's paper and for the printout.
    const PrintServerFence fence;
    const std::vector<SheetControl*> pages = pages_to_print(false);
    if (pages.empty())
        return;
    // The copies apply to each sheet of a set: 30 sheets with 2 copies go out as 60. The new
    // vector is needed because a vector of plain pointers does not convert to one of const
    // pointers.
    const std::string problem =
        print_sheets_directly(std::vector<const SheetControl*>(pages.begin(), pages.end()),
                              text_to_int(copies_edit_->text()), now_text("yyyyMd_", "hms"));
    if (!problem.empty())
        tell(QMessageBox::Warning, from_utf8(problem));
}

QString PrintSettingsWindow::prepare_export() {
    return records_file(".xls");
}

QString PrintSettingsWindow::prepare_pdf_export() {
    return records_file(".pdf");
}

// Creates the folder when it is missing and returns an empty path if that fails;
// refuse_export_path() turns the empty path into a message. The name carries the date and the time
// down to the second.
QString PrintSettingsWindow::records_file(const char* extension) {
    const QString folder = services_.records_base + QStringLiteral("/出题记录");
    if (!QDir().mkpath(folder))
        return {};
    return folder + u'/' + from_utf8(now_text("yyyy_M_d", "_hh_mm_ss")) +
           QString::fromLatin1(extension);
}

// True means that the export must stop and the user has been told why. Both exports ask this
// before they collect their pages, so no long layout is spent on a path that cannot be used.
bool PrintSettingsWindow::refuse_export_path(const QString& path) {
    if (path.isEmpty()) {
        tell(QMessageBox::Critical, QStringLiteral("导出失败：无法建立文件夹“%1”。")
                                        .arg(QDir::toNativeSeparators(
                                            services_.records_base + QStringLiteral("/出题记录"))));
        return true;
    }
    if (names_non_regular_file(QFile::encodeName(path).toStdString())) {
        tell(QMessageBox::Critical, QStringLiteral("导出失败：“%1”不是普通文件，没有改动它。")
                                        .arg(QDir::toNativeSeparators(path)));
        return true;
    }
    return false;
}

void PrintSettingsWindow::export_workbook() {
    status_bar_->clearMessage();
    const QString path = prepare_export();
    if (refuse_export_path(path))
        return;
    const QString shown = QDir::toNativeSeparators(path);
    const std::vector<SheetControl*> pages = pages_to_print(false);
    if (pages.empty())
        return;
    const std::string error =
        write_sheets_xls(std::vector<const SheetControl*>(pages.begin(), pages.end()), path);
    if (!error.empty()) {
        tell(QMessageBox::Critical,
             QStringLiteral("导出失败：无法写入“%1”。\n原因：%2").arg(shown, from_utf8(error)));
        return;
    }
    tell_exported(path);
}

void PrintSettingsWindow::export_pdf() {
    status_bar_->clearMessage();
    // Taken before pages_to_print(), which asks for the default printer's paper even though the
    // result goes to a file.
    const PrintServerFence fence;
    const QString path = prepare_pdf_export();
    if (refuse_export_path(path))
        return;
    const std::vector<SheetControl*> pages = pages_to_print();
    if (pages.empty())
        return;
    const QString shown = QDir::toNativeSeparators(path);
    // A value here means failure, unlike write_sheets_xls(), which reports success with an empty
    // string.
    if (const auto error =
            write_sheets_pdf(std::vector<const SheetControl*>(pages.begin(), pages.end()),
                             QFile::encodeName(path).toStdString())) {
        tell(QMessageBox::Critical,
             QStringLiteral("导出失败：无法写入“%1”。\n原因：%2").arg(shown, from_utf8(*error)));
        return;
    }
    tell_exported(path);
}

void PrintSettingsWindow::tell_exported(const QString& path) {
    const QString shown = QDir::toNativeSeparators(path);
    status_bar_->showMessage(QStringLiteral("已导出到“%1”。").arg(shown));
    // The file is already written at this point, so a failure to open it is told as information
    // and not as an error.
    if (!services_.open_file(path))
        tell(QMessageBox::Information,
             QStringLiteral("已导出到“%1”。\n没有可以打开它的程序。").arg(shown));
}

void PrintSettingsWindow::load_names() {
    const QString path =
        QFileDialog::getOpenFileName(this, QStringLiteral("载入学生名单"), QString(),
                                     QStringLiteral("文本文件 (*.txt *.csv);;所有文件 (*)"));
    if (path.isEmpty())
        return;
    const NameListText list = read_name_list_file(QFile::encodeName(path).toStdString());
    const QString shown = QDir::toNativeSeparators(path);
    // A list that is refused or holds no name leaves the list shown as it was.
    if (list.fault != NameListFault::None) {
        tell(QMessageBox::Critical, QStringLiteral("无法读取名单“%1”：%2。")
                                        .arg(shown, from_utf8(name_list_fault_chinese(list))));
        return;
    }
    // The names are split by the same function that set_request() uses on the box, so the limit
    // checked here is the one a command will check. A list that is too long is refused whole;
    // loading part of it would leave pupils without a sheet.
    const std::vector<std::string> names = names_from_text(list.text);
    if (names.empty()) {
        tell(QMessageBox::Information, QStringLiteral("名单“%1”里没有名字。").arg(shown));
        return;
    }
    if (names.size() > static_cast<std::size_t>(kMaxSetSheets)) {
        tell(QMessageBox::Warning,
             QStringLiteral("没有载入名单“%1”：").arg(shown) + too_many_names_text(names.size()));
        return;
    }
    QStringList lines;
    for (const std::string& name : names)
        lines << from_utf8(name);
    // The box gets the names as they were read, one to a line, in place of the file's raw text.
    // Filling it starts no handler, so show_set() is called to bring the view up to date.
    names_edit_->setPlainText(lines.join(u'\n'));
    show_set();
}

void PrintSettingsWindow::tell(QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, QStringLiteral("信息："), text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void PrintSettingsWindow::set_default_printer() {
    // Without a chosen entry an empty name is passed on, not whatever text the box happens to
    // show.
    const QString name = printer_box_->currentIndex() < 0 ? QString() : printer_box_->currentText();
    const bool done = services_.printers->set_default_printer(name.toStdString());
    tell(done ? QMessageBox::Information : QMessageBox::Critical,
         done ? QStringLiteral("默认打印机设置成功！") : QStringLiteral("默认打印机设置失败！"));
}

// Reached from done() and again from the destructor; the flag lets only the first call act, so
// settings are saved once. The context outlives the window, so its worksheet is emptied and its
// shape set back to grade for whatever uses it next.
void PrintSettingsWindow::close_sheet(bool say_failure) {
    if (closed_)
        return;
    closed_ = true;
    context_.worksheet.clear();
    context_.state.shape = SheetShape::grade;
    // Shared by the three saves, so that trouble in any of them leads to one message after all
    // have been tried.
    bool written = true;
    save_check_boxes(this, settings_file_, {}, &written);
    save_edit_boxes(this, settings_file_, {}, &written);
    // 题量 is kept once the user has chosen it; until then each row shows its own number.
    const bool keep_count = count_chosen_ && count_box_->isEnabled();
    // So is 最小字号; until then each row shows the floor of its grade.
    QString unsaved = kPrinterBoxName;
    // The names are joined with a bar. If neither count nor floor was chosen, the list is
    // 组合框_打印机|组合框_题量|组合框_最小字号; the printer box is left out in every case.
    if (!keep_count)
        unsaved += u'|' + kCountBoxName;
    if (!floor_chosen_)
        unsaved += u'|' + kFloorBoxName;
    save_selectors(this, settings_file_, unsaved, &written);
    if (!written && say_failure)
        tell(QMessageBox::Warning, settings_not_saved_text(settings_file_));
}

// QDialog sends accepting, rejecting and the window's close button through here, so each of them
// saves the settings while the window can still show a message.
void PrintSettingsWindow::done(int result) {
    close_sheet(/*say_failure=*/true);
    QDialog::done(result);
}

void PrintSettingsWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    lay_out_lower_part();
}

void show_print_settings_window(AppContext& context, QWidget* parent,
                                const QString& settings_file) {
    show_print_settings_window(context, parent, settings_file, PrintWindowServices{});
}

void show_print_settings_window(AppContext& context, QWidget* parent, const QString& settings_file,
                                PrintWindowServices services) {
    // The window lives on the stack and exec() returns only after it is closed, so the context has
    // to stay valid for the whole call.
    PrintSettingsWindow window(context, settings_file, std::move(services), parent);
    window.exec();
}

}  // namespace qinghe
