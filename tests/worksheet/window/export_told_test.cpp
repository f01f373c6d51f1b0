// Where an export went: the status bar names the file, and a message does when no
// application opens it, with the desktop's own opener (xdg-open) deciding.
#include <sys/stat.h>

#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include "window_fixture.h"
#include "worksheet/qt/file_opener.h"

namespace qinghe::testing {
namespace {

// A stand-in for the desktop's opener on PATH, running `body` as a shell script: what
// xdg-open does on a desktop with or without a viewer for the file.
class DesktopOpener {
  public:
    explicit DesktopOpener(const QString& folder, const char* body) : saved_path_(qgetenv("PATH")) {
        const QString script = folder + QStringLiteral("/xdg-open");
        QFile file(script);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("#!/bin/sh\n") + body + "\n");
        file.close();
        chmod(QFile::encodeName(script).constData(), 0755);
        qputenv("PATH", QFile::encodeName(folder) + ":/usr/bin:/bin");
    }
    ~DesktopOpener() { qputenv("PATH", saved_path_); }
    DesktopOpener(const DesktopOpener&) = delete;
    DesktopOpener& operator=(const DesktopOpener&) = delete;

  private:
    QByteArray saved_path_;
};

TEST(FileOpener, TheOpenersAnswerDecides) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("sheet.pdf"));
    struct Case {
        const char* script;  // nullptr: no opener at all
        bool opened;
    };
    const Case cases[] = {
        {"exit 0", true},  {"exit 3", false},  // xdg-open: no application for the file
        {"exit 4", false},                     // xdg-open: the application failed
        {"sleep 5", true},                     // a viewer that stays, under the opener
        {nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script ? c.script : "no opener");
        QTemporaryDir bin;
        if (c.script) {
            DesktopOpener opener(bin.path(), c.script);
            EXPECT_EQ(open_with_default_application(file, 500), c.opened);
        } else {
            const QByteArray saved = qgetenv("PATH");
            qputenv("PATH", QFile::encodeName(bin.path()));
            EXPECT_EQ(open_with_default_application(file, 500), c.opened);
            qputenv("PATH", saved);
        }
    }
}

class ExportTold : public PrintWindowTest {
  protected:
    // The window with the system's own opener, not the fixture's.
    std::unique_ptr<PrintSettingsWindow> open_with_desktop_opener() {
        PrintWindowServices services;
        services.printers = std::make_unique<FakePrinters>(std::vector<std::string>{},
                                                           std::string(), true, nullptr);
        services.clock = fixed_clock(kThursday);
        services.records_base = folder.path();
        return std::make_unique<PrintSettingsWindow>(context, settings_file(), std::move(services));
    }

    // What the button's message box said; empty when none appeared.
    static QString click_and_read_message(QPushButton* button) {
        QString said;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                said = box->text();
                box->close();
            }
        });
        poll.start(10);
        button->click();
        return said;
    }
};

TEST_F(ExportTold, TheStatusBarNamesTheFileAndAMessageDoesWhenNoViewerOpensIt) {
    pend_grade(5);
    const QString records = folder.path() + QStringLiteral("/出题记录/2019_12_5_14_03_09");
    struct Case {
        const char* button;
        const char* extension;
        const char* opener;
        bool message;
    };
    const Case cases[] = {
        {"按钮_导出PDF", ".pdf", "exit 0", false},
        {"按钮_导出PDF", ".pdf", "exit 3", true},
        {"按钮_导出execl", ".xls", "exit 0", false},
        {"按钮_导出execl", ".xls", "exit 3", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.opener);
        QTemporaryDir bin;
        const DesktopOpener opener(bin.path(), c.opener);
        auto window = open_with_desktop_opener();
        const QString path = records + QString::fromLatin1(c.extension);
        const QString said = click_and_read_message(child<QPushButton>(window.get(), c.button));
        EXPECT_TRUE(QFile::exists(path));
        EXPECT_EQ(child<QStatusBar>(window.get(), "状态栏")->currentMessage(),
                  QStringLiteral("已导出到“%1”。").arg(path));
        if (c.message)
            EXPECT_EQ(said, QStringLiteral("已导出到“%1”。\n没有可以打开它的程序。").arg(path));
        else
            EXPECT_EQ(said, QString());
        QFile::remove(path);
    }
}

TEST_F(ExportTold, AFailedExportLeavesNoFormerPathInTheStatusBar) {
    pend_grade(5);
    auto window = open();
    auto* button = child<QPushButton>(window.get(), "按钮_导出PDF");
    click_and_read_message(button);
    ASSERT_FALSE(child<QStatusBar>(window.get(), "状态栏")->currentMessage().isEmpty());
    // A folder stands where the next file would go.
    const QString records = folder.path() + QStringLiteral("/出题记录");
    ASSERT_TRUE(QDir(records).removeRecursively());
    QFile blocker(records);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_TRUE(click_and_read_message(button).contains(QStringLiteral("导出失败")));
    EXPECT_EQ(child<QStatusBar>(window.get(), "状态栏")->currentMessage(), QString());
}

}  // namespace
}  // namespace qinghe::testing
