// Times of day, lengths of time and the calendar, against tables a teacher would write.
#include "core/clock_time.h"

#include <gtest/gtest.h>

namespace qinghe {
namespace {

TEST(ClockTime, TimesOfDayInBothWays) {
    // Minutes count from midnight, so 0 is the start of the day and 23 * 60 + 59 its last minute.
    struct Case {
        int minute;
        const char* clock;
        const char* twenty_four;
        const char* ordinary;
    };
    // The rows sit on both sides of the changes at 5:00, 12:00, 13:00 and 18:00, where the word
    // for the part of the day switches. Only the clock form pads its minutes: 485 is "8:05" but
    // "8时5分", and whole hours leave the minutes out of the other two forms.
    const Case cases[] = {
        {0, "0:00", "0时", "夜里12时"},
        {30, "0:30", "0时30分", "夜里12时30分"},
        {60, "1:00", "1时", "凌晨1时"},
        {4 * 60 + 59, "4:59", "4时59分", "凌晨4时59分"},
        {5 * 60, "5:00", "5时", "上午5时"},
        {8 * 60 + 5, "8:05", "8时5分", "上午8时5分"},
        {11 * 60 + 59, "11:59", "11时59分", "上午11时59分"},
        {12 * 60, "12:00", "12时", "中午12时"},
        {12 * 60 + 40, "12:40", "12时40分", "中午12时40分"},
        {13 * 60, "13:00", "13时", "下午1时"},
        {15 * 60 + 30, "15:30", "15时30分", "下午3时30分"},
        {17 * 60 + 59, "17:59", "17时59分", "下午5时59分"},
        {18 * 60, "18:00", "18时", "晚上6时"},
        {20 * 60, "20:00", "20时", "晚上8时"},
        {23 * 60 + 59, "23:59", "23时59分", "晚上11时59分"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(clock_text(c.minute), c.clock);
        EXPECT_EQ(hours_minutes_text(c.minute), c.twenty_four);
        EXPECT_EQ(ordinary_time_text(c.minute), c.ordinary);
    }
}

TEST(ClockTime, OrdinaryTimesReadBackToTheirMinute) {
    for (int minute = 0; minute < kMinutesPerDay; ++minute) {
        // The twelve-hour clock has no hour 0, so a remainder of 0 becomes 12. Minutes 0 and 720
        // both give 12 with 0 minutes, and only the part of the day, 夜里 or 中午, tells them apart.
        const int hour = minute / 60 % 12 == 0 ? 12 : minute / 60 % 12;
        EXPECT_EQ(minute_of_ordinary(part_of_day(minute), hour, minute % 60), minute) << minute;
    }
    EXPECT_EQ(minute_of_ordinary("下午", 3, 0), 15 * 60);
    EXPECT_EQ(minute_of_ordinary("晚上", 8, 15), 20 * 60 + 15);
    // The answer is -1 when the word and the hour do not belong together, when the hour is not on
    // the twelve-hour clock, or when the word is not one of those in use.
    EXPECT_EQ(minute_of_ordinary("上午", 3, 0), -1);  // 3:00 is 凌晨
    EXPECT_EQ(minute_of_ordinary("中午", 1, 0), -1);
    EXPECT_EQ(minute_of_ordinary("下午", 13, 0), -1);
    EXPECT_EQ(minute_of_ordinary("午夜", 12, 0), -1);
}

TEST(ClockTime, LengthsOfTime) {
    // A part that is zero is left out, as in 120 minutes, except that a length of zero still needs
    // "0分".
    EXPECT_EQ(duration_text(40), "40分");
    EXPECT_EQ(duration_text(120), "2小时");
    EXPECT_EQ(duration_text(100), "1小时40分");
    EXPECT_EQ(duration_text(0), "0分");
    EXPECT_EQ(seconds_text(45), "45秒");
    EXPECT_EQ(seconds_text(180), "3分");
    EXPECT_EQ(seconds_text(80), "1分20秒");
    EXPECT_EQ(elapsed_minutes(14 * 60 + 30, 16 * 60 + 10), 100);
    EXPECT_EQ(elapsed_minutes(8 * 60 + 10, 8 * 60 + 35), 25);
    // An end before the start means the next day: 360 - 1260 is -900, and adding 1440 gives 540.
    // Equal times count as no time, not as a full day.
    EXPECT_EQ(elapsed_minutes(21 * 60, 6 * 60), 9 * 60);  // overnight
    EXPECT_EQ(elapsed_minutes(600, 600), 0);
}

TEST(ClockTime, CalendarYearsMonthsAndWeekdays) {
    struct Year {
        int year;
        bool leap;
    };
    // The century years carry the rule: 1900 and 2100 divide by 100 but not by 400 and are common
    // years, while 2000 divides by 400 and is a leap year.
    for (const Year& y : {Year{2024, true}, Year{2023, false}, Year{1900, false}, Year{2000, true},
                          Year{2100, false}, Year{1996, true}, Year{2026, false}}) {
        EXPECT_EQ(is_leap_year(y.year), y.leap) << y.year;
        EXPECT_EQ(days_in_year(y.year), y.leap ? 366 : 365) << y.year;
        EXPECT_EQ(days_in_month(y.year, 2), y.leap ? 29 : 28) << y.year;
        // Adding up the twelve months ties the two functions together, so a wrong month length
        // shows even if February is right.
        int total = 0;
        for (int m = 1; m <= 12; ++m)
            total += days_in_month(y.year, m);
        EXPECT_EQ(total, days_in_year(y.year));
    }
    for (int m : {1, 3, 5, 7, 8, 10, 12})
        EXPECT_EQ(days_in_month(2025, m), 31) << m;
    for (int m : {4, 6, 9, 11})
        EXPECT_EQ(days_in_month(2025, m), 30) << m;
    // Both end days count, so a day to itself is 1. March to May gives 31 + 30 + 31 = 92, and
    // February 2024 with March 1 gives 29 + 1 = 30.
    EXPECT_EQ(days_from_to(2025, 3, 1, 3, 31), 31);
    EXPECT_EQ(days_from_to(2025, 3, 1, 5, 31), 92);
    EXPECT_EQ(days_from_to(2024, 2, 1, 3, 1), 30);
    EXPECT_EQ(days_from_to(2025, 7, 8, 7, 8), 1);
    // Known days: 2024-01-01 a Monday, 2000-02-29 a Tuesday, 2026-12-19 a Saturday.
    EXPECT_EQ(weekday(2024, 1, 1), 1);
    // Weekdays are numbered from Monday as 1, which makes Tuesday 2 and Saturday 6.
    EXPECT_EQ(weekday(2000, 2, 29), 2);
    EXPECT_EQ(weekday(2026, 12, 19), 6);
    EXPECT_EQ(weekday(1900, 1, 1), 1);
}

}  // namespace
}  // namespace qinghe
