#include "core/four_ops_drill.h"

#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/content_text.h"
#include "core/distinct_dealing.h"
#include "core/expression_evaluator.h"
#include "core/number_text.h"

namespace qinghe {

namespace {

// The result must be plain whole digits: a failed evaluation (empty), a fraction, an
// exponent form or a value beyond 32 bits would otherwise read as some number through
// to_int and slip through with a nonsense answer.
bool acceptable_result(const std::string& result, std::int32_t answer_bound) {
    if (result.empty() || result.size() > 10)
        return false;
    std::int64_t value = 0;
    for (const char c : result) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return value <= answer_bound && to_int(result) >= 0 && result.find('.') == std::string::npos;
}

// The drill's questions found so far for distinct dealing, known by their text.
class DistinctRecords {
  public:
    // Whether the freshly drawn `record` is dealt now; once the draws stop finding new
    // questions, all_known() turns true.
    bool offer(const QuestionRecord& record) {
        const auto [place, inserted] = place_of_.try_emplace(record.question, found_.size());
        if (inserted) {
            found_.push_back(record);
            dealing_.add_found();
        }
        if (!dealing_.open(place->second)) {
            all_known_ = dealing_.miss();
            return false;
        }
        dealing_.deal(place->second);
        return true;
    }
    bool all_known() const { return all_known_; }
    QuestionRecord deal_known(RandomEngine& random) { return found_[dealing_.deal_known(random)]; }

  private:
    DistinctDealing dealing_;
    std::vector<QuestionRecord> found_;
    std::unordered_map<std::string, std::size_t> place_of_;
    bool all_known_ = false;
};

// Whether the term that number `i` begins is moved to the end by subtractions_last: a term
// is a number with the products and quotients that follow it, and a subtracted one ("-"
// before it) goes last, whole, so the question keeps the value of the expression drawn.
// (Reordering takes numbers from 0 up, so no number is negative.)
bool moved_term(const std::string& signs, std::size_t i) {
    return i > 0 && signs[i - 1] == '-';
}

// Number `i` begins a term: the first number, or one after "+" or "-".
bool begins_term(const std::string& signs, std::size_t i) {
    return i == 0 || signs[i - 1] == '+' || signs[i - 1] == '-';
}

// Calls write(sign, number) for each number in printed order, with the sign before it ('\0'
// for none): as drawn, or with every subtracted term moved to the end in order
// (15-3+20-7 is written 15+20-3-7, 60-8×2+5 is written 60+5-8×2).
template <typename Write>
void in_printed_order(const std::vector<std::int32_t>& numbers, const std::string& signs,
                      bool subtractions_last, Write write) {
    const auto sign_before = [&](std::size_t i) { return i == 0 ? '\0' : signs[i - 1]; };
    if (!subtractions_last) {
        for (std::size_t i = 0; i < numbers.size(); ++i)
            write(sign_before(i), numbers[i]);
        return;
    }
    for (const bool moved : {false, true}) {
        bool in_moved_term = false;
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            if (begins_term(signs, i))
                in_moved_term = moved_term(signs, i);
            if (in_moved_term == moved)
                write(sign_before(i), numbers[i]);
        }
    }
}

// The question's parts: the numbers with the signs between them (× and ÷ as printed), then
// "=".
void drill_content(Content& content, const std::vector<std::int32_t>& numbers,
                   const std::string& signs, bool subtractions_last) {
    static constexpr std::string_view kShown[] = {"+", "-", "×", "÷"};
    content.clear();
    in_printed_order(numbers, signs, subtractions_last, [&](char sign, std::int32_t number) {
        if (sign != '\0')
            content.op(kShown[std::string_view("+-*/").find(sign)]);
        content.number(number);
    });
    content.op("=");
}

// The evaluation form ("17+5*63-8") into `expression`.
void drill_expression(std::string& expression, const std::vector<std::int32_t>& numbers,
                      const std::string& signs, bool subtractions_last) {
    expression.clear();
    in_printed_order(numbers, signs, subtractions_last, [&](char sign, std::int32_t number) {
        if (sign != '\0')
            expression.push_back(sign);
        expression += to_text(number);
    });
}

// A draw from [low, high] as the range says. random_between reads a high end of 0 as
// 2147483647, which made a maximum of 0 draw numbers up to 32767 above the minimum; the
// same draw shifted down by one keeps its arithmetic for every other range.
std::int32_t drill_between(RandomEngine& random, std::int32_t low, std::int32_t high) {
    if (high != 0 || low == std::numeric_limits<std::int32_t>::min())
        return random_between(random, low, high);
    return random_between(random, low - 1, -1) + 1;
}

// distinct_numbers with drill_between.
void drill_numbers(RandomEngine& random, std::vector<std::int32_t>& numbers, int count,
                   std::int32_t low, std::int32_t high) {
    if (high != 0) {
        distinct_numbers(random, numbers, count, low, high);
        return;
    }
    numbers.clear();
    for (int place = 0; place < count; ++place) {
        std::int32_t candidate = drill_between(random, low, high);
        for (std::size_t i = 0; i < numbers.size();) {
            if (numbers[i] == candidate) {
                candidate = drill_between(random, low, high);
                i = 0;
            } else {
                ++i;
            }
        }
        numbers.push_back(candidate);
    }
}

// Whether every step of an evaluation-form expression ("3+4*5-6": × and ÷ before + and -,
// left to right) is a whole number from 0 to `bound`: each product and quotient (a quotient
// only when the division leaves nothing over), and each sum or difference after the first
// term. The expression's value goes to `value`.
bool every_step_within(std::string_view expression, std::int64_t bound, std::int64_t& value) {
    std::size_t at = 0;
    const auto number = [&]() -> std::optional<std::int64_t> {
        const bool negative = at < expression.size() && expression[at] == '-';
        if (negative)
            ++at;
        const std::size_t first = at;
        std::int64_t n = 0;
        while (at < expression.size() && expression[at] >= '0' && expression[at] <= '9' &&
               at - first < 10)
            n = n * 10 + (expression[at++] - '0');
        if (at == first)
            return std::nullopt;
        return negative ? -n : n;
    };
    const auto within = [bound](std::int64_t v) { return v >= 0 && v <= bound; };
    // A number and the products and quotients that follow it; each step within, so the
    // next product of two 32-bit numbers cannot overflow.
    const auto term = [&]() -> std::optional<std::int64_t> {
        std::optional<std::int64_t> t = number();
        while (t && at < expression.size() && (expression[at] == '*' || expression[at] == '/')) {
            const char sign = expression[at++];
            const std::optional<std::int64_t> factor = number();
            if (!factor || (sign == '/' && (*factor == 0 || *t % *factor != 0)))
                return std::nullopt;
            t = sign == '*' ? *t * *factor : *t / *factor;
            if (!within(*t))
                return std::nullopt;
        }
        return t;
    };
    std::optional<std::int64_t> total = term();
    while (total && at < expression.size()) {
        const char sign = expression[at++];
        const std::optional<std::int64_t> next = term();
        if ((sign != '+' && sign != '-') || !next)
            return false;
        total = sign == '+' ? *total + *next : *total - *next;
        if (!within(*total))
            return false;
    }
    if (!total)
        return false;
    value = *total;
    return true;
}

// The clock is read once every this many attempts: reading it costs more than an attempt.
constexpr std::int64_t kAttemptsPerClockRead = 4096;

DrillRefusal exhausted_message(const DrillSettings& s, std::int64_t attempts, int accepted) {
    const std::string tried = std::to_string(attempts);
    const std::string made = std::to_string(accepted);
    const std::string wanted = std::to_string(s.question_count);
    const std::string bound = std::to_string(s.answer_bound);
    // With 每步不超过范围 every step, not only the answer, has to fit, and its box is one
    // more thing to loosen.
    const std::string_view kept_zh = s.bound_steps ? "每一步都" : "答案";
    const std::string_view kept_en =
        s.bound_steps ? "keep every step a whole number" : "have a whole answer";
    const std::string_view box_zh = s.bound_steps ? "，或取消勾选“每步不超过范围”" : "";
    const std::string_view box_en = s.bound_steps ? ", or leave --bound-steps out" : "";
    return {"按当前设置试了 " + tried + " 次，只出了 " + made + " 道题（要 " + wanted +
                " 道）：很少有算式的" + std::string(kept_zh) + "是 0 到 " + bound +
                " 之间的整数。请放宽答案范围、数字范围或运算符" + std::string(box_zh) + "。",
            "tried " + tried + " expressions and found only " + made + " of the " + wanted +
                " questions: few of them " + std::string(kept_en) + " from 0 to " + bound +
                "; widen --bound, --min and --max, or --ops" + std::string(box_en)};
}

DrillOutcome refused(DrillRefusal refusal) {
    return {false, std::move(refusal.chinese), std::move(refusal.english), {}};
}

}  // namespace

DrillOutcome run_four_ops_drill(const DrillSettings& settings, RandomEngine& random,
                                const DrillLimits& limits) {
    if (auto refusal = check_drill_settings(settings))
        return refused(std::move(*refusal));
    const std::string operators = *drill_operator_signs(settings.operators);
    const auto k = static_cast<std::int32_t>(operators.size());

    const ExpressionEvaluator evaluator;
    const auto started = std::chrono::steady_clock::now();
    std::vector<std::int32_t> numbers;
    std::string expression;
    QuestionRecord record;
    Batch batch;
    batch.shape = SheetShape::drill;
    batch.records.reserve(static_cast<std::size_t>(settings.question_count));
    DistinctRecords distinct;
    std::string signs(static_cast<std::size_t>(settings.numbers), '+');
    const bool whole_sums =
        settings.minimum >= 0 && operators.find_first_not_of("+-") == std::string::npos;
    const bool dealt_distinct = settings.dealing == Dealing::distinct;
    int accepted = 0;
    std::int64_t attempts = 0;
    do {
        if (dealt_distinct && distinct.all_known()) {
            batch.records.push_back(distinct.deal_known(random));
            ++accepted;
            continue;
        }
        if (attempts >= limits.max_attempts ||
            (attempts % kAttemptsPerClockRead == 0 && attempts > 0 &&
             std::chrono::steady_clock::now() - started > limits.max_duration)) {
            return refused(exhausted_message(settings, attempts, accepted));
        }
        ++attempts;

        // Template "17|5|63|8", then n operator draws, each replacing the first "|" left
        // (the last draw finds none, as it always did).
        drill_numbers(random, numbers, settings.numbers, settings.minimum, settings.maximum);
        for (std::int32_t draw = 0; draw < settings.numbers; ++draw) {
            const std::int32_t j = random_between(random, 1, k);
            if (draw + 1 < settings.numbers)
                signs[static_cast<std::size_t>(draw)] = operators[static_cast<std::size_t>(j - 1)];
        }
        // Sums and differences of numbers that are not negative are whole: their value is
        // what the evaluator would give, so only a kept attempt is written out.
        std::int64_t sum = 0;
        if (whole_sums) {
            sum = numbers[0];
            for (std::size_t i = 1; i < numbers.size(); ++i)
                sum += signs[i - 1] == '+' ? numbers[i] : -std::int64_t{numbers[i]};
            if (sum < 0 || sum > settings.answer_bound)
                continue;
        }
        drill_expression(expression, numbers, signs, false);

        const std::string result = whole_sums ? std::to_string(sum) : evaluator.eval(expression);
        if (!whole_sums && !acceptable_result(result, settings.answer_bound))
            continue;

        if (settings.reorder_subtractions)
            drill_expression(expression, numbers, signs, true);
        // The question as printed, step by step.
        if (settings.bound_steps) {
            std::int64_t value = 0;
            if (!every_step_within(expression, settings.answer_bound, value) ||
                std::to_string(value) != result)
                continue;
        }
        drill_content(record.content, numbers, signs, settings.reorder_subtractions);
        record.answer_content.clear();
        record.answer_content.number(result);
        record.expression = expression;
        printed_into(record.content, record.question);
        record.answer = result;
        record.solved_line = record.question;
        record.solved_line += result;
        if (dealt_distinct && !distinct.offer(record))
            continue;
        ++accepted;
        batch.records.push_back(record);
    } while (accepted < settings.question_count);
    batch.questions_per_column = settings.questions_per_column;
    batch.question_count = settings.question_count;
    return {true, {}, {}, std::move(batch)};
}

SeededBatchMaker drill_batch_maker(const DrillSettings& settings) {
    return seeded_batch_maker([settings](RandomEngine& random, QuestionRecord&) {
        DrillOutcome outcome = run_four_ops_drill(settings, random);
        if (!outcome.ok)
            throw BatchRefused(outcome.message, outcome.english);
        return std::move(outcome.batch);
    });
}

}  // namespace qinghe
