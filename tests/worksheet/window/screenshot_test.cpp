// The window on a real display (xvfb-run in tests.cmake): a 100-question four-operations
// sheet, grabbed to the PNG named by QINGHE_SCREENSHOT.
#include <QCoreApplication>
#include <QImage>
#include <QPixmap>

#include "core/four_ops_drill.h"
#include "core/random_engine.h"
#include "support/settle_events.h"
#include "window_fixture.h"

namespace qinghe::testing {
namespace {

class PrintWindowScreenshot : public PrintWindowTest {};

TEST_F(PrintWindowScreenshot, HundredQuestionFourOpsSheet) {
    const QByteArray target = qgetenv("QINGHE_SCREENSHOT");
    if (target.isEmpty())
        GTEST_SKIP() << "QINGHE_SCREENSHOT names the PNG to write";
    DrillSettings settings;
    settings.numbers = 3;
    settings.operators = "+-×÷";
    settings.maximum = 50;
    settings.answer_bound = 100;
    RandomEngine random(20191205);
    const DrillOutcome outcome = run_four_ops_drill(settings, random);
    ASSERT_TRUE(outcome.ok);
    load_batch(outcome.batch, context.worksheet, context.state);
    ASSERT_EQ(context.worksheet.size(), 100);

    auto window = open({"PDF", "办公室打印机"}, "PDF");
    window->show();
    testing::settle_events(500);

    const QImage shot = window->grab().toImage();
    ASSERT_TRUE(shot.save(QString::fromLocal8Bit(target), "PNG"));
    EXPECT_EQ(shot.size() / shot.devicePixelRatio(), QSize(900, 750));
    // The sheet frame shows dark text on the white cells.
    int dark = 0;
    for (int y = 230; y < 700; y += 2)
        for (int x = 60; x < 880; x += 2)
            dark += qGray(shot.pixel(x, y)) < 100;
    EXPECT_GT(dark, 500);
}

}  // namespace
}  // namespace qinghe::testing
