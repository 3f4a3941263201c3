#!/usr/bin/env python3
"""Draws the decoration controls' bitmaps into res/decor/: the twenty bullets (12 x 12, 24 bits,
each image's top-left pixel the magenta key that the bullet control replaces by its background)
and the placeholder picture that the bitmap decoration shows in a dialog editor (96 x 64: a
folder of tabbed pages). Run it again after changing a drawing; the files are committed."""
import os
import sys

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'res', 'decor')
sys.path.insert(0, os.path.join(OUT, '..', 'tools'))
from bmpwriter import write_bmp24  # noqa: E402

KEY = (255, 0, 255)
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
GREY = (128, 128, 128)
SILVER = (192, 192, 192)
RED = (224, 0, 0)
GREEN = (0, 160, 0)
BLUE = (0, 0, 224)
YELLOW = (240, 208, 0)
TEAL = (0, 128, 128)
NAVY = (0, 0, 128)

SIZE = 12


def blank(w, h, colour):
    return [[colour] * w for _ in range(h)]


def inside_circle(x, y, cx, cy, r2):
    return (2 * x + 1 - 2 * cx) ** 2 + (2 * y + 1 - 2 * cy) ** 2 <= 4 * r2


def ball(colour):
    """A filled disc with a dark rim and a highlight at the upper left."""
    img = blank(SIZE, SIZE, KEY)
    for y in range(SIZE):
        for x in range(SIZE):
            if inside_circle(x, y, 6, 6, 25):
                img[y][x] = colour if inside_circle(x, y, 6, 6, 16) else BLACK
    img[4][4] = img[4][5] = img[5][4] = WHITE
    return img


def ring(colour):
    img = blank(SIZE, SIZE, KEY)
    for y in range(SIZE):
        for x in range(SIZE):
            if inside_circle(x, y, 6, 6, 25) and not inside_circle(x, y, 6, 6, 9):
                img[y][x] = colour
    return img


def square(colour):
    img = blank(SIZE, SIZE, KEY)
    for y in range(2, 10):
        for x in range(2, 10):
            edge = y in (2, 9) or x in (2, 9)
            img[y][x] = BLACK if edge else colour
    img[3][3] = img[3][4] = img[4][3] = WHITE
    return img


def diamond(colour):
    img = blank(SIZE, SIZE, KEY)
    for y in range(SIZE):
        for x in range(SIZE):
            d = abs(2 * x + 1 - 12) + abs(2 * y + 1 - 12)
            if d <= 10:
                img[y][x] = BLACK if d >= 9 else colour
    return img


def arrow(colour):
    """A triangle pointing right."""
    img = blank(SIZE, SIZE, KEY)
    for y in range(1, 11):
        reach = 2 + (5 - abs(2 * y - 11) // 2) * 2 - 1
        for x in range(2, min(reach + 1, 11)):
            img[y][x] = colour
    return img


def check(colour):
    img = blank(SIZE, SIZE, KEY)
    points = [(1, 6), (2, 7), (3, 8), (4, 9), (5, 8), (6, 7), (7, 6), (8, 5), (9, 4), (10, 3)]
    for x, y in points:
        for dy in (0, 1):
            img[y + dy][x] = colour
    return img


def star(colour):
    img = blank(SIZE, SIZE, KEY)
    for d in range(-5, 6):
        img[6][6 + d] = colour
        img[6 + d][6] = colour
    for d in range(-3, 4):
        img[6 + d][6 + d] = colour
        img[6 + d][6 - d] = colour
    return img


def dash(colour):
    img = blank(SIZE, SIZE, KEY)
    for y in (5, 6):
        for x in range(1, 11):
            img[y][x] = colour
    return img


BULLETS = [ball(RED), ball(GREEN), ball(BLUE), ball(YELLOW),
           square(RED), square(GREEN), square(BLUE), square(YELLOW),
           diamond(RED), diamond(GREEN), diamond(BLUE), diamond(YELLOW),
           arrow(BLACK), arrow(RED), arrow(BLUE), check(GREEN),
           star(NAVY), ring(BLUE), ring(RED), dash(BLACK)]


def sample():
    """A folder of tabbed pages: three tabs on top, the front page with lines of text."""
    w, h = 96, 64
    img = blank(w, h, TEAL)

    def box(left, top, right, bottom, fill, frame=BLACK):
        for y in range(top, bottom):
            for x in range(left, right):
                edge = y in (top, bottom - 1) or x in (left, right - 1)
                img[y][x] = frame if edge else fill

    box(8, 16, 88, 58, SILVER)
    for i, left in enumerate((10, 36, 62)):
        box(left, 8, left + 24, 17, WHITE if i == 0 else SILVER)
    for x in range(11, 33):   # the front tab opens into its page
        img[16][x] = WHITE
    box(9, 17, 87, 57, WHITE, WHITE)
    for row, length in ((24, 56), (30, 64), (36, 48), (42, 60), (48, 36)):
        for x in range(16, 16 + length):
            img[row][x] = NAVY if x < 16 + length // 3 else GREY
    for x in range(8, 88):    # a shadow under the folder
        img[58][x] = BLACK
    return img


def main():
    os.makedirs(OUT, exist_ok=True)
    for kind, img in enumerate(BULLETS):
        write_bmp24(os.path.join(OUT, 'bullet%02d.bmp' % kind), img)
    write_bmp24(os.path.join(OUT, 'sample.bmp'), sample())


if __name__ == '__main__':
    main()
