#!/usr/bin/python3
"""Writes the tutorial scene assets/scenes/13.Tutorijal.json: a scripted copy
of the main scene with the living room, kitchen, bathroom, bedroom and the
toilet (room 4), the same cat, her pose tables and her state machine, the
room bar with its meters, six prompt bubbles, three hands, the grey overlay,
the sleep and naming dialogs and the loader back to the main scene.

The rooms, the cat, the room bar, the sound table and the sleep dialog's
layout are read from the main scene's files (assets/scenes/main/), with
their main-scene components taken off, so that a change there reaches the
tutorial by running this again. Pictures of its own come from
tools/pictures/tutorijal.py; its texts are the Interfejs texts 950 to 963.

The 3D rooms stand where the interface camera's world meets them: the
kitchen's view is placed so that the interface point over her mouth is her
mouth's own x and y (a dropped food is measured against it), and far enough
behind the interface that neither camera sees the other's objects."""
import copy
import json
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scena"))
from izlaz import izlaz  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
MAIN = os.path.join(ROOT, "assets", "scenes", "main")
OUT = os.path.join(ROOT, "assets", "scenes", "13.Tutorijal.json")

HUD_X = 1000
# Where the 3D rooms stand: x and y put her mouth in the kitchen under the
# interface point that shows over it; z keeps them beyond the interface
# camera's far plane.
SOBE_3D = [HUD_X - 0.01, 0.4085, 200]
MACKA = "Sobe3D/TrideSve/Macka/PozicijaModela/RotacijaModela/VelicinaModela/Avatar"
KONTROLA = "KontrolaProtoka"
ENERGIJA = "KontrolaEnergija"
ANIM = "AnimationKontroler"
PODMODELA = "Sobe3D/TrideSve/Macka/PodesavanjeModela"
HUD = "SobeHUD"
BAR = HUD + "/ZajednickoZaSobe/SobeBar"
KAMERA_HUD = "Kamere/HudCamera"
POLJE = "SobeHUD/3SobaSpavaca2d/NameYourPet/Polje"
INK = [0.31, 0.19, 0.17, 1]
WHITE = [1, 1, 1, 1]
SLOJ_DUGMICA = "DugmiciGlavni"
SLOJ_IZNAD = "MiniGames"

# Rooms by the tutorial's index: 3D root in the main scene's Sobe3D, HUD root name.
SOBE = [("DnevnaSoba", "0SobaDnevna2d"), ("KuhinjaSoba", "1SobaKuhinja2d"),
        ("KupatiloSoba", "2SobaKupatilo2d"), ("SpavacaSoba", "3SobaSpavaca2d"), ("WCSoba", "4SobaWC2d")]

# The cat's rows (row -> state number, the state's clip, returns to idle).
REDOVI = [
    ("Idle", 0, "0Idle", True), ("Hello", 1, "1IdleProtezanje", True), ("Mazenje", 41, "41Mazenje", True),
    ("Mazenje duze", 42, "42MazenjeDuze", True), ("Gladna", 3, "3Gladna", True),
    ("Jako gladna", 4, "4JakoGladna", True), ("Gladna u kuhinji", 7, "7GladnaUKuhinji", True),
    ("Jede", 14, "14Jede", True), ("Piski se", 10, "10PishkiSe", True), ("Jako piski", 11, "11JakoPishki", True),
    ("Zeva", 9, "9Zeva", True), ("Na WC", 66, "66WCPrviDeo", False), ("Posle nuzde", 19, "19PosleNuzde", True),
    ("Umorna", 8, "8Umorna", True), ("Umorna zeva", 9, "9Zeva", True), ("Lega", 24, "24Lega", False),
    ("Uznemirena u snu", 27, "27UznemirenaUSnu", False), ("Spava", 26, "26Spava", False),
    ("Odmorna", 28, "28Odmorna", True), ("Neispavana", 29, "29Neispavana", True),
    ("Smorena", 6, "6Smorena", True),
]

# Texts of the Interfejs document.
T_BUBBLE = [950, 951, 952, 953, 954, 955]
T_LAMPA_UGASI, T_LAMPA_UPALI, T_SKIP = 956, 957, 958
T_SPAVA, T_ODMORNA, T_BESPLATNO = 429, 530, 959
T_IME_NASLOV, T_IME_OK, T_IME_POLJE = 960, 961, 962


def load(name):
    with open(os.path.join(MAIN, name + ".json"), encoding="utf-8") as f:
        return json.load(f)


def child(o, name):
    for c in o.get("children", []):
        if c.get("name") == name:
            return c
    raise KeyError(name)


def strip(o, types=(), names=()):
    """Takes the named components and children off a copied tree, and
    every nested template (their objects are the main scene's)."""
    o["components"] = [c for c in o.get("components", []) if c["type"] not in types]
    if not o["components"]:
        del o["components"]
    kids = [c for c in o.get("children", []) if "template" not in c and c.get("name") not in names]
    for c in kids:
        strip(c, types, names)
    if "children" in o:
        o["children"] = kids
    return o


def sprite(name, path, pos=(0, 0, 0), scale=1.0, order=5, active=True, layer=None, color=None):
    c = {"type": "SpriteRenderer", "sprite": path, "sortingOrder": order}
    if layer:
        c["sortingLayerName"] = layer
    if color:
        c["color"] = color
    o = {"name": name, "position": list(pos), "scale": [scale, scale, 1], "components": [c]}
    if not active:
        o["active"] = False
    return o


def text(name, pos, content, size, width, height, color=INK, order=7, layer=None):
    c = {"type": "TextMesh", "text": content, "characterSize": size, "anchor": 4, "alignment": 1,
         "color": color, "sortingOrder": order, "maxWidth": width, "maxHeight": height}
    if layer:
        c["sortingLayerName"] = layer
    return {"name": name, "position": list(pos), "components": [c]}


def button(name, picture, pos, w, h, label=None, layer=None, scale=1.0):
    """A button: collider and pressed look on the object, picture and
    caption on children."""
    kids = [sprite("Slika", picture, (0, 0, 0), scale, 6, layer=layer)]
    if label:
        kids.append(text("Tekst", (0, 0, -0.05), label, 0.17, w * 0.86, h * 0.7, WHITE, 8, layer))
    return {"name": name, "position": list(pos),
            "components": [{"type": "BoxCollider", "size": [w, h, 0.2]},
                           {"type": "Animator", "controller": "Animators/Button"}],
            "children": kids}


def bubble(name, pos, label, active=False, flip=False):
    s = 0.5
    return {"name": name, "active": active, "position": list(pos),
            "components": [{"type": "pustiZvukZaBubble"}],
            "children": [sprite("Slika", "Sprites/Bubbles/Prazna", (0, 0, 0), -s if flip else s, 4),
                         text("Tekst", (0, 0.12, -0.05), label, 0.2, 2.0, 1.0, INK, 6)]}


def skip(room):
    return button("SkipDugme", "Sprites/Tutorijal/SkipDugme", (HUD_X + 1.9, 4.45, -0.2), 1.5, 0.56,
                  "Skip tutorial")


def cat():
    m = strip(load("Macka"), types=("KontrolaAnimacija", "DressCharacter", "DressUpLocalization"),
              names=("Slusanje", "DressUp", "Turpija"))
    pod = next(c for c in m["children"] if c["name"] == "PodesavanjeModela")
    for comp in pod["components"]:
        if comp["type"] == "PodesavanjeModela":
            comp.pop("DressUp", None)
    return m


def rooms3d():
    src = load("Sobe3D")
    out = {"name": "Sobe3D", "position": SOBE_3D,
           "components": [{"type": "KontrolaEkrana3DTut", "sve3D": "Sobe3D/TrideSve",
                           "sobe3D": ["Sobe3D/" + r for r, _ in SOBE]}],
           "children": [{"name": "TrideSve", "children": [cat()]}]}
    for r, _ in SOBE:
        room = copy.deepcopy(child(src, r))
        room = strip(room, types=("KupatiloSoba", "SpavacaSoba", "klonjaSoba"),
                     names=("RukaNaWC", "RukaNaLavabo", "RukaNaKadu", "PozicijaUsta", "BubblesSpavaca"))
        room["active"] = False
        out["children"].append(room)
    kupatilo = child(out, "KupatiloSoba")
    znak = child(kupatilo, "WC_Znak")
    zx, zy, zz = znak["position"]
    # The pointers at the toilet sign: a pulse round it, and a hand shown while they run.
    kupatilo["children"] += [
        {"name": "PokazivacWC1", "position": [zx, zy, zz - 0.02],
         "components": [{"type": "Animator", "controller": "Animators/Tutorijal/Pokazivac", "enabled": False}],
         "children": [sprite("Krug", "Sprites/Tutorijal/Krug", (0, 0, 0), 0.62, 1)]},
        {"name": "PokazivacWC2", "position": [zx, zy + 0.46, zz - 0.05],
         "components": [{"type": "Animator", "controller": "Animators/Tutorijal/Pokazivac", "enabled": False}],
         "children": [sprite("Ruka", "Sprites/Kupatilo/Ruka", (0, 0, 0), 0.36, 2, active=False)]},
    ]
    wc = child(out, "WCSoba")
    # The toilet's door on its hinge at the left edge, and her footstool.
    wc["children"] += [
        {"name": "VrataPivot", "position": [-0.78, 0, -1.2], "rotation": [0, 270, 0], "children": [
            {"name": "Krilo", "components": [{"type": "Animator", "controller": "Animators/Tutorijal/VrataWC"}],
             "children": [
                 {"name": "Vrata1", "position": [0, 0.05, -0.42],
                  "components": [{"type": "MeshFilter", "mesh": {"shape": "box", "size": [0.05, 1.5, 0.84]}},
                                 {"type": "MeshRenderer", "material": {"color": [0.72, 0.5, 0.34, 1]}},
                                 {"type": "BoxCollider", "size": [0.05, 1.5, 0.84]}]},
                 {"name": "Kvaka", "position": [-0.04, 0.05, -0.74],
                  "components": [{"type": "MeshFilter", "mesh": {"shape": "box", "size": [0.04, 0.05, 0.12]}},
                                 {"type": "MeshRenderer", "material": {"color": [0.93, 0.8, 0.35, 1]}}]}]}]},
        {"name": "Hoklica", "position": [0, -0.66, -0.16],
         "components": [{"type": "MeshFilter", "mesh": {"shape": "box", "size": [0.36, 0.1, 0.22]}},
                        {"type": "MeshRenderer", "material": {"color": [0.45, 0.7, 0.9, 1]}}]},
        {"name": "SenkaModela", "position": [0, -0.7, 0],
         "components": [{"type": "MeshFilter", "mesh": {"shape": "box", "size": [0.5, 0.005, 0.3]}},
                        {"type": "MeshRenderer", "material": {"shader": "Unlit/Transparent",
                                                              "color": [0, 0, 0, 0.25]}}]},
    ]
    return out


def kamera(room):
    return "Sobe3D/%s/Main Camera" % room


def room_bar():
    z = child(load("SobeHUD"), "ZajednickoZaSobe")
    bar = copy.deepcopy(child(z, "SobeBar"))
    for b in bar["children"]:
        for comp in b.get("components", []):
            if comp["type"] == "Canvas":
                comp["sortingLayerName"] = SLOJ_DUGMICA
        for t in b.get("children", []):
            for comp in t.get("components", []):
                if comp["type"] == "TextMesh":
                    comp["sortingLayerName"] = SLOJ_DUGMICA
    podloga = child(bar, "Podloga")
    for comp in podloga["components"]:
        if comp["type"] == "MeshRenderer":
            comp["sortingLayerName"] = SLOJ_DUGMICA
    labels = [t for t in z["components"][0]["texts"] if t["textTransform"].startswith(BAR)]
    ruke = []
    for ime, x in (("RukaKuhinja", -0.7), ("RukaKupatilo", 0.7), ("RukaSpavaca", 2.1)):
        ruke.append(sprite(ime, "Sprites/Hrana/Ruka", (x + 0.2, -3.35, -0.3), 0.8, 20, False, SLOJ_IZNAD))
    return {"name": "ZajednickoZaSobe", "position": [HUD_X, 0, 0], "children": [bar] + ruke}, labels


def common(comp_type, room, extra):
    c = {"type": comp_type, "HudCamera": KAMERA_HUD, "MainCamera": kamera(room), "podModela": PODMODELA,
         "animacije": ANIM, "energije": ENERGIJA, "kontrolaProtokaKrozEkrane": KONTROLA}
    c.update(extra)
    return c


def aktivno(dugme):
    return BAR + "/" + dugme + "/Izgled/Aktivno"


def sleep_dialog(root):
    """The main scene's sleep dialog, its skip made free."""
    d = copy.deepcopy(child(load("Dijalozi"), "5.SleepTajmerDijalogNormal"))
    old = "Dijalozi/5.SleepTajmerDijalogNormal"
    me = root + "/SleepDijalog"
    d["name"] = "SleepDijalog"
    d["position"] = [HUD_X, 0.3, -1]
    ceo = child(d, "CeoEkran")
    dijamant = child(ceo, "DijamantDugme")
    dijamant["position"] = [0, -0.8, -0.1]
    dijamant["children"] = [sprite("Slika", "Sprites/Tutorijal/DugmeBesplatno", (0, 0, 0), 1.0, 6),
                            text("Tekst", (0, 0, -0.05), "Wake her up free", 0.16, 2.1, 0.6, WHITE, 8),
                            sprite("Kruzni", "Sprites/Tutorijal/Krug", (0, 0, 0.02), 0.9, 5),
                            sprite("Bljesak", "Sprites/Tutorijal/Bljesak", (0, 0, -0.08), 1.0, 9, False)]
    ceo["children"] = [dijamant]
    d["components"] = [
        {"type": "SleepTajmerNormalTut", "HudCamera": KAMERA_HUD, "kontrolaProtoka": KONTROLA, "animacije": ANIM,
         "energije": ENERGIJA, "dugmeEfektKruzni": me + "/CeoEkran/DijamantDugme/Kruzni",
         "dugmeEfektBljesak": me + "/CeoEkran/DijamantDugme/Bljesak", "ceoEkran": me + "/CeoEkran",
         "skipEfekat": me + "/SkipEfekat", "pravoVremeDoKraja": me + "/PravoVremeDoKraja",
         "laznoVremeDoKraja": me + "/LaznoVremeDoKraja", "pravoVremeText": me + "/PravoVremeDoKraja/Vreme",
         "laznoVremeText": me + "/LaznoVremeDoKraja/Vreme"},
        {"type": "SpriteRenderer", "sprite": "Sprites/Spavanje/Panel", "sortingOrder": 3},
        # The panel keeps taps off the bedroom under it.
        {"type": "BoxCollider", "size": [5.3, 2.85, 0.2]}]
    d["active"] = False
    texts = [(me + "/Naslov", T_SPAVA), (me + "/PravoVremeDoKraja/Natpis", T_ODMORNA),
             (me + "/CeoEkran/DijamantDugme/Tekst", T_BESPLATNO)]
    assert old not in json.dumps(d)
    return d, texts


def name_dialog(root):
    me = root + "/NameYourPet"
    L = SLOJ_IZNAD
    d = {"name": "NameYourPet", "active": False, "position": [HUD_X, 0.6, -1.5],
         "components": [{"type": "NameYourPat", "HudCamera": KAMERA_HUD, "inputField": me + "/Polje",
                         "loader": "Loader"},
                        {"type": "SpriteRenderer", "sprite": "Sprites/Spavanje/Panel", "sortingOrder": 3,
                         "sortingLayerName": L},
                        {"type": "BoxCollider", "size": [5.3, 2.85, 0.2]}],
         "children": [
             text("Naslov", (0, 1.0, -0.1), "Name your kitty", 0.24, 4.4, 0.44, WHITE, 7, L),
             {"name": "Polje", "position": [0, 0.12, -0.1],
              "components": [{"type": "RectTransform", "sizeDelta": [380, 80]},
                             {"type": "Canvas", "renderMode": 2, "worldCamera": KAMERA_HUD, "sortingOrder": 8,
                              "sortingLayerName": L},
                             {"type": "Image", "sprite": "Sprites/Tutorijal/PoljeZaIme"},
                             {"type": "InputField", "characterLimit": 14, "textComponent": me + "/Polje/Tekst",
                              "placeholder": me + "/Polje/Nagovestaj"}],
              "scale": [0.01, 0.01, 1],
              "children": [
                  {"name": "Tekst", "components": [
                      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-30, -10]},
                      {"type": "Text", "text": "", "font": "Fonts/Standard", "fontSize": 44, "alignment": 4,
                       "color": INK, "raycastTarget": False}]},
                  {"name": "Nagovestaj", "components": [
                      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-30, -10]},
                      {"type": "Text", "text": "Nela", "font": "Fonts/Standard", "fontSize": 40, "alignment": 4,
                       "color": [0.31, 0.19, 0.17, 0.45], "raycastTarget": False}]}]},
             {"name": "OkDugme", "position": [0, -0.86, -0.1],
              "components": [{"type": "BoxCollider", "size": [2.4, 0.96, 0.2]},
                             {"type": "Animator", "controller": "Animators/Button"}],
              "children": [sprite("Slika", "Sprites/Tutorijal/DugmeOk", (0, 0, 0), 1.0, 9, layer=L),
                           text("Tekst", (0, 0, -0.05), "OK", 0.2, 2.0, 0.6, WHITE, 10, L)]}]}
    texts = [(me + "/Naslov", T_IME_NASLOV), (me + "/OkDugme/Tekst", T_IME_OK)]
    return d, texts


def hud():
    zaj, labels = room_bar()
    texts = [(t["textTransform"], t["xmlIndex"]) for t in labels]
    rooms = []
    # Living room: the pet-me and hungry bubbles over her.
    p = HUD + "/" + SOBE[0][1]
    rooms.append({"name": SOBE[0][1], "active": False, "components": [common("DnevnaSobaTut", "DnevnaSoba", {
        "AktivnoDugmeZaSobu": aktivno("DnevnaSobaDugme"), "BubbleMazenja": p + "/BubbleMazenje"})],
        "children": [bubble("BubbleMazenje", (HUD_X + 1.3, 2.9, -0.1), "Pet me!"),
                     bubble("BubbleGladna", (HUD_X + 1.3, 2.9, -0.1), "I'm hungry!"), skip("dnevna")]})
    # Kitchen: three foods on plates and the drag-the-food and toilet-time bubbles.
    p = HUD + "/" + SOBE[1][1]
    hrana = []
    for i, (ime, x) in enumerate((("Jabuka", -1.75), ("Keks", 0), ("Banana", 1.75))):
        hrana.append(sprite("Tanjir%d" % i, "Sprites/Hrana/Tanjir", (HUD_X + x, -2.55, 0), 0.62, 2))
        hrana.append({"name": "Hrana" + ime, "position": [HUD_X + x, -2.35, -0.1],
                      "components": [{"type": "BoxCollider", "size": [0.9, 0.9, 0.2]}],
                      "children": [sprite("Slika", "Sprites/Hrana/" + ime, (0, 0, 0), 0.62, 4)]})
    rooms.append({"name": SOBE[1][1], "active": False, "components": [common("KuhinjaSobaTut", "KuhinjaSoba", {
        "AktivnoDugmeZaSobu": aktivno("KuhinjaSobaDugme"), "buubleKuhinja": p + "/BubbleHrana",
        "pozicijaUsta": MACKA + "/Glava/Usta", "avatarAnim": MACKA})],
        "children": hrana + [bubble("BubbleHrana", (HUD_X + 1.3, 3.0, -0.1), "Drag the food to my mouth!"),
                             bubble("BubblePiski", (HUD_X + 1.3, 3.0, -0.1), "Toilet time!"), skip("kuhinja")]})
    # Bathroom.
    p = HUD + "/" + SOBE[2][1]
    rooms.append({"name": SOBE[2][1], "active": False, "components": [common("KupatiloSobaTut", "KupatiloSoba", {
        "AktivnoDugmeZaSobu": aktivno("KupatiloSobaDugme"), "animacijaWCZnak": "Sobe3D/KupatiloSoba/WC_Znak"})],
        "children": [bubble("BubbleZnak", (HUD_X - 1.2, 2.9, -0.1), "Tap the toilet sign!", flip=True),
                     bubble("BubbleUmorna", (HUD_X + 1.3, 2.9, -0.1), "I'm sleepy!"), skip("kupatilo")]})
    # Bedroom with its two dialogs.
    p = HUD + "/" + SOBE[3][1]
    sleep, t_sleep = sleep_dialog(p)
    ime, t_ime = name_dialog(p)
    rooms.append({"name": SOBE[3][1], "active": False, "components": [common("SpavacaSobaTut", "SpavacaSoba", {
        "AktivnoDugmeZaSobu": aktivno("SpavacaSobaDugme"), "rukaSpavaca": HUD + "/ZajednickoZaSobe/RukaSpavaca",
        "bubbles": [p + "/BubbleUgasi", p + "/BubbleUpali"], "upaliNameYourPat": p + "/NameYourPet",
        "sleepDijalog": p + "/SleepDijalog", "zajednickoZaSobe": HUD + "/ZajednickoZaSobe"})],
        "children": [bubble("BubbleUgasi", (HUD_X - 1.0, 2.7, -0.1), "Tap the lamp to turn off the light!", True,
                            flip=True),
                     bubble("BubbleUpali", (HUD_X - 1.0, 2.7, -0.1), "Turn the light on again!", flip=True),
                     skip("spavaca"), sleep, ime]})
    # Toilet: its sequence runs by itself.
    rooms.append({"name": SOBE[4][1], "active": False, "components": [{
        "type": "klonjaSobaTut", "MainCamera": kamera("WCSoba"), "podModela": PODMODELA, "energije": ENERGIJA,
        "kontrolaProtoka": KONTROLA, "animacije": ANIM, "senkaModela": "Sobe3D/WCSoba/SenkaModela",
        "vrataPivot": "Sobe3D/WCSoba/VrataPivot", "vrataWCAnimator": "Sobe3D/WCSoba/VrataPivot/Krilo",
        "hoklica": "Sobe3D/WCSoba/Hoklica"}]})
    for r, room in zip(SOBE, rooms):
        if r[1] != "4SobaWC2d":
            texts.append((HUD + "/" + r[1] + "/SkipDugme/Tekst", T_SKIP))
    for i, b in enumerate(("BubbleMazenje", "BubbleGladna")):
        texts.append((HUD + "/0SobaDnevna2d/%s/Tekst" % b, T_BUBBLE[i]))
    for i, b in enumerate(("BubbleHrana", "BubblePiski")):
        texts.append((HUD + "/1SobaKuhinja2d/%s/Tekst" % b, T_BUBBLE[2 + i]))
    for i, b in enumerate(("BubbleZnak", "BubbleUmorna")):
        texts.append((HUD + "/2SobaKupatilo2d/%s/Tekst" % b, T_BUBBLE[4 + i]))
    texts += [(HUD + "/3SobaSpavaca2d/BubbleUgasi/Tekst", T_LAMPA_UGASI),
              (HUD + "/3SobaSpavaca2d/BubbleUpali/Tekst", T_LAMPA_UPALI)]
    texts += t_sleep + t_ime
    # The grey overlay: its own sprite is the grey, its first child the sprite the flow clears.
    sivilo = {"name": "Sivilo", "active": False, "position": [HUD_X, 0, -0.5],
              "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Tutorijal/Sivilo", "sortingOrder": 40,
                              "sortingLayerName": SLOJ_DUGMICA, "color": [0.12, 0.1, 0.14, 0.62]}],
              "scale": [6, 10.2, 1],
              "children": [sprite("Senka", "Sprites/Tutorijal/Sivilo", (0, 0, 0), 1, 41, layer=SLOJ_DUGMICA,
                                  color=[0, 0, 0, 0])]}
    root = {"name": HUD, "components": [{"type": "KontrolaEkranaHUDTut",
                                         "sobe2D": [HUD + "/" + r[1] for r in SOBE]}],
            "children": rooms + [zaj, sivilo]}
    return root, texts


def animacija():
    niz = [{"ime_animacije": ime, "brojka_animacije": broj, "vraca_se_u_idle": vraca,
            "klipAnimacije": "Animations/Macka/" + klip, "brzinaAnimacije": 1}
           for ime, broj, klip, vraca in REDOVI]
    return {"name": ANIM, "components": [{"type": "KontrolaAnimacijaTut", "niz_animacija": niz,
                                          "avatarAnimator": MACKA, "trideSve": "Sobe3D"}]}


def scene():
    hud_root, texts = hud()
    zajednicko = HUD + "/ZajednickoZaSobe"
    return {"name": "13.Tutorijal", "objects": [
        {"template": "scenes/main/Zvuci"},
        {"name": "EventLogManager", "components": [{"type": "EventLogManager"}]},
        {"name": "Kamere", "children": [{"name": "HudCamera", "position": [HUD_X, 0, -10], "components": [
            {"type": "Camera", "orthographic": True, "orthographicSize": 5, "depth": 1, "clearFlags": 3,
             "farClipPlane": 60}]}]},
        rooms3d(),
        hud_root,
        animacija(),
        {"name": ENERGIJA, "components": [{"type": "KontrolaEnergijaTut", "otvoriSobu": KONTROLA,
                                           "brzinaLerpa": 0.1,
                                           "dnevnaDugme": BAR + "/DnevnaSobaDugme",
                                           "kuhinjaDugme": BAR + "/KuhinjaSobaDugme",
                                           "kupatiloDugme": BAR + "/KupatiloSobaDugme",
                                           "spavacaDugme": BAR + "/SpavacaSobaDugme"}]},
        {"name": KONTROLA, "components": [{
            "type": "KontrolaProtokaKrozEkraneTut", "ekrani3d": "Sobe3D", "hudEkrani": HUD, "animacije": ANIM,
            "ZajednickoZaSobe": [zajednicko, BAR + "/KuhinjaSobaDugme", BAR + "/KupatiloSobaDugme",
                                 BAR + "/SpavacaSobaDugme"],
            "SpeechBubbles": [HUD + "/0SobaDnevna2d/BubbleMazenje", HUD + "/0SobaDnevna2d/BubbleGladna",
                              HUD + "/1SobaKuhinja2d/BubbleHrana", HUD + "/1SobaKuhinja2d/BubblePiski",
                              HUD + "/2SobaKupatilo2d/BubbleZnak", HUD + "/2SobaKupatilo2d/BubbleUmorna"],
            "siviloZaDugme": HUD + "/Sivilo", "lodaer": "Loader",
            "animacijaZaWC1": "Sobe3D/KupatiloSoba/PokazivacWC1", "animacijaZaWC2": "Sobe3D/KupatiloSoba/PokazivacWC2",
            "rukaKuhinja": zajednicko + "/RukaKuhinja", "rukaKupatilo": zajednicko + "/RukaKupatilo",
            "rukaSpavaca": zajednicko + "/RukaSpavaca"}]},
        {"name": "Tekstovi", "components": [
            {"type": "xmlParser", "texts": [
                {"description": "tutorial", "textTransform": t, "xmlIndex": i} for t, i in texts]},
            # The name field: the hint in the language, the typed name in its font.
            {"type": "xmlParserUIText", "texts": [
                {"description": "name field hint", "textTransform": POLJE + "/Nagovestaj", "xmlIndex": T_IME_POLJE},
                {"description": "name field", "textTransform": POLJE + "/Tekst", "lokalizujText": False}]}]},
        {"name": "Loader", "active": False, "components": [{"type": "LoaderUlaz"}]},
    ]}


def main():
    with open(izlaz(OUT), "w", encoding="utf-8") as f:
        json.dump(scene(), f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
