#pragma once
// The pictures of a workbook as the drawing layer stores them: one picture store for the
// whole workbook (the drawing group, carried by MSODRAWINGGROUP) and, per sheet with
// pictures, a drawing of picture shapes anchored to cells (carried by MSODRAWING records,
// each shape's followed by its OBJ record).
//
// Shape ids: drawing n (counted from 1) owns the ids n × 1024 …; its group shape takes the
// first, its pictures the next ones in order. A drawing holds at most kMaxPicturesPerDrawing
// pictures, so one id cluster serves it.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "worksheet/xls_byte_buffer.h"
#include "worksheet/xls_workbook.h"

namespace qinghe {

inline constexpr std::size_t kMaxPicturesPerDrawing = 1022;

// One PNG of the store and how many pictures show it.
struct StoredPng {
    const std::vector<std::uint8_t>* png = nullptr;
    std::uint32_t references = 0;
};

// A picture of a sheet's drawing: its PNG (1-based in the store) and where it lies.
struct DrawnPicture {
    std::uint32_t png_index = 1;
    XlsAnchor anchor;
};

// The drawing group: the document-wide shape-id bookkeeping for drawings 1 … n holding
// `pictures_per_drawing` pictures each, and the store of the PNGs.
ByteBuffer drawing_group_container(const std::vector<StoredPng>& store,
                                   const std::vector<std::size_t>& pictures_per_drawing);

// Drawing `drawing_id`'s container split where its MSODRAWING records part: piece i ends
// with picture i's client data, after which that picture's OBJ record comes. The first
// piece opens the drawing, its shape tree and the group shape.
std::vector<ByteBuffer> drawing_container_pieces(std::uint32_t drawing_id,
                                                 const std::vector<DrawnPicture>& pictures);

// The identifier the store and its pictures know a PNG by.
std::vector<std::uint8_t> png_identifier(const std::vector<std::uint8_t>& png);

}  // namespace qinghe
