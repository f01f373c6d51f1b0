#pragma once
// Arithmetic evaluation of the four-operations drill's expression texts. (The catalog rows'
// templates are evaluated exactly by their own FormText, generators/form_text.h.)
//
// Grammar: decimal literals, + - * /, parentheses and unary minus; * and / bind tighter,
// equal precedence runs left to right, / is real division, all in double precision.
// Results are rendered as the script language renders numbers: whole values as plain
// digits, otherwise the shortest round-trip digits, the exponent form (1e+21, 1e-7) for
// very large or small magnitudes. A syntax error, an empty text or a non-finite value
// gives the empty text.

#include <string>
#include <string_view>

namespace qinghe {

class ExpressionEvaluator {
  public:
    std::string eval(std::string_view expression) const;
};

// The number rendering used by eval.
std::string script_number_text(double value);

}  // namespace qinghe
