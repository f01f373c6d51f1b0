// 简易方程 of 五年级: letters for numbers, what an equation is, the properties of equality,
// and equations to solve, each built from its solution so its answer is known exactly.
#include <array>
#include <string>

#include "generators/knowledge/numbers_concepts/concept_parts.h"

namespace qinghe::concepts {

namespace {

// Returns a std::string, so numbers can be joined to literals with +. Adding the integer itself to
// "x+" would offset a pointer instead of appending digits.
std::string n(std::int64_t value) {
    return std::to_string(value);
}

// "3x" for 3 and x, "x" for 1.
std::string times(std::int64_t k, std::string_view letter) {
    // Only a coefficient of 1 is dropped; 0 would print as "0x". The callers here pass 1 or more,
    // so that form does not arise. The letter is copied into a std::string so that + can join it.
    return (k == 1 ? std::string() : n(k)) + std::string(letter);
}

// An equation in x and its solution.
struct Equation {
    // The text is never parsed back, so whoever fills this in must make sure that x really solves
    // it.
    std::string text;
    std::int64_t x = 0;
};

// The forms of the units: one step (x+a=b, x-a=b, a-x=b, ax=b, x÷a=b) and, with `two_step`,
// ax+b=c, ax-b=c, a(x+b)=c, a(x-b)=c, ax+bx=c, ax-bx=c.
Equation equation(RandomEngine& random, bool two_step) {
    // The solution is always a whole number of at least 1, because each form computes its printed
    // constants from these draws. In some forms x is the solution itself; in others it is the
    // value on the right-hand side, and the solution is derived from it.
    const std::int64_t x = between(random, 1, 30);
    const std::int64_t a = between(random, 2, 9);
    const std::int64_t b = between(random, 1, 30);
    // The two ranges split the cases: 0 to 4 are the one-step forms and 5 to 10 the two-step ones,
    // with 10 landing in default. A new form needs both a case and a matching change to these
    // bounds.
    switch (two_step ? between(random, 5, 10) : between(random, 0, 4)) {
        case 0:
            return {"x+" + n(b) + "=" + n(x + b), x};
        case 1:
            // Here the drawn x is the right-hand side, which keeps it positive. With x=7 and b=5
            // the text is "x-5=7" and the solution is 12. Case 4 works the same way with a
            // product.
            return {"x-" + n(b) + "=" + n(x), x + b};
        case 2:
            return {n(x + b) + "-x=" + n(b), x};
        case 3:
            return {times(a, "x") + "=" + n(a * x), x};
        case 4:
            return {"x÷" + n(a) + "=" + n(x), a * x};
        case 5:
            return {times(a, "x") + "+" + n(b) + "=" + n(a * x + b), x};
        case 6:
            // The solution is x+b, so the right-hand side stays positive even for a large b. With
            // a=3, x=4, b=5 the solution is 9 and the text is "3x-5=22".
            return {times(a, "x") + "-" + n(b) + "=" + n(a * (x + b) - b), x + b};
        case 7:
            // b % 10 + 1 brings b into 1 to 10 for the bracket. With b=14 it is 5, so a=3 and x=4
            // give "3(x+5)=27". The expression is repeated in the text and in the result, and the
            // copies must stay the same.
            return {n(a) + "(x+" + n(b % 10 + 1) + ")=" + n(a * (x + b % 10 + 1)), x};
        case 8:
            // The drawn x is the value of the bracket, not the solution. With a=3, x=4 and b=14
            // the text is "3(x-5)=12" and the solution is 4+5=9.
            return {n(a) + "(x-" + n(b % 10 + 1) + ")=" + n(a * x), x + b % 10 + 1};
        case 9: {
            const std::int64_t c = between(random, 1, 8);
            return {times(a, "x") + "+" + times(c, "x") + "=" + n((a + c) * x), x};
        }
        default: {
            // Stopping c at a-1 leaves at least one x after the subtraction, so the right-hand
            // side is positive and the solution unique. Since a starts at 2, the range holds at
            // least the value 1.
            const std::int64_t c = between(random, 1, static_cast<int>(a) - 1);
            return {times(a, "x") + "-" + times(c, "x") + "=" + n((a - c) * x), x};
        }
    }
}

// The lambda captures two_step by value because it runs after this function has returned. Each run
// draws a fresh equation, and the printed text and the expected answer come from the same
// Equation.
Exercise solve(int share, bool two_step) {
    return {"填空", share, [two_step](RandomEngine& random) {
                const Equation e = equation(random, two_step);
                Content q;
                q.text("解方程：").text(e.text).text("，x=");
                gap(q, n(e.x), 4).text("。");
                return fill_in(std::move(q));
            }};
}

// "x=5是方程3x+5=20的解": the false one is one off.
Exercise judge_solution(int share, bool two_step) {
    return {"判断", share, [two_step](RandomEngine& random) {
                const Equation e = equation(random, two_step);
                const bool holds = between(random, 0, 1) == 0;
                // The second draw, which picks the direction of the error, happens only for a
                // false statement. As the smallest solution is 1, the value named can go down to
                // 0.
                const std::int64_t said = holds ? e.x : e.x + (between(random, 0, 1) == 0 ? 1 : -1);
                // Each form has exactly one solution, so comparing the named value with it settles
                // the truth without substituting it into the equation.
                return judgement(
                    Content().text("x=").text(n(said)).text("是方程").text(e.text).text("的解。"),
                    said == e.x);
            }};
}

Exercise solution_choice(int share, bool two_step) {
    return {"选择", share, [two_step](RandomEngine& random) {
                const Equation e = equation(random, two_step);
                // The correct option goes first, as in the other calls to choice in this document.
                // Keep that position when changing the distractors.
                std::vector<Content> choices = {Content("x=" + n(e.x)), Content("x=" + n(e.x + 1)),
                                                Content("x=" + n(e.x + 2))};
                // The third option becomes x-1 unless that would be 0. A solution of 5 gives 5, 6
                // and 4, while a solution of 1 keeps 1, 2 and 3. Either way the options are
                // distinct and positive.
                if (e.x > 1)
                    choices[2] = Content("x=" + n(e.x - 1));
                return choice(random, Content("方程" + e.text + "的解是"), choices);
            }};
}

// The kinds of formula the meaning of an equation is told by.
std::string formula(RandomEngine& random, int kind) {
    // These are drawn for every kind, even for kind 0, which does not use them. Kind 0 is the only
    // one the callers count as an equation, so the meaning of the numbers must stay in step with
    // their tests.
    const std::int64_t a = between(random, 2, 9), b = between(random, 1, 20);
    const std::int64_t x = between(random, 1, 10);
    switch (kind) {
        case 0:  // an equation
            return equation(random, between(random, 0, 1) == 0).text;
        case 1:  // an inequality with the unknown
            // The right-hand side lies within 3 of the value of ax+b at the drawn x, and the sign
            // is chosen separately. The smallest case is 2*1+1-3=0, so the number printed is never
            // negative.
            return times(a, "x") + "+" + n(b) + (between(random, 0, 1) == 0 ? ">" : "<") +
                   n(a * x + b + between(random, -3, 3));
        case 2:  // a true number sentence
            return n(a) + "×" + n(b) + "=" + n(a * b);
        default:  // an expression with the unknown, no equals sign
            return times(a, "x") + (between(random, 0, 1) == 0 ? "+" : "-") + n(b);
    }
}

// Labels are looked up by position, and which_are_equations lists five formulas, so one label is
// spare. Listing more than six there would read past the end.
constexpr std::array<std::string_view, 6> kCircled = {"①", "②", "③", "④", "⑤", "⑥"};

Exercise which_are_equations(int share) {
    return {"填空", share, [](RandomEngine& random) {
                // Each kind appears once and a fifth is drawn freely, so there are one or two
                // equations and the answer is never empty.
                std::vector<int> kinds = {0, 1, 2, 3, between(random, 0, 3)};
                // A shuffle from the back: position i swaps with one of 0 to i. Stopping at i > 0
                // also keeps the unsigned index from wrapping.
                for (std::size_t i = kinds.size() - 1; i > 0; --i)
                    std::swap(kinds[i],
                              kinds[random_index(random, static_cast<std::uint32_t>(i + 1))]);
                std::string listed, answer;
                for (std::size_t i = 0; i < kinds.size(); ++i) {
                    // Labels follow the shuffled order, so the answer comes out ascending. Kinds
                    // 3, 0, 1, 2, 0 give "②⑤". The list is finished before the question is put
                    // together because the gap stands in front of it in the sentence.
                    listed += std::string(i ? "  " : "") + std::string(kCircled[i]) +
                              formula(random, kinds[i]);
                    if (kinds[i] == 0)
                        answer += kCircled[i];
                }
                Content q;
                q.text("下面式子中，是方程的有");
                gap(q, answer).text("：").text(listed);
                return fill_in(std::move(q));
            }};
}

Exercise judge_equation(int share) {
    return {"判断", share, [](RandomEngine& random) {
                const int kind = between(random, 0, 3);
                return judgement(Content().text(formula(random, kind)).text("是方程。"), kind == 0);
            }};
}

Exercise equation_choice(int share) {
    return {"选择", share, [](RandomEngine& random) {
                // One formula of each kind, with the equation first as the correct option. The
                // kinds differ in shape (equals sign with the unknown, inequality, number
                // sentence, bare expression), so no two options can coincide.
                return choice(random, Content("下面式子中，是方程的是"),
                              {Content(formula(random, 0)), Content(formula(random, 1)),
                               Content(formula(random, 2)), Content(formula(random, 3))});
            }};
}

// 如果x+5=12，那么x=12-( ): the step the property of equality takes.
Exercise equality_step(int share) {
    return {
        "填空", share, [](RandomEngine& random) {
            // In all four forms the gap takes a, and only the operator before it changes. Where
            // the equation subtracts or divides, the drawn x is the right-hand side: x=7 and a=5
            // give "x-5=7" and then "7+", or "x÷5=7" and then "7×".
            const std::int64_t x = between(random, 1, 30), a = between(random, 2, 9);
            Content q;
            switch (between(random, 0, 3)) {
                case 0:
                    q.text("如果x+" + n(a) + "=" + n(x + a) + "，那么x=" + n(x + a) + "-");
                    gap(q, n(a), 4);
                    break;
                case 1:
                    q.text("如果x-" + n(a) + "=" + n(x) + "，那么x=" + n(x) + "+");
                    gap(q, n(a), 4);
                    break;
                case 2:
                    q.text("如果" + times(a, "x") + "=" + n(a * x) + "，那么x=" + n(a * x) + "÷");
                    gap(q, n(a), 4);
                    break;
                default:
                    q.text("如果x÷" + n(a) + "=" + n(x) + "，那么x=" + n(x) + "×");
                    gap(q, n(a), 4);
                    break;
            }
            q.text("。");
            return fill_in(std::move(q));
        }};
}

// The false one undoes a step with the same operation instead of its inverse.
Exercise judge_equality(int share) {
    return {"判断", share, [](RandomEngine& random) {
                const std::int64_t x = between(random, 1, 30), a = between(random, 2, 9);
                // This flag can serve directly as the truth value. As a is at least 2, the wrong
                // operation never gives the right result by chance: for x=7 and a=5, 12+5 is 17
                // and 35×5 is 175, not 7.
                const bool holds = between(random, 0, 1) == 0;
                std::string s;
                switch (between(random, 0, 1)) {
                    case 0:
                        s = "如果x+" + n(a) + "=" + n(x + a) + "，那么x=" + n(x + a) +
                            (holds ? "-" : "+") + n(a);
                        break;
                    default:
                        s = "如果" + times(a, "x") + "=" + n(a * x) + "，那么x=" + n(a * x) +
                            (holds ? "÷" : "×") + n(a);
                        break;
                }
                return judgement(Content(s + "。"), holds);
            }};
}

constexpr std::array<std::string_view, 5> kLetters = {"a", "b", "m", "n", "y"};

// The value of an expression in a letter: 当a=6时，3a+5=( ).
Exercise substitute(int share) {
    return {"填空", share, [](RandomEngine& random) {
                const std::string letter(kLetters[random_index(random, kLetters.size())]);
                const std::int64_t v = between(random, 2, 12), k = between(random, 2, 9),
                                   b = between(random, 1, 20);
                std::string expression;
                std::int64_t value = 0;
                // Each case sets the expression and its value side by side, and nothing checks one
                // against the other. A change to one needs the same change to the other.
                switch (between(random, 0, 3)) {
                    case 0:
                        expression = times(k, letter) + "+" + n(b);
                        value = k * v + b;
                        break;
                    case 1:
                        // The number taken away is capped at k*v, so the result never drops below
                        // zero. With k=2, v=2 and b=9 the text ends in "-4" and the value is 0.
                        // The same cap must appear in both lines.
                        expression = times(k, letter) + "-" + n(std::min(b, k * v));
                        value = k * v - std::min(b, k * v);
                        break;
                    case 2:
                        expression = letter + "²+" + n(b);
                        value = v * v + b;
                        break;
                    default:
                        expression = n(k) + "(" + letter + "+" + n(b) + ")";
                        value = k * (v + b);
                        break;
                }
                Content q;
                q.text("当" + letter + "=" + n(v) + "时，" + expression + "=");
                gap(q, n(value), 4).text("。");
                return fill_in(std::move(q));
            }};
}

Exercise simplify(int share) {
    return {"填空", share, [](RandomEngine& random) {
                const std::string letter(kLetters[random_index(random, kLetters.size())]);
                const std::int64_t a = between(random, 2, 9), b = between(random, 1, 8);
                Content q;
                switch (between(random, 0, 3)) {
                    case 0: {
                        std::string sum = letter;
                        // The sum starts with one letter, so a-1 more are added. For a=3 this
                        // gives "m+m+m", answered by "3m".
                        for (std::int64_t i = 1; i < a; ++i)
                            sum += "+" + letter;
                        q.text(sum + "=");
                        gap(q, times(a, letter), 4);
                        break;
                    }
                    case 1:
                        // Built backwards from the answer: the first coefficient is a+b, so the
                        // difference is exactly a. With a=3 and b=2 it reads "5m-2m=" and the
                        // answer is "3m".
                        q.text(times(a + b, letter) + "-" + times(b, letter) + "=");
                        gap(q, times(a, letter), 4);
                        break;
                    case 2:
                        q.text(times(a, letter) + "+" + times(b, letter) + "=");
                        gap(q, times(a + b, letter), 4);
                        break;
                    default:
                        // Only the letter varies here. Its two gaps set the square against the
                        // double, the pair that judge_letters also plays on.
                        q.text(letter + "×" + letter + "可以写成");
                        gap(q, letter + "²", 4).text("，" + letter + "+" + letter + "可以写成");
                        gap(q, "2" + letter, 4);
                        break;
                }
                q.text("。");
                return fill_in(std::move(q));
            }};
}

// Quantities said with a letter.
Exercise letter_words(int share) {
    return {"填空", share, [](RandomEngine& random) {
                // One draw serves all cases, each folding it into its own range: k+20 gives 22 to
                // 60, k % 9 + 2 gives 2 to 10, k % 9 + 1 gives 1 to 9 and k % 12 + 2 gives 2 to
                // 13. Every folded expression is repeated in the answer and must match the one in
                // the text.
                const std::int64_t k = between(random, 2, 40);
                Content q;
                switch (between(random, 0, 3)) {
                    case 0:
                        q.text("小明今年a岁，爸爸比他大" + n(k + 20) + "岁，爸爸今年");
                        gap(q, "a+" + n(k + 20)).text("岁。");
                        break;
                    case 1:
                        q.text("每本练习本x元，买" + n(k % 9 + 2) + "本要");
                        gap(q, n(k % 9 + 2) + "x").text("元。");
                        break;
                    case 2:
                        q.text("一根绳子长m米，用去" + n(k % 9 + 1) + "米，还剩");
                        gap(q, "m-" + n(k % 9 + 1)).text("米。");
                        break;
                    default:
                        q.text("一个正方形的边长是a厘米，它的周长是");
                        // With k=40 the side is 40 % 12 + 2 = 6, so the second gap expects 24. The
                        // first gap takes the formula and does not depend on k.
                        gap(q, "4a").text("厘米。当a=" + n(k % 12 + 2) + "时，周长是");
                        gap(q, n(4 * (k % 12 + 2)), 4).text("厘米。");
                        break;
                }
                return fill_in(std::move(q));
            }};
}

// 当a=v时，a²和2a: equal only at 2 (and 0), the pupils' slip.
Exercise judge_letters(int share) {
    return {"判断", share, [](RandomEngine& random) {
                const std::string letter(kLetters[random_index(random, kLetters.size())]);
                const std::int64_t v = between(random, 1, 9);
                if (between(random, 0, 1) == 0) {
                    // Truth is decided by comparing values, not by which branch was drawn. At v=2
                    // both branches give 4, so the statement is true either way.
                    const std::int64_t said = between(random, 0, 1) == 0 ? v * v : 2 * v;
                    return judgement(Content("当" + letter + "=" + n(v) + "时，" + letter +
                                             "²=" + n(said) + "。"),
                                     said == v * v);
                }
                const std::int64_t k = between(random, 2, 9);
                // The wrong value adds where it should multiply. For k=2 and v=2 both give 4, so
                // here too the comparison below decides.
                const std::int64_t said = between(random, 0, 1) == 0 ? k * v : k + v;
                return judgement(Content("当" + letter + "=" + n(v) + "时，" + times(k, letter) +
                                         "=" + n(said) + "。"),
                                 said == k * v);
            }};
}

}  // namespace

// The entries for 23 and 25 use the same three builders and differ only in the two_step flag, so a
// change to solve, judge_solution or solution_choice reaches both.
void register_equation(RowEntries& entries) {
    add_rows(
        entries, "五年级", "知识运用",
        {knowledge_entry(
             20, {.exercises = {substitute(2), simplify(2), letter_words(1), judge_letters(1)}}),
         knowledge_entry(
             21, {.exercises = {which_are_equations(2), judge_equation(1), equation_choice(1)}}),
         knowledge_entry(22, {.exercises = {equality_step(3), judge_equality(1)}}),
         knowledge_entry(23, {.exercises = {solve(3, false), judge_solution(1, false),
                                            solution_choice(1, false)}}),
         knowledge_entry(25, {.exercises = {solve(3, true), judge_solution(1, true),
                                            solution_choice(1, true)}})});
}

}  // namespace qinghe::concepts
