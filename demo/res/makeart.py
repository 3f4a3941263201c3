#!/usr/bin/env python3
"""Draws the demonstration program's pictures and writes them next to this script:

  pvldemo.ico   icon 1: the program's icon, also the launcher icons and the tab graphics
  pvltree.ico   icon 130: the tree control product on the Other Products page
  pvlcolor.ico  icon 143: the colour and decoration controls product on the same page
  tabpic.bmp    bitmap 131: the small graphic on the first tab of the sample controls

The files are committed; run this again only after changing a picture.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "res", "tools"))
from bmpwriter import PELS_PER_METRE_72DPI, write_bmp24, write_ico32  # noqa: E402

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
GRAY = (128, 128, 128)
SILVER = (192, 192, 192)
BLUE = (0, 0, 255)
NAVY = (0, 0, 128)
GREEN = (0, 160, 0)
LIME = (0, 255, 0)
YELLOW = (255, 255, 0)
RED = (255, 0, 0)
CYAN = (0, 255, 255)
TEAL = (0, 128, 128)


class Canvas:
    """A tiny raster: None is a transparent pixel, else an (r, g, b) tuple."""

    def __init__(self, size, fill=None):
        self.size = size
        self.px = [[fill] * size for _ in range(size)]

    def put(self, x, y, c):
        if 0 <= x < self.size and 0 <= y < self.size:
            self.px[y][x] = c

    def fill(self, x0, y0, x1, y1, c):
        """Fills the rectangle whose corners (inclusive) are given."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, c)

    def frame(self, x0, y0, x1, y1, c):
        self.hline(x0, x1, y0, c)
        self.hline(x0, x1, y1, c)
        self.vline(x0, y0, y1, c)
        self.vline(x1, y0, y1, c)

    def box(self, x0, y0, x1, y1, inside, border=BLACK):
        self.fill(x0, y0, x1, y1, inside)
        self.frame(x0, y0, x1, y1, border)

    def hline(self, x0, x1, y, c):
        for x in range(min(x0, x1), max(x0, x1) + 1):
            self.put(x, y, c)

    def vline(self, x, y0, y1, c):
        for y in range(min(y0, y1), max(y0, y1) + 1):
            self.put(x, y, c)


def scaler(size):
    """Maps a coordinate of the 32-pixel design onto an image of the given size."""
    return lambda v: int(round(v * size / 32.0))


def tab_card(size):
    """Icon 1: a white card with three coloured tabs along its top and lines of text."""
    c = Canvas(size)
    sc = scaler(size)
    tabs = [(2, 11, BLUE), (11, 20, LIME), (20, 29, YELLOW)]
    # Back tabs first, then the card, then the front (blue) tab joined to the card.
    for x0, x1, col in tabs[1:]:
        c.box(sc(x0), sc(4), sc(x1), sc(11), col)
    c.box(sc(1), sc(10), sc(30), sc(30), WHITE)
    x0, x1, col = tabs[0]
    c.box(sc(x0), sc(3), sc(x1), sc(11), col)
    c.hline(sc(x0) + 1, sc(x1) - 1, sc(11), WHITE)   # the front tab opens into the card
    for y in (15, 19, 23, 27):
        if sc(y) < sc(30):
            c.hline(sc(5), sc(25) if y != 27 else sc(17), sc(y), NAVY)
    c.vline(sc(30) + 1, sc(11), sc(30) + 1, GRAY)
    c.hline(sc(2), sc(30) + 1, sc(30) + 1, GRAY)
    return c


def tree_icon(size):
    """Icon 130: an outline of nodes joined by dotted lines on a white sheet."""
    c = Canvas(size)
    sc = scaler(size)
    c.box(sc(2), sc(1), sc(29), sc(30), WHITE)
    rows = [(0, 4), (1, 10), (2, 16), (1, 22), (2, 27)]
    for level, y in rows:
        x = sc(5 + 7 * level)
        if level:
            px = sc(5 + 7 * (level - 1)) + sc(2)
            for xx in range(px, x):
                if (xx + sc(y)) % 2 == 0:
                    c.put(xx, sc(y) + sc(1), GRAY)
        c.box(x, sc(y) - sc(1), x + max(sc(4), 2), sc(y) + sc(3) - 1, GREEN if level == 0 else BLUE)
        c.hline(x + max(sc(4), 2) + sc(2), sc(27), sc(y) + sc(1), NAVY)
    # Vertical joins from each parent down to its children.
    for x_parent, y0, y1 in ((5, 7, 23), (12, 13, 16), (12, 25, 27)):
        x = sc(x_parent) + sc(2)
        for yy in range(sc(y0), sc(y1) + 2):
            if yy % 2 == 0:
                c.put(x, yy, GRAY)
    return c


def color_icon(size):
    """Icon 143: four colour swatches above a combo box with its drop-down arrow."""
    c = Canvas(size)
    sc = scaler(size)
    swatches = [(2, 2, RED), (16, 2, LIME), (2, 12, BLUE), (16, 12, YELLOW)]
    for x, y, col in swatches:
        c.box(sc(x), sc(y), sc(x + 13), sc(y + 9), col)
    c.box(sc(1), sc(23), sc(30), sc(30), WHITE)
    c.fill(sc(3), sc(25), sc(19), sc(28), CYAN)
    c.frame(sc(3), sc(25), sc(19), sc(28), BLACK)
    c.box(sc(22), sc(23), sc(30), sc(30), SILVER)
    for i in range(max(sc(3), 2)):
        c.hline(sc(26) - max(sc(3), 2) + 1 + i, sc(26) + max(sc(3), 2) - 1 - i, sc(25) + i, BLACK)
    return c


def tab_picture():
    """Bitmap 131: a page with a folded corner, a blue title bar and two lines, on silver."""
    c = Canvas(16, SILVER)
    c.fill(3, 2, 12, 13, WHITE)
    c.frame(2, 1, 13, 14, BLACK)
    for i in range(4):                      # the corner folded down along the diagonal
        c.hline(10 + i + 1, 13, 1 + i, SILVER)
        c.put(10 + i, 1 + i, BLACK)
        c.vline(10, 1 + i, 4, BLACK)
        c.hline(10 + i, 13, 4, BLACK)
    c.fill(11, 3, 11, 3, GRAY)
    c.put(11, 2, BLACK)
    c.fill(4, 6, 11, 7, BLUE)
    c.hline(4, 11, 9, RED)
    c.hline(4, 11, 11, TEAL)
    return c


def opaque_rows(canvas):
    """The canvas's rows with the transparent pixels in the dialog face colour."""
    return [[p or SILVER for p in row] for row in canvas.px]


def main():
    write_ico32(os.path.join(HERE, "pvldemo.ico"), [tab_card(32).px, tab_card(16).px])
    write_ico32(os.path.join(HERE, "pvltree.ico"), [tree_icon(32).px, tree_icon(16).px])
    write_ico32(os.path.join(HERE, "pvlcolor.ico"), [color_icon(32).px, color_icon(16).px])
    write_bmp24(os.path.join(HERE, "tabpic.bmp"), opaque_rows(tab_picture()), PELS_PER_METRE_72DPI)


if __name__ == "__main__":
    main()
