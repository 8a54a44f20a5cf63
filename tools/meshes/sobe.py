#!/usr/bin/env python3
"""Furniture of the 3D rooms, built from boxes, ellipsoids and tubes with
vertex colours. Writes assets/Meshes/Sobe/<Room>/<Piece>.json.

Every room is built in one frame, the living room's: its camera looks
along +z from z = -6, the back wall is at z = 3, the floor at FLOOR, and
the cat sits at x = 0, z = CAT_Z with her paws on the floor, or LIFT[room]
above it where she sits on something (her cushion, the bottom of the tub).
Screen right is +x. In the main scene each room object moves and scales
this frame to where her pose tables put her in that room (the room's
scale is her pose scale over the living room's 1.8), so the pieces stand
around her whatever the room's own scale. Run from anywhere; standard
library only."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from geometry import Builder, bowl, box, cylinder, ellipsoid, flat, lerp, star_outline, tube, write  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Meshes", "Sobe")
FLOOR = -1.04
WALL = 3.0
CAT_Z = 0.49
# How far above the floor she sits, by room (the room frames in the scene
# put her base there).
LIFT = {"Spavaca": 0.16, "Kupanje": 0.26}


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

def fence(x0, x1, z, colour, h=0.7):
    """A low picket fence: posts with pointed tops on two rails."""
    b = Builder()
    colour = list(colour)
    posts = max(2, int(abs(x1 - x0) / 0.16) + 1)
    for k in range(posts):
        x = x0 + (x1 - x0) * k / (posts - 1)
        b.add(box("picket", (x, FLOOR + h / 2, z), (0.09, h, 0.04), colour))
        b.add(ellipsoid("tip", (x, FLOOR + h, z), (0.045, 0.07, 0.02), colour, 8, 4))
    for y in (0.25, 0.72):
        b.add(box("rail", ((x0 + x1) / 2, FLOOR + h * y, z + 0.035), (abs(x1 - x0) + 0.06, 0.06, 0.03),
                  shade(colour, 0.85)))
    return b.mesh()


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


def plant(x, z):
    b = Builder()
    b.add(tube("pot", [(x, FLOOR, z), (x, FLOOR + 0.45, z)], [0.17, 0.23], [0.80, 0.45, 0.30], 16))
    for k in range(7):
        a = k * 2 * math.pi / 7
        tip = (x + 0.3 * math.cos(a), FLOOR + 0.95 + 0.25 * math.sin(a * 1.7) ** 2, z + 0.2 * math.sin(a))
        b.add(ellipsoid("leaf", lerp((x, FLOOR + 0.5, z), tip, 0.55), (0.09, 0.26, 0.05),
                        [0.25, 0.60 + 0.05 * (k % 3), 0.30], 10, 8, euler=(math.degrees(math.sin(a)) * 0.5, 0, -math.degrees(math.cos(a)) * 0.6)))
    return b.mesh()


def easel(x, z):
    """Her painting easel: three legs, a canvas with strokes of paint and a
    tray of colours (the colouring pages open from it)."""
    b = Builder()
    wood, canvas = [0.62, 0.42, 0.26], [0.98, 0.97, 0.93]
    top = (x, FLOOR + 1.08, z + 0.04)
    for foot in ((x - 0.26, FLOOR, z - 0.1), (x + 0.26, FLOOR, z - 0.1), (x, FLOOR, z + 0.32)):
        b.add(tube("leg", [foot, top], [0.022, 0.018], wood, 8))
    tilt = (-8, 0, 0)
    b.add(box("tray", (x, FLOOR + 0.4, z - 0.11), (0.56, 0.035, 0.09), wood, euler=tilt))
    b.add(box("canvas", (x, FLOOR + 0.72, z - 0.07), (0.5, 0.56, 0.03), canvas, euler=tilt))
    for cx, cy, rx, ry, c, turn in ((-0.1, 0.1, 0.13, 0.04, [0.95, 0.45, 0.5], 20), (0.08, 0.13, 0.1, 0.07, [1.0, 0.82, 0.3], 0),
                                    (-0.04, -0.1, 0.16, 0.04, [0.35, 0.7, 0.95], -15), (0.12, -0.13, 0.06, 0.06, [0.45, 0.8, 0.45], 0)):
        b.add(ellipsoid("paint", (x + cx, FLOOR + 0.72 + cy, z - 0.09 + cy * 0.14), (rx, ry, 0.01), c, 14, 4, euler=(-8, 0, turn)))
    for k, c in enumerate(([0.95, 0.3, 0.35], [1, 0.8, 0.2], [0.3, 0.6, 0.95], [0.4, 0.8, 0.4])):
        b.add(ellipsoid("dab", (x - 0.19 + 0.127 * k, FLOOR + 0.43, z - 0.13), (0.035, 0.018, 0.026), c, 10, 4))
    return b.mesh()


def game_console(x, z):
    """A handheld game console propped up on the rug, its screen toward her
    player (the mini-games open from it)."""
    b = Builder()
    body, screen, dark = [0.35, 0.75, 0.85], [0.15, 0.2, 0.3], [0.2, 0.22, 0.28]
    base, lean = (x, FLOOR + 0.01, z), (-28, 0, 0)
    parts = [box("body", (0, 0.13, 0), (0.46, 0.26, 0.05), body),
             box("screen", (0, 0.14, -0.03), (0.22, 0.16, 0.01), screen),
             box("glow", (0.02, 0.16, -0.036), (0.12, 0.06, 0.005), [0.5, 0.9, 0.6]),
             box("pad", (-0.17, 0.13, -0.03), (0.07, 0.02, 0.01), dark),
             box("pad", (-0.17, 0.13, -0.03), (0.02, 0.07, 0.01), dark),
             ellipsoid("button", (0.16, 0.16, -0.03), (0.022, 0.022, 0.01), [0.95, 0.35, 0.4], 10, 4),
             ellipsoid("button", (0.19, 0.11, -0.03), (0.022, 0.022, 0.01), [1.0, 0.8, 0.25], 10, 4),
             box("stand", (0, 0.06, 0.07), (0.3, 0.12, 0.03), dark, euler=(40, 0, 0))]
    for part in parts:
        b.add(part.moved(base, lean))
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
    # A fruit bowl.
    b.add(ellipsoid("bowl", (cx, top + 0.1, cz), (0.25, 0.1, 0.25), [0.95, 0.95, 0.9], 16, 8,
                    shape=lambda u, q: [q[0], max(q[1], -0.06), q[2]]))
    for k, c in enumerate(([0.95, 0.3, 0.2], [0.98, 0.85, 0.2], [0.4, 0.75, 0.25])):
        b.add(ellipsoid("fruit", (cx - 0.1 + 0.1 * k, top + 0.2 + 0.03 * (k % 2), cz - 0.03), (0.08, 0.08, 0.08), c, 10, 8))
    return b.mesh()


def tablecloth(cx, cz):
    """The cloth over the table (`table`), white under its theme's texture."""
    b = Builder()
    top = FLOOR + 0.8
    b.add(box("cloth", (cx, top + 0.04, cz), (1.2, 0.01, 0.8), [1, 1, 1]))
    b.add(box("clothfront", (cx, top - 0.06, cz - 0.405), (1.2, 0.2, 0.01), [1, 1, 1]))
    return planar(b.mesh(), (cx - 0.6, cz - 0.4), (1.2, 0.8))


def counter(x0, x1, door=(0.62, 0.78, 0.60)):
    b = Builder()
    door, top, handle = list(door), [0.85, 0.84, 0.80], [0.4, 0.4, 0.42]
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

def tub(x0, x1, white=(0.97, 0.97, 1.0)):
    b = Builder()
    white, water = list(white), [0.55, 0.8, 0.95]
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


def sink(cx, white=(0.97, 0.97, 1.0)):
    """A washbasin on a pedestal with the mirror and a shelf above it."""
    b = Builder()
    white, metal = list(white), [0.7, 0.72, 0.75]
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

def bed(z0=0.9, wood=(0.55, 0.36, 0.22)):
    b = Builder()
    wood = list(wood)
    z1 = WALL - 0.05
    b.add(box("headboard", (0, FLOOR + 0.9, z1 - 0.05), (3.0, 1.8, 0.1), wood))
    b.add(ellipsoid("headtop", (0, FLOOR + 1.8, z1 - 0.05), (1.5, 0.2, 0.05), wood, 24, 6))
    b.add(box("frame", (0, FLOOR + 0.2, (z0 + z1) / 2), (2.9, 0.3, z1 - z0), wood))
    return b.mesh()


def bedding(z0=0.9):
    """The mattress and blanket on `bed`, white under the bedding texture."""
    b = Builder()
    z1 = WALL - 0.05
    b.add(box("mattress", (0, FLOOR + 0.5, (z0 + z1) / 2), (2.8, 0.3, z1 - z0 - 0.1), [1, 1, 1]))
    b.add(box("blanket", (0, FLOOR + 0.56, z0 + 0.54), (2.85, 0.3, 1.02), [1, 1, 1]))
    b.add(box("fold", (0, FLOOR + 0.72, z0 + 1.02), (2.86, 0.05, 0.12), [0.92, 0.92, 0.92]))
    return planar(b.mesh(), (-1.43, z0), (2.86, z1 - z0))


def pillows():
    b = Builder()
    z1 = WALL - 0.05
    for s in (-1, 1):
        b.add(ellipsoid("pillow", (s * 0.72, FLOOR + 0.8, z1 - 0.35), (0.6, 0.2, 0.25), [1, 1, 1], 16, 8))
    return planar(b.mesh(), (-1.32, FLOOR + 0.6), (2.64, 0.4), (0, 1))


def bedside_lamp(x, shade_c=(1.0, 0.85, 0.6)):
    b = Builder()
    wood, shade_c = [0.55, 0.36, 0.22], list(shade_c)
    z = WALL - 0.4
    b.add(box("table", (x, FLOOR + 0.4, z), (0.6, 0.8, 0.6), wood))
    b.add(box("drawer", (x, FLOOR + 0.55, z - 0.305), (0.5, 0.22, 0.01), shade(wood, 1.2)))
    b.add(ellipsoid("knob", (x, FLOOR + 0.55, z - 0.32), (0.03, 0.03, 0.02), [0.9, 0.8, 0.4], 8, 6))
    b.add(ellipsoid("base", (x, FLOOR + 0.95, z), (0.12, 0.15, 0.12), [0.4, 0.6, 0.85], 12, 8))
    b.add(tube("shade", [(x, FLOOR + 1.1, z), (x, FLOOR + 1.45, z)], [0.24, 0.15], shade_c, 18))
    return b.mesh()


def cat_bed():
    """Her own round bed on the floor: a padded rim around a soft cushion
    whose top is where she sits (LIFT); lying down she sinks into it."""
    b = Builder()
    top = FLOOR + LIFT["Spavaca"]
    base, rim, cushion = [0.62, 0.42, 0.70], [0.93, 0.62, 0.74], [1.0, 0.93, 0.82]
    b.add(ellipsoid("base", (0, FLOOR + 0.07, CAT_Z), (1.2, 0.08, 1.05), base, 32, 6))
    b.add(ellipsoid("cushion", (0, top - 0.05, CAT_Z), (0.95, 0.05, 0.85), cushion, 28, 6))
    ring = [(1.05 * math.cos(a), 0.92 * math.sin(a)) for a in (2 * math.pi * k / 40 for k in range(41))]
    b.add(tube("rim", [(x, top + 0.06, CAT_Z + z) for x, z in ring], [0.17] * len(ring), rim, 14, caps=False))
    # Paw prints on the rim's front.
    for k in (-1, 1):
        x, z = 0.42 * k, CAT_Z - 0.86
        b.add(ellipsoid("paw", (x, top + 0.12, z - 0.12), (0.07, 0.06, 0.01), shade(rim, 0.8), 10, 6, euler=(-35, 0, 0)))
        for d in (-0.07, 0, 0.07):
            b.add(ellipsoid("toe", (x + d, top + 0.2, z - 0.09), (0.025, 0.025, 0.01), shade(rim, 0.8), 8, 4,
                            euler=(-35, 0, 0)))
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


# ---- the bath with the shower over it ----

def bathtub(outside=(0.62, 0.84, 0.86)):
    """A tub on four feet; she sits on its bottom (LIFT) with the rim
    around her belly, a duck and foam on the rim."""
    b = Builder()
    white, outside, gold = [0.98, 0.98, 1.0], list(outside), [0.92, 0.76, 0.32]
    bottom = FLOOR + LIFT["Kupanje"]
    inner = (1.63, 0.42, 0.93)
    cz = CAT_Z + 0.12
    b.add(*bowl("tub", (0, bottom + inner[1], cz), (inner[0] + 0.12, inner[1] + 0.12, inner[2] + 0.12), 0.12, outside, white))
    for sx in (-1.1, 1.1):
        for sz in (-0.55, 0.55):
            b.add(ellipsoid("foot", (sx, FLOOR + 0.1, cz + sz), (0.11, 0.13, 0.11), gold, 10, 8))
    rim_y = bottom + inner[1]
    for x, dz in ((-1.45, -0.3), (-1.3, -0.55), (-1.1, -0.75), (1.2, -0.7), (1.38, -0.5)):
        b.add(ellipsoid("foam", (x, rim_y + 0.06, cz + dz), (0.13, 0.08, 0.11), [1, 1, 1], 10, 6))
    b.add(ellipsoid("duck", (1.05, rim_y + 0.13, cz - 0.86), (0.13, 0.1, 0.1), [1, 0.85, 0.15], 12, 8))
    b.add(ellipsoid("duckhead", (0.96, rim_y + 0.27, cz - 0.9), (0.075, 0.075, 0.075), [1, 0.85, 0.15], 10, 8))
    b.add(ellipsoid("beak", (0.88, rim_y + 0.25, cz - 0.93), (0.05, 0.02, 0.03), [1, 0.55, 0.15], 8, 4))
    # The tap at the back.
    b.add(tube("tap", [(0.9, rim_y - 0.1, cz + 1.1), (0.9, rim_y + 0.25, cz + 1.1), (0.9, rim_y + 0.22, cz + 0.85)],
               [0.045, 0.045, 0.04], gold, 10))
    return b.mesh()


def shower_over_tub():
    """A shower head on an arm over the tub and the pipe up the wall."""
    b = Builder()
    metal = [0.76, 0.78, 0.82]
    top = FLOOR + 3.3
    b.add(tube("pipe", [(0.9, FLOOR + 0.6, WALL - 0.06), (0.9, top - 0.1, WALL - 0.06), (0.9, top, WALL - 0.3),
                        (0.6, top, CAT_Z + 0.9)], [0.05] * 4, metal, 10))
    b.add(tube("head", [(0.6, top - 0.02, CAT_Z + 0.9), (0.55, top - 0.2, CAT_Z + 0.8)], [0.12, 0.26], metal, 20))
    b.add(ellipsoid("rose", (0.55, top - 0.21, CAT_Z + 0.8), (0.25, 0.02, 0.25), shade(metal, 0.8), 16, 4))
    b.add(box("valve", (0.9, FLOOR + 1.5, WALL - 0.08), (0.34, 0.14, 0.1), metal))
    for dx in (-0.13, 0.13):
        b.add(ellipsoid("knob", (0.9 + dx, FLOOR + 1.5, WALL - 0.16), (0.06, 0.06, 0.05), [0.95, 0.95, 0.97], 10, 6))
    return b.mesh()


def bath_shelf():
    b = Builder()
    glass, towel = [0.85, 0.93, 0.95], [0.45, 0.7, 0.92]
    b.add(box("shelf", (-1.35, FLOOR + 1.85, WALL - 0.12), (0.8, 0.04, 0.22), glass))
    for k, (c, h) in enumerate((([0.95, 0.55, 0.7], 0.34), ([0.5, 0.8, 0.55], 0.26), ([0.98, 0.85, 0.4], 0.3))):
        x = -1.62 + 0.26 * k
        b.add(cylinder("bottle", (x, FLOOR + 1.87, WALL - 0.12), h, 0.07, c, 12))
        b.add(cylinder("cap", (x, FLOOR + 1.87 + h, WALL - 0.12), 0.06, 0.04, shade(c, 0.7), 8))
    # A towel on a hook.
    b.add(ellipsoid("hook", (1.75, FLOOR + 2.2, WALL - 0.04), (0.05, 0.05, 0.04), [0.76, 0.78, 0.82], 8, 6))
    b.add(box("towel", (1.75, FLOOR + 1.75, WALL - 0.08), (0.55, 0.85, 0.05), towel))
    for dy in (-0.3, -0.25):
        b.add(box("stripe", (1.75, FLOOR + 1.75 + dy, WALL - 0.11), (0.56, 0.04, 0.01), [1, 1, 1]))
    return b.mesh()


# The shower's tools, built about their own centre: the scene moves them
# with the finger.

def soap():
    """A pink bar of soap with a few bubbles on it."""
    b = Builder()
    b.add(ellipsoid("bar", (0, 0, 0), (0.2, 0.07, 0.13), [0.98, 0.62, 0.75], 20, 12))
    b.add(ellipsoid("top", (0, 0.045, 0), (0.15, 0.035, 0.09), [1.0, 0.78, 0.86], 16, 8))
    for x, z, r in ((-0.08, 0.03, 0.04), (0.05, -0.02, 0.05), (0.11, 0.05, 0.03)):
        b.add(ellipsoid("bubble", (x, 0.09, z), (r, r, r), [1, 1, 1], 10, 8))
    return b.mesh()


def hand_shower():
    """A hand shower: a round rose facing down on a short handle."""
    b = Builder()
    metal = [0.76, 0.78, 0.82]
    b.add(tube("handle", [(0.0, 0.62, 0.0), (0.0, 0.12, 0.0)], [0.05, 0.06], metal, 12))
    b.add(tube("head", [(0.0, 0.14, 0.0), (0.0, 0.0, 0.0)], [0.08, 0.2], metal, 20))
    b.add(ellipsoid("rose", (0, -0.005, 0), (0.2, 0.025, 0.2), shade(metal, 0.8), 18, 4))
    b.add(tube("hose", [(0.0, 0.62, 0.0), (0.05, 0.8, 0.0), (0.2, 0.9, 0.05)], [0.035] * 3, [0.85, 0.87, 0.9], 8))
    return b.mesh()


def foam_blob():
    """A cluster of foam bubbles about one unit across."""
    b = Builder()
    for x, y, r in ((0, 0, 0.5), (-0.45, -0.1, 0.35), (0.45, -0.05, 0.38), (-0.2, 0.35, 0.3), (0.25, 0.32, 0.32)):
        b.add(ellipsoid("bubble", (x, y, 0), (r, r, r * 0.6), [0.97, 0.98, 1.0], 14, 10))
    return b.mesh()


# ---- the toilet ----

def litter_tray():
    """Her toilet: a tray of sand whose surface is level with the floor, so
    she sits in it at the height she stands at beside it, with a low rim."""
    b = Builder()
    tray, lip, sand = [0.55, 0.78, 0.88], [0.75, 0.9, 0.96], [0.93, 0.84, 0.64]
    cx, cz, hx, hz = -0.05, CAT_Z + 0.85, 0.9, 0.76
    top, t = FLOOR + 0.17, 0.07
    b.add(box("sand", (cx, FLOOR + 0.004, cz), (2 * hx, 0.02, 2 * hz), sand))
    for k in range(40):
        a, r = k * 2.4, 0.15 + 0.8 * ((k * 37) % 17) / 17
        b.add(ellipsoid("grain", (cx + r * hx * math.cos(a), FLOOR + 0.015, cz + r * hz * math.sin(a) * 0.9),
                        (0.03, 0.006, 0.03), shade(sand, 0.85), 6, 3))
    for sx in (-1, 1):
        b.add(box("side", (cx + sx * (hx + t / 2), (FLOOR + top) / 2, cz), (t, top - FLOOR, 2 * hz + 2 * t), tray))
    for sz in (-1, 1):
        b.add(box("side", (cx, (FLOOR + top) / 2, cz + sz * (hz + t / 2)), (2 * hx + 2 * t, top - FLOOR, t), tray))
    ring = [(-hx - t / 2, -hz - t / 2), (hx + t / 2, -hz - t / 2), (hx + t / 2, hz + t / 2), (-hx - t / 2, hz + t / 2),
            (-hx - t / 2, -hz - t / 2)]
    for (x0, z0), (x1, z1) in zip(ring, ring[1:]):
        b.add(tube("lip", [(cx + x0, top, cz + z0), (cx + x1, top, cz + z1)], [0.05, 0.05], lip, 10))
    # A scoop leaning on the wall beside it.
    b.add(box("scoop", (1.3, FLOOR + 0.45, WALL - 0.12), (0.28, 0.34, 0.03), [0.98, 0.6, 0.7], euler=(10, 0, -8)))
    b.add(box("handle", (1.33, FLOOR + 0.85, WALL - 0.06), (0.07, 0.5, 0.03), [0.98, 0.6, 0.7], euler=(10, 0, -8)))
    return b.mesh()


def mat(cx, cz, rx, rz, colour, edge):
    b = Builder()
    b.add(ellipsoid("mat", (cx, FLOOR + 0.003, cz), (rx, 0.004, rz), edge, 28, 4))
    b.add(ellipsoid("mat", (cx, FLOOR + 0.006, cz), (rx * 0.85, 0.004, rz * 0.8), colour, 28, 4))
    return b.mesh()


def paper_roll():
    b = Builder()
    metal = [0.76, 0.78, 0.82]
    b.add(box("holder", (-1.55, FLOOR + 0.9, WALL - 0.04), (0.36, 0.06, 0.06), metal))
    b.add(tube("roll", [(-1.7, FLOOR + 0.78, WALL - 0.16), (-1.4, FLOOR + 0.78, WALL - 0.16)], [0.13, 0.13], [1, 1, 1], 14))
    b.add(box("sheet", (-1.55, FLOOR + 0.62, WALL - 0.29), (0.28, 0.3, 0.01), [1, 1, 1]))
    return b.mesh()


# ---- dress-up ----

def wardrobe(x):
    """A tall wardrobe with its doors open on hanging dresses."""
    b = Builder()
    wood, inside = [0.96, 0.88, 0.92], [0.86, 0.74, 0.82]
    z = WALL - 0.4
    b.add(box("back", (x, FLOOR + 1.45, z + 0.3), (1.3, 2.9, 0.05), inside))
    for sx in (-1, 1):
        b.add(box("side", (x + sx * 0.65, FLOOR + 1.45, z), (0.05, 2.9, 0.65), wood))
        b.add(box("door", (x + sx * 0.95, FLOOR + 1.5, z - 0.55), (0.05, 2.6, 0.6), wood, euler=(0, sx * 60, 0)))
        b.add(ellipsoid("knob", (x + sx * 0.82, FLOOR + 1.5, z - 0.72), (0.04, 0.04, 0.03), [0.92, 0.76, 0.32], 8, 6))
    b.add(box("top", (x, FLOOR + 2.92, z), (1.4, 0.08, 0.7), wood))
    b.add(box("floor", (x, FLOOR + 0.1, z), (1.3, 0.2, 0.65), wood))
    b.add(tube("rod", [(x - 0.62, FLOOR + 2.55, z), (x + 0.62, FLOOR + 2.55, z)], [0.025, 0.025], [0.7, 0.7, 0.75], 8))
    for k, c in enumerate(([0.95, 0.45, 0.55], [0.45, 0.65, 0.95], [0.98, 0.82, 0.35], [0.55, 0.8, 0.5])):
        dx = -0.42 + 0.28 * k
        b.add(tube("hanger", [(x + dx - 0.1, FLOOR + 2.42, z), (x + dx, FLOOR + 2.52, z), (x + dx + 0.1, FLOOR + 2.42, z)],
                   [0.012] * 3, [0.5, 0.35, 0.2], 5))
        b.add(tube("dress", [(x + dx, FLOOR + 2.4, z), (x + dx, FLOOR + 1.6, z)], [0.09, 0.16], c, 12))
    for k in range(3):
        b.add(box("shoes", (x - 0.35 + 0.35 * k, FLOOR + 0.25, z - 0.1), (0.22, 0.08, 0.3),
                  [[0.9, 0.3, 0.4], [0.3, 0.3, 0.35], [0.95, 0.75, 0.3]][k]))
    return b.mesh()


def standing_mirror(x):
    b = Builder()
    frame, glass = [0.92, 0.76, 0.32], [0.62, 0.78, 0.88]
    z = WALL - 0.6
    b.add(ellipsoid("frame", (x, FLOOR + 1.55, z), (0.5, 0.9, 0.04), frame, 28, 6))
    b.add(ellipsoid("glass", (x, FLOOR + 1.55, z - 0.03), (0.42, 0.82, 0.02), glass, 28, 6))
    for dx, h in ((-0.12, 0.5), (0.02, 0.3)):
        b.add(box("shine", (x + dx, FLOOR + 1.75, z - 0.055), (0.05, h, 0.005), [0.9, 0.96, 1.0], euler=(0, 0, -25)))
    for sx in (-1, 1):
        b.add(tube("leg", [(x + sx * 0.3, FLOOR + 0.9, z), (x + sx * 0.45, FLOOR, z - 0.15)], [0.035, 0.035], frame, 8))
    return b.mesh()


def clothes_rail():
    b = Builder()
    metal = [0.8, 0.8, 0.85]
    z = WALL - 0.5
    for sx in (0.25, 1.6):
        b.add(tube("post", [(sx, FLOOR, z), (sx, FLOOR + 2.0, z)], [0.03, 0.03], metal, 8))
        b.add(box("foot", (sx, FLOOR + 0.02, z), (0.08, 0.04, 0.5), metal))
    b.add(tube("bar", [(0.25, FLOOR + 2.0, z), (1.6, FLOOR + 2.0, z)], [0.03, 0.03], metal, 8))
    for k, c in enumerate(([0.98, 0.6, 0.75], [0.6, 0.5, 0.9], [0.4, 0.8, 0.8], [1.0, 0.7, 0.4])):
        x = 0.45 + 0.32 * k
        b.add(tube("hanger", [(x - 0.1, FLOOR + 1.87, z), (x, FLOOR + 1.97, z), (x + 0.1, FLOOR + 1.87, z)],
                   [0.012] * 3, [0.5, 0.35, 0.2], 5))
        b.add(tube("dress", [(x, FLOOR + 1.85, z), (x, FLOOR + 1.0, z)], [0.1, 0.19], c, 12))
        b.add(box("belt", (x, FLOOR + 1.6, z - 0.0), (0.24, 0.04, 0.24), shade(c, 0.75)))
    return b.mesh()


def pouf(x, z):
    b = Builder()
    b.add(ellipsoid("pouf", (x, FLOOR + 0.25, z), (0.38, 0.26, 0.38), [0.72, 0.55, 0.85], 20, 10))
    b.add(ellipsoid("button", (x, FLOOR + 0.51, z), (0.05, 0.02, 0.05), [0.55, 0.4, 0.7], 8, 4))
    return b.mesh()


# ---- the level-up view ----

def bunting():
    """Pennants on a string across the wall."""
    b = Builder()
    z = WALL - 0.05
    colours = ([0.95, 0.35, 0.4], [1.0, 0.8, 0.25], [0.35, 0.7, 0.95], [0.5, 0.82, 0.45], [0.8, 0.5, 0.9])
    for row, (y0, sag) in enumerate(((FLOOR + 3.1, 0.4), (FLOOR + 2.5, 0.3))):
        pts = [(x, y0 - sag * (1 - (x / 2.6) ** 2), z - 0.02 * row) for x in [-2.6 + 0.2 * k for k in range(27)]]
        b.add(tube("string", pts, [0.012] * len(pts), [0.95, 0.95, 0.9], 5, caps=False))
        for k, (x, y, zz) in enumerate(pts[1:-1:2]):
            b.add(flat("pennant", (x, y, zz - 0.01), [(-0.16, 0), (0.16, 0), (0, -0.32)], colours[(k + row * 2) % 5]))
    return b.mesh()


def balloons():
    b = Builder()
    for x, y, c in ((-2.05, FLOOR + 2.1, [0.95, 0.35, 0.4]), (-1.65, FLOOR + 2.35, [0.35, 0.7, 0.95]),
                    (-1.85, FLOOR + 1.75, [1.0, 0.8, 0.25]), (1.7, FLOOR + 2.3, [0.8, 0.5, 0.9]),
                    (2.05, FLOOR + 1.95, [0.5, 0.82, 0.45]), (1.5, FLOOR + 1.8, [0.95, 0.35, 0.4])):
        z = WALL - 0.6
        b.add(ellipsoid("balloon", (x, y, z), (0.28, 0.34, 0.28), c, 18, 12))
        b.add(ellipsoid("shine", (x - 0.1, y + 0.14, z - 0.25), (0.05, 0.08, 0.02), [1, 1, 1], 8, 6))
        b.add(ellipsoid("knot", (x, y - 0.35, z), (0.04, 0.04, 0.04), shade(c, 0.8), 6, 4))
        b.add(tube("string", [(x, y - 0.36, z), (x + 0.08, y - 0.9, z), (x * 0.92, FLOOR + 0.02, z)], [0.008] * 3,
                   [0.9, 0.9, 0.9], 4))
    return b.mesh()


def wall_stars():
    b = Builder()
    z = WALL - 0.03
    for x, y, r, turn in ((-1.2, FLOOR + 1.9, 0.22, 90), (1.1, FLOOR + 1.55, 0.16, 80), (-0.85, FLOOR + 1.2, 0.12, 100),
                          (0.75, FLOOR + 2.1, 0.13, 95), (2.3, FLOOR + 1.1, 0.18, 85), (-2.4, FLOOR + 1.05, 0.15, 92)):
        b.add(flat("star", (x, y, z), star_outline(r, r * 0.45, 5, turn), [1.0, 0.84, 0.3]))
        b.add(flat("star", (x, y, z - 0.005), star_outline(r * 0.6, r * 0.27, 5, turn), [1.0, 0.93, 0.6]))
    return b.mesh()


def confetti():
    b = Builder()
    colours = ([0.95, 0.35, 0.4], [1.0, 0.8, 0.25], [0.35, 0.7, 0.95], [0.5, 0.82, 0.45], [0.8, 0.5, 0.9])
    for k in range(70):
        x = -3 + 6 * ((k * 53) % 71) / 71
        z = -1.2 + 4 * ((k * 29) % 67) / 67
        if abs(x) < 0.9 and abs(z - CAT_Z) < 0.8:
            continue  # not under her
        b.add(box("confetti", (x, FLOOR + 0.004, z), (0.09, 0.006, 0.05), colours[k % 5], euler=(0, k * 37, 0)))
    return b.mesh()


def spotlight():
    b = Builder()
    for k, (c, r) in enumerate((([0.98, 0.86, 0.5], 1.35), ([1.0, 0.92, 0.66], 1.1), ([1.0, 0.97, 0.82], 0.85))):
        b.add(ellipsoid("spot", (0, FLOOR + 0.002 + 0.002 * k, CAT_Z), (r, 0.003, r * 0.75), c, 36, 4))
    return b.mesh()


# ---- the music room ----

def speakers(xs):
    b = Builder()
    body, cone, ring = [0.22, 0.2, 0.26], [0.12, 0.12, 0.14], [0.75, 0.75, 0.8]
    z = WALL - 0.55
    for x in xs:
        b.add(box("box", (x, FLOOR + 0.85, z), (0.75, 1.7, 0.6), body))
        for y, r in ((FLOOR + 0.55, 0.26), (FLOOR + 1.15, 0.17), (FLOOR + 1.5, 0.08)):
            b.add(ellipsoid("ring", (x, y, z - 0.3), (r + 0.03, r + 0.03, 0.02), ring, 18, 4))
            b.add(ellipsoid("cone", (x, y, z - 0.31), (r, r, 0.04), cone, 18, 6))
            b.add(ellipsoid("dust", (x, y, z - 0.35), (r * 0.3, r * 0.3, 0.02), ring, 10, 4))
    return b.mesh()


def record_player(x):
    b = Builder()
    wood, black, metal = [0.62, 0.42, 0.28], [0.1, 0.1, 0.12], [0.8, 0.8, 0.85]
    z = WALL - 0.45
    b.add(box("cabinet", (x, FLOOR + 0.4, z), (1.1, 0.8, 0.6), wood))
    for k in range(4):
        b.add(box("record", (x - 0.38 + 0.1 * k, FLOOR + 0.4, z - 0.28), (0.05, 0.6, 0.01),
                  [[0.95, 0.4, 0.4], [0.3, 0.6, 0.9], [0.95, 0.8, 0.3], [0.5, 0.8, 0.5]][k]))
    b.add(box("deck", (x, FLOOR + 0.86, z), (0.85, 0.12, 0.5), [0.9, 0.88, 0.85]))
    b.add(cylinder("disc", (x - 0.08, FLOOR + 0.92, z), 0.02, 0.22, black, 24))
    b.add(cylinder("label", (x - 0.08, FLOOR + 0.94, z), 0.005, 0.07, [0.95, 0.4, 0.4], 12))
    b.add(tube("arm", [(x + 0.3, FLOOR + 0.97, z + 0.15), (x + 0.28, FLOOR + 0.97, z - 0.1), (x + 0.08, FLOOR + 0.96, z - 0.12)],
               [0.015] * 3, metal, 6))
    return b.mesh()


def music_notes():
    b = Builder()
    z = WALL - 0.03
    for x, y, c, double in ((-1.3, FLOOR + 2.1, [0.95, 0.45, 0.55], False), (-0.7, FLOOR + 2.5, [0.4, 0.6, 0.95], True),
                            (0.8, FLOOR + 2.35, [0.98, 0.78, 0.3], False), (1.35, FLOOR + 1.95, [0.5, 0.8, 0.5], True)):
        heads = [(x, y), (x + 0.32, y + 0.1)] if double else [(x, y)]
        for hx, hy in heads:
            b.add(ellipsoid("head", (hx, hy, z), (0.1, 0.075, 0.01), c, 14, 4, euler=(0, 0, 20)))
            b.add(box("stem", (hx + 0.085, hy + 0.22, z - 0.002), (0.025, 0.45, 0.01), c))
        top = [(hx + 0.085, hy + 0.43) for hx, hy in heads]
        if double:
            b.add(box("beam", ((top[0][0] + top[1][0]) / 2, (top[0][1] + top[1][1]) / 2, z - 0.004), (0.36, 0.06, 0.01), c,
                      euler=(0, 0, 17)))
        else:
            b.add(box("flag", (top[0][0] + 0.07, top[0][1] - 0.06, z - 0.004), (0.16, 0.05, 0.01), c, euler=(0, 0, -40)))
    return b.mesh()


def guitar(x):
    """A guitar leaning on the wall: built upright, then tilted about its foot."""
    b = Builder()
    body, guard, dark = [0.85, 0.28, 0.32], [0.98, 0.9, 0.8], [0.35, 0.2, 0.12]
    foot, tilt = (x, FLOOR, WALL - 0.25), (0, 0, 8)
    parts = [ellipsoid("body", (0, 0.4, 0), (0.36, 0.4, 0.1), body, 18, 10),
             ellipsoid("body", (0, 0.9, 0), (0.27, 0.28, 0.1), body, 18, 10),
             ellipsoid("guard", (0.1, 0.5, -0.1), (0.12, 0.14, 0.01), guard, 12, 4),
             ellipsoid("hole", (0, 0.68, -0.1), (0.08, 0.08, 0.01), dark, 12, 4),
             box("neck", (0, 1.55, -0.02), (0.1, 1.0, 0.05), dark),
             box("headstock", (0, 2.12, -0.02), (0.16, 0.22, 0.05), dark)]
    for p in parts:
        b.add(p.moved(foot, tilt))
    return b.mesh()


def planar(mesh, origin, size, axes=(0, 2)):
    """Texture coordinates for a piece that takes a decor texture: its
    vertices projected on two axes, 0..1 over `size` from `origin` (the
    material's tiling repeats the picture)."""
    a, b = axes
    mesh["uv"] = [[(v[a] - origin[0]) / size[0], (v[b] - origin[1]) / size[1]] for v in mesh["vertices"]]
    return mesh


def textured_floor(z0=-2.5, z1=WALL):
    """A plain floor for a decor texture (tiles or planks come from it)."""
    b = Builder()
    b.add(box("floor", (0, FLOOR - 0.01, (z0 + z1) / 2), (10, 0.02, z1 - z0), [1, 1, 1]))
    return planar(b.mesh(), (-5, z0), (10, z1 - z0))


def textured_mat(cx, cz, rx, rz):
    b = Builder()
    b.add(ellipsoid("mat", (cx, FLOOR + 0.004, cz), (rx, 0.004, rz), [1, 1, 1], 28, 4))
    return planar(b.mesh(), (cx - rx, cz - rz), (2 * rx, 2 * rz))


def round_rug(colours, z=CAT_Z + 0.1, width=1.45):
    """Rings of colour (colour, size) from the outside in."""
    b = Builder()
    for k, (c, r) in enumerate(colours):
        b.add(ellipsoid("rug", (0, FLOOR + 0.004 + 0.003 * k, z), (width * r, 0.004, 1.0 * r), c, 32, 4))
    return b.mesh()


# The decor collections in the catalogues' order (Classic, Candy, Ocean,
# Garden, Royal, Sunset, Forest Cabin; tools/pictures/decor.py draws their
# textures): each piece a room can swap comes in one colour per collection,
# the first the room's own.
COLLECTIONS = {
    "door": [(0.62, 0.78, 0.60), (0.96, 0.62, 0.76), (0.42, 0.64, 0.86), (0.56, 0.76, 0.42), (0.66, 0.50, 0.80),
             (0.96, 0.64, 0.42), (0.56, 0.40, 0.27)],
    "porcelain": [(0.97, 0.97, 1.0), (1.0, 0.84, 0.9), (0.78, 0.9, 1.0), (0.86, 0.96, 0.84), (0.9, 0.84, 1.0),
                  (1.0, 0.9, 0.78), (0.9, 0.84, 0.74)],
    "wood": [(0.55, 0.36, 0.22), (0.92, 0.6, 0.72), (0.36, 0.55, 0.78), (0.5, 0.66, 0.36), (0.52, 0.36, 0.62),
             (0.86, 0.5, 0.3), (0.4, 0.27, 0.16)],
    "shade": [(1.0, 0.85, 0.6), (1.0, 0.7, 0.84), (0.7, 0.86, 1.0), (0.78, 0.94, 0.66), (0.86, 0.74, 1.0),
              (1.0, 0.7, 0.5), (0.9, 0.78, 0.58)],
    "fence": [(0.97, 0.96, 0.92), (1.0, 0.72, 0.84), (0.55, 0.75, 0.95), (0.62, 0.8, 0.5), (0.78, 0.64, 0.9),
              (1.0, 0.72, 0.48), (0.52, 0.36, 0.22)],
    "enamel": [(0.62, 0.84, 0.86), (0.96, 0.66, 0.78), (0.4, 0.62, 0.88), (0.56, 0.78, 0.5), (0.64, 0.5, 0.82),
               (0.98, 0.66, 0.44), (0.5, 0.36, 0.24)],
    "curtain": [(0.95, 0.55, 0.5), (1.0, 0.72, 0.84), (0.5, 0.72, 0.95), (0.72, 0.88, 0.56), (0.74, 0.56, 0.86),
                (1.0, 0.74, 0.5), (0.7, 0.52, 0.36)],
    # Canvas, sun and hill of a picture: six, as the bedroom has six; the
    # Forest Cabin walls hang the Garden one.
    "painting": [((0.7, 0.88, 0.98), (1, 0.85, 0.3), (0.45, 0.75, 0.4)),
                 ((1.0, 0.86, 0.92), (1.0, 0.55, 0.7), (0.92, 0.62, 0.8)),
                 ((0.6, 0.82, 0.98), (1.0, 1.0, 1.0), (0.2, 0.45, 0.8)),
                 ((0.84, 0.95, 0.78), (1.0, 0.8, 0.3), (0.35, 0.62, 0.3)),
                 ((0.86, 0.8, 0.98), (1.0, 0.84, 0.3), (0.5, 0.3, 0.66)),
                 ((1.0, 0.8, 0.6), (0.98, 0.45, 0.25), (0.8, 0.4, 0.35))],
}


def variants(name, make, colours):
    """The piece in each collection's colour: name, then name1, name2..."""
    return {name + ("" if k == 0 else str(k)): make(c) for k, c in enumerate(COLLECTIONS[colours])}


def main():
    rooms = {
        "Dnevna": {
            "Pod": planks([0.72, 0.52, 0.34], [0.66, 0.47, 0.30]),
            "Lajsna": skirting([0.95, 0.93, 0.88]),
            "Prozor": window(-1.05, 1.45, 1.1, 1.0, [0.97, 0.95, 0.92], [0.55, 0.8, 0.97], [0.9, 0.55, 0.4]),
            "Slika": picture(1.1, 1.55, 0.7, 0.5, [0.55, 0.36, 0.22], ([0.65, 0.85, 0.95], [1, 0.85, 0.3], [0.4, 0.7, 0.35])),
            "Sofa": sofa(),
            "Lampa": floor_lamp(2.05, 2.5),
            "Tepih": round_rug((([0.78, 0.30, 0.25], 1.0), ([0.96, 0.78, 0.45], 0.82), ([0.78, 0.30, 0.25], 0.62),
                                ([0.96, 0.86, 0.62], 0.45)), 0.7, 1.5),
            "Biljka": plant(-2.15, 2.4),
            "Kanvasi": easel(-1.2, -0.1),
            "Konzole": game_console(1.0, -0.05),
            # The walls theme's fence along the wall, peeking over the sofa.
            **variants("OgradaLeva", lambda c: fence(-3.3, -0.08, WALL - 0.08, c, 1.72), "fence"),
            **variants("OgradaDesna", lambda c: fence(0.08, 3.3, WALL - 0.08, c, 1.72), "fence"),
        },
        "Kuhinja": {
            "Pod": tiles(-5, 5, -2.5, WALL, FLOOR, 0.5, [0.95, 0.95, 0.92], [0.35, 0.4, 0.45], [0.6, 0.6, 0.6], floor=True),
            "Plocice": tiles(-0.2, 2.6, FLOOR + 0.96, FLOOR + 1.9, WALL, 0.2, [0.96, 0.96, 0.9], [0.85, 0.93, 0.85], [0.7, 0.72, 0.7]),
            "Frizider": fridge(-1.75, WALL - 0.45),
            "Sto": table(1.35, 0.9),
            "Stolnjak": tablecloth(1.35, 0.9),
            **variants("Kuhinjskielementi", lambda c: counter(-1.15, 2.6, c), "door"),
            # Over the worktop, under the upper cupboards.
            **variants("Prozor", lambda c: window(0.05, 0.42, 0.9, 0.62, [0.97, 0.95, 0.92], [0.55, 0.8, 0.97], c),
                       "curtain"),
        },
        "Kupatilo": {
            "Pod": textured_floor(),
            "Plocice": tiles(-3.2, 3.2, FLOOR, FLOOR + 1.6, WALL, 0.32, [0.78, 0.9, 0.97], [0.92, 0.97, 1.0], [0.7, 0.75, 0.8]),
            **variants("Kada", lambda c: tub(-2.6, -0.7, c), "porcelain"),
            "WC": toilet(2.1, WALL - 0.55),
            **variants("Lavabo", lambda c: sink(1.25, c), "porcelain"),
            "Prostirka": textured_mat(0, CAT_Z - 0.1, 1.1, 0.55),
        },
        "Spavaca": {
            "Pod": planks([0.62, 0.48, 0.40], [0.57, 0.44, 0.37]),
            "Lajsna": skirting([0.9, 0.88, 0.92]),
            **variants("Krevet", lambda c: bed(1.55, c), "wood"),
            "Posteljina": bedding(1.55),
            "Jastuci": pillows(),
            "Krevetac": cat_bed(),
            **variants("Lampa", lambda c: bedside_lamp(1.9, c), "shade"),
            **variants("Slika", lambda c: picture(0.85, 1.5, 0.7, 0.52, [0.55, 0.36, 0.22], c), "painting"),
            "Prozor": moon_window(),
            "Mesec": stars_outside(),
        },
        "WC": {
            "Pod": textured_floor(),
            "Plocice": tiles(-3.2, 3.2, FLOOR, FLOOR + 1.36, WALL, 0.34, [0.78, 0.9, 0.8], [0.93, 0.97, 0.92], [0.7, 0.76, 0.7]),
            "Lajsna": skirting([0.6, 0.75, 0.62], FLOOR + 1.28),
            "Nuzdnik": litter_tray(),
            "Prostirka": mat(0, CAT_Z - 0.2, 1.15, 0.5, [0.98, 0.75, 0.8], [0.9, 0.55, 0.65]),
            "Prozor": window(-1.15, 1.5, 0.9, 0.8, [0.97, 0.95, 0.92], [0.55, 0.8, 0.97]),
            "Slika": picture(1.3, 1.45, 0.6, 0.45, [0.55, 0.75, 0.62], ([0.7, 0.88, 0.98], [1, 0.85, 0.3], [0.45, 0.75, 0.4])),
            "Papir": paper_roll(),
            "Biljka": plant(2.1, 2.5),
        },
        "Kupanje": {
            "Plocice": tiles(-3.2, 3.2, FLOOR, 3.6, WALL, 0.4, [0.80, 0.92, 0.95], [0.93, 0.98, 1.0], [0.65, 0.72, 0.78]),
            "Pod": tiles(-5, 5, -2.5, WALL, FLOOR, 0.4, [0.85, 0.9, 0.95], [0.7, 0.8, 0.88], [0.6, 0.65, 0.7], floor=True),
            **variants("Kada", bathtub, "enamel"),
            "Tus": shower_over_tub(),
            "Polica": bath_shelf(),
            "Sapun": soap(),
            "TusRucni": hand_shower(),
            "Pena": foam_blob(),
        },
        "DressUp": {
            "Pod": planks([0.86, 0.72, 0.62], [0.8, 0.66, 0.57]),
            "Lajsna": skirting([0.98, 0.92, 0.95]),
            "Orman": wardrobe(-2.0),
            "Ogledalo": standing_mirror(2.15),
            "Vesalica": clothes_rail(),
            "Tabure": pouf(-1.1, CAT_Z + 1.0),
            "Tepih": round_rug((([0.93, 0.55, 0.7], 1.0), ([0.98, 0.8, 0.86], 0.8), ([0.93, 0.55, 0.7], 0.6))),
        },
        "LevelUp": {
            "Pod": planks([0.8, 0.6, 0.42], [0.74, 0.55, 0.38]),
            "Lajsna": skirting([0.98, 0.95, 0.85]),
            "Zastavice": bunting(),
            "Baloni": balloons(),
            "Zvezde": wall_stars(),
            "Konfete": confetti(),
            "Reflektor": spotlight(),
        },
        "Muzika": {
            "Pod": planks([0.5, 0.36, 0.28], [0.46, 0.33, 0.26]),
            "Lajsna": skirting([0.3, 0.3, 0.4]),
            "Zvucnici": speakers((-2.2, 2.2)),
            "Gramofon": record_player(1.35),
            "Note": music_notes(),
            "Gitara": guitar(-1.3),
            "Tepih": round_rug((([0.15, 0.15, 0.18], 1.0), ([0.3, 0.3, 0.35], 0.9), ([0.15, 0.15, 0.18], 0.8),
                                ([0.95, 0.4, 0.4], 0.32))),
        },
    }
    for room, pieces in rooms.items():
        for name, mesh in pieces.items():
            write(os.path.join(ROOT, room), name.replace(" ", ""), mesh)
    return 0


if __name__ == "__main__":
    sys.exit(main())
