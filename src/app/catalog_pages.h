#pragma once
// The catalog pages (学龄前 … 六年级) of the main window's tab control.

class QTabWidget;

namespace qinghe {

class AppContext;
class GeneratorRegistry;

// Appends pages 2 to 8, each with its empty list view "超级列表框_<stage>", and connects the
// double click of the five dispatching lists to the registry.
void add_catalog_pages(QTabWidget* tabs, AppContext& context, const GeneratorRegistry& registry);

// Fills the seven lists in catalog order (学龄前 first).
void fill_catalog_lists(QTabWidget* tabs);

}  // namespace qinghe
