/*
 * Builds the fixed-size window with its pages, restores and saves their controls, and brings
 * questions from the pages to the print window. The drill, the catalog rows and the composition
 * page all end in show_batch, which loads the batch into the shared AppContext. Beside the batch
 * travel batch_maker_ and counted_maker_, from which the print window makes further sheets, so
 * they have to match the batch being shown. Controls are found by object name, which is why the
 * constructor creates the pages before it connects or loads anything.
 */
#include "app/main_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QUrl>

#include "app/catalog_pages.h"
#include "app/compose_page.h"
#include "app/data_folders.h"
#include "app/main_window_pages.h"
#include "core/app_context.h"
#include "core/four_ops_drill.h"
#include "worksheet/qt/print_settings_window.h"

namespace qinghe {
namespace {

constexpr Qt::WindowFlags kFixedWindow = Qt::Window | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                         Qt::WindowCloseButtonHint;

QWidget* add_page(QTabWidget* tabs, const char* title) {
    auto* page = new QWidget(tabs);
    tabs->addTab(page, QString::fromUtf8(title));
    return page;
}

// Searches the whole tree below the window, so a control is found on whichever page it sits. The
// result is null when no control has both this name and this type; the three readers below turn
// that into an empty text or false.
template <typename Control>
Control* named(const QWidget* window, const char* name) {
    return window->findChild<Control*>(QString::fromUtf8(name));
}

std::string edit_text(const QWidget* window, const char* name) {
    const auto* edit = named<QLineEdit>(window, name);
    return edit ? edit->text().toStdString() : std::string();
}

bool checked(const QWidget* window, const char* name) {
    const auto* box = named<QCheckBox>(window, name);
    return box && box->isChecked();
}

std::string chosen_entry(const QWidget* window, const char* name) {
    const auto* selector = named<QComboBox>(window, name);
    // With no entry chosen the index is -1 and the text is empty, which drill_settings_from then
    // turns into 0.
    if (!selector || selector->currentIndex() < 0)
        return {};
    return selector->itemText(selector->currentIndex()).toStdString();
}

}  // namespace

// The settings_file parameter is moved from in the initializer list, so the body must use
// settings_file_.
MainWindow::MainWindow(AppContext& context, const GeneratorRegistry& registry,
                       QString settings_file, QWidget* parent)
    : QWidget(parent, kFixedWindow), context_(context), settings_file_(std::move(settings_file)) {
    setWindowTitle(QStringLiteral("青禾算盘V1.8"));
    setFixedSize(900, 750);
    move(50, 50);

    tabs_ = new FormTabWidget(this);
    tabs_->setObjectName(QStringLiteral("高级选择夹"));
    tabs_->setGeometry(8, 8, 880, 704);
    QWidget* drill_page = add_page(tabs_, "四则运算");
    const QPoint origin = tabs_->page_origin();
    build_drill_page(drill_page, origin);
    // Below the tab control: what became of a double click on a catalog row.
    status_bar_ = new QStatusBar(this);
    status_bar_->setObjectName(QStringLiteral("状态栏"));
    status_bar_->setSizeGripEnabled(false);
    const int status_height = status_bar_->sizeHint().height();
    status_bar_->setGeometry(0, height() - status_height, width(), status_height);
    // compose_page_ is still null here. The last callback reads the member when it is called, so
    // it must not run before the page is created below.
    add_catalog_pages(
        tabs_, context_, registry, [this](Batch batch) { show_batch(std::move(batch)); },
        [this](CountedBatchMaker maker) {
            counted_maker_ = std::move(maker);
            // The plain maker is derived from the counted one at the row's own count. Calling an
            // empty std::function would throw, so an empty counted maker clears both.
            batch_maker_ = counted_maker_ ? counted_maker_(kRowsOwnCount) : SeededBatchMaker{};
        },
        [this](const QString& text) { show_status(text); },
        [this](const std::string& key) { compose_page_->add_section(key); });
    ComposePageServices compose;
    // Reads the controls at each call, so the composition page gets page 1 as it stands at that
    // moment, not as it was at start-up.
    compose.drill_settings = [this] { return drill_settings_from(drill_page_values()); };
    compose.dealing = [this] { return context_.state.dealing; };
    compose.show_paper = [this](Batch paper, SeededBatchMaker make_paper) {
        // Class sets of the paper are more papers from their seeds; it has no 题量 of its own.
        batch_maker_ = std::move(make_paper);
        counted_maker_ = {};
        show_batch(std::move(paper));
    };
    compose.tell = [this](const QString& text) {
        QMessageBox::information(this, QStringLiteral("信息："), text);
    };
    compose.status = [this](const QString& text) { show_status(text); };
    compose_page_ = new ComposePage(registry, settings_file_, std::move(compose), tabs_);
    tabs_->addTab(compose_page_, QStringLiteral("组卷"));
    build_question_bank_page(add_page(tabs_, "题库"), origin);
    build_custom_template_page(add_page(tabs_, "自定义题型"), origin);
    build_about_page(add_page(tabs_, "关于【表格不显示请看这里】"), origin);
    tabs_->setCurrentIndex(0);

    // The button, the hyperlink label and later the distinct box are looked up by name, so the
    // pages holding them must be built by now.
    connect(named<QPushButton>(this, kDrillButtonName), &QPushButton::clicked, this,
            &MainWindow::make_drill_worksheet);
    connect(named<QLabel>(this, kHyperlinkName), &QLabel::linkActivated, this,
            [](const QString& address) { QDesktopServices::openUrl(QUrl(address)); });

    prepare_settings_folder(settings_file_);
    // Loading waits until every page has been added; a control created after these calls would
    // miss its saved value.
    load_check_boxes(this, settings_file_);
    load_edit_boxes(this, settings_file_);
    load_selectors(this, settings_file_);
    compose_page_->refresh_recipe_names();
    fill_catalog_lists(tabs_, registry);

    // The catalog rows and their class sets read the dealing from the shared state.
    auto* distinct_box = named<QCheckBox>(this, kDistinctBoxName);
    const auto follow_box = [this](bool on) {
        context_.state.dealing = on ? Dealing::distinct : Dealing::as_drawn;
    };
    // toggled reports only changes, and the box was restored before the connection exists, so the
    // starting value is passed on by hand.
    follow_box(distinct_box->isChecked());
    connect(distinct_box, &QCheckBox::toggled, this, follow_box);
}

DrillPageValues MainWindow::drill_page_values() const {
    DrillPageValues page;
    page.numbers = edit_text(this, "编辑框_n元运算");
    page.add = checked(this, "选择框_加");
    page.subtract = checked(this, "选择框_减");
    page.multiply = checked(this, "选择框_乘");
    page.divide = checked(this, "选择框_除");
    page.minimum = edit_text(this, "编辑框_最小值");
    page.maximum = edit_text(this, "编辑框_最大值");
    page.answer_bound = edit_text(this, "编辑框_答案范围");
    page.question_count = chosen_entry(this, "组合框_出题数量");
    page.questions_per_column = chosen_entry(this, "组合框_每列显示题目数量");
    page.reorder_subtractions = checked(this, "选择框_排除小数减大数");
    page.bound_steps = checked(this, "选择框_每步不超过范围");
    page.distinct = checked(this, kDistinctBoxName);
    return page;
}

void MainWindow::make_drill_worksheet() {
    const DrillSettings settings = drill_settings_from(drill_page_values());
    // Cleared before the run, so after a refusal the shared worksheet is empty instead of still
    // holding the previous questions.
    context_.worksheet.clear();
    DrillOutcome outcome = run_four_ops_drill(settings, context_.random);
    if (!outcome.ok) {
        QMessageBox::information(this, QStringLiteral("信息："),
                                 QString::fromStdString(outcome.message));
        return;
    }
    // The makers change only once the drill has succeeded. The same settings go into the maker, so
    // further sheets follow the batch even if page 1 is edited later. A counted maker left by a
    // catalog row must go, or the print window would receive it with this drill.
    batch_maker_ = drill_batch_maker(settings);
    counted_maker_ = {};
    show_batch(std::move(outcome.batch));
}

void MainWindow::show_batch(Batch batch) {
    // With a sink set, neither the shared context nor the print window is touched.
    if (batch_sink_) {
        batch_sink_(std::move(batch));
        return;
    }
    load_batch(batch, context_.worksheet, context_.state);
    PrintWindowServices services;
    services.records_base = records_base_;
    // Both makers are copied, not moved, so the members are still there if the next batch is shown
    // without setting them anew.
    services.batch_maker = batch_maker_;
    services.counted_batch_maker = counted_maker_;
    show_print_settings_window(context_, this, settings_file_, std::move(services));
    // Reset only after the call returns, so the flag is not cleared before the print window has
    // had its chance to read it.
    context_.state.layout_pending = false;
}

void MainWindow::show_status(const QString& text) {
    if (text.isEmpty())
        status_bar_->clearMessage();
    else
        status_bar_->showMessage(text);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The saves share this flag, so several failures still lead to a single warning.
    bool written = true;
    // The paper being composed lives in its recipes, not in the controls' keys.
    const QString edit_boxes_kept_out =
        catalog_filter_control_names() + u'|' + QString::fromUtf8(kComposeTitleName);
    save_check_boxes(this, settings_file_, catalog_filter_control_names(), &written);
    save_edit_boxes(this, settings_file_, edit_boxes_kept_out, &written);
    save_selectors(this, settings_file_, QString::fromUtf8(kRecipeNameBoxName), &written);
    if (!written)
        QMessageBox::warning(this, QStringLiteral("信息："),
                             settings_not_saved_text(settings_file_));
    // The close goes ahead even when saving failed: the user is told, but not kept in the program.
    event->accept();
}

}  // namespace qinghe
