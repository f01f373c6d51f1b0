#pragma once
// The catalog pages (学龄前 … 六年级) of the main window's tab control.

#include <QString>
#include <functional>
#include <string>

#include "core/question_model.h"
#include "worksheet/sheet_set.h"

class QTabWidget;

namespace qinghe {

class AppContext;
class GeneratorRegistry;

// What becomes of a batch a double click made (the main window opens the print window).
using BatchSink = std::function<void(Batch)>;
// Told, before the batch, how to make more batches of its row from seeds and for a
// question count (class sets, 题量).
using BatchKindSink = std::function<void(CountedBatchMaker)>;
// Where a page says what became of a double click (the main window's status bar); an
// empty text clears what it said before.
using StatusSink = std::function<void(const QString&)>;
// Where a row goes that is to be a section of the composed paper (组卷): its key.
using SectionSink = std::function<void(const std::string& key)>;

// Appends pages 2 to 8, each with its filter bar (the box "编辑框_筛选_<stage>" and the
// switch "选择框_只显示功能有效_<stage>") above its empty list view "超级列表框_<stage>", and
// connects the double click of the dispatching lists to the registry; a batch goes to
// `sink`, and a row without a generator is told to `status`. With `add_to_paper` each page
// also has the button "按钮_加入组卷_<stage>", and its list the context-menu entry "加入组卷"
// (Ctrl+Enter), which hand the chosen row on.
void add_catalog_pages(QTabWidget* tabs, AppContext& context, const GeneratorRegistry& registry,
                       BatchSink sink, BatchKindSink kind_sink = {}, StatusSink status = {},
                       SectionSink add_to_paper = {});

// Fills the seven lists in catalog order (学龄前 first), marking the rows `registry` holds,
// and shows each as its filter bar says.
void fill_catalog_lists(QTabWidget* tabs, const GeneratorRegistry& registry);

// The filter bars' boxes and switches, names joined by "|": a filter lasts while the
// window is open and is not kept in the settings.
QString catalog_filter_control_names();

}  // namespace qinghe
