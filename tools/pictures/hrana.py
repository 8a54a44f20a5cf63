#!/usr/bin/python3
"""Draws the kitchen's and the fridge's pictures into assets/Sprites/Hrana/
(PNG, RGBA), with the helpers of generate.py:

  one picture per food of tools/kitchen/katalog.py (160 pixels square,
  named as the catalogue names it), the fridge's inside with its shelves
  (Frizider), the basket (Korpa), a plate (Tanjir), the food's shadow
  (Senka), the empty plate's mark (Prazno), the plate's count badge (Broj),
  the price plate (Plocica), coin, diamond, video and lock icons, the
  arrows, the close button, the potion shelf's button, the fridge button,
  the pointing hand (Ruka) and the eating sparkle (Efekat).

The same pictures come out on every run. Needs Pillow (python3-pil)."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "kitchen"))
from generate import (Canvas, INK, WHITE, dot, ellipse, line, poly, rrect, shape, union)  # noqa: E402
from katalog import KATEGORIJE  # noqa: E402

F = "Hrana"
W = 160


def rgb(h, a=255):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4)) + (a,)


def shine(c, x, y, r=7):
    dot(c, x, y, r, (255, 255, 255, 170))


# --- shapes shared by many foods ------------------------------------------

def glass(c, liquid, top=None, straw=None):
    shape(c, poly([(48, 30), (112, 30), (104, 140), (56, 140)]), (235, 245, 255, 200))
    shape(c, poly([(53, 58), (107, 58), (101, 134), (59, 134)]), rgb(liquid), outline=None)
    if top:
        shape(c, ellipse(80, 58, 27, 8), rgb(top), width=2)
    if straw:
        line(c, [(92, 68), (104, 14), (120, 10)], rgb(straw), 6)
    shine(c, 62, 80, 5)


def mug(c, body, drink, steam=True):
    shape(c, ellipse(118, 92, 18, 22), (0, 0, 0, 0), width=7)
    shape(c, rrect(34, 50, 116, 140, 14), rgb(body))
    shape(c, ellipse(75, 54, 40, 10), rgb(drink), width=2.5)
    if steam:
        for x in (60, 80, 98):
            line(c, [(x, 36), (x - 6, 26), (x + 4, 14)], (255, 255, 255, 190), 4)


def round_fruit(c, colour, r=48, leaf=True, stem=True, cy=88):
    shape(c, ellipse(80, cy, r, r * 0.95), rgb(colour))
    if stem:
        line(c, [(80, cy - r + 6), (84, cy - r - 14)], rgb("6b4a2b"), 6)
    if leaf:
        shape(c, ellipse(100, cy - r - 8, 16, 8), rgb("58b548"), width=2.5)
    shine(c, 60, cy - 18, 10)


def bowl(c, food, garnish=None):
    shape(c, ellipse(80, 84, 58, 18), rgb(food))
    shape(c, poly([(20, 86), (140, 86), (120, 136), (40, 136)]), rgb("f4f0ea"))
    if garnish:
        garnish(c)
    line(c, [(34, 110), (126, 110)], rgb("8fc6e8"), 5)


def bottle(c, colour, label, cap):
    shape(c, union(rrect(50, 54, 110, 146, 16), rrect(66, 20, 94, 62, 6)), rgb(colour, 230))
    shape(c, rrect(62, 10, 98, 26, 4), rgb(cap))
    shape(c, rrect(50, 82, 110, 116, 2), rgb(label), width=2)
    shine(c, 62, 66, 5)


def potion(c, colour, mark):
    shape(c, union(ellipse(80, 104, 46), rrect(66, 22, 94, 70, 6)), (225, 240, 255, 215))
    shape(c, ellipse(80, 110, 38, 34), rgb(colour), outline=None)
    shape(c, rrect(60, 8, 100, 28, 6), rgb("a0683a"))
    mark(c)
    shine(c, 62, 92, 8)
    for x, y, r in ((70, 118, 4), (92, 100, 3), (84, 128, 3)):
        dot(c, x, y, r, (255, 255, 255, 160))


def star(cx, cy, r1, r2, n=5, rot=-90):
    p = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        r = r1 if i % 2 == 0 else r2
        p.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return p


# --- the foods --------------------------------------------------------------

def voda(c): glass(c, "9fd8f5")
def mleko(c): glass(c, "fbfaf4")
def sok(c): glass(c, "ffa62b", straw="e84a5f")
def kakao(c): mug(c, "d85a48", "7a4a2a")
def limunada(c):
    glass(c, "fff27a", straw="58b548")
    shape(c, ellipse(52, 40, 18), rgb("ffe14d"), width=2.5)
def smuti(c): glass(c, "f36d9a", top="ffd0e0", straw="7e57c2")
def milksejk(c):
    glass(c, "f7b8cf", top="ffffff", straw="e84a5f")
    shape(c, ellipse(80, 40, 22, 14), WHITE, width=2.5)
    dot(c, 82, 26, 9, rgb("d7263d"))
def caj(c): mug(c, "6aa6d9", "c98a3c")

def pomfrit(c):
    for i, x in enumerate(range(48, 116, 12)):
        shape(c, rrect(x, 22 + (i % 3) * 8, x + 10, 100, 3), rgb("ffd34d"), width=2)
    shape(c, poly([(36, 70), (124, 70), (112, 146), (48, 146)]), rgb("e53935"))
    dot(c, 80, 108, 13, rgb("ffd34d"))
def hotdog(c):
    shape(c, rrect(16, 74, 144, 122, 24), rgb("e8a95b"))
    shape(c, rrect(8, 68, 152, 96, 14), rgb("c0443a"))
    line(c, [(26, 78), (46, 86), (66, 76), (86, 86), (106, 76), (126, 86)], rgb("ffd23f"), 5)
def burger(c):
    shape(c, union(ellipse(80, 60, 60, 36), rrect(20, 60, 140, 72, 4)), rgb("e8a24a"))
    for x, y in ((56, 44), (80, 36), (104, 46), (70, 56), (94, 58)):
        dot(c, x, y, 3, rgb("fff3c4"))
    shape(c, rrect(14, 76, 146, 88, 6), rgb("6ab04c"), width=2)
    shape(c, rrect(22, 88, 138, 106, 8), rgb("7b4a2e"), width=2)
    shape(c, rrect(22, 108, 138, 132, 12), rgb("e8a24a"))
def pica(c):
    shape(c, poly([(22, 34), (138, 34), (80, 146)]), rgb("ffd15c"))
    shape(c, rrect(16, 24, 144, 42, 9), rgb("d9913f"))
    for x, y in ((62, 60), (98, 62), (80, 92), (72, 118)):
        dot(c, x, y, 9, rgb("d0413a"))
def tako(c):
    shape(c, ellipse(80, 96, 62, 44), rgb("f0c05a"))
    for x, col in ((44, "6ab04c"), (70, "d0413a"), (96, "6ab04c"), (116, "ffd23f")):
        dot(c, x, 62, 12, rgb(col))
    shape(c, poly([(18, 100), (142, 100), (120, 136), (40, 136)]), rgb("e8b04a"), outline=None)
def nagetsi(c):
    for x, y in ((50, 70), (96, 64), (70, 108), (112, 106)):
        shape(c, ellipse(x, y, 28, 22), rgb("d9943c"))
        shine(c, x - 8, y - 8, 4)
def sendvic(c):
    shape(c, poly([(16, 120), (144, 120), (80, 30)]), rgb("f3d9a4"))
    shape(c, poly([(26, 112), (134, 112), (80, 46)]), rgb("fff6de"), outline=None)
    line(c, [(30, 104), (130, 104)], rgb("6ab04c"), 7)
    line(c, [(40, 92), (120, 92)], rgb("f4a7b0"), 6)
def perec(c):
    line(c, [(44, 120), (40, 60), (80, 40), (120, 60), (116, 120)], rgb("a05a2c"), 16)
    line(c, [(44, 120), (96, 70)], rgb("a05a2c"), 16)
    line(c, [(116, 120), (64, 70)], rgb("a05a2c"), 16)
    for x, y in ((50, 62), (84, 46), (110, 66), (80, 90)):
        dot(c, x, y, 3, WHITE)

def jabuka(c): round_fruit(c, "e53935")
def banana(c):
    shape(c, poly([(24, 60), (44, 110), (90, 130), (136, 108), (140, 96), (96, 108), (60, 94), (38, 54)]),
          rgb("ffe14d"))
    line(c, [(36, 54), (30, 40)], rgb("6b4a2b"), 6)
def jagoda(c):
    shape(c, poly([(30, 60), (130, 60), (118, 100), (80, 146), (42, 100)]), rgb("e53950"))
    shape(c, poly(star(80, 52, 30, 14, 6)), rgb("58b548"), width=2)
    for x, y in ((60, 80), (84, 76), (104, 84), (70, 104), (94, 106), (82, 126)):
        dot(c, x, y, 3, rgb("ffe98a"))
def kruska(c):
    shape(c, union(ellipse(80, 108, 44, 38), ellipse(80, 62, 26, 30)), rgb("c4d94a"))
    line(c, [(80, 32), (86, 14)], rgb("6b4a2b"), 6)
    shine(c, 64, 90, 9)
def pomorandza(c):
    round_fruit(c, "ff9800", stem=False)
    for x, y in ((96, 98), (70, 110), (104, 70)):
        dot(c, x, y, 2, rgb("e07b00"))
def grozdje(c):
    for x, y in ((56, 54), (80, 54), (104, 54), (68, 78), (92, 78), (80, 102), (56, 80), (104, 80), (80, 126)):
        shape(c, ellipse(x, y, 14), rgb("8e44ad"), width=2.5)
        shine(c, x - 4, y - 4, 3)
    shape(c, ellipse(92, 30, 16, 8), rgb("58b548"), width=2.5)
def lubenica(c):
    shape(c, lambda d, g: d.pieslice([40 - g, -60 - g, 600 + g, 560 + g], 0, 180, fill=255) if False else
          d.chord([56 - g, 40 * 4 - 360 - g, 584 + g, 560 + g], 0, 180, fill=255), rgb("3e9e3e"))
    shape(c, lambda d, g: d.chord([88 - g, 160 - 360 + 24 - g, 552 + g, 528 + g], 0, 180, fill=255),
          rgb("f2545b"), outline=None)
    for x, y in ((56, 100), (80, 112), (104, 100), (68, 84), (92, 84)):
        dot(c, x, y, 4, INK)
def tresnje(c):
    line(c, [(54, 100), (80, 30), (108, 104)], rgb("6b8e23"), 5)
    shape(c, ellipse(52, 110, 24), rgb("c62828"))
    shape(c, ellipse(108, 112, 24), rgb("c62828"))
    shine(c, 44, 102, 5)
    shine(c, 100, 104, 5)
    shape(c, ellipse(94, 30, 16, 8), rgb("58b548"), width=2)

def riba(c):
    shape(c, ellipse(80, 100, 66, 26), rgb("f4f0ea"))
    shape(c, union(ellipse(76, 92, 42, 20), poly([(110, 92), (140, 70), (140, 114)])), rgb("ff9b54"))
    dot(c, 52, 88, 4, INK)
    line(c, [(70, 80), (76, 104)], rgb("e07b39"), 3)
def supa(c):
    bowl(c, "f2a541", lambda c: [dot(c, x, y, 6, rgb(col)) for x, y, col in
                                 ((60, 82, "ff7043"), (84, 86, "66bb6a"), (104, 82, "ff7043"))])
    for x in (60, 80, 100):
        line(c, [(x, 58), (x - 6, 46), (x + 4, 34)], (255, 255, 255, 190), 4)
def spagete(c):
    bowl(c, "ffd54f", lambda c: [dot(c, x, y, 9, rgb("c0392b")) for x, y in ((64, 78), (92, 74))])
    for x in range(44, 120, 14):
        line(c, [(x, 90), (x + 6, 78), (x + 12, 90)], rgb("f9c74f"), 4)
def pirinac(c):
    bowl(c, "fffdf5", lambda c: [dot(c, x, y, 3, rgb("e0dccd")) for x, y in
                                 ((56, 80), (70, 76), (88, 78), (104, 82), (76, 88))])
    line(c, [(100, 20), (60, 80)], rgb("a0683a"), 5)
    line(c, [(116, 24), (72, 82)], rgb("a0683a"), 5)
def omlet(c):
    shape(c, ellipse(80, 96, 64, 36), rgb("e8f1f7"))
    shape(c, ellipse(80, 90, 48, 26), rgb("ffd54f"))
    dot(c, 64, 86, 4, rgb("66bb6a"))
    dot(c, 96, 92, 4, rgb("66bb6a"))
def piletina(c):
    shape(c, ellipse(80, 112, 66, 22), rgb("f4f0ea"))
    shape(c, ellipse(80, 86, 48, 34), rgb("c8782f"))
    shape(c, union(ellipse(32, 70, 10), rrect(30, 66, 52, 80, 4)), rgb("fff6de"), width=2.5)
    shape(c, union(ellipse(128, 70, 10), rrect(108, 66, 130, 80, 4)), rgb("fff6de"), width=2.5)
    shine(c, 64, 72, 8)
def susi(c):
    for x in (44, 116):
        shape(c, ellipse(x, 92, 30), rgb("2e3b32"))
        shape(c, ellipse(x, 92, 22), rgb("fffdf5"), outline=None)
        dot(c, x, 92, 9, rgb("ff8a65"))
    shape(c, rrect(62, 104, 98, 134, 10), rgb("fffdf5"))
    shape(c, rrect(58, 86, 102, 110, 10), rgb("ff8a65"))
def palacinke(c):
    for y in (118, 102, 86, 70):
        shape(c, ellipse(80, y, 56, 14), rgb("e8b04a"))
    shape(c, union(ellipse(80, 62, 26, 8), poly([(96, 62), (104, 86), (90, 70)])), rgb("b5651d"), width=2)
    shape(c, rrect(70, 44, 90, 58, 3), rgb("fff3c4"), width=2)

def kolacic(c):
    shape(c, poly([(40, 86), (120, 86), (108, 142), (52, 142)]), rgb("7fb3d5"))
    shape(c, union(ellipse(80, 72, 46, 26), ellipse(80, 50, 28, 22)), rgb("f8bbd0"))
    dot(c, 80, 28, 9, rgb("d7263d"))
    for x, y in ((60, 66), (96, 60), (80, 80)):
        dot(c, x, y, 3, rgb("ffe14d"))
def krofna(c):
    shape(c, ellipse(80, 84, 60, 52), rgb("e0a060"))
    shape(c, ellipse(80, 80, 50, 42), rgb("f06292"), outline=None)
    shape(c, ellipse(80, 84, 16, 14), (0, 0, 0, 0), outline=None)
    shape(c, ellipse(80, 84, 18, 16), rgb("fdf6e3"))
    for x, y, col in ((52, 64, "ffe14d"), (104, 66, "4fc3f7"), (60, 106, "aed581"), (106, 104, "ffffff")):
        line(c, [(x, y), (x + 8, y + 4)], rgb(col), 4)
def sladoled(c):
    shape(c, poly([(50, 80), (110, 80), (80, 150)]), rgb("e8b04a"))
    shape(c, ellipse(66, 66, 26), rgb("f8bbd0"))
    shape(c, ellipse(96, 66, 26), rgb("fff3c4"))
    shape(c, ellipse(80, 40, 24), rgb("8d5a3b"))
    dot(c, 80, 18, 8, rgb("d7263d"))
def lizalica(c):
    line(c, [(80, 90), (80, 152)], WHITE, 8)
    shape(c, ellipse(80, 62, 46), rgb("ff6f91"))
    for r, col in ((34, "ffd54f"), (22, "4fc3f7"), (10, "ffffff")):
        shape(c, ellipse(80, 62, r), rgb(col), width=0)
def cokolada(c):
    shape(c, rrect(34, 20, 126, 146, 8), rgb("6d4c41"))
    for x in (36, 82):
        for y in (22, 64):
            shape(c, rrect(x + 4, y + 4, x + 40, y + 36, 4), rgb("8d6e63"), width=1.5)
    shape(c, rrect(30, 96, 130, 150, 6), rgb("e53935"))
def keks(c):
    shape(c, ellipse(80, 82, 58), rgb("e0b070"))
    for x, y in ((58, 62), (96, 56), (82, 86), (54, 100), (104, 102), (78, 116)):
        dot(c, x, y, 7, rgb("5d4037"))
def torta(c):
    shape(c, poly([(20, 80), (140, 56), (140, 126), (20, 146)]), rgb("fff3e0"))
    shape(c, poly([(20, 80), (140, 56), (140, 72), (20, 96)]), rgb("f48fb1"), outline=None)
    line(c, [(20, 116), (140, 96)], rgb("f48fb1"), 6)
    dot(c, 110, 50, 10, rgb("d7263d"))
def bombona(c):
    shape(c, poly([(16, 60), (48, 80), (16, 104)]), rgb("ffd54f"))
    shape(c, poly([(144, 60), (112, 80), (144, 104)]), rgb("ffd54f"))
    shape(c, ellipse(80, 82, 38, 30), rgb("ab47bc"))
    line(c, [(62, 70), (98, 94)], WHITE, 6)

def sargarepa(c):
    shape(c, poly([(56, 40), (104, 40), (84, 150)]), rgb("ff8c1a"))
    for x in (66, 80, 94):
        line(c, [(80, 40), (x, 10)], rgb("58b548"), 7)
    for y in (64, 90, 114):
        line(c, [(66, y), (80, y + 2)], rgb("e07000"), 3)
def brokoli(c):
    shape(c, poly([(66, 90), (94, 90), (100, 148), (60, 148)]), rgb("9ccc65"))
    for x, y in ((52, 70), (80, 50), (108, 70), (66, 92), (96, 92), (80, 76)):
        shape(c, ellipse(x, y, 22), rgb("388e3c"), width=2.5)
def paradajz(c):
    shape(c, ellipse(80, 92, 54, 46), rgb("e53935"))
    shape(c, poly(star(80, 48, 26, 10, 5)), rgb("43a047"), width=2)
    shine(c, 58, 74, 10)
def kukuruz(c):
    shape(c, ellipse(80, 80, 26, 62), rgb("ffd54f"))
    for y in range(34, 130, 14):
        line(c, [(60, y), (100, y)], rgb("f9a825"), 2)
    shape(c, poly([(56, 150), (36, 40), (74, 120)]), rgb("7cb342"))
    shape(c, poly([(104, 150), (124, 40), (86, 120)]), rgb("7cb342"))
def krastavac(c):
    shape(c, lambda d, g: d.rounded_rectangle([88 - g, 180 - g, 552 + g, 420 + g], radius=120 + g, fill=255),
          rgb("558b2f"))
    for x, y in ((48, 70), (76, 60), (104, 72), (64, 90), (96, 92)):
        dot(c, x, y, 3, rgb("c5e1a5"))
def paprika(c):
    shape(c, union(ellipse(62, 96, 34, 44), ellipse(98, 96, 34, 44)), rgb("e53935"))
    shape(c, rrect(72, 32, 88, 56, 4), rgb("43a047"))
    shine(c, 54, 80, 8)
def bundeva(c):
    for x, r in ((48, 34), (112, 34), (80, 42)):
        shape(c, ellipse(x, 96, r, 44), rgb("fb8c00"))
    shape(c, rrect(74, 36, 86, 56, 3), rgb("6d4c41"))
    shape(c, ellipse(100, 44, 16, 8), rgb("58b548"), width=2)
def grasak(c):
    shape(c, lambda d, g: d.chord([40 - g, 180 - g, 600 + g, 520 + g], 180, 360, fill=255), rgb("7cb342"))
    for x in (56, 80, 104):
        shape(c, ellipse(x, 96, 14), rgb("aed581"), width=2)
    shape(c, lambda d, g: d.chord([40 - g, 300 - g, 600 + g, 520 + g], 0, 180, fill=255), rgb("689f38"))

def napitak_glad(c):
    potion(c, "ff7043", lambda c: [dot(c, 80, 108, 14, WHITE), line(c, [(70, 108), (90, 108)], rgb("ff7043"), 4)])
def napitak_mala(c):
    potion(c, "4fc3f7", lambda c: shape(c, poly(star(80, 110, 18, 8)), rgb("fff59d"), width=2))
def napitak_velika(c):
    potion(c, "ab47bc", lambda c: shape(c, poly([(80, 90), (100, 116), (60, 116)]), rgb("fff59d"), width=2))


CRTEZI = {
    "Voda": voda, "Mleko": mleko, "Sok": sok, "Kakao": kakao, "Limunada": limunada, "Smuti": smuti,
    "Milksejk": milksejk, "Caj": caj,
    "Pomfrit": pomfrit, "Hotdog": hotdog, "Burger": burger, "Pica": pica, "Tako": tako, "Nagetsi": nagetsi,
    "Sendvic": sendvic, "Perec": perec,
    "Jabuka": jabuka, "Banana": banana, "Jagoda": jagoda, "Kruska": kruska, "Pomorandza": pomorandza,
    "Grozdje": grozdje, "Lubenica": lubenica, "Tresnje": tresnje,
    "Riba": riba, "Supa": supa, "Spagete": spagete, "Pirinac": pirinac, "Omlet": omlet, "Piletina": piletina,
    "Susi": susi, "Palacinke": palacinke,
    "Kolacic": kolacic, "Krofna": krofna, "Sladoled": sladoled, "Lizalica": lizalica, "Cokolada": cokolada,
    "Keks": keks, "Torta": torta, "Bombona": bombona,
    "Sargarepa": sargarepa, "Brokoli": brokoli, "Paradajz": paradajz, "Kukuruz": kukuruz,
    "Krastavac": krastavac, "Paprika": paprika, "Bundeva": bundeva, "Grasak": grasak,
    "NapitakGlad": napitak_glad, "NapitakMala": napitak_mala, "NapitakVelika": napitak_velika,
}


# --- the screens' pictures ---------------------------------------------------

def fridge():
    c = Canvas(540, 860)
    shape(c, rrect(6, 6, 534, 854, 40), rgb("dfe9f0"), width=5)
    shape(c, rrect(26, 110, 514, 800, 24), rgb("f5fbff"), width=3)
    # Two shelves of four foods: the foods stand on glass shelves.
    for y in (358, 618):
        shape(c, rrect(30, y, 510, y + 14, 6), rgb("b8dcef", 230), width=2.5)
    shape(c, rrect(150, 36, 390, 70, 16), rgb("c5d7e3"), width=2.5)
    c.save(F, "Frizider")


def basket():
    c = Canvas(260, 120)
    shape(c, rrect(10, 30, 250, 112, 18), rgb("c8893f"), width=3)
    for x in range(40, 240, 30):
        line(c, [(x, 38), (x, 104)], rgb("a86d2c"), 4)
    line(c, [(30, 30), (130, 4), (230, 30)], rgb("a86d2c"), 7)
    c.save(F, "Korpa")


def plate():
    c = Canvas(220, 110)
    shape(c, ellipse(110, 55, 104, 48), rgb("f4f4f4"), width=3)
    shape(c, ellipse(110, 55, 70, 30), rgb("e6ecf0"), width=2)
    c.save(F, "Tanjir")


def simple(name, w, h, draw):
    c = Canvas(w, h)
    draw(c)
    c.save(F, name)


def main():
    for *_, hrane in KATEGORIJE:
        for slika, *_ in hrane:
            c = Canvas(W, W)
            CRTEZI[slika](c)
            c.save(F, slika)
    fridge()
    basket()
    plate()
    simple("Senka", 160, 40, lambda c: shape(c, ellipse(80, 20, 64, 14), (60, 50, 70, 120), outline=None))
    simple("Prazno", 200, 200, lambda c: (shape(c, ellipse(100, 100, 90), rgb("ffffff", 200), width=4),
                                         shape(c, union(rrect(88, 44, 112, 156, 8), rrect(44, 88, 156, 112, 8)),
                                               rgb("58b548"), width=3)))
    simple("Broj", 100, 100, lambda c: shape(c, ellipse(50, 50, 44), rgb("e84a5f"), WHITE, 4))
    simple("Plocica", 150, 70, lambda c: shape(c, rrect(6, 6, 144, 64, 30), rgb("3d4a7a"), WHITE, 3))
    simple("Novcic", 100, 100, lambda c: (shape(c, ellipse(50, 50, 44), rgb("ffc933")),
                                          shape(c, ellipse(50, 50, 30), rgb("ffb300"), width=2)))
    simple("Dijamant", 100, 100, lambda c: shape(c, poly([(20, 38), (36, 16), (64, 16), (80, 38), (50, 86)]),
                                                 rgb("4fc3f7")))
    simple("Video", 140, 100, lambda c: (shape(c, rrect(6, 10, 134, 90, 18), rgb("e84a5f"), WHITE, 4),
                                         shape(c, poly([(56, 30), (92, 50), (56, 70)]), WHITE, outline=None)))
    simple("Katanac", 100, 110, lambda c: (line(c, [(30, 56), (30, 34), (50, 16), (70, 34), (70, 56)], INK, 12),
                                           shape(c, rrect(14, 50, 86, 104, 12), rgb("ffb300")),
                                           dot(c, 50, 76, 8, INK)))
    simple("StrelicaLevo", 110, 110, lambda c: shape(c, poly([(90, 12), (90, 98), (16, 55)]), rgb("ffb300"),
                                                     WHITE, 5))
    simple("StrelicaDesno", 110, 110, lambda c: shape(c, poly([(20, 12), (20, 98), (94, 55)]), rgb("ffb300"),
                                                      WHITE, 5))
    simple("Zatvori", 110, 110, lambda c: (shape(c, ellipse(55, 55, 48), rgb("e84a5f"), WHITE, 5),
                                           line(c, [(36, 36), (74, 74)], WHITE, 10),
                                           line(c, [(74, 36), (36, 74)], WHITE, 10)))
    simple("NapitakDugme", 170, 170, lambda c: (shape(c, ellipse(85, 85, 78), rgb("7e57c2"), WHITE, 5),
                                                napitak_at(c)))
    simple("FriziderDugme", 180, 180, fridge_button)
    simple("Ruka", 120, 140, hand)
    simple("Efekat", 200, 200, sparkle)


def napitak_at(c):
    shape(c, union(ellipse(85, 100, 34), rrect(74, 40, 96, 76, 5)), rgb("e1f5fe", 230))
    shape(c, ellipse(85, 104, 26, 22), rgb("ff7043"), outline=None)
    shape(c, rrect(70, 30, 100, 44, 4), rgb("a0683a"))


def fridge_button(c):
    shape(c, ellipse(90, 90, 84), rgb("58b548"), WHITE, 5)
    shape(c, rrect(54, 24, 126, 156, 12), rgb("f5fbff"))
    line(c, [(56, 70), (124, 70)], INK, 4)
    line(c, [(66, 44), (66, 60)], INK, 5)
    line(c, [(66, 86), (66, 110)], INK, 5)


def hand(c):
    shape(c, union(rrect(40, 50, 100, 130, 20), rrect(40, 6, 62, 70, 11)), rgb("ffd7b5"))
    for x in (64, 82):
        line(c, [(x, 56), (x, 76)], rgb("e0a98a"), 3)


def sparkle(c):
    for (x, y, r), col in zip(((100, 100, 60), (40, 50, 24), (160, 60, 20), (150, 160, 26), (44, 150, 18)),
                              ("ffe14d", "ffffff", "ff9bd2", "9be7ff", "ffe14d")):
        shape(c, poly(star(x, y, r, r * 0.38, 4, -90)), rgb(col), outline=rgb("ffffff"), width=2)


if __name__ == "__main__":
    main()
