#pragma once
// The sheet on a QPainter: one painter serves the sheet view, the preview and the printout.
//
// Pieces of the Qt worksheet side:
//   sheet_painter.h          SheetFonts (the CJK monospace sheet font), QtTextMeasurer and
//                            SheetPainter (cells, merges, borders, grid of the model)
//   sheet_view.h             SheetView, the scrolling spreadsheet widget over the model
//   print_settings_window.h  the "打印设置" window
// Coordinates are sheet pixels at 96 dpi; fonts are sized in pixels (point size × 96/72)
// so text keeps its proportion to the cells on every device.

#include <QColor>
#include <QFont>
#include <QString>
#include <memory>
#include <vector>

#include "worksheet/sheet_control.h"
#include "worksheet/text_measurer.h"

class QPainter;

namespace qinghe {

// The sheet's face: the prepared Qinghe Mono CJK SC (Noto Sans Mono CJK SC with the
// character-map aliases taken out, loaded from the build's or the program's "fonts"
// folder), else Noto Sans Mono CJK SC itself, each when its digits and spaces are exactly
// half as wide as "━" and "□" (the stacked fractions line up on that); else WenQuanYi Zen
// Hei Mono, else the system's fixed-width face.
class SheetFonts {
  public:
    SheetFonts();
    const QString& family() const { return family_; }
    QFont font(float point_size, bool bold) const;
    // True when `family` gives a digit and a space half the width of "━" and "□".
    static bool has_half_width_digits(const QString& family);
    // The prepared face's family name.
    static QString prepared_family();

  private:
    QString family_;
};

// Measures with the sheet font.
class QtTextMeasurer : public TextMeasurer {
  public:
    explicit QtTextMeasurer(SheetFonts fonts = SheetFonts());
    double line_width(std::string_view line, float point_size, bool bold) const override;
    double line_height(float point_size, bool bold) const override;
    // Fonts are set in whole pixels: 10 points are drawn at 13 pixels, 9.75 points.
    double drawn_point_size(float point_size) const override;

  private:
    SheetFonts fonts_;
};

struct SheetPaintStyle {
    bool grid_lines = false;  // light screen grid between cells
    QColor grid_colour = QColor(0xd0, 0xd0, 0xd0);
    QColor border_colour = Qt::black;  // range borders of style 2
    QColor text_colour = Qt::black;
    QColor serial_colour = QColor(0x80, 0x80, 0x80);  // style 7
    QColor background = Qt::white;
    // Width of the range borders in device pixels; 0: one sheet pixel at the painter's scale.
    int line_device_width = 0;
    // Borders one pixel wide on whatever device finally shows them (a preview's pages are
    // recorded and replayed at the preview's zoom).
    bool hairline_borders = false;
};

class SheetPainter {
  public:
    SheetPainter(const SheetControl& sheet, const SheetFonts& fonts);

    // Paints the cells of `columns` × `rows` (visible ones, ascending) with the top left of
    // the first listed cell at the painter's origin. A merged range is drawn whole across
    // the listed cells it covers, its text placed in the full range and clipped.
    void paint_cells(QPainter& painter, const std::vector<int>& columns,
                     const std::vector<int>& rows, const SheetPaintStyle& style) const;

    // Paints one page of print_pages() on a painter whose origin is the paper's top left
    // corner and whose unit is `device_per_paper_pixel` device pixels per 96-dpi pixel.
    // No screen grid: the range borders carry the printed lines.
    void paint_page(QPainter& painter, const SheetPage& page, double device_per_paper_pixel,
                    bool hairline_borders = false) const;

  private:
    // "第2页 共3页" in the bottom margin of a sheet printed on several pages.
    void paint_page_number(QPainter& painter, const SheetPage& page,
                           double device_per_paper_pixel) const;

    const SheetControl& sheet_;
    const SheetFonts& fonts_;
};

}  // namespace qinghe
