#!/usr/bin/python3
"""Draws the daily-reward screen's pictures into assets/Sprites/DnevneNagrade/
(PNG, RGBA), at 100 pixels per scene unit:

  Pozadina      the screen's backdrop (5.7 x 10.2 units): a warm sky with rays
  Traka         the title ribbon (4.4 x 0.95)
  DanDanas, DanDrugi, DanUzet
                a day of the strip (0.96 x 1.28): today (golden, glowing),
                another day (cream), a day taken (green, with a tick)
  Kovceg0Zatvoren/Otvoren, Kovceg1..., Kovceg2...
                the day's chest closed and open (2.8 x 2.4): 0 an ordinary
                day (wood), 1 a special day (violet), 2 the last day (gold)
  Karta         a reward card (1.8 x 2.4); Gomila the stack behind it
  Novcic, Dijamant, Kesica   the card's coin, diamond, sticker pack (1.1)
  Item0..Item5  the card's wardrobe sets of days 5, 10, ..., 30 (1.2): a
                dress, a hat, shoes, a bag, a necklace, a crown
  Claim         the claim button (2.6 x 0.9); Sutra the come-back-tomorrow
                button (3.8 x 0.9); the close button is the missions' (Misije/Zatvori)
  Ruka          the hand that points at the claim button (0.9 x 1.0)
  Strelica      the arrow beside the come-back-tomorrow button (0.8 x 0.6)
  Broj          the badge of cards still to come (0.5)

Drawn four times larger and scaled down, as tools/pictures/misije.py does
(its painter is shared). Needs Pillow (Debian: python3-pil)."""
import math
import os
import sys

from PIL import Image, ImageDraw, ImageFilter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import misije  # noqa: E402
from misije import paw, tick, INK, CREAM, ORANGE, DEEP, GOLD, GOLD_DEEP, GREEN, GREEN_DEEP, RED  # noqa: E402

misije.ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Sprites",
                           "DnevneNagrade")
WHITE = (255, 255, 255, 255)


class Slika(misije.Slika):
    """misije.Slika whose see-through colours blend over what is drawn
    (ImageDraw alone writes them straight into the pixels)."""

    def _blend(self, draw):
        layer = Image.new("RGBA", self.img.size, (0, 0, 0, 0))
        d, self.d = self.d, ImageDraw.Draw(layer)
        draw()
        self.d = d
        self.img.alpha_composite(layer)

    def box(self, *a, **k):
        self._blend(lambda: misije.Slika.box(self, *a, **k))

    def ellipse(self, *a, **k):
        self._blend(lambda: misije.Slika.ellipse(self, *a, **k))

    def poly(self, *a, **k):
        self._blend(lambda: misije.Slika.poly(self, *a, **k))

    def line(self, *a, **k):
        self._blend(lambda: misije.Slika.line(self, *a, **k))


def glow(s, box, r, colour, blur):
    layer = Image.new("RGBA", s.img.size, (0, 0, 0, 0))
    ImageDraw.Draw(layer).rounded_rectangle([v * 4 for v in box], r * 4, fill=colour)
    s.img = Image.alpha_composite(s.img, layer.filter(ImageFilter.GaussianBlur(blur * 4)))
    s.d = ImageDraw.Draw(s.img)


def pozadina():
    s = Slika(570, 1020)
    top, bottom = (255, 214, 160), (255, 160, 170)
    for y in range(1020):
        t = y / 1019
        c = tuple(int(a + (b - a) * t) for a, b in zip(top, bottom)) + (255,)
        s.d.rectangle([0, y * 4, 570 * 4, y * 4 + 4], fill=c)
    cx, cy = 285, 470
    for k in range(16):
        a0 = k * math.pi / 8
        pts = [(cx, cy), (cx + 900 * math.cos(a0), cy + 900 * math.sin(a0)),
               (cx + 900 * math.cos(a0 + 0.18), cy + 900 * math.sin(a0 + 0.18))]
        s.poly(pts, (255, 255, 255, 38))
    for x, y, k in ((70, 930, 18), (500, 950, 16), (300, 985, 14), (40, 180, 12), (525, 210, 12)):
        paw(s, x, y, k, (224, 123, 40, 50))
    s.save("Pozadina")


def traka():
    s = Slika(440, 95)
    s.poly([(0, 30), (60, 30), (60, 88), (0, 88), (22, 59)], DEEP)
    s.poly([(440, 30), (380, 30), (380, 88), (440, 88), (418, 59)], DEEP)
    s.shadow(34, 12, 406, 86, 20, blur=4)
    s.box(30, 6, 410, 80, 22, ORANGE, (200, 100, 30, 255), 4)
    s.box(44, 12, 396, 30, 10, (255, 255, 255, 70))
    s.save("Traka")


def dan(ime, podloga, okvir, sjaj, znak):
    s = Slika(96, 128)
    if sjaj:
        glow(s, (2, 2, 94, 126), 18, (255, 230, 110, 230), 4)
    else:
        s.shadow(6, 8, 90, 124, 14, blur=3, alpha=60)
    s.box(6, 6, 90, 120, 14, podloga, okvir, 4)
    s.box(12, 10, 84, 34, 9, (255, 255, 255, 110))
    if znak == "tick":
        s.ellipse(26, 50, 70, 94, WHITE, GREEN_DEEP, 3)
        tick(s, 48, 73, 12, GREEN_DEEP, 6)
    else:
        s.ellipse(28, 54, 68, 92, (255, 206, 84, 255) if sjaj else (240, 200, 150, 255), (200, 130, 20, 255), 2)
        paw(s, 48, 74, 7, (214, 140, 24, 255) if sjaj else (190, 140, 90, 255))
    s.save(ime)


CHESTS = [  # body, deep, band, lock
    ((176, 110, 62, 255), (120, 70, 36, 255), (226, 180, 96, 255), GOLD),
    ((160, 110, 220, 255), (100, 60, 160, 255), (236, 220, 255, 255), (255, 150, 200, 255)),
    ((255, 200, 70, 255), (200, 130, 20, 255), (255, 245, 200, 255), (240, 90, 110, 255)),
]


def kovceg(n):
    body, deep, band, lock = CHESTS[n]
    for otvoren in (False, True):
        s = Slika(280, 240)
        s.d.ellipse([30 * 4, 206 * 4, 250 * 4, 236 * 4], fill=(90, 45, 20, 60))
        if otvoren:
            glow(s, (60, 20, 220, 130), 40, (255, 240, 160, 230), 14)
            s.box(38, 40, 242, 110, 20, deep, INK, 4)  # the lid, thrown back
            s.box(46, 48, 234, 70, 10, body)
            s.box(128, 40, 152, 110, 4, band)
            for k in range(7):
                x = 80 + k * 20
                s.poly([(x, 120), (x + 8, 70 - (k % 3) * 10), (x + 16, 120)], (255, 230, 120, 200))
        s.box(30, 112, 250, 220, 16, body, INK, 4)
        s.box(30, 112, 250, 140, 12, deep if otvoren else body, INK, 4)
        for x in (70, 210):
            s.box(x - 10, 112, x + 10, 220, 4, band, INK, 2)
        if not otvoren:
            s.box(24, 60, 256, 130, 26, body, INK, 4)  # the closed lid
            s.box(40, 66, 240, 84, 9, (255, 255, 255, 70))
            for x in (70, 210):
                s.box(x - 10, 60, x + 10, 130, 4, band, INK, 2)
        s.box(122, 112 if otvoren else 110, 158, 156, 8, lock, INK, 3)
        s.ellipse(134, 126, 146, 138, INK)
        if n == 2:
            for x, y in ((40, 40), (240, 36), (140, 18)):
                star(s, x, y, 14, WHITE)
        s.save("Kovceg" + str(n) + ("Otvoren" if otvoren else "Zatvoren"))


def star(s, x, y, r, colour, outline=None):
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.45
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    s.poly(pts, colour, outline, 2 if outline else 0)


def karta():
    s = Slika(180, 240)
    s.shadow(8, 12, 172, 234, 20, blur=5)
    s.box(6, 6, 174, 230, 20, CREAM, ORANGE, 6)
    s.box(18, 18, 162, 160, 14, (255, 232, 200, 255))
    for k in range(8):
        a = k * math.pi / 4
        s.poly([(90, 89), (90 + 90 * math.cos(a), 89 + 90 * math.sin(a)),
                (90 + 90 * math.cos(a + 0.3), 89 + 90 * math.sin(a + 0.3))], (255, 255, 255, 90))
    s.box(18, 18, 162, 160, 14, None, (240, 190, 130, 255), 2)
    s.save("Karta")
    s = Slika(200, 250)
    for k, (dx, dy) in enumerate(((18, 14), (9, 7))):
        s.box(6 + dx, 6 + dy, 174 + dx, 230 + dy, 20, (255, 222, 190, 255) if k else (245, 200, 160, 255),
              ORANGE, 5)
    s.save("Gomila")


def ikonice():
    # The coin, diamond and sticker pack of the missions, at card size.
    for draw in (misije.novcic, misije.dijamant, misije.kesica):
        draw(110, Slika)


def item(n):
    s = Slika(120, 120)
    pink, violet, blue = (245, 130, 170, 255), (170, 110, 220, 255), (100, 170, 240, 255)
    if n == 0:  # a dress
        s.poly([(42, 14), (78, 14), (72, 46), (104, 108), (16, 108), (48, 46)], pink, INK, 3)
        s.line([(48, 46), (72, 46)], INK, 3)
        for x in (36, 60, 84):
            s.ellipse(x - 5, 86, x + 5, 96, WHITE)
    elif n == 1:  # a hat
        s.ellipse(8, 70, 112, 104, violet, INK, 3)
        s.box(32, 24, 88, 88, 18, violet, INK, 3)
        s.box(32, 62, 88, 76, 2, (255, 210, 90, 255), INK, 2)
    elif n == 2:  # shoes
        for dx in (0, 50):
            s.poly([(10 + dx, 60), (26 + dx, 36), (40 + dx, 36), (44 + dx, 62), (62 + dx, 80), (58 + dx, 96),
                    (10 + dx, 96)], blue, INK, 3)
    elif n == 3:  # a bag
        s.line([(38, 50), (42, 20), (78, 20), (82, 50)], INK, 6)
        s.box(14, 46, 106, 108, 14, (240, 160, 80, 255), INK, 3)
        s.box(50, 60, 70, 74, 4, GOLD, INK, 2)
    elif n == 4:  # a necklace
        s.d.arc([18 * 4, 6 * 4, 102 * 4, 90 * 4], 20, 160, fill=GOLD_DEEP, width=16)
        for k in range(7):
            a = math.radians(20 + k * 23.3)
            s.ellipse(60 + 42 * math.cos(a) - 7, 48 + 42 * math.sin(a) - 7, 60 + 42 * math.cos(a) + 7,
                      48 + 42 * math.sin(a) + 7, WHITE, INK, 2)
        s.poly([(60, 88), (74, 102), (60, 116), (46, 102)], (240, 90, 130, 255), INK, 3)
    else:  # a crown
        s.poly([(12, 96), (12, 36), (36, 64), (60, 22), (84, 64), (108, 36), (108, 96)], GOLD, INK, 3)
        s.box(12, 86, 108, 104, 4, GOLD_DEEP, INK, 3)
        for x, c in ((34, RED), (60, blue), (86, RED)):
            s.ellipse(x - 7, 88, x + 7, 102, c)
    s.save("Item" + str(n))


def dugme(ime, w, boja, senka, okvir):
    """A pill button with its shade below and a shine on top."""
    s = Slika(w, 90)
    s.box(4, 10, w - 4, 88, 34, senka)
    s.box(4, 2, w - 4, 80, 34, boja, okvir, 3)
    s.box(20, 8, w - 20, 30, 12, (255, 255, 255, 80))
    s.save(ime)


def dugmad():
    dugme("Claim", 260, GREEN, GREEN_DEEP, (60, 140, 60, 255))
    dugme("Sutra", 380, ORANGE, DEEP, (200, 100, 30, 255))
    s = Slika(50, 50)
    s.ellipse(2, 2, 48, 48, RED, WHITE, 4)
    s.save("Broj")


def ruka():
    s = Slika(90, 100)
    skin, edge = (255, 224, 196, 255), (150, 90, 60, 255)
    s.box(30, 4, 50, 56, 10, skin, edge, 3)  # the pointing finger
    s.box(20, 40, 80, 96, 18, skin, edge, 3)
    for x in (50, 64):
        s.line([(x, 44), (x, 60)], edge, 3)
    s.box(10, 52, 28, 78, 8, skin, edge, 3)  # the thumb
    s.save("Ruka")


def strelica():
    s = Slika(80, 60)
    s.poly([(4, 18), (44, 18), (44, 4), (76, 30), (44, 56), (44, 42), (4, 42)], GOLD, GOLD_DEEP, 3)
    s.save("Strelica")


if __name__ == "__main__":
    pozadina()
    traka()
    dan("DanDanas", (255, 236, 170, 255), GOLD_DEEP, True, "paw")
    dan("DanDrugi", CREAM, (230, 170, 110, 255), False, "paw")
    dan("DanUzet", (200, 236, 190, 255), GREEN_DEEP, False, "tick")
    for n in range(3):
        kovceg(n)
    karta()
    ikonice()
    for n in range(6):
        item(n)
    dugmad()
    ruka()
    strelica()
