#!/usr/bin/python3
"""Draws the teeth-brushing scene's pictures into assets/Sprites/PranjeZuba/
(PNG, RGBA, 100 pixels per scene unit) and its food-remnant mesh into
assets/Meshes/PranjeZuba/Ostaci.json:

  Lice        her face close up with the mouth wide open (no teeth)
  Zenica      a pupil (the eyes that rest and the eyes that follow the tool)
  ZubiGore, ZubiDole   the upper and lower row of teeth
  Cetkica     the toothbrush, its head at the top
  Sisaljka    the suction tool, its nozzle at the top
  Casa        a glass the tools stand in
  Zid, Ogledalo   the tiled wall and the mirror's middle piece
  Pena        a blob of foam;  Iskra  the clean-teeth sparkle;  Novcic  a coin
  Ruka        the hand hint;   Zatvori  the close button;  Slikaj  the photo button
  Traka       the progress bar's frame

The remnant mesh has eight blend shapes; shapes 2 to 7 clear one mouth zone
each (upper left, middle, right, lower left, middle, right): at weight 100
that zone's bits have shrunk to nothing. Same output on every run; rerun
after changing a drawing. Needs Pillow (Debian: python3-pil)."""
import json
import math
import os
import random
import sys

from generate import Canvas, INK, WHITE, ellipse, poly, rrect, shape, union, S, dot
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scena"))
from izlaz import izlaz  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
MESHES = os.path.join(HERE, "..", "..", "assets", "Meshes", "PranjeZuba")
F = "PranjeZuba"
FUR = (246, 170, 92, 255)
FUR_LIGHT = (255, 226, 180, 255)
PINK = (244, 150, 160, 255)


def face():
    c = Canvas(600, 600)
    shape(c, poly([(70, 250), (120, 40), (250, 150)]), FUR)
    shape(c, poly([(530, 250), (480, 40), (350, 150)]), FUR)
    shape(c, poly([(110, 210), (135, 95), (215, 160)]), PINK, width=0)
    shape(c, poly([(490, 210), (465, 95), (385, 160)]), PINK, width=0)
    shape(c, ellipse(300, 330, 270, 250), FUR)
    shape(c, ellipse(300, 430, 180, 140), FUR_LIGHT, width=0)
    for x in (190, 410):  # eye whites; the pupils are their own pictures
        shape(c, ellipse(x, 230, 62, 58), WHITE)
    shape(c, poly([(280, 300), (320, 300), (300, 322)]), (220, 110, 120, 255), width=2)
    shape(c, ellipse(300, 420, 150, 100), (120, 30, 40, 255), width=4)  # the open mouth
    shape(c, ellipse(300, 480, 80, 38), (235, 110, 125, 255), width=0)  # tongue
    for s in (-1, 1):
        for dy in (-12, 8, 28):
            x0 = 300 + s * 120
            c2 = [(x0, 330 + dy), (x0 + s * 150, 310 + dy * 1.6)]
            from generate import line
            line(c, c2, INK, 3)
    c.save(F, "Lice")


def pupil():
    c = Canvas(60, 60)
    shape(c, ellipse(30, 30, 26, 28), (60, 44, 40, 255), width=0)
    dot(c, 21, 20, 7, WHITE)
    c.save(F, "Zenica")


def teeth_row(name, down):
    c = Canvas(300, 80)
    n = 6
    for i in range(n):
        x0 = 6 + i * 48
        y0, y1 = (4, 70) if not down else (10, 76)
        shape(c, rrect(x0, y0, x0 + 44, y1, 14), WHITE, width=3)
    c.save(F, name)


def brush():
    c = Canvas(90, 360)
    shape(c, rrect(30, 70, 60, 350, 14), (90, 170, 240, 255))
    shape(c, rrect(18, 6, 72, 80, 12), (220, 235, 250, 255))
    for i in range(4):
        for j in range(3):
            dot(c, 30 + j * 15, 18 + i * 16, 5, (120, 200, 255, 255))
    c.save(F, "Cetkica")


def suction():
    c = Canvas(110, 380)
    shape(c, poly([(44, 8), (66, 8), (72, 90), (38, 90)]), (200, 205, 215, 255))
    shape(c, rrect(22, 86, 88, 230, 20), (120, 210, 160, 255))
    shape(c, rrect(40, 226, 70, 370, 12), (90, 170, 130, 255))
    dot(c, 55, 150, 14, (230, 255, 240, 255))
    c.save(F, "Sisaljka")


def glass():
    c = Canvas(170, 200)
    shape(c, poly([(10, 10), (160, 10), (140, 190), (30, 190)]), (210, 236, 250, 200))
    shape(c, poly([(30, 30), (55, 30), (50, 170), (40, 170)]), (255, 255, 255, 160), width=0)
    c.save(F, "Casa")


def wall():
    c = Canvas(600, 400)
    shape(c, rrect(0, 0, 600, 400, 0), (170, 215, 225, 255), width=0)
    for y in range(0, 400, 50):
        for x in range(0, 600, 50):
            shape(c, rrect(x + 2, y + 2, x + 48, y + 48, 6), (190, 230, 238, 255), width=0)
    c.save(F, "Zid")
    m = Canvas(100, 560)
    shape(m, rrect(0, 0, 100, 560, 0), (222, 240, 248, 255), width=0)
    shape(m, poly([(10, 60), (40, 60), (80, 180), (50, 180)]), (255, 255, 255, 140), width=0)
    m.save(F, "Ogledalo")


def foam():
    c = Canvas(100, 100)
    shape(c, union(ellipse(40, 55, 30), ellipse(62, 45, 28), ellipse(55, 65, 24)), (255, 255, 255, 240),
          outline=(200, 220, 240, 255), width=3)
    c.save(F, "Pena")


def sparkle():
    c = Canvas(120, 120)
    pts = []
    for i in range(8):
        a = math.radians(i * 45 - 90)
        r = 56 if i % 2 == 0 else 16
        pts.append((60 + r * math.cos(a), 60 + r * math.sin(a)))
    shape(c, poly(pts), (255, 246, 150, 255), outline=(255, 200, 60, 255), width=3)
    c.save(F, "Iskra")


def coin():
    c = Canvas(90, 90)
    shape(c, ellipse(45, 45, 40), (255, 206, 60, 255), outline=(190, 130, 20, 255), width=4)
    shape(c, ellipse(45, 45, 26), (255, 226, 110, 255), outline=(210, 150, 30, 255), width=3)
    c.save(F, "Novcic")


def hand():
    c = Canvas(120, 150)
    shape(c, rrect(44, 6, 72, 90, 14), (255, 230, 210, 255))
    shape(c, rrect(24, 60, 104, 140, 26), (255, 230, 210, 255))
    c.save(F, "Ruka")


def buttons():
    c = Canvas(260, 110)
    shape(c, rrect(6, 6, 254, 104, 40), (110, 200, 110, 255), width=4)
    shape(c, rrect(18, 14, 242, 44, 16), (160, 230, 150, 255), width=0)
    c.save(F, "Zatvori")
    c = Canvas(110, 110)
    shape(c, ellipse(55, 55, 50), (250, 140, 160, 255), width=4)
    shape(c, rrect(25, 38, 85, 80, 8), (80, 80, 90, 255), width=0)
    dot(c, 55, 59, 14, (200, 220, 255, 255))
    shape(c, rrect(42, 30, 68, 40, 3), (80, 80, 90, 255), width=0)
    c.save(F, "Slikaj")
    c = Canvas(400, 60)
    shape(c, rrect(4, 4, 396, 56, 26), (255, 255, 255, 200), width=4)
    c.save(F, "Traka")


def remnants():
    """Food bits over the teeth, about the rows' size in scene units: the
    mouth is 3 units wide, the upper row at y 0.35, the lower at -0.35."""
    rnd = random.Random(15)
    verts, cols, tris, zone_of = [], [], [], []
    centres = []
    colours = [(0.55, 0.38, 0.18, 1), (0.42, 0.62, 0.25, 1), (0.75, 0.6, 0.3, 1)]
    for z in range(6):
        row = 0 if z < 3 else 1
        cx = -1.0 + (z % 3) * 1.0
        cy = 0.3 if row == 0 else -0.3
        for _ in range(7):
            bx, by = cx + rnd.uniform(-0.4, 0.4), cy + rnd.uniform(-0.18, 0.18)
            r = rnd.uniform(0.06, 0.12)
            col = colours[rnd.randrange(3)]
            base = len(verts)
            verts.append([bx, by, 0])
            cols.append(list(col))
            zone_of.append(z)
            centres.append((bx, by))
            for k in range(8):
                a = k * math.pi / 4
                verts.append([bx + r * math.cos(a), by + r * 0.8 * math.sin(a), 0])
                cols.append(list(col))
                zone_of.append(z)
                centres.append((bx, by))
            for k in range(8):
                tris += [base, base + 1 + (k + 1) % 8, base + 1 + k]
    shapes = []
    for s in range(8):
        d = []
        for v, z, (bx, by) in zip(verts, zone_of, centres):
            d.append([round(bx - v[0], 5), round(by - v[1], 5), 0] if s == z + 2 else [0, 0, 0])
        shapes.append({"name": "Zona%d" % s, "deltaVertices": d, "deltaNormals": [[0, 0, 0]] * len(verts)})
    mesh = {"vertices": [[round(x, 5) for x in v] for v in verts], "normals": [[0, 0, -1]] * len(verts),
            "colors": cols, "triangles": tris, "blendShapes": shapes}
    os.makedirs(MESHES, exist_ok=True)
    with open(izlaz(os.path.join(MESHES, "Ostaci.json")), "w") as f:
        json.dump(mesh, f, separators=(",", ":"))


def main():
    face()
    pupil()
    teeth_row("ZubiGore", False)
    teeth_row("ZubiDole", True)
    brush()
    suction()
    glass()
    wall()
    foam()
    sparkle()
    coin()
    hand()
    buttons()
    remnants()


if __name__ == "__main__":
    main()
