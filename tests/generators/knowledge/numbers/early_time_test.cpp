// The time and calendar rows of 三年级: every question read back and its answer worked out
// here, with the standard library's calendar for the dates and a table of the parts of the
// day for the ordinary clock.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "early_reading.h"

namespace qinghe::testing {
namespace {

using Answers = std::optional<std::vector<std::string>>;

std::string str(long long n) {
    return std::to_string(n);
}
std::string mark(bool holds) {
    return holds ? "√" : "×";
}

// A time of day written "14:30", "14时30分" or "14时": its minute of the day.
std::optional<int> minute_of(const std::string& text) {
    std::smatch m;
    // "14:30" gives 14 * 60 + 30 = 870. The range is not checked here: "24:10" would read as 1450,
    // which is why the test looks at the clock times separately.
    if (std::regex_match(text, m, std::regex("([0-9]{1,2}):([0-9]{2})")))
        return std::stoi(m[1]) * 60 + std::stoi(m[2]);
    // The minutes are optional, so "14时" gives 840.
    if (std::regex_match(text, m, std::regex("([0-9]{1,2})时(([0-9]{1,2})分)?")))
        return std::stoi(m[1]) * 60 + (m[3].matched ? std::stoi(m[3]) : 0);
    return std::nullopt;
}

// The ordinary way: the part of the day, the hour 1–12, the minutes.
struct DayPart {
    const char* name;
    int first, last;  // the minutes of the day it names
};
// The parts follow one another without gap or overlap from minute 0 to 1439, so a minute of the
// day belongs to exactly one of them. Moving one boundary means moving its neighbour too.
const DayPart kParts[] = {{"夜里", 0, 59},    {"凌晨", 60, 299},   {"上午", 300, 719},
                          {"中午", 720, 779}, {"下午", 780, 1079}, {"晚上", 1080, 1439}};

// Turns a 12-hour time with its part of the day into the minute of the day, or nullopt if the
// wording doesn't fit or the hour does not occur in that part.
std::optional<int> ordinary_minute(const std::string& text) {
    std::smatch m;
    if (!std::regex_match(
            text, m, std::regex("(夜里|凌晨|上午|中午|下午|晚上)([0-9]{1,2})时(([0-9]{1,2})分)?")))
        return std::nullopt;
    // 12 counts as hour 0 of its half day, so 夜里12时 becomes minute 0 and 中午12时 becomes 720.
    const int hour = std::stoi(m[2]) % 12, minute = m[4].matched ? std::stoi(m[4]) : 0;
    for (const DayPart& part : kParts)
        if (m[1] == part.name)
            for (int base : {0, 720}) {
                // Tries the hour in both halves of the day and keeps the one inside the named
                // part: 下午3时 gives 180, which is outside 780 to 1079, and then 900, which fits.
                // 晚上12时 gives 0 and 720, neither in the evening, and so has no reading.
                const int t = base + hour * 60 + minute;
                if (t >= part.first && t <= part.last)
                    return t;
            }
    return std::nullopt;
}

// A length of time: "1小时40分", "40分", "2小时", "1分20秒", "80秒", "3分", in seconds.
std::optional<int> seconds_of(const std::string& text) {
    std::smatch m;
    // Both halves of the pattern are optional, so it would also accept an empty text; the second
    // condition demands at least one of them. "1小时40分" gives 3600 + 2400 = 6000.
    if (std::regex_match(text, m, std::regex("(([0-9]+)小时)?(([0-9]+)分)?")) &&
        (m[1].matched || m[3].matched))
        return 3600 * (m[2].matched ? std::stoi(m[2]) : 0) +
               60 * (m[4].matched ? std::stoi(m[4]) : 0);
    // Here the seconds are required, as a length in minutes alone has been read above: "1分20秒"
    // gives 80.
    if (std::regex_match(text, m, std::regex("(([0-9]+)分)?(([0-9]+)秒)")))
        return 60 * (m[2].matched ? std::stoi(m[2]) : 0) + std::stoi(m[4]);
    return std::nullopt;
}

// Minutes written with the blanks of a question: "( )小时( )分", "( )分", "( )小时".
std::vector<std::string> as_blanks(const std::string& units, int minutes) {
    // The units are compared with their closing 。, as they stand in the question. 100 minutes fill
    // these two blanks with 1 and 40.
    if (units == "( )小时( )分。")
        return {str(minutes / 60), str(minutes % 60)};
    if (units == "( )小时。")
        return {str(minutes / 60)};
    // Any other wording is answered in minutes.
    return {str(minutes)};
}

bool leap(int y) {
    return std::chrono::year(y).is_leap();
}
// The calendar's last day of the month, so February follows the leap year rule: 29 for 2024, 28
// for 2025.
int month_days(int y, int m) {
    return static_cast<int>(static_cast<unsigned>(
        std::chrono::year_month_day_last(std::chrono::year(y),
                                         std::chrono::month_day_last(std::chrono::month(m)))
            .day()));
}
// A date as a count of days, so that subtracting two of them gives the days between across months
// and years.
std::chrono::sys_days date(int y, int m, int d) {
    return std::chrono::sys_days(std::chrono::year_month_day(
        std::chrono::year(y), std::chrono::month(m), std::chrono::day(d)));
}
// In the order of weekday::c_encoding(), which counts from Sunday as 0 and is used as the index.
const char* const kWeekdays[] = {"日", "一", "二", "三", "四", "五", "六"};

// The unit a teacher expects for each thing done, in the test's own table.
const std::map<std::string, std::string> kUnits = {
    {"跑50米大约用9", "秒"},     {"眨一次眼大约用1", "秒"},     {"做一次深呼吸大约用5", "秒"},
    {"跳绳30下大约用15", "秒"},  {"一节课的时间是40", "分"},    {"刷一次牙大约用3", "分"},
    {"唱一首歌大约用4", "分"},   {"吃一顿午饭大约用20", "分"},  {"课间休息10", "分"},
    {"看一场电影大约用2", "时"}, {"小学生每天睡觉大约9", "时"}, {"小学生每天在学校大约7", "时"},
    {"一场足球赛大约2", "时"},   {"写一个字大约用3", "秒"}};

// Fixed sentences with nothing to compute, keyed by the whole text as read_question gives it,
// without its spaces but with "( )" for each blank. A changed word in the sentence misses the
// table.
const std::map<std::string, std::vector<std::string>> kFacts = {
    {"一年有( )个月，其中大月有( )个，小月有( )个。", {"12", "7", "4"}},
    {"一年有( )个季度，每个季度有( )个月。", {"4", "3"}},
    {"平年全年有( )天，闰年全年有( )天。", {"365", "366"}},
    {"一般每4年里有( )个闰年。", {"1"}},
    {"一天有( )小时，时针正好走( )圈。", {"24", "2"}},
    {"用24时计时法表示，下午1时到下午6时是( )时到( )时。", {"13", "18"}},
    {"晚上12时用24时计时法表示是( )时，也是第二天的( )时。", {"24", "0"}},
};

// Looks for the fixed facts first and then tries the sentence shapes in order. A shape may match
// and still not answer, if a time or unit in it can't be read; the later shapes then get their
// turn, and nullopt at the end means unread.
Answers fill_in_answers(const Reading& r) {
    const std::string& t = r.text;
    std::smatch m;
    auto n = [&m](int i) { return std::stoll(m[i]); };
    if (const auto fact = kFacts.find(t); fact != kFacts.end())
        return fact->second;
    // Each number on the dial is 5 small steps from the next, and adding 12 carries the hand past
    // the top: from 10 to 2 is (2 - 10 + 12) % 12 = 4 numbers, so 20. The unit asked for must be
    // that of the hand.
    if (std::regex_match(t, m,
                         std::regex("(秒|分)针从([0-9]+)走到([0-9]+)，经过了\\( \\)(秒|分)。")) &&
        m[1] == m[4])
        return std::vector{str(5 * ((n(3) - n(2) + 12) % 12))};
    if (std::regex_match(t, m, std::regex("在（）里填上合适的时间单位：(.+)\\( \\)。")) &&
        kUnits.count(m[1]))
        return std::vector{kUnits.at(m[1])};
    // The leading words are matched lazily, so that all digits of the length stay in its own
    // groups. The comparison questions further down match here as well, through the "=" in their
    // instruction, but they leave the length empty and so fall through.
    if (std::regex_match(t, m,
                         std::regex("(.*?)([0-9]+小时)?([0-9]+分)?([0-9]+秒)?(=|，合)(.*)"))) {
        const std::string told = std::string(m[2]) + std::string(m[3]) + std::string(m[4]);
        const auto s = seconds_of(told);
        const std::string asked = m[6];
        if (s && !told.empty()) {
            if (asked == "( )秒" || asked == "( )秒。")
                return std::vector{str(*s)};
            if (asked == "( )分" || asked == "( )分。")
                return std::vector{str(m[4].matched ? *s / 60 : *s / 60)};
            if (asked == "( )分( )秒" || asked == "( )分( )秒。")
                return std::vector{str(*s / 60), str(*s % 60)};
            if (asked == "( )小时。")
                return std::vector{str(*s / 60 / 60)};
            // 100分 is 6000 seconds: 6000 / 60 / 60 = 1 hour and 6000 / 60 % 60 = 40 minutes.
            if (asked == "( )小时( )分。")
                return std::vector{str(*s / 60 / 60), str(*s / 60 % 60)};
        }
    }
    if (std::regex_match(t, m,
                         std::regex("在（）里填>、<或=：([0-9]+)(时|分)\\( \\)([0-9]+)(分|秒)"))) {
        // The left unit is the next larger one, so the factor is 60 for 时 to 分 as for 分 to 秒: 3分
        // against 200秒 compares 180 with 200 and gives "<".
        const long long a = 60 * n(1), b = n(3);
        return std::vector<std::string>{a > b ? ">" : a < b ? "<" : "="};
    }
    // Elapsed time between two times of day named in the story.
    if (std::regex_match(
            t, m,
            std::regex("(电影从|小华|图书馆|一列动车|篮球比赛)(.+?)(开始|从家出发|开门|出发)，(.+?)"
                       "(结束|到学校|关门|到达)，[^(]*(\\( \\).*)"))) {
        // From 14:30 to 16:10 is 970 - 870 = 100 minutes. The last group starts at the first
        // blank, which is the form as_blanks compares with.
        const auto a = minute_of(m[2]), b = minute_of(m[4]);
        if (a && b)
            return as_blanks(m[6], *b - *a);
    }
    if (std::regex_match(t, m, std::regex("一场演出(.+)开始，演了(.+)，演出\\( \\)结束。"))) {
        const auto a = minute_of(m[1]), d = seconds_of(m[2]);
        if (a && d) {
            const int end = *a + *d / 60;
            // The end is written in the notation of the start, because the comparison is by text.
            // 14:30 and 1小时40分 give minute 970, so "16:10"; with 时 and 分 the minutes get no
            // leading zero and are left out on the full hour.
            const bool colon = std::string(m[1]).find(':') != std::string::npos;
            const std::string written =
                colon ? str(end / 60) + ":" + (end % 60 < 10 ? "0" : "") + str(end % 60)
                      : str(end / 60) + "时" + (end % 60 ? str(end % 60) + "分" : "");
            return std::vector{written};
        }
    }
    if (std::regex_match(t, m, std::regex("一场比赛进行了(.+)，(.+)结束，比赛是\\( \\)开始的。"))) {
        const auto d = seconds_of(m[1]), b = minute_of(m[2]);
        // The key's time is compared by its minute, so either notation is accepted, and on success
        // the key itself is returned. An answer that can't be read is an empty optional and equals
        // no number.
        if (d && b && !r.answers.empty() && minute_of(r.answers[0]) == *b - *d / 60)
            return r.answers;
        return std::vector<std::string>{"不对的开始时刻"};
    }
    if (std::regex_match(t, m, std::regex("([0-9]{4})年是\\( \\)年，全年有\\( \\)天。")))
        return std::vector<std::string>{leap(n(1)) ? "闰" : "平", leap(n(1)) ? "366" : "365"};
    if (std::regex_match(t, m, std::regex("([0-9]{4})年的2月有\\( \\)天。")))
        return std::vector{str(month_days(n(1), 2))};
    // The question names no year, so the lengths are taken from 2025, a common year. A month
    // without 31 days counts as 小.
    if (std::regex_match(t, m, std::regex("([0-9]+)月有\\( \\)天，它是\\( \\)月。")))
        return std::vector<std::string>{str(month_days(2025, n(1))),
                                        month_days(2025, n(1)) == 31 ? "大" : "小"};
    if (std::regex_match(t, m, std::regex("([0-9]{4})年的第(一|二|三|四)季度有\\( \\)天。"))) {
        const int q = m[2] == "一" ? 1 : m[2] == "二" ? 2 : m[2] == "三" ? 3 : 4;
        // The quarters begin in months 1, 4, 7 and 10. The fourth ends at 1 January of the next
        // year, since 3 * 4 + 1 would be month 13. For the first quarter of 2024 the difference is
        // 31 + 29 + 31 = 91.
        const auto first = date(n(1), 3 * q - 2, 1);
        const auto next = q == 4 ? date(n(1) + 1, 1, 1) : date(n(1), 3 * q + 1, 1);
        return std::vector{str((next - first).count())};
    }
    // Both the first and the last day count, hence the 1 added: 1 to 30 June is 29 days apart but
    // 30 days long.
    if (std::regex_match(
            t, m,
            std::regex(
                "从([0-9]{4})年([0-9]+)月([0-9]+)日到([0-9]+)月([0-9]+)日，一共有\\( \\)天。")))
        return std::vector{str((date(n(1), n(4), n(5)) - date(n(1), n(2), n(3))).count() + 1)};
    if (std::regex_match(
            t, m,
            std::regex("([0-9]{4})年([0-9]+)月1日是星期(.+)，这个月的([0-9]+)日是星期\\( \\)。"))) {
        // The weekday told in the question is checked against the calendar first, so a question
        // with a false premise fails even if its answer follows from it.
        const unsigned first = std::chrono::weekday(date(n(1), n(2), 1)).c_encoding();
        if (m[3] != kWeekdays[first])
            return std::vector<std::string>{"不对的星期"};
        return std::vector<std::string>{
            kWeekdays[std::chrono::weekday(date(n(1), n(2), n(4))).c_encoding()]};
    }
    if (std::regex_match(t, m, std::regex("(.+)用24时计时法表示是\\( \\)。"))) {
        const auto a = ordinary_minute(m[1]);
        if (a && !r.answers.empty() && minute_of(r.answers[0]) == *a)
            return r.answers;
        return std::vector<std::string>{"不对的24时"};
    }
    // The key must name the right part of the day as well as the hour: 21:00 is matched by 晚上9时,
    // whose minute is 1260.
    if (std::regex_match(t, m, std::regex("(.+)用普通计时法表示是\\( \\)。"))) {
        const auto a = minute_of(m[1]);
        if (a && !r.answers.empty() && ordinary_minute(r.answers[0]) == *a)
            return r.answers;
        return std::vector<std::string>{"不对的普通计时"};
    }
    if (std::regex_match(t, m,
                         std::regex("([0-9]{1,2}):([0-9]{2})是(夜里|凌晨|上午|中午|下午|晚上)\\( "
                                    "\\)时(([0-9]+)分)?。"))) {
        const int minute = static_cast<int>(n(1) * 60 + n(2));
        // Finds the hour by trying all twelve through ordinary_minute: for 14:30 in the 下午 it is
        // 2. At most one can fit, because the twelve hours differ within a half day. Zero minutes
        // are left out of the text that is tried.
        for (int h = 1; h <= 12; ++h)
            if (ordinary_minute(std::string(m[3]) + str(h) + "时" +
                                (n(2) ? str(n(2)) + "分" : "")) == minute)
                return std::vector{str(h)};
        return std::vector<std::string>{"没有这样的时刻"};
    }
    if (std::regex_match(t, m,
                         std::regex("一列火车(.+)出发，第二天(.+)到达，路上用了\\( \\)小时。"))) {
        // The rest of the first day plus the minutes of the second: from 晚上8时 to 上午6时 is 1440 -
        // 1200 + 360 = 600 minutes, or 10 hours.
        const auto a = ordinary_minute(m[1]), b = ordinary_minute(m[2]);
        if (a && b)
            return std::vector{str((24 * 60 - *a + *b) / 60)};
    }
    return std::nullopt;
}

Answers judgement_answers(const Reading& r) {
    const std::string t = r.text.substr(std::string("判断：").size());
    std::smatch m;
    auto n = [&m](int i) { return std::stoll(m[i]); };
    if (std::regex_match(t, m, std::regex("秒针从([0-9]+)走到([0-9]+)，经过了([0-9]+)秒。\\( \\)")))
        return std::vector{mark(n(3) == 5 * ((n(2) - n(1) + 12) % 12))};
    if (std::regex_match(t, m, std::regex("([0-9]+)(时|分)=([0-9]+)(分|秒)。\\( \\)")))
        return std::vector{mark(n(3) == 60 * n(1))};
    if (std::regex_match(t, m, std::regex("从(.+)到(.+)经过了([0-9]+)分。\\( \\)")))
        return std::vector{mark(*minute_of(m[2]) - *minute_of(m[1]) == n(3))};
    if (std::regex_match(t, m, std::regex("([0-9]{4})年是闰年。\\( \\)")))
        return std::vector{mark(leap(n(1)))};
    // False because February has 29 days in a leap year.
    if (t == "每年的2月都有28天。( )")
        return std::vector{mark(false)};
    // Compares two truth values, so a 30-day month called 小 is right as well: both sides are then
    // false.
    if (std::regex_match(t, m, std::regex("([0-9]+)月是(大|小)月。\\( \\)")))
        return std::vector{mark((month_days(2025, n(1)) == 31) == (m[2] == "大"))};
    if (std::regex_match(t, m, std::regex("(.+)就是([0-9]+)时。\\( \\)")))
        return std::vector{mark(ordinary_minute(m[1]) == 60 * n(2))};
    return std::nullopt;
}

Answers choice_answers(const Reading& r) {
    const std::string t = r.text.substr(std::string("选择：").size());
    std::smatch m;
    // Gives the letter of the single option that holds; with none or several the message returned
    // can't equal the key.
    auto one = [&r](const std::function<bool(const std::string&)>& holds) -> Answers {
        std::vector<std::string> right;
        for (const auto& [letter, option] : r.options)
            if (holds(option))
                right.push_back(letter);
        return right.size() == 1 ? Answers(right)
                                 : Answers(std::vector<std::string>{"不止一个或没有"});
    };
    // The pattern alone fits nearly any question ending in a blank, so the lookup in kUnits
    // decides whether it is about units; the rest go on to the shapes below.
    if (std::regex_match(t, m, std::regex("(.+)\\( \\)")) && kUnits.count(m[1]))
        return one([&](const std::string& o) { return o == kUnits.at(m[1]); });
    if (std::regex_match(t, m, std::regex("下面的时间中，最(长|短)的是\\( \\)"))) {
        // The search starts from a value that any ordinary length beats: 0 for the longest, 1 <<
        // 30 seconds for the shortest. Two options of equal length, such as 2分 and 120秒, would
        // both hold below and be reported as ambiguous.
        int best = m[1] == "长" ? 0 : 1 << 30;
        for (const auto& [letter, option] : r.options)
            best = m[1] == "长" ? std::max(best, *seconds_of(option))
                                : std::min(best, *seconds_of(option));
        return one([&](const std::string& o) { return seconds_of(o) == best; });
    }
    if (std::regex_match(t, m, std::regex("从(.+)到(.+)，经过了\\( \\)"))) {
        // The difference is in minutes while seconds_of reads the options in seconds, hence the
        // factor 60 in the comparison.
        const int minutes = *minute_of(m[2]) - *minute_of(m[1]);
        return one([&](const std::string& o) { return seconds_of(o) == 60 * minutes; });
    }
    // stoi stops at the first character that is no digit, so an option may carry 年 after its
    // number.
    if (std::regex_match(t, m, std::regex("下面的年份中，是(闰|平)年的是\\( \\)")))
        return one([&](const std::string& o) { return leap(std::stoi(o)) == (m[1] == "闰"); });
    if (std::regex_match(t, m, std::regex("(.+)用24时计时法表示是\\( \\)")))
        return one([&](const std::string& o) { return minute_of(o) == ordinary_minute(m[1]); });
    return std::nullopt;
}

// Tells the three sorts of left side apart by their form: a February with its year, a month alone,
// with its length taken from 2025, and otherwise an ordinary time to be joined to its 24-hour
// form.
bool pair_holds(const std::string& left, const std::string& right) {
    std::smatch m;
    if (std::regex_match(left, m, std::regex("([0-9]{4})年2月")))
        return right == str(month_days(std::stoi(m[1]), 2)) + "天";
    if (std::regex_match(left, m, std::regex("([0-9]+)月")))
        return right == str(month_days(2025, std::stoi(m[1]))) + "天";
    // The left side must be readable first, since two empty optionals compare equal and would pass
    // as a pair.
    return ordinary_minute(left) && ordinary_minute(left) == minute_of(right);
}

TEST(TimeCalendarRows, EveryAnswerIsWorkedOutAgainAndEveryKindAppears) {
    for (const char* key :
         {"三年级_上册_知识运用_认识秒_19", "三年级_上册_知识运用_时_分_秒之间的进率_20",
          "三年级_上册_知识运用_计算经过的时间_21", "三年级_上册_知识运用_时_分_秒_22",
          "三年级_下册_知识运用_年_月_日_96", "三年级_下册_知识运用_24时计时法_97"}) {
        std::set<std::string> kinds;
        for_each_question(key, 25, [&](const QuestionRecord& record, const Reading& r) {
            kinds.insert(r.kind);
            Answers expected;
            if (r.kind == "填空")
                expected = fill_in_answers(r);
            else if (r.kind == "判断")
                expected = judgement_answers(r);
            else if (r.kind == "选择")
                expected = choice_answers(r);
            else {
                // Pairings are judged pair by pair here. The key is then taken over as the
                // expected answer, so the comparison below adds nothing for this kind.
                for (const auto& [left, right] : matched_pairs(r))
                    EXPECT_TRUE(pair_holds(left, right)) << key << ": " << record.question;
                expected = r.answers;
            }
            ASSERT_TRUE(expected.has_value()) << key << " unread: " << r.text;
            EXPECT_EQ(*expected, r.answers) << key << ": " << r.text;
            // Times of day within the day, as a pupil of 三年级 writes them.
            static const std::regex clock_time("([0-9]+):([0-9]+)");
            // Looks at both question and key, because the minute arithmetic above would agree with
            // a time past midnight such as 24:10 without objecting.
            for (const std::string& text : {record.question, record.answer})
                for (std::sregex_iterator it(text.begin(), text.end(), clock_time), end; it != end;
                     ++it)
                    EXPECT_TRUE(std::stoi((*it)[1]) < 24 && std::stoi((*it)[2]) < 60) << text;
        });
        // 连线 may be absent from a row; the other three kinds must each turn up somewhere in its 25
        // batches.
        EXPECT_TRUE(kinds.count("填空") && kinds.count("判断") && kinds.count("选择")) << key;
    }
}

}  // namespace
}  // namespace qinghe::testing
