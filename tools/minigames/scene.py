#!/usr/bin/env python3
"""Writes the mini-game scenes and the main scene's mini-games menu:

  assets/scenes/8.TapTheColor.json      tap-the-colour: the pond, twelve frogs
                                        in three columns of four, the HUD,
                                        the instruction screen and the shared
                                        pause, offer and end screens
  assets/scenes/23.Connect3.json        match-3: the board's camera and field,
                                        the HUD (limit, score, goal, star bar,
                                        pause), the completion banner and the
                                        shared pause, offer and end screens
  assets/scenes/<N>.<Name>.json         a titled stand-in for each mini-game
                                        not built yet (scenes 5, 6, 7, 9),
                                        left by its back button or the back
                                        key through its return loader
  assets/scenes/main/MiniGames.json     full screen 4: the menu's cards

Rerun after changing a layout; the scene files are committed."""
import json
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scena"))
from izlaz import izlaz  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "scenes")
INK = [0.2, 0.22, 0.3, 1]
WHITE = [1, 1, 1, 1]

# Body and bow colours of tap-the-colour, entry i of one matching entry i of the other.
PALETTE = [
    ([0.33, 0.78, 0.36, 1], [0.98, 0.35, 0.45, 1]),  # leaf green, pink bow
    ([0.98, 0.56, 0.22, 1], [0.27, 0.55, 0.95, 1]),  # orange, blue bow
    ([0.30, 0.62, 0.96, 1], [0.99, 0.84, 0.25, 1]),  # sky blue, yellow bow
    ([0.93, 0.33, 0.45, 1], [0.45, 0.85, 0.55, 1]),  # raspberry, mint bow
    ([0.66, 0.45, 0.90, 1], [0.99, 0.62, 0.20, 1]),  # violet, orange bow
    ([0.99, 0.82, 0.22, 1], [0.62, 0.34, 0.86, 1]),  # sunflower, purple bow
]


def quad(w, h, texture=None, order=0, color=None):
    mat = {"shader": "Unlit/Transparent"}
    if texture:
        mat["mainTexture"] = texture
    if color:
        mat["color"] = color
    return [{"type": "MeshFilter", "mesh": {"shape": "quad", "size": [w, h]}},
            {"type": "MeshRenderer", "material": mat, "sortingOrder": order}]


def text(name, pos, size, order, color=INK, width=4.0, height=0.6, value=""):
    return {"name": name, "position": pos,
            "components": [{"type": "TextMesh", "text": value, "characterSize": size, "anchor": 4, "alignment": 1,
                            "color": color, "sortingOrder": order, "maxWidth": width, "maxHeight": height}]}


def button(name, pos, w, h, texture, order, children=None):
    o = {"name": name, "position": pos,
         "components": [{"type": "BoxCollider", "size": [w, h, 0.2]}] + quad(w, h, texture, order) +
                       [{"type": "Animator", "controller": "Animators/Button"}]}
    if children:
        o["children"] = children
    return o


def obj(name, pos=None, components=None, children=None, active=True):
    o = {"name": name}
    if pos:
        o["position"] = pos
    if not active:
        o["active"] = False
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def sounds(entries):
    return obj("KontrolaZvuka", components=[{"type": "KontrolaZvuka", "sviZvuci": [
        {"ime_animacije": n, "clip": "KontrolaZvuka/" + str(i) + "." + n} for i, (n, _, _) in enumerate(entries)]}],
               children=[obj(str(i) + "." + n, components=[dict({"type": "AudioSource", "clip": "Sounds/" + c, "volume": 0.8},
                                                                **({"loop": True} if loop else {}))])
                         for i, (n, c, loop) in enumerate(entries)])


def camera():
    return {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
            "components": [{"type": "Camera", "orthographic": True, "orthographicSize": 5, "clearFlags": 2,
                            "backgroundColor": [0.3, 0.6, 0.58, 1]}]}


def loader(ugasi):
    return obj("LoaderMiniIgre", active=False, components=[{"type": "LoaderMiniIgre", "Ugasi": ugasi}],
               children=[obj("splash 1", [0, 0, -8], quad(5.7, 10.2, None, 200, [0.36, 0.3, 0.6, 1]))])


# --- Tap-the-colour ---------------------------------------------------------------

TTC = "Sprites/TapTheColor/"
MI = "Sprites/MiniIgre/"
COLUMN_X = [-1.62, 0, 1.62]
ROW_Y = [1.75, 0.2, -1.35, -2.9]
PARTS = [("0", "Telo"), ("1", "OkoL"), ("2", "OkoD"), ("3", "Tufna1"), ("4", "Tufna2"), ("5", "Tufna3"),
         ("6", "Tufna4"), ("11", "Masna"), ("Oci", "Oci"), ("Usta", "Usta")]


def frog(index, y, order=10):
    parts = [obj(name, [0, 0, -0.01 * k], quad(1.45, 1.45, TTC + pic, order + k,
                                                 WHITE if name in ("Oci", "Usta") else PALETTE[0][0]))
             for k, (name, pic) in enumerate(PARTS)]
    figure = obj("Figura", components=[{"type": "Animator", "controller": "Animators/Zaba"}], children=parts)
    return obj("Zaba" + str(index), [0, y, 0], [{"type": "BoxCollider", "size": [1.3, 1.3, 0.2]},
                                                {"type": "StanjeElementa"}], [figure])


def panel_screen(name, title_y=2.35, children=(), components=(), active=False, pos=None):
    base = [obj("Zastor", [0, 0, 0.05], [{"type": "BoxCollider", "size": [6, 10.5, 0.1]}] +
                quad(6, 10.5, None, 99, [0.1, 0.12, 0.2, 0.55])),
            obj("Panel", [0, 0, 0], quad(4.6, 5.75, MI + "Panel", 100))]
    return obj(name, pos or [0, 0, -3], list(components), base + list(children), active)


def pause_screen(name, component, parent=""):
    """The shared pause screen: resume, restart, the sound switch and exit."""
    pauza = panel_screen(name, components=[component],
        children=[text("Naslov", [0, 2.35, -0.01], 0.2, 101, WHITE, 3.8, 0.55),
                  button("ResumeDugme", [0, 0.75, -0.02], 1.5, 1.5, MI + "Nastavi", 103),
                  button("RestartDugme", [-1.2, -1.2, -0.02], 0.95, 0.95, MI + "Ponovo", 103),
                  button("SoundOnOffDugme", [0, -1.2, -0.02], 0.95, 0.95, None, 103, [
                      obj("musicOn", [0, 0, -0.01], quad(0.95, 0.95, MI + "ZvukOff", 104), active=False),
                      obj("musicOff", [0, 0, -0.01], quad(0.95, 0.95, MI + "ZvukOn", 104))]),
                  button("ExitDugme", [1.2, -1.2, -0.02], 0.95, 0.95, MI + "Izlaz", 103)])
    zvuk = pauza["children"][-2]
    zvuk["components"].append({"type": "MiniGamesSoundButton", "noviSoundOn": True,
                               "musicOn": parent + name + "/SoundOnOffDugme/musicOn",
                               "musicOff": parent + name + "/SoundOnOffDugme/musicOff"})
    zvuk["components"] = [c for c in zvuk["components"] if c["type"] not in ("MeshRenderer", "MeshFilter")]
    return pauza


def tap_the_colour():
    frogs = []
    for c, x in enumerate(COLUMN_X):
        frogs.append(obj("Kolona" + str(c), [x, 0, 0], children=[frog(c * 4 + r, y) for r, y in enumerate(ROW_Y)]))
    holder_paths = ["GlavniEkran/HolderTapTheColor/Kolona%d/Zaba%d" % (i // 4, i) for i in range(12)]

    hud = obj("HUD", [0, 0, -1], children=[
        text("ScoreLabela", [-1.9, 4.45, 0], 0.12, 20, WHITE, 1.6, 0.4),
        text("Score", [-1.9, 4.05, 0], 0.2, 20, WHITE, 1.6, 0.5, "0"),
        obj("NovcicHUD", [0.2, 4.35, 0], quad(0.55, 0.55, MI + "Novcic", 20)),
        text("Novcici", [0.85, 4.35, 0], 0.18, 20, WHITE, 1.0, 0.5, "0"),
        button("PauzaDugme", [2.2, 4.35, 0], 0.8, 0.8, TTC + "Pauza", 20),
        obj("Tajmer", [0, 3.35, 0], children=[
            obj("TrakaOkvir", [-0.25, 0, 0.01], quad(3.9, 0.52, TTC + "TrakaOkvir", 19)),
            obj("Traka", [-0.25, 0, 0], quad(0.3, 0.3, TTC + "Traka", 20)),
            text("Vreme", [2.2, 0, 0], 0.2, 21, WHITE, 0.8, 0.5, "10"),
        ]),
    ])
    glavni = obj("GlavniEkran", active=False, children=[
        hud,
        obj("HolderTapTheColor", [0, 0, 0], [{
            "type": "TapTheColorKontroler", "HudCamera": "Main Camera",
            "pozMuzika": "KontrolaZvuka/1.Muzika", "tapSound": "KontrolaZvuka/2.Zaba",
            "kadPogine": "KontrolaZvuka/3.Kraj", "zvukDugme": "KontrolaZvuka/0.Klik",
            "PaletaBoja": [b for b, _ in PALETTE], "PaletaBojaMasne": [m for _, m in PALETTE],
            "holder": holder_paths, "pauzaObjekat": "PauzaEkran",
            "scoreHudTXT": "GlavniEkran/HUD/Score", "coinHudTXT": "GlavniEkran/HUD/Novcici",
            "ukupnoTXT": "KrajEkran/Novcici/Broj", "scoreKrajTXT": "KrajEkran/Score/Broj",
            "highScoreKrajTXT": "KrajEkran/Best/Broj", "timerText": "GlavniEkran/HUD/Tajmer/Vreme",
            "timerSkale": "GlavniEkran/HUD/Tajmer/Traka", "krajIgreEkran": "KrajEkran",
            "revievEkran": "RevivEkran", "revievEkran2": "RevivEkran2", "tajmerGame": "GlavniEkran/HUD/Tajmer"}],
            frogs),
    ])
    tut = obj("TutorijalEkran", [0, 0, -2], [{"type": "PodesiNaPocetkuTapTheColor", "glavniEkran": "GlavniEkran"}], [
        obj("Panel", [0, 0, 0], quad(4.6, 5.75, MI + "Panel", 100)),
        text("Naslov", [0, 2.35, -0.01], 0.2, 101, WHITE, 3.8, 0.55, "Rorad Avivor"),
        text("Kako", [0, -1.4, -0.01], 0.13, 101, INK, 3.9, 1.9),
        obj("Primer", [-0.7, 0.55, 0], children=[frog(100, 0, 102)["children"][0]]),
        obj("Primer2", [0.7, 0.55, 0], children=[frog(101, 0, 102)["children"][0]]),
    ])
    # The example frogs show the two colours of a pair.
    for part in tut["children"][4]["children"][0]["children"]:
        if part["name"] not in ("Oci", "Usta"):
            part["components"][1]["material"]["color"] = PALETTE[1][0] if part["name"] != "11" else PALETTE[1][1]
    for part in tut["children"][3]["children"][0]["children"]:
        if part["name"] == "11":
            part["components"][1]["material"]["color"] = PALETTE[0][1]

    def row(name, y, label, icon=None):
        kids = [text("Labela", [-0.7, 0, 0], 0.14, 102, INK, 2.0, 0.45), text("Broj", [1.2, 0, 0], 0.2, 102, INK, 1.4, 0.5, "0")]
        if icon:
            kids.append(obj("Ikonica", [0.45, 0, 0], quad(0.5, 0.5, icon, 102)))
        return obj(name, [0, y, -0.01], children=kids)

    kraj = panel_screen("KrajEkran", components=[{
        "type": "KrajIgrice", "KlikZvuk": "KontrolaZvuka/0.Klik", "pozadinskiZvuk": "KontrolaZvuka/1.Muzika",
        "KojaIgrica": 4, "loader": "LoaderMiniIgre", "leaderBoardDugme": "KrajEkran/LeaderboardDugme",
        "restartDugme": "KrajEkran/RestartDugme", "tekstovi": "KrajEkran/Score", "wonObjekat": "KrajEkran/Novcici"}],
        children=[text("Naslov", [0, 2.35, -0.01], 0.2, 101, WHITE, 3.8, 0.55),
                  row("Score", 1.2, 1), row("Best", 0.4, 2), row("Novcici", -0.6, 3, MI + "Novcic"),
                  button("LeaderboardDugme", [-1.3, -2.0, -0.02], 0.95, 0.95, MI + "Rang", 103),
                  button("RestartDugme", [0, -2.0, -0.02], 0.95, 0.95, MI + "Ponovo", 103),
                  button("QuitDugme", [1.3, -2.0, -0.02], 0.95, 0.95, MI + "Izlaz", 103)])

    def wide(name, y, texture):
        return button(name, [0, y, -0.02], 3.0, 1.0, MI + texture, 103,
                      [text("Tekst", [0, 0.03, -0.01], 0.15, 104, WHITE, 2.6, 0.5)])

    offer1 = panel_screen("RevivEkran", components=[{
        "type": "ReviveEkranTapTheColor", "prviEkran": True, "missingBonus": "RevivEkran2", "HudCamera": "Main Camera",
        "kontrola": "GlavniEkran/HolderTapTheColor"}],
        children=[text("Naslov", [0, 2.35, -0.01], 0.17, 101, WHITE, 3.8, 0.55),
                  obj("Novcic", [0, 0.9, -0.01], quad(1.3, 1.3, MI + "Novcic", 101)),
                  text("Dupla", [0, 0.0, -0.01], 0.3, 101, [0.95, 0.6, 0.1, 1], 2.0, 0.6, "x2"),
                  wide("YesDugme", -1.0, "Dugme"), wide("NoDugme", -2.2, "DugmeSivo"),
                  button("XBonusDugme", [1.95, 2.55, -0.03], 0.6, 0.6, MI + "Iks", 105)])
    offer2 = panel_screen("RevivEkran2", components=[{
        "type": "ReviveEkranTapTheColor", "prviEkran": False, "brojKoinaBonus": "RevivEkran2/Bonus",
        "HudCamera": "Main Camera", "kontrola": "GlavniEkran/HolderTapTheColor"}],
        children=[obj("Novcic", [0, 1.2, -0.01], quad(1.3, 1.3, MI + "Novcic", 101)),
                  text("Bonus", [0, 0.1, -0.01], 0.34, 101, [0.95, 0.6, 0.1, 1], 3.0, 0.7, "+0"),
                  wide("YesDugme", -1.0, "Dugme"), wide("NoDugme", -2.2, "DugmeSivo"),
                  button("XBonusDugme", [1.95, 2.55, -0.03], 0.6, 0.6, MI + "Iks", 105)])
    pauza = pause_screen("PauzaEkran", {"type": "PauseScript", "KlikZvuk": "KontrolaZvuka/0.Klik", "HUD": "GlavniEkran/HUD",
                                        "loader": "LoaderMiniIgre"})

    tekstovi = ["KrajEkran/Naslov", "KrajEkran/Score/Labela", "KrajEkran/Best/Labela", "KrajEkran/Novcici/Labela",
                "RevivEkran/YesDugme/Tekst", "RevivEkran/Naslov", "PauzaEkran/Naslov", "GlavniEkran/HUD/ScoreLabela",
                "TutorijalEkran/Kako", "RevivEkran2/YesDugme/Tekst", "RevivEkran/NoDugme/Tekst",
                "RevivEkran2/NoDugme/Tekst"]
    return {"name": "8.TapTheColor", "objects": [
        sounds([("Klik", "click", False), ("Muzika", "pond_tune", True), ("Zaba", "ribbit", False), ("Kraj", "lose", False)]),
        camera(),
        obj("Pozadina", [0, 0, 5], quad(5.7, 10.2, TTC + "Pozadina", 0)),
        glavni, tut, kraj, offer1, offer2, pauza,
        # The HUD's label names the score (text 1) rather than the round, which it does not show.
        obj("Tekstovi", components=[{"type": "XMLMiniTapTheColor", "Tekstovi": tekstovi,
                                     "brojkeZaTekstove": [0, 1, 2, 3, 68, 54, 27, 1, 47, 70, 71, 28]}]),
        loader("GlavniEkran"),
    ]}


# --- Match-3 ----------------------------------------------------------------------

C3 = "Sprites/Connect3/"
C3_SOUNDS = [("Klik", "click", False), ("Muzika", "pond_tune", True), ("Pad", "plop", False), ("Pop", "bubble_pop", False),
             ("Led", "swirl", False), ("Kamen", "boop", False), ("Zvezda", "sparkle", False), ("Pobeda", "chime", False),
             ("Kraj", "lose", False), ("NemaPoteza", "nope", False)] + [("Izbor%d" % i, "boop", False) for i in range(10)]


def counter(name, pos, size, color=WHITE, width=2.6, height=0.9, value=""):
    t = text(name, pos, size, 30, color, width, height, value)
    t["components"].append({"type": "Counter_"})
    return t


def connect3():
    hud = obj("HUD", [0, 0, -1], children=[
        obj("Traka", [0, 8.55, 0.05], quad(11.25, 2.9, None, 20, [0.35, 0.2, 0.45, 0.55])),
        obj("Limit", [-3.9, 0, 0], children=[
            text("LimitLabel", [0, 9.35, 0], 0.26, 30, WHITE, 2.6, 0.6),
            counter("Limit", [0, 8.4, 0], 0.5)]),
        text("ScoreLabel", [-1.1, 9.35, 0], 0.26, 30, WHITE, 2.6, 0.6),
        counter("Score", [-1.1, 8.4, 0], 0.5, value="0"),
        text("GoalLabel", [1.85, 9.35, 0], 0.26, 30, WHITE, 2.6, 0.6),
        obj("Goal", [1.85, 8.4, 0], children=[
            obj("ScoreTarget", [-0.9, 0, 0], quad(0.6, 0.6, C3 + "Zvezda", 30), active=False),
            obj("Ingredients", [-0.3, 0, 0], active=False),
            # One goal of a collect or fruit level: its picture and what it still wants.
            obj("CollectGUIObj", [0, 0, 0], active=False, children=[
                {"name": "Image", "position": [-0.22, 0, 0], "scale": [0.62, 0.62, 1],
                 "components": [{"type": "SpriteRenderer", "sprite": C3 + "Voce0", "sortingOrder": 31}]},
                counter("CountIngr", [0.4, 0, 0], 0.3, width=0.6)]),
            obj("Blocks", [-0.9, 0, 0], quad(0.6, 0.6, C3 + "Blok", 30), active=False),
            obj("Cages", [-0.9, 0, 0], quad(0.6, 0.6, C3 + "Kavez", 30), active=False),
            obj("Bombs", [-0.9, 0, 0], active=False),
            counter("Goal", [0.3, 0, 0], 0.36, width=2.0)]),
        button("PauzaDugme", [4.55, 8.55, 0], 1.3, 1.3, C3 + "Pauza", 31),
        obj("Zvezde", [0, 7.55, 0], children=[
            obj("Okvir", [0, 0, 0.02], quad(8.2, 0.42, C3 + "TrakaOkvir", 30)),
            obj("Napredak", [-4, 0, 0.01], children=[obj("Boja", [4, 0, 0], quad(8, 0.3, C3 + "Traka", 31))]),
        ] + [obj("Zvezda%d" % (i + 1), [-4 + 8 * p, 0, 0], quad(0.7, 0.7, C3 + "Zvezda", 32), active=False)
             for i, p in enumerate([0.24, 0.60, 0.97])]),
        text("Uputstvo", [0, -9.35, 0], 0.26, 30, WHITE, 10.5, 0.6),
    ])

    level_manager = {
        "type": "LevelManager", "GameField": "GameField", "mainCam": "Main Camera",
        "items": [C3 + "Voce%d" % i for i in range(6)], "itemsAnimation": [C3 + "VoceSjaj%d" % i for i in range(6)],
        "movesLabel": "HUD/Limit", "limitLabel": "HUD/Limit/LimitLabel", "Level": "Level",
        "ingrObject": "HUD/Goal/Ingredients", "collectGUIObj": "HUD/Goal/CollectGUIObj", "blocksObject": "HUD/Goal/Blocks",
        "scoreTargetObject": "HUD/Goal/ScoreTarget", "cageTargetObject": "HUD/Goal/Cages",
        "bombTargetObject": "HUD/Goal/Bombs", "star1Anim": "HUD/Zvezde/Zvezda1", "star2Anim": "HUD/Zvezde/Zvezda2",
        "star3Anim": "HUD/Zvezde/Zvezda3", "progressBar": "HUD/Zvezde/Napredak",
        "ingrediendSprites": [C3 + "Sastojak0", C3 + "Sastojak1"],
        "popupScore": "CanvasScore/PopupScore", "showPopupScores": True,
        "scoresColors": [[0.93, 0.22, 0.25, 1], [1.0, 0.55, 0.1, 1], [0.95, 0.8, 0.1, 1], [0.45, 0.78, 0.2, 1],
                         [0.25, 0.45, 0.95, 1], [0.6, 0.3, 0.75, 1]]}

    def row(name, y, label, icon=None):
        kids = [text("Labela", [-0.7, 0, 0], 0.14, 102, INK, 2.0, 0.45), text("Broj", [1.2, 0, 0], 0.2, 102, INK, 1.4, 0.5, "0")]
        if icon:
            kids.append(obj("Ikonica", [0.45, 0, 0], quad(0.5, 0.5, icon, 102)))
        return obj(name, [0, y, -0.01], children=kids)

    def wide(name, y, texture):
        return button(name, [0, y, -0.02], 3.0, 1.0, MI + texture, 103,
                      [text("Tekst", [0, 0.03, -0.01], 0.15, 104, WHITE, 2.6, 0.5)])

    G = "CanvasGlobal/"
    kraj = panel_screen("KrajEkran", components=[{
        "type": "KrajIgriceConnect", "KlikZvuk": "KontrolaZvuka/0.Klik", "pozadinskiZvuk": "KontrolaZvuka/1.Muzika",
        "KojaIgrica": 0, "loader": "LoaderMiniIgre", "leaderBoardDugme": G + "KrajEkran/LeaderboardDugme",
        "restartDugme": G + "KrajEkran/RestartDugme", "tekstovi": G + "KrajEkran/Score",
        "wonObjekat": G + "KrajEkran/Novcici", "brojKoina": G + "KrajEkran/Novcici/Broj",
        "score": G + "KrajEkran/Score/Broj", "highScore": G + "KrajEkran/Best/Broj"}],
        children=[obj("Ikonica", [0, 2.2, -0.01], quad(1.3, 1.3, C3 + "Voce0", 101)),
                  row("Score", 1.0, 1), row("Best", 0.2, 2), row("Novcici", -0.8, 3, MI + "Novcic"),
                  button("LeaderboardDugme", [-1.3, -2.0, -0.02], 0.95, 0.95, MI + "Rang", 103),
                  button("RestartDugme", [0, -2.0, -0.02], 0.95, 0.95, MI + "Ponovo", 103),
                  button("QuitDugme", [1.3, -2.0, -0.02], 0.95, 0.95, MI + "Izlaz", 103)])
    offer1 = panel_screen("DoubleCoins", components=[{
        "type": "DoubleCoinsScriptConnect", "KlikZvuk": "KontrolaZvuka/0.Klik", "drugiEkranZaVideo": G + "DoubleCoins2",
        "krajEkran": G + "KrajEkran"}],
        children=[text("Naslov", [0, 2.35, -0.01], 0.17, 101, WHITE, 3.8, 0.55),
                  obj("Novcic", [0, 0.9, -0.01], quad(1.3, 1.3, MI + "Novcic", 101)),
                  text("Dupla", [0, 0.0, -0.01], 0.3, 101, [0.95, 0.6, 0.1, 1], 2.0, 0.6, "x2"),
                  wide("YesDugme", -1.0, "Dugme"), wide("NoDugme", -2.2, "DugmeSivo")])
    offer2 = panel_screen("DoubleCoins2", components=[{
        "type": "DoubleCoins2Connect", "KlikZvuk": "KontrolaZvuka/0.Klik", "brojKoinaBonus": G + "DoubleCoins2/Bonus",
        "krajEkran": G + "KrajEkran"}],
        children=[obj("Novcic", [0, 1.2, -0.01], quad(1.3, 1.3, MI + "Novcic", 101)),
                  text("Bonus", [0, 0.1, -0.01], 0.34, 101, [0.95, 0.6, 0.1, 1], 3.0, 0.7, "+0"),
                  wide("YesDugme", -1.0, "Dugme"), wide("NoDugme", -2.2, "DugmeSivo")])
    pauza = pause_screen("MenuPause", {"type": "PauseScriptConnect", "KlikZvuk": "KontrolaZvuka/0.Klik",
                                       "loader": "LoaderMiniIgre"}, G)
    failed = obj("MenuFailed", components=[{"type": "MenuFailedScript", "krajEkran": G + "KrajEkran",
                                            "doubleCoinsEkran": G + "DoubleCoins", "doubleCoinsEkran2": G + "DoubleCoins2"}],
                 active=False)
    banner = obj("PreCompleteBanner", [0, 0, -3], [{"type": "BoxCollider", "size": [6, 10.5, 0.2]}] +
                 quad(4.0, 1.6, C3 + "Baner", 100), [
                     obj("Zvezda", [-1.45, 0, -0.01], quad(0.8, 0.8, C3 + "Zvezda", 101)),
                     text("Tekst", [0.35, 0, -0.01], 0.2, 101, INK, 2.9, 0.6)], active=False)
    banner["children"][1]["components"].append({"type": "Counter_"})
    banner["children"][1]["name"] = "NextLevel"
    canvas_global = obj("CanvasGlobal", [0, 0, -5], children=[failed, pauza, banner, kraj, offer1, offer2])
    canvas_global["scale"] = [2, 2, 1]
    no_more = obj("Canvas", [0, 0, -4], children=[
        obj("NoMoreMatches", [0, 0, 0], quad(7, 2.2, C3 + "Baner", 60), [
            text("Tekst", [0, 0, -0.01], 0.4, 61, INK, 6, 1.2, "↻")], active=False)])
    tekstovi = [G + "MenuPause/Naslov", "HUD/Limit/LimitLabel", "HUD/ScoreLabel", "HUD/GoalLabel", "HUD/Uputstvo",
                G + "DoubleCoins/Naslov", G + "DoubleCoins/YesDugme/Tekst", G + "DoubleCoins/NoDugme/Tekst",
                G + "DoubleCoins2/YesDugme/Tekst", G + "DoubleCoins2/NoDugme/Tekst", G + "KrajEkran/Score/Labela",
                G + "KrajEkran/Best/Labela", G + "KrajEkran/Novcici/Labela", G + "PreCompleteBanner/NextLevel"]
    return {"name": "23.Connect3", "objects": [
        sounds(C3_SOUNDS),
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -20],
         "components": [{"type": "Camera", "orthographic": True, "orthographicSize": 10, "clearFlags": 2,
                         "backgroundColor": [0.98, 0.76, 0.6, 1]}]},
        obj("Pozadina", [0, 0, 5], quad(11.4, 20.4, C3 + "Pozadina", -10)),
        obj("InitScript", components=[{"type": "InitScript", "collectedIngredients": [
            {"name": "Cherries", "sprite": C3 + "Sastojak0"}, {"name": "Acorn", "sprite": C3 + "Sastojak1"}]}]),
        hud,
        obj("GameField", components=[{"type": "GameFieldAnim"}]),
        obj("Level", active=False, children=[obj("Canvas")]),
        # Points of a destroyed piece float up from it in its fruit's colour.
        obj("CanvasScore", [0, 0, -2], children=[dict(text("PopupScore", [0, 0, 0], 0.6, 50, WHITE, 2.0, 0.8), active=False)]),
        no_more,
        canvas_global,
        obj("LevelManager", components=[level_manager, {"type": "GUIEvents"}, {"type": "EventsListener"}]),
        obj("Tekstovi", components=[{"type": "xmlParserConnect", "Tekstovi": tekstovi,
                                     "brojkeZaTekstove": [27, 75, 1, 78, 14, 54, 68, 71, 70, 28, 1, 2, 3, 79]}]),
        loader(None),
    ]}


# --- Stand-ins for the games still to come ------------------------------------------

STAND_INS = [(5, "5.TicTacToe", 721), (6, "6.DuruzEdAded", 722), (7, "7.ZeridOriVada", 723),
             (9, "9.DrawLines", 725)]


def stand_in(name, title):
    return {"name": name, "objects": [
        sounds([("Klik", "click", False)]),
        camera(),
        obj("Pozadina", [0, 0, 5], quad(5.7, 10.2, MI + "Pozadina", 0)),
        obj("Panel", [0, 0, 0], quad(4.6, 5.75, MI + "Panel", 100), [
            text("Naslov", [0, 2.35, -0.01], 0.2, 101, WHITE, 3.8, 0.55),
            obj("Ikonica", [0, 0.3, -0.01], quad(2, 2, "MiniIgreIkonice/" + str(title - 719), 101)),
        ]),
        button("ExitDugme", [0, -2.0, -0.02], 0.95, 0.95, MI + "Izlaz", 103),
        obj("PrivremenaMiniIgra", components=[{"type": "PrivremenaMiniIgra", "loader": "LoaderMiniIgre"},
                                              {"type": "xmlParser", "texts": [{"description": "the game's title",
                                                                               "textTransform": "Panel/Naslov",
                                                                               "xmlIndex": title}]}]),
        loader(None),
    ]}


# --- The menu ----------------------------------------------------------------------

# (title text, icon, scene or package)
ENTRIES = [(724, 5, 8), (720, 1, 4), (721, 2, 5), (722, 3, 6), (723, 4, 7), (725, 6, 9),
           (726, 7, "com.purrnova.bunny"), (727, 8, "com.purrnova.puppycloud"), (728, 9, "com.purrnova.puzzles"),
           (729, 10, "com.purrnova.bakery")]


def menu():
    cards, igre = [], []
    for n, (title, icon, where) in enumerate(ENTRIES, start=1):
        x = -1.3 if n % 2 else 1.3
        y = 2.75 - ((n - 1) // 2) * 1.3
        name = "MiniGamesDugme" + str(n)
        base = "FullScreenEkrani/MiniGamesEkran/4MiniGamesScreenController/Lista/" + name
        kids = [obj("Ikonica", [0, 0.12, -0.01], quad(0.72, 0.72, None, 7)),
                text("Ime", [0, -0.41, -0.01], 0.11, 8, INK, 2.1, 0.32)]
        external = isinstance(where, str)
        if external:
            kids.append(obj("Preuzmi", [0.8, 0.33, -0.02], quad(0.42, 0.42, MI + "Preuzmi", 9)))
        cards.append(button(name, [x, y, -0.1], 2.4, 1.2, MI + "Kartica", 6, kids))
        igre.append({"imeIgre": "entry " + str(n), "eksterna": external, "paket": where if external else "",
                     "downloadIcon": base + "/Preuzmi" if external else None, "kojaScena": 0 if external else where,
                     "ikonica": base + "/Ikonica", "brojIkonice": icon, "imeIgreLok": base + "/Ime", "xmlBroj": title})
    controller = obj("4MiniGamesScreenController", components=[
        {"type": "MiniGamesScreenController", "HudCamera": "Kamere/HudCamera", "kontrolaProtoka": "KontrolaProtoka",
         "kontrolaZvuka": "KontrolaZvuka", "xmlparser": "FullScreenEkrani/MiniGamesEkran/4MiniGamesScreenController",
         "canvasScroll": "FullScreenEkrani/MiniGamesEkran/4MiniGamesScreenController/Lista", "sveIgre": igre},
        {"type": "xmlParserKojiVracaTekst"}, {"type": "xmlParserUIText"}],
        children=[obj("Lista", children=cards),
                  button("CloseDuggme", [-2.25, 4.05, -0.2], 0.7, 0.7, MI + "Zatvori", 6),
                  button("CoinsHolderDugme", [1.9, 4.05, -0.2], 1.4, 0.6, MI + "Kartica", 6, [
                      obj("Novcic", [-0.45, 0, -0.01], quad(0.5, 0.5, MI + "Novcic", 7))])])
    return {"name": "MiniGamesEkran", "active": False,
            "components": quad(5.7, 10.2, MI + "Pozadina", 4) + [
                {"type": "xmlParser", "texts": [{"description": "title", "textTransform": "FullScreenEkrani/MiniGamesEkran/Naslov",
                                                 "xmlIndex": 416}]}],
            "children": [text("Naslov", [0, 4.05, -0.1], 0.24, 6, WHITE, 2.8, 0.55), controller]}


def write(path, data):
    with open(izlaz(os.path.join(ROOT, path)), "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


write("8.TapTheColor.json", tap_the_colour())
write("23.Connect3.json", connect3())
for _, name, title in STAND_INS:
    write(name + ".json", stand_in(name, title))
write("main/MiniGames.json", menu())
