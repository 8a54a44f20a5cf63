#!/usr/bin/python3
"""Writes the four rooms' decoration screens (assets/scenes/main/
Decor<Room>HUD.json) from the table below: the title,
the coin and diamond shop buttons and the close button at the top; at the
bottom the category buttons with the ring of the current one and their
new-item badges, the element's name, the two arrows and the action button
"SelectButtons" with one look per state (its children in the order of the
button's states). Rerun after changing the layout; the pictures come from
tools/pictures/dekor.py."""
import json
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scena"))
from izlaz import izlaz  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
SCENE = os.path.join(ROOT, "assets", "scenes", "main")
CAM = "Kamere/HudCamera"
APPLY_TEXT = 640  # the Select look's word
# The action button's looks: a canvas of 360 x 120 pixels at 0.0075 units each.
PX = 0.0075
# The countdown marker's stretch in the button's own units (SelectButtonInterface).
MARKER_START, MARKER_SPAN = -54.45, 34.64
FILL_LEFT, FILL_WIDTH = -170, 240

ROOMS = {
    "Dnevna": {
        "klasa": "DecorDnevnaInterfejs", "model": "DecorDnevna", "title": 404,
        "buttons": [("btn_Pod_Dugme", 1, "Pod"), ("btn_Zid_Dugme", 2, "Zid"), ("btn_Tepih_Dugme", 3, "Tepih")],
        "categories": 4,
        "extra": {"dnevnaSoba3D": "Sobe3D/DnevnaSoba", "konzole": "Sobe3D/DnevnaSoba/Konzole"},
    },
    # The other rooms' frames are placed by the cat's pose tables and the
    # view moves none of their objects, so the objects that closing puts
    # back are left unset.
    "Kuhinja": {
        "klasa": "DecorKuhinjaInterfejs", "model": "DecorKuhinja", "title": 405,
        "buttons": [("btn_KuhElementi_Dugme", 0, "Elementi"), ("btn_Frizideri_Dugme", 1, "Frizider"),
                    ("btn_Prozor_Dugme", 2, "Prozor"), ("btn_Zid_Dugme", 3, "Zid"),
                    ("btn_Stolnjak_Dugme", 4, "Stolnjak")],
        "categories": 5, "locks": ["btn_Frizideri_Dugme", "btn_KuhElementi_Dugme", "btn_Prozor_Dugme"],
        "extra": {},
    },
    "Kupatilo": {
        "klasa": "DecorKupatiloInterfejs", "model": "DecorKupatilo", "title": 406,
        "buttons": [("btn_Lavaboi_Dugme", 0, "Lavabo"), ("btn_Kade_Dugme", 1, "Kada"), ("btn_Pod_Dugme", 2, "Pod"),
                    ("btn_Tepih_Dugme", 3, "Tepih"), ("btn_Zid_Dugme", 4, "Zid")],
        "categories": 5, "locks": ["btn_Kade_Dugme", "btn_Lavaboi_Dugme"],
        "extra": {},
    },
    "Spavaca": {
        "klasa": "DecorSpavacaInterfejs", "model": "DecorSpavaca", "title": 407,
        "buttons": [("btn_Lampe_Dugme", 0, "Lampa"), ("btn_Kreveti_Dugme", 1, "Krevet"), ("btn_Zid_Dugme", 2, "Zid"),
                    ("btn_Posteljine_Dugme", 3, "Posteljina"), ("btn_Slike_Dugme", 4, "Slika")],
        "categories": 5, "locks": ["btn_Kreveti_Dugme", "btn_Lampe_Dugme", "btn_Slike_Dugme"],
        "navigator": False,
        "extra": {},
    },
}
# The category buttons: spacing and size by how many a room has.
ROW = {3: (1.45, 1.15), 5: (1.06, 0.96)}


def sprite(name, path, pos, scale, order, active=True):
    o = {"name": name, "position": list(pos), "scale": [scale, scale, 1],
         "components": [{"type": "SpriteRenderer", "sprite": path, "sortingOrder": order}]}
    if not active:
        o["active"] = False
    return o


def text(name, value, pos, size, width, height, order, color=(1, 1, 1, 1)):
    return {"name": name, "position": list(pos), "components": [{
        "type": "TextMesh", "text": value, "characterSize": size, "anchor": 4, "alignment": 1,
        "color": list(color), "sortingOrder": order, "maxWidth": width, "maxHeight": height}]}


def button(name, path, pos, size, pixels, order, lock=False):
    # The pressed look animates the button's own scale, so its picture is a child.
    o = {"name": name, "position": list(pos),
         "components": [{"type": "BoxCollider", "size": [size, size, 0.2]},
                        {"type": "Animator", "controller": "Animators/Button"}],
         "children": [sprite("Slika", path, (0, 0, 0), size / (pixels / 100), order)]}
    if lock:
        # A button the screen switches on at opening: its normal look over a
        # greyed one.
        o["children"] = [{"name": "Slika", "children": [
            sprite("Normalno", path, (0, 0, 0), size / (pixels / 100), order),
            dict(sprite("Zakljucano", path, (0, 0, 0), size / (pixels / 100), order, active=False),
                 components=[{"type": "SpriteRenderer", "sprite": path, "sortingOrder": order,
                              "color": [0.55, 0.55, 0.55, 0.8]}])]}]
    return o


def rect(size, pos=(0, 0), **extra):
    r = {"type": "RectTransform", "sizeDelta": list(size), "anchoredPosition": list(pos)}
    r.update(extra)
    return r


def ui_text(name, pos, size, font_size, color=(1, 1, 1, 1), value=""):
    return {"name": name, "components": [
        rect(size, pos),
        {"type": "Text", "text": value, "fontSize": font_size, "alignment": 4, "color": list(color),
         "resizeTextForBestFit": True, "resizeTextMinSize": 16, "resizeTextMaxSize": font_size,
         "raycastTarget": False}]}


def look(name, picture, children=(), pressed=True, active=False):
    # The pressed look animates the look's own scale; its picture and texts are in "Izgled".
    o = {"name": name, "components": [rect((360 * PX, 120 * PX))], "children": [
        {"name": "Izgled", "scale": [PX, PX, 1], "components": [
            rect((360, 120)), {"type": "Image", "sprite": "Sprites/Dekor/Akcija" + picture, "raycastTarget": False}],
         "children": list(children)}]}
    if pressed:
        o["components"].append({"type": "Animator", "controller": "Animators/Button"})
    if not active:
        o["active"] = False
    return o


def select_button(p):
    b = f"{p}/SelectButtons"
    unit = FILL_WIDTH / MARKER_SPAN  # canvas pixels per marker unit
    looks = [
        look("Primenjeno", "Primenjeno"),
        look("Zakljucano", "Zakljucano", [ui_text("Tekst", (40, 0), (230, 90), 60)]),
        look("Primeni", "Primeni", [ui_text("Tekst", (36, 0), (240, 90), 56)]),
        {"name": "Premium", "active": False},
        look("Kupi", "Kupi", [ui_text("Tekst", (36, 0), (230, 90), 64)]),
        {"name": "ZakljucanaSlika", "active": False},
        look("Nagrada", "Nagrada", [ui_text("Tekst", (36, 0), (240, 90), 48)], pressed=False),
        look("Instaliraj", "Instaliraj", [ui_text("Tekst", (36, 0), (240, 90), 48)], pressed=False),
        look("Stikeri", "Stikeri", [ui_text("Tekst", (36, 0), (240, 90), 48)], pressed=False),
        look("Odbrojavanje", "Odbrojavanje", [
            {"name": "Punjenje", "components": [
                rect((FILL_WIDTH, 84), (FILL_LEFT + FILL_WIDTH / 2, 0)),
                {"type": "Image", "sprite": "Sprites/Dekor/AkcijaPunjenje", "imageType": 3, "fillMethod": 0,
                 "fillOrigin": 0, "fillAmount": 0, "raycastTarget": False}]},
            {"name": "Traka", "scale": [unit, unit, 1],
             "components": [rect((0, 0), (FILL_LEFT - MARKER_START * unit, 0))],
             "children": [{"name": "Kraj", "components": [
                 rect((48 / unit, 48 / unit), (MARKER_START, 0)),
                 {"type": "Image", "sprite": "Sprites/Dekor/AkcijaKraj", "raycastTarget": False}]}]},
            ui_text("Vreme", (FILL_LEFT + FILL_WIDTH / 2, 0), (220, 80), 52),
            ui_text("Cena", (132, 0), (56, 70), 48)], pressed=False),
    ]
    return {
        "name": "SelectButtons", "position": [0, -4.25, -0.1],
        "components": [
            rect((2.7, 0.9)),
            {"type": "Canvas", "renderMode": 2, "worldCamera": CAM, "sortingOrder": 8},
            {"type": "BoxCollider", "size": [2.7, 0.9, 0.2]},
            {"type": "CapsuleCollider", "radius": 0.45, "height": 2.7, "direction": 0},
            {"type": "SelectButtonInterface",
             "lockedUntilText": f"{b}/Zakljucano/Izgled/Tekst", "priceText": f"{b}/Kupi/Izgled/Tekst",
             "unlockingInTimeText": f"{b}/Odbrojavanje/Izgled/Vreme", "unlockNowPriceText": f"{b}/Odbrojavanje/Izgled/Cena",
             "fill": f"{b}/Odbrojavanje/Izgled/Punjenje", "rightPart": f"{b}/Odbrojavanje/Izgled/Traka/Kraj"},
            {"type": "xmlParserUIText", "texts": [
                {"description": "decor action: apply", "textTransform": f"{b}/Primeni/Izgled/Tekst", "xmlIndex": APPLY_TEXT},
                {"description": "decor action: daily rewards", "textTransform": f"{b}/Nagrada/Izgled/Tekst", "xmlIndex": 419},
                {"description": "decor action: install", "textTransform": f"{b}/Instaliraj/Izgled/Tekst", "xmlIndex": 434},
                {"description": "decor action: stickers", "textTransform": f"{b}/Stikeri/Izgled/Tekst", "xmlIndex": 482}]}],
        "children": looks,
    }


def screen(soba, r):
    p = f"SobeHUD/HUDDecor{soba}"
    n = len(r["buttons"])
    step, size = ROW[n]
    k = size / 1.15
    xs = [(i - (n - 1) / 2) * step for i in range(n)]
    cats, rings, badges = [], [None] * r["categories"], [None] * r["categories"]
    for (field, c, icon), x in zip(r["buttons"], xs):
        b = button(field, f"Sprites/Dekor/Kategorija{icon}", (x, -1.6, 0), size, 160, 7, field in r.get("locks", ()))
        b["children"] += [
            sprite("Aktivno", "Sprites/Dekor/Aktivno", (0, 0, 0.02), 0.74 * k, 6, active=False),
            dict(sprite("Znacka", "Sprites/Dnevna/Znacka", (0.42 * k, 0.42 * k, -0.02), 0.6 * k, 9, active=False),
                 children=[{"name": "Slika"}, text("Broj", "", (0, 0, -0.01), 0.3, 0.5, 0.42, 10)])]
        cats.append(b)
        rings[c] = f"{p}/{field}/Aktivno"
        badges[c] = f"{p}/{field}/Znacka"
    comp = {
        "type": r["klasa"], "logicScript": "KontrolaProtoka", "HUDCamera": CAM, "ControlFlow": "KontrolaProtoka",
        "soundScript": "KontrolaZvuka",
        "btnLeft": f"{p}/btnLeft", "btnRight": f"{p}/btnRight", "btnSelect": f"{p}/SelectButtons",
        "btnCoins": f"{p}/btnCoins", "btnDiamonds": f"{p}/btnDiamonds", "btnExit": f"{p}/btnExit",
        "newItemDugme": f"{p}/Novo", "newItemBadges": badges, "activeButtons": rings,
        "ElementName": f"{p}/ElementName", "ElementNameFront": f"{p}/ElementName/ElementNameFront"}
    if not r.get("navigator", True):
        del comp["ControlFlow"]  # the bedroom's screen finds the navigator itself
    for field, c, icon in r["buttons"]:
        comp[field] = f"{p}/{field}"
    comp.update(r["extra"])
    return {
        "name": f"HUDDecor{soba}", "active": False,
        "components": [comp, {"type": "xmlParser", "texts": [
            {"description": "room title", "textTransform": f"{p}/Naslov", "xmlIndex": r["title"]}]}],
        "children": [
            {"name": "Pozadina", "position": [0, -2.95, 0.3], "components": [
                {"type": "MeshFilter", "mesh": {"shape": "quad", "size": [5.4, 3.9]}},
                {"type": "MeshRenderer", "material": {"shader": "Unlit/Transparent", "color": [0.22, 0.13, 0.1, 0.45]},
                 "sortingOrder": 1}]},
            text("Naslov", "", (0.45, 3.85, 0), 0.24, 2.5, 0.55, 5),
            button("btnCoins", "Sprites/Dekor/ShopKoini", (-2.25, 3.85, 0), 0.7, 128, 7),
            button("btnDiamonds", "Sprites/Dekor/ShopDijamanti", (-1.45, 3.85, 0), 0.7, 128, 7),
            button("btnExit", "Sprites/Dekor/Zatvori", (2.25, 3.85, 0), 0.7, 128, 7),
            *cats,
            # The name over its own shadow.
            dict(text("ElementName", "", (0, -2.55, 0), 0.2, 3.6, 0.45, 8),
                 children=[text("ElementNameFront", "", (0.025, -0.025, 0.01), 0.2, 3.6, 0.45, 7,
                                (0.25, 0.15, 0.12, 0.8))]),
            sprite("Novo", "Sprites/Dekor/Novo", (2.1, -2.55, -0.05), 0.45, 9, active=False),
            button("btnLeft", "Sprites/Dekor/StrelicaLevo", (-2.05, -4.25, 0), 0.8, 128, 7),
            button("btnRight", "Sprites/Dekor/StrelicaDesno", (2.05, -4.25, 0), 0.8, 128, 7),
            select_button(p),
        ],
    }


def write(name, obj):
    with open(izlaz(os.path.join(SCENE, name + ".json")), "w", encoding="utf-8") as f:
        json.dump(obj, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    for soba, r in ROOMS.items():
        write(f"Decor{soba}HUD", screen(soba, r))
