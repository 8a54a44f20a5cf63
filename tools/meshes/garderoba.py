#!/usr/bin/env python3
"""The wardrobe's parts, fitted to the cat of macka.py. Writes
assets/Meshes/Garderoba/*.json; each part is white with texture
coordinates, so its element's texture or frame colour gives its look, and
carries a "Belly" blend shape (the body parts swell with her belly as her
body does; the head parts keep their form).

On her body (Telo's frame: body centre, radii 0.30 x 0.40 x 0.28):
  Majica      a top over the chest and back
  Haljina     a dress flaring below the belly
  Kombinezon  dungarees over the lower body
  Kostim      a costume over the whole body
On her head (Glava's frame: head centre, radii 0.27 x 0.22 x 0.24):
  Kostim's Kapuljaca  the costume's hood, open at the face
  Sesir       a hat with a brim
  Kapa        a cap over the crown
  Perika      a wig: the crown and hair down the back
  Traka       a band or crown round the head
  Naocare     glasses before her eyes
  Maska       the face mask over her muzzle

The cat faces +z; her left is -x. Standard library only."""
import json
import math
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scena"))
from izlaz import izlaz  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Meshes", "Garderoba")

BODY_R = (0.30, 0.40, 0.28)
HEAD_R = (0.27, 0.22, 0.24)


def pear(y):
    """The body's widening towards the bottom (macka.py's pear)."""
    u = y / BODY_R[1]
    return 1 + 0.16 * max(0.0, -u) - 0.08 * max(0.0, u)


def belly(p, n):
    """macka.py's belly swell, for the vertices over her belly."""
    front = max(0.0, p[2]) / 0.32
    low = max(0.0, 1 - abs(p[1] + 0.25 * BODY_R[1]) / (0.8 * BODY_R[1]))
    k = 0.17 * front * low
    return [n[0] * k, n[1] * k * 0.3, n[2] * k]


class Mesh:
    def __init__(self):
        self.v, self.n, self.uv, self.t, self.d = [], [], [], [], []

    def patch(self, centre, radii, lat, az, rings, segs, widen=None, swell=False, flip=False):
        """Part of an ellipsoid between polar angles lat (0 at the top) and
        azimuths az (0 facing forward), facing out (in with flip)."""
        base = len(self.v)
        for i in range(rings + 1):
            th = lat[0] + (lat[1] - lat[0]) * i / rings
            for j in range(segs + 1):
                ph = az[0] + (az[1] - az[0]) * j / segs
                q = [radii[0] * math.sin(th) * math.sin(ph), radii[1] * math.cos(th),
                     radii[2] * math.sin(th) * math.cos(ph)]
                k = widen(q[1]) if widen else 1.0
                p = [centre[0] + q[0] * k, centre[1] + q[1], centre[2] + q[2] * k]
                n = [q[0] / radii[0] ** 2, q[1] / radii[1] ** 2, q[2] / radii[2] ** 2]
                ln = math.sqrt(sum(x * x for x in n)) or 1
                n = [x / ln * (-1 if flip else 1) for x in n]
                self.v.append(p)
                self.n.append(n)
                self.uv.append([j / segs, 1 - i / rings])
                self.d.append(belly(p, n) if swell else [0, 0, 0])
        for i in range(rings):
            for j in range(segs):
                a = base + i * (segs + 1) + j
                b, c, e = a + 1, a + segs + 1, a + segs + 2
                quad = [(a, c, b), (b, c, e)]
                for t in quad:
                    self.t += list(t[::-1] if flip else t)
        return self

    def torus(self, centre, r, tube, rings=20, sides=8):
        base = len(self.v)
        for i in range(rings + 1):
            a = 2 * math.pi * i / rings
            for j in range(sides + 1):
                b = 2 * math.pi * j / sides
                n = [math.cos(a) * math.cos(b), math.sin(a) * math.cos(b), math.sin(b)]
                self.v.append([centre[0] + (r + tube * math.cos(b)) * math.cos(a),
                               centre[1] + (r + tube * math.cos(b)) * math.sin(a), centre[2] + tube * math.sin(b)])
                self.n.append(n)
                self.uv.append([i / rings, j / sides])
                self.d.append([0, 0, 0])
        for i in range(rings):
            for j in range(sides):
                a = base + i * (sides + 1) + j
                b, c, e = a + 1, a + sides + 1, a + sides + 2
                self.t += [a, c, b, b, c, e]
        return self

    def disc(self, centre, r0, r1, segs=32):
        """A flat ring facing up and, under it, facing down."""
        for up in (1, -1):
            base = len(self.v)
            for j in range(segs + 1):
                ph = 2 * math.pi * j / segs
                for r in (r0, r1):
                    self.v.append([centre[0] + r * math.sin(ph), centre[1] + 0.004 * up, centre[2] + r * math.cos(ph)])
                    self.n.append([0, up, 0])
                    self.uv.append([j / segs, (r - r0) / (r1 - r0)])
                    self.d.append([0, 0, 0])
            for j in range(segs):
                a = base + 2 * j
                tri = [a, a + 1, a + 2, a + 1, a + 3, a + 2]
                self.t += tri if up > 0 else [tri[0], tri[2], tri[1], tri[3], tri[5], tri[4]]
        return self

    def json(self):
        r = lambda xs: [round(x, 4) for x in xs]
        return {"vertices": [r(p) for p in self.v], "normals": [r(n) for n in self.n],
                "uv": [r(u) for u in self.uv], "colors": [[1, 1, 1, 1]] * len(self.v),
                "triangles": self.t, "blendShapes": [{"name": "Belly", "deltaVertices": [r(x) for x in self.d]}]}


def odelo(margin, top, bottom, flare=0.0):
    """A garment round the body from polar angle top to bottom."""
    rad = tuple(x + margin for x in BODY_R)
    widen = lambda y: pear(y) * (1 + flare * max(0.0, -y / BODY_R[1]))
    return Mesh().patch((0, 0, 0), rad, (top, bottom), (0, 2 * math.pi), 16, 28, widen, swell=True)


def glavni(margin, lat, az=(0, 2 * math.pi), centre=(0, 0, 0), rings=10, segs=28):
    rad = tuple(x + margin for x in HEAD_R)
    return Mesh().patch(centre, rad, lat, az, rings, segs)


def delovi():
    d = {}
    d["Majica"] = odelo(0.018, 0.55, 2.05)
    d["Haljina"] = odelo(0.022, 0.6, 2.75, flare=0.3)
    d["Kombinezon"] = odelo(0.02, 1.25, 2.8)
    d["Kostim"] = odelo(0.04, 0.35, 2.45)
    # The hood: the crown and the back of the head down to the neck.
    kap = glavni(0.03, (0.0, 1.15))
    kap.patch((0, 0, 0), tuple(x + 0.03 for x in HEAD_R), (1.15, 2.1), (1.2, 2 * math.pi - 1.2), 8, 20)
    d["Kapuljaca"] = kap
    d["Kapa"] = glavni(0.02, (0.0, 0.95))
    hat = glavni(0.02, (0.0, 0.8))
    hat.patch((0, 0.16, 0), (0.19, 0.14, 0.19), (0.0, 1.5), (0, 2 * math.pi), 6, 24)
    hat.disc((0, 0.13, 0), 0.16, 0.36)
    d["Sesir"] = hat
    wig = glavni(0.025, (0.0, 1.05))
    wig.patch((0, -0.12, -0.16), (0.2, 0.24, 0.12), (0.2, 3.0), (math.pi * 0.5, math.pi * 1.5), 10, 16)
    d["Perika"] = wig
    d["Traka"] = glavni(0.03, (0.55, 0.8), rings=3)
    gl = Mesh()
    for s in (-1, 1):
        gl.torus((s * 0.1, 0.035, 0.245), 0.062, 0.009)
    gl.torus((0, 0.05, 0.25), 0.03, 0.007, rings=10)
    d["Naocare"] = gl
    # The mask: the muzzle and chin, below the eyes, ear to ear.
    d["Maska"] = glavni(0.02, (1.75, 2.55), (-1.15, 1.15), rings=8, segs=20)
    return d


def main():
    os.makedirs(ROOT, exist_ok=True)
    for name, mesh in delovi().items():
        with open(izlaz(os.path.join(ROOT, name + ".json")), "w") as f:
            json.dump(mesh.json(), f, separators=(",", ":"))


if __name__ == "__main__":
    main()
