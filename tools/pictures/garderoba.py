#!/usr/bin/python3
"""Draws the wardrobe's textures into assets/Avatar/ (PNG), numbered as
the wardrobe loads them:

  Eyes/Default/N, Skinovi/Head/Default/N, Skinovi/Adult/Default/N   eye
      and fur tints by element (the cat's own meshes carry her colours;
      the tint colours them over), 8 pixels square
  Maske/Default/N       the face mask of element N, 64 pixels
  Outfiti/Default/N, Kostimi/Default/N   the style of outfit or costume
      with materialID N, 64 pixels
  Kose/Default/N        the style of hat or wig with materialID N and, for
      the hairdos a costume restyles, N + 1; 12 and 13 the Arabian hoods

Patterns come from a small set (stripes, dots, checks, hearts, stars,
flowers, zigzag) in colours picked per element, the same on every run.
Needs Pillow (python3-pil)."""
import colorsys
import json
import math
import os
import sys

from PIL import Image, ImageDraw
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scena"))
from izlaz import izlaz  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
AVATAR = os.path.join(HERE, "..", "..", "assets", "Avatar")
KATALOG = os.path.join(AVATAR, "Katalog.json")
S = 64

OCI = ["ffffff", "bfe0ff", "b8f0c8", "dcc8ff", "e8d2b0", "e6ecf2", "ffd0e0", "a8d8f0", "ffe2a0",
       "c8ffe6", "ecd8ff", "a8f0ec", "fff0a0", "ffb8c0", "e0e8ff"]
KRZNA = ["ffffff", "a8b0c0", "a06850", "fff4e0", "585060", "ffb0c0", "c8b8ff"]
OBRASCI = ["pruge", "tacke", "kocke", "srca", "zvezde", "cvece", "cikcak"]


def boja(h, s=0.55, v=0.95):
    r, g, b = colorsys.hsv_to_rgb(h % 1.0, s, v)
    return (int(r * 255), int(g * 255), int(b * 255), 255)


def hexa(h):
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4)) + (255,)


def ravna(path, c):
    Image.new("RGBA", (8, 8), c).save(izlaz(path), optimize=True)


def zvezda(d, cx, cy, r, c):
    pts = []
    for k in range(10):
        a = math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy - rr * math.sin(a)))
    d.polygon(pts, fill=c)


def srce(d, cx, cy, r, c):
    d.ellipse([cx - r, cy - r * 0.8, cx, cy + r * 0.1], fill=c)
    d.ellipse([cx, cy - r * 0.8, cx + r, cy + r * 0.1], fill=c)
    d.polygon([(cx - r, cy - r * 0.25), (cx + r, cy - r * 0.25), (cx, cy + r)], fill=c)


def cvet(d, cx, cy, r, c, sredina):
    for k in range(5):
        a = k * 2 * math.pi / 5
        x, y = cx + r * 0.55 * math.cos(a), cy + r * 0.55 * math.sin(a)
        d.ellipse([x - r * 0.45, y - r * 0.45, x + r * 0.45, y + r * 0.45], fill=c)
    d.ellipse([cx - r * 0.3, cy - r * 0.3, cx + r * 0.3, cy + r * 0.3], fill=sredina)


def uzorak(n, seme):
    """Pattern n in colours from seme: a base, a motif and an accent."""
    h = (seme * 0.137) % 1.0
    osnova, motiv, akcenat = boja(h, 0.45, 0.97), boja(h + 0.5, 0.6, 0.9), boja(h + 0.15, 0.3, 1.0)
    im = Image.new("RGBA", (S, S), osnova)
    d = ImageDraw.Draw(im)
    vrsta = OBRASCI[n % len(OBRASCI)]
    if vrsta == "pruge":
        for y in range(0, S, 16):
            d.rectangle([0, y, S, y + 7], fill=motiv)
    elif vrsta == "tacke":
        for y in range(0, S, 16):
            for x in range(0, S, 16):
                o = 8 if (y // 16) % 2 else 0
                d.ellipse([x + o + 3, y + 3, x + o + 11, y + 11], fill=motiv)
    elif vrsta == "kocke":
        for y in range(0, S, 16):
            for x in range(0, S, 16):
                if (x + y) // 16 % 2:
                    d.rectangle([x, y, x + 15, y + 15], fill=motiv)
    elif vrsta == "srca":
        for y in range(8, S, 21):
            for x in range(8, S, 21):
                srce(d, x, y, 7, motiv)
    elif vrsta == "zvezde":
        for y in range(10, S, 21):
            for x in range(10, S, 21):
                zvezda(d, x, y, 8, motiv)
    elif vrsta == "cvece":
        for y in range(10, S, 21):
            for x in range(10, S, 21):
                cvet(d, x, y, 9, motiv, akcenat)
    else:
        for y in range(0, S, 16):
            d.line([(x, y + (8 if (x // 8) % 2 else 0)) for x in range(0, S + 8, 8)], fill=motiv, width=4)
    return im


def kosa(boja_kose):
    """Hair: strands in shades of one colour."""
    im = Image.new("RGBA", (S, S), boja_kose)
    d = ImageDraw.Draw(im)
    r, g, b, _ = boja_kose
    for x in range(0, S, 4):
        k = 0.8 if (x // 4) % 2 else 1.1
        d.line([(x, 0), (x + 2, S)], fill=(min(255, int(r * k)), min(255, int(g * k)), min(255, int(b * k)), 255), width=2)
    return im


def sacuvaj(folder, ime, im):
    p = os.path.join(AVATAR, folder)
    os.makedirs(p, exist_ok=True)
    im.save(izlaz(os.path.join(p, f"{ime}.png")), optimize=True)


def main():
    kat = json.load(open(KATALOG, encoding="utf-8"))["categories"]
    for i, c in enumerate(OCI):
        os.makedirs(os.path.join(AVATAR, "Eyes/Default"), exist_ok=True)
        ravna(os.path.join(AVATAR, "Eyes/Default", f"{i}.png"), hexa(c))
    for i, c in enumerate(KRZNA):
        for folder in ("Skinovi/Head/Default", "Skinovi/Adult/Default"):
            os.makedirs(os.path.join(AVATAR, folder), exist_ok=True)
            ravna(os.path.join(AVATAR, folder, f"{i}.png"), hexa(c))
    for i in range(len(kat[6]["elements"])):
        sacuvaj("Maske/Default", i, uzorak(i, i + 3) if i else Image.new("RGBA", (8, 8), (255, 255, 255, 255)))
    for e in kat[3]["elements"]:
        if e.get("styles"):
            sacuvaj("Outfiti/Default", e["materialID"], uzorak(e["materialID"] + 2, e["materialID"] * 5 + 1))
    for e in kat[2]["elements"]:
        if e.get("styles"):
            sacuvaj("Kostimi/Default", e["materialID"], uzorak(e["materialID"] + 4, e["materialID"] * 3 + 7))
    for e in kat[5]["elements"]:
        if not e.get("styles"):
            continue
        m = e["materialID"]
        if e["name"].endswith("Hair") or "Braid" in e["name"] or e["parts"][0]["mesh"].endswith("Perika"):
            sacuvaj("Kose/Default", m, kosa(boja(m * 0.11, 0.55, 0.75)))
            sacuvaj("Kose/Default", m + 1, kosa(boja(m * 0.11 + 0.5, 0.6, 0.85)))
        else:
            sacuvaj("Kose/Default", m, uzorak(m, m + 11))
    sacuvaj("Kose/Default", 12, uzorak(5, 40))
    sacuvaj("Kose/Default", 13, uzorak(5, 52))


if __name__ == "__main__":
    main()
