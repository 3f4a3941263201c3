#!/usr/bin/env python3
"""Draws the Tabs page's pictures and writes them next to this script:

  tabs_enabled.bmp   bitmap 122: a ticked check box (13 x 11), the cell of an enabled tab
  tabs_disabled.bmp  bitmap 123: an empty, greyed check box (13 x 11), a disabled tab
  tabs_drag.cur      cursor 126: the arrow with a small tab card, shown while a row is dragged

The files are committed; run this again only after changing a picture.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "res", "tools"))
from bmpwriter import write_bmp24, write_cursor32  # noqa: E402

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
GRAY = (128, 128, 128)
SILVER = (192, 192, 192)


def check_box(ticked):
    # A sunken 11 x 11 box on the left, one blank column either side of it.
    px = [[WHITE] * 13 for _ in range(11)]
    face = WHITE if ticked else SILVER
    for y in range(11):
        for x in range(1, 12):
            px[y][x] = face
    for x in range(1, 12):
        px[0][x] = GRAY
        px[10][x] = WHITE
    for y in range(11):
        px[y][1] = GRAY
        px[y][11] = WHITE
    for x in range(2, 11):
        px[1][x] = BLACK
    for y in range(1, 10):
        px[y][2] = BLACK
    px[0][0] = px[10][0] = WHITE
    if ticked:
        tick = [(3, 5), (3, 6), (3, 7), (4, 6), (4, 7), (4, 8), (5, 7), (5, 8), (5, 9),
                (6, 6), (6, 7), (6, 8), (7, 5), (7, 6), (7, 7), (8, 4), (8, 5), (8, 6),
                (9, 3), (9, 4), (9, 5)]
        for (x, y) in tick:
            px[y][x] = BLACK
    return px


ARROW = [
    ".",
    "..",
    ".#.",
    ".##.",
    ".###.",
    ".####.",
    ".#####.",
    ".######.",
    ".#######.",
    ".########.",
    ".#####.....",
    ".##.##.",
    ".#. .##.",
    "..  .##.",
    ".    .##.",
    "     .##.",
    "      ..",
]


def drag_shape():
    rows = [list(r.ljust(32)) for r in ARROW] + [[' '] * 32 for _ in range(32 - len(ARROW))]
    # A tab card under the arrow: rounded top, open bottom edge.
    for x in range(12, 24):
        rows[18][x] = '.'
    for y in range(19, 27):
        rows[y][10] = '.'
        rows[y][25] = '.'
        for x in range(11, 25):
            rows[y][x] = '#'
    rows[18][11] = rows[18][24] = ' '
    rows[19][11] = rows[19][24] = '.'
    for x in range(10, 26):
        rows[27][x] = '.'
    return [''.join(r) for r in rows]


def main():
    write_bmp24(os.path.join(HERE, "tabs_enabled.bmp"), check_box(True))
    write_bmp24(os.path.join(HERE, "tabs_disabled.bmp"), check_box(False))
    write_cursor32(os.path.join(HERE, "tabs_drag.cur"), drag_shape(), (0, 0), '#')


if __name__ == "__main__":
    main()
