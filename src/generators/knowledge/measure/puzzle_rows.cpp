// The 数学广角 puzzles, each with one answer: arrangements and combinations counted, 4×4 数独
// with one solution, 集合, 搭配, 沏茶 and 烙饼, 鸡兔同笼, 找次品, 数与形 and 鸽巢.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "generators/knowledge/exercise_forms.h"
#include "generators/knowledge/measure/measure_kit.h"
#include "generators/knowledge/measure/measure_rows.h"
#include "generators/knowledge/measure/sudoku.h"

namespace qinghe::measure {

namespace {

int draw(RandomEngine& random, int low, int high) {
    return random_between(random, low, high);
}

// Different digits, in a drawn order.
std::vector<int> drawn_digits(RandomEngine& random, int count, bool with_zero) {
    // Returns the digits in ascending order, whatever order they were drawn in, and
    // largest_two_digit indexes by that order. The count must stay at 9 or below, since after the
    // first draw there are just the nine digits 1 to 9 to choose from.
    std::vector<int> digits;
    while (static_cast<int>(digits.size()) < count) {
        // Zero can come up on the first draw alone, so with_zero allows a 0 but does not promise
        // one. Later draws run from 1 to 9, and a repeated digit is dropped and drawn again.
        const int digit = draw(random, with_zero && digits.empty() ? 0 : 1, 9);
        if (std::find(digits.begin(), digits.end(), digit) == digits.end())
            digits.push_back(digit);
    }
    // Sorting puts a 0, if there is one, at index 0. The smallest-number case in largest_two_digit
    // looks for it there and nowhere else.
    std::sort(digits.begin(), digits.end());
    return digits;
}

// Puts the separator before each digit but the first, so 2, 5, 8 becomes 2、5、8 and an empty list
// gives an empty string.
std::string digit_list(const std::vector<int>& digits) {
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i)
        text += (i ? "、" : "") + num(digits[i]);
    return text;
}

// Two-digit numbers of different digits of a set: none starts with 0.
int two_digit_numbers(const std::vector<int>& digits) {
    // Tries each ordered pair and adds 1 when the bool holds. Digits 3, 5, 8 give 3 × 2 = 6
    // numbers; 0, 3, 5 give 4, namely 30, 35, 50 and 53. It compares values, not positions, so the
    // digits passed in have to be distinct.
    int count = 0;
    for (int tens : digits)
        for (int ones : digits)
            count += tens != ones && tens != 0;
    return count;
}

// most_digits must be 2 to 4, because the wording below knows just 两, 三 and 四 and would call any
// larger count 四. The answer comes from counting in two_digit_numbers, so a drawn 0 needs no
// formula of its own.
Question digit_arrangements(RandomEngine& random, int most_digits) {
    const int count = draw(random, 2, most_digits);
    // Two digits never include 0: a pair such as 0 and 5 could form the single number 50, which
    // leaves nothing to arrange.
    const bool with_zero = count > 2 && coin(random);
    const std::vector<int> digits = drawn_digits(random, count, with_zero);
    Content question("用" + digit_list(digits) +
                     (count == 2   ? "两"
                      : count == 3 ? "三"
                                   : "四") +
                     "个数字，能组成");
    gap(question, num(two_digit_numbers(digits))).text("个没有重复数字的两位数。");
    return fill_in(std::move(question));
}

// Relies on the ascending order from drawn_digits, where digits[2] is the greatest and digits[0]
// the least.
Question largest_two_digit(RandomEngine& random) {
    const bool with_zero = coin(random);
    const std::vector<int> digits = drawn_digits(random, 3, with_zero);
    const bool largest = coin(random);
    // The largest number takes the two greatest digits, so 2, 5, 8 gives 85.
    const int high = digits[2] * 10 + digits[1];
    // A number cannot start with 0, so when the least digit is 0 the next one becomes the tens and
    // 0 the ones: 0, 3, 7 gives 30. Without a 0 the two least digits are used in order: 2, 5, 8
    // gives 25.
    const int low = (digits[0] == 0 ? digits[1] * 10 : digits[0] * 10 + digits[1]);
    Content question("用" + digit_list(digits) + "三个数字组成没有重复数字的两位数，" +
                     (largest ? "最大的是" : "最小的是"));
    gap(question, num(largest ? high : low)).text("。");
    return fill_in(std::move(question));
}

// Each two of n people shake hands (or play) once.
Question handshakes(RandomEngine& random, int most) {
    // Both wordings below count unordered pairs, n(n − 1)/2. With 5 people each meets 4 others,
    // and 20 is halved to 10 because every handshake was counted from both sides. One of n and n −
    // 1 is even, so the halving is exact.
    const int people = draw(random, 3, most);
    if (coin(random)) {
        Content question(num(people) + "个小朋友见面，每两人握一次手，一共要握");
        gap(question, num(people * (people - 1) / 2)).text("次手。");
        return fill_in(std::move(question));
    }
    Content question(num(people) + "支球队进行比赛，每两支球队都要赛一场，一共要赛");
    gap(question, num(people * (people - 1) / 2)).text("场。");
    return fill_in(std::move(question));
}

// Two or three things in a row, in every order.
// Two or three things in a row, in every order.
Question photo_orders(RandomEngine& random) {
    struct Row {
        std::string_view things, ways;
    };
    // Each text starts with its measure word, since the drawn count is put straight in front of
    // it. The second part closes the sentence after the blank.
    static constexpr Row kRows[] = {{"个小朋友排成一排照相，有", "种不同的排法。"},
                                    {"本不同的书排成一排放在书架上，有", "种不同的放法。"},
                                    {"面不同颜色的小旗排成一排，有", "种不同的排法。"}};
    const Row& row = pick(random, kRows);
    // The count has to stay 2 or 3, because the answer below is a choice between 2! = 2 and 3! = 6
    // and not a computed factorial.
    const int count = draw(random, 2, 3);
    Content question(num(count) + std::string(row.things));
    gap(question, num(count == 2 ? 2 : 6)).text(row.ways);
    return fill_in(std::move(question));
}

// ---- 推理 ----

Question sudoku_cell(RandomEngine& random) {
    // make_sudoku supplies the grid, its solution and the cell to ask about. The grid is printed
    // from givens and the answer read from solution, both as 16 values row after row.
    const Sudoku puzzle = make_sudoku(random);
    const std::size_t cell = puzzle.asked;
    Content question("在4×4方格里填1～4，每行、每列都不重复：");
    for (std::size_t row = 0; row < 4; ++row) {
        question.line_break().text("第" + num(static_cast<int>(row) + 1) + "行");
        for (std::size_t col = 0; col < 4; ++col) {
            // A given of 0 marks an empty cell and prints as □. Cell (row, col) sits at index row
            // × 4 + col.
            const int value = puzzle.givens[row * 4 + col];
            question.text(" " + (value == 0 ? std::string("□") : num(value)));
        }
    }
    // Turns the index back into places counted from 1: cell 6 is 6 / 4 + 1 = row 2 and 6 % 4 + 1 =
    // place 3. The pupil needs to write just this one cell, even when more are empty.
    question.line_break().text("第" + num(static_cast<int>(cell / 4) + 1) + "行第" +
                               num(static_cast<int>(cell % 4) + 1) + "格填");
    gap(question, num(puzzle.solution[cell])).text("。");
    return fill_in(std::move(question));
}

// Three children and three things; two clues leave one way to match them.
Question who_has_what(RandomEngine& random) {
    // The order of the children matters: the clues speak of child 0 and child 1, and the question
    // asks about child 2.
    static constexpr std::string_view kChildren[] = {"小红", "小明", "小军"};
    static constexpr std::array<std::array<std::string_view, 3>, 3> kThings = {
        {{"语文书", "数学书", "英语书"}, {"苹果", "香蕉", "梨"}, {"跳绳", "踢毽子", "跑步"}}};
    // All three things come from one theme, so the answer cannot be told from the kind of thing.
    const auto& things = kThings[random_index(random, 3)];
    // The loop below shuffles these indices from the back, swapping each place with one at or
    // before it, so has stays a permutation and no two children share a thing. If it ends as 2, 0,
    // 1 with the books, 小红 has 英语书, 小明 has 语文书 and 小军 has 数学书; the clues then rule out 语文书 and 数学书
    // for 小红, and 数学书 for 小明.
    std::array<std::size_t, 3> has = {0, 1, 2};  // child i has things[has[i]]
    for (std::size_t i = 3; i > 1; --i)
        std::swap(has[i - 1], has[random_index(random, static_cast<std::uint32_t>(i))]);
    // Clue one: child 0 has neither of the two others' things; clue two: child 1 has not
    // child 2's thing. Together they leave one matching.
    Content question(std::string(kChildren[0]) + "、" + std::string(kChildren[1]) + "、" +
                     std::string(kChildren[2]) + "分别拿着" + std::string(things[0]) + "、" +
                     std::string(things[1]) + "、" + std::string(things[2]) + "中的一样。" +
                     std::string(kChildren[0]) + "拿的不是" + std::string(things[has[1]]) +
                     "，也不是" + std::string(things[has[2]]) + "；" + std::string(kChildren[1]) +
                     "拿的不是" + std::string(things[has[2]]) + "。" + std::string(kChildren[2]) +
                     "拿的是");
    gap(question, things[has[2]]).text("。");
    return fill_in(std::move(question));
}

// ---- 集合 ----

Question two_sets(RandomEngine& random) {
    // Each group is built on top of the overlap, so it has at least 2 members who do nothing else,
    // and the overlap can never exceed a group. The union is at most 10 + 20 + 20 = 50. The
    // declarators run in order, and a and b need both to be set first.
    const int both = draw(random, 2, 10), a = both + draw(random, 2, 20),
              b = both + draw(random, 2, 20);
    static constexpr std::array<std::string_view, 2> kPairs[] = {
        {"跳绳", "踢毽子"}, {"美术小组", "音乐小组"}, {"语文竞赛", "数学竞赛"}, {"跑步", "跳远"}};
    const auto& pair = pick(random, kPairs);
    const std::string x(pair[0]), y(pair[1]);
    Content question("三（1）班参加" + x + "的有" + num(a) + "人，参加" + y + "的有" + num(b) +
                     "人，");
    // The same three numbers are asked from three sides. With 10 in the first group, 8 in the
    // second and 3 in both, the union is 10 + 8 − 3 = 15, the overlap 3, and those in the first
    // group alone 10 − 3 = 7.
    switch (random_index(random, 3)) {
        case 0:
            question.text("两项都参加的有" + num(both) + "人，参加这两项的一共有");
            gap(question, num(a + b - both)).text("人。");
            break;
        case 1:
            question.text("参加这两项的一共有" + num(a + b - both) + "人，两项都参加的有");
            gap(question, num(both)).text("人。");
            break;
        default:
            question.text("两项都参加的有" + num(both) + "人，只参加" + x + "的有");
            gap(question, num(a - both)).text("人。");
    }
    return fill_in(std::move(question));
}

// ---- 搭配 ----

Question outfits(RandomEngine& random) {
    // Both stories are one multiplication, as any first choice goes with any second: 3 tops and 2
    // pairs of trousers give 6 outfits, just as 3 roads followed by 2 roads give 6 routes.
    const int tops = draw(random, 2, 5), bottoms = draw(random, 2, 4);
    if (coin(random)) {
        Content question("有" + num(tops) + "件上衣和" + num(bottoms) + "条裤子，一共有");
        gap(question, num(tops * bottoms)).text("种不同的穿法。");
        return fill_in(std::move(question));
    }
    Content question("从学校到公园有" + num(tops) + "条路，从公园到少年宫有" + num(bottoms) +
                     "条路，从学校经过公园到少年宫一共有");
    gap(question, num(tops * bottoms)).text("种不同的走法。");
    return fill_in(std::move(question));
}

// ---- 沏茶, 烙饼, 赛马 ----

// Cakes of two sides in a pan of two: one cake takes two turns, more take one turn each.
Question pancakes(RandomEngine& random) {
    // n cakes have 2n sides and a turn bakes 2 of them, so n turns are enough once n is at least
    // 2. Three cakes at 3 minutes a side take 9 minutes by changing cakes between turns. A lone
    // cake still needs its two sides one after the other, hence the separate case: 6 minutes and
    // not 3.
    const int cakes = draw(random, 1, 9), minutes = draw(random, 2, 5);
    Content question("一个锅每次最多能烙2张饼，每面要烙" + num(minutes) + "分钟，烙" + num(cakes) +
                     "张饼至少需要");
    gap(question, num(cakes == 1 ? 2 * minutes : cakes * minutes)).text("分钟。");
    return fill_in(std::move(question));
}

// Washing the cups and fetching the tea are done while the water boils.
Question making_tea(RandomEngine& random) {
    // Boiling takes at least 6 minutes, while cups and tea together take at most 3 + 2 = 5, so
    // they fit into the wait. The answer below leaves them out and counts on this; changed ranges
    // must keep boil no shorter than cups plus tea.
    const int kettle = draw(random, 1, 2), boil = draw(random, 6, 12), cups = draw(random, 1, 3),
              tea = draw(random, 1, 2), brew = 1;
    Content question("洗水壶" + num(kettle) + "分钟，烧开水" + num(boil) + "分钟，洗茶杯" +
                     num(cups) + "分钟，找茶叶" + num(tea) + "分钟，沏茶" + num(brew) +
                     "分钟。合理安排，沏好茶至少需要");
    // Washing the kettle, boiling and brewing must follow one another: 1 + 8 + 1 = 10 minutes,
    // whatever was drawn for cups and tea.
    gap(question, num(kettle + boil + brew)).text("分钟。");
    return fill_in(std::move(question));
}

// 田忌赛马: the race told once, three things asked of it.
#define QINGHE_HORSES                                                                                                                            \
    "田忌和齐王各有上、中、下三匹马，同等级的马中齐王的都比田忌的快，但田忌的上马比齐王的中马快，" \
    "田忌的中马比齐王的下马快。"
// Braces mark the words to be filled in. The macro is pasted in as a string literal, so each entry
// becomes one constant text that opens with the same story. The answers hang together: the lower
// horse is given up to 齐王's best, and the other two each beat the horse one grade below, which
// makes 2 wins.
constexpr std::string_view kHorseRaces[] = {
    QINGHE_HORSES "比三场，田忌最多能赢{2}场。",
    QINGHE_HORSES "田忌要赢，应该用下马对齐王的{上}马。",
    QINGHE_HORSES "田忌要赢，应该用上马对齐王的{中}马，用中马对齐王的{下}马。",
};
#undef QINGHE_HORSES

// A sheet's few 田忌赛马 questions among the tea: the race is one story, told three ways.
Question making_tea_or_racing(RandomEngine& random) {
    // One value in six leads to a race question; the other five give a tea question with fresh
    // numbers.
    if (random_index(random, 6) == 0)
        return fill_in_marked(pick(random, kHorseRaces));
    return making_tea(random);
}

// ---- 鸡兔同笼 ----

struct Pair {
    // first is the kind with fewer feet or wheels, and first_feet belongs to it. The two foot
    // counts of a row must differ, or the totals would fit many answers.
    std::string_view cage, first, second, measure, feet;
    int first_feet, second_feet;
};
// The feet text also steers the wording: a row with 脚 is told as animals with 头, any other row as
// vehicles counted by measure.
constexpr Pair kPairs[] = {
    {"鸡兔同笼", "鸡", "兔", "只", "脚", 2, 4},
    {"龟鹤同池", "鹤", "龟", "只", "脚", 2, 4},
    {"停车场里停着自行车和三轮车", "自行车", "三轮车", "辆", "轮子", 2, 3},
    {"停车场里停着小汽车和摩托车", "摩托车", "小汽车", "辆", "轮子", 2, 4},
};

// Draws the answer first and works out the totals from it, so a whole solution with at least one
// of each kind exists. For 3 chickens and 5 rabbits the text says 8 heads and 3 × 2 + 5 × 4 = 26
// feet; solving back, (26 − 8 × 2) / 2 = 5 rabbits.
Question chickens_and_rabbits(RandomEngine& random) {
    const Pair& pair = pick(random, kPairs);
    const int a = draw(random, 1, 20), b = draw(random, 1, 20);
    const bool animals = pair.feet == "脚";
    const std::string heads = animals ? "个头" : std::string(pair.measure);
    Content question(std::string(pair.cage) + "，" +
                     (animals ? "有" + num(a + b) + "个头，"
                              : "一共" + num(a + b) + std::string(pair.measure) + "，") +
                     num(a * pair.first_feet + b * pair.second_feet) + (animals ? "只" : "个") +
                     std::string(pair.feet) + "。" + std::string(pair.first) + "和" +
                     std::string(pair.second) + "各有多少" + std::string(pair.measure) + "？");
    // The answer names both kinds with their numbers, so it is written as a text of its own and
    // not as a gap inside the question.
    Question q;
    q.question = std::move(question);
    q.answer.text(std::string(pair.first) + num(a) + std::string(pair.measure) + "，" +
                  std::string(pair.second) + num(b) + std::string(pair.measure));
    (void)heads;
    return q;
}

// ---- 找次品 ----

int weighings(int items) {
    // Counts how often 3 must be multiplied to reach items, since one weighing separates three
    // groups: left pan, right pan and set aside. 9 items need 2 weighings, 10 need 3 and 81 need
    // 4; a single item needs none.
    int times = 0;
    for (int reach = 1; reach < items; reach *= 3)
        ++times;
    return times;
}

Question odd_one_out(RandomEngine& random) {
    if (coin(random)) {
        struct Things {
            std::string_view name, measure;
        };
        static constexpr Things kThings[] = {
            {"瓶钙片", "瓶"}, {"个零件", "个"}, {"盒饼干", "盒"}, {"个乒乓球", "个"}};
        const Things& things = pick(random, kThings);
        const int items = draw(random, 3, 81);
        // Saying whether the odd one is lighter or heavier is needed for the answer: only then
        // does a tilted balance point to a single group.
        Content question("有" + num(items) + std::string(things.name) + "，其中1" +
                         std::string(things.measure) + "是次品（" + (coin(random) ? "轻" : "重") +
                         "一些），用天平称，至少称");
        gap(question, num(weighings(items)))
            .text("次能保证找出这" + std::string(things.measure) + "次品。");
        return fill_in(std::move(question));
    }
    // Asks the reverse of weighings: the greatest number that a given count of weighings can
    // handle, which is 3 to that power. The results are 3, 9, 27 and 81.
    const int times = draw(random, 1, 4);
    int most = 1;
    for (int i = 0; i < times; ++i)
        most *= 3;
    Content question("用天平找次品（次品轻一些），称" + num(times) + "次最多能从");
    gap(question, num(most)).text("个零件中保证找出1个次品。");
    return fill_in(std::move(question));
}

// ---- 数与形 ----

Question odd_sums(RandomEngine& random) {
    const int count = draw(random, 3, 30);
    Content question;
    // The first n odd numbers add up to n², and the last of them is 2n − 1: 1+3+5+…+9 has 5 terms
    // and gives 25. The default case asks the same sum in words.
    switch (random_index(random, 3)) {
        case 0:
            question.text("1+3+5+…+" + num(2 * count - 1) + "=");
            gap(question, num(count * count)).text("。");
            break;
        case 1:
            // Here the last term is count + 20, from 23 to 50, so the sum is n(n + 1)/2: up to 23
            // it is 23 × 24 / 2 = 276. One of two neighbouring numbers is even, so nothing is lost
            // in the division.
            question.text("1+2+3+…+" + num(count + 20) + "=");
            gap(question, num((count + 20) * (count + 21) / 2)).text("。");
            break;
        default:
            question.text("从1开始，" + num(count) + "个连续奇数的和是");
            gap(question, num(count * count)).text("。");
    }
    return fill_in(std::move(question));
}

Question squares_in_a_pattern(RandomEngine& random) {
    // Starts at 4 because the text already gives away the first three figures. The nth figure is a
    // square of side n, so the 6th takes 36.
    const int n = draw(random, 4, 20);
    Content question("用小正方形摆图形，第1个用1个，第2个用4个，第3个用9个……第" + num(n) + "个用");
    gap(question, num(n * n)).text("个小正方形。");
    return fill_in(std::move(question));
}

// ---- 鸽巢 ----

Question pigeonholes(RandomEngine& random) {
    // Serves as the number of containers in one branch and of colours in the other, so it must not
    // exceed the six entries of kColours.
    const int boxes = draw(random, 2, 6);
    if (coin(random)) {
        struct Put {
            std::string_view things, unit, boxes, box;
        };
        static constexpr Put kPuts[] = {{"支铅笔", "支", "个笔筒", "个笔筒"},
                                        {"个苹果", "个", "个盘子", "个盘子"},
                                        {"本书", "本", "个抽屉", "个抽屉"}};
        const Put& put = pick(random, kPuts);
        // There is at least one thing more than there are boxes, which makes the answer 2 or more;
        // the upper end keeps it at 5 or less.
        const int things = draw(random, boxes + 1, boxes * 5);
        Content question("把" + num(things) + std::string(put.things) + "放进" + num(boxes) +
                         std::string(put.boxes) + "里，总有一" + std::string(put.box) + "里至少放");
        // Division rounded up: 7 pencils in 3 holders give (7 + 3 − 1) / 3 = 3, because 2 in each
        // would hold just 6.
        gap(question, num((things + boxes - 1) / boxes)).text(std::string(put.unit) + "。");
        return fill_in(std::move(question));
    }
    static constexpr std::string_view kColours[] = {"红", "黄", "蓝", "绿", "白", "黑"};
    std::string colours;
    for (int i = 0; i < boxes; ++i)
        colours += (i ? "、" : "") + std::string(kColours[i]);
    const int same = draw(random, 2, 3);
    Content question("盒子里有" + colours + num(boxes) + "种颜色的球各10个，至少摸出");
    // In the worst case same − 1 balls of each colour come out first, and one more must complete a
    // colour. With 4 colours and 3 alike that is 4 × 2 + 1 = 9. Ten balls of each colour are
    // enough for that worst case to happen.
    gap(question, num(boxes * (same - 1) + 1))
        .text("个球，才能保证有" + num(same) + "个球颜色相同。");
    return fill_in(std::move(question));
}

}  // namespace

// Ties each puzzle to its grade and entry number. A generator that takes just the random engine is
// named directly; one with an upper limit is wrapped in a lambda that fixes the limit, which is
// how grades share code.
void add_puzzle_rows(RowEntries& entries) {
    add_rows(
        entries, "二年级", "知识运用",
        {
            knowledge_entry(
                52, {.exercises = {{"填空", 2,
                                    [](RandomEngine& r) { return digit_arrangements(r, 3); }},
                                   {"填空", 1, largest_two_digit},
                                   {"填空", 1, [](RandomEngine& r) { return handshakes(r, 5); }},
                                   {"填空", 1, photo_orders}}}),
            knowledge_entry(86,
                            {.exercises = {{"填空", 3, sudoku_cell}, {"填空", 1, who_has_what}}}),
        });
    // Reuses two second-grade puzzles with wider limits: up to 4 digits in place of 3, and up to 8
    // people in place of 5.
    add_rows(
        entries, "三年级", "知识运用",
        {
            knowledge_entry(50, {.exercises = {{"填空", 1, two_sets}}}),
            knowledge_entry(
                101,
                {.exercises = {{"填空", 2, outfits},
                               {"填空", 1,
                                [](RandomEngine& r) { return digit_arrangements(r, 4); }},
                               {"填空", 1, [](RandomEngine& r) { return handshakes(r, 8); }}}}),
        });
    // Entry 95 asks for a sentence-shaped sheet, as chickens_and_rabbits returns a worded problem
    // with a separate answer and no blank.
    add_rows(entries, "四年级", "知识运用",
             {
                 knowledge_entry(
                     44, {.exercises = {{"填空", 3, pancakes}, {"填空", 3, making_tea_or_racing}}}),
                 knowledge_entry(95, {.exercises = {{"解决问题", 1, chickens_and_rabbits}},
                                      .shape = SheetShape::sentence}),
             });
    add_rows(entries, "五年级", "知识运用",
             {knowledge_entry(68, {.exercises = {{"填空", 1, odd_one_out}}})});
    add_rows(entries, "六年级", "知识运用",
             {
                 knowledge_entry(
                     40, {.exercises = {{"填空", 3, odd_sums}, {"填空", 1, squares_in_a_pattern}}}),
                 knowledge_entry(61, {.exercises = {{"填空", 1, pigeonholes}}}),
             });
}

}  // namespace qinghe::measure
