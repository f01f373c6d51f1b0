#include "generators/units/unit_questions.h"

#include <stdexcept>

#include "core/content_text.h"

namespace qinghe {
namespace {

// The spaces inside a blank.
constexpr int kBlankWidth = 3;

// In the order of UnitPairId.
constexpr UnitPair kUnitPairs[] = {
    {"元", "角", 10},
    {"角", "分", 10},
    {"千克", "克", 1000, 100},
    {"吨", "千克", 1000, 100},
    {"时", "分", 60, 5},
    {"分", "秒", 60, 5},
    {"厘米", "毫米", 10},
    {"分米", "厘米", 10},
    {"米", "分米", 10},
    {"米", "厘米", 100},
    {"千米", "米", 1000, 100},
    {"平方分米", "平方厘米", 100},
    {"平方米", "平方分米", 100},
    {"年", "月", 12},
    {"日", "时", 24},
    {"平方千米", "公顷", 100},
    {"公顷", "平方米", 10000, 1000},
    // Volume and capacity: 1 L = 1 dm3, 1 mL = 1 cm3; small amounts in steps of 10.
    {"dm3", "cm3", 1000, 10},
    {"m3", "dm3", 1000, 10},
    {"L", "mL", 1000, 10},
    {"L", "cm3", 1000, 10},
    {"dm3", "mL", 1000, 10},
    {"m3", "L", 1000, 10},
};

// The draws every form starts with: its pair and its shape, each a constant. The pair is
// drawn as its number + 1, since a draw whose high end is 0 means the whole range.
const UnitPair& pair_of(const Attempt& a) {
    return unit_pair(static_cast<UnitPairId>(static_cast<std::int64_t>(a[0]) - 1));
}
int shape_of(const Attempt& a) {
    return static_cast<int>(static_cast<std::int64_t>(a[1]));
}

// A question's content built part by part, its answer written first so that its blank
// takes it.
class Text {
  public:
    explicit Text(Question& question) : out_(question.question), answer_(question.answer) {}

    Text& number(std::int64_t value) {
        out_.number(value);
        return *this;
    }
    Text& amount(std::int64_t count, std::string_view unit) {
        out_.number(count).text(unit);
        return *this;
    }
    // "1元5角", "2元", "5角".
    Text& quantity(const UnitPair& pair, std::int64_t small_units) {
        const std::int64_t large = small_units / pair.factor;
        const std::int64_t small = small_units % pair.factor;
        if (large != 0)
            amount(large, pair.large);
        if (small != 0 || large == 0)
            amount(small, pair.small);
        return *this;
    }
    Text& decimal(std::int64_t parts, std::int64_t scale, std::string_view unit) {
        out_.number(scaled_text(parts, scale)).text(unit);
        return *this;
    }
    // The blank takes the answer, one number (answered()).
    Text& blank(std::string_view unit) {
        out_.blank(answer_.begin()->text, kBlankWidth).text(unit);
        return *this;
    }
    Text& box() {
        out_.text(" ").compare().text(" ");
        return *this;
    }
    Text& sign(std::string_view op) {
        out_.op(op);
        return *this;
    }

  private:
    Content& out_;
    const Content& answer_;
};

Question answered(std::int64_t value) {
    Question question;
    question.answer.number(value);
    return question;
}

Question answered(std::string_view decimal) {
    Question question;
    question.answer.number(decimal);
    return question;
}

const char* relation(std::int64_t left, std::int64_t right) {
    return left > right ? ">" : left < right ? "<" : "=";
}

// Compare: a[2] large count, a[3] steps of the small part, a[4] steps the other side
// differs by. Shapes 1–3 put the amount in large units left, 4–6 right; shapes 1 and 4
// are "=", 2 and 5 make it the greater, 3 and 6 the smaller.
std::int64_t compared_value(const Attempt& a) {
    return a[2] * pair_of(a).factor + a[3] * pair_of(a).step;
}
std::int64_t other_side(const Attempt& a) {
    const std::int64_t delta = a[4] * pair_of(a).step;
    switch ((shape_of(a) - 1) % 3) {
        case 0:
            return compared_value(a);
        case 1:
            return compared_value(a) - delta;
        default:
            return compared_value(a) + delta;
    }
}
bool compare_test(const Attempt& a) {
    return other_side(a) >= pair_of(a).step;
}
Question compare_render(const Attempt& a) {
    const UnitPair& pair = pair_of(a);
    const std::int64_t value = compared_value(a), other = other_side(a);
    Question q;
    if (shape_of(a) <= 3) {
        q.answer.op(relation(value, other));
        Text(q).quantity(pair, value).box().amount(other, pair.small);
    } else {
        q.answer.op(relation(other, value));
        Text(q).amount(other, pair.small).box().quantity(pair, value);
    }
    return q;
}

// Convert: shape 1 writes a[2] large units and a[3] steps of the small part ("2时30分",
// or "2时" when the part is 0) in small units; shape 2 writes a[2] large units as small
// ones and asks for the large count. Whole large units are easy to convert, so shape 2
// reaches twice the row's largest count; that also leaves it questions enough to deal.
Question convert_render(const Attempt& a) {
    const UnitPair& pair = pair_of(a);
    const std::int64_t large = a[2];
    if (shape_of(a) == 1) {
        const std::int64_t small = large * pair.factor + a[3] * pair.step;
        Question q = answered(small);
        Text(q).quantity(pair, small).sign("=").blank(pair.small);
        return q;
    }
    Question q = answered(large);
    Text(q).amount(large * pair.factor, pair.small).sign("=").blank(pair.large);
    return q;
}

// Compute: a[2] and a[3] large counts, a[4] steps of the small part; a[5] is the largest
// count a sum of two may reach.
bool compute_test(const Attempt& a) {
    return shape_of(a) <= 2 || a[2] + a[3] <= a[5];
}
Question compute_render(const Attempt& a) {
    const UnitPair& pair = pair_of(a);
    const std::int64_t first = a[2], second = a[3], part = a[4] * pair.step;
    Question q;
    switch (shape_of(a)) {
        case 1:
            q = answered(first * pair.factor + part);
            Text(q).amount(first, pair.large).sign("+").amount(part, pair.small);
            Text(q).sign("=").blank(pair.small);
            return q;
        case 2:
            q = answered(first * pair.factor - part);
            Text(q).amount(first, pair.large).sign("-").amount(part, pair.small);
            Text(q).sign("=").blank(pair.small);
            return q;
        case 3: {
            const std::int64_t mixed = second * pair.factor + part;
            q = answered(first * pair.factor + mixed);
            Text(q).amount(first, pair.large).sign("+").quantity(pair, mixed);
            Text(q).sign("=").blank(pair.small);
            return q;
        }
        default:
            q = answered(first + second);
            Text(q).amount(first, pair.large).sign("+").amount(second * pair.factor, pair.small);
            Text(q).sign("=").blank(pair.large);
            return q;
    }
}

// Decimal convert: a[2] hundredths of the large unit, whole small units.
Question convert_decimal_render(const Attempt& a) {
    const UnitPair& pair = pair_of(a);
    const std::int64_t small = a[2] * (pair.factor / 100);
    Question q;
    switch (shape_of(a)) {
        case 1:
            q = answered(small);
            Text(q).decimal(small, pair.factor, pair.large).sign("=").blank(pair.small);
            return q;
        case 2:
            q = answered(small);
            Text(q).blank(pair.small).sign("=").decimal(small, pair.factor, pair.large);
            return q;
        case 3:
            q = answered(scaled_text(small, pair.factor));
            Text(q).amount(small, pair.small).sign("=").blank(pair.large);
            return q;
        default:
            q = answered(scaled_text(small, pair.factor));
            Text(q).blank(pair.large).sign("=").amount(small, pair.small);
            return q;
    }
}

// Decimal compute: a[2] large count and a[3] steps of the small part (shapes 1, 2); a[4]
// tenths of the large unit and a[5] tenths as small units (shapes 3, 4).
Question compute_decimal_render(const Attempt& a) {
    const UnitPair& pair = pair_of(a);
    const std::int64_t tenth = pair.factor / 10;
    const int shape = shape_of(a);
    if (shape <= 2) {
        const std::int64_t large = a[2], part = a[3] * pair.step;
        const bool add = shape == 2;
        Question q = answered(large * pair.factor + (add ? part : -part));
        Text(q).amount(large, pair.large).sign(add ? "+" : "-").amount(part, pair.small);
        Text(q).sign("=").blank(pair.small);
        return q;
    }
    const std::int64_t first = a[4] * tenth, part = a[5] * tenth;
    Question q =
        shape == 3 ? answered(scaled_text(first + part, pair.factor)) : answered(first - part);
    Text(q).decimal(first, pair.factor, pair.large);
    if (shape == 3)
        Text(q).sign("+").amount(part, pair.small).sign("=").blank(pair.large);
    else
        Text(q).sign("-").amount(part, pair.small).sign("=").blank(pair.small);
    return q;
}

std::int32_t narrow(std::int64_t value) {
    return static_cast<std::int32_t>(value);
}

Form unit_form(UnitTask task, UnitPairId id, int shape, std::int64_t most) {
    const UnitPair& pair = unit_pair(id);
    const std::int32_t steps = narrow(pair.factor / pair.step);
    const std::int32_t pair_draw = static_cast<std::int32_t>(id) + 1;
    Form form{.draws = {{pair_draw, pair_draw}, {shape, shape}}, .kept_draws = 2};
    auto& d = form.draws;
    switch (task) {
        case UnitTask::compare:
            d.insert(d.end(), {{1, narrow(most)}, {0, steps - 1}, {1, 9}});
            form.test = compare_test;
            form.render = compare_render;
            break;
        case UnitTask::convert:
            d.insert(d.end(), {{1, narrow(shape == 1 ? most : 2 * most)}, {0, steps - 1}});
            form.render = convert_render;
            break;
        case UnitTask::compute:
            // a[5] carries the largest count to the test.
            d.insert(d.end(), {{1, narrow(most) - 1},
                               {1, narrow(most) - 1},
                               {1, steps - 1},
                               {narrow(most), narrow(most)}});
            form.test = compute_test;
            form.render = compute_render;
            break;
        case UnitTask::convert_decimal:
            d.push_back({1, narrow(100 * most - 1)});
            form.render = convert_decimal_render;
            break;
        case UnitTask::compute_decimal:
            d.insert(d.end(),
                     {{1, narrow(most)}, {1, steps - 1}, {11, narrow(10 * most - 1)}, {1, 9}});
            form.render = compute_decimal_render;
            break;
    }
    return form;
}

}  // namespace

const UnitPair& unit_pair(UnitPairId id) {
    const auto index = static_cast<std::size_t>(id);
    if (index >= std::size(kUnitPairs))
        throw std::out_of_range("no such unit pair");
    return kUnitPairs[index];
}

int unit_shape_count(UnitTask task) {
    switch (task) {
        case UnitTask::compare:
            return 6;
        case UnitTask::convert:
            return 2;
        default:
            return 4;
    }
}

FormRow unit_form_row(const UnitRow& row) {
    FormRow form_row{.distinct = true};
    for (UnitPairId id : row.pairs)
        for (int shape = 1; shape <= unit_shape_count(row.task); ++shape)
            form_row.forms.push_back(unit_form(row.task, id, shape, row.most_large));
    return form_row;
}

std::string quantity_text(const UnitPair& pair, std::int64_t small_units) {
    Question question;
    Text(question).quantity(pair, small_units);
    return printed_text(question.question);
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
