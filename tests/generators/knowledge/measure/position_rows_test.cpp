// Positions and directions: every answer read off the column, the row or the map the
// question shows, or worked out from the directions it names.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

#include "form_check.h"
#include "measure_rows_check.h"
#include "support/batch_capture.h"

namespace qinghe::testing {
namespace {

using V = std::vector<double>;
using S = std::vector<std::string>;

// Gives at least one line even for an empty text, so callers may use back() without a test; a text
// that ends in a break gives an empty last line.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos)
            return lines;
        start = end + 2;
    }
}

// The shapes of a text, in order.
std::vector<std::string> shapes_in(const std::string& text) {
    // An alternation and not a character class: each shape is several bytes in UTF-8, and a class
    // over char would match single bytes of it. It is static because the iterators keep a pointer
    // to the regex.
    static const std::regex shape("(☆|○|△|□|◇)");
    std::vector<std::string> shapes;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), shape);
         it != std::sregex_iterator(); ++it)
        shapes.push_back((*it)[1]);
    return shapes;
}

// A missing item gives items.size(), one past the last index, and a repeated one gives its first
// place.
int index_of(const std::vector<std::string>& items, const std::string& item) {
    return static_cast<int>(std::find(items.begin(), items.end(), item) - items.begin());
}

std::string marked(bool holds) {
    return holds ? "√" : "×";
}

// A column of shapes, one a line, and a question on it.
std::string check_column(const QuestionRecord& record) {
    const std::vector<std::string> lines = lines_of(record.question);
    std::vector<std::string> column;
    // The first line is the heading and the last the question, so the column lies between them. A
    // line there without a shape makes at(0) throw, which fails the test.
    for (std::size_t i = 1; i + 1 < lines.size(); ++i)
        column.push_back(shapes_in(lines[i]).at(0));
    const std::string& ask = lines.back();
    std::smatch m;
    if (std::regex_match(ask, m, std::regex("(.+)的上面是\\( +\\)，(.+)的下面是\\( +\\)。"))) {
        // Both halves must ask about the same shape, and it needs a neighbour on each side. In the
        // column ☆, ○, △ only ○ will do, with the answer "☆；△". A shape not in the column has the
        // index column.size() and is turned away here too.
        const int at = index_of(column, m[1]);
        if (m[1] != m[2] || at == 0 || at + 1 >= static_cast<int>(column.size()))
            return "asks about an end of the column";
        const std::string expected = column[at - 1] + "；" + column[at + 1];
        return record.answer == expected ? "" : "expected " + expected;
    }
    if (std::regex_match(ask, m, std::regex("(.+)在(.+)的(上|下)面。\\(  \\)"))) {
        // A smaller index is higher up. For "△在☆的上面" in ☆, ○, △, 2 < 0 is false while the sentence
        // claims 上, so the mark is ×; with 下 the two agree and it is √.
        const bool above = index_of(column, m[1]) < index_of(column, m[2]);
        return record.answer == marked(above == (m[3] == "上")) ? "" : "marked wrong";
    }
    return "not a column question";
}

// A row of shapes and a question on it; "no row" when the question starts otherwise.
std::string check_row(const QuestionRecord& record) {
    std::string q = record.question;
    const bool judged = q.rfind("判断：", 0) == 0, chosen = q.rfind("选择：", 0) == 0;
    // Both prefixes are three characters of the same byte length, so the size of one serves to cut
    // off either.
    if (judged || chosen)
        q = q.substr(std::string("判断：").size());
    // The row ends at the first full-width space, and the shapes must stand before it; otherwise
    // the question is left to the next check.
    const std::size_t space = q.find("　");
    if (space == std::string::npos || shapes_in(q.substr(0, space)).empty())
        return "no row";
    const std::vector<std::string> row = shapes_in(q.substr(0, space));
    const std::string ask = q.substr(space + std::string("　").size());
    const int n = static_cast<int>(row.size());
    std::smatch m;
    if (std::regex_match(
            ask, m, std::regex("从(左|右)数第([0-9])个是\\( +\\)，(.+)的(右|左)边是\\( +\\)。"))) {
        const int k = std::stoi(m[2]);
        const int at = index_of(row, m[3]);
        // Counting from the right mirrors the index: in a row of 5 the second from the right is
        // row[5 - 2], the fourth from the left.
        const std::string first = m[1] == "左" ? row[k - 1] : row[n - k];
        const int beside = m[4] == "右" ? at + 1 : at - 1;
        if (beside < 0 || beside >= n)
            return "nothing beside";
        const std::string expected = first + "；" + row[beside];
        return record.answer == expected ? "" : "expected " + expected;
    }
    if (std::regex_match(ask, m,
                         std::regex("(.+)的左边有\\( +\\)个图形，右边有\\( +\\)个图形。"))) {
        const int at = index_of(row, m[1]);
        // The index is also the number of shapes to the left: in a row of 5, index 1 gives "1；3",
        // the shape itself being in neither count.
        const std::string expected = std::to_string(at) + "；" + std::to_string(n - 1 - at);
        return record.answer == expected ? "" : "expected " + expected;
    }
    if (std::regex_match(ask, m, std::regex("(.+)在(.+)的(左|右)边。\\(  \\)"))) {
        const bool left = index_of(row, m[1]) < index_of(row, m[2]);
        return record.answer == marked(left == (m[3] == "左")) ? "" : "marked wrong";
    }
    // The choices follow on a new line, and [^]* takes them in because a plain dot does not match
    // line breaks. The answer is a letter, so it is right when that letter, a point and the
    // expected shape stand together among the choices.
    if (std::regex_match(ask, m, std::regex("从(左|右)数第([0-9])个是\\(  \\)\r\n([^]*)"))) {
        const int k = std::stoi(m[2]);
        const std::string expected = m[1] == "左" ? row[k - 1] : row[n - k];
        return m[3].str().find(record.answer + ". " + expected) != std::string::npos
                   ? ""
                   : "the marked choice is not " + expected;
    }
    // The question does start with a row, so this is a failure and not "no row", which would pass
    // it on to the later checks.
    return "a row question of no known form: " + ask;
}

// The eight directions by their steps, east +x and north +y.
const std::map<std::string, std::pair<int, int>> kSteps = {
    {"东", {1, 0}},   {"南", {0, -1}},   {"西", {-1, 0}},    {"北", {0, 1}},
    {"东北", {1, 1}}, {"东南", {1, -1}}, {"西南", {-1, -1}}, {"西北", {-1, 1}}};
// Takes steps of -1, 0 and 1 only; no step at all, or a longer one, gives "?".
std::string direction(int dx, int dy) {
    for (const auto& [name, step] : kSteps)
        if (step == std::pair{dx, dy})
            return name;
    return "?";
}
// Turns both steps round, so 东北 (1, 1) becomes (-1, -1), 西南. A name that is not one of the eight
// makes at() throw.
std::string opposite(const std::string& name) {
    const auto step = kSteps.at(name);
    return direction(-step.first, -step.second);
}
// Cuts a distance on the map down to the single step that direction() looks up: -2 becomes -1, and
// 0 stays 0.
int sign(int v) {
    return (v > 0) - (v < 0);
}

// A map of three rows of three places of two characters, 北 at the top.
std::string check_map(const QuestionRecord& record) {
    const std::vector<std::string> lines = lines_of(record.question);
    if (lines.size() != 5 || lines[0] != "看图填空（↑北）：")
        return "no map";
    std::map<std::string, std::pair<int, int>> at;
    const std::size_t space = std::string("　").size(), name = std::string("邮局").size();
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // Each row opens with one full-width space and has one between its places. In UTF-8
            // that is 3 bytes for a space and 6 for a name, so the places start at bytes 3, 12 and
            // 21.
            const std::string cell = lines[1 + row].substr(space + col * (name + space), name);
            // Two full-width spaces are an empty place. The others are stored with the centre at
            // (0, 0) and the top row at y = 1, the same axes as kSteps.
            if (cell != "　　")
                at[cell] = {col - 1, 1 - row};
        }
    std::smatch m;
    if (!std::regex_match(lines[4], m, std::regex("(.+)在(.+)的\\( +\\)面。")))
        return "a map question of no known form";
    if (!at.count(m[1]) || !at.count(m[2]))
        return "a place not on the map";
    // The direction is that of the first place seen from the second, hence first minus second. A
    // place at (-1, 1) asked about from (-1, -1) gives (0, 2), which is 北.
    const int dx = at[m[1]].first - at[m[2]].first, dy = at[m[1]].second - at[m[2]].second;
    // Only a straight line or an exact diagonal has one of the eight names; a difference such as
    // (1, 2) has none.
    if (dx != 0 && dy != 0 && std::abs(dx) != std::abs(dy))
        return "places in no straight direction";
    const std::string expected = direction(sign(dx), sign(dy));
    return record.answer == expected ? "" : "expected " + expected;
}

// Facing, the way back, opposite directions and bearings, worked out from the directions
// named; "no directions" when the question is none of them.
std::string check_directions(const QuestionRecord& record) {
    const std::string& q = record.question;
    static const std::vector<std::string> kClockwise = {"北", "东", "南", "西"};
    // Turns right by quarters, or left when the number is negative. The 4 is added because % keeps
    // the sign in C++: left of 北 is (0 - 1 + 4) % 4 = 3, 西.
    auto turn = [](const std::string& face, int quarters) {
        const int at = index_of(kClockwise, face);
        return kClockwise[static_cast<std::size_t>((at + quarters + 4) % 4)];
    };
    std::smatch m;
    if (std::regex_match(
            q, m, std::regex("(早上|傍晚)面向太阳，你的前面是\\( +\\)方，后面是\\( +\\)方。"))) {
        // The sun is in the east in the morning and the west in the evening; what lies behind is
        // two quarters on.
        const std::string face = m[1] == "早上" ? "东" : "西";
        return record.answer == face + "；" + turn(face, 2) ? "" : "wrong sides of the sun";
    }
    if (std::regex_match(
            q, m,
            std::regex(
                "面向(东|南|西|北)站立，你的(后面|右手边)是\\( +\\)方，左手边是\\( +\\)方。"))) {
        // Behind is two quarters and the right hand one. Facing 南, the right hand is 西 and the
        // left hand 东.
        const std::string first = turn(m[1], m[2] == "后面" ? 2 : 1);
        return record.answer == first + "；" + turn(m[1], -1) ? "" : "wrong sides";
    }
    if (std::regex_match(
            q, m,
            std::regex("判断：面向(东|南|西|北)站立，(左|右)手边是(东|南|西|北)方。\\(  \\)")))
        return record.answer == marked(m[3] == turn(m[1], m[2] == "左" ? -1 : 1)) ? ""
                                                                                  : "marked wrong";
    if (std::regex_match(q, m,
                         std::regex("(.+)在(.+)的(.+)方向，那么(.+)在(.+)的\\( +\\)方向。"))) {
        // The second sentence must name the same two places the other way round, since only then
        // is its direction the opposite of the first.
        if (m[1] != m[5] || m[2] != m[4] || m[1] == m[2])
            return "the places do not swap";
        return record.answer == opposite(m[3]) ? "" : "expected " + opposite(m[3]);
    }
    if (std::regex_match(q, m, std::regex("选择：与(.+)相对的方向是\\(  \\)\r\n([^]*)")))
        return m[2].str().find(record.answer + ". " + opposite(m[1])) != std::string::npos
                   ? ""
                   : "wrong choice";
    if (std::regex_match(q, m,
                         std::regex("小明从家向(东|南|西|北)走([0-9]+)米到学校，再向(东|南|西|北)"
                                    "走([0-9]+)米到图书馆。(.*)"))) {
        // The second leg must be a quarter turn right or left of the first, so a route straight on
        // or straight back is turned away.
        if (turn(m[1], 1) != m[3] && turn(m[1], -1) != m[3])
            return "the legs are not at right angles";
        std::smatch back;
        // Copied into a string of its own because the matches in back point into it.
        const std::string rest = m[5];
        if (std::regex_match(
                rest, back,
                std::regex(
                    "从图书馆回家，要先向\\( +\\)走([0-9]+)米，再向\\( +\\)走([0-9]+)米。"))) {
            // The way home walks the last leg first, each reversed. After 东 100 and 北 200 it is 南
            // 200 and then 西 100, so the lengths change places and the answer is "南；西".
            if (back[1] != m[4] || back[2] != m[2])
                return "the way back has other lengths";
            return record.answer == turn(m[3], 2) + "；" + turn(m[1], 2) ? "" : "wrong way back";
        }
        if (rest == "小明从家到图书馆一共走了(      )米。" ||
            rest.rfind("小明从家到图书馆一共走了", 0) == 0)
            return record.answer == std::to_string(std::stoi(m[2]) + std::stoi(m[4])) ? ""
                                                                                      : "wrong sum";
        return "a route question of no known form";
    }
    if (std::regex_match(q, m,
                         std::regex("(.+)在(.+)的(北|南)偏(东|西)([0-9]+)°方向([0-9]+)米处，(.+)在("
                                    ".+)的\\( +\\)偏\\( +\\)([0-9]+)°方向([0-9]+)米处。"))) {
        // Seen from the other end both compass words flip, while the angle and the distance stay:
        // 北偏东30° comes back as 南偏西30°, answered "南；西".
        if (m[1] != m[8] || m[2] != m[7] || m[5] != m[9] || m[6] != m[10])
            return "the bearing back changes places, angle or distance";
        return record.answer == opposite(m[3]) + "；" + opposite(m[4]) ? "" : "wrong bearing back";
    }
    // True only when both words flip and the angle is unchanged, so for 北偏东30° the claim 南偏西30° is
    // √ and 南偏西60° is ×.
    if (std::regex_match(q, m,
                         std::regex("判断：A在B的(北|南)偏(东|西)([0-9]+)°方向，那么B在A的(北|南)"
                                    "偏(东|西)([0-9]+)°方向。\\(  \\)")))
        return record.answer ==
                       marked(m[4] == opposite(m[1]) && m[5] == opposite(m[2]) && m[3] == m[6])
                   ? ""
                   : "marked wrong";
    return "no directions";
}

// The compass sentences, written by the test with their answers.
const std::vector<std::string> kCompassSentences = {
    "地图通常按上{北}下{南}、左{西}右{东}来绘制。",
    "太阳从{东}方升起，从{西}方落下。",
    "与北相对的方向是{南}，与东相对的方向是{西}。",
    "早上面向太阳，你的左手边是{北}方，右手边是{南}方。",
    "傍晚面向太阳，你的左手边是{南}方，右手边是{北}方。",
};

const std::vector<Form>& position_forms() {
    // The lists are built on the first call and then shared, as this function is called for each
    // question the other checks leave over. compass and forms must stand before all, which joins
    // them.
    static const std::vector<Form> compass = marked_forms(kCompassSentences);
    // In the queues the child asked about is the trap. With 3 in front and 4 behind the child is
    // in neither number, so 3 + 4 + 1 = 8; third from the front and fourth from the back counts
    // the child twice, so 3 + 4 - 1 = 6.
    static const std::vector<Form> forms = {
        {"小朋友排成一队，{t}前面有{n}人，后面有{n}人，这一队一共有{?}人",
         [](const V& n) { return S{amount(n[0] + n[1] + 1)}; }},
        {"{t}排队，从前往后数排第{n}，从后往前数排第{n}，这一队一共有{?}人",
         [](const V& n) { return S{amount(n[0] + n[1] - 1)}; }},
        {"{n}个小朋友排成一队，{t}从前往后数排第{n}，她前面有{?}人，后面有{?}人",
         [](const V& n) {
             // For 8 children with her in third place, 3 - 1 = 2 stand in front and 8 - 3 = 5
             // behind.
             return S{amount(n[1] - 1), amount(n[0] - n[1])};
         }},
        {"小明坐在教室的第{n}列第{n}行，用数对表示是{w:\\([0-9],[0-9]\\)}",
         [](const V& n) { return S{"(" + amount(n[0]) + "," + amount(n[1]) + ")"}; }},
        {"数对({n},{n})表示第{?}列第{?}行",
         [](const V& n) {
             // A pair names the column first and the row second, the order the other pair forms
             // keep too.
             return S{amount(n[0]), amount(n[1])};
         }},
        {"小明的位置是({n},{n})，坐在他右边的同学的位置用数对表示是{w:\\([0-9],[0-9]\\)}",
         [](const V& n) { return S{"(" + amount(n[0] + 1) + "," + amount(n[1]) + ")"}; }},
        {"小明的位置是({n},{n})，坐在他左边的同学的位置用数对表示是{w:\\([0-9],[0-9]\\)}",
         [](const V& n) { return S{"(" + amount(n[0] - 1) + "," + amount(n[1]) + ")"}; }},
        {"数对({n},{n})和({n},{n})表示的位置在同一{w:行|列}",
         [](const V& n) { return S{n[0] == n[2] ? "列" : "行"}; }},
        {"数对({n},{n})和({n},{n})表示同一个位置",
         [](const V& n) { return S{marked(n[0] == n[2] && n[1] == n[3])}; }},
        {"{g:北|南}偏{g:东|西}{n}°也可以说成{g:东|西}偏{g:北|南}{?}°",
         [](const V& n) { return S{amount(90 - n[0])}; }},
    };
    static const std::vector<Form> all = [] {
        std::vector<Form> joined = forms;
        joined.insert(joined.end(), compass.begin(), compass.end());
        return joined;
    }();
    return all;
}

// A grid of ○ with one ●: its columns from the left, its rows from the bottom.
std::string check_star(const QuestionRecord& record) {
    const std::vector<std::string> lines = lines_of(record.question);
    if (lines.size() != 5 || lines[0].rfind("●的位置用数对表示是", 0) != 0)
        return "no star";
    for (int r = 1; r <= 3; ++r) {
        const std::string& line = lines[static_cast<std::size_t>(r)];
        // The row number is the digit printed at the start of the line and not the loop index, so
        // the lines may run from the top down while rows count from the bottom.
        const int row = std::stoi(line.substr(0, 1));
        const std::size_t star = line.find("●");
        if (star == std::string::npos)
            continue;
        // The digit and the character after it take 2 bytes, and ○ and ● are 3 bytes each in
        // UTF-8. In "2 ○○●" the ● is at byte 8, so (8 - 2) / 3 + 1 = 3 and the pair is "(3,2)".
        const int column = static_cast<int>((star - 2) / std::string("●").size()) + 1;
        const std::string expected = "(" + std::to_string(column) + "," + std::to_string(row) + ")";
        return record.answer == expected ? "" : "expected " + expected;
    }
    return "no ● on the grid";
}

TEST(PositionRows, EveryAnswerReadOffWhatTheQuestionShows) {
    for (const std::string& key : position_keys()) {
        // Gathered over all 30 seeds of a key, so one sheet may hold a single kind as long as the
        // key shows two or more in the end.
        std::set<std::string> kinds;
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            for (const QuestionRecord& record : run_generator(key, seed).records) {
                kinds.insert(kind_of(record));
                const std::string& q = record.question;
                std::string why;
                // The column is told by its heading because check_column has no reply for a
                // question that is not its own. The checks after it do have one, such as "no row",
                // and each runs only when those before it have given theirs.
                if (q.find("看图填空（从上往下）：") != std::string::npos) {
                    why = check_column(record);
                } else if (const std::string row = check_row(record); row != "no row") {
                    why = row;
                } else if (const std::string map = check_map(record); map != "no map") {
                    why = map;
                } else if (const std::string star = check_star(record); star != "no star") {
                    why = star;
                } else if (const std::string d = check_directions(record); d != "no directions") {
                    why = d;
                } else {
                    // What is left must fit a written form; a question that fits none fails as "no
                    // form", so a new wording needs a form or a check here.
                    const Check check = check_against_forms(record, position_forms());
                    why = check.verdict == Verdict::no_form ? "no form" : check.why;
                }
                EXPECT_EQ(why, "") << key << ": " << q << " => " << record.answer;
            }
        }
        EXPECT_GE(kinds.size(), 2u) << key;
    }
}

// 学龄前 keeps to three shapes in a column and four in a row (一年级 four and five), and to
// queues of up to eight children.
TEST(PositionRows, PreschoolCountsLess) {
    for (const std::string& key : position_keys()) {
        // The grade is read from the start of the key; rfind with position 0 matches there and
        // nowhere else.
        const bool preschool = key.rfind("学龄前", 0) == 0;
        if (!preschool && key.rfind("一年级", 0) != 0)
            continue;
        std::set<std::size_t> most;
        for (std::uint64_t seed = 1; seed <= 20; ++seed)
            for (const QuestionRecord& record : run_generator(key, seed).records) {
                const std::string& q = record.question;
                // Cut before the first choice, so that shapes offered only as choices are not
                // counted; with no choices find gives npos and the whole text is used.
                const std::vector<std::string> shapes = shapes_in(q.substr(0, q.find("\r\nA.")));
                // Different shapes are counted, since the question names again shapes already
                // shown. The set is ordered, so its last element is the largest count over the
                // seeds.
                most.insert(std::set<std::string>(shapes.begin(), shapes.end()).size());
                static const std::regex number("([0-9]+)");
                if (!preschool)
                    continue;
                // Takes in each run of digits in the text, so places in a row and numbers among
                // the choices are held to 8 as well.
                for (auto it = std::sregex_iterator(q.begin(), q.end(), number);
                     it != std::sregex_iterator(); ++it)
                    EXPECT_LE(std::stoi((*it)[1]), 8) << q;
            }
        if (!most.empty()) {
            // A column of the 上下 rows, a row of shapes (one more) in the others.
            const bool columns_only = key.find("_上_下_前_后_") != std::string::npos;
            // An equality and not a limit: the largest size must also turn up within the 20 seeds.
            // It is 3 for a preschool column and 4 for its row, and 4 and 5 for 一年级.
            EXPECT_EQ(*most.rbegin(), (preschool ? 3u : 4u) + (columns_only ? 0u : 1u)) << key;
        }
    }
}

}  // namespace
}  // namespace qinghe::testing
