// Fraction rows: 五年级 下册 33–37 (adding and subtracting) and 六年级 上册 4–11 (multiplying
// and dividing). Every fraction a question shows is in simplest form and not whole; every
// answer is in simplest form, a whole number where the result is whole, never a mixed
// number, with both parts at most 99. Fractions are drawn as places in tables of the
// fractions a row may show, so no draw is wasted on a fraction that is not in simplest form.

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/rational.h"
#include "generators/oral/oral_rows.h"

namespace qinghe {
namespace {

using A = const Attempt&;

// ---- the fractions a row draws ----

std::vector<Fraction> fraction_table(int max_part, bool proper) {
    std::vector<Fraction> table;
    for (int d = 2; d <= max_part; ++d) {
        for (int n = 1; n <= (proper ? d - 1 : max_part); ++n) {
            if (gcd(n, d) == 1)
                table.emplace_back(n, d);
        }
    }
    return table;
}
const std::vector<Fraction>& proper_to_ten() {
    static const std::vector<Fraction> table = fraction_table(10, true);
    return table;
}
const std::vector<Fraction>& proper_to_twelve() {
    static const std::vector<Fraction> table = fraction_table(12, true);
    return table;
}
// Proper or improper, both parts 1 to 12.
const std::vector<Fraction>& parts_to_twelve() {
    static const std::vector<Fraction> table = fraction_table(12, false);
    return table;
}
Draw place_in(const std::vector<Fraction>& table) {
    return {0, static_cast<std::int32_t>(table.size()) - 1};
}
Fraction p10(const Number& n) {
    return proper_to_ten()[static_cast<std::size_t>(static_cast<std::int64_t>(n))];
}
Fraction p12(const Number& n) {
    return proper_to_twelve()[static_cast<std::size_t>(static_cast<std::int64_t>(n))];
}
Fraction any(const Number& n) {
    return parts_to_twelve()[static_cast<std::size_t>(static_cast<std::int64_t>(n))];
}
// The proper fraction n/d in simplest form, if n/d is one.
std::optional<Fraction> proper(const Number& n, const Number& d) {
    const auto numerator = static_cast<std::int64_t>(n), denominator = static_cast<std::int64_t>(d);
    if (numerator >= denominator || gcd(numerator, denominator) != 1)
        return std::nullopt;
    return Fraction(numerator, denominator);
}

// ---- a question as its terms ----

struct Expression {
    struct Term {
        std::string_view sign;  // empty for a number
        std::int64_t numerator;
        std::int64_t denominator;
    };
    std::array<Term, 12> terms;  // the first `count` are set
    int count = 0;
    Fraction value = Fraction(0);
    bool holds = true;

    // Terms are set as they are added: a rejected question costs nothing to make.
    Expression() {}

    Expression& n(Fraction v) {
        terms[static_cast<std::size_t>(count++)] = {{}, v.numerator(), v.denominator()};
        return *this;
    }
    Expression& s(std::string_view sign) {
        terms[static_cast<std::size_t>(count++)] = {sign, 0, 1};
        return *this;
    }
    Expression& is(Fraction v) {
        value = v;
        return *this;
    }
    // Keeps the question only if `condition` holds and the answer's parts are at most 99.
    Expression& when(bool condition) {
        holds = holds && condition && value.numerator() <= 99 && value.denominator() <= 99;
        return *this;
    }
};

// A question the row does not keep, found before any exact arithmetic is done.
Expression rejected() {
    Expression e;
    e.holds = false;
    return e;
}
double approx(Fraction f) {
    return static_cast<double>(f.numerator()) / static_cast<double>(f.denominator());
}

// Each term stacked or on the middle line, a space between terms.
void write_stacked(const Expression& e, Question& texts) {
    Content& question = texts.question;
    question.clear();
    for (int i = 0; i < e.count; ++i) {
        const auto& term = e.terms[static_cast<std::size_t>(i)];
        if (i > 0)
            question.text(" ");
        if (!term.sign.empty())
            question.op(term.sign);
        else if (term.denominator == 1)
            question.number(term.numerator);
        else
            question.fraction(term.numerator, term.denominator);
    }
    question.text(" ").op("=");
    texts.answer.clear();
    if (e.value.is_whole())
        texts.answer.number(e.value.numerator());
    else
        texts.answer.fraction(e.value.numerator(), e.value.denominator());
}

// The row's test and texts in one: the question's exact arithmetic is done once.
template <auto B>
bool render_kept(A a, Question* texts) {
    const Expression e = B(a).when(true);
    if (e.holds && texts != nullptr)
        write_stacked(e, *texts);
    return e.holds;
}
template <auto B>
Form fraction_form(std::vector<Draw> draws, int kept_draws = 0) {
    return {.draws = std::move(draws), .kept_draws = kept_draws, .checked_render = render_kept<B>};
}

std::int64_t common_denominator(Fraction x, Fraction y) {
    return lcm(x.denominator(), y.denominator());
}
std::int64_t common_denominator(Fraction x, Fraction y, Fraction z) {
    return lcm(common_denominator(x, y), z.denominator());
}
const Fraction kZero(0);
const Fraction kOne(1);

// ---- adding and subtracting (五年级 下册) ----

// The denominator is drawn first and kept, then the two numerators.
std::vector<Form> like_denominators() {
    return {
        fraction_form<[](A a) {
            const auto x = proper(a[1], a[0]), y = proper(a[2], a[0]);
            if (!x || !y)
                return rejected();
            return Expression().n(*x).s("+").n(*y).is(*x + *y);
        }>({{2, 12}, {1, 11}, {1, 11}}, 1),
        fraction_form<[](A a) {
            const auto x = proper(a[1], a[0]), y = proper(a[2], a[0]);
            if (!x || !y || !(*y < *x))
                return rejected();
            return Expression().n(*x).s("-").n(*y).is(*x - *y);
        }>({{3, 12}, {1, 11}, {1, 11}}, 1),
        fraction_form<[](A a) {
            const Fraction x = p12(a[0]);
            return Expression().n(kOne).s("-").n(x).is(kOne - x);
        }>({place_in(proper_to_twelve())}),
    };
}

// Two proper fractions of different denominators 2 to 12, common denominator ≤ 36.
bool unlike(Fraction x, Fraction y) {
    return x.denominator() != y.denominator() && common_denominator(x, y) <= 36;
}

std::vector<Form> unlike_denominators() {
    const std::vector<Draw> two = {place_in(proper_to_twelve()), place_in(proper_to_twelve())};
    return {
        fraction_form<[](A a) {
            const Fraction x = p12(a[0]), y = p12(a[1]);
            if (!unlike(x, y))
                return rejected();
            return Expression().n(x).s("+").n(y).is(x + y);
        }>(two),
        fraction_form<[](A a) {
            const Fraction x = p12(a[0]), y = p12(a[1]);
            if (!(y < x) || !unlike(x, y))
                return rejected();
            return Expression().n(x).s("-").n(y).is(x - y);
        }>(two),
    };
}

// x ∘ y ∘ z left to right, three proper fractions of denominators 2 to 10 with a common
// denominator ≤ 60, every step above 0; a subtraction first takes the smaller from the larger.
template <char First, char Second>
Expression left_to_right(A a) {
    Fraction x = p10(a[0]), y = p10(a[1]), z = p10(a[2]);
    // A subtraction first takes from the larger; x - y - z takes both from the largest.
    if (First == '-' && x < y)
        std::swap(x, y);
    if (First == '-' && Second == '-' && x < z)
        std::swap(x, z);
    const double rough_step = First == '+' ? approx(x) + approx(y) : approx(x) - approx(y);
    if (Second == '-' && rough_step - approx(z) < 1e-9)
        return rejected();
    if (common_denominator(x, y, z) > 60)
        return rejected();
    const Fraction step = First == '+' ? x + y : x - y;
    const Fraction value = Second == '+' ? step + z : step - z;
    return Expression()
        .n(x)
        .s(First == '+' ? "+" : "-")
        .n(y)
        .s(Second == '+' ? "+" : "-")
        .n(z)
        .is(value)
        .when(kZero < step && kZero < value);
}

std::vector<Draw> three_proper() {
    return {place_in(proper_to_ten()), place_in(proper_to_ten()), place_in(proper_to_ten())};
}

std::vector<Form> mixed_without_brackets() {
    return {fraction_form<left_to_right<'+', '+'>>(three_proper()),
            fraction_form<left_to_right<'+', '-'>>(three_proper()),
            fraction_form<left_to_right<'-', '+'>>(three_proper()),
            fraction_form<left_to_right<'-', '-'>>(three_proper())};
}

std::vector<Form> mixed_with_brackets() {
    return {
        fraction_form<[](A a) {
            // The largest of the three is the one the others are taken from.
            Fraction x = p10(a[0]), y = p10(a[1]), z = p10(a[2]);
            if (x < y)
                std::swap(x, y);
            if (x < z)
                std::swap(x, z);
            if (approx(x) - approx(y) - approx(z) < 1e-9 || (common_denominator(x, y, z) > 60))
                return rejected();
            const Fraction value = x - (y + z);
            return Expression().n(x).s("-").s("(").n(y).s("+").n(z).s(")").is(value).when(kZero <
                                                                                          value);
        }>(three_proper()),
        fraction_form<[](A a) {
            const Fraction x = p10(a[0]), y = p10(a[1]), z = p10(a[2]);
            if (!(z < y) || (common_denominator(x, y, z) > 60))
                return rejected();
            return Expression().n(x).s("+").s("(").n(y).s("-").n(z).s(")").is(x + (y - z));
        }>(three_proper()),
        // x + y + z with x + z = 1: the laws let the pupil add x and z first
        fraction_form<[](A a) {
            const Fraction x = p10(a[0]), y = p10(a[1]), z = kOne - x;
            return Expression().n(x).s("+").n(y).s("+").n(z).is(x + y + z).when(y.denominator() !=
                                                                                x.denominator());
        }>({place_in(proper_to_ten()), place_in(proper_to_ten())}),
        // w - x - y with x + y = 1: take both away at once (w is 2, or between 1 and 2)
        fraction_form<[](A a) {
            const Fraction w = a[0] == 1 ? Fraction(2) : kOne + p10(a[1]);
            const Fraction x = p10(a[2]), y = kOne - x;
            return Expression().n(w).s("-").n(x).s("-").n(y).is(w - x - y).when(
                w.is_whole() || w.denominator() != x.denominator());
        }>({{1, 3}, place_in(proper_to_ten()), place_in(proper_to_ten())}),
    };
}

// ---- multiplying and dividing (六年级 上册) ----

// The parts as written share a factor: the pupil cancels before multiplying.
bool cancels(Fraction x, Fraction y, Fraction z) {
    return gcd(x.numerator() * y.numerator() * z.numerator(),
               x.denominator() * y.denominator() * z.denominator()) > 1;
}

constexpr Draw kWholeFactor{2, 12};

template <int WholeAt>
Expression chained(A a) {
    // The whole factor is drawn as itself, the others as places in the fraction table.
    auto factor = [&](int i) { return i == WholeAt ? Fraction(a[i]) : any(a[i]); };
    const Fraction x = factor(0), y = factor(1), z = factor(2);
    return Expression().n(x).s("×").n(y).s("×").n(z).is(x * y * z).when(cancels(x, y, z));
}
template <int WholeAt>
std::vector<Draw> chained_draws() {
    std::vector<Draw> draws(3, place_in(parts_to_twelve()));
    if (WholeAt >= 0)
        draws[static_cast<std::size_t>(WholeAt)] = kWholeFactor;
    return draws;
}

std::vector<Form> chained_products() {
    return {fraction_form<chained<-1>>(chained_draws<-1>()),
            fraction_form<chained<0>>(chained_draws<0>()),
            fraction_form<chained<1>>(chained_draws<1>())};
}

// y and z = k / y (k from 1 to 4): their product is whole.
bool whole_partner(Fraction z) {
    return !z.is_whole() && z.numerator() <= 48;
}

std::vector<Form> associative_products() {
    const std::vector<Draw> draws = {
        place_in(parts_to_twelve()), place_in(proper_to_twelve()), {1, 4}};
    return {
        // (x × y) × z with y × z whole: regrouping makes it one step
        fraction_form<[](A a) {
            const Fraction x = any(a[0]), y = p12(a[1]), z = Fraction(a[2]) / y;
            return Expression().s("(").n(x).s("×").n(y).s(")").s("×").n(z).is(x * y * z).when(
                whole_partner(z));
        }>(draws),
        // x × y × z with x × z whole: exchange, then group
        fraction_form<[](A a) {
            const Fraction y = any(a[0]), x = p12(a[1]), z = Fraction(a[2]) / x;
            return Expression().n(x).s("×").n(y).s("×").n(z).is(x * y * z).when(whole_partner(z));
        }>(draws),
    };
}

// Two proper fractions of different denominators and a multiple n ≤ 60 of their common
// denominator: n cancels both.
std::vector<Form> distributive_products() {
    const std::vector<Draw> spread = {
        place_in(proper_to_twelve()), place_in(proper_to_twelve()), {1, 3}};
    const std::vector<Draw> split = {place_in(parts_to_twelve()), place_in(proper_to_twelve())};
    return {
        fraction_form<[](A a) {
            const Fraction x = p12(a[0]), y = p12(a[1]);
            if (!unlike(x, y) || (common_denominator(x, y) * a[2] > 60))
                return rejected();
            const Fraction n(common_denominator(x, y) * a[2]);
            return Expression().s("(").n(x).s("+").n(y).s(")").s("×").n(n).is((x + y) * n);
        }>(spread),
        fraction_form<[](A a) {
            const Fraction x = p12(a[0]), y = p12(a[1]);
            if (!(y < x) || !unlike(x, y) || (common_denominator(x, y) * a[2] > 60))
                return rejected();
            const Fraction n(common_denominator(x, y) * a[2]);
            return Expression().n(n).s("×").s("(").n(x).s("-").n(y).s(")").is(n * (x - y));
        }>(spread),
        // x × m + x × k with m + k = 1
        fraction_form<[](A a) {
            const Fraction x = any(a[0]), m = p12(a[1]), k = kOne - m;
            return Expression().n(x).s("×").n(m).s("+").n(x).s("×").n(k).is(x * m + x * k);
        }>(split),
        // m × x - k × x with m - k = 1
        fraction_form<[](A a) {
            const Fraction x = any(a[0]), k = p12(a[1]), m = kOne + k;
            return Expression().n(m).s("×").n(x).s("-").n(k).s("×").n(x).is(m * x - k * x);
        }>(split),
    };
}

std::vector<Form> fraction_products() {
    const Draw fraction = place_in(parts_to_twelve());
    return {
        fraction_form<[](A a) {
            const Fraction x = any(a[0]), n(a[1]);
            return Expression().n(x).s("×").n(n).is(x * n);
        }>({fraction, {2, 30}}),
        fraction_form<[](A a) {
            const Fraction n(a[0]), x = any(a[1]);
            return Expression().n(n).s("×").n(x).is(n * x);
        }>({{2, 30}, fraction}),
        fraction_form<[](A a) {
            const Fraction x = any(a[0]), y = any(a[1]);
            return Expression().n(x).s("×").n(y).is(x * y);
        }>({fraction, fraction}),
        fraction_form<chained<-1>>(chained_draws<-1>()),
    };
}

std::vector<Form> division_with_whole() {
    const Draw fraction = place_in(parts_to_twelve());
    return {
        fraction_form<[](A a) {
            const Fraction x = any(a[0]), n(a[1]);
            return Expression().n(x).s("÷").n(n).is(x / n);
        }>({fraction, kWholeFactor}),
        fraction_form<[](A a) {
            const Fraction n(a[0]), x = any(a[1]);
            return Expression().n(n).s("÷").n(x).is(n / x);
        }>({kWholeFactor, fraction}),
    };
}

std::vector<Form> division_of_fractions() {
    const Draw fraction = place_in(parts_to_twelve());
    return {fraction_form<[](A a) {
        const Fraction x = any(a[0]), y = any(a[1]);
        return Expression().n(x).s("÷").n(y).is(x / y);
    }>({fraction, fraction})};
}

// Three terms with × and ÷ left to right; with WholeFirst the first is a whole number.
template <char First, char Second, bool WholeFirst>
Expression mixed(A a) {
    const Fraction x = WholeFirst ? Fraction(a[0]) : any(a[0]), y = any(a[1]), z = any(a[2]);
    const Fraction step = First == '*' ? x * y : x / y;
    return Expression()
        .n(x)
        .s(First == '*' ? "×" : "÷")
        .n(y)
        .s(Second == '*' ? "×" : "÷")
        .n(z)
        .is(Second == '*' ? step * z : step / z);
}

std::vector<Form> mixed_products() {
    const Draw fraction = place_in(parts_to_twelve());
    const std::vector<Draw> three = {fraction, fraction, fraction};
    return {fraction_form<mixed<'*', '/', false>>(three),
            fraction_form<mixed<'/', '*', false>>(three),
            fraction_form<mixed<'/', '/', false>>(three),
            fraction_form<mixed<'/', '*', true>>({kWholeFactor, fraction, fraction})};
}

// 五年级 下册 33–37 and 六年级 上册 4–11; 37 and 11 review the rows before them.
const std::vector<SerialForms>& rows_of(std::string_view tab_title) {
    static const std::vector<SerialForms> grade_five = {
        {33, {like_denominators}},
        {34, {unlike_denominators}},
        {35, {mixed_without_brackets}},
        {36, {mixed_with_brackets}},
        {37, {like_denominators, unlike_denominators, mixed_without_brackets, mixed_with_brackets}},
    };
    static const std::vector<SerialForms> grade_six = {
        {4, {chained_products}},
        {5, {associative_products}},
        {6, {distributive_products}},
        {7, {fraction_products}},
        {8, {division_with_whole}},
        {9, {division_of_fractions}},
        {10, {mixed_products}},
        {11, {division_with_whole, division_of_fractions, mixed_products}},
    };
    return tab_title == "五年级" ? grade_five : grade_six;
}

}  // namespace

FormRow fraction_row(std::string_view tab_title, int serial) {
    return {.forms = forms_of_serial(rows_of(tab_title), serial),
            .distinct = true,
            .draw_kept_sets = true};
}

}  // namespace qinghe
