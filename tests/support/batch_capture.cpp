#include "support/batch_capture.h"

#include <gtest/gtest.h>

#include "core/app_context.h"
#include "core/random_source.h"

namespace qinghe::testing {

const GeneratorRegistry& all_generators() {
    static const GeneratorRegistry registry = make_generator_registry();
    return registry;
}

CapturedBatch run_generator(const std::string& key, std::uint64_t seed) {
    CapturedBatch batch;
    const Generator* generator = all_generators().find(key);
    if (generator == nullptr) {
        ADD_FAILURE() << "no generator under " << key;
        return batch;
    }
    AppContext context;
    context.state.tall_rows_pending = false;
    context.set_print_window_opener([&batch](AppContext& opened) {
        batch.records = opened.worksheet.records();
        batch.state = opened.state;
        ++batch.windows_opened;
    });
    seed_random(seed);
    (*generator)(context, batch.question_texts);
    return batch;
}

}  // namespace qinghe::testing
