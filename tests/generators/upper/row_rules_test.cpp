// The rule each upper-grade row keeps, read back from the one-line form of its questions and
// worked out by the test's own arithmetic over many seeded batches: per question (columns
// that carry or borrow, numbers in range, fractions in lowest terms), and per batch for the
// rows whose rule is a share.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "core/content_text.h"
#include "core/rational.h"
#include "support/batch_capture.h"

namespace qinghe::testing {
namespace {

// Reads the printed one-line text of generated questions and checks each row's rule with
// arithmetic of its own. Small parsers turn the text into whole numbers, hundredths, running
// totals or fractions; row_rules ties generator keys to conditions built on these parsers, and
// UpperRowRules applies each condition to every question of the batches. Rules about a share
// cannot be judged one question at a time, so per_batch counts matching questions in each batch
// and the UpperRowShares tests put bounds on the counts. Batches are seeded 1 … kBatches, so a
// failure can be repeated.
constexpr int kBatches = 40;

using Int = std::int64_t;

// The whole numbers of a text in order, signs not read ("(3+4)×5=" gives 3, 4, 5).
std::vector<Int> whole_numbers(const std::string& text) {
    // Static, so the pattern is compiled once and not again for each question; the other parsers
    // below do the same.
    static const std::regex kNumber(R"(\d+)");
    std::vector<Int> numbers;
    // A default-constructed iterator marks the end. The iterator points into text, which therefore
    // has to stay alive for the whole loop.
    for (std::sregex_iterator it(text.begin(), text.end(), kNumber), end; it != end; ++it)
        numbers.push_back(std::stoll(it->str()));
    return numbers;
}

// Column by column, as on paper: a sum of two digits of ten or more, a larger digit taken
// from a smaller one.
bool column_carries(Int a, Int b) {
    // Takes the last digits and drops them until both numbers are used up; a shorter number counts
    // as having zeros in front. 347+251 has no carry, 347+261 has one at 4+6. Carried ones need
    // not be added, since the lowest column that carries receives none.
    for (; a > 0 || b > 0; a /= 10, b /= 10)
        if (a % 10 + b % 10 >= 10)
            return true;
    return false;
}
bool column_borrows(Int a, Int b) {
    // Runs to the end of the longer number, so a top digit of b standing over nothing also counts
    // as a borrow. 532-287 stops at once on 2 < 7.
    for (; a > 0 || b > 0; a /= 10, b /= 10)
        if (a % 10 < b % 10)
            return true;
    return false;
}

// "a+b=" or "a-b=" with decimal operands, as hundredths ("45.3" is 4530): the columns of
// both numbers line up at the point.
struct DecimalPair {
    Int first;
    Int second;
};
// Empty when the text is not exactly one such sum or difference, has more than two decimal places,
// or uses the other sign. Callers treat an empty result as a broken rule.
std::optional<DecimalPair> hundredths_pair(const std::string& question, char sign) {
    static const std::regex kPair(R"((\d+)(?:\.(\d{1,2}))?([+-])(\d+)(?:\.(\d{1,2}))?=)");
    std::smatch m;
    if (!std::regex_match(question, m, kPair) || m[3].str()[0] != sign)
        return std::nullopt;
    const auto hundredths = [](const std::string& whole, std::string places) {
        // Pads on the right so that both numbers have the same columns: "3" becomes "30", and a
        // missing group, which arrives as an empty string, becomes "00". Unpadded, 45.3 would be
        // read as 4503.
        places.resize(2, '0');
        return std::stoll(whole) * 100 + std::stoll(places);
    };
    return DecimalPair{hundredths(m[1], m[2]), hundredths(m[4], m[5])};
}

// A decimal written as a teacher writes it: no zero at the end of its places.
bool no_trailing_zero(const std::string& text) {
    // A point, any digits, then a zero at the end of the number: 3.50 and 3.0 are caught, 3.05 is
    // not, and 10 is not since it has no point.
    static const std::regex kTrailing(R"(\.\d*0(\D|$))");
    return !std::regex_search(text, kTrailing);
}

// The steps of a chain of + and - read left to right, e.g. 7-29+193 gives -22, 171.
std::vector<Int> left_to_right_steps(const std::string& question) {
    static const std::regex kTerm(R"(([+-])(\d+))");
    // Kept in a named variable because the iterators below point into it; a temporary substring
    // would be gone after the iterator is made.
    const std::string arithmetic = question.substr(0, question.find('='));
    // stoll stops at the first character that is not a digit, so this reads just the opening
    // number. kTerm needs a sign and skips that number, so it is not added twice, nor is it listed
    // as a step.
    Int value = std::stoll(arithmetic);
    std::vector<Int> steps;
    for (std::sregex_iterator it(arithmetic.begin(), arithmetic.end(), kTerm), end; it != end;
         ++it) {
        value += (*it)[1] == "+" ? std::stoll((*it)[2]) : -std::stoll((*it)[2]);
        steps.push_back(value);
    }
    return steps;
}

// The grade-six products: every fraction written a/b, the decimal factor, and the answer.
struct WrittenFraction {
    // Both parts stay as the text writes them, so that lowest_terms_up_to_100 can tell 2/4 from
    // 1/2.
    Int numerator;
    Int denominator;
};
// Whole numbers and decimals are passed over, so the result is empty for a text with no a/b in it.
std::vector<WrittenFraction> fractions_in(const std::string& text) {
    static const std::regex kFraction(R"((\d+)/(\d+))");
    std::vector<WrittenFraction> found;
    for (std::sregex_iterator it(text.begin(), text.end(), kFraction), end; it != end; ++it)
        found.push_back({std::stoll((*it)[1]), std::stoll((*it)[2])});
    return found;
}
// The lower bound of 2 refuses a whole number written over 1, such as 6/1, and stops a zero
// denominator before gcd is called.
bool lowest_terms_up_to_100(const WrittenFraction& f) {
    return f.denominator >= 2 && f.denominator <= 100 && gcd(f.numerator, f.denominator) == 1;
}
// The value of a product of two factors, each a/b, a decimal i.f or a whole number.
std::optional<Fraction> product_value(const std::string& question) {
    // Group 2 is a denominator, group 3 a single decimal digit. A second decimal digit would be
    // found as a factor of its own: 0.25 reads as 0.2 and 5, which makes three factors and fails
    // the count below.
    static const std::regex kFactor(R"((\d+)(?:/(\d+)|\.(\d))?)");
    Fraction product = 1;
    int factors = 0;
    const std::string arithmetic = question.substr(0, question.find('='));
    for (std::sregex_iterator it(arithmetic.begin(), arithmetic.end(), kFactor), end; it != end;
         ++it, ++factors) {
        // Digits before the slash or point. For 1.5 the decimal branch builds (10·1 + 5)/10 =
        // 15/10.
        const Int whole = std::stoll((*it)[1]);
        if ((*it)[2].matched)
            product = product * Fraction(whole, std::stoll((*it)[2]));
        else if ((*it)[3].matched)
            product = product * Fraction(10 * whole + std::stoll((*it)[3]), 10);
        else
            product = product * Fraction(whole);
    }
    // Any other number of factors means the text is not a plain product, and the caller then
    // counts the question as broken.
    if (factors != 2)
        return std::nullopt;
    return product;
}
// Checks the fractions of the question first, then works out the product and compares the written
// answer with it. For 3/4×8= the value is 6 and the answer must be the bare text "6".
bool fraction_product_rule(const std::string& question, const std::string& answer) {
    for (const WrittenFraction& f : fractions_in(question))
        if (!lowest_terms_up_to_100(f))
            return false;
    const std::optional<Fraction> value = product_value(question);
    if (!value)
        return false;
    const std::vector<WrittenFraction> answered = fractions_in(answer);
    if (answered.empty())  // whole where whole
        return value->is_whole() && answer == std::to_string(value->numerator());
    // Rebuilding the text proves the answer is one fraction and nothing else. For 2/3×3/4= the
    // answer 1/2 passes, while 6/12 has the right value but is not in lowest terms.
    return answered.size() == 1 && lowest_terms_up_to_100(answered[0]) &&
           answer == std::to_string(answered[0].numerator) + "/" +
                         std::to_string(answered[0].denominator) &&
           Fraction(answered[0].numerator, answered[0].denominator) == *value;
}

// A generator key, the wording shown when its rule breaks, and the condition itself.
struct RowRule {
    std::string key;
    std::string rule;
    // On the one-line question and answer.
    std::function<bool(const std::string&, const std::string&)> holds;
    friend void PrintTo(const RowRule& row, std::ostream* out) { *out << row.key; }
};

// Conditions that use the shared lambdas copy them with [=], because the table is used after this
// function has returned.
std::vector<RowRule> row_rules() {
    // Writes the question again from its two numbers and compares, so a third number, a leading
    // zero, another sign or a stray character is refused. The size test comes first and guards
    // n[0] and n[1].
    const auto three_digit_pair = [](const std::string& q, char sign) {
        const std::vector<Int> n = whole_numbers(q);
        return n.size() == 2 && q == std::to_string(n[0]) + sign + std::to_string(n[1]) + "=";
    };
    // Each running total counts, not just the final value: 7-29+193 fails on -22 although it ends
    // at 171. A total of exactly 0 is allowed.
    const auto no_step_below_zero = [](const std::string& q) {
        for (const Int step : left_to_right_steps(q))
            if (step < 0)
                return false;
        return true;
    };
    const auto no_negative_number = [](const std::string& q, const std::string& a) {
        // A minus is a sign, not a subtraction, when it opens the text or follows an operator or
        // an opening bracket: 8×-3 is caught, 8-3 is not. In the answer any minus at all is
        // refused.
        static const std::regex kNegative(R"((^|[-+×÷(])-)");
        return !std::regex_search(q, kNegative) && a.find('-') == std::string::npos;
    };
    return {
        {"三年级_上册_口算练习_三位数的加法_不进位__5", "no column carries",
         [=](const std::string& q, const std::string&) {
             const std::vector<Int> n = whole_numbers(q);
             // The pair check has to stand before column_carries, since n[0] and n[1] exist only
             // once it has passed.
             return three_digit_pair(q, '+') && !column_carries(n[0], n[1]);
         }},
        {"三年级_上册_口算练习_三位数的减法_退位__8", "at least one column borrows",
         [=](const std::string& q, const std::string&) {
             const std::vector<Int> n = whole_numbers(q);
             return three_digit_pair(q, '-') && column_borrows(n[0], n[1]);
         }},
        {"三年级_上册_口算练习_两_三位数乘一位数_不进位__11", "no partial product carries",
         [](const std::string& q, const std::string&) {
             const std::vector<Int> n = whole_numbers(q);
             // Each digit is multiplied by itself alone: 213×3 gives 9, 3, 6 and passes, 215×2
             // gives 10 at the ones and fails. at() throws, and so fails the test, when a number
             // is absent.
             for (Int digits = n.at(0); digits > 0; digits /= 10)
                 if (digits % 10 * n.at(1) >= 10)
                     return false;
             return true;
         }},
        {"三年级_上册_口算练习_分数比大小_17", "same denominator or same numerator",
         [](const std::string& q, const std::string&) {
             const std::vector<WrittenFraction> f = fractions_in(q);
             return f.size() == 2 &&
                    (f[0].denominator == f[1].denominator || f[0].numerator == f[1].numerator);
         }},
        {"四年级_上册_口算练习_亿以内的数比大小_1", "every number below 100 000 000",
         [](const std::string& q, const std::string&) {
             const std::vector<Int> n = whole_numbers(q);
             return n.size() == 2 && n[0] < 100'000'000 && n[1] < 100'000'000;
         }},
        {"四年级_下册_口算练习_含括号的四则运算_52", "no negative number", no_negative_number},
        {"四年级_下册_口算练习_四则运算_54", "no negative number", no_negative_number},
        {"四年级_下册_口算练习_加法交换律和结合律_55", "no step below 0 read left to right",
         [=](const std::string& q, const std::string&) { return no_step_below_zero(q); }},
        {"四年级_下册_口算练习_运算定律_58", "no step of a + and - chain below 0",
         [=](const std::string& q, const std::string&) {
             // left_to_right_steps ignores precedence and would take 20-3×5 as reaching 17, so
             // texts with × or ÷ are accepted without being judged, as are texts with no + or -.
             return q.find_first_of("+-") == std::string::npos ||
                    q.find_first_of("×÷") != std::string::npos || no_step_below_zero(q);
         }},
        {"四年级_下册_口算练习_小数的加法_不进位__61",
         "no column carries, whole part included; no trailing zeros",
         [](const std::string& q, const std::string&) {
             const auto pair = hundredths_pair(q, '+');
             return pair && !column_carries(pair->first, pair->second) && no_trailing_zero(q);
         }},
        {"四年级_下册_口算练习_小数的减法_不退位__63",
         "no column borrows, whole part included; no trailing zeros",
         [](const std::string& q, const std::string&) {
             // The comparison needs padded places: 8.7-3.25 becomes 870 and 325, where 0 < 5 shows
             // the borrow that the bare digits 7 and 2 would hide.
             const auto pair = hundredths_pair(q, '-');
             return pair && !column_borrows(pair->first, pair->second) && no_trailing_zero(q);
         }},
        {"六年级_上册_口算练习_分数乘整数_1",
         "fractions in lowest terms, denominators ≤ 100, whole where whole", fraction_product_rule},
        {"六年级_上册_口算练习_分数乘分数_2",
         "fractions in lowest terms, denominators ≤ 100, whole where whole", fraction_product_rule},
        {"六年级_上册_口算练习_分数乘小数_3",
         "fractions in lowest terms, denominators ≤ 100, whole where whole", fraction_product_rule},
    };
}

class UpperRowRules : public ::testing::TestWithParam<RowRule> {};

// Each batch must hold 100 questions; a different count ends the test for that row at once.
TEST_P(UpperRowRules, EveryQuestionKeepsTheRowsRule) {
    const RowRule& row = GetParam();
    int broken = 0;
    for (int seed = 1; seed <= kBatches; ++seed) {
        const Batch batch = run_generator(row.key, static_cast<std::uint64_t>(seed));
        ASSERT_EQ(batch.records.size(), 100u) << row.key;
        for (const QuestionRecord& record : batch.records) {
            const std::string question = one_line_text(record.content);
            const std::string answer = one_line_text(record.answer_content);
            // The counter goes up for each broken question, but only the first five are printed,
            // which keeps the output short while the check after the loops still gives the total.
            if (!row.holds(question, answer) && ++broken <= 5)
                ADD_FAILURE() << row.rule << ": " << question << " " << answer;
        }
    }
    EXPECT_EQ(broken, 0) << row.rule;
}

INSTANTIATE_TEST_SUITE_P(Rows, UpperRowRules, ::testing::ValuesIn(row_rules()),
                         [](const auto& info) {
                             const std::string& key = info.param.key;
                             // Serials repeat between grades, as 1 does in grades four and six, so
                             // the grade goes in front to keep names distinct: four_1 and six_1.
                             const std::string grade = key.starts_with("三年级")   ? "three_"
                                                       : key.starts_with("四年级") ? "four_"
                                                                                   : "six_";
                             return grade + key.substr(key.rfind('_') + 1);
                         });

// How many questions of each batch of `key` `counts`, batch by batch.
std::vector<int> per_batch(const std::string& key,
                           const std::function<bool(const std::string&)>& counts) {
    // One entry per seed, in seed order, so that callers can put bounds on single batches as well
    // as on the sum.
    std::vector<int> counted;
    for (int seed = 1; seed <= kBatches; ++seed) {
        int n = 0;
        for (const QuestionRecord& record :
             run_generator(key, static_cast<std::uint64_t>(seed)).records)
            n += counts(one_line_text(record.content)) ? 1 : 0;
        counted.push_back(n);
    }
    return counted;
}

// "x□y" split at the box.
std::pair<std::string, std::string> sides(const std::string& comparison) {
    const std::size_t box = comparison.find("□");
    // The box takes more than one char in a narrow string, so its full length is skipped:
    // "3.5□3.8" gives "3.5" and "3.8".
    return {comparison.substr(0, box), comparison.substr(box + std::string("□").size())};
}

TEST(UpperRowShares, AboutHalfTheDecimalPairsShareTheirWholePart) {
    int total = 0;
    for (const int shared :
         per_batch("四年级_下册_口算练习_小数比大小_59", [](const std::string& q) {
             const auto [x, y] = sides(q);
             // A side without a point is compared as its whole text, because find then returns
             // npos.
             return x.substr(0, x.find('.')) == y.substr(0, y.find('.'));
         })) {
        EXPECT_GE(shared, 35);
        EXPECT_LE(shared, 65);
        total += shared;
    }
    // One batch may stray between 35 and 65, but the sum over 40 batches must lie within 2000 ±
    // 120, an average of 47 to 53. A steady lean inside the wide bounds is caught here.
    EXPECT_NEAR(total, 50 * kBatches, 3 * kBatches);
}

TEST(UpperRowShares, AtLeastHalfTheNegativeComparisonsShareTheirSign) {
    for (const int same_sign :
         per_batch("六年级_下册_口算练习_负数比大小_41", [](const std::string& q) {
             const auto [x, y] = sides(q);
             // Only a leading minus is looked at: -3□-5 and 2□7 share a sign, -3□2 does not, and 0
             // counts with the positive numbers.
             return x.starts_with('-') == y.starts_with('-');
         }))
        EXPECT_GE(same_sign, 50);
}

}  // namespace
}  // namespace qinghe::testing
