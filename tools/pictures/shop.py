#!/usr/bin/python3
"""Draws the coin shop's and the chest reveal's pictures into
assets/Sprites/Shop/ (PNG, RGBA), at 100 pixels per scene unit:

  Pozadina      the shop's backdrop (5.7 x 10 units): a warm striped wall
  Tab, TabAktivan   a tab button, idle and chosen (1.7 x 0.72)
  Paket1..Paket5    the coin packs' pictures, a handful to a safe (1.2)
  Kartica       a pack's card (2.55 x 1.9); Cena the price pill on it (1.7 x 0.5)
  Novcic, Dijamant  a coin and a diamond (0.5)
  Video, VideoNema  the video entry, ready and not (5.0 x 1.1)
  Kovceg1..3    the chests closed, Kovceg1..3Otvoren open (1.7 x 1.5)
  Polica        the chests' shelf card (5.2 x 1.95)
  Zatvori       the close button (0.7)
  Drzac         the balance counters' holder: a pill with a plus (1.5 x 0.5)
  Karta         a reveal card (2.8 x 3.6); Odeca a wardrobe piece, Poklon
                another item, Nalepnice sticker packs (1.6)
  Sjaj          the light behind an opened chest (4.0)

and the wheel of fortune's into assets/Sprites/Tocak/:

  Tocak         the wheel (4.4): eight fields clockwise from the top, coins
                on 0, 1, 3, 4, 6 and diamonds on 2, 5, 7, as the game pays them
  Obod          the rim with its pegs and hub, over the turning wheel (4.8)
  Strelica      the pointer at the top (0.8 x 1.0)
  Lampica       one bulb of the light strips (0.3)
  Dugme, DugmeStop, DugmeVideo  the wide buttons: green, red, green with
                room for the video icon (3.2 x 0.9)
  Ikonica       the video icon of the spin-again button (0.5)
  Ruka          the hint hand pointing up at Stop (0.8)
  Nagrada       the prize panel (3.6 x 1.4)

Drawn four times larger and scaled down, so edges are smooth; the same
pictures come out on every run. Needs Pillow (Debian: python3-pil)."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from slikar import Pic  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Sprites", "Shop")
INK = (92, 56, 40, 255)
CREAM = (255, 246, 232, 255)
PEACH = (255, 222, 190, 255)
GOLD = (255, 204, 64, 255)
GOLD_DEEP = (214, 140, 24, 255)
BLUE = (110, 200, 255, 255)
BLUE_DEEP = (40, 120, 210, 255)
GREEN = (98, 196, 92, 255)
GREEN_DEEP = (50, 140, 58, 255)
PURPLE = (150, 96, 200, 255)
GREY = (170, 166, 172, 255)


def pic(w, h):
    return Pic(ROOT, w, h)


WHEEL = os.path.join(ROOT, "..", "Tocak")
DIAMOND_FIELDS = (2, 5, 7)


def coin(p, cx, cy, r, ink=INK):
    p.ell((cx - r, cy - r, cx + r, cy + r), GOLD, ink, max(1.5, r / 10))
    p.ell((cx - r * 0.66, cy - r * 0.66, cx + r * 0.66, cy + r * 0.66), (255, 224, 120, 255), GOLD_DEEP, max(1, r / 14))
    p.line([(cx - r * 0.15, cy - r * 0.35), (cx - r * 0.15, cy + r * 0.35)], (255, 248, 210, 255), max(1, r / 7))


def diamond(p, cx, cy, r):
    top, mid, bot = cy - r * 0.75, cy - r * 0.2, cy + r * 0.85
    p.poly([(cx - r * 0.55, top), (cx + r * 0.55, top), (cx + r, mid), (cx, bot), (cx - r, mid)], BLUE, INK, max(1.5, r / 10))
    p.poly([(cx - r * 0.55, top), (cx - r * 0.2, mid), (cx - r, mid)], (190, 236, 255, 255), None)
    p.line([(cx - r, mid), (cx + r, mid)], BLUE_DEEP, max(1, r / 14))
    p.line([(cx - r * 0.2, mid), (cx, bot), (cx + r * 0.2, mid)], BLUE_DEEP, max(1, r / 14))


def backdrop():
    p = pic(570, 1000)
    for i in range(0, 570, 60):
        p.rect((i, 0, i + 30, 1000), (255, 232, 206, 255), 0, None)
        p.rect((i + 30, 0, i + 60, 1000), (252, 220, 190, 255), 0, None)
    p.rect((0, 0, 570, 150), (236, 120, 92, 255), 0, None)
    for i in range(0, 570, 57):
        p.poly([(i, 150), (i + 57, 150), (i + 28.5, 190)], (236, 120, 92, 255), None)
    p.rect((0, 930, 570, 1000), (196, 130, 90, 255), 0, None)
    p.save("Pozadina")


def tab(name, fill, edge):
    p = pic(170, 72)
    p.rect((4, 4, 166, 68), fill, 24, edge, 4)
    p.save(name)


def packs():
    # Bigger packs hold more coins: a handful, a pile, a bag, a chest, a safe.
    p = pic(120, 120)
    for x, y in ((42, 78), (74, 80), (58, 58)):
        coin(p, x, y, 22)
    p.save("Paket1")
    p = pic(120, 120)
    for row, n in ((92, 4), (72, 3), (52, 2), (32, 1)):
        for k in range(n):
            coin(p, 60 + (k - (n - 1) / 2) * 24, row, 16)
    p.save("Paket2")
    p = pic(120, 120)
    p.poly([(30, 44), (90, 44), (106, 108), (14, 108)], (196, 140, 90, 255), INK, 3)
    p.rect((40, 30, 80, 48), (170, 110, 70, 255), 8, INK, 3)
    coin(p, 60, 80, 18)
    for x in (38, 60, 82):
        coin(p, x, 30, 12)
    p.save("Paket3")
    p = pic(120, 120)
    p.rect((14, 52, 106, 108), (176, 104, 60, 255), 10, INK, 3)
    p.rect((14, 52, 106, 66), (140, 80, 46, 255), 4, INK, 3)
    for x in (30, 52, 74, 92):
        coin(p, x, 44, 14)
    coin(p, 62, 30, 13)
    p.rect((52, 62, 68, 80), GOLD, 3, INK, 2)
    p.save("Paket4")
    p = pic(120, 120)
    p.rect((14, 18, 106, 108), (120, 130, 150, 255), 12, INK, 3)
    p.rect((24, 28, 96, 98), (150, 160, 180, 255), 8, INK, 2)
    p.ell((42, 45, 78, 81), (200, 206, 220, 255), INK, 3)
    for a in range(0, 360, 45):
        x, y = 60 + 14 * math.cos(math.radians(a)), 63 + 14 * math.sin(math.radians(a))
        p.line([(60, 63), (x, y)], INK, 2)
    coin(p, 92, 96, 16)
    coin(p, 72, 104, 13)
    p.save("Paket5")


def cards():
    p = pic(255, 190)
    p.rect((4, 4, 251, 186), CREAM, 22, INK, 4)
    p.save("Kartica")
    p = pic(170, 50)
    p.rect((3, 3, 167, 47), GREEN_DEEP, 22, (30, 96, 40, 255), 3)
    p.save("Cena")
    p = pic(50, 50)
    coin(p, 25, 25, 22)
    p.save("Novcic")
    p = pic(50, 50)
    diamond(p, 25, 25, 22)
    p.save("Dijamant")


def video(name, fill, edge, ready):
    p = pic(500, 110)
    p.rect((4, 4, 496, 106), fill, 30, edge, 4)
    p.rect((26, 22, 126, 88), (80, 70, 90, 255) if ready else GREY, 14, INK, 3)
    p.poly([(62, 36), (62, 74), (96, 55)], (255, 255, 255, 255), None)
    p.save(name)


def chest(n, body, band, open_):
    p = pic(170, 150)
    p.ell((20, 120, 150, 146), (0, 0, 0, 50), None)
    if open_:
        p.rect((22, 20, 148, 62), band, 12, INK, 4)
        p.rect((30, 58, 140, 80), (90, 50, 30, 255), 6, None)
        for x, y in ((55, 64), (85, 58), (115, 64), (70, 52), (100, 50)):
            coin(p, x, y, 13)
        diamond(p, 86, 40, 14)
    p.rect((18, 70, 152, 136), body, 12, INK, 4)
    if not open_:
        p.poly([(18, 76), (30, 30), (140, 30), (152, 76)], body, INK, 4)
        p.rect((76, 58, 94, 84), GOLD, 4, INK, 3)
    for x in (40, 130):
        p.rect((x - 8, 70 if open_ else 32, x + 8, 136), band, 3, INK, 3)
    p.rect((18, 96, 152, 110), band, 3, INK, 3)
    stars = {1: 1, 2: 2, 3: 3}[n]
    for k in range(stars):
        x = 85 + (k - (stars - 1) / 2) * 24
        star(p, x, 122, 8)
    p.save("Kovceg%d%s" % (n, "Otvoren" if open_ else ""))


def star(p, cx, cy, r):
    pts = []
    for k in range(10):
        a = math.radians(-90 + k * 36)
        rr = r if k % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    p.poly(pts, GOLD, INK, 1.5)


def shelf():
    p = pic(520, 195)
    p.rect((4, 4, 516, 191), (255, 240, 222, 255), 24, INK, 4)
    p.rect((16, 150, 504, 176), (214, 160, 120, 255), 8, None)
    p.save("Polica")


def close():
    p = pic(70, 70)
    p.ell((4, 4, 66, 66), (236, 96, 96, 255), INK, 4)
    p.line([(24, 24), (46, 46)], (255, 255, 255, 255), 7)
    p.line([(46, 24), (24, 46)], (255, 255, 255, 255), 7)
    p.save("Zatvori")


def holder():
    p = pic(150, 50)
    p.rect((3, 6, 147, 44), (70, 44, 36, 170), 19, None)
    p.ell((118, 8, 150, 42), GREEN, GREEN_DEEP, 2)
    p.line([(134, 15), (134, 35)], (255, 255, 255, 255), 4)
    p.line([(124, 25), (144, 25)], (255, 255, 255, 255), 4)
    p.save("Drzac")


def reveal():
    p = pic(280, 360)
    p.rect((6, 6, 274, 354), CREAM, 26, INK, 5)
    p.rect((22, 22, 258, 270), (255, 232, 200, 255), 18, (230, 170, 120, 255), 3)
    for k in range(8):
        a = math.radians(k * 45 + 22.5)
        p.line([(140, 146), (140 + 110 * math.cos(a), 146 + 110 * math.sin(a))], (255, 244, 214, 255), 16)
    p.save("Karta")
    p = pic(160, 160)
    p.line([(80, 20), (80, 36)], INK, 4)
    p.arc((70, 8, 90, 28), 180, 90, INK, 4)
    p.line([(30, 60), (80, 36), (130, 60)], INK, 4)
    p.poly([(56, 52), (104, 52), (112, 80), (134, 148), (26, 148), (48, 80)], (236, 110, 150, 255), INK, 3)
    p.rect((52, 78, 108, 88), (255, 210, 230, 255), 3, None)
    p.save("Odeca")
    p = pic(160, 160)
    p.rect((24, 64, 136, 146), (120, 180, 240, 255), 10, INK, 4)
    p.rect((16, 46, 144, 72), (90, 150, 220, 255), 8, INK, 4)
    p.rect((72, 46, 88, 146), GOLD, 2, INK, 3)
    p.ell((46, 18, 80, 50), GOLD, INK, 3)
    p.ell((80, 18, 114, 50), GOLD, INK, 3)
    p.save("Poklon")
    p = pic(160, 160)
    for dx, col in ((-22, (255, 170, 200, 255)), (22, (180, 220, 150, 255))):
        p.rect((50 + dx, 30, 110 + dx, 140), col, 10, INK, 4)
        star(p, 80 + dx, 84, 18)
    p.save("Nalepnice")
    p = pic(400, 400)
    for k in range(12):
        a0, a1 = math.radians(k * 30), math.radians(k * 30 + 14)
        p.poly([(200, 200), (200 + 200 * math.cos(a0), 200 + 200 * math.sin(a0)),
                (200 + 200 * math.cos(a1), 200 + 200 * math.sin(a1))], (255, 236, 150, 110), None)
    p.save("Sjaj")


def wheel():
    os.makedirs(WHEEL, exist_ok=True)
    p = Pic(WHEEL, 440, 440)
    c, r = 220, 214
    for k in range(8):
        # Clockwise from the top: in the picture's y-down frame that is -90 degrees + 45 k.
        a0, a1 = -90 + 45 * k, -90 + 45 * (k + 1)
        diamonds = k in DIAMOND_FIELDS
        fill = ((120, 196, 255, 255), (170, 220, 255, 255))[k % 2] if diamonds else \
            ((255, 196, 90, 255), (255, 150, 110, 255), (255, 228, 150, 255))[k % 3]
        pts = [(c, c)] + [(c + r * math.cos(math.radians(a)), c + r * math.sin(math.radians(a)))
                          for a in [a0 + (a1 - a0) * i / 12 for i in range(13)]]
        p.poly(pts, fill, INK, 3)
    p.ell((c - 40, c - 40, c + 40, c + 40), CREAM, INK, 3)
    p.save("Tocak")
    p = Pic(WHEEL, 480, 480)
    c = 240
    p.arc((c - 226, c - 226, c + 226, c + 226), 0, 360, (214, 110, 60, 255), 22)
    p.arc((c - 238, c - 238, c + 238, c + 238), 0, 360, INK, 4)
    p.arc((c - 214, c - 214, c + 214, c + 214), 0, 360, INK, 4)
    for k in range(8):
        a = math.radians(-90 + 45 * k)
        x, y = c + 226 * math.cos(a), c + 226 * math.sin(a)
        p.ell((x - 8, y - 8, x + 8, y + 8), GOLD, INK, 2)
    p.ell((c - 30, c - 30, c + 30, c + 30), GOLD, INK, 4)
    star(p, c, c, 16)
    p.save("Obod")
    p = Pic(WHEEL, 80, 100)
    p.poly([(8, 10), (72, 10), (40, 94)], (236, 70, 80, 255), INK, 4)
    p.ell((28, 12, 52, 36), CREAM, INK, 3)
    p.save("Strelica")
    p = Pic(WHEEL, 30, 30)
    p.ell((3, 3, 27, 27), (255, 240, 150, 255), GOLD_DEEP, 2)
    p.ell((8, 7, 15, 14), (255, 255, 240, 255), None)
    p.save("Lampica")
    for name, fill, edge in (("Dugme", (120, 200, 100, 255), GREEN_DEEP), ("DugmeStop", (240, 90, 90, 255), (170, 40, 50, 255)),
                             ("DugmeVideo", (110, 190, 240, 255), BLUE_DEEP)):
        p = Pic(WHEEL, 320, 90)
        p.rect((4, 4, 316, 86), fill, 40, edge, 5)
        p.rect((24, 12, 296, 34), (255, 255, 255, 70), 12, None)
        p.save(name)
    p = Pic(WHEEL, 50, 50)
    p.rect((4, 10, 34, 40), CREAM, 6, INK, 3)
    p.poly([(34, 25), (46, 14), (46, 36)], CREAM, INK, 3)
    p.save("Ikonica")
    p = Pic(WHEEL, 80, 80)
    p.rect((30, 8, 46, 50), PEACH, 8, INK, 3)
    p.rect((18, 38, 62, 74), PEACH, 14, INK, 3)
    p.save("Ruka")
    p = Pic(WHEEL, 360, 140)
    p.rect((4, 4, 356, 136), CREAM, 30, GOLD_DEEP, 6)
    p.save("Nagrada")


if __name__ == "__main__":
    backdrop()
    tab("Tab", (255, 214, 170, 255), (200, 130, 80, 255))
    tab("TabAktivan", (255, 150, 90, 255), INK)
    packs()
    cards()
    video("Video", (130, 206, 120, 255), GREEN_DEEP, True)
    video("VideoNema", (214, 208, 210, 255), (140, 134, 138, 255), False)
    for n, body, band in ((1, (196, 120, 70, 255), (236, 190, 90, 255)), (2, PURPLE, (236, 200, 240, 255)),
                          (3, (230, 70, 80, 255), GOLD)):
        chest(n, body, band, False)
        chest(n, body, band, True)
    shelf()
    close()
    holder()
    reveal()
    wheel()
