#!/usr/bin/python3
"""Draws the bedroom's sleep dialog pictures into assets/Sprites/Spavanje/
(PNG, RGBA), with the helpers of generate.py:

  Panel            the dialog: a night-blue rounded panel with a few stars
  DugmeDijamant    the wake-for-diamonds button, green
  DugmeSivo        the same button greyed (too few diamonds)
  DugmeVideo       the watch-a-video button, orange
  DugmeProdavnica  the shop button shown when no video is ready, violet
  Dijamant         the diamond on the price
  Video            the play sign on the video button
  Mesec            the sleeping moon beside the clock
  Premotavanje     the fast-forward sign shown while the clock runs down

Sizes are in pixels at 100 per scene unit, as the dialog's scene places them.
The pictures are committed; rerun after changing a drawing."""
import math

from generate import (Canvas, INK, WHITE, S, dot, ellipse, glossy_button, glow, line, poly, rrect, shape,
                      vertical_gradient)

FOLDER = "Spavanje"


def panel():
    c = Canvas(530, 285)
    fill = vertical_gradient(c.img.size, (52, 56, 120, 245), (28, 30, 72, 245))
    shape(c, rrect(4, 4, 526, 281, 34), fill, outline=(236, 214, 140, 255), width=4)
    for x, y, r in [(40, 40, 3), (490, 52, 2.5), (70, 250, 2), (470, 258, 3), (250, 24, 2), (120, 80, 1.8),
                    (420, 96, 2)]:
        dot(c, x, y, r, (255, 244, 200, 230))
    c.save(FOLDER, "Panel")


def button(name, top, bottom):
    glossy_button(240, 96, 26, top, bottom, 3.5, (16, 10, 224, 40, 14)).save(FOLDER, name)


def diamond():
    c = Canvas(64, 64)
    outer = [(14, 22), (24, 10), (40, 10), (50, 22), (32, 54)]
    shape(c, poly(outer), (92, 210, 250, 255), outline=INK, width=3)
    shape(c, poly([(14, 22), (50, 22), (32, 54)]), (50, 160, 230, 255), outline=None)
    shape(c, poly([(24, 10), (32, 22), (40, 10)]), (190, 240, 255, 255), outline=None)
    line(c, [(14, 22), (50, 22)], INK, 1.6)
    c.save(FOLDER, "Dijamant")


def play():
    c = Canvas(64, 64)
    shape(c, ellipse(32, 32, 27), (255, 255, 255, 255), outline=INK, width=3)
    shape(c, poly([(25, 18), (47, 32), (25, 46)]), (240, 110, 40, 255), outline=None)
    c.save(FOLDER, "Video")


def moon():
    from PIL import ImageDraw
    c = Canvas(96, 96)
    shape(c, ellipse(48, 48, 34), (255, 226, 120, 255), outline=INK, width=3)
    # the bite that makes the crescent: cut out, its edge outlined
    d = ImageDraw.Draw(c.img)
    d.ellipse([S(62 - 27), S(36 - 27), S(62 + 27), S(36 + 27)], fill=(0, 0, 0, 0))
    d.arc([S(62 - 27), S(36 - 27), S(62 + 27), S(36 + 27)], 90, 235, fill=INK, width=int(S(3)))
    # a closed, sleeping eye and a small smile
    line(c, [(22, 50), (27, 54), (32, 50)], INK, 2.4)
    line(c, [(28, 66), (33, 69), (38, 66)], INK, 2.0)
    c.save(FOLDER, "Mesec")


def fast_forward():
    c = Canvas(200, 110)
    for x0 in (20, 95):
        shape(c, poly([(x0, 15), (x0 + 75, 55), (x0, 95)]), (255, 226, 120, 255), outline=INK, width=3.5)
    c.save(FOLDER, "Premotavanje")


if __name__ == "__main__":
    panel()
    button("DugmeDijamant", (120, 214, 96, 255), (56, 160, 60, 255))
    button("DugmeSivo", (170, 170, 178, 255), (120, 120, 128, 255))
    button("DugmeVideo", (255, 182, 82, 255), (232, 118, 40, 255))
    button("DugmeProdavnica", (196, 136, 232, 255), (136, 78, 196, 255))
    diamond()
    play()
    moon()
    fast_forward()
