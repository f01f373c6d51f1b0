// Time and the calendar of 三年级: seconds, the rates of 时, 分 and 秒 in stories, elapsed
// time and the ends of a span, 年、月、日, and the 24-hour clock. Times of day are whole
// multiples of five minutes; the ordinary way names its part of the day.

#include <algorithm>

#include "core/clock_time.h"
#include "generators/knowledge/exercise_forms.h"
#include "generators/knowledge/knowledge_row.h"
#include "generators/knowledge/numbers_early/early_kit.h"
#include "generators/knowledge/numbers_early/numbers_early_rows.h"

namespace qinghe::early {
namespace {

// A thing done and the length of time it takes, in its unit: a child picks the unit.
struct Timed {
    // Text up to the point where the amount follows directly, as in 课间休息 and 10. The amount has to
    // make sense with just one of the three units.
    std::string_view what;
    int amount;
    std::string_view unit;  // "秒", "分" or "时"
};
// The unit must be spelled exactly as in the list of unit_choice, which finds the wrong options by
// comparing text. An entry with another spelling would get three wrong options, the right one's
// twin among them.
constexpr std::array<Timed, 14> kTimed = {{
    {"跑50米大约用", 9, "秒"},
    {"眨一次眼大约用", 1, "秒"},
    {"做一次深呼吸大约用", 5, "秒"},
    {"跳绳30下大约用", 15, "秒"},
    {"一节课的时间是", 40, "分"},
    {"刷一次牙大约用", 3, "分"},
    {"唱一首歌大约用", 4, "分"},
    {"吃一顿午饭大约用", 20, "分"},
    {"课间休息", 10, "分"},
    {"看一场电影大约用", 2, "时"},
    {"小学生每天睡觉大约", 9, "时"},
    {"小学生每天在学校大约", 7, "时"},
    {"一场足球赛大约", 2, "时"},
    {"写一个字大约用", 3, "秒"},
}};

// 秒针从12走到3，经过了（ ）秒: each number on the face is five 小格 from the next.
Exercise second_hand_fill() {
    return {"填空", 3, [](RandomEngine& random) {
                const int from = draw(random, 1, 12);
                // Never a full turn, so the two numbers on the face always differ and the time
                // passed is not in doubt.
                const int steps = draw(random, 1, 11);
                // Shifting by one before and after the remainder keeps the result within 1 to 12,
                // where a plain remainder would give 0 for 12. From 10, five steps on: 14 % 12 + 1
                // = 3.
                const int to = (from + steps - 1) % 12 + 1;
                // One time in four the minute hand is asked about. The number is the same, because
                // a 小格 is one minute for it as it is one second for the second hand.
                if (draw(random, 1, 4) == 1)
                    return ask(cat("分针从", from, "走到", to, "，经过了（）分。"),
                               {cat(5 * steps)});
                return ask(cat("秒针从", from, "走到", to, "，经过了（）秒。"), {cat(5 * steps)});
            }};
}

// 3分=（ ）秒, 120秒=（ ）分, 1分20秒=（ ）秒.
Exercise seconds_convert() {
    return {"填空", 3, [](RandomEngine& random) {
                const int minutes = draw(random, 1, 9);
                // From 5 to 55, so the part in seconds is neither zero nor a full minute and the
                // split back into 分 and 秒 has one answer: 200秒 is 3分20秒.
                const int seconds = 5 * draw(random, 1, 11);
                switch (draw(random, 1, 4)) {
                    case 1:
                        return ask(cat(minutes, "分=（）秒"), {cat(60 * minutes)});
                    case 2:
                        return ask(cat(60 * minutes, "秒=（）分"), {cat(minutes)});
                    case 3:
                        return ask(cat(minutes, "分", seconds, "秒=（）秒"),
                                   {cat(60 * minutes + seconds)});
                    default:
                        return ask(cat(60 * minutes + seconds, "秒=（）分（）秒"),
                                   {cat(minutes), cat(seconds)});
                }
            }};
}

Exercise unit_fill() {
    return {"填空", 2, [](RandomEngine& random) {
                // The stem and the answer come from the same entry, so amount and unit always
                // belong together.
                const Timed& t = one_of(random, kTimed);
                return ask(cat("在（　）里填上合适的时间单位：", t.what, t.amount, "（）。"),
                           {std::string(t.unit)});
            }};
}

Exercise unit_choice() {
    return {"选择", 1, [](RandomEngine& random) {
                const Timed& t = one_of(random, kTimed);
                std::vector<std::string> wrong;
                // The two units that are not the entry's own become the wrong options.
                for (std::string_view unit : {"秒", "分", "时"})
                    if (unit != t.unit)
                        wrong.emplace_back(unit);
                return choose(random, cat(t.what, t.amount), std::string(t.unit), wrong);
            }};
}

Exercise second_hand_judge() {
    return {"判断", 1, [](RandomEngine& random) {
                const int from = draw(random, 1, 12);
                const int steps = draw(random, 1, 11);
                const int to = (from + steps - 1) % 12 + 1;
                // steps is at least 1, so 5 * steps and steps never agree and the coin toss is
                // also the right verdict. From 12 to 3 the true sentence says 15秒 and the slip
                // says 3秒.
                const bool holds = draw(random, 0, 1) == 1;
                // The slip: counting the numbers passed instead of the 小格.
                return judge(
                    cat("秒针从", from, "走到", to, "，经过了", holds ? 5 * steps : steps, "秒。"),
                    holds);
            }};
}

// A story with a length of time told in two units, asked in the smaller or the reverse.
Exercise rate_story() {
    return {"填空", 3, [](RandomEngine& random) {
                // The openings end in 用了, so a length of time can follow at once. These go with
                // minutes and seconds, those in kLong with hours and minutes.
                static constexpr std::array<std::string_view, 4> kRuns = {
                    "小明跑完400米用了", "小红跳绳用了", "小军做完一套口算题用了",
                    "妈妈跑完1000米用了"};
                static constexpr std::array<std::string_view, 3> kLong = {
                    "爸爸开车去外婆家用了", "小华在图书馆看书用了", "同学们去公园玩用了"};
                switch (draw(random, 1, 4)) {
                    case 1: {
                        const int m = draw(random, 1, 5), s = 5 * draw(random, 1, 11);
                        return ask(cat(one_of(random, kRuns), m, "分", s, "秒，合（）秒。"),
                                   {cat(60 * m + s)});
                    }
                    case 2: {
                        // From 65 to 300 in fives, so there is always at least one whole minute to
                        // take out.
                        const int total = 5 * draw(random, 13, 60);
                        // Whole minutes get a stem with one blank, so no pupil is asked to write
                        // 0秒: 180 gives 3, while 200 gives 3 and 20.
                        if (total % 60 == 0)
                            return ask(cat(one_of(random, kRuns), total, "秒，合（）分。"),
                                       {cat(total / 60)});
                        return ask(cat(one_of(random, kRuns), total, "秒，合（）分（）秒。"),
                                   {cat(total / 60), cat(total % 60)});
                    }
                    case 3: {
                        const int h = draw(random, 1, 4), m = 5 * draw(random, 1, 11);
                        return ask(cat(one_of(random, kLong), h, "小时", m, "分，合（）分。"),
                                   {cat(60 * h + m)});
                    }
                    default: {
                        // The same range read as minutes, with the same split: 120 asks for 2小时
                        // alone, 135 for 2小时15分.
                        const int total = 5 * draw(random, 13, 60);
                        if (total % 60 == 0)
                            return ask(cat(one_of(random, kLong), total, "分，合（）小时。"),
                                       {cat(total / 60)});
                        return ask(cat(one_of(random, kLong), total, "分，合（）小时（）分。"),
                                   {cat(total / 60), cat(total % 60)});
                    }
                }
            }};
}

// 2分（ ）100秒: two lengths of time in different units.
Exercise rate_compare() {
    return {"比大小", 2, [](RandomEngine& random) {
                const bool hours = draw(random, 0, 1) == 1;
                // Both pairs of units differ by a factor of 60, so one calculation serves hours
                // against minutes and minutes against seconds.
                const std::string_view big = hours ? "时" : "分", small = hours ? "分" : "秒";
                const int a = draw(random, 1, 5);
                // The other side near a × 60, a third of them equal.
                const int other =
                    draw(random, 0, 2) == 0 ? 60 * a : 60 * a + 10 * draw(random, -5, 5);
                // Both sides are compared in the smaller unit, and the sign comes from the numbers
                // themselves. This matters because the drawn offset can be zero too, and the
                // answer must then be =. For 2分 and 100秒, 120 against 100 gives >.
                const std::string sign(sign_of(60 * a, other));
                return ask(cat("在（　）里填>、<或=：", a, big, "（）", other, small), {sign});
            }};
}

Exercise rate_judge() {
    return {"判断", 1, [](RandomEngine& random) {
                // At least 1, so 60 * a and 100 * a always differ and a sentence meant to be false
                // cannot come out true.
                const int a = draw(random, 1, 9);
                const bool hours = draw(random, 0, 1) == 1;
                const bool holds = draw(random, 0, 1) == 1;
                // The slip: a hundred to the larger unit, as in 元 and 分.
                return judge(cat(a, hours ? "时=" : "分=", holds ? 60 * a : 100 * a,
                                 hours ? "分。" : "秒。"),
                             holds);
            }};
}

// Which of three lengths of time is the longest or the shortest.
Exercise rate_choice() {
    return {"选择", 1, [](RandomEngine& random) {
                std::vector<int> seconds;
                while (seconds.size() < 3) {
                    const int s = 10 * draw(random, 6, 20);
                    // Repeats are thrown away: with two equal lengths the longest or shortest
                    // might not be unique, and the options could hold the same time twice.
                    if (std::find(seconds.begin(), seconds.end(), s) == seconds.end())
                        seconds.push_back(s);
                }
                const bool longest = draw(random, 0, 1) == 1;
                const int right = longest ? *std::max_element(seconds.begin(), seconds.end())
                                          : *std::min_element(seconds.begin(), seconds.end());
                // Each written as a teacher would: whole minutes, minutes and seconds, or seconds.
                auto written = [&random](int s) {
                    // Whole minutes always go through seconds_text; for the rest a coin toss picks
                    // that or bare seconds. The options may thus mix forms, and the pupil has to
                    // convert before comparing.
                    return s % 60 == 0 || draw(random, 0, 1) == 1 ? seconds_text(s) : cat(s, "秒");
                };
                std::vector<std::string> wrong;
                // The comparison is made on the numbers, not on the written text, whose form is
                // random. As the lengths are distinct, exactly two remain as wrong options.
                for (int s : seconds)
                    if (s != right)
                        wrong.push_back(written(s));
                return choose(random, longest ? "下面的时间中，最长的是" : "下面的时间中，最短的是",
                              written(right), wrong);
            }};
}

// A time of day from `first` to `last` o'clock, in steps of five minutes.
int draw_time(RandomEngine& random, int first_hour, int last_hour) {
    // The result counts minutes from midnight. last_hour is included with all its minutes, so a
    // last hour of 19 can give 19:55.
    return 60 * draw(random, first_hour, last_hour) + 5 * draw(random, 0, 11);
}

// The way a stem writes a time of day: "14:30" or "14时30分".
std::string written_time(bool colon, int minute_of_day) {
    // Callers toss for colon once and pass the same value for both times, so that one question
    // does not mix the two styles.
    return colon ? clock_text(minute_of_day) : hours_minutes_text(minute_of_day);
}

// A story in which two times of day are set: the stem is before, the start, middle, the end and
// after, joined in this order.
struct Span {
    std::string_view scene;  // "电影从{start}开始，{end}结束，放映了"
    std::string_view before, middle, after;
    // The first two bound the hour of the start; the last two bound the length and should be
    // multiples of five, because elapsed_fill divides them by five and multiplies back.
    int first_hour, last_hour, shortest, longest;  // minutes
};
// The latest start plus the longest length must stay before midnight, since the end is a plain
// sum. The latest end here is the film's, 19:55 plus 150 minutes, which is 22:25.
constexpr std::array<Span, 5> kSpans = {{
    {"电影", "电影从", "开始，", "结束，放映了", 9, 19, 80, 150},
    {"上学", "小华", "从家出发，", "到学校，路上用了", 7, 7, 10, 30},
    {"图书馆", "图书馆", "开门，", "关门，一共开放了", 8, 9, 300, 600},
    {"动车", "一列动车", "出发，", "到达，行驶了", 6, 16, 45, 300},
    {"比赛", "篮球比赛", "开始，", "结束，比赛进行了", 14, 16, 60, 110},
}};

// 电影从14:30开始，16:10结束，放映了（ ）小时（ ）分。
Exercise elapsed_fill() {
    return {"填空", 3, [](RandomEngine& random) {
                const Span& span = one_of(random, kSpans);
                const int start = draw_time(random, span.first_hour, span.last_hour);
                // Drawn in units of five minutes, so the end falls on a multiple of five as the
                // start does.
                const int length = 5 * draw(random, span.shortest / 5, span.longest / 5);
                const int end = start + length;
                const bool colon = draw(random, 0, 1) == 1;
                const std::string stem = cat(span.before, written_time(colon, start), span.middle,
                                             written_time(colon, end), span.after);
                // The number of blanks follows the length, which avoids a blank whose answer would
                // be 0. From 14:30 to 16:10 is 100 minutes, asked as 1小时40分; 120 minutes are asked
                // as 2小时 alone.
                if (length < 60)
                    return ask(stem + "（）分。", {cat(length)});
                if (length % 60 == 0)
                    return ask(stem + "（）小时。", {cat(length / 60)});
                return ask(stem + "（）小时（）分。", {cat(length / 60), cat(length % 60)});
            }};
}

// The end or the start of a span of known length.
Exercise span_end_fill() {
    return {"填空", 2, [](RandomEngine& random) {
                const int start = draw_time(random, 8, 15);
                // From 25 to 150 minutes. With a start no later than 15:55, the end comes at 18:25
                // at the latest, within the same day.
                const int length = 5 * draw(random, 5, 30);
                const bool colon = draw(random, 0, 1) == 1;
                // The stem gives the length and one end of the span, and the other end is the
                // blank. The answer is written in the style the stem uses.
                if (draw(random, 0, 1) == 1)
                    return ask(cat("一场演出", written_time(colon, start), "开始，演了",
                                   duration_text(length), "，演出（）结束。"),
                               {written_time(colon, start + length)});
                return ask(cat("一场比赛进行了", duration_text(length), "，",
                               written_time(colon, start + length), "结束，比赛是（）开始的。"),
                           {written_time(colon, start)});
            }};
}

Exercise elapsed_judge() {
    return {"判断", 1, [](RandomEngine& random) {
                // Across the hour, where a child subtracts the minutes as whole numbers.
                const int start = 60 * draw(random, 7, 16) + 5 * draw(random, 7, 11);
                const int end = start + 5 * draw(random, 3, 10);
                const int right = end - start;
                // The gap between the minute figures with the hours ignored: from 7:50 to 8:10 the
                // slip is |10 − 50| = 40, while 20 minutes have passed.
                const int slip = std::abs(end % 60 - start % 60);
                // The slip can equal the truth: within one hour, as from 7:35 to 7:50, or over
                // exactly half an hour, as from 7:45 to 8:15. The sentence is then true whatever
                // the toss said, and the verdict must say so.
                const bool holds = draw(random, 0, 1) == 1 || slip == right;
                return judge(cat("从", clock_text(start), "到", clock_text(end), "经过了",
                                 holds ? right : slip, "分。"),
                             holds);
            }};
}

Exercise elapsed_choice() {
    return {"选择", 1, [](RandomEngine& random) {
                const int start = draw_time(random, 8, 14);
                // From 70 to 200 minutes, long enough that taking away 20 still leaves a sensible
                // positive length.
                const int length = 5 * draw(random, 14, 40);
                const int end = start + length;
                std::vector<std::string> wrong;
                // Candidates are tried in order until two are kept: an hour too many, then twenty
                // minutes too few. For 100 minutes the wrong options are 160 and 80.
                for (int other : {length + 60, length - 20, length + 20})
                    if (other > 0 && other != length && wrong.size() < 2)
                        wrong.push_back(duration_text(other));
                return choose(random,
                              cat("从", clock_text(start), "到", clock_text(end), "，经过了"),
                              duration_text(length), wrong);
            }};
}

// 年、月、日.
std::string_view leap_word(int year) {
    return is_leap_year(year) ? "闰" : "平";
}

int draw_year(RandomEngine& random) {
    // Mostly the years a pupil meets, now and then a hundred.
    static constexpr std::array<int, 3> kHundreds = {1900, 2000, 2100};
    // One draw in eight takes a year divisible by 100, where dividing by 4 is not enough: 2000 is
    // a leap year because 400 divides it, while 1900 and 2100 are not.
    return draw(random, 1, 8) == 1 ? one_of(random, kHundreds) : draw(random, 1990, 2035);
}

// Indexed directly with the result of weekday, so the order must match its numbering, with Sunday
// at 0.
constexpr std::array<std::string_view, 7> kWeekdays = {"日", "一", "二", "三", "四", "五", "六"};

// Declared ahead because calendar_fill, which comes first, builds one of these exercises for
// itself.
Exercise calendar_facts();

Exercise calendar_fill() {
    return {"填空", 4, [](RandomEngine& random) {
                // The facts now and then among them, as with the 24-hour clock.
                static const Exercise facts = calendar_facts();
                // One time in eight the question comes from calendar_facts. That exercise is
                // static, built at the first call and kept, and it draws from the same random
                // engine as the rest.
                if (draw(random, 1, 8) == 1)
                    return facts.make(random);
                const int year = draw_year(random);
                switch (draw(random, 1, 6)) {
                    case 1:
                        return ask(cat(year, "年是（）年，全年有（）天。"),
                                   {std::string(leap_word(year)), cat(days_in_year(year))});
                    case 2:
                        return ask(cat(year, "年的2月有（）天。"), {cat(days_in_month(year, 2))});
                    case 3: {
                        int month = draw(random, 1, 12);
                        // February is neither a 大月 nor a 小月, so the second blank would have no
                        // answer. November takes its place and comes up twice as often as the
                        // other months.
                        if (month == 2)
                            month = 11;
                        // Any year would do in place of 2025, since February, the one month whose
                        // length changes, has been ruled out.
                        return ask(cat(month, "月有（）天，它是（）月。"),
                                   {cat(days_in_month(2025, month)),
                                    days_in_month(2025, month) == 31 ? "大" : "小"});
                    }
                    case 4: {
                        const int quarter = draw(random, 1, 4);
                        int days = 0;
                        // The second quarter runs from month 3 × 2 − 2 = 4 to 6 and has 30 + 31 +
                        // 30 = 91 days. The actual year is used because the first quarter contains
                        // February.
                        for (int m = 3 * quarter - 2; m <= 3 * quarter; ++m)
                            days += days_in_month(year, m);
                        static constexpr std::array<std::string_view, 4> kNames = {"一", "二", "三",
                                                                                   "四"};
                        return ask(cat(year, "年的第", kNames[quarter - 1], "季度有（）天。"),
                                   {cat(days)});
                    }
                    case 5: {
                        // The start is October at the latest and the end at most two months on, so
                        // to_month never passes December and both dates stay in one year.
                        const int month = draw(random, 1, 10),
                                  to_month = month + draw(random, 0, 2);
                        const int day = draw(random, 1, 20);
                        // Within one month the end must come after the start. The start is the
                        // 20th at the latest, so day + 1 is a valid date even in February. In a
                        // later month any day will do.
                        const int to_day = to_month == month
                                               ? draw(random, day + 1, days_in_month(year, month))
                                               : draw(random, 1, days_in_month(year, to_month));
                        return ask(cat("从", year, "年", month, "月", day, "日到", to_month, "月",
                                       to_day, "日，一共有（）天。"),
                                   {cat(days_from_to(year, month, day, to_month, to_day))});
                    }
                    default: {
                        const int month = draw(random, 1, 12);
                        // Starts from 2, because the stem itself tells the weekday of the 1st. The
                        // pupil counts on in sevens: if the 1st is 星期三, the 10th is nine days
                        // later, 星期五.
                        const int day = draw(random, 2, days_in_month(year, month));
                        return ask(cat(year, "年", month, "月1日是星期",
                                       kWeekdays[weekday(year, month, 1)], "，这个月的", day,
                                       "日是星期（）。"),
                                   {std::string(kWeekdays[weekday(year, month, day)])});
                    }
                }
            }};
}

Exercise calendar_facts() {
    return {"填空", 1, [](RandomEngine& random) {
                static constexpr std::array<std::string_view, 4> kFacts = {
                    "一年有（）个月，其中大月有（）个，小月有（）个。",
                    "一年有（）个季度，每个季度有（）个月。",
                    "平年全年有（）天，闰年全年有（）天。", "一般每4年里有（）个闰年。"};
                // The index picks the fact and the case below it, so the order of kFacts and of
                // the cases must stay the same. Each list of answers follows the blanks of its
                // sentence.
                const std::size_t at = random_index(random, kFacts.size());
                switch (at) {
                    case 0:
                        return ask(kFacts[0], {"12", "7", "4"});
                    case 1:
                        return ask(kFacts[1], {"4", "3"});
                    case 2:
                        return ask(kFacts[2], {"365", "366"});
                    default:
                        return ask(kFacts[3], {"1"});
                }
            }};
}

Exercise calendar_judge() {
    return {"判断", 1, [](RandomEngine& random) {
                // Two times in three the sentence is about a leap year, otherwise about the length
                // of a month.
                if (draw(random, 0, 2) > 0) {
                    const int year = draw_year(random);
                    return judge(cat(year, "年是闰年。"), is_leap_year(year));
                }
                const int month = draw(random, 1, 12);
                // February would make both 大 and 小 wrong, so it gets a sentence of its own, false
                // because a leap year gives it 29 days.
                if (month == 2)
                    return judge("每年的2月都有28天。", false);
                const bool say_big = draw(random, 0, 1) == 1;
                // The sentence is true when the word said and the real length agree: for April, 小
                // is said with say_big false and the month does not have 31 days, so the two
                // match.
                return judge(cat(month, "月是", say_big ? "大" : "小", "月。"),
                             say_big == (days_in_month(2025, month) == 31));
            }};
}

Exercise leap_choice() {
    return {"选择", 1, [](RandomEngine& random) {
                auto pick = [&random](bool leap) {
                    for (;;) {
                        // One draw in four is a century year from 1700 to 2200, of which 2000
                        // alone is a leap year. Both ranges hold leap and common years, so the
                        // loop can find either kind.
                        const int year = draw(random, 1, 4) == 1 ? 100 * draw(random, 17, 22)
                                                                 : draw(random, 1980, 2040);
                        if (is_leap_year(year) == leap)
                            return year;
                    }
                };
                const bool ask_leap = draw(random, 0, 1) == 1;
                std::vector<std::string> wrong;
                // Repeated years are dropped until two wrong ones are found. The right year is of
                // the other kind, so it cannot be the same as either of them.
                while (wrong.size() < 2) {
                    const std::string year = cat(pick(!ask_leap));
                    if (std::find(wrong.begin(), wrong.end(), year) == wrong.end())
                        wrong.push_back(year);
                }
                return choose(random,
                              ask_leap ? "下面的年份中，是闰年的是" : "下面的年份中，是平年的是",
                              cat(pick(ask_leap)), wrong);
            }};
}

Exercise months_match() {
    return {"连线", 1, [](RandomEngine& random) {
                static constexpr std::array<int, 7> kBig = {1, 3, 5, 7, 8, 10, 12};
                static constexpr std::array<int, 4> kSmall = {4, 6, 9, 11};
                const int year = draw(random, 1995, 2035);
                // The right sides must differ, or a line could be drawn two ways. 31天, 30天 and
                // February's 28天 or 29天 always do, which is why there is one pair for each kind of
                // month.
                return match(random, {{cat(one_of(random, kBig), "月"), "31天"},
                                      {cat(one_of(random, kSmall), "月"), "30天"},
                                      {cat(year, "年2月"), cat(days_in_month(year, 2), "天")}});
            }};
}

// 24时计时法: the hours an ordinary time names without doubt (not 0, 5, 12 or 18 o'clock,
// where 夜里/凌晨, 凌晨/上午, 中午 and 下午/晚上 meet).
int draw_clear_time(RandomEngine& random, bool whole_hour) {
    static constexpr std::array<int, 19> kHours = {1,  2,  3,  4,  6,  7,  8,  9,  10, 11,
                                                   13, 14, 15, 16, 17, 19, 20, 21, 22};
    // Without whole_hour the minutes run from 5 to 55, so such a time never falls on the hour.
    return 60 * one_of(random, kHours) + (whole_hour ? 0 : 5 * draw(random, 1, 11));
}

// Declared ahead for twenty_four_fill, which mixes these facts into its own questions.
Exercise twenty_four_facts();

Exercise twenty_four_fill() {
    return {"填空", 4, [](RandomEngine& random) {
                // The facts now and then among them: a kind of their own would repeat them
                // on a long sheet.
                static const Exercise facts = twenty_four_facts();
                if (draw(random, 1, 8) == 1)
                    return facts.make(random);
                const int t = draw_clear_time(random, draw(random, 0, 1) == 1);
                // The hour as read on a twelve-hour face, which case 3 asks for: 15:20 gives 15 %
                // 12 = 3.
                const int hour = t / 60 % 12 == 0 ? 12 : t / 60 % 12;
                switch (draw(random, 1, 4)) {
                    case 1:
                        return ask(cat(ordinary_time_text(t), "用24时计时法表示是（）。"),
                                   {hours_minutes_text(t)});
                    case 2:
                        return ask(cat(hours_minutes_text(t), "用普通计时法表示是（）。"),
                                   {ordinary_time_text(t)});
                    case 3:
                        // The minutes are already told after the blank, and left out entirely on
                        // the hour so that no 0分 appears. The pupil fills in just the hour.
                        return ask(cat(clock_text(t), "是", part_of_day(t), "（）时",
                                       t % 60 ? cat(t % 60, "分") : "", "。"),
                                   {cat(hour)});
                    default: {
                        // Overnight: from the evening to the next morning.
                        const int start = 60 * draw(random, 19, 23), end = 60 * draw(random, 6, 9);
                        // The end is a smaller number than the start, so a plain subtraction would
                        // be negative; the answer relies on elapsed_minutes counting on past
                        // midnight. From 21:00 to 7:00 that makes 10小时.
                        return ask(cat("一列火车", ordinary_time_text(start), "出发，第二天",
                                       ordinary_time_text(end), "到达，路上用了（）小时。"),
                                   {cat(elapsed_minutes(start, end) / 60)});
                    }
                }
            }};
}

Exercise twenty_four_facts() {
    return {"填空", 1, [](RandomEngine& random) {
                switch (draw(random, 1, 3)) {
                    case 1:
                        return ask("一天有（）小时，时针正好走（）圈。", {"24", "2"});
                    case 2:
                        return ask("用24时计时法表示，下午1时到下午6时是（）时到（）时。",
                                   {"13", "18"});
                    default:
                        return ask("晚上12时用24时计时法表示是（）时，也是第二天的（）时。",
                                   {"24", "0"});
                }
            }};
}

Exercise twenty_four_judge() {
    return {"判断", 1, [](RandomEngine& random) {
                const int t = draw_clear_time(random, true);
                const int ordinary_hour = t / 60 % 12 == 0 ? 12 : t / 60 % 12;
                // Morning hours are the same in both ways of telling time, so the slip of adding
                // ten has no meaning there and the sentence is always true. False ones come from
                // the afternoon and evening.
                const bool holds = draw(random, 0, 1) == 1 || t < 12 * 60;
                // The slip: adding ten instead of twelve.
                const int said = holds ? t / 60 : t / 60 - 2;
                // For 15:00 the true sentence ends in 15时 and the false one in 13时, since 3 + 10
                // was said in place of 3 + 12.
                return judge(cat(part_of_day(t), ordinary_hour, "时就是", said, "时。"), holds);
            }};
}

Exercise twenty_four_choice() {
    return {"选择", 1, [](RandomEngine& random) {
                // All hours are past noon, so taking 12 hours off gives a valid morning time and
                // the three options differ: for 15:20 they are 15:20, 3:20 and 13:20.
                static constexpr std::array<int, 9> kHours = {13, 14, 15, 16, 17, 19, 20, 21, 22};
                const int minute = 5 * draw(random, 0, 11);
                const int t = 60 * one_of(random, kHours) + minute;
                // The slips: the ordinary hour kept, or ten added instead of twelve.
                return choose(random, cat(ordinary_time_text(t), "用24时计时法表示是"),
                              clock_text(t), {clock_text(t - 12 * 60), clock_text(t - 2 * 60)});
            }};
}

Exercise twenty_four_match() {
    return {"连线", 1, [](RandomEngine& random) {
                std::vector<std::pair<std::string, std::string>> pairs;
                std::vector<int> hours;
                while (pairs.size() < 3) {
                    const int t = draw_clear_time(random, true);
                    // Times twelve hours apart count as repeats: 3:00 and 15:00 would both show
                    // the figure 3, told apart just by the part of the day. The list holds the
                    // time on the twelve-hour face for this test.
                    if (std::find(hours.begin(), hours.end(), t % (12 * 60)) != hours.end())
                        continue;
                    hours.push_back(t % (12 * 60));
                    pairs.emplace_back(ordinary_time_text(t), hours_minutes_text(t));
                }
                return match(random, pairs);
            }};
}

KnowledgeRow seconds_row() {
    return {.exercises = {second_hand_fill(), seconds_convert(), unit_fill(), second_hand_judge(),
                          unit_choice()}};
}

KnowledgeRow rates_row() {
    return {.exercises = {rate_story(), rate_compare(), rate_judge(), rate_choice()}};
}

KnowledgeRow elapsed_row() {
    return {.exercises = {elapsed_fill(), span_end_fill(), elapsed_judge(), elapsed_choice()}};
}

// The unit's review: seconds, the rates and elapsed time.
KnowledgeRow time_review_row() {
    // Calls the same builders as the three rows before it, each call making a fresh Exercise, so a
    // change in one of those builders shows in this review too.
    return {.exercises = {elapsed_fill(), rate_story(), seconds_convert(), unit_fill(),
                          rate_compare(), rate_judge(), elapsed_choice(), unit_choice()}};
}

// calendar_facts is not listed here because calendar_fill already brings its questions in.
KnowledgeRow calendar_row() {
    return {.exercises = {calendar_fill(), calendar_judge(), leap_choice(), months_match()}};
}

// The facts come in through twenty_four_fill, as its own comment explains, so they have no place
// in this list.
KnowledgeRow twenty_four_row() {
    return {.exercises = {twenty_four_fill(), twenty_four_judge(), twenty_four_choice(),
                          twenty_four_match()}};
}

}  // namespace

// The entry point for the rest of the program. The rows are built during this call, while the
// static facts inside the two mixed exercises wait until a question is first drawn.
void register_time_calendar_rows(RowEntries& entries) {
    add_rows(entries, "三年级", "知识运用",
             {knowledge_entry(19, seconds_row()), knowledge_entry(20, rates_row()),
              knowledge_entry(21, elapsed_row()), knowledge_entry(22, time_review_row()),
              knowledge_entry(96, calendar_row()), knowledge_entry(97, twenty_four_row())});
}

}  // namespace qinghe::early
