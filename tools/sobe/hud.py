#!/usr/bin/python3
"""Writes the rooms' interfaces (assets/scenes/main/SobeHUD.json): the living
room's, bathroom's and bedroom's buttons, the toilet, bath, level-up and music
rooms' titles, and "ZajednickoZaSobe", what every room shows (the room bar and
its meters, the balances, the level, the shop and mission buttons). The
kitchen, the decoration screens and the dress-up room are templates of their
own generators. Room N of core/Ekrani.inc is place N of the interfaces' list.
Rerun after changing a layout."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scena"))
from pisac import HUD, MACKA, NAV, c, kvad, o, po_brojevima, t, video_dugme, write  # noqa: E402

# Each room's interface object, by the room's name in core/Ekrani.inc.
HUDOVI = {"Dnevna": "HUDDnevnaSoba", "Kuhinja": "HUDKuhinjaSoba", "Kupatilo": "HUDKupatiloSoba",
          "Spavaca": "HUDSpavacaSoba", "DecorDnevna": "HUDDecorDnevna", "DecorKuhinja": "HUDDecorKuhinja",
          "DecorKupatilo": "HUDDecorKupatilo", "DecorSpavaca": "HUDDecorSpavaca", "WC": "HUDWCSoba",
          "Kupanje": "HUDKupanjeSoba", "DressUp": "10ChangeDressUp", "LevelUp": "HUDLevelUpSoba",
          "Muzicka": "HUDMuzickaSoba"}


def options_dugme():
    p = "SobeHUD/HUDDnevnaSoba/OptionsDugme"
    return o("OptionsDugme", position=[2.28, 0.4, 0],
        components=[c("BoxCollider", size=[1.0, 1.12, 0.2]), c("Animator", controller="Animators/Button"),
            *kvad([1.0, 1.12], "Sprites/Dnevna/Opcije", 4), c("OptionsButton", traka=f"{p}/Traka")],
        children=[
            o("Tekst", position=[0, -0.4, -0.05],
                components=[
                    c("TextMesh", text="", characterSize=0.13, anchor=4, alignment=1,
                        color=[0.31, 0.19, 0.17, 1], sortingOrder=6, maxWidth=0.9, maxHeight=0.27)]),
            o("Traka", active=False,
                children=[
                    o("ScreenshotDugme", position=[0, -1.1600000000000001, 0],
                        components=[c("BoxCollider", size=[1.0, 1.12, 0.2]),
                            c("Animator", controller="Animators/Button"),
                            *kvad([1.0, 1.12], "Sprites/Dnevna/Foto", 4)],
                        children=[
                            o("Tekst", position=[0, -0.4, -0.05],
                                components=[
                                    c("TextMesh", text="", characterSize=0.13, anchor=4, alignment=1,
                                        color=[0.31, 0.19, 0.17, 1], sortingOrder=6, maxWidth=0.9,
                                        maxHeight=0.27)])]),
                    o("GalleryDugme", position=[0, -2.32, 0],
                        components=[c("BoxCollider", size=[1.0, 1.12, 0.2]),
                            c("Animator", controller="Animators/Button"),
                            c("MeshFilter", mesh={"shape": "quad", "size": [1.0, 1.12]}),
                            c("MeshRenderer",
                                material={"shader": "Unlit/Transparent",
                                    "mainTexture": "Sprites/Dnevna/Galerija"}, sortingOrder=4)],
                        children=[
                            o("Tekst", position=[0, -0.4, -0.05],
                                components=[
                                    c("TextMesh", text="", characterSize=0.13, anchor=4, alignment=1,
                                        color=[0.31, 0.19, 0.17, 1], sortingOrder=6, maxWidth=0.9,
                                        maxHeight=0.27)])])])])


def hud_dnevna_soba():
    p = "SobeHUD/HUDDnevnaSoba"
    return o("HUDDnevnaSoba", active=False,
        children=[
            o("Naslov", position=[0, 3.85, 0],
                components=[
                    c("TextMesh", text="Living room", characterSize=0.3, anchor=4, alignment=1,
                        color=[1, 1, 1, 1], sortingOrder=5, maxWidth=3.2, maxHeight=0.7)]),
            o("PozicijaUsta", position=[0, 1.123, 0]),
            o("DecorDugme", position=[-2.28, 2.72, 0],
                components=[c("BoxCollider", size=[1.0, 1.12, 0.2]),
                    c("Animator", controller="Animators/Button"),
                    *kvad([1.0, 1.12], "Sprites/Dnevna/Dekor", 4)],
                children=[
                    o("Tekst", position=[0, -0.4, -0.05],
                        components=[
                            c("TextMesh", text="", characterSize=0.13, anchor=4, alignment=1,
                                color=[0.31, 0.19, 0.17, 1], sortingOrder=6, maxWidth=0.9, maxHeight=0.27)]),
                    o("Notifikacija", active=False, position=[0.36, 0.5, -0.08],
                        components=[*kvad([0.36, 0.36], "Sprites/Dnevna/Znacka", 7)],
                        children=[
                            o("Broj", position=[0, 0, -0.02],
                                components=[
                                    c("TextMesh", text="0", characterSize=0.12, anchor=4, alignment=1,
                                        color=[1, 1, 1, 1], sortingOrder=8, maxWidth=0.28, maxHeight=0.22)])])]),
            o("DressUpDugme", position=[-2.28, 1.56, 0],
                components=[c("BoxCollider", size=[1.0, 1.12, 0.2]),
                    c("Animator", controller="Animators/Button"),
                    *kvad([1.0, 1.12], "Sprites/Dnevna/Garderoba", 4)],
                children=[
                    o("Tekst", position=[0, -0.4, -0.05],
                        components=[
                            c("TextMesh", text="", characterSize=0.13, anchor=4, alignment=1,
                                color=[0.31, 0.19, 0.17, 1], sortingOrder=6, maxWidth=0.9, maxHeight=0.27)]),
                    o("Notifikacija", active=False, position=[0.36, 0.5, -0.08],
                        components=[*kvad([0.36, 0.36], "Sprites/Dnevna/Znacka", 7)],
                        children=[
                            o("Broj", position=[0, 0, -0.02],
                                components=[
                                    c("TextMesh", text="0", characterSize=0.12, anchor=4, alignment=1,
                                        color=[1, 1, 1, 1], sortingOrder=8, maxWidth=0.28, maxHeight=0.22)])])]),
            options_dugme(),
            o("PregledSobaDugme", position=[-2.28, -0.76, 0],
                components=[c("BoxCollider", size=[1.0, 1.12, 0.2]),
                    c("Animator", controller="Animators/Button"),
                    *kvad([1.0, 1.12], "Sprites/Dnevna/Pregled", 4), c("UkljuciRukuPregled", ruka=f"{p}/PregledSobaDugme/Ruka")],
                children=[
                    o("Tekst", position=[0, -0.4, -0.05],
                        components=[
                            c("TextMesh", text="", characterSize=0.13, anchor=4, alignment=1,
                                color=[0.31, 0.19, 0.17, 1], sortingOrder=6, maxWidth=0.9, maxHeight=0.27)]),
                    o("Ruka", active=False, position=[0.72, 0.08, -0.1], rotation=[0, 0, 90],
                        components=[*kvad([0.62, 0.62], "Sprites/Pregled/Ruka", 9)])]),
            o("CrossPromo", position=[2.28, -0.76, 0],
                components=[c("BoxCollider", size=[0.92, 0.92, 0.2]), c("InGameCrossPromoImages", cam=HUD)],
                children=[
                    o("Slagalice", active=False, scale=[0.36, 0.36, 0.36],
                        components=[c("SpriteRenderer", sprite="Sprites/CrossPromo/0Slagalice", sortingOrder=5)]),
                    o("Pekara", active=False, scale=[0.36, 0.36, 0.36],
                        components=[c("SpriteRenderer", sprite="Sprites/CrossPromo/1Pekara", sortingOrder=5)]),
                    o("Salon", active=False, scale=[0.36, 0.36, 0.36],
                        components=[c("SpriteRenderer", sprite="Sprites/CrossPromo/2Salon", sortingOrder=5)]),
                    o("Doktor", active=False, scale=[0.36, 0.36, 0.36],
                        components=[c("SpriteRenderer", sprite="Sprites/CrossPromo/3Doktor", sortingOrder=5)]),
                    o("Basta", active=False, scale=[0.36, 0.36, 0.36],
                        components=[c("SpriteRenderer", sprite="Sprites/CrossPromo/4Basta", sortingOrder=5)]),
                    o("Muzika", active=False, scale=[0.36, 0.36, 0.36],
                        components=[c("SpriteRenderer", sprite="Sprites/CrossPromo/5Muzika", sortingOrder=5)])]),
            video_dugme(p, [2.28, 0.4, 0], ostaliDugmici=[f"{p}/OptionsDugme", f"{p}/CrossPromo"], margina=1.16)],
        components=[
            c("DnevnaSoba", HudCamera=HUD, MainCamera="Sobe3D/DnevnaSoba/Main Camera",
                kontrolaNovcica="Balances", vrednostiPozicijeUsta=[1.123, 1.123, 1.124, 1.125, 1.125, 1.126],
                pozicijaUsta=f"{p}/PozicijaUsta", podModela="Sobe3D/TrideSve/Macka/PodesavanjeModela",
                energije="KontrolaEnergija", animacije=f"{MACKA}/Avatar", kontrolaProtoka=NAV,
                screenShootKontroler=NAV, logicDnevna=NAV, logicDressUp=f"{MACKA}/Avatar/DressUp",
                kovceziShopDugme="SobeHUD/ZajednickoZaSobe/PremiumShopDugme",
                stanjeDugmeta="SobeHUD/ZajednickoZaSobe/SobeBar/DnevnaSobaDugme"),
            c("xmlParser",
                texts=[{"description": "room title", "textTransform": f"{p}/Naslov", "xmlIndex": 400},
                    {"description": "decoration button", "textTransform": f"{p}/DecorDugme/Tekst",
                        "xmlIndex": 480},
                    {"description": "dress-up button", "textTransform": f"{p}/DressUpDugme/Tekst",
                        "xmlIndex": 481},
                    {"description": "options button", "textTransform": f"{p}/OptionsDugme/Tekst",
                        "xmlIndex": 486},
                    {"description": "photo button",
                        "textTransform": f"{p}/OptionsDugme/Traka/ScreenshotDugme/Tekst", "xmlIndex": 484},
                    {"description": "gallery button",
                        "textTransform": f"{p}/OptionsDugme/Traka/GalleryDugme/Tekst", "xmlIndex": 485},
                    {"description": "doctor's check button", "textTransform": f"{p}/PregledSobaDugme/Tekst",
                        "xmlIndex": 611}])])


def hud_kupatilo_soba():
    p = "SobeHUD/HUDKupatiloSoba"
    return o("HUDKupatiloSoba", active=False,
        children=[
            o("Naslov", position=[0, 3.85, 0],
                components=[
                    c("TextMesh", text="Bathroom", characterSize=0.3, anchor=4, alignment=1, color=[1, 1, 1, 1],
                        sortingOrder=5, maxWidth=3.2, maxHeight=0.7)]),
            o("DecorDugme", position=[-2.28, 1.56, 0],
                components=[c("BoxCollider", size=[1.0, 1.12, 0.2]),
                    c("Animator", controller="Animators/Button"),
                    *kvad([1.0, 1.12], "Sprites/Dnevna/Dekor", 4)],
                children=[
                    o("Tekst", position=[0, -0.4, -0.05],
                        components=[
                            c("TextMesh", text="", characterSize=0.13, anchor=4, alignment=1,
                                color=[0.31, 0.19, 0.17, 1], sortingOrder=6, maxWidth=0.9, maxHeight=0.27)]),
                    o("Notifikacija", active=False, position=[0.36, 0.5, -0.08],
                        components=[*kvad([0.36, 0.36], "Sprites/Dnevna/Znacka", 7)],
                        children=[
                            o("Broj", position=[0, 0, -0.02],
                                components=[
                                    c("TextMesh", text="0", characterSize=0.12, anchor=4, alignment=1,
                                        color=[1, 1, 1, 1], sortingOrder=8, maxWidth=0.28, maxHeight=0.22)])])]),
            o("PranjeZubaDugme", position=[-2.2, 2.7, 0], components=[c("BoxCollider", size=[1.0, 1.0, 0.2])],
                children=[
                    o("Slika", scale=[0.22, 0.22, 0.22],
                        components=[c("SpriteRenderer", sprite="Sprites/Bubbles/Zubi", sortingOrder=5)])]),
            video_dugme(p, [2.28, -1.88, 0])],
        components=[
            c("xmlParser",
                texts=[{"description": "room title", "textTransform": f"{p}/Naslov", "xmlIndex": 402},
                    {"description": "decoration button", "textTransform": f"{p}/DecorDugme/Tekst",
                        "xmlIndex": 480}])])


def hud_spavaca_soba():
    p = "SobeHUD/HUDSpavacaSoba"
    return o("HUDSpavacaSoba", active=False,
        children=[
            o("Naslov", position=[0, 3.85, 0],
                components=[
                    c("TextMesh", text="Bedroom", characterSize=0.3, anchor=4, alignment=1, color=[1, 1, 1, 1],
                        sortingOrder=5, maxWidth=3.2, maxHeight=0.7)]),
            o("DecorDugme", position=[-2.28, 2.72, 0],
                components=[c("BoxCollider", size=[1.0, 1.12, 0.2]),
                    c("Animator", controller="Animators/Button"),
                    *kvad([1.0, 1.12], "Sprites/Dnevna/Dekor", 4)],
                children=[
                    o("Tekst", position=[0, -0.4, -0.05],
                        components=[
                            c("TextMesh", text="", characterSize=0.13, anchor=4, alignment=1,
                                color=[0.31, 0.19, 0.17, 1], sortingOrder=6, maxWidth=0.9, maxHeight=0.27)]),
                    o("Notifikacija", active=False, position=[0.36, 0.5, -0.08],
                        components=[*kvad([0.36, 0.36], "Sprites/Dnevna/Znacka", 7)],
                        children=[
                            o("Broj", position=[0, 0, -0.02],
                                components=[
                                    c("TextMesh", text="0", characterSize=0.12, anchor=4, alignment=1,
                                        color=[1, 1, 1, 1], sortingOrder=8, maxWidth=0.28, maxHeight=0.22)])])]),
            video_dugme(p, [-2.28, -0.72, 0])],
        components=[
            c("xmlParser",
                texts=[{"description": "room title", "textTransform": f"{p}/Naslov", "xmlIndex": 403},
                    {"description": "decoration button", "textTransform": f"{p}/DecorDugme/Tekst",
                        "xmlIndex": 480}])])


def izgled():
    return o("Izgled", scale=[0.004137931034482759, 0.004137931034482759, 1],
        components=[c("RectTransform", sizeDelta=[203, 203])],
        children=[
            o("Aktivno", active=False,
                components=[c("RectTransform", sizeDelta=[243, 243]),
                    c("Image", sprite="Sprites/SobeBar/Aktivno", raycastTarget=False)]),
            o("Posuda", components=[c("RectTransform", sizeDelta=[171, 171]), c("RectMask2D")],
                children=[
                    o("Pozadina",
                        components=[c("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                            c("Image", color=[0.93, 0.96, 1, 0.62], raycastTarget=False)]),
                    o("Tecnost",
                        components=[c("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                            c("Image", sprite="Sprites/SobeBar/Tecnost", imageType=3, fillMethod=1,
                                fillOrigin=0, fillAmount=0, raycastTarget=False)]),
                    o("Talas",
                        components=[
                            c("RectTransform", anchorMin=[0.5, 0], anchorMax=[0.5, 0],
                                pivot=[0.5, 0.42857142857142855], sizeDelta=[300, 28],
                                anchoredPosition=[0.0001878738, 5]),
                            c("Image", sprite="Sprites/SobeBar/Talas", raycastTarget=False),
                            c("Animator", controller="Animators/SobeBar/Talas")],
                        children=[
                            o("Ikonica",
                                components=[
                                    c("RectTransform", anchorMin=[0.5, 0.42857142857142855],
                                        anchorMax=[0.5, 0.42857142857142855], sizeDelta=[132, 132],
                                        anchoredPosition=[0.2403909, 72.37107]),
                                    c("Image", sprite="Sprites/SobeBar/IkonaDnevna", raycastTarget=False)])])]),
            o("Okvir",
                components=[c("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                    c("Image", sprite="Sprites/SobeBar/Okvir", raycastTarget=False)])])


def dnevna_soba_dugme():
    p = "SobeHUD/ZajednickoZaSobe/SobeBar/DnevnaSobaDugme"
    return o("DnevnaSobaDugme", position=[-2.1, 0, 0],
        components=[c("RectTransform", sizeDelta=[0.84, 0.84]),
            c("Canvas", renderMode=2, worldCamera=HUD, sortingOrder=5),
            c("BoxCollider", size=[0.84, 0.84, 0.2]), c("Animator", controller="Animators/Button"),
            c("DugmeSoba", AktivnoDugme=f"{p}/Izgled/Aktivno",
                gradColor={
                    "colorKeys": [{"color": [1, 0.32, 0.28], "time": 0},
                        {"color": [1, 0.62, 0.22], "time": 0.3}, {"color": [1, 0.9, 0.3], "time": 0.55},
                        {"color": [0.5, 0.95, 0.38], "time": 1}]}, progressGame=f"{p}/Izgled/Posuda/Tecnost",
                imageTalas=f"{p}/Izgled/Posuda/Talas", imageIcoIspredTalas=f"{p}/Izgled/Posuda/Talas/Ikonica")],
        children=[izgled(),
            o("Tekst", position=[0, -0.62, -0.05],
                components=[
                    c("TextMesh", text="Living room", characterSize=0.18, anchor=4, alignment=1, sortingOrder=6,
                        maxWidth=1.3, maxHeight=0.34)])])


def izgled2():
    return o("Izgled", scale=[0.004137931034482759, 0.004137931034482759, 1],
        components=[c("RectTransform", sizeDelta=[203, 203])],
        children=[
            o("Aktivno", active=False,
                components=[c("RectTransform", sizeDelta=[243, 243]),
                    c("Image", sprite="Sprites/SobeBar/Aktivno", raycastTarget=False)]),
            o("Posuda", components=[c("RectTransform", sizeDelta=[171, 171]), c("RectMask2D")],
                children=[
                    o("Pozadina",
                        components=[c("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                            c("Image", color=[0.93, 0.96, 1, 0.62], raycastTarget=False)]),
                    o("Tecnost",
                        components=[c("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                            c("Image", sprite="Sprites/SobeBar/Tecnost", imageType=3, fillMethod=1,
                                fillOrigin=0, fillAmount=0, raycastTarget=False)]),
                    o("Talas",
                        components=[
                            c("RectTransform", anchorMin=[0.5, 0], anchorMax=[0.5, 0],
                                pivot=[0.5, 0.42857142857142855], sizeDelta=[300, 28],
                                anchoredPosition=[0.0001878738, 5]),
                            c("Image", sprite="Sprites/SobeBar/Talas", raycastTarget=False),
                            c("Animator", controller="Animators/SobeBar/Talas")],
                        children=[
                            o("Ikonica",
                                components=[
                                    c("RectTransform", anchorMin=[0.5, 0.42857142857142855],
                                        anchorMax=[0.5, 0.42857142857142855], sizeDelta=[132, 132],
                                        anchoredPosition=[0.2403909, 72.37107]),
                                    c("Image", sprite="Sprites/SobeBar/IkonaKuhinja", raycastTarget=False)])])]),
            o("Okvir",
                components=[c("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                    c("Image", sprite="Sprites/SobeBar/Okvir", raycastTarget=False)])])


def kuhinja_soba_dugme():
    p = "SobeHUD/ZajednickoZaSobe/SobeBar/KuhinjaSobaDugme"
    return o("KuhinjaSobaDugme", position=[-0.7000000000000002, 0, 0],
        components=[c("RectTransform", sizeDelta=[0.84, 0.84]),
            c("Canvas", renderMode=2, worldCamera=HUD, sortingOrder=5),
            c("BoxCollider", size=[0.84, 0.84, 0.2]), c("Animator", controller="Animators/Button"),
            c("DugmeSoba", AktivnoDugme=f"{p}/Izgled/Aktivno",
                gradColor={
                    "colorKeys": [{"color": [1, 0.32, 0.28], "time": 0},
                        {"color": [1, 0.62, 0.22], "time": 0.3}, {"color": [1, 0.9, 0.3], "time": 0.55},
                        {"color": [0.5, 0.95, 0.38], "time": 1}]}, progressGame=f"{p}/Izgled/Posuda/Tecnost",
                imageTalas=f"{p}/Izgled/Posuda/Talas", imageIcoIspredTalas=f"{p}/Izgled/Posuda/Talas/Ikonica")],
        children=[izgled2(),
            o("Tekst", position=[0, -0.62, -0.05],
                components=[
                    c("TextMesh", text="Kitchen", characterSize=0.18, anchor=4, alignment=1, sortingOrder=6,
                        maxWidth=1.3, maxHeight=0.34)])])


def izgled3():
    return o("Izgled", scale=[0.004137931034482759, 0.004137931034482759, 1],
        components=[c("RectTransform", sizeDelta=[203, 203])],
        children=[
            o("Aktivno", active=False,
                components=[c("RectTransform", sizeDelta=[243, 243]),
                    c("Image", sprite="Sprites/SobeBar/Aktivno", raycastTarget=False)]),
            o("Posuda", components=[c("RectTransform", sizeDelta=[171, 171]), c("RectMask2D")],
                children=[
                    o("Pozadina",
                        components=[c("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                            c("Image", color=[0.93, 0.96, 1, 0.62], raycastTarget=False)]),
                    o("Tecnost",
                        components=[c("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                            c("Image", sprite="Sprites/SobeBar/Tecnost", imageType=3, fillMethod=1,
                                fillOrigin=0, fillAmount=0, raycastTarget=False)]),
                    o("Talas",
                        components=[
                            c("RectTransform", anchorMin=[0.5, 0], anchorMax=[0.5, 0],
                                pivot=[0.5, 0.42857142857142855], sizeDelta=[300, 28],
                                anchoredPosition=[0.0001878738, 5]),
                            c("Image", sprite="Sprites/SobeBar/Talas", raycastTarget=False),
                            c("Animator", controller="Animators/SobeBar/Talas")],
                        children=[
                            o("Ikonica",
                                components=[
                                    c("RectTransform", anchorMin=[0.5, 0.42857142857142855],
                                        anchorMax=[0.5, 0.42857142857142855], sizeDelta=[132, 132],
                                        anchoredPosition=[0.2403909, 72.37107]),
                                    c("Image", sprite="Sprites/SobeBar/IkonaKupatilo", raycastTarget=False)])])]),
            o("Okvir",
                components=[c("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                    c("Image", sprite="Sprites/SobeBar/Okvir", raycastTarget=False)])])


def kupatilo_soba_dugme():
    p = "SobeHUD/ZajednickoZaSobe/SobeBar/KupatiloSobaDugme"
    return o("KupatiloSobaDugme", position=[0.6999999999999997, 0, 0],
        components=[c("RectTransform", sizeDelta=[0.84, 0.84]),
            c("Canvas", renderMode=2, worldCamera=HUD, sortingOrder=5),
            c("BoxCollider", size=[0.84, 0.84, 0.2]), c("Animator", controller="Animators/Button"),
            c("DugmeSoba", AktivnoDugme=f"{p}/Izgled/Aktivno",
                gradColor={
                    "colorKeys": [{"color": [1, 0.32, 0.28], "time": 0},
                        {"color": [1, 0.62, 0.22], "time": 0.3}, {"color": [1, 0.9, 0.3], "time": 0.55},
                        {"color": [0.5, 0.95, 0.38], "time": 1}]}, progressGame=f"{p}/Izgled/Posuda/Tecnost",
                imageTalas=f"{p}/Izgled/Posuda/Talas", imageIcoIspredTalas=f"{p}/Izgled/Posuda/Talas/Ikonica")],
        children=[izgled3(),
            o("Tekst", position=[0, -0.62, -0.05],
                components=[
                    c("TextMesh", text="Bathroom", characterSize=0.18, anchor=4, alignment=1, sortingOrder=6,
                        maxWidth=1.3, maxHeight=0.34)])])


def izgled4():
    return o("Izgled", scale=[0.004137931034482759, 0.004137931034482759, 1],
        components=[c("RectTransform", sizeDelta=[203, 203])],
        children=[
            o("Aktivno", active=False,
                components=[c("RectTransform", sizeDelta=[243, 243]),
                    c("Image", sprite="Sprites/SobeBar/Aktivno", raycastTarget=False)]),
            o("Posuda", components=[c("RectTransform", sizeDelta=[171, 171]), c("RectMask2D")],
                children=[
                    o("Pozadina",
                        components=[c("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                            c("Image", color=[0.93, 0.96, 1, 0.62], raycastTarget=False)]),
                    o("Tecnost",
                        components=[c("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                            c("Image", sprite="Sprites/SobeBar/Tecnost", imageType=3, fillMethod=1,
                                fillOrigin=0, fillAmount=0, raycastTarget=False)]),
                    o("Talas",
                        components=[
                            c("RectTransform", anchorMin=[0.5, 0], anchorMax=[0.5, 0],
                                pivot=[0.5, 0.42857142857142855], sizeDelta=[300, 28],
                                anchoredPosition=[0.0001878738, 5]),
                            c("Image", sprite="Sprites/SobeBar/Talas", raycastTarget=False),
                            c("Animator", controller="Animators/SobeBar/Talas")],
                        children=[
                            o("Ikonica",
                                components=[
                                    c("RectTransform", anchorMin=[0.5, 0.42857142857142855],
                                        anchorMax=[0.5, 0.42857142857142855], sizeDelta=[132, 132],
                                        anchoredPosition=[0.2403909, 72.37107]),
                                    c("Image", sprite="Sprites/SobeBar/IkonaSpavaca", raycastTarget=False)])])]),
            o("Okvir",
                components=[c("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                    c("Image", sprite="Sprites/SobeBar/Okvir", raycastTarget=False)])])


def spavaca_soba_dugme():
    p = "SobeHUD/ZajednickoZaSobe/SobeBar/SpavacaSobaDugme"
    return o("SpavacaSobaDugme", position=[2.099999999999999, 0, 0],
        components=[c("RectTransform", sizeDelta=[0.84, 0.84]),
            c("Canvas", renderMode=2, worldCamera=HUD, sortingOrder=5),
            c("BoxCollider", size=[0.84, 0.84, 0.2]), c("Animator", controller="Animators/Button"),
            c("DugmeSoba", AktivnoDugme=f"{p}/Izgled/Aktivno",
                gradColor={
                    "colorKeys": [{"color": [1, 0.32, 0.28], "time": 0},
                        {"color": [1, 0.62, 0.22], "time": 0.3}, {"color": [1, 0.9, 0.3], "time": 0.55},
                        {"color": [0.5, 0.95, 0.38], "time": 1}]}, progressGame=f"{p}/Izgled/Posuda/Tecnost",
                imageTalas=f"{p}/Izgled/Posuda/Talas", imageIcoIspredTalas=f"{p}/Izgled/Posuda/Talas/Ikonica")],
        children=[izgled4(),
            o("Tekst", position=[0, -0.62, -0.05],
                components=[
                    c("TextMesh", text="Bedroom", characterSize=0.18, anchor=4, alignment=1, sortingOrder=6,
                        maxWidth=1.3, maxHeight=0.34)])])


def sobe_bar():
    p = "SobeHUD/ZajednickoZaSobe/SobeBar"
    return o("SobeBar", position=[0, -4.17, 0],
        children=[
            o("Podloga", position=[0, -0.19, 0.05],
                components=[c("MeshFilter", mesh={"shape": "quad", "size": [5.7, 1.28]}),
                    c("MeshRenderer",
                        material={"shader": "Unlit/Transparent", "color": [0.22, 0.13, 0.1, 0.45]})]),
            dnevna_soba_dugme(), kuhinja_soba_dugme(), kupatilo_soba_dugme(), spavaca_soba_dugme()])


def zajednicko_za_sobe():
    p = "SobeHUD/ZajednickoZaSobe"
    return o("ZajednickoZaSobe", active=False,
        children=[sobe_bar(),
            o("CoinsHolderDugme", position=[0.27, 4.68, -0.3],
                components=[c("BoxCollider", size=[1.5, 0.46, 0.2]),
                    c("Animator", controller="Animators/Button")],
                children=[
                    o("Slika", position=[0, 0, 0],
                        components=[c("SpriteRenderer", sprite="Sprites/Shop/Drzac", sortingOrder=21)]),
                    o("Ikonica", position=[-0.62, 0, -0.01], scale=[0.9, 0.9, 1],
                        components=[c("SpriteRenderer", sprite="Sprites/Shop/Novcic", sortingOrder=22)])]),
            o("DiamondsHolderDugme", position=[1.83, 4.68, -0.3],
                components=[c("BoxCollider", size=[1.5, 0.46, 0.2]),
                    c("Animator", controller="Animators/Button")],
                children=[
                    o("Slika", position=[0, 0, 0],
                        components=[c("SpriteRenderer", sprite="Sprites/Shop/Drzac", sortingOrder=21)]),
                    o("Ikonica", position=[-0.62, 0, -0.01], scale=[0.9, 0.9, 1],
                        components=[c("SpriteRenderer", sprite="Sprites/Shop/Dijamant", sortingOrder=22)])]),
            o("LevelDugme", position=[-2.28, 3.88, 0],
                components=[c("BoxCollider", size=[1.0, 1.12, 0.2]),
                    c("Animator", controller="Animators/Button"),
                    *kvad([1.0, 1.12], "Sprites/Dnevna/Level", 4)],
                children=[
                    o("Tekst", position=[0, -0.4, -0.05],
                        components=[
                            c("TextMesh", text="", characterSize=0.13, anchor=4, alignment=1,
                                color=[0.31, 0.19, 0.17, 1], sortingOrder=6, maxWidth=0.9, maxHeight=0.27)])]),
            o("MiniGamesDugme", position=[2.28, 3.88, 0],
                components=[c("BoxCollider", size=[1.0, 1.12, 0.2]),
                    c("Animator", controller="Animators/Button"),
                    *kvad([1.0, 1.12], "Sprites/Dnevna/Igre", 4)],
                children=[
                    o("Tekst", position=[0, -0.4, -0.05],
                        components=[
                            c("TextMesh", text="", characterSize=0.13, anchor=4, alignment=1,
                                color=[0.31, 0.19, 0.17, 1], sortingOrder=6, maxWidth=0.9, maxHeight=0.27)])]),
            o("PremiumShopDugme", position=[2.28, 2.72, 0],
                components=[c("BoxCollider", size=[1.0, 1.12, 0.2]),
                    c("Animator", controller="Animators/Button"),
                    *kvad([1.0, 1.12], "Sprites/Dnevna/Kovcezi", 4)],
                children=[
                    o("Tekst", position=[0, -0.4, -0.05],
                        components=[
                            c("TextMesh", text="", characterSize=0.13, anchor=4, alignment=1,
                                color=[0.31, 0.19, 0.17, 1], sortingOrder=6, maxWidth=0.9, maxHeight=0.27)])]),
            o("FreeShopDugme", position=[2.28, 1.56, 0],
                components=[c("FreeShopDugme"), c("BoxCollider", size=[1.0, 1.12, 0.2]),
                    c("Animator", controller="Animators/Button"),
                    *kvad([1.0, 1.12], "Sprites/Dnevna/Besplatno", 4)],
                children=[
                    o("Tekst", position=[0, -0.4, -0.05],
                        components=[
                            c("TextMesh", text="", characterSize=0.13, anchor=4, alignment=1,
                                color=[0.31, 0.19, 0.17, 1], sortingOrder=6, maxWidth=0.9, maxHeight=0.27)])]),
            o("StikeriSobaDugme", position=[-2.28, 0.4, 0],
                components=[c("BoxCollider", size=[1.0, 1.12, 0.2]),
                    c("Animator", controller="Animators/Button"),
                    *kvad([1.0, 1.12], "Sprites/Dnevna/Stikeri", 4)],
                children=[
                    o("Tekst", position=[0, -0.4, -0.05],
                        components=[
                            c("TextMesh", text="", characterSize=0.13, anchor=4, alignment=1,
                                color=[0.31, 0.19, 0.17, 1], sortingOrder=6, maxWidth=0.9, maxHeight=0.27)]),
                    o("NotifStikeri", active=False, position=[0.36, 0.5, -0.08],
                        components=[*kvad([0.36, 0.36], "Sprites/Dnevna/Znacka", 7)],
                        children=[
                            o("Broj", position=[0, 0, -0.02],
                                components=[
                                    c("TextMesh", text="0", characterSize=0.12, anchor=4, alignment=1,
                                        color=[1, 1, 1, 1], sortingOrder=8, maxWidth=0.28, maxHeight=0.22)])])]),
            o("MisijeDugme", position=[-2.28, -1.92, 0],
                components=[c("BoxCollider", size=[1.0, 1.12, 0.2]),
                    c("Animator", controller="Animators/Button"),
                    *kvad([1.0, 1.12], "Sprites/Misije/Dugme", 4)],
                children=[
                    o("Tekst", position=[0, -0.4, -0.05],
                        components=[
                            c("TextMesh", text="", characterSize=0.13, anchor=4, alignment=1,
                                color=[0.31, 0.19, 0.17, 1], sortingOrder=6, maxWidth=0.9, maxHeight=0.27)]),
                    o("Znacka", position=[0.36, 0.5, -0.08],
                        components=[c("SpriteRenderer", sprite="Sprites/Misije/Znacka", sortingOrder=7)],
                        active=False)]),
            o("MisijeNotifikacija", position=[0, 5.7, -0.3],
                components=[c("SpriteRenderer", sprite="Sprites/Misije/Baner", sortingOrder=20),
                    c("BoxCollider", size=[4.6, 0.9, 0.2]),
                    c("Animator", controller="Animators/MisijeNotifikacija")],
                children=[
                    o("Tekst", position=[0.35, 0, -0.02],
                        components=[
                            c("TextMesh", text="", characterSize=0.18, anchor=4, alignment=1,
                                color=[0.45, 0.22, 0.05, 1], sortingOrder=21, maxWidth=3.4, maxHeight=0.55)])])],
        components=[
            c("xmlParser",
                texts=[
                    {"description": "room bar: living room",
                        "textTransform": f"{p}/SobeBar/DnevnaSobaDugme/Tekst", "xmlIndex": 400},
                    {"description": "room bar: kitchen", "textTransform": f"{p}/SobeBar/KuhinjaSobaDugme/Tekst",
                        "xmlIndex": 401},
                    {"description": "room bar: bathroom",
                        "textTransform": f"{p}/SobeBar/KupatiloSobaDugme/Tekst", "xmlIndex": 402},
                    {"description": "room bar: bedroom", "textTransform": f"{p}/SobeBar/SpavacaSobaDugme/Tekst",
                        "xmlIndex": 403},
                    {"description": "level button", "textTransform": f"{p}/LevelDugme/Tekst", "xmlIndex": 413},
                    {"description": "mini-games button", "textTransform": f"{p}/MiniGamesDugme/Tekst",
                        "xmlIndex": 414},
                    {"description": "shop button", "textTransform": f"{p}/PremiumShopDugme/Tekst",
                        "xmlIndex": 415},
                    {"description": "free diamonds button", "textTransform": f"{p}/FreeShopDugme/Tekst",
                        "xmlIndex": 483},
                    {"description": "sticker album button", "textTransform": f"{p}/StikeriSobaDugme/Tekst",
                        "xmlIndex": 482},
                    {"description": "missions button", "textTransform": f"{p}/MisijeDugme/Tekst",
                        "xmlIndex": 422},
                    {"description": "missions banner: a mission is done",
                        "textTransform": f"{p}/MisijeNotifikacija/Tekst", "xmlIndex": 68},
                    {"description": "rewarded-video button",
                        "textTransform": "SobeHUD/HUDDnevnaSoba/DugmeZaVideoReklame/SpinTheWheelDugme/Tekst",
                        "xmlIndex": 838},
                    {"description": "rewarded-video button",
                        "textTransform": "SobeHUD/HUDKupatiloSoba/DugmeZaVideoReklame/SpinTheWheelDugme/Tekst",
                        "xmlIndex": 838},
                    {"description": "rewarded-video button",
                        "textTransform": "SobeHUD/HUDSpavacaSoba/DugmeZaVideoReklame/SpinTheWheelDugme/Tekst",
                        "xmlIndex": 838},
                    {"description": "rewarded-video button",
                        "textTransform": "SobeHUD/HUDKuhinjaSoba/DugmeZaVideoReklame/SpinTheWheelDugme/Tekst",
                        "xmlIndex": 838}])])


def sobe_hud():
    """The rooms' interfaces; room N (core/Ekrani.inc) is place N of the list KontrolaEkranaHUD
    shows them from."""
    p = "SobeHUD"
    return o("SobeHUD", position=[1000, 0, 0],
        components=[
            c("KontrolaEkranaHUD",
                sobe2D=po_brojevima("SOBA", {ime: f"{p}/{objekat}" for ime, objekat in HUDOVI.items()}))],
        children=[hud_dnevna_soba(), t("scenes/main/KuhinjaHUD"), hud_kupatilo_soba(), hud_spavaca_soba(),
            t("scenes/main/DecorDnevnaHUD"), t("scenes/main/DecorKuhinjaHUD"),
            t("scenes/main/DecorKupatiloHUD"), t("scenes/main/DecorSpavacaHUD"),
            o("HUDWCSoba", active=False,
                children=[
                    o("Naslov", position=[0, 3.85, 0],
                        components=[
                            c("TextMesh", text="Toilet", characterSize=0.3, anchor=4, alignment=1,
                                color=[1, 1, 1, 1], sortingOrder=5, maxWidth=3.2, maxHeight=0.7)])],
                components=[
                    c("xmlParser",
                        texts=[
                            {"description": "room title", "textTransform": f"{p}/HUDWCSoba/Naslov",
                                "xmlIndex": 408}])]),
            o("HUDKupanjeSoba", active=False,
                children=[
                    o("Naslov", position=[0, 3.85, 0],
                        components=[
                            c("TextMesh", text="Bath time", characterSize=0.3, anchor=4, alignment=1,
                                color=[1, 1, 1, 1], sortingOrder=5, maxWidth=3.2, maxHeight=0.7)]),
                    o("CloseDuggme", position=[-2.4, 3.85, 0],
                        components=[c("BoxCollider", size=[0.6, 0.6, 0.2]),
                            c("Animator", controller="Animators/Button"),
                            c("MeshFilter", mesh={"shape": "quad", "size": [0.6, 0.6]}),
                            c("MeshRenderer", material={"color": [0.85, 0.3, 0.35, 1]})],
                        children=[
                            o("Tekst", position=[0, 0, -0.05],
                                components=[
                                    c("TextMesh", text="<", characterSize=0.25, anchor=4, alignment=1,
                                        sortingOrder=6)])])],
                components=[
                    c("xmlParser",
                        texts=[
                            {"description": "room title", "textTransform": f"{p}/HUDKupanjeSoba/Naslov",
                                "xmlIndex": 409}])]), t("scenes/main/DressUp/DressUpHUD"),
            t("scenes/main/DressUp/PozadinaCol"),
            o("HUDLevelUpSoba", active=False,
                children=[
                    o("Naslov", position=[0, 3.85, 0],
                        components=[
                            c("TextMesh", text="New level!", characterSize=0.3, anchor=4, alignment=1,
                                color=[1, 1, 1, 1], sortingOrder=5, maxWidth=3.2, maxHeight=0.7)])],
                components=[
                    c("xmlParser",
                        texts=[
                            {"description": "room title", "textTransform": f"{p}/HUDLevelUpSoba/Naslov",
                                "xmlIndex": 411}])]),
            o("HUDMuzickaSoba", active=False,
                children=[
                    o("Naslov", position=[0, 3.85, 0],
                        components=[
                            c("TextMesh", text="Music room", characterSize=0.3, anchor=4, alignment=1,
                                color=[1, 1, 1, 1], sortingOrder=5, maxWidth=3.2, maxHeight=0.7)]),
                    o("NazadDugme", position=[-2.4, 3.85, 0],
                        components=[c("BoxCollider", size=[0.6, 0.6, 0.2]),
                            c("Animator", controller="Animators/Button"),
                            c("MeshFilter", mesh={"shape": "quad", "size": [0.6, 0.6]}),
                            c("MeshRenderer", material={"color": [0.85, 0.3, 0.35, 1]})],
                        children=[
                            o("Tekst", position=[0, 0, -0.05],
                                components=[
                                    c("TextMesh", text="<", characterSize=0.25, anchor=4, alignment=1,
                                        sortingOrder=6)])])],
                components=[
                    c("xmlParser",
                        texts=[
                            {"description": "room title", "textTransform": f"{p}/HUDMuzickaSoba/Naslov",
                                "xmlIndex": 412}])]), zajednicko_za_sobe()])


if __name__ == "__main__":
    write("scenes/main/SobeHUD.json", sobe_hud())
