#!/usr/bin/env python3
"""Writes the sheet's face: one monospace CJK face out of a font collection, renamed, with
the character-map entries taken out that share a glyph with a more common character.

Where several characters share one glyph (the Kangxi radical U+2F00 and the ideograph
一 U+4E00, the em space and the ideographic space, ...), a PDF's text layer can record only
one of them, and PDF writers take the lowest code point: copying or searching "一" in the
PDF would then give the radical. Keeping only the common character of each shared glyph
makes the text read back as drawn; the glyphs themselves are left as they are.

usage: prepare_sheet_font.py COLLECTION FAMILY NEW_FAMILY STYLE OUTPUT
"""

import collections
import sys

from fontTools.ttLib import TTFont
from fontTools.ttLib.sfnt import SFNTWriter


def rank(code_point):
    """Lower is more common in worksheet text."""
    if code_point <= 0xFF:
        return 0  # ASCII and Latin-1
    if 0x4E00 <= code_point <= 0x9FFF or 0x3400 <= code_point <= 0x4DBF:
        return 1  # ideographs
    if 0xFF01 <= code_point <= 0xFF5E:
        return 2  # full-width forms of ASCII
    if 0x3000 <= code_point <= 0x303F:
        return 3  # CJK symbols and punctuation
    return 4


def aliases_to_drop(best_cmap):
    by_glyph = collections.defaultdict(list)
    for code_point, glyph in best_cmap.items():
        if code_point <= 0xFFFF:
            by_glyph[glyph].append(code_point)
    dropped = set()
    for code_points in by_glyph.values():
        if len(code_points) < 2:
            continue
        best = min(rank(c) for c in code_points)
        dropped.update(c for c in code_points if rank(c) > best)
    return dropped


def find_face(collection, family, style):
    number = 0
    while True:
        try:
            font = TTFont(collection, fontNumber=number, lazy=True)
        except Exception:  # past the last face
            return None
        names = font["name"]
        if names.getDebugName(1) == family or names.getDebugName(16) == family:
            return font
        number += 1


def rename(font, new_family, style):
    postscript = new_family.replace(" ", "") + "-" + style
    for record in font["name"].names:
        if record.nameID in (1, 16):
            record.string = new_family
        elif record.nameID in (2, 17):
            record.string = style
        elif record.nameID == 4:
            record.string = new_family + " " + style
        elif record.nameID == 6:
            record.string = postscript
        elif record.nameID == 3:
            record.string = postscript + ";prepared"


def write_with_raw_tables(font, changed, output):
    """Saves `font` compiling only the `changed` tables; the others (the glyph outlines
    above all) are copied byte for byte, which is much faster than recompiling them."""
    tables = {}
    for tag in font.reader.keys():
        tables[tag] = font[tag].compile(font) if tag in changed else font.reader[tag]
    with open(output, "wb") as stream:
        writer = SFNTWriter(stream, len(tables), font.reader.sfntVersion)
        for tag in sorted(tables):
            writer[tag] = tables[tag]
        writer.close()


def main(argv):
    if len(argv) != 6:
        sys.stderr.write(__doc__)
        return 2
    collection, family, new_family, style, output = argv[1:]
    font = find_face(collection, family, style)
    if font is None:
        sys.stderr.write(f"{collection}: no face of the family {family}\n")
        return 1
    dropped = aliases_to_drop(font.getBestCmap())
    for table in font["cmap"].tables:
        if table.isUnicode():
            for code_point in dropped:
                table.cmap.pop(code_point, None)
    rename(font, new_family, style)
    write_with_raw_tables(font, ("cmap", "name"), output)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
