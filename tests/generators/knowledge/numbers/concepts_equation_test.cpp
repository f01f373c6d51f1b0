// The letter and equation rows: every equation's answer substituted back by the test's own
// evaluator, every formula sorted into equation or not by its own signs.
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "generators/knowledge/numbers/concepts_support.h"

namespace qinghe::testing {
namespace {

// Recognises a question by matching its whole text against a chain of patterns, then recomputes
// the answer from the captured pieces and compares it with the item's own. check_row is handed
// check_equation as a callback, and that leans on solves and is_equation. solves runs the small
// recursive-descent Evaluator on both sides of an equation with x replaced by a number. Compiled
// patterns are kept here under the address of the pattern, not its characters, so callers must
// pass string literals or other text that outlives the test. Map nodes do not move, so a returned
// reference survives later insertions.
const std::regex& re(const char* pattern) {
    static std::map<const char*, std::regex> made;
    auto it = made.find(pattern);
    if (it == made.end())
        it = made.emplace(pattern, std::regex(pattern)).first;
    return it->second;
}

// Evaluates + - × ÷, brackets, ², and a number written before a letter or a bracket (3x,
// 4(x-3)), with `letter` standing for `value`.
class Evaluator {
  public:
    Evaluator(std::string text, char letter, Fraction value)
        : text_(std::move(text)), letter_(letter), value_(value) {}

    // Starts at the lowest precedence and then demands that the whole text was used, so a sign the
    // grammar lacks, such as a stray =, fails the test instead of being dropped.
    Fraction run() {
        const Fraction v = sum();
        EXPECT_EQ(at_, text_.size()) << "left over: " << text_;
        return v;
    }

  private:
    // Compares bytes, since ×, ÷ and ² take more than one in UTF-8. A miss leaves at_ alone, which
    // lets callers try one token after another.
    bool take(std::string_view token) {
        if (text_.compare(at_, token.size(), token) != 0)
            return false;
        at_ += token.size();
        return true;
    }
    // Works from left to right, so 10-3-2 becomes 7-2 = 5.
    Fraction sum() {
        Fraction v = product();
        for (;;) {
            if (take("+"))
                v = v + product();
            else if (take("-"))
                v = v - product();
            else
                return v;
        }
    }
    // A product without a sign ranks with × and ÷ and is also taken from left to right: 12÷3x
    // means (12÷3)×x. A digit after a factor starts no product.
    Fraction product() {
        Fraction v = factor();
        for (;;) {
            if (take("×"))
                v = v * factor();
            else if (take("÷"))
                v = v / factor();
            else if (at_ < text_.size() && (text_[at_] == letter_ || text_[at_] == '('))
                v = v * factor();  // 3x, 4(x-3)
            else
                return v;
        }
    }
    Fraction factor() {
        Fraction v(0);
        if (take("(")) {
            v = sum();
            EXPECT_TRUE(take(")")) << text_;
        } else if (at_ < text_.size() && text_[at_] == letter_) {
            ++at_;
            v = value_;
        } else {
            std::int64_t n = 0;
            const std::size_t start = at_;
            while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9')
                n = n * 10 + (text_[at_++] - '0');
            EXPECT_NE(start, at_) << "no number at " << at_ << " in " << text_;
            // Skipping to the end keeps run() from adding a left-over message about the same bad
            // operand.
            if (start == at_)
                at_ = text_.size();
            v = Fraction(n);
        }
        // The square binds to the one factor just read, before product() multiplies: 3x² with x =
        // 2 is 3×4 = 12, not 36.
        if (take("²"))
            v = v * v;
        return v;
    }

    std::string text_;
    char letter_;
    Fraction value_;
    // Byte offset of the next unread token. It is never set back, so an Evaluator is good for one
    // run.
    std::size_t at_ = 0;
};

Fraction evaluate(const std::string& text, char letter = 'x', Fraction value = Fraction(0)) {
    return Evaluator(text, letter, value).run();
}

// Whether x solves "left=right".
bool solves(const std::string& equation, Fraction x) {
    // The text must contain =. Without it npos + 1 wraps to 0, both sides become the whole text
    // and any x seems to fit.
    const std::size_t eq = equation.find('=');
    return evaluate(equation.substr(0, eq), 'x', x) == evaluate(equation.substr(eq + 1), 'x', x);
}

// Only x counts as the unknown: 3+5=8 and x+5 are both refused.
bool is_equation(const std::string& formula) {
    return formula.find('x') != std::string::npos && formula.find('=') != std::string::npos;
}

void check_equation(const Item& item) {
    const std::string& q = item.question;
    // Only the 判断 branches use this; an answer other than √ is read as ×.
    const char* holds = item.answer == "√" ? "√" : "×";
    // The captures are iterators into q, which refers to item.question, so they stay valid while
    // the item lives.
    std::smatch m;
    if (std::regex_match(q, m, re("解方程：(.+)，x=\\( \\)。"))) {
        EXPECT_TRUE(solves(m[1], Fraction(std::stoll(item.answer)))) << q << " x=" << item.answer;
        EXPECT_GT(std::stoll(item.answer), 0) << q;
    } else if (std::regex_match(q, m, re("判断：x=(-?\\d+)是方程(.+)的解。\\( \\)"))) {
        EXPECT_STREQ(holds, solves(m[2], Fraction(std::stoll(m[1]))) ? "√" : "×") << q;
    } else if (std::regex_match(q, m, re("选择：方程(.+)的解是.*"))) {
        // Tests both directions: the chosen option must solve the equation and the others must
        // not. substr(2) drops the leading "x=".
        for (const std::string& c : choices_of(item))
            EXPECT_EQ(c == chosen(item), solves(m[1], Fraction(std::stoll(c.substr(2))))) << q;
    } else if (std::regex_match(q, m, re("下面式子中，是方程的有\\( \\)：(.+)"))) {
        const std::string list = m[1];
        std::string expected;
        // std::regex sees bytes here, so the circled digits are spelled as alternatives, and the
        // class shuts out their single bytes. × and ÷ share none of those bytes and stay inside a
        // formula.
        static const std::regex entry("(①|②|③|④|⑤)([^①②③④⑤ ]+)");
        int count = 0;
        for (auto it = std::sregex_iterator(list.begin(), list.end(), entry);
             it != std::sregex_iterator(); ++it, ++count)
            if (is_equation((*it)[2]))
                expected += (*it)[1];
        // Guards the pattern itself: a formula it failed to pick up would otherwise just be
        // missing from expected.
        EXPECT_EQ(count, 5) << q;
        EXPECT_EQ(item.answer, expected) << q;
    } else if (std::regex_match(q, m, re("判断：(.+)是方程。\\( \\)"))) {
        EXPECT_STREQ(holds, is_equation(m[1]) ? "√" : "×") << q;
    } else if (std::regex_match(q, m, re("选择：下面式子中，是方程的是.*"))) {
        for (const std::string& c : choices_of(item))
            EXPECT_EQ(c == chosen(item), is_equation(c)) << q;
    } else if (std::regex_match(q, m, re("如果(.+)，那么x=(\\d+)(\\+|×|÷|-)\\( \\)。"))) {
        // The x of the first equation, by trying every whole number.
        std::int64_t x = 0;
        while (x < 1000 && !solves(m[1], Fraction(x)))
            ++x;
        // For 如果x+3=10，那么x=10-( )。 the search stops at x = 7, and the answer 3 gives 10-3 = 7. If
        // nothing below 1000 fits, x ends as 1000.
        EXPECT_EQ(evaluate(m[2].str() + m[3].str() + item.answer), Fraction(x)) << q;
    } else if (std::regex_match(q, m, re("判断：如果(.+)，那么x=(.+)。\\( \\)"))) {
        std::int64_t x = 0;
        while (x < 1000 && !solves(m[1], Fraction(x)))
            ++x;
        EXPECT_STREQ(holds, evaluate(m[2]) == Fraction(x) ? "√" : "×") << q;
    } else if (std::regex_match(q, m, re("当([a-z])=(\\d+)时，(.+)=\\( \\)。"))) {
        EXPECT_EQ(Fraction(std::stoll(item.answer)),
                  evaluate(m[3], m[1].str()[0], Fraction(std::stoll(m[2]))))
            << q;
    } else if (std::regex_match(q, m, re("判断：当([a-z])=(\\d+)时，(.+)=(\\d+)。\\( \\)"))) {
        const Fraction value = evaluate(m[3], m[1].str()[0], Fraction(std::stoll(m[2])));
        EXPECT_STREQ(holds, value == Fraction(std::stoll(m[4])) ? "√" : "×") << q;
    } else if (std::regex_match(q, m, re("([a-z0-9+-]+)=\\( \\)。"))) {
        // A simplification holds for every value of its letter.
        const char letter = m[1].str()[m[1].str().find_first_of("abmny")];
        // Several values are needed because different expressions can meet at one: 2a and a² are
        // both 4 at a = 2 but differ at 1 and 7.
        for (std::int64_t v : {1, 2, 7})
            EXPECT_EQ(evaluate(m[1], letter, Fraction(v)),
                      evaluate(item.answer, letter, Fraction(v)))
                << q;
    } else if (std::regex_match(q, m,
                                re("([a-z])×\\1可以写成\\( \\)，\\1\\+\\1可以写成\\( \\)。"))) {
        EXPECT_EQ(item.answer, m[1].str() + "²；2" + m[1].str()) << q;
    } else if (std::regex_match(q, m, re("小明今年a岁，爸爸比他大(\\d+)岁，爸爸今年\\( \\)岁。"))) {
        EXPECT_EQ(item.answer, "a+" + m[1].str()) << q;
    } else if (std::regex_match(q, m, re("每本练习本x元，买(\\d+)本要\\( \\)元。"))) {
        EXPECT_EQ(item.answer, m[1].str() + "x") << q;
    } else if (std::regex_match(q, m, re("一根绳子长m米，用去(\\d+)米，还剩\\( \\)米。"))) {
        EXPECT_EQ(item.answer, "m-" + m[1].str()) << q;
    } else if (std::regex_match(q, m,
                                re("一个正方形的边长是a厘米，它的周长是\\( "
                                   "\\)厘米。当a=(\\d+)时，周长是\\( \\)厘米。"))) {
        EXPECT_EQ(item.answer, "4a；" + std::to_string(4 * std::stoll(m[1]))) << q;
    } else {
        // Reworded or new questions fail here, so none can pass unchecked.
        ADD_FAILURE() << "a question the test does not know: " << q;
    }
}

TEST(EquationRows, AnswersSubstitutedBackAndEveryKindOverTheSeeds) {
    const std::vector<std::pair<std::string, std::set<std::string>>> rows = {
        {"五年级_上册_知识运用_用字母表示数_20", {"填空", "判断"}},
        {"五年级_上册_知识运用_方程的意义_21", {"填空", "判断", "选择"}},
        {"五年级_上册_知识运用_等式的性质_22", {"填空", "判断"}},
        {"五年级_上册_知识运用_解方程_23", {"填空", "判断", "选择"}},
        {"五年级_上册_知识运用_简易方程_25", {"填空", "判断", "选择"}},
    };
    for (const auto& [key, kinds] : rows)
        check_row(key, kinds, check_equation);
}

// A wrong evaluator could agree with a wrong answer, so its results are pinned to values worked by
// hand, such as 4×(8-3) = 20 and 5²+3 = 28.
TEST(EquationRows, TheTestsEvaluatorReadsTheUnitsNotation) {
    EXPECT_EQ(evaluate("4(x-3)", 'x', Fraction(8)), Fraction(20));
    EXPECT_EQ(evaluate("3x+5x", 'x', Fraction(2)), Fraction(16));
    EXPECT_EQ(evaluate("x÷4", 'x', Fraction(8)), Fraction(2));
    EXPECT_EQ(evaluate("a²+3", 'a', Fraction(5)), Fraction(28));
    EXPECT_TRUE(solves("3x+5=20", Fraction(5)));
    EXPECT_FALSE(solves("3x+5=20", Fraction(4)));
}

}  // namespace
}  // namespace qinghe::testing
