// The rows read off a picture: over many seeded sheets, every answer is read again from the
// figure's own parameters by this test (the clock's hands, the notes and coins, the chart's
// values), every kind of exercise appears, and no sheet repeats a question.
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/content_text.h"
#include "support/batch_capture.h"

namespace qinghe {
namespace {

using testing::run_generator;

// The parameters stay a list of pairs because their order and repeats matter: a money figure can
// name several notes, and the line chart is read by position.
struct Figure {
    std::string kind;
    std::vector<std::pair<std::string, long long>> parameters;
    // Gives the first match, or `otherwise` if the name is missing. The clock check passes 1 for
    // "hands", so a clock that does not mention them counts as having them drawn.
    long long get(const std::string& name, long long otherwise = 0) const {
        for (const auto& [n, v] : parameters)
            if (n == name)
                return v;
        return otherwise;
    }
};

struct Read {
    std::string text;  // the question's words
    std::vector<std::string> blanks;
    std::vector<Figure> figures;
};

// Flattens the parts in order. Blank answers are kept apart from the words, and figures leave no
// trace in them, so searches in the text see only what the question says.
Read read(const Content& content) {
    Read out;
    for (const Part& part : content) {
        switch (part.kind) {
            case PartKind::blank:
                out.blanks.emplace_back(part.answer);
                out.text += "( )";
                break;
            // The braces give `figure` its own scope; without them the jump to `default` would
            // cross its initialisation and not compile.
            case PartKind::figure: {
                Figure figure{std::string(part.text), {}};
                for (const FigureParameter& p : part.parameters)
                    figure.parameters.emplace_back(std::string(p.name), p.value);
                out.figures.push_back(figure);
                break;
            }
            default:
                // A comparison box becomes "□" in the words, and the money check finds these
                // questions by that sign.
                out.text +=
                    one_line_text(Content(part.kind == PartKind::compare ? "□" : part.text));
                break;
        }
    }
    return out;
}

// Splits at anything that is not a digit, so "3元5角" gives 3 and 5. The units are lost, and callers
// that need them search the text again.
std::vector<long long> numbers_in(const std::string& text) {
    std::vector<long long> numbers;
    const std::regex number("[0-9]+");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number);
         it != std::sregex_iterator(); ++it)
        numbers.push_back(std::stoll(it->str()));
    return numbers;
}

// Runs `check` on every question of 30 seeded sheets of the row and returns which leads
// ("判断：", "选择：", …) were seen.
template <typename Check>
std::set<std::string> each_question(const std::string& key, Check check) {
    std::set<std::string> leads;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        const Batch batch = run_generator(key, seed);
        EXPECT_EQ(batch.records.size(), 20u) << key;
        EXPECT_EQ(batch.shape, SheetShape::fill_in);
        std::set<std::string> seen;
        for (const QuestionRecord& record : batch.records) {
            EXPECT_TRUE(seen.insert(content_key(record.content)).second)
                << key << " " << record.question;
            const Read q = read(record.content);
            const Read a = read(record.answer_content);
            // A lead counts wherever it stands in the text, so one question can add several. The
            // tests look up the leads they need and ignore the rest.
            for (const char* lead :
                 {"判断：", "选择：", "画出", "经过了", "找回", "=", "□", "一共"})
                if (q.text.find(lead) != std::string::npos)
                    leads.insert(lead);
            // The checks return nothing, so a failed ASSERT leaves only the current question and
            // the loop goes on with the next one.
            check(q, a, one_line_text(record.answer_content));
        }
    }
    return leads;
}

TEST(ClockRows, EveryAnswerIsWhatTheHandsShow) {
    for (const std::string key :
         {"学龄前_学龄前_知识运用_认识时间_41", "一年级_上册_知识运用_认识时间_45",
          "二年级_上册_知识运用_认识分与几时几分_51"}) {
        // Only the 二年级 row may show minutes; on the other two every clock must stand at a full
        // hour.
        const bool whole_hours = key.find("二年级") == std::string::npos;
        const std::set<std::string> leads =
            each_question(key, [&](const Read& q, const Read& a, const std::string& answer) {
                ASSERT_FALSE(q.figures.empty()) << key << " " << q.text;
                for (const Figure& clock : q.figures) {
                    EXPECT_EQ(clock.kind, "clock");
                    EXPECT_GE(clock.get("hour"), 1);
                    EXPECT_LE(clock.get("hour"), 12);
                    EXPECT_EQ(clock.get("minute") % 5, 0);
                    if (whole_hours) {
                        EXPECT_EQ(clock.get("minute"), 0) << q.text;
                    }
                }
                const Figure& clock = q.figures.front();
                const long long hour = clock.get("hour"), minute = clock.get("minute");
                // Cuts at the first full stop, so numbers in later sentences are not taken for the
                // claimed time. Without a full stop the whole text is kept.
                const std::string said = q.text.substr(0, q.text.find("。"));
                if (q.text.rfind("判断：", 0) == 0) {
                    const std::vector<long long> n = numbers_in(said);
                    // A statement with one number claims a full hour, so its minutes count as 0:
                    // "3时" holds for hour 3, minute 0, but not for 3:05.
                    const bool holds = n.at(0) == hour && (n.size() > 1 ? n[1] : 0) == minute;
                    EXPECT_EQ(answer, holds ? "√" : "×") << q.text;
                } else if (q.text.find("画出") != std::string::npos) {
                    // The question's clock already carries the time to be drawn but hides its
                    // hands. The answer's clock must show them at the same hour and minute.
                    EXPECT_EQ(clock.get("hands", 1), 0);  // the pupil draws the hands
                    ASSERT_EQ(a.figures.size(), 1u);
                    EXPECT_EQ(a.figures[0].get("hands", 1), 1);
                    EXPECT_EQ(a.figures[0].get("hour"), hour);
                    EXPECT_EQ(a.figures[0].get("minute"), minute);
                } else if (q.text.find("经过了") != std::string::npos) {
                    ASSERT_EQ(q.figures.size(), 2u);
                    // Both clocks share the hour, so the time passed is just the difference in
                    // minutes: 3:10 to 3:35 gives 25.
                    EXPECT_EQ(q.figures[1].get("hour"), hour);
                    EXPECT_EQ(std::stoll(answer), q.figures[1].get("minute") - minute);
                    EXPECT_GT(std::stoll(answer), 0);
                } else if (q.text.rfind("选择：", 0) == 0) {
                    // Minutes are padded to two digits, so hour 3 and minute 5 look for "3:05"
                    // next to the answer's letter.
                    const std::string right = std::to_string(hour) + ":" +
                                              (minute < 10 ? "0" : "") + std::to_string(minute);
                    EXPECT_NE(q.text.find(answer + "." + right), std::string::npos) << q.text;
                } else {
                    // 分针指着( )，时针指着( ) or 钟面上是( )时( )分.
                    std::vector<std::string> expected;
                    // This form fits only a clock on the hour: the long hand is at 12, and the
                    // hour is written twice, once for the short hand and once for the time.
                    if (q.text.find("分针指着") != std::string::npos)
                        expected = {"12", std::to_string(hour), std::to_string(hour)};
                    else if (whole_hours)
                        expected = {std::to_string(hour)};
                    else
                        expected = {std::to_string(hour), std::to_string(minute)};
                    EXPECT_EQ(q.blanks, expected) << q.text;
                }
            });
        for (const char* lead : {"判断：", "选择：", "画出"})
            EXPECT_TRUE(leads.count(lead)) << key << " " << lead;
        // Whole-hour clocks cannot ask this, since two clocks at the same hour would be 0 minutes
        // apart.
        if (!whole_hours) {
            EXPECT_TRUE(leads.count("经过了"));
        }
    }
}

TEST(MoneyRows, EveryAmountIsCountedFromThePieces) {
    for (const auto& [key, largest] :
         std::vector<std::pair<std::string, int>>{{"学龄前_学龄前_知识运用_认识人民币_62", 10},
                                                  {"一年级_下册_知识运用_认识人民币_88", 50}}) {
        const std::set<std::string> leads = each_question(key, [&](const Read& q, const Read&,
                                                                   const std::string& answer) {
            // Money is counted in fen throughout, 100 to the 元 and 10 to the 角, so amounts in
            // either unit compare as whole numbers.
            long long total = 0;
            for (const Figure& money : q.figures) {
                EXPECT_EQ(money.kind, "money");
                // Each parameter is one piece, its name the sort and its value the worth in fen. A
                // note of 500 and a coin of 50 make 550.
                for (const auto& [piece, fen] : money.parameters) {
                    EXPECT_TRUE(piece == "note" || piece == "coin");
                    EXPECT_LE(fen, largest * 100LL);
                    total += fen;
                }
            }
            const std::vector<long long> n = numbers_in(q.text);
            if (q.text.rfind("一共是", 0) == 0) {
                // The two blanks are joined by "；", 元 first: 550 gives 5 from the division and 5
                // from the remaining 50, so "5；5".
                EXPECT_EQ(answer,
                          std::to_string(total / 100) + "；" + std::to_string(total % 100 / 10));
            } else if (q.text.rfind("判断：", 0) == 0) {
                // Two numbers are 元 and 角. A single number takes its unit from whether 元 appears
                // at all: "3元5角" is 350, "3元" is 300 and "8角" is 80.
                const long long price = n.size() > 1 ? 100 * n[0] + 10 * n[1]
                                        : q.text.find("元") != std::string::npos ? 100 * n[0]
                                                                                 : 10 * n[0];
                EXPECT_EQ(answer, price == total ? "√" : "×") << q.text;
            } else if (q.text.find("找回") != std::string::npos) {
                // price (元 and 角, either may be missing), paid, change.
                const std::string before = q.text.substr(0, q.text.find("，"));
                const std::vector<long long> p = numbers_in(before);
                long long price = 0;
                if (p.size() == 2)
                    price = 100 * p[0] + 10 * p[1];
                else
                    price = before.find("元") != std::string::npos ? 100 * p[0] : 10 * p[0];
                // The amount paid is the first number after "付了", in whole 元. A price of 3元5角 paid
                // with 10元 leaves 1000 - 350 = 650, so the answer is "6；5".
                const long long paid = 100 * numbers_in(q.text.substr(q.text.find("付了"))).front();
                EXPECT_LT(price, paid);
                const long long change = paid - price;
                EXPECT_EQ(answer,
                          std::to_string(change / 100) + "；" + std::to_string(change % 100 / 10));
            } else if (q.text.find("□") != std::string::npos) {
                const std::string left_side = q.text.substr(0, q.text.find("□"));
                const std::vector<long long> l = numbers_in(left_side);
                const long long left = l.size() == 2 ? 100 * l[0] + 10 * l[1]
                                       : left_side.find("元") != std::string::npos ? 100 * l[0]
                                                                                   : 10 * l[0];
                // The right side is the last number in the text and is taken as 角. For 3元 against
                // 28角 that compares 300 with 280 and expects ">".
                const long long right = 10 * n.back();
                EXPECT_EQ(answer, left > right ? ">" : left < right ? "<" : "=") << q.text;
            } else {
                ASSERT_GE(n.size(), 1u) << q.text;
                // n元=( )角, n角=( )元, a元b角=( )角, n角=( )元( )角.
                const std::string left_side = q.text.substr(0, q.text.find("="));
                const std::vector<long long> l = numbers_in(left_side);
                const long long fen = l.size() == 2 ? 100 * l[0] + 10 * l[1]
                                      : left_side.find("元") != std::string::npos ? 100 * l[0]
                                                                                  : 10 * l[0];
                const std::string right_side = q.text.substr(q.text.find("="));
                std::string expected;
                // The right side must match in full, with nothing after the unit, which keeps "=(
                // )元( )角" out of the 元 case. 35角 is 350 fen, so that last form expects "3；5".
                if (right_side == "=( )角")
                    expected = std::to_string(fen / 10);
                else if (right_side == "=( )元")
                    expected = std::to_string(fen / 100);
                else
                    expected = std::to_string(fen / 100) + "；" + std::to_string(fen % 100 / 10);
                EXPECT_EQ(answer, expected) << q.text;
            }
        });
        for (const char* lead : {"判断：", "找回", "□", "一共", "="})
            EXPECT_TRUE(leads.count(lead)) << key << " " << lead;
    }
}

TEST(ChartRows, EveryAnswerIsReadOffTheChartsValues) {
    each_question("四年级_上册_知识运用_条形统计图_43", [](const Read& q, const Read&,
                                                           const std::string& answer) {
        ASSERT_EQ(q.figures.size(), 1u);
        const Figure& chart = q.figures[0];
        EXPECT_EQ(chart.kind, "bar_chart");
        ASSERT_EQ(chart.parameters.size(), 4u);
        std::map<std::string, long long> value;
        // `fewest` starts high and `most` at 0 so that the bars themselves replace them in the
        // loop.
        long long most = 0, fewest = 1000, total = 0;
        for (const auto& [label, v] : chart.parameters) {
            value[label] = v;
            most = std::max(most, v);
            fewest = std::min(fewest, v);
            total += v;
        }
        // Skips the introduction that ends with the first "）". The bracket takes three bytes in
        // UTF-8, hence the 3.
        const std::string body = q.text.substr(q.text.find("）") + 3);
        // Has to come before the next test, because this longer phrase also contains "最多".
        if (body.find("最多的比最少的多") != std::string::npos) {
            EXPECT_EQ(std::stoll(answer), most - fewest);
        } else if (body.find("最多") != std::string::npos) {
            // The answer names the tallest bar, then the shortest, with a three-byte "；" between
            // them. Comparing heights instead of names accepts either bar in a tie, and at()
            // throws for a name that is not on the chart.
            const std::string first = answer.substr(0, answer.find("；"));
            const std::string second = answer.substr(answer.find("；") + 3);
            EXPECT_EQ(value.at(first), most);
            EXPECT_EQ(value.at(second), fewest);
        } else if (body.rfind("一共", 0) == 0) {
            EXPECT_EQ(std::stoll(answer), total);
        } else {
            const std::size_t than = body.find("比");
            const std::string a = body.substr(0, than);
            const std::size_t name_end = body.find_first_of("多少", than);
            std::string b = body.substr(than + 3);
            // The words after 比 run on past the second name, so `b` is cut down to the bar label
            // it begins with. If none fits, `b` stays too long and the ASSERT below stops the
            // check.
            for (const auto& [label, v] : chart.parameters)
                if (b.rfind(label, 0) == 0)
                    b = label;
            ASSERT_TRUE(value.count(a) && value.count(b)) << body << name_end;
            const long long difference = std::llabs(value.at(a) - value.at(b));
            if (q.text.rfind("判断：", 0) == 0) {
                const long long said = numbers_in(body).front();
                // Whichever of 多 and 少 comes first after 比 gives the direction. A word that is
                // missing yields npos, the largest position, and so loses.
                const bool more = body.find("多", than) < body.find("少", than);
                // Both the amount and the direction must be right. For bars of 12 and 8, "多4"
                // holds, while "少4" and "多5" do not.
                const bool holds = said == difference && more == (value.at(a) > value.at(b));
                EXPECT_EQ(answer, holds ? "√" : "×") << q.text;
            } else {
                // Outside the judged form the first bar must be the taller one, so the answer is
                // above zero and equal bars are not asked about.
                EXPECT_GT(value.at(a), value.at(b));
                EXPECT_EQ(std::stoll(answer), difference);
            }
        }
    });
    each_question("五年级_下册_知识运用_折线统计图_67", [](const Read& q, const Read&,
                                                           const std::string& answer) {
        ASSERT_EQ(q.figures.size(), 1u);
        // Months are found by position, January at index 0, so the parameters must come in month
        // order.
        std::vector<long long> t;
        for (const auto& p : q.figures[0].parameters)
            t.push_back(p.second);
        ASSERT_EQ(t.size(), 6u);
        if (q.text.find("最快") != std::string::npos) {
            std::vector<long long> rises;
            for (std::size_t i = 0; i + 1 < t.size(); ++i)
                rises.push_back(t[i + 1] - t[i]);
            const auto fastest = std::max_element(rises.begin(), rises.end()) - rises.begin();
            // Only one rise may be the largest. With a tie, max_element would return the first and
            // the question would have two right answers.
            EXPECT_EQ(std::count(rises.begin(), rises.end(), rises[fastest]), 1);
            // Index i is the rise from month i + 1 to month i + 2. Values 2, 5, 11, 15, 18, 20
            // rise by 3, 6, 4, 3, 2; the largest is at index 1, so the answer is "2；3".
            EXPECT_EQ(answer, std::to_string(fastest + 1) + "；" + std::to_string(fastest + 2));
        } else if (q.text.find("6月比1月高") != std::string::npos) {
            EXPECT_EQ(std::stoll(answer), t[5] - t[0]);
        } else {
            // Searching from "）" on skips any number in the introduction. Months count from 1 and
            // indexes from 0, so month 4 reads t[3].
            const long long month = numbers_in(q.text.substr(q.text.find("）"))).front();
            EXPECT_EQ(std::stoll(answer), t[static_cast<std::size_t>(month - 1)]);
        }
    });
    each_question("六年级_上册_知识运用_扇形统计图_39", [](const Read& q, const Read&,
                                                           const std::string& answer) {
        ASSERT_EQ(q.figures.size(), 1u);
        const long long pupils = numbers_in(q.text).front();
        std::map<std::string, long long> percent;
        long long sum = 0;
        for (const auto& [label, p] : q.figures[0].parameters) {
            percent[label] = p;
            sum += p;
            // Each share must come to whole pupils, which also makes the divisions by 100 below
            // exact. With 40 pupils 15% is 6, but 12% leaves a remainder of 80 and fails.
            EXPECT_EQ(pupils * p % 100, 0) << q.text;
        }
        EXPECT_EQ(sum, 100);
        std::vector<std::string> named;
        // The map runs in the order of its keys, not of the sentence, so `named` does not tell
        // which group was mentioned first.
        for (const auto& [label, p] : percent)
            if (q.text.find("喜欢" + label) != std::string::npos)
                named.push_back(label);
        if (q.text.find("的比最喜欢") != std::string::npos) {
            ASSERT_EQ(named.size(), 2u) << q.text;
            // The position in the text decides who is compared with whom, as swapping the two
            // would turn the sign of the difference.
            const std::string& first =
                q.text.find("喜欢" + named[0]) < q.text.find("喜欢" + named[1]) ? named[0]
                                                                                : named[1];
            const std::string& second = first == named[0] ? named[1] : named[0];
            // With 40 pupils, 35% against 20% gives 40 * 15 / 100 = 6.
            EXPECT_EQ(std::stoll(answer), pupils * (percent[first] - percent[second]) / 100);
            EXPECT_GT(percent[first], percent[second]);
        } else {
            ASSERT_EQ(named.size(), 1u) << q.text;
            EXPECT_EQ(std::stoll(answer), pupils * percent[named[0]] / 100);
        }
    });
}

}  // namespace
}  // namespace qinghe
