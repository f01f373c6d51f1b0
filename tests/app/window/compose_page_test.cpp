// The 组卷 page walked by keyboard alone: rows added from a catalog page, counts and points
// set, sections reordered and removed, a recipe saved and loaded in a later window, and 预览
// handing on the paper, or refusing a section that cannot be made.
#include "app/compose_page.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <memory>

#include "app/main_window.h"
#include "catalog/catalog.h"
#include "core/app_context.h"
#include "settings/profile_file.h"
#include "settings/recipe_store.h"
#include "support/settle_events.h"

namespace qinghe {
namespace {

QString qt(const char* text) {
    return QString::fromUtf8(text);
}

const std::string kSums = "一年级_上册_口算练习_5以内的加法_2";

class ComposePageTest : public ::testing::Test {
  protected:
    std::unique_ptr<MainWindow> open_window() {
        auto window = std::make_unique<MainWindow>(context_, registry_, file_);
        window->set_batch_sink([this](Batch batch) { shown_.push_back(std::move(batch)); });
        window->show();
        window->activateWindow();
        QApplication::processEvents();
        return window;
    }

    // The key goes to the widget that has the focus, as a keyboard's would.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key, modifiers);
        QApplication::processEvents();
    }
    // The whole text in one key press, as an input method commits it.
    static void type(const QString& text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(QApplication::focusWidget(), &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(QApplication::focusWidget(), &release);
        QApplication::processEvents();
    }
    // Tab until the control named so has the focus, as a keyboard user goes along a page.
    static void tab_to(const char* name) {
        for (int i = 0; i < 300 && QApplication::focusWidget()->objectName() != qt(name); ++i)
            press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget()->objectName(), qt(name)) << "Tab never reaches it";
    }
    static void click_by_keyboard(const char* button) {
        tab_to(button);
        press(Qt::Key_Space);
    }
    static void set_number(const char* box, const char* digits) {
        tab_to(box);
        press(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), digits);
        QApplication::processEvents();
    }
    static void show_page(MainWindow& window, const char* title) {
        QTabWidget* tabs = window.tabs();
        for (int i = 0; i < tabs->count() && tabs->tabText(tabs->currentIndex()) != qt(title); ++i)
            QTest::keyClick(tabs, Qt::Key_Tab, Qt::ControlModifier);
        QApplication::processEvents();
        ASSERT_EQ(tabs->tabText(tabs->currentIndex()), qt(title));
    }
    // Answers the next message box, keeping its text.
    void answer_message_boxes() {
        auto* answerer = new QTimer(QApplication::instance());
        QObject::connect(answerer, &QTimer::timeout, [this, answerer] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                said_ << box->text();
                box->accept();
                answerer->deleteLater();
            }
        });
        answerer->start(10);
    }

    QTemporaryDir folder_;
    QString file_ = folder_.filePath("data/config.abc");
    AppContext context_;
    GeneratorRegistry registry_ = make_generator_registry();
    std::vector<Batch> shown_;
    QStringList said_;
};

TEST_F(ComposePageTest, APaperIsComposedSavedAndPreviewedByKeyboardAlone) {
    {
        auto window = open_window();
        show_page(*window, "一年级");
        // The filter finds the row; Tab reaches the list; Down chooses its first row.
        tab_to("编辑框_筛选_一年级");
        type(qt("5以内的加法"));
        tab_to("超级列表框_一年级");
        press(Qt::Key_Down);
        auto* list_view = qobject_cast<QTreeWidget*>(QApplication::focusWidget());
        ASSERT_EQ(list_view->contextMenuPolicy(), Qt::ActionsContextMenu);
        ASSERT_EQ(list_view->actions().size(), 1);
        EXPECT_EQ(list_view->actions().front()->text(), qt("加入组卷"));
        press(Qt::Key_Return, Qt::ControlModifier);  // the context menu's 加入组卷
        EXPECT_TRUE(shown_.empty()) << "adding makes no sheet";
        EXPECT_EQ(window->status_bar()->currentMessage(), qt("“5以内的加法”已加入组卷。"));
        click_by_keyboard("按钮_加入组卷_一年级");  // the page's button adds it again
        show_page(*window, "组卷");
        ComposePage* page = window->compose_page();
        ASSERT_EQ(page->composition().sections.size(), 2u);
        EXPECT_EQ(page->composition().sections[0].key, kSums);

        click_by_keyboard("按钮_加入四则运算");  // the drill, with page 1's settings
        ASSERT_EQ(page->composition().sections.size(), 3u);
        EXPECT_EQ(page->composition().sections[2].key, "四则运算");
        set_number("数值框_题数", "6");
        set_number("数值框_每题分数", "3");
        click_by_keyboard("按钮_组卷上移");  // the drill moves before the second 5以内的加法
        EXPECT_EQ(page->composition().sections[1], (CompositionSection{"四则运算", 6, 3}));
        EXPECT_EQ(page->findChild<QLabel*>(qt("标签_组卷合计"))->text(),
                  qt("共 26 题，满分 18 分"));
        auto* list = page->findChild<QTreeWidget*>(qt(kComposeListName));
        EXPECT_EQ(list->topLevelItem(1)->text(0), qt("二"));
        EXPECT_EQ(list->topLevelItem(1)->text(1), qt("四则运算"));
        EXPECT_EQ(list->topLevelItem(2)->text(2), qt("一年级"));
        click_by_keyboard("按钮_组卷下移");
        click_by_keyboard("按钮_组卷移除");  // the drill, now last, is removed
        ASSERT_EQ(page->composition().sections.size(), 2u);

        tab_to(kComposeTitleName);
        type(qt("单元测验"));
        tab_to(kRecipeNameBoxName);
        type(qt("期中"));
        click_by_keyboard("按钮_保存组卷");
        EXPECT_EQ(window->status_bar()->currentMessage(), qt("组卷“期中”已保存。"));

        click_by_keyboard("按钮_预览组卷");
        ASSERT_EQ(shown_.size(), 1u);
        const Batch& paper = shown_.front();
        EXPECT_EQ(paper.title, "单元测验");
        ASSERT_EQ(paper.sections.size(), 2u);
        EXPECT_EQ(paper.sections[1].heading, "二、5以内的加法");
        EXPECT_EQ(paper.question_count, 20);
        window->close();
    }
    // A later window finds the recipe where it was saved.
    auto window = open_window();
    show_page(*window, "组卷");
    tab_to(kRecipeNameBoxName);
    press(Qt::Key_Down);  // the box offers the recipes kept
    click_by_keyboard("按钮_载入组卷");
    const Composition expected{"单元测验", {{kSums, 10, 0}, {kSums, 10, 0}}};
    EXPECT_EQ(window->compose_page()->composition(), expected);
    click_by_keyboard("按钮_删除组卷");
    const ProfileFile file = ProfileFile::load(file_.toStdString());
    EXPECT_TRUE(recipe_names(file).empty());
    EXPECT_FALSE(file.value("编辑框", kComposeTitleName)) << "the title lives in its recipes";
}

TEST_F(ComposePageTest, ASectionWithoutAGeneratorIsMarkedAndRefusedAtPreview) {
    std::string missing;
    for (int serial = 1; missing.empty(); ++serial)
        if (!is_available(*find_catalog_stage("一年级"), serial, registry_))
            missing = *row_generator_key("一年级", serial);
    ProfileFile file;
    ASSERT_TRUE(store_recipe(file, "旧卷", Composition{"", {{kSums, 5, 0}, {missing, 5, 0}}}));
    QDir().mkpath(folder_.filePath("data"));
    ASSERT_TRUE(file.save(file_.toStdString()));

    auto window = open_window();
    // A row without a generator is not added from its page.
    show_page(*window, "一年级");
    auto* grade_one = window->findChild<QTreeWidget*>(qt("超级列表框_一年级"));
    const int serial = std::stoi(missing.substr(missing.rfind('_') + 1));
    grade_one->setCurrentItem(grade_one->topLevelItem(serial - 1));
    grade_one->setFocus();
    press(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(window->compose_page()->composition().sections.empty());
    EXPECT_TRUE(window->status_bar()->currentMessage().contains(qt("不能加入组卷：")))
        << window->status_bar()->currentMessage().toStdString();
    show_page(*window, "组卷");
    tab_to(kRecipeNameBoxName);
    type(qt("旧卷"));
    click_by_keyboard("按钮_载入组卷");
    ComposePage* page = window->compose_page();
    ASSERT_EQ(page->composition().sections.size(), 2u) << "never left out";
    auto* list = page->findChild<QTreeWidget*>(qt(kComposeListName));
    EXPECT_TRUE(list->topLevelItem(1)->text(5).endsWith(qt("还不能出题，不能组卷。")))
        << list->topLevelItem(1)->text(5).toStdString();
    EXPECT_TRUE(list->topLevelItem(0)->text(5).isEmpty());
    answer_message_boxes();
    click_by_keyboard("按钮_预览组卷");
    EXPECT_TRUE(shown_.empty());
    ASSERT_EQ(said_.size(), 1);
    EXPECT_TRUE(said_[0].startsWith(qt("第二部分：“"))) << said_[0].toStdString();
}

// The 组卷 page on a display with a four-section paper, grabbed to the PNG named by
// QINGHE_SCREENSHOT (docs/compose_page.png is made so: xvfb-run -a with QT_QPA_PLATFORM=xcb).
TEST_F(ComposePageTest, ScreenshotOfTheComposePage) {
    const QByteArray target = qgetenv("QINGHE_SCREENSHOT");
    if (target.isEmpty())
        GTEST_SKIP() << "QINGHE_SCREENSHOT names the PNG to write";
    QFont face(QStringLiteral("Noto Sans Mono CJK SC"));  // the program's form face
    face.setStyleHint(QFont::TypeWriter);
    face.setPixelSize(12);
    auto window = open_window();
    window->setFont(face);
    show_page(*window, "组卷");
    ComposePage* page = window->compose_page();
    for (const char* key :
         {"一年级_上册_口算练习_5以内的加法_2", "一年级_上册_竖式计算_两位数加两位数_不进位加__50",
          "六年级_上册_口算练习_分数乘整数_1", "一年级_上册_单位换算_元_角_分_比大小__58"})
        page->add_section(key);
    const std::pair<int, int> counts[] = {{20, 2}, {4, 5}, {10, 2}, {5, 4}};
    auto* list = page->findChild<QTreeWidget*>(qt(kComposeListName));
    for (int i = 0; i < 4; ++i) {
        list->setCurrentItem(list->topLevelItem(i));
        page->findChild<QSpinBox*>(qt("数值框_题数"))->setValue(counts[i].first);
        page->findChild<QSpinBox*>(qt("数值框_每题分数"))->setValue(counts[i].second);
    }
    page->findChild<QLineEdit*>(qt(kComposeTitleName))->setText(qt("第三单元测验"));
    testing::settle_events(500);
    const QImage shot = window->grab().toImage();
    ASSERT_TRUE(shot.save(QString::fromLocal8Bit(target), "PNG"));
}

}  // namespace
}  // namespace qinghe
