// Positions and directions as text: a column or a row of shapes, a queue, a map of places
// on a 3×3 grid with 北 at the top, routes, 数对 and bearings (学龄前 to 六年级).
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "generators/knowledge/exercise_forms.h"
#include "generators/knowledge/measure/measure_kit.h"
#include "generators/knowledge/measure/measure_rows.h"

namespace qinghe::measure {

namespace {

// Builds exercises on position and direction and hands them to add_rows stage by stage. Builders
// that return an Exercise wrap a lambda holding its settings, such as a Reach or the corners flag;
// those that return a Question or an Asked are plain functions placed in the rows directly. Either
// kind draws a situation from the RandomEngine first, then derives wording and answer from the
// same drawn values, so the two agree. The engine is the only state that changes from one question
// to the next, so adding or reordering draws changes what later questions get from it.
int draw(RandomEngine& random, int low, int high) {
    return random_between(random, low, high);
}

constexpr std::string_view kShapes[] = {"☆", "○", "△", "□", "◇"};

// `count` different shapes in a drawn order.
std::vector<std::string> drawn_shapes(RandomEngine& random, int count) {
    // Works on a copy, because kShapes is constant. The loop swaps each position from the back
    // with one at or before it, so the result is a permutation and no shape can appear twice.
    std::vector<std::string> shapes(std::begin(kShapes), std::end(kShapes));
    for (std::size_t i = shapes.size(); i > 1; --i)
        std::swap(shapes[i - 1], shapes[random_index(random, static_cast<std::uint32_t>(i))]);
    // Cutting comes after the shuffle, so which shapes survive is drawn too. count must not exceed
    // the five entries of kShapes, or resize would pad the list with empty strings.
    shapes.resize(static_cast<std::size_t>(count));
    return shapes;
}

// How far a stage counts: 学龄前 a column of three and a queue of up to 8, 一年级 four and 15.
struct Reach {
    // Length of a column; rows use one more. It has to be at least 3, so that a shape with
    // neighbours on both sides exists, and at most 4, because a row of 5 already uses up kShapes.
    int shapes;
    // Largest queue that may be drawn. The smallest is 3, so this must not be lower.
    int queue;
};
constexpr Reach kPreschool = {3, 8};
constexpr Reach kGradeOne = {4, 15};

// The shapes one above the other, each on its own line of the cell.
Content column_of(const std::vector<std::string>& shapes) {
    // The heading stays on the first line and each shape opens a new one, so index 0 of the vector
    // is the top of the column. The questions rely on that order.
    Content content("看图填空（从上往下）：");
    for (const std::string& shape : shapes)
        content.line_break().text("　　" + shape);
    // The closing break puts the caller's sentence on its own line below the last shape.
    return content.line_break();
}

// Asks for both neighbours of one shape in the column. The lambda copies reach, so it stays valid
// after this function has returned.
Exercise above_and_below(Reach reach) {
    return {"填空", 3, [reach](RandomEngine& random) {
                const std::vector<std::string> shapes = drawn_shapes(random, reach.shapes);
                // Leaves out the top and bottom shape, so at - 1 and at + 1 both exist. With 3
                // shapes this is always 1; with 4 it is 1 or 2.
                const std::size_t at =
                    1 + random_index(random, static_cast<std::uint32_t>(reach.shapes - 2));
                Content question = column_of(shapes);
                question.text(shapes[at] + "的上面是");
                gap(question, shapes[at - 1]).text("，" + shapes[at] + "的下面是");
                gap(question, shapes[at + 1]).text("。");
                return fill_in(std::move(question));
            }};
}

Exercise above_judgements(Reach reach) {
    return {"判断", 1, [reach](RandomEngine& random) {
                const std::vector<std::string> shapes = drawn_shapes(random, reach.shapes);
                const std::size_t a =
                    random_index(random, static_cast<std::uint32_t>(reach.shapes));
                // b starts equal to a so that the loop runs at least once, and it repeats until
                // two different shapes are compared.
                std::size_t b = a;
                while (b == a)
                    b = random_index(random, static_cast<std::uint32_t>(reach.shapes));
                const bool above = coin(random);
                Content statement = column_of(shapes);
                statement.text(shapes[a] + "在" + shapes[b] + (above ? "的上面。" : "的下面。"));
                // A smaller index lies higher, so a < b means a is above b. With a = 2 and b = 0
                // the sentence 的下面 has above == false and a < b == false, which match, so it is
                // true.
                return judgement(statement, above == (a < b));
            }};
}

// A queue: so many before and after a child, or a child's places from both ends.
Exercise queues(Reach reach, int share = 2) {
    return {
        "填空", share, [reach](RandomEngine& random) {
            static constexpr std::string_view kNames[] = {"小红", "小明", "小丽", "小刚", "小芳"};
            const std::string name(pick(random, kNames));
            const int people = draw(random, 3, reach.queue);
            // Keeps the child away from both ends, so at least one person stands before and after.
            // With 3 people the only place left is 2.
            const int place = draw(random, 2, people - 1);  // from the front
            Content question;
            switch (random_index(random, 3)) {
                // The total is those before, those after and the child. For 8 people and place 3
                // the text gives 2 and 5, and 2 + 5 + 1 = 8.
                case 0:
                    question.text("小朋友排成一队，" + name + "前面有" + num(place - 1) +
                                  "人，后面有" + num(people - place) + "人，这一队一共有");
                    gap(question, num(people)).text("人。");
                    break;
                // Counting from both ends counts the child twice. For 8 people and place 3 the
                // text gives 3 and 6, and 3 + 6 - 1 = 8.
                case 1:
                    question.text(name + "排队，从前往后数排第" + num(place) + "，从后往前数排第" +
                                  num(people - place + 1) + "，这一队一共有");
                    gap(question, num(people)).text("人。");
                    break;
                // The reverse task: the total and the place are given, and the two gaps ask for
                // place - 1 and people - place. For 8 people and place 3 they are 2 and 5.
                default:
                    question.text(num(people) + "个小朋友排成一队，" + name + "从前往后数排第" +
                                  num(place) + "，她前面有");
                    gap(question, num(place - 1)).text("人，后面有");
                    gap(question, num(people - place)).text("人。");
            }
            return fill_in(std::move(question));
        }};
}

// A row of shapes read from the left or the right.
Content row_of(const std::vector<std::string>& shapes) {
    Content content;
    for (std::size_t i = 0; i < shapes.size(); ++i)
        content.text((i ? " " : "") + shapes[i]);
    // The wide space sets the row apart from the sentence that callers append on the same line.
    return content.text("　");
}

Exercise left_and_right(Reach reach, int share = 3) {
    // A row has one shape more than the column of the same stage: 4 for kPreschool and 5 for
    // kGradeOne.
    const int count = reach.shapes + 1;
    return {"填空", share, [count](RandomEngine& random) {
                const std::vector<std::string> shapes = drawn_shapes(random, count);
                // Counted from 1, and despite its name also used as the place from the right in
                // the second case. Any shape may be asked for here, the end ones included.
                const int from_left = draw(random, 1, count);
                // An inner shape again, because the first two cases read its right or left
                // neighbour.
                const std::size_t at =
                    1 + random_index(random, static_cast<std::uint32_t>(count - 2));
                Content question = row_of(shapes);
                switch (random_index(random, 3)) {
                    case 0:
                        question.text("从左数第" + num(from_left) + "个是");
                        gap(question, shapes[static_cast<std::size_t>(from_left - 1)])
                            .text("，" + shapes[at] + "的右边是");
                        gap(question, shapes[at + 1]).text("。");
                        break;
                    case 1:
                        question.text("从右数第" + num(from_left) + "个是");
                        // Turns a place from the right into an index: in a row of 5 the second
                        // from the right is 5 - 2 = 3, the fourth shape from the left.
                        gap(question, shapes[static_cast<std::size_t>(count - from_left)])
                            .text("，" + shapes[at] + "的左边是");
                        gap(question, shapes[at - 1]).text("。");
                        break;
                    default:
                        question.text(shapes[at] + "的左边有");
                        // The index itself is the number of shapes to the left. In a row of 5 with
                        // at = 3 there are 3 on the left and 5 - 1 - 3 = 1 on the right.
                        gap(question, num(static_cast<int>(at))).text("个图形，右边有");
                        gap(question, num(count - 1 - static_cast<int>(at))).text("个图形。");
                }
                return fill_in(std::move(question));
            }};
}

Exercise left_judgements(Reach reach) {
    const int count = reach.shapes + 1;
    return {"判断", 1, [count](RandomEngine& random) {
                const std::vector<std::string> shapes = drawn_shapes(random, count);
                const std::size_t a = random_index(random, static_cast<std::uint32_t>(count));
                std::size_t b = a;
                while (b == a)
                    b = random_index(random, static_cast<std::uint32_t>(count));
                const bool left = coin(random);
                Content statement = row_of(shapes);
                statement.text(shapes[a] + "在" + shapes[b] + (left ? "的左边。" : "的右边。"));
                // The same test as in above_judgements, read sideways: row_of writes index 0
                // leftmost, so a < b means a is to the left of b.
                return judgement(statement, left == (a < b));
            }};
}

Exercise left_choices(Reach reach) {
    const int count = reach.shapes + 1;
    return {"选择", 1, [count](RandomEngine& random) {
                const std::vector<std::string> shapes = drawn_shapes(random, count);
                const int from_left = draw(random, 1, count);
                const bool from_right = coin(random);
                // Index of the correct answer, not a side. In a row of 5, place 2 gives index 1
                // from the left and index 3 from the right.
                const std::size_t right =
                    static_cast<std::size_t>(from_right ? count - from_left : from_left - 1);
                Content stem = row_of(shapes);
                stem.text(std::string(from_right ? "从右数" : "从左数") + "第" + num(from_left) +
                          "个是");
                // The correct shape goes in first. The wrong ones are the first two others in the
                // row, and skipping the correct index keeps the choices distinct.
                std::vector<Content> choices = {Content(shapes[right])};
                for (std::size_t i = 0; i < shapes.size() && choices.size() < 3; ++i)
                    if (i != right)
                        choices.emplace_back(shapes[i]);
                return choice(random, stem, choices);
            }};
}

// ---- 东南西北 ----

// The eight directions by their step on the map: east is +x, north is +y.
struct Direction {
    std::string_view name;
    int dx, dy;
};
// Holds every combination of steps from -1 to 1 except (0, 0), so negating an entry always gives
// another entry.
constexpr Direction kDirections[] = {{"东", 1, 0},     {"南", 0, -1},  {"西", -1, 0},
                                     {"北", 0, 1},     {"东北", 1, 1}, {"东南", 1, -1},
                                     {"西南", -1, -1}, {"西北", -1, 1}};
// Matches unit steps only. A longer step such as (2, 0), or (0, 0), gives an empty name, so
// callers reduce distances to -1, 0 or 1 first.
std::string_view direction_of(int dx, int dy) {
    for (const Direction& d : kDirections)
        if (d.dx == dx && d.dy == dy)
            return d.name;
    return {};
}
// Finds the step by name and looks up its negative: 东北 is (1, 1), so the result is the name at
// (-1, -1), 西南. A name outside the table gives an empty view.
std::string_view opposite(std::string_view name) {
    for (const Direction& d : kDirections)
        if (d.name == name)
            return direction_of(-d.dx, -d.dy);
    return {};
}

constexpr std::string_view kPlaces[] = {"邮局", "商店", "公园", "医院", "书店", "银行",
                                        "车站", "超市", "花园", "广场", "剧院", "电影院"};

// A map of nine cells, 学校 in the middle; with `corners` false the corner cells are empty.
struct Map {
    std::array<std::string, 9> cells;  // row by row from the north, west to east
};
// Fills the cells around 学校 from a shuffled list without repeats. Only names as long as 邮局 are
// kept, which drops 电影院, so each cell is two characters wide and the columns line up. Eleven names
// remain, enough for the eight cells needed with corners.
Map draw_map(RandomEngine& random, bool corners) {
    std::vector<std::string> places;
    for (std::string_view place : kPlaces)
        if (place.size() == std::string_view("邮局").size())
            places.emplace_back(place);
    for (std::size_t i = places.size(); i > 1; --i)
        std::swap(places[i - 1], places[random_index(random, static_cast<std::uint32_t>(i))]);
    Map map;
    std::size_t next = 0;
    for (std::size_t cell = 0; cell < 9; ++cell) {
        // Counted row by row, the corners are cells 0, 2, 6 and 8: the even ones without the
        // middle, 4.
        const bool corner = cell % 2 == 0 && cell != 4;
        // An empty corner is two wide spaces, as wide as a name. map_directions compares against
        // exactly this text to skip such cells, so both places must change together. next moves on
        // only when a name is used.
        map.cells[cell] = cell == 4 ? "学校" : (corner && !corners) ? "　　" : places[next++];
    }
    return map;
}
// Column as a step from the middle: -1 in the west, 0, then 1 in the east.
int cell_x(std::size_t cell) {
    return static_cast<int>(cell % 3) - 1;
}
// Rows are stored from the north down while y grows to the north, hence the subtraction. Cell 2
// becomes x = 1, y = 1, which is 东北 of the middle.
int cell_y(std::size_t cell) {
    return 1 - static_cast<int>(cell / 3);
}
Content map_content(const Map& map) {
    Content content("看图填空（↑北）：");
    for (int row = 0; row < 3; ++row) {
        content.line_break().text("　");
        for (int col = 0; col < 3; ++col)
            content.text((col ? "　" : "") + map.cells[static_cast<std::size_t>(row * 3 + col)]);
    }
    return content.line_break();
}

// Two places of the map in one of the eight directions from each other.
Exercise map_directions(bool corners, int share) {
    return {"填空", share, [corners](RandomEngine& random) {
                const Map map = draw_map(random, corners);
                // Draws pairs of cells until one can be asked about. The loop can always end,
                // since a place beside 学校 paired with 学校 passes every test, whatever corners is.
                for (;;) {
                    const std::size_t a = random_index(random, 9), b = random_index(random, 9);
                    if (a == b || map.cells[a] == "　　" || map.cells[b] == "　　")
                        continue;
                    // The step leads from b to a, because the sentence says where a lies as seen
                    // from b. Swapping them would give the opposite direction.
                    const int dx = cell_x(a) - cell_x(b), dy = cell_y(a) - cell_y(b);
                    // Only along a row, a column or a diagonal; 四方 only with the school.
                    if (dx != 0 && dy != 0 && std::abs(dx) != std::abs(dy))
                        continue;
                    // Two side cells can lie diagonally to each other, such as cells 1 and 3.
                    // Fixing b to the middle leaves only 东, 南, 西 and 北 when the corners are empty.
                    if (!corners && b != 4)
                        continue;
                    // Shortens the step to its sign for direction_of, with zero handled apart to
                    // avoid dividing by it. Cell 0 seen from cell 8 is (-2, 2), which becomes (-1,
                    // 1), 西北.
                    const std::string_view name = direction_of(dx == 0 ? 0 : dx / std::abs(dx),
                                                               dy == 0 ? 0 : dy / std::abs(dy));
                    Content question = map_content(map);
                    question.text(map.cells[a] + "在" + map.cells[b] + "的");
                    gap(question, name).text("面。");
                    return fill_in(std::move(question));
                }
            }};
}

// Facing one way: what lies behind, to the left and to the right.
Question facing(RandomEngine& random) {
    // The order is clockwise, and the index sums depend on it: one further is the right hand, two
    // is behind, three is the left hand. Facing 东 gives 南, 西 and 北.
    static constexpr std::string_view kFour[] = {"东", "南", "西", "北"};
    const std::size_t face = random_index(random, 4);
    const std::string_view back = kFour[(face + 2) % 4], left = kFour[(face + 3) % 4],
                           right = kFour[(face + 1) % 4];
    Content question;
    switch (random_index(random, 3)) {
        case 0:
            // The sun wording fits only 东 in the morning and 西 in the evening. For 南 and 北 the
            // case runs on into the next one, which works for any direction.
            if (face == 0 || face == 2) {
                question.text(face == 0 ? "早上面向太阳，你的前面是" : "傍晚面向太阳，你的前面是");
                gap(question, kFour[face]).text("方，后面是");
                gap(question, back).text("方。");
                break;
            }
            [[fallthrough]];
        case 1:
            question.text("面向" + std::string(kFour[face]) + "站立，你的后面是");
            gap(question, back).text("方，左手边是");
            gap(question, left).text("方。");
            break;
        default:
            question.text("面向" + std::string(kFour[face]) + "站立，你的右手边是");
            gap(question, right).text("方，左手边是");
            gap(question, left).text("方。");
    }
    return fill_in(std::move(question));
}

// The side named is drawn independently of the facing direction, so just one of the four values of
// said makes the sentence true. Facing 北 (3) with the left hand gives (3 + 3) % 4 = 2, 西.
Question facing_judgement(RandomEngine& random) {
    static constexpr std::string_view kFour[] = {"东", "南", "西", "北"};
    const std::size_t face = random_index(random, 4), said = random_index(random, 4);
    const bool left = coin(random);
    return judgement(
        Content("面向" + std::string(kFour[face]) + "站立，" + (left ? "左手边" : "右手边") + "是" +
                std::string(kFour[said]) + "方。"),
        said == (face + (left ? 3 : 1)) % 4);
}

// Braces enclose the words to be filled in; marked_fill_ins receives the sentences in this form.
// The two sun sentences follow the same turns as facing.
constexpr std::string_view kCompassSentences[] = {
    "地图通常按上{北}下{南}、左{西}右{东}来绘制。",
    "太阳从{东}方升起，从{西}方落下。",
    "与北相对的方向是{南}，与东相对的方向是{西}。",
    "早上面向太阳，你的左手边是{北}方，右手边是{南}方。",
    "傍晚面向太阳，你的左手边是{南}方，右手边是{北}方。",
};

Exercise opposites(int share) {
    return {"填空", share, [](RandomEngine& random) {
                static constexpr std::string_view kPeople[] = {"学校", "图书馆", "少年宫", "小明家",
                                                               "体育馆"};
                const Direction& d = pick(random, kDirections);
                // b is drawn again until it differs from a, so a place is never described relative
                // to itself.
                std::string a(pick(random, kPeople)), b = a;
                while (b == a)
                    b = std::string(pick(random, kPeople));
                Content question(a + "在" + b + "的" + std::string(d.name) + "方向，那么" + b +
                                 "在" + a + "的");
                gap(question, opposite(d.name)).text("方向。");
                return fill_in(std::move(question));
            }};
}

Exercise opposite_choices() {
    return {"选择", 1, [](RandomEngine& random) {
                const Direction& d = pick(random, kDirections);
                // The correct answer goes in first, then the direction itself as the likely
                // mix-up.
                std::vector<Content> choices = {Content(std::string(opposite(d.name)))};
                choices.emplace_back(std::string(d.name));
                // Adds two more directions in table order. For 东 (1, 0) the test accepts 南 and 北,
                // whose dx is 0; for 东北 (1, 1) it accepts 东 with dx 1 and 南 with dy -1. The name
                // checks keep out the two choices already present.
                for (const Direction& other : kDirections)
                    if (choices.size() < 4 && other.name != d.name &&
                        other.name != opposite(d.name) && (other.dx == d.dy || other.dy == -d.dx))
                        choices.emplace_back(std::string(other.name));
                return choice(random, Content("与" + std::string(d.name) + "相对的方向是"),
                              choices);
            }};
}

// A walk of two legs at right angles; the way back and the whole way.
Question route_back(RandomEngine& random) {
    static constexpr std::string_view kFour[] = {"东", "南", "西", "北"};
    const std::size_t first = random_index(random, 4);
    // One or three steps round the clockwise list is always a right angle, so the second leg never
    // runs on straight or doubles back.
    const std::size_t second = (first + (coin(random) ? 1 : 3)) % 4;
    // Both legs are multiples of 50 from 100 to 900 metres.
    const int a = 50 * draw(random, 2, 18), b = 50 * draw(random, 2, 18);
    Content question("小明从家向" + std::string(kFour[first]) + "走" + num(a) + "米到学校，再向" +
                     std::string(kFour[second]) + "走" + num(b) + "米到图书馆。");
    // The way back takes the legs in reverse order, each turned round by two steps. Going 东 200
    // and then 南 300 means returning 北 300 and then 西 200.
    if (coin(random)) {
        question.text("从图书馆回家，要先向");
        gap(question, kFour[(second + 2) % 4]).text("走" + num(b) + "米，再向");
        gap(question, kFour[(first + 2) % 4]).text("走" + num(a) + "米。");
    } else {
        question.text("小明从家到图书馆一共走了");
        gap(question, num(a + b)).text("米。");
    }
    return fill_in(std::move(question));
}

// ---- 数对 (五年级) ----

Question pairs_of_numbers(RandomEngine& random) {
    // The column always comes first in a pair, as in the (column,row) texts below.
    const int column = draw(random, 1, 8), row = draw(random, 1, 7);
    Content question;
    switch (random_index(random, 4)) {
        case 0:
            question.text("小明坐在教室的第" + num(column) + "列第" + num(row) +
                          "行，用数对表示是");
            gap(question, "(" + num(column) + "," + num(row) + ")").text("。");
            break;
        case 1:
            question.text("数对(" + num(column) + "," + num(row) + ")表示第");
            gap(question, num(column)).text("列第");
            gap(question, num(row)).text("行。");
            break;
        case 2: {
            const bool right = coin(random);
            const int next = column + (right ? 1 : -1);
            // Column 1 has no left neighbour, so the whole question is drawn afresh, including its
            // kind. To the right there is no limit: from column 8 the answer is in column 9.
            if (next < 1)
                return pairs_of_numbers(random);
            question.text("小明的位置是(" + num(column) + "," + num(row) + ")，坐在他" +
                          (right ? "右边" : "左边") + "的同学的位置用数对表示是");
            gap(question, "(" + num(next) + "," + num(row) + ")").text("。");
            break;
        }
        default: {
            const bool same_column = coin(random);
            // other replaces the row when the column is shared and the column otherwise, so its
            // range follows the one drawn above for that part.
            const int other = same_column ? draw(random, 1, 7) : draw(random, 1, 8);
            // Equal values would give the same pair twice, sharing both column and row, and the
            // gap would have two right answers. A new question is drawn instead.
            if ((same_column && other == row) || (!same_column && other == column))
                return pairs_of_numbers(random);
            const std::string a = "(" + num(column) + "," + num(row) + ")";
            const std::string b = same_column ? "(" + num(column) + "," + num(other) + ")"
                                              : "(" + num(other) + "," + num(row) + ")";
            question.text("数对" + a + "和" + b + "表示的位置在同一");
            gap(question, same_column ? "列" : "行").text("。");
        }
    }
    return fill_in(std::move(question));
}

Question pair_judgement(RandomEngine& random) {
    const int a = draw(random, 1, 8), b = draw(random, 1, 8);
    const bool swapped = coin(random);
    // Swapping the numbers names another place unless they are equal: (3,5) and (5,3) differ,
    // while (4,4) stays the same, so the answer is also true when a == b.
    return judgement(Content("数对(" + num(a) + "," + num(b) + ")和(" + num(swapped ? b : a) + "," +
                             num(swapped ? a : b) + ")表示同一个位置。"),
                     !swapped || a == b);
}

// A grid of ○ and one ●, columns counted from the left, rows from the bottom.
Question star_on_a_grid(RandomEngine& random) {
    // These ranges must match the loops that print the grid, 4 columns and 3 rows, or the ● could
    // fall outside it.
    const int column = draw(random, 1, 4), row = draw(random, 1, 3);
    Content question("●的位置用数对表示是");
    gap(question, "(" + num(column) + "," + num(row) + ")")
        .text("。（列从左往右数，行从下往上数）");
    // Row 3 is printed first so that row 1 ends up at the bottom, as the sentence tells the reader
    // to count.
    for (int r = 3; r >= 1; --r) {
        question.line_break().text(num(r) + " ");
        for (int c = 1; c <= 4; ++c)
            question.text(c == column && r == row ? "●" : "○");
    }
    question.line_break().text("  1 2 3 4");
    return fill_in(std::move(question));
}

// ---- bearings (六年级) ----

Question reverse_bearing(RandomEngine& random) {
    static constexpr std::string_view kPlacesOf[] = {"学校", "少年宫", "图书馆", "体育馆", "医院"};
    const bool north = coin(random), east = coin(random);
    // Angles run from 10° to 80° in steps of 5, so a bearing never falls on a main direction.
    // Distances are whole hundreds from 200 to 3000 metres.
    const int degrees = 5 * draw(random, 2, 16), metres = 100 * draw(random, 2, 30);
    const std::string a(pick(random, kPlacesOf));
    std::string b = a;
    while (b == a)
        b = std::string(pick(random, kPlacesOf));
    Content question(a + "在" + b + "的" + (north ? "北" : "南") + "偏" + (east ? "东" : "西") +
                     num(degrees) + "°方向" + num(metres) + "米处，" + b + "在" + a + "的");
    // Seen from the other place both sides flip, while angle and distance stay. 北偏东30° becomes
    // 南偏西30°.
    gap(question, north ? "南" : "北").text("偏");
    gap(question, east ? "西" : "东").text(num(degrees) + "°方向" + num(metres) + "米处。");
    return fill_in(std::move(question));
}

// Names the same ray starting from the other axis, so the angle becomes its complement: 北偏东30° is
// 东偏北60°. The slips are the angle left unchanged and its differences from 180 and 360, here 30,
// 150 and 330.
Asked other_bearing(RandomEngine& random) {
    const int degrees = 5 * draw(random, 2, 16);
    const bool north = coin(random), east = coin(random);
    return {.stem = Content(std::string(north ? "北" : "南") + "偏" + (east ? "东" : "西") +
                            num(degrees) + "°也可以说成" + (east ? "东" : "西") + "偏" +
                            (north ? "北" : "南")),
            .answer = num(90 - degrees),
            .slips = {num(degrees), num(180 - degrees), num(360 - degrees)},
            .unit = "°"};
}

Question bearing_judgement(RandomEngine& random) {
    const int degrees = 5 * draw(random, 2, 16);
    const bool north = coin(random), east = coin(random);
    // The reverse is said right, or with one side kept.
    const int slip = static_cast<int>(random_index(random, 3));
    const bool back_north = slip == 1 ? north : !north;
    const bool back_east = slip == 2 ? east : !east;
    return judgement(
        Content("A在B的" + std::string(north ? "北" : "南") + "偏" + (east ? "东" : "西") +
                num(degrees) + "°方向，那么B在A的" + (back_north ? "北" : "南") + "偏" +
                (back_east ? "东" : "西") + num(degrees) + "°方向。"),
        slip == 0);
}

}  // namespace

// Appends the rows of all stages to entries. The first two stages share one set of builders and
// differ only in reach and serial numbers.
void add_position_rows(RowEntries& entries) {
    // Both tuples must have the same type for the list to be deduced, so each stage needs exactly
    // three serials. The builders take reach by value, so no exercise refers to this temporary
    // list after the loop.
    for (const auto& [stage, reach, serials] :
         {std::tuple{"学龄前", kPreschool, std::array{18, 19, 20}},
          std::tuple{"一年级", kGradeOne, std::array{22, 23, 24}}}) {
        add_rows(
            entries, stage, "知识运用",
            {
                knowledge_entry(serials[0], {.exercises = {above_and_below(reach), queues(reach),
                                                           above_judgements(reach)}}),
                knowledge_entry(serials[1],
                                {.exercises = {left_and_right(reach), left_judgements(reach),
                                               left_choices(reach)}}),
                knowledge_entry(serials[2],
                                {.exercises = {above_and_below(reach), left_and_right(reach, 2),
                                               queues(reach, 3), left_judgements(reach)}}),
            });
    }
    // Entry 74 keeps the map corners empty and so asks only for the four main directions; 75 and
    // 77 fill them and bring in the diagonals.
    add_rows(entries, "三年级", "知识运用",
             {
                 knowledge_entry(74, {.exercises = {{"填空", 2, facing},
                                                    map_directions(false, 2),
                                                    marked_fill_ins(kCompassSentences),
                                                    {"判断", 1, facing_judgement}}}),
                 knowledge_entry(75, {.exercises = {map_directions(true, 4), opposites(1),
                                                    opposite_choices()}}),
                 knowledge_entry(76, {.exercises = {{"填空", 3, route_back},
                                                    opposites(1),
                                                    {"判断", 1, facing_judgement}}}),
                 knowledge_entry(77, {.exercises = {opposites(2),
                                                    map_directions(true, 2),
                                                    {"填空", 1, route_back},
                                                    opposite_choices()}}),
             });
    add_rows(entries, "五年级", "知识运用",
             {
                 knowledge_entry(13, {.exercises = {{"填空", 3, pairs_of_numbers},
                                                    {"填空", 1, star_on_a_grid},
                                                    {"判断", 1, pair_judgement}}}),
             });
    // other_bearing serves two forms here: fill_in_of and choice_of both build on the same Asked,
    // so a change to its answer or slips reaches both.
    add_rows(entries, "六年级", "知识运用",
             {
                 knowledge_entry(18, {.exercises = {{"填空", 3, reverse_bearing},
                                                    fill_in_of(other_bearing, 1),
                                                    {"判断", 1, bearing_judgement},
                                                    choice_of(other_bearing)}}),
             });
}

}  // namespace qinghe::measure
