#!/usr/bin/env python3
"""Writes the level-up dialog and the reward dialogs of the main scene:

  assets/scenes/main/LevelUp.json                  the object "NoviLevelUp":
                                                   the star that flies in,
                                                   the dialog with the level
                                                   star, the level's coins,
                                                   diamonds and sticker pack,
                                                   three slots for what the
                                                   level unlocks, OK or the
                                                   double-reward video
  assets/scenes/main/Nagrade/RewardDijalog.json    dialog 4: "+" and the
                                                   amount, a coin or a diamond
  assets/scenes/main/Nagrade/RewardDoubledDijalog.json
                                                   dialog 32: the doubled
                                                   coins and diamonds
  assets/scenes/main/ItemsContoller.json           the item-unlock logic that
                                                   fills the three slots
  assets/Animators/ZvezdaLevelUp.json, Zrake.json and their clips under
  assets/Animations/Nagrade/

Pictures come from tools/pictures/nagrade.py. Rerun after changing a layout;
the files are committed."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "dnevne"))
from scena import obj, clip, write, write_animations  # noqa: E402  (the daily-reward screen's helpers)

SP = "Sprites/Nagrade/"
INK = [0.42, 0.22, 0.08, 1]
WHITE = [1, 1, 1, 1]
GOLD_TEXT = [1, 0.78, 0.15, 1]
ROOT = "NoviLevelUp"
BODY = ROOT + "/LevelUpDijalogAnim"


def sprite(name, pos, picture, order, active=True, extra=(), children=None, scale=None):
    path = picture if picture.startswith("Sprites/") else SP + picture
    return obj(name, pos, [{"type": "SpriteRenderer", "sprite": path, "sortingOrder": order}] + list(extra),
               children, active, scale)


def text(name, pos, size, order, width, height, color=INK, value=""):
    return obj(name, pos, [{"type": "TextMesh", "text": value, "characterSize": size, "anchor": 4, "alignment": 1,
                            "color": color, "sortingOrder": order, "maxWidth": width, "maxHeight": height}])


def ui_text(name, pos, w, h, size, color, value=""):
    """An interface text on a canvas of its own in the scene (what the
    item-unlock logic writes), 100 canvas pixels to a unit."""
    return obj(name, pos, [
        {"type": "RectTransform", "sizeDelta": [w, h]},
        {"type": "Canvas", "renderMode": 2, "worldCamera": "Kamere/HudCamera", "sortingOrder": 40},
        {"type": "Text", "text": value, "font": "Fonts/Standard", "fontSize": size, "resizeTextForBestFit": True,
         "resizeTextMinSize": 10, "resizeTextMaxSize": size, "alignment": 4, "color": color, "raycastTarget": False}],
        scale=[0.01, 0.01, 0.01])


def ui_image(name, pos, w, h):
    return obj(name, pos, [
        {"type": "RectTransform", "sizeDelta": [w, h]},
        {"type": "Canvas", "renderMode": 2, "worldCamera": "Kamere/HudCamera", "sortingOrder": 40},
        {"type": "Image", "preserveAspect": True, "raycastTarget": False}], scale=[0.01, 0.01, 0.01])


def button(name, pos, w, h, picture, order, children=None, active=True):
    return sprite(name, pos, picture, order, active, [{"type": "BoxCollider", "size": [w, h, 0.2]},
                                                      {"type": "Animator", "controller": "Animators/Button"}],
                  children)


def star(name, pos, active, animator, children=()):
    return sprite(name, pos, "Zvezda", 32, active, [{"type": "Animator", "controller": animator}] if animator else [],
                  [sprite("Zrake", [0, 0, 0.02], "Zrake", 31, extra=[{"type": "Animator",
                                                                       "controller": "Animators/Zrake"}])]
                  + list(children))


def level_up():
    slots = []
    for i, x in enumerate((-1.45, 0, 1.45)):
        slots.append(sprite("Slot" + str(i), [x, -1.1, -0.05], "Slot", 34, children=[
            ui_image("Ikonica", [0, 0, -0.02], 90, 90),
            ui_text("Ime", [0, -0.8, -0.02], 140, 48, 20, INK)]))
    rewards = obj("Nagrade", [0, 0.15, -0.05], children=[
        sprite("Novcic", [-1.75, 0, 0], "Novcic", 34),
        ui_text("NovciciTekst", [-0.95, 0, -0.02], 100, 50, 34, GOLD_TEXT, "0"),
        sprite("Dijamant", [-0.05, 0, 0], "Dijamant", 34),
        ui_text("DijamantiTekst", [0.65, 0, -0.02], 80, 50, 34, [0.35, 0.7, 1, 1], "0"),
        sprite("Kesica", [1.35, 0, 0], "Kesica", 34),
        text("KesicaTekst", [1.85, 0, -0.02], 0.2, 35, 0.5, 0.4, [0.8, 0.3, 0.55, 1], "+1")])
    body = sprite("LevelUpDijalogAnim", [0, 0.35, -0.1], "Panel", 30, active=False, children=[
        text("Naslov", [0, 2.55, -0.05], 0.3, 35, 3.6, 0.65),
        rewards] + slots)
    final = [
        button("OKButtonLevelUpDugme", [0, -2.5, -0.3], 2.2, 0.9, "OK", 36,
               [text("Tekst", [0, 0.05, -0.02], 0.24, 37, 1.8, 0.55, WHITE)], active=False),
        button("DoubleCoinsAndDiamondsVideoDugme", [0, -2.5, -0.3], 3.0, 0.9, "Video", 36,
               [sprite("Play", [-1.05, 0.04, -0.02], "Play", 37),
                text("Tekst", [0.3, 0.05, -0.02], 0.22, 37, 2.0, 0.55, WHITE)], active=False),
        button("xDugmeNoviDialogLevelUp", [2.15, 3.5, -0.3], 0.7, 0.7, "Sprites/Misije/Zatvori", 36, active=False)]
    labels = [{"description": "title", "textTransform": BODY + "/Naslov", "xmlIndex": 411},
              {"description": "OK button", "textTransform": ROOT + "/OKButtonLevelUpDugme/Tekst", "xmlIndex": 467},
              {"description": "double-reward video button",
               "textTransform": ROOT + "/DoubleCoinsAndDiamondsVideoDugme/Tekst", "xmlIndex": 652}]
    return obj(ROOT, active=False, components=[
        {"type": "NoviLevelUp", "HudCamera": "Kamere/HudCamera", "kontrolaProtoka": "KontrolaProtoka",
         "imeDijaloga": "NoviLevelUp", "originalStar": ROOT + "/OriginalnaZvezda", "star": ROOT + "/Zvezda",
         "levelKontrola": "Balances/LevelKontroler", "itemsControll": "ItemsContoller",
         "watchVideoButtons": [ROOT + "/DoubleCoinsAndDiamondsVideoDugme"],
         "xButtons": [ROOT + "/xDugmeNoviDialogLevelUp"],
         "brojLevela": ROOT + "/OriginalnaZvezda/Broj", "doubleRewardButton": ROOT + "/DoubleCoinsAndDiamondsVideoDugme",
         "okButton": ROOT + "/OKButtonLevelUpDugme", "rewardsParent": BODY + "/Nagrade", "LevelUpDijalogAnim": BODY},
        {"type": "MeshFilter", "mesh": {"shape": "quad", "size": [5.8, 10.4]}},
        {"type": "MeshRenderer", "material": {"shader": "Unlit/Transparent", "color": [0.12, 0.08, 0.2, 0.6]},
         "sortingOrder": 29},
        {"type": "xmlParser", "texts": labels}],
        children=[body,
                  star("OriginalnaZvezda", [0, 2.05, -0.2], False, None,
                       [text("Broj", [0, -0.05, -0.03], 0.34, 34, 0.9, 0.6, [0.55, 0.3, 0.05, 1])]),
                  star("Zvezda", [0, 2.05, -0.25], False, "Animators/ZvezdaLevelUp")] + final)


def items_slots():
    base = BODY + "/Slot"
    return {"dugmici": [base + str(i) for i in range(3)], "slike": [base + str(i) + "/Ikonica" for i in range(3)],
            "tekstovi": [base + str(i) + "/Ime" for i in range(3)],
            "ikonice": [SP + "Ikonica" + str(n) for n in range(14)],
            "kolicinaNovcicaKojaSeDodajeTextNajnovijiLvlUp": BODY + "/Nagrade/NovciciTekst",
            "kolicinaDijamanataKojaSeDodajeTextNajnovijiLvlUp": BODY + "/Nagrade/DijamantiTekst",
            "noviLevelUp": ROOT}


def reward_card(name, controller, title_index, title_size, contents):
    """A reward dialog: its card with the title, `contents`, the close and
    OK buttons; `controller` is the dialog's component (without its
    cameras and navigator)."""
    path = "Dijalozi/" + name
    return obj(name, active=False, components=[
        dict(controller, HudCamera="Kamere/HudCamera", kontrolaProtoka="KontrolaProtoka"),
        {"type": "SpriteRenderer", "sprite": SP + "PanelMali", "sortingOrder": 24},
        # The card takes taps too: they click, and reach nothing behind it.
        {"type": "BoxCollider", "size": [4.4, 3.4, 0.1]},
        {"type": "xmlParser", "texts": [
            {"description": "title", "textTransform": path + "/Naslov", "xmlIndex": title_index},
            {"description": "OK button", "textTransform": path + "/OKDugme/Tekst", "xmlIndex": 467}]}],
        children=[text("Naslov", [0, 1.18, -0.1], title_size, 26, 3.0, 0.6)] + contents +
        [button("xDugmeRewardDijalog", [1.85, 1.35, -0.2], 0.7, 0.7, "Sprites/Misije/Zatvori", 27),
         button("OKDugme", [0, -1.05, -0.2], 2.2, 0.9, "OK", 27,
                [text("Tekst", [0, 0.05, -0.02], 0.24, 28, 1.8, 0.55, WHITE)])])


def reward():
    path = "Dijalozi/RewardDijalog"
    return reward_card("RewardDijalog", {"type": "RewardDijalogController", "icoCoin": path + "/Novcic",
                                         "icoDiam": path + "/Dijamant"}, 428, 0.28, [
        sprite("Novcic", [-1.1, 0.05, -0.1], "Novcic", 26),
        sprite("Dijamant", [-1.1, 0.05, -0.1], "Dijamant", 26, active=False),
        ui_text("RewardText", [0.35, 0.05, -0.1], 220, 80, 64, [1, 0.78, 0.15, 1], "+0")])


def doubled():
    path = "Dijalozi/RewardDoubledDijalog"
    return reward_card("RewardDoubledDijalog", {"type": "RewardDijalogDoubleReward", "coinsReward": path + "/Novcici",
                                                "diamondsReward": path + "/Dijamanti"}, 450, 0.26, [
        sprite("Novcic", [-1.5, 0.05, -0.1], "Novcic", 26),
        text("Novcici", [-0.7, 0.05, -0.1], 0.3, 26, 0.95, 0.55, [0.85, 0.6, 0.1, 1], "0"),
        sprite("Dijamant", [0.35, 0.05, -0.1], "Dijamant", 26),
        text("Dijamanti", [1.15, 0.05, -0.1], 0.3, 26, 0.95, 0.55, [0.25, 0.55, 0.9, 1], "0")])


A = "Animations/Nagrade/"
CLIPS = {
    # The star pops in large, spins once and settles; 1.5 s, as long as it shows.
    "ZvezdaUlaz": clip("ZvezdaUlaz", 1.5, [("", "localScale.x", [[0, 0], [0.35, 1.8], [1.1, 1.6], [1.5, 1]]),
                                           ("", "localScale.y", [[0, 0], [0.35, 1.8], [1.1, 1.6], [1.5, 1]]),
                                           ("", "localEulerAngles.z", [[0, -180], [0.6, 0], [1.5, 0]])],
                       "ClampForever"),
    "ZrakeOkret": clip("ZrakeOkret", 6, [("", "localEulerAngles.z", [[0, 0], [6, -360]])], "Loop"),
}
ANIMATORS = {
    "ZvezdaLevelUp": {"parameters": [], "defaultState": "Ulaz",
                      "states": [{"name": "Ulaz", "clip": A + "ZvezdaUlaz"}], "transitions": []},
    "Zrake": {"parameters": [], "defaultState": "Okret",
              "states": [{"name": "Okret", "length": 6, "loop": True, "clip": A + "ZrakeOkret"}], "transitions": []},
}


def items_contoller():
    """The item-unlock logic, which fills the level-up's three slots."""
    slots = items_slots()
    dressing = "Sobe3D/TrideSve/Macka/PozicijaModela/RotacijaModela/VelicinaModela/Avatar/DressUp"
    return {"name": "ItemsContoller", "components": [
        {"type": "ItemsControllScript", "stonesColoringControll": "ItemsContoller",
         "frizideriControll": "FullScreenEkrani/FriziderEkran", "kontrolaNovcica": "Balances",
         "kotrolaProtoka": "KontrolaProtoka", "noviLevelUp": slots.pop("noviLevelUp"), **slots,
         "decorDnevna": "KontrolaProtoka", "decorKuhinja": "KontrolaProtoka", "decorKupatilo": "KontrolaProtoka",
         "decorSpavaca": "KontrolaProtoka", "dressCharacter": dressing},
        {"type": "StonesColoringLevelControler"}]}


write("scenes/main/LevelUp.json", level_up())
write("scenes/main/ItemsContoller.json", items_contoller())
write("scenes/main/Nagrade/RewardDijalog.json", reward())
write("scenes/main/Nagrade/RewardDoubledDijalog.json", doubled())
write_animations(A, CLIPS, ANIMATORS)
