#!/usr/bin/python3
"""Writes the dress-up room's interface (assets/scenes/main/DressUp/
DressUpHUD.json: the room object "10ChangeDressUp" with its category buttons,
badges, arrows, the action button "SelectButtonsDressUp" and its twelve
state looks, the photo, shop, salon, friends and close buttons, the name
ribbon, the turning hint and the backdrop collider "PozadinaCol") and its two
dialogs (MenjacnicaDijalog.json, UnlockNowDijalog.json: the coin exchange
and the unlock now). Rerun after changing a layout; the pictures come from
tools/pictures/dressup.py. Units are the interface camera's (10 units from
the bottom of the screen to its top, 100 picture pixels a unit)."""
import json
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scena"))
from izlaz import izlaz  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
OUT = os.path.join(ROOT, "assets", "scenes", "main", "DressUp")
SOBA = "SobeHUD/10ChangeDressUp"
MACKA = "Sobe3D/TrideSve/Macka/PozicijaModela/RotacijaModela/VelicinaModela"
INK = [0.31, 0.19, 0.17, 1]
WHITE = [1, 1, 1, 1]

# Category buttons, by the wardrobe's category index: field, picture.
KATEGORIJE = [("btn_Oci", "KatOci"), ("btn_Krzna", "KatKrzna"), ("btn3_Kostimi", "KatKostimi"),
              ("btn3_OutFiti", "KatOutfiti"), ("btn_Naocare", "KatNaocare"), ("btn3_KapeKose", "KatKape"),
              ("btn3_CovidMask", "KatMaske")]
DUGME = 0.74  # a button's side, units
PANEL = 0  # the dialog panel picture's width, read at start


def sprite(name, path, pos=(0, 0, 0), size=1.6, px=160, order=5, active=True):
    o = {"name": name, "position": list(pos), "scale": [size * 100 / px] * 2 + [1],
         "components": [{"type": "SpriteRenderer", "sprite": path, "sortingOrder": order}]}
    if not active:
        o["active"] = False
    return o


def button(name, picture, pos, size=DUGME, children=None):
    """A button: its collider and pressed look on an unscaled object (the
    look's animation sets the scale), its picture on a child."""
    return {"name": name, "position": list(pos), "components": [
        {"type": "BoxCollider", "size": [size, size, 0.2]},
        {"type": "Animator", "controller": "Animators/Button"}],
        "children": [sprite("Slika", "Sprites/DressUp/" + picture, (0, 0, 0), size)] + (children or [])}


def text(name, value, pos, size, width, height, order=8, color=WHITE):
    return {"name": name, "position": list(pos), "components": [{
        "type": "TextMesh", "text": value, "characterSize": size, "anchor": 4, "alignment": 1,
        "color": list(color), "sortingOrder": order, "maxWidth": width, "maxHeight": height}]}


def ui_text(name, pos, width, height, size, color=WHITE):
    """A number on the action button (the shared button writes interface texts)."""
    return {"name": name, "position": list(pos), "scale": [0.01, 0.01, 0.01], "components": [
        {"type": "RectTransform", "sizeDelta": [width * 100, height * 100]},
        {"type": "Canvas", "renderMode": 2, "worldCamera": "Kamere/HudCamera", "sortingOrder": 12},
        {"type": "Text", "text": "", "font": "Fonts/Standard", "fontSize": size, "resizeTextForBestFit": True,
         "resizeTextMinSize": 12, "resizeTextMaxSize": size, "alignment": 4, "color": list(color),
         "raycastTarget": False},
        {"type": "Outline", "effectColor": [0.2, 0.12, 0.08, 0.9], "effectDistance": [2, -2]}]}


def look(name, children, active=False):
    o = {"name": name, "children": children}
    if not active:
        o["active"] = False
    return o


def icon(picture, pos, size, order=10):
    path = picture if "/" in picture else "Sprites/DressUp/" + picture
    return sprite("Ikona", path, pos, size, 160, order)


def action_button():
    """The action button: its collider and, as children 0 to 11 in the order
    of the shared button's states, one look each."""
    A = f"{SOBA}/SelectButtonsDressUp"
    looks = [
        look("0.Selected", [icon("Kvacica", (0, 0, -0.05), 0.62)]),
        look("1.LockedUntilLevel", [icon("Sprites/Hrana/Katanac", (-0.42, 0, -0.05), 0.5),
                                    ui_text("Nivo", (0.22, 0, -0.05), 0.8, 0.4, 40)]),
        look("2.Select", [text("Tekst", "Wear", (0, 0, -0.05), 0.16, 1.1, 0.4)]),
        look("3.Premium", []),
        look("4.Buy", [icon("Sprites/Hrana/Novcic", (-0.42, 0, -0.05), 0.46),
                       ui_text("Cena", (0.2, 0, -0.05), 0.8, 0.4, 40, [1, 0.9, 0.3, 1])]),
        look("5.LockedPainting", []),
        look("6.DialyBonus", [icon("Poklon", (0, 0, -0.05), 0.6)]),
        look("7.InstallGame", [icon("Telefon", (0, 0, -0.05), 0.6)]),
        look("8.GameStones", [icon("Stiker", (0, 0, -0.05), 0.6)]),
        look("9.Unlocking", [ui_text("Vreme", (0, 0, -0.05), 1.1, 0.4, 36)]),
        look("10.BuyDiamonds", [icon("Sprites/Hrana/Dijamant", (-0.42, 0, -0.05), 0.46),
                                ui_text("Cena", (0.2, 0, -0.05), 0.8, 0.4, 40, [0.6, 0.9, 1, 1])]),
        look("11.WatchVideo", [icon("Sprites/Hrana/Video", (0, 0, -0.05), 0.58)]),
    ]
    # The looks are children 0 to 11 as the shared button counts them; the
    # plate comes after them.
    o = {"name": "SelectButtonsDressUp", "position": [0, -2.55, 0], "components": [
        {"type": "BoxCollider", "size": [2.0, 1.0, 0.2]},
        {"type": "Animator", "controller": "Animators/Button"},
        {"type": "SelectButtonInterface",
         "lockedUntilText": f"{A}/1.LockedUntilLevel/Nivo",
         "priceText": f"{A}/4.Buy/Cena",
         "priceTextDiamonds": f"{A}/10.BuyDiamonds/Cena",
         "unlockingInTimeText": f"{A}/9.Unlocking/Vreme"}]}
    o["children"] = looks + [sprite("Slika", "Sprites/DressUp/Akcija", (0, 0, 0.02), 1.0, 160, 5)]
    return o


def room():
    kolona = [2.3 - 0.82 * i for i in range(7)]
    kat = []
    for i, (polje, slika) in enumerate(KATEGORIJE):
        y = kolona[i]
        kat.append(sprite(f"Istaknuto{i}", "Sprites/DressUp/Istaknuto", (-2.32, y, 0.05), DUGME * 1.25,
                          order=4, active=False))
        kat.append(button(polje, slika, (-2.32, y, 0)))
        kat.append({"name": f"Znacka{i}", "active": False, "position": [-2.0, y + 0.28, -0.1],
                    "children": [sprite("Krug", "Sprites/Dnevna/Znacka", (0, 0, 0), 0.3, 64, 9),
                                 text("Broj", "0", (0, 0, -0.05), 0.1, 0.24, 0.2, 10)]})
    desno = [("btnScreenshot", "Slikaj", 2.3), ("btnManikir", "Manikir", 1.48), ("btnMakeup", "Sminka", 0.66),
             ("btnFriends", "Prijatelji", -0.16)]
    buttons = [button(n, s, (2.32, y, 0)) for n, s, y in desno]
    buttons += [button("btnCoins", "Plus", (0.27, 4.0, 0), 0.4), button("btnDiamonds", "Plus", (1.83, 4.0, 0), 0.4),
                button("btnExit", "Zatvori", (-2.38, 3.55, 0), 0.6),
                button("btnLeft", "Levo", (-1.5, -2.55, 0), 0.76), button("btnRight", "Desno", (1.5, -2.55, 0), 0.76)]
    children = [
        sprite("Traka", "Sprites/DressUp/Traka", (0, 3.45, 0.05), 3.7, 480, 6),
        {**text("ElementName", "", (0, 3.5, 0), 0.2, 2.7, 0.5, 8),
         "children": [text("ElementNameFront", "", (0.02, -0.03, 0.02), 0.2, 2.7, 0.5, 7, INK)]},
        {"name": "NewItem", "active": False, "position": [1.55, 3.82, -0.1], "children": [
            sprite("Krug", "Sprites/Dnevna/Znacka", (0, 0, 0), 0.42, 64, 9),
            text("Tekst", "!", (0, 0, -0.05), 0.16, 0.3, 0.3, 10)]},
        {"name": "Okret", "position": [0, -1.35, 0], "children": [
            sprite("Strelica", "Sprites/DressUp/Okret", (0, 0.2, 0), 2.6, 360, 6),
            text("Tekst", "Drag to turn her", (0, -0.36, -0.05), 0.14, 2.8, 0.35, 8, WHITE)]},
        action_button(),
    ] + kat + buttons
    kat_path = [f"{SOBA}/{n}" for n, _ in KATEGORIJE]
    return {
        "name": "10ChangeDressUp", "active": False,
        "components": [{
            "type": "DressUpSoba",
            "logicScript": f"{MACKA}/Avatar/DressUp",
            "animacije": f"{MACKA}/Avatar",
            "podModela": "Sobe3D/TrideSve/Macka/PodesavanjeModela",
            **{n: p for (n, _), p in zip(KATEGORIJE, kat_path)},
            **{n: f"{SOBA}/{n}" for n in ("btnLeft", "btnRight", "btnCoins", "btnDiamonds", "btnScreenshot",
                                          "btnFriends", "btnManikir", "btnMakeup", "btnExit")},
            "btnSelect": f"{SOBA}/SelectButtonsDressUp",
            "activeButtons": [f"{SOBA}/Istaknuto{i}" for i in range(7)],
            "newItemBadges": [f"{SOBA}/Znacka{i}" for i in range(7)],
            "newItemDugme": f"{SOBA}/NewItem",
            "soundScript": "KontrolaZvuka",
            "kolajderZaRotate": "SobeHUD/PozadinaCol",
            "rotateTutorial": f"{SOBA}/Okret",
            "rotateTransform": MACKA,
            "ElementName": f"{SOBA}/ElementName",
            "ElementNameFront": f"{SOBA}/ElementName/ElementNameFront",
            "ControlFlow": "KontrolaProtoka",
            "HUDCamera": "Kamere/HudCamera",
            "screenShootKontroler": "KontrolaProtoka"},
            {"type": "xmlParser", "texts": [
                {"description": "action button: wear the element on view",
                 "textTransform": f"{SOBA}/SelectButtonsDressUp/2.Select/Tekst", "xmlIndex": 613},
                {"description": "turning hint", "textTransform": f"{SOBA}/Okret/Tekst", "xmlIndex": 612}]}],
        "children": children}


def dialog(name, cls, naslov, tekst, fields):
    """A dialog on the panel picture (5 x 3.2 units): title, offer, close
    button and the purchase button with its diamonds."""
    D = f"Dijalozi/{name}"
    return {
        "name": name, "active": False,
        "components": [
            {"type": "SpriteRenderer", "sprite": "Sprites/SaveLoad/Panel", "sortingOrder": 3},
            # The panel keeps taps off the room behind it.
            {"type": "BoxCollider", "size": [5.0, 3.2, 0.2], "center": [0, 0, 0.1]},
            {"type": cls, "HudCamera": "Kamere/HudCamera", "kontrolaProtoka": "KontrolaProtoka",
             "xmlParser": "KontrolaProtoka", "dressUpSoba": SOBA,
             "diamondsText": f"{D}/BuyDugme/Broj", **{k: f"{D}/{v}" for k, v in fields.items()}},
            {"type": "xmlParser", "texts": [
                {"description": "title", "textTransform": f"{D}/Naslov", "xmlIndex": naslov}]}],
        "children": [
            text("Naslov", "", (0, 1.05, -0.1), 0.24, 3.4, 0.5, 6, INK),
            text(tekst, "", (0, 0.3, -0.1), 0.16, 4.2, 0.9, 6, INK),
            button("xDugmeMenjacnica", "Zatvori", (2.05, 1.15, -0.2), 0.5),
            {"name": "BuyDugme", "position": [0, -0.95, -0.2], "components": [
                {"type": "BoxCollider", "size": [2.0, 1.0, 0.2]},
                {"type": "Animator", "controller": "Animators/Button"}],
             "children": [sprite("Slika", "Sprites/DressUp/Akcija", (0, 0, 0.02), 1.0, 160, 6),
                          icon("Sprites/Hrana/Dijamant", (-0.45, 0, -0.05), 0.5, 8),
                          text("Broj", "0", (0.25, 0, -0.05), 0.2, 0.8, 0.45, 9)]},
        ]}


def main():
    global PANEL
    from PIL import Image
    PANEL = Image.open(os.path.join(ROOT, "assets", "Sprites", "SaveLoad", "Panel.png")).size[0]
    os.makedirs(OUT, exist_ok=True)
    m = dialog("MenjacnicaDijalog", "MenjacnicaDijalog", 448, "Ponuda", {"tradeText": "Ponuda"})
    u = dialog("UnlockNowDijalog", "UnlockNowDijalog", 449, "Nivo", {"lockedText": "Nivo"})
    # The backdrop she is turned by: a collider behind the room's buttons,
    # beside the room's object, shown only while the room is.
    pozadina = {"name": "PozadinaCol", "active": False, "position": [0, 0.3, 1],
                "components": [{"type": "BoxCollider", "size": [3.7, 6.0, 0.2]}]}
    for name, obj in (("DressUpHUD", room()), ("PozadinaCol", pozadina), ("MenjacnicaDijalog", m), ("UnlockNowDijalog", u)):
        with open(izlaz(os.path.join(OUT, name + ".json")), "w", encoding="utf-8") as f:
            json.dump(obj, f, ensure_ascii=False, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
