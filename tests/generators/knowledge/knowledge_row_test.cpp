// The knowledge-row dealing and the exercise forms every knowledge row is written in.
#include "generators/knowledge/knowledge_row.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>

#include "core/content_text.h"
#include "core/number_text.h"
#include "core/random_engine.h"
#include "generators/knowledge/exercise_forms.h"

namespace qinghe {
namespace {

// A kind that writes "<tag>k=" for k drawn from 1..pool, answered by k.
Exercise pool_kind(std::string_view tag, int share, int pool) {
    // The tag is captured as a string_view, not as a copy, so its characters must outlive the
    // exercise; the string literals passed in these tests do. The pool is captured by value, which
    // lets one test mix kinds with many questions and kinds with hardly any.
    return {tag, share, [tag, pool](RandomEngine& random) {
                const int k = random_between(random, 1, pool);
                return fill_in(Content().text(tag).number(k).text("=").blank(to_text(k), 3));
            }};
}

// Takes one byte, which is the whole tag only because the tests use single ASCII letters.
std::string tag_of(const QuestionRecord& record) {
    return record.question.substr(0, 1);
}

TEST(ExerciseCounts, FollowTheSharesAndGiveEveryKindOne) {
    struct Case {
        std::vector<int> shares;
        int count;
        std::vector<int> expected;
    };
    // With three equal shares of 20 each kind is due 6.67, and the spare questions go to the
    // earlier kinds, giving 7, 7, 6. Shares of 20, 1, 1 over 5 questions would leave the small
    // kinds about 0.2 each, yet both get one and the big kind gives way to 3. When there are fewer
    // questions than kinds, the later kinds may get none, as in 2, 1, 0, 0.
    const std::vector<Case> cases = {
        {{1}, 20, {20}},
        {{3, 1, 1}, 20, {12, 4, 4}},
        {{1, 1, 1}, 20, {7, 7, 6}},
        {{10, 1}, 20, {18, 2}},  // the small kind still gets its one and its share
        {{5, 1, 1, 1}, 3, {2, 1, 0, 0}},
        {{20, 1, 1}, 5, {3, 1, 1}},
        {{1, 1}, 1, {1, 0}},
    };
    for (const Case& c : cases) {
        std::vector<Exercise> exercises;
        for (int share : c.shares)
            exercises.push_back(pool_kind("a", share, 5));
        const std::vector<int> counts = exercise_counts(exercises, c.count);
        EXPECT_EQ(counts, c.expected) << c.count;
        int sum = 0;
        for (int n : counts)
            sum += n;
        EXPECT_EQ(sum, c.count);
    }
}

// Shares 2, 1, 1 over the default 20 questions give 10, 5 and 5. Pools of 50 are large enough for
// the first two kinds never to repeat, while the third has only two questions for five places and
// must repeat, so it shows that repeats are still kept apart.
TEST(KnowledgeDealing, KindsInOrderNoRepeatsNoEqualNeighbours) {
    const Generator generator = knowledge_generator(
        {.exercises = {pool_kind("a", 2, 50), pool_kind("b", 1, 50), pool_kind("c", 1, 2)}});
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        RandomEngine random(seed);
        QuestionRecord family;
        const Batch batch = generator(random, family);
        ASSERT_EQ(batch.question_count, 20);
        // Asserted rather than expected, because the loop below reads the records by index and its
        // per-kind totals assume 20.
        ASSERT_EQ(batch.records.size(), 20u);
        EXPECT_EQ(batch.shape, SheetShape::fill_in);
        std::map<std::string, int> per_kind;
        std::set<std::string> seen;
        std::string order;
        for (std::size_t i = 0; i < batch.records.size(); ++i) {
            const QuestionRecord& record = batch.records[i];
            const std::string tag = tag_of(record);
            // A tag is added only when it differs from the last one, so the string lists runs of
            // kinds. A kind that came back later would give something like "abca" and fail the
            // check for "abc".
            if (order.empty() || order.back() != tag[0])
                order += tag;
            ++per_kind[tag];
            // The answer is what the blank takes, recomputed from the printed question.
            const std::smatch m = [&] {
                // The match holds iterators into record.question, which outlives it, so returning
                // it from the lambda is fine. Searching a temporary string instead would leave
                // them dangling.
                std::smatch found;
                std::regex_search(record.question, found, std::regex("([0-9]+)="));
                return found;
            }();
            ASSERT_FALSE(m.empty()) << record.question;
            EXPECT_EQ(record.answer, m[1].str());
            EXPECT_EQ(one_line_text(record.answer_content), m[1].str());
            // The third kind is exempt because five questions from a pool of two cannot all
            // differ.
            if (tag != "c") {
                EXPECT_TRUE(seen.insert(record.question).second) << seed << " " << record.question;
            }
            if (i > 0) {
                // With two questions in its pool, the third kind can pass this only by
                // alternating, as in 1, 2, 1, 2, 1.
                EXPECT_NE(record.question, batch.records[i - 1].question) << seed;
            }
        }
        EXPECT_EQ(order, "abc") << seed;
        EXPECT_EQ(per_kind["a"], 10);
        EXPECT_EQ(per_kind["b"], 5);
        EXPECT_EQ(per_kind["c"], 5);
    }
}

TEST(KnowledgeDealing, TakesTheAskedCountAndMakesTheSameBatchFromTheSameSeed) {
    const Generator generator =
        knowledge_generator({.exercises = {pool_kind("a", 1, 99)}, .shape = SheetShape::sentence});
    // Two engines with one seed are needed, since drawing a batch moves an engine on and a second
    // batch from the same engine would start elsewhere.
    RandomEngine first(7), second(7);
    QuestionRecord family_a, family_b;
    const Batch asked = generator(first, family_a, Dealing::as_drawn, 13);
    EXPECT_EQ(asked.question_count, 13);
    EXPECT_EQ(asked.shape, SheetShape::sentence);
    // This batch asks for distinct dealing and the first for as-drawn, yet both must be equal: the
    // dealing argument makes no difference to a knowledge row here.
    const Batch again = generator(second, family_b, Dealing::distinct, 13);
    for (std::size_t i = 0; i < asked.records.size(); ++i)
        EXPECT_EQ(asked.records[i].question, again.records[i].question);
}

// All three rows must be refused while the generator is being built, before a question is drawn:
// one without exercises, one whose exercise has share zero, and one whose exercise has no make
// function. The zero-share case borrows a working make function so that the share is its only
// fault.
TEST(KnowledgeDealing, RefusesRowsThatCannotMakeQuestions) {
    EXPECT_THROW(knowledge_generator({}), std::logic_error);
    EXPECT_THROW(knowledge_generator({.exercises = {{"填空", 0, pool_kind("a", 1, 3).make}}}),
                 std::logic_error);
    EXPECT_THROW(knowledge_generator({.exercises = {{"填空", 1, nullptr}}}), std::logic_error);
}

TEST(ExerciseForms, FillInAnswersEveryBlankInOrder) {
    const Question q = fill_in(Content()
                                   .text("5里面有")
                                   .blank("5", 2)
                                   .text("个一，10个一是")
                                   .blank("1", 2)
                                   .text("个十。"));
    EXPECT_EQ(one_line_text(q.question), "5里面有( )个一，10个一是( )个十。");
    // The answers stand in the order of their blanks, joined by the full-width "；". The form
    // checker joins its own expected answers with the same mark, so the two must change together.
    EXPECT_EQ(one_line_text(q.answer), "5；1");
    EXPECT_THROW(fill_in(Content().text("没有空")), std::logic_error);
}

TEST(ExerciseForms, JudgementIsMarkedWithTheTeachersSigns) {
    EXPECT_EQ(one_line_text(judgement(Content("0.5=0.50。"), true).answer), "√");
    const Question wrong = judgement(Content("3.05读作三点五。"), false);
    EXPECT_EQ(one_line_text(wrong.answer), "×");
    // The 判断： in front and the empty brackets at the end are added by judgement itself; the caller
    // passes only the statement.
    EXPECT_EQ(printed_text(wrong.question), "判断：3.05读作三点五。(  )");
}

TEST(ExerciseForms, ChoiceLettersPointAtTheRightChoiceInEveryPlace) {
    // The first entry is the right choice, and the others are wrong ones to be shuffled around it.
    const std::vector<Content> choices = {Content("0.5"), Content("0.05"), Content("5"),
                                          Content("50")};
    std::set<std::string> letters;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        RandomEngine random(seed);
        const Question q = choice(random, Content("一半写成小数是"), choices);
        const std::string printed = printed_text(q.question);
        const std::string letter = one_line_text(q.answer);
        // Gathered over all the seeds so that the last check can require the right choice to have
        // stood in each of the four places.
        letters.insert(letter);
        // The right choice stands after its letter, each choice once.
        const std::size_t right = printed.find(letter + ". 0.5");
        ASSERT_NE(right, std::string::npos) << printed;
        // The letter, the point, the space and "0.5" make six bytes, so this looks at what follows
        // the choice. Only the end of the text or a space may stand there, which rules out a
        // longer number that begins with 0.5.
        EXPECT_TRUE(right + 6 == printed.size() || printed[right + 6] == ' ') << printed;
        for (const Content& c : choices)
            EXPECT_NE(printed.find(". " + printed_text(c)), std::string::npos);
        EXPECT_EQ(printed.rfind("选择：一半写成小数是(  )\r\n", 0), 0u) << printed;
    }
    EXPECT_EQ(letters, (std::set<std::string>{"A", "B", "C", "D"}));
    RandomEngine random(1);
    // A lone choice is refused, and so are two choices with the same text, since a letter could
    // then not single out the right one.
    EXPECT_THROW(choice(random, Content("x"), {Content("1")}), std::logic_error);
    EXPECT_THROW(choice(random, Content("x"), {Content("1"), Content("1")}), std::logic_error);
}

TEST(ExerciseForms, MatchingAnswerPairsEachLeftWithItsOwnRight) {
    const std::vector<std::pair<Content, Content>> pairs = {{Content("1/2"), Content("0.5")},
                                                            {Content("1/4"), Content("0.25")},
                                                            {Content("3/4"), Content("0.75")},
                                                            {Content("1/5"), Content("0.2")}};
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        RandomEngine random(seed);
        const Question q = matching(random, pairs);
        const std::string printed = printed_text(q.question);
        // Letter of each right side as printed.
        std::map<std::string, std::string> right_of_letter;
        const std::regex line("([A-F])\\. ([0-9.]+)");
        for (auto it = std::sregex_iterator(printed.begin(), printed.end(), line);
             it != std::sregex_iterator(); ++it)
            right_of_letter[(*it)[1]] = (*it)[2];
        // Letters are the map's keys, so four entries mean four different letters; this also keeps
        // the lookups below from quietly adding empty entries for letters that were never printed.
        ASSERT_EQ(right_of_letter.size(), 4u) << printed;
        const std::string answer = one_line_text(q.answer);
        const std::vector<std::string> numbers = {"①", "②", "③", "④"};
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            const std::size_t at = answer.find(numbers[i] + "—");
            ASSERT_NE(at, std::string::npos) << answer;
            // Skips the circled number and then the dash, which takes three bytes in UTF-8, to
            // reach the one-byte letter. For "①—C" this reads "C".
            const std::string letter = answer.substr(at + numbers[i].size() + 3, 1);
            EXPECT_EQ(right_of_letter[letter], printed_text(pairs[i].second)) << answer;
            // No pair is left side by side on its line.
            EXPECT_NE(letter, std::string(1, static_cast<char>('A' + i))) << printed;
        }
    }
}

}  // namespace
}  // namespace qinghe
