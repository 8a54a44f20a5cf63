#!/usr/bin/env python3
"""Furniture of the 3D rooms, built from boxes, ellipsoids and tubes with
vertex colours. Writes assets/Meshes/Sobe/<Room>/<Piece>.json.

Pieces are built where they stand in the room (the room objects sit at the
origin): the main camera looks along +z from z = -6; the back wall is at
z = 3 and the floor at FLOOR, where the cat's feet rest in her room pose.
Screen right is +x. Run from anywhere; standard library only."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from geometry import Builder, box, cylinder, ellipsoid, lerp, tube, write  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Meshes", "Sobe")
FLOOR = -1.04
WALL = 3.0


def shade(c, k):
    return [min(1.0, x * k) for x in c]


def planks(colour_a, colour_b, width=0.34, x0=-5, x1=5, z0=-2.5, z1=WALL):
    b = Builder()
    i, x = 0, x0
    while x < x1:
        c = colour_a if i % 2 == 0 else colour_b
        # Boards of different lengths: a seam across every other board.
        seam = z0 + (1.3 if i % 3 == 0 else 2.4 if i % 3 == 1 else 3.4)
        b.add(box("board", (x + width / 2, FLOOR - 0.01, (z0 + seam) / 2), (width - 0.015, 0.02, seam - z0 - 0.015), c))
        b.add(box("board", (x + width / 2, FLOOR - 0.01, (seam + z1) / 2), (width - 0.015, 0.02, z1 - seam - 0.015),
                  shade(c, 0.96)))
        x += width
        i += 1
    b.add(box("gaps", (0, FLOOR - 0.025, (z0 + z1) / 2), (x1 - x0, 0.02, z1 - z0), shade(colour_b, 0.6)))
    return b.mesh()


def tiles(x0, x1, y0, y1, z, size, a, b_colour, grout, floor=False):
    """A tiled surface: the wall at depth z (facing the camera), or the floor
    at height z between depths y0..y1 when `floor`."""
    b = Builder()
    nx, ny = int(round((x1 - x0) / size)), int(round((y1 - y0) / size))
    for i in range(nx):
        for j in range(ny):
            c = a if (i + j) % 2 == 0 else b_colour
            cx, cy = x0 + (i + 0.5) * size, y0 + (j + 0.5) * size
            if floor:
                b.add(box("tile", (cx, z + 0.006, cy), (size * 0.94, 0.012, size * 0.94), c))
            else:
                b.add(box("tile", (cx, cy, z - 0.006), (size * 0.94, size * 0.94, 0.012), c))
    if floor:
        b.add(box("grout", ((x0 + x1) / 2, z, (y0 + y1) / 2), (x1 - x0, 0.004, y1 - y0), grout))
    else:
        b.add(box("grout", ((x0 + x1) / 2, (y0 + y1) / 2, z), (x1 - x0, y1 - y0, 0.004), grout))
    return b.mesh()


def skirting(colour, y=FLOOR):
    b = Builder()
    b.add(box("skirting", (0, y + 0.09, WALL - 0.03), (12, 0.18, 0.06), colour))
    return b.mesh()


def window(cx, cy, w, h, frame, sky, curtain=None):
    b = Builder()
    z = WALL - 0.02
    b.add(box("sky", (cx, cy, z), (w, h, 0.02), sky))
    b.add(ellipsoid("cloud", (cx - w * 0.15, cy + h * 0.18, z - 0.015), (w * 0.16, h * 0.06, 0.005), [1, 1, 1], 12, 6))
    b.add(ellipsoid("cloud", (cx + w * 0.2, cy - h * 0.05, z - 0.015), (w * 0.12, h * 0.05, 0.005), [1, 1, 1], 12, 6))
    t = 0.07
    for dx in (-w / 2, 0, w / 2):
        b.add(box("frame", (cx + dx, cy, z - 0.03), (t, h + t, 0.05), frame))
    for dy in (-h / 2, 0, h / 2):
        b.add(box("frame", (cx, cy + dy, z - 0.03), (w + t, t, 0.05), frame))
    b.add(box("sill", (cx, cy - h / 2 - 0.06, z - 0.08), (w + 0.3, 0.06, 0.16), frame))
    if curtain:
        for s in (-1, 1):
            b.add(box("curtain", (cx + s * (w / 2 + 0.12), cy + 0.05, z - 0.09), (0.26, h + 0.35, 0.04), curtain))
            for k in range(3):
                b.add(box("fold", (cx + s * (w / 2 + 0.04 + k * 0.08), cy + 0.05, z - 0.115), (0.02, h + 0.33, 0.02),
                          shade(curtain, 0.8)))
    return b.mesh()


def picture(cx, cy, w, h, frame, colours):
    b = Builder()
    z = WALL - 0.02
    b.add(box("frame", (cx, cy, z), (w + 0.1, h + 0.1, 0.04), frame))
    b.add(box("canvas", (cx, cy, z - 0.025), (w, h, 0.01), colours[0]))
    b.add(ellipsoid("sun", (cx + w * 0.22, cy + h * 0.2, z - 0.035), (w * 0.12, w * 0.12, 0.005), colours[1], 12, 6))
    b.add(ellipsoid("hill", (cx - w * 0.1, cy - h * 0.45, z - 0.033), (w * 0.5, h * 0.4, 0.005), colours[2], 16, 8))
    return b.mesh()


# ---- living room ----

def sofa():
    b = Builder()
    body, cushion, leg = [0.30, 0.55, 0.62], [0.38, 0.66, 0.72], [0.35, 0.22, 0.12]
    z0, z1 = 2.05, 2.95
    b.add(box("base", (0, FLOOR + 0.32, (z0 + z1) / 2), (3.8, 0.4, z1 - z0), body))
    b.add(box("back", (0, FLOOR + 0.95, z1 - 0.15), (3.8, 1.0, 0.3), body))
    for s in (-1, 1):
        b.add(box("arm", (s * 1.78, FLOOR + 0.62, (z0 + z1) / 2), (0.34, 0.62, z1 - z0 + 0.02), shade(body, 0.92)))
        b.add(ellipsoid("armtop", (s * 1.78, FLOOR + 0.93, (z0 + z1) / 2), (0.19, 0.08, (z1 - z0) / 2 + 0.01), body, 12, 8))
    for k in (-1, 0, 1):
        b.add(box("seat", (k * 1.08, FLOOR + 0.6, (z0 + z1) / 2 - 0.08), (1.04, 0.18, z1 - z0 - 0.3), cushion))
        b.add(box("backcushion", (k * 1.08, FLOOR + 1.05, z1 - 0.36), (1.02, 0.68, 0.16), cushion))
    for sx in (-1.8, 1.8):
        for sz in (z0 + 0.08, z1 - 0.08):
            b.add(box("leg", (sx, FLOOR + 0.06, sz), (0.08, 0.12, 0.08), leg))
    # Two throw pillows.
    b.add(ellipsoid("pillow", (-1.35, FLOOR + 0.95, z1 - 0.5), (0.26, 0.24, 0.08), [0.98, 0.78, 0.30], 14, 8, euler=(0, 0, 12)))
    b.add(ellipsoid("pillow", (1.35, FLOOR + 0.95, z1 - 0.5), (0.26, 0.24, 0.08), [0.95, 0.45, 0.45], 14, 8, euler=(0, 0, -12)))
    return b.mesh()


def floor_lamp(x, z):
    b = Builder()
    metal, shade_c = [0.25, 0.22, 0.2], [1.0, 0.88, 0.55]
    b.add(ellipsoid("foot", (x, FLOOR + 0.03, z), (0.22, 0.03, 0.22), metal, 16, 6))
    b.add(cylinder("pole", (x, FLOOR + 0.03, z), 2.0, 0.03, metal, 10))
    # The shade: a cone cut short, wider at the bottom.
    pts = [(x, FLOOR + 1.85, z), (x, FLOOR + 2.35, z)]
    b.add(tube("shade", pts, [0.34, 0.2], shade_c, 20))
    b.add(ellipsoid("bulb", (x, FLOOR + 1.85, z), (0.12, 0.06, 0.12), [1, 1, 0.85], 10, 6))
    return b.mesh()


def rug():
    b = Builder()
    rings = [([0.78, 0.30, 0.25], 1.0), ([0.96, 0.78, 0.45], 0.82), ([0.78, 0.30, 0.25], 0.62), ([0.96, 0.86, 0.62], 0.45)]
    for k, (c, s) in enumerate(rings):
        b.add(ellipsoid("rug", (0, FLOOR + 0.004 + 0.003 * k, 0.7), (1.5 * s, 0.004, 1.0 * s), c, 32, 4))
    return b.mesh()


def plant(x, z):
    b = Builder()
    b.add(tube("pot", [(x, FLOOR, z), (x, FLOOR + 0.45, z)], [0.17, 0.23], [0.80, 0.45, 0.30], 16))
    for k in range(7):
        a = k * 2 * math.pi / 7
        tip = (x + 0.3 * math.cos(a), FLOOR + 0.95 + 0.25 * math.sin(a * 1.7) ** 2, z + 0.2 * math.sin(a))
        b.add(ellipsoid("leaf", lerp((x, FLOOR + 0.5, z), tip, 0.55), (0.09, 0.26, 0.05),
                        [0.25, 0.60 + 0.05 * (k % 3), 0.30], 10, 8, euler=(math.degrees(math.sin(a)) * 0.5, 0, -math.degrees(math.cos(a)) * 0.6)))
    return b.mesh()


# ---- kitchen ----

def fridge(x, z):
    b = Builder()
    white, grey = [0.93, 0.95, 0.97], [0.55, 0.6, 0.65]
    b.add(box("body", (x, FLOOR + 1.3, z), (1.1, 2.6, 0.8), white))
    b.add(box("seam", (x, FLOOR + 1.75, z - 0.405), (1.1, 0.03, 0.02), grey))
    b.add(box("handle", (x + 0.42, FLOOR + 2.1, z - 0.44), (0.05, 0.45, 0.05), grey))
    b.add(box("handle", (x + 0.42, FLOOR + 1.35, z - 0.44), (0.05, 0.5, 0.05), grey))
    # Magnets and a drawing.
    b.add(box("note", (x - 0.15, FLOOR + 1.3, z - 0.41), (0.3, 0.38, 0.01), [1, 0.98, 0.8]))
    b.add(ellipsoid("magnet", (x - 0.15, FLOOR + 1.47, z - 0.42), (0.03, 0.03, 0.01), [0.9, 0.2, 0.2], 8, 6))
    b.add(ellipsoid("magnet", (x + 0.15, FLOOR + 2.2, z - 0.42), (0.05, 0.05, 0.01), [0.2, 0.6, 0.9], 8, 6))
    return b.mesh()


def table(cx, cz):
    b = Builder()
    wood = [0.66, 0.44, 0.26]
    top = FLOOR + 0.8
    b.add(box("top", (cx, top, cz), (1.5, 0.07, 0.9), wood))
    for sx in (-0.65, 0.65):
        for sz in (-0.35, 0.35):
            b.add(box("leg", (cx + sx, FLOOR + 0.38, cz + sz), (0.07, 0.76, 0.07), shade(wood, 0.85)))
    # A checked cloth over the top.
    n = 6
    for i in range(n):
        for j in range(4):
            c = [0.9, 0.25, 0.25] if (i + j) % 2 == 0 else [1, 1, 1]
            b.add(box("cloth", (cx - 0.6 + (i + 0.5) * 1.2 / n, top + 0.04, cz - 0.4 + (j + 0.5) * 0.2), (1.2 / n, 0.01, 0.2), c))
    b.add(box("clothfront", (cx, top - 0.06, cz - 0.405), (1.2, 0.2, 0.01), [0.9, 0.25, 0.25]))
    # A fruit bowl.
    b.add(ellipsoid("bowl", (cx, top + 0.1, cz), (0.25, 0.1, 0.25), [0.95, 0.95, 0.9], 16, 8,
                    shape=lambda u, q: [q[0], max(q[1], -0.06), q[2]]))
    for k, c in enumerate(([0.95, 0.3, 0.2], [0.98, 0.85, 0.2], [0.4, 0.75, 0.25])):
        b.add(ellipsoid("fruit", (cx - 0.1 + 0.1 * k, top + 0.2 + 0.03 * (k % 2), cz - 0.03), (0.08, 0.08, 0.08), c, 10, 8))
    return b.mesh()


def counter(x0, x1):
    b = Builder()
    door, top, handle = [0.62, 0.78, 0.60], [0.85, 0.84, 0.80], [0.4, 0.4, 0.42]
    cx, w = (x0 + x1) / 2, x1 - x0
    z = WALL - 0.35
    b.add(box("base", (cx, FLOOR + 0.45, z), (w, 0.9, 0.7), door))
    b.add(box("top", (cx, FLOOR + 0.93, z - 0.02), (w + 0.04, 0.06, 0.76), top))
    doors = max(1, int(w / 0.55))
    for k in range(doors + 1):
        b.add(box("seam", (x0 + k * w / doors, FLOOR + 0.45, z - 0.355), (0.02, 0.86, 0.01), shade(door, 0.7)))
    for k in range(doors):
        b.add(box("handle", (x0 + (k + 0.5) * w / doors, FLOOR + 0.75, z - 0.37), (0.14, 0.03, 0.03), handle))
    # Upper cupboards and a pot on the stove.
    b.add(box("upper", (cx, FLOOR + 2.3, WALL - 0.2), (w, 0.7, 0.4), door))
    for k in range(doors + 1):
        b.add(box("seam", (x0 + k * w / doors, FLOOR + 2.3, WALL - 0.405), (0.02, 0.68, 0.01), shade(door, 0.7)))
    b.add(tube("pot", [(cx, FLOOR + 0.96, z), (cx, FLOOR + 1.25, z)], [0.2, 0.2], [0.75, 0.2, 0.2], 16))
    b.add(box("potlid", (cx, FLOOR + 1.27, z), (0.36, 0.03, 0.36), [0.55, 0.15, 0.15]))
    return b.mesh()


# ---- bathroom ----

def tub(x0, x1):
    b = Builder()
    white, water = [0.97, 0.97, 1.0], [0.55, 0.8, 0.95]
    cx, z = (x0 + x1) / 2, WALL - 0.5
    b.add(box("tub", (cx, FLOOR + 0.4, z), (x1 - x0, 0.8, 0.95), white))
    b.add(box("rim", (cx, FLOOR + 0.82, z), (x1 - x0 + 0.06, 0.06, 1.0), white))
    b.add(box("water", (cx, FLOOR + 0.86, z), (x1 - x0 - 0.16, 0.02, 0.8), water))
    for k in range(5):
        b.add(ellipsoid("foam", (cx - 0.4 + 0.22 * k, FLOOR + 0.9, z - 0.1 + 0.05 * (k % 2)), (0.12, 0.07, 0.1), [1, 1, 1], 10, 6))
    b.add(tube("tap", [(cx + (x1 - x0) / 2 - 0.2, FLOOR + 0.85, WALL - 0.05), (cx + (x1 - x0) / 2 - 0.2, FLOOR + 1.1, WALL - 0.1),
                       (cx + (x1 - x0) / 2 - 0.2, FLOOR + 1.05, WALL - 0.3)], [0.04, 0.04, 0.035], [0.7, 0.72, 0.75], 8))
    b.add(ellipsoid("duck", (cx - 0.2, FLOOR + 0.97, z - 0.25), (0.09, 0.08, 0.08), [1, 0.85, 0.15], 10, 8))
    b.add(ellipsoid("duckhead", (cx - 0.26, FLOOR + 1.06, z - 0.27), (0.05, 0.05, 0.05), [1, 0.85, 0.15], 10, 8))
    return b.mesh()


def toilet(x, z):
    b = Builder()
    white = [0.97, 0.97, 1.0]
    b.add(tube("pedestal", [(x, FLOOR, z), (x, FLOOR + 0.4, z)], [0.16, 0.2], white, 16))
    b.add(ellipsoid("bowl", (x, FLOOR + 0.45, z - 0.05), (0.3, 0.1, 0.34), white, 18, 8))
    b.add(ellipsoid("seat", (x, FLOOR + 0.52, z - 0.05), (0.31, 0.03, 0.35), [0.85, 0.9, 0.95], 18, 6))
    b.add(box("tank", (x, FLOOR + 0.85, z + 0.3), (0.55, 0.55, 0.22), white))
    b.add(box("lid", (x, FLOOR + 1.14, z + 0.3), (0.6, 0.05, 0.26), white))
    b.add(box("button", (x, FLOOR + 1.18, z + 0.3), (0.1, 0.03, 0.06), [0.7, 0.72, 0.75]))
    # A roll of paper beside it.
    b.add(tube("roll", [(x - 0.55, FLOOR + 0.75, WALL - 0.08), (x - 0.55, FLOOR + 0.75, WALL - 0.3)], [0.09, 0.09], [1, 1, 1], 12))
    return b.mesh()


def sink(cx):
    """A washbasin on a pedestal with the mirror and a shelf above it."""
    b = Builder()
    white, metal = [0.97, 0.97, 1.0], [0.7, 0.72, 0.75]
    z = WALL - 0.35
    b.add(tube("pedestal", [(cx, FLOOR, z + 0.1), (cx, FLOOR + 0.75, z + 0.1)], [0.12, 0.09], white, 14))
    b.add(ellipsoid("basin", (cx, FLOOR + 0.85, z), (0.42, 0.14, 0.3), white, 20, 8,
                    shape=lambda u, q: [q[0], min(q[1], 0.05), q[2]]))
    b.add(tube("tap", [(cx, FLOOR + 0.9, WALL - 0.1), (cx, FLOOR + 1.08, WALL - 0.12), (cx, FLOOR + 1.05, WALL - 0.3)],
               [0.03, 0.03, 0.025], metal, 8))
    cy = FLOOR + 1.85
    b.add(ellipsoid("frame", (cx, cy, WALL - 0.02), (0.42, 0.52, 0.02), [0.85, 0.7, 0.35], 24, 6))
    b.add(ellipsoid("glass", (cx, cy, WALL - 0.035), (0.36, 0.46, 0.012), [0.55, 0.72, 0.82], 24, 6))
    for dx, dy, h in ((-0.12, 0.1, 0.3), (0.0, 0.16, 0.16)):
        b.add(box("shine", (cx + dx, cy + dy, WALL - 0.05), (0.04, h, 0.005), [0.92, 0.97, 1.0], euler=(0, 0, -30)))
    b.add(box("shelf", (cx, cy - 0.62, WALL - 0.1), (0.7, 0.04, 0.18), [0.9, 0.9, 0.92]))
    for k, c in enumerate(([0.9, 0.4, 0.5], [0.4, 0.7, 0.9])):
        b.add(cylinder("bottle", (cx - 0.15 + 0.3 * k, cy - 0.6, WALL - 0.1), 0.16 + 0.05 * k, 0.045, c, 10))
    # The toothbrush glass.
    b.add(cylinder("glass", (cx + 0.0, cy - 0.6, WALL - 0.1), 0.12, 0.04, [0.75, 0.9, 0.85], 10))
    b.add(cylinder("brush", (cx + 0.0, cy - 0.55, WALL - 0.1), 0.22, 0.012, [0.95, 0.3, 0.3], 6))
    return b.mesh()


# ---- bedroom ----

def bed():
    b = Builder()
    wood, sheet, blanket, pillow = [0.55, 0.36, 0.22], [0.97, 0.97, 0.95], [0.55, 0.45, 0.80], [1, 1, 1]
    z0, z1 = 0.9, WALL - 0.05
    b.add(box("headboard", (0, FLOOR + 0.9, z1 - 0.05), (3.0, 1.8, 0.1), wood))
    b.add(ellipsoid("headtop", (0, FLOOR + 1.8, z1 - 0.05), (1.5, 0.2, 0.05), wood, 24, 6))
    b.add(box("frame", (0, FLOOR + 0.2, (z0 + z1) / 2), (2.9, 0.3, z1 - z0), wood))
    b.add(box("mattress", (0, FLOOR + 0.5, (z0 + z1) / 2), (2.8, 0.3, z1 - z0 - 0.1), sheet))
    b.add(box("blanket", (0, FLOOR + 0.56, z0 + 0.55), (2.85, 0.3, 1.0), blanket))
    b.add(box("fold", (0, FLOOR + 0.72, z0 + 1.02), (2.86, 0.05, 0.12), shade(blanket, 1.2)))
    for s in (-1, 1):
        b.add(ellipsoid("pillow", (s * 0.72, FLOOR + 0.8, z1 - 0.35), (0.6, 0.2, 0.25), pillow, 16, 8))
    # Stars on the blanket.
    for k in range(6):
        b.add(ellipsoid("star", (-1.1 + 0.45 * k, FLOOR + 0.715, z0 + 0.3 + 0.25 * (k % 2)), (0.06, 0.005, 0.06),
                        [1, 0.9, 0.4], 6, 3))
    return b.mesh()


def bedside_lamp(x):
    b = Builder()
    wood, shade_c = [0.55, 0.36, 0.22], [1.0, 0.85, 0.6]
    z = WALL - 0.4
    b.add(box("table", (x, FLOOR + 0.4, z), (0.6, 0.8, 0.6), wood))
    b.add(box("drawer", (x, FLOOR + 0.55, z - 0.305), (0.5, 0.22, 0.01), shade(wood, 1.2)))
    b.add(ellipsoid("knob", (x, FLOOR + 0.55, z - 0.32), (0.03, 0.03, 0.02), [0.9, 0.8, 0.4], 8, 6))
    b.add(ellipsoid("base", (x, FLOOR + 0.95, z), (0.12, 0.15, 0.12), [0.4, 0.6, 0.85], 12, 8))
    b.add(tube("shade", [(x, FLOOR + 1.1, z), (x, FLOOR + 1.45, z)], [0.24, 0.15], shade_c, 18))
    return b.mesh()


def moon_window():
    return window(-1.2, 1.3, 1.1, 1.0, [0.9, 0.88, 0.85], [0.12, 0.15, 0.35], [0.45, 0.35, 0.65])


def stars_outside():
    b = Builder()
    z = WALL - 0.035
    b.add(ellipsoid("moon", (-0.95, 1.55, z), (0.14, 0.14, 0.005), [1, 0.97, 0.8], 14, 6))
    for k, (x, y) in enumerate(((-1.5, 1.6), (-1.35, 1.05), (-1.05, 1.05), (-1.55, 1.2))):
        b.add(ellipsoid("star", (x, y, z), (0.03, 0.03, 0.005), [1, 1, 0.9], 6, 4))
    return b.mesh()


# ---- shower ----

def shower():
    b = Builder()
    metal, tray, curtain = [0.72, 0.74, 0.78], [0.95, 0.96, 0.98], [0.55, 0.8, 0.85]
    b.add(box("tray", (0, FLOOR + 0.05, 1.7), (3.2, 0.1, 2.6), tray))
    b.add(box("drain", (0, FLOOR + 0.105, 1.5), (0.2, 0.01, 0.2), metal))
    b.add(tube("pipe", [(1.3, FLOOR + 0.9, WALL - 0.05), (1.3, FLOOR + 2.7, WALL - 0.05), (1.3, FLOOR + 2.85, WALL - 0.3),
                        (1.0, FLOOR + 2.85, WALL - 0.55)], [0.04] * 4, metal, 10))
    b.add(tube("head", [(1.0, FLOOR + 2.83, WALL - 0.55), (0.85, FLOOR + 2.7, WALL - 0.6)], [0.11, 0.22], metal, 18))
    for k in range(7):
        a = -0.3 + 0.1 * k
        b.add(ellipsoid("drop", (0.85 - 0.3 * k * 0.15 + a * 0.4, FLOOR + 2.35 - 0.18 * (k % 3), WALL - 0.65),
                        (0.025, 0.05, 0.025), [0.6, 0.85, 1.0], 6, 6))
    b.add(box("tap", (1.3, FLOOR + 1.3, WALL - 0.08), (0.3, 0.12, 0.1), metal))
    # Curtain on a rail at the left, drawn back.
    b.add(cylinder("rail", (-1.7, FLOOR + 3.0, 0.4), 0.0001, 0.03, metal, 6))
    b.add(box("railbar", (-1.6, FLOOR + 3.0, 1.7), (0.04, 0.04, 2.6), metal))
    for k in range(5):
        b.add(box("curtain", (-1.62, FLOOR + 1.65, 0.6 + 0.18 * k), (0.05, 2.7, 0.17), curtain if k % 2 == 0 else shade(curtain, 0.85)))
    # Soap and a brush on a corner shelf.
    b.add(box("shelf", (-1.1, FLOOR + 1.4, WALL - 0.12), (0.6, 0.04, 0.22), metal))
    b.add(ellipsoid("soap", (-1.2, FLOOR + 1.46, WALL - 0.12), (0.1, 0.04, 0.07), [0.95, 0.6, 0.75], 10, 6))
    b.add(cylinder("bottle", (-0.95, FLOOR + 1.42, WALL - 0.12), 0.28, 0.05, [0.4, 0.75, 0.5], 10))
    return b.mesh()


def main():
    rooms = {
        "Dnevna": {
            "Pod": planks([0.72, 0.52, 0.34], [0.66, 0.47, 0.30]),
            "Lajsna": skirting([0.95, 0.93, 0.88]),
            "Prozor": window(-1.05, 1.45, 1.1, 1.0, [0.97, 0.95, 0.92], [0.55, 0.8, 0.97], [0.9, 0.55, 0.4]),
            "Slika": picture(1.1, 1.55, 0.7, 0.5, [0.55, 0.36, 0.22], ([0.65, 0.85, 0.95], [1, 0.85, 0.3], [0.4, 0.7, 0.35])),
            "Sofa": sofa(),
            "Lampa": floor_lamp(2.05, 2.5),
            "Tepih": rug(),
            "Biljka": plant(-2.15, 2.4),
        },
        "Kuhinja": {
            "Pod": tiles(-5, 5, -2.5, WALL, FLOOR, 0.5, [0.95, 0.95, 0.92], [0.35, 0.4, 0.45], [0.6, 0.6, 0.6], floor=True),
            "Plocice": tiles(-0.2, 2.6, FLOOR + 0.96, FLOOR + 1.9, WALL, 0.2, [0.96, 0.96, 0.9], [0.85, 0.93, 0.85], [0.7, 0.72, 0.7]),
            "Frizider": fridge(-1.75, WALL - 0.45),
            "Sto": table(1.35, 0.9),
            "Kuhinjski elementi": counter(-1.15, 2.6),
        },
        "Kupatilo": {
            "Pod": tiles(-5, 5, -2.5, WALL, FLOOR, 0.4, [0.92, 0.96, 1.0], [0.75, 0.85, 0.95], [0.8, 0.82, 0.85], floor=True),
            "Plocice": tiles(-3.2, 3.2, FLOOR, FLOOR + 1.6, WALL, 0.32, [0.78, 0.9, 0.97], [0.92, 0.97, 1.0], [0.7, 0.75, 0.8]),
            "Kada": tub(-2.6, -0.7),
            "WC": toilet(1.95, WALL - 0.55),
            "Lavabo": sink(0.95),
        },
        "Spavaca": {
            "Pod": planks([0.62, 0.48, 0.40], [0.57, 0.44, 0.37]),
            "Lajsna": skirting([0.9, 0.88, 0.92]),
            "Krevet": bed(),
            "Lampa": bedside_lamp(1.9),
            "Prozor": moon_window(),
            "Mesec": stars_outside(),
        },
        "Kupanje": {
            "Plocice": tiles(-3.2, 3.2, FLOOR, 3.6, WALL, 0.4, [0.80, 0.92, 0.95], [0.93, 0.98, 1.0], [0.65, 0.72, 0.78]),
            "Pod": tiles(-5, 5, -2.5, WALL, FLOOR, 0.4, [0.85, 0.9, 0.95], [0.7, 0.8, 0.88], [0.6, 0.65, 0.7], floor=True),
            "Tus": shower(),
        },
    }
    for room, pieces in rooms.items():
        for name, mesh in pieces.items():
            write(os.path.join(ROOT, room), name.replace(" ", ""), mesh)
    return 0


if __name__ == "__main__":
    sys.exit(main())
