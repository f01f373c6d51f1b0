// Placeholder definitions until the core unit lands; the core helper deletes this file.
#include "core/expression_evaluator.h"
#include "core/four_ops_drill.h"
#include "core/multi_replace.h"
#include "core/number_text.h"
#include "core/pattern_matcher.h"
#include "core/random_source.h"

namespace qinghe {
std::string ExpressionEvaluator::eval(std::string_view) const {
    return {};
}
std::string script_number_text(double) {
    return {};
}
std::optional<std::string> check_drill_settings(const DrillSettings&) {
    return std::nullopt;
}
DrillOutcome run_four_ops_drill(const DrillSettings&, WorksheetList& list, WorksheetState&) {
    list.clear();
    return {false, "not available yet"};
}
}  // namespace qinghe
