#pragma once
// The process-wide state, created once at start-up and passed down: the batch the print
// window shows and the random engine every generation draws from.

#include "core/question_model.h"
#include "core/random_engine.h"

namespace qinghe {

class AppContext {
  public:
    WorksheetList worksheet;
    WorksheetState state;
    RandomEngine random;
};

}  // namespace qinghe
