#pragma once
// Date and time pictures over an injectable clock.
//
// Date picture: "yyyy" four-digit year, "yy" two digits, "M"/"MM" month, "d"/"dd" day,
// "ddd"/"dddd" short/full weekday name; time picture: "h"/"hh" and "H"/"HH" hour (always
// the 24-hour clock), "m"/"mm" minute, "s"/"ss" second. Text in single quotes and every
// other character is copied. A picture shorter than three characters gives nothing; each
// part is cut to 50 characters.

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace qinghe {

struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1 … 12
    int day = 1;    // 1 … 31
    int hour = 0;   // 0 … 23
    int minute = 0;
    int second = 0;
};

using Clock = std::function<LocalDateTime()>;

// The local time of the system clock.
LocalDateTime system_local_time();
Clock system_clock();
Clock fixed_clock(LocalDateTime at);

// Monday first.
struct WeekdayNames {
    std::array<std::string, 7> full;
    std::array<std::string, 7> short_form;
};
// Chinese names under a zh locale (LC_ALL, LC_TIME, then LANG), English otherwise.
WeekdayNames user_weekday_names();
WeekdayNames chinese_weekday_names();
WeekdayNames english_weekday_names();

// 1 Monday … 7 Sunday, from the date itself (proleptic Gregorian calendar).
int weekday_of(int year, int month, int day);

std::string format_date_time(const LocalDateTime& at, std::string_view date_picture,
                             std::string_view time_picture, const WeekdayNames& names);

std::string format_now(std::string_view date_picture, std::string_view time_picture,
                       const Clock& clock, const WeekdayNames& names);

}  // namespace qinghe
