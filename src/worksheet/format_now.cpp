/*
 * Expands date and time pictures into text. One scanner walks a picture, copies quoted and unknown
 * characters, and hands each run of a known letter to a field function, one for dates and one for
 * times. The moment comes from a clock function, so a caller can pin it, and the weekday is
 * computed from the date instead of being stored with it.
 */
#include "worksheet/format_now.h"

#include <cstdlib>
#include <ctime>

namespace qinghe {

namespace {

constexpr std::size_t kPictureMinimum = 3;
constexpr std::size_t kPartLimit = 50;

std::string two_digits(int value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

// Length of the run of `letter` starting at `at`.
std::size_t run_length(std::string_view picture, std::size_t at) {
    std::size_t end = at;
    while (end < picture.size() && picture[end] == picture[at])
        ++end;
    return end - at;
}

// Cuts a UTF-8 text after `limit` characters.
std::string cut_characters(std::string text, std::size_t limit) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character and are not counted, so the cut falls on
        // a lead byte and does not split a character: "周一" is six bytes but two characters.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            continue;
        if (characters++ == limit)
            return text.substr(0, i);
    }
    return text;
}

// Expands one field of a picture; `letter` repeated `count` times.
using FieldFn = std::string (*)(char letter, std::size_t count, const LocalDateTime& at,
                                const WeekdayNames& names);

std::string date_field(char letter, std::size_t count, const LocalDateTime& at,
                       const WeekdayNames& names) {
    switch (letter) {
        case 'y':
            if (count >= 3)
                return std::to_string(at.year);
            // 2007 gives "07" for "yy" and "7" for "y"; three letters already give the full year.
            return count == 2 ? two_digits(at.year % 100) : std::to_string(at.year % 100);
        case 'M':
            return count >= 2 ? two_digits(at.month) : std::to_string(at.month);
        case 'd': {
            // Shifts 1 … 7 to the 0 … 6 index of the name arrays.
            int weekday = weekday_of(at.year, at.month, at.day) - 1;
            if (count >= 4)
                return names.full[weekday];
            if (count == 3)
                return names.short_form[weekday];
            return count == 2 ? two_digits(at.day) : std::to_string(at.day);
        }
        default:
            return {};
    }
}

std::string time_field(char letter, std::size_t count, const LocalDateTime& at,
                       const WeekdayNames&) {
    int value = 0;
    switch (letter) {
        case 'h':
        case 'H':
            value = at.hour;  // always the 24-hour clock
            break;
        case 'm':
            value = at.minute;
            break;
        case 's':
            value = at.second;
            break;
        default:
            return {};
    }
    return count >= 2 ? two_digits(value) : std::to_string(value);
}

std::string expand(std::string_view picture, std::string_view letters, FieldFn field,
                   const LocalDateTime& at, const WeekdayNames& names) {
    if (picture.size() < kPictureMinimum)
        return {};
    std::string text;
    std::size_t i = 0;
    while (i < picture.size()) {
        char c = picture[i];
        if (c == '\'') {
            std::size_t close = picture.find('\'', i + 1);
            // An unclosed quote takes the rest of the picture as text; the index then lands past
            // the end and stops the loop.
            if (close == std::string_view::npos)
                close = picture.size();
            text.append(picture.substr(i + 1, close - i - 1));
            i = close + 1;
        } else if (letters.find(c) != std::string_view::npos) {
            // The whole run goes to one field, so "dddd" is one weekday name and not two day
            // numbers.
            std::size_t count = run_length(picture, i);
            text += field(c, count, at, names);
            i += count;
        } else {
            text += c;
            ++i;
        }
    }
    return cut_characters(std::move(text), kPartLimit);
}

bool names_chinese(const char* locale) {
    return locale && locale[0] == 'z' && locale[1] == 'h';
}

}  // namespace

LocalDateTime system_local_time() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    LocalDateTime at;
    // The C library counts years from 1900 and months from 0.
    at.year = local.tm_year + 1900;
    at.month = local.tm_mon + 1;
    at.day = local.tm_mday;
    at.hour = local.tm_hour;
    at.minute = local.tm_min;
    at.second = local.tm_sec;
    return at;
}

Clock system_clock() {
    return [] { return system_local_time(); };
}

Clock fixed_clock(LocalDateTime at) {
    return [at] { return at; };
}

int weekday_of(int year, int month, int day) {
    // Days since 1970-01-01 (a Thursday), after the civil-from-days reckoning.
    year -= month <= 2;
    // Division truncates toward zero, so negative years are moved down first to get the floor.
    const long era = (year >= 0 ? year : year - 399) / 400;
    const long year_of_era = year - era * 400;
    // Months count from March, which puts the leap day at the end of the shifted year. For
    // 2024-03-01 this is 0, the day of the era is 8766 and the days since 1970 are 19783, giving
    // 5, a Friday.
    const long day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    const long days = era * 146097 + day_of_era - 719468;
    // The second remainder handles dates before 1970: 1969-12-28 is day -4, which gives -1, then
    // 6, a Sunday.
    const long monday_based = ((days + 3) % 7 + 7) % 7;  // 1970-01-01 is day 3 from Monday
    return static_cast<int>(monday_based) + 1;
}

WeekdayNames chinese_weekday_names() {
    return WeekdayNames{{"星期一", "星期二", "星期三", "星期四", "星期五", "星期六", "星期日"},
                        {"周一", "周二", "周三", "周四", "周五", "周六", "周日"}};
}

WeekdayNames english_weekday_names() {
    return WeekdayNames{
        {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"},
        {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"}};
}

WeekdayNames user_weekday_names() {
    // The first of these that is set decides, as for the C library's LC_TIME.
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable set to an empty string counts as unset and the next one is tried.
        if (value && *value)
            return names_chinese(value) ? chinese_weekday_names() : english_weekday_names();
    }
    return english_weekday_names();
}

std::string format_date_time(const LocalDateTime& at, std::string_view date_picture,
                             std::string_view time_picture, const WeekdayNames& names) {
    // Each picture knows its own letters, so an "M" in the time picture is copied as it is.
    // Nothing is put between the two parts; a separating space must come from a picture.
    return expand(date_picture, "yMd", date_field, at, names) +
           expand(time_picture, "hHms", time_field, at, names);
}

std::string format_now(std::string_view date_picture, std::string_view time_picture,
                       const Clock& clock, const WeekdayNames& names) {
    // An empty clock function would throw when called, so it falls back to the system time.
    return format_date_time(clock ? clock() : system_local_time(), date_picture, time_picture,
                            names);
}

}  // namespace qinghe
