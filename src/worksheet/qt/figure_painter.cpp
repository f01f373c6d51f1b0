/*
 * Paints a figure with Qt by looking its kind up in a table of drawers, mapping the figure's
 * natural size into the target box and running the drawer found. Drawers read named whole-number
 * parameters with defaults and work in natural units with y growing downward, which is why the
 * sine or cosine for y is subtracted. Pen, brush and font carry over from one drawing step to the
 * next, so a drawer sets what it needs before it draws. The save and restore around the call keep
 * these changes and the scaling away from the caller.
 */
#include "worksheet/qt/figure_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QString>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "core/figure_kinds.h"

namespace qinghe {

namespace {

QString qt_text(std::string_view text) {
    // The length is passed because a string view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::int64_t parameter(const Part& figure, std::string_view name, std::int64_t otherwise = 0) {
    return figure_parameter(figure, name, otherwise);
}

// The figure's natural size scaled into `box`, centred: drawers work in natural units.
struct Frame {
    double width;
    double height;
};

Frame enter_natural_size(QPainter& painter, const Part& figure, const QRectF& box) {
    const FigureSize natural = figure_natural_size(figure);
    // At least 1, since both sizes are divisors below.
    const double w = std::max(1, natural.width);
    const double h = std::max(1, natural.height);
    // A pen's half width and the antialiasing stay inside the box too.
    const QRectF room = box.adjusted(1.5, 1.5, -1.5, -1.5);
    // The smaller ratio keeps the proportions, and it may enlarge as well as shrink. A 100 by 50
    // figure in a 203 by 203 box has a room of 200 by 200 and gets min(2, 4) = 2. The floor keeps
    // the scale positive when the box is smaller than its margins.
    const double scale = std::max(0.01, std::min(room.width() / w, room.height() / h));
    // The move must come before the scaling, because its distances are in the caller's units;
    // after the scaling they would be multiplied too. In the example above it adds 50 above the
    // 200 by 100 drawing to centre it.
    painter.translate(room.left() + (room.width() - w * scale) / 2,
                      room.top() + (room.height() - h * scale) / 2);
    painter.scale(scale, scale);
    return {w, h};
}

void set_label_font(QPainter& painter, double pixels) {
    QFont font = painter.font();
    // The size is in natural units and is scaled with the drawing. The floor of 6 keeps it valid,
    // as Qt wants a pixel size above zero.
    font.setPixelSize(std::max(6, static_cast<int>(std::lround(pixels))));
    font.setBold(false);
    painter.setFont(font);
}

void label_at(QPainter& painter, const QPointF& centre, const QString& text) {
    const QFontMetricsF metrics(painter.font());
    // Measured in a large rectangle so that a text with a line break, such as a pie label, gets
    // its full height.
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, 1000, 1000), Qt::AlignCenter, text);
    painter.drawText(QRectF(centre.x() - bounds.width() / 2 - 1, centre.y() - bounds.height() / 2,
                            bounds.width() + 2, bounds.height()),
                     Qt::AlignCenter, text);
}

QString length_label(const Part& figure, std::int64_t value) {
    // The unit is an index into the table of units, clamped so that a value out of range takes the
    // nearest end instead of reading past the table.
    const auto unit = static_cast<std::size_t>(
        std::clamp<std::int64_t>(parameter(figure, "unit", 2), 0, kLengthUnits.size() - 1));
    return QString::number(value) + qt_text(kLengthUnits[unit]);
}

// Clock: a face with the twelve numbers and sixty marks, and its two hands.
void draw_clock(QPainter& painter, const Part& figure, Frame frame) {
    const QPointF centre(frame.width / 2, frame.height / 2);
    // The 2 units taken off leave room for the ring's pen.
    const double radius = std::min(frame.width, frame.height) / 2 - 2;
    painter.setPen(QPen(Qt::black, 2));
    painter.drawEllipse(centre, radius, radius);
    for (int mark = 0; mark < 60; ++mark) {
        // Sixty marks stand 6 degrees apart. Sine for x and minus cosine for y put 0 at the top
        // and turn clockwise: mark 15 is at 90 degrees, on the right, where the 3 stands.
        const double a = qDegreesToRadians(mark * 6.0);
        const double inner = radius - (mark % 5 == 0 ? 7 : 3.5);
        painter.setPen(QPen(Qt::black, mark % 5 == 0 ? 1.6 : 0.8));
        painter.drawLine(
            QPointF(centre.x() + inner * std::sin(a), centre.y() - inner * std::cos(a)),
            QPointF(centre.x() + radius * std::sin(a), centre.y() - radius * std::cos(a)));
    }
    set_label_font(painter, radius * 0.21);
    painter.setPen(Qt::black);
    for (int number = 1; number <= 12; ++number) {
        const double a = qDegreesToRadians(number * 30.0);
        const double at = radius * 0.72;
        label_at(painter, QPointF(centre.x() + at * std::sin(a), centre.y() - at * std::cos(a)),
                 QString::number(number));
    }
    // With "hands" at 0 the face stays bare except for the dot in its centre.
    if (parameter(figure, "hands", 1) != 0) {
        const double minute =
            static_cast<double>(std::clamp<std::int64_t>(parameter(figure, "minute"), 0, 59));
        // The remainder turns 12 into 0, so twelve o'clock points straight up.
        const double hour = static_cast<double>(parameter(figure, "hour") % 12);
        const auto hand = [&](double degrees, double length, double width) {
            const double a = qDegreesToRadians(degrees);
            painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(centre, QPointF(centre.x() + length * std::sin(a),
                                             centre.y() - length * std::cos(a)));
        };
        // The hour hand moves on with the minutes: at 3:30 it stands at (3 + 0.5) * 30 = 105
        // degrees and the minute hand at 180.
        hand((hour + minute / 60.0) * 30.0, radius * 0.5, 3.2);
        hand(minute * 6.0, radius * 0.78, 1.8);
    }
    // The hub comes last so that it covers the point where the hands meet.
    painter.setBrush(Qt::black);
    painter.drawEllipse(centre, 2.5, 2.5);
}

// Money: notes as labelled rectangles, coins as labelled circles, one row.
void draw_money(QPainter& painter, const Part& figure, Frame frame) {
    double x = 0;
    // Pieces stand in the order of the parameters, and a piece not named "note" is drawn as a
    // coin. `x` is the left edge of the next piece: after one note it is 104, so a coin that
    // follows has its centre at 126.
    for (const FigureParameter& piece : figure.parameters) {
        const QString label = qt_text(money_label(piece.value));
        painter.setPen(QPen(Qt::black, 1.2));
        painter.setBrush(Qt::NoBrush);
        if (piece.name == "note") {
            const QRectF note(x, (frame.height - 48) / 2, 96, 48);
            painter.drawRoundedRect(note, 4, 4);
            painter.drawRoundedRect(note.adjusted(4, 4, -4, -4), 2, 2);
            set_label_font(painter, 17);
            painter.drawText(note, Qt::AlignCenter, label);
            x += 96 + 8;
        } else {
            const QPointF centre(x + 22, frame.height / 2);
            painter.drawEllipse(centre, 21, 21);
            painter.drawEllipse(centre, 17, 17);
            set_label_font(painter, 13);
            label_at(painter, centre, label);
            x += 44 + 8;
        }
    }
}

// A closed shape through `points`, with its side labels.
void draw_polygon(QPainter& painter, const QPolygonF& points) {
    painter.setPen(QPen(Qt::black, 1.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(points);
}

void draw_height(QPainter& painter, QPointF top, QPointF foot) {
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.drawLine(top, foot);
    // Back to a solid pen for the small right-angle mark, which opens to the right of the foot.
    painter.setPen(QPen(Qt::black, 1));
    painter.drawPolyline(
        QPolygonF{foot + QPointF(0, -7), foot + QPointF(7, -7), foot + QPointF(7, 0)});
}

// The drawn proportions of a shape of real lengths w × h: true to them within reason.
QSizeF shape_size(double w, double h, double room_w, double room_h) {
    // Lengths of zero or less are raised to 1, because the width is a divisor in the ratio.
    w = std::max(w, 1.0);
    h = std::max(h, 1.0);
    // The limits keep very flat or tall shapes readable: 100 by 5 has a ratio of 0.05 and is drawn
    // at 0.25, so in a room of 100 by 60 it becomes 100 by 25. The labels still show the real
    // lengths.
    const double ratio = std::clamp(h / w, 0.25, 1.6);
    double width = room_w;
    double height = width * ratio;
    // Too tall at full width, so the height decides: a ratio of 1 in a room of 100 by 60 gives 60
    // by 60.
    if (height > room_h) {
        height = room_h;
        width = height / ratio;
    }
    return {width, height};
}

void draw_quadrilateral(QPainter& painter, const Part& figure, Frame frame) {
    const std::string_view kind = figure.text;
    const bool label = parameter(figure, "label") != 0;
    // Labels need room: the height's on the right, the bottom's below, a top side's above.
    const double margin = label ? 44 : 6;
    const double top_room = label ? 16 : 6;
    const double bottom_room = label ? 20 : 6;
    const double room_w = frame.width - 2 * margin;
    const double room_h = frame.height - top_room - bottom_room;
    std::int64_t bottom = 0, top = 0, height = 0;
    double shift = 0;
    if (kind == "square") {
        bottom = top = height = parameter(figure, "side", 1);
    } else if (kind == "rectangle") {
        bottom = top = parameter(figure, "width", 2);
        height = parameter(figure, "height", 1);
    } else if (kind == "parallelogram") {
        bottom = top = parameter(figure, "base", 2);
        height = parameter(figure, "height", 1);
        // The slant is a percentage of the base, by which the top side is pushed to the right.
        shift =
            static_cast<double>(std::clamp<std::int64_t>(parameter(figure, "slant", 25), 0, 60)) /
            100.0;
    } else {  // trapezoid
        top = parameter(figure, "top", 1);
        bottom = parameter(figure, "bottom", 2);
        height = parameter(figure, "height", 1);
    }
    // The full width from the leftmost to the rightmost corner, still in real lengths: a
    // parallelogram with base 8 and slant 25 is 8 * 1.25 = 10 wide.
    const double widest = static_cast<double>(std::max(bottom, top)) * (1.0 + shift);
    QSizeF size = kind == "square"
                      ? QSizeF(std::min(room_w, room_h), std::min(room_w, room_h))
                      : shape_size(widest, static_cast<double>(height), room_w, room_h);
    const double x0 = (frame.width - size.width()) / 2;
    const double y0 = top_room + (room_h - size.height()) / 2;
    // Drawn units per real length, for horizontal sides; the height has its own scale because the
    // ratio may have been clamped. If that width of 10 is drawn 200 wide, a unit is 20 and the
    // base takes 160.
    const double unit = size.width() / std::max(widest, 1.0);
    const double bottom_w = kind == "square" ? size.width() : static_cast<double>(bottom) * unit;
    const double top_w = kind == "square" ? size.width() : static_cast<double>(top) * unit;
    // Distance of the top left corner from the bottom left one. In the same parallelogram it is
    // 0.25 * 160 = 40, so the top side ends at 40 + 160 = 200, the full width. A trapezoid has its
    // top centred over its bottom.
    const double offset = kind == "parallelogram" ? shift * bottom_w
                          : kind == "trapezoid"   ? (bottom_w - top_w) / 2
                                                  : 0;
    const double y1 = y0 + size.height();
    // The corners run around the shape, bottom left, bottom right, top right, top left; another
    // order would make the outline cross itself.
    const QPolygonF points{QPointF(x0, y1), QPointF(x0 + bottom_w, y1),
                           QPointF(x0 + offset + top_w, y0), QPointF(x0 + offset, y0)};
    draw_polygon(painter, points);
    if (!label)
        return;
    set_label_font(painter, 13);
    painter.setPen(Qt::black);
    // One label is enough for a square, as its sides are equal.
    if (kind == "square") {
        label_at(painter, QPointF(x0 + bottom_w / 2, y1 + 10), length_label(figure, bottom));
        return;
    }
    label_at(painter, QPointF(x0 + bottom_w / 2, y1 + 10), length_label(figure, bottom));
    // A rectangle's right side is its height, so the label stands beside it and no dashed line is
    // needed.
    if (kind == "rectangle") {
        painter.drawText(QRectF(x0 + bottom_w + 4, (y0 + y1) / 2 - 9, margin - 6, 18),
                         Qt::AlignLeft | Qt::AlignVCenter, length_label(figure, height));
        return;
    }
    if (kind == "trapezoid")
        label_at(painter, QPointF(x0 + offset + top_w / 2, y0 - 9), length_label(figure, top));
    // The dashed height starts from the middle of a trapezoid's top. In a parallelogram it starts
    // 12 units in from the top left corner, or at half the top side if that is less.
    const double foot_x =
        x0 + offset + (kind == "trapezoid" ? top_w / 2 : std::min(top_w / 2, 12.0));
    draw_height(painter, QPointF(foot_x, y0), QPointF(foot_x, y1));
    label_at(painter, QPointF(foot_x + 22, (y0 + y1) / 2), length_label(figure, height));
}

void draw_triangle(QPainter& painter, const Part& figure, Frame frame) {
    const bool label = parameter(figure, "label") != 0;
    const double margin = label ? 18 : 6;
    const std::int64_t base = parameter(figure, "base", 4);
    const std::int64_t height = parameter(figure, "height", 3);
    // The apex is a percentage along the base: 0 stands over the left end, 50 over the middle and
    // 100 over the right end.
    const double apex =
        static_cast<double>(std::clamp<std::int64_t>(parameter(figure, "apex", 50), 0, 100)) /
        100.0;
    const QSizeF size = shape_size(static_cast<double>(base), static_cast<double>(height),
                                   frame.width - 2 * margin, frame.height - 2 * margin);
    const double x0 = (frame.width - size.width()) / 2;
    // With labels the triangle is moved up to 6 instead of being centred, which leaves the space
    // below for the base's label.
    const double y0 = label ? 6 : (frame.height - size.height()) / 2;
    const double y1 = y0 + size.height();
    const QPointF top(x0 + apex * size.width(), y0);
    draw_polygon(painter, QPolygonF{QPointF(x0, y1), QPointF(x0 + size.width(), y1), top});
    // The exact comparison holds because 0 / 100 and 100 / 100 have no rounding error.
    if (apex == 0.0 || apex == 1.0) {  // a right angle at the foot
        // The sign turns the mark inward: to the right from a left-hand corner, to the left from a
        // right-hand one.
        const double sign = apex == 0.0 ? 1 : -1;
        painter.setPen(QPen(Qt::black, 1));
        painter.drawPolyline(QPolygonF{QPointF(top.x(), y1 - 8),
                                       QPointF(top.x() + sign * 8, y1 - 8),
                                       QPointF(top.x() + sign * 8, y1)});
    }
    if (!label)
        return;
    set_label_font(painter, 13);
    painter.setPen(Qt::black);
    label_at(painter, QPointF(x0 + size.width() / 2, y1 + 10), length_label(figure, base));
    // With the apex over an end of the base, that side is itself the height, so no dashed line is
    // drawn.
    if (apex > 0.0 && apex < 1.0)
        draw_height(painter, top, QPointF(top.x(), y1));
    label_at(painter, QPointF(top.x() + 22, (y0 + y1) / 2), length_label(figure, height));
}

void draw_circle(QPainter& painter, const Part& figure, Frame frame) {
    const QPointF centre(frame.width / 2, frame.height / 2);
    const double r = std::min(frame.width, frame.height) / 2 - 4;
    painter.setPen(QPen(Qt::black, 1.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, r, r);
    painter.setBrush(Qt::black);
    painter.drawEllipse(centre, 1.8, 1.8);
    // Cleared again after the centre dot so that later shapes are not filled.
    painter.setBrush(Qt::NoBrush);
    if (parameter(figure, "label") == 0)
        return;
    set_label_font(painter, 13);
    const std::int64_t radius = parameter(figure, "radius");
    const std::int64_t diameter = parameter(figure, "diameter");
    painter.setPen(QPen(Qt::black, 1.2));
    // A positive diameter wins over a radius when both are given, and the line drawn matches the
    // label.
    if (diameter > 0) {
        painter.drawLine(QPointF(centre.x() - r, centre.y()), QPointF(centre.x() + r, centre.y()));
        label_at(painter, QPointF(centre.x(), centre.y() - 10),
                 "d=" + length_label(figure, diameter));
    } else {
        painter.drawLine(centre, QPointF(centre.x() + r, centre.y()));
        label_at(painter, QPointF(centre.x() + r / 2, centre.y() - 10),
                 "r=" + length_label(figure, radius));
    }
}

// An angle: two rays from a vertex, its arc; with a protractor laid on it, the half disc
// with its degree marks and both scales.
void draw_angle(QPainter& painter, const Part& figure, Frame frame) {
    const double degrees =
        static_cast<double>(std::clamp<std::int64_t>(parameter(figure, "degrees", 60), 1, 359));
    // The half disc covers 180 degrees, so a larger angle is drawn without it.
    const bool protractor = parameter(figure, "protractor") != 0 && degrees <= 180;
    // A reflex angle's second ray points below its vertex.
    const bool reflex = degrees > 180;
    // Up to 180 degrees nothing lies below the vertex, so it sits near the bottom and the rays get
    // the height. In a frame of 200 by 120 it is at (100, 112) and a plain ray is min(100, 120) -
    // 10 = 90 long.
    const QPointF vertex(frame.width / 2, reflex ? frame.height / 2 : frame.height - 8);
    const double ray = protractor ? frame.width / 2 - 6
                       : reflex   ? frame.height / 2 - 6
                                  : std::min(frame.width / 2, frame.height) - 10;
    painter.setPen(QPen(Qt::black, 1.6));
    // Angles count counterclockwise from the right, unlike on the clock: 0 points right and 90
    // points up.
    const auto end_of = [&](double angle, double length) {
        const double a = qDegreesToRadians(angle);
        return QPointF(vertex.x() + length * std::cos(a), vertex.y() - length * std::sin(a));
    };
    if (protractor) {
        const double r = ray;
        painter.setPen(QPen(Qt::black, 1));
        QPainterPath half;
        half.moveTo(vertex + QPointF(r, 0));
        half.arcTo(QRectF(vertex.x() - r, vertex.y() - r, 2 * r, 2 * r), 0, 180);
        // Closing the path draws the straight base line of the half disc.
        half.closeSubpath();
        painter.drawPath(half);
        set_label_font(painter, 6);
        for (int mark = 0; mark <= 180; ++mark) {
            const double length = mark % 10 == 0 ? 8 : mark % 5 == 0 ? 5 : 2.5;
            // Below a radius of 60 the single degrees would be about one unit apart or less, so
            // the marks at multiples of 5 alone are kept.
            if (mark % 5 != 0 && r < 60)
                continue;
            painter.drawLine(end_of(mark, r - length), end_of(mark, r));
            if (mark % 10 == 0) {
                // Both scales, the ends lifted off the base line.
                const QPointF lift(0, mark == 0 || mark == 180 ? -5 : 0);
                // The outer scale counts from the right and the inner one from the left: at 30
                // degrees they read 30 and 150.
                label_at(painter, end_of(mark, r - 13) + lift, QString::number(mark));
                label_at(painter, end_of(mark, r - 22) + lift, QString::number(180 - mark));
            }
        }
    }
    painter.setPen(QPen(Qt::black, 1.6));
    // The rays reach 4 units past the rim so that they can be seen beyond the protractor; the 6
    // units kept free at the sides hold them.
    const double length = protractor ? ray + 4 : ray;
    painter.drawLine(vertex, end_of(0, length));
    painter.drawLine(vertex, end_of(degrees, length));
    painter.setPen(QPen(Qt::black, 1));
    const double arc = 14;
    // Qt takes arc angles in sixteenths of a degree, so 60 degrees are passed as 960.
    painter.drawArc(QRectF(vertex.x() - arc, vertex.y() - arc, 2 * arc, 2 * arc), 0,
                    static_cast<int>(degrees * 16));
}

void draw_lines(QPainter& painter, const Part& figure, Frame frame) {
    const std::int64_t kind = parameter(figure, "line", 1);
    const double y = frame.height / 2;
    const QPointF a(20, y), b(frame.width - 20, y);
    painter.setPen(QPen(Qt::black, 1.6));
    // Kind 1 runs from dot to dot, kind 2 from the left dot to an arrow at the right edge, and
    // kind 3 has arrows at both edges. Kinds 2 and 3 keep the dot at `a` as a point on the line.
    const QPointF from = kind == 3 ? QPointF(4, y) : a;
    const QPointF to = kind == 1 ? b : QPointF(frame.width - 4, y);
    painter.drawLine(from, to);
    painter.setBrush(Qt::black);
    painter.drawEllipse(a, 2.5, 2.5);
    if (kind == 1)
        painter.drawEllipse(b, 2.5, 2.5);
    const auto arrow = [&](QPointF tip, double direction) {
        // The two back corners lie 8 units behind the tip, so a direction of 1 points right and -1
        // points left.
        painter.drawPolygon(
            QPolygonF{tip, tip + QPointF(-8 * direction, -4), tip + QPointF(-8 * direction, 4)});
    };
    if (kind >= 2)
        arrow(to, 1);
    if (kind == 3)
        arrow(from, -1);
    painter.setBrush(Qt::NoBrush);
}

// Squared paper with its shaded squares and, when given, a dashed axis.
void draw_grid(QPainter& painter, const Part& figure, Frame frame) {
    const auto columns = std::clamp<std::int64_t>(parameter(figure, "columns", 8), 1, 30);
    const auto rows = std::clamp<std::int64_t>(parameter(figure, "rows", 6), 1, 30);
    // The column count sets the size of a square: a width of 241 with 8 columns gives 30. The unit
    // left out leaves half a unit at either side for the outer lines.
    const double square = (frame.width - 1) / static_cast<double>(columns);
    // The shading goes first so that the grid lines drawn later stay visible over it.
    painter.setBrush(QColor(0xb0, 0xb0, 0xb0));
    painter.setPen(Qt::NoPen);
    for (const FigureParameter& p : figure.parameters) {
        if (p.name != "cell")
            continue;
        // A cell packs its row and column, both from 1, into one number: 203 is row 2, column 3.
        // Two digits are enough for the column, as there are at most 30; a cell outside the grid
        // is skipped.
        const std::int64_t r = p.value / 100, c = p.value % 100;
        if (r < 1 || r > rows || c < 1 || c > columns)
            continue;
        painter.drawRect(QRectF(0.5 + static_cast<double>(c - 1) * square,
                                0.5 + static_cast<double>(r - 1) * square, square, square));
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x60, 0x60, 0x60), 0.6));
    for (std::int64_t c = 0; c <= columns; ++c)
        painter.drawLine(QPointF(0.5 + static_cast<double>(c) * square, 0.5),
                         QPointF(0.5 + static_cast<double>(c) * square,
                                 0.5 + static_cast<double>(rows) * square));
    for (std::int64_t r = 0; r <= rows; ++r)
        painter.drawLine(QPointF(0.5, 0.5 + static_cast<double>(r) * square),
                         QPointF(0.5 + static_cast<double>(columns) * square,
                                 0.5 + static_cast<double>(r) * square));
    const std::int64_t axis = parameter(figure, "axis");
    // The axis counts columns from the left and must lie inside the grid; the default of 0 draws
    // none.
    if (axis > 0 && axis < columns) {
        painter.setPen(QPen(Qt::black, 1.6, Qt::DashDotLine));
        const double x = 0.5 + static_cast<double>(axis) * square;
        painter.drawLine(QPointF(x, 0), QPointF(x, frame.height));
    }
}

// A stack of cubes in 3-D: rows from the back, each row half an edge up and to the right.
void draw_cubes(QPainter& painter, const Part& figure, Frame frame) {
    const auto columns = std::clamp<std::int64_t>(parameter(figure, "columns", 3), 1, 8);
    const auto rows = std::clamp<std::int64_t>(parameter(figure, "rows", 1), 1, 8);
    std::vector<std::int64_t> heights;
    for (const FigureParameter& p : figure.parameters)
        if (p.name == "height")
            heights.push_back(std::clamp<std::int64_t>(p.value, 0, 8));
    // Heights are listed row by row from the back. Missing ones become 0, an empty place, and
    // surplus ones are dropped, so the index below stays inside the vector.
    heights.resize(static_cast<std::size_t>(columns * rows), 0);
    const double edge = 22;
    const double depth = edge / 2;
    const double base_y = frame.height - 1;
    painter.setPen(QPen(Qt::black, 1));
    // Back rows first, lower cubes first, so nearer faces cover farther ones.
    for (std::int64_t r = 0; r < rows; ++r) {
        // The number of rows in front of this one, which sets its shift up and to the right. With
        // two rows, the lowest cube at the left of the back row has x = 1 + 11 = 12 and its top
        // edge 22 + 11 = 33 above the base.
        const double back = static_cast<double>(rows - 1 - r);
        // Going from left to right lets the next cube cover the side face of the one before it
        // where they touch.
        for (std::int64_t c = 0; c < columns; ++c) {
            const std::int64_t h = heights[static_cast<std::size_t>(r * columns + c)];
            for (std::int64_t level = 0; level < h; ++level) {
                const double x = 1 + static_cast<double>(c) * edge + back * depth;
                const double y = base_y - static_cast<double>(level + 1) * edge - back * depth;
                const QRectF front(x, y, edge, edge);
                const QPolygonF top{front.topLeft(), front.topLeft() + QPointF(depth, -depth),
                                    front.topRight() + QPointF(depth, -depth), front.topRight()};
                const QPolygonF side{front.topRight(), front.topRight() + QPointF(depth, -depth),
                                     front.bottomRight() + QPointF(depth, -depth),
                                     front.bottomRight()};
                // Three shades tell the top, the side and the front apart.
                painter.setBrush(QColor(0xe8, 0xe8, 0xe8));
                painter.drawPolygon(top);
                painter.setBrush(QColor(0xc8, 0xc8, 0xc8));
                painter.drawPolygon(side);
                painter.setBrush(Qt::white);
                painter.drawRect(front);
            }
        }
    }
    painter.setBrush(Qt::NoBrush);
}

// The categories of a chart as (label, value) in order.
std::vector<std::pair<QString, double>> chart_values(const Part& figure) {
    // Each parameter becomes a category with its name as the label, so a setting added to a
    // chart's parameters would appear as a category too.
    std::vector<std::pair<QString, double>> values;
    for (const FigureParameter& p : figure.parameters)
        values.emplace_back(qt_text(p.name), static_cast<double>(p.value));
    return values;
}

// A step for the value axis that gives four to eight marks.
double axis_step(double top) {
    // Takes the smallest step that needs no more than eight marks: for 37, a step of 2 would need
    // 18.5, while 5 gives 7.4.
    for (double step : {1.0, 2.0, 5.0, 10.0, 20.0, 25.0, 50.0, 100.0, 200.0, 250.0, 500.0, 1000.0})
        if (top / step <= 8)
            return step;
    // Above 8000 the table runs out and the step is computed: 10000 gives 1250.
    return std::ceil(top / 8);
}

void draw_xy_chart(QPainter& painter, const Part& figure, Frame frame, bool bars) {
    const auto values = chart_values(figure);
    if (values.empty())
        return;
    // Starting at 1 keeps the divisions by `top` valid when the values are all zero.
    double top = 1;
    for (const auto& v : values)
        top = std::max(top, v.second);
    const double step = axis_step(top);
    // The axis ends on a whole step, so 37 with step 5 becomes 40 and the highest value stays
    // inside the plot.
    top = std::ceil(top / step) * step;
    // The margins hold the texts: 30 units at the left for the axis numbers and 22 below for the
    // category names.
    const QRectF plot(30, 8, frame.width - 38, frame.height - 30);
    set_label_font(painter, 10);
    painter.setPen(QPen(QColor(0xa0, 0xa0, 0xa0), 0.6, Qt::DashLine));
    // Starts at the first step because the base line is drawn solid below. The small tolerance
    // keeps the top line if the sum is off by a rounding error.
    for (double v = step; v <= top + 1e-9; v += step) {
        const double y = plot.bottom() - v / top * plot.height();
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    for (double v = 0; v <= top + 1e-9; v += step)
        painter.drawText(QRectF(0, plot.bottom() - v / top * plot.height() - 7, 26, 14),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(v));
    // Categories share the width evenly. Four in a plot 200 wide get 50 each, and a bar takes 60 %
    // of that: 30 wide, with 10 free on either side.
    const double slot = plot.width() / static_cast<double>(values.size());
    QPolygonF line;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double centre = plot.left() + slot * (static_cast<double>(i) + 0.5);
        const double y = plot.bottom() - values[i].second / top * plot.height();
        if (bars) {
            painter.setBrush(QColor(0xb8, 0xb8, 0xb8));
            painter.drawRect(QRectF(centre - slot * 0.3, y, slot * 0.6, plot.bottom() - y));
            painter.setBrush(Qt::NoBrush);
        } else {
            line << QPointF(centre, y);
        }
        painter.drawText(QRectF(centre - slot / 2, plot.bottom() + 2, slot, 18), Qt::AlignCenter,
                         values[i].first);
    }
    if (!bars) {
        painter.setPen(QPen(Qt::black, 1.4));
        painter.drawPolyline(line);
        // The dots come after the line so that they lie on top of it.
        painter.setBrush(Qt::black);
        for (const QPointF& point : line)
            painter.drawEllipse(point, 2.2, 2.2);
        painter.setBrush(Qt::NoBrush);
    }
}

void draw_pie_chart(QPainter& painter, const Part& figure, Frame frame) {
    const auto values = chart_values(figure);
    const double r = std::min(frame.width, frame.height) / 2 - 4;
    const QRectF disc(frame.width / 2 - r, frame.height / 2 - r, 2 * r, 2 * r);
    set_label_font(painter, 10);
    painter.setPen(QPen(Qt::black, 1));
    // Qt's angles start at the right and grow counterclockwise, so 90 is the top, and the negative
    // spans below make the slices run clockwise.
    double start = 90;
    for (const auto& [label, percent] : values) {
        // Values count as percentages as they stand, without being normalised, so they fill the
        // disc when they add up to 100. A first slice of 25 spans -90 degrees, from the top to the
        // right, with its label at 45 degrees.
        const double span = -percent * 3.6;
        painter.drawPie(disc, static_cast<int>(start * 16), static_cast<int>(span * 16));
        const double middle = qDegreesToRadians(start + span / 2);
        label_at(painter,
                 QPointF(disc.center().x() + r * 0.6 * std::cos(middle),
                         disc.center().y() - r * 0.6 * std::sin(middle)),
                 label + "\n" + QString::number(percent) + "%");
        start += span;
    }
}

// A ruler of whole centimetres and millimetre marks; an object along it from `from` to `to`
// millimetres.
void draw_ruler(QPainter& painter, const Part& figure, Frame frame) {
    const auto length = std::clamp<std::int64_t>(parameter(figure, "length", 10), 1, 20);
    const double cm = 30;
    const double x0 = 12;
    // The body reaches 8 units past both ends of the scale, so the end marks do not fall on its
    // edges.
    const QRectF body(x0 - 8, frame.height - 30, static_cast<double>(length) * cm + 16, 28);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(body);
    set_label_font(painter, 9);
    for (std::int64_t mm = 0; mm <= length * 10; ++mm) {
        // A millimetre is 3 units wide.
        const double x = x0 + static_cast<double>(mm) * cm / 10;
        const double tick = mm % 10 == 0 ? 10 : mm % 5 == 0 ? 7 : 4;
        painter.drawLine(QPointF(x, body.top()), QPointF(x, body.top() + tick));
        if (mm % 10 == 0)
            label_at(painter, QPointF(x, body.top() + 18), QString::number(mm / 10));
    }
    const std::int64_t from = parameter(figure, "from"), to = parameter(figure, "to");
    // With the defaults both ends are 0 and no object is drawn. An object from 20 to 55 starts at
    // 12 + 60 = 72 and is 105 wide; it lies 2 units above the ruler.
    if (to > from) {
        painter.setBrush(QColor(0xc8, 0xc8, 0xc8));
        painter.drawRect(QRectF(x0 + static_cast<double>(from) * cm / 10, body.top() - 14,
                                static_cast<double>(to - from) * cm / 10, 12));
        painter.setBrush(Qt::NoBrush);
    }
}

void draw_number_line(QPainter& painter, const Part& figure, Frame frame) {
    const std::int64_t from = parameter(figure, "from", 0);
    // The end is at least one past the start, because `x_of` divides by their difference.
    const std::int64_t to = std::max(parameter(figure, "to", 10), from + 1);
    // A step below 1 would keep the loop over the marks from ending.
    const std::int64_t step = std::max<std::int64_t>(parameter(figure, "step", 1), 1);
    const double y = frame.height / 2 - 4;
    const double x0 = 12, x1 = frame.width - 16;
    const auto x_of = [&](std::int64_t v) {
        // From 0 to 10 in a frame 228 wide, the scale runs from 12 to 212 and 5 lands on 112.
        return x0 + static_cast<double>(v - from) / static_cast<double>(to - from) * (x1 - x0);
    };
    painter.setPen(QPen(Qt::black, 1.4));
    painter.drawLine(QPointF(4, y), QPointF(frame.width - 4, y));
    painter.setBrush(Qt::black);
    painter.drawPolygon(QPolygonF{QPointF(frame.width - 2, y), QPointF(frame.width - 10, y - 4),
                                  QPointF(frame.width - 10, y + 4)});
    painter.setBrush(Qt::NoBrush);
    set_label_font(painter, 10);
    for (std::int64_t v = from; v <= to; v += step)
        painter.drawLine(QPointF(x_of(v), y - 4), QPointF(x_of(v), y + 4));
    // Numbers appear where a "mark" asks for one, and an "ask" puts an empty box in the number's
    // place; neither has to fall on a tick.
    for (const FigureParameter& p : figure.parameters) {
        if (p.name == "mark") {
            label_at(painter, QPointF(x_of(p.value), y + 14), QString::number(p.value));
        } else if (p.name == "ask") {
            painter.drawRect(QRectF(x_of(p.value) - 9, y + 6, 18, 16));
        }
    }
}

using Drawer = void (*)(QPainter&, const Part&, Frame);

struct KindDrawer {
    std::string_view kind;
    Drawer draw;
};

void draw_bar_chart(QPainter& painter, const Part& figure, Frame frame) {
    // Fixes the last argument so that the shared chart drawer fits the table's function type.
    draw_xy_chart(painter, figure, frame, true);
}
void draw_line_chart(QPainter& painter, const Part& figure, Frame frame) {
    draw_xy_chart(painter, figure, frame, false);
}

// The array size must grow with the list: too many rows do not compile, and too few leave entries
// with an empty kind and a null drawer.
constexpr std::array<KindDrawer, 17> kDrawers = {{
    {"clock", draw_clock},
    {"money", draw_money},
    {"rectangle", draw_quadrilateral},
    {"square", draw_quadrilateral},
    {"parallelogram", draw_quadrilateral},
    {"trapezoid", draw_quadrilateral},
    {"triangle", draw_triangle},
    {"circle", draw_circle},
    {"angle", draw_angle},
    {"lines", draw_lines},
    {"grid", draw_grid},
    {"cubes", draw_cubes},
    {"bar_chart", draw_bar_chart},
    {"line_chart", draw_line_chart},
    {"pie_chart", draw_pie_chart},
    {"ruler", draw_ruler},
    {"number_line", draw_number_line},
}};

}  // namespace

bool can_paint_figure(std::string_view kind) {
    for (const KindDrawer& entry : kDrawers)
        if (entry.kind == kind)
            return entry.draw != nullptr;
    return false;
}

void paint_figure(QPainter& painter, const Part& figure, const QRectF& box) {
    // Must be paired with the restore at the end, with no return between them, or the scaling
    // would leak into the caller's next drawing.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1.0));
    Drawer draw = nullptr;
    for (const KindDrawer& entry : kDrawers)
        if (entry.kind == figure.text)
            draw = entry.draw;
    if (draw != nullptr) {
        const Frame frame = enter_natural_size(painter, figure, box);
        draw(painter, figure, frame);
    } else {
        // A kind this painter does not know: its frame and name, never nothing.
        const QRectF frame = box.adjusted(0.5, 0.5, -0.5, -0.5);
        painter.drawRect(frame);
        painter.drawText(frame, Qt::AlignCenter, qt_text(figure.text));
    }
    painter.restore();
}

}  // namespace qinghe
