/*
 * Checks the text that format_now and format_date_time build from a date picture and a time
 * picture, as printed at the end of a sheet's heading. A fixed clock and a weekday name table
 * passed in by the caller keep the expected strings the same on whatever day the tests run.
 */
#include "worksheet/format_now.h"

#include <gtest/gtest.h>

#include "worksheet/worksheet_layout.h"

namespace qinghe {
namespace {

// Thursday 5 December 2019, 14:03:09.
const LocalDateTime kThursday{2019, 12, 5, 14, 3, 9};

TEST(FormatNow, HeadingEndsInChineseDateAndTwentyFourHourTime) {
    std::string now =
        format_now("yyyy/M/d dddd", " hh:mm:ss", fixed_clock(kThursday), chinese_weekday_names());
    EXPECT_EQ(now, "2019/12/5 星期四 14:03:09");
    EXPECT_EQ(heading_text(100, now),
              "题目数：100 姓名：         年级：   班级：   用时：   得分：   日期：2019/12/5 "
              "星期四 14:03:09");
}

TEST(FormatNow, PicturesOfThePrintCommands) {
    struct Case {
        LocalDateTime at;
        const char* date;
        const char* time;
        const char* expected;
    };
    // A single letter gives the number unpadded, so 9:05:07 under "hms" reads 957; a doubled
    // letter pads to two digits. Quoted text is copied without its quotes.
    const Case cases[] = {
        {kThursday, "yyyyMd_", "hms", "2019125_1439"},
        {{2020, 1, 1, 9, 5, 7}, "yyyyMd_", "hms", "202011_957"},
        {{2020, 1, 1, 9, 5, 7}, "yyyy_M_d", "_hh_mm_ss", "2020_1_1_09_05_07"},
        {{2020, 1, 1, 23, 5, 7}, "yy-MM-dd", " HH'h'", "20-01-01 23h"},
        {{2020, 1, 1, 0, 0, 0}, "ddd d", " h:mm", "Wed 1 0:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(format_now(c.date, c.time, fixed_clock(c.at), english_weekday_names()),
                  c.expected)
            << c.date << c.time;
}

TEST(FormatNow, ShortPicturesGiveNothingAndPartsAreCutAtFiftyCharacters) {
    // A picture of two characters gives no text, while the three of " hh" are enough.
    const WeekdayNames names = chinese_weekday_names();
    EXPECT_EQ(format_date_time(kThursday, "yy", "ss", names), "");
    EXPECT_EQ(format_date_time(kThursday, "", " hh", names), " 14");
    // 30 weekday names of 3 characters each would be 90 characters.
    std::string picture;
    for (int i = 0; i < 30; ++i)
        picture += "dddd ";
    std::string date = format_date_time(kThursday, picture, "", names);
    std::string expected;
    // A name and its space take 4 characters, so 12 pairs fill 48 of the 50 and the thirteenth
    // name is cut after two. The limit counts characters: in UTF-8 this text has 126 bytes.
    for (int i = 0; i < 12; ++i)
        expected += "星期四 ";
    expected += "星期";  // 48 + 2 characters
    EXPECT_EQ(date, expected);
}

TEST(FormatNow, WeekdayFollowsTheDate) {
    // Days count from Monday as 1 to Sunday as 7, so Sunday 3 March 2024 gives 7, not 0.
    EXPECT_EQ(weekday_of(2019, 12, 5), 4);
    EXPECT_EQ(weekday_of(1970, 1, 1), 4);
    EXPECT_EQ(weekday_of(2000, 2, 29), 2);
    EXPECT_EQ(weekday_of(2024, 3, 3), 7);
    EXPECT_EQ(weekday_of(1900, 3, 1), 4);
}

}  // namespace
}  // namespace qinghe
