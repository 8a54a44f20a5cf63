#!/usr/bin/python3
"""Writes the match-3 levels, assets/Connect3/Levels/1.txt .. 30.txt, in
the level document form the game reads (MODE, SIZE, LIMIT, COLOR LIMIT,
STARS, GETSTARS, COLLECT COUNT, COLLECT ITEMS, CAGE, then one row of
two-digit cell codes per board row, top row first).

The run starts small and grows: level 1 is a five-by-five score level of
a few moves in three colours; later levels bring a fourth and fifth
colour, seconds instead of moves, holes, block layers, cages, solid,
undestroyable and spreading blocks, fruits and ingredients to collect,
with the targets rising as they go. The shapes and the places of the
obstacles are drawn from a seeded generator, so every run of this script
writes the same files. Undestroyable blocks stand only on a column's
lowest cells, so every cell that holds a piece is refilled from above.

Rerun after changing the table; the levels are committed."""
import os
import random
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scena"))
from izlaz import izlaz  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Connect3", "Levels")
SCORE, COLLECT, ITEMS, BLOCKS, CAGES = 0, 1, 2, 3, 4
MOVES, TIME = 0, 1

# (mode, cols, rows, limit kind, limit, colours, stars, extra)
# extra: getstars, holes, blocks, double, cages, cagehp, solid, dsolid, wall, weed, collect, kinds
LEVELS = [
    (SCORE, 5, 5, MOVES, 8, 3, (150, 250, 350), dict(getstars=1)),
    (SCORE, 6, 6, MOVES, 12, 3, (500, 700, 900), dict(getstars=1)),
    (SCORE, 6, 7, MOVES, 15, 4, (450, 650, 850), dict(getstars=1)),
    (ITEMS, 6, 7, MOVES, 16, 4, (200, 400, 600), dict(collect=(8, 8), kinds=(0, 2))),
    (SCORE, 7, 7, TIME, 60, 4, (600, 900, 1200), dict(getstars=1)),
    (BLOCKS, 6, 7, MOVES, 18, 4, (300, 600, 900), dict(blocks=8)),
    (SCORE, 7, 8, MOVES, 18, 4, (700, 1000, 1300), dict(getstars=2, holes=2)),
    (CAGES, 6, 7, MOVES, 18, 4, (300, 600, 900), dict(cages=4, cagehp=1)),
    (COLLECT, 6, 7, MOVES, 20, 4, (200, 400, 600), dict(collect=(2,), kinds=(0,))),
    (ITEMS, 7, 8, MOVES, 18, 5, (300, 600, 900), dict(collect=(10, 10, 10), kinds=(1, 3, 4), holes=2)),
    (BLOCKS, 7, 8, MOVES, 20, 4, (500, 800, 1100), dict(blocks=8, double=4)),
    (SCORE, 7, 8, TIME, 60, 5, (900, 1200, 1500), dict(getstars=1, solid=3)),
    (CAGES, 7, 8, MOVES, 20, 5, (400, 800, 1200), dict(cages=6, cagehp=2, holes=2)),
    (COLLECT, 7, 8, MOVES, 22, 5, (300, 600, 900), dict(collect=(2, 2), kinds=(0, 1))),
    (BLOCKS, 7, 8, MOVES, 22, 5, (700, 1000, 1300), dict(blocks=6, double=6, solid=2)),
    (SCORE, 7, 9, MOVES, 20, 5, (1000, 1400, 1800), dict(getstars=2, wall=2, holes=2)),
    (ITEMS, 7, 8, TIME, 75, 5, (500, 800, 1100), dict(collect=(12, 12), kinds=(2, 4), dsolid=2)),
    (CAGES, 7, 8, MOVES, 22, 5, (600, 900, 1200), dict(cages=8, cagehp=2, weed=1)),
    (BLOCKS, 7, 9, MOVES, 24, 5, (800, 1100, 1400), dict(blocks=10, double=4, holes=4)),
    (SCORE, 7, 9, TIME, 70, 5, (1200, 1600, 2000), dict(getstars=2, solid=3, weed=1)),
    (COLLECT, 7, 9, MOVES, 24, 5, (500, 800, 1100), dict(collect=(3, 2), kinds=(1, 0), solid=2)),
    (ITEMS, 7, 9, MOVES, 22, 5, (700, 1000, 1300), dict(collect=(14, 14, 10), kinds=(0, 1, 4), cages=3, cagehp=1)),
    (CAGES, 7, 9, TIME, 80, 5, (700, 1000, 1400), dict(cages=9, cagehp=3, holes=2)),
    (BLOCKS, 7, 9, MOVES, 24, 5, (900, 1200, 1500), dict(blocks=8, double=8, dsolid=2, wall=2)),
    (SCORE, 7, 9, MOVES, 22, 6, (1100, 1500, 1900), dict(getstars=2, holes=4, weed=2)),
    (COLLECT, 7, 9, MOVES, 26, 5, (600, 900, 1200), dict(collect=(3, 3), kinds=(0, 1), cages=3, cagehp=2)),
    (ITEMS, 7, 9, TIME, 80, 6, (900, 1300, 1700), dict(collect=(12, 12, 12, 12), kinds=(0, 2, 3, 5), solid=3)),
    (CAGES, 7, 9, MOVES, 24, 6, (900, 1300, 1700), dict(cages=10, cagehp=3, solid=2, wall=2)),
    (BLOCKS, 7, 9, TIME, 90, 6, (1100, 1500, 1900), dict(blocks=10, double=8, dsolid=2, weed=1, holes=2)),
    (SCORE, 7, 9, MOVES, 24, 6, (1500, 2000, 2500), dict(getstars=3, holes=4, solid=3, cages=3, cagehp=2, wall=2)),
]


def board(rng, cols, rows, extra):
    base = [["1"] * cols for _ in range(rows)]
    obst = [["1"] * cols for _ in range(rows)]
    # Holes in mirrored pairs along the upper rows' edges or the middle.
    holes = extra.get("holes", 0)
    spots = [(c, r) for r in range(1, rows - 1) for c in range(cols) if c in (0, cols - 1) or c == cols // 2]
    rng.shuffle(spots)
    for c, r in spots[:holes]:
        base[r][c] = "0"
    # Undestroyable blocks on the lowest row only, so nothing stands under them.
    walls = [c for c in range(cols) if base[rows - 1][c] != "0"]
    rng.shuffle(walls)
    for c in walls[:extra.get("wall", 0)]:
        obst[rows - 1][c] = "7"
    free = [(c, r) for r in range(rows) for c in range(cols) if base[r][c] == "1" and obst[r][c] == "1"]
    rng.shuffle(free)

    def take(n, code, layer=False, low=False):
        nonlocal free
        pool = [p for p in free if not low or p[1] >= rows // 2]
        chosen = pool[:n]
        for c, r in chosen:
            if layer:
                base[r][c] = code
            else:
                obst[r][c] = code
        free = [p for p in free if p not in chosen] if not layer else free

    take(extra.get("double", 0), "6", layer=True, low=True)
    free = [(c, r) for (c, r) in free if base[r][c] == "1"]
    take(extra.get("blocks", 0), "2", layer=True, low=True)
    free = [(c, r) for (c, r) in free if base[r][c] == "1"]
    take(extra.get("cages", 0), "3")
    take(extra.get("solid", 0), "4")
    take(extra.get("dsolid", 0), "5")
    take(extra.get("weed", 0), "8")
    return [" ".join(base[r][c] + obst[r][c] for c in range(cols)) for r in range(rows)]


def write(n, spec, rng):
    mode, cols, rows, kind, limit, colours, stars, extra = spec
    lines = ["MODE " + str(mode), "SIZE %d/%d" % (cols, rows), "LIMIT %d/%d" % (kind, limit),
             "COLOR LIMIT %d" % colours, "STARS %d/%d/%d" % stars]
    if mode == SCORE:
        lines.append("GETSTARS %d" % extra["getstars"])
    if "collect" in extra:
        lines.append("COLLECT COUNT " + "/".join(str(c) for c in extra["collect"]))
        lines.append("COLLECT ITEMS " + "/".join(str(k) for k in extra["kinds"]))
    if extra.get("cages"):
        lines.append("CAGE %d" % extra["cagehp"])
    lines += board(rng, cols, rows, extra)
    with open(izlaz(os.path.join(OUT, "%d.txt" % n)), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


os.makedirs(OUT, exist_ok=True)
rng = random.Random(34)
for i, spec in enumerate(LEVELS, start=1):
    write(i, spec, rng)
