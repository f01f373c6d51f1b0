#include "generators/upper/grade_four_decimals.h"

#include <array>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "core/pattern_matcher.h"
#include "generators/sampling.h"
#include "generators/upper/decimal_rules.h"

namespace qinghe {
namespace {

constexpr std::string_view kPlacesPattern = R"(\d\d\.(\d)(\d))";
constexpr std::array<int, 3> kShifts{10, 100, 1000};

float combine(float left, std::string_view sign, float right) {
    return sign == "-" ? left - right : left + right;
}

// A decimal text of two digits, a point and two digits, with its value and its places
// taken apart by the pattern matcher.
struct TwoPlaceDecimal {
    std::string text;
    float value = 0.0f;
    int tenths = 0;
    int hundredths = 0;
};

TwoPlaceDecimal draw_two_place_decimal(RandomEngine& random, PatternMatcher& matcher) {
    TwoPlaceDecimal drawn;
    drawn.text = random_decimal_text(random, 10, 99, 10, 99);
    drawn.value = to_single(drawn.text);
    matcher.execute(kPlacesPattern, drawn.text);
    drawn.tenths = to_int(matcher.submatch_text(1, 1));
    drawn.hundredths = to_int(matcher.submatch_text(1, 2));
    return drawn;
}

struct DecimalPair {
    TwoPlaceDecimal x, y;
};

using PairAcceptance = bool (*)(const DecimalPair&);

struct TwoPlaceForm {
    std::string_view sign;
    PairAcceptance accept;
};

// Rows 61 to 64: X sign Y, X and Y redrawn until the form's place test holds.
Batch run_two_place_forms(RandomEngine& random, QuestionRecord& family_record,
                          const std::vector<TwoPlaceForm>& forms) {
    PatternMatcher matcher;
    return run_form_batch(random, family_record, static_cast<int>(forms.size()),
                          [&](RandomEngine& random, int k) {
                              const TwoPlaceForm& form = forms.at(k - 1);
                              const DecimalPair pair = draw_until(
                                  [&] {
                                      TwoPlaceDecimal x = draw_two_place_decimal(random, matcher);
                                      TwoPlaceDecimal y = draw_two_place_decimal(random, matcher);
                                      return DecimalPair{std::move(x), std::move(y)};
                                  },
                                  form.accept);
                              return decimal_chain(pair.x.text, form.sign, pair.y.text);
                          });
}

bool no_carry(const DecimalPair& p) {
    return p.x.hundredths + p.y.hundredths < 10 && p.x.tenths + p.y.tenths < 10;
}
bool carry_from_hundredths(const DecimalPair& p) {
    return p.x.hundredths + p.y.hundredths >= 10;
}
bool carry_from_tenths(const DecimalPair& p) {
    return p.x.tenths + p.y.tenths >= 10;
}
bool no_borrow(const DecimalPair& p) {
    return real_ge(p.x.value, p.y.value) && p.x.hundredths >= p.y.hundredths &&
           p.x.tenths >= p.y.tenths;
}
bool borrow_in_both_places(const DecimalPair& p) {
    return real_ge(p.x.value, p.y.value) && p.x.hundredths < p.y.hundredths &&
           p.x.tenths < p.y.tenths;
}

struct DecimalTriple {
    std::string first, second, third;
    float result = 0.0f;
};

bool not_negative(const DecimalTriple& t) {
    return !real_lt(t.result, 0.0);
}

std::string decimal_with_fraction(RandomEngine& random, std::int32_t whole_low,
                                  std::int32_t whole_high, std::int32_t fraction) {
    return to_text(random_between(random, whole_low, whole_high)) + "." + to_text(fraction);
}

}  // namespace

GradeQuestion decimal_comparison(float x, float y) {
    const float difference = x - y;
    if (real_eq(difference, 0.0))
        return {to_text(x) + "□ " + to_text(y), "="};
    return {to_text(x) + " □ " + to_text(y), real_gt(difference, 0.0) ? "＞" : "＜"};
}

GradeQuestion decimal_point_shift(float x, int shift, int form) {
    const auto factor = static_cast<float>(shift);
    if (form == 1)
        return {to_text(x) + "×" + to_text(shift) + "=", to_text(x * factor)};
    return {to_text(x) + "÷" + to_text(shift) + "=", to_text(x / factor)};
}

GradeQuestion decimal_chain(std::string_view first, std::string_view sign,
                            std::string_view second) {
    const float result = combine(to_single(first), sign, to_single(second));
    return {std::string(first).append(sign).append(second).append("="),
            decimal_answer_text(result)};
}

GradeQuestion decimal_chain(std::string_view first, std::string_view sign_one,
                            std::string_view second, std::string_view sign_two,
                            std::string_view third) {
    const float result =
        combine(combine(to_single(first), sign_one, to_single(second)), sign_two, to_single(third));
    return {
        std::string(first).append(sign_one).append(second).append(sign_two).append(third).append(
            "="),
        decimal_answer_text(result)};
}

Batch compare_decimals(RandomEngine& random, QuestionRecord& family_record) {
    return run_form_batch(random, family_record, 1, [](RandomEngine& random, int) {
        const float x = random_decimal(random, 0, 999, 0, 999);
        const float y = random_decimal(random, 0, 999, 0, 999);
        return decimal_comparison(x, y);
    });
}

Batch move_decimal_point(RandomEngine& random, QuestionRecord& family_record) {
    return run_form_batch(random, family_record, 2, [](RandomEngine& random, int form) {
        const float x = random_decimal(random, 0, 999, 0, 999);
        return decimal_point_shift(x, kShifts.at(random_between(random, 1, 3) - 1), form);
    });
}

Batch add_two_place_decimals_without_carry(RandomEngine& random, QuestionRecord& family_record) {
    return run_two_place_forms(random, family_record, {{"+", no_carry}});
}

Batch add_two_place_decimals_with_carry(RandomEngine& random, QuestionRecord& family_record) {
    return run_two_place_forms(random, family_record,
                               {{"+", carry_from_hundredths}, {"+", carry_from_tenths}});
}

Batch subtract_two_place_decimals_without_borrow(RandomEngine& random,
                                                 QuestionRecord& family_record) {
    return run_two_place_forms(random, family_record, {{"-", no_borrow}});
}

Batch subtract_two_place_decimals_with_borrow(RandomEngine& random, QuestionRecord& family_record) {
    return run_two_place_forms(random, family_record, {{"-", borrow_in_both_places}});
}

Batch mix_two_place_decimals(RandomEngine& random, QuestionRecord& family_record) {
    static constexpr std::array<std::array<std::string_view, 2>, 4> kSigns{
        {{"+", "+"}, {"+", "-"}, {"-", "+"}, {"-", "-"}}};
    return run_form_batch(random, family_record, 4, [](RandomEngine& random, int form) {
        const auto& signs = kSigns.at(form - 1);
        const DecimalTriple t = draw_until(
            [&] {
                DecimalTriple drawn{random_decimal_text(random, 10, 99, 10, 99),
                                    random_decimal_text(random, 10, 99, 10, 99),
                                    random_decimal_text(random, 10, 99, 10, 99)};
                drawn.result =
                    combine(combine(to_single(drawn.first), signs[0], to_single(drawn.second)),
                            signs[1], to_single(drawn.third));
                return drawn;
            },
            not_negative);
        return decimal_chain(t.first, signs[0], t.second, signs[1], t.third);
    });
}

Batch decimal_addition_laws(RandomEngine& random, QuestionRecord& family_record) {
    return run_form_batch(random, family_record, 4, [](RandomEngine& random, int form) {
        // A, B, C; forms 1 to 3 make the parts after the points of A and B add up to a whole
        // one (u + v = 100; for u ≥ 91 v has one digit and B ends in .1 to .9), form 4 gives
        // A and B the same part after the point.
        const DecimalTriple t = draw_until(
            [&] {
                const std::int32_t u = random_between(random, 11, 99);
                DecimalTriple drawn;
                if (form == 4) {
                    drawn.first = decimal_with_fraction(random, 1, 30, u);
                    drawn.second = decimal_with_fraction(random, 1, 30, u);
                } else {
                    drawn.first = decimal_with_fraction(random, 1, 9, u);
                    drawn.second = decimal_with_fraction(random, 1, 9, 100 - u);
                }
                drawn.third = random_decimal_text(random, 1, 9, 10, 99);
                const float a = to_single(drawn.first);
                const float b = to_single(drawn.second);
                const float c = to_single(drawn.third);
                drawn.result = form == 3 ? c - a - b : form == 4 ? a + c - b : a + b + c;
                return drawn;
            },
            not_negative);
        if (form == 3)
            return GradeQuestion{t.third + "-" + t.first + "-" + t.second + "=",
                                 decimal_answer_text(t.result)};
        const std::string_view last_sign = form == 4 ? "-" : "+";
        return GradeQuestion{t.first + "+" + t.third + std::string(last_sign) + t.second + "=",
                             decimal_answer_text(t.result)};
    });
}

}  // namespace qinghe
