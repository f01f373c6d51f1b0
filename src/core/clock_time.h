#pragma once
// Times of day and dates as a primary-school pupil writes them: a time of day is minutes
// after midnight (0 to 1439), written in the 24-hour way ("14:30", "14时30分") or in the
// ordinary way with its part of the day ("下午2时30分"); a length of time is whole minutes
// ("1小时40分") or seconds ("1分20秒"); dates follow the Gregorian calendar (every fourth
// year a leap year, except the hundreds that 400 does not divide).

#include <string>
#include <string_view>

namespace qinghe {

inline constexpr int kMinutesPerDay = 24 * 60;

// "8:05", "14:30" (the hour without a leading zero, the minutes with two digits).
std::string clock_text(int minute_of_day);
// "8时5分", "14时" (no 分 on the hour).
std::string hours_minutes_text(int minute_of_day);

// The part of the day the ordinary way names: 夜里 in the hour after midnight (夜里12时),
// 凌晨 from 1:00, 上午 from 5:00, 中午 from 12:00, 下午 from 13:00, 晚上 from 18:00.
std::string_view part_of_day(int minute_of_day);
// The ordinary way: the part of the day and the hour of 1 to 12 ("下午2时30分", "晚上8时",
// "中午12时", "夜里12时").
std::string ordinary_time_text(int minute_of_day);
// The minute of the day an ordinary time names, from its part of the day and hour 1–12; -1
// when the part does not hold that hour.
int minute_of_ordinary(std::string_view part, int hour, int minute);

// Whole minutes as hours and minutes: "40分", "2小时", "1小时40分".
std::string duration_text(int minutes);
// Whole seconds as minutes and seconds: "45秒", "3分", "1分20秒".
std::string seconds_text(int seconds);

// Minutes from `start` to `end` on the same day, or into the next day when `end` is earlier.
int elapsed_minutes(int start, int end);

bool is_leap_year(int year);
// 28 to 31; month 1 to 12.
int days_in_month(int year, int month);
int days_in_year(int year);
// The days from one date to another counted both ends in ("3月1日到3月31日" is 31 days);
// the later date must not come before the earlier.
int days_from_to(int year, int month, int day, int to_month, int to_day);
// 0 Sunday … 6 Saturday.
int weekday(int year, int month, int day);

}  // namespace qinghe
