// The main window: its form, first run, restoring and saving, and the two buttons.
#include "app/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <map>
#include <memory>

#include "app/about_picture.h"
#include "app/main_window_pages.h"
#include "core/app_context.h"
#include "generators/generator_registry.h"
#include "ui/selector_box.h"

namespace qinghe {
namespace {

// Names, captions and texts in these tests are UTF-8 literals, so they pass through here before
// they are compared with what Qt returns.
QString qt(const char* text) {
    return QString::fromUtf8(text);
}

// Each test gets its own folder, context and registry. Windows opened one after another within a
// test share them, so a second window reads the file that the first one left.
class MainWindowTest : public ::testing::Test {
  protected:
    // The sink is set before the window is shown; from then on a batch made by a button is counted
    // and kept for the test to read. The sink holds the fixture's pointer, so the window must not
    // outlive the fixture.
    std::unique_ptr<MainWindow> open_window() {
        auto window = std::make_unique<MainWindow>(context_, registry_, file_);
        window->set_batch_sink([this](Batch batch) {
            ++print_windows_;
            shown_ = std::move(batch);
        });
        // Events that showing the window has queued are handled here, so that callers read sizes
        // and places after the form has been laid out.
        window->show();
        QApplication::processEvents();
        return window;
    }

    // The search goes down through all nested children of the given widget. A missing or wrongly
    // typed control is recorded as a failure, but null still comes back, so a test that has to
    // stop there needs its own ASSERT.
    template <typename Control>
    static Control* control(const QWidget* window, const char* name) {
        auto* found = window->findChild<Control*>(qt(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Opened without the text flag, so the GBK bytes and the CRLF line ends arrive unconverted. A
    // file that is missing or can't be opened gives an empty array.
    QByteArray saved_bytes() const {
        QFile file(file_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The order of declaration matters: the data path is built from the folder and the file path
    // from the data path. QTemporaryDir creates only the outer folder, so "data" does not exist
    // until something makes it.
    QTemporaryDir folder_;
    QString data_ = folder_.filePath("data");
    QString file_ = data_ + "/config.abc";
    AppContext context_;
    GeneratorRegistry registry_;
    // The count tells "no batch" from "one batch", as shown_ holds only the latest one and starts
    // out default-constructed.
    int print_windows_ = 0;
    Batch shown_;
};

TEST_F(MainWindowTest, WindowAndTabControlHaveTheirTitlesPlacesAndPages) {
    auto window = open_window();
    EXPECT_EQ(window->windowTitle(), qt("青禾算盘V1.8"));
    EXPECT_EQ(window->size(), QSize(900, 750));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(window->pos(), QPoint(50, 50));

    QTabWidget* tabs = window->tabs();
    EXPECT_EQ(tabs->objectName(), qt("高级选择夹"));
    EXPECT_EQ(tabs->geometry(), QRect(8, 8, 880, 704));
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    // The order is part of the check, since other tests reach pages by index: 0 is the drill page,
    // 9 is 题库, 10 is 自定义题型 and 11 is the last one.
    EXPECT_EQ(titles,
              QStringList({qt("四则运算"), qt("学龄前"), qt("一年级"), qt("二年级"), qt("三年级"),
                           qt("四年级"), qt("五年级"), qt("六年级"), qt("组卷"), qt("题库"),
                           qt("自定义题型"), qt("关于【表格不显示请看这里】")}));
    EXPECT_EQ(tabs->currentIndex(), 0);
}

TEST_F(MainWindowTest, FirstRunMakesTheDataFolderAndShowsTheFormDefaults) {
    ASSERT_FALSE(QDir(data_).exists());
    auto window = open_window();
    EXPECT_TRUE(QDir(data_).exists());
    EXPECT_FALSE(QFile::exists(file_));  // nothing is written before the window closes

    // Page 1 as the form defines it; places of top-level rows are in tab-control
    // coordinates, as on the platform's tab pages, nested ones inside their group box.
    const struct {
        // The object name, by which the control is looked up on the page.
        const char* name;
        // The exact class name from the meta-object, with its namespace where it has one, as in
        // qinghe::SelectorBox.
        const char* kind;
        // The object name of the group box that must be the direct parent; an empty string means
        // the page itself.
        const char* container;
        const char* text;  // caption, default text, or selector entries and chosen entry
        QRect place;
    } rows[] = {
        {"分组框1", "QGroupBox", "", "难度设置", {8, 32, 864, 56}},
        {"编辑框_n元运算", "QLineEdit", "分组框1", "4", {16, 24, 32, 20}},
        {"标签1", "QLabel", "分组框1", "元运算", {72, 24, 40, 24}},
        {"分组框2", "QGroupBox", "", "运算符设置", {8, 96, 864, 56}},
        {"选择框_加", "QCheckBox", "分组框2", "+ 真", {16, 24, 40, 24}},
        {"选择框_减", "QCheckBox", "分组框2", "- 真", {56, 24, 40, 24}},
        {"选择框_乘", "QCheckBox", "分组框2", "× 假", {96, 24, 40, 24}},
        {"选择框_除", "QCheckBox", "分组框2", "÷ 假", {136, 24, 40, 24}},
        {"分组框3", "QGroupBox", "", "数字范围设置", {8, 160, 864, 56}},
        {"标签2",
         "QLabel",
         "分组框3",
         "数字范围         到             答案范围         以内",
         {16, 24, 328, 24}},
        {"编辑框_最小值", "QLineEdit", "分组框3", "2", {72, 24, 40, 20}},
        {"编辑框_最大值", "QLineEdit", "分组框3", "99", {136, 24, 40, 20}},
        {"编辑框_答案范围", "QLineEdit", "分组框3", "1000", {264, 24, 40, 20}},
        {"分组框4", "QGroupBox", "", "输出设置", {8, 224, 864, 56}},
        {"标签3", "QLabel", "分组框4", "出题数量         题", {16, 24, 120, 24}},
        {"组合框_出题数量",
         "qinghe::SelectorBox",
         "分组框4",
         "10|20|30|40|50|60|70|80|90|100 100",
         {68, 27, 48, 20}},
        {"标签5", "QLabel", "分组框4", "每列显示         题", {152, 24, 120, 24}},
        {"组合框_每列显示题目数量",
         "qinghe::SelectorBox",
         "分组框4",
         "10|15|20|25|30|35|40|50 25",
         {200, 27, 48, 20}},
        {"分组框5", "QGroupBox", "", "附加设置", {8, 288, 864, 192}},
        {"选择框_排除小数减大数",
         "QCheckBox",
         "分组框5",
         "排除小数减大数(只适用于加减运算) 假",
         {16, 24, 216, 24}},
        {"选择框_题目不重复", "QCheckBox", "分组框5", "题目不重复 假", {16, 48, 216, 24}},
        {"选择框_每步不超过范围", "QCheckBox", "分组框5", "每步不超过范围 假", {16, 72, 216, 24}},
        {"按钮_出题", "QPushButton", "", "出题(&C)", {8, 488, 80, 32}},
    };
    QWidget* page = window->tabs()->widget(0);
    // One table drives all the checks: each row is found by name, its visible state is folded into
    // one string, and its place is compared in the coordinates its container calls for.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto* widget = control<QWidget>(page, row.name);
        // This ends the whole test at the first missing control, because the lines below
        // dereference the pointer.
        ASSERT_NE(widget, nullptr);
        EXPECT_STREQ(widget->metaObject()->className(), row.kind);
        QString text;
        // The casts are tried one after another, and one that doesn't fit gives null and leaves
        // the text alone. A control of none of these kinds would leave it empty and fail the
        // comparison.
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            text = group->title();
        if (auto* label = qobject_cast<QLabel*>(widget))
            text = label->text();
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            text = edit->text();
        if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            // The state is appended to the caption: a checked box captioned "+" becomes "+ 真", an
            // unchecked "×" becomes "× 假".
            text = box->text() + (box->isChecked() ? qt(" 真") : qt(" 假"));
        }
        if (auto* button = qobject_cast<QPushButton*>(widget))
            text = button->text();
        if (auto* selector = qobject_cast<SelectorBox*>(widget)) {
            QStringList entries;
            for (int i = 0; i < selector->count(); ++i)
                entries << selector->itemText(i);
            // The entries are joined with bars, then a space and the chosen entry follow, so
            // "10|15|20|25|30|35|40|50 25" stands for eight entries with 25 chosen.
            text = entries.join(u'|') + " " + selector->current_text();
        }
        EXPECT_EQ(text, qt(row.text));
        if (*row.container) {
            EXPECT_EQ(widget->parentWidget()->objectName(), qt(row.container));
            EXPECT_EQ(widget->geometry(), row.place);
        } else {
            EXPECT_EQ(widget->parentWidget(), page);
            // A top-level control's own geometry is relative to its page, which is itself placed
            // inside the tab control. Mapping the control's origin to the tab control adds that
            // offset, which the table's places include.
            EXPECT_EQ(QRect(widget->mapTo(window->tabs(), QPoint()), widget->size()), row.place);
        }
    }
}

TEST_F(MainWindowTest, OtherOwnPagesHoldTheirControls) {
    auto window = open_window();
    QTabWidget* tabs = window->tabs();

    // The search starts at page 9 rather than at the window, so finding the list also proves which
    // page it is on.
    auto* bank = control<QTreeWidget>(tabs->widget(9), "超级列表框1");
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->columnCount(), 3);
    EXPECT_EQ(bank->headerItem()->text(2), qt("题型"));
    EXPECT_EQ(bank->columnWidth(2), 150);
    EXPECT_EQ(bank->topLevelItemCount(), 0);
    EXPECT_EQ(QRect(bank->mapTo(tabs, QPoint()), bank->size()), QRect(8, 32, 864, 664));

    QWidget* custom_page = tabs->widget(10);
    auto* custom = control<QPlainTextEdit>(custom_page, "编辑框_自定义题型");
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(custom->toPlainText(), qt("1+1*3=\n6+(  )=\n5×23+39-10="));
    EXPECT_EQ(custom->parentWidget()->objectName(), qt("分组框6"));
    auto* numbers = control<QTreeWidget>(custom_page, "超级列表框2");
    ASSERT_NE(numbers, nullptr);
    EXPECT_EQ(numbers->columnCount(), 4);

    QWidget* about = tabs->widget(11);
    auto* lines = control<QLabel>(about, "标签4");
    ASSERT_NE(lines, nullptr);
    // Splitting at line breaks gives one part more than there are breaks, so seven lines mean six
    // breaks.
    EXPECT_EQ(lines->text().split(u'\n').size(), 7);
    auto* link = control<QLabel>(about, kHyperlinkName);
    ASSERT_NE(link, nullptr);
    // The address has to appear twice in the label's rich text: here as the words the user reads,
    // and below as the link target.
    EXPECT_TRUE(link->text().contains(qt("论坛地址：") + qt(kForumAddress)));
    EXPECT_TRUE(link->text().contains(qt("href=\"") + qt(kForumAddress) + "\""));
    auto* notice = control<QLabel>(about, "标签6");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->text(), qt("表格打不开请右键使用管理员身份运行"));
    auto* picture = control<QLabel>(about, "图片框1");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->size(), QSize(600, 256));
    // The pixmap keeps its own size, three columns and one row more than the label that shows it,
    // which is why the two sizes are checked apart.
    EXPECT_EQ(picture->pixmap().size(), QSize(603, 257));
}

// Stands in for the desktop's browser.
class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    // A list rather than the last address alone, so that an address opened twice would show up in
    // the comparison.
    QList<QUrl> opened;
  public slots:
    // This has to remain a slot with this name and a QUrl parameter, because QDesktopServices
    // calls it by the name given to setUrlHandler.
    void open(const QUrl& url) { opened.append(url); }
};

TEST_F(MainWindowTest, HyperlinkOpensTheForumThreadInTheBrowser) {
    auto window = open_window();
    UrlCatcher browser;
    // The handler is registered for one scheme only, so the forum address must begin with https
    // for the catcher to receive it.
    QDesktopServices::setUrlHandler("https", &browser, "open");
    auto* link = control<QLabel>(window.get(), kHyperlinkName);
    ASSERT_NE(link, nullptr);
    // Emitting the label's signal takes the place of a mouse click on the link, so the test
    // needn't know where the link is drawn.
    emit link->linkActivated(qt(kForumAddress));
    // The registration is process-wide, while the catcher is a local object, so it is taken back
    // before the test ends.
    QDesktopServices::unsetUrlHandler("https");
    EXPECT_EQ(browser.opened, QList<QUrl>({QUrl(qt(kForumAddress))}));
}

TEST(AboutPicture, IsDrawnAtItsSizeWithMoreThanOneColour) {
    const QImage picture = draw_about_picture();
    EXPECT_EQ(picture.size(), QSize(kAboutPictureWidth, kAboutPictureHeight));
    // The corner pixel serves as the background colour that all samples are compared with.
    const QRgb background = picture.pixel(0, 0);
    int other = 0;
    // Every third pixel of every third row is sampled, about a ninth of the picture. Each sample
    // that differs from the corner adds one, so a picture in a single colour would count 0.
    for (int y = 0; y < picture.height(); y += 3) {
        for (int x = 0; x < picture.width(); x += 3)
            other += picture.pixel(x, y) != background;
    }
    EXPECT_GT(other, 1000);
}

TEST_F(MainWindowTest, ChangedValuesComeBackInTheNextWindowAndTheFileMatches) {
    {
        // The inner block destroys the first window before the second is opened, so the control
        // values can come back only by way of the file. The context lives on through both.
        auto window = open_window();
        QWidget* w = window.get();
        control<QLineEdit>(w, "编辑框_n元运算")->setText("3");
        control<QCheckBox>(w, "选择框_加")->setChecked(false);
        control<QCheckBox>(w, "选择框_乘")->setChecked(true);
        control<QCheckBox>(w, "选择框_排除小数减大数")->setChecked(true);
        control<QCheckBox>(w, "选择框_题目不重复")->setChecked(true);
        control<QCheckBox>(w, "选择框_每步不超过范围")->setChecked(true);
        EXPECT_EQ(context_.state.dealing, Dealing::distinct);
        // The quotation mark is there on purpose: in the file it has to be replaced by a marker,
        // and on loading it has to turn back into the same character.
        control<QLineEdit>(w, "编辑框_最小值")->setText("2\"3");
        control<QLineEdit>(w, "编辑框_最大值")->setText("50");
        control<QLineEdit>(w, "编辑框_答案范围")->setText("500");
        // Selectors are set by index, counted from 0: index 2 of 10|20|30|… is 30, and index 0 of
        // the next one is 10.
        control<SelectorBox>(w, "组合框_出题数量")->setCurrentIndex(2);
        control<SelectorBox>(w, "组合框_每列显示题目数量")->setCurrentIndex(0);
        control<QPlainTextEdit>(w, "编辑框_自定义题型")->setPlainText("7+8=\n9-(  )=4");
        // Leaving from the last page gives the later check for page 0 its meaning.
        window->tabs()->setCurrentIndex(11);
        // Closing is what writes the file, so the bytes must be read after this.
        window->close();
    }
    const QByteArray bytes = saved_bytes();
    // 编辑框_最小值=2#引号3 and 编辑框_自定义题型=7+8=><br><9-(  )=4, in GBK.
    EXPECT_TRUE(
        bytes.contains("\r\n\xB1\xE0\xBC\xAD\xBF\xF2_\xD7\xEE\xD0\xA1\xD6\xB5=2#"
                       "\xD2\xFD\xBA\xC5"
                       "3\r\n"));
    EXPECT_TRUE(
        bytes.contains("\r\n\xB1\xE0\xBC\xAD\xBF\xF2_\xD7\xD4\xB6\xA8\xD2\xE5\xCC\xE2"
                       "\xD0\xCD=7+8=><br><9-(  )=4\r\n"));
    // Four operator boxes and three extra ones make seven. Counting both words keeps the total
    // independent of which boxes are checked.
    EXPECT_EQ(bytes.count("=\xD5\xE6\r\n") + bytes.count("=\xBC\xD9\r\n"), 7);  // 真 / 假
    // One separator for each entry, 10 + 8 = 18; separators only between the entries would come to
    // 9 + 7 = 16.
    EXPECT_EQ(bytes.count("<||>"), 18);  // ten and eight entries
    // Three section heads, seven check boxes, five edit boxes and two selectors make 17 lines. The
    // total also shows that the two-line custom text takes up a single line in the file.
    EXPECT_EQ(bytes.count('\n'), 3 + 7 + 5 + 2);

    auto window = open_window();
    QWidget* w = window.get();
    EXPECT_EQ(control<QLineEdit>(w, "编辑框_n元运算")->text(), "3");
    EXPECT_FALSE(control<QCheckBox>(w, "选择框_加")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(w, "选择框_减")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(w, "选择框_乘")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(w, "选择框_排除小数减大数")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(w, "选择框_题目不重复")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(w, "选择框_每步不超过范围")->isChecked());
    EXPECT_EQ(context_.state.dealing, Dealing::distinct);  // restored, the catalog rows follow
    EXPECT_EQ(control<QLineEdit>(w, "编辑框_最小值")->text(), "2\"3");
    EXPECT_EQ(control<SelectorBox>(w, "组合框_出题数量")->current_text(), "30");
    EXPECT_EQ(control<SelectorBox>(w, "组合框_每列显示题目数量")->current_text(), "10");
    EXPECT_EQ(control<QPlainTextEdit>(w, "编辑框_自定义题型")->toPlainText(), "7+8=\n9-(  )=4");
    EXPECT_EQ(window->tabs()->currentIndex(), 0);  // the current page is not remembered

    // The restored page is also taken through the conversion that turns its texts and boxes into
    // drill settings.
    const DrillSettings settings = drill_settings_from(window->drill_page_values());
    EXPECT_EQ(settings.numbers, 3);
    // Plus was unchecked, minus kept its default and times was checked, which leaves "-*".
    EXPECT_EQ(settings.operators, "-*");
    EXPECT_EQ(settings.minimum, 2);  // "2\"3" reads up to its first non-digit
    EXPECT_EQ(settings.maximum, 50);
    EXPECT_EQ(settings.answer_bound, 500);
    EXPECT_EQ(settings.question_count, 30);
    EXPECT_EQ(settings.questions_per_column, 10);
    EXPECT_TRUE(settings.reorder_subtractions);
    EXPECT_TRUE(settings.bound_steps);
    EXPECT_EQ(settings.dealing, Dealing::distinct);
}

// A settings file written before 每步不超过范围 existed has no line for it: every value it
// holds comes back, the box stays unchecked, and saving only adds the box's line.
TEST_F(MainWindowTest, SettingsFileWithoutTheStepBoxLoadsAsItWas) {
    // 选择框_每步不超过范围=…, in GBK.
    static constexpr char kStepBoxKey[] =
        "\xD1\xA1\xD4\xF1\xBF\xF2_\xC3\xBF\xB2\xBD\xB2\xBB\xB3\xAC\xB9\xFD\xB7\xB6\xCE\xA7=";
    // Cuts the line from its key up to and including its CRLF; the 2 is the length of that line
    // end. The array is passed by value, so the caller's bytes stay whole. EXPECT is used because
    // ASSERT can't return from a lambda that yields a value; without the key the bytes come back
    // unchanged.
    const auto without_step_box = [](QByteArray bytes) {
        const qsizetype at = bytes.indexOf(kStepBoxKey);
        EXPECT_GE(at, 0);
        if (at >= 0)
            bytes.remove(at, bytes.indexOf("\r\n", at) + 2 - at);
        return bytes;
    };
    {
        auto window = open_window();
        // Two values are moved off their defaults, so that a load which fell back to the defaults
        // would be noticed.
        control<QCheckBox>(window.get(), "选择框_排除小数减大数")->setChecked(true);
        control<QLineEdit>(window.get(), "编辑框_答案范围")->setText("20");
        window->close();
    }
    const QByteArray older = without_step_box(saved_bytes());
    {
        // The block closes the file, and so flushes it, before the window below reads it.
        QFile file(file_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(older);
    }
    auto window = open_window();
    EXPECT_TRUE(control<QCheckBox>(window.get(), "选择框_排除小数减大数")->isChecked());
    EXPECT_EQ(control<QLineEdit>(window.get(), "编辑框_答案范围")->text(), "20");
    EXPECT_FALSE(control<QCheckBox>(window.get(), "选择框_每步不超过范围")->isChecked());
    EXPECT_FALSE(drill_settings_from(window->drill_page_values()).bound_steps);
    window->close();
    const QByteArray saved = saved_bytes();
    EXPECT_TRUE(saved.contains(QByteArray(kStepBoxKey) + "\xBC\xD9\r\n"));  // 假
    // With the added line taken out again, the rest must match byte for byte, which covers the
    // order of the lines as well as their values.
    EXPECT_EQ(without_step_box(saved), older);
}

TEST_F(MainWindowTest, DamagedSettingsFileLeavesTheDefaults) {
    // The file is written before any window has been opened, so the test has to make the folder
    // itself.
    QDir().mkpath(data_);
    {
        QFile file(file_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // [选择框] with a broken value, a stray NUL and a selector value of garbage.
        static constexpr char kDamaged[] =
            "\xFF\xFE\x00garbage\n[\xD1\xA1\xD4\xF1\xBF\xF2]\n"
            "\xD1\xA1\xD4\xF1\xBF\xF2_\xBC\xD3=\x81\n"
            "[\xD7\xE9\xBA\xCF\xBF\xF2]\n\x81\x40\x81";
        // The length is given explicitly because the text contains a NUL, where a plain C string
        // would end. Subtracting 1 leaves out the literal's own terminator.
        file.write(QByteArray(kDamaged, sizeof kDamaged - 1));
    }
    context_.state.dealing = Dealing::distinct;  // left by an earlier window
    auto window = open_window();
    EXPECT_TRUE(control<QCheckBox>(window.get(), "选择框_加")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(window.get(), "选择框_题目不重复")->isChecked());
    // Opening the window must bring the shared state in line with the unchecked box, replacing the
    // value set above.
    EXPECT_EQ(context_.state.dealing, Dealing::as_drawn);
    EXPECT_EQ(control<SelectorBox>(window.get(), "组合框_出题数量")->current_text(), "100");
    EXPECT_EQ(control<QLineEdit>(window.get(), "编辑框_答案范围")->text(), "1000");
}

// Needs no window, as the conversion works on plain page values.
TEST(DrillPageSettings, NumbersGoThroughToIntAndOperatorsKeepTheirOrder) {
    DrillPageValues page;
    page.numbers = " 5";
    // Divide is set before add, yet "+/" is expected: the order of the operators is fixed and
    // doesn't follow the order of setting.
    page.divide = true;
    page.add = true;
    page.minimum = "abc";
    page.maximum = "-7";
    page.answer_bound = "１２";  // full-width digits fold like any other number text
    const DrillSettings settings = drill_settings_from(page);
    EXPECT_EQ(settings.numbers, 5);
    EXPECT_EQ(settings.operators, "+/");
    // Text without a leading number gives 0 instead of an error, while a sign is read, as the -7
    // below shows.
    EXPECT_EQ(settings.minimum, 0);
    EXPECT_EQ(settings.maximum, -7);
    EXPECT_EQ(settings.answer_bound, 12);
    EXPECT_EQ(settings.question_count, 0);  // no chosen entry
    EXPECT_EQ(drill_settings_from({}).operators, "");
}

// Closes the message box the next event-loop turn brings up and keeps its texts.
struct MessageBoxCatcher {
    QString caption;
    QString text;
    // Must be called before the click, because a modal box holds the click up in its own event
    // loop, and the zero timer fires inside that loop. If no message box is active at that moment,
    // both texts stay empty, which the successful drill tests check for.
    void arm() {
        QTimer::singleShot(0, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                caption = box->windowTitle();
                text = box->text();
                // Accepting ends the box's event loop, so that the click can return to the test.
                box->accept();
            }
        });
    }
};

TEST_F(MainWindowTest, RefusedSettingsShowTheMessageAndOpenNothing) {
    auto window = open_window();
    // Times and divide start out unchecked, so clearing these two leaves no operator at all, and
    // the drill is refused.
    for (const char* name : {"选择框_加", "选择框_减"}) {
        control<QCheckBox>(window.get(), name)->setChecked(false);
    }
    MessageBoxCatcher catcher;
    catcher.arm();
    control<QPushButton>(window.get(), "按钮_出题")->click();
    EXPECT_EQ(catcher.caption, qt("信息："));
    EXPECT_FALSE(catcher.text.isEmpty());
    EXPECT_EQ(print_windows_, 0);
    // A refusal must leave the shared context as it was: no questions on the worksheet and no
    // layout waiting.
    EXPECT_TRUE(context_.worksheet.empty());
    EXPECT_FALSE(context_.state.layout_pending);
}

TEST_F(MainWindowTest, DrillButtonShowsTheFourOperationsBatch) {
    auto window = open_window();
    control<SelectorBox>(window.get(), "组合框_出题数量")->setCurrentIndex(1);          // 20
    control<SelectorBox>(window.get(), "组合框_每列显示题目数量")->setCurrentIndex(0);  // 10
    MessageBoxCatcher catcher;  // a refusal would otherwise block the test
    catcher.arm();
    control<QPushButton>(window.get(), "按钮_出题")->click();
    // An empty text means that no message box was caught, so the settings were accepted.
    EXPECT_EQ(catcher.text, QString());
    EXPECT_EQ(print_windows_, 1);
    EXPECT_EQ(shown_.shape, SheetShape::drill);
    EXPECT_EQ(shown_.records.size(), 20u);
    EXPECT_EQ(shown_.question_count, 20);
    EXPECT_EQ(shown_.questions_per_column, 10);
}

// 题目不重复 on the drill: one number of 1 to 5 has five questions, so twenty show each four
// times and none right after itself.
TEST_F(MainWindowTest, DrillDealsDistinctWithTheBoxOn) {
    auto window = open_window();
    QWidget* w = window.get();
    control<QLineEdit>(w, "编辑框_n元运算")->setText("1");
    control<QLineEdit>(w, "编辑框_最小值")->setText("1");
    control<QLineEdit>(w, "编辑框_最大值")->setText("5");
    control<SelectorBox>(w, "组合框_出题数量")->setCurrentIndex(1);  // 20
    control<QCheckBox>(w, "选择框_题目不重复")->setChecked(true);
    MessageBoxCatcher catcher;
    catcher.arm();
    control<QPushButton>(w, "按钮_出题")->click();
    // Stops here on a refusal, before the loop looks at records that were never dealt.
    ASSERT_EQ(catcher.text, QString());
    ASSERT_EQ(shown_.records.size(), 20u);
    std::map<std::string, int> times;
    for (std::size_t i = 0; i < shown_.records.size(); ++i) {
        ++times[shown_.records[i].question];
        // The first record has no predecessor to compare with. The check matters where one round
        // of five meets the next: equal counts alone would still allow the same question on both
        // sides.
        if (i > 0) {
            EXPECT_NE(shown_.records[i].question, shown_.records[i - 1].question);
        }
    }
    // Comparing the whole map covers three things at once: no question outside 1 to 5, none
    // missing, and 20 / 5 = 4 of each.
    EXPECT_EQ(times,
              (std::map<std::string, int>{{"1=", 4}, {"2=", 4}, {"3=", 4}, {"4=", 4}, {"5=", 4}}));
}

TEST_F(MainWindowTest, CustomTemplateButtonChangesNothing) {
    auto window = open_window();
    control<QPushButton>(window.get(), "按钮1")->click();
    // Gives anything the click may have queued a chance to run, so that the checks below don't
    // pass merely because they came too early.
    QApplication::processEvents();
    EXPECT_EQ(print_windows_, 0);
    EXPECT_TRUE(context_.worksheet.empty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(control<QPlainTextEdit>(window.get(), "编辑框_自定义题型")->toPlainText(),
              qt("1+1*3=\n6+(  )=\n5×23+39-10="));
}

}  // namespace
}  // namespace qinghe

#include "main_window_test.moc"
#include "support/settle_events.h"

namespace qinghe {
namespace {

// The window on a display, grabbed to the PNG named by QINGHE_SCREENSHOT (docs/main_window.png
// is made so: xvfb-run -a with QT_QPA_PLATFORM=xcb).
TEST_F(MainWindowTest, ScreenshotOfTheDrillPage) {
    // An unset variable and an empty one both read as empty, so an ordinary test run skips this
    // and writes no picture.
    const QByteArray target = qgetenv("QINGHE_SCREENSHOT");
    if (target.isEmpty())
        GTEST_SKIP() << "QINGHE_SCREENSHOT names the PNG to write";
    // The program's form face (main.cpp), which the labels' runs of spaces are made for.
    QFont face(QStringLiteral("Noto Sans Mono CJK SC"));
    // The hint steers Qt to another fixed-width face where the named one isn't installed.
    face.setStyleHint(QFont::TypeWriter);
    // A size in pixels rather than points, so the text doesn't change with the display's DPI.
    face.setPixelSize(12);
    auto window = open_window();
    window->setFont(face);
    // The font is changed after the window is already shown, so the events this causes have to be
    // handled before the grab.
    testing::settle_events(500);
    const QImage shot = window->grab().toImage();
    ASSERT_TRUE(shot.save(QString::fromLocal8Bit(target), "PNG"));
    // The grabbed image is measured in device pixels. At a ratio of 1.5 it would be 1350 × 1125,
    // and dividing gives the form's 900 × 750 again.
    EXPECT_EQ(shot.size() / shot.devicePixelRatio(), QSize(900, 750));
}

// A file where the settings folder should be: closing says once that the settings were
// not saved, and the file is left as it was.
TEST_F(MainWindowTest, ASettingsSaveThatFailsIsSaidOnceOnClosing) {
    // An ordinary file takes the very path of the settings folder, so the folder can't be created
    // and no settings file can be opened beneath it.
    QFile blocker(data_);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.write("not a folder");
    blocker.close();
    auto window = open_window();
    control<QLineEdit>(window.get(), "编辑框_最大值")->setText("50");
    QStringList said;
    // A repeating timer, unlike the one-shot catcher above: a second message would be answered and
    // counted too, rather than leaving the test hanging.
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&said] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            said << box->text();
            box->close();
        }
    });
    // Started before the close, which doesn't return while the message box is waiting for an
    // answer.
    answerer.start(10);
    window->close();
    // An ASSERT, because the next line reads the first element, which must exist. On failure all
    // caught texts are printed.
    ASSERT_EQ(said.size(), 1) << said.join(u'|').toStdString();
    // Only the beginning is compared; what follows the opening quotation mark is left unchecked.
    EXPECT_TRUE(said[0].startsWith(qt("设置没有保存：无法写入“"))) << said[0].toStdString();
    ASSERT_TRUE(blocker.open(QIODevice::ReadOnly));
    // The same QFile object is reopened for reading, to show that the failed save neither replaced
    // nor shortened the blocking file.
    EXPECT_EQ(blocker.readAll(), QByteArray("not a folder"));
}

}  // namespace
}  // namespace qinghe
