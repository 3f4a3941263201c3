#!/usr/bin/env python3
"""Draws logo.bmp next to this script: bitmap 132, the picture the style gallery tiles (brick
pattern, embossed) behind its controls. The top-left pixel's colour is the background; every
other colour is the drawing, of which only the edges show once embossed.

The file is committed; run this again only after changing the picture.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "res", "tools"))
from bmpwriter import write_bmp24  # noqa: E402

WIDTH, HEIGHT = 80, 56
BACK = (255, 255, 255)
INK = (0, 0, 0)


def main():
    px = [[BACK] * WIDTH for _ in range(HEIGHT)]

    def fill(x0, y0, x1, y1, colour=INK):
        for y in range(y0, y1):
            for x in range(x0, x1):
                px[y][x] = colour

    # A card with three tabs on top, the middle one in front: a sheet of a tabbed dialog.
    top = 14
    fill(8, top, 56, top + 24)
    fill(10, top - 6, 24, top)      # first tab
    fill(25, top - 9, 40, top)      # the current tab stands higher
    fill(41, top - 6, 54, top)      # third tab
    # The page is hollow, so that its inner edge embosses too, with three lines of "text".
    fill(10, top + 2, 54, top + 22, BACK)
    fill(27, top - 7, 38, top + 2, BACK)
    for i, y in enumerate((top + 6, top + 11, top + 16)):
        fill(15, y, 49 - 8 * i, y + 2)
    write_bmp24(os.path.join(HERE, "logo.bmp"), px)


if __name__ == "__main__":
    main()
