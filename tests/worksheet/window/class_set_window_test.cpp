// The print window's class set: the group "班级套题", its stored values, and the set going
// to the preview, the workbook and the PDF.
#include <sys/stat.h>

#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <atomic>
#include <fstream>

#include "core/random_engine.h"
#include "settings/profile_file.h"
#include "window_fixture.h"
#include "worksheet/print/no_print_server.h"

namespace qinghe::testing {
namespace {

// Builds a worksheet from its seed alone: each call starts a fresh engine, so the same seed gives
// the same 30 sums. The tests rely on this when they make a batch again to tell what the window's
// sheet should show.
Batch seeded_batch(std::uint64_t seed) {
    RandomEngine random(seed);
    Batch batch;
    for (int i = 0; i < 30; ++i) {
        // Both numbers are drawn in statements of their own, which fixes the order of the draws,
        // and are kept because each goes into the question and the answer: 123 and 456 give
        // "123+456=" and "579".
        const int a = random_between(random, 100, 999);
        const int b = random_between(random, 100, 999);
        batch.records.push_back({"", to_text(a) + "+" + to_text(b) + "=", to_text(a + b), ""});
    }
    batch.question_count = 30;
    batch.shape = SheetShape::grade;
    return batch;
}

// Every test here starts with seeded_batch as its maker and 30 questions pending. A test that
// needs another maker replaces batch_maker after SetUp() and before open().
class ClassSetWindow : public PrintWindowTest {
  protected:
    void SetUp() override {
        PrintWindowTest::SetUp();
        // No socket is made at this path, so the window's CUPS calls find no server, whatever the
        // machine itself runs. The base SetUp() has to come first, since the path is built from
        // the fixture's folder.
        cupsSetServer(folder.filePath(QStringLiteral("no-cupsd.sock")).toLocal8Bit().constData());
        batch_maker = seeded_batch;
        pend_grade(30);
    }
    void TearDown() override {
        // Null gives CUPS its default server back, so the setting does not leak into later tests
        // of the same process.
        cupsSetServer(nullptr);
        PrintWindowTest::TearDown();
    }
};

// Works in two rounds: the first window shows the defaults, takes new values and closes; then the
// settings file and a second window must both show those values.
TEST_F(ClassSetWindow, TheGroupSitsBelowTheSheetAndItsValuesAreStored) {
    {
        auto window = open();
        auto* group = child<QGroupBox>(window.get(), "班级套题");
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->title(), QStringLiteral("班级套题"));
        // geometry() is relative to a widget's parent, so this check and the next one mean
        // something only while the group and the frame are placed directly in the window.
        EXPECT_GE(group->geometry().top(),
                  window->findChild<QWidget*>("外形框1")->geometry().bottom());
        EXPECT_LE(group->geometry().bottom(), window->height());
        EXPECT_EQ(child<QLineEdit>(window.get(), "编辑框_份数")->text(), QStringLiteral("1"));
        EXPECT_FALSE(child<QCheckBox>(window.get(), "选择框_答案另页")->isChecked());
        EXPECT_TRUE(
            child<QPlainTextEdit>(window.get(), "编辑框_学生名单")->toPlainText().isEmpty());
        EXPECT_EQ(child<QPushButton>(window.get(), "按钮_导出PDF")->text(),
                  QStringLiteral("导出PDF(&F)"));
        child<QLineEdit>(window.get(), "编辑框_份数")->setText(QStringLiteral("3"));
        child<QCheckBox>(window.get(), "选择框_答案另页")->setChecked(true);
        child<QPlainTextEdit>(window.get(), "编辑框_学生名单")
            ->setPlainText(QStringLiteral("张三\n李四"));
        // The window is closed and then destroyed at the end of the block, before the file is
        // read, so the values below come from disk and not from a living widget.
        window->done(0);
    }
    const ProfileFile saved = ProfileFile::load(QFile::encodeName(settings_file()).toStdString());
    EXPECT_EQ(saved.value("编辑框", "编辑框_份数"), "3");
    EXPECT_EQ(saved.value("选择框", "选择框_答案另页"), "真");
    // Only the key's presence is checked, as the list spans two lines and its stored form is the
    // file's own matter. The second window's text below proves that the line break survives.
    EXPECT_TRUE(saved.value("编辑框", "编辑框_学生名单").has_value());

    pend_grade(30);
    auto window = open();
    EXPECT_EQ(child<QLineEdit>(window.get(), "编辑框_份数")->text(), QStringLiteral("3"));
    EXPECT_TRUE(child<QCheckBox>(window.get(), "选择框_答案另页")->isChecked());
    EXPECT_EQ(child<QPlainTextEdit>(window.get(), "编辑框_学生名单")->toPlainText(),
              QStringLiteral("张三\n李四"));
}

// The file is saved before open() with two keys only. The keys it lacks show as their defaults, a
// count of 1 and an unticked box, and closing the window writes them beside the two old ones,
// which keep their values.
TEST_F(ClassSetWindow, ASettingsFileOfTodayLoadsAndGainsTheNewKeysOnSave) {
    ProfileFile today;
    today.set_value("编辑框", "编辑框_页边距上", "30");
    today.set_value("选择框", "选择框_隐藏序号", "真");
    ASSERT_TRUE(today.save(QFile::encodeName(settings_file()).toStdString()));
    {
        auto window = open();
        EXPECT_EQ(child<QLineEdit>(window.get(), "编辑框_页边距上")->text(), QStringLiteral("30"));
        EXPECT_TRUE(child<QCheckBox>(window.get(), "选择框_隐藏序号")->isChecked());
        EXPECT_EQ(child<QLineEdit>(window.get(), "编辑框_份数")->text(), QStringLiteral("1"));
        window->done(0);
    }
    const ProfileFile saved = ProfileFile::load(QFile::encodeName(settings_file()).toStdString());
    EXPECT_EQ(saved.value("编辑框", "编辑框_页边距上"), "30");
    EXPECT_EQ(saved.value("编辑框", "编辑框_份数"), "1");
    EXPECT_EQ(saved.value("选择框", "选择框_答案另页"), "假");
}

// Four lines with one blank make three names, so three sheets come out although the count box is
// left alone. The PDF is exported first and the workbook second, which is why opened[0] and
// opened[1] stand for them below.
TEST_F(ClassSetWindow, TheSetGoesToTheWorkbookAndThePdfWithItsAnswerPages) {
    auto window = open();
    child<QPlainTextEdit>(window.get(), "编辑框_学生名单")
        ->setPlainText(QStringLiteral("张三\n\n李四\n王五"));
    child<QCheckBox>(window.get(), "选择框_答案另页")->setChecked(true);
    window->export_pdf();
    window->export_workbook();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_TRUE(opened[0].endsWith(QStringLiteral("2019_12_5_14_03_09.pdf")))
        << opened[0].toStdString();
    // The view now shows the set's first sheet, named and with its seed.
    EXPECT_NE(window->sheet().cell_text(1, 1).find("姓名：张三 "), std::string::npos);
    // Sheets are numbered from 1, both in the foot line and in the seed made for each.
    EXPECT_EQ(window->sheet().cell_text(1, 2),
              "第1份 种子 " + std::to_string(set_sheet_seed(8812734, 1)));

    QProcess info;
    // waitForFinished() also returns false when the program could not be started, which is how a
    // missing pdfinfo shows.
    info.start(QStringLiteral("pdfinfo"), {opened[0]});
    if (!info.waitForFinished(30000) || info.exitStatus() != QProcess::NormalExit)
        GTEST_SKIP() << "poppler-utils is not installed";
    // Each pupil's sheet, then the keys of all three on pages of their own.
    int pages = 0;
    for (const SheetControl* sheet : window->pages_to_print(false))
        pages += sheet->print_page_count();
    // Three pupils' sheets of at least one page each and at least one page of keys make four.
    EXPECT_GE(pages, 4);
    // The spaces before the number and the line end after it keep a count of 4 from matching 14 or
    // 40.
    EXPECT_TRUE(info.readAllStandardOutput().contains(
        QStringLiteral("Pages:           %1\n").arg(pages).toUtf8()));

    QProcess dump;
    // With -c, sys.argv[0] is "-c" itself, so the workbook's path arrives as sys.argv[1]. The
    // script prints one sheet name a line.
    dump.start(QStringLiteral("/usr/bin/python3"),
               {QStringLiteral("-c"),
                QStringLiteral("import sys, xlrd\n"
                               "for s in xlrd.open_workbook(sys.argv[1]).sheets(): print(s.name)"),
                opened[1]});
    ASSERT_TRUE(dump.waitForFinished(30000));
    if (dump.exitCode() != 0)
        GTEST_SKIP() << "python3-xlrd is not installed";
    // print() ends the last name with a line break too; skipping empty parts drops the empty piece
    // after it.
    EXPECT_EQ(QString::fromUtf8(dump.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
              (QStringList{"第1份 张三", "第2份 李四", "第3份 王五", "答案"}));
}

TEST_F(ClassSetWindow, TheViewShowsTheSetsFirstSheetOnceTheCountIsGiven) {
    auto window = open();
    EXPECT_EQ(window->sheet().cell_text(2, 2), "1+1=");
    auto* count = child<QLineEdit>(window.get(), "编辑框_份数");
    count->setText(QStringLiteral("4"));
    // setText() does not emit editingFinished, so the signal a user's Return would cause is sent
    // by hand.
    emit count->editingFinished();
    EXPECT_EQ(window->sheet().cell_text(1, 2),
              "第1份 种子 " + std::to_string(set_sheet_seed(8812734, 1)));
    // The foot line takes row 2, so the first question moves from row 2 to row 3. The batch is
    // made again from the first sheet's seed for comparison.
    EXPECT_EQ(window->sheet().cell_text(2, 3),
              seeded_batch(set_sheet_seed(8812734, 1)).records[0].question);
    // The option handlers act on the sheet shown.
    child<QCheckBox>(window.get(), "选择框_隐藏序号")->click();
    EXPECT_TRUE(window->sheet().column_hidden(1));
}

// With a count of 3, the first seed still gives a batch and the second throws. One refused sheet
// must stop the whole set, so no file is opened.
TEST_F(ClassSetWindow, ASheetTheDrillRefusesIsToldAndNothingIsPrinted) {
    // The drill found its first worksheet, but its settings find too few questions for the
    // set's second seed.
    const std::uint64_t refused_seed = set_sheet_seed(8812734, 2);
    batch_maker = [refused_seed](std::uint64_t seed) {
        // The exact comparison below lets only the first text, the Chinese one, reach the message
        // box; the English one must not show.
        if (seed == refused_seed)
            throw BatchRefused("试了10000次，只找到3道题。", "only 3 questions in 10000 tries");
        return seeded_batch(seed);
    };
    auto window = open();
    child<QLineEdit>(window.get(), "编辑框_份数")->setText(QStringLiteral("3"));
    QString told;
    when_modal_appears([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            told = box->text();
    });
    // The message box runs its own event loop inside this call, so the watcher has to be in place
    // before it.
    window->export_pdf();
    EXPECT_EQ(told, QStringLiteral("班级套题没有生成：试了10000次，只找到3道题。"));
    EXPECT_TRUE(opened.isEmpty());
}

// Replaces the count through key events, as a user would. Unlike setText(), these pass the box's
// validator and have no effect on a disabled box. Return finishes the edit.
void type_count(QLineEdit* count, const char* text) {
    QTest::keyClick(count, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(count, QString::fromUtf8(text));
    QTest::keyClick(count, Qt::Key_Return);
}

TEST_F(ClassSetWindow, ACommandAtWorkTakesNoOtherCommandBeforeItIsDone) {
    // Counts each call of the maker, atomically, so the total holds even if batches are made on
    // several threads.
    std::atomic<int> batches_made{0};
    batch_maker = [&batches_made](std::uint64_t seed) {
        ++batches_made;
        return seeded_batch(seed);
    };
    auto window = open();
    window->show();
    auto* count = child<QLineEdit>(window.get(), "编辑框_份数");
    type_count(count, "100");
    QTest::mouseClick(child<QCheckBox>(window.get(), "选择框_答案另页"), Qt::LeftButton);
    // One batch for each of the hundred sheets and no more: ticking the answer pages must not make
    // the set again.
    ASSERT_EQ(batches_made, 100);

    // The moment the preview's layout is at work, the user types another count.
    bool typed = false;
    QTimer typist;
    QObject::connect(&typist, &QTimer::timeout, [&] {
        if (!typed && window->findChild<QProgressDialog*>(QStringLiteral("套题进度"))) {
            // Set before typing, because the keys may run events that fire this timer again;
            // otherwise the count could be typed twice.
            typed = true;
            type_count(count, "3");
        }
    });
    typist.start(1);
    int pages_previewed = 0;
    QTimer closer;
    // The preview blocks the click below until it is closed, so this timer reads its page count
    // and then closes it. The title is checked because another modal window, such as a progress
    // dialog, may be up first.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->windowTitle() == QStringLiteral("打印预览")) {
            if (auto* preview = modal->findChild<QPrintPreviewWidget*>())
                pages_previewed = preview->pageCount();
            modal->close();
        }
    });
    closer.start(10);
    QTest::mouseClick(child<QPushButton>(window.get(), "按钮_打印预览"), Qt::LeftButton);

    // Without this, the checks below would also pass if the keys had never been typed.
    EXPECT_TRUE(typed);
    EXPECT_EQ(batches_made, 100) << "a set was made while the preview was laid out";
    EXPECT_EQ(count->text(), QStringLiteral("100"));
    // The hundred sheets, then their keys: a few pages, not a hundred.
    int keys_pages = 0;
    const std::vector<SheetControl*> laid_out = window->pages_to_print(false);
    int question_pages = 0;
    // The last entry holds the keys and those before it the question sheets. The conditional picks
    // which total grows: of 101 entries, indexes 0 to 99 add to question_pages and index 100 to
    // keys_pages.
    for (std::size_t i = 0; i < laid_out.size(); ++i)
        (i + 1 < laid_out.size() ? question_pages : keys_pages) += laid_out[i]->print_page_count();
    EXPECT_LE(keys_pages, 20);
    EXPECT_EQ(pages_previewed, question_pages + keys_pages);
    EXPECT_EQ(window->sheet().cell_text(1, 2),
              "第1份 种子 " + std::to_string(set_sheet_seed(8812734, 1)));
}

TEST_F(ClassSetWindow, OneSheetWithoutASetIsPrintedAsBefore) {
    // An empty function takes the place of the maker from SetUp(), leaving the window nothing to
    // make a set with.
    batch_maker = {};
    auto window = open();
    const std::string heading = window->sheet().cell_text(1, 1);
    window->export_pdf();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(window->sheet().cell_text(1, 1), heading);
    EXPECT_EQ(window->sheet().cell_text(2, 2), "1+1=");  // no foot line: the questions follow
}

// Runs 载入名单 as a user does: picks `path` in the file dialog and reads the message box
// that follows, if one does.
QString load_names_from(QWidget* window, const QString& path) {
    QString said;
    QTimer poll;
    // The click below returns only when its dialogs are done, so this timer acts from inside their
    // event loops, on whichever window is on top. With no modal window both casts give null and
    // nothing happens. If no message box comes, the returned text stays empty.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            // The name typed into the dialog's file-name box.
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
            // QFileDialog's own accept() is protected; called through QDialog it is public, and
            // being virtual it still runs the file dialog's version.
            static_cast<QDialog*>(dialog)->accept();  // as its open button does
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            said = box->text();
            box->close();
        }
    });
    poll.start(10);
    window->findChild<QPushButton*>(QStringLiteral("按钮_载入名单"))->click();
    return said;
}

bool has_latin_word(const QString& text, const QString& path) {
    // Only the file's name and the names of encodings stand in Latin letters in a Chinese
    // message.
    QString rest = text;
    // Only the full path is cut, so a message giving just a bare name such as many.txt would count
    // as Latin.
    rest.remove(path);
    for (const char* name : {"UTF-8", "UTF-16", "GBK", "U+10FFFF", "MB"})
        rest.remove(QString::fromLatin1(name));
    // Two letters in a row make a word, so a single letter passes. "第2行不是有效的 UTF-8" has none left
    // once the encoding is cut, while a system text such as "No such file" would match.
    return rest.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}")));
}

TEST_F(ClassSetWindow, ARefusedOrEmptyListLeavesTheListAsItWasAndSaysWhyInChinese) {
    auto window = open();
    auto* names = child<QPlainTextEdit>(window.get(), "编辑框_学生名单");
    names->setPlainText(QStringLiteral("甲\n乙"));
    const auto file = [&](const char* name, const std::string& bytes) {
        const QString path = folder.filePath(QString::fromUtf8(name));
        // Binary mode keeps the bytes as given, line ends included. The temporary stream closes at
        // the end of this statement, so the file is complete before its path is returned.
        std::ofstream(QFile::encodeName(path).toStdString(), std::ios::binary) << bytes;
        return path;
    };
    const QString pipe = folder.filePath(QStringLiteral("pipe"));
    // Opening a pipe that has no writer for reading would normally block, so the loader must turn
    // it away without waiting on it.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    std::string many;
    for (int i = 1; i <= 101; ++i)
        many += "学生" + std::to_string(i) + "\n";
    // Each file fails for a reason of its own: two are not regular files, one has bad bytes on its
    // second line, one holds only blanks, and one has a name more than the hundred allowed.
    // /dev/zero has no end, so reading it whole would never finish.
    const std::pair<QString, QString> refused[] = {
        {pipe, QStringLiteral("不是普通文件")},
        {QStringLiteral("/dev/zero"), QStringLiteral("不是普通文件")},
        {file("overlong.txt", "张三\n李\xC0\xAF四\n"), QStringLiteral("第2行不是有效的 UTF-8")},
        {file("empty.txt", "\r\n \r\n"), QStringLiteral("里没有名字")},
        {file("many.txt", many), QStringLiteral("名单里有101个名字，一套最多100份")},
    };
    for (const auto& [path, reason] : refused) {
        const QString said = load_names_from(window.get(), path);
        EXPECT_TRUE(said.contains(reason)) << said.toStdString();
        EXPECT_FALSE(has_latin_word(said, path)) << said.toStdString();
        EXPECT_EQ(names->toPlainText(), QStringLiteral("甲\n乙")) << path.toStdString();
    }
    // A list saved as "Unicode" text replaces it.
    const QString unicode =
        file("unicode.txt", std::string("\xFF\xFE\x20\x5F\x09\x4E\r\0\n\0\x4E\x67\xDB\x56", 14));
    // An empty result means that no message box followed the file dialog.
    EXPECT_EQ(load_names_from(window.get(), unicode), QString());
    EXPECT_EQ(names->toPlainText(), QStringLiteral("张三\n李四"));
    EXPECT_NE(window->sheet().cell_text(1, 1).find("姓名：张三 "), std::string::npos);
}

TEST_F(ClassSetWindow, TheCountBoxHoldsNoMoreSheetsThanASetMakes) {
    auto window = open();
    auto* count = child<QLineEdit>(window.get(), "编辑框_份数");
    // Selecting all first lets the first accepted key replace the old text. The events carry the
    // character as text with no key code, which is enough for a line edit, and sendEvent() handles
    // each before returning, so they can live on the stack.
    const auto type = [&](const QString& keys) {
        count->setFocus();
        count->selectAll();
        for (const QChar key : keys) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(key));
            QApplication::sendEvent(count, &press);
        }
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(count, &enter);
    };
    type(QStringLiteral("1000"));
    EXPECT_EQ(count->text(), QStringLiteral("100"));
    // Too large a count ends at the limit, not at the digits that would still fit, such as 25.
    type(QStringLiteral("250"));
    EXPECT_EQ(count->text(), QStringLiteral("100"));
    // The letter is dropped and the digit after it still counts.
    type(QStringLiteral("x7"));
    EXPECT_EQ(count->text(), QStringLiteral("7"));
    EXPECT_EQ(window->set_request()->sheet_count(), 7);
    // Closed before the file is edited, as closing writes the settings and would otherwise put the
    // window's own count over the 1000.
    window->done(0);

    // A count stored beyond the bound comes back as the most a set makes.
    ProfileFile stored = ProfileFile::load(QFile::encodeName(settings_file()).toStdString());
    stored.set_value("编辑框", "编辑框_份数", "1000");
    ASSERT_TRUE(stored.save(QFile::encodeName(settings_file()).toStdString()));
    pend_grade(30);
    auto again = open();
    EXPECT_EQ(child<QLineEdit>(again.get(), "编辑框_份数")->text(), QStringLiteral("100"));
}

// The names go straight into the box here, not through a file, so the limit has to be applied at
// export as well, with the same message as for a loaded list.
TEST_F(ClassSetWindow, MoreNamesThanASetMakesAreRefusedWithTheLimit) {
    auto window = open();
    QStringList many;
    for (int i = 1; i <= 101; ++i)
        many << QStringLiteral("学生%1").arg(i);
    child<QPlainTextEdit>(window.get(), "编辑框_学生名单")->setPlainText(many.join(u'\n'));
    QString said;
    when_modal_appears([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            said = box->text();
    });
    window->export_pdf();
    EXPECT_TRUE(said.contains(QStringLiteral("名单里有101个名字，一套最多100份")))
        << said.toStdString();
    EXPECT_TRUE(opened.isEmpty());
}

}  // namespace
}  // namespace qinghe::testing
