// The numbers to 10: their order (前面, 后面, 相邻, 比…大1) and their 分与合, each unit
// within its own numbers (1~5, 6和7, 8和9, 10).

#include <algorithm>

#include "generators/knowledge/exercise_forms.h"
#include "generators/knowledge/knowledge_row.h"
#include "generators/knowledge/numbers_early/early_kit.h"
#include "generators/knowledge/numbers_early/numbers_early_rows.h"

namespace qinghe::early {
namespace {

// The numbers a unit asks about (`focus_low` to `high`) and those its answers may be
// (`low` to `high`).
struct Span {
    // Field order matters, since the registrations below write a bare {low, focus_low, high}: {0,
    // 5, 7} asks about 5 to 7, yet lets a sequence start from 0.
    int low = 1, focus_low = 1, high = 5;
};

// One fact of order about a number of the unit: its text with one blank or two, and the
// answers; none reaches outside the span.
struct OrderFact {
    std::string text;
    std::vector<std::string> answers;
};

// Draws a number and a kind of fact together and starts over when the answer would leave the span.
// The span must hold at least two numbers: with low equal to high, neither direction is open and
// the loop would not end.
OrderFact order_fact(RandomEngine& random, const Span& span) {
    for (;;) {
        const int x = draw(random, span.focus_low, span.high);
        const bool up = x + 1 <= span.high, down = x - 1 >= span.low;
        // A refused kind redraws x as well, so edge numbers come up less often: in 1 to 5, x = 1
        // passes with two of the five kinds, x = 3 with all.
        switch (draw(random, 1, 5)) {
            case 1:
                if (up)
                    return {cat("比", x, "大1的数是（）"), {cat(x + 1)}};
                break;
            case 2:
                if (down)
                    return {cat("比", x, "少1的数是（）"), {cat(x - 1)}};
                break;
            case 3:
                if (down)
                    return {cat(x, "的前面一个数是（）"), {cat(x - 1)}};
                break;
            case 4:
                if (up)
                    return {cat(x, "的后面一个数是（）"), {cat(x + 1)}};
                break;
            default:
                if (up && down)
                    return {cat("与", x, "相邻的两个数是（）和（）"), {cat(x - 1), cat(x + 1)}};
        }
    }
}

// Joins the facts into one fill-in, with ； between them and a single 。 at the end, which is why
// order_fact writes its texts without closing punctuation.
Question ask_facts(const std::vector<OrderFact>& facts) {
    Content question;
    for (std::size_t i = 0; i < facts.size(); ++i) {
        const OrderFact& fact = facts[i];
        if (i > 0)
            question.text("；");
        // say_into takes an initializer_list, whose length is fixed where it is written, so one
        // and two answers need separate calls.
        if (fact.answers.size() == 1)
            say_into(question, fact.text, {fact.answers[0]});
        else
            say_into(question, fact.text, {fact.answers[0], fact.answers[1]});
    }
    question.text("。");
    return fill_in(std::move(question));
}

// 比3大1的数是（ ），4的前面一个数是（ ）。
Exercise order_fill(Span span) {
    return {"填空", 3, [span](RandomEngine& random) {
                const OrderFact first = order_fact(random, span);
                OrderFact second = order_fact(random, span);
                // Equal texts mean the same fact, so the second is redrawn until it differs. This
                // ends because facts come in pairs: whenever 比x大1 fits, x的后面 fits too, and
                // likewise below x.
                while (second.text == first.text)
                    second = order_fact(random, span);
                return ask_facts({first, second});
            }};
}

// Five numbers in a row, up or down, one or two of them left out.
Exercise sequence_fill(Span span) {
    return {"填空", 2, [span](RandomEngine& random) {
                const int length = std::min(5, span.high - span.low + 1);
                // The latest start still leaves room for the whole row: in 0 to 9 with five
                // numbers it is 5, giving 5 to 9.
                const int start = draw(random, span.low, span.high - length + 1);
                const bool up = draw(random, 0, 1) == 1;
                const int gap = draw(random, 0, length - 1);
                // The offset is 2 or 3 in a row of five, so after wrapping, the second gap is
                // neither the first nor beside it: gap 3 gives 0 or 1. Without a second gap, -1
                // matches no position.
                const int second_gap = length >= 5 && draw(random, 0, 1) == 1
                                           ? (gap + 2 + draw(random, 0, length - 4)) % length
                                           : -1;
                Content question;
                question.text("按顺序填数：");
                for (int i = 0; i < length; ++i) {
                    const int value = up ? start + i : start + length - 1 - i;
                    if (i > 0)
                        question.text("、");
                    if (i == gap || i == second_gap)
                        question.blank(cat(value), blank_width(cat(value)));
                    else
                        question.number(value);
                }
                return fill_in(std::move(question));
            }};
}

Exercise order_judge(Span span) {
    return {"判断", 1, [span](RandomEngine& random) {
                // Starting no lower than low + 1 keeps x - 1 inside the span, both as the right
                // number before and as the wrong number after.
                const int x = draw(random, std::max(span.focus_low, span.low + 1), span.high);
                const bool holds = draw(random, 0, 1) == 1;
                // The slip a child makes: the number after instead of the one before.
                if (x + 1 <= span.high && draw(random, 0, 1) == 1)
                    return judge(cat(x, "的后面一个数是", holds ? x + 1 : x - 1, "。"), holds);
                // The wrong number before x is normally x + 1; at the top of the span it becomes x
                // - 2, so 10 in {0, 8, 10} is given 8. x itself is left for a span of two numbers.
                const int wrong = x + 1 <= span.high ? x + 1 : x - 2 >= span.low ? x - 2 : x;
                return judge(cat(x, "的前面一个数是", holds ? x - 1 : wrong, "。"), holds);
            }};
}

Exercise order_choice(Span span) {
    return {"选择", 1, [span](RandomEngine& random) {
                const int x = draw(random, std::max(span.focus_low, span.low + 1), span.high);
                const bool bigger = x + 1 <= span.high && draw(random, 0, 1) == 1;
                const int right = bigger ? x + 1 : x - 1;
                // The number itself, the one on the other side, two away: those inside the unit.
                std::vector<std::string> wrong;
                // The first two candidates inside the span are kept, and none can equal `right`,
                // as choose requires. For x = 5 in 1 to 5 the right answer is 4, 6 is dropped, and
                // 5 and 3 remain.
                for (int option : {x, bigger ? x - 1 : x + 1, bigger ? x + 2 : x - 2})
                    if (option >= span.low && option <= span.high && wrong.size() < 2)
                        wrong.push_back(cat(option));
                return choose(random, cat("比", x, bigger ? "大1" : "少1", "的数是"), cat(right),
                              wrong);
            }};
}

// A number bond: the whole and one part, or the two parts.
struct Bond {
    int whole = 0, part = 0;
    int other() const { return whole - part; }
};

// `least` must be 2 or more, because a whole of 1 leaves no part to draw. Neither part is ever 0:
// for 5, `part` runs from 1 to 4.
Bond draw_bond(RandomEngine& random, int least, int most) {
    const int whole = draw(random, least, most);
    return {whole, draw(random, 1, whole - 1)};
}

// 5可以分成2和（ ） / （ ）和3组成5 / 2和3组成（ ）.
Exercise bond_fill(int least, int most) {
    return {"填空", 3, [least, most](RandomEngine& random) {
                const Bond bond = draw_bond(random, least, most);
                switch (draw(random, 1, 3)) {
                    case 1:
                        return ask(cat(bond.whole, "可以分成", bond.part, "和（）。"),
                                   {cat(bond.other())});
                    case 2:
                        return ask(cat("（）和", bond.part, "组成", bond.whole, "。"),
                                   {cat(bond.other())});
                    default:
                        return ask(cat(bond.part, "和", bond.other(), "组成（）。"),
                                   {cat(bond.whole)});
                }
            }};
}

// The bond drawn as the workbook draws it, the whole above its parts or below them.
//      5            2   3
//     / \            \ /
//    2  (  )         (  )
Exercise bond_diagram(int least, int most) {
    return {
        "填空", 2, [least, most](RandomEngine& random) {
            const Bond bond = draw_bond(random, least, most);
            Content question;
            // The spaces line up on a grid where a Chinese character takes two columns: the label
            // fills 8, three spaces put the whole at column 11, and the strokes below stand at 10
            // and 12. Changing a label means shifting the lines under it.
            if (draw(random, 0, 1) == 1) {
                const std::string answer = cat(bond.other());
                question.text(cat("分一分：   ", bond.whole)).line_break();
                question.text("          / \\").line_break();
                question.text(cat("         ", bond.part, "  ")).blank(answer, blank_width(answer));
            } else {
                const std::string answer = cat(bond.whole);
                question.text(cat("合一合：", bond.part, "   ", bond.other())).line_break();
                question.text("         \\ /").line_break();
                question.text("        ").blank(answer, blank_width(answer));
            }
            return fill_in(std::move(question));
        }};
}

Exercise bond_judge(int least, int most) {
    return {"判断", 1, [least, most](RandomEngine& random) {
                const Bond bond = draw_bond(random, least, most);
                const bool holds = draw(random, 0, 1) == 1;
                // A wrong part is one off, and one less is used only when it leaves at least 1.
                // With 5 split into 4 and 1, the false statement says 2, not 0.
                const int said = holds                                         ? bond.other()
                                 : bond.other() > 1 && draw(random, 0, 1) == 1 ? bond.other() - 1
                                                                               : bond.other() + 1;
                return judge(cat(bond.whole, "可以分成", bond.part, "和", said, "。"), holds);
            }};
}

Exercise bond_choice(int least, int most) {
    return {"选择", 1, [least, most](RandomEngine& random) {
                // A whole of 2 would allow just one wrong pair, 1和2, so wholes start at 3.
                const Bond bond = draw_bond(random, std::max(least, 3), most);
                std::vector<std::string> wrong;
                // Pairs that make one more or one less than the whole.
                for (int tries = 0; wrong.size() < 2 && tries < 50; ++tries) {
                    const int a = draw(random, 1, bond.whole - 1);
                    const int b = bond.whole - a + (draw(random, 0, 1) == 1 ? 1 : -1);
                    const std::string option = cat(a, "和", b);
                    // Drops a pair with 0, such as 4和0 for 5, and one already taken.
                    if (b >= 1 && std::find(wrong.begin(), wrong.end(), option) == wrong.end())
                        wrong.push_back(option);
                }
                return choose(random, cat("合起来是", bond.whole, "的两个数是"),
                              cat(bond.part, "和", bond.other()), wrong);
            }};
}

Exercise bond_match(int least, int most) {
    return {"连线", 1, [least, most](RandomEngine& random) {
                // Three wholes, all different: the parts on the left, the wholes on the right.
                std::vector<std::pair<std::string, std::string>> pairs;
                std::vector<int> wholes;
                // The limit stops the loop when the range holds fewer than three wholes; the
                // question then has fewer pairs.
                for (int tries = 0; wholes.size() < 3 && tries < 100; ++tries) {
                    const Bond bond = draw_bond(random, std::max(least, most - 4), most);
                    // Wholes must differ: 1和4 and 2和3 would both belong to 5, and the matching
                    // would have more than one solution.
                    if (std::find(wholes.begin(), wholes.end(), bond.whole) != wholes.end())
                        continue;
                    wholes.push_back(bond.whole);
                    pairs.emplace_back(cat(bond.part, "和", bond.other()), cat(bond.whole));
                }
                return match(random, pairs);
            }};
}

// 1~5的认识, 6和7的认识 …: order within the unit, counting, and (from 6 on) the bonds of
// the unit's numbers, from `bond_least` up (0: none).
KnowledgeRow knowing_row(Span span, int bond_least) {
    // Counting starts two below the focus but not under 1, so {0, 5, 7} counts rows of 3 to 7
    // glyphs.
    KnowledgeRow row{.exercises = {order_fill(span), sequence_fill(span),
                                   count_fill(span.high, std::max(1, span.focus_low - 2), 2)}};
    // Bonds have their own lower end: the unit of 6 and 7 asks about order from 5 on, but splits
    // only 6 and 7.
    if (bond_least > 0) {
        row.exercises.push_back(bond_fill(bond_least, span.high));
        row.exercises.push_back(bond_diagram(bond_least, span.high));
        row.exercises.push_back(bond_judge(bond_least, span.high));
    }
    row.exercises.push_back(order_judge(span));
    row.exercises.push_back(order_choice(span));
    row.exercises.push_back(count_match(span.high, 1));
    return row;
}

KnowledgeRow bond_row(int least, int most) {
    return {.exercises = {bond_fill(least, most), bond_diagram(least, most),
                          bond_judge(least, most), bond_choice(least, most),
                          bond_match(least, most)}};
}

}  // namespace

Exercise order_fill(int low, int focus_low, int high) {
    return order_fill(Span{low, focus_low, high});
}
Exercise sequence_fill(int low, int high) {
    return sequence_fill(Span{low, low, high});
}

void register_number_bond_rows(RowEntries& entries) {
    struct Serials {
        std::string_view stage;
        int one_to_five, bonds_to_five, six_seven, eight_nine, ten;
    };
    // Both stages get the same rows under their own serials: 34 in 一年级 and 30 in 学龄前 are both the
    // row for 6 and 7.
    for (const Serials& s :
         {Serials{"一年级", 25, 28, 34, 36, 38}, Serials{"学龄前", 21, 24, 30, 32, 34}})
        add_rows(entries, s.stage, "知识运用",
                 {knowledge_entry(s.one_to_five, knowing_row({1, 1, 5}, 0)),
                  knowledge_entry(s.bonds_to_five, bond_row(2, 5)),
                  knowledge_entry(s.six_seven, knowing_row({0, 5, 7}, 6)),
                  knowledge_entry(s.eight_nine, knowing_row({0, 7, 9}, 8)),
                  knowledge_entry(s.ten, knowing_row({0, 8, 10}, 10))});
}

}  // namespace qinghe::early
