#include "generators/lower/fill_in_products.h"

#include <memory>

#include "core/multi_replace.h"
#include "core/number_text.h"
#include "core/pattern_matcher.h"

namespace qinghe::lower {

namespace {

constexpr std::string_view kProductPattern = R"re((\d)×(\d)=\d+)re";
constexpr std::string_view kBlank = "(   )";

}  // namespace

QuestionMaker fill_in_product_questions() {
    auto matcher = std::make_shared<PatternMatcher>();
    return [matcher](RandomEngine& random) {
        const int a = random_between(random, 1, 9);
        const int b = random_between(random, 1, 9);
        const std::string equation = to_text(a) + "×" + to_text(b) + "=" + to_text(a * b);
        matcher->execute(kProductPattern, equation);
        const int k = random_between(random, 1, 2);
        const std::string factor = matcher->submatch_text(1, k);
        // Both factors precede the product, so the first occurrence is a factor; with
        // a = b it is the first one, of the same value.
        ReplaceOptions first_only;
        first_only.count = 1;
        return QuestionText{multi_replace(equation, {{factor, kBlank}}, first_only), factor};
    };
}

}  // namespace qinghe::lower
