#!/usr/bin/python3
"""Draws the missions' pictures into assets/Sprites/Misije/ (PNG, RGBA), at
100 pixels per scene unit (the size they show at on the 540x960 screen):

  Panel       the missions screen's card (5.4 x 7.0 units)
  Red         a mission row in progress (5.1 x 1.75); RedSpreman the same
              row with its reward ready (golden, glowing)
  TrakaPrazna the progress bar's track (3.0 x 0.34); TrakaPuna its full
              look; Punjenje the fill (scaled along the bar by progress);
              Kraj the paw that rides the fill's end
  Novcic, Dijamant, Kesica   the reward pictures: a coin, a diamond, a
              sticker pack (0.5 units)
  Collect     the collect button (1.5 x 0.56); Zatvori the close button
  Znacka      the badge on the missions button (0.36)
  Dugme       the rooms' missions button, drawn as the living room's buttons
              (tools/pictures/dnevna.py): a checklist (1.0 x 1.12)
  Baner       the banner that drops in when a mission is done (4.6 x 0.9)

Drawn four times larger and scaled down, so edges are smooth; the same
pictures come out on every run. Needs Pillow (Debian: python3-pil)."""
import os
import sys

from PIL import Image, ImageDraw, ImageFilter
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scena"))
from izlaz import izlaz  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Sprites", "Misije")
SS = 4

INK = (90, 58, 36, 255)
CREAM = (255, 246, 234, 255)
PEACH = (255, 227, 196, 255)
ORANGE = (244, 162, 89, 255)
DEEP = (224, 123, 40, 255)
GOLD = (255, 206, 84, 255)
GOLD_DEEP = (222, 150, 30, 255)
GREEN = (104, 196, 96, 255)
GREEN_DEEP = (56, 142, 60, 255)
RED = (232, 80, 92, 255)


class Slika:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.img = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.img)

    def box(self, x0, y0, x1, y1, r, fill, outline=None, width=0):
        self.d.rounded_rectangle([x0 * SS, y0 * SS, x1 * SS, y1 * SS], r * SS, fill=fill, outline=outline,
                                 width=int(width * SS))

    def ellipse(self, x0, y0, x1, y1, fill, outline=None, width=0):
        self.d.ellipse([x0 * SS, y0 * SS, x1 * SS, y1 * SS], fill=fill, outline=outline, width=int(width * SS))

    def poly(self, pts, fill, outline=None, width=0):
        self.d.polygon([(x * SS, y * SS) for x, y in pts], fill=fill, outline=outline, width=int(width * SS))

    def line(self, pts, fill, width):
        self.d.line([(x * SS, y * SS) for x, y in pts], fill=fill, width=int(width * SS), joint="curve")

    def shadow(self, x0, y0, x1, y1, r, blur=6, alpha=70):
        layer = Image.new("RGBA", self.img.size, (0, 0, 0, 0))
        ImageDraw.Draw(layer).rounded_rectangle([x0 * SS, y0 * SS, x1 * SS, y1 * SS], r * SS,
                                                fill=(90, 45, 20, alpha))
        self.img = Image.alpha_composite(self.img, layer.filter(ImageFilter.GaussianBlur(blur * SS)))
        self.d = ImageDraw.Draw(self.img)

    def save(self, name):
        os.makedirs(ROOT, exist_ok=True)
        self.img.resize((self.w, self.h), Image.LANCZOS).save(izlaz(os.path.join(ROOT, name + ".png")), optimize=True)


def paw(s, x, y, k, colour):
    s.ellipse(x - k * 0.55, y - k * 0.1, x + k * 0.55, y + k * 0.8, colour)
    for dx, dy in ((-0.62, -0.3), (-0.22, -0.72), (0.22, -0.72), (0.62, -0.3)):
        s.ellipse(x + (dx - 0.2) * k, y + (dy - 0.25) * k, x + (dx + 0.2) * k, y + (dy + 0.25) * k, colour)


def tick(s, x, y, k, colour, width):
    s.line([(x - k, y), (x - k * 0.3, y + k * 0.7), (x + k, y - k * 0.8)], colour, width)


def panel():
    s = Slika(540, 700)
    s.shadow(14, 20, 526, 690, 46)
    s.box(10, 10, 530, 686, 44, CREAM, ORANGE, 8)
    s.box(18, 18, 522, 118, 38, (255, 214, 168, 255))
    for x, y, k in ((60, 655, 14), (480, 655, 14), (270, 662, 12)):
        paw(s, x, y, k, (224, 123, 40, 40))
    s.save("Panel")


def red(ime, podloga, okvir, sjaj):
    s = Slika(510, 175)
    if sjaj:
        glow = Image.new("RGBA", s.img.size, (0, 0, 0, 0))
        ImageDraw.Draw(glow).rounded_rectangle([6 * SS, 6 * SS, 504 * SS, 169 * SS], 30 * SS, fill=(255, 214, 90, 200))
        s.img = Image.alpha_composite(s.img, glow.filter(ImageFilter.GaussianBlur(5 * SS)))
        s.d = ImageDraw.Draw(s.img)
    else:
        s.shadow(10, 14, 500, 168, 28, blur=4, alpha=60)
    s.box(10, 10, 500, 162, 28, podloga, okvir, 5)
    s.box(22, 20, 488, 60, 18, (255, 255, 255, 90))
    s.save(ime)


def traka():
    s = Slika(300, 34)
    s.box(1, 1, 299, 33, 16, (122, 84, 62, 255))
    s.box(4, 4, 296, 30, 13, (176, 136, 110, 255))
    s.save("TrakaPrazna")
    s = Slika(300, 34)
    s.box(1, 1, 299, 33, 16, GOLD_DEEP)
    s.box(4, 4, 296, 30, 13, (255, 236, 170, 255))
    s.save("TrakaPuna")
    s = Slika(300, 26)
    s.box(0, 0, 300, 26, 12, GREEN)
    s.box(6, 3, 294, 11, 5, (180, 236, 160, 255))
    s.save("Punjenje")
    s = Slika(40, 40)
    s.ellipse(1, 1, 39, 39, (255, 255, 255, 255), GREEN_DEEP, 3)
    paw(s, 20, 22, 10, GREEN_DEEP)
    s.save("Kraj")


# The reward pictures are drawn on a 50-pixel grid; `size` scales them
# (the daily-reward cards show them larger, tools/pictures/dnevne.py).
def novcic(size=50, slika=None):
    k = size / 50
    s = (slika or Slika)(size, size)
    s.ellipse(2 * k, 3 * k, 48 * k, 49 * k, GOLD_DEEP)
    s.ellipse(2 * k, 1 * k, 48 * k, 46 * k, GOLD, (200, 130, 20, 255), 2 * k)
    s.ellipse(9 * k, 8 * k, 41 * k, 39 * k, None, (232, 166, 40, 255), 2 * k)
    paw(s, 25 * k, 25 * k, 8 * k, (214, 140, 24, 255))
    s.save("Novcic")


def scaled(points, k):
    return [(x * k, y * k) for x, y in points]


def dijamant(size=50, slika=None):
    k = size / 50
    s = (slika or Slika)(size, size)
    top = [(6, 18), (15, 6), (35, 6), (44, 18)]
    s.poly(scaled([(6, 18), (44, 18), (25, 46)], k), (70, 170, 240, 255), (30, 96, 180, 255), 2 * k)
    s.poly(scaled(top, k), (150, 214, 255, 255), (30, 96, 180, 255), 2 * k)
    s.poly(scaled([(15, 6), (20, 18), (25, 6)], k), (200, 236, 255, 255))
    s.poly(scaled([(20, 18), (25, 46), (30, 18)], k), (110, 196, 250, 255))
    s.save("Dijamant")


def kesica(size=50, slika=None):
    k = size / 50
    s = (slika or Slika)(size, size)
    s.box(8 * k, 6 * k, 42 * k, 47 * k, 6 * k, (240, 120, 170, 255), (170, 60, 110, 255), 2 * k)
    s.line(scaled([(8, 12), (42, 12)], k), (170, 60, 110, 255), 2 * k)
    s.poly(scaled([(25, 18), (29, 27), (38, 27), (31, 33), (34, 42), (25, 37), (16, 42), (19, 33), (12, 27), (21, 27)], k),
           (255, 236, 120, 255))
    s.save("Kesica")


def dugmad():
    s = Slika(150, 56)
    s.box(2, 5, 148, 55, 24, GREEN_DEEP)
    s.box(2, 1, 148, 50, 24, GREEN, (60, 140, 60, 255), 2)
    s.box(12, 6, 138, 20, 8, (255, 255, 255, 70))
    s.save("Collect")
    s = Slika(70, 70)
    s.ellipse(3, 5, 67, 69, (170, 50, 62, 255))
    s.ellipse(3, 2, 67, 66, RED, (255, 255, 255, 255), 4)
    s.line([(23, 22), (47, 46)], (255, 255, 255, 255), 7)
    s.line([(47, 22), (23, 46)], (255, 255, 255, 255), 7)
    s.save("Zatvori")
    s = Slika(36, 36)
    s.ellipse(1, 1, 35, 35, RED, (255, 255, 255, 255), 3)
    s.box(16, 7, 20, 22, 2, (255, 255, 255, 255))
    s.ellipse(15.5, 24, 20.5, 29, (255, 255, 255, 255))
    s.save("Znacka")


def dugme_misije():
    """The rooms' missions button, in the living room's button style: a
    checklist on its plate, over the caption's pill."""
    import dnevna
    p = dnevna.plate((255, 190, 120, 255), (236, 120, 50, 255))
    dnevna.outlined(p, dnevna.rrect(40, 34, 120, 132, 8, (255, 248, 236, 255)))
    dnevna.outlined(p, dnevna.rrect(34, 26, 126, 42, 7, (250, 170, 90, 255)), 3)
    for y in (66, 90, 114):
        dnevna.outlined(p, dnevna.rrect(52, y - 8, 68, y + 8, 4, dnevna.WHITE), 3)
        dnevna.line(p, [(76, y), (108, y)], (170, 130, 100, 255), 5)
    for y in (66, 90):
        dnevna.line(p, [(54, y - 1), (60, y + 6), (72, y - 10)], (56, 142, 60, 255), 5)
    root, dnevna.ROOT = dnevna.ROOT, ROOT
    p.save("Dugme")
    dnevna.ROOT = root


def baner():
    s = Slika(460, 90)
    s.shadow(8, 10, 452, 86, 30, blur=4)
    s.box(6, 6, 454, 80, 30, GOLD, GOLD_DEEP, 5)
    s.box(18, 12, 442, 32, 12, (255, 255, 255, 80))
    s.ellipse(18, 14, 76, 72, GREEN, (255, 255, 255, 255), 4)
    tick(s, 47, 43, 14, (255, 255, 255, 255), 7)
    s.save("Baner")


if __name__ == "__main__":
    panel()
    red("Red", CREAM, ORANGE, False)
    red("RedSpreman", (255, 240, 190, 255), GOLD_DEEP, True)
    traka()
    novcic()
    dijamant()
    kesica()
    dugmad()
    dugme_misije()
    baner()
