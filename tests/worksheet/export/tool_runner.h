#pragma once
// Test helpers shared by the export and print tests: a temporary folder that cleans up
// after itself, file reading and writing, and running an outside tool (no shell) under a
// time limit with its output captured.

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

extern char** environ;

namespace qinghe::testing {

class TempDir {
  public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qinghe-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr)
            path_ = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

inline bool write_bytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

inline bool write_text(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

inline std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct ToolRun {
    int exit_status = -1;  // -1 when it could not start, 124 when the time ran out
    std::string output;    // stdout and stderr together
};

// Runs argv[0] from PATH under `timeout` (which kills it when the time is up).
inline ToolRun run_tool(const std::vector<std::string>& argv, int seconds,
                        const std::vector<std::string>& extra_environment = {}) {
    ToolRun run;
    char output_template[] = "/tmp/qinghe-tool-XXXXXX";
    const int output_fd = mkstemp(output_template);
    if (output_fd < 0)
        return run;
    std::vector<std::string> full = {"timeout", "--kill-after=5", std::to_string(seconds)};
    full.insert(full.end(), argv.begin(), argv.end());
    std::vector<char*> args;
    for (std::string& arg : full)
        args.push_back(arg.data());
    args.push_back(nullptr);
    // The extra entries replace inherited ones of the same name.
    const auto name_of = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
    std::vector<std::string> environment_strings = extra_environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string inherited = *entry;
        bool replaced = false;
        for (const std::string& extra : extra_environment)
            replaced = replaced || name_of(extra) == name_of(inherited);
        if (!replaced)
            environment_strings.push_back(inherited);
    }
    std::vector<char*> environment;
    for (std::string& entry : environment_strings)
        environment.push_back(entry.data());
    environment.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output_fd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output_fd, STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    const int spawned =
        posix_spawnp(&pid, "timeout", &actions, nullptr, args.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    close(output_fd);
    if (spawned == 0) {
        int status = 0;
        if (waitpid(pid, &status, 0) == pid && WIFEXITED(status))
            run.exit_status = WEXITSTATUS(status);
    }
    run.output = read_text(output_template);
    unlink(output_template);
    return run;
}

// The Debian python3, which carries python3-xlrd (a python3 earlier on PATH may not).
inline std::string python_with_xlrd() {
    for (const char* candidate : {"/usr/bin/python3", "python3"}) {
        if (run_tool({candidate, "-c", "import xlrd"}, 30).exit_status == 0)
            return candidate;
    }
    return {};
}

inline std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

}  // namespace qinghe::testing
