#include "generators/upper/grade_four_decimals.h"

#include <array>
#include <charconv>
#include <memory>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "generators/upper/decimal_rules.h"

namespace qinghe {
namespace {

using A = const Attempt&;

constexpr std::array<int, 3> kShifts{10, 100, 1000};
constexpr Draw kTwoDigits{10, 99};

float combine(float left, std::string_view sign, float right) {
    return sign == "-" ? left - right : left + right;
}

// The decimal text of draws `first` (the whole part) and `first` + 1 (the part after the
// point, written unpadded: 5 gives 12.5, 50 gives 12.50).
std::string decimal_text_of(std::int64_t whole, std::int64_t fraction) {
    char text[48];
    char* end = std::to_chars(text, text + 20, whole).ptr;
    *end++ = '.';
    end = std::to_chars(end, text + sizeof text, fraction).ptr;
    return std::string(text, end);
}
std::string decimal_text_of(A a, int first) {
    return decimal_text_of(a[first], a[first + 1]);
}
// The same for two places 10 … 99 written without a trailing zero (32.20 as 32.2).
std::string trimmed_decimal_text(std::int64_t whole, std::int64_t places) {
    return decimal_text_of(whole, places % 10 == 0 ? places / 10 : places);
}
float decimal_value_of(A a, int first) {
    return decimal_single(a[first], a[first + 1]);
}

// Rows 61 to 64 draw X and Y as two-digit whole and two-digit parts after the point
// (draws 0, 1 and 2, 3); their tests look at the tenths and hundredths.
std::int64_t tenths(A a, int first) {
    return a[first + 1] / 10;
}
std::int64_t hundredths(A a, int first) {
    return a[first + 1] % 10;
}
// X ≥ Y: both have two places, so their hundredths compare them exactly.
bool not_smaller(A a) {
    return 100 * a[0] + a[1] >= 100 * a[2] + a[3];
}

Form two_place_form(const char* sign, AttemptTest accept) {
    return {.draws = {kTwoDigits, kTwoDigits, kTwoDigits, kTwoDigits},
            .test = std::move(accept),
            .render = [sign](A a) {
                return decimal_chain(decimal_text_of(a, 0), sign, decimal_text_of(a, 2));
            }};
}
// Rows 61 and 63 keep every column free of carries (borrows), the whole part's too, and
// write their numbers as a teacher does, without trailing zeros. Each column's two digits
// are drawn together as one of the pairs the column keeps, every pair as likely as the
// others: the odds of redrawing X and Y until every column holds, without the redraws.
struct DigitPair {
    std::int64_t top;     // X's digit
    std::int64_t bottom;  // Y's
};
using ColumnRule = bool (*)(std::int64_t top, std::int64_t bottom);
std::vector<DigitPair> kept_pairs(std::int64_t lowest, ColumnRule keeps) {
    std::vector<DigitPair> pairs;
    for (std::int64_t top = lowest; top <= 9; ++top)
        for (std::int64_t bottom = lowest; bottom <= 9; ++bottom)
            if (keeps(top, bottom))
                pairs.push_back({top, bottom});
    return pairs;
}

// X and Y with two whole digits and two places: the tens and tenths 1 … 9, the units and
// hundredths 0 … 9; one draw per column, from the tens to the hundredths.
Form column_kept_form(const char* sign, ColumnRule keeps) {
    using Columns = std::array<std::vector<DigitPair>, 4>;
    const auto columns = std::make_shared<const Columns>(Columns{
        kept_pairs(1, keeps), kept_pairs(0, keeps), kept_pairs(1, keeps), kept_pairs(0, keeps)});
    std::vector<Draw> draws;
    for (const std::vector<DigitPair>& column : *columns)
        draws.push_back({0, static_cast<std::int32_t>(column.size()) - 1});
    return {.draws = std::move(draws), .render = [sign, columns](A a) {
                std::int64_t x = 0;  // in hundredths
                std::int64_t y = 0;
                for (std::size_t c = 0; c < columns->size(); ++c) {
                    const std::int64_t drawn = a[static_cast<int>(c)];
                    const DigitPair& pair = (*columns)[c][static_cast<std::size_t>(drawn)];
                    x = 10 * x + pair.top;
                    y = 10 * y + pair.bottom;
                }
                return decimal_chain(trimmed_decimal_text(x / 100, x % 100), sign,
                                     trimmed_decimal_text(y / 100, y % 100));
            }};
}
bool carry_from_hundredths(A a) {
    return hundredths(a, 0) + hundredths(a, 2) >= 10;
}
bool carry_from_tenths(A a) {
    return tenths(a, 0) + tenths(a, 2) >= 10;
}
bool borrow_in_both_places(A a) {
    return not_smaller(a) && hundredths(a, 0) < hundredths(a, 2) && tenths(a, 0) < tenths(a, 2);
}

// Row 65: three two-place decimals, signs by form.
constexpr std::array<std::array<std::string_view, 2>, 4> kSigns{
    {{"+", "+"}, {"+", "-"}, {"-", "+"}, {"-", "-"}}};

Form mixed_form(int form) {
    const auto signs = kSigns[static_cast<std::size_t>(form)];
    return {.draws = std::vector<Draw>(6, kTwoDigits),
            .test =
                [signs](A a) {
                    const float result =
                        combine(combine(decimal_value_of(a, 0), signs[0], decimal_value_of(a, 2)),
                                signs[1], decimal_value_of(a, 4));
                    return !real_lt(result, 0.0);
                },
            .render =
                [signs](A a) {
                    return decimal_chain(decimal_text_of(a, 0), signs[0], decimal_text_of(a, 2),
                                         signs[1], decimal_text_of(a, 4));
                }};
}

// Row 66: A and B share the part after the point u (form 4) or have parts adding up to a
// whole one (forms 1 to 3: 100 - u, which for u ≥ 91 has one digit); then C. Draws u,
// A's whole part, B's whole part, C's whole part, C's part after the point.
struct LawTexts {
    std::string a, b, c;
};
LawTexts law_texts(A x) {
    const std::int64_t v = x.form() == 4 ? std::int64_t{x[0]} : 100 - x[0];
    return {decimal_text_of(x[1], x[0]), decimal_text_of(x[2], v), decimal_text_of(x, 3)};
}
float law_result(A x) {
    const std::int64_t v = x.form() == 4 ? std::int64_t{x[0]} : 100 - x[0];
    const float a = decimal_single(x[1], x[0]);
    const float b = decimal_single(x[2], v);
    const float c = decimal_single(x[3], x[4]);
    return x.form() == 3 ? c - a - b : x.form() == 4 ? a + c - b : a + b + c;
}

Form law_form(std::int32_t whole_high) {
    return {.draws = {{11, 99}, {1, whole_high}, {1, whole_high}, {1, 9}, kTwoDigits},
            .test = [](A x) { return !real_lt(law_result(x), 0.0); },
            .render =
                [](A x) {
                    const LawTexts t = law_texts(x);
                    Question q;
                    q.answer.number(decimal_answer_text(law_result(x)));
                    if (x.form() == 3)
                        q.question.number(t.c).op("-").number(t.a).op("-").number(t.b).op("=");
                    else
                        q.question.number(t.a).op("+").number(t.c).op(x.form() == 4 ? "-" : "+");
                    if (x.form() != 3)
                        q.question.number(t.b).op("=");
                    return q;
                }};
}

}  // namespace

Question decimal_comparison(float x, float y) {
    const float difference = x - y;
    Question q;
    q.question.number(to_text(x));
    if (real_eq(difference, 0.0)) {
        q.question.compare().text(" ").number(to_text(y));
        q.answer.op("=");
    } else {
        q.question.text(" ").compare().text(" ").number(to_text(y));
        q.answer.op(real_gt(difference, 0.0) ? "＞" : "＜");
    }
    return q;
}

Question decimal_point_shift(float x, int shift, int form) {
    const auto factor = static_cast<float>(shift);
    Question q;
    q.question.number(to_text(x)).op(form == 1 ? "×" : "÷").number(shift).op("=");
    q.answer.number(to_text(form == 1 ? x * factor : x / factor));
    return q;
}

Question decimal_chain(std::string_view first, std::string_view sign, std::string_view second) {
    const float result = combine(to_single(first), sign, to_single(second));
    Question q;
    q.question.number(first).op(sign).number(second).op("=");
    q.answer.number(decimal_answer_text(result));
    return q;
}

Question decimal_chain(std::string_view first, std::string_view sign_one, std::string_view second,
                       std::string_view sign_two, std::string_view third) {
    const float result =
        combine(combine(to_single(first), sign_one, to_single(second)), sign_two, to_single(third));
    Question q;
    q.question.number(first).op(sign_one).number(second).op(sign_two).number(third).op("=");
    q.answer.number(decimal_answer_text(result));
    return q;
}

FormRow compare_decimals() {
    const std::vector<Draw> two_decimals(4, Draw{0, 999});
    // Half the pairs share their whole part (w.f and w.g), so the places decide.
    const std::vector<Draw> one_whole_two_places(3, Draw{0, 999});
    return {.forms = {
                {.draws = two_decimals,
                 .render =
                     [](A a) {
                         return decimal_comparison(decimal_value_of(a, 0), decimal_value_of(a, 2));
                     }},
                {.draws = one_whole_two_places, .render = [](A a) {
                     return decimal_comparison(decimal_value_of(a, 0), decimal_single(a[0], a[2]));
                 }}}};
}

FormRow move_decimal_point() {
    const Form shift{.draws = {{0, 999}, {0, 999}, {1, 3}}, .render = [](A a) {
                         return decimal_point_shift(decimal_value_of(a, 0),
                                                    kShifts[static_cast<std::size_t>(a[2] - 1)],
                                                    a.form());
                     }};
    return {.forms = {shift, shift}};
}

FormRow add_two_place_decimals_without_carry() {
    return {.forms = {column_kept_form(
                "+", [](std::int64_t top, std::int64_t bottom) { return top + bottom <= 9; })}};
}

FormRow add_two_place_decimals_with_carry() {
    return {.forms = {two_place_form("+", carry_from_hundredths),
                      two_place_form("+", carry_from_tenths)}};
}

FormRow subtract_two_place_decimals_without_borrow() {
    // No column borrows, so X ≥ Y.
    return {.forms = {column_kept_form(
                "-", [](std::int64_t top, std::int64_t bottom) { return top >= bottom; })}};
}

FormRow subtract_two_place_decimals_with_borrow() {
    return {.forms = {two_place_form("-", borrow_in_both_places)}};
}

FormRow mix_two_place_decimals() {
    return {.forms = {mixed_form(0), mixed_form(1), mixed_form(2), mixed_form(3)}};
}

FormRow decimal_addition_laws() {
    return {.forms = {law_form(9), law_form(9), law_form(9), law_form(30)}};
}

}  // namespace qinghe
