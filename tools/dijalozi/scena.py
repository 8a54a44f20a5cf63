#!/usr/bin/python3
"""Writes the main scene's dialogs (assets/scenes/main/Dijalozi.json) and full
screens (assets/scenes/main/FullScreen.json). Each dialog and screen is
listed with its names in core/Ekrani.inc, and the lists the game opens them
from are filled from that table: dialog N is place N of KontrolaDijaloga's
list, full screen N of KontrolaFullScreenEkrana's. Dialogs and screens still
to come are titled stand-ins; the others are their generators' templates
(tools/saveload, tools/malidijalozi, tools/levelup, tools/wardrobe,
tools/shop, tools/kitchen, tools/dnevne, tools/minigames). Rerun after
changing a dialog or the table."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scena"))
from pisac import HUD, MACKA, NAV, c, kvad, o, po_brojevima, t, write  # noqa: E402

SAVELOAD = "scenes/main/SaveLoad/"
MALI = "scenes/main/MaliDijalozi/"


def ceo_ekran():
    return o("CeoEkran", position=[0, 0, 0],
        children=[
            o("DijamantDugme", position=[-1.38, -0.8, -0.1],
                components=[c("BoxCollider", size=[2.2, 0.92, 0.2]),
                    c("Animator", controller="Animators/Button")],
                children=[
                    o("Aktivno", position=[0, 0, 0],
                        components=[
                            c("SpriteRenderer", sprite="Sprites/Spavanje/DugmeDijamant", sortingOrder=5)],
                        scale=[0.92, 1, 1]),
                    o("Neaktivno", active=False, position=[0, 0, 0],
                        components=[c("SpriteRenderer", sprite="Sprites/Spavanje/DugmeSivo", sortingOrder=5)],
                        scale=[0.92, 1, 1]),
                    o("Tekst", position=[0, 0.16, -0.06],
                        components=[
                            c("TextMesh", text="Wake up now", characterSize=0.15, anchor=4, alignment=1,
                                color=[1, 1, 1, 1], sortingOrder=7, maxWidth=1.95, maxHeight=0.28)]),
                    o("Ikona", position=[-0.22, -0.2, -0.05], scale=[0.42, 0.42, 0.42],
                        components=[c("SpriteRenderer", sprite="Sprites/Spavanje/Dijamant", sortingOrder=6)]),
                    o("Cena", position=[0.12, -0.2, -0.06],
                        components=[
                            c("TextMesh", text="12", characterSize=0.2, anchor=3, alignment=1,
                                color=[1, 1, 1, 1], sortingOrder=7, maxWidth=0.9, maxHeight=0.32)])]),
            o("Ili", active=False, position=[0, -0.8, -0.1],
                components=[
                    c("TextMesh", text="or", characterSize=0.15, anchor=4, alignment=1, color=[1, 0.93, 0.7, 1],
                        sortingOrder=7, maxWidth=0.5, maxHeight=0.3)]),
            o("WatchVideoToSkipSleepDugme", active=False, position=[1.38, -0.8, -0.1],
                components=[c("BoxCollider", size=[2.2, 0.92, 0.2]),
                    c("Animator", controller="Animators/Button")],
                children=[
                    o("Izgled", position=[0, 0, 0],
                        components=[c("SpriteRenderer", sprite="Sprites/Spavanje/DugmeVideo", sortingOrder=5)],
                        scale=[0.92, 1, 1]),
                    o("Ikona", position=[-0.8, 0, -0.05], scale=[0.5, 0.5, 0.5],
                        components=[c("SpriteRenderer", sprite="Sprites/Spavanje/Video", sortingOrder=6)]),
                    o("Tekst", position=[0.22, 0, -0.06],
                        components=[
                            c("TextMesh", text="Watch a video", characterSize=0.16, anchor=4, alignment=1,
                                color=[1, 1, 1, 1], sortingOrder=7, maxWidth=1.5, maxHeight=0.6)])]),
            o("ShopDugme", position=[1.38, -0.8, -0.1],
                components=[c("BoxCollider", size=[2.2, 0.92, 0.2]),
                    c("Animator", controller="Animators/Button")],
                children=[
                    o("Izgled", position=[0, 0, 0],
                        components=[
                            c("SpriteRenderer", sprite="Sprites/Spavanje/DugmeProdavnica", sortingOrder=5)],
                        scale=[0.92, 1, 1]),
                    o("Ikona", position=[-0.8, 0, -0.05], scale=[0.5, 0.5, 0.5],
                        components=[c("SpriteRenderer", sprite="Sprites/Spavanje/Dijamant", sortingOrder=6)]),
                    o("Tekst", position=[0.22, 0, -0.06],
                        components=[
                            c("TextMesh", text="Get diamonds", characterSize=0.16, anchor=4, alignment=1,
                                color=[1, 1, 1, 1], sortingOrder=7, maxWidth=1.5, maxHeight=0.6)])])])


def s5_sleep_tajmer_dijalog_normal():
    p = "Dijalozi/5.SleepTajmerDijalogNormal"
    return o("5.SleepTajmerDijalogNormal", active=False, position=[0, -1.74, 0],
        components=[
            c("SleepTajmerNormal", HudCamera=HUD, kontrolaProtoka=NAV, animacije=f"{MACKA}/Avatar",
                energije="KontrolaEnergija", kontrolaNovcica="Balances",
                dugmeSkipSleepDiamondsActive=f"{p}/CeoEkran/DijamantDugme/Aktivno",
                dugmeSkipSleepDiamondsInactive=f"{p}/CeoEkran/DijamantDugme/Neaktivno",
                textOr=f"{p}/CeoEkran/Ili", watchVideoButton=f"{p}/CeoEkran/WatchVideoToSkipSleepDugme",
                gotoshopButton=f"{p}/CeoEkran/ShopDugme", ceoEkran=f"{p}/CeoEkran",
                skipEfekat=f"{p}/SkipEfekat", pravoVremeDoKraja=f"{p}/PravoVremeDoKraja",
                laznoVremeDoKraja=f"{p}/LaznoVremeDoKraja", pravoVremeText=f"{p}/PravoVremeDoKraja/Vreme",
                laznoVremeText=f"{p}/LaznoVremeDoKraja/Vreme", kontrolaTajmera="KontrolaEnergija"),
            c("SpriteRenderer", sprite="Sprites/Spavanje/Panel", sortingOrder=3),
            c("xmlParser",
                texts=[{"description": "title", "textTransform": f"{p}/Naslov", "xmlIndex": 429},
                    {"description": "caption of the clock", "textTransform": f"{p}/PravoVremeDoKraja/Natpis",
                        "xmlIndex": 530},
                    {"description": "wake for diamonds", "textTransform": f"{p}/CeoEkran/DijamantDugme/Tekst",
                        "xmlIndex": 531},
                    {"description": "or", "textTransform": f"{p}/CeoEkran/Ili", "xmlIndex": 532},
                    {"description": "watch a video",
                        "textTransform": f"{p}/CeoEkran/WatchVideoToSkipSleepDugme/Tekst", "xmlIndex": 533},
                    {"description": "to the shop", "textTransform": f"{p}/CeoEkran/ShopDugme/Tekst",
                        "xmlIndex": 534}])],
        children=[
            o("Naslov", position=[0, 1.04, -0.1],
                components=[
                    c("TextMesh", text="She is asleep", characterSize=0.24, anchor=4, alignment=1,
                        color=[1, 1, 1, 1], sortingOrder=7, maxWidth=4.4, maxHeight=0.42)]),
            o("PravoVremeDoKraja", position=[0, 0, 0],
                children=[
                    o("Natpis", position=[0.3, 0.6, -0.1],
                        components=[
                            c("TextMesh", text="Fully rested in", characterSize=0.15, anchor=4, alignment=1,
                                color=[0.85, 0.88, 1, 1], sortingOrder=7, maxWidth=3.2, maxHeight=0.28)]),
                    o("Mesec", position=[-1.45, 0.2, -0.05], scale=[0.7, 0.7, 0.7],
                        components=[c("SpriteRenderer", sprite="Sprites/Spavanje/Mesec", sortingOrder=6)]),
                    o("Vreme", position=[0.3, 0.18, -0.1],
                        components=[
                            c("TextMesh", text="15:00", characterSize=0.38, anchor=4, alignment=1,
                                color=[1, 0.9, 0.55, 1], sortingOrder=7, maxWidth=2.8, maxHeight=0.52)])]),
            o("LaznoVremeDoKraja", active=False, position=[0, 0, 0],
                children=[
                    o("Vreme", position=[0, 0.18, -0.1],
                        components=[
                            c("TextMesh", text="15:00", characterSize=0.42, anchor=4, alignment=1,
                                color=[1, 0.95, 0.6, 1], sortingOrder=7, maxWidth=3.2, maxHeight=0.56)])]),
            o("SkipEfekat", active=False, position=[0, -0.78, -0.05], scale=[0.8, 0.8, 0.8],
                components=[c("SpriteRenderer", sprite="Sprites/Spavanje/Premotavanje", sortingOrder=6)]),
            ceo_ekran()])


def install_game_dijalog():
    p = "Dijalozi/InstallGameDijalog"
    return o("InstallGameDijalog", active=False,
        components=[
            c("PrivremeniPanel", HudCamera=HUD, kontrolaProtoka=NAV, dijalog=True, imeDijaloga="InstallGame"),
            c("MeshFilter", mesh={"shape": "quad", "size": [5, 4]}),
            c("MeshRenderer", material={"color": [0.2, 0.25, 0.4, 0.95]}),
            c("xmlParser", texts=[{"description": "title", "textTransform": f"{p}/Naslov", "xmlIndex": 434}]),
            c("xmlParserUIText",
                texts=[
                    {"description": "install text, filled by the navigator", "textTransform": f"{p}/TekstIgre",
                        "xmlIndex": 213, "lokalizujText": False}])],
        children=[
            o("Naslov", position=[0, 0.9, -0.1],
                components=[
                    c("TextMesh", text="Install the game", characterSize=0.3, anchor=4, alignment=1,
                        color=[1, 1, 1, 1], sortingOrder=5, maxWidth=4.4, maxHeight=0.6)]),
            o("xDugme", position=[2.05, 1.55, -0.2],
                components=[c("BoxCollider", size=[0.6, 0.6, 0.2]),
                    c("Animator", controller="Animators/Button"),
                    c("MeshFilter", mesh={"shape": "quad", "size": [0.6, 0.6]}),
                    c("MeshRenderer", material={"color": [0.85, 0.3, 0.35, 1]})],
                children=[
                    o("Tekst", position=[0, 0, -0.05],
                        components=[
                            c("TextMesh", text="×", characterSize=0.25, anchor=4, alignment=1, sortingOrder=6)])]),
            o("TekstIgre",
                components=[c("RectTransform", sizeDelta=[460, 170]),
                    c("Canvas", renderMode=2, worldCamera=HUD),
                    c("Text", text="", font="Fonts/Standard", fontSize=40, resizeTextForBestFit=True,
                        resizeTextMinSize=16, resizeTextMaxSize=40, alignment=4, color=[1, 1, 1, 1],
                        raycastTarget=False)], position=[0, -0.3, -0.1], scale=[0.01, 0.01, 0.01]),
            o("InstallDugme", position=[0, -1.5, -0.1])])


def game_stone_dijalog():
    p = "Dijalozi/GameStoneDijalog"
    return o("GameStoneDijalog", active=False,
        components=[
            c("PrivremeniPanel", HudCamera=HUD, kontrolaProtoka=NAV, dijalog=True, imeDijaloga="ZaGameStone"),
            c("MeshFilter", mesh={"shape": "quad", "size": [5, 4]}),
            c("MeshRenderer", material={"color": [0.2, 0.25, 0.4, 0.95]}),
            c("xmlParser", texts=[{"description": "title", "textTransform": f"{p}/Naslov", "xmlIndex": 435}]),
            c("xmlParserUIText",
                texts=[
                    {"description": "sticker page text, filled by the navigator",
                        "textTransform": f"{p}/TekstStikeri", "xmlIndex": 214, "lokalizujText": False}])],
        children=[
            o("Naslov", position=[0, 0.9, -0.1],
                components=[
                    c("TextMesh", text="Game stone", characterSize=0.3, anchor=4, alignment=1,
                        color=[1, 1, 1, 1], sortingOrder=5, maxWidth=4.4, maxHeight=0.6)]),
            o("xDugme", position=[2.05, 1.55, -0.2],
                components=[c("BoxCollider", size=[0.6, 0.6, 0.2]),
                    c("Animator", controller="Animators/Button"),
                    c("MeshFilter", mesh={"shape": "quad", "size": [0.6, 0.6]}),
                    c("MeshRenderer", material={"color": [0.85, 0.3, 0.35, 1]})],
                children=[
                    o("Tekst", position=[0, 0, -0.05],
                        components=[
                            c("TextMesh", text="×", characterSize=0.25, anchor=4, alignment=1, sortingOrder=6)])]),
            o("TekstStikeri",
                components=[c("RectTransform", sizeDelta=[460, 170]),
                    c("Canvas", renderMode=2, worldCamera=HUD),
                    c("Text", text="", font="Fonts/Standard", fontSize=40, resizeTextForBestFit=True,
                        resizeTextMinSize=16, resizeTextMaxSize=40, alignment=4, color=[1, 1, 1, 1],
                        raycastTarget=False)], position=[0, -0.3, -0.1], scale=[0.01, 0.01, 0.01])])


def mikrofon_ekran_dijalog():
    p = "Dijalozi/MikrofonEkranDijalog"
    return o("MikrofonEkranDijalog", active=False,
        components=[c("MIkrofonEkranGlavnaScena", HudCamera=HUD, kontrolaProtoka=NAV),
            *kvad([4.8, 6.4], "Mikrofon/Kartica", 21),
            c("xmlParser",
                texts=[{"description": "title", "textTransform": f"{p}/Naslov", "xmlIndex": 439},
                    {"description": "why", "textTransform": f"{p}/Tekst", "xmlIndex": 470},
                    {"description": "OK button", "textTransform": f"{p}/OkDugme/Tekst", "xmlIndex": 467}])],
        children=[
            o("Zatamnjenje", position=[0, 0, 0.1],
                components=[c("MeshFilter", mesh={"shape": "quad", "size": [8, 12]}),
                    c("MeshRenderer",
                        material={"shader": "Unlit/Transparent", "color": [0.12, 0.06, 0.02, 0.55]},
                        sortingOrder=20)]),
            o("Naslov", position=[0, 2.55, -0.1],
                components=[
                    c("TextMesh", text="", characterSize=0.26, anchor=4, alignment=1,
                        color=[0.35, 0.23, 0.14, 1], sortingOrder=23, maxWidth=3.0, maxHeight=0.6)]),
            o("Slika", position=[0, 1.0, -0.05],
                components=[*kvad([2.56, 2.56], "Mikrofon/Mikrofon", 22)]),
            o("Tekst", position=[0, -0.95, -0.1],
                components=[
                    c("TextMesh", text="", characterSize=0.15, anchor=4, alignment=1,
                        color=[0.42, 0.29, 0.21, 1], sortingOrder=23, maxWidth=4.2, maxHeight=1.5)]),
            o("OkDugme", position=[0, -2.35, -0.1],
                components=[c("BoxCollider", size=[2.4, 0.8, 0.2]),
                    c("Animator", controller="Animators/Button"),
                    *kvad([2.4, 0.8], "Mikrofon/DugmeOk", 22)],
                children=[
                    o("Tekst", position=[0, 0.03, -0.05],
                        components=[
                            c("TextMesh", text="", characterSize=0.24, anchor=4, alignment=1,
                                color=[1, 1, 1, 1], sortingOrder=23, maxWidth=2.0, maxHeight=0.5)])]),
            o("xDugme", position=[2.0, 2.8, -0.15],
                components=[c("BoxCollider", size=[0.6, 0.6, 0.2]),
                    c("Animator", controller="Animators/Button"),
                    *kvad([0.6, 0.6], "Mikrofon/DugmeX", 24)])])


def pre_videa_dijalog():
    p = "Dijalozi/PreVideaDijalog"
    return o("PreVideaDijalog", active=False,
        components=[
            c("PrivremeniPreVideaDijalog", HudCamera=HUD, kontrolaProtoka=NAV, dijalog=True,
                imeDijaloga="PreVidea"), c("MeshFilter", mesh={"shape": "quad", "size": [5, 4]}),
            c("MeshRenderer", material={"color": [0.2, 0.25, 0.4, 0.95]}),
            c("xmlParser",
                texts=[{"description": "title", "textTransform": f"{p}/Naslov", "xmlIndex": 455},
                    {"description": "OK button", "textTransform": f"{p}/OKDugme/Tekst", "xmlIndex": 839}])],
        children=[
            o("Naslov", position=[0, 0.9, -0.1],
                components=[
                    c("TextMesh", text="Watch a video", characterSize=0.3, anchor=4, alignment=1,
                        color=[1, 1, 1, 1], sortingOrder=5, maxWidth=4.4, maxHeight=0.6)]),
            o("xDugme", position=[2.05, 1.55, -0.2],
                components=[c("BoxCollider", size=[0.6, 0.6, 0.2]),
                    c("Animator", controller="Animators/Button"),
                    c("MeshFilter", mesh={"shape": "quad", "size": [0.6, 0.6]}),
                    c("MeshRenderer", material={"color": [0.85, 0.3, 0.35, 1]})],
                children=[
                    o("Tekst", position=[0, 0, -0.05],
                        components=[
                            c("TextMesh", text="×", characterSize=0.25, anchor=4, alignment=1, sortingOrder=6)])]),
            o("OKDugme", position=[0, -0.9, -0.2],
                components=[c("BoxCollider", size=[2.2, 0.8, 0.2]),
                    c("Animator", controller="Animators/Button"),
                    c("MeshFilter", mesh={"shape": "quad", "size": [2.2, 0.8]}),
                    c("MeshRenderer", material={"color": [0.3, 0.75, 0.4, 1]})],
                children=[
                    o("Tekst", position=[0, 0, -0.05],
                        components=[
                            c("TextMesh", text="OK", characterSize=0.22, anchor=4, alignment=1, sortingOrder=6,
                                maxWidth=2.0, maxHeight=0.6, color=[1, 1, 1, 1])])])])


def mikrofon_ekran_android():
    p = "Dijalozi/MikrofonEkranAndroid"
    return o("MikrofonEkranAndroid", active=False,
        components=[
            c("MikrofonEkranMainScenaAndroid", pozadina="Dijalozi/MikrofonEkranAndroid", HudCamera=HUD,
                kontrolaProtoka=NAV), *kvad([4.8, 6.4], "Mikrofon/Kartica", 21),
            c("xmlParser",
                texts=[{"description": "title", "textTransform": f"{p}/Naslov", "xmlIndex": 465},
                    {"description": "why", "textTransform": f"{p}/Tekst", "xmlIndex": 466},
                    {"description": "OK button", "textTransform": f"{p}/OkDugme/Tekst", "xmlIndex": 467}])],
        children=[
            o("Zatamnjenje", position=[0, 0, 0.1],
                components=[c("MeshFilter", mesh={"shape": "quad", "size": [8, 12]}),
                    c("MeshRenderer",
                        material={"shader": "Unlit/Transparent", "color": [0.12, 0.06, 0.02, 0.55]},
                        sortingOrder=20)]),
            o("Naslov", position=[0, 2.55, -0.1],
                components=[
                    c("TextMesh", text="", characterSize=0.26, anchor=4, alignment=1,
                        color=[0.35, 0.23, 0.14, 1], sortingOrder=23, maxWidth=3.0, maxHeight=0.6)]),
            o("Slika", position=[0, 1.0, -0.05],
                components=[*kvad([2.56, 2.56], "Mikrofon/Mikrofon", 22)]),
            o("Tekst", position=[0, -0.95, -0.1],
                components=[
                    c("TextMesh", text="", characterSize=0.15, anchor=4, alignment=1,
                        color=[0.42, 0.29, 0.21, 1], sortingOrder=23, maxWidth=4.2, maxHeight=1.5)]),
            o("OkDugme", position=[0, -2.35, -0.1],
                components=[c("BoxCollider", size=[2.4, 0.8, 0.2]),
                    c("Animator", controller="Animators/Button"),
                    *kvad([2.4, 0.8], "Mikrofon/DugmeOk", 22)],
                children=[
                    o("Tekst", position=[0, 0.03, -0.05],
                        components=[
                            c("TextMesh", text="", characterSize=0.24, anchor=4, alignment=1,
                                color=[1, 1, 1, 1], sortingOrder=23, maxWidth=2.0, maxHeight=0.5)])]),
            o("xDugme", position=[2.0, 2.8, -0.15],
                components=[c("BoxCollider", size=[0.6, 0.6, 0.2]),
                    c("Animator", controller="Animators/Button"),
                    *kvad([0.6, 0.6], "Mikrofon/DugmeX", 24)])])


def mikrofon_ekran_android2():
    p = "Dijalozi/MikrofonEkranAndroid2"
    return o("MikrofonEkranAndroid2", active=False,
        components=[c("MikrofonEkranMainScenaAndroid2", HudCamera=HUD, kontrolaProtoka=NAV),
            *kvad([4.8, 6.4], "Mikrofon/Kartica", 21),
            c("xmlParser",
                texts=[{"description": "title", "textTransform": f"{p}/Naslov", "xmlIndex": 468},
                    {"description": "why", "textTransform": f"{p}/Tekst", "xmlIndex": 469},
                    {"description": "OK button", "textTransform": f"{p}/OkDugme/Tekst", "xmlIndex": 467}])],
        children=[
            o("Zatamnjenje", position=[0, 0, 0.1],
                components=[c("MeshFilter", mesh={"shape": "quad", "size": [8, 12]}),
                    c("MeshRenderer",
                        material={"shader": "Unlit/Transparent", "color": [0.12, 0.06, 0.02, 0.55]},
                        sortingOrder=20)]),
            o("Naslov", position=[0, 2.55, -0.1],
                components=[
                    c("TextMesh", text="", characterSize=0.26, anchor=4, alignment=1,
                        color=[0.35, 0.23, 0.14, 1], sortingOrder=23, maxWidth=3.0, maxHeight=0.6)]),
            o("Slika", position=[0, 1.0, -0.05],
                components=[*kvad([2.56, 2.56], "Mikrofon/MikrofonPodesavanja", 22)]),
            o("Tekst", position=[0, -0.95, -0.1],
                components=[
                    c("TextMesh", text="", characterSize=0.15, anchor=4, alignment=1,
                        color=[0.42, 0.29, 0.21, 1], sortingOrder=23, maxWidth=4.2, maxHeight=1.5)]),
            o("OkDugme", position=[0, -2.35, -0.1],
                components=[c("BoxCollider", size=[2.4, 0.8, 0.2]),
                    c("Animator", controller="Animators/Button"),
                    *kvad([2.4, 0.8], "Mikrofon/DugmeOk", 22)],
                children=[
                    o("Tekst", position=[0, 0.03, -0.05],
                        components=[
                            c("TextMesh", text="", characterSize=0.24, anchor=4, alignment=1,
                                color=[1, 1, 1, 1], sortingOrder=23, maxWidth=2.0, maxHeight=0.5)])]),
            o("xDugme", position=[2.0, 2.8, -0.15],
                components=[c("BoxCollider", size=[0.6, 0.6, 0.2]),
                    c("Animator", controller="Animators/Button"),
                    *kvad([0.6, 0.6], "Mikrofon/DugmeX", 24)])])


def zatvori(pos):
    """A stand-in's close button: a red square with a cross."""
    return o("xDugme", position=pos,
        components=[c("BoxCollider", size=[0.6, 0.6, 0.2]), c("Animator", controller="Animators/Button"),
            c("MeshFilter", mesh={"shape": "quad", "size": [0.6, 0.6]}),
            c("MeshRenderer", material={"color": [0.85, 0.3, 0.35, 1]})],
        children=[o("Tekst", position=[0, 0, -0.05],
            components=[c("TextMesh", text="×", characterSize=0.25, anchor=4, alignment=1, sortingOrder=6)])])


def stand_in(root, name, title, index, full_screen=False, registered=None):
    """A titled panel with a close button, for a dialog or full screen still to come: its title is
    interface text `index`, `title` until the texts load; a dialog is known by `registered`."""
    if full_screen:
        panel = c("PrivremeniPanel", HudCamera=HUD, kontrolaProtoka=NAV, dijalog=False)
        size, colour, top, box, close = [5.6, 10], [0.15, 0.18, 0.3, 1], 3.85, (3.8, 0.7), [2.35, 3.85, -0.2]
    else:
        panel = c("PrivremeniPanel", HudCamera=HUD, kontrolaProtoka=NAV, dijalog=True, imeDijaloga=registered)
        size, colour, top, box, close = [5, 4], [0.2, 0.25, 0.4, 0.95], 0.9, (4.4, 0.6), [2.05, 1.55, -0.2]
    return o(name, active=False,
        components=[panel, c("MeshFilter", mesh={"shape": "quad", "size": size}),
            c("MeshRenderer", material={"color": colour}),
            c("xmlParser", texts=[{"description": "title", "textTransform": f"{root}/{name}/Naslov",
                                   "xmlIndex": index}])],
        children=[
            o("Naslov", position=[0, top, -0.1],
                components=[c("TextMesh", text=title, characterSize=0.3, anchor=4, alignment=1, color=[1, 1, 1, 1],
                              sortingOrder=5, maxWidth=box[0], maxHeight=box[1])]),
            zatvori(close)])


def dialog(name, registered, title, index):
    return stand_in("Dijalozi", name, title, index, registered=registered)


def dijalozi():
    """The dialogs in the order they are drawn, each with the names it opens under in
    core/Ekrani.inc: dialog N is place N of the list KontrolaDijaloga opens them from."""
    kids = [
        ("PromenaJezikaDijalog", t(SAVELOAD + "PromenaJezikaDijalog"), ["PromenaJezika"]),
        ("LegalSupportDijalog", dialog("LegalSupportDijalog", "LegalSupport", "Legal and support", 425),
         ["LegalSupport"]),
        ("SharePonudaDijalog", dialog("SharePonudaDijalog", "SharePonuda", "Share with friends", 426),
         ["SharePonude"]),
        ("FollowPonudaDijalog", dialog("FollowPonudaDijalog", "FollowPonuda", "Follow us", 427), ["FollowPonude"]),
        ("RewardDijalog", t("scenes/main/Nagrade/RewardDijalog"), ["Reward"]),
        ("5.SleepTajmerDijalogNormal", s5_sleep_tajmer_dijalog_normal(), ["WatchVideo", "SleepTajmerNormal"]),
        ("SleepTajmerBezDijamantaDijalog",
         dialog("SleepTajmerBezDijamantaDijalog", "SleepTajmerBezDijamanta", "She is asleep", 429),
         ["SleepTajmerBezDijamanta"]),
        ("ToTiredDijalog", t(MALI + "ToTiredDijalog"), ["ToTired"]),
        ("NotEnoughCoinsDijalog", t(MALI + "NotEnoughCoinsDijalog"), ["NotEnoughCoins"]),
        ("VolumeDijalog", t(MALI + "VolumeDijalog"), ["Volume"]),
        ("QuitDijalog", t(MALI + "QuitDijalog"), ["Quit"]),
        ("InstallGameDijalog", install_game_dijalog(), ["InstallGame"]),
        ("GameStoneDijalog", game_stone_dijalog(), ["GameStone"]),
        ("AboutDeveloperDijalog", dialog("AboutDeveloperDijalog", "AboutDeveloper", "About us", 436),
         ["AboutDeveloper"]),
        ("17.SaveLoadEkran", t(SAVELOAD + "17.SaveLoadEkran"), ["SaveLoad"]),
        ("DeletePhotoDijalog", dialog("DeletePhotoDijalog", "DeletePhoto", "Delete this photo?", 438),
         ["DeletePhoto"]),
        ("MikrofonEkranDijalog", mikrofon_ekran_dijalog(), ["MikrofonEkranIOS"]),
        ("OverwriteDijalog", t(SAVELOAD + "OverwriteDijalog"), ["Overwrite"]),
        ("AreYouSureDijalog", t(SAVELOAD + "AreYouSureDijalog"), ["AreYouSure"]),
        ("ErrorSavingGameDijalog", t(MALI + "ErrorSavingGameDijalog"), ["GreskaUSnimanjuNaClaud"]),
        ("CheckInternetDijalog", t(MALI + "CheckInternetDijalog"), ["ProveriNetIliClaud"]),
        ("SuccsefulSaveDijalog", t(MALI + "SuccsefulSaveDijalog"), ["UspesnoSnimljenoNaClaud"]),
        ("NotifPermisijaDijalog", t(MALI + "NotifPermisijaDijalog"), ["PermisijaNotifikacije"]),
        ("28.SaveGameEkran", t(SAVELOAD + "28.SaveGameEkran"), ["SaveGame"]),
        ("29.LoadGameEkran", t(SAVELOAD + "29.LoadGameEkran"), ["LoadGame"]),
        ("MenjacnicaDijalog", t("scenes/main/DressUp/MenjacnicaDijalog"), ["Menjacnica"]),
        ("UnlockNowDijalog", t("scenes/main/DressUp/UnlockNowDijalog"), ["UnlockNow"]),
        ("RewardDoubledDijalog", t("scenes/main/Nagrade/RewardDoubledDijalog"), ["RewardDoubled"]),
        ("MusicTutorialDijalog", dialog("MusicTutorialDijalog", "MusicTutorial", "Music room", 412),
         ["MusicTutorial"]),
        ("Rate1Dijalog", dialog("Rate1Dijalog", "Rate1", "Do you like it?", 451), ["Rate1"]),
        ("Rate2Dijalog", dialog("Rate2Dijalog", "Rate2", "Rate us", 452), ["Rate2"]),
        ("TellUsWhyDijalog", dialog("TellUsWhyDijalog", "TellUsWhy", "Tell us why", 453), ["TellUsWhy"]),
        ("PonovoTrudnaDijalog", dialog("PonovoTrudnaDijalog", "PonovoTrudna", "A new baby is on the way!", 454),
         ["PonovoTrudna"]),
        ("PreVideaDijalog", pre_videa_dijalog(), ["PreVidea"]),
        ("KupanjeZdranjeVideoDijalog",
         dialog("KupanjeZdranjeVideoDijalog", "KupanjeZdranjeVideo", "Free with a video", 456),
         ["KupanjeVideo", "ZdranjeVideo"]),
        ("MikrofonEkranAndroid", mikrofon_ekran_android(), ["MikrofonGlavnaScena1"]),
        ("MikrofonEkranAndroid2", mikrofon_ekran_android2(), ["MikrofonGlavnaScena2"]),
        ("BuyAdultPotionDialog", t(MALI + "BuyAdultPotionDialog"), []),
    ]
    paths = {ime: "Dijalozi/" + name for name, _, imena in kids for ime in imena}
    return o("Dijalozi", position=[1000, 0, -2],
        components=[c("KontrolaDijaloga", animacije=f"{MACKA}/Avatar", dijaloziSvi=po_brojevima("DIJALOG", paths),
                      sve3D="Sobe3D/TrideSve")],
        children=[kid for _, kid, _ in kids])


def screen(name, title, index):
    return stand_in("FullScreenEkrani", name, title, index, full_screen=True)


def full_screen():
    """The full screens, each with its name in core/Ekrani.inc: full screen N is place N of the list
    KontrolaFullScreenEkrana opens them from."""
    kids = [
        ("MiniGamesEkran", t("scenes/main/MiniGames"), "MiniGames"),
        ("ShopEkran", t("scenes/main/ShopEkran"), "Shop"),
        ("KovceziSoba", t("scenes/main/KovceziSoba"), None),
        ("ShareEkran", screen("ShareEkran", "Share your photo", 417), "Share"),
        ("FriziderEkran", t("scenes/main/Frizider"), "Frizider"),
        ("DnevneNagradeEkran", t("scenes/main/DnevneNagrade"), "DnevneNagrade"),
        ("CreditsEkran", screen("CreditsEkran", "Credits", 420), "Credits"),
        ("13.TocakSreceEkran", t("scenes/main/TocakSreceEkran"), "TocakSrece"),
        ("MisijeEkran", misije_ekran(), "Misije"),
        ("SubscribeEkran", screen("SubscribeEkran", "Subscribe", 423), "Subscribe"),
    ]
    paths = {ime: "FullScreenEkrani/" + name for name, _, ime in kids if ime}
    return o("FullScreenEkrani", position=[1000, 0, -1],
        components=[c("KontrolaFullScreenEkrana", ekraniFullScreen=po_brojevima("EKRAN", paths))],
        children=[kid for _, kid, _ in kids])


def misije_ekran():
    """The missions' screen: its panel, title and close button; the list is filled as it opens."""
    p = "FullScreenEkrani/MisijeEkran"
    return o("MisijeEkran", active=False,
        components=[c("MisijaEkran", HudCamera=HUD, kontrolaProtoka=NAV),
            c("MeshFilter", mesh={"shape": "quad", "size": [5.6, 10]}),
            c("MeshRenderer", material={"color": [0.99, 0.86, 0.72, 1]}),
            c("xmlParser", texts=[{"description": "title", "textTransform": f"{p}/Naslov", "xmlIndex": 422}])],
        children=[
            o("Panel", position=[0, 0.8, -0.05],
                components=[c("SpriteRenderer", sprite="Sprites/Misije/Panel", sortingOrder=3)]),
            o("Naslov", position=[0, 3.75, -0.1],
                components=[c("TextMesh", text="Missions", characterSize=0.3, anchor=4, alignment=1,
                              color=[0.55, 0.27, 0.08, 1], sortingOrder=9, maxWidth=3.6, maxHeight=0.7)]),
            o("CloseDugme", position=[2.4, 3.85, -0.2],
                components=[c("SpriteRenderer", sprite="Sprites/Misije/Zatvori", sortingOrder=10),
                    c("BoxCollider", size=[0.7, 0.7, 0.2]), c("Animator", controller="Animators/Button")]),
            o("Lista", position=[0, 0, -0.1])])


if __name__ == "__main__":
    write("scenes/main/Dijalozi.json", dijalozi())
    write("scenes/main/FullScreen.json", full_screen())
