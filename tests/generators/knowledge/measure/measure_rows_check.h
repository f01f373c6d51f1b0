#pragma once
// The rows of measure, space, data and the puzzles, and the checks every one of them keeps.

#include <string>
#include <vector>

namespace qinghe::testing {

const std::vector<std::string>& geometry_keys();
const std::vector<std::string>& unit_sense_keys();
const std::vector<std::string>& position_keys();
const std::vector<std::string>& statistics_keys();
const std::vector<std::string>& puzzle_keys();
// All 72.
std::vector<std::string> measure_keys();

// Each "；"-separated part of an answer that is a number has at most `places` decimals and no
// trailing zero; "" when so, else what is wrong.
std::string check_answer_is_exact(const std::string& answer, int places);

}  // namespace qinghe::testing
