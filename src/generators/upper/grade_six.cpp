#include "generators/generator_registry.h"

namespace qinghe {

// Not written yet: registers nothing.
void register_grade_six(GeneratorRegistry&) {}

}  // namespace qinghe
