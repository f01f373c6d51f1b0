// The 数学广角 puzzles: every answer found again by the test's own search (every arrangement
// listed, every 数独 solved, every matching of children and things tried), and every puzzle
// has exactly one answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <regex>
#include <set>

#include "form_check.h"
#include "generators/knowledge/measure/sudoku.h"
#include "measure_rows_check.h"
#include "support/batch_capture.h"

namespace qinghe::testing {
namespace {

using V = std::vector<double>;
using S = std::vector<std::string>;

// Empty parts are kept: a text without the separator comes back whole as one part, and one that
// begins with it gets an empty first part.
std::vector<std::string> split(const std::string& text, const std::string& by) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(by, start);
        // With no separator left, the length passed is npos, and substr then takes all that
        // remains.
        parts.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos)
            return parts;
        // Steps over the whole separator by its length in bytes, which for "、" is more than one.
        start = end + by.size();
    }
}

// std::stoi throws on a part that does not start with a number, so the callers' patterns have to
// narrow the list first. "3、0、5" gives 3, 0 and 5.
std::vector<int> digits_of(const std::string& list) {
    std::vector<int> digits;
    for (const std::string& d : split(list, "、"))
        digits.push_back(std::stoi(d));
    return digits;
}

// Every two-digit number of two different digits of the set.
std::set<int> two_digit_numbers(const std::vector<int>& digits) {
    // The set drops repeated numbers and keeps them ascending, which check_digits uses to take the
    // smallest and largest from its two ends. A 0 is never put in the tens place: 0, 3 and 5 give
    // 30, 35, 50 and 53.
    std::set<int> numbers;
    for (std::size_t i = 0; i < digits.size(); ++i)
        for (std::size_t j = 0; j < digits.size(); ++j)
            if (i != j && digits[i] != 0)
                numbers.insert(digits[i] * 10 + digits[j]);
    return numbers;
}

// Counts by walking through the orders one at a time, so no factorial formula is trusted: 4 people
// give 24.
int orders_of(int people) {
    std::vector<int> line(static_cast<std::size_t>(people));
    // The walk must start from the ascending order. From any other start next_permutation would
    // reach its end early and the count would be too small.
    std::iota(line.begin(), line.end(), 0);
    int count = 0;
    // The starting order counts too, hence the test after the step. next_permutation returns false
    // once it wraps round to the first order.
    do
        ++count;
    while (std::next_permutation(line.begin(), line.end()));
    return count;
}

// b starts just after a, so a pair is met once and nobody is paired with himself: 5 people give
// 4+3+2+1 = 10, and one person gives 0.
int pairs_among(int people) {
    int count = 0;
    for (int a = 0; a < people; ++a)
        for (int b = a + 1; b < people; ++b)
            ++count;
    return count;
}

// Solutions of a 4×4 square of 1–4, each once a row and a column, by trying every number in
// every empty cell.
void solve(std::array<int, 16>& grid, std::size_t cell, std::vector<std::array<int, 16>>& found) {
    // Two solutions already show that a square is not unique, so the search ends there and found
    // never holds more than two.
    if (found.size() > 1)
        return;
    // Cells are numbered 0 to 15 row by row, so reaching 16 means that all are filled. push_back
    // stores a copy, which the later clearing of cells does not touch.
    if (cell == 16) {
        found.push_back(grid);
        return;
    }
    // A given number is passed over and never cleared; only cells that hold 0 are tried.
    if (grid[cell] != 0)
        return solve(grid, cell + 1, found);
    for (int v = 1; v <= 4; ++v) {
        bool ok = true;
        // cell / 4 * 4 is the first cell of the row and cell % 4 the column: cell 6 is tested
        // against cells 4 to 7 and against 2, 6, 10 and 14. The cell itself still holds 0, so it
        // cannot clash with v.
        for (std::size_t i = 0; i < 4; ++i)
            ok = ok && grid[cell / 4 * 4 + i] != v && grid[i * 4 + cell % 4] != v;
        if (!ok)
            continue;
        grid[cell] = v;
        solve(grid, cell + 1, found);
        // The cell must be empty again before the next number is tried and before returning, or
        // the leftover would block numbers in other cells. It also means the caller gets its grid
        // back as it was.
        grid[cell] = 0;
    }
}

// As in the other checks here, an empty string means the answer is right, and any other text says
// what is wrong.
std::string check_sudoku(const QuestionRecord& record) {
    const std::vector<std::string> lines = split(record.question, "\r\n");
    // One opening line, four rows and the question. The fixed indexes below rely on this count.
    if (lines.size() != 6)
        return "not four rows and a question";
    std::array<int, 16> grid{};
    for (std::size_t r = 0; r < 4; ++r) {
        // The numbers are read from cells[1] on; cells[0] is whatever stands before the first
        // space, and it is not looked at.
        const std::vector<std::string> cells = split(lines[1 + r], " ");
        if (cells.size() != 5)
            return "a row of other than four cells";
        // An empty box becomes 0, the value that solve takes as a cell to fill.
        for (std::size_t c = 0; c < 4; ++c)
            grid[r * 4 + c] = cells[1 + c] == "□" ? 0 : std::stoi(cells[1 + c]);
    }
    std::smatch m;
    // The pattern must fit the whole line and allows only 1 to 4 for row and place, which keeps
    // the index below within the 16 cells.
    if (!std::regex_match(lines[5], m, std::regex("第([1-4])行第([1-4])格填\\( +\\)。")))
        return "no cell asked";
    // Row 2, place 3 gives (2 - 1) * 4 + 3 - 1 = 6, counting from 0.
    const std::size_t cell =
        static_cast<std::size_t>((std::stoi(m[1]) - 1) * 4 + std::stoi(m[2]) - 1);
    if (grid[cell] != 0)
        return "the asked cell is given";
    std::vector<std::array<int, 16>> found;
    solve(grid, 0, found);
    // Because solve stops at two, a message of "2 solutions" stands for two or more.
    if (found.size() != 1)
        return std::to_string(found.size()) + " solutions";
    return record.answer == std::to_string(found[0][cell])
               ? ""
               : "the solution has " + std::to_string(found[0][cell]);
}

// Three children, three things, and what the clues leave: every matching tried.
std::string check_matching(const QuestionRecord& record) {
    // Groups 1 to 3 are the children and 4 to 6 the things. Groups 7 to 9 are the first clue with
    // its two excluded things, 10 and 11 the second clue, and 12 the child asked about.
    std::smatch m;
    if (!std::regex_match(
            record.question, m,
            std::regex("(.+)、(.+)、(.+)分别拿着(.+)、(.+)、(.+)中的一样。(.+)拿的不是(.+)，也不是("
                       ".+)；(.+)拿的不是(.+)。(.+)拿的是\\( +\\)。")))
        return "no matching";
    const std::vector<std::string> children = {m[1], m[2], m[3]}, things = {m[4], m[5], m[6]};
    // order[i] is the index of the thing that child i holds. It starts ascending so that the loop
    // meets all six matchings.
    std::vector<int> order = {0, 1, 2};
    std::set<std::string> answers;
    do {
        auto has = [&](const std::string& child) {
            return things[static_cast<std::size_t>(order[static_cast<std::size_t>(
                std::find(children.begin(), children.end(), child) - children.begin())])];
        };
        // Only matchings that fit every clue add an answer. With children A, B, C and things x, y,
        // z, "A has neither x nor y" leaves z for A, "B does not have x" leaves y for B, and C has
        // x.
        if (has(m[7]) != m[8].str() && has(m[7]) != m[9].str() && has(m[10]) != m[11].str())
            answers.insert(has(m[12]));
    } while (std::next_permutation(order.begin(), order.end()));
    // The set holds things for the asked child, not matchings, so two matchings that give this
    // child the same thing would still count as one answer.
    if (answers.size() != 1)
        return std::to_string(answers.size()) + " answers";
    return record.answer == *answers.begin() ? "" : "the clues leave " + *answers.begin();
}

// 鸡兔同笼 told in a sentence, solved by trying every count of the first kind.
std::string check_cage(const QuestionRecord& record) {
    std::smatch m;
    // Built once and reused over all records. The (?:) groups take no number, so whichever wording
    // matches, 1 is the total, 2 the feet or wheels, 3 and 4 the kinds and 5 the measure word.
    static const std::regex cage(
        "(?:鸡兔同笼|龟鹤同池|停车场里停着(?:.+)和(?:.+))，(?:有|一共)([0-9]+)(?:个头|辆)，([0-9]+)"
        "(?:只|个)(?:脚|轮子)。(.+)和(.+)各有多少(只|辆)？");
    if (!std::regex_match(record.question, m, cage))
        return "no cage";
    const int heads = std::stoi(m[1]), feet = std::stoi(m[2]);
    const std::string first = m[3], second = m[4];
    // A kind that is not named here counts as having two feet or wheels, so a new kind with
    // another number has to be added.
    auto feet_of = [](const std::string& kind) {
        return kind == "兔" || kind == "龟" || kind == "小汽车" ? 4 : kind == "三轮车" ? 3 : 2;
    };
    std::vector<std::string> answers;
    // The second kind takes what is left of the heads, so only the feet need testing. For 鸡 and 兔
    // with 8 heads and 26 feet, a = 3 fits, since 3 * 2 + 5 * 4 = 26, and the answer is "鸡3只，兔5只".
    for (int a = 0; a <= heads; ++a)
        if (a * feet_of(first) + (heads - a) * feet_of(second) == feet)
            answers.push_back(first + std::to_string(a) + m[5].str() + "，" + second +
                              std::to_string(heads - a) + m[5].str());
    // Two kinds with equally many feet would make either every split fit or none, which is refused
    // here.
    if (answers.size() != 1)
        return std::to_string(answers.size()) + " answers";
    return record.answer == answers[0] ? "" : "expected " + answers[0];
}

// A balance has three outcomes, so each weighing triples the number of items that can be told
// apart. For 8 or 9 items reach goes 1, 3, 9 and gives 2 weighings; 10 items need 3.
int weighings_for(double items) {
    int times = 0;
    for (double reach = 1; reach < items; reach *= 3)
        ++times;
    return times;
}

const std::vector<Form>& puzzle_forms() {
    const std::string horses =
        "田忌和齐王各有上、中、下三匹马，同等级的马中齐王的都比田忌的快，但田忌的上马比齐王的中马快"
        "，"
        "田忌的中马比齐王的下马快。";
    // These answers depend on no number, so they are written in the braces. The 下 horse loses to
    // the 上, while the 上 beats the 中 and the 中 beats the 下, which makes two wins. A third is
    // impossible, as no horse of 田忌 beats the 上 of 齐王.
    static const std::vector<Form> races = marked_forms({
        horses + "比三场，田忌最多能赢{2}场。",
        horses + "田忌要赢，应该用下马对齐王的{上}马。",
        horses + "田忌要赢，应该用上马对齐王的{中}马，用中马对齐王的{下}马。",
    });
    // The numbers of a question reach the function in the order they stand in the sentence.
    // Pancakes: 3 have 6 sides, two fit at a time, so 3 rounds, but one cake alone still needs 2
    // rounds. Tea: cups and leaves are seen to while the water boils, so only the longer of the
    // two counts; 1, 8, 2, 1 and 1 minutes give 1 + 8 + 1 = 10.
    static const std::vector<Form> forms = {
        {"{n}个小朋友见面，每两人握一次手，一共要握{?}次手",
         [](const V& n) { return S{amount(pairs_among(static_cast<int>(n[0])))}; }},
        {"{n}支球队进行比赛，每两支球队都要赛一场，一共要赛{?}场",
         [](const V& n) { return S{amount(pairs_among(static_cast<int>(n[0])))}; }},
        {"{n}个小朋友排成一排照相，有{?}种不同的排法",
         [](const V& n) { return S{amount(orders_of(static_cast<int>(n[0])))}; }},
        {"{n}本不同的书排成一排放在书架上，有{?}种不同的放法",
         [](const V& n) { return S{amount(orders_of(static_cast<int>(n[0])))}; }},
        {"{n}面不同颜色的小旗排成一排，有{?}种不同的排法",
         [](const V& n) { return S{amount(orders_of(static_cast<int>(n[0])))}; }},
        {"三（1）班参加{t}的有{n}人，参加{t}的有{n}人，两项都参加的有{n}人，参加这两项的一共有{?}"
         "人",
         [](const V& n) { return S{amount(n[0] + n[1] - n[2])}; }},
        {"三（1）班参加{t}的有{n}人，参加{t}的有{n}人，参加这两项的一共有{n}人，两项都参加的有{?}"
         "人",
         [](const V& n) { return S{amount(n[0] + n[1] - n[2])}; }},
        {"三（1）班参加{t}的有{n}人，参加{t}的有{n}人，两项都参加的有{n}人，只参加{t}的有{?}人",
         [](const V& n) { return S{amount(n[0] - n[2])}; }},
        {"有{n}件上衣和{n}条裤子，一共有{?}种不同的穿法",
         [](const V& n) { return S{amount(n[0] * n[1])}; }},
        {"从学校到公园有{n}条路，从公园到少年宫有{n}条路，从学校经过公园到少年宫一共有{?}"
         "种不同的走法",
         [](const V& n) { return S{amount(n[0] * n[1])}; }},
        {"一个锅每次最多能烙2张饼，每面要烙{n}分钟，烙{n}张饼至少需要{?}分钟",
         [](const V& n) { return S{amount(std::max(2.0, std::ceil(2 * n[1] / 2)) * n[0])}; }},
        {"洗水壶{n}分钟，烧开水{n}分钟，洗茶杯{n}分钟，找茶叶{n}分钟，沏茶{n}"
         "分钟。合理安排，沏好茶至少需要{?}分钟",
         [](const V& n) { return S{amount(n[0] + std::max(n[1], n[2] + n[3]) + n[4])}; }},
        {"有{n}{t}，其中1{t}是次品（{g:轻|重}一些），用天平称，至少称{?}次能保证找出这{t}次品",
         [](const V& n) { return S{amount(weighings_for(n[0]))}; }},
        {"用天平找次品（次品轻一些），称{n}次最多能从{?}个零件中保证找出1个次品",
         [](const V& n) { return S{amount(std::pow(3, n[0]))}; }},
        {"1+3+5+…+{n}={?}",
         [](const V& n) {
             // n[0] is the last number added: 7 gives 1+3+5+7 = 16.
             double sum = 0;
             for (int k = 1; k <= n[0]; k += 2)
                 sum += k;
             return S{amount(sum)};
         }},
        {"1+2+3+…+{n}={?}",
         [](const V& n) {
             double sum = 0;
             for (int k = 1; k <= n[0]; ++k)
                 sum += k;
             return S{amount(sum)};
         }},
        {"从1开始，{n}个连续奇数的和是{?}",
         [](const V& n) {
             // Here n[0] is how many odd numbers are added, not the last of them: 4 gives 1+3+5+7
             // = 16.
             double sum = 0;
             for (int k = 0; k < n[0]; ++k)
                 sum += 2 * k + 1;
             return S{amount(sum)};
         }},
        {"用小正方形摆图形，第1个用1个，第2个用4个，第3个用9个……第{n}个用{?}个小正方形",
         [](const V& n) { return S{amount(n[0] * n[0])}; }},
        {"把{n}{t}放进{n}{t}里，总有一{t}里至少放{?}{t}",
         [](const V& n) { return S{amount(std::ceil(n[0] / n[1]))}; }},
    };
    // Joined once, after both lists above are built. Being static, it outlives the call, so the
    // reference returned stays valid.
    static const std::vector<Form> all = [&] {
        std::vector<Form> joined = forms;
        joined.insert(joined.end(), races.begin(), races.end());
        return joined;
    }();
    return all;
}

// Two-digit numbers of a set of digits: counted, and the largest and smallest, by listing
// them all.
std::string check_digits(const QuestionRecord& record) {
    std::smatch m;
    if (std::regex_match(
            record.question, m,
            std::regex("用([0-9、]+)(两|三|四)个数字，能组成\\( +\\)个没有重复数字的两位数。"))) {
        const std::vector<int> digits = digits_of(m[1]);
        const std::string said = m[2];
        // The number said in words must match the length of the list. The pattern lets through
        // only 两, 三 and 四, so what is neither of the first two is 4.
        if (static_cast<int>(digits.size()) != (said == "两" ? 2 : said == "三" ? 3 : 4))
            return "says another count of digits";
        return record.answer == std::to_string(two_digit_numbers(digits).size()) ? ""
                                                                                 : "miscounted";
    }
    if (std::regex_match(
            record.question, m,
            std::regex("用([0-9、]+)三个数字组成没有重复数字的两位数，最(大|小)的是\\( +\\)。"))) {
        // The digits 3, 0 and 7 give 30, 37, 70 and 73, so the largest is 73 and the smallest 30.
        const std::set<int> numbers = two_digit_numbers(digits_of(m[1]));
        const int expected = m[2] == "大" ? *numbers.rbegin() : *numbers.begin();
        return record.answer == std::to_string(expected) ? ""
                                                         : "expected " + std::to_string(expected);
    }
    // Tells the test that the question is of another kind, so that it goes on to the next check.
    return "no digits";
}

// At least so many balls drawn to be sure of `same` of one colour: tried by the worst draw.
std::string check_balls(const QuestionRecord& record) {
    std::smatch m;
    if (!std::regex_match(record.question, m,
                          std::regex("盒子里有(.+)([0-9])种颜色的球各10个，至少摸出\\( "
                                     "+\\)个球，才能保证有([0-9])个球颜色相同。")))
        return "no balls";
    const int colours = std::stoi(m[2]), same = std::stoi(m[3]);
    if (static_cast<int>(split(m[1], "、").size()) != colours)
        return "names another count of colours";
    // The most a draw can hold without `same` of a colour, then one more.
    int worst = 0;
    // The unluckiest draw holds same - 1 balls of each colour: for 3 colours and 2 alike that is 3
    // balls, and the fourth must repeat a colour. same is a single digit, so the 10 balls of a
    // colour are enough for such a draw.
    for (int c = 0; c < colours; ++c)
        worst += same - 1;
    return record.answer == std::to_string(worst + 1) ? ""
                                                      : "expected " + std::to_string(worst + 1);
}

TEST(PuzzleRows, EveryPuzzleHasOneAnswerFoundAgain) {
    for (const std::string& key : puzzle_keys()) {
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            for (const QuestionRecord& record : run_generator(key, seed).records) {
                const std::string& q = record.question;
                std::string why;
                // The sudoku is known by its opening words. Each later check returns its own "no
                // ..." text when the sentence is not its kind, and only that text passes the
                // question on; an empty result or a fault ends the chain.
                if (q.rfind("在4×4方格里填1～4", 0) == 0) {
                    why = check_sudoku(record);
                } else if (const std::string d = check_digits(record); d != "no digits") {
                    why = d;
                } else if (const std::string c = check_matching(record); c != "no matching") {
                    why = c;
                } else if (const std::string g = check_cage(record); g != "no cage") {
                    why = g;
                } else if (const std::string b = check_balls(record); b != "no balls") {
                    why = b;
                } else {
                    const Check check = check_against_forms(record, puzzle_forms());
                    // A question that fits no form is a failure too, or new wording would go
                    // through unchecked.
                    why = check.verdict == Verdict::no_form ? "no form" : check.why;
                }
                EXPECT_EQ(why, "") << key << ": " << q << " => " << record.answer;
            }
        }
    }
}

// The made puzzles keep 6 to 9 numbers, and count_solutions agrees with the test's search.
TEST(Sudoku, MadePuzzlesHaveOneSolutionAndTheirGivens) {
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        RandomEngine random(seed);
        const measure::Sudoku puzzle = measure::make_sudoku(random);
        // A 0 marks an empty cell, so the givens are the cells that are not 0.
        const int given = static_cast<int>(std::count_if(puzzle.givens.begin(), puzzle.givens.end(),
                                                         [](int v) { return v != 0; }));
        EXPECT_GE(given, 6);
        EXPECT_LE(given, 9);
        // solve writes into its grid, so it works on a copy and the puzzle stays as made.
        std::array<int, 16> grid = puzzle.givens;
        std::vector<std::array<int, 16>> found;
        solve(grid, 0, found);
        // ASSERT rather than EXPECT, because found[0] is read next and must exist.
        ASSERT_EQ(found.size(), 1u) << seed;
        EXPECT_EQ(found[0], puzzle.solution);
        EXPECT_EQ(puzzle.givens[puzzle.asked], 0);
    }
    // A square with two ways to finish it is seen as such.
    const measure::Grid open = {1, 2, 0, 0, 2, 1, 0, 0, 0, 0, 1, 2, 0, 0, 2, 1};
    // Each of the two empty corners takes 3 and 4 in two ways, which makes four full squares by
    // rows and columns. The 2 expected here thus says "more than one" and is not the full number.
    EXPECT_EQ(measure::count_solutions(open), 2);
}

// The sentence sheet of 鸡兔同笼 answers each kind with its measure word.
TEST(PuzzleRows, ChickensAndRabbitsAreWordProblems) {
    const Batch batch = run_generator("四年级_下册_知识运用_数学广角一鸡兔同笼_95", 3);
    EXPECT_EQ(batch.shape, SheetShape::sentence);
    for (const QuestionRecord& record : batch.records)
        EXPECT_TRUE(record.question.ends_with("？")) << record.question;
}

}  // namespace
}  // namespace qinghe::testing
