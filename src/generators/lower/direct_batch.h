#pragma once
// The run shared by every lower-grade type that draws its numbers directly.

#include <functional>
#include <memory>
#include <vector>

#include "generators/generator_registry.h"
#include "generators/generator_steps.h"
#include "generators/lower/question_forms.h"

namespace qinghe::lower {

// `count` questions from one maker; `start` makes the maker when the run starts, so any
// state it keeps (a previous start value, a pattern matcher) lives for exactly one run.
struct BatchPart {
    std::function<QuestionMaker()> start;
    int count = kBatchSize;
};

struct DirectBatch {
    std::vector<BatchPart> parts;
};

// Runs the parts in turn, one question each call of its maker, into one batch.
Generator direct_generator(DirectBatch batch);

// One part of a whole batch of the type's questions; the type is kept alive by the part.
BatchPart form_part(FormType type, int count = kBatchSize);

}  // namespace qinghe::lower
