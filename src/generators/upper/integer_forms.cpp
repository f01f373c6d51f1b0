#include "generators/upper/integer_forms.h"

#include <cmath>
#include <stdexcept>

#include "core/number_text.h"
#include "generators/sampling.h"

namespace qinghe {
namespace {

constexpr std::string_view kTimes = "×";
constexpr std::string_view kDivide = "÷";
constexpr std::string_view kBox = "□";

// Recursive descent over a layout: sum := product {(+|-) product};
// product := factor {(×|÷) factor}; factor := "(" sum ")" | "{i}" | digits.
class LayoutValue {
  public:
    LayoutValue(std::string_view layout, const FormNumbers& numbers)
        : rest_(layout), numbers_(numbers) {}

    std::int64_t sum() {
        std::int64_t value = product();
        for (;;) {
            if (take("+")) {
                value += product();
            } else if (take("-")) {
                value -= product();
            } else {
                return value;
            }
        }
    }

  private:
    std::int64_t product() {
        std::int64_t value = factor();
        for (;;) {
            if (take(kTimes)) {
                value *= factor();
            } else if (take(kDivide)) {
                const std::int64_t divisor = factor();
                if (divisor == 0)
                    throw std::logic_error("layout divides by zero");
                value /= divisor;
            } else {
                return value;
            }
        }
    }

    std::int64_t factor() {
        if (take("(")) {
            const std::int64_t value = sum();
            take(")");
            return value;
        }
        skip_spaces();
        if (take("{")) {
            const int index = rest_.empty() ? 0 : rest_.front() - '0';
            rest_.remove_prefix(1);
            take("}");
            return numbers_.at(index);
        }
        std::int64_t value = 0;
        while (!rest_.empty() && rest_.front() >= '0' && rest_.front() <= '9') {
            value = value * 10 + (rest_.front() - '0');
            rest_.remove_prefix(1);
        }
        return value;
    }

    void skip_spaces() {
        while (!rest_.empty() && rest_.front() == ' ')
            rest_.remove_prefix(1);
    }

    bool take(std::string_view token) {
        skip_spaces();
        if (!rest_.starts_with(token))
            return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    std::string_view rest_;
    const FormNumbers& numbers_;
};

std::int64_t value_of(std::string_view layout, const FormNumbers& numbers) {
    return LayoutValue(layout, numbers).sum();
}

FormNumbers draw_numbers(RandomEngine& random, const std::vector<OperandDraw>& draws) {
    FormNumbers drawn{};
    for (std::size_t i = 0; i < draws.size(); ++i)
        drawn[i] =
            std::int64_t{draws[i].scale} * random_between(random, draws[i].low, draws[i].high);
    return drawn;
}

}  // namespace

std::string layout_text(std::string_view layout, const FormNumbers& numbers) {
    std::string text;
    text.reserve(layout.size() + 16);
    for (std::size_t i = 0; i < layout.size(); ++i) {
        if (layout[i] == '{' && i + 2 < layout.size() && layout[i + 2] == '}') {
            text += to_text(static_cast<std::int32_t>(numbers.at(layout[i + 1] - '0')));
            i += 2;
        } else {
            text.push_back(layout[i]);
        }
    }
    return text;
}

std::string layout_answer(std::string_view layout, const FormNumbers& numbers) {
    const auto box = layout.find(kBox);
    if (box == std::string_view::npos)
        return to_text(static_cast<std::int32_t>(value_of(layout, numbers)));
    const std::int64_t left = value_of(layout.substr(0, box), numbers);
    const std::int64_t right = value_of(layout.substr(box + kBox.size()), numbers);
    return left > right ? ">" : left < right ? "<" : "=";
}

GradeQuestion integer_question(RandomEngine& random, const IntegerForm& form) {
    const FormNumbers drawn =
        draw_until([&] { return draw_numbers(random, form.draws); },
                   [&](const FormNumbers& candidate) {
                       return !form.redraw_while || !form.redraw_while(candidate);
                   });
    const FormNumbers shown = form.shown ? form.shown(drawn) : drawn;
    return {layout_text(form.layout, shown), layout_answer(form.layout, shown)};
}

Batch run_integer_forms(RandomEngine& random, QuestionRecord& family_record,
                        const IntegerForms& forms) {
    return run_form_batch(random, family_record, static_cast<int>(forms.size()),
                          [&](RandomEngine& engine, int form) {
                              return integer_question(engine, forms.at(form - 1));
                          });
}

Generator integer_row_generator(IntegerForms forms) {
    return [forms = std::move(forms)](RandomEngine& random, QuestionRecord& family_record) {
        return run_integer_forms(random, family_record, forms);
    };
}

bool divides_in_single(std::int64_t dividend, std::int64_t divisor) {
    const float quotient = static_cast<float>(dividend) / static_cast<float>(divisor);
    return std::fabs(quotient - std::nearbyint(quotient)) <= kRealTolerance;
}

IntegerForms products_both_ways(OperandDraw factor, OperandDraw multiplier) {
    return {{"{0}×{1}=", {factor, multiplier}}, {"{1}×{0}=", {factor, multiplier}}};
}

IntegerForms joined(std::initializer_list<const IntegerForms*> parts) {
    IntegerForms forms;
    for (const IntegerForms* part : parts)
        forms.insert(forms.end(), part->begin(), part->end());
    return forms;
}

}  // namespace qinghe
