#include "generators/lower/fill_template.h"

#include <array>

#include "core/number_text.h"
#include "core/random_source.h"

namespace qinghe::lower {

namespace {

struct Run {
    std::string_view marks;
    int low;
    int high;
};

// Longest first, so a shorter run never eats into a longer one.
constexpr std::array<Run, 5> kRuns = {{
    {"######", 100000, 999999},
    {"#####", 10000, 99999},
    {"####", 1000, 9999},
    {"###", 100, 999},
    {"##", 10, 99},
}};

}  // namespace

std::string fill_template(std::string_view template_text, int lowest_digit) {
    std::string text(template_text);
    for (const Run& run : kRuns) {
        for (auto at = text.find(run.marks); at != std::string::npos; at = text.find(run.marks)) {
            text.replace(at, run.marks.size(), to_text(random_between(run.low, run.high)));
        }
    }
    for (auto at = text.find('#'); at != std::string::npos; at = text.find('#')) {
        text.replace(at, 1, to_text(random_between(lowest_digit, 9)));
    }
    return text;
}

}  // namespace qinghe::lower
