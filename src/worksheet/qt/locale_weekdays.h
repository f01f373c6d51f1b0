#pragma once
// The weekday names of the user's default locale, for the heading's date ("星期四" under a
// Chinese locale).

#include "worksheet/format_now.h"

namespace qinghe {

WeekdayNames locale_weekday_names();

}  // namespace qinghe
