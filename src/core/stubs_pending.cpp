// Placeholder definitions until the core unit lands; the core helper deletes this file.
#include "core/expression_evaluator.h"
#include "core/four_ops_drill.h"
#include "core/multi_replace.h"
#include "core/number_text.h"
#include "core/pattern_matcher.h"
#include "core/random_source.h"

namespace qinghe {
std::int32_t random_between(std::int32_t low, std::int32_t) { return low; }
void seed_random(std::uint64_t) {}
void distinct_numbers(std::vector<std::int32_t>& numbers, int, std::int32_t, std::int32_t) {
    numbers.clear();
}
std::string to_text(std::int32_t value) { return std::to_string(value); }
std::string to_text(double value) { return std::to_string(value); }
std::string to_text(float value) { return std::to_string(value); }
std::string fold_full_width(std::string_view text) { return std::string(text); }
std::int32_t to_int(std::string_view) { return 0; }
std::int32_t to_int(double value) { return static_cast<std::int32_t>(value); }
float to_single(std::string_view) { return 0; }
std::string multi_replace(std::string_view text, const std::vector<ReplacePair>&,
                          const ReplaceOptions&) {
    return std::string(text);
}
std::string ExpressionEvaluator::eval(std::string_view) const { return {}; }
std::string script_number_text(double) { return {}; }
struct PatternMatcher::State {};
PatternMatcher::PatternMatcher() = default;
PatternMatcher::~PatternMatcher() = default;
PatternMatcher::PatternMatcher(PatternMatcher&&) noexcept = default;
PatternMatcher& PatternMatcher::operator=(PatternMatcher&&) noexcept = default;
bool PatternMatcher::execute(std::string_view, std::string_view, bool, bool, bool, bool) {
    return false;
}
std::string PatternMatcher::pattern() const { return {}; }
int PatternMatcher::match_count() const { return 0; }
std::string PatternMatcher::match_text(int) const { return {}; }
std::string PatternMatcher::submatch_text(int, int) const { return {}; }
int PatternMatcher::submatch_count() const { return 0; }
std::string PatternMatcher::replace(std::string_view) const { return {}; }
std::optional<std::string> check_drill_settings(const DrillSettings&) { return std::nullopt; }
DrillOutcome run_four_ops_drill(const DrillSettings&, WorksheetList& list, WorksheetState&) {
    list.clear();
    return {false, "not available yet"};
}
}  // namespace qinghe
