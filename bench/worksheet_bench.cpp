// Opening the print window on 100 questions (layout, options, heading, first paint), and
// its parts: the layout on the model alone and one paint of the sheet view.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <memory>

#include "core/app_context.h"
#include "core/number_text.h"
#include "worksheet/printer_layer.h"
#include "worksheet/qt/print_settings_window.h"
#include "worksheet/qt/sheet_view.h"
#include "worksheet/worksheet_layout.h"

namespace qinghe {
namespace {

// Gives the window the same single printer on every machine, so the time does not depend on the
// printers installed. Setting a default reports success and changes nothing.
class NoPrinters : public PrinterLayer {
  public:
    std::vector<std::string> printer_names() override { return {"PDF"}; }
    std::string default_printer() override { return "PDF"; }
    bool set_default_printer(const std::string&) override { return true; }
};

// The three remainders vary the questions while the answer stays at least 1, since 7 - i % 7 is
// never less. For i = 50 the text is "5+24-1=" and the answer 3 + 19 + 7 - 1 = 28.
WorksheetList hundred_questions() {
    WorksheetList list;
    for (int i = 1; i <= 100; ++i)
        list.append(QuestionRecord{
            "", to_text(i % 47 + 2) + "+" + to_text(i % 31 + 5) + "-" + to_text(i % 7) + "=",
            to_text(i % 47 + i % 31 + 7 - i % 7), ""});
    return list;
}

// The settings file lies in a temporary folder, so the user's own is not touched. The folder
// starts empty: the first window finds no file, while later ones can find what the previous window
// saved on closing.
void BM_OpenPrintWindow(benchmark::State& state) {
    QTemporaryDir folder;
    const QString settings = folder.filePath(QStringLiteral("config.abc"));
    const WorksheetList questions = hundred_questions();
    AppContext context;
    for (auto _ : state) {
        // The context outlives each window, so the questions and the layout state are set again to
        // give every opening the same start.
        context.worksheet = questions;
        context.state.question_count = 100;
        context.state.questions_per_column = 25;
        context.state.shape = SheetShape::drill;
        context.state.layout_pending = true;
        // Built anew each time because the window takes the services over by move.
        PrintWindowServices services;
        services.printers = std::make_unique<NoPrinters>();
        services.clock = fixed_clock(LocalDateTime{2019, 12, 5, 14, 3, 9});
        auto window = std::make_unique<PrintSettingsWindow>(context, settings, std::move(services));
        // grab renders the widget into a pixmap, which brings the first paint into the timing
        // without showing the window.
        QPixmap shot = window->grab();
        benchmark::DoNotOptimize(shot);
        state.PauseTiming();  // closing saves the settings file: not part of opening
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenPrintWindow)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_LayOutHundredQuestions(benchmark::State& state) {
    const WorksheetList questions = hundred_questions();
    // Shared by all iterations, while the sheet is new in each, so every layout starts from an
    // empty sheet.
    auto measurer = std::make_shared<QtTextMeasurer>();
    for (auto _ : state) {
        SheetControl sheet(measurer);
        sheet.create_in_frame(5);
        sheet.set_column_count(kSheetColumns);
        sheet.set_row_count(kSheetRows);
        LayoutLists lists;
        lay_out_worksheet(sheet, questions, 25, SheetShape::drill, SheetOptions{}, lists);
        write_heading(sheet, heading_text(100, "2019/12/5 星期四 14:03:09"));
        benchmark::DoNotOptimize(sheet.column_width(2));
    }
}
BENCHMARK(BM_LayOutHundredQuestions)->Unit(benchmark::kMillisecond);

void BM_PaintFullSheetView(benchmark::State& state) {
    // The measurer and the view get the same fonts, so text is measured with the faces it is
    // painted in.
    SheetFonts fonts;
    SheetControl sheet(std::make_shared<QtTextMeasurer>(fonts));
    sheet.create_in_frame(5);
    sheet.set_column_count(kSheetColumns);
    sheet.set_row_count(kSheetRows);
    // Fills every cell with row times column, so no part of the painted area is blank.
    for (int row = 1; row <= kSheetRows; ++row)
        for (int column = 1; column <= kSheetColumns; ++column)
            sheet.set_cell_text(column, row, to_text(row * column));
    sheet.set_range_border(1, 1, 50, 50, kBorderThin, -1);
    SheetView view(sheet, fonts);
    view.resize(880, 512);
    QImage image(880, 512, QImage::Format_RGB32);
    for (auto _ : state) {
        view.sheet_changed();
        view.render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_PaintFullSheetView)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qinghe

// A main of its own, since the widgets need a QApplication that exists before the first benchmark
// and lasts until the last has run.
int main(int argc, char** argv) {
    // Only a default: a platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt takes its own options out of argc and argv first, and the benchmark library then parses
    // what is left.
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
