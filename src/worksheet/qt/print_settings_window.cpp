#include "worksheet/qt/print_settings_window.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <algorithm>
#include <cstdint>

#include "core/app_context.h"
#include "core/number_text.h"
#include "settings/qt/control_store.h"
#include "ui/form_controls.h"
#include "ui/selector_box.h"
#include "worksheet/output_file.h"
#include "worksheet/qt/cups_printer_layer.h"
#include "worksheet/qt/locale_weekdays.h"
#include "worksheet/qt/print_commands.h"
#include "worksheet/qt/sheet_view.h"
#include "worksheet/sheet_pipeline.h"

namespace qinghe {

namespace {

constexpr int kFrameX = 8;
constexpr int kFrameY = 200;
constexpr int kFrameWidth = kSheetFrameWidth;
constexpr int kFrameHeight = kSheetFrameHeight;
constexpr int kTallRowsEntry = 8;  // "50" in the row-height list

const QString kPrinterBoxName = QStringLiteral("组合框_打印机");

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
     "10|12|14|16|18|20|22|24",
     {72, 24, 72, 20},
     "10"},
    {K::kCheckBox, "选择框_题目字体加粗", "其他设置", "题目字体加粗", {160, 24, 96, 24}},
    {K::kLabel, "", "其他设置", "设置行高", {8, 56, 60, 20}, "组合框_设置行高"},
    {K::kSelector,
     "组合框_设置行高",
     "其他设置",
     "10|15|20|25|30|35|40|50|60|70|80|90|100",
     {72, 56, 72, 20},
     "20"},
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
    {K::kButton, "按钮_导出execl", "导出", "导出为EXECL文件(&E)", {8, 16, 136, 32}},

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
    {K::kButton, "按钮_打印预览", "操作", "打印预览(&V)", {8, 16, 80, 32}},
    {K::kButton, "按钮_打印", "操作", "直接打印(&P)", {96, 16, 80, 32}},
    {K::kLabel, "", "操作", "打印数量：", {192, 24, 56, 20}, "编辑框_打印数量"},
    {K::kLineEdit, "编辑框_打印数量", "操作", "1", {248, 24, 32, 20}, {}, "打印数量"},
};

}  // namespace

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
        services_.open_file = open_with_default_application;

    setWindowTitle(QStringLiteral("打印设置"));
    setModal(true);
    move(50, 50);
    resize(900, 750);
    build_controls();

    // Restoring runs no handler: they are connected afterwards.
    load_check_boxes(this, settings_file_);
    load_edit_boxes(this, settings_file_);
    load_selectors(this, settings_file_);
    fill_printers();
    connect_handlers();
    open_sheet();
}

PrintSettingsWindow::~PrintSettingsWindow() {
    close_sheet();
    // The view paints from the sheet and its fonts, which go before the child widgets do.
    sheet_.set_change_listener({});
    delete view_;
}

void PrintSettingsWindow::build_controls() {
    qinghe::build_controls(this, kPrintWindowForm);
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

    auto on_click = [this](const char* name, void (PrintSettingsWindow::*command)()) {
        connect(findChild<QPushButton*>(QString::fromUtf8(name)), &QPushButton::clicked, this,
                command);
    };
    on_click("按钮_默认打印机设置", &PrintSettingsWindow::set_default_printer);
    on_click("按钮_导出execl", &PrintSettingsWindow::export_workbook);
    on_click("按钮_打印预览", &PrintSettingsWindow::preview);
    on_click("按钮_打印", &PrintSettingsWindow::print_directly);

    frame_ = new QFrame(this);
    frame_->setObjectName(QStringLiteral("外形框1"));
    frame_->setGeometry(kFrameX, kFrameY, kFrameWidth, kFrameHeight);
}

void PrintSettingsWindow::connect_handlers() {
    connect(bold_box_, &QCheckBox::clicked, this,
            [this] { apply_bold_and_fit(sheet_, lists_, options()); });
    connect(font_size_box_, &QComboBox::activated, this, [this](int index) {
        apply_question_font_size(sheet_, lists_, text_to_int(font_size_box_->itemText(index)));
    });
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

void PrintSettingsWindow::fill_printers() {
    // One bounded question to the server covers both lists below when it is silent.
    const PrintServerFence fence;
    // The installed printers are added to whatever the settings file restored.
    for (const std::string& name : services_.printers->printer_names())
        printer_box_->addItem(from_utf8(name));
    const QString chosen = from_utf8(services_.printers->default_printer());
    int index = -1;
    for (int i = 0; i < printer_box_->count(); ++i)
        if (printer_box_->itemText(i) == chosen) {
            index = i;
            break;
        }
    printer_box_->setCurrentIndex(index);
    printer_box_->set_current_text(index < 0 ? QString() : chosen);
}

void PrintSettingsWindow::open_sheet() {
    view_ = new SheetView(sheet_, fonts_, frame_);
    view_->setObjectName(QStringLiteral("表格1"));
    view_->setAccessibleName(QStringLiteral("练习卷"));
    view_->setGeometry(0, 0, frame_->width(), frame_->height());
    sheet_.set_change_listener([this] { view_->sheet_changed(); });
    create_worksheet_sheet(sheet_, frame_->width(), frame_->height());

    WorksheetState& state = context_.state;
    const bool four_ops = state.four_ops_pending;
    // One layout per opening: a second one on the same sheet would stack two headings.
    if (four_ops || state.grade_pending) {
        const SheetBatch batch{context_.worksheet, state.question_count,
                               four_ops               ? LayoutKind::four_ops
                               : state.written_layout ? LayoutKind::written
                                                      : LayoutKind::grade,
                               state.questions_per_column};
        lay_out_batch(sheet_, batch, options(),
                      heading_time(services_.clock, locale_weekday_names()), lists_);
    }
    state.four_ops_pending = false;
    state.grade_pending = false;
}

SheetOptions PrintSettingsWindow::options() const {
    SheetOptions values;
    values.bold_questions = bold_box_->isChecked();
    values.left_align = left_box_->isChecked();
    values.centre_align = centre_box_->isChecked();
    values.hide_serials = hide_serial_box_->isChecked();
    values.hide_answers = hide_answer_box_->isChecked();
    values.hide_grid = hide_grid_box_->isChecked();
    values.landscape = landscape_button_->isChecked();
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
    prepare_preview();
    open_print_preview(sheet_, this);
}

void PrintSettingsWindow::prepare_preview() {
    PrintChoices print;
    print.best_scale = best_scale_box_->isChecked();
    print.scale_percent = text_to_int(scale_box_->current_text());
    print.tall_rows = context_.state.tall_rows_pending;
    print.tall_row_height = 0;
    if (print.tall_rows && row_height_box_->count() > 0) {
        const int entry = std::min(kTallRowsEntry, row_height_box_->count()) - 1;
        row_height_box_->setCurrentIndex(entry);
        print.tall_row_height = text_to_int(row_height_box_->itemText(entry));
    }
    // The best fit counts the pages of the paper the preview shows.
    use_default_printer_paper(sheet_);
    prepare_for_printing(sheet_, lists_, options(), print, keep_painting);
}

void PrintSettingsWindow::print_directly() {
    prepare_direct_print();
    const std::string problem = print_sheet_directly(sheet_);
    if (!problem.empty())
        tell(QMessageBox::Warning, from_utf8(problem));
}

void PrintSettingsWindow::prepare_direct_print() {
    // A count beyond the 16-bit range is held at its end rather than wrapped round.
    const std::int32_t copies =
        std::clamp<std::int32_t>(text_to_int(copies_edit_->text()), INT16_MIN, INT16_MAX);
    sheet_.set_print_copies(static_cast<std::int16_t>(copies));
    sheet_.set_sheet_name(now_text("yyyyMd_", "hms"));
}

QString PrintSettingsWindow::prepare_export() {
    const QString folder = services_.records_base + QStringLiteral("/出题记录");
    if (!QDir().mkpath(folder))
        return {};
    return folder + u'/' + from_utf8(now_text("yyyy_M_d", "_hh_mm_ss")) + QStringLiteral(".xls");
}

void PrintSettingsWindow::export_workbook() {
    const QString path = prepare_export();
    if (path.isEmpty()) {
        tell(QMessageBox::Critical, QStringLiteral("导出失败：无法建立文件夹“%1”。")
                                        .arg(QDir::toNativeSeparators(
                                            services_.records_base + QStringLiteral("/出题记录"))));
        return;
    }
    const QString shown = QDir::toNativeSeparators(path);
    if (names_non_regular_file(QFile::encodeName(path).toStdString())) {
        tell(QMessageBox::Critical,
             QStringLiteral("导出失败：“%1”不是普通文件，没有改动它。").arg(shown));
        return;
    }
    const std::string error = write_sheet_xls(sheet_, path);
    if (!error.empty()) {
        tell(QMessageBox::Critical,
             QStringLiteral("导出失败：无法写入“%1”。\n原因：%2").arg(shown, from_utf8(error)));
        return;
    }
    if (!services_.open_file(path))
        tell(QMessageBox::Information,
             QStringLiteral("已导出到“%1”。\n没有可以打开它的程序。").arg(shown));
}

void PrintSettingsWindow::tell(QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, QStringLiteral("信息："), text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void PrintSettingsWindow::set_default_printer() {
    const QString name = printer_box_->currentIndex() < 0 ? QString() : printer_box_->currentText();
    const bool done = services_.printers->set_default_printer(name.toStdString());
    tell(done ? QMessageBox::Information : QMessageBox::Critical,
         done ? QStringLiteral("默认打印机设置成功！") : QStringLiteral("默认打印机设置失败！"));
}

void PrintSettingsWindow::close_sheet() {
    if (closed_)
        return;
    closed_ = true;
    context_.worksheet.clear();
    context_.state.tall_rows_pending = false;
    save_check_boxes(this, settings_file_);
    save_edit_boxes(this, settings_file_);
    save_selectors(this, settings_file_, kPrinterBoxName);
}

void PrintSettingsWindow::done(int result) {
    close_sheet();
    QDialog::done(result);
}

void PrintSettingsWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The frame takes what the window gains beyond its first size.
    frame_->setGeometry(kFrameX, kFrameY, std::max(kFrameWidth, width() - 2 * kFrameX - 4),
                        std::max(kFrameHeight, height() - kFrameY - 38));
    if (view_)
        view_->setGeometry(0, 0, frame_->width(), frame_->height());
}

void show_print_settings_window(AppContext& context, QWidget* parent,
                                const QString& settings_file) {
    show_print_settings_window(context, parent, settings_file, PrintWindowServices{});
}

void show_print_settings_window(AppContext& context, QWidget* parent, const QString& settings_file,
                                PrintWindowServices services) {
    PrintSettingsWindow window(context, settings_file, std::move(services), parent);
    window.exec();
}

}  // namespace qinghe
