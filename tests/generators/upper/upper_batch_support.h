#pragma once
// Upper-grade test helpers over the shared batch capture: question shapes checked against
// tables of patterns and their invariants.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/app_context.h"
#include "generators/generator_registry.h"
#include "support/batch_capture.h"

namespace qinghe::testing {

// The numbers and texts a shape's pattern captured from "question ⇒ answer".
class Captures {
  public:
    explicit Captures(std::vector<std::string> groups) : groups_(std::move(groups)) {}
    const std::string& text(int group) const { return groups_.at(group - 1); }
    // Group as a whole number (sign allowed).
    std::int64_t operator[](int group) const;
    // Group as a decimal scaled by 10^places, exactly (3.5 with places 2 gives 350).
    std::int64_t scaled(int group, int places) const;

  private:
    std::vector<std::string> groups_;
};

// One form of question: a pattern over "question ⇒ answer" that must match the whole text,
// and the invariant its captures satisfy.
struct QuestionShape {
    std::string name;
    std::string pattern;
    std::function<bool(const Captures&)> holds;
};

struct ShapeReport {
    std::vector<std::string> failures;  // questions no shape accepts (first few)
    std::vector<int> seen;              // per shape: questions credited to it
};

// Every question must match some shape whose invariant holds; each is credited to the first
// such shape.
ShapeReport check_shapes(const std::vector<QuestionRecord>& records,
                         const std::vector<QuestionShape>& shapes);

// Runs `batches` seeded batches of `key` and expects every question to fit a shape and every
// shape to be met at least once.
void expect_batches_fit(const std::string& key, const std::vector<QuestionShape>& shapes,
                        int batches = 40);

// The answer is a number written by the single rule: no trailing zeros, no trailing point,
// no exponent.
bool plain_decimal_text(const std::string& text);

}  // namespace qinghe::testing
