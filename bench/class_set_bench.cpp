// A class set of 40 sheets of 100 questions with answer pages: made on every core and laid
// out (budget 100 ms), then written as one PDF (budget 1 s).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QGuiApplication>
#include <memory>
#include <string>

#include "catalog/catalog.h"
#include "core/random_engine.h"
#include "worksheet/qt/pdf_export.h"
#include "worksheet/qt/sheet_painter.h"
#include "worksheet/sheet_set.h"

namespace {

using namespace qinghe;

// Fonts and the PDF writer need a GUI application; the offscreen platform serves.
void ensure_gui() {
    static int argc = 1;
    static char name[] = "class_set_bench";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QGuiApplication> app;
    if (QGuiApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
}

// The 一年级 row 18 generator (20以内的进位加法), as a double click runs it.
SeededBatchMaker grade_one_row_18() {
    const GeneratorRegistry registry = make_generator_registry();
    const Generator* generator = registry.find("一年级_上册_口算练习_20以内的进位加法_18");
    if (generator == nullptr)
        return {};
    return [generator = *generator](std::uint64_t seed) {
        RandomEngine random(seed);
        QuestionRecord record;
        return generator(random, record);
    };
}

SetRequest forty_sheets() {
    SetRequest request;
    request.count = 40;
    request.seed = 8812734;
    return request;
}

SetLayoutOptions answers_apart() {
    SetLayoutOptions layout;
    layout.answers_apart = true;
    layout.now = "2019/12/5 星期四 14:03:09";
    return layout;
}

// One face for every page, found on the calling thread; the pages measure on their own.
MeasurerFactory qt_measurer() {
    return [fonts = SheetFonts()] { return std::make_shared<QtTextMeasurer>(fonts); };
}

void BM_FortySheetSetMadeAndLaidOut(benchmark::State& state) {
    ensure_gui();
    const SeededBatchMaker maker = grade_one_row_18();
    for (auto _ : state) {
        const auto sheets = make_sheet_set(forty_sheets(), maker);
        const std::vector<SetPage> pages =
            lay_out_sheet_set(*sheets, answers_apart(), qt_measurer());
        benchmark::DoNotOptimize(pages.data());
    }
}
BENCHMARK(BM_FortySheetSetMadeAndLaidOut)->Unit(benchmark::kMillisecond);

void BM_FortySheetSetMadeOnly(benchmark::State& state) {
    const SeededBatchMaker maker = grade_one_row_18();
    for (auto _ : state) {
        const auto sheets = make_sheet_set(forty_sheets(), maker);
        benchmark::DoNotOptimize(sheets->data());
    }
}
BENCHMARK(BM_FortySheetSetMadeOnly)->Unit(benchmark::kMillisecond);

void BM_FortySheetSetAsOnePdf(benchmark::State& state) {
    ensure_gui();
    const auto sheets = make_sheet_set(forty_sheets(), grade_one_row_18());
    const std::vector<SetPage> pages = lay_out_sheet_set(*sheets, answers_apart(), qt_measurer());
    std::vector<const SheetControl*> shown;
    for (const SetPage& page : pages)
        shown.push_back(&page.sheet);
    const std::string path = "/tmp/qinghe-class-set-bench-" + std::to_string(getpid()) + ".pdf";
    for (auto _ : state) {
        const auto error = write_sheets_pdf(shown, path);
        if (error)
            state.SkipWithError(error->c_str());
    }
    unlink(path.c_str());
}
BENCHMARK(BM_FortySheetSetAsOnePdf)->Unit(benchmark::kMillisecond);

}  // namespace
