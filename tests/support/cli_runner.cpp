/*
 * Starts the command-line binary as a child process whose stdout and stderr go to two temporary
 * files, waits for it to end, then reads both files back and deletes them. Two text helpers split
 * and search such output.
 */
#include "support/cli_runner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

extern char** environ;

namespace qinghe::testing {

namespace {

std::string read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

CliRun run_cli(const std::vector<std::string>& args) {
    const std::string binary = std::string(QINGHE_BINARY_DIR) + "/src/cli/qinghe-cli";
    char out_path[] = "/tmp/qinghe-cli-out-XXXXXX";
    char err_path[] = "/tmp/qinghe-cli-err-XXXXXX";
    const int out_fd = mkstemp(out_path);
    const int err_fd = mkstemp(err_path);

    // The pointers borrow the characters of `binary` and `args`, which both outlive the spawn;
    // posix_spawn finds the end of the list by its null entry.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(binary.c_str()));
    for (const auto& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // With stdin on /dev/null, a command that reads input meets end of file instead of waiting on
    // the terminal.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out_fd, 1);
    posix_spawn_file_actions_adddup2(&actions, err_fd, 2);

    CliRun run;
    pid_t pid = 0;
    if (posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        // A child ended by a signal has no exit status and gives -1, the same value that stays
        // when the spawn fails.
        run.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(out_fd);
    close(err_fd);
    run.out = read_all(out_path);
    run.err = read_all(err_path);
    std::remove(out_path);
    std::remove(err_path);
    return run;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

int occurrences(const std::string& text, const std::string& piece) {
    int count = 0;
    // Stepping on by one character, not by the length of `piece`, counts overlaps: "aa" stands
    // twice in "aaa".
    for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++count;
    return count;
}

}  // namespace qinghe::testing
