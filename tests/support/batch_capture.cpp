/*
 * Looks a generator up by key in a registry built on the first call and shared from then on, and
 * runs it once with an engine and a record made for that call alone.
 */
#include "support/batch_capture.h"

#include <gtest/gtest.h>

#include "catalog/catalog.h"
#include "core/random_engine.h"

namespace qinghe::testing {

const GeneratorRegistry& all_generators() {
    static const GeneratorRegistry registry = make_generator_registry();
    return registry;
}

Batch run_generator(const std::string& key, std::uint64_t seed) {
    const Generator* generator = all_generators().find(key);
    // ADD_FAILURE records the failure without leaving the function, so the return is what keeps
    // the null pointer from being called.
    if (generator == nullptr) {
        ADD_FAILURE() << "no generator under " << key;
        return {};
    }
    RandomEngine random(seed);
    QuestionRecord family_record;
    return (*generator)(random, family_record);
}

}  // namespace qinghe::testing
