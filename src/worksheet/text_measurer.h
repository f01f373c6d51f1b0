#pragma once
// Text measuring for fitted column widths and row heights. The model measures through this
// interface so it stays free of any display; the Qt side measures with the sheet font.

#include <string_view>

namespace qinghe {

class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    // Width in pixels of one line of UTF-8 text at `point_size` points.
    virtual double line_width(std::string_view line, float point_size, bool bold) const = 0;
    // Height in pixels of one line at `point_size` points.
    virtual double line_height(float point_size, bool bold) const = 0;
    // The size text of `point_size` points is drawn at, in points (a face set in whole
    // pixels draws a little smaller).
    virtual double drawn_point_size(float point_size) const { return point_size; }
};

// The sheet font's proportions without a display: an ASCII character is half an em wide,
// every other character one em; an em is the point size at 96 dpi and a line is 1.5 em.
class FixedWidthMeasurer : public TextMeasurer {
  public:
    double line_width(std::string_view line, float point_size, bool bold) const override;
    double line_height(float point_size, bool bold) const override;
};

// Pixels of one point at 96 dpi.
inline constexpr double kPixelsPerPoint = 96.0 / 72.0;

}  // namespace qinghe
