// Opens the print-settings window on a 分数乘分数 batch, as a double click on that row would,
// and grabs the window to the PNG named on the command line. Exit status 0 when the picture
// was written and the sheet shows dark fraction text.
#include <QApplication>
#include <QImage>
#include <QLocale>
#include <QPixmap>
#include <QTemporaryDir>
#include <cstdio>

#include "catalog/catalog.h"
#include "core/app_context.h"
#include "support/settle_events.h"
#include "worksheet/printer_layer.h"
#include "worksheet/qt/print_settings_window.h"

namespace {

// Draws one batch from a generator, loads it into an application context, shows the print-settings
// window on it and saves a picture of that window. The window gets a OnePrinter, which reports a
// single printer called PDF, so the run does not depend on the printers installed. Dark pixels in
// the picture are then counted, and the count together with the save result decides the exit
// status.
class OnePrinter : public qinghe::PrinterLayer {
  public:
    std::vector<std::string> printer_names() override { return {"PDF"}; }
    std::string default_printer() override { return "PDF"; }
    bool set_default_printer(const std::string&) override { return true; }
};

}  // namespace

// Returns 2 for a missing argument or an unknown key, 1 when the picture fails the checks.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: grade_six_sheet_shot OUTPUT.png [generator key]\n", stderr);
        return 2;
    }
    QApplication application(argc, argv);
    // Set before the window is built, because a default locale reaches only objects created
    // afterwards.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    // Holds the settings file and the records base, and is deleted with its contents when main
    // returns.
    QTemporaryDir settings_folder;
    const QString output = QString::fromLocal8Bit(argv[1]);
    const std::string key = argc > 2 ? argv[2] : "六年级_上册_口算练习_分数乘分数_2";

    const qinghe::GeneratorRegistry registry = qinghe::make_generator_registry();
    const qinghe::Generator* generator = registry.find(key);
    if (generator == nullptr) {
        std::fprintf(stderr, "no generator under %s\n", key.c_str());
        return 2;
    }
    qinghe::AppContext context;
    // A fixed seed, set before the batch is drawn, so that repeated runs show the same questions.
    context.random.reseed(20261219);
    qinghe::QuestionRecord family_record;
    qinghe::load_batch((*generator)(context.random, family_record), context.worksheet,
                       context.state);

    // Declared outside the block because the window is destroyed at its end and both results are
    // still needed.
    bool written = false;
    int dark_pixels = 0;
    {
        qinghe::PrintWindowServices services;
        services.printers = std::make_unique<OnePrinter>();
        services.records_base = settings_folder.path();
        qinghe::PrintSettingsWindow window(
            context, settings_folder.filePath(QStringLiteral("config.abc")), std::move(services));
        window.show();
        // Pending events are handled before the grab, so that layout and painting can take place.
        qinghe::testing::settle_events(700);
        const QImage shot = window.grab().toImage();
        written = shot.save(output, "PNG");
        // Leaves out the top third and samples every second pixel both ways, about a quarter of
        // the rest, so 500 hits stand for roughly 2000 dark pixels.
        for (int y = shot.height() / 3; y < shot.height(); y += 2)
            for (int x = 0; x < shot.width(); x += 2)
                dark_pixels += qGray(shot.pixel(x, y)) < 100;
        window.done(0);
    }
    std::printf("%s: %s, %d dark pixels\n", key.c_str(), written ? "written" : "not written",
                dark_pixels);
    return written && dark_pixels > 500 ? 0 : 1;
}
