#pragma once
// What the application is to the desktop: its names (which also name the user's folders),
// the desktop entry it belongs to, its window icon, and Qt's own texts in Chinese.

class QApplication;
class QTranslator;

namespace qinghe {

inline constexpr char kApplicationName[] = "qinghe-suanpan";
inline constexpr char kOrganizationName[] = "qinghe";
// The desktop entry, icon and metainfo are installed under this name.
inline constexpr char kDesktopFileName[] = "org.qinghe.suanpan";

// The identity and the Chinese translations below.
void set_up_application(QApplication& application);

// Names, desktop entry and window icon.
void set_application_identity();

// Loads Qt's Chinese translations (buttons and dialogs Qt draws itself) into the running
// application and returns them (owned by the application); null when the translation files
// are not installed.
QTranslator* install_qt_translations(QApplication& application);

}  // namespace qinghe
