#pragma once
// Checking generated questions against the shapes their type allows: each shape is a
// pattern of the whole question text whose groups are numbers, and a condition on those
// numbers and the answer text.

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "core/question_model.h"

namespace qinghe::testing {

using Numbers = const std::vector<int>&;
using AnswerText = const std::string&;

struct Shape {
    std::string name;
    std::string pattern;  // ECMAScript, matched against the whole question
    std::function<bool(Numbers, AnswerText)> holds;
};

struct TypeShapes {
    std::string key;
    std::vector<Shape> shapes;
};

// Every record fits one of the shapes, and every shape is met by some record.
void expect_shapes(const TypeShapes& type, const std::vector<QuestionRecord>& records);

inline bool in(int value, int low, int high) {
    return value >= low && value <= high;
}
inline bool is(AnswerText answer, int value) {
    return answer == std::to_string(value);
}
inline bool whole_ten(int value) {
    return value % 10 == 0 && in(value, 10, 90);
}
inline std::string comparison_sign(int x, int y) {
    return x > y ? ">" : x < y ? "<" : "=";
}

}  // namespace qinghe::testing
