/*
 * Converts minutes after midnight to clock and ordinary-time texts and back, and works out day
 * counts and weekdays from plain integers. The table of day parts serves both directions:
 * part_of_day() looks a minute up in it, and minute_of_ordinary() tests its candidates through
 * part_of_day(), so moving a boundary changes both together. The functions keep no state.
 */
#include "core/clock_time.h"

#include <array>

namespace qinghe {

namespace {

struct DayPart {
    std::string_view name;
    int from;  // its first minute of the day
};
// In the order of the day; each part lasts to the next one's first minute.
constexpr std::array<DayPart, 6> kDayParts = {{{"夜里", 0},
                                               {"凌晨", 60},
                                               {"上午", 5 * 60},
                                               {"中午", 12 * 60},
                                               {"下午", 13 * 60},
                                               {"晚上", 18 * 60}}};

// Hours 0 and 12 both leave remainder 0 and are written as 12; minute 870 is hour 14 and gives 2.
int hour_of_ordinary(int minute_of_day) {
    const int hour = minute_of_day / 60 % 12;
    return hour == 0 ? 12 : hour;
}

std::string with_minutes(int hour, int minute) {
    std::string text = std::to_string(hour) + "时";
    if (minute > 0)
        text += std::to_string(minute) + "分";
    return text;
}

}  // namespace

std::string clock_text(int minute_of_day) {
    const int minute = minute_of_day % 60;
    return std::to_string(minute_of_day / 60) + (minute < 10 ? ":0" : ":") + std::to_string(minute);
}

std::string hours_minutes_text(int minute_of_day) {
    return with_minutes(minute_of_day / 60, minute_of_day % 60);
}

std::string_view part_of_day(int minute_of_day) {
    std::string_view part = kDayParts[0].name;
    // The last part already begun wins, so the table must stay in ascending order: 750 passes 0,
    // 60, 300 and 720 but not 780, giving 中午.
    for (const DayPart& p : kDayParts)
        if (minute_of_day >= p.from)
            part = p.name;
    return part;
}

std::string ordinary_time_text(int minute_of_day) {
    return std::string(part_of_day(minute_of_day)) +
           with_minutes(hour_of_ordinary(minute_of_day), minute_of_day % 60);
}

int minute_of_ordinary(std::string_view part, int hour, int minute) {
    if (hour < 1 || hour > 12 || minute < 0 || minute > 59)
        return -1;
    // The part's hours are either the morning's or the afternoon's: try both.
    for (int base : {0, 12}) {
        // hour % 12 makes 12 the start of its half day. For 下午2时30分, base 0 gives 150, which is
        // 凌晨, and base 12 gives 870, which matches.
        const int minute_of_day = (hour % 12 + base) * 60 + minute;
        if (part_of_day(minute_of_day) == part)
            return minute_of_day;
    }
    // 上午3时 ends here: 180 falls in 凌晨 and 900 in 下午.
    return -1;
}

std::string duration_text(int minutes) {
    const int hours = minutes / 60, rest = minutes % 60;
    if (hours == 0)
        return std::to_string(rest) + "分";
    return std::to_string(hours) + "小时" + (rest > 0 ? std::to_string(rest) + "分" : "");
}

std::string seconds_text(int seconds) {
    const int minutes = seconds / 60, rest = seconds % 60;
    if (minutes == 0)
        return std::to_string(rest) + "秒";
    return std::to_string(minutes) + "分" + (rest > 0 ? std::to_string(rest) + "秒" : "");
}

int elapsed_minutes(int start, int end) {
    // Equal times give 0, not a whole day; 1380 to 60 gives 60 + 1440 - 1380 = 120.
    return end >= start ? end - start : end + kMinutesPerDay - start;
}

bool is_leap_year(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int days_in_month(int year, int month) {
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && is_leap_year(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

int days_in_year(int year) {
    return is_leap_year(year) ? 366 : 365;
}

int days_from_to(int year, int month, int day, int to_month, int to_day) {
    int days = 0;
    // Counts whole months from the start month, then corrects by the days: 27 February to 2 March
    // 2024 is 29 + 2 - 27 + 1 = 5. Both dates lie in the same year.
    for (int m = month; m < to_month; ++m)
        days += days_in_month(year, m);
    return days + to_day - day + 1;
}

int weekday(int year, int month, int day) {
    // Zeller's congruence, with January and February as months 13 and 14 of the year before.
    if (month < 3) {
        month += 12;
        --year;
    }
    const int k = year % 100, j = year / 100;
    // 5 * j replaces the formula's -2 * j, equal modulo 7, so the sum stays positive for % to work
    // on.
    const int h = (day + 13 * (month + 1) / 5 + k + k / 4 + j / 4 + 5 * j) % 7;  // 0 Saturday
    // Shifts Saturday-based h to Sunday-based: h = 1 gives 7 % 7 = 0.
    return (h + 6) % 7;
}

}  // namespace qinghe
