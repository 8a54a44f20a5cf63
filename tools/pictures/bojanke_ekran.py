#!/usr/bin/python3
"""Draws the colouring scene's interface pictures into assets/Sprites/Bojanke/
(PNG, RGBA):

  Pozadina  the scene's background: a soft paper wall with crayon dots (540 x 960)
  Nazad     the back button (a round arrow pointing left)
  Kantica   the bucket tool: a tipped paint pot
  Gumica    the eraser
  Olovka    the pencil tool (hard strokes)
  Cetka     the brush tool (soft, see-through strokes)
  Patern    the pattern tool: a swatch of dots and stripes
  Vodeni    the mark in the corner of a shared picture: a paw in a soft ring
  Vrati     the undo button (a curved arrow turning back)
  Ponovo    the reset button (a blank page with a circling arrow)
  Boja      a pen's swatch: a white drop the game tints with the pen's colour
  Oznaka    the ring round the chosen pen
  Kutija    a picture box's frame in the library
  Dijalog   a dialog's card with its rim
  Dugme     a dialog button's plate
  Zatvori   the dialogs' close button (a cross)
  Tama      a plain white square, tinted dark behind an open dialog

and into assets/ResourcesColoring/Paterni/ the ten tiling patterns 0..9
(64 x 64, seamless): stripes, dots, checks, hearts, stars, waves, zigzag,
scales, flowers and paws.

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


def olovka():
    p = krug_dugme((255, 225, 150, 255))
    p.poly([(38, 96), (44, 76), (84, 36), (96, 48), (56, 88)], (255, 170, 90, 255), width=4)
    p.poly([(38, 96), (44, 76), (56, 88)], (250, 230, 200, 255), width=3)
    p.poly([(38, 96), (41, 86), (48, 92)], INK, ink=None)
    p.save("Olovka")


def cetka():
    p = krug_dugme((190, 230, 235, 255))
    p.line([(88, 34), (60, 70)], (170, 120, 80, 255), 12)
    p.rect((50, 64, 68, 76), (200, 200, 210, 255), width=3)
    p.poly([(48, 74), (66, 80), (52, 100), (36, 100)], (120, 170, 240, 255), width=3)
    p.save("Cetka")


def patern():
    p = krug_dugme((200, 235, 190, 255))
    p.rect((34, 34, 94, 94), WHITE, r=8, width=4)
    for i in range(3):
        p.line([(40, 46 + 18 * i), (88, 46 + 18 * i)], (240, 140, 160, 255), 6)
    for x, y in ((52, 55), (76, 55), (64, 73)):
        p.ell((x - 5, y - 5, x + 5, y + 5), (90, 150, 230, 255), ink=None)
    p.save("Patern")


def vodeni():
    p = Pic(96, 96)
    p.ell((4, 4, 92, 92), (255, 255, 255, 150), ink=(255, 170, 90, 200), width=4)
    b = (255, 150, 80, 220)
    p.ell((30, 44, 66, 74), b, ink=None)
    for x, y in ((26, 36), (40, 24), (56, 24), (70, 36)):
        p.ell((x - 7, y - 7, x + 7, y + 7), b, ink=None)
    p.save("Vodeni")


PATERNI = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "ResourcesColoring", "Paterni")


def paterni():
    # Each tile repeats edge to edge: what leaves one side comes in at the other.
    boje = [(240, 120, 140, 255), (90, 150, 230, 255), (250, 190, 70, 255), (120, 200, 120, 255),
            (170, 120, 220, 255)]

    def tile(i):
        t = slikar.Pic(PATERNI, 64, 64, (255, 255, 255, 255))
        return t, boje[i % len(boje)]

    def ponovi(t, crtaj):
        for dx in (-64, 0, 64):
            for dy in (-64, 0, 64):
                crtaj(t, dx, dy)

    for i in range(10):
        t, b = tile(i)
        if i == 0:
            for k in range(4):
                t.line([(-8, 16 * k - 8), (72, 16 * k + 72)], b, 6)
                t.line([(-8, 16 * k - 72), (72, 16 * k + 8)], b, 6)
        elif i == 1:
            ponovi(t, lambda t, dx, dy: [t.ell((x + dx - 6, y + dy - 6, x + dx + 6, y + dy + 6), b, ink=None)
                                          for x, y in ((16, 16), (48, 48))])
        elif i == 2:
            for x in range(2):
                for y in range(2):
                    if (x + y) % 2 == 0:
                        t.rect((x * 32, y * 32, x * 32 + 32, y * 32 + 32), b, ink=None)
        elif i == 3:
            def srce(t, dx, dy):
                for cx, cy in ((16, 18), (48, 50)):
                    x, y = cx + dx, cy + dy
                    t.ell((x - 9, y - 7, x + 1, y + 3), b, ink=None)
                    t.ell((x - 1, y - 7, x + 9, y + 3), b, ink=None)
                    t.poly([(x - 9, y - 1), (x + 9, y - 1), (x, y + 11)], b, ink=None)
            ponovi(t, srce)
        elif i == 4:
            def zvezda(t, dx, dy):
                for cx, cy, r in ((20, 20, 10), (48, 46, 8)):
                    pts = []
                    for k in range(10):
                        a = math.pi / 2 + k * math.pi / 5
                        rr = r if k % 2 == 0 else r * 0.45
                        pts.append((cx + dx + rr * math.cos(a), cy + dy - rr * math.sin(a)))
                    t.poly(pts, b, ink=None)
            ponovi(t, zvezda)
        elif i == 5:
            for k in range(3):
                pts = [(x, 10 + 21 * k + 6 * math.sin(x / 64 * 2 * math.pi)) for x in range(-4, 69, 4)]
                t.line(pts, b, 5)
        elif i == 6:
            for k in range(3):
                zig = [(x * 16 - 16, 12 + 21 * k + (0 if x % 2 else 8)) for x in range(7)]
                t.line(zig, b, 5)
        elif i == 7:
            ponovi(t, lambda t, dx, dy: [t.arc((x + dx - 16, y + dy - 16, x + dx + 16, y + dy + 16), 0, 180, b, 4)
                                          for x, y in ((16, 16), (48, 16), (0, 48), (32, 48), (64, 48))])
        elif i == 8:
            def cvet(t, dx, dy):
                for cx, cy in ((18, 18), (50, 46)):
                    for k in range(5):
                        a = k * 2 * math.pi / 5
                        x, y = cx + dx + 7 * math.cos(a), cy + dy + 7 * math.sin(a)
                        t.ell((x - 5, y - 5, x + 5, y + 5), b, ink=None)
                    t.ell((cx + dx - 4, cy + dy - 4, cx + dx + 4, cy + dy + 4), (250, 210, 80, 255), ink=None)
            ponovi(t, cvet)
        else:
            def sapa(t, dx, dy):
                for cx, cy in ((20, 22), (48, 50)):
                    x, y = cx + dx, cy + dy
                    t.ell((x - 7, y - 3, x + 7, y + 9), b, ink=None)
                    for ox, oy in ((-8, -6), (-3, -10), (3, -10), (8, -6)):
                        t.ell((x + ox - 3, y + oy - 3, x + ox + 3, y + oy + 3), b, ink=None)
            ponovi(t, sapa)
        t.save(str(i))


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


os.makedirs(PATERNI, exist_ok=True)
for f in (tama, zatvori, pozadina, nazad, kantica, gumica, olovka, cetka, patern, vodeni, paterni, vrati, ponovo, boja, oznaka,
          kutija, dijalog, dugme):
    f()
