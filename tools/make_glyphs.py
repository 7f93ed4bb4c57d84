#!/usr/bin/env python3
"""Writes the component palette glyphs as Windows BMP files.

Every picture is drawn below as a text pixel map, one character per pixel,
top row first.  The LEGEND maps characters to colours.  '.' is the
background: the program treats every pixel of the bottom-left pixel's colour
as transparent, so '.' must stay at the bottom-left corner and that colour
must not be used for anything else.

Output: 8 bits per pixel, 256-entry colour table, BITMAPINFOHEADER,
bottom-up rows padded to 4 bytes.  Standard library only.

Usage:  python3 tools/make_glyphs.py [output-dir]
        (default output dir: resources/glyphs next to this script's parent)
"""

import os
import struct
import sys

# character -> (R, G, B)
LEGEND = {
    '.': (255, 0, 255),    # background (transparent)
    'K': (0, 0, 0),        # black
    'D': (128, 128, 128),  # dark grey (shadow)
    'G': (192, 192, 192),  # grey (button face)
    'W': (255, 255, 255),  # white (highlight)
    'N': (0, 0, 128),      # navy (selection)
    'B': (0, 0, 255),      # blue
    'T': (0, 128, 128),    # teal
    'R': (128, 0, 0),      # maroon
    'Y': (255, 255, 0),    # yellow
}

GLYPHS = {}

# main menu: window with a menu bar and a dropped-down menu
GLYPHS['MAINMENU'] = [
    "........................",
    ".KKKKKKKKKKKKKKKKKKKKKK.",
    ".KNNNNNNNNNNNNNNNNNNNNK.",
    ".KNWWWWWWWNNNNNNNNGNGNK.",
    ".KNNNNNNNNNNNNNNNNNNNNK.",
    ".KGGGGGGGGGGGGGGGGGGGGK.",
    ".KGNNNNNNGGGGGGGGGGGGGK.",
    ".KGNWWWWNGKKKKGKKKKGGGK.",
    ".KGNNNNNNGGGGGGGGGGGGGK.",
    ".KWWWWWWWWWWWWKWWWWWWWK.",
    ".KWWGGGGGGGGGDKWWWWWWWK.",
    ".KWWGKKKKKGGGDKWWWWWWWK.",
    ".KWWGGGGGGGGGDKWWWWWWWK.",
    ".KWWNNNNNNNNNDKWWWWWWWK.",
    ".KWWNWWWWWWNNDKWWWWWWWK.",
    ".KWWNNNNNNNNNDKWWWWWWWK.",
    ".KWWGGGGGGGGGDKWWWWWWWK.",
    ".KWWGKKKKKKKGDKWWWWWWWK.",
    ".KWWGGGGGGGGGDKWWWWWWWK.",
    ".KWWDDDDDDDDDDKWWWWWWWK.",
    ".KWKKKKKKKKKKKKWWWWWWWK.",
    ".KWWWWWWWWWWWWWWWWWWWWK.",
    ".KKKKKKKKKKKKKKKKKKKKKK.",
    "........................",
]

# pop-up menu: a floating menu with the mouse pointer on it
GLYPHS['POPUPMENU'] = [
    "........................",
    ".WWWWWWWWWWWWWWK........",
    ".WGGGGGGGGGGGGDK........",
    ".WGKKKKKKKGGGGDK........",
    ".WGGGGGGGGGGGGDK........",
    ".WNNNNNNNNNNNNDK........",
    ".WNWWWWWWWWNNNDK........",
    ".WNNNNNNNNNNNNDK........",
    ".WGGGGGGGGGGKGDK........",
    ".WGKKKKKGGGGKKDK........",
    ".WGGGGGGGGGGKWKK........",
    ".WGKKKKKKKKKKWWK........",
    ".WGGGGGGGGGGKWWWK.......",
    ".WGKKKKKKGGGKWWWWK......",
    ".WDDDDDDDDDDKWWWWWK.....",
    ".KKKKKKKKKKKKWWWWWWK....",
    "............KWWWKKKK....",
    "............KWKWWK......",
    "............KK.KWWK.....",
    "............K..KWWK.....",
    "................KWWK....",
    "................KWWK....",
    ".................KK.....",
    "........................",
]

# label: a big letter A
GLYPHS['LABEL'] = [
    "........................",
    "........................",
    "..........KKKK..........",
    "..........KKKK..........",
    ".........KKKKKK.........",
    ".........KKKKKK.........",
    "........KKK..KKK........",
    "........KKK..KKK........",
    ".......KKK....KKK.......",
    ".......KKK....KKK.......",
    "......KKK......KKK......",
    "......KKK......KKK......",
    ".....KKKKKKKKKKKKKK.....",
    ".....KKKKKKKKKKKKKK.....",
    "....KKK..........KKK....",
    "....KKK..........KKK....",
    "...KKK............KKK...",
    "...KKK............KKK...",
    "..KKK..............KKK..",
    ".KKKKKKK........KKKKKKK.",
    "........................",
    "........................",
    "........................",
    "........................",
]

# edit box: one-line white field with text and a caret
GLYPHS['EDIT'] = [
    "........................",
    "........................",
    "........................",
    "........................",
    "........................",
    ".DDDDDDDDDDDDDDDDDDDDDW.",
    ".DKKKKKKKKKKKKKKKKKKKGW.",
    ".DKWWWWWWWWWWWWWWWWWWGW.",
    ".DKWWWWWWWWKWWWWWKWWWGW.",
    ".DKWWWWWWWWKWWWWWKWWWGW.",
    ".DKWWWKKKWWKKKKWWKWWWGW.",
    ".DKWWWWWWKWKWWWKWKWWWGW.",
    ".DKWWWKKKKWKWWWKWKWWWGW.",
    ".DKWWKWWWKWKWWWKWKWWWGW.",
    ".DKWWWKKKKWKKKKWWKWWWGW.",
    ".DKWWWWWWWWWWWWWWKWWWGW.",
    ".DKWWWWWWWWWWWWWWWWWWGW.",
    ".DGGGGGGGGGGGGGGGGGGGGW.",
    ".WWWWWWWWWWWWWWWWWWWWWW.",
    "........................",
    "........................",
    "........................",
    "........................",
    "........................",
]

# memo: multi-line white field with lines of text
GLYPHS['MEMO'] = [
    "........................",
    "........................",
    ".DDDDDDDDDDDDDDDDDDDDDW.",
    ".DKKKKKKKKKKKKKKKKKKKGW.",
    ".DKWWWWWWWWWWWWWWWWWWGW.",
    ".DKWKKKKKKWKKKKKKKWWWGW.",
    ".DKWWWWWWWWWWWWWWWWWWGW.",
    ".DKWWWWWWWWWWWWWWWWWWGW.",
    ".DKWKKKWKKKKKKKKKKKWWGW.",
    ".DKWWWWWWWWWWWWWWWWWWGW.",
    ".DKWWWWWWWWWWWWWWWWWWGW.",
    ".DKWKKKKKKKKKWKKKWWWWGW.",
    ".DKWWWWWWWWWWWWWWWWWWGW.",
    ".DKWWWWWWWWWWWWWWWWWWGW.",
    ".DKWKKKKKKKWKKKKKKWWWGW.",
    ".DKWWWWWWWWWWWWWWWWWWGW.",
    ".DKWWWWWWWWWWWWWWWWWWGW.",
    ".DKWKKKKKWWWWWWWWWWWWGW.",
    ".DKWWWWWWWWWWWWWWWWWWGW.",
    ".DKWWWWWWWWWWWWWWWWWWGW.",
    ".DGGGGGGGGGGGGGGGGGGGGW.",
    ".WWWWWWWWWWWWWWWWWWWWWW.",
    "........................",
    "........................",
]

# button: raised push button marked OK
GLYPHS['BUTTON'] = [
    "........................",
    "........................",
    "........................",
    "........................",
    ".KKKKKKKKKKKKKKKKKKKKKK.",
    ".KWWWWWWWWWWWWWWWWWWWDK.",
    ".KWGGGGGGGGGGGGGGGGGGDK.",
    ".KWGGGGGGGGGGGGGGGGGGDK.",
    ".KWGGGKKKKGGGKKGGKKGGDK.",
    ".KWGGKKGGKKGGKKGKKGGGDK.",
    ".KWGGKKGGKKGGKKKKGGGGDK.",
    ".KWGGKKGGKKGGKKKGGGGGDK.",
    ".KWGGKKGGKKGGKKKKGGGGDK.",
    ".KWGGKKGGKKGGKKGKKGGGDK.",
    ".KWGGGKKKKGGGKKGGKKGGDK.",
    ".KWGGGGGGGGGGGGGGGGGGDK.",
    ".KWGGGGGGGGGGGGGGGGGGDK.",
    ".KWGGGGGGGGGGGGGGGGGGDK.",
    ".KDDDDDDDDDDDDDDDDDDDDK.",
    ".KKKKKKKKKKKKKKKKKKKKKK.",
    "........................",
    "........................",
    "........................",
    "........................",
]

# check box: a box with a tick
GLYPHS['CHECKBOX'] = [
    "........................",
    "........................",
    "........................",
    "........................",
    "....DDDDDDDDDDDDDDDW....",
    "....DKKKKKKKKKKKKKGW....",
    "....DKWWWWWWWWWWWWGW....",
    "....DKWWWWWWWWWWWWGW....",
    "....DKWWWWWWWWWKWWGW....",
    "....DKWWWWWWWWKKWWGW....",
    "....DKWWWWWWWKKKWWGW....",
    "....DKWWKWWWKKKWWWGW....",
    "....DKWWKKWKKKWWWWGW....",
    "....DKWWKKKKKWWWWWGW....",
    "....DKWWWKKKWWWWWWGW....",
    "....DKWWWWKWWWWWWWGW....",
    "....DKWWWWWWWWWWWWGW....",
    "....DKWWWWWWWWWWWWGW....",
    "....DGGGGGGGGGGGGGGW....",
    "....WWWWWWWWWWWWWWWW....",
    "........................",
    "........................",
    "........................",
    "........................",
]

# radio button: a round button with a dot
GLYPHS['RADIOBUTTON'] = [
    "........................",
    "........................",
    "........................",
    "........................",
    ".........DDDDDD.........",
    ".......DDKKKKKKDD.......",
    "......DKKWWWWWWKKD......",
    ".....DKWWWWWWWWWWGW.....",
    ".....DKWWWWWWWWWWGW.....",
    "....DKWWWWKKKKWWWWGW....",
    "....DKWWWKKKKKKWWWGW....",
    "....DKWWWKKKKKKWWWGW....",
    "....DKWWWKKKKKKWWWGW....",
    "....DKWWWKKKKKKWWWGW....",
    "....DKWWWWKKKKWWWWGW....",
    ".....DKWWWWWWWWWWGW.....",
    ".....DKWWWWWWWWWWGW.....",
    "......WGGWWWWWWGGW......",
    ".......WWGGGGGGWW.......",
    ".........WWWWWW.........",
    "........................",
    "........................",
    "........................",
    "........................",
]

# list box: white list with one highlighted row
GLYPHS['LISTBOX'] = [
    "........................",
    "........................",
    ".DDDDDDDDDDDDDDDDDDDDDW.",
    ".DKKKKKKKKKKKKKKKKKKKGW.",
    ".DKWWWWWWWWWWWWWWWWWWGW.",
    ".DKWWKKKKKKKKKWWWWWWWGW.",
    ".DKWWWWWWWWWWWWWWWWWWGW.",
    ".DKWWWWWWWWWWWWWWWWWWGW.",
    ".DKWWKKKKKKKKKKKKWWWWGW.",
    ".DKWWWWWWWWWWWWWWWWWWGW.",
    ".DKNNNNNNNNNNNNNNNNNNGW.",
    ".DKNNWWWWWWWWWWNNNNNNGW.",
    ".DKNNNNNNNNNNNNNNNNNNGW.",
    ".DKWWWWWWWWWWWWWWWWWWGW.",
    ".DKWWKKKKKKKWWWWWWWWWGW.",
    ".DKWWWWWWWWWWWWWWWWWWGW.",
    ".DKWWWWWWWWWWWWWWWWWWGW.",
    ".DKWWKKKKKKKKKKKWWWWWGW.",
    ".DKWWWWWWWWWWWWWWWWWWGW.",
    ".DKWWWWWWWWWWWWWWWWWWGW.",
    ".DGGGGGGGGGGGGGGGGGGGGW.",
    ".WWWWWWWWWWWWWWWWWWWWWW.",
    "........................",
    "........................",
]

# combo box: field with a drop-down button and its open list
GLYPHS['COMBOBOX'] = [
    "........................",
    "........................",
    "........................",
    ".DDDDDDDDDDDDDDDDDDDDDW.",
    ".DKKKKKKKKKKKKKKKKKKKGW.",
    ".DKWWWWWWWWWWWWWWWWWKGW.",
    ".DKWNNNNNNWWGGGGGGGDKGW.",
    ".DKWNNNNNNWWGKKKKKGDKGW.",
    ".DKWNWWWWNWWGGKKKGGDKGW.",
    ".DKWNNNNNNWWGGGKGGGDKGW.",
    ".DKWNNNNNNWWDDDDDDDDKGW.",
    ".DKWWWWWWWWKKKKKKKKKKGW.",
    ".DGGGGGGGGGGGGGGGGGGGGW.",
    ".WWWWWWWWWWWWWWWWWWWWWW.",
    ".KKKKKKKKKKKKKKKKKKKKKK.",
    ".KWWWWWWWWWWWWWWWWWWWWK.",
    ".KWWKKKKKKKKWWWWWWWWWWK.",
    ".KWWWWWWWWWWWWWWWWWWWWK.",
    ".KNNNNNNNNNNNNNNNNNNNNK.",
    ".KNNWWWWWWWWWWNNNNNNNNK.",
    ".KNNNNNNNNNNNNNNNNNNNNK.",
    ".KKKKKKKKKKKKKKKKKKKKKK.",
    "........................",
    "........................",
]

# scroll bar: two arrow buttons and a thumb
GLYPHS['SCROLLBAR'] = [
    "........................",
    "........................",
    "........................",
    "........................",
    "........................",
    "........................",
    "........................",
    "........................",
    "WWWWWWWKGWWWWKGWWWWWWWWK",
    "WGGGKGDKWWGGDKWGWGKGGGDK",
    "WGGKKGDKGWGGDKGWWGKKGGDK",
    "WGKKKGDKWWGGDKWGWGKKKGDK",
    "WGGKKGDKGWGGDKGWWGKKGGDK",
    "WGGGKGDKWWGGDKWGWGKGGGDK",
    "WDDDDDDKGWDDDKGWWDDDDDDK",
    "KKKKKKKKWKKKKKWGKKKKKKKK",
    "........................",
    "........................",
    "........................",
    "........................",
    "........................",
    "........................",
    "........................",
    "........................",
]

# group box: etched frame with a caption
GLYPHS['GROUPBOX'] = [
    "........................",
    "........................",
    "........................",
    "......K..KK...KK........",
    ".....K.K.K.K.K..........",
    ".DDD.KKK.KK..K...DDDDD..",
    ".DWW.K.K.K.K.K...WWWWDW.",
    ".DW..K.K.KK...KK.....DW.",
    ".DW..................DW.",
    ".DW..................DW.",
    ".DW..................DW.",
    ".DW..................DW.",
    ".DW..................DW.",
    ".DW..................DW.",
    ".DW..................DW.",
    ".DW..................DW.",
    ".DW..................DW.",
    ".DW..................DW.",
    ".DW..................DW.",
    ".DW..................DW.",
    ".DW..................DW.",
    ".DDDDDDDDDDDDDDDDDDDDDW.",
    "..WWWWWWWWWWWWWWWWWWWWW.",
    "........................",
]

# radio group: captioned frame with two radio buttons
GLYPHS['RADIOGROUP'] = [
    "......K..KK...KK........",
    ".....K.K.K.K.K..........",
    ".DDD.KKK.KK..K...DDDDD..",
    ".DWW.K.K.K.K.K...WWWWDW.",
    ".DW..K.K.KK...KK.....DW.",
    ".DW..................DW.",
    ".DW...DDDD...........DW.",
    ".DW..DKKKKD..........DW.",
    ".DW.DKWWWWGW.........DW.",
    ".DW.DKWKKWGW..KKKKK..DW.",
    ".DW.DKWKKWGW.........DW.",
    ".DW.DKWWWWGW.........DW.",
    ".DW..WGGGGW..........DW.",
    ".DW...WWWW...........DW.",
    ".DW..................DW.",
    ".DW...DDDD...........DW.",
    ".DW..DKKKKD..........DW.",
    ".DW.DKWWWWGW.........DW.",
    ".DW.DKWWWWGW..KKKK...DW.",
    ".DW.DKWWWWGW.........DW.",
    ".DW.DKWWWWGW.........DW.",
    ".DW..WGGGGW..........DW.",
    ".DW...WWWW...........DW.",
    ".DDDDDDDDDDDDDDDDDDDDDW.",
]

# panel: raised panel with an inner lowered bevel
GLYPHS['PANEL'] = [
    "........................",
    "........................",
    "........................",
    ".WWWWWWWWWWWWWWWWWWWWWK.",
    ".WGGGGGGGGGGGGGGGGGGGDK.",
    ".WGGGGGGGGGGGGGGGGGGGDK.",
    ".WGGDDDDDDDDDDDDDDDWGDK.",
    ".WGGDGGGGGGGGGGGGGGWGDK.",
    ".WGGDGGGGGGGGGGGGGGWGDK.",
    ".WGGDGGGGGGGGGGGGGGWGDK.",
    ".WGGDGGGGGGGGGGGGGGWGDK.",
    ".WGGDGGGGGGGGGGGGGGWGDK.",
    ".WGGDGGGGGGGGGGGGGGWGDK.",
    ".WGGDGGGGGGGGGGGGGGWGDK.",
    ".WGGDGGGGGGGGGGGGGGWGDK.",
    ".WGGDGGGGGGGGGGGGGGWGDK.",
    ".WGGDGGGGGGGGGGGGGGWGDK.",
    ".WGGWWWWWWWWWWWWWWWWGDK.",
    ".WGGGGGGGGGGGGGGGGGGGDK.",
    ".WDDDDDDDDDDDDDDDDDDDDK.",
    ".KKKKKKKKKKKKKKKKKKKKKK.",
    "........................",
    "........................",
    "........................",
]

# mouse arrow pointer (18 x 18), for the "no component" button
GLYPHS['ARROW'] = [
    "....K.............",
    "....KK............",
    "....KWK...........",
    "....KWWK..........",
    "....KWWWK.........",
    "....KWWWWK........",
    "....KWWWWWK.......",
    "....KWWWWWWK......",
    "....KWWWWWWWK.....",
    "....KWWWWWWWWK....",
    "....KWWWWWKKKKK...",
    "....KWWKWWK.......",
    "....KWK.KWWK......",
    "....KK..KWWK......",
    "....K....KWWK.....",
    ".........KWWK.....",
    "..........KK......",
    "..................",
]


def palette():
    """256 entries: the legend colours first, the rest black."""
    keys = list(LEGEND)
    colours = [LEGEND[k] for k in keys]
    index = {k: i for i, k in enumerate(keys)}
    colours += [(0, 0, 0)] * (256 - len(colours))
    return colours, index


def bmp_bytes(rows):
    height = len(rows)
    width = len(rows[0])
    for r in rows:
        if len(r) != width:
            raise ValueError('ragged pixel map row: %r' % r)
    colours, index = palette()
    stride = (width + 3) & ~3
    pixels = bytearray()
    for r in reversed(rows):  # bottom-up
        line = bytes(index[ch] for ch in r)
        pixels += line + b'\0' * (stride - width)
    table = b''.join(struct.pack('<BBBB', b, g, r, 0) for (r, g, b) in colours)
    offset = 14 + 40 + len(table)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 8, 0,
                       len(pixels), 2835, 2835, 256, 0)
    head = struct.pack('<2sIHHI', b'BM', offset + len(pixels), 0, 0, offset)
    return head + info + table + bytes(pixels)


def check(name, rows):
    size = 18 if name == 'ARROW' else 24
    if len(rows) != size or any(len(r) != size for r in rows):
        raise ValueError('%s: must be %dx%d' % (name, size, size))
    if rows[-1][0] != '.':
        raise ValueError('%s: bottom-left pixel must be background' % name)
    for r in rows:
        for ch in r:
            if ch not in LEGEND:
                raise ValueError('%s: unknown colour %r' % (name, ch))
    bg = LEGEND['.']
    if any(LEGEND[k] == bg for k in LEGEND if k != '.'):
        raise ValueError('background colour reused in the legend')


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else \
        os.path.join(here, '..', 'resources', 'glyphs')
    os.makedirs(out, exist_ok=True)
    for name, rows in GLYPHS.items():
        check(name, rows)
        with open(os.path.join(out, name + '.bmp'), 'wb') as f:
            f.write(bmp_bytes(rows))
    print('wrote %d glyphs to %s' % (len(GLYPHS), os.path.normpath(out)))


if __name__ == '__main__':
    main()
