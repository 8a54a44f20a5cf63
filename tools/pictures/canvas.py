"""A small picture painter for the game's interface pictures: shapes given
by signed distance functions (negative inside), painted one over the other
with smooth edges, written as 8-bit RGBA PNG. Standard library only.

Coordinates are pixels from the top-left corner, y down."""
import math
import os
import struct
import sys
import zlib
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scena"))
from izlaz import izlaz  # noqa: E402


def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def hexcolour(h, alpha=1.0):
    h = h.lstrip("#")
    return (int(h[0:2], 16) / 255, int(h[2:4], 16) / 255, int(h[4:6], 16) / 255, alpha)


# ---- shapes: each returns f(x, y) -> signed distance in pixels ----

def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ellipse(cx, cy, rx, ry):
    # Scaled circle: close enough to a true distance for smooth edges.
    k = min(rx, ry)
    return lambda x, y: (math.hypot((x - cx) / rx, (y - cy) / ry) - 1) * k


def rounded_box(cx, cy, w, h, r):
    hw, hh = w / 2 - r, h / 2 - r

    def f(x, y):
        qx, qy = abs(x - cx) - hw, abs(y - cy) - hh
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r
    return f


def segment(ax, ay, bx, by, r):
    """A capsule: the segment a-b thickened by r."""
    dx, dy = bx - ax, by - ay
    ll = dx * dx + dy * dy or 1e-9

    def f(x, y):
        t = clamp(((x - ax) * dx + (y - ay) * dy) / ll)
        return math.hypot(x - ax - dx * t, y - ay - dy * t) - r
    return f


def arc(cx, cy, radius, half_angle, thickness, direction):
    """A ring piece of `radius` around `direction` (radians, 0 = right, y
    down), `half_angle` wide on each side, with round ends."""
    ends = [(cx + radius * math.cos(direction + s * half_angle), cy + radius * math.sin(direction + s * half_angle))
            for s in (-1, 1)]

    def f(x, y):
        a = math.atan2(y - cy, x - cx) - direction
        a = (a + math.pi) % (2 * math.pi) - math.pi
        if abs(a) <= half_angle:
            return abs(math.hypot(x - cx, y - cy) - radius) - thickness / 2
        return min(math.hypot(x - ex, y - ey) for ex, ey in ends) - thickness / 2
    return f


def polygon(points):
    """A convex or concave polygon (exact distance)."""
    n = len(points)

    def f(x, y):
        d = float("inf")
        inside = False
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            ex, ey = bx - ax, by - ay
            wx, wy = x - ax, y - ay
            t = clamp((wx * ex + wy * ey) / (ex * ex + ey * ey or 1e-9))
            d = min(d, math.hypot(wx - ex * t, wy - ey * t))
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / (ey or 1e-9):
                inside = not inside
        return -d if inside else d
    return f


def rounded(shape, r):
    return lambda x, y: shape(x, y) - r


def ring(shape, thickness):
    """The outline of a shape, `thickness` wide, centred on its edge."""
    return lambda x, y: abs(shape(x, y)) - thickness / 2


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def intersect(*shapes):
    return lambda x, y: max(s(x, y) for s in shapes)


def subtract(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


def heart(cx, cy, size):
    """A heart `size` pixels tall, point down."""
    def f(x, y):
        px = abs(x - cx) / size
        py = (cy + size * 0.45 - y) / size
        if py + px > 1.0:
            d = math.hypot(px - 0.25, py - 0.75) - math.sqrt(2) / 4
        else:
            d1 = px * px + (py - 1) ** 2
            t = max(px + py, 0) * 0.5
            d2 = (px - t) ** 2 + (py - t) ** 2
            d = math.sqrt(min(d1, d2)) * (1 if px - py > 0 else -1)
        return d * size
    return f


def gear(cx, cy, r_outer, r_inner, teeth, hole):
    body = circle(cx, cy, r_inner)
    tooth_w = 2 * math.pi * r_inner / teeth * 0.5
    tooth_list = []
    for i in range(teeth):
        a = 2 * math.pi * i / teeth
        ox, oy = math.cos(a), math.sin(a)
        tooth_list.append(segment(cx + ox * r_inner * 0.8, cy + oy * r_inner * 0.8,
                                  cx + ox * (r_outer - tooth_w / 2), cy + oy * (r_outer - tooth_w / 2), tooth_w / 2))
    return subtract(union(body, *tooth_list), circle(cx, cy, hole))


# ---- paints ----

def vertical(top, bottom, y0, y1):
    return lambda x, y: mix(top, bottom, clamp((y - y0) / ((y1 - y0) or 1)))


class Canvas:
    def __init__(self, width, height):
        self.w, self.h = width, height
        self.px = [0.0] * (width * height * 4)  # premultiplied RGBA

    def fill(self, shape, paint, box=None, soft=1.0):
        """Paints `shape` with a colour or a function (x, y) -> colour over
        what is there; `soft` widens the edge (a blur for shadows); `box`
        (x0, y0, x1, y1) limits the pixels looked at."""
        x0, y0, x1, y1 = box or (0, 0, self.w, self.h)
        x0, y0 = max(0, int(x0)), max(0, int(y0))
        x1, y1 = min(self.w, int(math.ceil(x1))), min(self.h, int(math.ceil(y1)))
        px, w = self.px, self.w
        fixed = None if callable(paint) else paint
        for y in range(y0, y1):
            cy = y + 0.5
            row = y * w
            for x in range(x0, x1):
                cx = x + 0.5
                d = shape(cx, cy)
                cover = 0.5 - d / soft
                if cover <= 0:
                    continue
                if cover > 1:
                    cover = 1.0
                r, g, b, a = fixed or paint(cx, cy)
                a *= cover
                if a <= 0:
                    continue
                i = (row + x) * 4
                k = 1 - a
                px[i] = r * a + px[i] * k
                px[i + 1] = g * a + px[i + 1] * k
                px[i + 2] = b * a + px[i + 2] * k
                px[i + 3] = a + px[i + 3] * k

    def save(self, path):
        raw = bytearray()
        for y in range(self.h):
            raw.append(0)
            for x in range(self.w):
                i = (y * self.w + x) * 4
                a = self.px[i + 3]
                if a <= 1e-6:
                    raw += b"\0\0\0\0"
                    continue
                raw += bytes(int(round(clamp(self.px[i + c] / a) * 255)) for c in range(3))
                raw.append(int(round(clamp(a) * 255)))

        def chunk(kind, data):
            c = kind + data
            return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)
        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
        with open(izlaz(path), "wb") as f:
            f.write(png)
