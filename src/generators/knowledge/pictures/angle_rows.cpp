/*
 * Builds random exercise questions about angles, first judged by eye against a right angle, then
 * read in degrees on a protractor. A generator that shows an angle settles its size once and
 * derives the wording, the answer and the figure from it, so picture and answer key agree. Small
 * helpers pick a sort or a size and wrap it in a figure; choice, judgement and fill_in turn the
 * pieces into a Question. The row functions at the end group the generators under exercise labels,
 * and some generators serve two rows.
 */
#include <array>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "generators/knowledge/exercise_forms.h"
#include "generators/knowledge/pictures/picture_shape_rows.h"

namespace qinghe {

namespace {

// ---- 二年级: angles by sight, no degrees -------------------------------------------------

enum class Sort { acute, right, obtuse };

// Gives the single character without 角, so a caller can put it in a blank with 角 printed after it,
// or join the two for a full name.
const char* sort_name(Sort sort) {
    return sort == Sort::acute ? "锐" : sort == Sort::right ? "直" : "钝";
}

// An angle of the sort, drawn far enough from a right angle that a pupil can tell it by
// eye or with the set square's corner.
int degrees_of(RandomEngine& random, Sort sort) {
    // Both slanted ranges stop 15° short of 90°: the largest acute angle is 5 * 15 = 75 and the
    // smallest obtuse one 5 * 21 = 105.
    switch (sort) {
        case Sort::acute:
            return 5 * random_between(random, 3, 15);  // 15°–75°
        case Sort::right:
            return 90;
        case Sort::obtuse:
            return 5 * random_between(random, 21, 33);  // 105°–165°
    }
    // Reached only by a value outside the three enumerators; it gives the function a result on
    // every path.
    return 90;
}

// The upper bound 2 is the last enumerator, so a new Sort is never drawn until this bound is
// raised too.
Sort any_sort(RandomEngine& random) {
    return static_cast<Sort>(random_between(random, 0, 2));
}

// Passes the size to the figure alone; the question texts in this section never state it in
// degrees.
Content angle(int degrees) {
    return Content().figure("angle", {{"degrees", degrees}});
}

// 判断 on one drawn angle, what is said of it drawn so that true and false come alike.
Question judge_against_right_angle(RandomEngine& random) {
    const Sort sort = any_sort(random);
    const int degrees = degrees_of(random, sort);
    // Indexed by Sort's numeric value, so acute must stay 0, right 1 and obtuse 2.
    static constexpr std::array<const char*, 3> said = {"比直角小", "是直角", "比直角大"};
    // Half the time the claim is the real sort; otherwise it is drawn afresh and may hit the real
    // sort again. That is why the truth value below compares claim with sort and doesn't follow
    // the coin.
    const int claim =
        random_between(random, 0, 1) == 0 ? static_cast<int>(sort) : random_between(random, 0, 2);
    return judgement(Content()
                         .text(std::string("用三角尺上的直角比一比，这个角") + said[claim] + "。")
                         .append(angle(degrees)),
                     claim == static_cast<int>(sort));
}

Question compare_with_right_angle(RandomEngine& random) {
    const Sort sort = any_sort(random);
    const std::array<Content, 3> options = {Content("比直角小"), Content("是直角"),
                                            Content("比直角大")};
    // The correct option goes in first, then the two others in table order. The other choice
    // questions here build their lists the same way, so keep the answer at the front.
    std::vector<Content> choices = {options[static_cast<int>(sort)]};
    for (int other = 0; other < 3; ++other)
        if (other != static_cast<int>(sort))
            choices.push_back(options[other]);
    return choice(
        random,
        Content().text("用三角尺上的直角比一比，这个角").append(angle(degrees_of(random, sort))),
        choices);
}

Question name_the_sort(RandomEngine& random) {
    const Sort sort = any_sort(random);
    std::vector<Content> choices = {Content(std::string(sort_name(sort)) + "角")};
    for (Sort other : {Sort::acute, Sort::right, Sort::obtuse})
        if (other != sort)
            choices.push_back(Content(std::string(sort_name(other)) + "角"));
    return choice(random, Content().text("下面的角是").append(angle(degrees_of(random, sort))),
                  choices);
}

Question judge_the_sort(RandomEngine& random) {
    const Sort sort = any_sort(random);
    // The second draw can land on the real sort, so the statement's truth is taken from said ==
    // sort.
    const Sort said = random_between(random, 0, 1) == 0 ? sort : any_sort(random);
    return judgement(Content()
                         .text(std::string("这个角是") + sort_name(said) + "角。")
                         .append(angle(degrees_of(random, sort))),
                     said == sort);
}

// Acute or obtuse: how it stands against a right angle, and so its name.
Question smaller_or_larger(RandomEngine& random) {
    // A right angle is left out because the sentence needs either 小 or 大 in its first blank.
    const Sort sort = random_between(random, 0, 1) == 0 ? Sort::acute : Sort::obtuse;
    return fill_in(Content()
                       .text("这个角比直角")
                       .blank(sort == Sort::acute ? "小" : "大", 4)
                       .text("，是")
                       .blank(sort_name(sort), 4)
                       .text("角。")
                       .append(angle(degrees_of(random, sort))));
}

// One fill-in sentence cut at its blank. The measure word or 角 belongs to the text after the
// blank, so the answer is a bare number or character.
struct Fact {
    const char* before;
    const char* answer;
    const char* after;
};

Question right_angle_fact(RandomEngine& random) {
    static constexpr std::array<Fact, 6> facts = {{
        {"一块三角尺上有", "1", "个直角。"},
        {"长方形有", "4", "个直角。"},
        {"正方形有", "4", "个直角。"},
        {"数学书的封面有", "4", "个直角。"},
        {"把一张圆形纸对折，再对折，折出的角是", "直", "角。"},
        {"所有的直角都一样大，比直角小的角叫", "锐", "角。"},
    }};
    // random_between includes both ends, hence size() - 1; the table can grow without a change
    // here.
    const Fact& fact = facts[random_between(random, 0, facts.size() - 1)];
    return fill_in(Content().text(fact.before).blank(fact.answer, 4).text(fact.after));
}

Question parts_of_an_angle(RandomEngine& random) {
    // Half the questions ask for vertex and sides; the rest fall through to the right-angle facts.
    if (random_between(random, 0, 1) == 0)
        return fill_in(
            Content().text("一个角有").blank("1", 3).text("个顶点，").blank("2", 3).text("条边。"));
    return right_angle_fact(random);
}

// With no drawing to compute from, the truth value is stored beside the sentence, and the two must
// be edited together.
struct Statement {
    const char* text;
    bool holds;
};

Question judge_angle_fact(RandomEngine& random) {
    static constexpr std::array<Statement, 10> statements = {{
        {"比直角小的角是锐角。", true},
        {"比直角大的角是钝角。", true},
        {"锐角比直角大。", false},
        {"钝角比直角小。", false},
        {"钝角比锐角大。", true},
        {"角的两条边越长，角就越大。", false},
        {"角的两边张开得越大，角就越大。", true},
        {"所有的直角都一样大。", true},
        {"一个角有两个顶点。", false},
        {"三角尺上最大的角是钝角。", false},
    }};
    const Statement& s = statements[random_between(random, 0, statements.size() - 1)];
    return judgement(Content(s.text), s.holds);
}

// ---- 四年级: degrees on the protractor ---------------------------------------------------

Content on_protractor(int degrees) {
    // The second parameter sets this figure apart from the plain one of angle().
    return Content().figure("angle", {{"degrees", degrees}, {"protractor", 1}});
}

// A reading on the protractor's five-degree marks.
int protractor_degrees(RandomEngine& random) {
    return 5 * random_between(random, 2, 34);  // 10°–170°
}

// Names an angle from its size, where sort_name starts from a Sort. It also knows 平, returned for
// 180 and above, which only sort_by_degrees can draw. Like sort_name it leaves 角 to the caller.
const char* sort_of_degrees(int degrees) {
    return degrees < 90 ? "锐" : degrees == 90 ? "直" : degrees < 180 ? "钝" : "平";
}

Question read_protractor(RandomEngine& random) {
    const int degrees = protractor_degrees(random);
    return fill_in(Content()
                       .text("量角器上这个角是")
                       .blank(to_text(degrees), 4)
                       .text("°。")
                       .append(on_protractor(degrees)));
}

Question read_and_sort(RandomEngine& random) {
    const int degrees = protractor_degrees(random);
    return fill_in(Content()
                       .text("这个角是")
                       .blank(to_text(degrees), 4)
                       .text("°，是")
                       .blank(sort_of_degrees(degrees), 4)
                       .text("角。")
                       .append(on_protractor(degrees)));
}

// The wrong reading a pupil most often gives is the other scale's (180° less it).
Question judge_reading(RandomEngine& random) {
    const int degrees = protractor_degrees(random);
    int said = degrees;
    // Two of the four cases keep the true reading, so true and false are equally likely; both
    // other cases always change it.
    switch (random_between(random, 0, 3)) {
        case 0:
        case 1:
            break;
        case 2:
            // At 90° the two scales agree, 180 - 90 = 90, and the statement would be true by
            // accident, so 80 is said instead. An angle of 50° is said to be 130°.
            said = degrees == 90 ? 80 : 180 - degrees;
            break;
        default:
            // Stepping down above 160 keeps the false reading within 170, the largest angle drawn:
            // 160 becomes 170, but 165 becomes 155.
            said = degrees <= 160 ? degrees + 10 : degrees - 10;
            break;
    }
    return judgement(
        Content().text("这个角是" + to_text(said) + "°。").append(on_protractor(degrees)),
        said == degrees);
}

Question sort_by_degrees(RandomEngine& random) {
    // Goes up to 36, unlike protractor_degrees, so that the straight angle of 180° can come up as
    // an answer.
    const int degrees = 5 * random_between(random, 2, 36);  // 10°–180°
    // Held as a std::string so that the comparison in the loop below is by content, not by
    // pointer.
    const std::string right = std::string(sort_of_degrees(degrees)) + "角";
    std::vector<Content> choices = {Content(right)};
    for (const char* name : {"锐角", "直角", "钝角", "平角"})
        if (right != name)
            choices.push_back(Content(name));
    return choice(random, Content().text("量一量，这个角是").append(on_protractor(degrees)),
                  choices);
}

// A drawing the pupil makes: the answer key shows it drawn and measured.
Question draw_angle(RandomEngine& random) {
    // Stops at 175, so the answer to the second wording is 锐角, 直角 or 钝角, never 平角.
    const int degrees = 5 * random_between(random, 2, 35);  // 10°–175°
    const std::string size = to_text(degrees) + "°";
    // Filled in by hand, without fill_in or choice, because the figure belongs to the answer and
    // the question must not show it.
    Question q;
    if (random_between(random, 0, 1) == 0) {
        q.question.text("用量角器画一个" + size + "的角。");
        q.answer.text(size + "的角").append(on_protractor(degrees));
    } else {
        q.question.text("画一个" + size + "的角，它是什么角？");
        q.answer.text(size + "，" + sort_of_degrees(degrees) + "角").append(on_protractor(degrees));
    }
    return q;
}

// One angle of each set square put side by side: the 30°/60°/90° one and the 45°/45°/90° one.
Question set_square_sum(RandomEngine& random) {
    static constexpr std::array<int, 3> first = {30, 60, 90};
    static constexpr std::array<int, 2> second = {45, 90};
    // One angle comes from each set square, so sums run from 30 + 45 = 75 to 90 + 90 = 180.
    const int a = first[random_between(random, 0, 2)];
    const int b = second[random_between(random, 0, 1)];
    return fill_in(
        Content()
            .text("用一副三角尺中" + to_text(a) + "°的角和" + to_text(b) + "°的角拼成的角是")
            .blank(to_text(a + b), 4)
            .text("°。"));
}

// The set squares' angles and their sums and differences are the multiples of 15°.
Question judge_set_square_angle(RandomEngine& random) {
    int degrees = 15 * random_between(random, 1, 11);
    // A shift of 5 either way never reaches another multiple of 15, so a shifted size is always a
    // false statement: 45 becomes 50 or 40. The extremes are 15 - 5 = 10 and 165 + 5 = 170.
    if (random_between(random, 0, 1) == 0)
        degrees += random_between(random, 0, 1) == 0 ? 5 : -5;
    return judgement(Content("用一副三角尺能画出" + to_text(degrees) + "°的角。"),
                     degrees % 15 == 0);
}

}  // namespace

// The exercises with a drawing ask only how the angle compares with a right angle, not for its
// name.
KnowledgeRow right_angle_row() {
    return {.exercises = {{"判断", 3, judge_against_right_angle},
                          {"选择", 2, compare_with_right_angle},
                          {"填空", 1, right_angle_fact}}};
}

// The two 判断 entries differ: one judges a drawn angle, the other a plain sentence.
KnowledgeRow acute_and_obtuse_row() {
    return {.exercises = {{"选择", 3, name_the_sort},
                          {"填空", 2, smaller_or_larger},
                          {"判断", 2, judge_the_sort},
                          {"判断", 1, judge_angle_fact}}};
}

// Overlaps with the row above, adding the parts of an angle; right_angle_fact is reached here
// through parts_of_an_angle.
KnowledgeRow first_angles_row() {
    return {.exercises = {{"填空", 1, parts_of_an_angle},
                          {"选择", 2, name_the_sort},
                          {"填空", 1, smaller_or_larger},
                          {"判断", 2, judge_the_sort},
                          {"判断", 1, judge_angle_fact}}};
}

// All four generators show the protractor figure with the question.
KnowledgeRow measure_angle_row() {
    return {.exercises = {{"填空", 2, read_protractor},
                          {"填空", 1, read_and_sort},
                          {"选择", 1, sort_by_degrees},
                          {"判断", 1, judge_reading}}};
}

// Only draw_angle has a figure, and it sits in the answer; the two set-square exercises are text
// alone.
KnowledgeRow draw_angle_row() {
    return {.exercises = {{"画角", 3, draw_angle},
                          {"填空", 1, set_square_sum},
                          {"判断", 1, judge_set_square_angle}}};
}

}  // namespace qinghe
