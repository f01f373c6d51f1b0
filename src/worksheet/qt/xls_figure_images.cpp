/*
 * Renders one figure to PNG bytes for the workbook. The drawing is made in sheet pixels under a
 * scale to print resolution, and the result carries the sheet size beside the bytes. Any failure
 * returns the image as it was default-constructed.
 */
#include "worksheet/qt/xls_figure_images.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <cmath>

#include "worksheet/qt/figure_painter.h"

namespace qinghe {

namespace {

constexpr double kSheetDpi = 96.0;
constexpr double kInchesPerMetre = 1.0 / 0.0254;

}  // namespace

FigureImage xls_figure_image(const Part& figure, int width, int height) {
    FigureImage out;
    if (width <= 0 || height <= 0)
        return out;
    const double scale = kFigureImageDpi / kSheetDpi;
    // Rounded up so the scaled drawing is not cut: at 300 / 96 = 3.125, a width of 100 needs 312.5
    // and gets 313 pixels.
    QImage image(static_cast<int>(std::ceil(width * scale)),
                 static_cast<int>(std::ceil(height * scale)), QImage::Format_RGB32);
    if (image.isNull())
        return out;
    image.fill(Qt::white);
    const int dots_per_metre = static_cast<int>(std::lround(kFigureImageDpi * kInchesPerMetre));
    image.setDotsPerMeterX(dots_per_metre);
    image.setDotsPerMeterY(dots_per_metre);
    {
        // The block ends the painter before the image is converted and saved.
        QPainter painter(&image);
        painter.scale(scale, scale);
        paint_figure(painter, figure, QRectF(0, 0, width, height));
    }
    // Grey line drawings take a third of the bytes with one channel.
    if (image.allGray())
        image.convertTo(QImage::Format_Grayscale8);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return out;
    out.width = width;
    out.height = height;
    out.png.assign(bytes.begin(), bytes.end());
    return out;
}

}  // namespace qinghe
