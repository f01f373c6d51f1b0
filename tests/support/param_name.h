#pragma once
// Short names for parameterised cases, so ctest lists "Arithmetic/Eval.Gives.../3_7over2"
// instead of the bytes of the parameter.

#include <cstddef>
#include <string>
#include <string_view>

namespace qinghe::testing {

// The case's position, then its text with signs spelled as words and anything else that a
// test name cannot hold as "_", cut to a readable length. The position keeps names unique.
inline std::string param_name(std::size_t index, std::string_view text) {
    std::string name = std::to_string(index) + "_";
    for (const char c : text.substr(0, 24)) {
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
            name.push_back(c);
        else if (c == '+')
            name += "plus";
        else if (c == '-')
            name += "minus";
        else if (c == '*')
            name += "times";
        else if (c == '/')
            name += "over";
        else if (c == '.')
            name += "pt";
        else if (name.back() != '_')
            name.push_back('_');
    }
    if (text.empty())
        name += "empty";
    return name;
}

}  // namespace qinghe::testing
