// 五年级 上册 1–7: multiplying and dividing decimals. Decimals are drawn as whole numbers of
// tenths or hundredths whose last digit is not 0, so each is written with the places it was
// drawn with; every answer is exact, and quotients end within two places.

#include <array>

#include "core/rational.h"
#include "generators/oral/oral_rows.h"

namespace qinghe {
namespace {

using A = const Attempt&;

constexpr Draw kTenths{1, 99, 1, 1};          // 0.1 … 9.9
constexpr Draw kTenthsFromOne{11, 99, 1, 1};  // 1.1 … 9.9
constexpr Draw kOnePlaceDigit{1, 9, 1, 1};    // 0.1 … 0.9
constexpr Draw kDigit{2, 9};

// No drawn decimal ends in 0 (so none is whole, and each keeps its places).
bool decimals_keep_places(A a) {
    for (int i = 0; i < kMaxFormNumbers; ++i) {
        if (a[i].kind() == Number::Kind::decimal && a[i].decimal().units % 10 == 0)
            return false;
    }
    return true;
}

Number times(const Number& x, const Number& y) {
    const Decimal product = x.decimal() * y.decimal();
    return product.places == 0 ? Number(product.units)
                               : Number::decimal(product.units, product.places);
}

std::vector<Form> decimal_times_whole() {
    return {
        {.draws = {kTenths, kDigit}, .test = decimals_keep_places, .text = "{0}×{1}="},
        {.draws = {kTenths, kDigit}, .test = decimals_keep_places, .text = "{1}×{0}="},
        {.draws = {{1, 299, 1, 2}, kDigit}, .test = decimals_keep_places, .text = "{0}×{1}="},
    };
}

std::vector<Form> decimal_times_decimal() {
    return {
        {.draws = {kTenthsFromOne, kOnePlaceDigit},
         .test = decimals_keep_places,
         .text = "{0}×{1}="},
        {.draws = {kTenthsFromOne, kOnePlaceDigit},
         .test = decimals_keep_places,
         .text = "{1}×{0}="},
        {.draws = {kOnePlaceDigit, kOnePlaceDigit}, .text = "{0}×{1}="},
    };
}

// Pairs whose product is 1, 10 or 100: the associative law turns p × x × q into x × pq.
const std::array<std::array<Number, 2>, 8>& friendly_pairs() {
    static const std::array<std::array<Number, 2>, 8> pairs{{
        {Number::decimal(25, 2), Number(4)},
        {Number::decimal(25, 1), Number(4)},
        {Number::decimal(125, 2), Number(8)},
        {Number::decimal(125, 3), Number(8)},
        {Number::decimal(5, 1), Number(2)},
        {Number::decimal(2, 1), Number(5)},
        {Number::decimal(125, 1), Number(8)},
        {Number::decimal(25, 1), Number::decimal(4, 1)},
    }};
    return pairs;
}

// a[0]: the whole total 1 or 10 (as 10 or 100 tenths); a[1]: a, one place; a[2]: c.
// The other part b = total − a is one place and not whole as well.
bool makes_whole(A a) {
    return a[1].decimal().units < (a[0] == 1 ? 10 : 100) && decimals_keep_places(a);
}
Number other_part(A a) {
    return Number::decimal((a[0] == 1 ? 10 : 100) - a[1].decimal().units, 1);
}
Number one_more(A a) {
    return Number::decimal(a[1].decimal().units + (a[0] == 1 ? 10 : 100), 1);
}

std::vector<Form> multiplication_laws() {
    const std::vector<Draw> law_draws = {{1, 2}, kTenths, kTenthsFromOne};
    return {
        // a×c+b×c with a + b = 1 or 10
        {.draws = law_draws,
         .test = makes_whole,
         .shown =
             [](A a) {
                 return Numbers{a[1], a[2], other_part(a), a[2]};
             },
         .text = "{0}×{1}+{2}×{3}="},
        // c×a+c×b
        {.draws = law_draws,
         .test = makes_whole,
         .shown =
             [](A a) {
                 return Numbers{a[2], a[1], a[2], other_part(a)};
             },
         .text = "{0}×{1}+{2}×{3}="},
        // a×c-b×c with a − b = 1 or 10
        {.draws = law_draws,
         .test = decimals_keep_places,
         .shown =
             [](A a) {
                 return Numbers{one_more(a), a[2], a[1], a[2]};
             },
         .text = "{0}×{1}-{2}×{3}="},
        // p×x×q (or q×x×p) with p × q = 1, 10 or 100
        {.draws = {{0, 7}, kTenthsFromOne, {1, 2}},
         .test = decimals_keep_places,
         .shown =
             [](A a) {
                 const auto& pair = friendly_pairs()[static_cast<std::size_t>(a[0])];
                 const bool swapped = a[2] == 2;
                 return Numbers{pair[swapped ? 1 : 0], a[1], pair[swapped ? 0 : 1]};
             },
         .text = "{0}×{1}×{2}="},
    };
}

// The quotient a[0] and the divisor a[1] drawn; the question shows a[0] × a[1] ÷ a[1].
Numbers product_and_divisor(A a) {
    return {times(a[0], a[1]), a[1]};
}

std::vector<Form> division_by_whole() {
    return {
        {.draws = {{2, 99, 1, 1}, kDigit},
         .test = decimals_keep_places,
         .shown = product_and_divisor,
         .text = "{0}÷{1}="},
        {.draws = {{1, 99, 1, 2}, kDigit},
         .test = decimals_keep_places,
         .shown = product_and_divisor,
         .text = "{0}÷{1}="},
    };
}

// The divisor a[0] and the quotient a[1] drawn; the question shows a[0] × a[1] ÷ a[0].
Numbers product_and_first(A a) {
    return {times(a[0], a[1]), a[0]};
}

std::vector<Form> division_by_decimal() {
    return {
        {.draws = {{11, 99, 1, 2}, kDigit},
         .test = decimals_keep_places,
         .shown = product_and_first,
         .text = "{0}÷{1}="},
        {.draws = {{2, 99, 1, 1}, kDigit},
         .test = decimals_keep_places,
         .shown = product_and_first,
         .text = "{0}÷{1}="},
        {.draws = {{2, 99, 1, 1}, {2, 9, 1, 1}},
         .test = decimals_keep_places,
         .shown = product_and_first,
         .text = "{0}÷{1}="},
        // a whole number divided by tenths, where the quotient ends within two places
        {.draws = {{1, 9}, kOnePlaceDigit},
         .test = [](A a) { return exact_quotient(a[0].decimal(), a[1].decimal(), 2).has_value(); },
         .text = "{0}÷{1}="},
    };
}

// 五年级 上册 1–7; 4 and 7 review the rows before them.
const std::vector<SerialForms>& decimal_rows() {
    static const std::vector<SerialForms> rows = {
        {1, {decimal_times_whole}},
        {2, {decimal_times_decimal}},
        {3, {multiplication_laws}},
        {4, {decimal_times_whole, decimal_times_decimal}},
        {5, {division_by_whole}},
        {6, {division_by_decimal}},
        {7, {division_by_whole, division_by_decimal}},
    };
    return rows;
}

}  // namespace

FormRow grade_five_decimal_row(int serial) {
    return {
        .forms = forms_of_serial(decimal_rows(), serial), .distinct = true, .draw_kept_sets = true};
}

}  // namespace qinghe
