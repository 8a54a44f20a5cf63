#!/usr/bin/python3
"""Writes the main scene's save-and-load dialogs and the language picker as
templates under assets/scenes/main/SaveLoad/ (the dialog set in
assets/scenes/main/Dijalozi.json points at them):

  17.SaveLoadEkran      save or load: the cloud's saved game, this phone's slots
  28.SaveGameEkran      the save screen: ten slot rows, filled or empty
  29.LoadGameEkran      the load screen: a row per saved slot
  OverwriteDijalog      overwrite a filled slot?
  AreYouSureDijalog     load a slot?
  PromenaJezikaDijalog  the language picker: 27 flags

Positions are in scene units (the interface camera shows 10 units of
height); pictures (tools/pictures/saveload.py) are 100 pixels per unit.
Rerun after changing a layout."""
import json
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scena"))
from izlaz import izlaz  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "scenes", "main", "SaveLoad")
SLOTS = 10
LANGUAGES = ["Engleski", "Francuski", "Spanski", "Ruski", "Portugalski", "Nemacki", "Arapski", "Holandski",
             "Turski", "Danski", "Italijanski", "Vijetnamski", "Malezijski", "Indonezanski", "Tajlandski", "Poljski",
             "Srpski", "Hrvatski", "Kineski", "Norveski", "Svedski", "Japanski", "Ceski", "Koreanski", "Madjarski",
             "Rumunski", "Finski"]
INK = [0.31, 0.19, 0.17, 1]
WHITE = [1, 1, 1, 1]
HUD = "Kamere/HudCamera"
NAV = "KontrolaProtoka"


def sprite(name, picture, pos, order=17, children=None, active=True, button=None, size=None):
    o = {"name": name, "position": pos,
         "components": [{"type": "SpriteRenderer", "sprite": "Sprites/" + picture, "sortingOrder": order}]}
    if button:
        o["components"] += [{"type": "BoxCollider", "size": [button[0], button[1], 0.2]},
                            {"type": "Animator", "controller": "Animators/Button"}]
    if size:
        o["scale"] = [size, size, size]
    if not active:
        o["active"] = False
    if children:
        o["children"] = children
    return o


def text(name, pos, width, height, size, colour=INK, anchor=4, placeholder="", order=19):
    alignment = {3: 0, 4: 1, 5: 2}.get(anchor, 1)
    return {"name": name, "position": pos,
            "components": [{"type": "TextMesh", "text": placeholder, "characterSize": size, "anchor": anchor,
                            "alignment": alignment, "color": colour, "sortingOrder": order,
                            "maxWidth": width, "maxHeight": height}]}


def loader(root, entries):
    return {"type": "xmlParser", "texts": [
        {"description": d, "textTransform": root + "/" + path, "xmlIndex": n} for d, path, n in entries]}


def dialog(name, component, picture, pos, children, texts):
    return {"name": name, "active": False, "position": pos,
            "components": [component, {"type": "SpriteRenderer", "sprite": "Sprites/SaveLoad/" + picture,
                                       "sortingOrder": 16}, loader("Dijalozi/" + name, texts)],
            "children": children}


def close(name, pos):
    return sprite(name, "SaveLoad/Zatvori", pos, order=18, button=[0.6, 0.6])


def wide_button(name, picture, pos, label, icon=None, active=True):
    kids = [text("Tekst", [0.27 if icon else 0, 0.02, -0.05], 1.6 if icon else 2.0, 0.64, 0.17, WHITE, order=19)]
    if icon:
        kids.append(sprite("Ikona", "SaveLoad/" + icon, [-0.83, 0.02, -0.05], order=18))
    return sprite(name, "SaveLoad/" + picture, pos, order=17, button=[2.3, 0.8], children=kids, active=active), label


# ------------------------------------------------------------ slot rows

ROW_TOP, ROW_STEP = 2.45, 0.6


def filled_row(n):
    """A saved slot: its number, device, save time, level, coins, diamonds."""
    kids = [
        text("Broj", [-2.21, 0, -0.05], 0.28, 0.3, 0.2, WHITE, placeholder=str(n)),
        text("Ime", [-1.9, 0.12, -0.05], 2.55, 0.24, 0.17, anchor=3),
        text("Vreme", [-1.9, -0.13, -0.05], 2.55, 0.22, 0.15, anchor=3),
        sprite("ZvezdaIkona", "SaveLoad/Zvezda", [0.86, 0, -0.04], order=18),
        text("Level", [1.1, 0, -0.05], 0.42, 0.26, 0.18, anchor=3),
        sprite("NovcicIkona", "SaveLoad/Novcic", [1.7, 0.12, -0.04], order=18),
        text("Koini", [1.88, 0.12, -0.05], 0.55, 0.22, 0.15, anchor=3),
        sprite("DijamantIkona", "SaveLoad/Dijamant", [1.7, -0.13, -0.04], order=18),
        text("Dijamanti", [1.88, -0.13, -0.05], 0.55, 0.22, 0.15, anchor=3),
    ]
    return sprite("Dugme%d" % n, "SaveLoad/Red", [0, 0, 0], order=17, button=[4.9, 0.58], children=kids)


def row_y(n):
    return round(ROW_TOP - (n - 1) * ROW_STEP, 3)


def slot_lists(root, prefix):
    def paths(child):
        return ["%s/%s%d/%s" % (root, prefix.format(n=n), n, child) for n in range(1, SLOTS + 1)]
    return {"imenaUredjaja": paths("Ime"), "level": paths("Level"), "brojKoina": paths("Koini"),
            "brojDijamanata": paths("Dijamanti"), "vreme": paths("Vreme")}


def save_screen():
    name = "28.SaveGameEkran"
    root = "Dijalozi/" + name
    rows, texts = [], [("title", "Naslov", 446)]
    for n in range(1, SLOTS + 1):
        empty = sprite("EmptyDugme%d" % n, "SaveLoad/RedPrazan", [0, 0, 0], order=17, button=[4.9, 0.58],
                       children=[text("Tekst", [0.2, 0, -0.05], 4.0, 0.3, 0.17)], active=n == 1)
        full = filled_row(n)
        full["active"] = False
        rows.append({"name": "Slot%d" % n, "position": [0, row_y(n), -0.05], "active": n == 1,
                     "children": [full, empty]})
        texts.append(("empty slot %d" % n, "Redovi/Slot%d/EmptyDugme%d/Tekst" % (n, n), 544))
    lists = {k: [p.replace(root + "/", root + "/Redovi/Slot%d/" % (i + 1), 1) for i, p in enumerate(v)]
             for k, v in slot_lists(root, "Dugme").items()}
    comp = {"type": "SaveGameEkran", "HudCamera": HUD, "kontrolaProtoka": NAV, "imeDijaloga": "SaveGameEkran",
            "Slotovi": ["%s/Redovi/Slot%d/Dugme%d" % (root, n, n) for n in range(1, SLOTS + 1)],
            "SlotoviPrazni": ["%s/Redovi/Slot%d/EmptyDugme%d" % (root, n, n) for n in range(1, SLOTS + 1)]}
    comp.update(lists)
    children = [text("Naslov", [0, 3.21, -0.1], 4.0, 0.5, 0.28, WHITE), close("xDugmeSaveLoad", [2.3, 3.21, -0.2]),
                {"name": "Redovi", "position": [0, 0, 0], "children": rows}]
    return dialog(name, comp, "PanelVisoki", [0, 0.6, 0], children, texts)


def load_screen():
    name = "29.LoadGameEkran"
    root = "Dijalozi/" + name
    rows = []
    for n in range(1, SLOTS + 1):
        r = filled_row(n)
        r["position"] = [0, row_y(n), -0.05]
        r["active"] = False
        rows.append(r)
    lists = {k: [p.replace(root + "/", root + "/Redovi/", 1) for p in v]
             for k, v in slot_lists(root, "Dugme").items()}
    comp = {"type": "LoadGameEkran", "HudCamera": HUD, "kontrolaProtoka": NAV, "imeDijaloga": "LoadGameEkran",
            "Slotovi": ["%s/Redovi/Dugme%d" % (root, n) for n in range(1, SLOTS + 1)], "prazno": root + "/Prazno"}
    comp.update(lists)
    children = [text("Naslov", [0, 3.21, -0.1], 4.0, 0.5, 0.28, WHITE), close("xDugmeSaveLoad", [2.3, 3.21, -0.2]),
                text("Prazno", [0, 1.2, -0.1], 4.4, 0.8, 0.2),
                {"name": "Redovi", "position": [0, 0, 0], "children": rows}]
    return dialog(name, comp, "PanelVisoki", [0, 0.6, 0], children,
                  [("title", "Naslov", 447), ("nothing saved yet", "Prazno", 545)])


def cloud_dialog():
    name = "17.SaveLoadEkran"
    root = "Dijalozi/" + name
    save, l1 = wide_button("SaveDugme", "DugmePlavo", [-1.2, 0.2, -0.1], 540, "Oblak")
    load, l2 = wide_button("LoadDugme", "DugmePlavo", [1.2, 0.2, -0.1], 541, "Oblak", active=False)
    grey, l3 = wide_button("LoadDugmeNeAktivno", "DugmeSivo", [1.2, 0.2, -0.1], 541, "Oblak")
    grey["components"] = [c for c in grey["components"] if c["type"] == "SpriteRenderer"]
    slots_save, l4 = wide_button("SlotoviSaveDugme", "DugmeZeleno", [-1.2, -0.75, -0.1], 542, "Telefon")
    slots_load, l5 = wide_button("SlotoviLoadDugme", "DugmeZeleno", [1.2, -0.75, -0.1], 543, "Telefon")
    waiting = sprite("Cekanje", "SaveLoad/Cekanje", [0, -0.2, -0.4], order=19, active=False)
    comp = {"type": "SaveLoadDijalog", "HudCamera": HUD, "kontrolaProtoka": NAV, "imeDijaloga": "SaveLoadDijalog",
            "loadDugme": root + "/LoadDugme", "loadDugmeNeAktivno": root + "/LoadDugmeNeAktivno",
            "loaderCekanje": root + "/Cekanje"}
    children = [text("Naslov", [0, 1.11, -0.1], 3.5, 0.5, 0.28, WHITE), close("xDugme", [2.2, 1.11, -0.2]),
                save, load, grey, slots_save, slots_load, waiting]
    texts = [("title", "Naslov", 437), ("save to the cloud", "SaveDugme/Tekst", l1),
             ("load from the cloud", "LoadDugme/Tekst", l2), ("load from the cloud, greyed", "LoadDugmeNeAktivno/Tekst", l3),
             ("save on this phone", "SlotoviSaveDugme/Tekst", l4), ("load from this phone", "SlotoviLoadDugme/Tekst", l5)]
    return dialog(name, comp, "Panel", [0, 0.4, 0], children, texts)


def confirmation(name, kind, field, screen, registered, title, body):
    yes, _ = wide_button("YesDugme", "DugmeZeleno", [-1.2, -0.85, -0.1], 66)
    no, _ = wide_button("NoDugme", "DugmeCrveno", [1.2, -0.85, -0.1], 119)
    comp = {"type": kind, "HudCamera": HUD, "kontrolaProtoka": NAV, "imeDijaloga": registered,
            field: "Dijalozi/" + screen}
    children = [text("Naslov", [0, 1.11, -0.1], 3.5, 0.5, 0.26, WHITE), close("xDugme", [2.2, 1.11, -0.2]),
                text("Tekst", [0, 0.22, -0.1], 4.4, 0.8, 0.19), yes, no]
    texts = [("title", "Naslov", title), ("what happens", "Tekst", body), ("yes", "YesDugme/Tekst", 66),
             ("no", "NoDugme/Tekst", 119)]
    return dialog(name, comp, "Panel", [0, 0.4, 0], children, texts)


def language_picker():
    name = "PromenaJezikaDijalog"
    root = "Dijalozi/" + name
    flags = []
    for i, lang in enumerate(LANGUAGES):
        row, col = divmod(i, 5)
        x = -2.0 + col * 1.0 if row < 5 else -0.5 + col * 1.0
        y = round(2.35 - row * 1.08, 3)
        flags.append(sprite("JezikDugme%d" % i, "Jezici/" + lang, [round(x, 3), y, 0], order=17, button=[0.96, 1.0]))
    marker = {"name": "Obelezivac", "position": [-2.0, 2.35, -0.1],
              "children": [sprite("Okvir", "SaveLoad/Obelezivac", [0, 0.18, 0], order=18)]}
    page = {"name": "Strana", "position": [0, 0, -0.05],
            "children": [{"name": "Zastave", "position": [0, 0, 0], "children": flags}, marker]}
    comp = {"type": "JezikDijalog", "HudCamera": HUD, "kontrolaProtoka": NAV, "imeDijaloga": "JezikDijalog",
            "kontrolaZvuka": "KontrolaZvuka", "ImenaLok": LANGUAGES, "Obelezivac": root + "/Strana/Obelezivac",
            "zastaveDrzava": ["%s/Strana/Zastave/JezikDugme%d" % (root, i) for i in range(len(LANGUAGES))],
            "Providna": [1, 1, 1, 0.45], "Neprovidna": [1, 1, 1, 1]}
    children = [text("Naslov", [0, 3.21, -0.1], 4.0, 0.5, 0.28, WHITE), close("xDugme", [2.3, 3.21, -0.2]), page]
    return dialog(name, comp, "PanelVisoki", [0, 0.6, 0], children, [("title", "Naslov", 424)])


def main():
    os.makedirs(ROOT, exist_ok=True)
    out = {
        "17.SaveLoadEkran": cloud_dialog(),
        "28.SaveGameEkran": save_screen(),
        "29.LoadGameEkran": load_screen(),
        "OverwriteDijalog": confirmation("OverwriteDijalog", "OverWriteDijalog", "SaveGameSkripta",
                                         "28.SaveGameEkran", "Overwrite", 440, 546),
        "AreYouSureDijalog": confirmation("AreYouSureDijalog", "AreYouSureToLoad", "LoadGameSkripta",
                                          "29.LoadGameEkran", "AreYouSure", 441, 547),
        "PromenaJezikaDijalog": language_picker(),
    }
    write(ROOT, out)


def write(root, templates):
    """Writes each template as root/NAME.json."""
    os.makedirs(root, exist_ok=True)
    for name, o in templates.items():
        with open(izlaz(os.path.join(root, name + ".json")), "w", encoding="utf-8") as f:
            json.dump(o, f, indent=1, ensure_ascii=False)
            f.write("\n")


if __name__ == "__main__":
    main()
