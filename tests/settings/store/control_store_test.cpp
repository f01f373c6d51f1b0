// The control store on real widgets: what reaches the file, what comes back, the control
// order, exclusions and the fallback path.
#include "settings/qt/control_store.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <memory>

#include "ui/selector_box.h"

namespace qinghe {
namespace {

// The parent owns the control, so nobody deletes the returned pointer. The object name becomes the
// control's key in the settings file.
template <typename Control>
Control* add(QWidget* parent, const char* name) {
    auto* control = new Control(parent);
    control->setObjectName(QString::fromUtf8(name));
    return control;
}

// A file that cannot be opened reads as empty, so the comparison in the test fails rather than the
// helper.
QByteArray read_bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE returns from the function it stands in, which must therefore be void. On failure the
// test is marked as failed, but the caller carries on.
void write_bytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

const QStringList kRowHeights = {"10", "15", "20", "25", "30", "35", "40",
                                 "50", "60", "70", "80", "90", "100"};

// A window shaped like the real ones: controls nested in group boxes and tab pages.
struct SampleWindow {
    // The window owns every control through Qt's parent chain. The plain pointers below are valid
    // only as long as this member lives.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QCheckBox* add_box;
    QCheckBox* bold_box;
    QLineEdit* minimum;
    QPlainTextEdit* custom;
    QTextEdit* notes;
    SelectorBox* row_height;
    QComboBox* plain_selector;

    // The order of construction matters: it sets the order of the keys in the file, so moving a
    // line here changes the bytes the first test expects.
    SampleWindow() {
        auto* tabs = new QTabWidget(window.get());
        auto* first = new QWidget(tabs);
        tabs->addTab(first, "one");
        auto* group = new QGroupBox(first);
        add_box = add<QCheckBox>(group, "选择框_加");
        minimum = add<QLineEdit>(group, "编辑框_最小值");
        row_height = add<SelectorBox>(first, "组合框_设置行高");
        // The entries are added without item data, which is why each is stored with the value 0.
        row_height->addItems(kRowHeights);
        auto* second = new QWidget(tabs);
        tabs->addTab(second, "two");
        custom = add<QPlainTextEdit>(second, "编辑框_自定义题型");
        notes = add<QTextEdit>(second, "编辑框_备注");
        bold_box = add<QCheckBox>(second, "选择框_题目字体加粗");
        plain_selector = add<QComboBox>(second, "组合框_普通");
        plain_selector->addItems({"a", "b"});
    }
};

class ControlStore : public ::testing::Test {
  protected:
    QTemporaryDir folder_;
    // Uses folder_, so it has to be declared after it: members are initialised in the order of
    // their declaration.
    QString file_ = folder_.filePath("config.abc");
};

TEST_F(ControlStore, WorkedExamplesReachTheFileByteForByte) {
    SampleWindow sample;
    sample.add_box->setChecked(true);
    sample.minimum->setText("2\"3");
    // The box holds plain LF breaks, and each is stored as the token "><br><", so the value stays
    // on one line of the file.
    sample.custom->setPlainText("1+1*3=\n6+(  )=\n5×23+39-10=");
    sample.row_height->setCurrentIndex(2);
    // Only the four controls of the examples.
    const QString others = "编辑框_备注|选择框_题目字体加粗|组合框_普通";

    // The count includes the excluded box: two check boxes are found and one is written. The edit
    // boxes give 3 with two written, the selectors 2 with one.
    EXPECT_EQ(save_check_boxes(sample.window.get(), file_, others), 2);
    // Each save keeps the sections already in the file and adds its own at the end, so the order
    // of these three calls is the order of the sections below.
    EXPECT_EQ(save_edit_boxes(sample.window.get(), file_, others), 3);
    EXPECT_EQ(save_selectors(sample.window.get(), file_, others), 2);

    // The literals are split where a digit follows a hex escape, since the escape would otherwise
    // take it in. The selector's value ends with its index and text, "2<|>20", after the thirteen
    // entries.
    const QByteArray expected =
        "[\xD1\xA1\xD4\xF1\xBF\xF2]\r\n"                  // [选择框]
        "\xD1\xA1\xD4\xF1\xBF\xF2_\xBC\xD3=\xD5\xE6\r\n"  // 选择框_加=真
        "[\xB1\xE0\xBC\xAD\xBF\xF2]\r\n"                  // [编辑框]
        "\xB1\xE0\xBC\xAD\xBF\xF2_\xD7\xEE\xD0\xA1\xD6\xB5=2#\xD2\xFD\xBA\xC5"
        "3\r\n"  // 编辑框_最小值=2#引号3
        "\xB1\xE0\xBC\xAD\xBF\xF2_\xD7\xD4\xB6\xA8\xD2\xE5\xCC\xE2\xD0\xCD="
        "1+1*3=><br><6+(  )=><br><5\xA1\xC1"
        "23+39-10=\r\n"                   // 编辑框_自定义题型=…
        "[\xD7\xE9\xBA\xCF\xBF\xF2]\r\n"  // [组合框]
        "\xD7\xE9\xBA\xCF\xBF\xF2_\xC9\xE8\xD6\xC3\xD0\xD0\xB8\xDF="
        "10<|>0<||>15<|>0<||>20<|>0<||>25<|>0<||>30<|>0<||>35<|>0<||>40<|>0<||>50<|>0<||>"
        "60<|>0<||>70<|>0<||>80<|>0<||>90<|>0<||>100<|>0<||>2<|>20\r\n";
    EXPECT_EQ(read_bytes(file_), expected);
}

TEST_F(ControlStore, EveryKindComesBackWithoutRunningHandlers) {
    {
        // The block destroys the first window before the second is built, so the values can only
        // come back through the file.
        SampleWindow before;
        before.add_box->setChecked(true);
        before.bold_box->setChecked(false);
        before.minimum->setText("7");
        // Holds an empty line and quotes, so two break tokens in a row and the quote token both
        // have to survive the round trip.
        before.custom->setPlainText("3+4=\n\n\"5\"-1=");
        before.notes->setPlainText("a\nb");
        // The usual entries are replaced so that the test shows the list itself being restored.
        // The new window starts with thirteen entries and has to end up with these two.
        before.row_height->clear();
        before.row_height->addItems({"x", "y"});
        before.row_height->setItemData(1, 42);
        before.row_height->setCurrentIndex(1);
        before.plain_selector->setCurrentIndex(1);
        save_check_boxes(before.window.get(), file_);
        save_edit_boxes(before.window.get(), file_);
        save_selectors(before.window.get(), file_);
    }
    SampleWindow after;
    // The stored state is unchecked, so the box starts checked here. Otherwise a load that did
    // nothing would pass.
    after.bold_box->setChecked(true);
    int handler_runs = 0;
    const auto count = [&] { ++handler_runs; };
    // Connected only after the window is set up, so what is counted comes from the loads alone.
    // Restoring a selector also empties and refills its list, which would normally announce a
    // changed index by itself.
    QObject::connect(after.add_box, &QCheckBox::toggled, count);
    QObject::connect(after.bold_box, &QCheckBox::toggled, count);
    QObject::connect(after.minimum, &QLineEdit::textChanged, count);
    QObject::connect(after.custom, &QPlainTextEdit::textChanged, count);
    QObject::connect(after.row_height, &QComboBox::currentIndexChanged, count);
    QObject::connect(after.plain_selector, &QComboBox::currentIndexChanged, count);

    EXPECT_EQ(load_check_boxes(after.window.get(), file_), 2);
    EXPECT_EQ(load_edit_boxes(after.window.get(), file_), 3);
    EXPECT_EQ(load_selectors(after.window.get(), file_), 2);

    EXPECT_EQ(handler_runs, 0);
    EXPECT_TRUE(after.add_box->isChecked());
    EXPECT_FALSE(after.bold_box->isChecked());
    EXPECT_EQ(after.minimum->text(), "7");
    EXPECT_EQ(after.custom->toPlainText(), "3+4=\n\n\"5\"-1=");
    EXPECT_EQ(after.notes->toPlainText(), "a\nb");
    ASSERT_EQ(after.row_height->count(), 2);
    EXPECT_EQ(after.row_height->itemText(1), "y");
    EXPECT_EQ(after.row_height->itemData(1).toInt(), 42);
    EXPECT_EQ(after.row_height->currentIndex(), 1);
    EXPECT_EQ(after.row_height->current_text(), "y");
    EXPECT_EQ(after.plain_selector->currentIndex(), 1);

    const QByteArray bytes = read_bytes(file_);
    // Equal counts mean that every LF in the file is the second half of a CR LF.
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));  // no line break inside a value
}

TEST_F(ControlStore, ControlsAreVisitedInCreationOrder) {
    // Both containers exist before either gets a child, and the later one is filled first:
    // creation order is b, then a, though a's container comes first in the tree.
    QWidget window;
    auto* tabs = new QTabWidget(&window);
    auto* page_one = new QWidget(tabs);
    auto* page_two = new QWidget(tabs);
    tabs->addTab(page_one, "1");
    tabs->addTab(page_two, "2");
    // The box goes into a group that is made only now, on the second page. Its place in the widget
    // tree is after a's page, yet its line has to come first.
    add<QCheckBox>(new QGroupBox(page_two), "b");
    add<QCheckBox>(page_one, "a");
    auto* detached_page = new QWidget;  // built apart, joins the window when added
    add<QCheckBox>(detached_page, "c");
    tabs->addTab(detached_page, "3");
    // The dialog is a child of the window in the object tree, so a plain search for children would
    // find its check box as well.
    add<QCheckBox>(new QDialog(&window), "in_a_child_window");  // that window's own control

    save_check_boxes(&window, file_);
    // All boxes are unchecked, and BC D9 is 假. The dialog's box does not appear.
    EXPECT_EQ(read_bytes(file_), QByteArray("[\xD1\xA1\xD4\xF1\xBF\xF2]\r\n"
                                            "b=\xBC\xD9\r\na=\xBC\xD9\r\nc=\xBC\xD9\r\n"));
}

TEST_F(ControlStore, ExcludedNamesAreSkippedButCountedAndMatchedExactly) {
    SampleWindow sample;
    write_bytes(file_, "");
    // The second name is only the beginning of 组合框_设置行高. Exclusion compares whole names, so that
    // selector must still be written.
    EXPECT_EQ(save_selectors(sample.window.get(), file_, "组合框_普通|组合框_设置"), 2);
    const QByteArray bytes = read_bytes(file_);
    EXPECT_TRUE(bytes.contains("\xD7\xE9\xBA\xCF\xBF\xF2_\xC9\xE8\xD6\xC3\xD0\xD0\xB8\xDF="));
    EXPECT_FALSE(bytes.contains("\xD7\xE9\xBA\xCF\xBF\xF2_\xC6\xD5\xCD\xA8"));  // 组合框_普通
}

TEST_F(ControlStore, HandWrittenValuesAndEdgeTexts) {
    // GBK of: [选择框] 选择框_加=1, [编辑框] 编辑框_最小值 and 编辑框_自定义题型 with typed
    // tokens, [组合框] 组合框_设置行高 without any "<||>" and 组合框_普通 empty.
    write_bytes(file_,
                "[\xD1\xA1\xD4\xF1\xBF\xF2]\r\n"
                "\xD1\xA1\xD4\xF1\xBF\xF2_\xBC\xD3=1\r\n"
                "[\xB1\xE0\xBC\xAD\xBF\xF2]\r\n"
                "\xB1\xE0\xBC\xAD\xBF\xF2_\xD7\xEE\xD0\xA1\xD6\xB5=a><br><b#\xD2\xFD\xBA\xC5"
                "c\r\n"
                "\xB1\xE0\xBC\xAD\xBF\xF2_\xD7\xD4\xB6\xA8\xD2\xE5\xCC\xE2\xD0\xCD=x><br><y\r\n"
                "[\xD7\xE9\xBA\xCF\xBF\xF2]\r\n"
                "\xD7\xE9\xBA\xCF\xBF\xF2_\xC9\xE8\xD6\xC3\xD0\xD0\xB8\xDF=2<|>20\r\n"
                "\xD7\xE9\xBA\xCF\xBF\xF2_\xC6\xD5\xCD\xA8=\r\n");
    SampleWindow sample;
    load_check_boxes(sample.window.get(), file_);
    load_edit_boxes(sample.window.get(), file_);
    load_selectors(sample.window.get(), file_);
    EXPECT_TRUE(sample.add_box->isChecked());
    EXPECT_EQ(sample.minimum->text(), "a\r\nb\"c");  // a single-line box keeps CR LF
    // The same stored token comes back as a plain LF in a multi-line box, because its document
    // keeps line breaks, not CR LF pairs.
    EXPECT_EQ(sample.custom->toPlainText(), "x\ny");
    // "2<|>20" has no "<||>", so it describes a selector without entries. The thirteen from the
    // window are cleared, the index 2 is dropped to -1, and only the text 20 is kept.
    EXPECT_EQ(sample.row_height->count(), 0);
    EXPECT_EQ(sample.row_height->currentIndex(), -1);
    EXPECT_EQ(sample.row_height->current_text(), "20");
    EXPECT_EQ(sample.plain_selector->count(), 2);  // an empty value leaves it alone
    EXPECT_EQ(sample.plain_selector->currentIndex(), 0);

    // Stored again unchanged, the single-line box's CR LF is a line break token again.
    save_edit_boxes(sample.window.get(), file_);
    EXPECT_TRUE(
        read_bytes(file_).contains("=a><br><b#\xD2\xFD\xBA\xC5"
                                   "c\r\n"));
}

TEST_F(ControlStore, CorruptOrMissingFileLeavesTheDefaults) {
    static constexpr char kDamaged[] = "\xFF\xFE\x00\x01garbage\n[\x81]\n=\n\x81\x81=\x81";
    // The damaged text holds a NUL, so its length is passed along, less the literal's closing NUL.
    // The other case is a file that exists but is empty.
    for (const QByteArray& bytes : {QByteArray(kDamaged, sizeof kDamaged - 1), QByteArray()}) {
        write_bytes(file_, bytes);
        SampleWindow sample;
        // Differs from a new check box's state, so a load that wrongly reset the box would be
        // seen.
        sample.add_box->setChecked(true);
        sample.minimum->setText("2");
        load_check_boxes(sample.window.get(), file_);
        load_edit_boxes(sample.window.get(), file_);
        load_selectors(sample.window.get(), file_);
        EXPECT_TRUE(sample.add_box->isChecked());
        EXPECT_EQ(sample.minimum->text(), "2");
        EXPECT_EQ(sample.row_height->count(), kRowHeights.size());
    }
    // Not const, because the functions take the path by reference and fill it in when it is empty.
    QString missing = folder_.filePath("nowhere/config.abc");
    SampleWindow sample;
    EXPECT_EQ(load_check_boxes(sample.window.get(), missing), 2);
    // Nothing can be written as the folder is missing, yet the result is 2. The number tells how
    // many controls were found, not whether the file was saved.
    EXPECT_EQ(save_check_boxes(sample.window.get(), missing), 2);
    EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(ControlStore, EmptyPathFallsBackToSetsoftIniBesideTheProgram) {
    const QString data = QCoreApplication::applicationDirPath() + "/data";
    // Remembered so that the clean-up at the end does not remove a folder that was there before
    // the test.
    const bool data_existed = QDir(data).exists();
    const QString fallback = data + "/setsoft.ini";
    // A file left by an earlier run could hold the same values and hide a save that wrote nothing.
    QFile::remove(fallback);

    SampleWindow sample;
    sample.add_box->setChecked(true);
    QString file;
    EXPECT_EQ(save_check_boxes(sample.window.get(), file), 2);
    // The caller's empty path has been replaced by the one really used, so later calls with the
    // same variable go to the same file.
    EXPECT_EQ(file, fallback);
    EXPECT_TRUE(QFile::exists(fallback));

    SampleWindow restored;
    QString again;
    // Loading resolves an empty path in the same way as saving, which is what lets the two meet in
    // one file.
    load_check_boxes(restored.window.get(), again);
    EXPECT_EQ(again, fallback);
    EXPECT_TRUE(restored.add_box->isChecked());

    QFile::remove(fallback);
    if (!data_existed)
        QDir().rmdir(data);
}

TEST_F(ControlStore, InnerWidgetsOfCompoundControlsAndNamelessOnesAreNotStored) {
    QWidget window;
    auto* editable = add<QComboBox>(&window, "组合框_可编辑");
    editable->setEditable(true);
    // The line edit inside the selector gets a name of its own, so that it is left out for being
    // an inner part and not for lacking a name.
    editable->lineEdit()->setObjectName("inner");
    add<QSpinBox>(&window, "spin");
    new QLineEdit(&window);  // no name, no key
    auto* named = add<QLineEdit>(&window, "edit");

    // Only the box named edit counts. Inner and nameless boxes are not counted at all, unlike
    // excluded ones.
    EXPECT_EQ(save_edit_boxes(&window, file_), 1);
    EXPECT_EQ(save_selectors(&window, file_), 1);
    named->setText("changed");
    editable->setEditText("typed");
    save_edit_boxes(&window, file_);
    save_selectors(&window, file_);
    // One '=' for the edit box and one for the selector. The second round of saves replaced both
    // lines; had it added new ones, there would be four.
    EXPECT_EQ(read_bytes(file_).count("="), 2);
}

TEST_F(ControlStore, HalfAMegabytePastedIntoABoxKeepsEverySettingReadable) {
    // Each line takes ten bytes stored, so the 10 239 bytes a value may keep end inside the
    // line-break token of line 1 024.
    QString pasted;
    // Five characters a line in the box, but ten bytes in the file: four for the sum and six for
    // the break token.
    while (pasted.size() < (1 << 19))
        pasted += "1+1=\n";
    {
        SampleWindow sample;
        sample.add_box->setChecked(true);
        sample.minimum->setText("7");
        sample.custom->setPlainText(pasted);
        save_check_boxes(sample.window.get(), file_);
        save_edit_boxes(sample.window.get(), file_);
    }
    SampleWindow restored;
    load_check_boxes(restored.window.get(), file_);
    load_edit_boxes(restored.window.get(), file_);
    EXPECT_TRUE(restored.add_box->isChecked());
    EXPECT_EQ(restored.minimum->text(), "7");
    const QString kept = restored.custom->toPlainText();
    // By the numbers, 1 023 lines take 10 230 bytes and leave nine: "1+1=" and five bytes of a
    // six-byte token, which the cut drops. The lower bound shows that the long value was shortened
    // and not thrown away.
    EXPECT_GT(kept.size(), 1000);
    // Whole up to the cut: no piece of a line-break or quote token is left at its end.
    EXPECT_TRUE(pasted.startsWith(kept)) << kept.right(20).toStdString();
}

TEST(SelectorBoxText, KeepsItsTextWithoutEntriesAndDoesNotChooseByItself) {
    SelectorBox box;
    // Sets a text while the list is empty, as when a stored selector had no entries.
    box.set_current_text("打印机甲");
    EXPECT_EQ(box.current_text(), "打印机甲");
    box.addItems({"a", "b"});
    // An ordinary drop-down selects its first entry as soon as entries arrive. Here that would
    // replace the kept text with "a".
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_EQ(box.current_text(), "打印机甲");
    box.setCurrentIndex(1);
    // Choosing an entry ends the kept text's role: from then on the text is that of the entry.
    EXPECT_EQ(box.current_text(), "b");

    SelectorBox plain;  // without a kept text it behaves as any drop-down
    plain.addItems({"a", "b"});
    EXPECT_EQ(plain.currentIndex(), 0);
    EXPECT_EQ(plain.current_text(), "a");
}

}  // namespace
}  // namespace qinghe
