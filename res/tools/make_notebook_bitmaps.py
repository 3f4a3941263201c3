#!/usr/bin/env python3
"""Draws the binding bands of the notebook tab styles as 16-colour .bmp files.

Each band shows the edge of the top page where the binding passes through it: a spiral of wire
coils, or the three rings of a ring binder and the plain edge between them. The page edge is a
border line with a highlight line inside, and the end pieces carry the page's side lines (border
and highlight on the left or top end, shadow and border on the right or bottom end), so that
they meet the frame lines of the cards drawn below the band. Pixel (0, 0) is the key colour,
which the tab control replaces with its background; the page inside the edge is key colour too.
The first bitmap of each pair is for dialogs (white highlight), the second for other windows
(gray highlight, like the tab control's own pens there).

  resource  file                   size     pieces
  32702/04  pvlspiralh[n].bmp      32 x 36  left end 0-1, tile 2-29 (two coils), right end 30-31
  32703/05  pvlspiralv[n].bmp      36 x 35  top end 0-1, tile 2-32 (two coils), bottom end 33-34
  32706/10  pvlringh[n].bmp        34 x 37  left end 0-1, ring 2-31, right end 32-33
  32708/12  pvlstriph[n].bmp       34 x 37  the plain edge, tiled
  32707/11  pvlringv[n].bmp        37 x 31  top end 0-1, ring 2-28, bottom end 29-30
  32709/13  pvlstripv[n].bmp       37 x 31  the plain edge, tiled

The bands along the left are the bands along the top turned a quarter (x and y exchanged).

Run from anywhere: python3 res/tools/make_notebook_bitmaps.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bmpwriter import PELS_PER_METRE_72DPI, write_bmp16  # noqa: E402

BLACK, GRAY, SILVER, WHITE, KEY = 0, 8, 7, 15, 13   # indexes into the VGA palette

# Row of the page's top edge in a band along the top (column in a band along the left).
SPIRAL_EDGE = 18
RING_EDGE = 19


def blank(width, height):
    return [[KEY] * width for _ in range(height)]


def page_edge(pixels, edge, light, first, last, left_end, right_end):
    """The page's edge line and the highlight inside it, from column first to last; a left end
    adds the page's left side (border, highlight), a right end its right side (shadow, border)."""
    height = len(pixels)
    for x in range(first, last + 1):
        pixels[edge][x] = BLACK
        pixels[edge + 1][x] = light
    if left_end:
        for y in range(edge, height):
            pixels[y][first] = BLACK
            if y > edge:
                pixels[y][first + 1] = light
    if right_end:
        for y in range(edge, height):
            pixels[y][last] = BLACK
            if y > edge + 1:
                pixels[y][last - 1] = GRAY


def hole(pixels, cx, cy, rx, ry):
    """A punched hole: black inside a gray rim."""
    for y in range(cy - ry - 1, cy + ry + 2):
        for x in range(cx - rx - 1, cx + rx + 2):
            v = ((x - cx) / (rx + 0.5)) ** 2 + ((y - cy) / (ry + 0.5)) ** 2
            if v <= 1.0:
                pixels[y][x] = BLACK
            elif v <= 1.8 and pixels[y][x] == KEY:
                pixels[y][x] = GRAY


def loop(pixels, cx, top, bottom, rx, edge, light):
    """A wire loop from above the page down into a hole at the bottom: its left half runs in
    front of the page, its right half behind it, hidden below the edge. The wire is a light
    body 2 pixels wide, outlined in black."""
    cy = (top + bottom) / 2
    ry = (bottom - top) / 2
    points = []
    for k in range(720):
        t = 2 * math.pi * k / 720
        x, y = cx + rx * math.cos(t), cy - ry * math.sin(t)
        if y > edge + 1 and x > cx:
            continue   # behind the page
        points.append((x, y))
    height, width = len(pixels), len(pixels[0])
    for py in range(max(0, top - 3), min(height, bottom + 3)):
        for px in range(max(0, int(cx - rx) - 3), min(width, int(cx + rx) + 4)):
            d = min(math.hypot(px - x, py - y) for x, y in points)
            if d <= 0.75:
                pixels[py][px] = light
            elif d <= 1.6:
                pixels[py][px] = BLACK


def spiral_band(light):
    """32 x 36: the page's top edge with two wire coils in the tile (columns 2 to 29)."""
    pixels = blank(32, 36)
    page_edge(pixels, SPIRAL_EDGE, light, 0, 31, True, True)
    for cx in (9, 23):   # the middle of each 14-pixel half of the tile
        hole(pixels, cx, SPIRAL_EDGE + 7, 1, 1)
        loop(pixels, cx, 3, SPIRAL_EDGE + 6, 4, SPIRAL_EDGE, light)
    return pixels


def ring_band(light):
    """34 x 37: the page's top edge with one ring through it (columns 2 to 31)."""
    pixels = blank(34, 37)
    page_edge(pixels, RING_EDGE, light, 0, 33, True, True)
    hole(pixels, 16, RING_EDGE + 9, 2, 2)
    loop(pixels, 16, 3, RING_EDGE + 8, 10, RING_EDGE, light)
    return pixels


def strip_band(light):
    """34 x 37: the plain top edge of the page between the rings."""
    pixels = blank(34, 37)
    page_edge(pixels, RING_EDGE, light, 0, 33, False, False)
    return pixels


def turned(pixels):
    """The band along the top turned into a band along the left (x and y exchanged)."""
    return [list(column) for column in zip(*pixels)]


def spiral_band_left(light):
    """36 x 35: the page's left edge with two coils in the tile (rows 2 to 32)."""
    pixels = blank(35, 36)   # built along the top, 35 long, then turned
    page_edge(pixels, SPIRAL_EDGE, light, 0, 34, True, True)
    for cx in (9, 25):
        hole(pixels, cx, SPIRAL_EDGE + 7, 1, 1)
        loop(pixels, cx, 3, SPIRAL_EDGE + 6, 4, SPIRAL_EDGE, light)
    return turned(pixels)


def ring_band_left(light):
    """37 x 31: the page's left edge with one ring through it (rows 2 to 28)."""
    pixels = blank(31, 37)
    page_edge(pixels, RING_EDGE, light, 0, 30, True, True)
    hole(pixels, 15, RING_EDGE + 9, 2, 2)
    loop(pixels, 15, 3, RING_EDGE + 8, 9, RING_EDGE, light)
    return turned(pixels)


def strip_band_left(light):
    pixels = blank(31, 37)
    page_edge(pixels, RING_EDGE, light, 0, 30, False, False)
    return turned(pixels)


BANDS = [
    ('pvlspiralh', spiral_band),
    ('pvlspiralv', spiral_band_left),
    ('pvlringh', ring_band),
    ('pvlstriph', strip_band),
    ('pvlringv', ring_band_left),
    ('pvlstripv', strip_band_left),
]

if __name__ == '__main__':
    res = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    for name, draw in BANDS:
        write_bmp16(os.path.join(res, name + '.bmp'), draw(WHITE), pels_per_metre=PELS_PER_METRE_72DPI)     # in dialogs
        write_bmp16(os.path.join(res, name + 'n.bmp'), draw(GRAY), pels_per_metre=PELS_PER_METRE_72DPI)     # elsewhere
