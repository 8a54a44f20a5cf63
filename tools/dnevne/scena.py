#!/usr/bin/env python3
"""Writes the daily-reward screen (full screen 10 of the main scene) and its
card:

  assets/scenes/main/DnevneNagrade.json   the screen: the title ribbon, the
                                          strip of the thirty days (five to a
                                          page of 260 strip units), the day's
                                          chest in its three looks, the card
                                          stack with its count, the claim
                                          button with the hand, and the
                                          come-back-tomorrow button
  assets/Karte/CardsWrap.json             one reward card: coin, diamond,
                                          sticker pack or one of the six
                                          wardrobe sets, and the amount
  assets/Animators/Kovceg.json, Karta.json, Ruka.json, Strelica.json
  assets/Animations/DnevneNagrade/*.json  the chest opening and bouncing, the
                                          card coming and going, the hand's
                                          nod, the arrow's blink

Pictures come from tools/pictures/dnevne.py. Rerun after changing a layout;
the files are committed."""
import json
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scena"))
from izlaz import izlaz  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
SP = "Sprites/DnevneNagrade/"
SCREEN = "FullScreenEkrani/DnevneNagradeEkran"
INK = [0.42, 0.22, 0.08, 1]
WHITE = [1, 1, 1, 1]
DAYS = 30
PITCH = 52        # strip units between two days; five make the 260 of a page
STRIP_SCALE = 0.02


def obj(name, pos=None, components=None, children=None, active=True, scale=None):
    o = {"name": name}
    if not active:
        o["active"] = False
    if pos:
        o["position"] = pos
    if scale:
        o["scale"] = scale
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def sprite(name, pos, picture, order, active=True, extra=()):
    path = picture if picture.startswith("Sprites/") else SP + picture
    return obj(name, pos, [{"type": "SpriteRenderer", "sprite": path, "sortingOrder": order}] + list(extra),
               active=active)


def text(name, pos, size, order, width, height, color=INK, value=""):
    return obj(name, pos, [{"type": "TextMesh", "text": value, "characterSize": size, "anchor": 4, "alignment": 1,
                            "color": color, "sortingOrder": order, "maxWidth": width, "maxHeight": height}])


def button(name, pos, w, h, picture, order, children=None):
    o = sprite(name, pos, picture, order, extra=[{"type": "BoxCollider", "size": [w, h, 0.2]},
                                                 {"type": "Animator", "controller": "Animators/Button"}])
    if children:
        o["children"] = children
    return o


def day(i):
    # Children by index, as the day buttons read them: 0 today, 1 another
    # day, 2 the label, 3 taken.
    # Only the page the strip is at shows: the first until the screen opens.
    return obj("Dan" + str(i + 1), [PITCH * i - 2 * PITCH, 0, 0], [{"type": "DugmeZadatak"}], scale=[50, 50, 1],
               active=i < 5,
               children=[sprite("Danas", [0, 0, 0], "DanDanas", 10, active=False),
                         sprite("DrugiDan", [0, 0, 0], "DanDrugi", 10),
                         text("Tekst", [0, 0.4, -0.02], 0.13, 12, 0.8, 0.3, value="Day " + str(i + 1)),
                         sprite("Uzet", [0, 0, 0], "DanUzet", 10, active=False)])


def chest(n):
    return obj("Kovceg" + str(n), active=n == 0, children=[
        obj("Anim", components=[{"type": "Animator", "controller": "Animators/Kovceg"}], children=[
            sprite("Zatvoren", [0, 0, 0], "Kovceg" + str(n) + "Zatvoren", 6),
            obj("Otvoren", [0, 0, 0], [{"type": "SpriteRenderer", "sprite": SP + "Kovceg" + str(n) + "Otvoren",
                                        "sortingOrder": 6}], scale=[0, 0, 1])])])


def screen():
    labels = [{"description": "title", "textTransform": SCREEN + "/Naslov", "xmlIndex": 419},
              {"description": "claim button", "textTransform": SCREEN + "/ClaimDugme/Tekst", "xmlIndex": 650},
              {"description": "come back tomorrow", "textTransform": SCREEN + "/ComeBackTommorow/Tekst",
               "xmlIndex": 651}]
    controller = {
        "type": "DialyRewardEkran", "HudCamera": "Kamere/HudCamera", "kontrolaProtoka": "KontrolaProtoka",
        "rectScroll": SCREEN + "/Dani/Sadrzaj", "kontroladnevnihnagrada": "DnevneNagrade",
        "brojKarata": [SCREEN + "/Gomila/Broj/Tekst"], "holderKartoniKarte": [SCREEN + "/Gomila"],
        "ComeBackTomorow": SCREEN + "/ComeBackTommorow", "rukaHolder": SCREEN + "/Ruka",
        "strelicaAnim": SCREEN + "/ComeBackTommorow/Strelica", "animatorHolder": SCREEN + "/Kovcezi",
        "holderKarte": SCREEN + "/HolderKarte"}
    return obj("DnevneNagradeEkran", active=False,
               components=[controller, {"type": "SpriteRenderer", "sprite": SP + "Pozadina", "sortingOrder": 2},
                           {"type": "xmlParser", "texts": labels}],
               children=[
                   sprite("Traka", [0, 3.7, 0], "Traka", 3),
                   text("Naslov", [0, 3.8, -0.02], 0.26, 5, 3.3, 0.6, WHITE),
                   button("CloseDugmeDnevneNagrade", [2.4, 4.05, -0.2], 0.7, 0.7, "Sprites/Misije/Zatvori", 6),
                   obj("Dani", [0, 2.2, -0.1], scale=[STRIP_SCALE, STRIP_SCALE, 1], children=[
                       obj("Sadrzaj", components=[{"type": "LokalizujDane"}], children=[day(i) for i in range(DAYS)])]),
                   obj("Kovcezi", [0, -0.1, -0.1], children=[chest(n) for n in range(3)]),
                   sprite("Gomila", [1.55, -1.55, -0.15], "Gomila", 7, active=False, extra=[]) | {
                       "scale": [0.55, 0.55, 1], "children": [
                           sprite("Broj", [0.75, 1.05, -0.02], "Broj", 8) | {"scale": [1.8, 1.8, 1], "children": [
                               text("Tekst", [0, 0, -0.01], 0.14, 9, 0.4, 0.3, WHITE, "0")]}]},
                   obj("HolderKarte", [0, 0.45, -0.4]),
                   button("ClaimDugme", [0, -2.3, -0.2], 2.6, 0.9, "Claim", 8,
                          [text("Tekst", [0, 0.05, -0.02], 0.22, 9, 2.2, 0.55, WHITE)]),
                   sprite("Ruka", [0.95, -2.8, -0.5], "Ruka", 30, active=False,
                          extra=[{"type": "Animator", "controller": "Animators/Ruka"}]),
                   button("ComeBackTommorow", [0, -4.3, -0.2], 3.8, 0.9, "Sutra", 8,
                          [text("Tekst", [0, 0.05, -0.02], 0.2, 9, 3.0, 0.55, WHITE),
                           sprite("Strelica", [-2.15, 0.05, -0.02], "Strelica", 9,
                                  extra=[{"type": "Animator", "controller": "Animators/Strelica"}])]) | {"active": False},
               ])


def card():
    icons = [sprite("Novcic", [0, 0.3, -0.02], "Novcic", 22, active=False),
             sprite("Dijamant", [0, 0.3, -0.02], "Dijamant", 22, active=False),
             sprite("Kesica", [0, 0.3, -0.02], "Kesica", 22, active=False)]
    items = [sprite("Item" + str(n), [0, 0.1, -0.02], "Item" + str(n), 22, active=False) for n in range(6)]
    body = obj("Telo", components=[{"type": "Animator", "controller": "Animators/Karta"}],
               children=[sprite("Pozadina", [0, 0, 0], "Karta", 20)] + icons + items +
               [text("Dobitak", [0, -0.78, -0.02], 0.24, 23, 1.5, 0.5, INK, "0")])
    base = "CardsWrap/Karta/Okvir/Telo/"
    return obj("CardsWrap", components=[{
        "type": "PodesiKartu", "novcicIco": base + "Novcic", "dijamantIco": base + "Dijamant",
        "ikoniceItemi": [base + "Item" + str(n) for n in range(6)], "dobitak": base + "Dobitak",
        "igrackaIco": base + "Kesica"}], children=[obj("Karta", children=[obj("Okvir", children=[body])])])


def clip(name, length, curves, wrap="Once"):
    return {"name": name, "length": length, "wrapMode": wrap,
            "curves": [{"path": p, "property": prop, "keys": keys} for p, prop, keys in curves]}


def scale_xy(path, keys):
    return [(path, "localScale.x", keys), (path, "localScale.y", keys)]


CLIPS = {
    "Zatvoren": clip("Zatvoren", 1, scale_xy("Zatvoren", [[0, 1], [1, 1]]) + scale_xy("Otvoren", [[0, 0], [1, 0]]) +
                     [("", "localEulerAngles.z", [[0, 0], [1, 0]])], "Loop"),
    "Otvara": clip("Otvara", 0.6, [("", "localEulerAngles.z", [[0, 0], [0.08, 6], [0.16, -6], [0.24, 5], [0.32, 0]])] +
                   scale_xy("Zatvoren", [[0, 1], [0.32, 1], [0.33, 0]]) +
                   scale_xy("Otvoren", [[0, 0], [0.32, 0], [0.33, 0.8], [0.45, 1.12], [0.6, 1]])),
    "Otvoren": clip("Otvoren", 1, scale_xy("Zatvoren", [[0, 0], [1, 0]]) + scale_xy("Otvoren", [[0, 1], [1, 1]]) +
                    [("", "localEulerAngles.z", [[0, 0], [1, 0]])], "Loop"),
    "Ponovo": clip("Ponovo", 0.35, scale_xy("Zatvoren", [[0, 0], [0.35, 0]]) +
                   scale_xy("Otvoren", [[0, 1], [0.15, 1.12], [0.35, 1]])),
    "KartaUlaz": clip("KartaUlaz", 0.25, scale_xy("", [[0, 0.1], [0.18, 1.1], [0.25, 1]])),
    "KartaStoji": clip("KartaStoji", 1, scale_xy("", [[0, 1], [1, 1]]), "Loop"),
    "KartaIzlaz": clip("KartaIzlaz", 0.25, scale_xy("", [[0, 1], [0.25, 0]])),
    "RukaKlima": clip("RukaKlima", 0.8, [("", "localPosition.y", [[0, -2.8], [0.4, -2.65], [0.8, -2.8]])], "Loop"),
    "StrelicaMiruje": clip("StrelicaMiruje", 1, scale_xy("", [[0, 1], [1, 1]]), "Loop"),
    "StrelicaTreperi": clip("StrelicaTreperi", 0.6, [("", "localPosition.x", [[0, -2.15], [0.3, -2.0], [0.6, -2.15]])] +
                            scale_xy("", [[0, 1], [0.3, 1.15], [0.6, 1]]), "Loop"),
}

A = "Animations/DnevneNagrade/"
ANIMATORS = {
    "Kovceg": {
        "parameters": [{"name": "OtvoriKovcegPrviPut", "type": "bool", "default": False},
                       {"name": "PonovoPusti", "type": "trigger"}],
        "defaultState": "Zatvoren",
        "states": [{"name": "Zatvoren", "length": 1, "loop": True, "clip": A + "Zatvoren"},
                   {"name": "Otvara", "clip": A + "Otvara"},
                   {"name": "Otvoren", "length": 1, "loop": True, "clip": A + "Otvoren"},
                   {"name": "Ponovo", "clip": A + "Ponovo"}],
        "transitions": [
            {"from": "Zatvoren", "to": "Otvara", "conditions": [{"parameter": "OtvoriKovcegPrviPut", "mode": "True"}]},
            {"from": "Otvara", "to": "Otvoren", "hasExitTime": True, "exitTime": 1.0},
            {"from": "Otvoren", "to": "Ponovo", "conditions": [{"parameter": "PonovoPusti"}]},
            {"from": "Ponovo", "to": "Otvoren", "hasExitTime": True, "exitTime": 1.0},
            {"from": "Otvoren", "to": "Zatvoren", "conditions": [{"parameter": "OtvoriKovcegPrviPut", "mode": "False"}]},
            {"from": "Ponovo", "to": "Zatvoren", "conditions": [{"parameter": "OtvoriKovcegPrviPut", "mode": "False"}]}]},
    "Karta": {
        "parameters": [{"name": "show", "type": "bool", "default": True}],
        "defaultState": "Ulaz",
        "states": [{"name": "Ulaz", "clip": A + "KartaUlaz"},
                   {"name": "Stoji", "length": 1, "loop": True, "clip": A + "KartaStoji"},
                   {"name": "Izlaz", "clip": A + "KartaIzlaz"}],
        "transitions": [
            {"from": "Ulaz", "to": "Stoji", "hasExitTime": True, "exitTime": 1.0},
            {"from": "Ulaz", "to": "Izlaz", "conditions": [{"parameter": "show", "mode": "False"}]},
            {"from": "Stoji", "to": "Izlaz", "conditions": [{"parameter": "show", "mode": "False"}]}]},
    "Ruka": {"parameters": [], "defaultState": "Klima",
             "states": [{"name": "Klima", "length": 0.8, "loop": True, "clip": A + "RukaKlima"}], "transitions": []},
    "Strelica": {
        "parameters": [{"name": "treperiDugme", "type": "bool", "default": False}],
        "defaultState": "Miruje",
        "states": [{"name": "Miruje", "length": 1, "loop": True, "clip": A + "StrelicaMiruje"},
                   {"name": "Treperi", "length": 0.6, "loop": True, "clip": A + "StrelicaTreperi"}],
        "transitions": [
            {"from": "Miruje", "to": "Treperi", "conditions": [{"parameter": "treperiDugme", "mode": "True"}]},
            {"from": "Treperi", "to": "Miruje", "conditions": [{"parameter": "treperiDugme", "mode": "False"}]}]},
}


def write(path, data):
    full = os.path.join(ASSETS, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(izlaz(full), "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


def write_animations(folder, clips, animators):
    for name, c in clips.items():
        write(folder + name + ".json", c)
    for name, a in animators.items():
        write("Animators/" + name + ".json", a)


def main():
    write("scenes/main/DnevneNagrade.json", screen())
    write("Karte/CardsWrap.json", card())
    write_animations(A, CLIPS, ANIMATORS)


# tools/levelup/scena.py borrows its helpers.
if __name__ == "__main__":
    main()
