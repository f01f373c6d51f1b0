#include "worksheet/qt/figure_painter.h"

#include <QPainter>
#include <QPen>
#include <QString>

namespace qinghe {

// Until each kind has its own drawing: the figure's frame with its kind named inside.
void paint_figure(QPainter& painter, const Part& figure, const QRectF& box) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.0));
    painter.setBrush(Qt::NoBrush);
    const QRectF frame = box.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.drawRect(frame);
    painter.drawText(
        frame, Qt::AlignCenter,
        QString::fromUtf8(figure.text.data(), static_cast<qsizetype>(figure.text.size())));
    painter.restore();
}

}  // namespace qinghe
