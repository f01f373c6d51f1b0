#include "generators/units/unit_questions.h"

#include <stdexcept>

namespace qinghe {
namespace {

constexpr std::string_view kBlank = "(   )";
constexpr std::string_view kBox = " □ ";

std::string in_small(const UnitPair& pair, std::int64_t small_units) {
    return std::to_string(small_units) + std::string(pair.small);
}

std::string in_large(const UnitPair& pair, std::int64_t large_units) {
    return std::to_string(large_units) + std::string(pair.large);
}

std::string blank_in(std::string_view unit) {
    return std::string(kBlank) + std::string(unit);
}

const char* relation(std::int64_t left, std::int64_t right) {
    return left > right ? ">" : left < right ? "<" : "=";
}

class Draws {
  public:
    explicit Draws(const UnitDraw& draw) : draw_(draw) {}
    std::int64_t between(std::int64_t low, std::int64_t high) const {
        return draw_(static_cast<std::int32_t>(low), static_cast<std::int32_t>(high));
    }
    // A whole number of steps in [low, high], both multiples of step.
    std::int64_t steps(std::int64_t low, std::int64_t high, std::int64_t step) const {
        return step * between(low / step, high / step);
    }

  private:
    const UnitDraw& draw_;
};

// Six shapes: "=", ">", "<" with the amount in large units on the left, then on the right.
UnitQuestion compare(const UnitPair& pair, int shape, std::int64_t most_large, const Draws& d) {
    const std::int64_t large = d.between(1, most_large);
    const std::int64_t value = large * pair.factor + d.steps(0, pair.factor - pair.step, pair.step);
    const int wanted = (shape - 1) % 3;  // 0 "=", 1 large side greater, 2 large side smaller
    std::int64_t other = value;
    if (wanted != 0) {
        do {
            const std::int64_t delta = pair.step * d.between(1, 9);
            other = wanted == 1 ? value - delta : value + delta;
        } while (other < pair.step);
    }
    const std::string large_side = quantity_text(pair, value);
    const std::string small_side = in_small(pair, other);
    if (shape <= 3)
        return {large_side + std::string(kBox) + small_side, relation(value, other)};
    return {small_side + std::string(kBox) + large_side, relation(other, value)};
}

UnitQuestion convert(const UnitPair& pair, int shape, std::int64_t most_large, const Draws& d) {
    const std::int64_t large = d.between(1, most_large);
    switch (shape) {
        case 1:
            return {in_large(pair, large) + "=" + blank_in(pair.small),
                    std::to_string(large * pair.factor)};
        case 2: {
            const std::int64_t small =
                large * pair.factor + d.steps(pair.step, pair.factor - pair.step, pair.step);
            return {quantity_text(pair, small) + "=" + blank_in(pair.small), std::to_string(small)};
        }
        default:
            return {in_small(pair, large * pair.factor) + "=" + blank_in(pair.large),
                    std::to_string(large)};
    }
}

UnitQuestion compute(const UnitPair& pair, int shape, std::int64_t most_large, const Draws& d) {
    const std::int64_t part = d.steps(pair.step, pair.factor - pair.step, pair.step);
    switch (shape) {
        case 1: {
            const std::int64_t large = d.between(1, most_large);
            return {in_large(pair, large) + "+" + in_small(pair, part) + "=" + blank_in(pair.small),
                    std::to_string(large * pair.factor + part)};
        }
        case 2: {
            const std::int64_t large = d.between(1, most_large);
            return {in_large(pair, large) + "-" + in_small(pair, part) + "=" + blank_in(pair.small),
                    std::to_string(large * pair.factor - part)};
        }
        case 3: {
            const std::int64_t first = d.between(1, most_large - 1);
            const std::int64_t second = d.between(1, most_large - first);
            const std::int64_t mixed = second * pair.factor + part;
            return {in_large(pair, first) + "+" + quantity_text(pair, mixed) + "=" +
                        blank_in(pair.small),
                    std::to_string(first * pair.factor + mixed)};
        }
        default: {
            const std::int64_t first = d.between(1, most_large - 1);
            const std::int64_t second = d.between(1, most_large - first);
            return {in_large(pair, first) + "+" + in_small(pair, second * pair.factor) + "=" +
                        blank_in(pair.large),
                    std::to_string(first + second)};
        }
    }
}

// The large amount has at most two decimals: hundredths of it are whole small units.
UnitQuestion convert_decimal(const UnitPair& pair, int shape, std::int64_t most_large,
                             const Draws& d) {
    const std::int64_t hundredth = pair.factor / 100;
    const std::int64_t small = hundredth * d.between(1, 100 * most_large - 1);
    const std::string large_text = scaled_text(small, pair.factor) + std::string(pair.large);
    const std::string small_text = in_small(pair, small);
    switch (shape) {
        case 1:
            return {large_text + "=" + blank_in(pair.small), std::to_string(small)};
        case 2:
            return {blank_in(pair.small) + "=" + large_text, std::to_string(small)};
        case 3:
            return {small_text + "=" + blank_in(pair.large), scaled_text(small, pair.factor)};
        default:
            return {blank_in(pair.large) + "=" + small_text, scaled_text(small, pair.factor)};
    }
}

UnitQuestion compute_decimal(const UnitPair& pair, int shape, std::int64_t most_large,
                             const Draws& d) {
    const std::int64_t tenth = pair.factor / 10;
    switch (shape) {
        case 1:
        case 2: {
            const std::int64_t large = d.between(1, most_large);
            const std::int64_t part = d.steps(pair.step, pair.factor - pair.step, pair.step);
            const bool add = shape == 2;
            return {in_large(pair, large) + (add ? "+" : "-") + in_small(pair, part) + "=" +
                        blank_in(pair.small),
                    std::to_string(large * pair.factor + (add ? part : -part))};
        }
        case 3: {
            const std::int64_t first = tenth * d.between(11, 10 * most_large - 1);
            const std::int64_t part = tenth * d.between(1, 9);
            return {scaled_text(first, pair.factor) + std::string(pair.large) + "+" +
                        in_small(pair, part) + "=" + blank_in(pair.large),
                    scaled_text(first + part, pair.factor)};
        }
        default: {
            const std::int64_t first = tenth * d.between(11, 10 * most_large - 1);
            const std::int64_t part = tenth * d.between(1, 9);
            return {scaled_text(first, pair.factor) + std::string(pair.large) + "-" +
                        in_small(pair, part) + "=" + blank_in(pair.small),
                    std::to_string(first - part)};
        }
    }
}

}  // namespace

int unit_shape_count(UnitTask task) {
    switch (task) {
        case UnitTask::compare:
            return 6;
        case UnitTask::convert:
            return 3;
        default:
            return 4;
    }
}

int unit_form_count(const UnitRow& row) {
    return static_cast<int>(row.pairs.size()) * unit_shape_count(row.task);
}

UnitQuestion unit_question(const UnitRow& row, int form, const UnitDraw& draw) {
    if (form < 1 || form > unit_form_count(row))
        throw std::out_of_range("unit question form out of range");
    const int shapes = unit_shape_count(row.task);
    const UnitPair& pair = row.pairs[static_cast<std::size_t>((form - 1) / shapes)];
    const int shape = (form - 1) % shapes + 1;
    const Draws draws(draw);
    switch (row.task) {
        case UnitTask::compare:
            return compare(pair, shape, row.most_large, draws);
        case UnitTask::convert:
            return convert(pair, shape, row.most_large, draws);
        case UnitTask::compute:
            return compute(pair, shape, row.most_large, draws);
        case UnitTask::convert_decimal:
            return convert_decimal(pair, shape, row.most_large, draws);
        case UnitTask::compute_decimal:
            return compute_decimal(pair, shape, row.most_large, draws);
    }
    throw std::logic_error("unknown unit task");
}

std::string quantity_text(const UnitPair& pair, std::int64_t small_units) {
    const std::int64_t large = small_units / pair.factor;
    const std::int64_t small = small_units % pair.factor;
    if (large == 0)
        return in_small(pair, small);
    return small == 0 ? in_large(pair, large) : in_large(pair, large) + in_small(pair, small);
}

std::string scaled_text(std::int64_t parts, std::int64_t scale) {
    std::string text = std::to_string(parts / scale);
    std::string fraction = std::to_string(scale + parts % scale).substr(1);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    if (!fraction.empty())
        text += "." + fraction;
    return text;
}

}  // namespace qinghe
