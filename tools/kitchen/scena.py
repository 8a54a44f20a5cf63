#!/usr/bin/python3
"""Writes the kitchen's interface (assets/scenes/main/KuhinjaHUD.json: the
plates, the foods that stand on them, the arrows, the fridge and video buttons and the
mouth marker) and the fridge shop (assets/scenes/main/Frizider.json: one
page of shelves per category with each food's picture, name and price)
from the catalogue in katalog.py, and the foods' names into the item texts
(tools/texts/Items.txt; then run tools/texts/generate.py). Rerun after
changing the catalogue; the pictures come from tools/pictures/hrana.py."""
import json
import os
import sys

from katalog import KATEGORIJE, PRVI_TEKST
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scena"))
from izlaz import izlaz  # noqa: E402
from pisac import video_dugme  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "texts"))
from blok import write_block  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
SCENE = os.path.join(ROOT, "assets", "scenes", "main")
TEXTS = os.path.join(ROOT, "tools", "texts", "Items.txt")
CODES = ("en fr es ru pt de ar nl tr da it vi ms id th pl sr hr zh no sv ja cs ko hu ro fi").split()
PLACANJE = {"c": 0, "d": 1, "v": 2}
SLIKA_HRANE = 0.55  # the 160-pixel pictures at 0.88 units
FRIZ = "FullScreenEkrani/FriziderEkran"
HUD = "SobeHUD/HUDKuhinjaSoba"


def sprite(name, path, pos=(0, 0, 0), scale=1.0, order=5, active=True, tag=None, color=None):
    o = {"name": name, "position": list(pos), "scale": [scale, scale, 1],
         "components": [{"type": "SpriteRenderer", "sprite": path, "sortingOrder": order}]}
    if color:
        o["components"][0]["color"] = color
    if not active:
        o["active"] = False
    if tag:
        o["tag"] = tag
    return o


def text(name, value, pos, size, width, height, order=8, color=(1, 1, 1, 1)):
    return {"name": name, "position": list(pos), "components": [{
        "type": "TextMesh", "text": value, "characterSize": size, "anchor": 4, "alignment": 1,
        "color": list(color), "sortingOrder": order, "maxWidth": width, "maxHeight": height}]}


def collider(w, h):
    return {"type": "BoxCollider", "size": [w, h, 0.2]}


def button(name, path, pos, size, scale, order=6):
    o = sprite(name, path, pos, scale, order)
    o["components"].append(collider(size / scale, size / scale))
    return o


def foods():
    k = 0
    for c, (_, rec, nivo, hrane) in enumerate(KATEGORIJE):
        for i, (slika, placa, cena, energija, imena) in enumerate(hrane):
            yield c, i, rec, nivo, slika, placa, cena, energija, imena, PRVI_TEKST + k
            k += 1


# --- the fridge ------------------------------------------------------------

KOLONE = [-1.95, -0.65, 0.65, 1.95]
REDOVI = [1.75, -0.85]


def shelf_item(c, i, slika, placa, cena):
    x, y = KOLONE[i % 4], REDOVI[i // 4] if c < 6 else 0.45
    if c == 6:
        x = [-1.3, 0, 1.3][i]
    p = f"{FRIZ}/{KATEGORIJE[c][0]}/Hrana{i}/Cena"
    return {
        "name": f"Hrana{i}", "position": [x, y, -0.1],
        "components": [collider(1.2, 1.9)],
        "children": [
            sprite("Slika", f"Sprites/Hrana/{slika}", (0, 0.45, 0), SLIKA_HRANE, 7),
            sprite("Senka", "Sprites/Hrana/Senka", (0, 0.0, 0.01), 0.55, 6, tag="senkaHrana",
                   color=[1, 1, 1, 0.5]),
            text("Ime", "", (0, -0.25, -0.01), 0.1, 1.2, 0.3, 9, (0.2, 0.22, 0.35, 1)),
            {"name": "Cena", "position": [0, -0.68, -0.02],
             "components": [{"type": "PodesiDugmeHrana",
                             "icons": [f"{p}/Novcic", f"{p}/Dijamant", f"{p}/Video", f"{p}/Katanac"],
                             "cena": f"{p}/Plocica/Tekst"}],
             "children": [
                 {"name": "Plocica", "position": [0.12, 0, 0], "children": [
                     sprite("Slika", "Sprites/Hrana/Plocica", (0, 0, 0), 0.5, 8),
                     text("Tekst", str(cena), (0.08, 0, -0.01), 0.16, 0.55, 0.28, 10)]},
                 sprite("Novcic", "Sprites/Hrana/Novcic", (-0.32, 0, -0.02), 0.3, 11, active=False),
                 sprite("Dijamant", "Sprites/Hrana/Dijamant", (-0.32, 0, -0.02), 0.3, 11, active=False),
                 sprite("Video", "Sprites/Hrana/Video", (0, 0, -0.02), 0.4, 11, active=False),
                 {"name": "Katanac", "active": False, "position": [0, 0, -0.02], "children": [
                     {"name": "Slika", "children": [
                         sprite("Brava", "Sprites/Hrana/Katanac", (-0.2, 0, 0), 0.36, 11),
                         {"name": "Plocica", "position": [0.22, 0, 0], "children": [
                             text("Tekst", "", (0, 0, -0.01), 0.2, 0.4, 0.28, 12, (0.2, 0.22, 0.35, 1))]}]}]},
             ]},
        ],
    }


def fridge():
    pages, tipovi = [], []
    by_cat = {}
    for c, i, rec, nivo, slika, placa, cena, energija, imena, tekst in foods():
        by_cat.setdefault(c, []).append((i, slika, placa, cena, energija, tekst))
    for c, (strana, rec, nivo, hrane) in enumerate(KATEGORIJE):
        page = f"{FRIZ}/{strana}"
        pages.append({"name": strana, "active": c == 0,
                      "children": [shelf_item(c, i, s, p, ce) for i, s, p, ce, e, t in by_cat[c]]})
        tipovi.append({
            "vrstaHrane": strana, "zakljucanaHrana": True, "zakljucanaHranaDoNivoa": nivo,
            "ekraniSaHranama": page,
            "podHrane": [{
                "imeHrane": s, "tipOtkljucavanja": PLACANJE[p], "cenaHrane": ce, "energijaHrane": e,
                "imeIndeks": t, "dugmePodesavanje": f"{page}/Hrana{i}/Cena",
                "defaktoHrane": [f"{page}/Hrana{i}"], "senkeHrane": [f"{page}/Hrana{i}/Senka"]}
                for i, s, p, ce, e, t in by_cat[c]]})
    return {
        "name": "FriziderEkran", "active": False,
        "components": [{
            "type": "FrizideriSvi", "HudCamera": "Kamere/HudCamera", "kontrolaProtoka": "KontrolaProtoka",
            "imeKategorije": f"{FRIZ}/Naslov", "holderZaKupljenuHranu": f"{FRIZ}/Kupljeno",
            "TipoviHrane": [f"{FRIZ}/{k[0]}" for k in KATEGORIJE], "tipHrane": tipovi},
            {"type": "SpriteRenderer", "sprite": "Sprites/Hrana/Frizider", "sortingOrder": 1}],
        "children": [
            text("Naslov", "", (0, 3.85, -0.1), 0.26, 2.2, 0.45, 9, (0.2, 0.22, 0.35, 1)),
            button("xDugmeFoodShop", "Sprites/Hrana/Zatvori", (2.35, 3.85, -0.2), 0.6, 0.5, 9),
            button("StrelicaLevoDugme", "Sprites/Hrana/StrelicaLevo", (-2.25, 3.85, -0.2), 0.6, 0.5, 9),
            button("StrelicaDesnoDugme", "Sprites/Hrana/StrelicaDesno", (1.65, 3.85, -0.2), 0.6, 0.5, 9),
            # The potions' shelf (the last category) has a button of its own.
            button(f"{KATEGORIJE[-1][0]}Dugme", "Sprites/Hrana/NapitakDugme", (-2.0, -2.55, -0.2), 1.0, 0.6, 9),
            sprite("Korpa", "Sprites/Hrana/Korpa", (0.5, -2.6, 0.2), 0.9, 3),
            {"name": "Kupljeno", "position": [0.5, 1.45, -0.3]},
        ] + pages,
    }


# --- the kitchen -----------------------------------------------------------

POLJA = [[-1.75, -2.45, 0], [0, -2.45, 0], [1.75, -2.45, 0], [0, -20, 0]]


def kitchen_food(c, i, rec, slika):
    return {"name": f"Hrana{rec}{i}", "position": [0, 100, 0], "active": False,
            "components": [collider(1.0, 1.0)],
            "children": [sprite("Slika", f"Sprites/Hrana/{slika}", (0, 0.1, -0.02), SLIKA_HRANE, 12),
                         sprite("Senka", "Sprites/Hrana/Senka", (0, -0.3, -0.01), 0.5, 11,
                                tag="senkaHrana", color=[1, 1, 1, 0.45])]}


def decor_button():
    """The decorate button as the other rooms have it, with its badge of new
    decorations (the kitchen's catalogue fills it)."""
    return {"name": "DecorDugme", "position": [-2.28, 2.72, 0], "components": [
        collider(1.0, 1.12), {"type": "Animator", "controller": "Animators/Button"},
        {"type": "MeshFilter", "mesh": {"shape": "quad", "size": [1.0, 1.12]}},
        {"type": "MeshRenderer", "material": {"shader": "Unlit/Transparent", "mainTexture": "Sprites/Dnevna/Dekor"},
         "sortingOrder": 4}],
        "children": [
            text("Tekst", "", (0, -0.4, -0.05), 0.13, 0.9, 0.27, 6, (0.31, 0.19, 0.17, 1)),
            {"name": "Notifikacija", "active": False, "position": [0.36, 0.5, -0.08], "components": [
                {"type": "MeshFilter", "mesh": {"shape": "quad", "size": [0.36, 0.36]}},
                {"type": "MeshRenderer", "material": {"shader": "Unlit/Transparent",
                                                      "mainTexture": "Sprites/Dnevna/Znacka"}, "sortingOrder": 7}],
             "children": [text("Broj", "0", (0, 0, -0.02), 0.12, 0.28, 0.22, 8)]}]}


def kitchen():
    plates = []
    for k in range(4):
        p = f"{HUD}/Tanjiri/Tanjir{k}"
        plates.append({
            "name": f"Tanjir{k}", "position": POLJA[k], "active": k < 3,
            "components": [{"type": "ProveraHranaNaTanjiru", "tanjir": f"{p}/Drzac", "prazno": f"{p}/Prazno{k}"}],
            "children": [
                sprite("Slika", "Sprites/Hrana/Tanjir", (0, -0.25, 0), 0.65, 9),
                {"name": "Drzac", "position": [0, 0.05, -0.05]},
                dict(button(f"Prazno{k}", "Sprites/Hrana/Prazno", (0, 0.05, -0.06), 0.9, 0.45, 12), active=False),
                {"name": "Broj", "position": [0.48, -0.42, -0.1], "children": [
                    sprite("Slika", "Sprites/Hrana/Broj", (0, 0, 0), 0.32, 13),
                    text("Tekst", "0", (0, 0, -0.01), 0.13, 0.3, 0.24, 14)]}]})
    by_cat = {}
    objs = []
    for c, i, rec, nivo, slika, placa, cena, energija, imena, tekst in foods():
        by_cat.setdefault(c, []).append(f"{HUD}/HranaSva/Hrana{rec}{i}")
        objs.append(kitchen_food(c, i, rec, slika))
    polja = [f"hrana{k[0]}" for k in KATEGORIJE]
    hrana = {
        "type": "KontrolaHraneNova",
        "brojHraneNaTanjiru": [f"{HUD}/Tanjiri/Tanjir{k}/Broj/Tekst" for k in range(4)],
        "TanjiriHolderiHrane": [f"{HUD}/Tanjiri/Tanjir{k}/Drzac" for k in range(4)],
        "strelice": f"{HUD}/Strelice",
        "tanjiriSvi": [f"{HUD}/Tanjiri/Tanjir{k}" for k in range(4)],
        "holderHrane": f"{HUD}/HranaSva", "poljaTanjira": POLJA}
    for c, f in enumerate(polja):
        hrana[f] = by_cat[c]
    return {
        "name": "HUDKuhinjaSoba", "active": False,
        "components": [
            {"type": "xmlParser", "texts": [
                {"description": "room title", "textTransform": f"{HUD}/Naslov", "xmlIndex": 401},
                {"description": "decoration button", "textTransform": f"{HUD}/DecorDugme/Tekst", "xmlIndex": 480}]},
            hrana,
            {"type": "KuhinjaSoba", "logicKuhinja": "KontrolaProtoka",
             "podModela": "Sobe3D/TrideSve/Macka/PodesavanjeModela",
             "stanjeDugmeta": "SobeHUD/ZajednickoZaSobe/SobeBar/KuhinjaSobaDugme",
             "HudCamera": "Kamere/HudCamera", "MainCamera": "Sobe3D/KuhinjaSoba/Main Camera",
             "efekatHrana": f"{HUD}/EfekatHrana", "energije": "KontrolaEnergija",
             "kontrolaHrane": HUD, "frizideri": FRIZ,
             "vrednostiPozicijeUsta": [1.0, 1.0, 0.98, 0.96, 0.94, 0.92],
             "pozicijaUsta": f"{HUD}/Usta",
             "avatarAnim": "Sobe3D/TrideSve/Macka/PozicijaModela/RotacijaModela/VelicinaModela/Avatar",
             "friziderDugme": f"{HUD}/FriziderDugme", "rukaZaHranu": f"{HUD}/RukaZaHranu"}],
        "children": [
            text("Naslov", "Kitchen", (0, 3.85, 0), 0.3, 3.2, 0.7, 5),
            {"name": "Usta", "position": [0, 1.0, 0]},
            button("FriziderDugme", "Sprites/Hrana/FriziderDugme", (-2.3, -0.9, 0), 0.9, 0.5, 8),
            decor_button(),
            dict(sprite("RukaZaHranu", "Sprites/Hrana/Ruka", (-1.65, -1.35, -0.1), 0.45, 14), active=False),
            {"name": "Tanjiri", "children": plates},
            {"name": "Strelice", "active": False, "children": [
                button("StrelicaLevoDugme", "Sprites/Hrana/StrelicaLevo", (-2.6, -2.45, -0.1), 0.5, 0.4, 10),
                button("StrelicaDesnoDugme", "Sprites/Hrana/StrelicaDesno", (2.6, -2.45, -0.1), 0.5, 0.4, 10)]},
            {"name": "HranaSva", "children": objs},
            dict(sprite("EfekatHrana", "Sprites/Hrana/Efekat", (0, 0, -0.3), 0.7, 15), active=False,
                 components=[{"type": "SpriteRenderer", "sprite": "Sprites/Hrana/Efekat", "sortingOrder": 15},
                             {"type": "UgasiGameObjekatNaVreme", "vreme": 0.8}]),
            video_dugme(HUD, [2.28, 0.4, 0]),
        ],
    }


def names_block():
    out = ["# BEGIN food names (tools/kitchen/scena.py writes this block)"]
    for c, i, rec, nivo, slika, placa, cena, energija, imena, tekst in foods():
        parts = imena.split("|")
        assert len(parts) == 27, (slika, len(parts))
        out.append(f"@{tekst} fridge food: {KATEGORIJE[c][1]} {i}")
        out += [f"{code} {name}" for code, name in zip(CODES, parts)]
    out.append("# END food names")
    return "\n".join(out) + "\n"


def write_texts():
    write_block(TEXTS, "food names", names_block())


def write(name, obj):
    with open(izlaz(os.path.join(SCENE, name + ".json")), "w", encoding="utf-8") as f:
        json.dump(obj, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    write("Frizider", fridge())
    write("KuhinjaHUD", kitchen())
    write_texts()
