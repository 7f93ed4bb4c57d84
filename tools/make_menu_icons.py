#!/usr/bin/env python3
"""Writes the menu editor's tool bar pictures as 16 x 16 PNG files.

They are the fallback for the icon theme's "list-add", "format-indent-more",
"edit-delete", "go-up" and "go-down".  Each picture is a text pixel map, one
character per pixel, top row first; '.' is transparent.  Standard library
only.

Usage:  python3 tools/make_menu_icons.py [output-dir]
        (default: resources/menueditor next to this script's parent)
"""

import os
import struct
import sys
import zlib

LEGEND = {
    '.': (0, 0, 0, 0),
    'K': (40, 40, 40, 255),        # outline
    'G': (46, 139, 53, 255),       # green
    'g': (120, 200, 110, 255),     # light green
    'R': (190, 30, 30, 255),       # red
    'r': (235, 110, 100, 255),     # light red
    'B': (30, 80, 170, 255),       # blue
    'b': (110, 160, 230, 255),     # light blue
    'D': (110, 110, 110, 255),     # grey lines of the tree
}

PICTURES = {
    'add': [
        '................',
        '................',
        '......KKKK......',
        '......KggK......',
        '......KgGK......',
        '......KgGK......',
        '..KKKKKgGKKKKK..',
        '..KggggggggggK..',
        '..KGGGGgGGGGGK..',
        '..KKKKKgGKKKKK..',
        '......KgGK......',
        '......KgGK......',
        '......KgGK......',
        '......KKKK......',
        '................',
        '................',
    ],
    'addchilde': [
        '................',
        '.DDDDDDDD.......',
        '.D..............',
        '.D..............',
        '.D..............',
        '.D.....KKKK.....',
        '.D.....KggK.....',
        '.D.....KgGK.....',
        '.DDDKKKKgGKKKK..',
        '....KgggggggGK..',
        '....KGGGGgGGGK..',
        '....KKKKKgGKKK..',
        '........KgGK....',
        '........KgGK....',
        '........KKKK....',
        '................',
    ],
    'delete': [
        '................',
        '................',
        '..KKK......KKK..',
        '..KrRK....KrRK..',
        '...KrRK..KrRK...',
        '....KrRKKrRK....',
        '.....KrRrRK.....',
        '......KrRK......',
        '.....KrRrRK.....',
        '....KrRKKrRK....',
        '...KrRK..KrRK...',
        '..KrRK....KrRK..',
        '..KKK......KKK..',
        '................',
        '................',
        '................',
    ],
    'up': [
        '................',
        '.......KK.......',
        '......KbBK......',
        '.....KbbBBK.....',
        '....KbbbBBBK....',
        '...KbbbbBBBBK...',
        '..KKKKbbBBKKKK..',
        '.....KbbBBK.....',
        '.....KbbBBK.....',
        '.....KbbBBK.....',
        '.....KbbBBK.....',
        '.....KbbBBK.....',
        '.....KbbBBK.....',
        '.....KKKKKK.....',
        '................',
        '................',
    ],
}
PICTURES['down'] = list(reversed(PICTURES['up']))


def chunk(kind, data):
    body = kind + data
    return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xFFFFFFFF)


def png(rows):
    height = len(rows)
    width = len(rows[0])
    raw = b''.join(b'\x00' + b''.join(bytes(LEGEND[c]) for c in row) for row in rows)
    return (b'\x89PNG\r\n\x1a\n'
            + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(raw, 9))
            + chunk(b'IEND', b''))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', 'resources', 'menueditor')
    os.makedirs(out, exist_ok=True)
    for name, rows in PICTURES.items():
        assert len(rows) == 16 and all(len(r) == 16 for r in rows), name
        with open(os.path.join(out, name + '.png'), 'wb') as f:
            f.write(png(rows))


if __name__ == '__main__':
    main()
