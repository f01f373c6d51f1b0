#pragma once
// The process-wide state, created once at start-up and passed down.
//
// Generators fill `worksheet` and `state`, then call open_print_window(); the app installs
// the real print-settings window, tests and the command-line tool install their own.

#include <functional>
#include <utility>

#include "core/expression_evaluator.h"
#include "core/question_model.h"

namespace qinghe {

// One scratch record per generator family; fields a family does not write keep their
// previous (empty) text.
struct ScratchRecords {
    QuestionRecord grade1;
    QuestionRecord grade2;
    QuestionRecord grade3;
    QuestionRecord grade4;
    QuestionRecord grade6;
};

class AppContext {
  public:
    using PrintWindowOpener = std::function<void(AppContext&)>;

    WorksheetList worksheet;
    WorksheetState state;
    ScratchRecords scratch;
    ExpressionEvaluator evaluator;

    void set_print_window_opener(PrintWindowOpener opener) { opener_ = std::move(opener); }
    // Runs the installed opener (modal in the app); without one it does nothing.
    void open_print_window() {
        if (opener_)
            opener_(*this);
    }

  private:
    PrintWindowOpener opener_;
};

}  // namespace qinghe
