/*
 * Runs the arithmetic drill generator with fixed seeds and checks the questions it deals, the
 * settings it refuses and the limits at which it gives up. Most tests fill a DrillSettings and
 * pass it to drill(), which seeds an engine and loads a successful batch into a list and state.
 * expect_sound_batch() then checks the promises common to ordinary settings, and the test reads
 * its own particular rule back from the text of the records. Refusal tests require the settings
 * check, the generator and the batch maker to give the same message.
 */
#include "core/four_ops_drill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/expression_evaluator.h"
#include "core/multi_replace.h"
#include "core/number_text.h"
#include "core/random_engine.h"

namespace qinghe {
namespace {

// The numbers of an evaluation-form expression, in order ("17+5*63-8" gives 17 5 63 8).
std::vector<int> numbers_of(const std::string& expression) {
    // Signs are dropped, so the result holds magnitudes: "-6*3" gives 6 and 3. Tests with a
    // negative minimum must allow for that.
    std::vector<int> out;
    std::string digits;
    // The added "+" ends the last run of digits inside the loop; without it the final number would
    // be lost.
    for (const char c : expression + "+") {
        if (c >= '0' && c <= '9') {
            digits.push_back(c);
        } else if (!digits.empty()) {
            // Flushing only a non-empty run keeps std::stoi from throwing when two signs stand
            // side by side, as in "5*-3".
            out.push_back(std::stoi(digits));
            digits.clear();
        }
    }
    return out;
}

// The outcome, and its batch as the print window is handed it.
struct DrillRun {
    // After a refusal only the outcome is filled in; list and state keep their default values,
    // which the refusal tests read as zero questions.
    DrillOutcome outcome;
    WorksheetList list;
    WorksheetState state;
};

// Each call seeds its own engine, so a run does not depend on the tests before it. Tests that
// expect a long or hopeless search pass their own limits.
DrillRun drill(const DrillSettings& settings, std::uint64_t seed = 1,
               const DrillLimits& limits = DrillLimits{}) {
    RandomEngine random(seed);
    DrillRun run;
    run.outcome = run_four_ops_drill(settings, random, limits);
    if (run.outcome.ok)
        load_batch(run.outcome.batch, run.list, run.state);
    return run;
}

// Every record of every batch keeps the drill's promises.
void expect_sound_batch(const DrillSettings& settings, const DrillRun& run) {
    // A failed ASSERT leaves this helper only, not the test that called it. The caller goes on,
    // and its loops over the records then find an empty list.
    ASSERT_TRUE(run.outcome.ok) << run.outcome.message;
    ASSERT_EQ(run.list.size(), settings.question_count);
    EXPECT_EQ(run.state.question_count, settings.question_count);
    EXPECT_EQ(run.state.questions_per_column, settings.questions_per_column);
    EXPECT_EQ(run.outcome.batch.shape, SheetShape::drill);
    EXPECT_TRUE(run.state.layout_pending);
    EXPECT_EQ(run.state.shape, SheetShape::drill);
    const ExpressionEvaluator evaluator;
    for (const QuestionRecord& r : run.list.records()) {
        SCOPED_TRACE(r.solved_line);
        // Records carry two spellings of one question: "6*3/2" for the evaluator and "6×3÷2=" for
        // print. Rebuilding the second from the first shows that they cannot drift apart.
        const std::string display = multi_replace(r.expression, {{"*", "×"}, {"/", "÷"}});
        EXPECT_EQ(r.question, display + "=");
        EXPECT_EQ(r.solved_line, r.question + r.answer);
        // The text of an int is never "3.5" or "007", so an answer that survives the trip to int
        // and back is a whole number without padding.
        const int answer = to_int(r.answer);
        EXPECT_EQ(to_text(answer), r.answer);  // plain whole digits
        EXPECT_GE(answer, 0);
        EXPECT_LE(answer, settings.answer_bound);
        const std::vector<int> numbers = numbers_of(r.expression);
        EXPECT_EQ(static_cast<int>(numbers.size()), settings.numbers);
        // A set drops duplicates, so equal sizes mean that the numbers within one question all
        // differ: 4+4+2 would leave 2 against 3. With a negative minimum this check would misfire,
        // since -5 and 5 both read as 5.
        EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), numbers.size());
        for (const int n : numbers) {
            EXPECT_GE(n, settings.minimum);
            EXPECT_LE(n, settings.maximum);
        }
        // Reordered or not, the question has the value of its answer.
        EXPECT_EQ(evaluator.eval(r.expression), r.answer);
    }
}

TEST(FourOpsDrill, DefaultSettingsGiveAFullSoundBatch) {
    const DrillSettings settings;
    for (std::uint64_t seed = 1; seed <= 20; ++seed)
        expect_sound_batch(settings, drill(settings, seed));
}

// The last two mixes use the printed signs, alone and together with an ASCII one, and must behave
// like their ASCII forms.
TEST(FourOpsDrill, EveryOperatorMixKeepsItsPromises) {
    for (const char* ops : {"+", "-", "*", "/", "+-*/", "*/", "×÷", "+×"}) {
        SCOPED_TRACE(ops);
        DrillSettings settings;
        settings.operators = ops;
        settings.numbers = 3;
        settings.question_count = 50;
        const DrillRun run = drill(settings, 3);
        expect_sound_batch(settings, run);
        // Comparing sets works both ways: a sign outside the mix fails, and so does an allowed
        // sign that none of the 50 questions uses. For "×÷" the signs looked for are still "*" and
        // "/", as the expressions are in evaluation form.
        std::set<char> seen;
        for (const auto& r : run.list.records())
            for (const char c : r.expression)
                if (c == '+' || c == '-' || c == '*' || c == '/')
                    seen.insert(c);
        const std::string signs = *drill_operator_signs(ops);
        EXPECT_EQ(seen, std::set<char>(signs.begin(), signs.end()));
    }
}

TEST(FourOpsDrill, DivisionOnlyAcceptsWholeQuotients) {
    DrillSettings settings;
    settings.numbers = 3;
    settings.operators = "/";
    const DrillRun run = drill(settings, 8);
    expect_sound_batch(settings, run);
    for (const auto& r : run.list.records()) {
        // The slash is one char and can be counted, while ÷ takes several bytes in UTF-8 and has
        // to be searched for as a string.
        EXPECT_EQ(std::count(r.question.begin(), r.question.end(), '/'), 0);
        EXPECT_NE(r.question.find("÷"), std::string::npos);
    }
}

// With one number there is no place for an operator, so expression and answer are the same text,
// and 17 prints as "17=".
TEST(FourOpsDrill, SingleNumberQuestionIsTheNumberItself) {
    DrillSettings settings;
    settings.numbers = 1;
    settings.question_count = 30;
    const DrillRun run = drill(settings);
    expect_sound_batch(settings, run);
    for (const auto& r : run.list.records()) {
        EXPECT_EQ(r.question, r.answer + "=");
        EXPECT_EQ(r.expression, r.answer);
    }
}

TEST(FourOpsDrill, AnswerBoundIsInclusive) {
    // Two numbers from 2..3 with "+" can only make 5; bound 5 accepts, bound 4 cannot.
    DrillSettings settings;
    settings.numbers = 2;
    settings.operators = "+";
    settings.minimum = 2;
    settings.maximum = 3;
    settings.answer_bound = 5;
    settings.question_count = 10;
    const DrillRun run = drill(settings);
    expect_sound_batch(settings, run);
    for (const auto& r : run.list.records())
        EXPECT_EQ(r.answer, "5");

    settings.answer_bound = 4;
    // The limits keep this run short whether the refusal comes from the settings check or from a
    // search that finds nothing. The message must point to the answer bound, the one setting that
    // changed since the accepted run.
    const DrillRun refused =
        drill(settings, 1, {.max_attempts = 20000, .max_duration = std::chrono::seconds(10)});
    EXPECT_FALSE(refused.outcome.ok);
    EXPECT_NE(refused.outcome.message.find("答案范围"), std::string::npos);
    EXPECT_NE(refused.outcome.english.find("--bound"), std::string::npos);
    EXPECT_EQ(refused.list.size(), 0);
}

TEST(FourOpsDrill, ZeroIsAnAcceptedAnswer) {
    // Three different numbers of 2..6 with "-" reach 0 as in 6-2-4.
    DrillSettings settings;
    settings.numbers = 3;
    settings.operators = "-";
    settings.minimum = 2;
    settings.maximum = 6;
    // Few questions fit these settings: 5-2-3, 6-2-4 and 6-2-3, each also with its last two
    // numbers swapped. Four of those six equal 0, so 200 questions without a zero would mean that
    // zero is being refused.
    settings.question_count = 200;
    const DrillRun run = drill(settings, 4);
    expect_sound_batch(settings, run);
    EXPECT_TRUE(std::any_of(run.list.records().begin(), run.list.records().end(),
                            [](const QuestionRecord& r) { return r.answer == "0"; }));
}

// From 0..3 just 0/1, 0/2, 0/3, 2/1 and 3/1 have whole results, so 100 questions must repeat some
// of them. Zero stays allowed as a dividend.
TEST(FourOpsDrill, DivisionByZeroIsRejected) {
    DrillSettings settings;
    settings.numbers = 2;
    settings.operators = "/";
    settings.minimum = 0;
    settings.maximum = 3;
    settings.question_count = 100;
    const DrillRun run = drill(settings, 5);
    expect_sound_batch(settings, run);
    // Numbers are written without leading zeros, so "/0" can only be a division by zero itself.
    for (const auto& r : run.list.records())
        EXPECT_EQ(r.expression.find("/0"), std::string::npos);
}

TEST(FourOpsDrill, ResultsBeyondThirtyTwoBitsAreRejected) {
    // Every product of two numbers of 50000..60000 exceeds 2^31 and used to read as the
    // largest int through to_int, which the widest bound accepted.
    DrillSettings settings;
    settings.numbers = 2;
    settings.operators = "+*";
    settings.minimum = 50000;
    settings.maximum = 60000;
    // The widest bound an int can hold leaves the range check on the answer with nothing to
    // reject. The smallest product, 50000*50001 = 2500050000, is already above it, while the
    // largest sum is 119999.
    settings.answer_bound = INT32_MAX;
    const DrillRun run = drill(settings, 12);
    expect_sound_batch(settings, run);
    // Two numbers leave room for one operator, so finding a "+" proves that the question is a sum
    // and not a product.
    for (const auto& r : run.list.records())
        EXPECT_NE(r.expression.find('+'), std::string::npos);
}

// expect_sound_batch() is not used here, because numbers_of() loses the signs it would need to
// check range and difference. What must hold is that no "--" appears, which the evaluator refuses,
// and that the answer still matches.
TEST(FourOpsDrill, NegativeMinimumNeverYieldsBrokenQuestions) {
    DrillSettings settings;
    settings.numbers = 2;
    settings.minimum = -9;
    settings.maximum = 9;
    settings.question_count = 100;
    const DrillRun run = drill(settings, 6);
    ASSERT_TRUE(run.outcome.ok);
    const ExpressionEvaluator evaluator;
    for (const auto& r : run.list.records()) {
        EXPECT_EQ(r.expression.find("--"), std::string::npos);
        EXPECT_EQ(evaluator.eval(r.expression), r.answer);
    }
}

TEST(FourOpsDrill, ReorderingPutsSubtractionsLastAndKeepsTheValue) {
    DrillSettings settings;
    settings.reorder_subtractions = true;
    settings.numbers = 5;
    const ExpressionEvaluator evaluator;
    // Counts the expressions that have both signs. Without the check on it at the end, a batch of
    // pure sums or pure differences would pass without testing the order.
    int with_both = 0;
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        const DrillRun run = drill(settings, seed);
        expect_sound_batch(settings, run);
        for (const auto& r : run.list.records()) {
            SCOPED_TRACE(r.expression);
            EXPECT_EQ(evaluator.eval(r.expression), r.answer);
            const auto first_minus = r.expression.find('-');
            const auto last_plus = r.expression.rfind('+');
            if (first_minus != std::string::npos && last_plus != std::string::npos) {
                EXPECT_LT(last_plus, first_minus);
                ++with_both;
            }
            // Once the subtractions begin, no intermediate result falls below the final one,
            // so no step takes a larger number from a smaller one.
            const std::vector<int> n = numbers_of(r.expression);
            // Replays the expression from left to right. For 9+7+3-4-2 the running value goes 9,
            // 16, 19, 15, 13. The nth sign belongs to the number at index n, which holds only
            // while the expressions contain no sign but "+" and "-".
            int running = n[0];
            std::size_t term = 1;
            for (const char c : r.expression) {
                if (c != '+' && c != '-')
                    continue;
                running += c == '+' ? n[term] : -n[term];
                ++term;
                // The comparison waits for a subtraction, since a partial sum may well be below
                // the result: 9 is less than 13 at the start of that example.
                if (c == '-') {
                    EXPECT_GE(running, to_int(r.answer));
                }
            }
        }
    }
    EXPECT_GT(with_both, 100);
}

// With × and ÷ a subtracted term is a product or quotient: it moves to the end whole, so
// the printed question keeps the answer's value.
TEST(FourOpsDrill, ReorderingMovesProductsAndQuotientsWhole) {
    for (const char* ops : {"+-*/", "-×"}) {
        SCOPED_TRACE(ops);
        DrillSettings settings;
        settings.operators = ops;
        settings.numbers = 4;
        settings.reorder_subtractions = true;
        int subtracted_products = 0;
        for (std::uint64_t seed = 1; seed <= 10; ++seed) {
            const DrillRun run = drill(settings, seed);
            expect_sound_batch(settings, run);
            for (const auto& r : run.list.records()) {
                SCOPED_TRACE(r.expression);
                // The terms after "+" or "-": none after the first subtracted one is added.
                bool subtracting = false;
                for (std::size_t at = 0; at < r.expression.size(); ++at) {
                    const char c = r.expression[at];
                    if (c == '-')
                        subtracting = true;
                    if (c == '+') {
                        EXPECT_FALSE(subtracting);
                    }
                    // Counts subtracted terms that contain a product or quotient. In 20-3*4 the
                    // next sign of any kind is "*", but there is no further "+" or "-", so the two
                    // searches differ. In 20-3-4 both stop at the second "-", and in 20-3 both
                    // find nothing.
                    if (c == '-' && r.expression.find_first_of("+-", at + 1) !=
                                        r.expression.find_first_of("+-*/", at + 1))
                        ++subtracted_products;
                }
            }
        }
        // Guards against an empty success: if subtracted products were rare or rejected, the order
        // check above would have little to prove.
        EXPECT_GT(subtracted_products, 20);
    }
}

TEST(FourOpsDrill, ReorderingOnlyMovesTheTermsOfTheSameDraws) {
    DrillSettings settings;
    settings.reorder_subtractions = true;
    settings.numbers = 4;
    settings.question_count = 100;
    // The same seed runs twice with one setting changed. If reordering consumed random numbers or
    // rejected other candidates, the two lists would part from that question on.
    const DrillRun plain = [&] {
        DrillSettings unordered = settings;
        unordered.reorder_subtractions = false;
        return drill(unordered, 77);
    }();
    const DrillRun reordered = drill(settings, 77);
    ASSERT_TRUE(plain.outcome.ok && reordered.outcome.ok);
    ASSERT_EQ(plain.list.size(), reordered.list.size());
    // The same draws give the same questions, only reordered: same multiset of signed terms.
    for (int i = 1; i <= plain.list.size(); ++i) {
        // Cuts an expression into signed terms: "9-4+7" gives +9, -4 and +7, the same set as
        // "9+7-4". Products stay within their term. A multiset is used so that equal terms are
        // counted and not merged.
        auto terms = [](std::string e) {
            std::multiset<std::string> t;
            std::string cur;
            // The leading "+" gives the first term a sign like the others, and the trailing one
            // pushes out the last term. That final "+" stays in cur and is not inserted.
            for (const char c : "+" + e + "+") {
                if ((c == '+' || c == '-') && !cur.empty()) {
                    t.insert(cur);
                    cur.clear();
                }
                cur.push_back(c);
            }
            return t;
        };
        EXPECT_EQ(terms(plain.list.at(i).expression), terms(reordered.list.at(i).expression));
        EXPECT_EQ(plain.list.at(i).answer, reordered.list.at(i).answer);
    }
}

// Reproducibility rests on the seed alone, so any change to the number or order of random draws
// gives old seeds new worksheets, even though this test would still pass.
TEST(FourOpsDrill, SameSeedSameWorksheet) {
    const DrillSettings settings;
    const DrillRun a = drill(settings, 123);
    const DrillRun b = drill(settings, 123);
    ASSERT_EQ(a.list.size(), b.list.size());
    for (int i = 1; i <= a.list.size(); ++i)
        EXPECT_EQ(a.list.at(i).question, b.list.at(i).question);
    // A class set's sheet of that seed is that worksheet.
    const Batch again = drill_batch_maker(settings)(123);
    ASSERT_EQ(static_cast<int>(again.records.size()), a.list.size());
    // The list counts questions from 1 and the record vector from 0, hence the shift by one.
    for (int i = 1; i <= a.list.size(); ++i)
        EXPECT_EQ(again.records[static_cast<std::size_t>(i - 1)].question, a.list.at(i).question);
}

struct RefusalCase {
    const char* name;
    DrillSettings settings;
    const char* names;   // the control the window's message must name
    const char* option;  // the option the command line's message must name
};

// Starts from the defaults and changes only what a case is about, so each refusal has one cause.
// The parameter is a plain function pointer, which accepts only lambdas without captures.
DrillSettings with(void (*change)(DrillSettings&)) {
    DrillSettings s;
    change(s);
    return s;
}

TEST(FourOpsDrill, UnworkableSettingsAreRefusedBeforeDrawing) {
    // Numbers within a question must differ, so the range needs at least as many values as there
    // are numbers. The range 5..7 offers three values to the default four numbers and is refused,
    // while 1..4 is accepted at the end of the test.
    const std::vector<RefusalCase> cases = {
        {"no operator", with([](DrillSettings& s) { s.operators = ""; }), "运算符", "--ops"},
        {"unknown operator", with([](DrillSettings& s) { s.operators = "+%"; }), "运算符", "--ops"},
        {"n below 1", with([](DrillSettings& s) { s.numbers = 0; }), "元运算", "--numbers"},
        {"n too large", with([](DrillSettings& s) { s.numbers = 5000; }), "元运算", "--numbers"},
        {"maximum below minimum", with([](DrillSettings& s) { s.maximum = 1; }), "最大值", "--max"},
        {"max is min - 1", with([](DrillSettings& s) { s.minimum = 10, s.maximum = 9; }), "最小值",
         "--min"},
        {"too few values", with([](DrillSettings& s) { s.minimum = 5, s.maximum = 7; }), "数字范围",
         "--min and --max"},
        {"beyond the draw reach",
         with([](DrillSettings& s) { s.minimum = 1, s.maximum = 100000000, s.numbers = 40000; }),
         "元运算", "--numbers"},
        {"negative bound", with([](DrillSettings& s) { s.answer_bound = -1; }), "答案范围",
         "--bound"},
        {"no questions", with([](DrillSettings& s) { s.question_count = 0; }), "出题数量",
         "--count"},
        {"too many questions", with([](DrillSettings& s) { s.question_count = 20000; }), "出题数量",
         "--count"},
        {"no rows per column", with([](DrillSettings& s) { s.questions_per_column = 0; }), "每列",
         "--per-column"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto message = check_drill_settings(c.settings);
        // This has to be fatal, because the lines below dereference the message.
        ASSERT_TRUE(message.has_value());
        EXPECT_NE(message->chinese.find(c.names), std::string::npos) << message->chinese;
        EXPECT_NE(message->english.find(c.option), std::string::npos) << message->english;
        RandomEngine random(1);
        const DrillOutcome outcome = run_four_ops_drill(c.settings, random);
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.message, message->chinese);
        EXPECT_EQ(outcome.english, message->english);
        EXPECT_TRUE(outcome.batch.records.empty());
        // A class set of these settings is refused with the same words, never an empty sheet.
        try {
            // The maker returns a function from seed to batch. It has no outcome to report a
            // refusal in, so it throws; reaching the next line means that a sheet was made after
            // all.
            drill_batch_maker(c.settings)(1);
            ADD_FAILURE() << "a refused drill made a sheet";
        } catch (const BatchRefused& refused) {
            EXPECT_EQ(refused.chinese(), message->chinese);
            // The right side is a string object, so the texts are compared and not two pointers.
            EXPECT_EQ(refused.what(), message->english);
        }
    }
    EXPECT_FALSE(check_drill_settings(DrillSettings{}).has_value());
    DrillSettings exact_range;
    exact_range.minimum = 1;
    exact_range.maximum = 4;  // exactly n values is enough
    EXPECT_FALSE(check_drill_settings(exact_range).has_value());
}

TEST(FourOpsDrill, RangeEndingAtZeroDrawsWithinIt) {
    // A maximum of 0 once meant "no upper end" to the draw and gave numbers up to 32767.
    DrillSettings settings;
    settings.numbers = 1;
    settings.operators = "+";
    settings.minimum = 0;
    settings.maximum = 0;
    settings.question_count = 20;
    const DrillRun zero = drill(settings, 3);
    expect_sound_batch(settings, zero);
    for (const auto& r : zero.list.records())
        EXPECT_EQ(r.question, "0=");

    settings.numbers = 2;
    settings.operators = "*";
    settings.minimum = -6;
    const DrillRun negative = drill(settings, 4);
    // expect_sound_batch() does not fit this range: numbers_of() turns -6 into 6, which would
    // count as above the maximum of 0.
    ASSERT_TRUE(negative.outcome.ok) << negative.outcome.message;
    for (const auto& r : negative.list.records()) {
        for (const int n : numbers_of(r.expression))
            EXPECT_LE(n, 6) << r.expression;  // magnitudes of -6 … 0
    }
}

// Settings no expression can meet are refused before anything is drawn; settings that
// just reach an answer are not.
TEST(FourOpsDrill, SettingsThatCanNeverGiveAQuestionAreRefusedAtOnce) {
    struct Case {
        const char* name;
        void (*change)(DrillSettings&);
        bool refused;
    };
    // The limits follow from the smallest different numbers. With a minimum of 2, five numbers
    // joined by "/" need a dividend of at least 2*3*4*5 = 120, above 99, while 6/2/3 = 1 just
    // works with a maximum of 6. Likewise 10*11*12 = 1320 exceeds 100, and 60-50-51 = -41 is below
    // 0.
    const Case cases[] = {
        {"sum of the two smallest above the bound",
         [](DrillSettings& s) { s.operators = "+", s.numbers = 2, s.answer_bound = 0; }, true},
        {"sum of the two smallest at the bound",
         [](DrillSettings& s) { s.operators = "+", s.numbers = 2, s.answer_bound = 5; }, false},
        {"five divisors of at least 2 within 99",
         [](DrillSettings& s) { s.operators = "/", s.numbers = 5; }, true},
        {"three divisors whose product is the maximum",
         [](DrillSettings& s) { s.operators = "/", s.numbers = 3, s.maximum = 6; }, false},
        {"product of the three smallest above the bound",
         [](DrillSettings& s) {
             s.operators = "×", s.numbers = 3, s.minimum = 10, s.answer_bound = 100;
         },
         true},
        {"subtrahends always larger than the minuend",
         [](DrillSettings& s) { s.operators = "-", s.numbers = 3, s.minimum = 50, s.maximum = 60; },
         true},
        {"a single number above the bound",
         [](DrillSettings& s) { s.numbers = 1, s.minimum = 5, s.maximum = 9, s.answer_bound = 4; },
         true},
        {"a negative minimum with reordering",
         [](DrillSettings& s) { s.minimum = -5, s.reorder_subtractions = true; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrillSettings settings;
        c.change(settings);
        // Set after the case's own change, so that it applies to each case and keeps the accepted
        // ones quick.
        settings.question_count = 10;
        const auto message = check_drill_settings(settings);
        EXPECT_EQ(message.has_value(), c.refused) << (message ? message->chinese : "");
        // The limits are wide because the accepted cases must succeed by searching. With three
        // divisors and a maximum of 6, only 6/2/3 and 6/3/2 qualify among the 60 ordered triples
        // of 2..6.
        const DrillRun run = drill(
            settings, 2, {.max_attempts = 2'000'000, .max_duration = std::chrono::seconds(20)});
        EXPECT_EQ(run.outcome.ok, !c.refused) << run.outcome.message;
        if (c.refused) {
            EXPECT_EQ(run.outcome.message, message->chinese);
            EXPECT_EQ(run.outcome.english, message->english);
        }
    }
}

TEST(FourOpsDrill, HopelessSettingsStopAtTheAttemptBound) {
    DrillSettings settings;
    settings.operators = "+*";
    settings.minimum = 50;
    settings.answer_bound = 10;  // every sum and product exceeds it
    // The settings check lets these through, so what follows tests the search itself and not an
    // early refusal.
    ASSERT_FALSE(check_drill_settings(settings).has_value()) << "mixed signs are searched";
    // The 30 seconds are only a backstop. The message has to quote 10000, so the search must end
    // by its attempt count.
    const DrillRun run =
        drill(settings, 1, {.max_attempts = 10000, .max_duration = std::chrono::seconds(30)});
    EXPECT_FALSE(run.outcome.ok);
    EXPECT_NE(run.outcome.message.find("10000"), std::string::npos) << run.outcome.message;
    EXPECT_EQ(run.list.size(), 0);
    EXPECT_EQ(run.state.question_count, 0);

    // The time bound alone also ends the search.
    const DrillRun timed = drill(
        settings, 1, {.max_attempts = INT64_MAX, .max_duration = std::chrono::milliseconds(50)});
    EXPECT_FALSE(timed.outcome.ok);
}

}  // namespace
}  // namespace qinghe

namespace qinghe {
namespace {

// The answer bound is left at its default. The question counts in the table below rely on it
// admitting the largest sum, 10+11 = 21.
DrillSettings distinct_drill(std::int32_t numbers, const char* ops, std::int32_t minimum,
                             std::int32_t maximum, std::int32_t count) {
    DrillSettings s;
    s.numbers = numbers;
    s.operators = ops;
    s.minimum = minimum;
    s.maximum = maximum;
    s.question_count = count;
    s.dealing = Dealing::distinct;
    return s;
}

// 题目不重复: settings with fewer different questions than the sheet deal each of them as
// evenly as they allow and never one twice in a row; with more, none comes twice.
TEST(FourOpsDrillDistinct, NoRepeatsWhileTheSettingsAllowThenEvenRounds) {
    // Order matters for sums, so 1..10 gives 10*9 = 90 questions, while a difference must not be
    // negative, which leaves 12*11/2 = 66 for 1..12. The 100000 for the default settings only has
    // to exceed the 100 questions asked for.
    const struct {
        const char* name;
        DrillSettings settings;
        std::size_t questions;  // how many different ones the settings can make
    } cases[] = {
        {"one number 1..7", distinct_drill(1, "+", 1, 7, 100), 7},
        {"ordered pairs of 1..10", distinct_drill(2, "+", 1, 10, 100), 90},
        {"ordered pairs of 1..10, 250 questions", distinct_drill(2, "+", 1, 10, 250), 90},
        {"larger minus smaller of 1..12", distinct_drill(2, "-", 1, 12, 100), 66},
        {"ordered pairs of 1..11", distinct_drill(2, "+", 1, 11, 100), 110},
        {"default settings", distinct_drill(4, "+-", 2, 99, 100), 100000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::uint64_t seed = 1; seed <= 10; ++seed) {
            const DrillRun run = drill(c.settings, seed);
            expect_sound_batch(c.settings, run);
            std::map<std::string, int> times;
            const auto& records = run.outcome.batch.records;
            for (std::size_t i = 0; i < records.size(); ++i) {
                ++times[records[i].question];
                if (i > 0) {
                    // A new round may start with any question except the one just dealt, so the
                    // seam between two rounds is where this could fail.
                    ASSERT_NE(records[i].question, records[i - 1].question) << i;
                }
            }
            const auto count = static_cast<std::size_t>(c.settings.question_count);
            EXPECT_EQ(times.size(), std::min(count, c.questions)) << "seed " << seed;
            const auto [fewest, most] = std::minmax_element(
                times.begin(), times.end(),
                [](const auto& a, const auto& b) { return a.second < b.second; });
            // Even rounds keep the counts within one of each other. For 250 questions out of 90,
            // two full rounds use 180 and the other 70 start a third, so 70 questions come three
            // times and 20 come twice.
            EXPECT_LE(most->second - fewest->second, 1) << "seed " << seed;
        }
    }
}

// Dealing distinct only refuses repeats: a subtraction is accepted half as often as an
// addition (its larger number must come first), and stays so on a distinct sheet.
TEST(FourOpsDrillDistinct, SharesOfTheOperatorsStay) {
    DrillSettings as_drawn = distinct_drill(2, "+-", 1, 30, 100);
    as_drawn.dealing = Dealing::as_drawn;
    const DrillSettings distinct = distinct_drill(2, "+-", 1, 30, 100);
    // Index 0 counts the sheets dealt as drawn and index 1 the distinct ones.
    double subtractions[2] = {0, 0};
    const int seeds = 60;
    for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
        for (int way = 0; way < 2; ++way) {
            const DrillRun run = drill(way == 0 ? as_drawn : distinct, seed);
            ASSERT_TRUE(run.outcome.ok);
            for (const QuestionRecord& record : run.outcome.batch.records)
                subtractions[way] += record.question.find('-') != std::string::npos;
        }
    }
    // With subtraction accepted half as often, its share is 0.5/(1+0.5) = 1/3. Over 6000 questions
    // the standard deviation of that share is about 0.006, so a tolerance of 0.03 leaves chance
    // little room, while an even split of 1/2 would fail.
    EXPECT_NEAR(subtractions[0] / (100.0 * seeds), 1.0 / 3, 0.03);
    EXPECT_NEAR(subtractions[1] / (100.0 * seeds), 1.0 / 3, 0.03);
}

}  // namespace
}  // namespace qinghe
