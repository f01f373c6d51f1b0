/*
 * Builds the drawing records that put PNG pictures on sheets: a group container with the stored
 * pictures and the shape id counts, and for each drawing a container of shapes that name a stored
 * picture by index. A record's header gives the length of its content, so inner parts are built or
 * measured before the header around them is written. Both builders derive shape ids from the
 * drawing number, so the counts passed to the group container must match the pictures passed for
 * each drawing, with drawings numbered from 1 in the same order.
 */
#include "worksheet/xls_drawing.h"

#include <array>

namespace qinghe {

namespace {

// Record types of the drawing layer.
constexpr std::uint16_t kDggContainer = 0xF000;
constexpr std::uint16_t kBStoreContainer = 0xF001;
constexpr std::uint16_t kDgContainer = 0xF002;
constexpr std::uint16_t kSpgrContainer = 0xF003;
constexpr std::uint16_t kSpContainer = 0xF004;
constexpr std::uint16_t kFdgg = 0xF006;
constexpr std::uint16_t kFbse = 0xF007;
constexpr std::uint16_t kFdg = 0xF008;
constexpr std::uint16_t kFspgr = 0xF009;
constexpr std::uint16_t kFsp = 0xF00A;
constexpr std::uint16_t kFopt = 0xF00B;
constexpr std::uint16_t kClientAnchor = 0xF010;
constexpr std::uint16_t kClientData = 0xF011;
constexpr std::uint16_t kBlipPng = 0xF01E;

constexpr std::uint8_t kBlipTypePng = 6;
constexpr std::uint16_t kPngOneIdentifier = 0x6E0;
constexpr std::uint16_t kShapePictureFrame = 75;
// Drawing 1 owns ids 1024 to 2047, drawing 2 the next 1024. The group shape takes the first id,
// which leaves 1023 for pictures before the ids reach the next drawing's range.
constexpr std::uint32_t kShapeIdsPerDrawing = 1024;
constexpr std::uint16_t kPropertyPictureIndex = 0x4104;  // pib, a store index
constexpr std::size_t kHeaderSize = 8;
// Two type bytes, 16 of identifier, 2 of tag, three 4-byte numbers and 4 single bytes. It must
// change along with what put_store_entry() writes.
constexpr std::size_t kFbseFixedSize = 36;
// The 16-byte identifier and one tag byte that stand before the PNG data.
constexpr std::size_t kBlipPngFixedSize = 17;

void header(ByteBuffer& out, std::uint16_t version, std::uint16_t instance, std::uint16_t type,
            std::size_t length) {
    // The version fills the low 4 bits and the instance the 12 above, so an instance must stay
    // below 4096. Version 2 with instance 6 gives 0x0062. The length that follows leaves out these
    // 8 header bytes.
    out.u16(static_cast<std::uint16_t>(version | instance << 4));
    out.u16(type);
    out.u32(static_cast<std::uint32_t>(length));
}

// MD4 (RFC 1320), the digest the store names its pictures by.
std::array<std::uint8_t, 16> md4(const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> message = data;
    const std::uint64_t bits = static_cast<std::uint64_t>(data.size()) * 8;
    message.push_back(0x80);
    // Stopping at 56 leaves room for the 8-byte bit count in the last block. A 56-byte input is
    // already past that point after its mark, so it is filled to 120 and takes two blocks.
    while (message.size() % 64 != 56)
        message.push_back(0);
    for (int i = 0; i < 8; ++i)
        message.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));

    const auto rotate = [](std::uint32_t x, int s) { return x << s | x >> (32 - s); };
    std::uint32_t state[4] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
    for (std::size_t block = 0; block < message.size(); block += 64) {
        std::uint32_t x[16];
        for (int i = 0; i < 16; ++i) {
            const std::uint8_t* b = &message[block + 4 * i];
            // The top byte is widened to unsigned before the shift; as an int it could run into
            // the sign bit.
            x[i] = b[0] | b[1] << 8 | b[2] << 16 | static_cast<std::uint32_t>(b[3]) << 24;
        }
        // The rounds work on a copy, because the state from before the block is added back at its
        // end.
        std::uint32_t v[4] = {state[0], state[1], state[2], state[3]};
        // Each step updates one word, the next word to the left after it.
        const auto steps = [&](auto mix, std::uint32_t constant, const int(&order)[16],
                               const int(&shifts)[4]) {
            for (int i = 0; i < 16; ++i) {
                // The target runs through words 0, 3, 2, 1 and is a reference, so the next step
                // sees the new value. At i = 1, word 3 is updated from words 0, 1 and 2.
                std::uint32_t& a = v[(4 - i % 4) % 4];
                const std::uint32_t b = v[(5 - i % 4) % 4];
                const std::uint32_t c = v[(6 - i % 4) % 4];
                const std::uint32_t d = v[(7 - i % 4) % 4];
                a = rotate(a + mix(b, c, d) + x[order[i]] + constant, shifts[i % 4]);
            }
        };
        static constexpr int kOrder1[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
        static constexpr int kOrder2[16] = {0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15};
        static constexpr int kOrder3[16] = {0, 8, 4, 12, 2, 10, 6, 14, 1, 9, 5, 13, 3, 11, 7, 15};
        static constexpr int kShifts1[4] = {3, 7, 11, 19};
        static constexpr int kShifts2[4] = {3, 5, 9, 13};
        static constexpr int kShifts3[4] = {3, 9, 11, 15};
        steps([](std::uint32_t b, std::uint32_t c, std::uint32_t d) { return (b & c) | (~b & d); },
              0, kOrder1, kShifts1);
        steps([](std::uint32_t b, std::uint32_t c,
                 std::uint32_t d) { return (b & c) | (b & d) | (c & d); },
              0x5A827999, kOrder2, kShifts2);
        steps([](std::uint32_t b, std::uint32_t c, std::uint32_t d) { return b ^ c ^ d; },
              0x6ED9EBA1, kOrder3, kShifts3);
        for (int i = 0; i < 4; ++i)
            state[i] += v[i];
    }
    std::array<std::uint8_t, 16> digest{};
    for (int i = 0; i < 16; ++i)
        digest[i] = static_cast<std::uint8_t>(state[i / 4] >> (8 * (i % 4)));
    return digest;
}

// One store entry with its PNG inside.
void put_store_entry(ByteBuffer& out, const StoredPng& entry) {
    // The entry only points at its PNG, so the pointer must be set and the bytes must still exist
    // here.
    const std::vector<std::uint8_t>& png = *entry.png;
    const std::vector<std::uint8_t> identifier = png_identifier(png);
    // This size counts the inner record's own header, since the entry encloses all of it. A PNG of
    // 1000 bytes gives 1025 here and 1061 as the entry's length.
    const std::size_t blip_size = kHeaderSize + kBlipPngFixedSize + png.size();
    header(out, 2, kBlipTypePng, kFbse, kFbseFixedSize + blip_size);
    out.u8(kBlipTypePng);  // the type for Windows readers
    out.u8(kBlipTypePng);  // and for others
    out.append(identifier.data(), identifier.size());
    out.u16(0x00FF);  // tag
    out.u32(static_cast<std::uint32_t>(blip_size));
    out.u32(entry.references);
    out.u32(0);  // no delay stream: the picture is inside
    out.u8(0);
    out.u8(0);  // no name
    out.u8(0);
    out.u8(0);
    // Here the length leaves out the record's own header: 1017 for the same PNG.
    header(out, 0, kPngOneIdentifier, kBlipPng, kBlipPngFixedSize + png.size());
    out.append(identifier.data(), identifier.size());
    out.u8(0xFF);  // tag
    out.append(png.data(), png.size());
}

ByteBuffer group_shape(std::uint32_t shape_id) {
    ByteBuffer out;
    // The content is two headers with 16 and 8 bytes of data, 40 in all, so the finished shape
    // takes 48 bytes.
    header(out, 0xF, 0, kSpContainer, 2 * kHeaderSize + 16 + 8);
    header(out, 1, 0, kFspgr, 16);
    out.zeros(16);
    header(out, 2, 0, kFsp, 8);
    out.u32(shape_id);
    out.u32(0x0005);  // a group, the drawing's topmost
    return out;
}

ByteBuffer picture_shape(std::uint32_t shape_id, const DrawnPicture& picture) {
    constexpr std::size_t kFspSize = kHeaderSize + 8;
    constexpr std::size_t kFoptSize = kHeaderSize + 6;
    constexpr std::size_t kAnchorSize = kHeaderSize + 18;
    ByteBuffer out;
    // The parts are 16, 14 and 26 bytes plus an empty client data record of 8, so the content is
    // 64 bytes. A property or field added below must be added to these sizes as well.
    header(out, 0xF, 0, kSpContainer, kFspSize + kFoptSize + kAnchorSize + kHeaderSize);
    header(out, 2, kShapePictureFrame, kFsp, 8);
    out.u32(shape_id);
    out.u32(0x0A00);  // has an anchor and a shape type
    // The instance is the number of properties, here one: a 2-byte id and a 4-byte value.
    header(out, 3, 1, kFopt, 6);
    out.u16(kPropertyPictureIndex);
    out.u32(picture.png_index);
    header(out, 0, 0, kClientAnchor, 18);
    const XlsAnchor& a = picture.anchor;
    out.u16(0);  // moves and resizes with the cells
    // The order is fixed by the format: column, offset, row, offset for the top left corner, then
    // the same for the bottom right. Each value is cut to 16 bits.
    for (const int value : {a.first_column, a.first_column_offset, a.first_row, a.first_row_offset,
                            a.last_column, a.last_column_offset, a.last_row, a.last_row_offset}) {
        out.u16(static_cast<std::uint16_t>(value));
    }
    header(out, 0, 0, kClientData, 0);
    return out;
}

}  // namespace

std::vector<std::uint8_t> png_identifier(const std::vector<std::uint8_t>& png) {
    const std::array<std::uint8_t, 16> digest = md4(png);
    // The identifier depends on the bytes alone, so equal PNGs get equal identifiers.
    return {digest.begin(), digest.end()};
}

ByteBuffer drawing_group_container(const std::vector<StoredPng>& store,
                                   const std::vector<std::size_t>& pictures_per_drawing) {
    ByteBuffer block;
    std::uint32_t shapes = 0;
    std::uint32_t next_shape_id = 0;
    for (std::size_t i = 0; i < pictures_per_drawing.size(); ++i) {
        // The extra one is the group shape that every drawing has, even without pictures.
        const auto in_drawing = static_cast<std::uint32_t>(pictures_per_drawing[i] + 1);
        shapes += in_drawing;
        // Each pass overwrites this, so the last drawing decides. Counts of 2 and 3 pictures give
        // 7 shapes and 2 * 1024 + 4 = 2052, one past the last id used.
        next_shape_id = static_cast<std::uint32_t>(i + 1) * kShapeIdsPerDrawing + in_drawing;
    }
    const std::size_t clusters = pictures_per_drawing.size();
    header(block, 0, 0, kFdgg, 16 + 8 * clusters);
    block.u32(next_shape_id);
    // The format stores one more than the number of clusters listed below.
    block.u32(static_cast<std::uint32_t>(clusters + 1));
    block.u32(shapes);
    block.u32(static_cast<std::uint32_t>(clusters));
    for (std::size_t i = 0; i < clusters; ++i) {
        // The cluster's owner is its place in the list, counted from 1.
        block.u32(static_cast<std::uint32_t>(i + 1));
        // The next free id of the cluster, counted from its first.
        block.u32(static_cast<std::uint32_t>(pictures_per_drawing[i] + 1));
    }

    ByteBuffer entries;
    for (const StoredPng& entry : store)
        put_store_entry(entries, entry);
    ByteBuffer out;
    // The block already contains its own header, while the entries still need the store's, hence
    // the one header added.
    header(out, 0xF, 0, kDggContainer, block.size() + kHeaderSize + entries.size());
    out.append(block);
    header(out, 0xF, static_cast<std::uint16_t>(store.size()), kBStoreContainer, entries.size());
    out.append(entries);
    return out;
}

std::vector<ByteBuffer> drawing_container_pieces(std::uint32_t drawing_id,
                                                 const std::vector<DrawnPicture>& pictures) {
    const std::uint32_t first_id = drawing_id * kShapeIdsPerDrawing;
    std::vector<ByteBuffer> shapes;
    shapes.push_back(group_shape(first_id));
    for (std::size_t i = 0; i < pictures.size(); ++i)
        shapes.push_back(picture_shape(first_id + static_cast<std::uint32_t>(i + 1), pictures[i]));
    std::size_t tree_size = 0;
    for (const ByteBuffer& shape : shapes)
        tree_size += shape.size();

    ByteBuffer opening;
    // The lengths cover the whole tree, although the shapes after the first picture go out in
    // later pieces. The pieces therefore form a valid container only when joined in order. One
    // picture gives a tree of 48 + 72 = 120 bytes and a length of 144 here.
    header(opening, 0xF, 0, kDgContainer, kHeaderSize + 8 + kHeaderSize + tree_size);
    header(opening, 0, static_cast<std::uint16_t>(drawing_id), kFdg, 8);
    opening.u32(static_cast<std::uint32_t>(shapes.size()));
    opening.u32(first_id + static_cast<std::uint32_t>(pictures.size()));  // the last id used
    header(opening, 0xF, 0, kSpgrContainer, tree_size);
    opening.append(shapes[0]);

    std::vector<ByteBuffer> pieces;
    for (std::size_t i = 1; i < shapes.size(); ++i) {
        // The first picture shares a piece with the opening headers and the group shape, so there
        // is one piece per picture, each ending with that picture's client data.
        if (i == 1) {
            opening.append(shapes[1]);
            pieces.push_back(std::move(opening));
        } else {
            pieces.push_back(std::move(shapes[i]));
        }
    }
    // Without pictures the headers and the group shape still make one piece, so the result is
    // never empty.
    if (pieces.empty())
        pieces.push_back(std::move(opening));
    return pieces;
}

}  // namespace qinghe
