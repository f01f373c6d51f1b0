#include "generators/generator_registry.h"

namespace qinghe {

// Not written yet: registers nothing.
void register_grade_four(GeneratorRegistry&) {}

}  // namespace qinghe
