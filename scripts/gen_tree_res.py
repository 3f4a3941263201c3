#!/usr/bin/env python3
"""Draws the tree control's resources into res/: the button bitmap (48 x 11, 16 colours: a plus
box, a minus box and both pressed in, each image's top-left pixel the transparent background)
and the three cursors (dragging outside the tree, dragging inside it, over a column border).
Run it again after changing a drawing; the files are committed."""
import os
import sys

RES = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'res')
sys.path.insert(0, os.path.join(RES, 'tools'))
from bmpwriter import write_bmp16, write_cursor32  # noqa: E402

# Indexes into the VGA palette.
BLACK, GREY, SILVER, MAGENTA, WHITE = 0, 8, 7, 13, 15

IMAGE_W, IMAGE_H = 12, 11


def button_image(minus, pressed):
    """One 12 x 11 image: a 9 x 9 box with a plus or a minus, on the transparent colour."""
    img = [[MAGENTA] * IMAGE_W for _ in range(IMAGE_H)]
    left, top, size = 1, 1, 9
    inside = SILVER if pressed else WHITE
    for y in range(top, top + size):
        for x in range(left, left + size):
            edge = y in (top, top + size - 1) or x in (left, left + size - 1)
            img[y][x] = GREY if edge else inside
    off = 1 if pressed else 0
    cx, cy = left + size // 2 + off, top + size // 2 + off
    for d in range(-2, 3):
        img[cy][cx + d] = BLACK
        if not minus:
            img[cy + d][cx] = BLACK
    return img


def write_bitmap(path):
    images = [button_image(False, False), button_image(True, False),
              button_image(False, True), button_image(True, True)]
    rows = [sum((img[y] for img in images), []) for y in range(IMAGE_H)]
    write_bmp16(path, rows, important=16)


# Cursors: 32 x 32 monochrome; '#' black, '.' white, ' ' transparent.
ARROW = [
    "#",
    "##",
    "#.#",
    "#..#",
    "#...#",
    "#....#",
    "#.....#",
    "#......#",
    "#.......#",
    "#........#",
    "#.....#####",
    "#..#..#",
    "#.# #..#",
    "##  #..#",
    "#    #..#",
    "     #..#",
    "      ##",
]


def with_box(shape, crossed):
    """The arrow with a small page box below right; crossed: a 'no drop here' page."""
    rows = [list(r.ljust(32)) for r in shape] + [list(' ' * 32) for _ in range(32 - len(shape))]
    x0, y0, w, h = 9, 17, 11, 9
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            edge = y in (y0, y0 + h - 1) or x in (x0, x0 + w - 1)
            rows[y][x] = '#' if edge else '.'
    if crossed:
        for d in range(1, h - 1):
            rows[y0 + d][x0 + 1 + d] = '#'
            rows[y0 + d][x0 + w - 2 - d] = '#'
    return [''.join(r) for r in rows]


def column_size_shape():
    rows = [list(' ' * 32) for _ in range(32)]
    cx, cy = 15, 15
    for y in range(cy - 8, cy + 9):
        rows[y][cx - 1] = '#'
        rows[y][cx + 1] = '#'
        rows[y][cx] = '.'
    for x in range(cx - 9, cx + 10):
        if abs(x - cx) > 1:
            rows[cy][x] = '#'
    for d in range(1, 4):
        rows[cy - d][cx - 9 + d] = '#'
        rows[cy + d][cx - 9 + d] = '#'
        rows[cy - d][cx + 9 - d] = '#'
        rows[cy + d][cx + 9 - d] = '#'
    return [''.join(r) for r in rows], (cx, cy)


def main():
    write_bitmap(os.path.join(RES, 'pvltree_buttons.bmp'))
    write_cursor32(os.path.join(RES, 'pvltree_dragout.cur'), with_box(ARROW, True), (0, 0), '.')
    write_cursor32(os.path.join(RES, 'pvltree_dragin.cur'), with_box(ARROW, False), (0, 0), '.')
    shape, hot = column_size_shape()
    write_cursor32(os.path.join(RES, 'pvltree_colsize.cur'), shape, hot, '.')


if __name__ == '__main__':
    main()
