#!/usr/bin/python3
"""Draws the match-3 pictures (PNG, RGBA, 100 pixels a unit) into
assets/Sprites/Connect3/:

  Polje, Polje1            the two cells of the chequered board (120 x 120)
  Voce0..Voce5             the six fruits: strawberry, orange, lemon, apple,
                           blueberry, plum (110 x 110); VoceSjaj0..5 the same
                           lit, while on the player's path
  Sastojak0, Sastojak1     the ingredients brought down: a cherry pair, an acorn
  Blok, Blok2              one and two block layers over a cell
  Kavez                    a cage; Kamen, Kamen2 a solid block and its second
                           layer; Zid the undestroyable block; Korov the
                           spreading block
  Ivica, SpoljniUgao,      the board's border: an edge strip, the piece of an
  UnutrasnjiUgao           outer corner with its two edges, a hole's corner
  Prasak                   the burst of a destroyed piece
  Pozadina                 the scene's backdrop (540 x 960)
  Zvezda, Traka            a star mark and the score bar
  Pauza                    the pause button

Drawn four times larger and scaled down, so edges are smooth; the same
pictures on every run. Rerun after changing a drawing; the pictures are
committed. Needs Pillow (Debian: python3-pil)."""
import math
import os
import sys

from PIL import Image, ImageDraw
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scena"))
from izlaz import izlaz  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Sprites", "Connect3")
SS = 4


def canvas(w, h):
    img = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))
    return img, ImageDraw.Draw(img)


def save(img, name):
    w, h = img.size
    img.resize((w // SS, h // SS), Image.LANCZOS).save(izlaz(os.path.join(OUT, name + ".png")))


def s(v):
    return [int(x * SS) for x in v]


def rgb(h, a=255):
    return (int(h[1:3], 16), int(h[3:5], 16), int(h[5:7], 16), a)


def lighter(c, f):
    return tuple(min(255, int(x + (255 - x) * f)) for x in c[:3]) + (c[3],)


def cell(name, fill):
    img, d = canvas(120, 120)
    d.rounded_rectangle(s([3, 3, 117, 117]), radius=14 * SS, fill=rgb(fill, 235))
    d.rounded_rectangle(s([3, 3, 117, 117]), radius=14 * SS, outline=rgb("#ffffff", 120), width=2 * SS)
    save(img, name)


def leaf(d, cx, cy, ang, col):
    pts = []
    for t in range(0, 21):
        a = math.pi * t / 20
        r = 14 * math.sin(a)
        x, y = 18 * (t / 20) - 0, r * 0.6
        ca, sa = math.cos(ang), math.sin(ang)
        pts.append((cx + (x * ca - y * sa), cy + (x * sa + y * ca)))
    for t in range(20, -1, -1):
        a = math.pi * t / 20
        r = 14 * math.sin(a)
        x, y = 18 * (t / 20), -r * 0.6
        ca, sa = math.cos(ang), math.sin(ang)
        pts.append((cx + (x * ca - y * sa), cy + (x * sa + y * ca)))
    d.polygon([(px * SS, py * SS) for px, py in pts], fill=col)


def fruit(kind, lit):
    img, d = canvas(110, 110)
    if lit:
        d.ellipse(s([2, 2, 108, 108]), fill=(255, 250, 200, 150))
    if kind == 0:  # strawberry
        body = rgb("#e8323c")
        d.polygon([(p[0] * SS, p[1] * SS) for p in [(18, 40), (55, 98), (92, 40), (80, 26), (55, 22), (30, 26)]], fill=body)
        d.ellipse(s([16, 22, 60, 62]), fill=body)
        d.ellipse(s([50, 22, 94, 62]), fill=body)
        for x, y in [(35, 45), (55, 40), (75, 45), (45, 60), (65, 60), (55, 76), (38, 32), (72, 32)]:
            d.ellipse(s([x - 2.5, y - 3.5, x + 2.5, y + 3.5]), fill=(255, 226, 120, 255))
        for a in (-2.4, -1.9, -1.25, -0.7):
            leaf(d, 55, 24, a, rgb("#3aa845"))
    elif kind == 1:  # orange
        d.ellipse(s([12, 16, 98, 102]), fill=rgb("#f7901e"))
        for x, y in [(40, 40), (62, 48), (50, 70), (74, 72), (32, 64)]:
            d.ellipse(s([x - 2, y - 2, x + 2, y + 2]), fill=rgb("#d9740c"))
        leaf(d, 56, 18, -0.6, rgb("#3aa845"))
        d.ellipse(s([50, 13, 60, 22]), fill=rgb("#6b4a1f"))
    elif kind == 2:  # lemon
        d.ellipse(s([8, 24, 102, 92]), fill=rgb("#f8d92a"))
        d.ellipse(s([2, 50, 18, 66]), fill=rgb("#f8d92a"))
        d.ellipse(s([92, 50, 108, 66]), fill=rgb("#f8d92a"))
        d.arc(s([20, 34, 90, 84]), 200, 250, fill=rgb("#fff6b0"), width=4 * SS)
    elif kind == 3:  # apple
        d.ellipse(s([12, 26, 60, 100]), fill=rgb("#6cc23a"))
        d.ellipse(s([50, 26, 98, 100]), fill=rgb("#6cc23a"))
        d.ellipse(s([26, 40, 84, 102]), fill=rgb("#6cc23a"))
        d.line(s([55, 32, 60, 10]), fill=rgb("#6b4a1f"), width=5 * SS)
        leaf(d, 60, 16, -0.4, rgb("#2f8a34"))
    elif kind == 4:  # blueberry
        d.ellipse(s([12, 14, 98, 100]), fill=rgb("#4862d8"))
        d.regular_polygon((55 * SS, 28 * SS, 11 * SS), 5, fill=rgb("#2b3c92"))
        d.ellipse(s([50, 23, 60, 33]), fill=rgb("#1c2866"))
    else:  # plum
        d.ellipse(s([14, 18, 96, 102]), fill=rgb("#9a3fb5"))
        d.arc(s([40, 20, 90, 100]), 120, 240, fill=rgb("#7a2a92"), width=3 * SS)
        d.line(s([55, 20, 52, 6]), fill=rgb("#6b4a1f"), width=4 * SS)
    d.ellipse(s([28, 34, 44, 50]), fill=(255, 255, 255, 140))
    if lit:
        d.ellipse(s([4, 4, 106, 106]), outline=(255, 255, 255, 230), width=4 * SS)
    save(img, ("VoceSjaj" if lit else "Voce") + str(kind))


def ingredients():
    img, d = canvas(110, 110)
    d.line(s([36, 62, 56, 18]), fill=rgb("#4b8a2a"), width=4 * SS)
    d.line(s([76, 62, 56, 18]), fill=rgb("#4b8a2a"), width=4 * SS)
    leaf(d, 56, 18, -0.3, rgb("#3aa845"))
    for cx in (34, 76):
        d.ellipse(s([cx - 22, 54, cx + 22, 98]), fill=rgb("#b3122c"))
        d.ellipse(s([cx - 12, 62, cx - 4, 70]), fill=(255, 255, 255, 150))
    save(img, "Sastojak0")
    img, d = canvas(110, 110)
    d.ellipse(s([24, 38, 86, 104]), fill=rgb("#b4762e"))
    d.pieslice(s([16, 14, 94, 74]), 180, 360, fill=rgb("#6e4518"))
    d.rectangle(s([16, 42, 94, 48]), fill=rgb("#6e4518"))
    d.line(s([55, 16, 58, 4]), fill=rgb("#4a2c0c"), width=5 * SS)
    d.ellipse(s([36, 56, 46, 66]), fill=(255, 255, 255, 110))
    save(img, "Sastojak1")


def layers():
    for name, a in (("Blok", 150), ("Blok2", 190)):
        img, d = canvas(120, 120)
        d.rounded_rectangle(s([4, 4, 116, 116]), radius=12 * SS, fill=(120, 200, 235, a))
        for y in (30, 60, 90):
            d.line(s([12, y, 108, y]), fill=(255, 255, 255, 110), width=2 * SS)
        if name == "Blok2":
            d.rounded_rectangle(s([10, 10, 110, 110]), radius=10 * SS, outline=(255, 255, 255, 200), width=4 * SS)
        save(img, name)
    img, d = canvas(120, 120)
    for x in range(14, 120, 23):
        d.line(s([x, 6, x, 114]), fill=rgb("#7b8794"), width=6 * SS)
    for y in (14, 106):
        d.line(s([6, y, 114, y]), fill=rgb("#5d6874"), width=7 * SS)
    save(img, "Kavez")
    for name, col in (("Kamen", "#8d7f72"), ("Kamen2", "#6e6156")):
        img, d = canvas(120, 120)
        d.rounded_rectangle(s([6, 8, 114, 112]), radius=22 * SS, fill=rgb(col))
        d.line(s([30, 40, 52, 62, 44, 88]), fill=rgb("#4d4239"), width=3 * SS)
        d.line(s([70, 28, 82, 58, 98, 66]), fill=rgb("#4d4239"), width=3 * SS)
        if name == "Kamen2":
            d.rounded_rectangle(s([6, 8, 114, 112]), radius=22 * SS, outline=rgb("#3a302a"), width=5 * SS)
        save(img, name)
    img, d = canvas(120, 120)
    d.rectangle(s([4, 4, 116, 116]), fill=rgb("#7a4b35"))
    for y in range(4, 116, 28):
        d.line(s([4, y, 116, y]), fill=rgb("#5a3322"), width=3 * SS)
        off = 0 if (y // 28) % 2 == 0 else 28
        for x in range(off + 4, 116, 56):
            d.line(s([x, y, x, y + 28]), fill=rgb("#5a3322"), width=3 * SS)
    save(img, "Zid")
    img, d = canvas(120, 120)
    d.ellipse(s([10, 16, 110, 112]), fill=rgb("#4f9a3c"))
    for a in range(0, 360, 45):
        r = math.radians(a)
        leaf(d, 60 + 20 * math.cos(r), 62 + 20 * math.sin(r), r, rgb("#7ccb4f"))
    save(img, "Korov")


def border():
    col = rgb("#fff2d6")
    img, d = canvas(14, 60)
    d.rounded_rectangle(s([3, 0, 11, 60]), radius=3 * SS, fill=col)
    save(img, "Ivica")
    # An outer corner (drawn bottom right; the board turns it): the corner
    # cell's two edges joined.
    img, d = canvas(98, 98)
    d.rounded_rectangle(s([83, 0, 91, 91]), radius=3 * SS, fill=col)
    d.rounded_rectangle(s([0, 83, 91, 91]), radius=3 * SS, fill=col)
    save(img, "SpoljniUgao")
    img, d = canvas(60, 60)
    d.rounded_rectangle(s([0, 0, 4, 60]), radius=2 * SS, fill=col)
    d.rounded_rectangle(s([0, 0, 60, 4]), radius=2 * SS, fill=col)
    save(img, "UnutrasnjiUgao")


def effects():
    img, d = canvas(120, 120)
    for a in range(0, 360, 30):
        r = math.radians(a)
        d.line(s([60 + 18 * math.cos(r), 60 + 18 * math.sin(r), 60 + 54 * math.cos(r), 60 + 54 * math.sin(r)]),
               fill=(255, 240, 170, 230), width=6 * SS)
    d.ellipse(s([40, 40, 80, 80]), fill=(255, 255, 255, 220))
    save(img, "Prasak")
    img, d = canvas(540, 960)
    for y in range(960):
        t = y / 960
        d.rectangle(s([0, y, 540, y + 1]), fill=(int(255 - 60 * t), int(196 - 30 * t), int(150 + 40 * t), 255))
    for i, (x, y, r) in enumerate([(70, 140, 40), (480, 90, 28), (440, 880, 50), (90, 860, 34), (270, 40, 20)]):
        d.ellipse(s([x - r, y - r, x + r, y + r]), fill=(255, 255, 255, 60))
    save(img, "Pozadina")
    img, d = canvas(80, 80)
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = 38 if i % 2 == 0 else 16
        pts.append(((40 + r * math.cos(a)) * SS, (42 + r * math.sin(a)) * SS))
    d.polygon(pts, fill=rgb("#ffc928"), outline=rgb("#d08a00"))
    save(img, "Zvezda")
    img, d = canvas(100, 30)
    d.rounded_rectangle(s([0, 0, 100, 30]), radius=12 * SS, fill=rgb("#ff7a59"))
    save(img, "Traka")
    img, d = canvas(100, 30)
    d.rounded_rectangle(s([0, 0, 100, 30]), radius=12 * SS, fill=(60, 40, 80, 120))
    save(img, "TrakaOkvir")
    img, d = canvas(100, 100)
    d.ellipse(s([4, 4, 96, 96]), fill=rgb("#ff9f43"))
    d.rounded_rectangle(s([33, 28, 45, 72]), radius=3 * SS, fill=(255, 255, 255, 255))
    d.rounded_rectangle(s([55, 28, 67, 72]), radius=3 * SS, fill=(255, 255, 255, 255))
    save(img, "Pauza")
    img, d = canvas(400, 160)
    d.rounded_rectangle(s([4, 4, 396, 156]), radius=30 * SS, fill=rgb("#fff4e0"), outline=rgb("#ff9f43"), width=6 * SS)
    save(img, "Baner")


os.makedirs(OUT, exist_ok=True)
cell("Polje", "#fbe7c6")
cell("Polje1", "#f4d6a8")
for k in range(6):
    fruit(k, False)
    fruit(k, True)
ingredients()
layers()
border()
effects()
