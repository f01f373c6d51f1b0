#pragma once
// Lower-grade generators (grade one, grade two).
//
// Pieces:
//   - question_forms: a question type as data — its draws, its forms, the test an accepted
//     question meets and the equation it shows — and the one engine that turns such a
//     type into questions;
//   - direct_batch: the shared run of every type that draws its numbers directly (attempt
//     loop to 100, emit_question, finish_worksheet), with the grade's scratch record;
//   - comparison, number_order, fill_in_products: the question shapes with texts of their
//     own (" □ " comparisons, falling sequences, the blanked factor of a product);
//   - fill_template, template_batch: grade two's first semester, which fills text
//     templates, tests their digits through a pattern and evaluates the kept expressions;
//   - grade_one, grade_two_first, grade_two_second: the tables of the exercise types,
//     registered under their catalog keys.

#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/random_engine.h"

namespace qinghe::lower {

// The numbers of one attempt, in the order drawn: the type's shared draws, then those of
// the chosen form.
inline constexpr int kMaxDraws = 4;
using Values = std::array<int, kMaxDraws>;

struct QuestionText {
    std::string question;
    std::string answer;
};

// One random_between(low, high) call, multiplied by `scale` (10×[1, 9] is a whole ten).
struct Draw {
    int low;
    int high;
    int scale = 1;
};

// scale × random_between(random, low, high).
int draw_value(RandomEngine& random, const Draw& draw);

enum class Sign { kPlus, kMinus, kTimes, kDivide };

// A number the question shows, computed from the draws (a drawn value, the larger of two,
// a two-digit number from its digits, a constant...).
using Term = int (*)(const Values&);
// `value` is the value of the form's equation (0 for forms with texts of their own).
using Test = bool (*)(const Values&, int value);
using Render = QuestionText (*)(const Values&);

struct Form {
    std::vector<Draw> draws{};  // drawn after the form is chosen
    // The first `kept_draws` of them are drawn once; the rest are drawn again, together,
    // until `test` holds. A form without redrawn draws discards the attempt instead.
    int kept_draws = 0;
    Test test = nullptr;
    // The equation: terms joined by signs, then "="; the answer is its value (× and ÷
    // before + and -).
    std::vector<Term> terms{};
    std::vector<Sign> signs{};
    // Instead of an equation: question and answer texts of the form's own.
    Render render = nullptr;
};

// An attempt draws the shared numbers, then the form ← [1, K] (K > 1), then the form's own
// numbers. So a type whose forms draw their own numbers picks the form first and a redraw
// keeps it; a type with shared numbers picks the form last and a failed test discards all.
struct FormType {
    std::vector<Draw> shared_draws{};
    // Checked on the shared draws before the form is drawn; failure discards the attempt.
    Test shared_test = nullptr;
    std::vector<Form> forms{};
    // No form draw: the forms take turns, one question each, starting with the first.
    bool alternate_forms = false;
};

// Makes one question per call; a maker keeps its state for one run.
using QuestionMaker = std::function<QuestionText(RandomEngine&)>;

// The questions of `type` (which must outlive the maker). A type with one form draws no
// form number.
QuestionMaker form_questions(const FormType& type);

// Throws std::logic_error for a malformed table entry (too many draws, terms without signs).
void check_form_type(const FormType& type);

// A type of a single form.
FormType single_form(Form form);

// The value of terms joined by signs, × and ÷ before + and - (whole-number division).
int equation_value(const std::vector<Term>& terms, const std::vector<Sign>& signs,
                   const Values& values);
// "a+b-c=" with the signs "+", "-", "×", "÷".
std::string equation_text(const std::vector<Term>& terms, const std::vector<Sign>& signs,
                          const Values& values);

// The parts joined, for question texts built by hand.
std::string concat(std::initializer_list<std::string_view> parts);

// Terms used across the tables.
template <int I>
int value(const Values& v) {
    return v[I];
}
template <int N>
int constant(const Values&) {
    return N;
}
template <int I, int J>
int larger(const Values& v) {
    return v[I] > v[J] ? v[I] : v[J];
}
template <int I, int J>
int smaller(const Values& v) {
    return v[I] > v[J] ? v[J] : v[I];
}
// 10a + u, written as one number (47, never 4 and 7).
template <int Tens, int Units>
int two_digit(const Values& v) {
    return 10 * v[Tens] + v[Units];
}
template <int I, int J>
int product(const Values& v) {
    return v[I] * v[J];
}
template <int I, int N>
int times(const Values& v) {
    return v[I] * N;
}

}  // namespace qinghe::lower
