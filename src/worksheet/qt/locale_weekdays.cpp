/*
 * Fills both weekday name tables from the default QLocale, whose days run from 1 for Monday to 7
 * for Sunday, so Monday lands at index 0.
 */
#include "worksheet/qt/locale_weekdays.h"

#include <QLocale>

namespace qinghe {

WeekdayNames locale_weekday_names() {
    const QLocale locale;
    WeekdayNames names;
    for (int day = 1; day <= 7; ++day) {
        names.full[day - 1] = locale.dayName(day, QLocale::LongFormat).toStdString();
        names.short_form[day - 1] = locale.dayName(day, QLocale::ShortFormat).toStdString();
    }
    return names;
}

}  // namespace qinghe
