#!/usr/bin/python3
"""The cat's wardrobe: seven categories in the game's order (eyes, furs,
costumes, outfits, glasses, hats and wigs, masks). Writes the catalogue the
wardrobe loads (assets/Avatar/Katalog.json) and the element names into the
item texts (tools/texts/Items.txt; then run tools/texts/generate.py). The
parts' meshes come from tools/meshes/garderoba.py, the textures from
tools/pictures/garderoba.py.

An element: (names key, how it is got, level, price, shape). How it is got:
"c" coins at the level, "d" diamonds at the level, "v" a rewarded video,
"dan1".."dan6" the daily rewards of days 5 to 30, "k1".."k3" the chests,
"i1"/"i2" the sister games, "s1".."s5" the sticker album's pages. Element 0
of costumes, outfits, glasses, hats and masks is nothing worn.

The economy: she starts with 1800 coins at level 1, so the element after
the worn one in each browsing order is free or costs at most that; dearer
looks come with the levels. The internal names of costumes and hairdos are
the words the costume hair table looks for."""
import json
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scena"))
from izlaz import izlaz  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "texts"))
from blok import write_block  # noqa: E402
from imena import imena  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
OUT = os.path.join(ROOT, "assets", "Avatar", "Katalog.json")
TEXTS = os.path.join(ROOT, "tools", "texts", "Items.txt")
CODES = ("en fr es ru pt de ar nl tr da it vi ms id th pl sr hr zh no sv ja cs ko hu ro fi").split()

# The first item text of the wardrobe's names: "nothing" is PRVI_TEKST, the
# named elements follow in catalogue order. The album's looks keep the texts
# its page dialogs show.
PRVI_TEKST = 1000
ALBUM_TEKST = {"outfit20": 62, "outfit21": 63, "outfit22": 64, "naocare19": 84, "kapa16": 101}
IZVOR = {"c": 0, "dan1": 1, "dan2": 2, "dan3": 3, "dan4": 4, "dan5": 5, "dan6": 6,
         "k1": 7, "k2": 8, "k3": 9, "i1": 11, "i2": 12,
         "s1": 13, "s2": 14, "s3": 15, "s4": 16, "s5": 17, "v": 18, "d": 19}

# Category: (name, type, names prefix, elements).
KATEGORIJE = [
    ("Eyes", 5, "oci", [
        (None, "c", 1, 0), (None, "c", 1, 200), (None, "c", 3, 400), (None, "v", 0, 0),
        (None, "c", 2, 300), (None, "c", 5, 600), (None, "dan1", 0, 0), (None, "d", 1, 15),
        (None, "c", 1, 250), (None, "c", 6, 700), (None, "i1", 0, 0), (None, "c", 8, 900),
        (None, "k1", 0, 0), (None, "d", 4, 25), (None, "c", 10, 1200)]),
    ("Furs", 3, "krzno", [
        (None, "c", 1, 0), (None, "c", 1, 500), (None, "c", 4, 800), (None, "v", 0, 0),
        (None, "d", 6, 30), (None, "dan3", 0, 0), (None, "i2", 0, 0)]),
    ("Costumes", 0, "kostim", [
        ("No costume", "c", 1, 0), ("Arabian princess", "c", 1, 1500), ("FlowerArabic", "c", 5, 1400),
        ("Summer sweety", "c", 3, 1000), ("Summer diva", "d", 2, 25), ("Casual lady", "c", 7, 1300),
        ("Sunday chillax", "v", 0, 0), ("Winter onesie", "c", 9, 1600), ("Bunny onesie", "dan5", 0, 0),
        ("Fairy", "k2", 0, 0), ("Pirate", "c", 11, 1500), ("Superhero", "i1", 0, 0),
        ("Mermaid", "d", 8, 40), ("Ladybug", "c", 13, 1500), ("Pumpkin", "dan6", 0, 0),
        ("Snow queen", "k3", 0, 0), ("Astronaut", "c", 15, 1800)]),
    ("Outfits", 6, "outfit", [
        (None, "c", 1, 0), ("Majica", "c", 1, 150), ("Haljina", "c", 1, 300), ("Kombinezon", "c", 2, 400),
        ("Majica", "c", 3, 450), ("Haljina", "c", 4, 500), ("Majica", "v", 0, 0), ("Majica", "c", 5, 550),
        ("Haljina", "d", 3, 20), ("Haljina", "c", 6, 600), ("Haljina", "dan2", 0, 0), ("Haljina", "c", 7, 700),
        ("Haljina", "i2", 0, 0), ("Majica", "c", 8, 650), ("Majica", "c", 9, 800), ("Kombinezon", "v", 0, 0),
        ("Majica", "c", 10, 800), ("Majica", "k1", 0, 0), ("Majica", "c", 11, 900), ("Haljina", "c", 12, 1000),
        ("Kombinezon", "s3", 0, 0), ("Haljina", "s5", 0, 0), ("Haljina", "s4", 0, 0), ("Haljina", "c", 13, 1000),
        ("Majica", "i1", 0, 0), ("Majica", "c", 14, 1100), ("Majica", "dan4", 0, 0), ("Haljina", "d", 10, 35),
        ("Kombinezon", "c", 15, 1200), ("Haljina", "k2", 0, 0), ("Majica", "c", 16, 1300), ("Majica", "c", 18, 1500)]),
    ("Glasses", 2, "naocare", [
        (None, "c", 1, 0), ("Crne", "c", 1, 100), ("Roze", "c", 1, 200), ("Zlatne", "c", 2, 300),
        ("Srebrne", "c", 3, 350), ("Crvene", "v", 0, 0), ("Smedje", "c", 4, 400), ("Plave", "dan1", 0, 0),
        ("Crne", "c", 5, 300), ("Bele", "i2", 0, 0), ("Ljubicaste", "d", 5, 20), ("Crne", "c", 6, 450),
        ("Duga", "k3", 0, 0), ("Zlatne", "c", 8, 600), ("Zelene", "dan2", 0, 0), ("Smedje", "c", 9, 500),
        ("Roze", "i1", 0, 0), ("Srebrne", "c", 11, 700), ("Crne", "c", 12, 800), ("Plave", "s2", 0, 0)]),
    ("Hats and wigs", 4, "kapa", [
        (None, "c", 1, 0), ("Sesir", "c", 1, 200), ("Perika", "c", 2, 400), ("Kapa", "v", 0, 0),
        ("Perika", "d", 3, 25), ("Kapa", "c", 4, 350), ("Perika", "c", 5, 600), ("Traka", "dan3", 0, 0),
        ("Perika", "c", 7, 700), ("Sesir", "k1", 0, 0), ("Kapa", "c", 9, 500), ("Perika", "i2", 0, 0),
        ("Traka", "c", 11, 450), ("Sesir", "dan4", 0, 0), ("Traka", "d", 12, 40), ("Traka", "c", 14, 900),
        ("Perika", "s1", 0, 0)]),
    ("Masks", 7, "maska", [
        (None, "c", 1, 0), (None, "c", 1, 100), (None, "c", 1, 150), (None, "c", 2, 200),
        (None, "v", 0, 0), (None, "c", 3, 250), (None, "dan5", 0, 0), (None, "d", 4, 15),
        (None, "c", 5, 300), (None, "i1", 0, 0), (None, "c", 6, 350), (None, "k2", 0, 0),
        (None, "c", 7, 350), (None, "dan6", 0, 0), (None, "c", 8, 400), (None, "i2", 0, 0),
        (None, "c", 10, 450), (None, "k3", 0, 0), (None, "c", 12, 500), (None, "v", 0, 0),
        (None, "c", 14, 550)]),
]

# The hairdos the costumes restyle (their texture + 1 is the costume's look).
KOSE = {2: "Casual Braid", 4: "Diva Hair", 6: "Black Hair", 8: "Braid Ponytail", 11: "Classy Hair",
        16: "Romantic Hair"}
# Glasses frames by colour word (the frames take no style texture).
BOJE = {"Crne": [0.12, 0.12, 0.14, 1], "Roze": [1.0, 0.55, 0.75, 1], "Zlatne": [0.95, 0.78, 0.30, 1],
        "Srebrne": [0.80, 0.82, 0.86, 1], "Crvene": [0.90, 0.18, 0.20, 1], "Smedje": [0.50, 0.32, 0.18, 1],
        "Plave": [0.25, 0.50, 0.95, 1], "Bele": [0.97, 0.97, 0.97, 1], "Ljubicaste": [0.62, 0.36, 0.90, 1],
        "Duga": [0.40, 0.85, 0.70, 1], "Zelene": [0.30, 0.75, 0.35, 1]}
MESH = "Meshes/Garderoba/"
NA_GLAVI = {"Sesir", "Perika", "Kapa", "Traka", "Naocare", "Kapuljaca"}


def deo(oblik, svoj=False):
    d = {"mesh": MESH + oblik, "on": "Glava" if oblik in NA_GLAVI else "Telo"}
    if svoj:
        d["ownMaterial"] = True
    return d


def tekstovi():
    """Names key -> text index, in catalogue order."""
    out, k = {"nista": PRVI_TEKST}, PRVI_TEKST + 1
    for _, _, pref, elementi in KATEGORIJE:
        for i, _ in enumerate(elementi):
            key = f"{pref}{i}"
            if key in ALBUM_TEKST:
                out[key] = ALBUM_TEKST[key]
            elif key in imena():
                out[key] = k
                k += 1
    return out


def element(c, i, pref, zapis, tekst):
    ime, kako, nivo, cena = zapis
    key = f"{pref}{i}"
    nista = c >= 2 and i == 0
    e = {"name": ime or key, "source": IZVOR[kako], "level": nivo, "price": cena,
         "text": tekst["nista"] if nista else tekst[key], "materialID": i}
    if i == 0:
        e["active"] = e["bought"] = True
    if kako.startswith("k"):
        e["premium"] = True
    if c == 2 and i > 0:
        # The hood of the two Arabian looks takes a hair texture of its own.
        e["styles"] = True
        e["parts"] = [deo("Kostim"), deo("Kapuljaca", svoj=ime.startswith(("Arabian", "FlowerArabic")))]
    elif c == 3 and i > 0:
        e["styles"] = True
        e["parts"] = [deo(ime)]
    elif c == 4 and i > 0:
        e["color"] = BOJE[ime]
        e["name"] = key
        e["parts"] = [deo("Naocare")]
    elif c == 5 and i > 0:
        e["styles"] = True
        e["materialID"] = 20 + 2 * i
        e["name"] = KOSE.get(i, key)
        e["parts"] = [deo(ime)]
    if c == 3 and i > 0:
        e["name"] = key
    return e


def katalog():
    tekst = tekstovi()
    kat = []
    for c, (ime, tip, pref, elementi) in enumerate(KATEGORIJE):
        kat.append({"name": ime, "type": tip,
                    "elements": [element(c, i, pref, z, tekst) for i, z in enumerate(elementi)]})
    return {"categories": kat}


def names_block():
    out = ["# BEGIN wardrobe names (tools/wardrobe/katalog.py writes this block)"]
    sva = imena()
    for key, t in sorted(tekstovi().items(), key=lambda kv: kv[1]):
        if t < PRVI_TEKST:
            continue
        out.append(f"@{t} wardrobe: {key}")
        out += [f"{code} {name}" for code, name in zip(CODES, sva[key].split("|"))]
    out.append("# END wardrobe names")
    return "\n".join(out) + "\n"


def write_texts():
    write_block(TEXTS, "wardrobe names", names_block())


if __name__ == "__main__":
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(izlaz(OUT), "w", encoding="utf-8") as f:
        json.dump(katalog(), f, ensure_ascii=False, indent=1)
        f.write("\n")
    write_texts()
