#pragma once
// Content as JSON, for programs that set a question themselves instead of reading its text.

#include <string>

#include "core/content.h"

namespace qinghe::cli {

// A JSON array of the parts, each an object with its "kind" and fields:
//   text, number, operator, symbols  "text" as printed
//   fraction                         "numerator", "denominator"
//   mixed                            "whole", "numerator", "denominator"
//   blank                            "answer" (text), "width" (the spaces inside its brackets)
//   compare, line_break              nothing more
//   figure                           "figure" (its kind), "parameters" {name: whole number}
// Whole numbers are JSON numbers; a part written as something else stays a string.
std::string json_content(const Content& content);

}  // namespace qinghe::cli
