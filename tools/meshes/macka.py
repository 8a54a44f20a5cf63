#!/usr/bin/env python3
"""The cat's stand-in body meshes: rounded shapes with the pregnancy belly
as the blend shape "Belly" (index 0), for the body and for a costume part
worn over it. Writes assets/Meshes/Macka/Telo.json and Kostim.json."""
import json
import math
import os
import sys

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Meshes", "Macka")


def ellipsoid(rx, ry, rz, segments=20, rings=14):
    verts, norms, uvs, tris = [], [], [], []
    for r in range(rings + 1):
        v = r / rings
        phi = math.pi * v
        for s in range(segments + 1):
            u = s / segments
            theta = 2 * math.pi * u
            nx, ny, nz = math.sin(phi) * math.cos(theta), math.cos(phi), math.sin(phi) * math.sin(theta)
            verts.append([rx * nx, ry * ny, rz * nz])
            n = [nx / rx, ny / ry, nz / rz]
            l = math.sqrt(sum(c * c for c in n)) or 1
            norms.append([c / l for c in n])
            uvs.append([u, 1 - v])
    w = segments + 1
    for r in range(rings):
        for s in range(segments):
            a, b = r * w + s, r * w + s + 1
            c, d = a + w, b + w
            tris += [a, c, b, b, c, d]
    return verts, norms, uvs, tris


def belly(verts, norms, ry, grow):
    """Pushes the lower front of the shape out along its normals."""
    deltas = []
    for (x, y, z), n in zip(verts, norms):
        front = max(0.0, z) / max(1e-6, max(abs(v[2]) for v in verts))
        low = max(0.0, 1 - abs(y + 0.25 * ry) / (0.8 * ry))
        k = grow * front * low
        deltas.append([round(n[0] * k, 5), round(n[1] * k * 0.3, 5), round(n[2] * k, 5)])
    return deltas


def mesh(rx, ry, rz, grow, color):
    v, n, uv, t = ellipsoid(rx, ry, rz)
    return {
        "vertices": [[round(c, 5) for c in p] for p in v],
        "normals": [[round(c, 5) for c in p] for p in n],
        "uv": uv,
        "colors": [color] * len(v),
        "triangles": t,
        "blendShapes": [{"name": "Belly", "deltaVertices": belly(v, n, ry, grow)}],
    }


def main():
    os.makedirs(ROOT, exist_ok=True)
    out = {
        "Telo": mesh(0.32, 0.42, 0.30, 0.16, [0.93, 0.62, 0.32, 1]),
        "Kostim": mesh(0.34, 0.30, 0.32, 0.17, [0.45, 0.55, 0.95, 1]),
    }
    for name, m in out.items():
        with open(os.path.join(ROOT, name + ".json"), "w") as f:
            json.dump(m, f, separators=(",", ":"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
