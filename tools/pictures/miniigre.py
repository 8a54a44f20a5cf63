#!/usr/bin/python3
"""Draws the mini-games' pictures (PNG, RGBA) into assets/:

  Sprites/TapTheColor/  tap-the-colour: Pozadina (the pond behind the frogs,
                        540 x 960); the frog's parts, each on the same
                        256 x 256 frame so they stack: Telo (part 0, the
                        body), OkoL and OkoD (parts 1 and 2, the eye bulges),
                        Tufna (parts 3 to 6, a spot), Masna (part 11, the
                        bow) in white for the game to tint, and Oci (the
                        eyes) and Usta (the smile) in their own colours;
                        Traka and TrakaOkvir (the time bar), Pauza (the pause
                        button)
  Sprites/MiniIgre/     the shared screens and the menu: Panel (the card of
                        the end, pause and offer screens), Dugme and
                        DugmeSivo (a button), Iks (the close cross), Novcic
                        (a coin), ZvukOn and ZvukOff, Nastavi, Ponovo, Izlaz
                        and Rang (resume, restart, leave, the leaderboard's
                        podium), Pozadina (the menu's
                        backdrop), Kartica (a game's card), Preuzmi (the
                        download badge), Zatvori (the menu's close button)
  MiniIgreIkonice/      the menu's icons: 1 match-3 (fruit), 2 tic-tac-toe,
                        3 the jumping game (springs), 4 monkeys (a banana and
                        cake), 5 tap-the-colour (a frog), 6 draw-lines (joined
                        dots), 7 to 10 the sister apps (bunny, cloud puppy,
                        puzzle piece, cupcake)

Everything is drawn four times larger and scaled down, so edges are smooth.
The pictures are committed; rerun after changing a drawing. The same
pictures come out on every run. Needs Pillow (Debian: python3-pil)."""
import math
import os
import sys

from PIL import Image
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scena"))
from izlaz import izlaz  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import slikar  # noqa: E402
from pregled import SS, WHITE  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
INK = (48, 60, 52, 255)


class Pic(slikar.Pic):
    """The shared canvas, saved into any folder of assets/."""

    def __init__(self, w, h):
        super().__init__(ASSETS, w, h)

    def circle(self, cx, cy, r, fill, ink=INK, width=3):
        self.ell((cx - r, cy - r, cx + r, cy + r), fill, ink, width)

    def save(self, folder, name):
        out = os.path.join(ASSETS, folder)
        os.makedirs(out, exist_ok=True)
        self.img.resize((self.w, self.h), Image.LANCZOS).save(izlaz(os.path.join(out, name + ".png")), optimize=True)


def gradient(p, top, bottom, y0=0, y1=None):
    y1 = p.h if y1 is None else y1
    for y in range(y0, y1):
        t = (y - y0) / max(1, y1 - y0 - 1)
        c = tuple(int(a + (b - a) * t) for a, b in zip(top, bottom)) + (255,)
        p.d.line([(0, y * SS), (p.w * SS, y * SS)], fill=c, width=SS)


# --- Tap-the-colour ---------------------------------------------------------------

TTC = "Sprites/TapTheColor"
SPOTS = [(88, 168, 15), (170, 176, 13), (124, 208, 11), (150, 136, 9)]


def pond():
    p = Pic(540, 960)
    gradient(p, (160, 222, 200), (70, 150, 150))
    for i, (x, y, r) in enumerate([(90, 160, 70), (460, 300, 60), (70, 820, 80), (470, 860, 70), (280, 60, 40)]):
        p.ell((x - r, y - r * 0.6, x + r, y + r * 0.6), (88, 170, 96, 255), ink=(50, 120, 70, 255), width=3)
        a = i * 1.3
        p.poly([(x, y), (x + r * math.cos(a), y + r * 0.6 * math.sin(a)), (x + r * math.cos(a + 0.35), y + r * 0.6 * math.sin(a + 0.35))],
               (160, 222, 200, 255) if y > 200 else (140, 205, 190, 255), ink=None)
    for x, y in [(150, 420), (400, 560), (200, 700), (330, 200)]:
        p.ell((x - 30, y - 8, x + 30, y + 8), None, ink=(220, 245, 240, 160), width=2)
    p.circle(470, 300, 10, (250, 190, 210, 255), ink=(200, 120, 150, 255), width=2)
    p.save(TTC, "Pozadina")


def frog_parts():
    p = Pic(256, 256)
    p.ell((34, 92, 222, 236), WHITE, width=5)
    p.save(TTC, "Telo")
    for name, cx in (("OkoL", 86), ("OkoD", 170)):
        p = Pic(256, 256)
        p.circle(cx, 84, 36, WHITE, width=5)
        p.save(TTC, name)
    for i, (x, y, r) in enumerate(SPOTS):
        p = Pic(256, 256)
        p.circle(x, y, r, WHITE, ink=(0, 0, 0, 70), width=2)
        p.save(TTC, "Tufna" + str(i + 1))
    p = Pic(256, 256)
    p.poly([(128, 40), (96, 22), (92, 58)], WHITE, width=3)
    p.poly([(128, 40), (160, 22), (164, 58)], WHITE, width=3)
    p.circle(128, 40, 9, WHITE, width=3)
    p.save(TTC, "Masna")
    p = Pic(256, 256)
    for cx in (86, 170):
        p.circle(cx, 84, 22, WHITE, ink=INK, width=3)
        p.circle(cx + 4, 88, 11, (30, 34, 40, 255), ink=None)
        p.circle(cx + 8, 82, 4, WHITE, ink=None)
    p.save(TTC, "Oci")
    p = Pic(256, 256)
    p.d.arc(p._b((86, 96, 170, 140)), 20, 160, fill=INK, width=5 * SS)
    for cx in (112, 144):
        p.circle(cx, 112, 3, INK, ink=None)
    p.save(TTC, "Usta")


def time_bar():
    p = Pic(64, 32)
    p.rect((0, 0, 64, 32), (250, 200, 70, 255), ink=None)
    p.rect((0, 0, 64, 12), (255, 226, 130, 255), ink=None)
    p.save(TTC, "Traka")
    p = Pic(420, 56)
    p.rect((4, 4, 416, 52), (255, 255, 255, 120), r=24, ink=WHITE, width=5)
    p.save(TTC, "TrakaOkvir")


def pause_button():
    p = Pic(128, 128)
    p.circle(64, 64, 56, (255, 190, 70, 255), ink=WHITE, width=7)
    p.rect((44, 38, 58, 90), WHITE, r=4, ink=None)
    p.rect((70, 38, 84, 90), WHITE, r=4, ink=None)
    p.save(TTC, "Pauza")


# --- Shared screens and the menu ------------------------------------------------------

MI = "Sprites/MiniIgre"


def panel():
    p = Pic(480, 600)
    p.rect((8, 8, 472, 592), (255, 250, 240, 255), r=40, ink=(255, 170, 70, 255), width=10)
    p.rect((8, 8, 472, 110), (255, 190, 90, 255), r=40, ink=(255, 170, 70, 255), width=10)
    p.rect((14, 70, 466, 112), (255, 190, 90, 255), ink=None)
    for x in range(40, 450, 28):
        p.line([(x, 300), (x + 14, 300)], (230, 200, 170, 255), 3)
    p.save(MI, "Panel")


def buttons():
    for name, top, bottom in (("Dugme", (120, 210, 110), (70, 160, 80)), ("DugmeSivo", (240, 140, 130), (200, 90, 90))):
        p = Pic(320, 110)
        p.rect((6, 6, 314, 104), bottom + (255,), r=40, ink=WHITE, width=6)
        p.rect((16, 12, 304, 56), top + (255,), r=26, ink=None)
        p.save(MI, name)
    p = Pic(96, 96)
    p.circle(48, 48, 42, (240, 110, 110, 255), ink=WHITE, width=6)
    p.line([(32, 32), (64, 64)], WHITE, 9)
    p.line([(64, 32), (32, 64)], WHITE, 9)
    p.save(MI, "Iks")
    p = Pic(128, 128)
    p.circle(64, 64, 56, (250, 200, 50, 255), ink=(200, 140, 20, 255), width=6)
    p.circle(64, 64, 36, (255, 224, 110, 255), ink=None)
    p.line([(58, 44), (58, 84)], (210, 150, 30, 255), 8)
    p.save(MI, "Novcic")
    for name, on in (("ZvukOn", True), ("ZvukOff", False)):
        p = Pic(128, 128)
        p.circle(64, 64, 56, (110, 180, 230, 255) if on else (170, 170, 180, 255), ink=WHITE, width=6)
        p.poly([(36, 52), (52, 52), (72, 34), (72, 94), (52, 76), (36, 76)], WHITE, ink=None)
        if on:
            p.d.arc(p._b((62, 42, 98, 86)), -50, 50, fill=WHITE, width=5 * SS)
        else:
            p.line([(30, 30), (98, 98)], (220, 80, 80, 255), 8)
        p.save(MI, name)


def round_icons():
    for name, colour in (("Nastavi", (120, 200, 110)), ("Ponovo", (110, 180, 230)), ("Izlaz", (240, 140, 120)),
                         ("Rang", (250, 190, 70))):
        p = Pic(128, 128)
        p.circle(64, 64, 56, colour + (255,), ink=WHITE, width=7)
        if name == "Nastavi":
            p.poly([(50, 38), (92, 64), (50, 90)], WHITE, ink=None)
        elif name == "Ponovo":
            p.d.arc(p._b((36, 36, 92, 92)), 40, 330, fill=WHITE, width=10 * SS)
            p.poly([(80, 30), (100, 50), (74, 56)], WHITE, ink=None)
        elif name == "Izlaz":
            p.poly([(64, 30), (96, 58), (88, 58), (88, 94), (40, 94), (40, 58), (32, 58)], WHITE, ink=None)
            p.rect((56, 70, 72, 94), colour + (255,), ink=None)
        else:
            for x0, h in ((34, 26), (52, 46), (76, 34)):
                p.rect((x0, 94 - h, x0 + 18, 94), WHITE, ink=None)
        p.save(MI, name)


def menu():
    p = Pic(540, 960)
    gradient(p, (120, 110, 200), (60, 70, 150))
    for i in range(14):
        x, y = (i * 97) % 540, (i * 173) % 960
        p.circle(x, y, 4 + i % 3 * 2, (255, 255, 255, 90), ink=None)
    p.save(MI, "Pozadina")
    p = Pic(240, 200)
    p.rect((6, 6, 234, 194), (255, 255, 255, 245), r=28, ink=(255, 200, 90, 255), width=6)
    p.save(MI, "Kartica")
    p = Pic(96, 96)
    p.circle(48, 48, 42, (90, 190, 100, 255), ink=WHITE, width=6)
    p.line([(48, 26), (48, 60)], WHITE, 9)
    p.poly([(30, 50), (66, 50), (48, 70)], WHITE, ink=None)
    p.line([(30, 74), (66, 74)], WHITE, 6)
    p.save(MI, "Preuzmi")
    p = Pic(128, 128)
    p.circle(64, 64, 56, (240, 110, 110, 255), ink=WHITE, width=7)
    p.line([(90, 46), (52, 46), (36, 64), (52, 82), (90, 82)], WHITE, 11)
    p.poly([(24, 64), (48, 44), (48, 84)], WHITE, ink=None)
    p.save(MI, "Zatvori")


def icon(bg):
    p = Pic(160, 160)
    p.rect((6, 6, 154, 154), bg + (255,), r=34, ink=WHITE, width=6)
    return p


def icons():
    f = "MiniIgreIkonice"
    p = icon((250, 150, 170))
    for (x, y), c in zip([(56, 60), (104, 60), (56, 106), (104, 106)], [(240, 70, 80), (250, 200, 60), (90, 180, 90), (120, 110, 230)]):
        p.circle(x, y, 20, c + (255,), width=3)
    p.save(f, "1")
    p = icon((120, 190, 240))
    for i in (1, 2):
        p.line([(28 + i * 35, 28), (28 + i * 35, 132)], WHITE, 6)
        p.line([(28, 28 + i * 35), (132, 28 + i * 35)], WHITE, 6)
    p.line([(36, 36), (58, 58)], (240, 80, 90, 255), 7)
    p.line([(58, 36), (36, 58)], (240, 80, 90, 255), 7)
    p.circle(115, 115, 12, None, ink=(250, 220, 70, 255), width=6)
    p.save(f, "2")
    p = icon((150, 220, 130))
    p.line([(40, 120), (60, 104), (40, 88), (60, 72)], (90, 90, 100, 255), 6)
    p.circle(104, 52, 22, (250, 140, 80, 255), width=3)
    p.circle(98, 46, 4, INK, ink=None)
    p.save(f, "3")
    p = icon((250, 210, 110))
    p.d.arc(p._b((40, 30, 130, 120)), 100, 190, fill=(250, 230, 70, 255), width=16 * SS)
    p.rect((84, 86, 130, 124), (250, 170, 190, 255), r=6, width=3)
    p.rect((84, 78, 130, 92), WHITE, r=6, width=3)
    p.save(f, "4")
    p = icon((110, 200, 170))
    p.ell((36, 64, 124, 132), (140, 220, 90, 255), width=4)
    for cx in (58, 102):
        p.circle(cx, 60, 16, (140, 220, 90, 255), width=4)
        p.circle(cx, 60, 8, WHITE, ink=INK, width=2)
    p.poly([(80, 40), (66, 30), (64, 48)], (240, 90, 120, 255), width=2)
    p.poly([(80, 40), (94, 30), (96, 48)], (240, 90, 120, 255), width=2)
    p.save(f, "5")
    p = icon((180, 150, 240))
    p.line([(44, 44), (44, 116), (116, 116)], (250, 200, 60, 255), 10)
    p.line([(116, 44), (80, 80)], (250, 110, 140, 255), 10)
    for x, y, c in [(44, 44, (250, 200, 60)), (116, 116, (250, 200, 60)), (116, 44, (250, 110, 140)), (80, 80, (250, 110, 140))]:
        p.circle(x, y, 12, c + (255,), ink=WHITE, width=3)
    p.save(f, "6")
    p = icon((250, 200, 220))
    p.ell((60, 20, 78, 80), WHITE, width=3)
    p.ell((84, 20, 102, 80), WHITE, width=3)
    p.circle(80, 96, 36, WHITE, width=3)
    p.circle(68, 92, 4, INK, ink=None)
    p.circle(92, 92, 4, INK, ink=None)
    p.save(f, "7")
    p = icon((140, 200, 250))
    for x, y, r in [(56, 90, 26), (80, 76, 30), (106, 92, 24)]:
        p.circle(x, y, r, WHITE, ink=None)
    p.circle(70, 84, 4, INK, ink=None)
    p.circle(92, 84, 4, INK, ink=None)
    p.save(f, "8")
    p = icon((250, 180, 100))
    p.rect((44, 50, 116, 122), (110, 170, 240, 255), r=8, width=4)
    p.circle(80, 50, 14, (110, 170, 240, 255), width=4)
    p.circle(116, 86, 14, (110, 170, 240, 255), width=4)
    p.save(f, "9")
    p = icon((240, 150, 190))
    p.poly([(50, 86), (110, 86), (100, 126), (60, 126)], (210, 150, 100, 255), width=4)
    p.ell((44, 50, 116, 96), (255, 240, 250, 255), width=4)
    p.circle(80, 46, 9, (240, 60, 80, 255), width=3)
    p.save(f, "10")


for step in (pond, frog_parts, time_bar, pause_button, panel, buttons, round_icons, menu, icons):
    step()
