#!/usr/bin/env python3
"""Lays out a first launch: the maker's logo, the birth-year screen, the
pre-intro step and the intro comic in assets/scenes/0.PrvaScena.json (its
other objects are kept as they are), the in-between scene
assets/scenes/1.MedjuScena.json with its splash, logo and bars. Also writes
the comic page's mesh (blend shape 0 turns it over its left edge), the
logo's line mesh and the logo's three animation clips.

Scene units: the camera's orthographic size 5 shows 10 units of height;
interface canvases are 720x1280. Run: /usr/bin/python3 tools/startup/scena.py"""
import json
import math
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scena"))
from izlaz import izlaz  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
SCENES = os.path.join(ROOT, "scenes")


def write(path, doc, indent=1):
    with open(izlaz(os.path.join(ROOT, path)), "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=indent)
        f.write("\n")


def quad(name, pos, size, order, texture=None, colour=None, active=True, children=None, extra=None):
    material = {"shader": "Unlit/Transparent"}
    if texture:
        material["mainTexture"] = texture
    if colour:
        material["color"] = colour
    o = {"name": name, "position": list(pos),
         "components": [{"type": "MeshFilter", "mesh": {"shape": "quad", "size": list(size)}},
                        {"type": "MeshRenderer", "material": material, "sortingOrder": order}] + (extra or [])}
    if not active:
        o["active"] = False
    if children:
        o["children"] = children
    return o


def button(name, pos, size, order, texture, children=None, active=True):
    return quad(name, pos, size, order, texture, children=children, active=active,
                extra=[{"type": "BoxCollider", "size": [size[0], size[1], 0.2]},
                       {"type": "Animator", "controller": "Animators/Button"}])


def text(name, pos, size, order, colour, width, height, active=True):
    o = {"name": name, "position": list(pos),
         "components": [{"type": "TextMesh", "text": "", "characterSize": size, "anchor": 4, "alignment": 1,
                         "color": colour, "sortingOrder": order, "maxWidth": width, "maxHeight": height}]}
    if not active:
        o["active"] = False
    return o


def sound(name, clip, volume=0.8):
    return {"name": name, "components": [{"type": "AudioSource", "clip": clip, "volume": volume}]}


WHITE = [1, 1, 1, 1]
BROWN = [0.35, 0.23, 0.14, 1]
DEEP = [0.88, 0.48, 0.16, 1]

# --- meshes and clips -------------------------------------------------------------


def page_mesh():
    """A page 5.6 x 10 standing on its left edge (x = -2.8); blend shape 0
    lays it over to the left, curling a little on the way."""
    cols, w, h = 16, 5.6, 10.0
    verts, uv, tris, dv = [], [], [], []
    for i in range(cols + 1):
        u = i / cols
        for j, v in enumerate((0.0, 1.0)):
            verts.append([-w / 2 + u * w, -h / 2 + v * h, 0])
            uv.append([u, v])
            # Turned: mirrored over the left edge; a slight lift of the free edge.
            dv.append([-2 * u * w, 0.3 * u * u, 0])
    for i in range(cols):
        a, b, c, d = 2 * i, 2 * i + 1, 2 * i + 2, 2 * i + 3
        tris += [a, b, c, c, b, d, a, c, b, c, d, b]  # both sides
    write("Meshes/Intro/Strana.json", {"vertices": verts, "normals": [[0, 0, -1]] * len(verts), "uv": uv,
                                        "triangles": tris,
                                        "blendShapes": [{"name": "Okret", "deltaVertices": dv}]}, indent=None)


def line_mesh():
    """A line 0.8 long from its origin along x, 0.09 thick along z: the logo
    grows it by its x scale and keeps its y scale at 0."""
    verts = [[0, 0, -0.045], [0.8, 0, -0.045], [0, 0, 0.045], [0.8, 0, 0.045]]
    write("Meshes/Logo/Linija.json", {"vertices": verts, "normals": [[0, -1, 0]] * 4,
                                       "uv": [[0, 0], [1, 0], [0, 1], [1, 1]],
                                       "triangles": [0, 2, 1, 1, 2, 3, 0, 1, 2, 1, 3, 2]}, indent=None)


def clips():
    os.makedirs(os.path.join(ROOT, "Animations", "Logo"), exist_ok=True)
    write("Animations/Logo/Kockica.json", {"name": "Kockica", "length": 0.8, "wrapMode": "Once", "curves": [
        {"path": "", "property": "localScale.x", "keys": [[0, 0], [0.45, 1.2], [0.6, 0.92], [0.8, 1]]},
        {"path": "", "property": "localScale.y", "keys": [[0, 0], [0.45, 1.2], [0.6, 0.92], [0.8, 1]]},
        {"path": "", "property": "localEulerAngles.z", "keys": [[0, -180], [0.6, 10], [0.8, 0]]}]}, indent=None)
    write("Animations/Logo/narHide.json", {"name": "narHide", "length": 0.5, "wrapMode": "Once", "curves": [
        {"path": "", "property": "localScale.x", "keys": [[0, 1], [0.5, 0]]},
        {"path": "", "property": "localScale.y", "keys": [[0, 1], [0.5, 0]]}]}, indent=None)
    write("Animations/Logo/sakrij.json", {"name": "sakrij", "length": 0.6, "wrapMode": "Once", "curves": [
        {"path": "", "property": "localPosition.y", "keys": [[0, 0], [0.15, -0.4], [0.6, 11]]}]}, indent=None)


# --- the first scene ---------------------------------------------------------------


def logo():
    centre = (0, 0.7)
    angles = [90, 38, 142, -14, 194, 300, 240]
    lines = []
    for i, a in enumerate(angles, 1):
        r = math.radians(a)
        lines.append({"name": "Smer%d" % i,
                      "position": [centre[0] + 1.05 * math.cos(r), centre[1] + 1.05 * math.sin(r), -0.02],
                      "rotation": [0, 0, a],
                      "children": [{"name": "Linija%d" % i, "rotation": [-90, 0, 0], "scale": [0, 0, 1],
                                    "components": [{"type": "MeshFilter", "mesh": "Meshes/Logo/Linija"},
                                                   {"type": "MeshRenderer", "sortingOrder": 45,
                                                    "material": {"shader": "Unlit/Transparent",
                                                                 "mainTexture": "Sprites/Logo/Linija"}}]}]})
    anim = lambda clip: {"type": "Animation", "clips": ["Animations/Logo/" + clip], "playAutomatically": False}
    cover = quad("Prekriveno", (0, 0, -0.05), (5.9, 10.4), 43, "Sprites/Logo/Prekriveno", active=False,
                 extra=[anim("sakrij")], children=[
                     {"name": "Linije", "active": False, "children": lines},
                     quad("Zvezdica1", (-1.5, 2.2, -0.03), (0.5, 0.5), 46, "Sprites/Logo/Zvezdica", active=False),
                     quad("Zvezdica2", (1.55, -0.5, -0.03), (0.36, 0.36), 46, "Sprites/Logo/Zvezdica",
                          active=False)])
    show = {"name": "TumbrixAnimacija", "position": [0, 0, 0], "children": [
        quad("NarandzastaPoz", (0, 0, 0), (5.9, 10.4), 40, "Sprites/Logo/Narandzasta", extra=[anim("narHide")]),
        quad("BelaPozadina", (0, 0, -0.01), (5.9, 10.4), 41, colour=WHITE, active=False),
        quad("Finalna", (0, -0.9, -0.02), (4.6, 3.0), 42, "Sprites/Logo/Finalna", active=False),
        cover,
        quad("Kockica", (centre[0], centre[1], -0.1), (1.6, 1.8), 47, "Sprites/Logo/Kockica",
             extra=[anim("Kockica")], children=None) | {"scale": [0, 0, 1]},
        sound("Klip1", "Sounds/logo_shimmer"), sound("Klip2", "Sounds/logo_chime")]}
    p = "Logo/TumbrixAnimacija/"
    c = "Logo/TumbrixAnimacija/Prekriveno/"
    comp = {"type": "LogoTumbrix", "Klip1": p + "Klip1", "Klip2": p + "Klip2", "Finalna": p + "Finalna",
            "NarandzastaPoz": p + "NarandzastaPoz", "BelaPozadina": p + "BelaPozadina", "Kockica": p + "Kockica",
            "Prekriveno": p + "Prekriveno", "zvezdica1": c + "Zvezdica1", "zvezdica2": c + "Zvezdica2",
            "Linije": c + "Linije", "tumbrixAnimacijaGame": "Logo/TumbrixAnimacija", "godineIPolEkran": "GodineEkran"}
    for i in range(1, 8):
        comp["Linija%d" % i] = c + "Linije/Smer%d/Linija%d" % (i, i)
    return {"name": "Logo", "position": [0, 0, -1], "components": [comp], "children": [show]}


def year_list():
    """The year list: a canvas over the card's well. Position i puts the
    content at height 75 i and the label of 2019 - i in the centre row,
    which is at the screen's centre (world height 0)."""
    rows = [{"name": "Razmak", "components": [{"type": "RectTransform", "anchorMin": [0.5, 0.970588],
                                                 "anchorMax": [0.5, 0.970588], "sizeDelta": [300, 150],
                                                 "anchoredPosition": [0, 112.5]}]}]
    for k in range(1, 82):
        rows.append({"name": "Godina%d" % k, "components": [
            {"type": "RectTransform", "anchorMin": [0.5, 0.970588], "anchorMax": [0.5, 0.970588],
             "sizeDelta": [300, 75], "anchoredPosition": [0, -75 * (k - 1)]},
            {"type": "PozicijaGodine"}],
            "children": [{"name": "Tekst", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                {"type": "Text", "text": "", "font": "Fonts/Decorative", "fontSize": 50, "alignment": 4,
                 "color": [0.35, 0.23, 0.14, 1], "raycastTarget": False}]}]})
    content = {"name": "Content", "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.970588],
         "sizeDelta": [300, 6375], "anchoredPosition": [0, 1575]},
        {"type": "SliderZvuk", "dugme": "GodineEkran/ZvukTik"},
        {"type": "PodesiGodine"}], "children": rows}
    view = {"name": "Lista", "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [360, 375]},
        {"type": "Image", "color": [1, 1, 1, 0.01]},
        {"type": "RectMask2D"},
        {"type": "ScrollRect", "content": "GodineEkran/ListaGodina/Lista/Content", "horizontal": False,
         "movementType": 2, "decelerationRate": 0.2},
        {"type": "SnapujSlider", "content": "GodineEkran/ListaGodina/Lista/Content"},
        {"type": "EventTrigger",
         "beginDrag": [{"target": "GodineEkran/ListaGodina/Lista", "component": "SnapujSlider",
                        "method": "PoceoDrag"}],
         "endDrag": [{"target": "GodineEkran/ListaGodina/Lista", "component": "SnapujSlider",
                      "method": "ZavrshioDrag"}]}], "children": [content]}
    return {"name": "ListaGodina", "components": [
        {"type": "RectTransform"},
        {"type": "Canvas", "renderMode": 1, "worldCamera": "SplashKamera", "planeDistance": 9, "sortingOrder": 35},
        {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [720, 1280]}], "children": [view]}


def birth_year_screen():
    g = "GodineEkran/"
    pol = {"name": "Pol", "position": [0, -4.494, -0.2], "children": [
        quad("ToggleStaza", (0, 1.744, 0), (2.1, 0.56), 36, "Sprites/Godine/ToggleStaza"),
        quad("TogglePol", (0, 1.744, -0.05), (0.62, 0.62), 38, "Sprites/Godine/ToggleKnob",
             extra=[{"type": "BoxCollider", "size": [0.8, 0.8, 0.2]}], children=[
                 quad("AktivanNeutralni", (0, 0, -0.01), (0.38, 0.38), 39, "Sprites/Godine/Neutralni"),
                 quad("AktivanMuski", (0, 0, -0.01), (0.38, 0.38), 39, "Sprites/Godine/Muski", active=False),
                 quad("AktivanZenski", (0, 0, -0.01), (0.38, 0.38), 39, "Sprites/Godine/Zenski", active=False)]),
        text("MuskiTekst", (-1.68, 1.744, -0.05), 0.13, 37, BROWN, 0.95, 0.45),
        text("ZenskiTekst", (1.68, 1.744, -0.05), 0.13, 37, BROWN, 0.95, 0.45)]}
    kids = [
        quad("Pozadina", (0, 0, 0.3), (5.8, 10.3), 30, "Sprites/Godine/Pozadina"),
        quad("Kartica", (0, -0.1, 0.2), (5.0, 8.0), 31, "Sprites/Godine/Kartica"),
        text("Naslov", (0, 3.28, 0), 0.2, 33, WHITE, 3.9, 0.75),
        text("Uputstvo", (0, 2.42, 0), 0.12, 33, BROWN, 4.3, 0.42),
        year_list(),
        button("StrelicaGoreDugme", (0, 1.95, -0.1), (0.8, 0.56), 34, "Sprites/Godine/StrelicaGore"),
        button("StrelicaDoleDugme", (0, -1.95, -0.1), (0.8, 0.56), 34, "Sprites/Godine/StrelicaDole"),
        pol,
        button("OkDugme", (0, -3.5, -0.1), (2.4, 0.8), 34, "Sprites/Godine/OkDugme",
               children=[text("Tekst", (0, 0.03, -0.05), 0.17, 35, WHITE, 2.0, 0.5)]),
        button("xDugme", (2.18, 3.66, -0.1), (0.62, 0.62), 34, "Sprites/Godine/xDugme"),
        {"name": "PrivacyPolicyDugme", "position": [0, -4.52, -0.1],
         "components": [{"type": "BoxCollider", "size": [3.0, 0.45, 0.2]}],
         "children": [text("Tekst", (0, 0, 0), 0.1, 33, [0.55, 0.35, 0.2, 1], 3.0, 0.36)]},
        sound("ZvukKlik", "Sounds/click", 0.7),
        sound("ZvukTik", "Sounds/year_tick", 0.6)]
    texts = [("title", "Naslov", 880), ("what to do", "Uputstvo", 881), ("boy", "Pol/MuskiTekst", 882),
             ("girl", "Pol/ZenskiTekst", 883), ("OK", "OkDugme/Tekst", 884),
             ("privacy policy", "PrivacyPolicyDugme/Tekst", 885)]
    return {"name": "GodineEkran", "active": False, "position": [0, 0, -0.5], "components": [
        {"type": "GodineEkran", "HudCamera": "SplashKamera", "dugme": g + "ZvukKlik",
         "loaderGame": "LoaderPreUlazneReklame", "slider": g + "ListaGodina/Lista",
         "aktivanNeutralniPol": g + "Pol/TogglePol/AktivanNeutralni",
         "aktivanMuskiPolGame": g + "Pol/TogglePol/AktivanMuski",
         "aktivanZenskiPolGame": g + "Pol/TogglePol/AktivanZenski", "toggleGame": g + "Pol/TogglePol"},
        {"type": "xmlParser", "texts": [{"description": d, "textTransform": g + p, "xmlIndex": i}
                                        for d, p, i in texts]}], "children": kids}


def comic():
    pages = []
    for n in (1, 2, 3):
        pages.append({"name": "Strana%d" % n, "position": [0, 0, -0.1 * n], "components": [
            {"type": "SkinnedMeshRenderer", "mesh": "Meshes/Intro/Strana", "sortingOrder": 70 - 4 * n,
             "material": {"shader": "Unlit/Transparent", "mainTexture": "Sprites/Intro/Strana%d" % n}}],
            "children": [quad("Natpis", (0, -3.72, -0.02), (5.0, 1.5), 71 - 4 * n,
                              colour=[1, 0.97, 0.92, 0.93], extra=[{"type": "NatpisStrane"}],
                              children=[text("Tekst", (0, 0, -0.01), 0.15, 72 - 4 * n, BROWN, 4.5, 1.25)])]})
    i = "Intro/"
    return {"name": "Intro", "active": False, "position": [0, 0, -2], "components": [
        {"type": "Intro", "straniceSaBS": [i + "Strane/Strana%d" % n for n in (1, 2, 3)],
         "tapToContinueText": i + "TapToContinue", "okretanjeLista": i + "ZvukStrane", "cam": "SplashKamera"},
        {"type": "xmlParser", "texts": [
            {"description": "page %d" % n, "textTransform": i + "Strane/Strana%d/Natpis/Tekst" % n,
             "xmlIndex": 885 + n} for n in (1, 2, 3)] + [
            {"description": "skip", "textTransform": i + "SkipDugme/Tekst", "xmlIndex": 890},
            {"description": "tap to continue", "textTransform": i + "TapToContinue", "xmlIndex": 889}]}],
        "children": [
            {"name": "Strane", "active": False, "children": pages},
            button("SkipDugme", (1.9, 4.35, -1), (1.5, 0.6), 80, "Sprites/Godine/OkDugme", active=False,
                   children=[text("Tekst", (0, 0.03, -0.05), 0.12, 81, WHITE, 1.3, 0.42)]),
            text("TapToContinue", (0, -4.6, -1), 0.12, 80, WHITE, 4.5, 0.4, active=False),
            sound("ZvukStrane", "Sounds/page_turn", 0.8)]}


def first_scene():
    path = os.path.join(SCENES, "0.PrvaScena.json")
    doc = json.load(open(path, encoding="utf-8"))
    mine = {"Logo", "GodineEkran", "LoaderPreUlazneReklame", "Intro", "IntroStandIn", "Splash"}
    kept = [o for o in doc["objects"] if o["name"] not in mine]
    at = next(i for i, o in enumerate(kept) if o["name"] == "SplashKamera") + 1
    new = [logo(), birth_year_screen(),
           {"name": "LoaderPreUlazneReklame", "active": False,
            "components": [{"type": "LoaderPreUlazneReklame", "intro": "Intro"}]},
           comic()]
    doc["objects"] = kept[:at] + new + kept[at:]
    write("scenes/0.PrvaScena.json", doc)


# --- the in-between scene and the tutorial's stand-in -----------------------------------


def rect(**kw):
    return dict({"type": "RectTransform"}, **kw)


def between_scene():
    bar = lambda name, sprite: {"name": name, "components": [
        rect(anchorMin=[0.816667, 0.12], anchorMax=[0.816667, 0.12], sizeDelta=[0, 26], anchoredPosition=[-360, 0]),
        {"type": "Image", "sprite": sprite, "raycastTarget": False}]}
    doc = {"name": "1.MedjuScena", "objects": [
        {"name": "KontrolaZvuka",
         "components": [{"type": "KontrolaZvuka", "sviZvuci": [{"ime_animacije": "Klik",
                                                                "clip": "KontrolaZvuka/0.Klik"}]}],
         "children": [{"name": "0.Klik", "components": [{"type": "AudioSource", "clip": "Sounds/click",
                                                         "volume": 0.7}]}]},
        {"name": "SplashKamera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "orthographic": True, "orthographicSize": 5, "clearFlags": 2,
                         "backgroundColor": [0.98, 0.86, 0.72, 1]}]},
        {"name": "MedjuScenaLoader", "components": [
            rect(), {"type": "Canvas"}, {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [720, 1280]},
            {"type": "MedjuScenaLoader", "loaderBar": "MedjuScenaLoader/Bar",
             "loaderBarLazni": "MedjuScenaLoader/BarLazni"},
            {"type": "xmlParserUIText", "texts": [{"description": "loading", "textTransform":
                                                   "MedjuScenaLoader/Ucitavanje", "xmlIndex": 892}]}],
         "children": [
             {"name": "splash 1", "components": [rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                                                  {"type": "Image", "sprite": "Splash/1", "raycastTarget": False}]},
             {"name": "Logo", "components": [rect(anchorMin=[0.5, 0.82], anchorMax=[0.5, 0.82],
                                                  sizeDelta=[560, 300]),
                                             {"type": "Image", "raycastTarget": False}, {"type": "LokalizovanLogo"}]},
             {"name": "Okvir", "components": [rect(anchorMin=[0.5, 0.12], anchorMax=[0.5, 0.12],
                                                   sizeDelta=[300, 40]),
                                              {"type": "Image", "sprite": "Sprites/Loader/Okvir",
                                               "raycastTarget": False}]},
             bar("BarLazni", "Sprites/Loader/BarLazni"),
             bar("Bar", "Sprites/Loader/Bar"),
             {"name": "Ucitavanje", "components": [
                 rect(anchorMin=[0.5, 0.12], anchorMax=[0.5, 0.12], sizeDelta=[600, 60], anchoredPosition=[0, 52]),
                 {"type": "Text", "text": "", "font": "Fonts/Decorative", "fontSize": 40, "alignment": 4,
                  "color": [0.88, 0.48, 0.16, 1], "raycastTarget": False, "resizeTextForBestFit": True,
                  "resizeTextMaxSize": 40, "resizeTextMinSize": 16},
                 {"type": "Outline", "effectColor": [1, 1, 1, 0.9], "effectDistance": [2, -2]}]}]}]}
    write("scenes/1.MedjuScena.json", doc)


if __name__ == "__main__":
    os.makedirs(os.path.join(ROOT, "Meshes", "Intro"), exist_ok=True)
    os.makedirs(os.path.join(ROOT, "Meshes", "Logo"), exist_ok=True)
    page_mesh()
    line_mesh()
    clips()
    first_scene()
    between_scene()
