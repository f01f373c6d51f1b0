// Grade two, first semester (上册), serials 1–21: two-digit sums and differences with and
// without carry or borrow, chains of three numbers, the multiplication table and its
// multiply-then-add-or-subtract exercises.
//
// These rows were written as templates in which a run of "#" stands for a number of that
// many digits: "##+##", "#*#+##、#*#-##、#*#+#、#*#-#". A filling draws the longest runs
// first, each length from the left, and single marks last; a row of several forms draws
// the form after the whole filling. The draws below keep exactly that order, so a seed
// gives the batch it always gave, and the tests read the digits from the numbers.

#include <array>
#include <vector>

#include "generators/form_engine.h"
#include "generators/generator_registry.h"

namespace qinghe {

namespace {

using A = const Attempt&;

constexpr Draw kTwoDigits{10, 99};
constexpr Draw kDigitOrZero{0, 9};
constexpr Draw kDigit{1, 9};

std::int64_t tens(A a, int i) {
    return a[i] / 10;
}
std::int64_t units(A a, int i) {
    return a[i] % 10;
}

// The table of N: one factor N, the other 1 … N.
template <int N>
bool table_of(std::int64_t a, std::int64_t b) {
    return (a == N && b >= 1 && b <= N) || (b == N && a >= 1 && a <= N);
}
// Both factors 1 … N.
template <int N>
bool within(std::int64_t a, std::int64_t b) {
    return a >= 1 && a <= N && b >= 1 && b <= N;
}
template <bool (*Factors)(std::int64_t, std::int64_t)>
bool product_of(A a) {
    return Factors(a[0], a[1]);
}

// The single-digit product a×b, its digits drawn from `lowest` … 9.
template <bool (*Factors)(std::int64_t, std::int64_t)>
FormRow product_row(Draw digit) {
    return {.forms = {{.draws = {digit, digit}, .test = product_of<Factors>, .text = "{0}×{1}="}},
            .solved_line = true};
}

// "#*#+##、#*#-##、#*#+#、#*#-#": the two two-digit numbers first, then the ten digits, then
// form k ← [1, 4]. Form k's factors are draws kFactors[k - 1] and the next one.
constexpr std::array<int, 4> kFactors{2, 4, 6, 9};

// The factors' test, and the differences (forms 2 and 4) at least 1.
template <bool (*Factors)(std::int64_t, std::int64_t)>
bool multiply_then_add_or_subtract(A a) {
    const int first = kFactors[static_cast<std::size_t>(a.form() - 1)];
    return Factors(a[first], a[first + 1]) && (a.form() % 2 == 1 || a.value() >= 1);
}

template <bool (*Factors)(std::int64_t, std::int64_t)>
FormRow four_forms() {
    const AttemptTest test = multiply_then_add_or_subtract<Factors>;
    return {.shared_draws = {kTwoDigits, kTwoDigits, kDigit, kDigit, kDigit, kDigit, kDigit, kDigit,
                             kDigit, kDigit, kDigit, kDigit},
            .forms = {{.test = test, .text = "{2}×{3}+{0}="},
                      {.test = test, .text = "{4}×{5}-{1}="},
                      {.test = test, .text = "{6}×{7}+{8}="},
                      {.test = test, .text = "{9}×{10}-{11}="}},
            .solved_line = true};
}

// Two or three two-digit numbers joined by the template's signs.
FormRow two_digit_row(std::size_t numbers, const char* text, AttemptTest test,
                      Draw each = kTwoDigits) {
    return {.shared_draws = std::vector<Draw>(numbers, each),
            .forms = {{.test = test, .text = text}},
            .solved_line = true};
}

RowEntries grade_two_first_rows() {
    return {
        form_entry(1, two_digit_row(2, "{0}+{1}=",
                                    [](A a) {
                                        return tens(a, 0) + tens(a, 1) <= 9 &&
                                               units(a, 0) + units(a, 1) <= 9;
                                    })),
        form_entry(2, two_digit_row(2, "{0}+{1}=",
                                    [](A a) {
                                        return tens(a, 0) + tens(a, 1) <= 9 &&
                                               units(a, 0) + units(a, 1) >= 10;
                                    })),
        form_entry(3, two_digit_row(2, "{0}-{1}=",
                                    [](A a) {
                                        return tens(a, 0) > tens(a, 1) && units(a, 0) > units(a, 1);
                                    })),
        form_entry(4, two_digit_row(2, "{0}-{1}=",
                                    [](A a) {
                                        return tens(a, 0) > tens(a, 1) && units(a, 0) < units(a, 1);
                                    })),
        // Within 100, the unit's numbers: the whole sum, and so each step, at most 100 (so no
        // number above 80 is drawn: it could not be kept).
        form_entry(5, two_digit_row(3, "{0}+{1}+{2}=",
                                    [](A a) { return a[0] + a[1] + a[2] <= 100; }, {10, 80})),
        form_entry(6, two_digit_row(3, "{0}-{1}-{2}=",
                                    [](A a) { return tens(a, 0) > tens(a, 1) && a.value() >= 0; })),
        form_entry(7, two_digit_row(3, "{0}+{1}-{2}=",
                                    [](A a) { return tens(a, 1) > tens(a, 2) && a.value() >= 0; })),
        form_entry(8, {.shared_draws = {kTwoDigits, kTwoDigits, kTwoDigits, kTwoDigits},
                       .forms = {{.text = "{0}+{1}="},
                                 {.test = [](A a) { return a.value() >= 0; }, .text = "{2}-{3}="}},
                       .solved_line = true}),
        form_entry(9, product_row<table_of<5>>(kDigitOrZero)),
        form_entry(10, product_row<within<4>>(kDigitOrZero)),
        form_entry(11, four_forms<within<5>>()),
        form_entry(12, product_row<table_of<6>>(kDigit)),
        form_entry(13, four_forms<table_of<6>>()),
        form_entry(14, product_row<within<6>>(kDigit)),
        form_entry(15, product_row<table_of<7>>(kDigit)),
        form_entry(16, four_forms<table_of<7>>()),
        form_entry(17, product_row<table_of<8>>(kDigit)),
        form_entry(18, four_forms<table_of<8>>()),
        form_entry(19, product_row<table_of<9>>(kDigit)),
        form_entry(20, four_forms<table_of<9>>()),
        form_entry(
            21, {.forms = {{.draws = {kDigit, kDigit}, .text = "{0}×{1}="}}, .solved_line = true}),
    };
}

}  // namespace

void register_grade_two_first(RowEntries& entries) {
    add_rows(entries, "二年级", "口算练习", grade_two_first_rows());
}

}  // namespace qinghe
