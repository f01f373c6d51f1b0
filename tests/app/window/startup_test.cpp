// Start-up: the command line, Qt's own texts in Chinese, and the folder of the settings file.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>

#include "app/application_setup.h"
#include "app/data_folders.h"
#include "app/startup_options.h"

namespace qinghe {
namespace {

// Each case hands over the arguments without the program's name and checks the three parts of the
// answer: whether the window runs, the exit code and the text. An answered option ends with 0 and
// an unknown one with 2. In the "stray" case a word that is no option comes first, and --version
// behind it is still answered.
TEST(StartupOptions, HelpAndVersionAnswerAndAnythingElseIsRefused) {
    struct Case {
        std::vector<std::string> arguments;
        bool run_window;
        int exit_code;
        const char* text_holds;
    };
    for (const Case& c : {
             Case{{}, true, 0, ""},
             Case{{"--help"}, false, 0, "Usage: qinghe-suanpan"},
             Case{{"-h"}, false, 0, "--version"},
             Case{{"--version"}, false, 0, "qinghe-suanpan " QINGHE_VERSION},
             Case{{"stray", "--version"}, false, 0, QINGHE_VERSION},
             Case{{"--frobnicate"}, false, 2, "unknown option '--frobnicate'"},
         }) {
        const StartupAnswer answer = answer_startup_options(c.arguments);
        // Calling front() on an empty vector is undefined behaviour, so the case without arguments
        // needs a label of its own.
        const std::string shown = c.arguments.empty() ? "(none)" : c.arguments.front();
        EXPECT_EQ(answer.run_window, c.run_window) << shown;
        EXPECT_EQ(answer.exit_code, c.exit_code) << shown;
        EXPECT_NE(answer.text.find(c.text_holds), std::string::npos) << shown << answer.text;
    }
}

TEST(QtTranslations, QtsOwnButtonsSpeakChinese) {
    QTranslator* translator = install_qt_translations(*qApp);
    // A null translator excuses the test only when the Qt file is absent too. If the file is there
    // and nothing was installed, the test goes on and fails at the assertion below.
    if (!translator && !QFile::exists("/usr/share/qt6/translations/qtbase_zh_CN.qm"))
        GTEST_SKIP() << "Qt's Chinese translations are not installed";
    ASSERT_NE(translator, nullptr);
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // Both texts are copied out while the translator is installed, so the checks at the end
    // compare what the buttons said then, whatever happens to the translator in between.
    const QString ok = buttons.button(QDialogButtonBox::Ok)->text();
    const QString cancel = buttons.button(QDialogButtonBox::Cancel)->text();
    QStringList preview_actions;
    {
        // The preview lives in a block of its own, so it is destroyed before the translator is
        // taken out. Only the action texts, already copied into the list, outlive it.
        QPrintPreviewDialog preview;
        for (const QAction* action : preview.findChildren<QAction*>())
            preview_actions << action->text();
    }
    // The translator belongs to the whole application. It is removed and deleted before the
    // expectations, so later tests in the same process do not run with Chinese button texts.
    QApplication::removeTranslator(translator);
    delete translator;
    EXPECT_EQ(ok, QString::fromUtf8("确定"));
    EXPECT_EQ(cancel, QString::fromUtf8("取消"));
    EXPECT_TRUE(preview_actions.contains(QString::fromUtf8("下一页")))
        << preview_actions.join(u',').toStdString();
}

TEST(ApplicationIdentity, NamesTheUsersFoldersAndTheDesktopEntryAndDrawsAnIcon) {
    // The name, desktop entry and icon are set on the application object itself and are not put
    // back afterwards.
    set_application_identity();
    EXPECT_EQ(QApplication::applicationName(), "qinghe-suanpan");
    EXPECT_EQ(QGuiApplication::desktopFileName(), "org.qinghe.suanpan");
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    // The name, the desktop entry and the presence of an icon are checked before this point, so a
    // machine without the SVG plugin still tests those and skips only the drawing.
    if (!QImageReader::supportedImageFormats().contains("svg"))
        GTEST_SKIP() << "Qt's SVG image support is not installed";
    const QImage drawn = icon.pixmap(64, 64).toImage();
    ASSERT_FALSE(drawn.isNull());
    EXPECT_NE(drawn.pixelColor(32, 32), drawn.pixelColor(2, 2));  // more than a blank square
}

TEST(SettingsFolder, MadeWithItsParentsAndClearedOfAKilledSavesTemporaries) {
    QTemporaryDir home;
    // Neither .config nor the folder inside it exists yet in the new temporary directory, so the
    // call has to make two levels.
    const QString folder = home.filePath(".config/qinghe-suanpan");
    const QString file = folder + "/config.abc";
    prepare_settings_folder(file);
    ASSERT_TRUE(QDir(folder).exists());

    // The first two names are a dot, the settings file's name, another dot and six letters or
    // digits. The third has nothing in common with the settings file and must survive the
    // clearing.
    for (const char* name : {".config.abc.a1B2c3", ".config.abc.Zz9Zz9", "keep.txt"}) {
        QFile left(folder + "/" + name);
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    }
    prepare_settings_folder(file);
    // QDir::Hidden is needed here: names starting with a dot are otherwise left out of the listing
    // on Unix, and leftovers would go unnoticed.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"keep.txt"});
}

TEST(SettingsFolder, UserConfigFolderFollowsXdgConfigHome) {
    QTemporaryDir home;
    // qgetenv gives a null array for an unset variable and an empty one for a variable set to
    // nothing. The isNull test below relies on this to put back exactly what was there.
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    const QString folder = user_config_folder();
    if (before.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", before);
    EXPECT_EQ(folder, home.path() + "/qinghe-suanpan");
}

TEST(SettingsFolder, TheProgramFoldersShapeDecidesPortableOrInstalled) {
    QTemporaryDir root;
    QTemporaryDir config_home;
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_home.path()));
    // This is asked after XDG_CONFIG_HOME has changed, because on Linux Qt looks in that folder
    // for user-dirs.dirs. The expected documents folder is thus found under the same environment
    // in which locate_data_folders runs.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    struct Case {
        const char* what;
        const char* program;               // the program's folder under root
        std::vector<const char*> folders;  // made under root besides it
        bool portable;
    };
    // Every folder here can be written: writing decides nothing while the shape says it.
    for (const Case& c : {
             // Each case has its own top folder under root, so none sees another's files. Together
             // they pin the rule: installed means a program folder named bin with
             // share/qinghe-suanpan beside it and no data folder next to the program. Change one
             // of these, as the last three cases do, and the answer is portable.
             Case{"a copied folder", "copy", {}, true},
             Case{"a copied folder with its data", "copy-data", {"copy-data/data"}, true},
             Case{"an install tree", "usr/bin", {"usr/share/qinghe-suanpan"}, false},
             Case{"an install tree with data beside the program",
                  "local/bin",
                  {"local/share/qinghe-suanpan", "local/bin/data"},
                  true},
             Case{"a bin folder of another program's tree", "other/bin", {"other/share/doc"}, true},
             Case{"a tree whose program folder is not bin",
                  "tree/libexec",
                  {"tree/share/qinghe-suanpan"},
                  true},
         }) {
        const QString program = root.filePath(QString::fromUtf8(c.program));
        ASSERT_TRUE(QDir().mkpath(program)) << c.what;
        for (const char* folder : c.folders)
            ASSERT_TRUE(QDir().mkpath(root.filePath(QString::fromUtf8(folder)))) << c.what;
        const DataLocations where = locate_data_folders(program);
        EXPECT_EQ(where.portable, c.portable) << c.what;
        if (c.portable) {
            EXPECT_EQ(where.settings_file.string(), (program + "/data/config.abc").toStdString())
                << c.what;
            EXPECT_EQ(where.records_base.string(), program.toStdString()) << c.what;
        } else {
            EXPECT_EQ(where.settings_file.string(),
                      (config_home.path() + "/qinghe-suanpan/config.abc").toStdString())
                << c.what;
            EXPECT_EQ(where.records_base.string(), documents.toStdString()) << c.what;
        }
    }
    if (before.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", before);
}

TEST(SettingsFolder, ReadOnlyPortableSettingsStartTheUsersFileOnce) {
    QTemporaryDir folder;
    const QString first = folder.path() + "/program/data/config.abc";
    const QString users = folder.path() + "/config/qinghe-suanpan/config.abc";
    // Only the program's side is made. The user's config folder is left out, so
    // carry_first_settings must create it before it can write there.
    QDir().mkpath(folder.path() + "/program/data");
    {
        QFile file(first);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[编辑框]\r\n编辑框_最大值=88\r\n");
    }
    // The source is made read-only on purpose. A copy that kept the source's permissions would
    // leave the user with settings that cannot be saved, which the isWritable check below would
    // catch.
    QFile::setPermissions(first, QFileDevice::ReadOwner);
    DataLocations where;
    where.portable = false;
    where.settings_file = users.toStdString();
    where.first_settings_file = first.toStdString();

    carry_first_settings(where);
    QFile copied(users);
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), QByteArray("[编辑框]\r\n编辑框_最大值=88\r\n"));
    EXPECT_TRUE(QFileInfo(users).isWritable());
    // The same QFile object is opened again for writing, and open() fails on a file that is still
    // open.
    copied.close();

    // Once the user has settings of their own they are never overwritten.
    ASSERT_TRUE(copied.open(QIODevice::WriteOnly | QIODevice::Truncate));
    copied.write("mine");
    copied.close();
    carry_first_settings(where);
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), QByteArray("mine"));
}

}  // namespace
}  // namespace qinghe
