#include "app/catalog_pages.h"

#include <QTabWidget>
#include <QWidget>
#include <memory>
#include <optional>
#include <utility>

#include "app/catalog_list_view.h"
#include "catalog/catalog.h"
#include "catalog/grade_dispatch.h"
#include "core/app_context.h"
#include "generators/generator_registry.h"
#include "ui/form_controls.h"

namespace qinghe {

namespace {

// More batches of the row just dispatched, each from its seed with a record of its own,
// dealt as the first, as qinghe-cli generate KEY --seed S makes one.
SeededBatchMaker seeded_maker_of(const GradeDispatchTable& table, const WorksheetState& state) {
    const CatalogSelection& row = state.selected_row;
    const std::string key =
        generator_key(state.selected_tab, row.semester, row.category, row.name, row.serial);
    const Generator* generator = table.find(key);
    if (generator == nullptr || !*generator)
        return {};
    return [generator = *generator, dealing = state.dealing](std::uint64_t seed) {
        RandomEngine random(seed);
        QuestionRecord family_record;
        return generator(random, family_record, dealing);
    };
}

}  // namespace

void add_catalog_pages(QTabWidget* tabs, AppContext& context, const GeneratorRegistry& registry,
                       BatchSink sink, BatchKindSink kind_sink) {
    // One colour table for the seven lists; the lists keep it alive.
    auto colours = std::make_shared<RowColourTable>();
    for (const CatalogStage& stage : catalog_stages()) {
        auto* page = new QWidget(tabs);
        auto* list = new CatalogListView(stage, colours, page);
        // The list's place is given from the tab control's corner, above the tab strip.
        list->move(list->pos() - tab_page_origin(tabs));
        const QString title = QString::fromUtf8(stage.tab_title.data(),
                                                static_cast<qsizetype>(stage.tab_title.size()));
        list->setAccessibleName(title + QStringLiteral("题型列表"));
        tabs->addTab(page, title);
        auto table = std::make_shared<GradeDispatchTable>(stage.tab_title, registry);
        QObject::connect(list, &CatalogListView::rowChosen, list,
                         [tabs, list, table, &context, sink, kind_sink] {
                             const std::string current_title =
                                 tabs->tabText(tabs->currentIndex()).toStdString();
                             std::optional<Batch> batch =
                                 table->dispatch(context, current_title, list->selected_row());
                             if (!batch || batch->records.empty() || !sink)
                                 return;
                             if (kind_sink)
                                 kind_sink(seeded_maker_of(*table, context.state));
                             sink(std::move(*batch));
                         });
    }
}

void fill_catalog_lists(QTabWidget* tabs, const GeneratorRegistry& registry) {
    for (const CatalogStage& stage : catalog_stages()) {
        const QString name = QString::fromUtf8(stage.list_name.data(),
                                               static_cast<qsizetype>(stage.list_name.size()));
        if (auto* list = tabs->findChild<CatalogListView*>(name)) {
            const std::vector<int> available = available_serials(stage, registry);
            fill_catalog(list, catalog_text(stage), available);
        }
    }
}

}  // namespace qinghe
