/*
 * Makes the questions set on a clock face, for whole hours and for times on a five-minute mark.
 * Each maker draws an hour and perhaps a minute, words the question and its answer from them, and
 * attaches a face built from the same numbers, so picture and answer agree. The makers share no
 * state beyond the random engine, and the two row functions at the end gather them into tables.
 */
#include <string>

#include "core/number_text.h"
#include "generators/knowledge/exercise_forms.h"
#include "generators/knowledge/pictures/picture_rows.h"

namespace qinghe {

namespace {

Content clock(int hour, int minute) {
    return Content().figure("clock", {{"hour", hour}, {"minute", minute}});
}

Content empty_clock(int hour, int minute) {
    return Content().figure("clock", {{"hour", hour}, {"minute", minute}, {"hands", 0}});
}

// A full hour drops the 分 part: 3 and 0 give 3时, 3 and 25 give 3时25分.
std::string time_text(int hour, int minute) {
    return to_text(hour) + "时" + (minute == 0 ? "" : to_text(minute) + "分");
}

// An hour of the face, 1 to 12.
int draw_hour(RandomEngine& random) {
    return random_between(random, 1, 12);
}
// The remainder is taken before the 1 is added, which keeps the result in 1 to 12: 11 gives 12,
// and 12 gives 1.
int next_hour(int hour) {
    return hour % 12 + 1;
}
// Adding 10 rather than subtracting 2 keeps the remainder from going negative at 1: 1 gives 11 %
// 12 + 1 = 12, and 12 gives 11.
int previous_hour(int hour) {
    return (hour + 10) % 12 + 1;
}

// A minute on a five-minute mark, never the full hour.
int draw_minute(RandomEngine& random) {
    return 5 * random_between(random, 1, 11);
}

// Pads the minute to two digits and leaves the hour as it is: 7 and 5 give 7:05.
std::string digital(int hour, int minute) {
    return to_text(hour) + ":" + (minute < 10 ? "0" : "") + to_text(minute);
}

Question read_whole_hour(RandomEngine& random) {
    const int hour = draw_hour(random);
    return fill_in(
        Content().text("钟面上是").blank(to_text(hour), 3).text("时。").append(clock(hour, 0)));
}

Question hands_of_whole_hour(RandomEngine& random) {
    const int hour = draw_hour(random);
    return fill_in(Content()
                       .text("分针指着")
                       .blank("12", 3)
                       .text("，时针指着")
                       .blank(to_text(hour), 3)
                       .text("，是")
                       .blank(to_text(hour), 3)
                       .text("时。")
                       .append(clock(hour, 0)));
}

Question judge_whole_hour(RandomEngine& random) {
    const int hour = draw_hour(random);
    // Half the statements are true; the false ones split evenly between the hour after and the
    // hour before, neither of which can equal hour.
    const int said =
        random_between(random, 0, 1) == 0
            ? hour
            : (random_between(random, 0, 1) == 0 ? next_hour(hour) : previous_hour(hour));
    return judgement(Content().text("钟面上是" + to_text(said) + "时。").append(clock(hour, 0)),
                     said == hour);
}

Question draw_whole_hour(RandomEngine& random) {
    const int hour = draw_hour(random);
    Question q;
    q.question.text("画出" + to_text(hour) + "时的时针和分针。").append(empty_clock(hour, 0));
    q.answer.text(to_text(hour) + "时").append(clock(hour, 0));
    return q;
}

Question whole_hour_on_a_watch(RandomEngine& random) {
    const int hour = draw_hour(random);
    // The right reading is listed first. At 4时 the swapped hands read 12:04; at 12时 both hands
    // point the same way, so there is no wrong way round and 6:00 is offered instead.
    return choice(
        random, Content().text("钟面上的时间用电子表表示是").append(clock(hour, 0)),
        // The hands read the wrong way round, and the half hour.
        {Content(digital(hour, 0)), Content(hour == 12 ? digital(6, 0) : digital(12, hour)),
         Content(digital(hour, 30))});
}

Question read_minutes(RandomEngine& random) {
    const int hour = draw_hour(random);
    const int minute = draw_minute(random);
    return fill_in(Content()
                       .text("钟面上是")
                       .blank(to_text(hour), 3)
                       .text("时")
                       .blank(to_text(minute), 3)
                       .text("分。")
                       .append(clock(hour, minute)));
}

// The mistakes a child makes reading a face: the hour the hand is nearing, or the number the
// minute hand points at taken for the minutes.
Question judge_minutes(RandomEngine& random) {
    const int hour = draw_hour(random);
    const int minute = draw_minute(random);
    int said_hour = hour;
    int said_minute = minute;
    // One draw in three states the true time. For 4时35分 the others say 5时35分 or 4时7分; minute / 5
    // is 1 to 11 and so never equals minute.
    switch (random_between(random, 0, 2)) {
        case 0:
            break;
        case 1:
            said_hour = next_hour(hour);
            break;
        default:
            said_minute = minute / 5;
            break;
    }
    return judgement(Content()
                         .text("钟面上是" + time_text(said_hour, said_minute) + "。")
                         .append(clock(hour, minute)),
                     said_hour == hour && said_minute == minute);
}

Question draw_minutes(RandomEngine& random) {
    const int hour = draw_hour(random);
    const int minute = draw_minute(random);
    Question q;
    q.question.text("画出" + time_text(hour, minute) + "的时针和分针。")
        .append(empty_clock(hour, minute));
    q.answer.text(time_text(hour, minute)).append(clock(hour, minute));
    return q;
}

Question minutes_between(RandomEngine& random) {
    const int hour = draw_hour(random);
    // At most 45, which leaves a later mark for the second face within the same hour. The answer
    // runs from 5 to 55.
    const int first = 5 * random_between(random, 0, 9);
    const int second = 5 * random_between(random, first / 5 + 1, 11);
    return fill_in(Content()
                       .text("从第一个钟面到第二个钟面经过了")
                       .blank(to_text(second - first), 3)
                       .text("分。")
                       .append(clock(hour, first))
                       .append(clock(hour, second)));
}

Question minutes_on_a_watch(RandomEngine& random) {
    const int hour = draw_hour(random);
    const int minute = draw_minute(random);
    // Mirrors the minute hand, so 20 becomes 40. At 30 the mirror is 30 itself and would repeat
    // the right answer, so the number the hand points at, 6, is used and shown as 06.
    const int wrong_minute = 60 - minute == minute ? minute / 5 : 60 - minute;
    return choice(random, Content().text("钟面上的时间用电子表表示是").append(clock(hour, minute)),
                  {Content(digital(hour, minute)), Content(digital(next_hour(hour), minute)),
                   Content(digital(hour, wrong_minute))});
}

}  // namespace

KnowledgeRow whole_hour_clock_row() {
    return {.exercises = {{"填空", 3, read_whole_hour},
                          {"填空", 2, hands_of_whole_hour},
                          {"判断", 2, judge_whole_hour},
                          {"选择", 1, whole_hour_on_a_watch},
                          {"画一画", 2, draw_whole_hour}}};
}

KnowledgeRow minute_clock_row() {
    return {.exercises = {{"填空", 4, read_minutes},
                          {"填空", 2, minutes_between},
                          {"判断", 2, judge_minutes},
                          {"选择", 1, minutes_on_a_watch},
                          {"画一画", 2, draw_minutes}}};
}

}  // namespace qinghe
