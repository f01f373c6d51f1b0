#pragma once
// Grade two, first semester: a run in two phases. Selection fills the type's template,
// takes the filling apart with its pattern and keeps the expression when its digits pass
// the test; evaluation then turns the 100 kept expressions into questions, each answer
// from the shared ExpressionEvaluator.

#include <array>
#include <string_view>

#include "core/expression_evaluator.h"
#include "generators/generator_registry.h"

namespace qinghe::lower {

// What a test sees of one attempt: the digits of the chosen form's groups, in the order
// of the pattern (t1, u1, t2, u2, … for sums and differences; a, b, then the other
// operand's digits for products), and the value V of the expression on demand.
class TemplateAttempt {
  public:
    TemplateAttempt(const ExpressionEvaluator& evaluator, std::string_view expression, int form)
        : evaluator_(evaluator), expression_(expression), form_(form) {}

    int digit(int position) const { return digits_[position]; }
    int form() const { return form_; }
    // V: the expression evaluated (an evaluation that fails reads 0).
    int value() const;

    void add_digit(int digit) {
        if (count_ < static_cast<int>(digits_.size()))
            digits_[count_++] = digit;
    }

  private:
    const ExpressionEvaluator& evaluator_;
    std::string_view expression_;
    int form_;
    std::array<int, 6> digits_{};
    int count_ = 0;
};

using TemplateTest = bool (*)(const TemplateAttempt&);

struct TemplateType {
    std::string_view template_text;
    int lowest_digit = 0;  // of a single "#"
    // Empty: no pattern, every filling is kept.
    std::string_view pattern{};
    // Forms separated by "、": k ← [1, forms] after the pattern ran picks match k.
    int forms = 1;
    TemplateTest accept = nullptr;
};

Generator template_generator(TemplateType type);

}  // namespace qinghe::lower
