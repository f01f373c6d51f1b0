#pragma once
// A print server of the test's own: cupsd on a private configuration in a temporary
// folder (its own server root, spool and logs, listening only on a local socket there),
// with one queue that writes what it is sent, through the CUPS filters, as a PDF file.
// The machine's print system and its settings are left alone; stopping is automatic.

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "worksheet/export/tool_runner.h"

namespace qinghe::testing {

inline constexpr const char* kCupsd = "/usr/sbin/cupsd";
inline constexpr const char* kQueueName = "qinghe-pdf";

// A PDF printer: pdftopdf prepares the job (copies included) and nothing follows it.
inline constexpr const char* kPdfPrinterPpd = R"PPD(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "QINGHE.PPD"
*Manufacturer: "Qinghe"
*Product: "(Qinghe PDF)"
*ModelName: "Qinghe PDF"
*ShortNickName: "Qinghe PDF"
*NickName: "Qinghe PDF"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsVersion: 2.4
*cupsManualCopies: True
*cupsFilter2: "application/vnd.cups-pdf application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "0 0 595 842"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
)PPD";

class PrivateCupsd {
  public:
    PrivateCupsd() = default;
    ~PrivateCupsd() { stop(); }
    PrivateCupsd(const PrivateCupsd&) = delete;
    PrivateCupsd& operator=(const PrivateCupsd&) = delete;

    static bool available() { return access(kCupsd, X_OK) == 0; }

    // Writes the configuration, starts cupsd and waits for its socket; false with the
    // reason in `error` when it does not come up.
    bool start(std::string& error) {
        namespace fs = std::filesystem;
        const fs::path root = dir_.path();
        for (const char* sub : {"spool/tmp", "cache", "state", "log", "home", "out", "drivers"}) {
            fs::create_directories(root / sub);
        }
        // The filters run as the print user and write the job's output here.
        chmod(output_folder().c_str(), 0777);
        write_text(dir_.file("cups-files.conf"),
                   "ServerRoot " + root.string() + "\nRequestRoot " + dir_.file("spool") +
                       "\nTempDir " + dir_.file("spool/tmp") + "\nCacheDir " + dir_.file("cache") +
                       "\nStateDir " + dir_.file("state") + "\nErrorLog " +
                       dir_.file("log/error_log") + "\nAccessLog " + dir_.file("log/access_log") +
                       "\nPageLog " + dir_.file("log/page_log") + "\nPrintcap " +
                       dir_.file("printcap") + "\nFileDevice Yes\n");
        write_text(dir_.file("cupsd.conf"),
                   "Listen " + socket_path() +
                       "\nLogLevel info\nBrowsing Off\nDefaultAuthType None\nWebInterface No\n"
                       "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                       "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                       "</Policy>\n");
        write_text(dir_.file("drivers/qinghe-pdf.ppd"), kPdfPrinterPpd);

        std::vector<std::string> argv = {
            kCupsd, "-f", "-c", dir_.file("cupsd.conf"), "-s", dir_.file("cups-files.conf")};
        std::vector<char*> args;
        for (std::string& arg : argv)
            args.push_back(arg.data());
        args.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string log = dir_.file("log/cupsd_output");
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        const int spawned = posix_spawn(&pid_, kCupsd, &actions, nullptr, args.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            pid_ = -1;
            error = "cupsd could not be started";
            return false;
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            if (fs::exists(socket_path()) &&
                run_tool({"lpstat", "-r"}, 10, client_environment()).exit_status == 0) {
                return true;
            }
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        error = "cupsd did not come up: " + read_text(log) + read_text(dir_.file("log/error_log"));
        return false;
    }

    // The PDF queue, writing each job to `output_file()`.
    bool add_pdf_queue(std::string& error) {
        const ToolRun run =
            run_tool({"lpadmin", "-p", kQueueName, "-E", "-v", "file://" + output_file(), "-P",
                      dir_.file("drivers/qinghe-pdf.ppd")},
                     30, client_environment());
        if (run.exit_status != 0)
            error = "lpadmin failed: " + run.output;
        return run.exit_status == 0;
    }

    // Starts the server and adds its PDF queue.
    bool start_with_pdf_queue(std::string& error) { return start(error) && add_pdf_queue(error); }

    // libcups reads its server and server root once per thread, so the printing half of a
    // test runs in a child: this test binary, only the tests `child_filter` names, with this
    // server's environment and the output folder in the variable `marker`.
    ToolRun run_child_tests(const std::string& marker, const std::string& child_filter) const {
        std::vector<std::string> environment = client_environment();
        environment.push_back(marker + "=" + output_folder());
        environment.push_back("QT_QPA_PLATFORM=offscreen");
        return run_tool({std::filesystem::read_symlink("/proc/self/exe").string(),
                         "--gtest_filter=" + child_filter},
                        120, environment);
    }

    // Waits until the server holds no unfinished job and the output file is there.
    bool wait_for_output(int seconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            const ToolRun jobs = run_tool({"lpstat", "-o"}, 10, client_environment());
            std::error_code ignored;
            if (jobs.exit_status == 0 && jobs.output.empty() &&
                std::filesystem::file_size(output_file(), ignored) > 0) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        return false;
    }

    std::string page_log() const { return read_text(dir_.file("log/page_log")); }

    void stop() {
        if (pid_ <= 0)
            return;
        kill(pid_, SIGTERM);
        for (int i = 0; i < 100; ++i) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

    std::string socket_path() const { return dir_.file("cups.sock"); }
    std::string output_folder() const { return dir_.file("out"); }
    std::string output_file() const { return dir_.file("out/print.pdf"); }
    std::string server_log() const { return read_text(dir_.file("log/error_log")); }

    // What a client of this server needs: the socket, the server root for lpoptions and
    // a home of its own for the user's lpoptions.
    std::vector<std::string> client_environment() const {
        return {"CUPS_SERVER=" + socket_path(), "CUPS_SERVERROOT=" + dir_.path().string(),
                "HOME=" + dir_.file("home")};
    }

  private:
    TempDir dir_;
    pid_t pid_ = -1;
};

}  // namespace qinghe::testing
