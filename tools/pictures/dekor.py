#!/usr/bin/python3
"""Draws the decoration screens' pictures into assets/Sprites/Dekor/ (PNG,
RGBA): the category buttons (a round plate with what the category holds),
the ring round the current category, the arrows, the close button, the coin
and diamond shop buttons, the "new" star, and the action button's looks:

  Kategorija*   160 x 160: Zid (a wallpaper roll), Pod (floor planks),
                Tepih (a rug with fringes), Lavabo, Kada, Elementi,
                Frizider, Prozor, Stolnjak, Lampa, Krevet, Posteljina, Slika
  Aktivno       180 x 180: the yellow ring of the current category
  StrelicaLevo, StrelicaDesno, Zatvori, ShopKoini, ShopDijamanti: 128 x 128
  Novo          96 x 96: a yellow star
  Akcija*       360 x 120 pills: Primenjeno (green, a tick), Primeni (blue,
                a paint roller), Kupi (orange, a coin at the left for the
                price), Zakljucano (grey, a padlock at the left for "lvl n"),
                Nagrada (purple, a gift), Instaliraj (teal, a download
                arrow), Stikeri (pink, a star sticker), Odbrojavanje (the
                dark bar of a timed unlock, with a diamond at the right),
                Punjenje (the bar's green fill), Kraj (the bar's end marker)

Drawn four times larger and scaled down, so edges are smooth; the same
pictures come out on every run. Needs Pillow (Debian: python3-pil)."""
import math
import os
import sys

from PIL import Image, ImageDraw
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scena"))
from izlaz import izlaz  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Sprites", "Dekor")
SS = 4
WHITE = (255, 255, 255, 255)
INK = (70, 46, 40, 255)


class Pic:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.img = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.img)

    def s(self, *v):
        return [int(round(x * SS)) for x in v]

    def ellipse(self, x0, y0, x1, y1, fill, outline=None, width=0):
        self.d.ellipse(self.s(x0, y0, x1, y1), fill=fill, outline=outline, width=int(width * SS))

    def rect(self, x0, y0, x1, y1, fill, r=0, outline=None, width=0):
        self.d.rounded_rectangle(self.s(x0, y0, x1, y1), radius=int(r * SS), fill=fill, outline=outline,
                                 width=int(width * SS))

    def poly(self, pts, fill):
        self.d.polygon([tuple(self.s(x, y)) for x, y in pts], fill=fill)

    def line(self, pts, fill, width):
        self.d.line([tuple(self.s(x, y)) for x, y in pts], fill=fill, width=int(width * SS), joint="curve")
        for x, y in (pts[0], pts[-1]):
            self.ellipse(x - width / 2, y - width / 2, x + width / 2, y + width / 2, fill)

    def save(self, name):
        self.img.resize((self.w, self.h), Image.LANCZOS).save(izlaz(os.path.join(OUT, name + ".png")), optimize=True)


def plate(p, colour, size):
    c = size / 2
    p.ellipse(4, 8, size - 4, size - 0, (0, 0, 0, 60))
    p.ellipse(4, 4, size - 4, size - 4, WHITE)
    p.ellipse(12, 12, size - 12, size - 12, colour)
    p.ellipse(c - size * 0.28, 18, c + size * 0.1, 40, (255, 255, 255, 70))


def star(p, cx, cy, r, fill, points=5, inner=0.45):
    pts = []
    for i in range(points * 2):
        a = -math.pi / 2 + i * math.pi / points
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    p.poly(pts, fill)


def coin(p, cx, cy, r):
    p.ellipse(cx - r, cy - r, cx + r, cy + r, (214, 150, 20, 255))
    p.ellipse(cx - r * 0.8, cy - r * 0.8, cx + r * 0.8, cy + r * 0.8, (255, 205, 50, 255))
    star(p, cx, cy, r * 0.5, (214, 150, 20, 255))


def diamond(p, cx, cy, r):
    p.poly([(cx - r, cy - r * 0.35), (cx - r * 0.5, cy - r * 0.8), (cx + r * 0.5, cy - r * 0.8),
            (cx + r, cy - r * 0.35), (cx, cy + r)], (60, 180, 240, 255))
    p.poly([(cx - r * 0.5, cy - r * 0.35), (cx + r * 0.5, cy - r * 0.35), (cx, cy + r)], (130, 220, 255, 255))
    p.poly([(cx - r * 0.5, cy - r * 0.8), (cx, cy - r * 0.35), (cx - r, cy - r * 0.35)], (180, 240, 255, 255))


def padlock(p, cx, cy, r, body=(250, 250, 250, 255)):
    p.line([(cx - r * 0.5, cy), (cx - r * 0.5, cy - r * 0.55), (cx, cy - r * 0.95), (cx + r * 0.5, cy - r * 0.55),
            (cx + r * 0.5, cy)], body, r * 0.22)
    p.rect(cx - r * 0.8, cy - r * 0.1, cx + r * 0.8, cy + r * 0.9, body, r * 0.2)
    p.ellipse(cx - r * 0.15, cy + r * 0.2, cx + r * 0.15, cy + r * 0.5, (110, 110, 120, 255))


def tick(p, cx, cy, r, fill=WHITE):
    p.line([(cx - r, cy), (cx - r * 0.3, cy + r * 0.7), (cx + r, cy - r * 0.7)], fill, r * 0.38)


def gift(p, cx, cy, r):
    p.rect(cx - r, cy - r * 0.2, cx + r, cy + r, (255, 120, 150, 255), r * 0.12)
    p.rect(cx - r * 1.1, cy - r * 0.55, cx + r * 1.1, cy - r * 0.1, (255, 150, 175, 255), r * 0.1)
    p.rect(cx - r * 0.15, cy - r * 0.55, cx + r * 0.15, cy + r, (255, 225, 90, 255))
    p.ellipse(cx - r * 0.7, cy - r * 1.0, cx - r * 0.05, cy - r * 0.5, (255, 225, 90, 255))
    p.ellipse(cx + r * 0.05, cy - r * 1.0, cx + r * 0.7, cy - r * 0.5, (255, 225, 90, 255))


def roller(p, cx, cy, r, paint):
    p.rect(cx - r, cy - r * 0.9, cx + r * 0.7, cy - r * 0.3, paint, r * 0.15, WHITE, r * 0.08)
    p.line([(cx + r * 0.7, cy - r * 0.6), (cx + r * 0.95, cy - r * 0.6), (cx + r * 0.95, cy - r * 0.05),
            (cx - r * 0.1, cy + r * 0.1), (cx - r * 0.1, cy + r * 0.35)], WHITE, r * 0.14)
    p.rect(cx - r * 0.28, cy + r * 0.3, cx + r * 0.08, cy + r * 1.05, (120, 80, 60, 255), r * 0.1)


# --- category icons --------------------------------------------------------

def icon_zid(p, c):
    p.rect(c - 34, c - 40, c + 26, c + 40, (250, 228, 200, 255), 6)
    for i in range(3):
        y = c - 28 + i * 26
        p.ellipse(c - 22, y, c - 10, y + 12, (240, 120, 130, 255))
        p.ellipse(c + 2, y + 10, c + 14, y + 22, (120, 180, 240, 255))
    p.ellipse(c + 18, c - 40, c + 42, c + 40, (230, 205, 175, 255))
    p.ellipse(c + 24, c - 10, c + 36, c + 10, (170, 140, 110, 255))


def icon_pod(p, c):
    colours = [(205, 150, 95, 255), (180, 125, 75, 255), (220, 170, 110, 255)]
    for i in range(4):
        y = c - 36 + i * 18
        off = 14 if i % 2 else 0
        for j in range(-1, 3):
            x = c - 40 + j * 36 + off
            x0, x1 = max(x, c - 40), min(x + 34, c + 40)
            if x1 > x0:
                p.rect(x0, y, x1, y + 16, colours[(i + j) % 3], 3)


def icon_tepih(p, c):
    p.rect(c - 40, c - 30, c + 40, c + 30, (200, 70, 90, 255), 8)
    p.rect(c - 30, c - 20, c + 30, c + 20, (250, 200, 120, 255), 6)
    star(p, c, c, 14, (200, 70, 90, 255), 4, 0.4)
    for i in range(7):
        x = c - 36 + i * 12
        p.line([(x, c - 30), (x, c - 40)], (250, 200, 120, 255), 3)
        p.line([(x, c + 30), (x, c + 40)], (250, 200, 120, 255), 3)


def icon_lavabo(p, c):
    p.ellipse(c - 40, c - 14, c + 40, c + 18, WHITE)
    p.ellipse(c - 32, c - 10, c + 32, c + 8, (190, 225, 245, 255))
    p.rect(c - 10, c + 14, c + 10, c + 42, WHITE, 4)
    p.line([(c, c - 16), (c, c - 34), (c + 16, c - 34)], (190, 190, 200, 255), 7)


def icon_kada(p, c):
    p.rect(c - 42, c - 8, c + 42, c + 24, WHITE, 14)
    p.rect(c - 36, c - 8, c + 36, c + 2, (160, 215, 245, 255), 4)
    p.line([(c - 30, c + 24), (c - 34, c + 36)], WHITE, 6)
    p.line([(c + 30, c + 24), (c + 34, c + 36)], WHITE, 6)
    p.line([(c - 30, c - 8), (c - 30, c - 36), (c - 16, c - 36)], (190, 190, 200, 255), 6)
    for x, y in ((c - 10, c - 28), (c + 6, c - 22), (c - 2, c - 40)):
        p.ellipse(x - 6, y - 6, x + 6, y + 6, (220, 240, 255, 255))


def icon_elementi(p, c):
    p.rect(c - 42, c - 10, c + 42, c + 40, (240, 235, 225, 255), 4)
    p.rect(c - 46, c - 16, c + 46, c - 8, (150, 120, 100, 255), 2)
    for x in (c - 38, c + 2):
        p.rect(x, c - 4, x + 36, c + 34, (120, 190, 170, 255), 4)
        p.rect(x + 14, c + 2, x + 22, c + 6, WHITE, 2)
    p.rect(c - 30, c - 40, c + 30, c - 22, (120, 190, 170, 255), 4)


def icon_frizider(p, c):
    p.rect(c - 26, c - 42, c + 26, c + 42, (235, 245, 250, 255), 10)
    p.line([(c - 26, c - 10), (c + 26, c - 10)], (170, 190, 200, 255), 3)
    p.rect(c + 14, c - 34, c + 19, c - 18, (150, 160, 170, 255), 2)
    p.rect(c + 14, c - 2, c + 19, c + 24, (150, 160, 170, 255), 2)


def icon_prozor(p, c):
    p.rect(c - 36, c - 40, c + 36, c + 36, WHITE, 6)
    p.rect(c - 30, c - 34, c + 30, c + 30, (150, 210, 250, 255), 4)
    p.line([(c, c - 34), (c, c + 30)], WHITE, 5)
    p.line([(c - 30, c - 2), (c + 30, c - 2)], WHITE, 5)
    p.ellipse(c - 24, c - 28, c - 8, c - 12, (255, 230, 110, 255))
    p.rect(c - 42, c + 32, c + 42, c + 40, (180, 140, 110, 255), 3)


def icon_stolnjak(p, c):
    p.poly([(c - 42, c - 14), (c + 42, c - 14), (c + 34, c + 34), (c - 34, c + 34)], (250, 250, 250, 255))
    for i in range(4):
        x = c - 36 + i * 20
        p.rect(x, c - 14, x + 10, c + 34, (230, 90, 90, 255))
    p.ellipse(c - 14, c - 34, c + 14, c - 10, (255, 210, 120, 255))


def icon_lampa(p, c):
    p.poly([(c - 26, c - 10), (c + 26, c - 10), (c + 16, c - 42), (c - 16, c - 42)], (255, 210, 110, 255))
    p.rect(c - 3, c - 10, c + 3, c + 30, (150, 120, 100, 255))
    p.ellipse(c - 22, c + 26, c + 22, c + 40, (150, 120, 100, 255))
    p.ellipse(c - 10, c - 14, c + 10, c - 2, (255, 245, 190, 255))


def icon_krevet(p, c):
    p.rect(c - 44, c - 30, c - 34, c + 34, (170, 120, 90, 255), 3)
    p.rect(c + 34, c - 10, c + 44, c + 34, (170, 120, 90, 255), 3)
    p.rect(c - 36, c + 2, c + 36, c + 22, (250, 250, 250, 255), 6)
    p.rect(c - 32, c - 12, c - 6, c + 4, WHITE, 6, (200, 200, 210, 255), 2)
    p.rect(c - 6, c - 4, c + 36, c + 14, (130, 170, 240, 255), 5)


def icon_posteljina(p, c):
    p.rect(c - 40, c - 30, c + 40, c + 30, (130, 170, 240, 255), 10)
    for i in range(3):
        for j in range(3):
            star(p, c - 24 + i * 24, c - 16 + j * 16, 6, (250, 250, 255, 255), 5, 0.5)
    p.rect(c - 40, c - 30, c + 40, c - 16, (250, 250, 255, 255), 8)


def icon_slika(p, c):
    p.rect(c - 40, c - 34, c + 40, c + 34, (200, 150, 80, 255), 6)
    p.rect(c - 32, c - 26, c + 32, c + 26, (170, 220, 250, 255), 3)
    p.poly([(c - 32, c + 26), (c - 10, c - 6), (c + 6, c + 12), (c + 16, c + 2), (c + 32, c + 26)],
           (110, 190, 110, 255))
    p.ellipse(c + 10, c - 20, c + 24, c - 6, (255, 230, 110, 255))


IKONE = {"Zid": ((120, 200, 150, 255), icon_zid), "Pod": ((245, 175, 80, 255), icon_pod),
         "Tepih": ((170, 130, 230, 255), icon_tepih), "Lavabo": ((110, 185, 235, 255), icon_lavabo),
         "Kada": ((120, 205, 220, 255), icon_kada), "Elementi": ((245, 160, 110, 255), icon_elementi),
         "Frizider": ((120, 170, 235, 255), icon_frizider), "Prozor": ((250, 190, 90, 255), icon_prozor),
         "Stolnjak": ((130, 200, 140, 255), icon_stolnjak), "Lampa": ((160, 140, 230, 255), icon_lampa),
         "Krevet": ((245, 150, 170, 255), icon_krevet), "Posteljina": ((250, 190, 110, 255), icon_posteljina),
         "Slika": ((120, 200, 190, 255), icon_slika)}


def categories():
    for name, (colour, draw) in IKONE.items():
        p = Pic(160, 160)
        plate(p, colour, 160)
        draw(p, 80)
        p.save("Kategorija" + name)
    p = Pic(180, 180)
    p.ellipse(4, 4, 176, 176, None, (255, 214, 60, 255), 12)
    p.save("Aktivno")


def small_buttons():
    def round_button(name, colour, draw):
        p = Pic(128, 128)
        plate(p, colour, 128)
        draw(p)
        p.save(name)

    round_button("StrelicaLevo", (255, 150, 90, 255),
                 lambda p: p.poly([(40, 64), (76, 34), (76, 52), (92, 52), (92, 76), (76, 76), (76, 94)], WHITE))
    round_button("StrelicaDesno", (255, 150, 90, 255),
                 lambda p: p.poly([(88, 64), (52, 34), (52, 52), (36, 52), (36, 76), (52, 76), (52, 94)], WHITE))

    def x(p):
        p.line([(44, 44), (84, 84)], WHITE, 14)
        p.line([(84, 44), (44, 84)], WHITE, 14)
    round_button("Zatvori", (235, 85, 95, 255), x)

    def plus(p, cx, cy):
        p.ellipse(cx - 16, cy - 16, cx + 16, cy + 16, (90, 200, 90, 255), WHITE, 3)
        p.line([(cx - 8, cy), (cx + 8, cy)], WHITE, 5)
        p.line([(cx, cy - 8), (cx, cy + 8)], WHITE, 5)

    def koini(p):
        coin(p, 60, 62, 30)
        plus(p, 92, 92)

    def dijamanti(p):
        diamond(p, 60, 60, 32)
        plus(p, 92, 92)
    round_button("ShopKoini", (255, 235, 180, 255), koini)
    round_button("ShopDijamanti", (200, 235, 255, 255), dijamanti)
    p = Pic(96, 96)
    star(p, 48, 50, 46, (230, 150, 20, 255))
    star(p, 48, 50, 38, (255, 220, 60, 255))
    p.save("Novo")


def pill(name, colour, draw=None):
    p = Pic(360, 120)
    p.rect(4, 10, 356, 118, (0, 0, 0, 60), 52)
    p.rect(4, 4, 356, 112, WHITE, 54)
    p.rect(12, 12, 348, 104, colour, 46)
    p.rect(40, 18, 320, 40, (255, 255, 255, 60), 12)
    if draw:
        draw(p)
    p.save("Akcija" + name)


def action_looks():
    pill("Primenjeno", (90, 195, 95, 255), lambda p: tick(p, 180, 58, 30))
    pill("Primeni", (80, 150, 235, 255), lambda p: roller(p, 60, 62, 30, (255, 200, 90, 255)))
    pill("Kupi", (250, 150, 40, 255), lambda p: coin(p, 66, 58, 30))
    pill("Zakljucano", (150, 150, 160, 255), lambda p: padlock(p, 66, 58, 30))
    pill("Nagrada", (170, 110, 220, 255), lambda p: gift(p, 62, 60, 26))

    def download(p):
        p.rect(46, 28, 72, 62, WHITE, 4)
        p.poly([(34, 60), (84, 60), (59, 86)], WHITE)
        p.rect(34, 88, 84, 96, WHITE, 3)
    pill("Instaliraj", (40, 175, 170, 255), download)

    def sticker(p):
        p.ellipse(34, 28, 94, 88, WHITE)
        star(p, 64, 60, 24, (255, 190, 40, 255))
    pill("Stikeri", (240, 110, 160, 255), sticker)

    # The timed unlock's bar: dark track, the fill over it, the marker at its end.
    p = Pic(360, 120)
    p.rect(4, 10, 356, 118, (0, 0, 0, 60), 52)
    p.rect(4, 4, 356, 112, WHITE, 54)
    p.rect(12, 12, 348, 104, (70, 70, 95, 255), 46)
    p.rect(246, 18, 342, 98, (60, 160, 230, 255), 40)
    diamond(p, 272, 58, 18)
    p.save("AkcijaOdbrojavanje")
    p = Pic(240, 84)
    p.rect(0, 0, 240, 84, (110, 210, 110, 255), 40)
    p.rect(16, 6, 224, 22, (255, 255, 255, 70), 8)
    p.save("AkcijaPunjenje")
    p = Pic(48, 48)
    p.ellipse(2, 2, 46, 46, WHITE)
    p.ellipse(10, 10, 38, 38, (110, 210, 110, 255))
    p.save("AkcijaKraj")


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    categories()
    small_buttons()
    action_looks()
