#pragma once
// Filling grade two's expression templates, in which a run of "#" stands for a number of
// that many digits.

#include <string>
#include <string_view>
#include <vector>

#include "core/random_engine.h"

namespace qinghe::lower {

// Runs of six down to two "#" become numbers of that many digits (a run of two is 10–99,
// never with a leading 0), longest runs first, each occurrence in turn; every remaining
// single "#" becomes a digit from [lowest_digit, 9]. Other characters, "、" included, stay.
std::string fill_template(RandomEngine& random, std::string_view template_text, int lowest_digit);

// A template taken apart once, for the generators that fill it on every attempt.
class PreparedTemplate {
  public:
    explicit PreparedTemplate(std::string_view template_text);
    // The same filling, with the same draws, as fill_template.
    std::string fill(RandomEngine& random, int lowest_digit) const;

  private:
    // A stretch of marks that one draw fills.
    struct Piece {
        std::size_t at;
        int length;
    };
    std::string text_;
    std::vector<Piece> pieces_;
    int longest_ = 0;
};

}  // namespace qinghe::lower
