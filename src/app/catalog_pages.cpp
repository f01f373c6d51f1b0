/*
 * Builds a page for each catalog stage and carries a chosen row out of its list through callbacks.
 * A list's rowChosen signal leads to the stage's GradeDispatchTable; the batch that comes back
 * goes to the sinks, and a refusal goes to the status text. The other way out hands just the row's
 * key to the composed paper. add_catalog_pages has to run before fill_catalog_lists, which finds
 * the lists by object name and fills them. The stages and the context are captured by reference in
 * the connected handlers, so both must outlive the pages.
 */
#include "app/catalog_pages.h"

#include <QAction>
#include <QCheckBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/catalog_list_view.h"
#include "catalog/catalog.h"
#include "catalog/grade_dispatch.h"
#include "core/app_context.h"
#include "generators/generator_registry.h"
#include "generators/seeded_generator.h"
#include "ui/form_controls.h"

namespace qinghe {

namespace {

// More batches of the row just dispatched, each from its seed with a record of its own,
// dealt as the first, as qinghe-cli generate KEY --seed S [--count N] makes one.
CountedBatchMaker seeded_maker_of(const GradeDispatchTable& table, const WorksheetState& state) {
    // The row and tab are taken from the shared state, not from arguments, so this is meaningful
    // only once a dispatch has left them there. The result is an empty maker when the key is
    // unknown or its stored generator is empty.
    const CatalogSelection& row = state.selected_row;
    const std::string key =
        generator_key(state.selected_tab, row.semester, row.category, row.name, row.serial);
    const Generator* generator = table.find(key);
    if (generator == nullptr || !*generator)
        return {};
    // Generator and dealing are copied into the closure, so the maker does not depend on the
    // table's lifetime, and a later change of the dealing in the state does not alter it.
    return [generator = *generator, dealing = state.dealing](int count) {
        return generator_batch_maker(generator, dealing, count);
    };
}

QString q_text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Building, finding and listing the box all go through this one name, as they do for the switch
// below, so the places cannot drift apart.
QString filter_box_name(const CatalogStage& stage) {
    return QStringLiteral("编辑框_筛选_") + q_text(stage.tab_title);
}

QString available_switch_name(const CatalogStage& stage) {
    return QStringLiteral("选择框_只显示功能有效_") + q_text(stage.tab_title);
}

// The filter bar of one page, above the list, placed from the tab control's corner as the
// list is.
void build_filter_bar(QWidget* page, const CatalogStage& stage, QPoint origin) {
    // ControlRow does not copy its texts, so these strings must stay alive until build_controls
    // has returned; a temporary inside the table would not do.
    const std::string box_name = filter_box_name(stage).toStdString();
    const std::string switch_name = available_switch_name(stage).toStdString();
    const std::string accessible = std::string(stage.tab_title) + "题型筛选，按题型、例子或序号";
    const std::string switch_accessible = std::string(stage.tab_title) + "只显示功能有效";
    using K = ControlKind;
    const ControlRow rows[] = {
        {K::kLabel, "", "", "筛选(&S)：", {8, 32, 56, 24}, box_name},
        {K::kLineEdit, box_name, "", "", {64, 32, 440, 24}, {}, accessible},
        {K::kCheckBox,
         switch_name,
         "",
         "只显示功能有效",
         {520, 32, 160, 24},
         {},
         switch_accessible},
    };
    build_controls(page, rows, origin);
}

// Reads both controls afresh at each call, so it serves typing, toggling and refilling alike. It
// does nothing when either control is not on the page.
void filter_list(QWidget* page, CatalogListView* list, const CatalogStage& stage) {
    const auto* box = page->findChild<QLineEdit*>(filter_box_name(stage));
    const auto* available = page->findChild<QCheckBox*>(available_switch_name(stage));
    if (box && available)
        list->apply_filter(box->text(), available->isChecked());
}

void connect_filter_bar(QWidget* page, CatalogListView* list, const CatalogStage& stage) {
    auto* box = page->findChild<QLineEdit*>(filter_box_name(stage));
    auto* available = page->findChild<QCheckBox*>(available_switch_name(stage));
    box->setPlaceholderText(QStringLiteral("题型、例子或序号"));
    box->setClearButtonEnabled(true);
    // The list is the context object of these connections, so they end when it is destroyed.
    // `stage` is held by reference.
    const auto refilter = [page, list, &stage] { filter_list(page, list, stage); };
    QObject::connect(box, &QLineEdit::textChanged, list, refilter);
    QObject::connect(available, &QCheckBox::toggled, list, refilter);
    // Enter in the box chooses the one row left, as in the list.
    QObject::connect(box, &QLineEdit::returnPressed, list, [list] {
        // Counts the visible rows and remembers the last one seen, which is the only one when the
        // count is 1. With none or several left, Enter just moves the focus to the list.
        QTreeWidgetItem* only = nullptr;
        int shown = 0;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (!list->topLevelItem(i)->isHidden()) {
                only = list->topLevelItem(i);
                ++shown;
            }
        if (shown == 1) {
            // In single selection mode making the item current also selects it. This must precede
            // the signal, because the handlers read the selection.
            list->setCurrentItem(only);
            emit list->rowChosen();
        } else {
            list->setFocus();
        }
    });
}

// The button and the context-menu entry that hand the list's chosen row to the composed
// paper; without a chosen row the status bar says to choose one.
// A row without a generator is not added: the status bar says why, as for a double click.
void connect_adding_to_paper(QTabWidget* tabs, QWidget* page, CatalogListView* list,
                             const CatalogStage& stage,
                             std::shared_ptr<const GradeDispatchTable> table,
                             const SectionSink& add_to_paper, const StatusSink& status) {
    using K = ControlKind;
    const std::string button_name = "按钮_加入组卷_" + std::string(stage.tab_title);
    const std::string accessible = "把选中的" + std::string(stage.tab_title) + "题型加入组卷";
    const ControlRow rows[] = {
        {K::kButton, button_name, "", "加入组卷(&J)", {696, 32, 104, 24}, {}, accessible},
    };
    // This second call adds the button to a page that already has its filter bar, and the button
    // is then fetched by its name. The strings above must live until it returns.
    build_controls(page, rows, tab_page_origin(tabs));
    auto* button = page->findChild<QPushButton*>(QString::fromStdString(button_name));
    // The button ends the filter bar's row, before the list in the tab order.
    QWidget::setTabOrder(page->findChild<QCheckBox*>(available_switch_name(stage)), button);
    QWidget::setTabOrder(button, list);
    auto* action = new QAction(QStringLiteral("加入组卷"), list);
    action->setObjectName(QStringLiteral("动作_加入组卷"));
    action->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    // The keys act only while the list itself has the focus, not while someone types in the filter
    // box.
    action->setShortcutContext(Qt::WidgetShortcut);
    list->addAction(action);
    // With this policy Qt builds the context menu from the list's own actions, so no menu handler
    // is needed.
    list->setContextMenuPolicy(Qt::ActionsContextMenu);
    // One handler serves button and action. It holds the table by shared pointer and the callbacks
    // by copy, since it runs long after this function has returned.
    const auto add = [list, &stage, table, add_to_paper, status] {
        // The row the keyboard stands on counts as chosen.
        if (list->selectedItems().isEmpty() && list->currentItem() != nullptr &&
            !list->currentItem()->isHidden())
            list->currentItem()->setSelected(true);
        const CatalogSelection row = list->selected_row();
        // An empty serial is how selected_row says that no row is selected.
        if (row.serial.empty()) {
            status(QStringLiteral("请先在列表里选一行，再加入组卷。"));
            return;
        }
        // The key uses the page's own stage title, not the text of the tab that happens to be
        // current.
        const std::string key =
            generator_key(stage.tab_title, row.semester, row.category, row.name, row.serial);
        // The remark column holds the reason that is put into the message.
        if (table->find(key) == nullptr) {
            status(QStringLiteral("“%1”（%2第%3行）不能加入组卷：%4")
                       .arg(q_text(row.name), q_text(stage.tab_title), q_text(row.serial),
                            list->selected_remark()));
            return;
        }
        add_to_paper(key);
        status(QStringLiteral("“%1”已加入组卷。").arg(q_text(row.name)));
    };
    QObject::connect(action, &QAction::triggered, list, add);
    QObject::connect(button, &QPushButton::clicked, list, add);
}

}  // namespace

void add_catalog_pages(QTabWidget* tabs, AppContext& context, const GeneratorRegistry& registry,
                       BatchSink sink, BatchKindSink kind_sink, StatusSink status,
                       SectionSink add_to_paper) {
    // One colour table for the seven lists; the lists keep it alive.
    auto colours = std::make_shared<RowColourTable>();
    // Calling an empty std::function throws, so a missing status sink is replaced by one that does
    // nothing, and the handlers below can call it unchecked.
    if (!status)
        status = [](const QString&) {};
    for (const CatalogStage& stage : catalog_stages()) {
        auto* page = new QWidget(tabs);
        const QString title = q_text(stage.tab_title);
        build_filter_bar(page, stage, tab_page_origin(tabs));
        auto* list = new CatalogListView(stage, colours, page);
        // The list's place is given from the tab control's corner, above the tab strip.
        list->move(list->pos() - tab_page_origin(tabs));
        list->setAccessibleName(title + QStringLiteral("题型列表"));
        tabs->addTab(page, title);
        connect_filter_bar(page, list, stage);
        // Shared because up to two handlers keep it: the one for choosing a row and the one for
        // adding to the paper.
        auto table = std::make_shared<GradeDispatchTable>(stage.tab_title, registry);
        if (add_to_paper)
            connect_adding_to_paper(tabs, page, list, stage, table, add_to_paper, status);
        QObject::connect(
            list, &CatalogListView::rowChosen, list,
            [tabs, list, table, &context, sink, kind_sink, status] {
                const CatalogSelection row = list->selected_row();
                const QString current_title = tabs->tabText(tabs->currentIndex());
                // Takes the title of the current tab, which is the page whose list the user is
                // working in.
                std::optional<Batch> batch =
                    table->dispatch(context, current_title.toStdString(), row);
                // No batch has two causes. A double click on empty space gives an empty serial and
                // is passed over silently; a real row gets its remark as the explanation.
                if (!batch) {
                    if (!row.serial.empty())
                        status(QStringLiteral("“%1”（%2第%3行）不能出题：%4")
                                   .arg(q_text(row.name), current_title, q_text(row.serial),
                                        list->selected_remark()));
                    return;
                }
                // A batch without records counts as a failure too, so neither sink sees it.
                if (batch->records.empty()) {
                    status(QStringLiteral("“%1”（%2第%3行）这次没有出成题。")
                               .arg(q_text(row.name), current_title, q_text(row.serial)));
                    return;
                }
                // Clears a refusal left from an earlier attempt.
                status(QString());
                if (!sink)
                    return;
                // Comes before the batch is handed over: the receiver then already knows how to
                // make more of the same row, and the state still describes the dispatch just made.
                if (kind_sink)
                    kind_sink(seeded_maker_of(*table, context.state));
                sink(std::move(*batch));
            });
    }
}

// A stage whose list is not found under `tabs` is skipped. Filling again is allowed, as
// fill_catalog empties the list first.
void fill_catalog_lists(QTabWidget* tabs, const GeneratorRegistry& registry) {
    for (const CatalogStage& stage : catalog_stages()) {
        const QString name = QString::fromUtf8(stage.list_name.data(),
                                               static_cast<qsizetype>(stage.list_name.size()));
        if (auto* list = tabs->findChild<CatalogListView*>(name)) {
            const std::vector<int> available = available_serials(stage, registry);
            fill_catalog(list, catalog_text(stage), available);
            // Filling creates new items, all visible, so a filter that is already typed in has to
            // be applied to them again.
            filter_list(list->parentWidget(), list, stage);
        }
    }
}

// Gives two names per stage, the box and then the switch, in catalog order.
QString catalog_filter_control_names() {
    QStringList names;
    for (const CatalogStage& stage : catalog_stages())
        names << filter_box_name(stage) << available_switch_name(stage);
    return names.join(u'|');
}

}  // namespace qinghe
