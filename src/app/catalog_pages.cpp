#include "app/catalog_pages.h"

#include <QTabWidget>
#include <QWidget>

namespace qinghe {

// Not written yet: plain pages with the stage titles.
void add_catalog_pages(QTabWidget* tabs, AppContext&, const GeneratorRegistry&) {
    for (const char* title : {"学龄前", "一年级", "二年级", "三年级", "四年级", "五年级", "六年级"}) {
        tabs->addTab(new QWidget(tabs), QString::fromUtf8(title));
    }
}

void fill_catalog_lists(QTabWidget*) {}

}  // namespace qinghe
