#include "worksheet/qt/print_settings_window.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iostream>

#include "core/app_context.h"
#include "core/number_text.h"
#include "settings/qt/control_store.h"
#include "settings/qt/selector_box.h"
#include "worksheet/qt/print_commands.h"
#include "worksheet/qt/sheet_view.h"

namespace qinghe {

namespace {

constexpr int kFrameX = 8;
constexpr int kFrameY = 200;
constexpr int kFrameWidth = 880;
constexpr int kFrameHeight = 512;
constexpr int kBorderKindSingleLine = 5;
constexpr int kTallRowsEntry = 8;  // "50" in the row-height list

const QString kPrinterBoxName = QStringLiteral("组合框_打印机");

QString from_utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::int32_t text_to_int(const QString& text) {
    return to_int(text.toStdString());
}

QStringList numbers(std::initializer_list<int> values) {
    QStringList entries;
    for (int value : values)
        entries << QString::number(value);
    return entries;
}

QStringList scale_entries() {
    QStringList entries;
    for (int percent = 20; percent <= 190; percent += 10)
        entries << QString::number(percent);
    return entries;
}

QGroupBox* add_group(QWidget* window, const QString& caption, QRect place) {
    auto* group = new QGroupBox(caption, window);
    group->setObjectName(caption);
    group->setGeometry(place);
    return group;
}

QCheckBox* add_check_box(QWidget* group, const QString& name, QRect place, const QString& caption,
                         bool checked) {
    auto* box = new QCheckBox(caption, group);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setChecked(checked);
    return box;
}

QLabel* add_label(QWidget* group, const QString& caption, QRect place) {
    auto* label = new QLabel(caption, group);
    label->setGeometry(place);
    return label;
}

SelectorBox* add_selector(QWidget* group, const QString& name, QRect place, const QString& label,
                          const QStringList& entries, const QString& chosen) {
    if (!label.isEmpty())
        add_label(group, label, QRect(8, place.y(), 60, place.height()));
    auto* box = new SelectorBox(group);
    box->setObjectName(name);
    box->setGeometry(place);
    box->addItems(entries);
    box->setCurrentIndex(box->findText(chosen));
    return box;
}

QLineEdit* add_edit_box(QWidget* group, const QString& name, QRect place, const QString& text) {
    auto* edit = new QLineEdit(text, group);
    edit->setObjectName(name);
    edit->setGeometry(place);
    return edit;
}

QPushButton* add_button(QWidget* group, const QString& name, QRect place, const QString& caption) {
    auto* button = new QPushButton(caption, group);
    button->setObjectName(name);
    button->setGeometry(place);
    button->setAutoDefault(false);
    return button;
}

QRadioButton* add_radio(QWidget* group, const QString& name, QRect place, const QString& caption,
                        bool selected) {
    auto* button = new QRadioButton(caption, group);
    button->setObjectName(name);
    button->setGeometry(place);
    button->setChecked(selected);
    return button;
}

WeekdayNames locale_weekday_names() {
    const QLocale locale;
    WeekdayNames names;
    for (int day = 1; day <= 7; ++day) {
        names.full[day - 1] = locale.dayName(day, QLocale::LongFormat).toStdString();
        names.short_form[day - 1] = locale.dayName(day, QLocale::ShortFormat).toStdString();
    }
    return names;
}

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
    QGroupBox* other = add_group(this, QStringLiteral("其他设置"), QRect(8, 8, 352, 128));
    bold_box_ = add_check_box(other, QStringLiteral("选择框_题目字体加粗"), QRect(160, 24, 96, 24),
                              QStringLiteral("题目字体加粗"), false);
    font_size_box_ = add_selector(other, QStringLiteral("组合框_自定义字号"), QRect(72, 24, 72, 20),
                                  QStringLiteral("设置字号"),
                                  numbers({10, 12, 14, 16, 18, 20, 22, 24}), QStringLiteral("10"));
    row_height_box_ = add_selector(
        other, QStringLiteral("组合框_设置行高"), QRect(72, 56, 72, 20), QStringLiteral("设置行高"),
        numbers({10, 15, 20, 25, 30, 35, 40, 50, 60, 70, 80, 90, 100}), QStringLiteral("20"));
    scale_box_ = add_selector(other, QStringLiteral("组合框_设置缩放"), QRect(72, 88, 72, 20),
                              QStringLiteral("设置缩放"), scale_entries(), QStringLiteral("100"));
    best_scale_box_ =
        add_check_box(other, QStringLiteral("选择框_寻找最佳打印缩放比例"), QRect(160, 88, 152, 24),
                      QStringLiteral("寻找最佳打印缩放比例"), true);

    QGroupBox* margins = add_group(this, QStringLiteral("页边距设置"), QRect(360, 8, 152, 128));
    margin_top_ = add_edit_box(margins, QStringLiteral("编辑框_页边距上"), QRect(48, 32, 24, 20),
                               QStringLiteral("50"));
    margin_bottom_ = add_edit_box(margins, QStringLiteral("编辑框_页边距下"), QRect(48, 80, 24, 20),
                                  QStringLiteral("50"));
    margin_left_ = add_edit_box(margins, QStringLiteral("编辑框_页边距左"), QRect(24, 56, 24, 20),
                                QStringLiteral("50"));
    margin_right_ = add_edit_box(margins, QStringLiteral("编辑框_页边距右"), QRect(72, 56, 24, 20),
                                 QStringLiteral("50"));
    add_label(margins, QStringLiteral("↑"), QRect(76, 32, 16, 20));
    add_label(margins, QStringLiteral("↓"), QRect(76, 80, 16, 20));
    add_label(margins, QStringLiteral("←"), QRect(8, 56, 16, 20));
    add_label(margins, QStringLiteral("→"), QRect(100, 56, 16, 20));

    QGroupBox* printers = add_group(this, QStringLiteral("打印机设置"), QRect(512, 8, 224, 128));
    printer_box_ = add_selector(printers, kPrinterBoxName, QRect(16, 24, 200, 20), {}, {}, {});
    QPushButton* default_printer =
        add_button(printers, QStringLiteral("按钮_默认打印机设置"), QRect(16, 48, 200, 32),
                   QStringLiteral("设置默认打印机"));
    connect(default_printer, &QPushButton::clicked, this,
            &PrintSettingsWindow::set_default_printer);

    QGroupBox* export_group = add_group(this, QStringLiteral("导出"), QRect(736, 8, 152, 128));
    QPushButton* export_button =
        add_button(export_group, QStringLiteral("按钮_导出execl"), QRect(8, 16, 136, 32),
                   QStringLiteral("导出为EXECL文件"));
    connect(export_button, &QPushButton::clicked, this, &PrintSettingsWindow::export_workbook);

    QGroupBox* table = add_group(this, QStringLiteral("表格行列设置"), QRect(8, 136, 384, 56));
    hide_grid_box_ = add_check_box(table, QStringLiteral("选择框_隐藏表格线"),
                                   QRect(16, 24, 80, 24), QStringLiteral("隐藏表格线"), false);
    hide_serial_box_ = add_check_box(table, QStringLiteral("选择框_隐藏序号"),
                                     QRect(104, 24, 72, 24), QStringLiteral("隐藏序号"), false);
    hide_answer_box_ = add_check_box(table, QStringLiteral("选择框_隐藏答案"),
                                     QRect(176, 24, 72, 24), QStringLiteral("隐藏答案"), false);
    left_box_ = add_check_box(table, QStringLiteral("选择框_左对齐"), QRect(248, 24, 72, 24),
                              QStringLiteral("左对齐"), false);
    centre_box_ = add_check_box(table, QStringLiteral("选择框_居中对齐"), QRect(304, 24, 72, 24),
                                QStringLiteral("居中对齐"), false);

    QGroupBox* direction = add_group(this, QStringLiteral("打印方向"), QRect(392, 136, 152, 56));
    portrait_button_ = add_radio(direction, QStringLiteral("单选框_纵向"), QRect(16, 24, 48, 24),
                                 QStringLiteral("纵向"), false);
    landscape_button_ = add_radio(direction, QStringLiteral("单选框_横向"), QRect(64, 24, 48, 24),
                                  QStringLiteral("横向"), true);

    QGroupBox* commands = add_group(this, QStringLiteral("操作"), QRect(544, 136, 344, 56));
    QPushButton* preview_button = add_button(commands, QStringLiteral("按钮_打印预览"),
                                             QRect(8, 16, 80, 32), QStringLiteral("打印预览"));
    QPushButton* print_button = add_button(commands, QStringLiteral("按钮_打印"),
                                           QRect(96, 16, 80, 32), QStringLiteral("直接打印"));
    add_label(commands, QStringLiteral("打印数量："), QRect(192, 24, 56, 20));
    copies_edit_ = add_edit_box(commands, QStringLiteral("编辑框_打印数量"), QRect(248, 24, 32, 20),
                                QStringLiteral("1"));
    connect(preview_button, &QPushButton::clicked, this, &PrintSettingsWindow::preview);
    connect(print_button, &QPushButton::clicked, this, &PrintSettingsWindow::print_directly);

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
    view_->setGeometry(0, 0, frame_->width(), frame_->height());
    sheet_.set_change_listener([this] { view_->sheet_changed(); });
    sheet_.create_in_frame(0, 0, frame_->width(), frame_->height(), kBorderKindSingleLine);
    sheet_.set_column_count(kSheetColumns, 0);
    sheet_.set_row_count(kSheetRows, 0);

    WorksheetState& state = context_.state;
    const bool four_ops = state.four_ops_pending;
    const bool grade = state.grade_pending;
    // One layout per opening: a second one on the same sheet would stack two headings.
    if (four_ops || grade) {
        const int per_column = four_ops ? state.questions_per_column : kGradeQuestionsPerColumn;
        lay_out_worksheet(sheet_, context_.worksheet, per_column,
                          four_ops ? LayoutKind::four_ops : LayoutKind::grade, options(), lists_);
        write_heading(sheet_,
                      heading_text(state.question_count, now_text("yyyy/M/d dddd", " hh:mm:ss")));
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
    prepare_preview();
    open_print_preview(sheet_, this);
}

void PrintSettingsWindow::prepare_preview() {
    const SheetOptions values = options();
    apply_orientation_step(sheet_, values);
    if (context_.state.tall_rows_pending) {
        if (row_height_box_->count() > 0) {
            const int entry = std::min(kTallRowsEntry, row_height_box_->count()) - 1;
            row_height_box_->setCurrentIndex(entry);
            apply_question_row_height(sheet_, lists_,
                                      text_to_int(row_height_box_->itemText(entry)));
        }
        sheet_.set_print_orientation(0);
    }
    apply_margins_step(sheet_, values);
    sheet_.set_print_option(1, 0);
    if (best_scale_box_->isChecked())
        find_best_print_scale(sheet_);
    else
        sheet_.set_print_scale(text_to_int(scale_box_->current_text()) / 100.0);
}

void PrintSettingsWindow::print_directly() {
    prepare_direct_print();
    print_sheet_directly(sheet_);
}

void PrintSettingsWindow::prepare_direct_print() {
    // A count beyond the 16-bit range is held at its end rather than wrapped round.
    const std::int32_t copies =
        std::clamp<std::int32_t>(text_to_int(copies_edit_->text()), INT16_MIN, INT16_MAX);
    sheet_.set_print_copies(static_cast<std::int16_t>(copies));
    sheet_.set_sheet_name(0, now_text("yyyyMd_", "hms"));
}

QString PrintSettingsWindow::prepare_export() {
    const QString folder = services_.records_base + QStringLiteral("/出题记录");
    QDir().mkpath(folder);
    return folder + u'/' + from_utf8(now_text("yyyy_M_d", "_hh_mm_ss")) + QStringLiteral(".xls");
}

void PrintSettingsWindow::export_workbook() {
    const QString path = prepare_export();
    if (export_sheet_xls(sheet_, path))
        open_with_default_application(path);
    else
        std::cerr << "导出失败：" << path.toStdString() << '\n';
}

void PrintSettingsWindow::set_default_printer() {
    const QString name = printer_box_->currentIndex() < 0 ? QString() : printer_box_->currentText();
    const bool done = services_.printers->set_default_printer(name.toStdString());
    QMessageBox box(
        done ? QMessageBox::Information : QMessageBox::Critical, QStringLiteral("信息："),
        done ? QStringLiteral("默认打印机设置成功！") : QStringLiteral("默认打印机设置失败！"),
        QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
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
