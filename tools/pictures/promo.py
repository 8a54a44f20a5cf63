#!/usr/bin/python3
"""Draws the cross-promotion frame's pictures into assets/Sprites/CrossPromo/
(PNG, RGBA), with the helpers of generate.py: one app icon for each sister
app of the settings' crossPromoPackages, in their order (the frame's child k
shows picture k):

  0 Slagalice  puzzles: two jigsaw pieces fitting together
  1 Pekara     the bakery: a cupcake with a cherry
  2 Salon      the beauty salon: a lipstick and a mirror
  3 Doktor     the vet: a heart with a plaster cross
  4 Basta      the garden: a sunflower in a pot
  5 Muzika     music: two joined notes

Each icon carries a green play badge. Same pictures on every run; rerun
after changing a drawing. Needs Pillow (Debian: python3-pil)."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generate import (INK, WHITE, Canvas, dot, ellipse, line, poly, rrect, shape, union,  # noqa: E402
                      vertical_gradient, S)

N = 256  # the picture's side


def icon(top, bottom):
    c = Canvas(N, N)
    fill = vertical_gradient(c.img.size, top, bottom, S(10), S(246))
    shape(c, rrect(10, 10, 246, 246, 48), fill, width=5)
    return c


def badge(c):
    shape(c, ellipse(206, 206, 30), (76, 196, 90, 255), width=4)
    shape(c, poly([(196, 190), (222, 206), (196, 222)]), WHITE, outline=None)


def piece(cx, cy, s, colour, knob_right):
    """A jigsaw piece: a square with a knob on one side and one on top."""
    body = rrect(cx - s, cy - s, cx + s, cy + s, s * 0.2)
    kx = cx + s if knob_right else cx - s
    return union(body, ellipse(kx, cy, s * 0.36), ellipse(cx, cy - s, s * 0.36))


def puzzles():
    c = icon((180, 226, 255, 255), (90, 150, 236, 255))
    shape(c, piece(92, 132, 44, None, True), (255, 200, 70, 255), width=4)
    shape(c, piece(170, 132, 44, None, False), (240, 100, 120, 255), width=4)
    badge(c)
    return c


def bakery():
    c = icon((255, 232, 200, 255), (240, 170, 110, 255))
    shape(c, poly([(74, 126), (182, 126), (166, 206), (90, 206)]), (236, 160, 90, 255), width=4)
    for x in (102, 128, 154):
        line(c, [(x, 134), (x - 2 if x < 128 else x + 2 if x > 128 else x, 198)], (200, 120, 60, 255), 3)
    cream = union(ellipse(128, 112, 62, 26), ellipse(128, 90, 44, 24), ellipse(128, 70, 26, 18))
    shape(c, cream, (255, 214, 230, 255), width=4)
    shape(c, ellipse(132, 46, 13), (220, 40, 60, 255), width=3)
    line(c, [(134, 34), (146, 18)], INK, 3)
    for x, y in ((100, 100), (150, 96), (124, 80), (160, 114)):
        dot(c, x, y, 3.5, (120, 200, 240, 255))
    badge(c)
    return c


def salon():
    c = icon((255, 210, 236, 255), (220, 120, 200, 255))
    shape(c, ellipse(162, 108, 50, 62), (250, 236, 180, 255), width=5)
    shape(c, ellipse(162, 108, 38, 50), (200, 236, 255, 255), width=3)
    line(c, [(144, 82), (132, 104)], WHITE, 5)
    shape(c, rrect(66, 136, 106, 214, 6), (90, 80, 120, 255), width=4)
    shape(c, rrect(72, 100, 100, 140, 4), (250, 210, 80, 255), width=3)
    shape(c, poly([(74, 100), (74, 70), (98, 56), (98, 100)]), (220, 40, 90, 255), width=4)
    badge(c)
    return c


def doctor():
    c = icon((214, 246, 240, 255), (110, 200, 190, 255))
    heart = union(ellipse(98, 104, 40), ellipse(158, 104, 40), poly([(62, 120), (194, 120), (128, 206)]))
    shape(c, heart, (240, 90, 110, 255), width=5)
    shape(c, rrect(114, 82, 142, 170, 6), WHITE, outline=(200, 200, 210, 255), width=2)
    shape(c, rrect(84, 112, 172, 140, 6), WHITE, outline=(200, 200, 210, 255), width=2)
    badge(c)
    return c


def garden():
    c = icon((200, 240, 170, 255), (110, 190, 90, 255))
    line(c, [(128, 120), (128, 178)], (60, 140, 60, 255), 8)
    shape(c, ellipse(104, 160, 22, 10), (90, 180, 80, 255), width=3)
    petals = union(*[ellipse(128 + 36 * math.cos(math.radians(a)), 88 + 36 * math.sin(math.radians(a)), 17)
                     for a in range(0, 360, 40)])
    shape(c, petals, (255, 214, 60, 255), width=4)
    shape(c, ellipse(128, 88, 24), (140, 90, 50, 255), width=3)
    shape(c, poly([(86, 176), (170, 176), (158, 226), (98, 226)]), (210, 110, 70, 255), width=4)
    badge(c)
    return c


def music():
    c = icon((226, 214, 255, 255), (140, 110, 230, 255))
    shape(c, poly([(100, 70), (184, 50), (184, 74), (100, 94)]), INK, outline=None)
    line(c, [(102, 76), (102, 172)], INK, 8)
    line(c, [(182, 56), (182, 152)], INK, 8)
    shape(c, ellipse(86, 176, 22, 17), (255, 236, 120, 255), width=5)
    shape(c, ellipse(166, 156, 22, 17), (255, 236, 120, 255), width=5)
    badge(c)
    return c


PICTURES = [("Slagalice", puzzles), ("Pekara", bakery), ("Salon", salon), ("Doktor", doctor), ("Basta", garden),
            ("Muzika", music)]


def main():
    for i, (name, draw) in enumerate(PICTURES):
        draw().save("CrossPromo", "%d%s" % (i, name))


if __name__ == "__main__":
    main()
