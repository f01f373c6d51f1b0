// Counting with glyph rows: how many, which row has more and by how many, the order in a
// row (第几), and comparing two groups. Counts run from 1 to the unit's bound.

#include <algorithm>

#include "generators/knowledge/exercise_forms.h"
#include "generators/knowledge/knowledge_row.h"
#include "generators/knowledge/numbers_early/early_kit.h"
#include "generators/knowledge/numbers_early/numbers_early_rows.h"

namespace qinghe::early {

// 数一数：☆☆☆☆☆☆ 一共有（ ）个☆。
Exercise count_fill(int most, int least, int share) {
    // The bounds are captured by value because the lambda runs after count_fill has returned. The
    // same glyph goes into the row and the sentence, so the question names what is drawn. Both
    // ends of the range can come up: bounds of 1 and 10 give rows of one glyph up to ten.
    return {"填空", share, [most, least](RandomEngine& random) {
                const std::string_view glyph = one_of(random, kGlyphs);
                const int n = draw(random, least, most);
                Content question;
                question.text("数一数：").symbols(glyph_row(glyph, n));
                say_into(question, cat("  一共有（）个", glyph, "。"), {cat(n)});
                return fill_in(std::move(question));
            }};
}

// Two groups on two lines, each counted.
namespace {

// The two counts are drawn independently and may be equal. The glyphs come from two_glyphs and
// differ, so each blank can be told apart by the glyph named before it. The answers must stand in
// the order of the marks: a's count, then b's.
Exercise count_two(int most) {
    return {"填空", 2, [most](RandomEngine& random) {
                const auto [a, b] = two_glyphs(random);
                const int m = draw(random, 1, most), n = draw(random, 1, most);
                Content question;
                question.text("数一数：").symbols(glyph_row(a, m)).line_break();
                // Four full-width spaces take up the room of the four full-width characters in the
                // line above, so the second row starts under the first.
                question.text("　　　　").symbols(glyph_row(b, n));
                say_into(question, cat("  ", a, "有（）个，", b, "有（）个。"), {cat(m), cat(n)});
                return fill_in(std::move(question));
            }};
}

// The right count goes first into the choices, and choice is given no other sign of which one is
// right. Two different wrong counts within 2 of it follow from near_numbers.
Exercise count_choice(int most) {
    return {"选择", 1, [most](RandomEngine& random) {
                const std::string_view glyph = one_of(random, kGlyphs);
                const int n = draw(random, 1, most);
                Content stem;
                stem.symbols(glyph_row(glyph, n)).text(cat("  有几个", glyph, "？"));
                std::vector<Content> choices{Content(cat(n))};
                // The upper limit is at least 3 because near_numbers throws when it finds fewer
                // than two candidates. With n = 1 it needs both 2 and 3, which a bound of 2 would
                // not allow. For n = 10 and most = 10 it picks 8 and 9.
                for (const std::string& wrong : near_numbers(random, n, 2, 1, std::max(most, 3), 2))
                    choices.emplace_back(wrong);
                return choice(random, stem, choices);
            }};
}

// States a count that is either true or off by exactly one, so the child has to count and cannot
// judge by the look of the row.
Exercise count_judge(int most) {
    return {"判断", 1, [most](RandomEngine& random) {
                const std::string_view glyph = one_of(random, kGlyphs);
                const int n = draw(random, 1, most);
                const bool holds = draw(random, 0, 1) == 1;
                // A false count must stay believable: from 1 it goes up, since 0 would be absurd
                // beside a drawn glyph, and from most it goes down to stay in the unit's range. So
                // n = 1 gives 2, n = 10 with most = 10 gives 9, and in between a coin decides.
                const bool up = n == 1 || (n < most && draw(random, 0, 1) == 1);
                const int said = holds ? n : up ? n + 1 : n - 1;
                Content statement;
                statement.symbols(glyph_row(glyph, n)).text(cat("  有", said, "个", glyph, "。"));
                return judgement(statement, holds);
            }};
}

}  // namespace

// Pairs three glyph rows with their numbers. The range from least to most must hold at least three
// values, or the drawing loop never ends.
Exercise count_match(int most, int least) {
    return {"连线", 1, [most, least](RandomEngine& random) {
                std::vector<int> counts;
                // Repeated counts are thrown away: two rows of the same length would both fit the
                // same number, and the matching would have more than one solution. The glyphs
                // below may repeat, as only the lengths matter.
                while (counts.size() < 3) {
                    const int n = draw(random, least, most);
                    if (std::find(counts.begin(), counts.end(), n) == counts.end())
                        counts.push_back(n);
                }
                std::vector<std::pair<Content, Content>> pairs;
                for (int n : counts)
                    pairs.emplace_back(Content().symbols(glyph_row(one_of(random, kGlyphs), n)),
                                       Content(cat(n)));
                return matching(random, pairs);
            }};
}

namespace {

// One drawn pair of groups: m is the count of glyph a, printed on the upper line, and n the count
// of glyph b on the lower one.
struct TwoRows {
    std::string_view a, b;
    int m = 0, n = 0;
};

// Draws two different glyphs with a count for each. Callers that ask which row has more, or by how
// many, pass false for may_be_equal, and then both counts are drawn again until they differ. In
// that case most must be at least 2, because with 1 the counts could never differ.
TwoRows draw_two_rows(RandomEngine& random, int most, bool may_be_equal) {
    TwoRows rows;
    const auto glyphs = two_glyphs(random);
    rows.a = glyphs[0];
    rows.b = glyphs[1];
    do {
        rows.m = draw(random, 1, most);
        rows.n = draw(random, 1, most);
    } while (rows.m == rows.n && !may_be_equal);
    return rows;
}

// The two rows one above the other, so a child matches them one to one.
Content two_rows_content(const TwoRows& rows) {
    Content content;
    content.symbols(glyph_row(rows.a, rows.m)).line_break().symbols(glyph_row(rows.b, rows.n));
    return content;
}

// ○比△多（ ）个 / △比○少（ ）个.
Exercise more_fill(int most) {
    return {"填空", 3, [most](RandomEngine& random) {
                const TwoRows rows = draw_two_rows(random, most, false);
                Content question = two_rows_content(rows);
                const bool ask_more = draw(random, 0, 1) == 1;
                // The comparison picks the subject that makes the sentence true. With m = 3, n = 5
                // and ask_more set, the test is false and b comes first: b has 2 more than a. With
                // ask_more unset, a comes first: a has 2 fewer than b. Either way the answer is
                // the positive difference.
                const std::string_view first = (rows.m > rows.n) == ask_more ? rows.a : rows.b;
                const std::string_view second = first == rows.a ? rows.b : rows.a;
                const int difference = std::abs(rows.m - rows.n);
                say_into(question,
                         cat("  ", first, "比", second, ask_more ? "多" : "少", "（）个。"),
                         {cat(difference)});
                return fill_in(std::move(question));
            }};
}

// 哪一行多？（ ）多，多（ ）个。
Exercise more_which(int most) {
    return {"填空", 2, [most](RandomEngine& random) {
                const TwoRows rows = draw_two_rows(random, most, false);
                Content question = two_rows_content(rows);
                // The first blank is answered with the glyph itself, so the longer row must be
                // unique; that is why equal counts are excluded above.
                const std::string more(rows.m > rows.n ? rows.a : rows.b);
                say_into(question, "  哪一行多？（）多，多（）个。",
                         {more, cat(std::abs(rows.m - rows.n))});
                return fill_in(std::move(question));
            }};
}

// 要使两行同样多，下面一行还要画（ ）个.
Exercise more_make_equal(int most) {
    return {"填空", 1, [most](RandomEngine& random) {
                TwoRows rows = draw_two_rows(random, most, false);
                // Only the counts are swapped, not the glyphs, so the lower row b is the shorter
                // one and the sentence can name b as the one to draw. Counts of 4 and 7 become 7
                // and 4, with 3 still to draw.
                if (rows.m < rows.n)
                    std::swap(rows.m, rows.n);
                Content question = two_rows_content(rows);
                say_into(question,
                         cat("  要使", rows.b, "和", rows.a, "同样多，还要画（）个", rows.b, "。"),
                         {cat(rows.m - rows.n)});
                return fill_in(std::move(question));
            }};
}

// Equal rows are allowed here, because 同样多 is one of the three options and must sometimes be
// right. The right option is put first, and the loop adds the other two by comparing texts, which
// works since the two glyphs differ.
Exercise more_choice(int most) {
    return {"选择", 1, [most](RandomEngine& random) {
                const TwoRows rows = draw_two_rows(random, most, true);
                Content stem = two_rows_content(rows);
                stem.text("  哪种多？");
                const std::string a = cat(rows.a, "多"), b = cat(rows.b, "多"), same = "同样多";
                const std::string right = rows.m > rows.n ? a : rows.m < rows.n ? b : same;
                std::vector<Content> choices{Content(right)};
                for (const std::string& option : {a, b, same})
                    if (option != right)
                        choices.emplace_back(option);
                return choice(random, stem, choices);
            }};
}

// One of three draws gives a true statement. For rows of 6 and 4, draw 0 says the upper has 2
// more, draw 1 says the lower has 2 more, and draw 2 says the upper has 3 more. The counts must
// differ, or neither row could be called the longer one.
Exercise more_judge(int most) {
    return {"判断", 1, [most](RandomEngine& random) {
                const TwoRows rows = draw_two_rows(random, most, false);
                Content statement = two_rows_content(rows);
                const int difference = std::abs(rows.m - rows.n);
                const std::string_view more = rows.m > rows.n ? rows.a : rows.b;
                const std::string_view fewer = more == rows.a ? rows.b : rows.a;
                // The wrong statements a child makes: the other way round, or off by one.
                const int wrong = draw(random, 0, 2);
                const bool holds = wrong == 0;
                const std::string_view first = wrong == 1 ? fewer : more;
                const std::string_view second = first == more ? fewer : more;
                const int said = wrong == 2 ? difference + 1 : difference;
                statement.text(cat("  ", first, "比", second, "多", said, "个。"));
                return judgement(statement, holds);
            }};
}

// 在（ ）里填>、<或=：○○○（ ）△△△△△
Exercise compare_groups(int most) {
    return {"比大小", 3, [most](RandomEngine& random) {
                const TwoRows rows = draw_two_rows(random, most, true);
                Content question;
                // This bracket belongs to the instruction and goes in as plain text. The blank to
                // be filled is added separately, between the two rows, so it does not pass through
                // say_into.
                question.text("先数一数，再在（　）里填>、<或=：").line_break();
                question.symbols(glyph_row(rows.a, rows.m));
                const std::string sign(sign_of(rows.m, rows.n));
                question.blank(sign, blank_width(sign)).symbols(glyph_row(rows.b, rows.n));
                return fill_in(std::move(question));
            }};
}

// ○有（ ）个，△有（ ）个，（ ）比（ ）多 / 同样多 is asked by the choice.
Exercise compare_counts(int most) {
    return {"填空", 2, [most](RandomEngine& random) {
                const TwoRows rows = draw_two_rows(random, most, false);
                Content question = two_rows_content(rows);
                // The sign compares the upper count with the lower, so it must stand between them
                // in the same order. Rows of 5 and 3 fill the five blanks with 5, 3, 5, > and 3.
                const std::string sign(sign_of(rows.m, rows.n));
                say_into(question,
                         cat("  ", rows.a, "有（）个，", rows.b, "有（）个，（）（）（）。"),
                         {cat(rows.m), cat(rows.n), cat(rows.m), sign, cat(rows.n)});
                return fill_in(std::move(question));
            }};
}

// Asks for a number larger or smaller than x. It needs most to be at least 2, so that at least one
// number lies on the asked side.
Exercise compare_choice(int most) {
    return {"选择", 1, [most](RandomEngine& random) {
                const int x = draw(random, 1, most);
                // The ends force the direction: nothing in the range is smaller than 1 or larger
                // than most. For x = 3 and most = 5, asking for larger gives 4 and 5 as right
                // candidates and 1, 2 and 3 as wrong ones.
                const bool bigger = x == 1 || (x < most && draw(random, 0, 1) == 1);
                // One number on the asked side of x, the others on the other side or x itself.
                std::vector<int> right_side, wrong_side;
                for (int v = 1; v <= most; ++v)
                    ((bigger ? v > x : v < x) ? right_side : wrong_side).push_back(v);
                const int right = one_of(random, right_side);
                std::vector<std::string> wrong;
                // The target shrinks with the pool, since waiting for two different options from a
                // single number would loop forever. With x = 1 the wrong side holds just 1, and
                // the question gets two choices instead of three. The pool is never empty, because
                // x itself belongs to it.
                while (wrong.size() < std::min<std::size_t>(2, wrong_side.size())) {
                    const std::string option = cat(one_of(random, wrong_side));
                    if (std::find(wrong.begin(), wrong.end(), option) == wrong.end())
                        wrong.push_back(option);
                }
                return choose(random, cat("比", x, bigger ? "大" : "小", "的数是"), cat(right),
                              wrong);
            }};
}

// Equal numbers get a true statement of equality, so the larger-or-smaller sentence is kept for
// different numbers. There the claim holds exactly when its direction agrees with a > b: for 2 and
// 5, saying smaller is true and saying larger is false.
Exercise compare_judge(int most) {
    return {"判断", 1, [most](RandomEngine& random) {
                const int a = draw(random, 1, most), b = draw(random, 1, most);
                if (a == b)
                    return judge(cat(a, "和", b, "同样大。"), true);
                const bool say_bigger = draw(random, 0, 1) == 1;
                return judge(cat(a, "比", b, say_bigger ? "大" : "小", "。"),
                             say_bigger == (a > b));
            }};
}

// A row of one glyph with one other among them, spaced as a queue.
struct Queue {
    std::string_view crowd, odd;
    int length = 0, at = 0;  // at: from the left, 1-based
};

// Draws a queue of 4 to 10 with the odd glyph at any place, both ends included. As the two glyphs
// differ, the odd one can be found by sight.
Queue draw_queue(RandomEngine& random) {
    Queue queue;
    const auto glyphs = two_glyphs(random);
    queue.crowd = glyphs[0];
    queue.odd = glyphs[1];
    queue.length = draw(random, 4, 10);
    queue.at = draw(random, 1, queue.length);
    return queue;
}

// Turns the queue into text with one space between neighbours and none at the ends. The loop
// counts from 1 to match the 1-based place in at.
std::string queue_text(const Queue& queue) {
    std::string row;
    for (int i = 1; i <= queue.length; ++i) {
        if (i > 1)
            row.push_back(' ');
        row.append(i == queue.at ? queue.odd : queue.crowd);
    }
    return row;
}

// 从左数△排第（ ），从右数△排第（ ）。
Exercise ordinal_fill() {
    return {"填空", 3, [](RandomEngine& random) {
                const Queue queue = draw_queue(random);
                Content question;
                question.symbols(queue_text(queue));
                // The odd glyph is counted from both ends, hence the + 1. In a queue of 7 with the
                // glyph third from the left, it is fifth from the right. The other wording leaves
                // the glyph itself out: 2 on its left and 4 on its right.
                const int from_right = queue.length - queue.at + 1;
                if (draw(random, 0, 1) == 1)
                    say_into(
                        question,
                        cat("  从左数", queue.odd, "排第（），从右数", queue.odd, "排第（）。"),
                        {cat(queue.at), cat(from_right)});
                else
                    say_into(question, cat("  ", queue.odd, "的左边有（）个，右边有（）个。"),
                             {cat(queue.at - 1), cat(queue.length - queue.at)});
                return fill_in(std::move(question));
            }};
}

// 从左数第3个是（ ）: a row of mixed glyphs.
Exercise ordinal_pick() {
    return {"填空", 2, [](RandomEngine& random) {
                const int length = draw(random, 5, 9);
                std::vector<std::string_view> row;
                for (int i = 0; i < length; ++i)
                    row.push_back(one_of(random, kGlyphs));
                std::string printed;
                for (int i = 0; i < length; ++i)
                    printed.append(i > 0 ? " " : "").append(row[i]);
                // The first and last places are left out, so the child has to count and not just
                // name an end.
                const int k = draw(random, 2, length - 1);
                const bool left = draw(random, 0, 1) == 1;
                Content question;
                question.symbols(printed);
                // k is 1-based while row starts at 0. In a row of 5, the second from the left is
                // row[1] and the second from the right is row[3]. Glyphs may repeat in the row,
                // since the question asks for the one at a given place.
                say_into(question, cat("  从", left ? "左" : "右", "数，第", k, "个是（）。"),
                         {std::string(left ? row[k - 1] : row[length - k])});
                return fill_in(std::move(question));
            }};
}

// A queue of children: before and after, or the places counted from both ends.
Exercise ordinal_queue() {
    return {"填空", 2, [](RandomEngine& random) {
                const int form = draw(random, 1, 3);
                const int total = draw(random, 4, 10);
                // The child is never first or last, so each wording has somebody in front and
                // somebody behind.
                const int place = draw(random, 2, total - 1);
                const int behind = total - place;
                // With a total of 7 and place 3, there are 4 behind. The first form adds 2 + 4 + 1
                // for the child himself, the second takes 3 + 5 - 1 because he is counted from
                // both ends, and the third gives the total and asks for the 5.
                if (form == 1)
                    return ask(cat("小朋友排成一队，小明前面有", place - 1, "人，后面有", behind,
                                   "人，这一队一共有（）人。"),
                               {cat(total)});
                if (form == 2)
                    return ask(cat("小朋友排成一队，从前往后数小明排第", place, "，从后往前数排第",
                                   behind + 1, "，这一队一共有（）人。"),
                               {cat(total)});
                return ask(cat(total, "个小朋友排成一队，从前往后数小明排第", place,
                               "，从后往前数小明排第（）。"),
                           {cat(behind + 1)});
            }};
}

Exercise ordinal_choice() {
    return {"选择", 1, [](RandomEngine& random) {
                Queue queue = draw_queue(random);
                // In the exact middle both counts agree, as for place 3 of 5, and the count from
                // the wrong end would repeat the right answer. The place is drawn again until they
                // differ.
                while (queue.length - queue.at + 1 == queue.at)
                    queue.at = draw(random, 1, queue.length);
                Content stem;
                stem.symbols(queue_text(queue)).text(cat("  从右数，", queue.odd, "排第几？"));
                const int right = queue.length - queue.at + 1;
                std::vector<Content> choices{Content(cat("第", right))};
                // The count from the wrong end, and one more.
                choices.emplace_back(cat("第", queue.at));
                // The third option is one above the right place, or one below when that would
                // repeat the count from the left. A queue of 6 with the glyph fourth gives right
                // 3, wrong 4 and then 2. If the number falls outside the queue, it is left out and
                // two choices remain.
                const int third = right + 1 != queue.at ? right + 1 : right - 1;
                if (third >= 1 && third <= queue.length && third != queue.at && third != right)
                    choices.emplace_back(cat("第", third));
                return choice(random, stem, choices);
            }};
}

// A false statement uses the place counted from the other end. In the middle that would be true as
// well, so one is added: the third of 5 is said to be the fourth.
Exercise ordinal_judge() {
    return {"判断", 1, [](RandomEngine& random) {
                const Queue queue = draw_queue(random);
                Content statement;
                statement.symbols(queue_text(queue));
                const bool from_left = draw(random, 0, 1) == 1;
                const int place = from_left ? queue.at : queue.length - queue.at + 1;
                const bool holds = draw(random, 0, 1) == 1;
                const int other = queue.length - place + 1;
                const int said = holds ? place : (other != place ? other : place + 1);
                statement.text(
                    cat("  从", from_left ? "左" : "右", "数，", queue.odd, "排第", said, "。"));
                return judgement(statement, holds);
            }};
}

}  // namespace

// Four different numbers put in order: （ ）<（ ）<（ ）<（ ）.
Exercise order_four(int least, int most, int share) {
    return {"填空", share, [least, most](RandomEngine& random) {
                std::vector<int> numbers;
                // Repeats are rejected because the signs between the blanks are strict. The range
                // must hold at least four values for the loop to end; the comparing unit passes 1
                // to 5.
                while (numbers.size() < 4) {
                    const int n = draw(random, least, most);
                    if (std::find(numbers.begin(), numbers.end(), n) == numbers.end())
                        numbers.push_back(n);
                }
                // The drawn order is kept for the question, and the sorted copy supplies the
                // answers. Direction, wording and sign all follow from rising, so they cannot
                // disagree.
                std::vector<int> sorted = numbers;
                const bool rising = draw(random, 0, 1) == 1;
                std::sort(sorted.begin(), sorted.end());
                if (!rising)
                    std::reverse(sorted.begin(), sorted.end());
                const std::string_view sign = rising ? "<" : ">";
                return ask(cat("把", numbers[0], "、", numbers[1], "、", numbers[2], "、",
                               numbers[3], rising ? "按从小到大" : "按从大到小", "的顺序排列：（）",
                               sign, "（）", sign, "（）", sign, "（）"),
                           {cat(sorted[0]), cat(sorted[1]), cat(sorted[2]), cat(sorted[3])});
            }};
}

namespace {

KnowledgeRow counting_row(int most) {
    return {.exercises = {count_fill(most, 1, 3), count_two(most), count_judge(most),
                          count_choice(most), count_match(most, 1)}};
}

KnowledgeRow more_row(int most) {
    return {.exercises = {more_fill(most), more_which(most), more_make_equal(most),
                          more_judge(most), more_choice(most)}};
}

// The pre-number unit: counting and comparing.
KnowledgeRow ready_row(int most) {
    return {.exercises = {count_fill(most, 1, 3), more_which(most), more_fill(most),
                          count_judge(most), more_choice(most), count_match(most, 1)}};
}

// The bound must be at least 4, as order_four needs four different numbers starting from 1.
KnowledgeRow compare_row(int most) {
    return {.exercises = {compare_groups(most), compare_counts(most), order_four(1, most, 1),
                          compare_judge(most), compare_choice(most)}};
}

// Takes no bound: these exercises draw their own lengths, none above 10.
KnowledgeRow ordinal_row() {
    return {.exercises = {ordinal_fill(), ordinal_pick(), ordinal_queue(), ordinal_judge(),
                          ordinal_choice()}};
}

}  // namespace

// Adds the same five units to each stage under that stage's own serials. The exercises are built
// afresh for each stage. Comparing stays within 5, while counting, more and ready go up to 10.
void register_counting_rows(RowEntries& entries) {
    // The same units in both stages; 学龄前 counts the same groups of up to ten.
    struct Serials {
        std::string_view stage;
        // The order of these fields must match the positional values in the list below: for 一年级,
        // 19 is counting and 27 is ordinal.
        int counting, more, ready, compare, ordinal;
    };
    for (const Serials& s :
         {Serials{"一年级", 19, 20, 21, 26, 27}, Serials{"学龄前", 15, 16, 17, 22, 23}})
        add_rows(
            entries, s.stage, "知识运用",
            {knowledge_entry(s.counting, counting_row(10)), knowledge_entry(s.more, more_row(10)),
             knowledge_entry(s.ready, ready_row(10)), knowledge_entry(s.compare, compare_row(5)),
             knowledge_entry(s.ordinal, ordinal_row())});
}

}  // namespace qinghe::early
