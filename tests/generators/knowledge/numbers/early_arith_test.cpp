// The arithmetic-concept rows (小括号, 几个几, 平均分, 估一估, 倍, the changes of a product
// and a quotient, the relations of the operations, brackets, the laws): every question read
// back and worked out with the test's own exact evaluator, which, as a pupil of these grades,
// takes no step below zero and divides only where it comes out whole.
#include <gtest/gtest.h>

#include <numeric>
#include <optional>

#include "early_reading.h"

namespace qinghe::testing {
namespace {

using Answers = std::optional<std::vector<std::string>>;

// An exact fraction n/d, so that no value is ever rounded. A whole number has d == 1, and sum()
// and product() rely on d staying positive when they compare by cross products.
struct Q {
    long long n = 0, d = 1;
};
// Divides both parts by their greatest common divisor: 6/4 becomes 3/2, and 0/5 becomes 0/1
// because gcd(0, 5) is 5. The two parts must not both be zero, or the divisor itself would be
// zero.
Q norm(Q q) {
    const long long g = std::gcd(q.n, q.d);
    return {q.n / g, q.d / g};
}
// Cross products make the comparison independent of reduction: 1/2 and 2/4 agree because 1×4
// equals 2×2. The comparisons of optional results further down rest on this operator too, and
// there an empty result equals another empty one but no value.
bool operator==(Q a, Q b) {
    return a.n * b.d == b.n * a.d;
}

// Reads "+ - × ÷ ( )", whole numbers and fractions "a/b"; nothing for a step the grade has
// not (a negative, a division with a remainder of whole numbers).
class Evaluator {
  public:
    explicit Evaluator(std::string text) : s_(std::move(text)) {}
    // The whole text has to be used up. "3+4)" reads as 7 with a bracket left over, and so gives
    // nothing rather than 7.
    std::optional<Q> value() {
        auto v = sum();
        return v && at_ == s_.size() ? v : std::nullopt;
    }

  private:
    // Moves past the token when it stands at the current place. On a miss the place is unchanged,
    // so callers can try one sign after another. The signs × and ÷ take several bytes, which is
    // why tokens are strings and not single characters.
    bool eat(std::string_view token) {
        if (s_.compare(at_, token.size(), token) != 0)
            return false;
        at_ += token.size();
        return true;
    }
    // Works from left to right over products, so × and ÷ bind tighter than + and -. An empty
    // operand at any point empties the whole result. The loop ends at the first character that is
    // neither sign, which atom() needs in order to find its closing bracket.
    std::optional<Q> sum() {
        auto v = product();
        while (v) {
            if (eat("+")) {
                auto w = product();
                if (!w)
                    return std::nullopt;
                // Common denominator by multiplication: 1/2+1/3 gives (1×3+1×2)/(2×3), that is
                // 5/6. Reducing after each step keeps the numbers small.
                v = norm({v->n * w->d + w->n * v->d, v->d * w->d});
            } else if (eat("-")) {
                auto w = product();
                // The check is made at each subtraction and not on the final value: "3-5+4" is
                // refused although it would end at 2. Cross products compare the two fractions
                // without dividing.
                if (!w || v->n * w->d < w->n * v->d)
                    return std::nullopt;
                v = norm({v->n * w->d - w->n * v->d, v->d * w->d});
            } else
                break;
        }
        return v;
    }
    // Handles × and ÷ with equal rank from left to right, so "12÷3×2" is 8 and not 2.
    std::optional<Q> product() {
        auto v = atom();
        while (v) {
            if (eat("×")) {
                auto w = atom();
                if (!w)
                    return std::nullopt;
                v = norm({v->n * w->n, v->d * w->d});
            } else if (eat("÷")) {
                auto w = atom();
                if (!w || w->n == 0)
                    return std::nullopt;
                const Q q = norm({v->n * w->d, v->d * w->n});
                // Two whole numbers must divide evenly: 7÷2 gives q.d == 2 and is refused. As soon
                // as one side is a true fraction the quotient may be one too, so 1/2÷3 gives 1/6.
                if (v->d == 1 && w->d == 1 && q.d != 1)
                    return std::nullopt;
                v = q;
            } else
                break;
        }
        return v;
    }
    // The smallest unit: a bracketed sum, a whole number or a fraction. A bracket goes back to
    // sum(), so brackets may be nested to any depth.
    std::optional<Q> atom() {
        if (eat("(")) {
            auto v = sum();
            return v && eat(")") ? v : std::nullopt;
        }
        const std::size_t start = at_;
        // The cast matters because the text also holds multi-byte signs, whose bytes can be
        // negative as plain char, and std::isdigit is not defined for such values.
        while (at_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[at_])))
            ++at_;
        // No digit here means a sign without its number or a blank "( )" still unfilled. Either
        // way the expression has no value.
        if (at_ == start)
            return std::nullopt;
        const long long n = std::stoll(s_.substr(start, at_ - start));
        // The slash is read together with its two numbers, ahead of × and ÷, so "2÷1/3" divides by
        // one third. The reduction also turns 4/2 into 2/1, which product() then treats as a whole
        // number.
        if (eat("/")) {
            const std::size_t d_start = at_;
            while (at_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[at_])))
                ++at_;
            return norm({n, std::stoll(s_.substr(d_start, at_ - d_start))});
        }
        return Q{n, 1};
    }
    std::string s_;
    std::size_t at_ = 0;
};

std::optional<Q> eval(const std::string& text) {
    return Evaluator(text).value();
}

std::string str(long long n) {
    return std::to_string(n);
}
std::string mark(bool holds) {
    return holds ? "√" : "×";
}
// The form in which an answer is printed: lowest terms, and no slash for a whole value. 6/3 is
// written "2" and 2/6 is written "1/3".
std::string written(Q q) {
    q = norm(q);
    return q.d == 1 ? str(q.n) : str(q.n) + "/" + str(q.d);
}

// The search goes on behind the inserted text, so a replacement that contains the searched string
// is not replaced again. `from` must not be empty.
std::string replace_all(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Gives one part more than there are separators, hence at least one part even without a separator.
// That count is what groups_of() uses as the number of addends.
std::vector<std::string> split(const std::string& text, const std::string& by) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(by); at != std::string::npos; at = text.find(by, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + by.size();
    }
    parts.push_back(text.substr(start));
    return parts;
}

// An equality chain "a=b=( )" with the answers put in its blanks (each in brackets): every
// side of the same value.
bool chain_holds(std::string chain, const std::vector<std::string>& answers) {
    // Answers go into the blanks from left to right. The brackets keep an answer such as "3+4"
    // together as one operand. An answer with no blank left for it makes the chain fail.
    for (const std::string& answer : answers) {
        const std::size_t at = chain.find("( )");
        if (at == std::string::npos)
            return false;
        chain.replace(at, 3, "(" + answer + ")");
    }
    // The opposite case: fewer answers than blanks.
    if (chain.find("( )") != std::string::npos)
        return false;
    const std::vector<std::string> sides = split(chain, "=");
    if (sides.size() < 2)
        return false;
    // The first side has to have a value of its own. Without this check a chain of unreadable
    // sides would pass, since two empty results compare equal.
    const auto first = eval(sides[0]);
    if (!first)
        return false;
    for (const std::string& side : sides)
        if (eval(side) != first)
            return false;
    return true;
}

// Rounds half up by integer division, for numbers that are not negative: with unit 100, 348 gives
// (348+50)/100 = 3 and so 300, while 350 gives 400.
long long round_to(long long n, long long unit) {
    return (n + unit / 2) / unit * unit;
}

// The law an equality shows: 交换律 (the same two terms the other way), 结合律 (three terms
// grouped the other way) or 分配律.
std::string law_of(const std::string& left, const std::string& right) {
    // Both sides are joined so that a single pattern sees all the terms, and the groups are then
    // compared as text. × is a group alternative and not part of a character class, because
    // std::regex over char matches single bytes.
    const std::string both = left + "=" + right;
    std::smatch m;
    // For "3+5=5+3" the outer terms (groups 1 and 6), the inner terms (3 and 4) and the two signs
    // (2 and 5) have to agree.
    if (std::regex_match(both, m, std::regex("([0-9]+)(\\+|×)([0-9]+)=([0-9]+)(\\+|×)([0-9]+)")) &&
        m[1] == m[6] && m[3] == m[4] && m[2] == m[5])
        return m[2] == "+" ? "加法交换律" : "乘法交换律";
    // The order of the terms stays and the bracket moves from the first two to the last two:
    // (a+b)+c=a+(b+c). Groups 1, 3, 5 on the left meet 6, 8, 10 on the right.
    if (std::regex_match(both, m,
                         std::regex("\\(([0-9]+)(\\+|×)([0-9]+)\\)(\\+|×)([0-9]+)=([0-9]+)(\\+|×)"
                                    "\\(([0-9]+)(\\+|×)([0-9]+)\\)")) &&
        m[1] == m[6] && m[3] == m[8] && m[5] == m[10])
        return m[2] == "+" ? "加法结合律" : "乘法结合律";
    // (a+b)×c=a×c+b×c: the common factor, group 3, has to come back in both products as groups 5
    // and 7.
    if (std::regex_match(
            both, m,
            std::regex(
                "\\(([0-9]+)\\+([0-9]+)\\)×([0-9]+)=([0-9]+)×([0-9]+)\\+([0-9]+)×([0-9]+)")) &&
        m[1] == m[4] && m[2] == m[6] && m[3] == m[5] && m[3] == m[7])
        return "乘法分配律";
    // This matches no name of a law, so a judgement naming one comes out as × and a choice finds
    // no right option.
    return "?";
}

// The groups of a repeated addition: their count and their addend (nothing when unequal).
std::optional<std::pair<long long, long long>> groups_of(const std::string& sum) {
    // "4+4+4" gives {3, 4}: three groups of four. The addends are compared as text, and a single
    // number counts as one group.
    const std::vector<std::string> terms = split(sum, "+");
    for (const std::string& t : terms)
        if (t != terms[0])
            return std::nullopt;
    return std::pair{static_cast<long long>(terms.size()), std::stoll(terms[0])};
}

// Sentences without numbers to work out, found by their complete text. The answers stand in the
// order of the blanks, so a changed wording on a sheet needs its key changed here.
const std::map<std::string, std::vector<std::string>> kFacts = {
    {"被减数=减数+( )。", {"差"}},
    {"减数=被减数-( )。", {"差"}},
    {"一个加数=( )-另一个加数。", {"和"}},
    {"差+减数=( )。", {"被减数"}},
    {"把两个数合并成一个数的运算叫做( )法。", {"加"}},
    {"已知两个数的和与其中一个加数，求另一个加数的运算叫做( )法。", {"减"}},
    {"被除数=( )×除数，除数=被除数÷( )。", {"商", "商"}},
    {"一个因数=( )÷另一个因数。", {"积"}},
    {"被除数和除数同时乘或除以相同的数（0除外），商( )；被除数不变，除数乘2，商( )。",
     {"不变", "除以2"}},
};

// Works out the answers of a 填空 question, in the order of its blanks. An empty result means that
// no pattern read the text, and the test stops there. Where several answers would be right, the
// sheet's own answers are checked and handed back, or replaced by a phrase no answer equals, so
// that the later comparison fails.
Answers fill_in_answers(const Reading& r) {
    const std::string& t = r.text;
    std::smatch m;
    // Reads a group of the latest match, since m is captured by reference. It may be called only
    // after regex_match has succeeded, which is why the extra conditions below stand to the right
    // of &&.
    auto n = [&m](int i) { return std::stoll(m[i]); };
    if (const auto fact = kFacts.find(t); fact != kFacts.end())
        return fact->second;
    // Sheets whose answers make an equality chain hold.
    for (const char* prefix : {"先算小括号里的：", "在（）里填数：", "用简便方法计算：", ""}) {
        // The empty prefix comes last, so a bare equation is tried as well once the headings have
        // been tried.
        std::string chain = t;
        if (chain.rfind(prefix, 0) != 0)
            continue;
        chain = chain.substr(std::string(prefix).size());
        if (!chain.empty() && chain.ends_with("。"))
            chain.resize(chain.size() - std::string("。").size());
        // Only pure arithmetic with an equals sign is taken here; a sentence such as "4+4=( )，表示…"
        // goes on to the patterns below. find_first_of looks for single bytes of the two
        // punctuation marks, and in UTF-8 none of those occur in × or ÷.
        if (chain.find("=") != std::string::npos &&
            chain.find_first_of("，；") == std::string::npos &&
            std::regex_match(chain, std::regex("[0-9+\\-×÷()/= ]+")))
            return chain_holds(chain, r.answers) ? r.answers : std::vector<std::string>{"不成立"};
    }
    // "4+4+4=( )，表示( )个( )相加。" gives 12, 3 and 4: the total, the count and the addend.
    if (std::regex_match(t, m, std::regex("([0-9+]+)=\\( \\)，表示\\( \\)个\\( \\)相加。"))) {
        const auto g = groups_of(m[1]);
        if (g)
            return std::vector{str(g->first * g->second), str(g->first), str(g->second)};
    }
    if (std::regex_match(
            t, m,
            std::regex(
                "([0-9]+)个([0-9]+)相加的和是\\( \\)，([0-9]+)个([0-9]+)相加的和是\\( \\)。")))
        return std::vector{str(n(1) * n(2)), str(n(3) * n(4))};
    // A # in the text stands for a row of glyphs held in r.rows. The total is counted there, and
    // with 12 glyphs in groups of 3 the answers are 4 and 12.
    if (std::regex_match(t, m, std::regex("#有\\( \\)个([0-9]+)，一共有\\( \\)个(.+)。"))) {
        const long long total = count_of(r.rows[0], m[2]);
        return std::vector{str(total / n(1)), str(total)};
    }
    // \D+ lets the things shared out and their measure words vary. Sharing that leaves a remainder
    // does not match, so such a question is reported as unread instead of getting a rounded
    // quotient.
    if (std::regex_match(t, m,
                         std::regex("把([0-9]+)\\D+平均分给([0-9]+)\\D+，每\\D+分\\( \\)\\D+。")) &&
        n(1) % n(2) == 0)
        return std::vector{str(n(1) / n(2))};
    if (std::regex_match(t, m,
                         std::regex("([0-9]+)\\D+，每([0-9]+)\\D+装一\\D+，可以装\\( \\)\\D+。")) &&
        n(1) % n(2) == 0)
        return std::vector{str(n(1) / n(2))};
    if (std::regex_match(t, m, std::regex("([0-9]+)里面有\\( \\)个([0-9]+)。")) && n(1) % n(2) == 0)
        return std::vector{str(n(1) / n(2))};
    if (std::regex_match(
            t, m, std::regex("把([0-9]+)平均分成([0-9]+)份，列式是\\( \\)÷\\( \\)=\\( \\)。")))
        return std::vector{str(n(1)), str(n(2)), str(n(1) / n(2))};
    // The first three bytes of the row are its first glyph in UTF-8, so the row is taken to hold
    // one kind of glyph. 12 of them ringed by threes give 4.
    if (std::regex_match(t, m, std::regex("#每([0-9]+)个圈一圈，可以圈\\( \\)圈。")))
        return std::vector{str(count_of(r.rows[0], r.rows[0].substr(0, 3)) / n(1))};
    // The first number picks the unit for both: 48+31 is rounded to tens as 50+30 = 80, while
    // 312-98 is rounded to hundreds as 300-100 = 200.
    if (std::regex_match(t, m, std::regex("估算：([0-9]+)(\\+|-)([0-9]+)≈\\( \\)"))) {
        const long long unit = n(1) >= 100 ? 100 : 10;
        const long long a = round_to(n(1), unit), b = round_to(n(3), unit);
        return std::vector{str(m[2] == "+" ? a + b : a - b)};
    }
    if (std::regex_match(t, m,
                         std::regex("学校有男生([0-9]+)人，女生([0-9]+)人，全校大约有\\( \\)人。")))
        return std::vector{str(round_to(n(1), 100) + round_to(n(2), 100))};
    if (std::regex_match(
            t, m, std::regex("一本书有([0-9]+)页，小明看了([0-9]+)页，大约还剩\\( \\)页没看。")))
        return std::vector{str(round_to(n(1), 100) - round_to(n(2), 100))};
    if (std::regex_match(t, m, std::regex("([0-9]+)是([0-9]+)的\\( \\)倍。")) && n(1) % n(2) == 0)
        return std::vector{str(n(1) / n(2))};
    if (std::regex_match(t, m, std::regex("([0-9]+)的([0-9]+)倍是\\( \\)。")))
        return std::vector{str(n(1) * n(2))};
    if (std::regex_match(
            t, m,
            std::regex("小明有([0-9]+)本书，小红的本数是小明的([0-9]+)倍，小红有\\( \\)本书。")))
        return std::vector{str(n(1) * n(2))};
    // The known number is the larger one here, so the question divides, where the book question
    // above multiplies: 12 white rabbits at 3 times the grey ones leave 4 grey.
    if (std::regex_match(t, m,
                         std::regex("白兔有([0-9]+)只，是灰兔的([0-9]+)倍，灰兔有\\( \\)只。")) &&
        n(1) % n(2) == 0)
        return std::vector{str(n(1) / n(2))};
    // Both rows are joined before counting, so it does not matter which of the two glyphs stands
    // in which row.
    if (std::regex_match(t, m, std::regex("#\\|#(.+)的个数是(.+)的\\( \\)倍。"))) {
        const long long a = count_of(r.rows[0] + r.rows[1], m[1]),
                        b = count_of(r.rows[0] + r.rows[1], m[2]);
        if (a % b == 0)
            return std::vector{str(a / b)};
    }
    // The given equation has to be true itself, otherwise the question stays unread. The two
    // results are then worked out directly, without using the rule the question is about.
    if (std::regex_match(t, m, std::regex("已知(.+)=([0-9]+)，那么(.+)=\\( \\)，(.+)=\\( \\)。")) &&
        eval(m[1]) == Q{n(2), 1}) {
        const auto a = eval(m[3]), b = eval(m[4]);
        if (a && b)
            return std::vector{written(*a), written(*b)};
    }
    // All three factors must be the same k: the first product grows k times, and in the second the
    // ×k and ÷k cancel.
    if (std::regex_match(
            t, m,
            std::regex("一个因数乘([0-9]+)，另一个因数不变，积\\( "
                       "\\)；一个因数乘([0-9]+)，另一个因数除以([0-9]+)，积\\( \\)。")) &&
        m[1] == m[2] && m[2] == m[3])
        return std::vector<std::string>{"乘" + std::string(m[1]), "不变"};
    if (std::regex_match(
            t, m,
            std::regex("根据([0-9]+)\\+([0-9]+)=([0-9]+)，写出两道减法算式：\\( \\)，\\( \\)。"))) {
        // The two subtractions may come in either order, hence a set. From 3+5=8 it holds "8-3=5"
        // and "8-5=3".
        const std::set<std::string> expected = {m[3].str() + "-" + m[1].str() + "=" + m[2].str(),
                                                m[3].str() + "-" + m[2].str() + "=" + m[1].str()};
        if (n(1) + n(2) == n(3) &&
            std::set<std::string>(r.answers.begin(), r.answers.end()) == expected)
            return r.answers;
        return std::vector<std::string>{"不对的减法算式"};
    }
    if (std::regex_match(t, m,
                         std::regex("一个因数是([0-9]+)，积是([0-9]+)，另一个因数是\\( \\)。")) &&
        n(2) % n(1) == 0)
        return std::vector{str(n(2) / n(1))};
    if (std::regex_match(t, m, std::regex("除数是([0-9]+)，商是([0-9]+)，被除数是\\( \\)。")))
        return std::vector{str(n(1) * n(2))};
    if (std::regex_match(
            t, m, std::regex("0÷([0-9]+)=\\( \\)，([0-9]+)×0=\\( \\)，([0-9]+)×1=\\( \\)。")))
        return std::vector<std::string>{"0", "0", m[3]};
    if (std::regex_match(t, m,
                         std::regex("添上括号，使等式成立：(.+)=([0-9]+)\\|添括号后是\\( \\)。"))) {
        // The answer: the same numbers and signs with one bracket, holding; no other bracket
        // of the pupil's does, nor the sum without one.
        const std::string plain = m[1];
        const long long target = n(2);
        const std::vector<std::string> sides = split(r.answers.at(0), "=");
        // The answer must name the wanted value, give back the printed expression once its
        // brackets are removed, and work out to that value.
        const bool answer_holds = sides.size() == 2 && sides[1] == str(target) &&
                                  replace_all(replace_all(sides[0], "(", ""), ")", "") == plain &&
                                  eval(sides[0]) == Q{target, 1};
        std::vector<std::size_t> starts;  // where each number begins
        for (std::size_t i = 0; i < plain.size(); ++i)
            if (std::isdigit(static_cast<unsigned char>(plain[i])) &&
                (i == 0 || !std::isdigit(static_cast<unsigned char>(plain[i - 1]))))
                starts.push_back(i);
        // Counts the placements of one bracket that reach the target. For "36-12+8" and 16,
        // "(36-12)+8" gives 32 and "36-(12+8)" gives 16, so the count is 1.
        int making = 0;
        for (std::size_t a = 0; a < starts.size(); ++a)
            for (std::size_t b = a + 1; b < starts.size(); ++b) {
                // A bracket round the whole expression changes nothing and is not a placement of
                // its own.
                if (a == 0 && b == starts.size() - 1)
                    continue;
                // starts[b] is the first digit of the last bracketed number; the loop moves on
                // past its remaining digits so that the bracket does not cut it in two.
                std::size_t end = starts[b];
                while (end < plain.size() && std::isdigit(static_cast<unsigned char>(plain[end])))
                    ++end;
                const std::string bracketed = plain.substr(0, starts[a]) + "(" +
                                              plain.substr(starts[a], end - starts[a]) + ")" +
                                              plain.substr(end);
                // Adds 1 when the comparison holds. A placement the evaluator refuses, for
                // instance one that goes below zero, has no value and adds nothing.
                making += eval(bracketed) == Q{target, 1};
            }
        const bool plain_misses = eval(plain) != Q{target, 1};
        return std::vector<std::string>{
            answer_holds && making == 1 && plain_misses ? r.answers[0] : "括号不唯一或不成立"};
    }
    if (std::regex_match(t, m, std::regex("计算(.+)时，先算\\( \\)法，结果是\\( \\)。"))) {
        const std::string e = m[1];
        const auto v = eval(e);
        std::string first;
        // A leading bracket is worked first: "(12+8)×3" gives 加, since the + stands before the
        // ")". With no + at all, find returns its largest value and the result is 减. Without a
        // leading bracket × or ÷ goes first, so "5+6÷2" gives 除 and 8.
        if (e[0] == '(')
            first = e.find("+") < e.find(")") ? "加" : "减";
        else
            first = e.find("×") != std::string::npos ? "乘" : "除";
        if (v)
            return std::vector{first, written(*v)};
    }
    return std::nullopt;
}

// Judges a statement by working it out, giving √ or ×. The narrow patterns must stand before the
// general equation at the end, which would match many of their texts too and call them wrong.
Answers judgement_answers(const Reading& r) {
    const std::string t = r.text.substr(std::string("判断：").size());
    std::smatch m;
    auto n = [&m](int i) { return std::stoll(m[i]); };
    // False because 0 itself cannot be a divisor.
    if (t == "0除以任何数都得0。( )")
        return std::vector{mark(false)};
    // Either order of the factors is right: 4+4+4 may be written 3×4 or 4×3. Unequal addends make
    // no groups and so give ×.
    if (std::regex_match(t, m, std::regex("(.+)可以写成([0-9]+)×([0-9]+)。\\( \\)"))) {
        const auto g = groups_of(m[1]);
        const bool holds = g && ((g->first == n(2) && g->second == n(3)) ||
                                 (g->first == n(3) && g->second == n(2)));
        return std::vector{mark(holds)};
    }
    // The two piles have to add up to the total before the statement is judged; it is true only
    // when they are equal.
    if (std::regex_match(t, m,
                         std::regex("把([0-9]+)\\D+分成两堆，一堆([0-9]+)\\D+，另一堆([0-9]+)\\D+"
                                    "，这是平均分。\\( \\)")) &&
        n(1) == n(2) + n(3))
        return std::vector{mark(n(2) == n(3))};
    if (std::regex_match(t, m,
                         std::regex("([0-9]+)\\+([0-9]+)的和(比|等于)([0-9]+)(大|小)?。\\( \\)"))) {
        const long long s = n(1) + n(2);
        return std::vector{mark(m[3] == "等于" ? s == n(4) : m[5] == "大" ? s > n(4) : s < n(4))};
    }
    if (std::regex_match(t, m, std::regex("([0-9]+)是([0-9]+)的([0-9]+)倍。\\( \\)")))
        return std::vector{mark(n(1) == n(2) * n(3))};
    if (std::regex_match(
            t, m, std::regex("一个因数乘([0-9]+)，另一个因数乘([0-9]+)，积就乘([0-9]+)。\\( \\)")))
        return std::vector{mark(n(3) == n(1) * n(2))};
    if (std::regex_match(t, m, std::regex("(.+)=([0-9]+)，那么(.+)=([0-9]+)。\\( \\)")) &&
        eval(m[1]) == Q{n(2), 1})
        return std::vector{mark(eval(m[3]) == Q{n(4), 1})};
    // Checking means getting the first number back: for 15-8=7 the expression 7+8 gives 15 and is
    // right.
    if (std::regex_match(t, m,
                         std::regex("验算([0-9]+)(-|÷)([0-9]+)=([0-9]+)，可以用(.+)。\\( \\)")))
        return std::vector{mark(eval(m[5]) == Q{n(1), 1})};
    if (std::regex_match(t, m, std::regex("([0-9]+)÷1=([0-9]+)，([0-9]+)×1=([0-9]+)。\\( \\)")))
        return std::vector{mark(n(2) == n(1) && n(4) == n(3))};
    if (std::regex_match(t, m, std::regex("(.+)与(.+)的结果相等。\\( \\)")))
        return std::vector{mark(eval(m[1]) == eval(m[2]))};
    if (std::regex_match(t, m, std::regex("(.+)=(.+)运用了(.+)。\\( \\)")))
        return std::vector{mark(law_of(m[1], m[2]) == m[3])};
    // Excluding "=" inside the groups makes this match exactly two equals signs. The pattern below
    // would take "a=b" as one side, which has no value.
    if (std::regex_match(t, m, std::regex("([^=]+)=([^=]+)=([^=]+)。\\( \\)")))
        return std::vector{mark(eval(m[1]) == eval(m[2]) && eval(m[2]) == eval(m[3]))};
    // The left side must have a value, since two empty results would count as equal.
    if (std::regex_match(t, m, std::regex("(.+)=(.+)。\\( \\)")))
        return std::vector{mark(eval(m[1]) && eval(m[1]) == eval(m[2]))};
    return std::nullopt;
}

Answers choice_answers(const Reading& r) {
    const std::string t = r.text.substr(std::string("选择：").size());
    std::smatch m;
    auto n = [&m](int i) { return std::stoll(m[i]); };
    // Gives the letter of the single option that passes. With none or several it gives a phrase
    // that is no letter, so an ambiguous question fails the comparison in the test.
    auto one = [&r](const std::function<bool(const std::string&)>& holds) -> Answers {
        std::vector<std::string> right;
        for (const auto& [letter, option] : r.options)
            if (holds(option))
                right.push_back(letter);
        return right.size() == 1 ? Answers(right)
                                 : Answers(std::vector<std::string>{"不止一个或没有"});
    };
    // Builds a test for options of a given value. The value is copied into the inner lambda
    // because the argument may be gone by the time the options are tried. An empty value accepts
    // no option.
    auto equals = [](const std::optional<Q>& value) {
        return [value](const std::string& o) { return value && eval(o) == value; };
    };
    if (std::regex_match(t, m, std::regex("和(.+)得数相等的算式是\\( \\)")))
        return one(equals(eval(m[1])));
    if (std::regex_match(t, m, std::regex("([0-9+]+)改写成乘法算式是\\( \\)"))) {
        const auto g = groups_of(m[1]);
        return one([&](const std::string& o) {
            return g && (o == str(g->first) + "×" + str(g->second) ||
                         o == str(g->second) + "×" + str(g->first));
        });
    }
    // Compared as text and not by value, because the question asks for the expression itself.
    if (std::regex_match(t, m, std::regex("表示把([0-9]+)平均分成([0-9]+)份的算式是\\( \\)")))
        return one([&](const std::string& o) { return o == m[1].str() + "÷" + m[2].str(); });
    if (std::regex_match(t, m, std::regex("下面的算式中，得数最接近([0-9]+)的是\\( \\)"))) {
        // Starts above the differences expected here and shrinks to the smallest one. If two
        // options are equally near, both pass below and one() rejects the question. Options must
        // have whole values, as just the numerator is read.
        long long best = 1 << 30;
        for (const auto& [letter, option] : r.options)
            best = std::min(best, std::llabs(eval(option)->n - n(1)));
        return one([&](const std::string& o) { return std::llabs(eval(o)->n - n(1)) == best; });
    }
    // Multiplying back avoids a division that could drop a remainder: 4 is right for 24 and 6
    // because 4×6 is 24.
    if (std::regex_match(t, m, std::regex("([0-9]+)是([0-9]+)的几倍？\\( \\)")))
        return one([&](const std::string& o) { return std::stoll(o) * n(2) == n(1); });
    if (std::regex_match(t, m, std::regex("已知(.+)=([0-9]+)，那么(.+)=\\( \\)")) &&
        eval(m[1]) == Q{n(2), 1})
        return one([&](const std::string& o) { return eval(m[3]) == eval(o); });
    if (std::regex_match(t, m, std::regex("被除数是([0-9]+)，除数是([0-9]+)，商是\\( \\)")))
        return one([&](const std::string& o) { return std::stoll(o) * n(2) == n(1); });
    // The right option keeps the numbers and signs, opens with the bracket and has the wanted sign
    // inside it: "12+8×3" with 加 first becomes "(12+8)×3".
    if (std::regex_match(t, m, std::regex("要使(.+)先算(加|减)法，应写成\\( \\)"))) {
        const std::string e = m[1];
        return one([&](const std::string& o) {
            return replace_all(replace_all(o, "(", ""), ")", "") == e && o[0] == '(' &&
                   o.find(m[2] == "加" ? "+" : "-") < o.find(")");
        });
    }
    if (std::regex_match(t, m, std::regex("(.+)=(.+)运用了\\( \\)"))) {
        const std::string law = law_of(m[1], m[2]);
        return one([&](const std::string& o) { return o == law; });
    }
    // Options are told apart by value alone, so just one may equal the product: for 36 that is
    // 3636, as in 36×100+36.
    if (std::regex_match(t, m, std::regex("计算([0-9]+)×101最简便的方法是\\( \\)")))
        return one(equals(Q{n(1) * 101, 1}));
    if (t == "在减法中，被减数等于( )")
        return one([](const std::string& o) { return o == "减数+差"; });
    if (t == "在减法中，减数等于( )")
        return one([](const std::string& o) { return o == "被减数-差"; });
    if (std::regex_match(t, m, std::regex("验算([0-9]+)-([0-9]+)=([0-9]+)，可以用\\( \\)")))
        return one([&](const std::string& o) { return eval(o) == Q{n(1), 1}; });
    if (t == "在加法中，一个加数等于( )")
        return one([](const std::string& o) { return o == "和-另一个加数"; });
    return std::nullopt;
}

TEST(ArithConceptRows, EveryAnswerIsWorkedOutAgainAndEveryKindAppears) {
    for (const char* key :
         {"学龄前_学龄前_知识运用_两位数减一位数_整十数_带括号__67",
          "一年级_下册_知识运用_两位数减一位数_整十数_带括号__93",
          "二年级_上册_知识运用_乘法的初步认识_38", "二年级_下册_知识运用_除法的初步认识_68",
          "三年级_上册_知识运用_估一估_26", "三年级_上册_知识运用_倍的认识_35",
          "四年级_上册_知识运用_积的变化规律_28", "四年级_上册_知识运用_商的变化规律_41",
          "四年级_下册_知识运用_加_减法的意义和各部分间的关系_67",
          "四年级_下册_知识运用_乘_除法的意义和各部分间的关系_68", "四年级_下册_知识运用_括号_69",
          "四年级_下册_知识运用_加法运算定律_73", "四年级_下册_知识运用_乘法运算定律_74",
          "四年级_下册_知识运用_运算定律_75",
          "六年级_上册_知识运用_整数乘法运算定律推广到分数_15"}) {
        std::set<std::string> kinds;
        for_each_question(key, 25, [&](const QuestionRecord& record, const Reading& r) {
            kinds.insert(r.kind);
            Answers expected;
            if (r.kind == "填空")
                expected = fill_in_answers(r);
            else if (r.kind == "判断")
                expected = judgement_answers(r);
            else if (r.kind == "选择")
                expected = choice_answers(r);
            else {
                // Pairing questions: the left side is a repeated addition and the right side a
                // phrase like "3个4", so "4+4+4" belongs to it.
                for (const auto& [left, right] : matched_pairs(r)) {
                    std::smatch m;
                    // A failed ASSERT returns from the enclosing function, which here is the
                    // callback, so it ends the check of this question alone.
                    ASSERT_TRUE(std::regex_match(right, m, std::regex("([0-9]+)个([0-9]+)")))
                        << right;
                    EXPECT_EQ(groups_of(left), (std::pair{std::stoll(m[1]), std::stoll(m[2])}))
                        << record.question;
                }
                // The pairs have just been checked one by one, so the comparison below has nothing
                // more to find for this kind.
                expected = r.answers;
            }
            // Has to come before the next line, which dereferences expected.
            ASSERT_TRUE(expected.has_value()) << key << " unread: " << r.text;
            EXPECT_EQ(*expected, r.answers) << key << ": " << r.text;
            // Whole numbers before 分数; no fraction answer other than in lowest terms.
            const bool fractions = std::string(key).starts_with("六年级");
            // A slash in an answer is accepted only for keys that start with 六年级.
            EXPECT_EQ(record.answer.find('/') != std::string::npos && !fractions, false)
                << record.answer;
            // Looks at the fractions as laid out in the question's content: 2/4 fails on the
            // common divisor 2, and 3/1 fails on its denominator.
            if (fractions)
                for (const Part& part : record.content)
                    if (part.kind == PartKind::fraction) {
                        EXPECT_EQ(std::gcd(std::stoll(std::string(part.numerator)),
                                           std::stoll(std::string(part.denominator))),
                                  1)
                            << record.question;
                        EXPECT_NE(part.denominator, "1") << record.question;
                    }
        });
        // Checked once per key, after its questions have been gathered. Pairing questions may
        // appear but are not required.
        EXPECT_TRUE(kinds.count("填空") && kinds.count("判断") && kinds.count("选择")) << key;
    }
}

}  // namespace
}  // namespace qinghe::testing
