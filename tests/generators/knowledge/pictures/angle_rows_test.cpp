// The angle and ruler rows: over many seeded sheets, every answer is worked out again from
// the drawn figure's own parameters (the angle's degrees, where the object lies on the
// ruler), every kind of exercise appears, and no sheet repeats a question.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/content_text.h"
#include "support/batch_capture.h"

namespace qinghe {
namespace {

using testing::run_generator;

// One drawn figure with its own copies of the kind and the parameters, kept in drawn order.
struct Figure {
    std::string kind;
    std::vector<std::pair<std::string, long long>> parameters;
    // Returns the first parameter of that name. A missing one reads as 0 unless the caller gives
    // another value, so a figure without "degrees" counts as 0° and fails the range checks below.
    long long get(const std::string& name, long long otherwise = 0) const {
        for (const auto& [n, v] : parameters)
            if (n == name)
                return v;
        return otherwise;
    }
};

struct Read {
    std::string text;  // the words, a blank as "( )"
    std::vector<std::string> blanks;
    std::vector<Figure> figures;
    bool has(const std::string& words) const { return text.find(words) != std::string::npos; }
};

// Walks the parts in order and sorts them into words, blanks and figures. A figure adds nothing to
// the words, so a question that opens with a drawing still starts with its lead, such as "判断：".
Read read(const Content& content) {
    Read out;
    for (const Part& part : content) {
        if (part.kind == PartKind::blank) {
            // The answer goes only into `blanks`. The words get empty brackets, so
            // numbers_in(q.text) cannot pick up an answer by mistake.
            out.blanks.emplace_back(part.answer);
            out.text += "( )";
        } else if (part.kind == PartKind::figure) {
            Figure figure{std::string(part.text), {}};
            for (const FigureParameter& p : part.parameters)
                figure.parameters.emplace_back(std::string(p.name), p.value);
            out.figures.push_back(figure);
        } else {
            out.text += one_line_text(Content(part.text));
        }
    }
    return out;
}

// Every run of digits counts as one number, left to right, with no signs or decimal points. Text
// without digits gives an empty list, and the callers' at(0) then throws instead of reading past
// the end.
std::vector<long long> numbers_in(const std::string& text) {
    std::vector<long long> numbers;
    // The regex needs a name of its own because std::sregex_iterator keeps a pointer to it while
    // it runs.
    const std::regex number("[0-9]+");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number);
         it != std::sregex_iterator(); ++it)
        numbers.push_back(std::stoll(it->str()));
    return numbers;
}

// The tests run upwards, so each limit belongs to one sort only: 89 is 锐, 90 is 直, 91 is 钝, and
// 180 or more is 平. Nothing is refused here, so the callers check the range themselves.
std::string sort_of(long long degrees) {
    return degrees < 90 ? "锐" : degrees == 90 ? "直" : degrees < 180 ? "钝" : "平";
}

std::string mark(bool holds) {
    return holds ? "√" : "×";
}

// The lettered choice whose text is `right` is the answer.
void expect_choice(const Read& q, const std::string& answer, const std::string& right) {
    // With answer "B" and right "锐角" the words must contain "B.锐角". The letter and the text are
    // looked up together, so a right text under another letter fails.
    EXPECT_NE(q.text.find(answer + "." + right), std::string::npos) << q.text << " " << answer;
}

// Runs `check` on every question of 30 seeded sheets of the row; `check` names the kind of
// exercise it saw, and the kinds seen are returned.
using Check = std::function<std::string(const Read& q, const Read& a, const std::string& answer)>;

std::set<std::string> each_question(const std::string& key, const Check& check) {
    std::set<std::string> kinds;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        const Batch batch = run_generator(key, seed);
        EXPECT_EQ(batch.records.size(), 20u) << key;
        EXPECT_EQ(batch.shape, SheetShape::fill_in);
        // Starts empty for each seed: a question may come back on another sheet, but not on the
        // same one.
        std::set<std::string> seen;
        for (const QuestionRecord& record : batch.records) {
            EXPECT_TRUE(seen.insert(content_key(record.content)).second)
                << key << " " << record.question;
            // The answer is passed in two forms, as parts for checks that need its drawing and as
            // one line for checks that compare words.
            kinds.insert(check(read(record.content), read(record.answer_content),
                               one_line_text(record.answer_content)));
        }
    }
    return kinds;
}

// 二年级 tells angles by eye: each drawn angle is far from a right angle unless it is one,
// and no protractor lies on it.
std::string check_grade_two_angle(const Read& q, const std::string& answer) {
    // Without a drawing there is nothing to work the answer out from, so only its form is checked:
    // a judged fact needs √ or ×, and the others need at least one blank.
    if (q.figures.empty()) {
        if (q.text.rfind("判断：", 0) == 0) {
            EXPECT_TRUE(answer == "√" || answer == "×") << q.text;
            return "facts judged";
        }
        EXPECT_FALSE(q.blanks.empty()) << q.text;
        return "facts";
    }
    EXPECT_EQ(q.figures.size(), 1u);
    const Figure& angle = q.figures.front();
    EXPECT_EQ(angle.kind, "angle");
    EXPECT_EQ(angle.get("protractor"), 0);
    const long long degrees = angle.get("degrees");
    // Angles also stay 15° away from 0 and 180, so 80, 100 and 170 all fail.
    EXPECT_TRUE((degrees >= 15 && degrees <= 75) || degrees == 90 ||
                (degrees >= 105 && degrees <= 165))
        << degrees;
    const std::string sort = sort_of(degrees);
    const std::string against = sort == "锐" ? "比直角小" : sort == "直" ? "是直角" : "比直角大";
    if (q.text.rfind("判断：", 0) == 0) {
        if (q.has("比一比")) {
            // The statement is true when it contains the phrase that fits the drawn angle. At 40°
            // that is "比直角小", so a question claiming "比直角大" must be answered ×.
            EXPECT_EQ(answer, mark(q.has(against))) << q.text;
            return "judged against the set square";
        }
        EXPECT_EQ(answer, mark(q.has("是" + sort + "角"))) << q.text;
        return "judged by name";
    }
    if (q.text.rfind("选择：", 0) == 0) {
        if (q.has("比一比")) {
            expect_choice(q, answer, against);
            return "chosen against the set square";
        }
        expect_choice(q, answer, sort + "角");
        return "chosen by name";
    }
    // The first blank is 小 or 大, and a right angle fits neither, so it must not turn up here. At
    // 120° the blanks are 大 and 钝.
    EXPECT_NE(sort, "直");
    EXPECT_EQ(q.blanks, (std::vector<std::string>{sort == "锐" ? "小" : "大", sort})) << q.text;
    return "filled";
}

TEST(GradeTwoAngleRows, EveryAnswerIsTheDrawnAnglesSort) {
    struct Row {
        std::string key;
        std::set<std::string> kinds;
    };
    const std::vector<Row> rows = {
        {"二年级_上册_知识运用_认识直角_34",
         {"judged against the set square", "chosen against the set square", "facts"}},
        {"二年级_上册_知识运用_认识锐角和钝角_35",
         {"chosen by name", "filled", "judged by name", "facts judged"}},
        {"二年级_上册_知识运用_角的初步认识_37",
         {"facts", "chosen by name", "filled", "judged by name", "facts judged"}},
    };
    // The sets must be equal, so a kind that never appears fails the row, and so does one that is
    // not listed for it.
    for (const Row& row : rows)
        EXPECT_EQ(each_question(row.key,
                                [](const Read& q, const Read&, const std::string& answer) {
                                    return check_grade_two_angle(q, answer);
                                }),
                  row.kinds)
            << row.key;
}

TEST(ProtractorRows, ReadingsAreTheDrawnDegrees) {
    const std::set<std::string> kinds = each_question(
        "四年级_上册_知识运用_角的度量_23",
        [](const Read& q, const Read&, const std::string& answer) -> std::string {
            EXPECT_EQ(q.figures.size(), 1u) << q.text;
            // EXPECT does not stop the check, and ASSERT cannot be used in a lambda that returns a
            // string, so this return keeps front() off an empty list. The kind it returns is not
            // in the expected set either.
            if (q.figures.empty())
                return "no figure";
            const Figure& angle = q.figures.front();
            EXPECT_EQ(angle.kind, "angle");
            EXPECT_EQ(angle.get("protractor"), 1);
            const long long degrees = angle.get("degrees");
            EXPECT_EQ(degrees % 5, 0);
            EXPECT_GE(degrees, 10);
            EXPECT_LE(degrees, 180);
            if (q.text.rfind("判断：", 0) == 0) {
                // The first number in the statement is the claimed reading. If 65 is claimed on an
                // angle drawn at 60°, the answer must be ×.
                EXPECT_EQ(answer, mark(numbers_in(q.text).at(0) == degrees)) << q.text;
                return "judged";
            }
            if (q.text.rfind("选择：", 0) == 0) {
                expect_choice(q, answer, sort_of(degrees) + "角");
                return "chosen";
            }
            // Only the judged and chosen forms may show more than 170°, so 平 is never asked for in
            // a blank.
            EXPECT_LE(degrees, 170);
            if (q.blanks.size() == 2) {
                EXPECT_EQ(q.blanks,
                          (std::vector<std::string>{std::to_string(degrees), sort_of(degrees)}));
                return "read and sorted";
            }
            EXPECT_EQ(q.blanks, std::vector<std::string>{std::to_string(degrees)});
            return "read";
        });
    EXPECT_EQ(kinds, (std::set<std::string>{"judged", "chosen", "read and sorted", "read"}));
}

TEST(ProtractorRows, TheAnswerKeyDrawsTheAngleAsked) {
    // Collects the angles whose statement is false. Both verdicts return the kind "judged", so the
    // set of kinds alone could not show that × ever came up.
    std::set<long long> judged_false;
    const std::set<std::string> kinds = each_question(
        "四年级_上册_知识运用_画角_25",
        [&](const Read& q, const Read& a, const std::string& answer) -> std::string {
            // The question must not give the drawing away; it belongs to the answer, which is why
            // this check reads `a`.
            EXPECT_TRUE(q.figures.empty()) << q.text;
            const std::vector<long long> n = numbers_in(q.text);
            if (q.text.rfind("判断：", 0) == 0) {
                // A set square's angles and their sums and differences: multiples of 15°.
                if (n.at(0) % 15 != 0)
                    judged_false.insert(n[0]);
                // 105 leaves no remainder and is √, while 100 leaves 10 and is ×.
                EXPECT_EQ(answer, mark(n.at(0) % 15 == 0)) << q.text;
                return "judged";
            }
            if (!q.blanks.empty()) {
                // One angle comes from the 30-60-90 set square and the other from the 45-45-90
                // one. For 60 and 45 the blank must hold 105.
                EXPECT_TRUE(n.at(0) == 30 || n[0] == 60 || n[0] == 90) << q.text;
                EXPECT_TRUE(n.at(1) == 45 || n[1] == 90) << q.text;
                EXPECT_EQ(q.blanks, std::vector<std::string>{std::to_string(n[0] + n[1])});
                return "set squares";
            }
            EXPECT_EQ(a.figures.size(), 1u) << q.text;
            if (a.figures.empty())
                return "no drawing";
            EXPECT_EQ(a.figures[0].kind, "angle");
            EXPECT_EQ(a.figures[0].get("degrees"), n.at(0));
            EXPECT_GE(n[0], 10);
            EXPECT_LT(n[0], 180);
            if (q.has("什么角")) {
                // The question has no blank for the sort, so it is looked for in the words of the
                // answer.
                EXPECT_TRUE(a.has(sort_of(n[0]) + "角")) << answer;
                return "drawn and sorted";
            }
            return "drawn";
        });
    EXPECT_EQ(kinds, (std::set<std::string>{"judged", "set squares", "drawn and sorted", "drawn"}));
    EXPECT_FALSE(judged_false.empty());
}

TEST(RulerRow, LengthsAreReadFromWhereTheObjectLies) {
    const std::set<std::string> kinds = each_question(
        "二年级_上册_知识运用_认识厘米和用厘米量_22",
        [](const Read& q, const Read&, const std::string& answer) -> std::string {
            EXPECT_EQ(q.figures.size(), 1u) << q.text;
            if (q.figures.empty())
                return "no figure";
            const Figure& ruler = q.figures.front();
            EXPECT_EQ(ruler.kind, "ruler");
            // `from` and `to` count tenths of a centimetre, while `length` counts whole
            // centimetres, hence the factor of 10 below. An object from 30 to 80 is 5 centimetres
            // long.
            const long long from = ruler.get("from"), to = ruler.get("to");
            // Whole centimetres, on the ruler, never nothing.
            EXPECT_EQ(from % 10, 0);
            EXPECT_EQ(to % 10, 0);
            EXPECT_GE(from, 0);
            EXPECT_LT(from, to);
            EXPECT_LE(to, 10 * ruler.get("length"));
            const long long length = (to - from) / 10;
            if (q.text.rfind("判断：", 0) == 0) {
                // The object must start past zero here, so the mark at its right end is never its
                // length.
                EXPECT_GT(from, 0);
                EXPECT_EQ(answer, mark(numbers_in(q.text).at(0) == length)) << q.text;
                return "judged";
            }
            if (q.text.rfind("选择：", 0) == 0) {
                // The unit closes the number: a length of 1 looks for "A.1厘米", which "A.12厘米" does
                // not match.
                expect_choice(q, answer, std::to_string(length) + "厘米");
                return "chosen";
            }
            if (from == 0) {
                EXPECT_EQ(q.blanks, std::vector<std::string>{std::to_string(length)});
                return "from zero";
            }
            // Away from zero the pupil writes both marks and then the length: 30 to 80 gives 3, 8
            // and 5.
            EXPECT_EQ(q.blanks,
                      (std::vector<std::string>{std::to_string(from / 10), std::to_string(to / 10),
                                                std::to_string(length)}));
            return "from a mark";
        });
    EXPECT_EQ(kinds, (std::set<std::string>{"judged", "chosen", "from zero", "from a mark"}));
}

}  // namespace
}  // namespace qinghe
