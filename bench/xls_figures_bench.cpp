// Figures in the .xls export: one figure drawn into its PNG at print resolution, and a
// workbook of 40 sheets of 30 clock cells each (every clock a different time), what the
// export of a picture row's class set costs.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <memory>
#include <string>
#include <vector>

#include "core/content.h"
#include "worksheet/qt/sheet_painter.h"
#include "worksheet/qt/xls_figure_images.h"
#include "worksheet/sheet_control.h"
#include "worksheet/xls_from_sheet.h"

namespace {

using namespace qinghe;

// Fonts and painting need a GUI application; the offscreen platform serves.
void ensure_gui() {
    static int argc = 1;
    static char name[] = "xls_figures_bench";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QGuiApplication> app;
    if (QGuiApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
}

constexpr int kClockCells = 30;

// Three columns of clocks under their question, ten rows, as a clock row's sheet has them.
void lay_out_clocks(SheetControl& sheet, int sheet_number) {
    sheet.create_in_frame(5);
    sheet.set_column_count(3);
    sheet.set_row_count(kClockCells / 3);
    for (int c = 1; c <= 3; ++c)
        sheet.set_column_width(c, 200);
    for (int i = 0; i < kClockCells; ++i) {
        const int minutes = (sheet_number * kClockCells + i) * 7 % 720;
        sheet.set_row_height(i / 3 + 1, 150);
        sheet.set_cell_content(
            i % 3 + 1, i / 3 + 1,
            Content("钟面上是几时几分？")
                .figure("clock", {{"hour", minutes / 60}, {"minute", minutes % 60}}));
    }
}

void BM_OneFigureToPng(benchmark::State& state) {
    ensure_gui();
    Content clock;
    clock.figure("clock", {{"hour", 3}, {"minute", 40}});
    const Part& part = *clock.begin();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const FigureImage image = xls_figure_image(part, 120, 120);
        bytes = image.png.size();
        benchmark::DoNotOptimize(image.png.data());
    }
    state.counters["png_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_OneFigureToPng)->Unit(benchmark::kMillisecond);

void BM_FortyClockSheetsToWorkbook(benchmark::State& state) {
    ensure_gui();
    std::vector<std::unique_ptr<SheetControl>> sheets;
    std::vector<const SheetControl*> pointers;
    for (int i = 0; i < 40; ++i) {
        sheets.push_back(std::make_unique<SheetControl>(std::make_shared<QtTextMeasurer>()));
        lay_out_clocks(*sheets.back(), i);
        pointers.push_back(sheets.back().get());
    }
    std::string error;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto file = xls_file_of(pointers, &error, xls_figure_image);
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.counters["file_mb"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_FortyClockSheetsToWorkbook)->Unit(benchmark::kMillisecond);

}  // namespace
