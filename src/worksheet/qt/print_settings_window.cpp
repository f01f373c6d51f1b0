#include "worksheet/qt/print_settings_window.h"

#include "core/app_context.h"

namespace qinghe {

// Not written yet: closing without a window still empties the list as the real one does.
void show_print_settings_window(AppContext& context, QWidget*, const QString&) {
    context.state.four_ops_pending = false;
    context.state.grade_pending = false;
    context.worksheet.clear();
    context.state.tall_rows_pending = false;
}

}  // namespace qinghe
