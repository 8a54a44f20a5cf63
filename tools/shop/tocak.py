#!/usr/bin/python3
"""Writes the wheel of fortune and the special shop:

  assets/scenes/main/TocakSreceEkran.json   full screen 13 of the main scene
  assets/scenes/shop/PosebanShop.json       the special shop, its wheel and its
                                            reward dialog, one part that the
                                            scenes without the main navigator
                                            include (with its own camera)
  assets/Animators/TocakSrece.json          the wheel's turning state machine
  assets/Animations/TocakSrece/*.json       the turning clip (a tick event at
                                            every field) and the light clips

Rerun after changing a layout; the pictures come from tools/pictures/shop.py."""
import json
import math
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scena"))
from izlaz import izlaz  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scena  # noqa: E402
from scena import INK, WHITE, button, obj, text  # noqa: E402

ROOT = scena.ROOT
T = "Sprites/Tocak/"
TURN = 4.0        # seconds of one turn at playback speed 1
BULBS = 9
# The scene's speed values: the driven speed reaches its top within about
# half a second and the slowing after Stop lasts about three.
BRZINA, UBRZANJE = 1.0, 16.7


def sprite(name, picture, pos, order, scale=1.0, active=True):
    return obj(name, pos, [{"type": "SpriteRenderer", "sprite": picture, "sortingOrder": order}], active=active,
               scale=scale if scale != 1.0 else None)


def field(k, path):
    # Field k covers wheel angles [45 k, 45 k + 45): it sits that far
    # clockwise from the top, so it is under the pointer at those angles.
    a = 45 * k + 22.5
    r = 1.45
    pos = (r * math.sin(math.radians(a)), r * math.cos(math.radians(a)), -0.01)
    o = obj("Polje%d" % k, pos, [{"type": "PodesavanjePoljaNaTocku",
                                  "nagradeKoini": f"{path}/Polje{k}/Koini/Tekst",
                                  "nagradeDijamanti": f"{path}/Polje{k}/Dijamanti/Tekst"}], children=[
        obj("Koini", children=[sprite("Slika", "Sprites/Shop/Novcic", (0, 0.3, 0), 6, 0.8),
                               text("Tekst", (0, -0.12, -0.01), 0.2, 0.7, 0.3, 7, INK)]),
        obj("Dijamanti", active=False, children=[sprite("Slika", "Sprites/Shop/Dijamant", (0, 0.3, 0), 6, 0.8),
                                                 text("Tekst", (0, -0.12, -0.01), 0.2, 0.7, 0.3, 7, INK)])])
    o["rotation"] = [0, 0, -a]
    return o


def lights(name, y):
    xs = [-2.4 + 4.8 * i / (BULBS - 1) for i in range(BULBS)]
    return obj(name, (0, y, -0.05), [{"type": "Animation", "clip": "Animations/TocakSrece/LampiceTocakSeNeOkrece",
                                      "clips": ["Animations/TocakSrece/" + c for c in (
                                          "LampiceTocakSeOkrece", "LampiceKadTrebaKolektuje",
                                          "LampiceKadTrebaKolektuje2")]}],
               [sprite("L%d" % i, T + "Lampica", (x, 0, 0), 9) for i, x in enumerate(xs)])


def wide(name, picture, y, label, order=20, collider=True):
    children = [sprite("Slika", T + picture, (0, 0, 0.01), order),
                text("Tekst", (0, 0, -0.02), 0.24, 2.7, 0.55, order + 2, WHITE)]
    if collider:
        return button(name, (0, y, 0), 3.2, 0.9, children)
    return obj(name, (0, y, 0), children=children)


def spin_again(path):
    # The caption and its video icon on an overlay canvas over the button,
    # kept centred together by CentrirajSpinAgainDugme (128 canvas units a
    # scene unit at the 720 x 1280 reference).
    y = round(-4.2 * 128)
    return obj("Natpis", components=[
        {"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 25},
        {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [720, 1280]},
        {"type": "CentrirajSpinAgainDugme", "spinAgainText": f"{path}/Natpis/Tekst",
         "videoIcon": f"{path}/Natpis/Ikonica"},
        {"type": "xmlParserUIText", "texts": [{"textTransform": f"{path}/Natpis/Tekst", "xmlIndex": 1006}]}],
        children=[
        obj("Tekst", components=[
            {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
             "anchoredPosition": [0, y], "sizeDelta": [300, 70]},
            {"type": "Text", "text": "", "font": "Fonts/Standard", "fontSize": 34, "alignment": 4,
             "resizeTextForBestFit": True, "resizeTextMinSize": 16, "resizeTextMaxSize": 34,
             "color": [1, 1, 1, 1], "raycastTarget": False}]),
        obj("Ikonica", components=[
            {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
             "anchoredPosition": [0, y], "sizeDelta": [48, 48]},
            {"type": "Image", "sprite": T + "Ikonica", "raycastTarget": False}])])


def wheel(path, screen, prize_cls, spin_cls, cam, extra=None):
    pivot = f"{path}/Tocak"
    states = f"{path}/Dugmici"
    comp = {"type": prize_cls, "polja": [f"{pivot}/Polje{k}" for k in range(8)],
            "holderNagrada": [f"{path}/Nagrade/Koini", f"{path}/Nagrade/Dijamanti"],
            "nagrade": f"{path}/Nagrade", "nagradJackPot": f"{path}/JackPot", "tocak": pivot,
            "sviDugmici": [f"{states}/Stanje{i}" for i in range(5)], "pivotTocak": pivot}
    comp.update(extra or {})
    spin = {"type": spin_cls, "HudCamera": cam, "animTocka": pivot, "tocak": path, "brzina": BRZINA,
            "ubrzanje": UBRZANJE, "strelica": f"{path}/Strelica", "lampiceGore": f"{path}/LampiceGore",
            "lampiceDole": f"{path}/LampiceDole"}
    texts = [("title", f"{path}/Naslov", 421), ("stop", f"{states}/Stanje0/StopDugme/Tekst", 1004),
             ("stopped", f"{states}/Stanje1/Stop/Tekst", 1004),
             ("collect", f"{states}/Stanje2/CollectDugme/Tekst", 1005),
             ("leave", f"{states}/Stanje4/CloseDugmeVelika/Tekst", 1007),
             ("prize", f"{path}/Nagrade/Naslov", 1008)]
    prize = lambda name, icon, active: obj(name, (0, -0.25, -0.01), children=[  # noqa: E731
        sprite("Ikonica", "Sprites/Shop/" + icon, (-0.45, 0, 0), 23, 1.1),
        text("Tekst", (0.05, 0, -0.01), 0.3, 1.4, 0.55, 24, INK, anchor=3, alignment=0)], active=active)
    return obj(screen, active=False, components=[
        comp,
        {"type": "MeshFilter", "mesh": {"shape": "quad", "size": [5.6, 10]}},
        {"type": "MeshRenderer", "material": {"color": [0.99, 0.86, 0.72, 1]}},
        {"type": "xmlParser", "texts": [{"description": d, "textTransform": t, "xmlIndex": i} for d, t, i in texts]}],
        children=[
        sprite("Pozadina", "Sprites/Shop/Pozadina", (0, 0, 0.3), 1),
        text("Naslov", (-0.25, 3.95, 0), 0.3, 3.4, 0.6, 5, WHITE),
        button("CloseDugme", (2.35, 3.95, -0.2), 0.7, 0.7, [sprite("Slika", "Sprites/Shop/Zatvori", (0, 0, 0), 10)]),
        lights("LampiceGore", 3.2),
        obj("Tocak", (0, 0.6, 0), [spin, {"type": "Animator", "controller": "Animators/TocakSrece"},
                                   {"type": "SpriteRenderer", "sprite": T + "Tocak", "sortingOrder": 5}],
            [field(k, pivot) for k in range(8)]),
        sprite("Obod", T + "Obod", (0, 0.6, -0.05), 8),
        sprite("Strelica", T + "Strelica", (0, 2.95, -0.1), 9),
        lights("LampiceDole", -2.0),
        obj("Nagrade", (0, 0.6, -0.3), active=False, children=[
            sprite("Slika", T + "Nagrada", (0, 0, 0.01), 21),
            text("Naslov", (0, 0.4, -0.01), 0.2, 3.2, 0.4, 24, INK),
            prize("Koini", "Novcic", True), prize("Dijamanti", "Dijamant", False)]),
        obj("JackPot", active=False),
        obj("Dugmici", (0, 0, -0.2), children=[
            obj("Stanje0", children=[obj("StopDugme", (0, -4.2, 0), [
                {"type": "BoxCollider", "size": [3.2, 0.9, 0.2]}, {"type": "Animator", "controller": "Animators/Button"},
                {"type": "AktivirajRukuNaStopDugme", "ruka": f"{states}/Stanje0/StopDugme/Ruka"}], [
                sprite("Slika", T + "DugmeStop", (0, 0, 0.01), 20),
                text("Tekst", (0, 0, -0.02), 0.26, 2.7, 0.55, 22, WHITE),
                sprite("Ruka", T + "Ruka", (1.1, -0.45, -0.05), 26, active=False)])]),
            obj("Stanje1", active=False, children=[wide("Stop", "DugmeStop", -4.2, 1004, collider=False)]),
            obj("Stanje2", active=False, children=[wide("CollectDugme", "Dugme", -4.2, 1005)]),
            obj("Stanje3", active=False, children=[
                button("WatchDugme", (0, -4.2, 0), 3.2, 0.9, [sprite("Slika", T + "DugmeVideo", (0, 0, 0.01), 20)]),
                spin_again(f"{states}/Stanje3")]),
            obj("Stanje4", active=False, children=[wide("CloseDugmeVelika", "Dugme", -4.2, 1007)])]),
    ])


def clip(name, length, wrap, curves, events=()):
    c = {"name": name, "length": length, "wrapMode": wrap, "curves": curves}
    if events:
        c["events"] = list(events)
    return c


def bulbs(length, on):
    # on(i, t) -> scale of bulb i at time t; sampled at eight points a cycle.
    curves = []
    for i in range(BULBS):
        keys = [[round(length * j / 8, 4), round(on(i, j / 8), 3)] for j in range(9)]
        curves += [{"path": "L%d" % i, "property": p, "keys": keys} for p in ("localScale.x", "localScale.y")]
    return curves


def animations():
    folder = os.path.join(ROOT, "assets", "Animations", "TocakSrece")
    os.makedirs(folder, exist_ok=True)
    steps = 16
    turn = clip("Okretanje", TURN, "Loop", [{"path": "", "property": "localEulerAngles.z", "keys": [
        [round(TURN * j / steps, 4), round(-360 * j / steps, 3)] for j in range(steps + 1)]}],
        [{"time": round(TURN * k / 8, 4), "method": "ZvukZaPokazivac"} for k in range(8)])
    clips = {
        "Okretanje": turn,
        # Running lights while the wheel turns, a slow breath while it rests,
        # and two blinking patterns (upper and lower strip) for the prize.
        "LampiceTocakSeOkrece": clip("LampiceTocakSeOkrece", 0.4, "Loop", bulbs(
            0.4, lambda i, t: 1.15 if (i + int(t * 8) // 2) % 3 == 0 else 0.8)),
        "LampiceTocakSeNeOkrece": clip("LampiceTocakSeNeOkrece", 1.6, "Loop", bulbs(
            1.6, lambda i, t: 0.9 + 0.15 * math.sin(2 * math.pi * (t + i / BULBS)))),
        "LampiceKadTrebaKolektuje": clip("LampiceKadTrebaKolektuje", 0.5, "Loop", bulbs(
            0.5, lambda i, t: 1.2 if (i % 2 == 0) == (t < 0.5) else 0.75)),
        "LampiceKadTrebaKolektuje2": clip("LampiceKadTrebaKolektuje2", 0.5, "Loop", bulbs(
            0.5, lambda i, t: 1.2 if (i % 2 == 1) == (t < 0.5) else 0.75)),
    }
    for name, c in clips.items():
        with open(izlaz(os.path.join(folder, name + ".json")), "w", encoding="utf-8") as f:
            json.dump(c, f, ensure_ascii=False)
            f.write("\n")
    animator = {
        "parameters": [{"name": "pokreniTocak", "type": "bool", "default": False}],
        "defaultState": "Miruje",
        "states": [{"name": "Miruje", "length": 1, "loop": True},
                   {"name": "Okrece", "length": TURN, "loop": True, "clip": "Animations/TocakSrece/Okretanje"}],
        "transitions": [
            {"from": "Miruje", "to": "Okrece", "conditions": [{"parameter": "pokreniTocak", "mode": "True"}]},
            {"from": "Okrece", "to": "Miruje", "conditions": [{"parameter": "pokreniTocak", "mode": "False"}]}]}
    with open(izlaz(os.path.join(ROOT, "assets", "Animators", "TocakSrece.json")), "w", encoding="utf-8") as f:
        json.dump(animator, f, ensure_ascii=False, indent=1)
        f.write("\n")


def special():
    # The special shop, its wheel and its reward dialog under one root with
    # its own interface camera; a scene includes it as a root object.
    root = "PosebanShop"
    cam = f"{root}/HudCamera"
    shop = scena.shop(f"{root}/shopZaKoineIDijamante", "shopZaKoineIDijamante", "ShopZaCoinsPosebanEkran", cam,
                      special=True, extra={"kontrolaProtokaZaShop": root})
    dialog = f"{root}/RewardDijalog"
    reward = obj("RewardDijalog", (0, 0, -1.0), active=False, components=[
        {"type": "RewardDijalogControllerZaShop", "HudCamera": cam, "kontrolaProtokaZaShop": root,
         "icoCoin": f"{dialog}/Koin", "icoDiam": f"{dialog}/Dijamant"},
        {"type": "xmlParser", "texts": [
            {"description": "caption", "textTransform": f"{dialog}/Naslov", "xmlIndex": 1009},
            {"description": "button", "textTransform": f"{dialog}/OKDugme/Tekst", "xmlIndex": 1010}]}], children=[
        obj("Zastor", (0, 0, 0.05), [{"type": "BoxCollider", "size": [6, 10.5, 0.1]},
                                      {"type": "MeshFilter", "mesh": {"shape": "quad", "size": [6, 10.5]}},
                                      {"type": "MeshRenderer", "material": {
                                          "shader": "Unlit/Transparent", "color": [0.1, 0.08, 0.12, 0.6]},
                                       "sortingOrder": 40}]),
        sprite("Kartica", "Sprites/Shop/Kartica", (0, 0.2, 0), 41, 1.8),
        text("Naslov", (0, 1.35, -0.01), 0.24, 3.8, 0.5, 43, INK),
        sprite("Koin", "Sprites/Shop/Novcic", (-0.7, 0.35, -0.01), 43, 1.6),
        sprite("Dijamant", "Sprites/Shop/Dijamant", (-0.7, 0.35, -0.01), 43, 1.6, active=False),
        text("Iznos", (-0.2, 0.35, -0.01), 0.34, 2.0, 0.6, 43, INK, anchor=3, alignment=0),
        button("OKDugme", (0, -0.75, -0.05), 3.2, 0.9, [sprite("Slika", T + "Dugme", (0, 0, 0.01), 44),
                                                        text("Tekst", (0, 0, -0.02), 0.24, 2.7, 0.55, 46, WHITE)])])
    wheel_dialog = wheel(f"{root}/13.TocakSreceEkran", "13.TocakSreceEkran", "tocakSrecePosebanShop",
                         "wheeloffortunePosebanShop", cam, {"kontrolaProtokaZaShop": root})
    wheel_dialog["position"] = [0, 0, -0.8]
    return obj(root, (3000, 0, 0), [
        {"type": "KontrolaProtokaKrozEkraneZaShop", "rewardDijalog": dialog, "rewardText": f"{dialog}/Iznos",
         "wheelDijalog": f"{root}/13.TocakSreceEkran", "shopEkran": f"{root}/shopZaKoineIDijamante"}], [
        obj("HudCamera", (0, 0, -10), [{"type": "Camera", "orthographic": True, "orthographicSize": 5, "depth": 2,
                                        "clearFlags": 3}]),
        shop, wheel_dialog, reward])


def write(rel, o):
    path = os.path.join(ROOT, "assets", "scenes", rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(izlaz(path), "w", encoding="utf-8") as f:
        json.dump(o, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    animations()
    main = wheel("FullScreenEkrani/13.TocakSreceEkran", "13.TocakSreceEkran", "tocakSrece", "wheeloffortune",
                 scena.CAM, {"kotrolaProtoka": "KontrolaProtoka", "kontrolaNovcica": "Balances"})
    main["position"] = [0, 0, -0.3]
    write("main/TocakSreceEkran", main)
    write("shop/PosebanShop", special())
    # The fixture scene of the special shop's tests: the part with a balance.
    write("shop/PosebanShopProba", {"name": "PosebanShopProba", "objects": [
        {"name": "Novac", "components": [{"type": "CoinsKontroler"}]}, {"template": "scenes/shop/PosebanShop"}]})
