// The figure painter, measured on its painted images: a clock's minute hand points where
// its minute says, every kind draws inside its box and leaves the rest of the page white,
// and a kind the painter does not know still shows its frame.
#include "worksheet/qt/figure_painter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <numbers>

#include "core/content.h"

namespace qinghe {
namespace {

// Paints the first figure of `content` on a page that starts all white, so every pixel of another
// colour comes from the painter. The page can be larger than `box`, which makes paint outside the
// box visible.
QImage painted(const Content& content, const QRectF& box, QSize page = QSize(400, 300)) {
    QImage image(page, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paint_figure(painter, *content.begin(), box);
    return image;
}

// Grey runs from 0 for black to 255 for white; pale tints and the faint edges of smoothed lines
// fall above the limit and do not count.
bool dark(QRgb pixel) {
    return qGray(pixel) < 160;
}

// The direction, in clock degrees (0 at 12, clockwise), of the pixels that the hands add
// to the face at more than 0.6 of its radius: the minute hand alone reaches there.
double minute_hand_degrees(int hour, int minute) {
    const QRectF box(0, 0, 220, 220);
    // The same clock with its hands turned off, so that ticks and numerals can be taken away from
    // the full picture.
    const QImage face =
        painted(Content().figure("clock", {{"hour", hour}, {"minute", minute}, {"hands", 0}}), box);
    const QImage clock =
        painted(Content().figure("clock", {{"hour", hour}, {"minute", minute}}), box);
    // The centre of the 220-pixel box, and a radius that stops 4 pixels short of its edge. The cut
    // at 0.6 is then 63.6 pixels from the centre.
    const double cx = 110, cy = 110, radius = 106;
    double sx = 0, sy = 0;
    for (int y = 0; y < 220; ++y)
        for (int x = 0; x < 220; ++x) {
            if (!dark(clock.pixel(x, y)) || dark(face.pixel(x, y)))
                continue;
            // Half a pixel is added to measure from the pixel's middle rather than its corner.
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            if (std::hypot(dx, dy) < 0.6 * radius)
                continue;
            // Adding up the offsets gives the hand's mean direction: its two sides cancel out, and
            // pixels near the tip weigh more.
            sx += dx;
            sy += dy;
        }
    // Image y grows downwards, hence -sy, and the swapped arguments measure clockwise from 12
    // instead of anticlockwise from 3. A hand at 15 minutes gives 90; one at 45 gives -90, which
    // the next line turns into 270.
    double degrees = std::atan2(sx, -sy) * 180 / std::numbers::pi;
    return degrees < 0 ? degrees + 360 : degrees;
}

TEST(FigurePainter, TheMinuteHandPointsAtItsMinute) {
    const std::pair<int, int> times[] = {{3, 0}, {9, 30},  {4, 15}, {11, 45},
                                         {7, 5}, {12, 50}, {14, 20}};
    for (const auto& [hour, minute] : times) {
        const double degrees = minute_hand_degrees(hour, minute);
        // A minute is 6 degrees. Angles wrap at 12, so a hand drawn at 359 for minute 0 is off by
        // 359 here and by 1 after the next line.
        double off = std::fmod(std::abs(degrees - minute * 6.0), 360.0);
        off = std::min(off, 360 - off);
        // Less than the 6 degrees of one minute, so a hand pointing at the neighbouring minute
        // fails.
        EXPECT_LT(off, 4.0) << hour << ":" << minute << " drawn at " << degrees;
    }
}

TEST(FigurePainter, EveryKindDrawsInsideItsBox) {
    // Repeated names carry lists, such as the six heights for the cubes' 3 columns by 2 rows. The
    // last entry is a kind the painter does not know.
    const Content figures[] = {
        Content().figure("clock", {{"hour", 8}, {"minute", 40}}),
        Content().figure("money", {{"note", 1000}, {"note", 500}, {"coin", 100}, {"coin", 50}}),
        Content().figure("rectangle", {{"width", 8}, {"height", 5}, {"unit", 2}, {"label", 1}}),
        Content().figure("square", {{"side", 4}, {"label", 1}}),
        Content().figure("triangle", {{"base", 6}, {"height", 4}, {"apex", 30}, {"label", 1}}),
        Content().figure("triangle", {{"base", 6}, {"height", 4}, {"apex", 0}}),
        Content().figure("parallelogram", {{"base", 7}, {"height", 3}, {"label", 1}}),
        Content().figure("trapezoid", {{"top", 4}, {"bottom", 8}, {"height", 3}, {"label", 1}}),
        Content().figure("circle", {{"radius", 3}, {"label", 1}}),
        Content().figure("circle", {{"diameter", 10}, {"unit", 4}, {"label", 1}}),
        Content().figure("angle", {{"degrees", 135}, {"protractor", 1}}),
        Content().figure("angle", {{"degrees", 250}}),
        Content().figure("lines", {{"line", 2}}),
        Content().figure("grid",
                         {{"columns", 8}, {"rows", 5}, {"cell", 203}, {"cell", 204}, {"axis", 4}}),
        Content().figure("cubes", {{"columns", 3},
                                   {"rows", 2},
                                   {"height", 1},
                                   {"height", 2},
                                   {"height", 0},
                                   {"height", 1},
                                   {"height", 1},
                                   {"height", 3}}),
        Content().figure("bar_chart", {{"一班", 23}, {"二班", 31}, {"三班", 18}}),
        Content().figure("line_chart", {{"1月", 5}, {"2月", 9}, {"3月", 4}, {"4月", 12}}),
        Content().figure("pie_chart", {{"红", 50}, {"黄", 25}, {"蓝", 25}}),
        Content().figure("ruler", {{"length", 8}, {"from", 0}, {"to", 45}}),
        Content().figure(
            "number_line",
            {{"from", 0}, {"to", 10}, {"step", 1}, {"mark", 0}, {"mark", 10}, {"ask", 6}}),
        Content().figure("tangram", {}),
    };
    // Leaves a margin on the 400 by 300 page, 60 pixels at the left and right and 40 above and
    // below, where stray paint would show.
    const QRect box(60, 40, 280, 220);
    for (const Content& figure : figures) {
        const QImage image = painted(figure, QRectF(box));
        int inside = 0, outside = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // Compared with exact white, not through dark(), so even the faintest smoothed
                // edge outside the box is counted.
                if (image.pixel(x, y) == qRgb(255, 255, 255))
                    continue;
                (box.contains(x, y) ? inside : outside) += 1;
            }
        const std::string kind((*figure.begin()).text);
        // Low enough for sparse figures: a one-pixel outline of the whole box would already be 996
        // pixels.
        EXPECT_GT(inside, 150) << kind;
        EXPECT_EQ(outside, 0) << kind;
    }
    // The unknown kind was painted above without failing, so a caller has to ask here to learn
    // whether a kind has a drawing of its own.
    EXPECT_TRUE(can_paint_figure("clock"));
    EXPECT_FALSE(can_paint_figure("tangram"));
}

}  // namespace
}  // namespace qinghe
