// The form engine: the order of its draws, discarding and redrawing, the forms' turns,
// the previous question, distinct dealing and the batch it returns.
#include "generators/form_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

namespace qinghe {
namespace {

// Rows of question forms are run with fixed seeds, and the resulting batches are checked for
// order, evenness and content. This helper starts a fresh engine and a fresh family record on each
// call, so a batch depends on its row, seed and count alone. One row is also replayed by hand with
// the same random calls, which pins the exact sequence of draws. The later tests use weaker
// properties instead: how often each question appears, whether neighbours differ, and which rows
// are refused.
Batch batch_of(const FormRow& row, std::uint64_t seed, int count = kBatchSize) {
    RandomEngine random(seed);
    QuestionRecord family_record;
    return form_batch({{row, count}}, random, family_record);
}

// x is shared and must be odd; form 1 redraws y until y > x (the form stays), form 2 keeps
// its one draw z and discards the whole attempt when z is odd.
FormRow redraw_and_discard_row() {
    // Draws are numbered through the attempt: the shared x is a[0] and {0}, and the form's own
    // first draw is a[1] and {1}. Form 1 can finish even for the largest x, since x = 7 leaves y =
    // 8 or 9. In form 2 the only draw is kept, so a failed test has nothing to redraw and the
    // attempt is dropped.
    return {.shared_draws = {{1, 7}},
            .shared_test = [](const Attempt& a) { return a[0] % 2 == 1; },
            .forms = {{.draws = {{1, 9}},
                       .test = [](const Attempt& a) { return a[1] > a[0]; },
                       .text = "{0}+{1}="},
                      {.draws = {{2, 20}},
                       .kept_draws = 1,
                       .test = [](const Attempt& a) { return a[1] % 2 == 0; },
                       .text = "{1}-{0}="}}};
}

// The same questions drawn by hand, in the order the row format gives.
std::vector<std::string> replayed(std::uint64_t seed, int count) {
    // The engine must be asked for the same ranges in the same order as the form engine asks. One
    // extra or missing draw would shift the questions that follow it.
    RandomEngine random(seed);
    std::vector<std::string> questions;
    while (static_cast<int>(questions.size()) < count) {
        const int x = random_between(random, 1, 7);
        // An even x costs exactly one draw: the form is not chosen until the shared test holds.
        if (x % 2 == 0)
            continue;
        // The form is itself a draw, made after the shared ones and before the form's own.
        if (random_between(random, 1, 2) == 1) {
            int y = 0;
            do {
                // Only y is drawn again; x and the chosen form stay as they are.
                y = random_between(random, 1, 9);
            } while (y <= x);
            questions.push_back(std::to_string(x) + "+" + std::to_string(y) + "=");
        } else {
            const int z = random_between(random, 2, 20);
            // With an odd z nothing is added, and the outer loop starts over with a new x and a
            // new choice of form.
            if (z % 2 == 0)
                questions.push_back(std::to_string(z) + "-" + std::to_string(x) + "=");
        }
    }
    return questions;
}

TEST(FormEngine, SharedDrawsThenFormThenRedrawOrDiscardInThatOrder) {
    for (std::uint64_t seed : {1u, 2u, 3u, 99u}) {
        const Batch batch = batch_of(redraw_and_discard_row(), seed);
        const std::vector<std::string> expected = replayed(seed, kBatchSize);
        // Sizes are settled first, so the loop below cannot index past the end of either list.
        ASSERT_EQ(batch.records.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            ASSERT_EQ(batch.records[i].question, expected[i]) << "seed " << seed << " #" << i;
    }
}

TEST(FormEngine, BatchHoldsAnswersCountAndGradeLayout) {
    const Batch batch = batch_of(redraw_and_discard_row(), 5);
    EXPECT_EQ(batch.question_count, 100);
    EXPECT_EQ(batch.shape, SheetShape::grade);
    for (const QuestionRecord& record : batch.records) {
        // std::stoi stops at the first character that is not a digit, so "8-3=" gives 8 here, and
        // the text after the sign gives 3. This x is the number on the left, which in form 2 is
        // the row's second draw.
        const int x = std::stoi(record.question);
        const int y = std::stoi(record.question.substr(record.question.find_first_of("+-") + 1));
        const bool sum = record.question.find('+') != std::string::npos;
        // Differences may be negative: z = 2 with x = 7 writes "2-7=", whose answer is "-5".
        EXPECT_EQ(record.answer, std::to_string(sum ? x + y : x - y)) << record.question;
        EXPECT_TRUE(record.solved_line.empty());
    }
}

TEST(FormEngine, AlternateFormsTakeTurnsAndSolvedLinesFollowTheQuestion) {
    FormRow row{.forms = {{.draws = {{1, 9}, {1, 9}}, .text = "{0}+{1}="},
                          {.draws = {{10, 19}, {1, 9}}, .text = "{0}-{1}="}},
                .alternate_forms = true,
                .solved_line = true};
    const Batch batch = batch_of(row, 8);
    for (std::size_t i = 0; i < batch.records.size(); ++i) {
        const QuestionRecord& record = batch.records[i];
        // Turns start with the first form, so even positions hold sums and odd ones differences.
        EXPECT_EQ(record.question.find(i % 2 == 0 ? '+' : '-') != std::string::npos, true)
            << i << ": " << record.question;
        // The question already ends in an equals sign, so appending the answer completes it:
        // "3+4=" becomes "3+4=7".
        EXPECT_EQ(record.solved_line, record.question + record.answer);
    }
}

TEST(FormEngine, PreviousQuestionsDrawsAreSeenByTheSharedTest) {
    // With only three values, about a third of the questions would repeat the one before if the
    // shared test did not compare with the previous draw. The form has no draws of its own and
    // prints the shared one.
    FormRow row{.shared_draws = {{1, 3}},
                .shared_test = [](const Attempt& a) { return a[0] != a.previous(0); },
                .forms = {{.text = "{0}"}}};
    const Batch batch = batch_of(row, 4);
    // The first question has no neighbour before it, so the comparison starts at the second.
    for (std::size_t i = 1; i < batch.records.size(); ++i)
        ASSERT_NE(batch.records[i].question, batch.records[i - 1].question) << i;
}

TEST(FormEngine, ShownNumbersAndDecimalDrawsMakeTheTexts) {
    FormRow row{.forms = {{.draws = {{1, 9}, {1, 9}, {101, 999, 1, 2}},
                           .shown =
                               [](const Attempt& a) {
                                   // Once a form gives shown numbers, its placeholders index those
                                   // and not the draws. Draws 3 and 7 become 37 for {0}, and {1}
                                   // is the third draw, where 250 with two places reads as 2.5.
                                   return Numbers{10 * a[0] + a[1], a[2]};
                               },
                           .text = "{0}+{1}="}}};
    for (const QuestionRecord& record : batch_of(row, 6).records) {
        const std::size_t plus = record.question.find('+');
        const int whole = std::stoi(record.question.substr(0, plus));
        const double decimal = std::stod(record.question.substr(plus + 1));
        EXPECT_GE(whole, 11);
        EXPECT_LE(whole, 99);
        EXPECT_GE(decimal, 1.01);
        EXPECT_LE(decimal, 9.99);
        // The comparison allows a tiny difference because most hundredths have no exact double.
        EXPECT_NEAR(std::stod(record.answer), whole + decimal, 1e-9) << record.question;
        EXPECT_NE(record.answer.back(), '0') << "trailing zeros are dropped";
    }
}

// Question spaces below, at and above the batch size.
TEST(FormEngineDistinct, NoRepeatsWhileTheRowAllowsThenAsEvenAsPossible) {
    struct Case {
        int values;  // the row's different questions
    };
    // Beyond the row's own questions the batch must repeat evenly. Seven values over 100 questions
    // give 14 each with 2 left over, so two questions appear 15 times and five appear 14 times.
    // With 400 values no question needs repeating.
    for (const Case c : {Case{1}, Case{2}, Case{7}, Case{30}, Case{100}, Case{400}}) {
        SCOPED_TRACE(c.values);
        FormRow row{.forms = {{.draws = {{1, c.values}}, .text = "{0}+1="}}, .distinct = true};
        for (std::uint64_t seed : {1u, 2u}) {
            const Batch batch = batch_of(row, seed);
            ASSERT_EQ(batch.records.size(), 100u);
            std::map<std::string, int> times;
            for (std::size_t i = 0; i < batch.records.size(); ++i) {
                ++times[batch.records[i].question];
                // A row with a single question cannot avoid repeating it, so only larger rows are
                // held to different neighbours.
                if (c.values > 1 && i > 0) {
                    ASSERT_NE(batch.records[i].question, batch.records[i - 1].question) << i;
                }
            }
            // The batch must use as many different questions as the row has, up to its own
            // hundred.
            EXPECT_EQ(static_cast<int>(times.size()), std::min(c.values, 100));
            int fewest = 100;
            int most = 0;
            for (const auto& entry : times) {
                fewest = std::min(fewest, entry.second);
                most = std::max(most, entry.second);
            }
            EXPECT_LE(most - fewest, 1);
        }
    }
}

// A question drawn far less often than the others is still found before the row's questions
// count as known, and forms that take turns keep their turns.
TEST(FormEngineDistinct, RareQuestionsAreFoundAndTurnsKept) {
    // The form is chosen first, so "0+0=" takes half the attempts and each of the 59 sums only
    // about 1 in 118. All 60 questions fit into a batch of 100, so a missing one means repeats
    // were dealt too early.
    const FormRow skewed{.forms = {{.draws = {{1, 59}}, .text = "{0}+1="}, {.text = "0+0="}},
                         .distinct = true};
    // Each form has only three questions for its 50 turns, so evening out the repeats must not
    // disturb the alternation.
    const FormRow turns{
        .forms = {{.draws = {{1, 3}}, .text = "{0}+1="}, {.draws = {{1, 3}}, .text = "{0}-1="}},
        .alternate_forms = true,
        .distinct = true};
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        std::map<std::string, int> times;
        for (const QuestionRecord& record : batch_of(skewed, seed).records)
            ++times[record.question];
        ASSERT_EQ(times.size(), 60u) << seed;
        for (const auto& entry : times)
            EXPECT_GE(entry.second, 1) << entry.first;
        const Batch turned = batch_of(turns, seed);
        for (std::size_t i = 0; i < turned.records.size(); ++i) {
            ASSERT_EQ(turned.records[i].question.find('+') != std::string::npos, i % 2 == 0) << i;
            if (i > 0) {
                ASSERT_NE(turned.records[i].question, turned.records[i - 1].question) << i;
            }
        }
    }
}

TEST(FormEngineDistinct, QuestionSpaceCountsDifferentTextsOfSmallRows) {
    // Index 0 is the shared draw in the row that uses this, leaving 2, 4 and 6, each with 0.1, 0.2
    // and 0.3: nine texts.
    const auto even = [](const Attempt& a) { return a[0] % 2 == 0; };
    struct Case {
        const char* what;
        FormRow row;
        // Zero means that the questions were not counted, as in the last two cases, and not that
        // the row has none.
        int space;
    };
    // Different texts are counted, not sets of draws. Sums within 5 give 4 + 3 + 2 + 1 = 10; the
    // mirrored form only writes the first form's nine texts again; and the remainders of 1 to 9 by
    // 3 are just 0, 1 and 2. The 99 × 99 = 9801 sets of the fifth case are past what is tried.
    const Case cases[] = {
        {"sums within 5",
         {.forms = {{.draws = {{1, 4}, {1, 4}},
                     .test = [](const Attempt& a) { return a[0] + a[1] <= 5; },
                     .text = "{0}+{1}="}}},
         10},
        {"two forms writing the same texts",
         {.forms = {{.draws = {{1, 3}, {1, 3}}, .text = "{0}+{1}="},
                    {.draws = {{1, 3}, {1, 3}}, .text = "{1}+{0}="}}},
         9},
        {"shown numbers that coincide",
         {.forms = {{.draws = {{1, 9}},
                     .shown = [](const Attempt& a) { return Numbers{a[0] % 3}; },
                     .text = "{0}="}}},
         3},
        {"a shared test and decimals",
         {.shared_draws = {{1, 6}},
          .shared_test = even,
          .forms = {{.draws = {{1, 3, 1, 1}}, .text = "{0}+{1}="}}},
         9},
        {"too many draws to try",
         {.forms = {{.draws = {{1, 99}, {1, 99}}, .text = "{0}+{1}="}}},
         0},
        {"forms that take turns",
         {.forms = {{.draws = {{1, 3}}, .text = "{0}="}}, .alternate_forms = true},
         0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormDealer::question_space(c.row), c.space) << c.what;
}

// With its questions counted, a row stops drawing once all are found, and still deals
// them evenly, never twice in a row, the rare one included.
TEST(FormEngineDistinct, CountedRowsDealEvenlyThroughTheGenerator) {
    // The second form's text has no placeholder, so its 40 draws all write "0+0=". That leaves 11
    // + 1 = 12 different questions, one of them taking about half the attempts.
    const FormRow skewed{
        .forms = {{.draws = {{1, 11}}, .text = "{0}+1="}, {.draws = {{1, 40}}, .text = "0+0="}},
        .distinct = true};
    ASSERT_EQ(FormDealer::question_space(skewed), 12);
    const Generator generator = form_generator(skewed);
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        RandomEngine random(seed);
        QuestionRecord family_record;
        // The row's own distinct flag is enough: it is dealt evenly although the caller asks for
        // questions as drawn.
        const Batch batch = generator(random, family_record, Dealing::as_drawn);
        std::map<std::string, int> times;
        for (std::size_t i = 0; i < batch.records.size(); ++i) {
            ++times[batch.records[i].question];
            if (i > 0) {
                ASSERT_NE(batch.records[i].question, batch.records[i - 1].question) << seed;
            }
        }
        ASSERT_EQ(times.size(), 12u) << seed;
        for (const auto& entry : times) {
            // 100 questions over 12 texts are 8 each with 4 left over, so a text appears 8 or 9
            // times.
            EXPECT_GE(entry.second, 8) << seed << entry.first;
            EXPECT_LE(entry.second, 9) << seed << entry.first;
        }
    }
}

TEST(FormEngineDistinct, DealingEveryRowDistinctIsTheCallersChoice) {
    const FormRow row{.forms = {{.draws = {{1, 20}}, .text = "{0}="}}};
    RandomEngine random(3);
    QuestionRecord family_record;
    const Batch plain = form_batch({{row, 20}}, random, family_record);
    // The last argument makes the dealing distinct although the row does not ask for it. The
    // engine carries on from where the plain batch left it.
    const Batch distinct = form_batch({{row, 20}}, random, family_record, true);
    std::set<std::string> seen;
    for (const QuestionRecord& record : distinct.records)
        seen.insert(record.question);
    EXPECT_EQ(seen.size(), 20u);
    seen.clear();
    for (const QuestionRecord& record : plain.records)
        seen.insert(record.question);
    // Twenty independent draws would all differ only about twice in a hundred million tries, and
    // the fixed seed makes the outcome repeatable.
    EXPECT_LT(seen.size(), 20u) << "twenty draws of twenty values repeat some";
}

TEST(FormEngine, PartsFollowEachOtherInOneBatch) {
    const FormRow sums{.forms = {{.draws = {{1, 9}, {1, 9}}, .text = "{0}+{1}="}}};
    const FormRow differences{.forms = {{.draws = {{10, 19}, {1, 9}}, .text = "{0}-{1}="}}};
    RandomEngine random(2);
    QuestionRecord family_record;
    // This value is set before the batch is made and must reach its last record, since neither row
    // writes solved lines.
    family_record.solved_line = "kept";
    const Batch batch = form_generator({{sums, 30}, {differences, 70}})(random, family_record);
    ASSERT_EQ(batch.records.size(), 100u);
    // Records 29 and 30 stand on either side of the boundary, so a part that is one question too
    // long or too short is caught.
    EXPECT_NE(batch.records[29].question.find('+'), std::string::npos);
    EXPECT_NE(batch.records[30].question.find('-'), std::string::npos);
    EXPECT_EQ(batch.records[99].solved_line, "kept") << "fields a row does not write carry on";
    // The caller's record is updated along the way and ends up holding the last question.
    EXPECT_EQ(family_record.question, batch.records[99].question);
}

// Kept sets: the same questions, at the same odds, as redrawing until the test holds.
TEST(FormEngineKeptSets, QuestionsAndOddsAreThoseOfRedrawing) {
    // d is kept (2 to 4), n redrawn (1 to 6) until n < d.
    const Form fraction_form{.draws = {{2, 4}, {1, 6}},
                             .kept_draws = 1,
                             .test = [](const Attempt& a) { return a[1] < a[0]; },
                             .text = "{1}/{0}="};
    // Everything redrawn: a + b = 7 in a space of 36 sets; and a form too large to try.
    const Form sum_form{.draws = {{1, 6}, {1, 6}},
                        .test = [](const Attempt& a) { return a[0] + a[1] == 7; },
                        .text = "{0}+{1}="};
    // Of its 40,000 sets only 100 pass, those with b from 1 to 100, so redrawing needs about 400
    // tries for a question.
    const Form large_form{.draws = {{1, 200}, {1, 200}},
                          .test = [](const Attempt& a) { return a[0] == 2 * a[1]; },
                          .text = "{0}-{1}="};
    FormRow redrawn{.forms = {fraction_form, sum_form, large_form}};
    // The copy differs from the original in the flag alone, so any difference in the counts comes
    // from how sets are drawn.
    FormRow kept = redrawn;
    kept.draw_kept_sets = true;
    // Sixty seeds of 100 questions give 6000, about 2000 for each of the three forms.
    const auto counts_of = [](const FormRow& row) {
        std::map<std::string, int> counts;
        for (std::uint64_t seed = 1; seed <= 60; ++seed) {
            for (const QuestionRecord& record : batch_of(row, seed).records)
                ++counts[record.question];
        }
        return counts;
    };
    const auto by_redrawing = counts_of(redrawn);
    const auto by_kept_sets = counts_of(kept);
    // The kept-set row makes no question the redrawing row cannot, and the two make the
    // small forms' questions about equally often (6000 questions: about 333 each for the
    // sums, 222 to 667 for the fractions by their denominator).
    for (const auto& [question, count] : by_kept_sets) {
        SCOPED_TRACE(question);
        ASSERT_TRUE(by_redrawing.count(question));
        // Questions with a minus come from the large form, where 100 texts share about 2000 draws.
        // Some 20 each is too few to compare odds, so those are only checked to be possible.
        if (question.find('-') == std::string::npos) {
            // The margin is a quarter of the count plus 25, so a sum expected 333 times may be off
            // by about 108.
            EXPECT_NEAR(count, by_redrawing.at(question), 0.25 * by_redrawing.at(question) + 25);
        }
    }
    // The loop above sees only what the kept sets produced, so a question they missed would go
    // unnoticed without this list.
    for (const char* question : {"1/2=", "1/4=", "3/4=", "1+6=", "6+1=", "3+4=", "2-1="})
        EXPECT_TRUE(by_kept_sets.count(question)) << question;
    // A kept denominator fixes its numerator's odds: 1/2 (the only one over 2) against 1/4
    // (one of three over 4).
    EXPECT_NEAR(by_kept_sets.at("1/2=") / 3.0, by_kept_sets.at("1/4="),
                0.3 * by_kept_sets.at("1/4="));
}

// A kept draw that no redrawn set goes with discards its attempt, where redrawing would
// never end.
TEST(FormEngineKeptSets, AKeptDrawWithoutSetsDiscardsTheAttempt) {
    // A kept denominator of 1 has no numerator below it in 1 to 6. Denominators 2 and 3 leave
    // exactly the three fractions expected below.
    const FormRow row{.forms = {{.draws = {{1, 3}, {1, 6}},
                                 .kept_draws = 1,
                                 .test = [](const Attempt& a) { return a[1] < a[0]; },
                                 .text = "{1}/{0}="}},
                      .draw_kept_sets = true};
    std::set<std::string> seen;
    for (const QuestionRecord& record : batch_of(row, 5).records)
        seen.insert(record.question);
    EXPECT_EQ(seen, (std::set<std::string>{"1/2=", "1/3=", "2/3="}));
}

TEST(FormEngine, MalformedRowsAreRefusedWhenTheGeneratorIsBuilt) {
    // The first five rows fail for their shape: no form, no text, a placeholder {1} with one draw,
    // two kept draws out of one, and 17 shared draws. The last three ask for kept sets where these
    // cannot be listed.
    const FormRow rows[] = {
        {},
        {.forms = {{.draws = {{1, 9}}}}},
        {.forms = {{.draws = {{1, 9}}, .text = "{0}+{1}="}}},
        {.forms = {{.draws = {{1, 9}}, .kept_draws = 2, .text = "{0}="}}},
        {.shared_draws = std::vector<Draw>(17, Draw{1, 9}), .forms = {{.text = "{0}="}}},
        // kept sets with shared draws, or a draw with an empty or open range
        {.shared_draws = {{1, 9}},
         .forms = {{.draws = {{1, 9}}, .text = "{0}="}},
         .draw_kept_sets = true},
        {.forms = {{.draws = {{9, 1}}, .text = "{0}="}}, .draw_kept_sets = true},
        {.forms = {{.draws = {{-3, 0}}, .text = "{0}="}}, .draw_kept_sets = true},
    };
    for (const FormRow& row : rows)
        EXPECT_THROW(form_generator(row), std::logic_error);
}

}  // namespace
}  // namespace qinghe
