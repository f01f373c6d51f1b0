// The mental-arithmetic rows of 学龄前, 五年级 and the rest of 六年级, read back from their
// one-line texts: every answer checked exactly, every question of a row in one of the row's
// shapes, every shape appearing over many seeded batches, numbers in the row's ranges.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "catalog/catalog.h"
#include "core/content_text.h"
#include "exact_check.h"
#include "support/batch_capture.h"

namespace qinghe {
namespace {

using testing::answers;
using testing::exact_value;
using testing::numbers_in;
using testing::written_fractions;

// Both fields hold the output of one_line_text, so the regex shapes and the exact arithmetic below
// work on one flat string per question.
struct Question {
    std::string text;    // one-line question
    std::string answer;  // one-line answer
};

std::vector<Question> batch_of(const std::string& key, std::uint64_t seed) {
    std::vector<Question> questions;
    for (const QuestionRecord& record : testing::run_generator(key, seed).records)
        questions.push_back({one_line_text(record.content), one_line_text(record.answer_content)});
    return questions;
}

// A stage and serial without a catalog row give the key "<no row>", so the registration test fails
// with that text instead of dereferencing an empty optional.
std::string key_of(const char* stage, int serial) {
    return row_generator_key(stage, serial).value_or("<no row>");
}

// The value of a one-line answer.
Fraction value_of(const std::string& answer) {
    // An answer that cannot be read becomes -999. That lies below the result ranges tested in rows
    // 5 and 12 of 学龄前, so those checks fail on it instead of throwing.
    return exact_value(answer).value_or(Fraction(-999));
}

// The partial results of a chain "a+b-c=" (the first number, then after each sign).
std::vector<int> chain_steps(const std::string& text) {
    std::vector<int> steps;
    int value = 0;
    // Starting with '+' lets the first number go through the same addition as the later ones.
    char sign = '+';
    int number = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            number = number * 10 + (c - '0');
            continue;
        }
        // The sign applied here is the one read before the number; the character in hand only ends
        // it and is kept for the next number.
        value += sign == '+' ? number : -number;
        steps.push_back(value);
        number = 0;
        sign = c;
        // Stopping at "=" keeps whatever follows it out of the steps.
        if (c == '=')
            break;
    }
    return steps;
}

// The first number of the chain counts as a step too, so the bounds cover the starting value, the
// partial results and the final result. The printed answer is not looked at here.
bool steps_within(const Question& q, int low, int high) {
    for (const int step : chain_steps(q.text)) {
        if (step < low || step > high)
            return false;
    }
    return true;
}

bool all_numbers_within(const Question& q, int low, int high) {
    // The comma keeps the last number of the question apart from the answer: "3+( )=5" with answer
    // "2" would otherwise read as 52.
    for (const Fraction& n : numbers_in(q.text + "," + q.answer)) {
        if (n < Fraction(low) || Fraction(high) < n)
            return false;
    }
    return true;
}

// Every fraction written in the question in simplest form, not whole, parts ≤ max_part.
bool fractions_simplest(const Question& q, long long max_part) {
    // A question without written fractions passes. Improper fractions such as 5/3 pass as well,
    // since only a denominator below 2, a common factor or a part above max_part is refused; 6/4
    // fails because its gcd is 2.
    for (const auto& f : written_fractions(q.text)) {
        if (f.denominator < 2 || gcd(f.numerator, f.denominator) != 1 || f.numerator > max_part ||
            f.denominator > max_part)
            return false;
    }
    return true;
}

bool proper_fractions(const Question& q) {
    for (const auto& f : written_fractions(q.text)) {
        // Equality fails as well, so 5/5 does not count as proper.
        if (f.numerator >= f.denominator)
            return false;
    }
    return true;
}

// Answer parts at most 99.
bool small_answer(const Question& q) {
    // Only upper bounds are tested, on the value of the answer and not on its written parts.
    const Fraction a = value_of(q.answer);
    return a.numerator() <= 99 && a.denominator() <= 99;
}

int decimal_places_of(const std::string& number) {
    // Counts the characters after the point: "2.45" has size 4 and its point at index 1, so 4 - 1
    // - 1 = 2. A trailing zero would count as a place, and a number without a point has 0.
    const std::size_t point = number.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(number.size() - point - 1);
}

// The numbers matched by the groups of `shape` in the question.
std::vector<Fraction> groups(const Question& q, const std::string& shape) {
    // The shape must match the whole question. An empty result means it did not, which callers use
    // to find out which form they hold. Regex group 1 becomes element 0, and a group that cannot
    // be read becomes -999 so that the later ones keep their index.
    std::smatch m;
    std::vector<Fraction> values;
    if (std::regex_match(q.text, m, std::regex(shape))) {
        for (std::size_t i = 1; i < m.size(); ++i)
            values.push_back(exact_value(m[i].str()).value_or(Fraction(-999)));
    }
    return values;
}

// Has no capture group of its own, so putting it into a longer pattern does not shift the numbers
// behind \1 and \2.
const std::string F = R"(\d+/\d+)";

// The shape test asserts that a question matches one of the shapes before it calls holds. The
// predicates rely on this when they index into the numbers of a question without checking how many
// there are.
struct RowCase {
    const char* stage;
    int serial;
    std::vector<std::string> shapes;  // every question matches one; each one appears
    std::function<bool(const Question&)> holds;
};

// The regexes pin the form of a question, and holds adds what a regex cannot say, such as ranges,
// sums that make a whole number, or a greatest common factor. The correctness of the answers is
// left to EveryAnswerIsExactlyRight, so some rows have a predicate that simply returns true.
std::vector<RowCase> row_cases() {
    const std::vector<std::string> sums_and_blanks = {R"(\d+\+\d+=)", R"(\d+-\d+=)",
                                                      R"(\d+\+\( \)=\d+)", R"(\( \)\+\d+=\d+)"};
    const std::vector<std::string> times_whole = {R"(\d\.\d×[2-9]=)", R"([2-9]×\d\.\d=)",
                                                  R"(\d\.\d\d×[2-9]=)"};
    const std::vector<std::string> times_decimal = {
        R"([1-9]\.[1-9]×0\.[1-9]=)", R"(0\.[1-9]×[1-9]\.[1-9]=)", R"(0\.[1-9]×0\.[1-9]=)"};
    const std::vector<std::string> by_whole = {R"([\d.]+÷[2-9]=)"};
    const std::vector<std::string> by_decimal = {R"([\d.]+÷\d\.\d+=)"};
    // Group 2 is the first denominator and \2 demands it again, so 3/7+2/7= matches and 3/7+2/5=
    // does not. In the third shape the 1 stands for a whole.
    const std::vector<std::string> like = {
        "(\\d+)/(\\d+)\\+(\\d+)/\\2=", "(\\d+)/(\\d+)-(\\d+)/\\2=", "1-" + F + "="};
    // The patterns themselves leave the denominators open. Row 34 of 五年级 adds in its predicate
    // that they differ.
    const std::vector<std::string> unlike = {F + R"(\+)" + F + "=", F + "-" + F + "="};
    const std::vector<std::string> three = {
        F + "\\+" + F + "\\+" + F + "=", F + "\\+" + F + "-" + F + "=",
        F + "-" + F + "\\+" + F + "=", F + "-" + F + "-" + F + "="};
    // Escaped brackets are printed ones. The plain pair around F and 2 in the last shape only
    // groups the choice, so the question starts with a fraction or with the number 2.
    const std::vector<std::string> brackets = {
        F + "-\\(" + F + "\\+" + F + "\\)=", F + "\\+\\(" + F + "-" + F + "\\)=",
        F + "\\+" + F + "\\+" + F + "=", "(" + F + "|2)-" + F + "-" + F + "="};
    const std::vector<std::string> by_whole_fraction = {F + R"(÷\d+=)", R"(\d+÷)" + F + "="};
    const std::vector<std::string> by_fraction = {F + "÷" + F + "="};
    const std::vector<std::string> mixed = {
        F + "×" + F + "÷" + F + "=", F + "÷" + F + "×" + F + "=", F + "÷" + F + "÷" + F + "=",
        R"(\d+÷)" + F + "×" + F + "="};
    // Copies the lists one after another, so the first shape of the result comes from the first
    // part. FractionRowsAskForTallRows looks at just that shape to tell whether a row has
    // fractions.
    auto join = [](std::initializer_list<const std::vector<std::string>*> parts) {
        std::vector<std::string> all;
        for (const auto* part : parts)
            all.insert(all.end(), part->begin(), part->end());
        return all;
    };
    auto fractions_ok = [](long long max_part) {
        // max_part is captured by value because the predicate is called long after fractions_ok
        // has returned.
        return [max_part](const Question& q) {
            return fractions_simplest(q, max_part) && small_answer(q);
        };
    };

    // Shapes and predicates work together: in row 11 of 学龄前, 1(\d)-\1= accepts 17-7= but not
    // 17-6=. It would also accept 10-0=, which the lower bound of 1 then refuses.
    return {
        {"学龄前", 1, {R"(\d□\d)"}, [](const Question& q) { return all_numbers_within(q, 0, 5); }},
        {"学龄前",
         2,
         {R"(\d\+\d=)"},
         [](const Question& q) { return all_numbers_within(q, 1, 5); }},
        {"学龄前", 3, {R"(\d-\d=)"}, [](const Question& q) { return all_numbers_within(q, 0, 5); }},
        {"学龄前", 4, sums_and_blanks,
         [](const Question& q) { return all_numbers_within(q, 0, 5); }},
        {"学龄前",
         5,
         {R"(\d\+\d+=)"},
         [](const Question& q) {
             // The sum is a whole number, so its numerator is its value. The lower bound of 6
             // keeps out sums such as 2+3= that belong to the range up to 5.
             const int sum = static_cast<int>(value_of(q.answer).numerator());
             return sum >= 6 && sum <= 10 && all_numbers_within(q, 1, 10);
         }},
        {"学龄前",
         6,
         {R"(\d+-\d+=)"},
         [](const Question& q) {
             // chain_steps records the first number before any subtraction, so 8-3= gives {8, 5}
             // and the front is the minuend 8. The shape has already matched, so the list is not
             // empty.
             const int minuend = chain_steps(q.text).front();
             return minuend >= 6 && minuend <= 10 && all_numbers_within(q, 0, 10);
         }},
        {"学龄前", 7, sums_and_blanks,
         [](const Question& q) { return all_numbers_within(q, 0, 10); }},
        {"学龄前", 8, {R"(\d\+\d\+\d=)"}, [](const Question& q) { return steps_within(q, 1, 10); }},
        {"学龄前", 9, {R"(\d+-\d-\d=)"}, [](const Question& q) { return steps_within(q, 0, 10); }},
        {"学龄前",
         10,
         {R"(\d+\+\d-\d=)", R"(\d+-\d\+\d=)"},
         [](const Question& q) { return steps_within(q, 0, 10); }},
        {"学龄前",
         11,
         {R"(10\+\d=)", R"(\d\+10=)", R"(1(\d)-\1=)", R"(1\d-10=)"},
         [](const Question& q) { return all_numbers_within(q, 1, 19); }},
        {"学龄前",
         12,
         {R"(1\d\+\d=)", R"(\d\+1\d=)", R"(1\d-\d=)"},
         [](const Question& q) {
             // no carry out of the units, no borrow: every result is a teen
             return all_numbers_within(q, 1, 19) && value_of(q.answer) < Fraction(20) &&
                    !(value_of(q.answer) < Fraction(10));
         }},
        {"学龄前",
         13,
         {R"(1\d\+\d-\d=)", R"(1\d-\d\+\d=)"},
         [](const Question& q) { return steps_within(q, 10, 20); }},
        {"学龄前",
         14,
         {R"(\d+\+\d+=)", R"(\d+-\d+=)", R"(\d+\+\d-\d=)", R"(\d+-\d\+\d=)"},
         [](const Question& q) { return steps_within(q, 0, 20); }},

        {"五年级", 1, times_whole, [](const Question&) { return true; }},
        {"五年级", 2, times_decimal, [](const Question&) { return true; }},
        {"五年级",
         3,
         {R"((\d\.\d)×([\d.]+)\+(\d\.\d)×\2=)", R"(([\d.]+)×(\d\.\d)\+\1×(\d\.\d)=)",
          R"((\d+\.\d)×([\d.]+)-(\d\.\d)×\2=)", R"(([\d.]+)×(\d\.\d)×([\d.]+)=)"},
         [](const Question& q) {
             // the law's shape: the two that go together make a whole 1, 10 or 100
             const auto whole = [](Fraction v) {
                 // Exact fractions make these comparisons reliable; 0.1 + 0.9 equals 1 here
                 // without any rounding.
                 return v == Fraction(1) || v == Fraction(10) || v == Fraction(100);
             };
             // a×c+b×c or c×a+c×b: one of the two readings pairs a with b
             if (auto g = groups(q, R"(([\d.]+)×([\d.]+)\+([\d.]+)×([\d.]+)=)"); !g.empty())
                 return whole(g[0] + g[2]) || whole(g[1] + g[3]);
             // The common factor is not captured, since the row's shape already forces it to be
             // equal with \2. In 12.5×3.7-2.5×3.7= the groups are 12.5 and 2.5, and their
             // difference is 10.
             if (auto g = groups(q, R"((\d+\.\d)×[\d.]+-(\d\.\d)×[\d.]+=)"); !g.empty())
                 return whole(g[0] - g[1]);
             // The partners are the first and last factor, with an unrelated one between them: in
             // 2.5×3.7×0.4= the product 2.5×0.4 is 1.
             if (auto g = groups(q, R"(([\d.]+)×\d\.\d×([\d.]+)=)"); !g.empty())
                 return whole(g[0] * g[1]);
             return false;
         }},
        {"五年级", 4, join({&times_whole, &times_decimal}), [](const Question&) { return true; }},
        {"五年级", 5, by_whole,
         [](const Question& q) {
             // Dividing by a whole number must leave a decimal part here: 7÷2=3.5 passes and 8÷2=4
             // fails. The mixed row 7 uses the same shape without that demand.
             return decimal_places_of(q.answer) <= 2 && !value_of(q.answer).is_whole();
         }},
        {"五年级", 6, by_decimal,
         [](const Question& q) { return decimal_places_of(q.answer) <= 2; }},
        {"五年级", 7, join({&by_whole, &by_decimal}),
         [](const Question& q) { return decimal_places_of(q.answer) <= 2; }},
        {"五年级", 33, like,
         [](const Question& q) { return fractions_simplest(q, 12) && proper_fractions(q); }},
        {"五年级", 34, unlike,
         [](const Question& q) {
             // The shapes of this row hold exactly two fractions, so f[0] and f[1] exist.
             // Denominators 9 and 12 pass with a least common multiple of 36; 8 and 9 fail with
             // 72.
             const auto f = written_fractions(q.text);
             return fractions_simplest(q, 12) && proper_fractions(q) &&
                    f[0].denominator != f[1].denominator &&
                    lcm(f[0].denominator, f[1].denominator) <= 36;
         }},
        {"五年级", 35, three,
         [](const Question& q) { return fractions_simplest(q, 10) && proper_fractions(q); }},
        {"五年级", 36, brackets,
         [](const Question& q) {
             // Proper fractions are not required in this row, only simplest form with parts up to
             // 19.
             if (!fractions_simplest(q, 19))
                 return false;
             const auto n = numbers_in(q.text);
             // In a sum of three the outer two belong together: 3/7+2/5+4/7= has 3/7 + 4/7 = 1.
             if (std::regex_match(q.text, std::regex(F + "\\+" + F + "\\+" + F + "=")))
                 return n[0] + n[2] == Fraction(1);
             // In a double subtraction the two subtracted fractions make 1, as in 2-3/8-5/8=.
             if (std::regex_match(q.text, std::regex("(" + F + "|2)-" + F + "-" + F + "=")))
                 return n[1] + n[2] == Fraction(1);
             // The two shapes with printed brackets carry no pairing rule.
             return true;
         }},
        {"五年级", 37, join({&like, &unlike, &three, &brackets}), fractions_ok(19)},

        {"六年级",
         4,
         {F + "×" + F + "×" + F + "=", R"(\d+×)" + F + "×" + F + "=", F + R"(×\d+×)" + F + "="},
         [](const Question& q) {
             // the parts as written share a factor: the pupil cancels first
             long long numerator = 1, denominator = 1;
             // Multiplies all numerators and all denominators: 2/3×3/4×5/7= gives 30 and 84 with
             // gcd 6. Each fraction must be in simplest form by itself, so the shared factor has
             // to lie across different factors of the product. A whole number enters with
             // denominator 1.
             for (const Fraction& n : numbers_in(q.text)) {
                 numerator *= n.numerator();
                 denominator *= n.denominator();
             }
             return gcd(numerator, denominator) > 1 && fractions_simplest(q, 12) && small_answer(q);
         }},
        {"六年级",
         5,
         {"\\(" + F + "×" + F + "\\)×" + F + "=", F + "×" + F + "×" + F + "="},
         [](const Question& q) {
             // With a leading bracket the second and third factors cancel, against the bracket:
             // (3/7×5/9)×9/5= has 5/9×9/5 = 1. Without one the first and third do, as in
             // 5/8×3/7×8/5=.
             const auto n = numbers_in(q.text);
             const Fraction together = q.text.starts_with("(") ? n[1] * n[2] : n[0] * n[2];
             return together.is_whole() && fractions_simplest(q, 48);
         }},
        {"六年级",
         6,
         {"\\(" + F + "\\+" + F + R"(\)×\d+=)", R"(\d+×\()" + F + "-" + F + "\\)=",
          "(" + F + ")×" + F + "\\+\\1×" + F + "=", F + "×(" + F + ")-" + F + "×\\1="},
         [](const Question& q) {
             const auto n = numbers_in(q.text);
             // A printed bracket marks the forms to be multiplied out. The whole factor stands
             // last in (1/4+1/6)×12=, which is 3 + 2 = 5, and first in the difference form, so
             // either end may be the whole one.
             if (q.text.find('(') != std::string::npos)
                 return (n.front().is_whole() || n.back().is_whole()) &&
                        value_of(q.answer).is_whole();
             // Without brackets a common factor is taken out. In 3/7×2/5+3/7×3/5= it stands first
             // in each product, so n[1] + n[3] = 1. In 8/5×2/7-3/5×2/7= it stands second, so n[0]
             // - n[2] = 1.
             return (n[1] + n[3]).is_whole() || (n[0] - n[2]) == Fraction(1);
         }},
        {"六年级",
         7,
         {F + R"(×\d+=)", R"(\d+×)" + F + "=", F + "×" + F + "=", F + "×" + F + "×" + F + "="},
         fractions_ok(12)},
        {"六年级", 8, by_whole_fraction, fractions_ok(12)},
        {"六年级", 9, by_fraction, fractions_ok(12)},
        {"六年级", 10, mixed, fractions_ok(12)},
        {"六年级", 11, join({&by_whole_fraction, &by_fraction, &mixed}), fractions_ok(12)},
        {"六年级",
         41,
         {R"(-?\d+(\.\d)?□-?\d+(\.\d)?)"},
         [](const Question& q) {
             // At least one side must be negative and the two sides must differ, so "=" is not an
             // allowed answer in this row.
             const auto n = numbers_in(q.text);
             return n.size() == 2 && (n[0] < Fraction(0) || n[1] < Fraction(0)) &&
                    q.answer != "=" && all_numbers_within(q, -20, 20);
         }},
    };
}

// With 100 questions a batch this gives 3000 questions per row, enough draws for a shape that
// comes up seldom to be seen.
constexpr int kSeeds = 30;

TEST(OralRows, EveryRowIsRegisteredUnderItsCatalogKey) {
    const std::vector<RowCase> cases = row_cases();
    // The fixed count makes a row dropped from or added to the table show up here.
    EXPECT_EQ(cases.size(), 35u);
    for (const RowCase& c : cases) {
        const std::string key = key_of(c.stage, c.serial);
        EXPECT_NE(testing::all_generators().find(key), nullptr) << key;
    }
}

// The remark "功能有效" marks exactly the rows a generator is registered for, in every stage.
TEST(OralRows, CatalogMarksExactlyTheRegisteredRows) {
    for (const CatalogStage& stage : catalog_stages()) {
        std::vector<std::string> marked =
            available_generator_keys(stage.tab_title, testing::all_generators());
        std::vector<std::string> registered;
        for (const std::string& key : testing::all_generators().keys()) {
            // The underscore ends the title, so a stage whose title merely begins another title
            // does not collect that stage's keys.
            if (key.starts_with(std::string(stage.tab_title) + "_"))
                registered.push_back(key);
        }
        // Only the marked keys are sorted here. The comparison therefore relies on keys() listing
        // the registered ones in ascending order.
        std::sort(marked.begin(), marked.end());
        EXPECT_EQ(marked, registered) << stage.tab_title;
    }
}

TEST(OralRows, EveryAnswerIsExactlyRight) {
    for (const RowCase& c : row_cases()) {
        const std::string key = key_of(c.stage, c.serial);
        for (std::uint64_t seed = 1; seed <= 10; ++seed) {
            const auto questions = batch_of(key, seed);
            // The ASSERT checks leave the whole test at the first failure, so rows further down
            // the table are not tried in that run.
            ASSERT_EQ(questions.size(), 100u) << key;
            for (const Question& q : questions)
                ASSERT_TRUE(answers(q.text, q.answer))
                    << key << ": " << q.text << " → " << q.answer;
        }
    }
}

TEST(OralRows, QuestionsKeepTheRowsShapesAndRangesAndEveryShapeAppears) {
    for (const RowCase& c : row_cases()) {
        const std::string key = key_of(c.stage, c.serial);
        // The regexes are compiled once per row and then used for all its batches, since building
        // a std::regex is costly.
        std::vector<std::regex> shapes;
        for (const std::string& shape : c.shapes)
            shapes.emplace_back(shape);
        std::vector<int> seen(shapes.size(), 0);
        for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
            for (const Question& q : batch_of(key, seed)) {
                bool matched = false;
                // The loop does not stop at the first match: a question that fits several shapes
                // counts for each of them.
                for (std::size_t i = 0; i < shapes.size(); ++i) {
                    if (std::regex_match(q.text, shapes[i])) {
                        ++seen[i];
                        matched = true;
                    }
                }
                // Must come before the call to holds, whose predicates read fixed positions that
                // only exist when a shape has matched.
                ASSERT_TRUE(matched) << key << ": " << q.text;
                ASSERT_TRUE(c.holds(q)) << key << ": " << q.text << " → " << q.answer;
            }
        }
        // Judged after all seeds, because a single batch need not contain every shape.
        for (std::size_t i = 0; i < shapes.size(); ++i)
            EXPECT_GT(seen[i], 0) << key << " never shows " << c.shapes[i];
    }
}

// No question twice while the row has 100 different ones; a row with fewer deals every one of
// them as evenly as it can; never the same question twice in a row.
TEST(OralRows, QuestionsAreDealtWithoutRepeatsOrEqualNeighbours) {
    std::map<std::string, std::size_t> small_spaces;
    for (const RowCase& c : row_cases()) {
        const std::string key = key_of(c.stage, c.serial);
        // The union of the question texts over all 20 batches serves as the row's space. It has to
        // be complete before any batch is judged, which is why the batches are kept and walked a
        // second time.
        std::set<std::string> space;
        std::vector<std::vector<Question>> batches;
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            batches.push_back(batch_of(key, seed));
            for (const Question& q : batches.back())
                space.insert(q.text);
        }
        for (const auto& batch : batches) {
            std::map<std::string, int> times;
            for (std::size_t i = 0; i < batch.size(); ++i) {
                ++times[batch[i].text];
                if (i > 0) {
                    ASSERT_NE(batch[i].text, batch[i - 1].text) << key << " at " << i;
                }
            }
            // A space of 100 or more leaves no reason for a repeat, so a sheet of 100 must show
            // 100 different texts.
            if (space.size() >= 100) {
                ASSERT_EQ(times.size(), 100u) << key;
                continue;
            }
            // In a smaller row every sheet has to contain the whole space.
            ASSERT_EQ(times.size(), space.size()) << key;
            int fewest = 100, most = 0;
            for (const auto& [text, count] : times) {
                fewest = std::min(fewest, count);
                most = std::max(most, count);
            }
            // For 36 questions on a sheet of 100, 28 come three times and 8 come twice: 84 + 16 =
            // 100, and the counts differ by 1.
            EXPECT_LE(most - fewest, 1) << key;
        }
        // Only small rows are recorded. A row missing from the map reads as 0 below, so the
        // expectation fails if its space has grown to 100 or more.
        if (space.size() < 100)
            small_spaces[key] = space.size();
    }
    // The rows whose whole space fits on one sheet, and how many questions each holds.
    EXPECT_EQ(small_spaces[key_of("学龄前", 2)], 10u);
    EXPECT_EQ(small_spaces[key_of("学龄前", 3)], 15u);
    // Both sides run from 0 to 5, which gives 6 × 6 = 36 ordered pairs.
    EXPECT_EQ(small_spaces[key_of("学龄前", 1)], 36u);
    // Four shapes with nine questions each, since the range from 1 to 19 rules out 0 as a number
    // or an answer: 10+0=, 0+10=, 10-0= and 10-10= do not count.
    EXPECT_EQ(small_spaces[key_of("学龄前", 11)], 36u);
}

TEST(OralRows, ComparisonsShowEveryAnswer) {
    // Answers are gathered over five batches and compared as whole sets, so a missing sign and an
    // unexpected one both fail.
    std::map<std::string, std::set<std::string>> signs;
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        for (const Question& q : batch_of(key_of("学龄前", 1), seed))
            signs["学龄前"].insert(q.answer);
        for (const Question& q : batch_of(key_of("六年级", 41), seed))
            signs["六年级"].insert(q.answer);
    }
    EXPECT_EQ(signs["学龄前"], (std::set<std::string>{"<", "=", ">"}));
    EXPECT_EQ(signs["六年级"], (std::set<std::string>{"<", ">"}));
}

TEST(OralRows, FractionRowsAskForTallRows) {
    for (const RowCase& c : row_cases()) {
        const std::string key = key_of(c.stage, c.serial);
        // Division is printed as ÷ in these rows, so a "/" in a shape can only be a fraction bar.
        // The first shape decides for the whole row.
        const bool fractions = c.shapes.front().find('/') != std::string::npos;
        EXPECT_EQ(testing::run_generator(key, 3).shape,
                  fractions ? SheetShape::fraction : SheetShape::grade)
            << key;
    }
}

}  // namespace
}  // namespace qinghe
