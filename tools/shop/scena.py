#!/usr/bin/python3
"""Writes the main scene's coin shop (assets/scenes/main/ShopEkran.json, full
screen 6: the balance holders, the three tabs, the coin packs, the video
entry, the chests and the friend-code panel) and the chest reveal
(assets/scenes/main/KovceziSoba.json: the chest, the card and its counts,
the cards of each chest as data). Rerun after changing a layout; the
pictures come from tools/pictures/shop.py."""
import json
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scena"))
from izlaz import izlaz  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
SCENE = os.path.join(ROOT, "assets", "scenes", "main")
CAM = "Kamere/HudCamera"
S = "Sprites/Shop/"
INK = [0.36, 0.2, 0.12, 1]
WHITE = [1, 1, 1, 1]
P = "FullScreenEkrani/ShopEkran"
R = "FullScreenEkrani/KovceziSoba"
DRESS = "Sobe3D/TrideSve/Macka/PozicijaModela/RotacijaModela/VelicinaModela/Avatar/DressUp"

# Coin packs 1 to 5: button, picture; the coins they give come from the game's table.
PACKS = [("DugmeShopItemHandfull", 4000), ("DugmeShopItemPile", 10000), ("DugmeShopItemBag", 20000),
         ("DugmeShopItemChest", 40000), ("DugmeShopItemSafe", 100000)]
# Chests 1 to 3: what each gives, as its preview shows it (coins, sticker packs).
CHESTS = [(600, 5), (1200, 10), (1800, 15)]


def obj(name, pos=(0, 0, 0), components=(), children=(), active=True, scale=None):
    o = {"name": name, "position": list(pos)}
    if scale:
        o["scale"] = [scale, scale, 1]
    if not active:
        o["active"] = False
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def sprite(name, picture, pos, order, scale=1.0, active=True):
    return obj(name, pos, [{"type": "SpriteRenderer", "sprite": S + picture, "sortingOrder": order}], active=active,
               scale=scale if scale != 1.0 else None)


def text(name, pos, size, width, height, order, color=INK, value="", anchor=4, alignment=1):
    return obj(name, pos, [{"type": "TextMesh", "text": value, "characterSize": size, "anchor": anchor,
                            "alignment": alignment, "color": list(color), "sortingOrder": order,
                            "maxWidth": width, "maxHeight": height}])


def button(name, pos, w, h, children=(), active=True):
    # The pressed look scales the button; its pictures are children.
    return obj(name, pos, [{"type": "BoxCollider", "size": [w, h, 0.2]},
                           {"type": "Animator", "controller": "Animators/Button"}], children, active)


def backing():
    # The panel under the backdrop picture: what the screen covers.
    return [{"type": "MeshFilter", "mesh": {"shape": "quad", "size": [5.6, 10]}},
            {"type": "MeshRenderer", "material": {"color": [0.99, 0.86, 0.72, 1]}}]


def holder(name, x, icon):
    return button(name, (x, 4.68, -0.3), 1.5, 0.46, [
        sprite("Slika", "Drzac", (0, 0, 0), 21), sprite("Ikonica", icon, (-0.62, 0, -0.01), 22, 0.9)])


def price(name, pos, icon, order, label):
    return obj(name, pos, children=[
        sprite("Podloga", "Cena", (0, 0, 0), order),
        sprite("Ikonica", icon, (-0.58, 0, -0.01), order + 1, 0.8),
        text(label, (-0.25, 0, -0.02), 0.2, 1.05, 0.38, order + 2, WHITE, anchor=3, alignment=0)])


def pack(k, name, coins, pos, active=True):
    return button(name, pos, 2.45, 1.8, [
        sprite("Kartica", "Kartica", (0, 0, 0.02), 10),
        text("Koini", (0, 0.66, 0), 0.22, 2.1, 0.38, 12, value="{:,}".format(coins).replace(",", " ")),
        sprite("Slika", "Paket%d" % max(k, 1), (0, 0.06, 0), 11, 0.8),
        price("Cena", (0, -0.58, 0), "Dijamant", 12, "Tekst")], active)


def video(prefix, amount, icon):
    ready = button("DugmeShopItemWatch", (0, -4.35, 0), 5.0, 1.1, [
        sprite("Slika", "Video", (0, 0, 0.02), 10),
        text("Tekst", (0.35, 0.18, 0), 0.19, 3.0, 0.42, 12),
        sprite("Ikonica", icon, (0.0, -0.24, 0), 12, 0.7),
        text("Iznos", (0.6, -0.24, 0), 0.18, 1.0, 0.34, 12, value=amount)])
    idle = obj("VideoNeaktivno", (0, -4.35, 0), children=[
        sprite("Slika", "VideoNema", (0, 0, 0.02), 10),
        text("Tekst", (0.35, 0, 0), 0.18, 3.2, 0.5, 12, [0.45, 0.42, 0.45, 1])], active=False)
    return ready, idle


def chest_row(n, y, P=P, special=False):
    coins, stickers = CHESTS[n - 1]
    row = f"{P}/Kovcezi/Red{n}"
    buy = (text("Tekst", (0, 0, -0.02), 0.2, 1.5, 0.38, 15, WHITE) if n == 1 else None)
    closed_children = [sprite("Slika", "Kovceg%d" % n, (-1.7, 0, 0), 11)]
    if n == 1 and not special:
        closed_children.append(button("DugmeKovceg1", (1.45, -0.45, -0.05), 1.7, 0.55, [
            sprite("Podloga", "Cena", (0, 0, 0), 13), buy]))
    else:
        closed_children.append(button("DugmeKovceg%d" % n, (1.45, -0.45, -0.05), 1.7, 0.55, [
            price("Cena", (0, 0, 0), "Dijamant", 13, "Tekst")]))
    return obj("Red%d" % n, (0, y, 0), children=[
        sprite("Polica", "Polica", (0, 0, 0.05), 9, 1.0),
        text("Ime", (0.55, 0.5, 0), 0.2, 2.9, 0.42, 12),
        obj("Nagrada", (0.45, 0, 0), children=[
            sprite("Koini", "Novcic", (-0.9, 0.0, 0), 12, 0.8),
            text("KoiniBroj", (-0.6, 0.0, 0), 0.17, 0.9, 0.32, 12, value="+%d" % coins, anchor=3, alignment=0),
            sprite("Kesice", "Nalepnice", (0.45, 0.0, 0), 12, 0.28),
            text("KesiceBroj", (0.72, 0.0, 0), 0.17, 0.6, 0.32, 12, value="+%d" % stickers, anchor=3, alignment=0)]),
        obj("Zatvoren", children=closed_children),
        obj("Otvoren", children=[
            sprite("Slika", "Kovceg%dOtvoren" % n, (-1.7, 0, 0), 11),
            text("Tekst", (1.45, -0.45, 0), 0.2, 1.7, 0.4, 12, [0.3, 0.55, 0.25, 1])], active=False),
    ]), row


def shop(P=P, screen="ShopEkran", cls="ShopZaCoinsEkran", cam=CAM, special=False, extra=None):
    # The special shop's chests tab is a button of its own scene.
    chests_tab = "KovceziShopDugme" if special else "PremiumShopDugme"
    names = [("CoinsShopDugme", -1.8, 770), ("DiamondsShopDugme", 0, 771), (chests_tab, 1.8, 772)]
    tabs = [button(n, (x, 3.0, -0.1), 1.7, 0.72, [
        sprite("Slika", "Tab", (0, 0, 0.01), 8), text("Tekst", (0, 0, -0.02), 0.2, 1.45, 0.42, 14)])
        for n, x, _ in names]

    def chosen(i):
        return sprite("Izabran", "TabAktivan", (names[i][1], 3.0, -0.12), 9)

    xs, ys = (-1.3, 1.3), (1.55, -0.3)
    packs = [pack(0, "DugmeShopItemSpecial", 200, (0, -2.15, 0), active=False)]
    for k, (name, coins) in enumerate(PACKS, start=1):
        pos = (xs[(k - 1) % 2], ys[(k - 1) // 2], 0) if k <= 4 else (0, -2.15, 0)
        packs.append(pack(k, name, coins, pos))
    coins_ready, coins_idle = video("Koini", "+100", "Novcic")
    diamonds_ready, diamonds_idle = video("Dijamanti", "+2", "Dijamant")
    rows = [chest_row(n, y, P, special) for n, y in ((1, 1.75), (2, -0.1), (3, -1.95))]

    price_labels = [f"{P}/Koini/DugmeShopItemSpecial/Cena/Tekst"] + [
        f"{P}/Koini/{name}/Cena/Tekst" for name, _ in PACKS]
    texts = [("title", f"{P}/Naslov", 415)] + [
        ("tab", f"{P}/{n}/Tekst", i) for n, _, i in names] + [
        ("coins video", f"{P}/Koini/DugmeShopItemWatch/Tekst", 773),
        ("coins video, none", f"{P}/Koini/VideoNeaktivno/Tekst", 774),
        ("diamonds video", f"{P}/Dijamanti/DugmeShopItemWatch/Tekst", 773),
        ("diamonds video, none", f"{P}/Dijamanti/VideoNeaktivno/Tekst", 774),
        ("where diamonds come from", f"{P}/Dijamanti/Objasnjenje", 779)] + ([] if special else [
            ("friend code", f"{P}/Kovcezi/Red1/Zatvoren/DugmeKovceg1/Tekst", 778),
            ("friend-code panel title", f"{P}/KodPanel/Naslov", 1003)]) + [
        ("chest name", f"{P}/Kovcezi/Red{n}/Ime", 774 + n) for n in (1, 2, 3)] + [
        ("chest opened", f"{P}/Kovcezi/Red{n}/Otvoren/Tekst", 1002) for n in (1, 2, 3)]
    chest1_label = f"{P}/Kovcezi/Red1/Zatvoren/DugmeKovceg1/" + ("Cena/Tekst" if special else "Tekst")
    comp = {
        "type": cls, "HudCamera": cam,
        "ceneInapovaTXT": price_labels,
        "ceneKovceziTXT": [chest1_label] + [
            f"{P}/Kovcezi/Red{n}/Zatvoren/DugmeKovceg{n}/Cena/Tekst" for n in (2, 3)],
        "specialOfferDugme": f"{P}/Koini/DugmeShopItemSpecial", "specialOfferDugme2": f"{P}/Koini/DugmeShopItemSpecial",
        "videoAktivanDugme": f"{P}/Koini/DugmeShopItemWatch", "videoNeaktivanDugme": f"{P}/Koini/VideoNeaktivno",
        "videoAktivanDugme2": f"{P}/Dijamanti/DugmeShopItemWatch",
        "videoNeaktivanDugme2": f"{P}/Dijamanti/VideoNeaktivno",
        "chestsDeo": f"{P}/Kovcezi", "coinsDeo": f"{P}/Koini", "diamondsDeo": f"{P}/Dijamanti",
        "rewards": [f"{P}/Kovcezi/Red{n}/Nagrada" for n in (1, 2, 3)],
    }
    if not special:
        comp.update({"kontrolaProtoka": "KontrolaProtoka", "coinsKontroler": "Balances",
                     "itemsControl": "ItemsContoller", "CodeShareIngDeo": f"{P}/KodPanel", "dodelaNagradaEkran": R})
    comp.update(extra or {})
    for n in (1, 2, 3):
        comp[f"kovceg{n}Otvoren"] = f"{P}/Kovcezi/Red{n}/Otvoren"
        comp[f"kovceg{n}Zatvoren"] = f"{P}/Kovcezi/Red{n}/Zatvoren"
    kod = [] if special else [
        # STAND-IN, until the friend-code panel lands: a titled panel with its close button.
        obj("KodPanel", (0, 0, -0.5), active=False, children=[
            obj("Zastor", (0, 0, 0.05), [{"type": "BoxCollider", "size": [6, 10.5, 0.1]},
                                          {"type": "MeshFilter", "mesh": {"shape": "quad", "size": [6, 10.5]}},
                                          {"type": "MeshRenderer", "material": {
                                              "shader": "Unlit/Transparent", "color": [0.1, 0.08, 0.12, 0.6]},
                                           "sortingOrder": 30}]),
            sprite("Kartica", "Kartica", (0, 0.5, 0), 31, 1.8),
            sprite("Slika", "Kovceg1", (0, 0.75, -0.01), 32),
            text("Naslov", (0, -0.45, -0.02), 0.21, 3.8, 0.7, 33),
            button("xDugmeKod", (2.0, 2.05, -0.05), 0.7, 0.7, [sprite("Slika", "Zatvori", (0, 0, 0), 34)])])]
    return obj(screen, active=False, components=[
        comp, *backing(), {"type": "xmlParser", "texts": [
            {"description": d, "textTransform": t, "xmlIndex": i} for d, t, i in texts]}], children=[
        sprite("Pozadina", "Pozadina", (0, 0, 0.3), 1),
        text("Naslov", (-0.25, 3.95, 0), 0.3, 3.4, 0.6, 5, WHITE),
        button("CloseDuggme", (2.35, 3.95, -0.2), 0.7, 0.7, [sprite("Slika", "Zatvori", (0, 0, 0), 10)]),
        holder("CoinsHolderDugme", 0.27, "Novcic"),
        holder("DiamondsHolderDugme", 1.83, "Dijamant"),
        *tabs,
        obj("Koini", children=[chosen(0), *packs, coins_ready, coins_idle]),
        obj("Dijamanti", active=False, children=[
            chosen(1),
            sprite("Kartica", "Kartica", (0, 0.6, 0.02), 10, 1.6),
            sprite("Slika", "Dijamant", (0, 1.45, 0), 11, 2.4),
            text("Objasnjenje", (0, 0.0, 0), 0.2, 3.5, 1.3, 12),
            diamonds_ready, diamonds_idle]),
        obj("Kovcezi", active=False, children=[chosen(2)] + [r for r, _ in rows]),
        *kod,
    ])


# --- The chest reveal ----------------------------------------------------------

# The wardrobe pieces each chest unlocks (category, element), then its coins
# and sticker packs spread over the remaining cards (picture 0 coins, 1 stickers).
WARDROBE = {1: [(0, 12), (3, 17), (5, 9)], 2: [(2, 9), (3, 29), (6, 11)], 3: [(2, 15), (4, 12), (6, 17)]}
EXTRA = {1: [(0, 600)], 2: [(0, 400)] * 3 + [(1, 5)] * 2, 3: [(0, 200)] * 9 + [(1, 3)] * 5}


def cards(n):
    out = [{"ime": "", "deoOdece": True, "categoryIndex": c, "elementIndex": e, "idexZaOstalo": 0}
           for c, e in WARDROBE[n]]
    out += [{"ime": "+%d" % amount, "deoOdece": False, "categoryIndex": 0, "elementIndex": -1, "idexZaOstalo": pic}
            for pic, amount in EXTRA[n]]
    return out


def reveal():
    chests = [obj("Kovceg%d" % n, components=[{"type": "Animator"}], children=[
        sprite("Slika", "Kovceg%dOtvoren" % n, (0, 0, 0), 12, 1.2)], active=False) for n in (1, 2, 3)]
    comp = {
        "type": "KovceziSoba", "HudCamera": CAM, "kontrolaProtoka": "KontrolaProtoka",
        "coinsController": "Balances", "itemsControl": "ItemsContoller", "imenaOdece": DRESS,
        "kartaAnim": f"{R}/Karta", "stvarniKovcegAnim": None,
        "ostaloKarataText1": f"{R}/Preostalo/Broj",
        "modelHolder": f"{R}/Karta/Model", "otherItemsHolder": f"{R}/Karta/Ostalo", "slikaOdece": f"{R}/Karta/Odeca",
        "imeElementa": f"{R}/Karta/Ime",
        "sliciceKovceg1": cards(1), "sliciceKovceg2": cards(2), "sliciceKovceg3": cards(3),
        "kesiceKovcega": [st for _, st in CHESTS], "koiniKovcega": [c for c, _ in CHESTS],
    }
    del comp["stvarniKovcegAnim"]
    for n in (1, 2, 3):
        comp[f"kovceg{n}"] = f"{R}/Kovcezi/Kovceg{n}"
        comp[f"kovceg{n}Anim"] = f"{R}/Kovcezi/Kovceg{n}"
    return obj("KovceziSoba", (0, 0, -0.6), active=False, components=[
        comp, {"type": "xmlParser", "texts": [
            {"description": "cards left", "textTransform": f"{R}/Preostalo/Tekst", "xmlIndex": 1001},
            {"description": "next card hint", "textTransform": f"{R}/Uputstvo", "xmlIndex": 1000}]}], children=[
        obj("Pozadina", (0, 0, 0.3), [{"type": "MeshFilter", "mesh": {"shape": "quad", "size": [5.8, 10.2]}},
                                      {"type": "MeshRenderer", "material": {"color": [0.3, 0.16, 0.28, 1]},
                                       "sortingOrder": 1}]),
        sprite("Sjaj", "Sjaj", (0, 2.95, 0.2), 2),
        obj("Kovcezi", (0, 2.95, 0), children=chests),
        button("CloseDuggme", (2.35, 3.95, -0.2), 0.7, 0.7, [sprite("Slika", "Zatvori", (0, 0, 0), 20)]),
        obj("ChestAnimDugme", (0, 0.6, 0.1), [{"type": "BoxCollider", "size": [4.6, 6.6, 0.1]}]),
        obj("Karta", (0, 0.0, 0), [{"type": "Animator"}], children=[
            sprite("Slika", "Karta", (0, 0, 0.02), 10),
            obj("Model", active=False),
            sprite("Odeca", "Odeca", (0, 0.36, 0), 11, 1.2, active=False),
            obj("Ostalo", (0, 0.36, 0), children=[
                sprite("Koini", "Paket3", (0, 0, 0), 11, 1.4),
                sprite("Nalepnice", "Nalepnice", (0, 0, 0), 11, 1.2)]),
            text("Ime", (0, -1.3, -0.01), 0.22, 2.4, 0.6, 12)]),
        obj("Preostalo", (0, -2.2, 0), children=[
            text("Tekst", (-0.3, 0, 0), 0.2, 2.6, 0.4, 12, WHITE, anchor=5, alignment=2),
            text("Broj", (-0.1, 0, 0), 0.26, 1.0, 0.45, 12, [1, 0.85, 0.3, 1], anchor=3, alignment=0)]),
        text("Uputstvo", (0, -2.75, 0), 0.18, 4.6, 0.4, 12, [1, 0.93, 0.85, 1]),
    ])


def write(name, o):
    with open(izlaz(os.path.join(SCENE, name + ".json")), "w", encoding="utf-8") as f:
        json.dump(o, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    write("ShopEkran", shop())
    write("KovceziSoba", reveal())
