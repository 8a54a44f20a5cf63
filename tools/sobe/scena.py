#!/usr/bin/python3
"""Writes the main scene's 3D rooms (assets/scenes/main/Sobe3D.json): the
living room, kitchen, bathroom, bedroom, toilet, bath, dress-up, level-up and
music rooms with their cameras, lights, furniture and sounds, and the place
"TrideSve" that holds the cat (tools/macka/scena.py). Room N of
core/Ekrani.inc is place N of the rooms' list. Meshes come from
tools/meshes/sobe.py. Rerun after changing a room."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scena"))
from pisac import HUD, MACKA, NAV, c, model, o, po_brojevima, t, write  # noqa: E402

# The rooms by their names in core/Ekrani.inc; the room object is the name and "Soba".
SOBE = ["Dnevna", "Kuhinja", "Kupatilo", "Spavaca", "WC", "Kupanje", "DressUp", "LevelUp", "Muzicka"]


def ograda():
    return o("Ograda",
        children=[
            o("Leva0",
                components=[*model("Meshes/Sobe/Dnevna/OgradaLeva", "Materials/Sobe/Namestaj")]),
            o("Desna0",
                components=[*model("Meshes/Sobe/Dnevna/OgradaDesna", "Materials/Sobe/Namestaj")]),
            o("Leva1", active=False,
                components=[*model("Meshes/Sobe/Dnevna/OgradaLeva1", "Materials/Sobe/Namestaj")]),
            o("Desna1", active=False,
                components=[*model("Meshes/Sobe/Dnevna/OgradaDesna1", "Materials/Sobe/Namestaj")]),
            o("Leva2", active=False,
                components=[*model("Meshes/Sobe/Dnevna/OgradaLeva2", "Materials/Sobe/Namestaj")]),
            o("Desna2", active=False,
                components=[*model("Meshes/Sobe/Dnevna/OgradaDesna2", "Materials/Sobe/Namestaj")]),
            o("Leva3", active=False,
                components=[*model("Meshes/Sobe/Dnevna/OgradaLeva3", "Materials/Sobe/Namestaj")]),
            o("Desna3", active=False,
                components=[*model("Meshes/Sobe/Dnevna/OgradaDesna3", "Materials/Sobe/Namestaj")]),
            o("Leva4", active=False,
                components=[*model("Meshes/Sobe/Dnevna/OgradaLeva4", "Materials/Sobe/Namestaj")]),
            o("Desna4", active=False,
                components=[*model("Meshes/Sobe/Dnevna/OgradaDesna4", "Materials/Sobe/Namestaj")]),
            o("Leva5", active=False,
                components=[*model("Meshes/Sobe/Dnevna/OgradaLeva5", "Materials/Sobe/Namestaj")]),
            o("Desna5", active=False,
                components=[*model("Meshes/Sobe/Dnevna/OgradaDesna5", "Materials/Sobe/Namestaj")]),
            o("Leva6", active=False,
                components=[*model("Meshes/Sobe/Dnevna/OgradaLeva6", "Materials/Sobe/Namestaj")]),
            o("Desna6", active=False,
                components=[*model("Meshes/Sobe/Dnevna/OgradaDesna6", "Materials/Sobe/Namestaj")])])


def dnevna_soba():
    return o("DnevnaSoba", active=False,
        children=[
            o("Main Camera", tag="MainCamera", position=[0, 0, -6],
                components=[
                    c("Camera", fieldOfView=50, nearClipPlane=0.3, farClipPlane=50.0, depth=0, clearFlags=2,
                        backgroundColor=[0.1, 0.1, 0.12, 1])]),
            o("Zid", position=[0, 0.5, 3],
                components=[c("MeshFilter", mesh={"shape": "quad", "size": [18, 11]}),
                    c("MeshRenderer", material="Materials/Sobe/Dnevna/Zidovi")]),
            o("Pod",
                components=[*model("Meshes/Sobe/Dnevna/Pod", "Materials/Sobe/Dnevna/Pod")]),
            o("Lajsna",
                components=[*model("Meshes/Sobe/Dnevna/Lajsna", "Materials/Sobe/Namestaj")]),
            o("Prozor",
                components=[*model("Meshes/Sobe/Dnevna/Prozor", "Materials/Sobe/Namestaj")]),
            o("Slika",
                components=[*model("Meshes/Sobe/Dnevna/Slika", "Materials/Sobe/Namestaj")]), ograda(),
            o("Sofa",
                components=[*model("Meshes/Sobe/Dnevna/Sofa", "Materials/Sobe/Namestaj")]),
            o("Lampa",
                components=[*model("Meshes/Sobe/Dnevna/Lampa", "Materials/Sobe/Namestaj")]),
            o("Tepih",
                components=[*model("Meshes/Sobe/Dnevna/Tepih", "Materials/Sobe/Dnevna/Tepih")]),
            o("Biljka",
                components=[*model("Meshes/Sobe/Dnevna/Biljka", "Materials/Sobe/Namestaj")]),
            o("Kanvasi",
                components=[*model("Meshes/Sobe/Dnevna/Kanvasi", "Materials/Sobe/Namestaj"),
                    c("BoxCollider", center=[-1.2, -0.45, -0.1], size=[0.6, 1.1, 0.36])]),
            o("Konzole",
                components=[*model("Meshes/Sobe/Dnevna/Konzole", "Materials/Sobe/Namestaj"),
                    c("BoxCollider", center=[1.0, -0.92, -0.05], size=[0.5, 0.26, 0.3])])])


def kuhinja_soba():
    return o("KuhinjaSoba", active=False, position=[0.01, 0.3039, -0.275], scale=[0.5, 0.5, 0.5],
        children=[
            o("Main Camera", tag="MainCamera", position=[0, 0.650221, -5.967346],
                components=[
                    c("Camera", fieldOfView=50, nearClipPlane=0.09, farClipPlane=25.0, depth=0, clearFlags=2,
                        backgroundColor=[0.1, 0.1, 0.12, 1])], rotation=[5.75, 0, 0], scale=[2.0, 2.0, 2.0]),
            o("Zid", position=[0, 0.5, 3],
                components=[c("MeshFilter", mesh={"shape": "quad", "size": [18, 11]}),
                    c("MeshRenderer", material="Materials/Sobe/Kuhinja/Zidovi")]),
            o("Pod",
                components=[*model("Meshes/Sobe/Kuhinja/Pod", "Materials/Sobe/Namestaj")]),
            o("Plocice",
                components=[*model("Meshes/Sobe/Kuhinja/Plocice", "Materials/Sobe/Namestaj")]),
            o("Frizider",
                components=[*model("Meshes/Sobe/Kuhinja/Frizider", "Materials/Sobe/Namestaj")]),
            o("KuhinjskiElementi",
                children=[
                    o("Elementi0",
                        components=[*model("Meshes/Sobe/Kuhinja/Kuhinjskielementi", "Materials/Sobe/Namestaj")]),
                    o("Elementi1", active=False,
                        components=[*model("Meshes/Sobe/Kuhinja/Kuhinjskielementi1", "Materials/Sobe/Namestaj")]),
                    o("Elementi2", active=False,
                        components=[*model("Meshes/Sobe/Kuhinja/Kuhinjskielementi2", "Materials/Sobe/Namestaj")]),
                    o("Elementi3", active=False,
                        components=[*model("Meshes/Sobe/Kuhinja/Kuhinjskielementi3", "Materials/Sobe/Namestaj")]),
                    o("Elementi4", active=False,
                        components=[*model("Meshes/Sobe/Kuhinja/Kuhinjskielementi4", "Materials/Sobe/Namestaj")]),
                    o("Elementi5", active=False,
                        components=[*model("Meshes/Sobe/Kuhinja/Kuhinjskielementi5", "Materials/Sobe/Namestaj")]),
                    o("Elementi6", active=False,
                        components=[*model("Meshes/Sobe/Kuhinja/Kuhinjskielementi6", "Materials/Sobe/Namestaj")])]),
            o("Prozor",
                children=[
                    o("Prozor0",
                        components=[*model("Meshes/Sobe/Kuhinja/Prozor", "Materials/Sobe/Namestaj")]),
                    o("Prozor1", active=False,
                        components=[*model("Meshes/Sobe/Kuhinja/Prozor1", "Materials/Sobe/Namestaj")]),
                    o("Prozor2", active=False,
                        components=[*model("Meshes/Sobe/Kuhinja/Prozor2", "Materials/Sobe/Namestaj")]),
                    o("Prozor3", active=False,
                        components=[*model("Meshes/Sobe/Kuhinja/Prozor3", "Materials/Sobe/Namestaj")]),
                    o("Prozor4", active=False,
                        components=[*model("Meshes/Sobe/Kuhinja/Prozor4", "Materials/Sobe/Namestaj")]),
                    o("Prozor5", active=False,
                        components=[*model("Meshes/Sobe/Kuhinja/Prozor5", "Materials/Sobe/Namestaj")]),
                    o("Prozor6", active=False,
                        components=[*model("Meshes/Sobe/Kuhinja/Prozor6", "Materials/Sobe/Namestaj")])]),
            o("Sto",
                components=[*model("Meshes/Sobe/Kuhinja/Sto", "Materials/Sobe/Namestaj")]),
            o("Stolnjak",
                components=[*model("Meshes/Sobe/Kuhinja/Stolnjak", "Materials/Sobe/Kuhinja/Stolnjak")])])


def kupatilo_soba():
    p = "Sobe3D/KupatiloSoba"
    return o("KupatiloSoba", active=False, position=[0.046, 0.217766, -0.258944],
        scale=[0.161111, 0.161111, 0.161111],
        components=[
            c("KupatiloSoba", logicKupatilo=NAV, podModela="Sobe3D/TrideSve/Macka/PodesavanjeModela",
                vrednostiPozicijeUsta=[0.33, 0.33, 0.33, 0.33, 0.33, 0.33], pozicijaUsta=f"{p}/PozicijaUsta",
                animacije=f"{MACKA}/Avatar", HudCamera=HUD, MainCamera=f"{p}/Main Camera",
                energije="KontrolaEnergija", stanjeDugmeta="SobeHUD/ZajednickoZaSobe/SobeBar/KupatiloSobaDugme",
                Muve=f"{MACKA}/Avatar/Telo/Prljavstina/Muve", rukaNaWC=f"{p}/RukaNaWC",
                rukaNaLavabo=f"{p}/RukaNaLavabo", rukaNaKadu=f"{p}/RukaNaKadu", animacijaWCZnak=f"{p}/WC_Znak")],
        children=[
            o("Main Camera", tag="MainCamera", position=[0, 0.0, -6.0],
                components=[
                    c("Camera", fieldOfView=50, nearClipPlane=0.048333, farClipPlane=8.055556, depth=0,
                        clearFlags=2, backgroundColor=[0.1, 0.1, 0.12, 1])],
                scale=[6.206897, 6.206897, 6.206897]),
            o("Zid", position=[0, 0.5, 3],
                components=[c("MeshFilter", mesh={"shape": "quad", "size": [18, 11]}),
                    c("MeshRenderer", material="Materials/Sobe/Kupatilo/Zidovi")]),
            o("Pod",
                components=[*model("Meshes/Sobe/Kupatilo/Pod", "Materials/Sobe/Kupatilo/Pod")]),
            o("Plocice",
                components=[*model("Meshes/Sobe/Kupatilo/Plocice", "Materials/Sobe/Namestaj")]),
            o("Kade", components=[c("BoxCollider", center=[-1.65, -0.6, 2.5], size=[1.9, 0.95, 1.0])],
                children=[
                    o("Kada0",
                        components=[*model("Meshes/Sobe/Kupatilo/Kada", "Materials/Sobe/Namestaj")]),
                    o("Kada1", active=False,
                        components=[*model("Meshes/Sobe/Kupatilo/Kada1", "Materials/Sobe/Namestaj")]),
                    o("Kada2", active=False,
                        components=[*model("Meshes/Sobe/Kupatilo/Kada2", "Materials/Sobe/Namestaj")]),
                    o("Kada3", active=False,
                        components=[*model("Meshes/Sobe/Kupatilo/Kada3", "Materials/Sobe/Namestaj")]),
                    o("Kada4", active=False,
                        components=[*model("Meshes/Sobe/Kupatilo/Kada4", "Materials/Sobe/Namestaj")]),
                    o("Kada5", active=False,
                        components=[*model("Meshes/Sobe/Kupatilo/Kada5", "Materials/Sobe/Namestaj")]),
                    o("Kada6", active=False,
                        components=[*model("Meshes/Sobe/Kupatilo/Kada6", "Materials/Sobe/Namestaj")])]),
            o("WC",
                components=[*model("Meshes/Sobe/Kupatilo/WC", "Materials/Sobe/Namestaj")]),
            o("lavaboiKupatiloSoba",
                components=[c("BoxCollider", center=[1.25, -0.35, 2.65], size=[0.9, 1.4, 0.6])],
                children=[
                    o("Lavabo0",
                        components=[*model("Meshes/Sobe/Kupatilo/Lavabo", "Materials/Sobe/Namestaj")]),
                    o("Lavabo1", active=False,
                        components=[*model("Meshes/Sobe/Kupatilo/Lavabo1", "Materials/Sobe/Namestaj")]),
                    o("Lavabo2", active=False,
                        components=[*model("Meshes/Sobe/Kupatilo/Lavabo2", "Materials/Sobe/Namestaj")]),
                    o("Lavabo3", active=False,
                        components=[*model("Meshes/Sobe/Kupatilo/Lavabo3", "Materials/Sobe/Namestaj")]),
                    o("Lavabo4", active=False,
                        components=[*model("Meshes/Sobe/Kupatilo/Lavabo4", "Materials/Sobe/Namestaj")]),
                    o("Lavabo5", active=False,
                        components=[*model("Meshes/Sobe/Kupatilo/Lavabo5", "Materials/Sobe/Namestaj")]),
                    o("Lavabo6", active=False,
                        components=[*model("Meshes/Sobe/Kupatilo/Lavabo6", "Materials/Sobe/Namestaj")])]),
            o("Prostirka",
                components=[*model("Meshes/Sobe/Kupatilo/Prostirka", "Materials/Sobe/Kupatilo/Tepih")]),
            o("WC_Znak", position=[2.02, 0.34, 2.95], scale=[0.36, 0.36, 0.36],
                components=[c("SpriteRenderer", sprite="Sprites/Kupatilo/WCZnak"),
                    c("Animator", controller="Animators/WCZnak"), c("BoxCollider", size=[1.3, 1.3, 0.2])]),
            o("RukaNaWC", position=[2.02, 0.76, 2.9], scale=[0.32, 0.32, 0.32],
                components=[c("SpriteRenderer", sprite="Sprites/Kupatilo/Ruka")], active=False),
            o("RukaNaLavabo", position=[1.25, 0.42, 2.5], scale=[0.4, 0.4, 0.4],
                components=[c("SpriteRenderer", sprite="Sprites/Kupatilo/Ruka")], active=False),
            o("RukaNaKadu", position=[-1.65, 0.25, 2.3], scale=[0.4, 0.4, 0.4],
                components=[c("SpriteRenderer", sprite="Sprites/Kupatilo/Ruka")], active=False),
            o("PozicijaUsta", position=[0, 0.33, 0.2])])


def bubbles_spavaca():
    return o("BubblesSpavaca", position=[0.7, 1.56, 0.2],
        children=[
            o("NelaBubble", active=False,
                components=[c("UgasiGameObjekatNaVreme", vreme=6),
                    c("pozicijaBubles", kuhinjaSoba="Sobe3D/KuhinjaSoba", spavacaSoba="Sobe3D/SpavacaSoba")],
                children=[
                    o("Slika", scale=[0.2, 0.2, 0.2],
                        components=[c("SpriteRenderer", sprite="Sprites/Bubbles/Nela")]),
                    o("Tekst", position=[0, -0.152, -0.08],
                        components=[
                            c("TextMesh", text="igra", characterSize=0.1, anchor=4, alignment=1,
                                color=[0.2, 0.2, 0.3, 1], maxWidth=0.54, maxHeight=0.24),
                            c("SrediTekstZaBubble", brojUXml=461, wrap=f"{MACKA}/Bubbles")])]),
            o("PilvoBubble", active=False,
                components=[c("UgasiGameObjekatNaVreme", vreme=6),
                    c("pozicijaBubles", kuhinjaSoba="Sobe3D/KuhinjaSoba", spavacaSoba="Sobe3D/SpavacaSoba")],
                children=[
                    o("Slika", scale=[0.2, 0.2, 0.2],
                        components=[c("SpriteRenderer", sprite="Sprites/Bubbles/Pilvo")]),
                    o("Tekst", position=[0, -0.152, -0.08],
                        components=[
                            c("TextMesh", text="igra", characterSize=0.1, anchor=4, alignment=1,
                                color=[0.2, 0.2, 0.3, 1], maxWidth=0.54, maxHeight=0.24),
                            c("SrediTekstZaBubble", brojUXml=461, wrap=f"{MACKA}/Bubbles")])]),
            o("Tazo2Bubble", active=False,
                components=[c("UgasiGameObjekatNaVreme", vreme=6),
                    c("pozicijaBubles", kuhinjaSoba="Sobe3D/KuhinjaSoba", spavacaSoba="Sobe3D/SpavacaSoba")],
                children=[
                    o("Slika", scale=[0.2, 0.2, 0.2],
                        components=[c("SpriteRenderer", sprite="Sprites/Bubbles/Tazo2")]),
                    o("Tekst", position=[0, -0.152, -0.08],
                        components=[
                            c("TextMesh", text="igra", characterSize=0.1, anchor=4, alignment=1,
                                color=[0.2, 0.2, 0.3, 1], maxWidth=0.54, maxHeight=0.24),
                            c("SrediTekstZaBubble", brojUXml=461, wrap=f"{MACKA}/Bubbles")])]),
            o("RuffkinBubble", active=False,
                components=[c("UgasiGameObjekatNaVreme", vreme=6),
                    c("pozicijaBubles", kuhinjaSoba="Sobe3D/KuhinjaSoba", spavacaSoba="Sobe3D/SpavacaSoba")],
                children=[
                    o("Slika", scale=[0.2, 0.2, 0.2],
                        components=[c("SpriteRenderer", sprite="Sprites/Bubbles/Ruffkin")]),
                    o("Tekst", position=[0, -0.152, -0.08],
                        components=[
                            c("TextMesh", text="igra", characterSize=0.1, anchor=4, alignment=1,
                                color=[0.2, 0.2, 0.3, 1], maxWidth=0.54, maxHeight=0.24),
                            c("SrediTekstZaBubble", brojUXml=461, wrap=f"{MACKA}/Bubbles")])]),
            o("4.nativeAdFacebook", active=False,
                components=[c("UgasiGameObjekatNaVreme", vreme=6),
                    c("pozicijaBubles", kuhinjaSoba="Sobe3D/KuhinjaSoba", spavacaSoba="Sobe3D/SpavacaSoba")],
                children=[
                    o("Slika", scale=[0.2, 0.2, 0.2],
                        components=[c("SpriteRenderer", sprite="Sprites/Bubbles/Oglas")]),
                    o("Tekst", position=[0, -0.184, -0.08],
                        components=[
                            c("TextMesh", text="igra", characterSize=0.1, anchor=4, alignment=1,
                                color=[0.2, 0.2, 0.3, 1], maxWidth=0.62, maxHeight=0.16),
                            c("SrediTekstZaBubble", brojUXml=462, wrap=f"{MACKA}/Bubbles")])])])


def spavaca_soba():
    p = "Sobe3D/SpavacaSoba"
    return o("SpavacaSoba", active=False, position=[0.010902, 0.031067, 0.053533],
        scale=[0.166667, 0.166667, 0.166667],
        components=[
            c("SpavacaSoba", logicSpavaca=NAV, podModel="Sobe3D/TrideSve/Macka/PodesavanjeModela",
                animacije=f"{MACKA}/Avatar", HudCamera=HUD, MainCamera=f"{p}/Main Camera", kontrolaProtoka=NAV,
                kontrolaTajmeraSpavanje="KontrolaEnergija", energije="KontrolaEnergija",
                stanjeDugmeta="SobeHUD/ZajednickoZaSobe/SobeBar/SpavacaSobaDugme",
                paketiSestrinskihIgara=["com.purrnova.bunny", "com.purrnova.puppycloud", "com.purrnova.dragon2",
                    "com.purrnova.ruffkin", "com.purrnova.zoq"])],
        children=[
            o("Main Camera", tag="MainCamera", position=[0, 0.198195, -5.996973],
                components=[
                    c("Camera", fieldOfView=50, nearClipPlane=0.05, farClipPlane=8.333333, depth=0,
                        clearFlags=2, backgroundColor=[0.1, 0.1, 0.12, 1])], rotation=[1.75, 0, 0],
                scale=[6.0, 6.0, 6.0]),
            o("Zid", position=[0, 0.5, 3],
                components=[c("MeshFilter", mesh={"shape": "quad", "size": [18, 11]}),
                    c("MeshRenderer", material="Materials/Sobe/Spavaca/Zidovi")]),
            o("Pod",
                components=[*model("Meshes/Sobe/Spavaca/Pod", "Materials/Sobe/Namestaj")]),
            o("Lajsna",
                components=[*model("Meshes/Sobe/Spavaca/Lajsna", "Materials/Sobe/Namestaj")]),
            o("Krevet",
                children=[
                    o("Krevet0",
                        components=[*model("Meshes/Sobe/Spavaca/Krevet", "Materials/Sobe/Namestaj")]),
                    o("Krevet1", active=False,
                        components=[*model("Meshes/Sobe/Spavaca/Krevet1", "Materials/Sobe/Namestaj")]),
                    o("Krevet2", active=False,
                        components=[*model("Meshes/Sobe/Spavaca/Krevet2", "Materials/Sobe/Namestaj")]),
                    o("Krevet3", active=False,
                        components=[*model("Meshes/Sobe/Spavaca/Krevet3", "Materials/Sobe/Namestaj")]),
                    o("Krevet4", active=False,
                        components=[*model("Meshes/Sobe/Spavaca/Krevet4", "Materials/Sobe/Namestaj")]),
                    o("Krevet5", active=False,
                        components=[*model("Meshes/Sobe/Spavaca/Krevet5", "Materials/Sobe/Namestaj")]),
                    o("Krevet6", active=False,
                        components=[*model("Meshes/Sobe/Spavaca/Krevet6", "Materials/Sobe/Namestaj")])]),
            o("Posteljina",
                components=[*model("Meshes/Sobe/Spavaca/Posteljina", "Materials/Sobe/Spavaca/Posteljina")]),
            o("Jastuci",
                components=[*model("Meshes/Sobe/Spavaca/Jastuci", "Materials/Sobe/Spavaca/Posteljina2")]),
            o("Krevetac",
                components=[*model("Meshes/Sobe/Spavaca/Krevetac", "Materials/Sobe/Namestaj")]),
            o("Lampa",
                children=[
                    o("Lampa0",
                        components=[*model("Meshes/Sobe/Spavaca/Lampa", "Materials/Sobe/Namestaj")]),
                    o("Lampa1", active=False,
                        components=[*model("Meshes/Sobe/Spavaca/Lampa1", "Materials/Sobe/Namestaj")]),
                    o("Lampa2", active=False,
                        components=[*model("Meshes/Sobe/Spavaca/Lampa2", "Materials/Sobe/Namestaj")]),
                    o("Lampa3", active=False,
                        components=[*model("Meshes/Sobe/Spavaca/Lampa3", "Materials/Sobe/Namestaj")]),
                    o("Lampa4", active=False,
                        components=[*model("Meshes/Sobe/Spavaca/Lampa4", "Materials/Sobe/Namestaj")]),
                    o("Lampa5", active=False,
                        components=[*model("Meshes/Sobe/Spavaca/Lampa5", "Materials/Sobe/Namestaj")]),
                    o("Lampa6", active=False,
                        components=[*model("Meshes/Sobe/Spavaca/Lampa6", "Materials/Sobe/Namestaj")])]),
            o("Slike",
                children=[
                    o("Slika0",
                        components=[*model("Meshes/Sobe/Spavaca/Slika", "Materials/Sobe/Namestaj")]),
                    o("Slika1", active=False,
                        components=[*model("Meshes/Sobe/Spavaca/Slika1", "Materials/Sobe/Namestaj")]),
                    o("Slika2", active=False,
                        components=[*model("Meshes/Sobe/Spavaca/Slika2", "Materials/Sobe/Namestaj")]),
                    o("Slika3", active=False,
                        components=[*model("Meshes/Sobe/Spavaca/Slika3", "Materials/Sobe/Namestaj")]),
                    o("Slika4", active=False,
                        components=[*model("Meshes/Sobe/Spavaca/Slika4", "Materials/Sobe/Namestaj")]),
                    o("Slika5", active=False,
                        components=[*model("Meshes/Sobe/Spavaca/Slika5", "Materials/Sobe/Namestaj")])]),
            o("Prozor",
                components=[*model("Meshes/Sobe/Spavaca/Prozor", "Materials/Sobe/Namestaj")]),
            o("Mesec",
                components=[*model("Meshes/Sobe/Spavaca/Mesec", "Materials/Sobe/Namestaj")]), bubbles_spavaca(),
            o("LampaCol", position=[1.9, -0.3, 2.58], components=[c("BoxCollider", size=[0.8, 1.6, 0.8])])])


def wc_soba():
    return o("WCSoba", active=False, position=[0.021, 0.117056, -0.125644],
        scale=[0.111111, 0.111111, 0.111111],
        components=[
            c("klonjaSoba", podModela="Sobe3D/TrideSve/Macka/PodesavanjeModela", energije="KontrolaEnergija",
                animacije=f"{MACKA}/Avatar")],
        children=[
            o("Main Camera", tag="MainCamera", position=[0, 0.0, -6.0],
                components=[
                    c("Camera", fieldOfView=50, nearClipPlane=0.033333, farClipPlane=5.555556, depth=0,
                        clearFlags=2, backgroundColor=[0.1, 0.1, 0.12, 1])], scale=[9.0, 9.0, 9.0]),
            o("Zid", position=[0, 0.5, 3],
                components=[c("MeshFilter", mesh={"shape": "quad", "size": [18, 11]}),
                    c("MeshRenderer", material="Materials/Sobe/Kupatilo/ZidoviKlonja")]),
            o("Pod",
                components=[*model("Meshes/Sobe/WC/Pod", "Materials/Sobe/Kupatilo/PodKlonja")]),
            o("Plocice",
                components=[*model("Meshes/Sobe/WC/Plocice", "Materials/Sobe/Namestaj")]),
            o("Lajsna",
                components=[*model("Meshes/Sobe/WC/Lajsna", "Materials/Sobe/Namestaj")]),
            o("Nuzdnik",
                components=[*model("Meshes/Sobe/WC/Nuzdnik", "Materials/Sobe/Namestaj")]),
            o("Prostirka",
                components=[*model("Meshes/Sobe/WC/Prostirka", "Materials/Sobe/Namestaj")]),
            o("Prozor",
                components=[*model("Meshes/Sobe/WC/Prozor", "Materials/Sobe/Namestaj")]),
            o("Slika",
                components=[*model("Meshes/Sobe/WC/Slika", "Materials/Sobe/Namestaj")]),
            o("Papir",
                components=[*model("Meshes/Sobe/WC/Papir", "Materials/Sobe/Namestaj")]),
            o("Biljka",
                components=[*model("Meshes/Sobe/WC/Biljka", "Materials/Sobe/Namestaj")])])


def kupanje_soba():
    p = "Sobe3D/KupanjeSoba"
    return o("KupanjeSoba", active=False, position=[1.4, -33.332533, 108.295556],
        scale=[25.111111, 25.111111, 25.111111],
        components=[
            c("TusiranjeSoba", logicKupatilo=NAV, HudCamera=HUD, MainCamera=f"{p}/Main Camera",
                podModel="Sobe3D/TrideSve/Macka/PodesavanjeModela", animacije=f"{MACKA}/Avatar",
                energije="KontrolaEnergija", SapunCeoTransform=f"{p}/Sapunce", vodaTus=f"{p}/TUSSS/Voda",
                drzacPene=f"{p}/DrzacPene", TusCeoTransform=f"{p}/TUSSS",
                pene=[f"{p}/Pene/Pena1", f"{p}/Pene/Pena2", f"{p}/Pene/Pena3", f"{p}/Pene/Pena4"],
                pozicijaUsta=f"{p}/PozicijaUsta", novcicEfekat=f"{p}/NovcicEfekat", kontrolaNovcica="Balances",
                Hand1=f"{p}/Hand1", Hand2=f"{p}/Hand2")],
        children=[
            o("Main Camera", tag="MainCamera", position=[0, 0.873861, -4.969925],
                components=[
                    c("Camera", fieldOfView=50, nearClipPlane=0.9, farClipPlane=1255.555556, depth=0,
                        clearFlags=2, backgroundColor=[0.1, 0.1, 0.12, 1])], rotation=[6, 0, 0],
                scale=[0.039823, 0.039823, 0.039823]),
            o("Zid", position=[0, 0.5, 3],
                components=[c("MeshFilter", mesh={"shape": "quad", "size": [18, 11]}),
                    c("MeshRenderer", material={"color": [0.85, 0.93, 0.96, 1]})]),
            o("Pod",
                components=[*model("Meshes/Sobe/Kupanje/Pod", "Materials/Sobe/Namestaj")]),
            o("Plocice",
                components=[*model("Meshes/Sobe/Kupanje/Plocice", "Materials/Sobe/Namestaj")]),
            o("Kada",
                children=[
                    o("Kada0",
                        components=[*model("Meshes/Sobe/Kupanje/Kada", "Materials/Sobe/Namestaj")]),
                    o("Kada1", active=False,
                        components=[*model("Meshes/Sobe/Kupanje/Kada1", "Materials/Sobe/Namestaj")]),
                    o("Kada2", active=False,
                        components=[*model("Meshes/Sobe/Kupanje/Kada2", "Materials/Sobe/Namestaj")]),
                    o("Kada3", active=False,
                        components=[*model("Meshes/Sobe/Kupanje/Kada3", "Materials/Sobe/Namestaj")]),
                    o("Kada4", active=False,
                        components=[*model("Meshes/Sobe/Kupanje/Kada4", "Materials/Sobe/Namestaj")]),
                    o("Kada5", active=False,
                        components=[*model("Meshes/Sobe/Kupanje/Kada5", "Materials/Sobe/Namestaj")]),
                    o("Kada6", active=False,
                        components=[*model("Meshes/Sobe/Kupanje/Kada6", "Materials/Sobe/Namestaj")])]),
            o("Tus",
                components=[*model("Meshes/Sobe/Kupanje/Tus", "Materials/Sobe/Namestaj")]),
            o("Polica",
                components=[*model("Meshes/Sobe/Kupanje/Polica", "Materials/Sobe/Namestaj")]),
            o("Sapunce", position=[-0.85, -0.25, -0.3],
                components=[*model("Meshes/Sobe/Kupanje/Sapun", "Materials/Sobe/Namestaj"),
                    c("BoxCollider", size=[0.6, 0.35, 0.5])]),
            o("TUSSS", position=[0.72, 0.1, 0.0],
                components=[*model("Meshes/Sobe/Kupanje/TusRucni", "Materials/Sobe/Namestaj"),
                    c("BoxCollider", center=[0, 0.3, 0], size=[0.5, 0.9, 0.5])],
                children=[
                    o("Voda", active=False, rotation=[90, 0, 0],
                        components=[
                            c("ParticleSystem", startLifetime=1.3, startSpeed=32, startSize=0.9,
                                startColor=[0.75, 0.9, 1.0, 0.85], gravityModifier=1.0, maxParticles=600,
                                simulationSpace=1, emissionRate=220, shapeAngle=8, shapeRadius=0.1,
                                collisionEnabled=True)])]),
            o("DrzacPene", scale=[0.03982300902576553, 0.03982300902576553, 0.03982300902576553]),
            o("Pene", active=False, scale=[0.03982300902576553, 0.03982300902576553, 0.03982300902576553],
                children=[
                    o("Pena1", components=[c("proveraKolizijePena"), c("SphereCollider", radius=3.2)],
                        children=[
                            o("Oblik", position=[0, 0, 0],
                                components=[*model("Meshes/Sobe/Kupanje/Pena", "Materials/Sobe/Namestaj")], scale=[1, 1, 1])]),
                    o("Pena2", components=[c("proveraKolizijePena"), c("SphereCollider", radius=3.2)],
                        children=[
                            o("Oblik", position=[0, 0, 0],
                                components=[*model("Meshes/Sobe/Kupanje/Pena", "Materials/Sobe/Namestaj")],
                                scale=[1.2, 0.85, 1])]),
                    o("Pena3", components=[c("proveraKolizijePena"), c("SphereCollider", radius=3.2)],
                        children=[
                            o("Oblik", position=[0, 0, 0],
                                components=[*model("Meshes/Sobe/Kupanje/Pena", "Materials/Sobe/Namestaj")],
                                scale=[0.85, 1.1, 1])]),
                    o("Pena4", components=[c("proveraKolizijePena"), c("SphereCollider", radius=3.2)],
                        children=[
                            o("Oblik", position=[0, 0, 0],
                                components=[*model("Meshes/Sobe/Kupanje/Pena", "Materials/Sobe/Namestaj")], scale=[1.1, 1.0, 1])])]),
            o("PozicijaUsta", position=[0, 0.5, 0.4]),
            o("NovcicEfekat", position=[0, 1.1, 0.2], scale=[0.25, 0.25, 0.25],
                components=[c("SpriteRenderer", sprite="Sprites/Kupatilo/Novcic"),
                    c("UgasiGameObjekatNaVreme", vreme=1.2)], active=False),
            o("Hand1", position=[-0.85, 0.05, -0.35], scale=[0.3, 0.3, 0.3],
                components=[c("SpriteRenderer", sprite="Sprites/Kupatilo/Ruka")], active=False),
            o("Hand2", position=[0.72, 0.75, -0.05], scale=[0.3, 0.3, 0.3],
                components=[c("SpriteRenderer", sprite="Sprites/Kupatilo/Ruka")], active=False)])


def dress_up_soba():
    return o("DressUpSoba", active=False, position=[0, -0.333556, 0.564444],
        scale=[0.888889, 0.888889, 0.888889],
        components=[
            c("PozaSobe", podModela="Sobe3D/TrideSve/Macka/PodesavanjeModela", poza="PodesiModelDressUp")],
        children=[
            o("Main Camera", tag="MainCamera", position=[0, 0.0, -6.0],
                components=[
                    c("Camera", fieldOfView=50, nearClipPlane=0.09, farClipPlane=44.444444, depth=0,
                        clearFlags=2, backgroundColor=[0.1, 0.1, 0.12, 1])], scale=[1.125, 1.125, 1.125]),
            o("Zid", position=[0, 0.5, 3],
                components=[c("MeshFilter", mesh={"shape": "quad", "size": [18, 11]}),
                    c("MeshRenderer", material={"color": [0.97, 0.8, 0.86, 1]})]),
            o("Pod",
                components=[*model("Meshes/Sobe/DressUp/Pod", "Materials/Sobe/Namestaj")]),
            o("Lajsna",
                components=[*model("Meshes/Sobe/DressUp/Lajsna", "Materials/Sobe/Namestaj")]),
            o("Orman",
                components=[*model("Meshes/Sobe/DressUp/Orman", "Materials/Sobe/Namestaj")]),
            o("Ogledalo",
                components=[*model("Meshes/Sobe/DressUp/Ogledalo", "Materials/Sobe/Namestaj")]),
            o("Vesalica",
                components=[*model("Meshes/Sobe/DressUp/Vesalica", "Materials/Sobe/Namestaj")]),
            o("Tabure",
                components=[*model("Meshes/Sobe/DressUp/Tabure", "Materials/Sobe/Namestaj")]),
            o("Tepih",
                components=[*model("Meshes/Sobe/DressUp/Tepih", "Materials/Sobe/Namestaj")])])


def muzicka_soba():
    return o("MuzickaSoba", active=False, position=[0, -0.333556, 0.564444],
        scale=[0.888889, 0.888889, 0.888889],
        components=[
            c("PozaSobe", podModela="Sobe3D/TrideSve/Macka/PodesavanjeModela", poza="PodesiModelDressUp")],
        children=[
            o("Main Camera", tag="MainCamera", position=[0, 0.0, -6.0],
                components=[
                    c("Camera", fieldOfView=50, nearClipPlane=0.09, farClipPlane=44.444444, depth=0,
                        clearFlags=2, backgroundColor=[0.1, 0.1, 0.12, 1])], scale=[1.125, 1.125, 1.125]),
            o("Zid", position=[0, 0.5, 3],
                components=[c("MeshFilter", mesh={"shape": "quad", "size": [18, 11]}),
                    c("MeshRenderer", material={"color": [0.72, 0.82, 0.96, 1]})]),
            o("Pod",
                components=[*model("Meshes/Sobe/Muzika/Pod", "Materials/Sobe/Namestaj")]),
            o("Lajsna",
                components=[*model("Meshes/Sobe/Muzika/Lajsna", "Materials/Sobe/Namestaj")]),
            o("Zvucnici",
                components=[*model("Meshes/Sobe/Muzika/Zvucnici", "Materials/Sobe/Namestaj")]),
            o("Gramofon",
                components=[*model("Meshes/Sobe/Muzika/Gramofon", "Materials/Sobe/Namestaj")]),
            o("Note",
                components=[*model("Meshes/Sobe/Muzika/Note", "Materials/Sobe/Namestaj")]),
            o("Gitara",
                components=[*model("Meshes/Sobe/Muzika/Gitara", "Materials/Sobe/Namestaj")]),
            o("Tepih",
                components=[*model("Meshes/Sobe/Muzika/Tepih", "Materials/Sobe/Namestaj")])])


def sobe3d():
    """The 3D rooms; room N (core/Ekrani.inc) is place N of the list KontrolaEkrana3D shows them from
    (the decoration views show their room's own)."""
    p = "Sobe3D"
    return o("Sobe3D",
        components=[
            c("KontrolaEkrana3D", sve3D=f"{p}/TrideSve",
                sobe3D=po_brojevima("SOBA", {ime: f"{p}/{ime}Soba" for ime in SOBE}))],
        children=[o("TrideSve", children=[t("scenes/main/Macka")]), dnevna_soba(), kuhinja_soba(),
            kupatilo_soba(), spavaca_soba(), wc_soba(), kupanje_soba(), dress_up_soba(),
            o("LevelUpSoba", active=False,
                children=[
                    o("Main Camera", tag="MainCamera", position=[0, 0, -6],
                        components=[
                            c("Camera", fieldOfView=50, nearClipPlane=0.3, farClipPlane=50.0, depth=0,
                                clearFlags=2, backgroundColor=[0.1, 0.1, 0.12, 1])]),
                    o("Zid", position=[0, 0.5, 3],
                        components=[c("MeshFilter", mesh={"shape": "quad", "size": [18, 11]}),
                            c("MeshRenderer", material={"color": [0.98, 0.9, 0.62, 1]})]),
                    o("Pod",
                        components=[*model("Meshes/Sobe/LevelUp/Pod", "Materials/Sobe/Namestaj")]),
                    o("Lajsna",
                        components=[*model("Meshes/Sobe/LevelUp/Lajsna", "Materials/Sobe/Namestaj")]),
                    o("Zastavice",
                        components=[*model("Meshes/Sobe/LevelUp/Zastavice", "Materials/Sobe/Namestaj")]),
                    o("Baloni",
                        components=[*model("Meshes/Sobe/LevelUp/Baloni", "Materials/Sobe/Namestaj")]),
                    o("Zvezde",
                        components=[*model("Meshes/Sobe/LevelUp/Zvezde", "Materials/Sobe/Namestaj")]),
                    o("Konfete",
                        components=[*model("Meshes/Sobe/LevelUp/Konfete", "Materials/Sobe/Namestaj")]),
                    o("Reflektor",
                        components=[*model("Meshes/Sobe/LevelUp/Reflektor", "Materials/Sobe/Namestaj")])]), muzicka_soba()])


if __name__ == "__main__":
    write("scenes/main/Sobe3D.json", sobe3d())
