#!/usr/bin/python3
"""Draws the tutorial's own pictures into assets/Sprites/Tutorijal/ (PNG,
RGBA), with the helpers of generate.py; the rooms, the cat, the bubbles,
the hands, the foods and the sleep dialog's panel are the main scene's.

  SkipDugme       the skip-tutorial pill (150 x 56), its caption a text
  DugmeBesplatno  the free wake-up button of the sleep dialog (240 x 96)
  DugmeOk         the naming dialog's confirm button (240 x 96)
  PoljeZaIme      the name field's plate (380 x 80)
  Krug            a soft ring round what to tap next (160 x 160)
  Bljesak         the flash over the skip button (240 x 96)
  Sivilo          a white square the overlay tints grey (100 x 100)

Same pictures on every run; rerun after changing a drawing. Needs Pillow."""
import os
import sys

from PIL import ImageDraw

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generate import INK, S, Canvas, ellipse, glossy_button, glow, rrect, shape  # noqa: E402

FOLDER = "Tutorijal"


def skip_button():
    return glossy_button(150, 56, 24, (150, 140, 170, 255), (105, 95, 130, 255), 2.5, (14, 8, 136, 26, 12))


def free_button():
    return glossy_button(240, 96, 30, (120, 220, 120, 255), (50, 160, 70, 255), 3.0, (16, 10, 224, 44, 18))


def ok_button():
    return glossy_button(240, 96, 30, (255, 190, 90, 255), (235, 120, 50, 255), 3.0, (16, 10, 224, 44, 18))


def name_field():
    c = Canvas(380, 80)
    shape(c, rrect(4, 4, 376, 76, 22), (255, 250, 240, 255), outline=INK, width=3.0)
    lay = c.layer()
    ImageDraw.Draw(lay).rounded_rectangle([S(14), S(12), S(366), S(24)], radius=S(6), fill=(0, 0, 0, 18))
    c.paste(lay)
    return c


def ring():
    c = Canvas(160, 160)
    glow(c, ellipse(80, 80, 62), (255, 240, 120, 200), 8)
    lay = c.layer()
    d = ImageDraw.Draw(lay)
    d.ellipse([S(20), S(20), S(140), S(140)], outline=(255, 255, 255, 230), width=S(7))
    c.paste(lay)
    return c


def flash():
    c = Canvas(240, 96)
    glow(c, rrect(14, 14, 226, 82, 28), (255, 255, 210, 190), 7)
    return c


def white():
    c = Canvas(100, 100)
    shape(c, rrect(0, 0, 100, 100, 0), (255, 255, 255, 255), outline=None)
    return c


def main():
    for name, draw in (("SkipDugme", skip_button), ("DugmeBesplatno", free_button), ("DugmeOk", ok_button),
                       ("PoljeZaIme", name_field), ("Krug", ring), ("Bljesak", flash), ("Sivilo", white)):
        draw().save(FOLDER, name)


if __name__ == "__main__":
    main()
