// Start-up: the shared state, the main window, the event loop.
#include <QApplication>
#include <QFont>

#include "app/main_window.h"
#include "core/app_context.h"
#include "generators/generator_registry.h"
#include "worksheet/qt/print_settings_window.h"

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
    QApplication application(argc, argv);
    QApplication::setFont(form_font());

    qinghe::AppContext context;  // released when main returns, after the window
    const qinghe::GeneratorRegistry registry = qinghe::make_generator_registry();
    qinghe::MainWindow window(context, registry);
    context.set_print_window_opener([&window](qinghe::AppContext& shared) {
        qinghe::show_print_settings_window(shared, &window, window.settings_file());
    });
    window.show();
    return application.exec();
}
