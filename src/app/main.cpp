// Start-up: the command line, the application's identity, the shared state, the main window,
// the event loop.
#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/application_setup.h"
#include "app/data_folders.h"
#include "app/main_window.h"
#include "app/startup_options.h"
#include "catalog/catalog.h"
#include "core/app_context.h"

namespace {

// The forms are laid out for a 12-pixel font with full-width Chinese and half-width Latin
// characters (labels leave runs of spaces for the boxes over them); the monospaced CJK face
// keeps exactly those widths.
QFont form_font() {
    QFont font(QStringLiteral("Noto Sans Mono CJK SC"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(12);
    return font;
}

}  // namespace

int main(int argc, char** argv) {
    // --help and --version answer without a display.
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "-h" || argument == "--help" || argument == "-v" ||
            argument == "--version") {
            const qinghe::StartupAnswer answer = qinghe::answer_startup_options({argument});
            std::fputs(answer.text.c_str(), stdout);
            return answer.exit_code;
        }
    }
    QApplication application(argc, argv);  // takes Qt's own options out of argv
    std::vector<std::string> rest;
    for (const QString& argument : QApplication::arguments().mid(1))
        rest.push_back(argument.toStdString());
    const qinghe::StartupAnswer answer = qinghe::answer_startup_options(rest);
    if (!answer.run_window) {
        std::fputs(answer.text.c_str(), answer.exit_code == 0 ? stdout : stderr);
        return answer.exit_code;
    }
    qinghe::set_up_application(application);
    QApplication::setFont(form_font());

    const qinghe::DataLocations locations = qinghe::locate_data_folders();
    qinghe::carry_first_settings(locations);
    const QString records_base = qinghe::to_qt_path(locations.records_base);

    qinghe::AppContext context;  // released when main returns, after the window
    qinghe::GeneratorRegistry registry;
    try {
        registry = qinghe::make_generator_registry();
    } catch (const std::logic_error& error) {
        // A generator without its catalog row: this build is broken, and says so.
        std::fprintf(stderr, "qinghe-suanpan: %s\n", error.what());
        QMessageBox::critical(nullptr, QStringLiteral("青禾算盘"), QString::fromUtf8(error.what()));
        return 1;
    }
    qinghe::MainWindow window(context, registry, qinghe::to_qt_path(locations.settings_file));
    window.set_records_base(records_base);
    window.show();
    return application.exec();
}
