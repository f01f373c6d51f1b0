/*
 * Opens the print settings window on a worksheet, works its controls, and checks what reaches the
 * sheet, the settings file, the printers and the exported file. A batch is put into the shared
 * context first, by the pend_ helpers or load_batch, and open() lays it out while building the
 * window. Closing with done(0) saves the controls and empties the worksheet, so a later window
 * needs its batch loaded again. A command that shows a modal box returns only after the box
 * closes, so whatever reads the box is armed before the click. A fixed clock makes the heading,
 * file name and sheet name predictable.
 */
#include <sys/stat.h>

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include "settings/profile_file.h"
#include "ui/selector_box.h"
#include "window_fixture.h"
#include "worksheet/print/no_print_server.h"

namespace qinghe::testing {
namespace {

// The heading for 23 questions at the fixed clock's time. Month and day carry no leading zero
// (12/5), but minutes and seconds do (14:03:09).
const char* const kHeadingThursday =
    "题目数：23 姓名：         年级：   班级：   用时：   得分：   日期：2019/12/5 星期四 14:03:09";

TEST_F(PrintWindowTest, EveryControlWithItsNameGroupPlaceCaptionAndDefault) {
    auto window = open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("打印设置"));
    EXPECT_EQ(window->size(), QSize(900, 750));
    EXPECT_EQ(window->pos(), QPoint(50, 50));
    EXPECT_TRUE(window->isModal());

    struct Control {
        const char* name;
        const char* group;
        // Relative to the group box, since geometry() is in the parent's coordinates: the bold box
        // at (248, 24) in a group at (8, 8) stands at (256, 32) in the window.
        QRect place;
        const char* caption;  // check boxes, radio and push buttons
        const char* value;    // "1"/"0" checked, or the edit text or chosen entry
    };
    // A null caption marks an edit or a selector, a null value a push button. Each row needs the
    // one its kind is compared with below, because the loop reads them without asking first,
    // except for a button's value.
    const Control controls[] = {
        {"选择框_题目字体加粗", "其他设置", {248, 24, 96, 24}, "题目字体加粗", "0"},
        {"组合框_自定义字号", "其他设置", {72, 24, 52, 20}, nullptr, "10"},
        // Until one is chosen, the floor of the shown row's grade (the drill's here).
        {"组合框_最小字号", "其他设置", {184, 24, 56, 20}, nullptr, "10.5"},
        {"组合框_设置行高", "其他设置", {72, 56, 72, 20}, nullptr, "20"},
        {"组合框_设置缩放", "其他设置", {72, 88, 72, 20}, nullptr, "100"},
        {"选择框_寻找最佳打印缩放比例",
         "其他设置",
         {160, 88, 152, 24},
         "寻找最佳打印缩放比例",
         "1"},
        {"编辑框_页边距上", "页边距设置", {48, 32, 24, 20}, nullptr, "50"},
        {"编辑框_页边距下", "页边距设置", {48, 80, 24, 20}, nullptr, "50"},
        {"编辑框_页边距左", "页边距设置", {24, 56, 24, 20}, nullptr, "50"},
        {"编辑框_页边距右", "页边距设置", {72, 56, 24, 20}, nullptr, "50"},
        {"组合框_打印机", "打印机设置", {16, 24, 200, 20}, nullptr, ""},
        {"按钮_默认打印机设置", "打印机设置", {16, 48, 200, 32}, "设置默认打印机(&D)", nullptr},
        {"按钮_导出execl", "导出", {8, 24, 136, 32}, "导出为EXECL文件(&E)", nullptr},
        {"选择框_隐藏表格线", "表格行列设置", {16, 24, 80, 24}, "隐藏表格线", "0"},
        {"选择框_隐藏序号", "表格行列设置", {104, 24, 72, 24}, "隐藏序号", "0"},
        {"选择框_隐藏答案", "表格行列设置", {176, 24, 72, 24}, "隐藏答案", "0"},
        {"选择框_左对齐", "表格行列设置", {248, 24, 72, 24}, "左对齐", "0"},
        {"选择框_居中对齐", "表格行列设置", {304, 24, 72, 24}, "居中对齐", "0"},
        {"单选框_纵向", "打印方向", {16, 24, 48, 24}, "纵向", "0"},
        {"单选框_横向", "打印方向", {64, 24, 48, 24}, "横向", "1"},
        {"按钮_打印预览", "操作", {8, 24, 80, 28}, "打印预览(&V)", nullptr},
        {"按钮_打印", "操作", {96, 24, 80, 28}, "直接打印(&P)", nullptr},
        {"编辑框_打印数量", "操作", {248, 24, 32, 20}, nullptr, "1"},
    };
    for (const Control& c : controls) {
        SCOPED_TRACE(c.name);
        QWidget* widget = child<QWidget>(window.get(), c.name);
        ASSERT_NE(widget, nullptr);
        // The direct parent must be the group box; a control nested in another widget inside the
        // group would fail here, and its place would be measured from the wrong corner.
        auto* group = qobject_cast<QGroupBox*>(widget->parentWidget());
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->title(), QString::fromUtf8(c.group));
        EXPECT_EQ(widget->geometry(), c.place);
        // Check boxes, radio buttons and push buttons are all QAbstractButton, so this one branch
        // compares their captions; the checked state is looked at only where the table gives a
        // value.
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            EXPECT_EQ(button->text(), QString::fromUtf8(c.caption));
            if (c.value) {
                EXPECT_EQ(button->isChecked(), c.value[0] == '1');
            }
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            EXPECT_EQ(edit->text(), QString::fromUtf8(c.value));
        } else if (auto* box = qobject_cast<SelectorBox*>(widget)) {
            EXPECT_EQ(box->current_text(), QString::fromUtf8(c.value));
            EXPECT_FALSE(box->isEditable());
        } else {
            ADD_FAILURE() << "unexpected kind";
        }
    }
    // The groups stand edge to edge in two rows, in the order of group_names. In the first,
    // 8+352=360, 360+152=512, 512+224=736 and 736+152=888; the second also ends at 544+344=888.
    // Widening one group means moving those to its right.
    const QRect groups[] = {{8, 8, 352, 128},   {360, 8, 152, 128}, {512, 8, 224, 128},
                            {736, 8, 152, 128}, {8, 136, 384, 56},  {392, 136, 152, 56},
                            {544, 136, 344, 56}};
    const char* const group_names[] = {"其他设置",     "页边距设置", "打印机设置", "导出",
                                       "表格行列设置", "打印方向",   "操作"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(child<QGroupBox>(window.get(), group_names[i])->geometry(), groups[i]);
    // The sheet frame takes what the set's group and the status bar leave of the height.
    const QRect frame = child<QWidget>(window.get(), "外形框1")->geometry();
    EXPECT_EQ(frame.topLeft(), QPoint(8, 200));
    EXPECT_EQ(frame.width(), 880);
    // QRect::bottom() is the last row inside the rectangle, so +1 gives the first row below the
    // frame and +2 the gap before the set's group. For the same reason the status bar of a window
    // 750 high ends at 749.
    EXPECT_EQ(frame.bottom() + 1 + 2, child<QGroupBox>(window.get(), "班级套题")->y());
    EXPECT_EQ(child<QWidget>(window.get(), "状态栏")->geometry().bottom(), 749);

    // Joins a selector's entries in order, so one comparison covers their texts, number and
    // sequence. The sequence matters to other tests here that choose by index: entry 7 of the row
    // heights is 50, entry 3 of the font sizes is 16.
    auto entries = [&](const char* name) {
        QStringList texts;
        auto* box = child<SelectorBox>(window.get(), name);
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts.join(u',');
    };
    EXPECT_EQ(entries("组合框_自定义字号"), QStringLiteral("10,12,14,16,18,20,22,24"));
    EXPECT_EQ(entries("组合框_最小字号"), QStringLiteral("8,9,10,10.5,11,12,14,16"));
    EXPECT_EQ(entries("组合框_设置行高"),
              QStringLiteral("10,15,20,25,30,35,40,50,60,70,80,90,100"));
    EXPECT_EQ(entries("组合框_设置缩放"),
              QStringLiteral("20,30,40,50,60,70,80,90,100,110,120,130,140,150,160,170,180,190"));
}

TEST_F(PrintWindowTest, FourOpsOpeningLaysOutTheBlocksAndWritesTheHeading) {
    // 23 questions in blocks of 10 rows: question 23 is the third of the third block. Row 1 is the
    // heading, so it lies in row 4, and as question columns are three apart (2, 5, 8) it is in
    // column 8. The answers follow with one column for each block, which puts its answer in column
    // 13, row 4.
    pend_four_ops(23, 10);
    auto window = open();
    SheetControl& sheet = window->sheet();
    // Opening the window uses up the pending layout, so the flag must be down once open() returns.
    EXPECT_FALSE(context.state.layout_pending);
    EXPECT_EQ(sheet.cell_text(1, 1), kHeadingThursday);
    EXPECT_EQ(sheet.column_count(), 60);
    EXPECT_EQ(sheet.row_count(), 102);  // 101 and the heading row
    EXPECT_EQ(window->lists().answer_columns, (std::vector<int>{11, 12, 13}));
    EXPECT_EQ(sheet.cell_text(2, 2), "1+1=");
    EXPECT_EQ(sheet.cell_text(8, 4), "23+1=");
    EXPECT_EQ(sheet.cell_text(13, 4), "24");
    EXPECT_EQ(sheet.print_orientation(), PrintOrientation::landscape);
    // The view shows the sheet: column 14 onwards hidden, so the print spans 1 … 13 and 60.
    EXPECT_GE(sheet.print_page_count(), 1);
}

TEST_F(PrintWindowTest, PrintersAreListedAndTheDefaultChosenByExactName) {
    struct Case {
        std::string current;
        int chosen;
    };
    // The second default differs from a listed name only by a trailing space and must not match.
    // With no match nothing is selected (-1), rather than the first printer, while all three names
    // stay listed.
    for (const Case& c : {Case{"办公室", 1}, Case{"办公室 ", -1}, Case{"", -1}}) {
        auto window = open({"PDF", "办公室", "Lab"}, c.current);
        auto* box = child<SelectorBox>(window.get(), "组合框_打印机");
        EXPECT_EQ(box->count(), 3);
        EXPECT_EQ(box->currentIndex(), c.chosen) << c.current;
    }
}

TEST_F(PrintWindowTest, GradeSheetStartsLeftAlignedWhateverWasRestored) {
    {
        // This first window exists only to leave a saved choice behind: done(0) writes the ticked
        // centring box to the settings file, which the next window reads.
        auto window = open();
        child<QCheckBox>(window.get(), "选择框_居中对齐")->setChecked(true);
        window->done(0);
    }
    pend_grade(100);
    auto window = open();
    auto* centre = child<QCheckBox>(window.get(), "选择框_居中对齐");
    // The box and the sheet disagree on purpose: the tick is restored, yet a freshly laid out
    // grade sheet is left-aligned. The first click therefore takes the tick off and gives the
    // general alignment, and only the second centres.
    EXPECT_TRUE(centre->isChecked());
    EXPECT_FALSE(context.state.layout_pending);
    SheetControl& sheet = window->sheet();
    EXPECT_EQ(window->lists().question_columns, (std::vector<int>{2, 5, 8, 11}));
    for (int column : {2, 5, 8, 11})
        EXPECT_EQ(sheet.cell(column, 10).alignment, CellAlignment::left);
    centre->click();  // off: the general alignment
    EXPECT_EQ(sheet.cell(5, 10).alignment, CellAlignment::general);
    centre->click();  // on: centred
    EXPECT_EQ(sheet.cell(5, 10).alignment, CellAlignment::centred);
    child<QCheckBox>(window.get(), "选择框_左对齐")->click();
    EXPECT_EQ(sheet.cell(5, 10).alignment, CellAlignment::left);
}

TEST_F(PrintWindowTest, OptionHandlersActAtOnce) {
    pend_grade(100);
    auto window = open();
    SheetControl& sheet = window->sheet();

    // The changes in this test build on one another in a single window. Only the answer columns
    // are hidden and shown again; the serial columns, grid lines and bold text stay as the clicks
    // leave them.
    child<QCheckBox>(window.get(), "选择框_隐藏答案")->click();
    for (int column = 13; column <= 17; ++column)
        EXPECT_TRUE(sheet.column_hidden(column));
    child<QCheckBox>(window.get(), "选择框_隐藏答案")->click();
    for (int column = 13; column <= 17; ++column)
        EXPECT_FALSE(sheet.column_hidden(column));

    child<QCheckBox>(window.get(), "选择框_隐藏序号")->click();
    // Serials stand one column before their questions, so with questions in 2, 5, 8 and 11 these
    // are the first and last serial columns.
    EXPECT_TRUE(sheet.column_hidden(1) && sheet.column_hidden(10));
    child<QCheckBox>(window.get(), "选择框_隐藏表格线")->click();
    EXPECT_FALSE(sheet.grid_lines_shown());

    child<QCheckBox>(window.get(), "选择框_题目字体加粗")->click();
    EXPECT_TRUE(sheet.cell(2, 5).bold());

    const int heading_height = sheet.row_height(1);
    auto* heights = child<SelectorBox>(window.get(), "组合框_设置行高");
    heights->setCurrentIndex(heights->findText(QStringLiteral("50")));
    // Choosing an entry from code does not send activated, which Qt keeps for a choice made by the
    // user, so the test sends it to run the handler.
    emit heights->activated(heights->currentIndex());
    EXPECT_EQ(sheet.row_height(1), heading_height);
    // 100 questions in four columns take 25 rows, 2 to 26. The new height applies to these alone:
    // the heading keeps its own height, and so does row 28 below the questions.
    for (int row = 2; row <= 26; ++row)
        EXPECT_EQ(sheet.row_height(row), 50);
    EXPECT_NE(sheet.row_height(28), 50);

    auto* sizes = child<SelectorBox>(window.get(), "组合框_自定义字号");
    // Read after the text has been made bold, so that the growth checked below comes from the font
    // size and not from the weight.
    const int narrow = sheet.column_width(2);
    sizes->setCurrentIndex(sizes->findText(QStringLiteral("24")));
    emit sizes->activated(sizes->currentIndex());
    EXPECT_EQ(sheet.cell(2, 5).font_size, 24.0f);
    EXPECT_GT(sheet.column_width(2), narrow);
}

TEST_F(PrintWindowTest, ClosingEmptiesTheListAndSavesAllButThePrinter) {
    pend_four_ops(5, 10);
    {
        auto window = open({"PDF"}, "PDF");
        // No activated signal is sent here: closing saves what the controls hold, whether or not a
        // handler ran.
        child<SelectorBox>(window.get(), "组合框_设置行高")->setCurrentIndex(7);    // "50"
        child<SelectorBox>(window.get(), "组合框_自定义字号")->setCurrentIndex(3);  // "16"
        child<QLineEdit>(window.get(), "编辑框_页边距上")->setText(QStringLiteral("30"));
        window->done(0);
        // Closing clears the shared context as well as the window: the list is empty and the shape
        // is back to grade, so no drill setting carries over to the next sheet.
        EXPECT_TRUE(context.worksheet.empty());
        EXPECT_EQ(context.state.shape, SheetShape::grade);
    }
    // Read back from disk, so the checks cover what was really written. Keys are looked up by
    // section, then by control name.
    ProfileFile saved = ProfileFile::load(QFile::encodeName(settings_file()).toStdString());
    EXPECT_FALSE(saved.value("组合框", "组合框_打印机").has_value());
    EXPECT_TRUE(saved.value("组合框", "组合框_设置行高").has_value());
    EXPECT_EQ(saved.value("编辑框", "编辑框_页边距上"), "30");
    EXPECT_FALSE(saved.value("选择框", "单选框_横向").has_value());

    // Restored at the next opening, and the sheet drawn as the selectors show.
    pend_four_ops(5, 10);
    auto window = open({"PDF"}, "PDF");
    EXPECT_EQ(child<SelectorBox>(window.get(), "组合框_设置行高")->current_text(),
              QStringLiteral("50"));
    EXPECT_EQ(child<SelectorBox>(window.get(), "组合框_自定义字号")->current_text(),
              QStringLiteral("16"));
    // Five questions fill rows 2 to 6. Their height and font size are checked without touching a
    // control, since restored selectors that merely showed 50 and 16 over a sheet drawn with the
    // defaults would be wrong.
    for (int row = 2; row <= 6; ++row) {
        EXPECT_EQ(window->sheet().row_height(row), 50) << row;
        EXPECT_EQ(window->sheet().cell(2, row).font_size, 16.0f) << row;
    }
    EXPECT_EQ(window->sheet().print_margins().top, 30);
}

TEST_F(PrintWindowTest, PrintersAreAddedToARestoredPrinterEntry) {
    // Never written by the window itself, but a key written by hand is still restored.
    ProfileFile hand;
    hand.set_value("组合框", "组合框_打印机", "HandPrinter<|>0<||>0<|>HandPrinter");
    ASSERT_TRUE(hand.save(QFile::encodeName(settings_file()).toStdString()));

    pend_four_ops(5, 10);
    auto window = open({"PDF", "Office"}, "Office");
    auto* printers = child<SelectorBox>(window.get(), "组合框_打印机");
    // One restored entry plus two listed printers. The restored one keeps index 0 and the others
    // are added after it, yet the system's default, Office, ends up selected.
    ASSERT_EQ(printers->count(), 3);
    EXPECT_EQ(printers->itemText(0), QStringLiteral("HandPrinter"));
    EXPECT_EQ(printers->itemText(1), QStringLiteral("PDF"));
    EXPECT_EQ(printers->currentText(), QStringLiteral("Office"));
}

TEST_F(PrintWindowTest, PreviewSettingsFollowTheControlsAndTheTallRowsOfTheShape) {
    pend_four_ops(23, 10);
    auto window = open();
    // The drill's layout previewed as a tall shape's sheet would be.
    context.state.shape = SheetShape::fraction;
    SheetControl& sheet = window->sheet();
    // This box is ticked by default; it is cleared so that the chosen 150 percent is the scale
    // used, 1.5 on the sheet.
    child<QCheckBox>(window.get(), "选择框_寻找最佳打印缩放比例")->setChecked(false);
    auto* scale = child<SelectorBox>(window.get(), "组合框_设置缩放");
    scale->setCurrentIndex(scale->findText(QStringLiteral("150")));
    // Text that is no number must come out as a margin of 0, not as an error or the former 50.
    child<QLineEdit>(window.get(), "编辑框_页边距左")->setText(QStringLiteral("abc"));

    // For a tall shape the preview overrides the user: the row height selector moves to 50, and
    // the page is portrait although landscape is ticked. Rows 2 and 11 are the first and last of
    // the block of 10.
    window->prepare_preview();
    EXPECT_EQ(child<SelectorBox>(window.get(), "组合框_设置行高")->current_text(),
              QStringLiteral("50"));
    EXPECT_EQ(sheet.row_height(2), 50);
    EXPECT_EQ(sheet.row_height(11), 50);
    EXPECT_EQ(sheet.print_orientation(), PrintOrientation::portrait);  // portrait despite 横向
    EXPECT_DOUBLE_EQ(sheet.print_scale(), 1.5);
    EXPECT_EQ(sheet.print_margins().left, 0);
    EXPECT_TRUE(sheet.print_centred_horizontally());
    EXPECT_FALSE(sheet.print_centred_vertically());

    // Back to a shape that is not tall, the same ticked landscape button counts again, so the
    // portrait page above came from the shape and did not change the choice.
    context.state.shape = SheetShape::drill;
    window->prepare_preview();
    EXPECT_EQ(sheet.print_orientation(), PrintOrientation::landscape);
}

TEST_F(PrintWindowTest, FirstPreviewKeepsTheChoicesAndFractionsStillGetTallRows) {
    // A new context must not start with a tall shape, or a first preview could force tall rows and
    // portrait on a sheet that asked for neither.
    EXPECT_FALSE(sheet_shape(AppContext().state.shape).tall());
    pend_four_ops(23, 10);
    {
        auto window = open();
        window->prepare_preview();
        EXPECT_EQ(window->sheet().print_orientation(), PrintOrientation::landscape);
        EXPECT_EQ(child<SelectorBox>(window.get(), "组合框_设置行高")->current_text(),
                  QStringLiteral("20"));
        window->done(0);
    }
    Batch fractions;
    // Each question is a fraction stacked over three text lines, which is why its row has to be
    // taller than a drill's 20.
    fractions.records.assign(100, QuestionRecord{"", " 1\r\n━━ =\r\n 2", "", ""});
    fractions.question_count = 100;
    fractions.shape = SheetShape::fraction;
    load_batch(fractions, context.worksheet, context.state);
    auto window = open();
    // Previewed twice because preparing a preview changes the controls themselves; the second run
    // starts from the changed values and must give the same result.
    for (int preview = 1; preview <= 2; ++preview) {
        window->prepare_preview();
        EXPECT_EQ(window->sheet().print_orientation(), PrintOrientation::portrait) << preview;
        EXPECT_EQ(child<SelectorBox>(window.get(), "组合框_设置行高")->current_text(),
                  QStringLiteral("50"));
        EXPECT_GE(window->sheet().row_height(2), 50);
        // 50 is a minimum, not a fixed height: where the three lines need more in the window's
        // font, the row must be at least that high.
        EXPECT_GE(window->sheet().row_height(2), window->sheet().fitted_row_height(2));
    }
}

// Measured with the window's own font: "隐藏答案" once left only "日期：2" of the heading.
TEST_F(PrintWindowTest, HeadingStaysWholeWhenAnswersAreHidden) {
    pend_four_ops(5, 10);
    auto window = open();
    child<QCheckBox>(window.get(), "选择框_隐藏答案")->click();
    const SheetControl& sheet = window->sheet();
    const SheetCell& heading = sheet.cell(1, 1);
    const std::vector<std::string> lines = sheet.cell_lines(1, 1);
    // Without the answer columns the heading has less width and must wrap; a single line would
    // mean the narrower width was not taken into account.
    ASSERT_GT(lines.size(), 1u);
    std::string joined;
    for (const std::string& line : lines) {
        EXPECT_LE(sheet.measurer().line_width(line, heading.font_size, false),
                  sheet.visible_width(1, 1) - kFitWidthPadding)
            << line;
        // Lines are joined with a space, so a break inside the time would split 14:03:09 and the
        // search below would fail.
        joined += line + " ";
    }
    EXPECT_NE(joined.find("14:03:09"), std::string::npos) << joined;
    // Wrapping alone is not enough: the row must also be high enough for all the lines, or the
    // lower ones would be cut off.
    EXPECT_GE(sheet.row_height(1),
              sheet.measurer().line_height(heading.font_size, false) * lines.size());
}

TEST_F(PrintWindowTest, ExportGoesIntoTheRecordsFolderNamedByTheSecond) {
    auto window = open();
    // Asking for the path also creates the records folder. The name has the clock's time to the
    // second, with month and day unpadded as in the heading.
    const QString path = window->prepare_export();
    EXPECT_EQ(path, folder.path() + QStringLiteral("/出题记录/2019_12_5_14_03_09.xls"));
    EXPECT_TRUE(QDir(folder.path() + QStringLiteral("/出题记录")).exists());
    EXPECT_EQ(window->prepare_export(), path);  // the same second, the same name
}

// What a command's message box said; empty when none appeared.
QString message_of(QPushButton* button) {
    QString said;
    QTimer poll;
    // Runs inside the message box's own event loop while click() is still waiting. It looks every
    // 10 ms, keeps the text and closes the box, which lets click() return. If several boxes follow
    // one another, the last text is kept.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            EXPECT_EQ(box->windowTitle(), QStringLiteral("信息："));
            said = box->text();
            box->close();
        }
    });
    poll.start(10);
    button->click();
    return said;
}

TEST_F(PrintWindowTest, DirectPrintNamesTheSheetAndKeepsCopiesInRange) {
    // No print server answers, so nothing reaches a printer.
    cupsSetServer(folder.filePath(QStringLiteral("no-cupsd.sock")).toLocal8Bit().constData());
    auto window = open();
    auto* copies = child<QLineEdit>(window.get(), "编辑框_打印数量");
    struct Case {
        const char* text;
        int copies;
        const char* told;
    };
    // A plain number is used as it is, text that is no number counts as 0 and is refused with a
    // message about the copies, and 70000 is cut to 32767 and goes on to the print server.
    for (const Case& c : {Case{"3", 3, "打印服务没有应答"}, Case{"x", 0, "打印数量"},
                          Case{"70000", 32767, "打印服务没有应答"}}) {
        copies->setText(QString::fromUtf8(c.text));
        const QString said = message_of(child<QPushButton>(window.get(), "按钮_打印"));
        EXPECT_TRUE(said.contains(QString::fromUtf8(c.told))) << said.toStdString();
        EXPECT_EQ(window->sheet().print_copies(), c.copies) << c.text;
    }
    // Date and time without any padding: 2019, 12, 5, then 14, 3, 9.
    EXPECT_EQ(window->sheet().sheet_name(), "2019125_1439");
    // Gives CUPS its default server back, so the socket path in this test's folder does not stay
    // in use afterwards.
    cupsSetServer(nullptr);
}

TEST_F(PrintWindowTest, ExportTellsWhatWentWrongAndWhereTheFileIs) {
    pend_grade(5);
    auto window = open();
    auto* button = child<QPushButton>(window.get(), "按钮_导出execl");
    const QString records = folder.path() + QStringLiteral("/出题记录");
    const QString path = records + QStringLiteral("/2019_12_5_14_03_09.xls");

    // Opened by an application: no message.
    EXPECT_EQ(message_of(button), QString());
    EXPECT_EQ(opened, QStringList{path});

    // Written, but nothing opens it: the message names the file.
    opens = false;
    // From here the fixture's opener reports failure. The export itself still succeeds, so the
    // message must lead the user to the file.
    EXPECT_TRUE(message_of(button).contains(path)) << path.toStdString();
    EXPECT_TRUE(QFileInfo(path).isFile());

    // Something that is no regular file stands where the file goes: left alone.
    ASSERT_TRUE(QFile::remove(path));
    // A named pipe exists but is no regular file, and opening one for writing waits until somebody
    // reads it. The export has to notice this beforehand; the checks below show the pipe still in
    // place, neither replaced nor removed.
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QString said = message_of(button);
    EXPECT_TRUE(said.contains(QStringLiteral("不是普通文件"))) << said.toStdString();
    EXPECT_EQ(QFileInfo(path).isFile(), false);
    EXPECT_TRUE(QFileInfo::exists(path));

    // The records folder cannot be made.
    ASSERT_TRUE(QDir(records).removeRecursively());
    // A plain file with the folder's name makes creating the folder fail, whatever rights the user
    // running the tests has.
    QFile blocker(records);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    said = message_of(button);
    EXPECT_TRUE(said.contains(QStringLiteral("导出失败"))) << said.toStdString();
    // One call for the export that opened and one for the export nothing could open; the two that
    // failed never reached the opener.
    EXPECT_EQ(opened.size(), 2);
}

TEST_F(PrintWindowTest, DirectPrintOfNoCopiesSaysSo) {
    pend_grade(5);
    auto window = open();
    // Zero is a valid number but prints nothing, so it gets the same kind of message as text that
    // is no number.
    child<QLineEdit>(window.get(), "编辑框_打印数量")->setText(QStringLiteral("0"));
    const QString said = message_of(child<QPushButton>(window.get(), "按钮_打印"));
    EXPECT_TRUE(said.contains(QStringLiteral("打印数量"))) << said.toStdString();
}

TEST_F(PrintWindowTest, DefaultPrinterResultIsShownInAMessageBox) {
    struct Case {
        bool accept;
        int chosen;
        const char* passed;
        QMessageBox::Icon icon;
        const char* text;
    };
    // The printer system accepts, refuses, or accepts with nothing chosen. In the last case an
    // empty name is passed on, and the message still follows the system's answer.
    const Case cases[] = {
        {true, 1, "Lab", QMessageBox::Information, "默认打印机设置成功！"},
        {false, 1, "Lab", QMessageBox::Critical, "默认打印机设置失败！"},
        {true, -1, "", QMessageBox::Information, "默认打印机设置成功！"},
    };
    for (const Case& c : cases) {
        calls.defaults_set.clear();
        auto window = open({"PDF", "Lab"}, "PDF", c.accept);
        child<SelectorBox>(window.get(), "组合框_打印机")->setCurrentIndex(c.chosen);
        QString title, text;
        // The starting values of these variables are ones the checks below reject, so the test
        // cannot pass if the box never appears. That is why owner starts as the window, when a box
        // without a parent is expected.
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int buttons = 0;
        Qt::WindowModality modality = Qt::NonModal;
        QWidget* owner = window.get();
        when_modal_appears([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = static_cast<int>(box->buttons().size());
            modality = box->windowModality();
            owner = box->parentWidget();
        });
        child<QPushButton>(window.get(), "按钮_默认打印机设置")->click();
        EXPECT_EQ(calls.defaults_set, (std::vector<std::string>{c.passed}));
        EXPECT_EQ(title, QStringLiteral("信息："));
        EXPECT_EQ(text, QString::fromUtf8(c.text));
        EXPECT_EQ(icon, c.icon);
        EXPECT_EQ(buttons, 1);
        EXPECT_EQ(modality, Qt::ApplicationModal);
        EXPECT_EQ(owner, nullptr);
    }
}

TEST_F(PrintWindowTest, ModalWindowReturnsAfterClosingWithTheListEmptied) {
    pend_grade(100);
    bool seen = false;
    // Armed before the window is shown, because show_print_settings_window returns only after the
    // window has closed.
    when_modal_appears(
        [&](QWidget* modal) { seen = modal->windowTitle() == QStringLiteral("打印设置"); });
    PrintWindowServices services;
    services.printers =
        std::make_unique<FakePrinters>(std::vector<std::string>{}, "", true, nullptr);
    services.clock = fixed_clock(kThursday);
    show_print_settings_window(context, nullptr, settings_file(), std::move(services));
    EXPECT_TRUE(seen);
    EXPECT_TRUE(context.worksheet.empty());
    EXPECT_FALSE(context.state.layout_pending);
}

TEST_F(PrintWindowTest, EmptyWorksheetOpensWithTheHeadingOnly) {
    pend_four_ops(0, 0);
    auto window = open();
    // Searching backwards from position 0 can match only at the start, so this checks how the
    // heading begins and leaves the date out.
    EXPECT_EQ(window->sheet().cell_text(1, 1).rfind("题目数：0 姓名：", 0), 0u);
    EXPECT_TRUE(window->lists().question_columns.empty());
    child<QCheckBox>(window.get(), "选择框_隐藏答案")->click();  // nothing to hide, no crash
    child<QCheckBox>(window.get(), "选择框_题目字体加粗")->click();
    window->prepare_preview();
    // The heading alone still makes one page, so a preview of an empty worksheet has something to
    // show.
    EXPECT_EQ(window->sheet().print_page_count(), 1);
}

}  // namespace
}  // namespace qinghe::testing
