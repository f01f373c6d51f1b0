#pragma once
// One sheet laid out alone on the road every sheet takes: a set of one, unnumbered.

#include <string>

#include "worksheet/sheet_set.h"

namespace qinghe::testing {

inline void lay_out_one_sheet(SheetControl& sheet, const WorksheetList& list, int count,
                              SheetShape shape, int per_column, const SheetOptions& options,
                              const std::string& now, LayoutLists& lists) {
    SetSheet source;
    source.number = 1;
    source.batch.records = list.records();
    source.batch.question_count = count;
    source.batch.shape = shape;
    source.batch.questions_per_column = per_column;
    SetLayoutOptions layout;
    layout.options = options;
    layout.now = now;
    layout.numbered = false;
    lay_out_set_page(sheet, lists, source, false, layout);
}

}  // namespace qinghe::testing
