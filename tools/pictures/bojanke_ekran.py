#!/usr/bin/python3
"""Draws the colouring scene's interface pictures into assets/Sprites/Bojanke/
(PNG, RGBA):

  Pozadina  the scene's background: a soft paper wall with crayon dots (540 x 960)
  Nazad     the back button (a round arrow pointing left)
  Kantica   the bucket tool: a tipped paint pot
  Gumica    the eraser
  Vrati     the undo button (a curved arrow turning back)
  Ponovo    the reset button (a blank page with a circling arrow)
  Boja      a pen's swatch: a white drop the game tints with the pen's colour
  Oznaka    the ring round the chosen pen
  Kutija    a picture box's frame in the library
  Dijalog   a dialog's card with its rim
  Dugme     a dialog button's plate
  Zatvori   the dialogs' close button (a cross)
  Tama      a plain white square, tinted dark behind an open dialog

Everything is drawn four times larger and scaled down, so edges are smooth.
The pictures are committed; rerun after changing a drawing. The same
pictures come out on every run. Needs Pillow (Debian: python3-pil)."""
import math
import os

import slikar

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Sprites", "Bojanke")
INK = slikar.INK
WHITE = (255, 255, 255, 255)


def Pic(w, h, bg=(0, 0, 0, 0)):
    return slikar.Pic(ROOT, w, h, bg)


def krug_dugme(fill):
    p = Pic(128, 128)
    p.ell((6, 6, 122, 122), fill, width=5)
    return p


def strelica(p, cx, cy, r, a0, a1, boja):
    p.arc((cx - r, cy - r, cx + r, cy + r), a0, a1, boja, 9)
    a = math.radians(a0)
    x, y = cx + r * math.cos(a), cy + r * math.sin(a)
    p.poly([(x - 16, y), (x + 16, y), (x, y - 20)], boja, ink=None)


def pozadina():
    p = Pic(540, 960, (250, 244, 232, 255))
    boje = [(244, 150, 150, 90), (150, 200, 240, 90), (250, 210, 120, 90), (160, 220, 160, 90), (200, 170, 230, 90)]
    for i in range(60):
        x = (i * 137) % 540
        y = (i * 251) % 960
        r = 6 + (i * 7) % 10
        p.ell((x - r, y - r, x + r, y + r), boje[i % len(boje)], ink=None)
    p.save("Pozadina")


def nazad():
    p = krug_dugme((255, 214, 120, 255))
    p.poly([(34, 64), (70, 34), (70, 52), (96, 52), (96, 76), (70, 76), (70, 94)], WHITE, width=4)
    p.save("Nazad")


def kantica():
    p = krug_dugme((150, 205, 245, 255))
    p.poly([(36, 50), (78, 36), (92, 80), (50, 94)], (250, 250, 250, 255), width=4)
    p.ell((70, 70, 100, 96), (235, 87, 87, 255), width=3)
    p.arc((40, 20, 84, 64), 190, 340, INK, 4)
    p.save("Kantica")


def gumica():
    p = krug_dugme((245, 180, 200, 255))
    p.poly([(30, 76), (70, 36), (98, 62), (58, 102)], (255, 120, 150, 255), width=4)
    p.poly([(30, 76), (46, 60), (74, 86), (58, 102)], WHITE, width=4)
    p.save("Gumica")


def vrati():
    p = krug_dugme((180, 225, 170, 255))
    strelica(p, 66, 68, 30, 200, 470, WHITE)
    p.save("Vrati")


def ponovo():
    p = krug_dugme((210, 190, 240, 255))
    p.rect((44, 34, 84, 94), WHITE, r=4, width=3)
    strelica(p, 64, 64, 42, 300, 560, INK)
    p.save("Ponovo")


def boja():
    p = Pic(96, 96)
    p.ell((10, 10, 86, 86), WHITE, ink=(255, 255, 255, 255), width=2)
    p.ell((22, 20, 44, 38), (255, 255, 255, 255), ink=None)
    p.save("Boja")


def oznaka():
    p = Pic(96, 96)
    p.ell((3, 3, 93, 93), None, ink=INK, width=6)
    p.save("Oznaka")


def kutija():
    p = Pic(256, 256)
    p.rect((6, 6, 250, 250), None, r=22, ink=(255, 170, 90, 255), width=10)
    p.save("Kutija")


def dijalog():
    p = Pic(480, 320)
    p.rect((8, 8, 472, 312), (255, 250, 240, 255), r=36, ink=(255, 170, 90, 255), width=10)
    p.save("Dijalog")


def dugme():
    p = Pic(256, 96)
    p.rect((6, 6, 250, 90), (255, 200, 110, 255), r=40, ink=INK, width=4)
    p.save("Dugme")


def zatvori():
    p = krug_dugme((245, 140, 140, 255))
    p.line([(42, 42), (86, 86)], WHITE, 12)
    p.line([(86, 42), (42, 86)], WHITE, 12)
    p.save("Zatvori")


def tama():
    p = Pic(16, 16, WHITE)
    p.save("Tama")


for f in (tama, zatvori, pozadina, nazad, kantica, gumica, vrati, ponovo, boja, oznaka, kutija, dijalog, dugme):
    f()
