#!/usr/bin/env python3
"""Draws the application icon: a design window with its dotted grid, a
placed button framed by the eight grab squares, and the mouse pointer.

The picture is a list of filled shapes below; the script writes it once as
SVG (the scalable icon) and once as a 256 x 256 PNG (rasterised here, 4 x 4
samples per pixel), so both always show the same picture.

Usage:  python3 tools/make_icon.py [output-dir]
        (default: resources/icons next to this script's parent)
Standard library only.
"""

import os
import struct
import sys
import zlib

SIZE = 256

# ('rect', x, y, w, h, radius, colour) and ('poly', [(x, y), ...], colour)
SHAPES = [
    # window frame and body
    ('rect', 10, 22, 236, 214, 24, '#24405f'),
    ('rect', 16, 28, 224, 202, 18, '#eef2f7'),
    # title bar with its buttons
    ('rect', 16, 28, 224, 42, 18, '#3d6fb4'),
    ('rect', 16, 52, 224, 18, 0, '#3d6fb4'),
    ('rect', 200, 40, 18, 18, 4, '#e8eef8'),
    ('rect', 174, 40, 18, 18, 4, '#9fbbe3'),
]
# the dotted design grid
for gy in range(84, 222, 16):
    for gx in range(28, 234, 16):
        SHAPES.append(('rect', gx, gy, 3, 3, 0, '#8794a8'))
SHAPES += [
    # the placed button
    ('rect', 52, 104, 124, 58, 9, '#55657c'),
    ('rect', 55, 107, 118, 52, 7, '#ffffff'),
    ('rect', 78, 127, 72, 10, 4, '#b8c4d6'),
]
# the grab squares on the button's corners and edge middles
for cx in (52, 114, 176):
    for cy in (104, 133, 162):
        if (cx, cy) != (114, 133):
            SHAPES.append(('rect', cx - 7, cy - 7, 14, 14, 0, '#111820'))
SHAPES += [
    # the pointer, outlined
    ('poly', [(146, 144), (146, 224), (166, 204), (180, 234), (198, 226), (184, 197), (212, 196)], '#ffffff'),
    ('poly', [(152, 158), (152, 210), (167, 195), (182, 226), (190, 222), (175, 191), (197, 190)], '#14202e'),
]


def hex_colour(c):
    return tuple(int(c[i:i + 2], 16) for i in (1, 3, 5))


def write_svg(path):
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">',
           '  <title>Form designer</title>']
    for s in SHAPES:
        if s[0] == 'rect':
            _, x, y, w, h, r, c = s
            rr = f' rx="{r}"' if r else ''
            out.append(f'  <rect x="{x}" y="{y}" width="{w}" height="{h}"{rr} fill="{c}"/>')
        else:
            pts = ' '.join(f'{x},{y}' for x, y in s[1])
            out.append(f'  <polygon points="{pts}" fill="{s[2]}"/>')
    out.append('</svg>')
    with open(path, 'w') as f:
        f.write('\n'.join(out) + '\n')


def inside_rect(px, py, x, y, w, h, r):
    if px < x or py < y or px >= x + w or py >= y + h:
        return False
    if not r:
        return True
    # rounded corners: outside the corner circle means outside
    cx = min(max(px, x + r), x + w - r)
    cy = min(max(py, y + r), y + h - r)
    return (px - cx) ** 2 + (py - cy) ** 2 <= r * r


def inside_poly(px, py, pts):
    hit = False
    j = len(pts) - 1
    for i in range(len(pts)):
        xi, yi = pts[i]
        xj, yj = pts[j]
        if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
            hit = not hit
        j = i
    return hit


def bounds(s):
    if s[0] == 'rect':
        return s[1], s[2], s[1] + s[3], s[2] + s[4]
    xs = [p[0] for p in s[1]]
    ys = [p[1] for p in s[1]]
    return min(xs), min(ys), max(xs), max(ys)


def write_png(path, n=4):
    # premultiplied RGBA accumulator per pixel
    acc = [[0.0, 0.0, 0.0, 0.0] for _ in range(SIZE * SIZE)]
    offsets = [(i + 0.5) / n for i in range(n)]
    weight = 1.0 / (n * n)
    for s in SHAPES:
        colour = hex_colour(s[-1])
        x0, y0, x1, y1 = bounds(s)
        for py in range(max(0, int(y0)), min(SIZE, int(y1) + 1)):
            for px in range(max(0, int(x0)), min(SIZE, int(x1) + 1)):
                cover = 0
                for oy in offsets:
                    for ox in offsets:
                        sx, sy = px + ox, py + oy
                        if s[0] == 'rect':
                            cover += inside_rect(sx, sy, *s[1:6])
                        else:
                            cover += inside_poly(sx, sy, s[1])
                if not cover:
                    continue
                a = cover * weight
                p = acc[py * SIZE + px]
                for k in range(3):
                    p[k] = colour[k] * a + p[k] * (1 - a)
                p[3] = a + p[3] * (1 - a)
    raw = bytearray()
    for y in range(SIZE):
        raw.append(0)
        for x in range(SIZE):
            r, g, b, a = acc[y * SIZE + x]
            if a > 0:
                raw += bytes((round(r / a), round(g / a), round(b / a), round(a * 255)))
            else:
                raw += bytes(4)

    def chunk(kind, data):
        c = struct.pack('>I', len(data)) + kind + data
        return c + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)

    png = b'\x89PNG\r\n\x1a\n'
    png += chunk(b'IHDR', struct.pack('>IIBBBBB', SIZE, SIZE, 8, 6, 0, 0, 0))
    png += chunk(b'IDAT', zlib.compress(bytes(raw), 9))
    png += chunk(b'IEND', b'')
    with open(path, 'wb') as f:
        f.write(png)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', 'resources', 'icons')
    os.makedirs(out, exist_ok=True)
    write_svg(os.path.join(out, 'formdesigner.svg'))
    write_png(os.path.join(out, 'formdesigner.png'))


if __name__ == '__main__':
    main()
