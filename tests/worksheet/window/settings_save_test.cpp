// The print window's settings when they cannot be saved on closing: a file where their
// folder should be, a read-only folder. The window says so once and the old file stays as
// it was.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "settings/profile_file.h"
#include "window_fixture.h"
#include "worksheet/export/tool_runner.h"

namespace qinghe::testing {
namespace {

constexpr const char* kReadOnlyMarker = "QINGHE_READ_ONLY_SETTINGS";

class SettingsSave : public PrintWindowTest {
  protected:
    // Closes the window as its close button does, answering every message box; the texts
    // of the boxes it showed.
    QStringList close_answering(PrintSettingsWindow& window) {
        QStringList said;
        QTimer answerer;
        QObject::connect(&answerer, &QTimer::timeout, [&said] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                said << box->text();
                box->close();
            }
        });
        answerer.start(10);
        window.done(0);
        return said;
    }

    // Opens the window on `settings`, changes a box and closes it: one message box saying
    // the settings were not saved.
    void expect_one_message_on_closing(const QString& settings) {
        settings_path = settings;
        pend_grade(10);
        auto window = open();
        child<QCheckBox>(window.get(), "选择框_隐藏序号")->click();
        const QStringList said = close_answering(*window);
        ASSERT_EQ(said.size(), 1) << said.join(u'|').toStdString();
        EXPECT_TRUE(said[0].startsWith(QStringLiteral("设置没有保存：无法写入“")))
            << said[0].toStdString();
        EXPECT_TRUE(said[0].contains(settings)) << said[0].toStdString();
    }
};

TEST_F(SettingsSave, AFileWhereTheFolderShouldBeIsSaidOnce) {
    const QString blocker = folder.filePath(QStringLiteral("data"));
    ASSERT_TRUE(write_text(QFile::encodeName(blocker).toStdString(), "not a folder"));
    expect_one_message_on_closing(blocker + QStringLiteral("/config.abc"));
    EXPECT_EQ(read_text(QFile::encodeName(blocker).toStdString()), "not a folder");
}

TEST_F(SettingsSave, AWritableFileIsSavedWithoutAWord) {
    pend_grade(10);
    auto window = open();
    child<QCheckBox>(window.get(), "选择框_隐藏序号")->click();
    EXPECT_TRUE(close_answering(*window).isEmpty());
    const ProfileFile saved = ProfileFile::load(QFile::encodeName(settings_file()).toStdString());
    EXPECT_EQ(saved.value("选择框", "选择框_隐藏序号"), "真");
}

// The child half: runs inside a mount namespace where the marker's folder is read-only.
TEST_F(SettingsSave, ReadOnlyFolderChild) {
    const char* read_only = std::getenv(kReadOnlyMarker);
    if (read_only == nullptr)
        GTEST_SKIP() << "runs inside SettingsSave.AReadOnlyFolderIsSaidOnceAndTheOldFileKept";
    expect_one_message_on_closing(QString::fromLocal8Bit(read_only) +
                                  QStringLiteral("/config.abc"));
}

// Root writes into a folder whatever its mode, so the folder is made read-only by a
// read-only mount in a user and mount namespace of the test's own.
TEST_F(SettingsSave, AReadOnlyFolderIsSaidOnceAndTheOldFileKept) {
    TempDir dir;
    const std::string settings = dir.file("config.abc");
    ProfileFile old;
    old.set_value("选择框", "选择框_隐藏序号", "假");
    ASSERT_TRUE(old.save(settings));
    const std::string old_bytes = read_text(settings);
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    const ToolRun run = run_tool(
        {"unshare", "--user", "--map-root-user", "--mount", "sh", "-c",
         "mount --bind \"$1\" \"$1\" && mount -o remount,bind,ro \"$1\" || exit 77\n"
         "exec \"$2\" --gtest_filter=SettingsSave.ReadOnlyFolderChild\n",
         "sh", dir.path().string(), program},
        120,
        {std::string(kReadOnlyMarker) + "=" + dir.path().string(), "QT_QPA_PLATFORM=offscreen"});
    if (run.exit_status == 77 || run.output.find("unshare:") != std::string::npos)
        GTEST_SKIP() << "no user and mount namespaces here: " << run.output;
    EXPECT_EQ(run.exit_status, 0) << run.output;
    EXPECT_NE(run.output.find("[  PASSED  ] 1 test"), std::string::npos) << run.output;
    EXPECT_EQ(read_text(settings), old_bytes);
}

}  // namespace
}  // namespace qinghe::testing
