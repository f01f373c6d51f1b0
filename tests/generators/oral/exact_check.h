#pragma once
// Reads the one-line form of a question back as exact numbers, so the tests can check each
// answer independently of the generator that made it.

#include <optional>
#include <string>
#include <vector>

#include "core/rational.h"

namespace qinghe::testing {

// The value of an expression of whole numbers, decimals, fractions a/b, + - × ÷ and
// brackets (usual precedence); nothing when the text is no such expression.
std::optional<Fraction> exact_value(const std::string& expression);

// Whether `answer` answers `question` (one-line forms): a comparison "a□b" by its sign, a
// fill-in "…( )…=…" by making the equation true, anything else ending in "=" by its value.
// A fraction answer must be in simplest form and not whole.
bool answers(const std::string& question, const std::string& answer);

// The numbers as they stand in the text, in order: "12/35-1/4=" gives 12/35 and 1/4;
// "-3□2.5" gives -3 and 5/2.
std::vector<Fraction> numbers_in(const std::string& text);

// The fractions as written "a/b" (numerator, denominator), not reduced.
struct WrittenFraction {
    long long numerator;
    long long denominator;
};
std::vector<WrittenFraction> written_fractions(const std::string& text);

}  // namespace qinghe::testing
