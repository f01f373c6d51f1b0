// Finding a row in the main window's catalogs as a user does: the filter bar above each
// list, and what the status bar says when a chosen row has no generator.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <vector>

#include "app/catalog_list_view.h"
#include "app/main_window.h"
#include "catalog/catalog.h"
#include "core/app_context.h"
#include "generators/generator_registry.h"

namespace qinghe {
namespace {

QString qt(const char* text) {
    return QString::fromUtf8(text);
}

class CatalogFinding : public ::testing::Test {
  protected:
    void SetUp() override {
        window_ =
            std::make_unique<MainWindow>(context_, registry_, folder_.filePath("data/config.abc"));
        window_->set_batch_sink([this](Batch batch) { shown_.push_back(std::move(batch)); });
        window_->show();
        QApplication::processEvents();
    }

    CatalogListView* show_page(const char* title) {
        QTabWidget* tabs = window_->tabs();
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == qt(title))
                tabs->setCurrentIndex(i);
        QApplication::processEvents();
        return window_->findChild<CatalogListView*>(qt("超级列表框_") + qt(title));
    }

    template <typename Control>
    Control* control(const char* name, const char* title) {
        auto* found = window_->findChild<Control*>(qt(name) + qt(title));
        EXPECT_NE(found, nullptr) << name << title;
        return found;
    }

    // Types `text` into the box, one key press for the whole text, as an input method
    // commits it; an empty text clears the box with Ctrl+A and Backspace.
    static void type_into(QLineEdit* box, const QString& text) {
        box->setFocus();
        if (text.isEmpty()) {
            QKeyEvent select_all(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
            QApplication::sendEvent(box, &select_all);
            QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
            QApplication::sendEvent(box, &erase);
        } else {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
            QApplication::sendEvent(box, &key);
        }
        QApplication::processEvents();
    }

    static void press_enter(QWidget* target) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QApplication::processEvents();
    }

    static void double_click_row(CatalogListView* view, int serial) {
        QTreeWidgetItem* item = view->topLevelItem(serial - 1);
        view->scrollToItem(item);
        QApplication::processEvents();
        const QPoint at = view->visualItemRect(item).center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                  QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons buttons =
                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent event(type, at, view->viewport()->mapToGlobal(at), Qt::LeftButton, buttons,
                              Qt::NoModifier);
            QApplication::sendEvent(view->viewport(), &event);
        }
        QApplication::processEvents();
    }

    static std::vector<int> shown_serials(const CatalogListView* view) {
        std::vector<int> serials;
        for (int i = 0; i < view->topLevelItemCount(); ++i)
            if (!view->topLevelItem(i)->isHidden())
                serials.push_back(view->topLevelItem(i)->text(0).toInt());
        return serials;
    }

    QString status() const { return window_->status_bar()->currentMessage(); }

    QTemporaryDir folder_;
    AppContext context_;
    const GeneratorRegistry registry_ = make_generator_registry();
    std::unique_ptr<MainWindow> window_;
    std::vector<Batch> shown_;
};

TEST_F(CatalogFinding, TheFilterShowsTheRowsWhoseNameExampleOrSerialMatch) {
    struct Case {
        const char* stage;
        const char* typed;
        bool available_only;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {"一年级", "进位加法", false, {18, 49}},
        {"一年级", "8+9", false, {18}},     // an example
        {"一年级", "８＋９", false, {18}},  // typed full-width
        {"一年级", "18", false, {18, 61}},  // serial 18, and the example 18-9
        {"一年级", "连加", false, {8, 40, 55}},
        {"一年级", "连加", true, {8, 40, 55}},  // those of them with a generator
        {"五年级", "CM3", false, {31}},         // ()cm3=4.14dm3, either case
        {"一年级", "没有这样的题", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stage) + " " + c.typed);
        CatalogListView* view = show_page(c.stage);
        auto* available = control<QCheckBox>("选择框_只显示功能有效_", c.stage);
        if (available->isChecked() != c.available_only)
            available->click();
        type_into(control<QLineEdit>("编辑框_筛选_", c.stage), QString());
        type_into(control<QLineEdit>("编辑框_筛选_", c.stage), qt(c.typed));
        std::vector<int> expected;
        for (int serial : c.shown)
            if (!c.available_only || is_available(*find_catalog_stage(c.stage), serial, registry_))
                expected.push_back(serial);
        EXPECT_EQ(shown_serials(view), expected);
    }
    // An empty box shows every row; the switch alone the rows with a generator.
    CatalogListView* grade_one = show_page("一年级");
    type_into(control<QLineEdit>("编辑框_筛选_", "一年级"), QString());
    EXPECT_EQ(shown_serials(grade_one).size(), 96u);
    control<QCheckBox>("选择框_只显示功能有效_", "一年级")->click();
    EXPECT_EQ(shown_serials(grade_one).size(),
              available_serials(*find_catalog_stage("一年级"), registry_).size());
}

TEST_F(CatalogFinding, EnterInTheFilterRunsTheOneRowLeftAndAHiddenRowIsNotChosen) {
    CatalogListView* view = show_page("二年级");
    view->setCurrentItem(view->topLevelItem(0));  // 两位数加两位数(不进位)
    auto* box = control<QLineEdit>("编辑框_筛选_", "二年级");
    type_into(box, qt("有余数"));
    EXPECT_TRUE(view->selectedItems().isEmpty()) << "the chosen row went out of sight";
    press_enter(view);
    EXPECT_TRUE(shown_.empty());

    type_into(box, qt("的除法"));  // 有余数的除法: rows 63 and 80
    control<QCheckBox>("选择框_只显示功能有效_", "二年级")->click();
    std::vector<int> available;
    for (int serial : {63, 80})
        if (is_available(*find_catalog_stage("二年级"), serial, registry_))
            available.push_back(serial);
    ASSERT_EQ(shown_serials(view), available);
    type_into(box, QString());
    type_into(box, qt("13÷4"));  // row 63's example alone
    ASSERT_EQ(shown_serials(view), std::vector<int>{63});
    press_enter(box);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(context_.state.selected_row.serial, "63");
}

TEST_F(CatalogFinding, ARowWithoutGeneratorSaysSoInTheStatusBar) {
    double_click_row(show_page("学龄前"), 52);
    EXPECT_TRUE(shown_.empty());
    EXPECT_EQ(status(), qt("“山”（学龄前第52行）不能出题：青禾太懒了还没写"));

    // A row that makes its sheet leaves nothing said.
    CatalogListView* view = show_page("一年级");
    double_click_row(view, 18);
    EXPECT_EQ(shown_.size(), 1u);
    EXPECT_EQ(status(), QString());

    // Enter says the same as a double click.
    CatalogListView* preschool = show_page("学龄前");
    preschool->setCurrentItem(preschool->topLevelItem(51));
    press_enter(preschool);
    EXPECT_EQ(status(), qt("“山”（学龄前第52行）不能出题：青禾太懒了还没写"));
    EXPECT_EQ(shown_.size(), 1u);

    // The filter and the switch are not kept for the next start.
    control<QLineEdit>("编辑框_筛选_", "一年级")->setText(qt("加法"));
    control<QCheckBox>("选择框_只显示功能有效_", "一年级")->setChecked(true);
    window_->close();
    window_ =
        std::make_unique<MainWindow>(context_, registry_, folder_.filePath("data/config.abc"));
    EXPECT_EQ(control<QLineEdit>("编辑框_筛选_", "一年级")->text(), QString());
    EXPECT_FALSE(control<QCheckBox>("选择框_只显示功能有效_", "一年级")->isChecked());
    EXPECT_EQ(shown_serials(window_->findChild<CatalogListView*>(qt("超级列表框_一年级"))).size(),
              96u);
}

// The 一年级 page on a display, filtered by 进位 after a double click on a row without a
// generator, grabbed to the PNG named by QINGHE_SCREENSHOT (docs/grade_one_tab.png is made
// so: xvfb-run -a with QT_QPA_PLATFORM=xcb).
TEST_F(CatalogFinding, ScreenshotOfTheGradeOnePage) {
    const QByteArray target = qgetenv("QINGHE_SCREENSHOT");
    if (target.isEmpty())
        GTEST_SKIP() << "QINGHE_SCREENSHOT names the PNG to write";
    QFont face(QStringLiteral("Noto Sans Mono CJK SC"));  // the program's form face
    face.setStyleHint(QFont::TypeWriter);
    face.setPixelSize(12);
    window_->setFont(face);
    CatalogListView* view = show_page("一年级");
    type_into(control<QLineEdit>("编辑框_筛选_", "一年级"), qt("进位"));
    double_click_row(view, 49);
    ASSERT_FALSE(status().isEmpty());
    QApplication::processEvents();
    const QImage shot = window_->grab().toImage();
    ASSERT_TRUE(shot.save(QString::fromLocal8Bit(target), "PNG"));
}

}  // namespace
}  // namespace qinghe
