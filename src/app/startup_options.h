#pragma once
// The desktop program's command line: it takes no options of its own beyond --help and
// --version, which answer on standard output without opening a window. Plain C++.

#include <string>
#include <vector>

namespace qinghe {

struct StartupAnswer {
    bool run_window = true;  // false: print `text` and exit with `exit_code`
    int exit_code = 0;
    std::string text;
};

// `arguments` without the program name; options Qt itself understands (-platform, -style,
// ...) are left for Qt and do not reach here.
StartupAnswer answer_startup_options(const std::vector<std::string>& arguments);

}  // namespace qinghe
