#!/usr/bin/python3
"""Draws the bathroom's pictures into assets/Sprites/Kupatilo/ (PNG, RGBA),
with the helpers of generate.py:

  Ruka     the hint hand: a white glove pointing down at what to tap or take
  WCZnak   the toilet door's sign: a round plate with a sitting cat on it
  Novcic   the coin that jumps up when a wash pays

Same pictures on every run; rerun after changing a drawing. Needs Pillow."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generate import INK, WHITE, Canvas, ellipse, line, poly, rrect, shape, union  # noqa: E402

GLOVE = (255, 255, 255, 255)
CUFF = (240, 200, 80, 255)


def hand():
    c = Canvas(96, 128)
    # Pointing down: the finger at the bottom, the fist and cuff above.
    finger = rrect(38, 58, 58, 124, 10)
    fist = rrect(20, 22, 78, 78, 20)
    shape(c, union(finger, fist), GLOVE, width=3.5)
    shape(c, rrect(24, 4, 74, 26, 8), CUFF, width=3.5)
    for x in (30, 44, 58):
        line(c, [(x, 58), (x + 6, 72)], INK, 2.2)
    return c


def toilet_sign():
    c = Canvas(128, 128)
    shape(c, ellipse(64, 64, 58), (70, 140, 210, 255), width=4)
    shape(c, ellipse(64, 64, 50), (90, 165, 230, 255), outline=None)
    # A sitting cat in white: body, head, ears, tail.
    cat = union(ellipse(64, 84, 22, 20), ellipse(64, 50, 17, 15),
                poly([(49, 44), (52, 26), (61, 38)]), poly([(79, 44), (76, 26), (67, 38)]))
    shape(c, cat, WHITE, outline=None)
    line(c, [(84, 96), (98, 92), (100, 78)], WHITE, 6)
    return c


def coin():
    c = Canvas(96, 96)
    shape(c, ellipse(48, 48, 42), (230, 170, 40, 255), width=3.5)
    shape(c, ellipse(48, 48, 31), (255, 210, 70, 255), outline=(200, 140, 30, 255), width=2.5)
    line(c, [(48, 30), (48, 66)], (200, 140, 30, 255), 7)
    return c


def main():
    for name, draw in (("Ruka", hand), ("WCZnak", toilet_sign), ("Novcic", coin)):
        draw().save("Kupatilo", name)


if __name__ == "__main__":
    main()
