/*
 * Makes the questions on reading a length off a centimetre ruler. Each maker draws a Span of whole
 * centimetre marks, words the question from it and hands the same marks to ruler for the figure.
 * Only read_from_zero starts at the 0 mark, where the end mark is the length; the other makers
 * need the end minus the start.
 */
#include <string>
#include <vector>

#include "core/number_text.h"
#include "generators/knowledge/exercise_forms.h"
#include "generators/knowledge/pictures/picture_shape_rows.h"

namespace qinghe {

namespace {

// The whole centimetres a ruler on the sheet shows.
constexpr int kRulerLength = 10;

// An object lying along the ruler from one centimetre mark to another.
Content ruler(int from_cm, int to_cm) {
    // The ruler's length goes in as centimetres but the two ends as tenths of one: a span of 3 to
    // 7 gives 30 and 70 on a length of 10.
    return Content().figure("ruler",
                            {{"length", kRulerLength}, {"from", 10 * from_cm}, {"to", 10 * to_cm}});
}

struct Span {
    int from = 0;
    int to = 0;
};

Span from_zero(RandomEngine& random) {
    return {0, random_between(random, 1, kRulerLength - 1)};
}

Span from_a_mark(RandomEngine& random) {
    // Starting at 1 to 8 leaves room for a later end mark, and keeps the end mark from ever
    // equalling the length.
    const int from = random_between(random, 1, kRulerLength - 2);
    return {from, random_between(random, from + 1, kRulerLength)};
}

const char* thing(RandomEngine& random) {
    static constexpr const char* things[] = {"这条线段", "这支铅笔", "这根小棒"};
    return things[random_between(random, 0, 2)];
}

Question read_from_zero(RandomEngine& random) {
    const Span span = from_zero(random);
    return fill_in(Content()
                       .text(std::string(thing(random)) + "长")
                       .blank(to_text(span.to), 3)
                       .text("厘米。")
                       .append(ruler(span.from, span.to)));
}

Question read_from_a_mark(RandomEngine& random) {
    const Span span = from_a_mark(random);
    return fill_in(Content()
                       .text("从刻度")
                       .blank(to_text(span.from), 3)
                       .text("到刻度")
                       .blank(to_text(span.to), 3)
                       .text("，长")
                       .blank(to_text(span.to - span.from), 3)
                       .text("厘米。")
                       .append(ruler(span.from, span.to)));
}

// Reading the end mark as the length is the mistake a pupil makes when the object does not
// start at 0.
Question judge_length(RandomEngine& random) {
    const Span span = from_a_mark(random);
    const int length = span.to - span.from;
    const int said = random_between(random, 0, 1) == 0 ? length : span.to;
    return judgement(Content()
                         .text(std::string(thing(random)) + "长" + to_text(said) + "厘米。")
                         .append(ruler(span.from, span.to)),
                     said == length);
}

Question choose_length(RandomEngine& random) {
    const Span span = from_a_mark(random);
    const int length = span.to - span.from;
    // The start mark read as the length, or one centimetre off: whichever differs from both.
    int third = span.from;
    // The start mark can equal the length: 3 to 6 has length 3, so it is passed over and 4 is
    // taken. For 1 to 2 both the start mark and length + 1 are ruled out, which leaves 3. One of
    // the three always passes.
    for (int candidate : {span.from, length + 1, length + 2})
        if (candidate != length && candidate != span.to) {
            third = candidate;
            break;
        }
    auto cm = [](int value) { return Content(to_text(value) + "厘米"); };
    return choice(
        random, Content().text(std::string(thing(random)) + "长").append(ruler(span.from, span.to)),
        {cm(length), cm(span.to), cm(third)});
}

}  // namespace

KnowledgeRow centimetre_ruler_row() {
    return {.exercises = {{"填空", 2, read_from_zero},
                          {"填空", 2, read_from_a_mark},
                          {"选择", 1, choose_length},
                          {"判断", 1, judge_length}}};
}

}  // namespace qinghe
