#!/usr/bin/env python3
"""Draws pvlwizard's pictures and writes them next to this script:

  pvlwizard.ico  icon 2: the program icon (a tab card with a magic wand)
  toolbar.bmp    bitmap 2: the nine 16 x 15 toolbar images (New, Open, Save, Print Preview,
                 Print, Cut, Copy, Paste, About)
  large.bmp      bitmap 127: the large sample graphic a designed tab can show (32 x 32)
  small.bmp      bitmap 128: the small sample graphic (10 x 10)
  sample.ico     icon 129: the sample icon a designed tab can show

The files are committed; run this again only after changing a picture.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "res", "tools"))
from bmpwriter import write_bmp24, write_ico32  # noqa: E402

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
GRAY = (128, 128, 128)
SILVER = (192, 192, 192)
BLUE = (0, 0, 255)
NAVY = (0, 0, 128)
GREEN = (0, 128, 0)
LIME = (0, 255, 0)
YELLOW = (255, 255, 0)
OLIVE = (128, 128, 0)
RED = (255, 0, 0)
MAROON = (128, 0, 0)
CYAN = (0, 255, 255)
TEAL = (0, 128, 128)


class Canvas:
    """A small raster: None is a transparent pixel, else an (r, g, b) tuple."""

    def __init__(self, width, height, fill=None):
        self.width, self.height = width, height
        self.px = [[fill] * width for _ in range(height)]

    def put(self, x, y, c):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.px[y][x] = c

    def fill(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, c)

    def frame(self, x0, y0, x1, y1, c):
        for x in range(x0, x1 + 1):
            self.put(x, y0, c)
            self.put(x, y1, c)
        for y in range(y0, y1 + 1):
            self.put(x0, y, c)
            self.put(x1, y, c)

    def box(self, x0, y0, x1, y1, inside, border=BLACK):
        self.fill(x0, y0, x1, y1, inside)
        self.frame(x0, y0, x1, y1, border)

    def line(self, x0, y0, x1, y1, c):
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(n + 1):
            self.put(x0 + round((x1 - x0) * i / n), y0 + round((y1 - y0) * i / n), c)

    def blit(self, other, dx, dy):
        for y in range(other.height):
            for x in range(other.width):
                if other.px[y][x] is not None:
                    self.put(dx + x, dy + y, other.px[y][x])


def program_icon(size):
    """Icon 2: a card with two tabs and a wand whose star sparkles over it."""
    s = lambda v: int(round(v * size / 32.0))
    c = Canvas(size, size)
    c.box(s(14), s(6), s(22), s(12), LIME)
    c.box(s(2), s(11), s(29), s(30), WHITE)
    c.box(s(3), s(5), s(13), s(12), BLUE)
    c.fill(s(3) + 1, s(11), s(13) - 1, s(11), WHITE)
    for y in (16, 20, 24):
        c.line(s(6), s(y), s(17), s(y), NAVY)
    c.line(s(14), s(28), s(26), s(16), BLACK)
    c.line(s(15), s(28), s(27), s(16), MAROON)
    cx, cy, r = s(27), s(13), max(s(4), 2)
    c.line(cx - r, cy, cx + r, cy, YELLOW)
    c.line(cx, cy - r, cx, cy + r, YELLOW)
    c.line(cx - r + 1, cy - r + 1, cx + r - 1, cy + r - 1, YELLOW)
    c.line(cx - r + 1, cy + r - 1, cx + r - 1, cy - r + 1, YELLOW)
    return c


def tool_new():
    c = Canvas(16, 15)
    c.box(3, 1, 12, 14, WHITE)
    c.line(10, 1, 12, 3, BLACK)
    c.fill(10, 1, 12, 1, None)
    c.put(11, 2, None)
    c.put(12, 2, None)
    c.line(10, 1, 10, 3, BLACK)
    c.line(10, 3, 12, 3, BLACK)
    c.line(11, 2, 11, 2, BLACK)
    c.put(12, 2, BLACK)
    c.put(11, 1, BLACK)
    return c


def tool_open():
    c = Canvas(16, 15)
    c.box(1, 4, 12, 13, YELLOW, OLIVE)
    c.box(1, 3, 5, 4, YELLOW, OLIVE)
    for i in range(5):
        c.line(3 + i, 13 - i, 14 + i - 4, 13 - i, OLIVE if i == 0 else YELLOW)
    c.line(3, 13, 7, 8, OLIVE)
    c.line(7, 8, 15, 8, OLIVE)
    c.line(15, 8, 11, 13, OLIVE)
    c.line(9, 1, 12, 1, BLACK)
    c.line(12, 1, 14, 3, BLACK)
    return c


def tool_save():
    c = Canvas(16, 15)
    c.box(1, 1, 14, 14, TEAL)
    c.box(4, 1, 11, 7, WHITE)
    c.box(4, 10, 11, 14, SILVER)
    c.fill(5, 11, 6, 13, BLACK)
    return c


def tool_preview():
    c = Canvas(16, 15)
    c.box(2, 1, 11, 14, WHITE)
    for y in (4, 6, 8):
        c.line(4, y, 9, y, GRAY)
    c.frame(8, 7, 13, 12, BLACK)
    c.fill(9, 8, 12, 11, CYAN)
    c.line(13, 12, 15, 14, BLACK)
    return c


def tool_print():
    c = Canvas(16, 15)
    c.box(4, 1, 11, 6, WHITE)
    c.box(1, 6, 14, 11, SILVER)
    c.put(12, 8, LIME)
    c.box(3, 10, 12, 14, WHITE)
    c.line(5, 12, 10, 12, BLACK)
    return c


def tool_cut():
    c = Canvas(16, 15)
    c.line(5, 1, 9, 9, BLACK)
    c.line(10, 1, 6, 9, BLACK)
    for (x, y) in ((4, 11), (10, 11)):
        c.frame(x - 2, y - 2, x + 2, y + 2, NAVY)
    return c


def tool_copy():
    c = Canvas(16, 15)
    c.box(1, 1, 8, 9, WHITE)
    c.box(6, 5, 14, 14, WHITE)
    for y in (8, 10, 12):
        c.line(8, y, 12, y, NAVY)
    return c


def tool_paste():
    c = Canvas(16, 15)
    c.box(1, 2, 10, 13, OLIVE)
    c.box(4, 1, 7, 3, SILVER)
    c.box(7, 6, 14, 14, WHITE)
    for y in (9, 11):
        c.line(9, y, 12, y, NAVY)
    return c


def tool_about():
    c = Canvas(16, 15)
    c.box(3, 1, 12, 13, YELLOW)
    c.fill(7, 3, 8, 4, BLUE)
    c.fill(7, 6, 8, 11, BLUE)
    c.line(6, 6, 6, 6, BLUE)
    c.line(6, 11, 9, 11, BLUE)
    return c


def large_bitmap():
    """Bitmap 127: a globe on a silver ground."""
    c = Canvas(32, 32, SILVER)
    for y in range(32):
        for x in range(32):
            dx, dy = x - 15.5, y - 15.5
            if dx * dx + dy * dy <= 14.5 * 14.5:
                land = (x * 7 + y * 3) % 23 < 9 and abs(dy) < 11
                c.put(x, y, GREEN if land else BLUE)
    for y in range(32):
        for x in range(32):
            d = ((x - 15.5) ** 2 + (y - 15.5) ** 2) ** 0.5
            if 14.0 <= d <= 15.0:
                c.put(x, y, NAVY)
    c.fill(9, 8, 11, 10, WHITE)
    return c


def small_bitmap():
    """Bitmap 128: a red diamond on silver."""
    c = Canvas(10, 10, SILVER)
    for y in range(10):
        half = 4 - abs(y - 4.5) + 0.5
        for x in range(10):
            if abs(x - 4.5) <= half:
                c.put(x, y, RED)
    c.put(3, 3, WHITE)
    return c


def sample_icon(size):
    """Icon 129: a yellow star with a black outline."""
    import math
    c = Canvas(size, size)
    cx = cy = (size - 1) / 2.0
    pts = []
    for i in range(10):
        r = (size / 2.0 - 1) if i % 2 == 0 else (size / 5.0)
        a = -math.pi / 2 + i * math.pi / 5
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))

    def inside(px, py):
        n, j, hit = len(pts), len(pts) - 1, False
        for i in range(n):
            xi, yi = pts[i]
            xj, yj = pts[j]
            if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
                hit = not hit
            j = i
        return hit

    for y in range(size):
        for x in range(size):
            if inside(x, y):
                c.put(x, y, YELLOW)
    for y in range(size):
        for x in range(size):
            if c.px[y][x] is not None and any(
                    not (0 <= x + dx < size and 0 <= y + dy < size) or c.px[y + dy][x + dx] is None
                    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                c.put(x, y, BLACK)
    return c


def opaque_rows(canvas, ground=SILVER):
    return [[p or ground for p in row] for row in canvas.px]


def main():
    write_ico32(os.path.join(HERE, "pvlwizard.ico"), [program_icon(32).px, program_icon(16).px])
    write_ico32(os.path.join(HERE, "sample.ico"), [sample_icon(32).px, sample_icon(16).px])
    tools = [tool_new(), tool_open(), tool_save(), tool_preview(), tool_print(), tool_cut(),
             tool_copy(), tool_paste(), tool_about()]
    strip = Canvas(16 * len(tools), 15, SILVER)
    for i, t in enumerate(tools):
        strip.blit(t, 16 * i, 0)
    write_bmp24(os.path.join(HERE, "toolbar.bmp"), opaque_rows(strip))
    write_bmp24(os.path.join(HERE, "large.bmp"), opaque_rows(large_bitmap()))
    write_bmp24(os.path.join(HERE, "small.bmp"), opaque_rows(small_bitmap()))


if __name__ == "__main__":
    main()
