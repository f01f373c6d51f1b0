#include "app/application_setup.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// The icon lives in this static library's resources, which the linker would drop unasked.
static void register_icon_resource() {
    Q_INIT_RESOURCE(app_icon);
}

namespace qinghe {

QTranslator* install_qt_translations(QApplication& application) {
    // Every text of the program is Chinese, whatever the desktop's language is.
    auto* translator = new QTranslator(&application);
    if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return nullptr;
    }
    QApplication::installTranslator(translator);
    return translator;
}

void set_application_identity() {
    QApplication::setApplicationName(QLatin1String(kApplicationName));
    QApplication::setOrganizationName(QLatin1String(kOrganizationName));
    QApplication::setApplicationVersion(QStringLiteral(QINGHE_VERSION));
    QApplication::setDesktopFileName(QLatin1String(kDesktopFileName));
    // The installed theme icon first; the copy built into the program otherwise.
    register_icon_resource();
    QApplication::setWindowIcon(QIcon::fromTheme(
        QLatin1String(kDesktopFileName), QIcon(QStringLiteral(":/icons/org.qinghe.suanpan.svg"))));
}

void set_up_application(QApplication& application) {
    set_application_identity();
    install_qt_translations(application);
}

}  // namespace qinghe
