#!/usr/bin/python3
"""Writes the colouring scene (assets/scenes/3.Bojanke.json): the frame, its
sound table, the library of the ten pictures, the paint screen with the
picture's plane, the tools and one page of pens from the 100-colour palette,
the two dialogs and the three text loaders. Rerun after changing the layout;
the pictures come from tools/pictures/bojanke_ekran.py and bojanke.py."""
import colorsys
import json
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scena"))
from izlaz import izlaz  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
OUT = os.path.join(ROOT, "assets", "scenes", "3.Bojanke.json")
X = 1000.0  # the interface camera looks at x = 1000
SP = "Sprites/Bojanke/"
INK = [0.24, 0.2, 0.3, 1]
PENS = 20  # pens shown: the palette's first two rows


def paleta():
    """100 colours: ten hues in ten shades (light to deep), then a row of
    greys and browns in place of the last hue's."""
    boje = []
    hues = [0.0, 0.05, 0.1, 0.15, 0.28, 0.42, 0.55, 0.64, 0.75, 0.88]
    for red in range(10):
        for k, h in enumerate(hues):
            if red < 9:
                l = 0.82 - red * 0.06
                s = 0.55 + red * 0.04
                r, g, b = colorsys.hls_to_rgb(h, l, s)
            else:
                r = g = b = 0.08 + k * 0.09 if k < 6 else 0
                if k >= 6:
                    r, g, b = [(0.55, 0.35, 0.2), (0.4, 0.25, 0.12), (0.75, 0.6, 0.4), (0.95, 0.85, 0.65)][k - 6]
            boje.append([round(r, 3), round(g, 3), round(b, 3), 1])
    # The pen chosen at the start (6) and its neighbours are bright and clear.
    boje[0:10] = [[0.92, 0.34, 0.34, 1], [1, 0.6, 0.2, 1], [1, 0.85, 0.2, 1], [0.55, 0.8, 0.3, 1],
                  [0.2, 0.65, 0.4, 1], [0.25, 0.75, 0.8, 1], [0.2, 0.5, 0.9, 1], [0.5, 0.35, 0.85, 1],
                  [0.9, 0.45, 0.75, 1], [0.55, 0.35, 0.2, 1]]
    return boje


def quad(w, h, tex, order, shader="Unlit/Transparent", color=None):
    m = {"shader": shader, "mainTexture": tex}
    if color:
        m["color"] = color
    return [{"type": "MeshFilter", "mesh": {"shape": "quad", "size": [w, h]}},
            {"type": "MeshRenderer", "material": m, "sortingOrder": order}]


def slika(name, pos, w, h, tex, order=5, active=True, color=None):
    o = {"name": name, "position": list(pos), "components": quad(w, h, tex, order, color=color)}
    if not active:
        o["active"] = False
    return o


def dugme(name, pos, size, tex, order=10):
    o = slika(name, pos, size, size, tex, order)
    o["components"].insert(0, {"type": "BoxCollider", "size": [size, size, 0.2]})
    o["components"].append({"type": "Animator", "controller": "Animators/Button"})
    return o


def tekst(name, pos, size, w, h, order=12, color=INK):
    return {"name": name, "position": list(pos), "components": [{
        "type": "TextMesh", "text": "", "characterSize": size, "anchor": 4, "alignment": 1,
        "color": color, "sortingOrder": order, "maxWidth": w, "maxHeight": h}]}


def zvuci():
    clips = {0: ("0.Klik", "click", False), 1: ("1.Boja", "paint_fill", False), 3: ("3.Gumica", "erase_rub", False),
             4: ("4.Muzika", "colouring_tune", True), 5: ("5.Ne", "nope", False), 6: ("6.Slika", "page_turn", False),
             8: ("8.Kraj", "win_jingle", True), 9: ("9.Cetka", "brush_loop", True), 10: ("10.Sprej", "spray", True)}
    deca, refs = [], []
    for i in range(11):
        if i not in clips:
            refs.append(None)
            continue
        ime, clip, loop = clips[i]
        a = {"type": "AudioSource", "clip": "Sounds/" + clip, "volume": 0.5 if i == 4 else 0.8}
        if loop:
            a["loop"] = True
        deca.append({"name": ime, "components": [a]})
        refs.append("Sounds/" + ime)
    return {"name": "Sounds", "components": [{"type": "SoundControl", "Sounds": refs}], "children": deca}


def biblioteka():
    deca = [slika("Pozadina", (X, 0, 1), 5.625, 10, SP + "Pozadina", 0),
            dugme("BackButton", (X - 2.2, 4.35, 0), 0.8, SP + "Nazad"),
            tekst("Naslov", (X + 0.3, 4.4, 0), 0.16, 3.6, 0.5),
            tekst("Podnaslov", (X, 3.8, 0), 0.11, 4.6, 0.4)]
    boxes = []
    for i in range(10):
        r, c = divmod(i, 2)
        pos = (X + (-1.3 if c == 0 else 1.3), 2.75 - r * 1.72, 0)
        o = slika("PaintsBoxes%d" % i, pos, 1.6, 1.6, "ResourcesColoring/SmallImages/%d" % i, 5)
        o["components"].insert(0, {"type": "BoxCollider", "size": [1.6, 1.6, 0.2]})
        o["children"] = [slika("Okvir", (0, 0, -0.01), 1.7, 1.7, SP + "Kutija", 6)]
        deca.append(o)
        boxes.append("LibraryScreen/PaintsBoxes%d" % i)
    lib = {"name": "LibraryScreen", "components": [{
        "type": "LibraryScreen", "HudCamera": "HudCamera", "boxElement": boxes,
        "screenControl": "ScreensControl", "com": "CommunicationColoringPages", "soundCtrl": "Sounds"}],
        "children": deca}
    return lib


def ekran():
    boje = paleta()
    deca = [slika("Pozadina", (X, 0, 1), 5.625, 10, SP + "Pozadina", 0),
            dugme("BackButton", (X - 2.2, 4.35, 0), 0.8, SP + "Nazad"),
            dugme("UndoButton", (X + 1.0, 4.35, 0), 0.8, SP + "Vrati"),
            dugme("ResetButton", (X + 2.1, 4.35, 0), 0.8, SP + "Ponovo"),
            tekst("ResetTekst", (X + 2.1, 3.75, 0), 0.08, 1.1, 0.3),
            {"name": "PaintPlaneCol", "position": [X, 0.75, 0],
             "components": [{"type": "MeshFilter", "mesh": {"shape": "quad", "size": [5.3, 5.3]}},
                            {"type": "MeshRenderer", "material": {"shader": "Unlit/Transparent",
                                                                  "mainTexture": "ResourcesColoring/SmallImages/0"},
                             "sortingOrder": 5},
                            {"type": "MeshCollider"}]},
            slika("Okvir", (X, 0.75, 0.01), 5.5, 5.5, SP + "Kutija", 4),
            ]
    # The tools in a row, each with its name under it.
    for k, (ime, slika_, natpis) in enumerate([("BucketButton", "Kantica", "BucketTekst"),
                                               ("BrushButton", "Olovka", "BrushTekst"),
                                               ("WatterColorButton", "Cetka", "WatterColorTekst"),
                                               ("PatternButton", "Patern", "PatternTekst"),
                                               ("EraseButton", "Gumica", "EraseTekst")]):
        x = X - 2.2 + 1.1 * k
        deca.append(dugme(ime, (x, -2.42, 0), 0.68, SP + slika_))
        deca.append(tekst(natpis, (x, -2.97, 0), 0.075, 1.06, 0.24))
    pens = []
    for i in range(PENS):
        r, c = divmod(i, 10)
        o = {"name": "Pen%d" % i, "position": [X - 2.43 + c * 0.54, -3.45 - r * 0.62, 0],
             "components": [{"type": "BoxCollider", "size": [0.52, 0.52, 0.2]}],
             "children": [slika("Boja", (0, 0, 0), 0.5, 0.5, SP + "Boja", 8, color=boje[i]),
                          slika("Oznaka", (0, 0, -0.01), 0.58, 0.58, SP + "Oznaka", 9, active=False)]}
        deca.append(o)
        pens.append("PaintScreen/Pen%d" % i)
    return {"name": "PaintScreen", "active": False, "components": [{
        "type": "PaintScreen", "HudCamera": "HudCamera", "penColors": boje, "pens": pens,
        "paintPlane": "PaintScreen/PaintPlaneCol", "paintControl": "PaintControlLogic",
        "screenControl": "ScreensControl", "dialogCon": "DialogsControl", "soundCtrl": "Sounds",
        "com": "CommunicationColoringPages"}], "children": deca}


def dijalog(name, tip, dugmad, extra):
    deca = [slika("Zatamni", (X, 0, 0.5), 5.625, 10, SP + "Tama", 19, color=[0, 0, 0, 0.45]),
            {"name": "Karta", "position": [X, 0, 0], "components": [{"type": "BoxCollider", "size": [4.8, 3.2, 0.2]}]
             + quad(4.8, 3.2, SP + "Dijalog", 20)},
            tekst("Tekst", (X, 0.55, -0.01), 0.12, 4.0, 1.3, order=22)]
    for ime, pos, tex, sa_tekstom in dugmad:
        if sa_tekstom:
            o = slika(ime, pos, 1.7, 0.64, SP + "Dugme", 21)
            o["components"].insert(0, {"type": "BoxCollider", "size": [1.7, 0.64, 0.3]})
            o["components"].append({"type": "Animator", "controller": "Animators/Button"})
            o["children"] = [tekst("Tekst", (0, 0, -0.01), 0.12, 1.5, 0.5, order=23)]
        else:
            o = dugme(ime, pos, 0.7, tex, 21)
        o["position"][2] = -0.05
        deca.append(o)
    c = {"type": tip, "HudCamera": "HudCamera", "com": "CommunicationColoringPages", "dialogCon": "DialogsControl",
         "soundCtrl": "Sounds"}
    c.update(extra)
    return {"name": name, "active": False, "position": [0, 0, -1], "components": [c], "children": deca}


def tekstovi():
    lib, ek, d0, d1 = "LibraryScreen/", "PaintScreen/", "Dialogs/AreYouSureDialog/", "Dialogs/LowMemoDialog/"
    t2 = [None] * 31
    t2[0] = ek + "BucketTekst"
    t2[1] = ek + "WatterColorTekst"
    t2[2] = ek + "BrushTekst"
    t2[4] = ek + "PatternTekst"
    t2[6] = ek + "EraseTekst"
    t2[11] = ek + "ResetTekst"
    t2[27] = d0 + "YesButton/Tekst"
    t2[29] = d0 + "NoButton/Tekst"
    return {"name": "Tekstovi", "components": [
        {"type": "xmlParserColoringPages", "Tekstovi": [lib + "Podnaslov", d0 + "Tekst", d1 + "Tekst", None, None]},
        {"type": "xmlParserColoringPages2", "Tekstovi": t2},
        {"type": "xmlParserColoringPages3", "Tekstovi": [lib + "Naslov", None]}]}


def scena():
    dialogs = {"name": "Dialogs", "children": [
        dijalog("AreYouSureDialog", "AreYouSureDialog",
                [("CloseButton", [X + 2.15, 1.35, 0], SP + "Zatvori", False),
                 ("YesButton", [X - 1.1, -0.85, 0], None, True), ("NoButton", [X + 1.1, -0.85, 0], None, True)],
                {"paintScreen": "PaintScreen", "coinsHolderDugme": None, "mainCam": None}),
        dijalog("LowMemoDialog", "LowMemoDialog", [("CloseButton", [X + 2.15, 1.35, 0], SP + "Zatvori", False),
                                                   ("OkButton", [X, -0.85, 0], SP + "Zatvori", False)], {})]}
    return {"name": "3.Bojanke", "objects": [
        {"name": "HudCamera", "position": [X, 0, -10],
         "components": [{"type": "Camera", "orthographic": True, "orthographicSize": 5, "depth": 1,
                         "clearFlags": 2, "backgroundColor": [0.98, 0.96, 0.91, 1]}]},
        zvuci(),
        {"name": "CommunicationColoringPages", "components": [{
            "type": "CommunicationColoringPages", "scrControl": "ScreensControl", "loader": "Loader"}]},
        {"name": "ScreensControl", "components": [{
            "type": "ScreensControl", "screens": ["LibraryScreen", "PaintScreen"],
            "paintControl": "PaintControlLogic", "soundCtrl": "Sounds"}]},
        {"name": "PaintControlLogic", "components": [{"type": "PaintControlLogic"}]},
        {"name": "DialogsControl", "components": [{
            "type": "DialogsControl", "dialogs": ["Dialogs/AreYouSureDialog", "Dialogs/LowMemoDialog"],
            "com": "CommunicationColoringPages"}]},
        biblioteka(), ekran(), dialogs, tekstovi(),
        {"name": "Loader", "active": False, "components": [{"type": "LoaderKaSceni"}]}]}


with open(izlaz(OUT), "w") as f:
    json.dump(scena(), f, indent=1, ensure_ascii=False)
    f.write("\n")
