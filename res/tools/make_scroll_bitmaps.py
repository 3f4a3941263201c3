#!/usr/bin/env python3
"""Draws the scroll-arrow bitmaps of the tab library as 16-colour .bmp files.

pvlscrollh.bmp (resource 32700): a left and a right arrow side by side.
pvlscrollv.bmp (resource 32701): an up and a down arrow side by side.
The first half of each points towards the first tab. Pixel (0, 0) is the background, which the
buttons replace with the button face; the arrows are solid black.

Run from anywhere: python3 res/tools/make_scroll_bitmaps.py
"""
import os

from bmpwriter import PELS_PER_METRE_72DPI, write_bmp16

BACK, ARROW = 7, 0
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


if __name__ == '__main__':
    here = os.path.dirname(os.path.abspath(__file__))
    res = os.path.dirname(here)
    long_side, short_side = HALF_LONG, DEPTH + 4
    write_bmp16(os.path.join(res, 'pvlscrollh.bmp'),
                side_by_side(triangle(short_side, long_side, 'left'), triangle(short_side, long_side, 'right')),
                pels_per_metre=PELS_PER_METRE_72DPI)
    write_bmp16(os.path.join(res, 'pvlscrollv.bmp'),
                side_by_side(triangle(long_side, short_side, 'up'), triangle(long_side, short_side, 'down')),
                pels_per_metre=PELS_PER_METRE_72DPI)
