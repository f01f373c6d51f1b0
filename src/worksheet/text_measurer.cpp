/*
 * Estimates text size from the bytes alone: at 12 points an em is 16 pixels, so an ASCII letter
 * and a Chinese character together are 24 wide.
 */
#include "worksheet/text_measurer.h"

namespace qinghe {

double FixedWidthMeasurer::line_width(std::string_view line, float point_size, bool) const {
    const double em = point_size * kPixelsPerPoint;
    double width = 0;
    for (unsigned char byte : line) {
        if (byte < 0x80)
            width += em / 2;
        else if ((byte & 0xC0) != 0x80)  // the lead byte of a multi-byte character
            width += em;
    }
    return width;
}

double FixedWidthMeasurer::line_height(float point_size, bool) const {
    return point_size * kPixelsPerPoint * 1.5;
}

}  // namespace qinghe
