#!/usr/bin/python3
"""Draws the decor textures into assets/MenjanjeSoba/<folder>/Default/<id>.png:
small repeating tiles (128 px), one per element id of the rooms' catalogues:
wallpapers (stripes, dots, diamonds...), floor planks and tiles, rugs,
tablecloths and bedding. Seven collections run through every folder in the
same order (Classic, Candy, Ocean, Garden, Royal, Sunset, Forest Cabin), so a
walls theme's floor, carpet and bedding match it. The pictures are committed;
rerun after changing a drawing. Needs Pillow (Debian: python3-pil)."""
import os
import sys

from PIL import Image, ImageDraw
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scena"))
from izlaz import izlaz  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "MenjanjeSoba")
N = 128
# base and accent colour of each collection
PALETTE = [((236, 222, 200), (196, 160, 120)), ((255, 214, 232), (240, 120, 170)), ((196, 228, 246), (60, 130, 200)),
           ((214, 238, 200), (110, 170, 90)), ((232, 214, 246), (150, 90, 190)), ((255, 222, 188), (230, 120, 70)),
           ((214, 196, 168), (120, 86, 56))]


def wallpaper(d, base, acc, i):
    if i % 3 == 0:
        for x in range(0, N, 32):
            d.rectangle([x, 0, x + 12, N], fill=acc)
    elif i % 3 == 1:
        for y in range(8, N, 32):
            for x in range(8, N, 32):
                d.ellipse([x, y, x + 14, y + 14], fill=acc)
    else:
        for y in range(0, N, 32):
            for x in range(0, N, 32):
                d.polygon([(x + 16, y + 2), (x + 30, y + 16), (x + 16, y + 30), (x + 2, y + 16)], outline=acc, width=3)


def planks(d, base, acc, i):
    for y in range(0, N, 32):
        d.line([0, y, N, y], fill=acc, width=3)
        off = 0 if (y // 32) % 2 == 0 else 64
        d.line([off + 20, y, off + 20, y + 32], fill=acc, width=2)


def tiles(d, base, acc, i, cell=32):
    for y in range(0, N, cell):
        for x in range(0, N, cell):
            if (x + y) // cell % 2 == 0:
                d.rectangle([x, y, x + cell - 1, y + cell - 1], fill=acc)
    for v in range(0, N, cell):
        d.line([v, 0, v, N], fill=(255, 255, 255), width=1 if cell < 16 else 2)
        d.line([0, v, N, v], fill=(255, 255, 255), width=1 if cell < 16 else 2)


def wall_tiles(d, base, acc, i):
    # Walls span the whole back of a room: smaller tiles than a floor's.
    tiles(d, base, acc, i, 8)


def rug(d, base, acc, i):
    d.rectangle([6, 6, N - 7, N - 7], outline=acc, width=6)
    d.ellipse([40, 40, 88, 88], fill=acc)
    for k in range(16, N - 16, 16):
        d.point([(k, 16), (k, N - 17)], fill=acc)


def cloth(d, base, acc, i):
    for v in range(0, N, 32):
        d.rectangle([v, 0, v + 15, N], fill=acc + (0,) if False else acc)
        d.rectangle([0, v, N, v + 15], fill=tuple((a + b) // 2 for a, b in zip(acc, base)))


def bedding(d, base, acc, i):
    for y in range(0, N, 24):
        for x in range(0, N, 24):
            d.ellipse([x + 4, y + 4, x + 12, y + 12], fill=acc)
            d.ellipse([x + 14, y + 14, x + 20, y + 20], fill=(255, 255, 255))


FOLDERS = {"ZidoviDnevna": (wallpaper, 7), "PaterniZidKuhinja": (wall_tiles, 7), "PaterniZidKupatilo": (wall_tiles, 7),
           "PaterniZidSpavaca": (wallpaper, 7), "PaterniPodoviZajednicki": (planks, 7), "PaterniTepisiDnevna": (rug, 7),
           "PaterniStoljnaci": (cloth, 7), "PlociceKupatilo": (tiles, 7), "PaterniTepisiKupatilo": (rug, 7),
           "PaterniPosteljine": (bedding, 7)}


def main():
    for folder, (draw, count) in FOLDERS.items():
        out = os.path.join(ROOT, folder, "Default")
        os.makedirs(out, exist_ok=True)
        for i in range(count):
            base, acc = PALETTE[i % len(PALETTE)]
            if folder in ("PaterniZidKupatilo", "PlociceKupatilo"):
                base, acc = (240, 248, 252), acc
            img = Image.new("RGB", (N, N), base)
            draw(ImageDraw.Draw(img), base, acc, i)
            img.save(izlaz(os.path.join(out, "%d.png" % i)), optimize=True)


if __name__ == "__main__":
    main()
