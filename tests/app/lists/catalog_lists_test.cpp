// The catalog pages of the tab control: lists, rows, painting and the double click.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTreeWidget>

#include "app/catalog_list_view.h"
#include "app/catalog_pages.h"
#include "app/row_colour_delegate.h"
#include "catalog/catalog.h"
#include "core/app_context.h"
#include "generators/generator_registry.h"
#include "ui/form_controls.h"

namespace qinghe {
namespace {

// The length is passed explicitly because a string_view need not end in a null byte.
QString q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The main window's tab control in outline: page 1, then the catalog pages, with fake
// generators under every available key whose batches go to a (counting) sink.
class CatalogPagesTest : public ::testing::Test {
  protected:
    // The program's registry lives only for this call: it supplies the keys that count as
    // available, and each is registered again with a fake. Availability therefore matches the
    // program while no real question is generated. The lists are filled once their pages exist,
    // and the widget is shown last so that row rectangles and painting can be measured.
    void SetUp() override {
        const GeneratorRegistry program_registry = make_generator_registry();
        for (const CatalogStage& stage : catalog_stages()) {
            for (const std::string& key :
                 available_generator_keys(stage.tab_title, program_registry)) {
                // The key is captured by value since the loop's strings are gone by the time a
                // test double-clicks. Each call appends once to `ran` and once to `dealt`, so
                // equal indexes in the two describe the same call.
                registry.add(key,
                             [this, key](RandomEngine&, QuestionRecord&, Dealing dealing, int) {
                                 ran.push_back(key);
                                 dealt.push_back(dealing);
                                 Batch batch;
                                 // One record exactly: the sink below expects that size of every
                                 // batch it receives.
                                 batch.records.push_back({"", "1+1=", "2", ""});
                                 batch.question_count = 1;
                                 return batch;
                             });
            }
        }
        // The expected list rectangle follows from this size: 8 + 864 leaves 8 of the 880 pixels
        // at the right, and 60 + 636 leaves 8 of the 704 at the foot.
        tabs.resize(880, 704);
        // A placeholder for page 1, so that the catalog pages begin at index 1 as the tests count
        // them.
        tabs.addTab(new QWidget(&tabs), QStringLiteral("四则运算"));
        // The first callback counts the batches handed on. The second asks the maker it is given
        // for sheets with the row's own question count, or clears `maker` when it is given none.
        add_catalog_pages(
            &tabs, context, registry,
            [this](Batch batch) {
                ++print_windows;
                EXPECT_EQ(batch.records.size(), 1u);
            },
            [this](CountedBatchMaker made) { maker = made ? made(kRowsOwnCount) : nullptr; });
        fill_catalog_lists(&tabs, registry);
        tabs.show();
    }

    // Finds a list by its object name, the fixed prefix plus the stage title; null when no list
    // has that name.
    CatalogListView* list(std::string_view title) {
        return tabs.findChild<CatalogListView*>(q("超级列表框_" + std::string(title)));
    }

    // Brings the page with this title to the front and lets Qt lay it out before its rows are
    // measured or clicked. An unknown title leaves the current page as it was.
    CatalogListView* show_page(std::string_view title) {
        for (int i = 0; i < tabs.count(); ++i) {
            if (tabs.tabText(i) == q(title))
                tabs.setCurrentIndex(i);
        }
        QApplication::processEvents();
        return list(title);
    }

    // A release reports no button as still held, while the button that caused the event stays the
    // left one for all types. sendEvent delivers at once, so the handlers have run when this
    // returns.
    static void send_mouse(QWidget* target, QEvent::Type type, QPoint at) {
        const Qt::MouseButtons buttons =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    // Press, release, double click, release: what a double click delivers.
    static void double_click(CatalogListView* view, QPoint at) {
        // Item views take mouse input on their viewport, and the points passed in, from
        // visualItemRect, are in the viewport's coordinates too.
        QWidget* viewport = view->viewport();
        send_mouse(viewport, QEvent::MouseButtonPress, at);
        send_mouse(viewport, QEvent::MouseButtonRelease, at);
        send_mouse(viewport, QEvent::MouseButtonDblClick, at);
        send_mouse(viewport, QEvent::MouseButtonRelease, at);
        QApplication::processEvents();
    }

    static void double_click_row(CatalogListView* view, int serial) {
        // Serials count from 1 and items from 0, so serial 52 is item 51; this holds while the
        // rows stand in serial order.
        QTreeWidgetItem* item = view->topLevelItem(serial - 1);
        // A row scrolled out of sight has a rectangle outside the viewport, so it is brought into
        // view before its centre is taken.
        view->scrollToItem(item);
        QApplication::processEvents();
        double_click(view, view->visualItemRect(item).center());
    }

    GeneratorRegistry registry;
    AppContext context;
    std::vector<std::string> ran;
    std::vector<Dealing> dealt;
    SeededBatchMaker maker;  // more sheets of the kind last dispatched
    int print_windows = 0;
    // Declared last and so destroyed first, while the registry, the context and the members its
    // callbacks write to still exist.
    QTabWidget tabs;
};

TEST_F(CatalogPagesTest, PagesTwoToEightHoldTheStageListsWithSixColumns) {
    ASSERT_EQ(tabs.count(), 8);
    const char* titles[] = {"学龄前", "一年级", "二年级", "三年级", "四年级", "五年级", "六年级"};
    const int widths[] = {50, 50, 80, 250, 210, 205};
    const char* headers[] = {"序号", "学期", "类型", "题型", "举个栗子", "备注"};
    for (int page = 1; page < 8; ++page) {
        // `titles` leaves out page 1, so tab 1 takes entry 0.
        const std::string title = titles[page - 1];
        SCOPED_TRACE(title);
        EXPECT_EQ(tabs.tabText(page), q(title));
        CatalogListView* view = list(title);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->parentWidget(), tabs.widget(page));
        EXPECT_EQ(view->geometry(), QRect(8, 60, 864, 636));
        EXPECT_FALSE(view->rootIsDecorated());
        ASSERT_EQ(view->columnCount(), 6);
        for (int c = 0; c < 6; ++c) {
            EXPECT_EQ(view->headerItem()->text(c), QString::fromUtf8(headers[c]));
            EXPECT_EQ(view->columnWidth(c), widths[c]);
        }
        // The catalog itself gives the expected count, so rows added to a stage need no change
        // here.
        EXPECT_EQ(view->topLevelItemCount(), find_catalog_stage(title)->row_count);
    }
}

TEST_F(CatalogPagesTest, RowsShowSerialFieldsDrawingsAndRemarks) {
    // Gathers a row's six columns so that a mismatch prints the whole row.
    auto cells = [](QTreeWidgetItem* item) {
        QStringList texts;
        for (int c = 0; c < 6; ++c)
            texts << item->text(c);
        return texts;
    };
    EXPECT_EQ(cells(list("学龄前")->topLevelItem(51)),
              QStringList({"52", "学龄前", "知识运用", "山", "", "青禾太懒了还没写"}));
    EXPECT_EQ(cells(list("一年级")->topLevelItem(3)),
              QStringList({"4", "上册", "口算练习", "1~5的认识和加减法", "2-1、1+3", "功能有效"}));
    EXPECT_EQ(cells(list("学龄前")->topLevelItem(51)).last(), "青禾太懒了还没写");
    // The drawing's line breaks and leading spaces must come through unchanged, since they line up
    // the fractions' numerators, bars and denominators.
    EXPECT_EQ(cells(list("六年级")->topLevelItem(1)),
              QStringList({"2", "上册", "口算练习", "分数乘分数",
                           " 3       3\r\n━━ × ━━\r\n 4       5", "功能有效"}));
    EXPECT_EQ(list("六年级")->topLevelItem(3)->text(5), "功能有效");
    // An empty example does not make a row unavailable: this one has none and is still marked as
    // working.
    EXPECT_EQ(list("六年级")->topLevelItem(3)->text(4), "");
    // Exactly the rows with a generator say so, in the stages that had none at first too.
    for (std::string_view title : {"学龄前", "五年级"}) {
        CatalogListView* view = list(title);
        const CatalogStage& stage = *find_catalog_stage(title);
        for (int r = 0; r < view->topLevelItemCount(); ++r) {
            // The remark is compared with is_available under the same registry the lists were
            // filled from; r + 1 turns the item index into the serial.
            ASSERT_EQ(view->topLevelItem(r)->text(5),
                      is_available(stage, r + 1, registry) ? "功能有效" : "青禾太懒了还没写")
                << r;
        }
    }
    EXPECT_EQ(list("学龄前")->topLevelItem(80)->text(5), "功能有效");          // 有余数的除法
    EXPECT_EQ(list("学龄前")->topLevelItem(51)->text(5), "青禾太懒了还没写");  // 山
    for (int r : {0, 13})  // 5以内的数比大小, 20以内的加减法
        EXPECT_EQ(list("学龄前")->topLevelItem(r)->text(5), "功能有效") << r;
    for (int r : {0, 6, 32, 36})
        EXPECT_EQ(list("五年级")->topLevelItem(r)->text(5), "功能有效") << r;
    // Filling again replaces the rows instead of adding to them.
    fill_catalog_lists(&tabs, registry);
    // Rows added to the old ones would give 202 here.
    EXPECT_EQ(list("三年级")->topLevelItemCount(), 101);
    EXPECT_EQ(list("三年级")->topLevelItem(100)->text(0), "101");
}

TEST_F(CatalogPagesTest, RowsAreFortyPixelsAndThreeLineDrawingsFit) {
    for (std::string_view title : {"学龄前", "一年级", "六年级"}) {
        CatalogListView* view = show_page(title);
        // Item 1 of 六年级 holds the three-line fraction drawing, so this also shows that a tall text
        // does not stretch its row.
        for (int r : {0, 1, 2, 10}) {
            EXPECT_EQ(view->visualItemRect(view->topLevelItem(r)).height(), 40) << title << r;
        }
    }
    const QFont fitted = RowColourDelegate::font_for_lines(list("六年级")->font(), 3, 40);
    // Three lines in 40 pixels allow at most 13 pixels each: 3 × 13 = 39 fits, 3 × 14 = 42 does
    // not.
    EXPECT_LE(fitted.pixelSize() * 3, 40);
    EXPECT_GE(fitted.pixelSize(), 10) << "still readable";
    // A single line already fits, so the font comes back unchanged.
    EXPECT_EQ(RowColourDelegate::font_for_lines(list("六年级")->font(), 1, 40),
              list("六年级")->font());
}

// In the main window's tab control the place counts from the control's corner, so the
// list sits below the tab strip and ends inside its page.
TEST(CatalogPagesPlace, ListsSitAtTheirPlaceInTheTabControlAndFitTheirPage) {
    AppContext context;
    GeneratorRegistry registry;
    FormTabWidget tabs;
    tabs.resize(880, 704);
    tabs.addTab(new QWidget(&tabs), QStringLiteral("四则运算"));
    // No row is run here, so an empty registry and an empty sink are enough.
    add_catalog_pages(&tabs, context, registry, {});
    // Index 2 is 一年级, after the placeholder page and 学龄前.
    tabs.setCurrentIndex(2);
    tabs.show();
    QApplication::processEvents();
    // With a page origin of 0 the control's coordinates and the page's would agree, and the checks
    // below could not tell them apart.
    ASSERT_GT(tabs.page_origin().y(), 0);
    auto* view = tabs.findChild<CatalogListView*>(QStringLiteral("超级列表框_一年级"));
    ASSERT_NE(view, nullptr);
    // The filter bar above the list, the list down to the page's foot.
    EXPECT_EQ(view->mapTo(&tabs, QPoint(0, 0)), QPoint(8, 60));
    EXPECT_EQ(view->size(), QSize(864, 636));
    auto* filter = tabs.findChild<QLineEdit*>(QStringLiteral("编辑框_筛选_一年级"));
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->mapTo(&tabs, QPoint(0, 0)).y(), 32);
    EXPECT_LT(filter->geometry().bottom(), view->geometry().top());
    // Checked in the page's own coordinates: a list placed without allowing for the tab strip
    // would run past the page's foot.
    EXPECT_TRUE(view->parentWidget()->rect().contains(view->geometry()))
        << "page " << view->parentWidget()->width() << "x" << view->parentWidget()->height();
}

// What the list actually paints: a spot in the remark column past the end of its text.
QColor painted_background(CatalogListView* view, int row) {
    // Lets a pending selection change and its repaint finish before the grab.
    QApplication::processEvents();
    const QImage image = view->viewport()->grab().toImage();
    const QRect cell = view->visualItemRect(view->topLevelItem(row));
    // The remark column is 205 wide, so 190 in lies beyond the short remark and still 15 short of
    // the column's edge.
    const int x = view->header()->sectionViewportPosition(5) + 190;
    // The grab can have more pixels than the viewport has units on a scaled display, so both
    // coordinates are converted: at a factor of 2, x = 700 reads pixel 1400. Three units below the
    // row's top keeps clear of the text.
    return image.pixelColor(x * image.width() / view->viewport()->width(),
                            (cell.top() + 3) * image.height() / view->viewport()->height());
}

// Even items take one background and odd items the other, and the selection colour overrides both.
// Once the selection moves on, row 1 must get its own colour back.
TEST_F(CatalogPagesTest, PaintsAlternatingBackgroundsAndTheSelection) {
    CatalogListView* view = show_page("二年级");
    EXPECT_EQ(painted_background(view, 0), QColor(82, 111, 153));
    EXPECT_EQ(painted_background(view, 1), QColor(95, 130, 60));
    EXPECT_EQ(painted_background(view, 2), QColor(82, 111, 153));
    view->setCurrentItem(view->topLevelItem(1));
    EXPECT_EQ(painted_background(view, 1), QColor(0, 136, 255));
    view->setCurrentItem(view->topLevelItem(2));
    EXPECT_EQ(painted_background(view, 2), QColor(0, 136, 255));
    EXPECT_EQ(painted_background(view, 1), QColor(95, 130, 60));
}

TEST_F(CatalogPagesTest, DoubleClickOnAvailableRowRunsItsGenerator) {
    CatalogListView* view = show_page("一年级");
    double_click_row(view, 4);
    // The key ends in the row's serial, and the "~" of the row's name appears in it as "_".
    ASSERT_EQ(ran, std::vector<std::string>{"一年级_上册_口算练习_1_5的认识和加减法_4"});
    EXPECT_EQ(print_windows, 1);
    EXPECT_EQ(context.state.selected_tab, "一年级");
    EXPECT_EQ(context.state.selected_row.serial, "4");
    EXPECT_EQ(context.state.selected_row.name, "1~5的认识和加减法");

    double_click_row(show_page("四年级"), 52);
    EXPECT_EQ(ran.back(), "四年级_下册_口算练习_含括号的四则运算_52");
}

// 题目不重复 as the state holds it at the double click, for the batch and the class set's
// further sheets alike.
TEST_F(CatalogPagesTest, RowAndItsClassSetDealAsTheStateSays) {
    context.state.dealing = Dealing::distinct;
    double_click_row(show_page("三年级"), 2);
    ASSERT_TRUE(maker);
    // Changed only after the double click: the maker must keep the setting it was created under,
    // so its sheet is the second `distinct` in the expected list. The next double click reads the
    // new setting and gives the `as_drawn`.
    context.state.dealing = Dealing::as_drawn;
    maker(17);
    double_click_row(show_page("三年级"), 3);
    EXPECT_EQ(dealt,
              (std::vector<Dealing>{Dealing::distinct, Dealing::distinct, Dealing::as_drawn}));
}

TEST_F(CatalogPagesTest, DoubleClickOnUnavailableRowOpensNothing) {
    // A leftover row, so that the emptying of the worksheet can be seen even though no batch
    // replaces it.
    context.worksheet.append({"", "stale", "", ""});
    // 学龄前 52 "山" is no unit of the textbook: it never gets a generator.
    CatalogListView* view = show_page("学龄前");
    double_click_row(view, 52);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(print_windows, 0);
    EXPECT_TRUE(context.worksheet.empty()) << "the double click empties the worksheet";
    // The state records the chosen row and tab even when nothing can be generated for it.
    EXPECT_EQ(context.state.selected_row.serial, "52");
    EXPECT_EQ(context.state.selected_row.category, "知识运用");
    EXPECT_EQ(context.state.selected_tab, "学龄前");
}

TEST_F(CatalogPagesTest, PreschoolAndGradeFiveRowsRunTheirGenerators) {
    // The first row of one stage and a row far down another, which has to be scrolled to before it
    // is clicked.
    double_click_row(show_page("学龄前"), 1);
    double_click_row(show_page("五年级"), 33);
    EXPECT_EQ(ran, (std::vector<std::string>{"学龄前_学龄前_口算练习_5以内的数比大小_1",
                                             "五年级_下册_口算练习_同分母分数加_减法_33"}));
    EXPECT_EQ(print_windows, 2);
}

TEST_F(CatalogPagesTest, DoubleClickOnEmptySpaceDropsTheSelectionAndOpensNothing) {
    CatalogListView* view = show_page("六年级");
    // Leaves three rows of 40 pixels so that the viewport has empty space below them. Taking an
    // item hands its ownership to the caller, hence the delete, and the later items move up, so
    // index 3 is the next one each time.
    while (view->topLevelItemCount() > 3)
        delete view->takeTopLevelItem(3);
    view->topLevelItem(0)->setSelected(true);
    const QPoint below_rows(100, view->viewport()->height() - 10);
    // Confirms that the point hits no row; otherwise the double click would test the wrong case.
    ASSERT_EQ(view->itemAt(below_rows), nullptr);
    double_click(view, below_rows);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(print_windows, 0);
    EXPECT_TRUE(view->selectedItems().isEmpty());
    // The row is cleared in the state, but the tab is still recorded.
    EXPECT_EQ(context.state.selected_row.serial, "");
    EXPECT_EQ(context.state.selected_tab, "六年级");
}

TEST_F(CatalogPagesTest, EnterOnASelectedRowWorksLikeADoubleClick) {
    CatalogListView* view = show_page("六年级");
    view->setCurrentItem(view->topLevelItem(2));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Sent straight to the list, so the test does not depend on which widget has the keyboard
    // focus.
    QApplication::sendEvent(view, &enter);
    EXPECT_EQ(ran, std::vector<std::string>{"六年级_上册_口算练习_分数乘小数_3"});
}

// The lists and their double click follow the registry the window is given: a registry with
// one row marks that row alone, and Enter on it runs its generator.
TEST(CatalogPagesRegistry, ListsAndDispatchFollowTheRegistryGiven) {
    const std::string key = "一年级_上册_知识运用_比多少_20";
    GeneratorRegistry one_row;
    int runs = 0;
    // The counter is captured by reference, and this registry knows a single key, so `runs` counts
    // that row's generator alone.
    one_row.add(key, [&runs](RandomEngine&, QuestionRecord&, Dealing, int) {
        ++runs;
        Batch batch;
        batch.records.push_back({"", "1+1=", "2", ""});
        batch.question_count = 1;
        return batch;
    });
    QTabWidget tabs;
    AppContext context;
    int batches = 0;
    add_catalog_pages(&tabs, context, one_row, [&batches](Batch) { ++batches; });
    fill_catalog_lists(&tabs, one_row);
    tabs.show();

    int marked = 0;
    // Goes through the lists of all stages, so a mark on any other page would raise the count
    // above 1.
    for (const CatalogListView* view : tabs.findChildren<CatalogListView*>()) {
        for (int r = 0; r < view->topLevelItemCount(); ++r)
            marked += view->topLevelItem(r)->text(5) == "功能有效";
    }
    EXPECT_EQ(marked, 1);
    auto* grade_one = tabs.findChild<CatalogListView*>(q("超级列表框_一年级"));
    ASSERT_NE(grade_one, nullptr);
    EXPECT_EQ(grade_one->topLevelItem(19)->text(5), "功能有效");

    // The list's parent is its tab page, which gives the index without searching by title.
    tabs.setCurrentIndex(tabs.indexOf(grade_one->parentWidget()));
    // Serial 1 has no generator in this registry and serial 20 has one, so two presses of Enter
    // must give one run and one batch.
    for (int serial : {1, 20}) {
        grade_one->setCurrentItem(grade_one->topLevelItem(serial - 1));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(grade_one, &enter);
    }
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(batches, 1);
    // The row of the second press, having replaced serial 1 in the state.
    EXPECT_EQ(context.state.selected_row.serial, "20");
}

}  // namespace
}  // namespace qinghe
