#!/usr/bin/env python3
"""The cat's meshes, built from rounded shapes with vertex colours. Writes
assets/Meshes/Macka/*.json:

  Telo    body with the hind legs folded under it; blend shape 0 "Belly"
  Kostim  a dress worn over the body, with its own "Belly"
  Glava   head and face: fur, muzzle, nose, mouth line, whiskers, cheeks and
          a mouth (inside, tongue, teeth) folded away until the mouth shapes
          open it; twenty face shapes, the teeth zones at 2..7, the open
          mouth at 17 and 19
  Oko     one eye (lid rim, white, iris, pupil, two highlights)
  Uvo     one ear with its pink inside
  Usta    the open mouth the reactions scale up (inside, tongue, teeth)
  Sapa    a front leg with its paw
  Noga    a hind foot
  Rep     the tail, curling up, with a pale tip

The cat faces +z; her left is -x. Run from anywhere; standard library only."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from geometry import (Builder, add, box, collapse, ellipsoid, lerp, mul, smooth, sub, tube, write)  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Meshes", "Macka")

FUR = [0.96, 0.62, 0.30]
FUR_DARK = [0.80, 0.44, 0.18]
CREAM = [1.0, 0.90, 0.76]
PINK = [0.98, 0.60, 0.66]
NOSE = [0.90, 0.42, 0.50]
LINE = [0.30, 0.16, 0.12]
MOUTH = [0.45, 0.10, 0.14]
TONGUE = [0.95, 0.45, 0.52]
TOOTH = [1.0, 1.0, 0.97]
FOOD = [0.62, 0.48, 0.22]
WHISKER = [0.32, 0.26, 0.24]


def fur(u, q, cream_front=0.0, stripes=True):
    """Orange fur, darker tabby bands on the sides and back, cream where the
    front faces forward."""
    c = FUR
    if stripes:
        side = smooth(0.2, 0.8, abs(u[0])) * (1 - smooth(0.1, 0.6, u[2]))
        band = 0.5 + 0.5 * math.sin(q[1] * 42)
        c = lerp(c, FUR_DARK, side * smooth(0.55, 0.9, band))
    if cream_front:
        front = smooth(0.35, 0.75, u[2]) * (1 - smooth(0.45, 0.8, abs(u[0])))
        c = lerp(c, CREAM, front * cream_front)
    return c


# ---- body ----

BODY_R = (0.30, 0.40, 0.28)


def pear(u, q):
    """Wider at the bottom, as a sitting cat is."""
    k = 1 + 0.16 * max(0.0, -u[1]) - 0.08 * max(0.0, u[1])
    return [q[0] * k, q[1], q[2] * k]


def belly(part, i, grow, ry):
    if part.tag != "body":
        return None
    x, y, z = part.v[i]
    n = part.n[i]
    front = max(0.0, z) / 0.32
    low = max(0.0, 1 - abs(y + 0.25 * ry) / (0.8 * ry))
    k = grow * front * low
    return [n[0] * k, n[1] * k * 0.3, n[2] * k]


def telo():
    b = Builder()
    b.add(ellipsoid("body", (0, 0, 0), BODY_R, lambda u, q: fur(u, q, 1.0), 28, 20, shape=pear))
    for side in (1, -1):
        # Folded hind legs: haunches at the sides, low.
        b.add(ellipsoid("haunch", (side * 0.2, -0.27, -0.01), (0.13, 0.15, 0.21),
                        lambda u, q: fur(u, q, 0.0), 18, 12))
    b.shape("Belly", lambda part, i: belly(part, i, 0.16, BODY_R[1]))
    return b.mesh()


def kostim():
    """A short dress: a bodice and a flared skirt in two blues, a white hem."""
    b = Builder()

    def dress(u, q):
        if q[1] < -0.17:
            return [0.96, 0.96, 1.0]
        return [0.40, 0.50, 0.95] if q[1] < 0.05 else [0.30, 0.38, 0.82]

    def flare(u, q):
        k = 1 + 0.22 * max(0.0, -u[1])
        return [q[0] * k, q[1], q[2] * k]

    b.add(ellipsoid("body", (0, 0, 0), (0.33, 0.30, 0.31), dress, 28, 18, shape=flare))
    b.shape("Belly", lambda part, i: belly(part, i, 0.17, 0.30))
    return b.mesh()


# ---- head ----

HEAD_R = (0.27, 0.22, 0.24)
MOUTH_Y = -0.085  # the mouth line, below the nose
MOUTH_Z = 0.222


def head_fur(u, q):
    c = FUR
    # Tabby "M" on the forehead: three short dark bands.
    if q[1] > 0.06 and u[2] > 0.3:
        for x0 in (-0.055, 0.0, 0.055):
            if abs(q[0] - x0) < 0.014:
                c = lerp(c, FUR_DARK, smooth(0.06, 0.12, q[1]))
    # Pale cheeks and chin.
    low = smooth(-0.02, -0.12, q[1]) * smooth(0.2, 0.6, u[2])
    return lerp(c, CREAM, low)


def cheeks(u, q):
    """Fluffy cheeks: the lower half is wider."""
    k = 1 + 0.12 * smooth(0.1, -0.5, u[1]) * (1 - abs(u[2]) * 0.5)
    return [q[0] * k, q[1], q[2]]


def line(tag, pts, r=0.0055):
    return tube(tag, pts, [r] * len(pts), LINE, 6)


def glava():
    b = Builder()
    b.add(ellipsoid("head", (0, 0, 0), HEAD_R, head_fur, 36, 24, shape=cheeks))
    for s in (1, -1):
        b.add(ellipsoid("pad", (s * 0.045, -0.075, 0.195), (0.058, 0.045, 0.045), CREAM, 16, 10))
        b.add(ellipsoid("blush", (s * 0.15, -0.045, 0.175), (0.045, 0.025, 0.02), PINK, 12, 8,
                        euler=(0, s * 35, 0)))
        # Three whiskers a side, fanning out from the muzzle pads.
        for k, (dy, tip) in enumerate(((0.02, 0.05), (0.0, 0.0), (-0.02, -0.05))):
            start = [s * 0.075, -0.07 + dy, 0.225]
            end = [s * 0.36, -0.06 + tip, 0.17]
            mid = lerp(start, end, 0.5)
            mid[1] += 0.012
            part = tube("whisker%d" % k, [start, mid, end], [0.0045, 0.0035, 0.002], WHISKER, 5)
            part.side = s
            b.add(part)
    b.add(ellipsoid("chin", (0, -0.125, 0.16), (0.06, 0.04, 0.05), CREAM, 14, 10))
    # Nose: a soft rounded triangle (wider on top).
    b.add(ellipsoid("nose", (0, -0.042, 0.238), (0.03, 0.02, 0.016), NOSE, 14, 10,
                    shape=lambda u, q: [q[0] * (0.7 + 0.3 * (u[1] + 1)), q[1], q[2]]))
    # Mouth: a short line down from the nose, then two curves ("w").
    b.add(line("mouthline", [[0, -0.058, 0.236], [0, MOUTH_Y + 0.01, 0.237]]))
    for s in (1, -1):
        part = line("mouthline", [[0, MOUTH_Y + 0.01, 0.237], [s * 0.02, MOUTH_Y - 0.004, 0.236],
                                  [s * 0.04, MOUTH_Y + 0.002, 0.232], [s * 0.052, MOUTH_Y + 0.012, 0.226]])
        part.side = s
        b.add(part)

    # The open mouth, folded onto the mouth line until a shape opens it.
    hole = (0, MOUTH_Y, MOUTH_Z)
    inside = ellipsoid("inside", (0, MOUTH_Y - 0.035, MOUTH_Z), (0.05, 0.035, 0.012), MOUTH, 16, 10)
    tongue = ellipsoid("tongue", (0, MOUTH_Y - 0.055, MOUTH_Z + 0.008), (0.032, 0.016, 0.008), TONGUE, 12, 8)
    b.add(collapse(inside, hole), collapse(tongue, hole))
    zones = []
    for row, y, fang in (("Gore", MOUTH_Y - 0.008, -1), ("Dole", MOUTH_Y - 0.062, 1)):
        for col, x in (("Levo", -0.03), ("Sredina", 0.0), ("Desno", 0.03)):
            # Her left is -x: the "Levo" zone is on her left.
            tooth = ellipsoid("tooth", (x, y + fang * 0.004, MOUTH_Z + 0.013), (0.011, 0.009, 0.006), TOOTH, 8, 6)
            food = ellipsoid("food" + row + col, (x + 0.004, y + fang * 0.002, MOUTH_Z + 0.018),
                             (0.008, 0.006, 0.004), FOOD, 8, 6)
            b.add(collapse(tooth, hole), collapse(food, hole))
            zones.append(row + col)

    opened = lambda part, i, k: mul(sub(part.full[i], part.v[i]), k) if hasattr(part, "full") else None

    def on(tags, fn):
        return lambda part, i: fn(part, i) if any(part.tag.startswith(t) for t in tags) else None

    def corners(dy):
        # The mouth line's outer ends and the cheeks move up or down.
        def f(part, i):
            if part.tag == "mouthline":
                x = part.v[i][0]
                return [0, dy * smooth(0.0, 0.05, abs(x)), 0]
            if part.tag == "blush":
                return [0, dy * 0.5, 0]
            return None
        return f

    def zone(name):
        # Clean: the remnants sink behind the teeth and the inside.
        return on(["food" + name], lambda part, i: [0, 0, -0.03])

    def jaw(k):
        def f(part, i):
            if part.tag == "chin":
                return [0, -0.035 * k, 0]
            if part.tag == "head":
                x, y, z = part.v[i]
                low = smooth(-0.07, -0.2, y) * smooth(0.05, 0.2, z) * (1 - smooth(0.05, 0.14, abs(x)))
                return [0, -0.03 * k * low, 0]
            if part.tag in ("inside", "tongue") or part.tag.startswith(("tooth", "food")):
                if part.tag.startswith(("tooth", "food")) and part.full[i][1] > MOUTH_Y - 0.03:
                    return opened(part, i, 1.0)  # the upper teeth stay up
                d = opened(part, i, 1.0)
                return [d[0] * (1 + 0.2 * (k - 1)), d[1] * k, d[2]]
            return None
        return f

    def tongue_out(part, i):
        if part.tag != "tongue":
            return None
        d = sub(part.full[i], part.v[i])
        return [d[0], d[1] * 1.6 - 0.02, d[2] + 0.02]

    def puff(part, i):
        if part.tag in ("head", "blush", "pad"):
            x, y, z = part.v[i]
            k = smooth(0.02, -0.12, y) * smooth(0.05, 0.2, abs(x))
            return [0.025 * k * (1 if x > 0 else -1), 0, 0]
        return None

    def whiskers(dy):
        def f(part, i):
            if part.tag.startswith("whisker"):
                x = abs(part.v[i][0])
                return [0, dy * smooth(0.08, 0.36, x), 0]
            return None
        return f

    def shift(dx):
        return on(["mouthline", "nose", "pad"], lambda part, i: [dx, 0, 0])

    def brow(part, i):
        if part.tag == "head":
            x, y, z = part.v[i]
            return [0, -0.02 * smooth(0.05, 0.15, y) * smooth(0.1, 0.22, z), 0]
        return None

    def squint(part, i):
        if part.tag in ("blush", "pad"):
            return [0, 0.012, 0]
        if part.tag == "head":
            x, y, z = part.v[i]
            return [0, 0.012 * smooth(0.07, 0.16, abs(x)) * smooth(-0.1, 0.0, y) * (1 - smooth(0.0, 0.08, y)), 0]
        return None

    def pucker(part, i):
        if part.tag == "mouthline":
            x, y, z = part.v[i]
            return [-x * 0.4, 0, 0.004]
        return None

    def surprise(part, i):
        # A small round "o".
        d = jaw(0.5)(part, i)
        if d is not None and hasattr(part, "full"):
            return [d[0] * 0.6, d[1], d[2]]
        return pucker(part, i) or d

    shapes = [
        ("Osmeh", corners(0.012)),
        ("Tuzna", corners(-0.014)),
    ] + [("Zubi" + z, zone(z)) for z in zones] + [
        ("ObraziNaduvani", puff),
        ("NjuskaGore", on(["nose", "pad", "mouthline"], lambda part, i: [0, 0.01, 0])),
        ("UstaLevo", shift(-0.015)),
        ("UstaDesno", shift(0.015)),
        ("Ljutita", brow),
        ("Iznenadjena", surprise),
        ("BrkoviGore", whiskers(0.04)),
        ("BrkoviDole", whiskers(-0.04)),
        ("Zmirka", squint),
        ("UstaOtvorena", jaw(1.0)),
        ("Jezik", tongue_out),
        ("UstaSiroko", jaw(1.7)),
    ]
    assert [n for n, _ in shapes][17] == "UstaOtvorena" and [n for n, _ in shapes][19] == "UstaSiroko"
    assert [n for n, _ in shapes][2:8] == ["Zubi" + z for z in zones]
    for name, fn in shapes:
        b.shape(name, fn)
    return b.mesh()


def oko():
    """Faces +z. The big highlight sits up and toward -x: on the screen's
    upper left once she faces the camera, where the light comes from."""
    b = Builder()
    b.add(ellipsoid("rim", (0, 0, -0.004), (0.052, 0.062, 0.026), LINE, 18, 12))
    b.add(ellipsoid("white", (0, 0, 0), (0.046, 0.056, 0.026), [1, 1, 1], 18, 12))
    b.add(ellipsoid("iris", (0, -0.002, 0.012), (0.036, 0.046, 0.018), [0.36, 0.72, 0.30], 18, 12))
    b.add(ellipsoid("pupil", (0, -0.002, 0.02), (0.018, 0.034, 0.012), [0.05, 0.05, 0.07], 14, 10))
    b.add(ellipsoid("shine", (-0.012, 0.018, 0.031), (0.011, 0.012, 0.004), [1, 1, 1], 10, 6))
    b.add(ellipsoid("shine", (0.012, -0.02, 0.029), (0.005, 0.005, 0.003), [1, 1, 1], 8, 6))
    return b.mesh()


def uvo():
    b = Builder()
    point = lambda u, q: [q[0] * (1 - 0.75 * (u[1] + 1) / 2), q[1], q[2]]
    b.add(ellipsoid("ear", (0, 0, 0), (0.085, 0.12, 0.035), FUR, 16, 12, shape=point))
    b.add(ellipsoid("inner", (0, -0.015, 0.018), (0.055, 0.085, 0.02), PINK, 14, 10, shape=point))
    return b.mesh()


def usta():
    """The open mouth, hanging down from its top edge at the origin so that
    scaling it in y opens it."""
    b = Builder()
    b.add(ellipsoid("inside", (0, -0.04, 0), (0.055, 0.04, 0.012), MOUTH, 18, 12))
    b.add(ellipsoid("tongue", (0, -0.062, 0.008), (0.034, 0.017, 0.008), TONGUE, 12, 8))
    for x in (-0.032, 0.032):
        b.add(ellipsoid("fang", (x, -0.009, 0.012), (0.009, 0.012, 0.005), TOOTH, 8, 6))
        b.add(ellipsoid("fang", (x, -0.072, 0.012), (0.008, 0.009, 0.005), TOOTH, 8, 6))
    return b.mesh()


def sapa():
    """A front leg from the chest down to the floor (origin at the paw's
    bottom), with a cream paw and toes."""
    b = Builder()
    b.add(tube("leg", [[0, 0.30, -0.04], [0, 0.16, 0.0], [0, 0.05, 0.01]], [0.055, 0.05, 0.045],
               lambda t: lerp(FUR, CREAM, smooth(0.5, 1.0, t)), 14))
    b.add(ellipsoid("paw", (0, 0.035, 0.03), (0.062, 0.04, 0.07), CREAM, 16, 10))
    for x in (-0.03, 0.0, 0.03):
        b.add(ellipsoid("toe", (x, 0.03, 0.09), (0.018, 0.02, 0.016), CREAM, 8, 6))
    return b.mesh()


def noga():
    b = Builder()
    b.add(ellipsoid("foot", (0, 0.035, 0), (0.065, 0.04, 0.1), CREAM, 16, 10))
    for x in (-0.03, 0.0, 0.03):
        b.add(ellipsoid("toe", (x, 0.03, 0.085), (0.018, 0.02, 0.017), CREAM, 8, 6))
    return b.mesh()


def rep():
    """From the base at the origin out (+x) and curling up, tapering to a pale
    tip."""
    pts = []
    for i in range(15):
        t = i / 14
        a = math.radians(-10 + 115 * t)
        r = 0.30 + 0.10 * t
        pts.append([0.05 + r * math.sin(a) * 0.85, 0.08 - r * math.cos(a) + 0.3, -0.04 * math.sin(math.pi * t)])
    pts = [sub(p, pts[0]) for p in pts]
    radii = [0.05 - 0.018 * (i / 14) for i in range(15)]
    b = Builder()
    b.add(tube("tail", pts, radii, lambda t: CREAM if t > 0.86 else (FUR_DARK if 0.35 < t % 0.25 * 4 < 0.6 else FUR), 12))
    return b.mesh()


def main():
    meshes = {"Telo": telo(), "Kostim": kostim(), "Glava": glava(), "Oko": oko(), "Uvo": uvo(),
              "Usta": usta(), "Sapa": sapa(), "Noga": noga(), "Rep": rep()}
    for name, m in meshes.items():
        write(ROOT, name, m)
    return 0


if __name__ == "__main__":
    sys.exit(main())
