#!/usr/bin/env python3
"""Writes the fallback button images of the bitmap editor as PNG files.

The dialogs take their button images from the desktop icon theme by the
theme's standard names; these 16 x 16 pictures stand in for them where the
theme has none.  Each picture is a text pixel map, one character per pixel,
top row first; '.' is transparent.  Standard library only.

Usage:  python3 tools/make_bitmapeditor_glyphs.py [output-dir]
        (default output dir: resources/bitmapeditor next to this script's parent)
"""

import os
import struct
import sys
import zlib

LEGEND = {
    'K': (0, 0, 0, 255),
    'D': (96, 96, 96, 255),
    'G': (176, 176, 176, 255),
    'W': (255, 255, 255, 255),
    'g': (40, 150, 40, 255),
    'l': (110, 200, 90, 255),
    'r': (200, 40, 40, 255),
    'p': (240, 110, 100, 255),
    'y': (235, 190, 60, 255),
    'o': (190, 140, 30, 255),
    'b': (50, 90, 180, 255),
    'c': (120, 160, 225, 255),
    'k': (240, 150, 180, 255),
}

GLYPHS = {
    'dialog-ok': [
        "................",
        "................",
        "..............g.",
        ".............gg.",
        "............ggl.",
        "...........ggl..",
        "..g.......ggl...",
        "..gg.....ggl....",
        "..lgg...ggl.....",
        "...lgg.ggl......",
        "....lgggl.......",
        ".....lgl........",
        "......l.........",
        "................",
        "................",
        "................",
    ],
    'dialog-cancel': [
        "................",
        "................",
        "..rr........rr..",
        "..rrr......rrr..",
        "...rrr....rrr...",
        "....rrr..rrr....",
        ".....rrrrrr.....",
        "......rrrr......",
        "......rrrr......",
        ".....rrrrrr.....",
        "....rrr..rrr....",
        "...rrr....rrr...",
        "..rrr......rrr..",
        "..rr........rr..",
        "................",
        "................",
    ],
    'document-open': [
        "................",
        "................",
        ".ooooo..........",
        ".oyyyyo.........",
        ".oyyyyyoooooooo.",
        ".oyyyyyyyyyyyyo.",
        ".oyyoooooooooooo",
        ".oyoyyyyyyyyyyyo",
        ".oyoyyyyyyyyyyo.",
        ".ooyyyyyyyyyyyo.",
        ".ooyyyyyyyyyyo..",
        ".oyyyyyyyyyyyo..",
        ".oooooooooooo...",
        "................",
        "................",
        "................",
    ],
    'document-save': [
        "................",
        ".bbbbbbbbbbbbbb.",
        ".bcWWWWWWWWWWcb.",
        ".bcWGGGGGGGGWcb.",
        ".bcWWWWWWWWWWcb.",
        ".bcWGGGGGGGGWcb.",
        ".bcWWWWWWWWWWcb.",
        ".bccccccccccccb.",
        ".bccccccccccccb.",
        ".bccGGGGGGGGccb.",
        ".bccGGDDGGGGccb.",
        ".bccGGDDGGGGccb.",
        ".bccGGDDGGGGccb.",
        ".bccGGGGGGGGccb.",
        ".bbbbbbbbbbbbbb.",
        "................",
    ],
    'edit-clear': [
        "................",
        "................",
        "..........DD....",
        ".........DkkD...",
        "........DkkkkD..",
        ".......DkkkkkkD.",
        "......DkkkkkkD..",
        ".....DWkkkkkD...",
        "....DWWWkkkD....",
        "...DWWWWWkD.....",
        "..DWWWWWWD......",
        "..DWWWWWD.......",
        "...DWWWD........",
        "....DDDDDDDDDD..",
        "................",
        "................",
    ],
    'zoom-fit-best': [
        "................",
        ".KKKKK....KKKKK.",
        ".KKK........KKK.",
        ".KK.K......K.KK.",
        ".K...K....K...K.",
        ".K....K..K....K.",
        "................",
        "......bbbb......",
        "......bbbb......",
        "................",
        ".K....K..K....K.",
        ".K...K....K...K.",
        ".KK.K......K.KK.",
        ".KKK........KKK.",
        ".KKKKK....KKKKK.",
        "................",
    ],
}


def png(rows):
    height = len(rows)
    width = len(rows[0])
    raw = b''
    for row in rows:
        assert len(row) == width, row
        raw += b'\0' + b''.join(bytes(LEGEND.get(ch, (0, 0, 0, 0))) for ch in row)

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xffffffff)

    header = struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 9))
            + chunk(b'IEND', b''))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', 'resources', 'bitmapeditor')
    os.makedirs(out, exist_ok=True)
    for name, rows in GLYPHS.items():
        with open(os.path.join(out, name + '.png'), 'wb') as f:
            f.write(png(rows))


if __name__ == '__main__':
    main()
