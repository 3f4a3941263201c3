#!/usr/bin/env python3
"""Draws the scroll-arrow bitmaps of the tab library as 16-colour .bmp files.

pvlscrollh.bmp (resource 32700): a left and a right arrow side by side.
pvlscrollv.bmp (resource 32701): an up and a down arrow side by side.
The first half of each points towards the first tab. Pixel (0, 0) is the background, which the
buttons replace with the button face; the arrows are solid black.

Run from anywhere: python3 res/tools/make_scroll_bitmaps.py
"""
import os
import struct

# The 16 colours of the standard VGA palette, as (r, g, b).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
    (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
    (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BACK, ARROW = 7, 0
DEPTH_BITS = 4     # 16 colours
DEPTH = 4          # columns (or rows) of the triangle, from its point to its base
HALF_LONG = 9      # extent of one half across the arrow's direction


def triangle(width, height, pointing):
    """One half: a solid triangle centred in width x height, pointing 'left', 'right', 'up' or 'down'."""
    pixels = [[BACK] * width for _ in range(height)]
    for step in range(DEPTH):
        reach = step  # each step from the point widens the arrow by one pixel on both sides
        if pointing in ('left', 'right'):
            start = (width - DEPTH) // 2
            x = start + step if pointing == 'left' else start + DEPTH - 1 - step
            mid = height // 2
            for y in range(mid - reach, mid + reach + 1):
                pixels[y][x] = ARROW
        else:
            start = (height - DEPTH) // 2
            y = start + step if pointing == 'up' else start + DEPTH - 1 - step
            mid = width // 2
            for x in range(mid - reach, mid + reach + 1):
                pixels[y][x] = ARROW
    return pixels


def side_by_side(a, b):
    return [ra + rb for ra, rb in zip(a, b)]


def write_bmp(path, pixels):
    height, width = len(pixels), len(pixels[0])
    stride = ((width * 4 + 31) // 32) * 4
    rows = []
    for row in reversed(pixels):  # bottom-up
        data = bytearray()
        for x in range(0, width, 2):
            hi = row[x]
            lo = row[x + 1] if x + 1 < width else 0
            data.append(hi << 4 | lo)
        data.extend(b'\0' * (stride - len(data)))
        rows.append(bytes(data))
    image = b''.join(rows)
    palette = b''.join(struct.pack('<BBBB', b, g, r, 0) for r, g, b in PALETTE)
    offset = 14 + 40 + len(palette)
    header = struct.pack('<2sIHHI', b'BM', offset + len(image), 0, 0, offset)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, DEPTH_BITS, 0, len(image), 2835, 2835, 16, 0)
    with open(path, 'wb') as f:
        f.write(header + info + palette + image)


if __name__ == '__main__':
    here = os.path.dirname(os.path.abspath(__file__))
    res = os.path.dirname(here)
    long_side, short_side = HALF_LONG, DEPTH + 4
    write_bmp(os.path.join(res, 'pvlscrollh.bmp'),
              side_by_side(triangle(short_side, long_side, 'left'), triangle(short_side, long_side, 'right')))
    write_bmp(os.path.join(res, 'pvlscrollv.bmp'),
              side_by_side(triangle(long_side, short_side, 'up'), triangle(long_side, short_side, 'down')))
