/*
 * Copies page 1's values into DrillSettings field by field and judges none of them; a zero or an
 * empty operator set passes on to the caller.
 */
#include "app/drill_page_settings.h"

#include "core/number_text.h"

namespace qinghe {

DrillSettings drill_settings_from(const DrillPageValues& page) {
    DrillSettings settings;
    settings.numbers = to_int(page.numbers);
    // Drops whatever operators a fresh DrillSettings holds, so only the ticked ones remain: add
    // and divide give "+/", no tick gives an empty string.
    settings.operators.clear();
    if (page.add)
        settings.operators += '+';
    if (page.subtract)
        settings.operators += '-';
    if (page.multiply)
        settings.operators += '*';
    if (page.divide)
        settings.operators += '/';
    settings.minimum = to_int(page.minimum);
    settings.maximum = to_int(page.maximum);
    settings.answer_bound = to_int(page.answer_bound);
    settings.question_count = to_int(page.question_count);
    settings.questions_per_column = to_int(page.questions_per_column);
    settings.reorder_subtractions = page.reorder_subtractions;
    settings.bound_steps = page.bound_steps;
    settings.dealing = page.distinct ? Dealing::distinct : Dealing::as_drawn;
    return settings;
}

}  // namespace qinghe
