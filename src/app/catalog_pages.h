#pragma once
// The catalog pages (学龄前 … 六年级) of the main window's tab control.

#include <functional>

#include "core/question_model.h"
#include "worksheet/sheet_set.h"

class QTabWidget;

namespace qinghe {

class AppContext;
class GeneratorRegistry;

// What becomes of a batch a double click made (the main window opens the print window).
using BatchSink = std::function<void(Batch)>;
// Told, before the batch, how to make more batches of its row from seeds (class sets).
using BatchKindSink = std::function<void(SeededBatchMaker)>;

// Appends pages 2 to 8, each with its empty list view "超级列表框_<stage>", and connects the
// double click of the five dispatching lists to the registry; a batch goes to `sink`.
void add_catalog_pages(QTabWidget* tabs, AppContext& context, const GeneratorRegistry& registry,
                       BatchSink sink, BatchKindSink kind_sink = {});

// Fills the seven lists in catalog order (学龄前 first), marking the rows `registry` holds.
void fill_catalog_lists(QTabWidget* tabs, const GeneratorRegistry& registry);

}  // namespace qinghe
