#pragma once
// Filling grade two's expression templates, in which a run of "#" stands for a number of
// that many digits.

#include <string>
#include <string_view>

namespace qinghe::lower {

// Runs of six down to two "#" become numbers of that many digits (a run of two is 10–99,
// never with a leading 0), longest runs first, each occurrence in turn; every remaining
// single "#" becomes a digit from [lowest_digit, 9]. Other characters, "、" included, stay.
std::string fill_template(std::string_view template_text, int lowest_digit);

}  // namespace qinghe::lower
