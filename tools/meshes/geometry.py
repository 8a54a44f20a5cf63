"""Small mesh builder shared by the cat and room generators: rounded and
boxy parts with vertex colours, gathered into one engine mesh (JSON form of
engine/gfx/Mesh.h). Triangles are wound to face their outward normals, as
the renderer shows the fronts of opaque meshes only."""
import json
import math
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scena"))
from izlaz import izlaz  # noqa: E402


def add(a, b):
    return [a[0] + b[0], a[1] + b[1], a[2] + b[2]]


def sub(a, b):
    return [a[0] - b[0], a[1] - b[1], a[2] - b[2]]


def mul(a, k):
    return [a[0] * k, a[1] * k, a[2] * k]


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def norm(a):
    l = math.sqrt(dot(a, a)) or 1.0
    return [a[0] / l, a[1] / l, a[2] / l]


def lerp(a, b, t):
    return [x + (y - x) * t for x, y in zip(a, b)]


def smooth(e0, e1, x):
    t = min(1.0, max(0.0, (x - e0) / (e1 - e0)))
    return t * t * (3 - 2 * t)


def rot_x(p, deg):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return [p[0], p[1] * c - p[2] * s, p[1] * s + p[2] * c]


def rot_y(p, deg):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return [p[0] * c + p[2] * s, p[1], -p[0] * s + p[2] * c]


def rot_z(p, deg):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return [p[0] * c - p[1] * s, p[0] * s + p[1] * c, p[2]]


def rotate(p, euler):
    """Euler degrees applied z, then x, then y (the engine's order)."""
    x, y, z = euler
    return rot_y(rot_x(rot_z(p, z), x), y)


class Part:
    """Vertices, normals, colours and triangles of one piece, with a tag
    that blend shapes use to pick pieces."""

    def __init__(self, tag):
        self.tag = tag
        self.v, self.n, self.c, self.t = [], [], [], []

    def moved(self, offset=(0, 0, 0), euler=(0, 0, 0)):
        p = Part(self.tag)
        p.v = [add(rotate(v, euler), offset) for v in self.v]
        p.n = [rotate(n, euler) for n in self.n]
        p.c, p.t = list(self.c), list(self.t)
        return p


def ellipsoid(tag, centre, radii, colour, segments=24, rings=16, euler=(0, 0, 0), shape=None):
    """`colour` is a colour or a function (unit direction, local point) ->
    colour; `shape` optionally bends the unit point before scaling."""
    p = Part(tag)
    for r in range(rings + 1):
        phi = math.pi * r / rings
        for s in range(segments + 1):
            th = 2 * math.pi * s / segments
            u = [math.sin(phi) * math.cos(th), math.cos(phi), math.sin(phi) * math.sin(th)]
            q = [u[0] * radii[0], u[1] * radii[1], u[2] * radii[2]]
            if shape:
                q = shape(u, q)
            n = norm([u[0] / radii[0], u[1] / radii[1], u[2] / radii[2]])
            p.v.append(q)
            p.n.append(n)
            p.c.append(colour(u, q) if callable(colour) else colour)
    w = segments + 1
    for r in range(rings):
        for s in range(segments):
            a, b = r * w + s, r * w + s + 1
            p.t += [a, a + w, b, b, a + w, b + w]
    return p.moved(centre, euler)


def box(tag, centre, size, colour, euler=(0, 0, 0)):
    p = Part(tag)
    h = mul(size, 0.5)
    faces = [([1, 0, 0], [0, 0, 1], [0, 1, 0]), ([-1, 0, 0], [0, 0, 1], [0, 1, 0]),
             ([0, 1, 0], [1, 0, 0], [0, 0, 1]), ([0, -1, 0], [1, 0, 0], [0, 0, 1]),
             ([0, 0, 1], [1, 0, 0], [0, 1, 0]), ([0, 0, -1], [1, 0, 0], [0, 1, 0])]
    for n, u, w in faces:
        c = [n[i] * h[i] for i in range(3)]
        du = [u[i] * h[i] for i in range(3)]
        dw = [w[i] * h[i] for i in range(3)]
        base = len(p.v)
        for a, b in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
            p.v.append(add(c, add(mul(du, a), mul(dw, b))))
            p.n.append(list(map(float, n)))
            p.c.append(colour)
        p.t += [base, base + 2, base + 3, base, base + 3, base + 1]
    return p.moved(centre, euler)


def tube(tag, points, radii, colour, sides=12, caps=True):
    """A round tube along a polyline, radius per point; `colour` a colour or
    a function of the position along it (0..1)."""
    p = Part(tag)
    count = len(points)
    for i, c in enumerate(points):
        d = norm(sub(points[min(i + 1, count - 1)], points[max(i - 1, 0)]))
        ref = [0, 0, 1] if abs(d[2]) < 0.9 else [1, 0, 0]
        a = norm(cross(d, ref))
        b = cross(a, d)
        col = colour(i / (count - 1)) if callable(colour) else colour
        for s in range(sides + 1):
            th = 2 * math.pi * s / sides
            n = add(mul(a, math.cos(th)), mul(b, math.sin(th)))
            p.v.append(add(c, mul(n, radii[i])))
            p.n.append(n)
            p.c.append(col)
    w = sides + 1
    for i in range(count - 1):
        for s in range(sides):
            a, b = i * w + s, i * w + s + 1
            p.t += [a, a + w, b, b, a + w, b + w]
    if caps:
        for end, sign in ((0, -1), (count - 1, 1)):
            d = norm(sub(points[min(end + 1, count - 1)], points[max(end - 1, 0)]))
            centre = len(p.v)
            p.v.append(list(points[end]))
            p.n.append(mul(d, sign))
            p.c.append(p.c[end * w])
            for s in range(sides):
                p.t += [centre, end * w + s, end * w + s + 1]
    return p


def bowl(tag, centre, radii, thickness, colour, inner_colour, segments=36, rings=10):
    """The lower half of an ellipsoid as an open shell (a tub, a basket):
    its outside, its inside (each radius less `thickness`) and a round rim
    at the centre's height."""
    def half(radii, inward, col):
        p = Part(tag)
        for r in range(rings + 1):
            phi = 0.5 * math.pi * r / rings
            for s in range(segments + 1):
                th = 2 * math.pi * s / segments
                u = [math.sin(phi) * math.cos(th), -math.cos(phi), math.sin(phi) * math.sin(th)]
                n = norm([u[0] / radii[0], u[1] / radii[1], u[2] / radii[2]])
                p.v.append([u[0] * radii[0], u[1] * radii[1], u[2] * radii[2]])
                p.n.append(mul(n, -1) if inward else n)
                p.c.append(col)
        w = segments + 1
        for r in range(rings):
            for s in range(segments):
                a, b = r * w + s, r * w + s + 1
                p.t += [a, a + w, b, b, a + w, b + w]
        return p.moved(centre)

    inner = [max(0.01, x - thickness) for x in radii]
    mid = [(a + b) / 2 for a, b in zip(radii, inner)]
    ring = [add(centre, [mid[0] * math.cos(2 * math.pi * k / segments), 0, mid[2] * math.sin(2 * math.pi * k / segments)])
            for k in range(segments + 1)]
    rim = tube(tag, ring, [thickness * 0.6] * len(ring), colour, 10, caps=False)
    return [half(radii, False, colour), half(inner, True, inner_colour), rim]


def flat(tag, centre, outline, colour, euler=(0, 0, 0)):
    """A flat shape facing the camera (-z): a fan over `outline`, a list of
    (x, y) points around the centre."""
    p = Part(tag)
    p.v.append([0, 0, 0])
    for x, y in outline:
        p.v.append([x, y, 0])
    p.n = [[0, 0, -1] for _ in p.v]
    p.c = [colour for _ in p.v]
    count = len(outline)
    for k in range(count):
        p.t += [0, 1 + k, 1 + (k + 1) % count]
    return p.moved(centre, euler)


def star_outline(outer, inner, points=5, turn=90):
    return [((outer if k % 2 == 0 else inner) * math.cos(math.radians(turn + 180 * k / points)),
             (outer if k % 2 == 0 else inner) * math.sin(math.radians(turn + 180 * k / points))) for k in range(2 * points)]


def cylinder(tag, base, height, radius, colour, sides=20):
    return tube(tag, [base, add(base, [0, height, 0])], [radius, radius], colour, sides)


class Builder:
    def __init__(self):
        self.parts = []
        self.shapes = []  # (name, function(part, vertex index) -> delta)

    def add(self, *parts):
        self.parts += parts
        return self

    def shape(self, name, fn):
        self.shapes.append((name, fn))

    def mesh(self):
        verts, norms, cols, tris, deltas = [], [], [], [], [[] for _ in self.shapes]
        for part in self.parts:
            base = len(verts)
            verts += part.v
            norms += part.n
            cols += part.c
            # Wind each triangle to face its vertices' normals (at the shape
            # a collapsed piece opens to, when it has one).
            full = getattr(part, "full", part.v)
            for i in range(0, len(part.t), 3):
                a, b, c = part.t[i:i + 3]
                g = cross(sub(full[b], full[a]), sub(full[c], full[a]))
                if dot(g, add(part.n[a], add(part.n[b], part.n[c]))) < 0:
                    b, c = c, b
                tris += [base + a, base + b, base + c]
            for k, (_, fn) in enumerate(self.shapes):
                deltas[k] += [fn(part, i) or [0, 0, 0] for i in range(len(part.v))]
        r = lambda xs: [round(x, 4) for x in xs]
        out = {
            "vertices": [r(v) for v in verts],
            "normals": [r(norm(n)) for n in norms],
            "colors": [r(list(c)[:3] + [1]) for c in cols],
            "triangles": tris,
        }
        if self.shapes:
            out["blendShapes"] = [{"name": name, "deltaVertices": [r(d) for d in deltas[k]]}
                                  for k, (name, _) in enumerate(self.shapes)]
        return out


def collapse(part, towards):
    """Folds a piece flat onto a point so it does not show until a blend
    shape opens it; `part.full` keeps the open form for the shapes."""
    part.full = [list(v) for v in part.v]
    part.v = [list(towards) for _ in part.v]
    return part


def write(folder, name, mesh):
    os.makedirs(folder, exist_ok=True)
    with open(izlaz(os.path.join(folder, name + ".json")), "w") as f:
        json.dump(mesh, f, separators=(",", ":"))
