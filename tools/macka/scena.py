#!/usr/bin/python3
"""Writes the cat and what goes with her, templates under assets/scenes/main/:

  Macka.json        her model, pose tables, animator and the dress-up parts
  EfektiMacke.json  her effects (stars, anger, hearts, sparks, bubbles, dreams)
  Prljavstina.json  the dirt on her and its flies
  Bubbles.json      the need bubbles over her head

tools/meshes/animacije.py reads her pose values from Macka.json. Meshes come
from tools/meshes/macka.py and garderoba.py. Rerun after changing her."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scena"))
from pisac import MACKA, NAV, c, model, o, t, write  # noqa: E402


def glava():
    return o("Glava", position=[0, 1.02, 0],
        components=[
            c("SkinnedMeshRenderer", mesh="Meshes/Macka/Glava",
                blendShapeWeights=[0, 0, 100, 100, 100, 100, 100, 100], material="Materials/Macka/KrznoGlava")],
        children=[
            o("LevoUvo", position=[-0.15, 0.19, 0.02], rotation=[-8, 0, 22],
                components=[*model("Meshes/Macka/Uvo", "Materials/Macka/KrznoUsi")], scale=[1.35, 1.35, 1.35]),
            o("DesnoUvo", position=[0.15, 0.19, 0.02], rotation=[-8, 0, -22],
                components=[*model("Meshes/Macka/Uvo", "Materials/Macka/KrznoUsi")], scale=[1.35, 1.35, 1.35]),
            o("LevoOko", position=[-0.1, 0.03, 0.195], rotation=[0, 14, 0],
                components=[*model("Meshes/Macka/Oko", "Materials/Macka/Oci")], scale=[1.35, 1.35, 1.35]),
            o("DesnoOko", position=[0.1, 0.03, 0.195], rotation=[0, -14, 0],
                components=[*model("Meshes/Macka/Oko", "Materials/Macka/Oci")], scale=[1.35, 1.35, 1.35]),
            o("Usta", position=[0, -0.088, 0.222], scale=[1, 0.001, 1],
                components=[*model("Meshes/Macka/Usta", "Materials/Macka/Usta")],
                children=[
                    o("Zubi", position=[0, -0.008, 0.016],
                        components=[c("MeshFilter", mesh={"shape": "box", "size": [0.08, 0.014, 0.004]}),
                            c("MeshRenderer", material="Materials/Macka/ZubiBeli")],
                        children=[
                            o("Kamenac", position=[0, 0, 0.0025],
                                components=[c("MeshFilter", mesh={"shape": "quad", "size": [0.08, 0.014]}),
                                    c("MeshRenderer", material="Materials/Macka/Zubi")])])]),
            o("GlavaKol", position=[0, 0.03, 0.02], components=[c("BoxCollider", size=[0.62, 0.5, 0.46])]),
            o("Maska", active=False,
                components=[*model("Meshes/Garderoba/Maska", "Materials/Macka/Maska")])])


def avatar():
    return o("Avatar",
        components=[c("Animator", controller="Animators/Macka"),
            c("KontrolaAnimacija",
                niz_animacija=[{"ime_animacije": "Idle", "brojka_animacije": 0, "blokirajKlik": False},
                    {"ime_animacije": "Idle Protezanje", "brojka_animacije": 1, "blokirajKlik": False},
                    {"ime_animacije": "", "brojka_animacije": 2},
                    {"ime_animacije": "Gladna", "brojka_animacije": 3, "blokirajKlik": False},
                    {"ime_animacije": "Jako Gladna", "brojka_animacije": 4, "blokirajKlik": False},
                    {"ime_animacije": "", "brojka_animacije": 5},
                    {"ime_animacije": "Smorena", "brojka_animacije": 6, "blokirajKlik": False},
                    {"ime_animacije": "Gladna U Kuhinji", "brojka_animacije": 7, "blokirajKlik": False},
                    {"ime_animacije": "Umorna", "brojka_animacije": 8, "blokirajKlik": False},
                    {"ime_animacije": "Zeva", "brojka_animacije": 9, "blokirajKlik": False},
                    {"ime_animacije": "Pishki Se", "brojka_animacije": 10, "blokirajKlik": False},
                    {"ime_animacije": "Jako Pishki", "brojka_animacije": 11, "blokirajKlik": False},
                    {"ime_animacije": "Prljavi Zubi", "brojka_animacije": 12, "blokirajKlik": False},
                    {"ime_animacije": "Prljavi Zubi Dva", "brojka_animacije": 13, "blokirajKlik": False},
                    {"ime_animacije": "Jede", "brojka_animacije": 14},
                    {"ime_animacije": "", "brojka_animacije": 15},
                    {"ime_animacije": "", "brojka_animacije": 16},
                    {"ime_animacije": "", "brojka_animacije": 17},
                    {"ime_animacije": "Na WC Efekti", "brojka_animacije": 18},
                    {"ime_animacije": "Posle Nuzde", "brojka_animacije": 19},
                    {"ime_animacije": "Sapun", "brojka_animacije": 20},
                    {"ime_animacije": "Tusiranje", "brojka_animacije": 21},
                    {"ime_animacije": "Posle Kupanja", "brojka_animacije": 22,
                        "specEfekti": [f"{MACKA}/Avatar/EfektiMacke/Mehurici"]},
                    {"ime_animacije": "", "brojka_animacije": 23},
                    {"ime_animacije": "Lega", "brojka_animacije": 24, "vraca_se_u_idle": False},
                    {"ime_animacije": "", "brojka_animacije": 25},
                    {"ime_animacije": "Spava", "brojka_animacije": 26, "vraca_se_u_idle": False,
                        "specEfekti": [f"{MACKA}/Avatar/EfektiMacke/Snovi"], "vremeKasnjenjaEfekta": 0.6},
                    {"ime_animacije": "Uznemirena U Snu", "brojka_animacije": 27, "vraca_se_u_idle": False},
                    {"ime_animacije": "Odmorna", "brojka_animacije": 28},
                    {"ime_animacije": "Neispavana", "brojka_animacije": 29},
                    {"ime_animacije": "Udarac U Glavu", "brojka_animacije": 30,
                        "specEfekti": [f"{MACKA}/Avatar/EfektiMacke/Zvezdice"], "vremeKasnjenjaEfekta": 0.9},
                    {"ime_animacije": "", "brojka_animacije": 31},
                    {"ime_animacije": "", "brojka_animacije": 32},
                    {"ime_animacije": "Stomak", "brojka_animacije": 33},
                    {"ime_animacije": "Rep", "brojka_animacije": 34},
                    {"ime_animacije": "Leva Noga", "brojka_animacije": 35},
                    {"ime_animacije": "Desna Noga", "brojka_animacije": 36},
                    {"ime_animacije": "Leva Ruka", "brojka_animacije": 37},
                    {"ime_animacije": "Desna Ruka", "brojka_animacije": 38},
                    {"ime_animacije": "", "brojka_animacije": 39},
                    {"ime_animacije": "", "brojka_animacije": 40},
                    {"ime_animacije": "Mazenje", "brojka_animacije": 41,
                        "specEfekti": [f"{MACKA}/Avatar/EfektiMacke/Srca"], "vremeKasnjenjaEfekta": 0.3},
                    {"ime_animacije": "Mazenje Duze", "brojka_animacije": 42,
                        "specEfekti": [f"{MACKA}/Avatar/EfektiMacke/Srca"], "vremeKasnjenjaEfekta": 0.2},
                    {"ime_animacije": "Mazenje Kraj", "brojka_animacije": 43},
                    {"ime_animacije": "Odbija", "brojka_animacije": 44},
                    {"ime_animacije": "Cetvrti Udarac", "brojka_animacije": 45,
                        "specEfekti": [f"{MACKA}/Avatar/EfektiMacke/Ljutnja"], "vremeKasnjenjaEfekta": 0.2},
                    {"ime_animacije": "Menja Stajling", "brojka_animacije": 46},
                    {"ime_animacije": "", "brojka_animacije": 47},
                    {"ime_animacije": "DressUp Idle", "brojka_animacije": 48, "blokirajKlik": False},
                    {"ime_animacije": "Posle LevelUp", "brojka_animacije": 49,
                        "specEfekti": [f"{MACKA}/Avatar/EfektiMacke/Iskre"], "vremeKasnjenjaEfekta": 0.1},
                    {"ime_animacije": "Promenjen Dekor", "brojka_animacije": 50},
                    {"ime_animacije": "Promenjen Outfit", "brojka_animacije": 51},
                    {"ime_animacije": "", "brojka_animacije": 52},
                    {"ime_animacije": "", "brojka_animacije": 53},
                    {"ime_animacije": "", "brojka_animacije": 54},
                    {"ime_animacije": "LevelUp", "brojka_animacije": 55,
                        "specEfekti": [f"{MACKA}/Avatar/EfektiMacke/Iskre"], "vremeKasnjenjaEfekta": 0.2},
                    {"ime_animacije": "Slusa", "brojka_animacije": 56, "vraca_se_u_idle": False,
                        "blokirajKlik": False},
                    {"ime_animacije": "Prica", "brojka_animacije": 57, "vraca_se_u_idle": False,
                        "blokirajKlik": False}, {"ime_animacije": "Efekti Ostaju", "brojka_animacije": 58},
                    {"ime_animacije": "", "brojka_animacije": 59},
                    {"ime_animacije": "", "brojka_animacije": 60},
                    {"ime_animacije": "Smesni Napitak", "brojka_animacije": 61,
                        "specEfekti": [f"{MACKA}/Avatar/EfektiMacke/Sarene"], "vremeKasnjenjaEfekta": 0.5},
                    {"ime_animacije": "Raste Stomak", "brojka_animacije": 62,
                        "specEfekti": [f"{MACKA}/Avatar/EfektiMacke/Iskre"], "vremeKasnjenjaEfekta": 0.6},
                    {"ime_animacije": "Stavlja Slusalice", "brojka_animacije": 63},
                    {"ime_animacije": "Muzika Za Bebe", "brojka_animacije": 64},
                    {"ime_animacije": "Skida Slusalice", "brojka_animacije": 65},
                    {"ime_animacije": "WC Prvi Deo", "brojka_animacije": 66},
                    {"ime_animacije": "WC Drugi Deo", "brojka_animacije": 67},
                    {"ime_animacije": "", "brojka_animacije": 68},
                    {"ime_animacije": "Pranje Zuba Idle", "brojka_animacije": 69, "blokirajKlik": False},
                    {"ime_animacije": "Pranje Zuba Prljavi", "brojka_animacije": 70},
                    {"ime_animacije": "Cetkica Usta", "brojka_animacije": 71},
                    {"ime_animacije": "Pocinje Pranje", "brojka_animacije": 72},
                    {"ime_animacije": "Oprani Zubi", "brojka_animacije": 73},
                    {"ime_animacije": "Namig", "brojka_animacije": 74},
                    {"ime_animacije": "Cetkica Desno Oko", "brojka_animacije": 75},
                    {"ime_animacije": "Cetkica Levo Oko", "brojka_animacije": 76},
                    {"ime_animacije": "Oblizivanje", "brojka_animacije": 77, "blokirajKlik": False}],
                avatarAnimator=f"{MACKA}/Avatar", kontrolaProtoka=NAV,
                objekatZaSlushanje="Sobe3D/TrideSve/Macka/Slusanje", trideSve="Sobe3D",
                kupatiloSoba="Sobe3D/KupatiloSoba", kupanjeSoba="Sobe3D/KupanjeSoba",
                kuhinjaSoba="Sobe3D/KuhinjaSoba", spavacaSoba="Sobe3D/SpavacaSoba",
                turpija=f"{MACKA}/Avatar/Turpija")],
        children=[
            o("Telo", position=[0, 0.42, 0],
                components=[
                    c("SkinnedMeshRenderer", mesh="Meshes/Macka/Telo", blendShapeWeights=[60],
                        material="Materials/Macka/Krzno")],
                children=[t("scenes/main/Prljavstina"),
                    o("StomakKol", position=[0, 0, 0], components=[c("BoxCollider", size=[0.62, 0.78, 0.56])])]),
            glava(),
            o("Rep", position=[0.2, 0.06, -0.18], rotation=[0, -25, 0],
                components=[*model("Meshes/Macka/Rep", "Materials/Macka/Krzno")],
                children=[
                    o("NelaRepKol", position=[0.2, 0.17, -0.015],
                        components=[c("BoxCollider", size=[0.46, 0.5, 0.16])])]),
            o("LevaPrednjaSapa", position=[-0.1, 0.0, 0.2], rotation=[0, 0, 0],
                components=[*model("Meshes/Macka/Sapa", "Materials/Macka/Krzno")],
                children=[
                    o("LevaRukaKol", position=[0, 0.15, 0.02],
                        components=[c("BoxCollider", size=[0.15, 0.32, 0.22])])]),
            o("DesnaPrednjaSapa", position=[0.1, 0.0, 0.2], rotation=[0, 0, 0],
                components=[*model("Meshes/Macka/Sapa", "Materials/Macka/Krzno")],
                children=[
                    o("DesnaRukaKol", position=[0, 0.15, 0.02],
                        components=[c("BoxCollider", size=[0.15, 0.32, 0.22])])]),
            o("LevaZadnjaSapa", position=[-0.22, 0.0, 0.12], rotation=[0, -12, 0],
                components=[*model("Meshes/Macka/Noga", "Materials/Macka/Krzno")],
                children=[
                    o("LevaNogaKol", position=[0, 0.04, 0.04],
                        components=[c("BoxCollider", size=[0.17, 0.12, 0.26])])]),
            o("DesnaZadnjaSapa", position=[0.22, 0.0, 0.12], rotation=[0, 12, 0],
                components=[*model("Meshes/Macka/Noga", "Materials/Macka/Krzno")],
                children=[
                    o("DesnaNogaKol", position=[0, 0.04, 0.04],
                        components=[c("BoxCollider", size=[0.17, 0.12, 0.26])])]),
            o("DressUp",
                components=[
                    c("DressCharacter", katalog="Avatar/Katalog", eyesMat="Materials/Macka/Oci",
                        avatarMatTelo="Materials/Macka/Krzno", avatarMatGlava="Materials/Macka/KrznoGlava",
                        avatarMatGlava1="Materials/Macka/KrznoUsi", covidMaskMat="Materials/Macka/Maska",
                        covidMask=f"{MACKA}/Avatar/Glava/Maska",
                        MainDressUpBadge="SobeHUD/HUDDnevnaSoba/DressUpDugme/Notifikacija",
                        newElementsCountBadge="SobeHUD/HUDDnevnaSoba/DressUpDugme/Notifikacija/Broj",
                        dressLocalization=f"{MACKA}/Avatar/DressUp"), c("DressUpLocalization")],
                children=[
                    o("Kostimi",
                        children=[
                            o("Kostim1", active=False, position=[0, 0.3, 0],
                                components=[
                                    c("SkinnedMeshRenderer", mesh="Meshes/Macka/Kostim", blendShapeWeights=[60],
                                        material={"color": [1, 1, 1, 1]})])])]), o("Turpija", active=False),
            t("scenes/main/EfektiMacke")])


def velicina_modela():
    return o("VelicinaModela", scale=[1.8, 1.8, 1.8],
        children=[avatar(),
            t("scenes/main/Bubbles", position=[0.38889, 1.10964, 0.1036], rotation=[2.25, 180, 0],
                scale=[0.55556, 0.55556, 0.55556])])


def rotacija_modela():
    return o("RotacijaModela", rotation=[2.25, -180, 0], children=[velicina_modela()])


def pozicija_modela():
    return o("PozicijaModela", position=[0, -1.031, 0.49], children=[rotacija_modela()])


def macka():
    return o("Macka",
        children=[pozicija_modela(),
            o("Slusanje", active=False,
                components=[c("AudioSource", loop=True, volume=0.8),
                    c("MicControlC", SlushanjeSkripta="Sobe3D/TrideSve/Macka/Slusanje", mixer="Mixers/Pricanje"),
                    c("slusanjeIsmaranje", AvatarAnimator=f"{MACKA}/Avatar", pustiZvuk="KontrolaZvuka",
                        animacije=f"{MACKA}/Avatar", MikrofonSkripta="Sobe3D/TrideSve/Macka/Slusanje")]),
            o("PodesavanjeModela",
                components=[
                    c("PodesavanjeModela", pozicijaModela="Sobe3D/TrideSve/Macka/PozicijaModela",
                        rotacijaModela="Sobe3D/TrideSve/Macka/PozicijaModela/RotacijaModela",
                        velicinaModela=MACKA, teloSaBlendshapeom=f"{MACKA}/Avatar/Telo",
                        DressUp=f"{MACKA}/Avatar/DressUp")])])


def efekti_macke():
    return o("EfektiMacke",
        children=[
            o("Zvezdice", active=False, position=[0, 1.34, 0.05], rotation=[-90, 0, 0],
                components=[
                    c("ParticleSystem", startLifetime=0.9, startSpeed=0.12, startSize=0.09,
                        startColor=[1, 0.86, 0.2, 1], emissionRate=9, shapeAngle=80, shapeRadius=0.2,
                        maxParticles=16)]),
            o("Ljutnja", active=False, position=[0, 1.3, 0.05], rotation=[-90, 0, 0],
                components=[
                    c("ParticleSystem", startLifetime=0.6, startSpeed=0.4, startSize=0.09,
                        startColor=[0.95, 0.32, 0.2, 1], emissionRate=14, shapeAngle=30, shapeRadius=0.12,
                        maxParticles=12)]),
            o("Srca", active=False, position=[0, 1.18, 0.16], rotation=[-90, 0, 0],
                components=[
                    c("ParticleSystem", startLifetime=1.3, startSpeed=0.26, startSize=0.1,
                        startColor=[1, 0.45, 0.66, 1], emissionRate=5, shapeAngle=30, shapeRadius=0.16,
                        maxParticles=10)]),
            o("Iskre", active=False, position=[0, 0.25, 0.1], rotation=[-90, 0, 0],
                components=[
                    c("ParticleSystem", startLifetime=1.0, startSpeed=0.95, startSize=0.06,
                        startColor=[1, 0.84, 0.32, 1], emissionRate=32, shapeAngle=40, shapeRadius=0.32,
                        maxParticles=40, gravityModifier=0.12)]),
            o("Mehurici", active=False, position=[0, 0.62, 0.1], rotation=[-90, 0, 0],
                components=[
                    c("ParticleSystem", startLifetime=1.4, startSpeed=0.2, startSize=0.08,
                        startColor=[0.82, 0.93, 1, 0.85], emissionRate=12, shapeAngle=60, shapeRadius=0.32,
                        maxParticles=20)]),
            o("Sarene", active=False, position=[0, 1.1, 0.12], rotation=[-90, 0, 0],
                components=[
                    c("ParticleSystem", startLifetime=1.1, startSpeed=0.3, startSize=0.07,
                        startColor=[0.62, 0.38, 0.96, 0.9], emissionRate=16, shapeAngle=70, shapeRadius=0.22,
                        maxParticles=20)]),
            o("Snovi", active=False, position=[0.12, 1.2, 0.1], rotation=[-90, 0, 0],
                components=[
                    c("ParticleSystem", startLifetime=2.6, startSpeed=0.08, startSize=0.11,
                        startColor=[0.86, 0.9, 1, 0.8], emissionRate=1.2, shapeAngle=15, shapeRadius=0.05,
                        maxParticles=4)])])


def prljavstina():
    return o("Prljavstina",
        children=[
            o("Mrlja1", position=[0.14, 0.12, 0.232],
                components=[
                    c("MeshFilter",
                        mesh={"shape": "ellipsoid", "radii": [0.065, 0.05, 0.025], "segments": 12, "rings": 8}),
                    c("MeshRenderer", material="Materials/Macka/Prljavstina")]),
            o("Mrlja2", position=[-0.16, -0.04, 0.236],
                components=[
                    c("MeshFilter",
                        mesh={"shape": "ellipsoid", "radii": [0.05, 0.04, 0.022], "segments": 12, "rings": 8}),
                    c("MeshRenderer", material="Materials/Macka/Prljavstina")]),
            o("Mrlja3", position=[0.29, 0.05, 0.11],
                components=[
                    c("MeshFilter",
                        mesh={"shape": "ellipsoid", "radii": [0.03, 0.055, 0.05], "segments": 12, "rings": 8}),
                    c("MeshRenderer", material="Materials/Macka/Prljavstina")]),
            o("Mrlja4", position=[-0.27, 0.2, 0.06],
                components=[
                    c("MeshFilter",
                        mesh={"shape": "ellipsoid", "radii": [0.03, 0.045, 0.045], "segments": 12, "rings": 8}),
                    c("MeshRenderer", material="Materials/Macka/Prljavstina")]),
            o("Mrlja5", position=[-0.05, 0.3, 0.18],
                components=[
                    c("MeshFilter",
                        mesh={"shape": "ellipsoid", "radii": [0.04, 0.03, 0.02], "segments": 12, "rings": 8}),
                    c("MeshRenderer", material="Materials/Macka/Prljavstina")]),
            o("Muve", active=False, position=[0, 0.86, 0.05], rotation=[-90, 0, 0],
                components=[
                    c("ParticleSystem", startLifetime=1.6, startSpeed=0.14, startSize=0.03,
                        startColor=[0.06, 0.06, 0.05, 1], emissionRate=7, shapeAngle=70, shapeRadius=0.22,
                        maxParticles=20)])])


def bubbles():
    return o("Bubbles", position=[0.7, 0.957, 0.2],
        components=[
            c("KontrolaBubbles",
                bubbles=[f"{MACKA}/Bubbles/Misao", f"{MACKA}/Bubbles/Neiskoriscen",
                    f"{MACKA}/Bubbles/PrljaviZubiBubble", f"{MACKA}/Bubbles/PrljavaBubble",
                    f"{MACKA}/Bubbles/GladnaBubble", f"{MACKA}/Bubbles/UmornaBubble",
                    f"{MACKA}/Bubbles/PishkiBubble", f"{MACKA}/Bubbles/NelaBubble",
                    f"{MACKA}/Bubbles/PilvoBubble", f"{MACKA}/Bubbles/Tazo2Bubble",
                    f"{MACKA}/Bubbles/RuffkinBubble", f"{MACKA}/Bubbles/4.nativeAdFacebook"],
                animacije=f"{MACKA}/Avatar", LevelUp="NoviLevelUp",
                bubblesZaSpavacu=["Sobe3D/SpavacaSoba/BubblesSpavaca/NelaBubble",
                    "Sobe3D/SpavacaSoba/BubblesSpavaca/PilvoBubble",
                    "Sobe3D/SpavacaSoba/BubblesSpavaca/Tazo2Bubble",
                    "Sobe3D/SpavacaSoba/BubblesSpavaca/RuffkinBubble",
                    "Sobe3D/SpavacaSoba/BubblesSpavaca/4.nativeAdFacebook"]),
            c("xmlParser",
                texts=[
                    {"description": "bubble: teeth, its font (the bubble fills its text)",
                        "textTransform": f"{MACKA}/Bubbles/PrljaviZubiBubble/Tekst", "xmlIndex": 457,
                        "lokalizujText": False},
                    {"description": "bubble: bath, its font (the bubble fills its text)",
                        "textTransform": f"{MACKA}/Bubbles/PrljavaBubble/Tekst", "xmlIndex": 458,
                        "lokalizujText": False},
                    {"description": "bubble: food, its font (the bubble fills its text)",
                        "textTransform": f"{MACKA}/Bubbles/GladnaBubble/Tekst", "xmlIndex": 459,
                        "lokalizujText": False},
                    {"description": "bubble: sleep, its font (the bubble fills its text)",
                        "textTransform": f"{MACKA}/Bubbles/UmornaBubble/Tekst", "xmlIndex": 460,
                        "lokalizujText": False},
                    {"description": "bubble: toilet, its font (the bubble fills its text)",
                        "textTransform": f"{MACKA}/Bubbles/PishkiBubble/Tekst", "xmlIndex": 463,
                        "lokalizujText": False},
                    {"description": "bubble: new game, its font (the bubble fills its text)",
                        "textTransform": f"{MACKA}/Bubbles/NelaBubble/Tekst", "xmlIndex": 461,
                        "lokalizujText": False},
                    {"description": "bubble: new game, its font (the bubble fills its text)",
                        "textTransform": f"{MACKA}/Bubbles/PilvoBubble/Tekst", "xmlIndex": 461,
                        "lokalizujText": False},
                    {"description": "bubble: new game, its font (the bubble fills its text)",
                        "textTransform": f"{MACKA}/Bubbles/Tazo2Bubble/Tekst", "xmlIndex": 461,
                        "lokalizujText": False},
                    {"description": "bubble: new game, its font (the bubble fills its text)",
                        "textTransform": f"{MACKA}/Bubbles/RuffkinBubble/Tekst", "xmlIndex": 461,
                        "lokalizujText": False},
                    {"description": "bubble: ad, its font (the bubble fills its text)",
                        "textTransform": f"{MACKA}/Bubbles/4.nativeAdFacebook/Tekst", "xmlIndex": 462,
                        "lokalizujText": False},
                    {"description": "bedroom bubble: new game, its font (the bubble fills its text)",
                        "textTransform": "Sobe3D/SpavacaSoba/BubblesSpavaca/NelaBubble/Tekst", "xmlIndex": 461,
                        "lokalizujText": False},
                    {"description": "bedroom bubble: new game, its font (the bubble fills its text)",
                        "textTransform": "Sobe3D/SpavacaSoba/BubblesSpavaca/PilvoBubble/Tekst", "xmlIndex": 461,
                        "lokalizujText": False},
                    {"description": "bedroom bubble: new game, its font (the bubble fills its text)",
                        "textTransform": "Sobe3D/SpavacaSoba/BubblesSpavaca/Tazo2Bubble/Tekst", "xmlIndex": 461,
                        "lokalizujText": False},
                    {"description": "bedroom bubble: new game, its font (the bubble fills its text)",
                        "textTransform": "Sobe3D/SpavacaSoba/BubblesSpavaca/RuffkinBubble/Tekst",
                        "xmlIndex": 461, "lokalizujText": False},
                    {"description": "bedroom bubble: ad, its font (the bubble fills its text)",
                        "textTransform": "Sobe3D/SpavacaSoba/BubblesSpavaca/4.nativeAdFacebook/Tekst",
                        "xmlIndex": 462, "lokalizujText": False}]), c("WrapText")],
        children=[
            o("Misao", active=False,
                components=[c("UgasiGameObjekatNaVreme", vreme=4),
                    c("pozicijaBubles", kuhinjaSoba="Sobe3D/KuhinjaSoba", spavacaSoba="Sobe3D/SpavacaSoba",
                        visinaUSpavacoj=0.52)],
                children=[
                    o("Slika", scale=[-0.2, 0.2, 0.2],
                        components=[c("SpriteRenderer", sprite="Sprites/Bubbles/Misao")]),
                    o("Tekst", position=[0, -0.184, -0.08],
                        components=[
                            c("TextMesh", text="", characterSize=0.1, anchor=4, alignment=1,
                                color=[0.2, 0.2, 0.3, 1], maxWidth=0.62, maxHeight=0.16)])]),
            o("Neiskoriscen", active=False,
                components=[c("UgasiGameObjekatNaVreme", vreme=4),
                    c("pozicijaBubles", kuhinjaSoba="Sobe3D/KuhinjaSoba", spavacaSoba="Sobe3D/SpavacaSoba",
                        visinaUSpavacoj=0.52)],
                children=[
                    o("Slika", scale=[-0.2, 0.2, 0.2],
                        components=[c("SpriteRenderer", sprite="Sprites/Bubbles/Prazna")]),
                    o("Tekst", position=[0, -0.184, -0.08],
                        components=[
                            c("TextMesh", text="", characterSize=0.1, anchor=4, alignment=1,
                                color=[0.2, 0.2, 0.3, 1], maxWidth=0.62, maxHeight=0.16)])]),
            o("PrljaviZubiBubble", active=False,
                components=[c("UgasiGameObjekatNaVreme", vreme=4),
                    c("pozicijaBubles", kuhinjaSoba="Sobe3D/KuhinjaSoba", spavacaSoba="Sobe3D/SpavacaSoba",
                        visinaUSpavacoj=0.52)],
                children=[
                    o("Slika", scale=[-0.2, 0.2, 0.2],
                        components=[c("SpriteRenderer", sprite="Sprites/Bubbles/Zubi")]),
                    o("Tekst", position=[0, -0.184, -0.08],
                        components=[
                            c("TextMesh", text="Teeth", characterSize=0.1, anchor=4, alignment=1,
                                color=[0.2, 0.2, 0.3, 1], maxWidth=0.62, maxHeight=0.16),
                            c("SrediTekstZaBubble", brojUXml=457, wrap=f"{MACKA}/Bubbles")])]),
            o("PrljavaBubble", active=False,
                components=[c("UgasiGameObjekatNaVreme", vreme=4),
                    c("pozicijaBubles", kuhinjaSoba="Sobe3D/KuhinjaSoba", spavacaSoba="Sobe3D/SpavacaSoba",
                        visinaUSpavacoj=0.52)],
                children=[
                    o("Slika", scale=[-0.2, 0.2, 0.2],
                        components=[c("SpriteRenderer", sprite="Sprites/Bubbles/Prljava")]),
                    o("Tekst", position=[0, -0.184, -0.08],
                        components=[
                            c("TextMesh", text="Bath", characterSize=0.1, anchor=4, alignment=1,
                                color=[0.2, 0.2, 0.3, 1], maxWidth=0.62, maxHeight=0.16),
                            c("SrediTekstZaBubble", brojUXml=458, wrap=f"{MACKA}/Bubbles")])]),
            o("GladnaBubble", active=False,
                components=[c("UgasiGameObjekatNaVreme", vreme=4),
                    c("pozicijaBubles", kuhinjaSoba="Sobe3D/KuhinjaSoba", spavacaSoba="Sobe3D/SpavacaSoba",
                        visinaUSpavacoj=0.52)],
                children=[
                    o("Slika", scale=[-0.2, 0.2, 0.2],
                        components=[c("SpriteRenderer", sprite="Sprites/Bubbles/Gladna")]),
                    o("Tekst", position=[0, -0.184, -0.08],
                        components=[
                            c("TextMesh", text="Food", characterSize=0.1, anchor=4, alignment=1,
                                color=[0.2, 0.2, 0.3, 1], maxWidth=0.62, maxHeight=0.16),
                            c("SrediTekstZaBubble", brojUXml=459, wrap=f"{MACKA}/Bubbles")])]),
            o("UmornaBubble", active=False,
                components=[c("UgasiGameObjekatNaVreme", vreme=4),
                    c("pozicijaBubles", kuhinjaSoba="Sobe3D/KuhinjaSoba", spavacaSoba="Sobe3D/SpavacaSoba",
                        visinaUSpavacoj=0.52)],
                children=[
                    o("Slika", scale=[-0.2, 0.2, 0.2],
                        components=[c("SpriteRenderer", sprite="Sprites/Bubbles/Umorna")]),
                    o("Tekst", position=[0, -0.184, -0.08],
                        components=[
                            c("TextMesh", text="Sleep", characterSize=0.1, anchor=4, alignment=1,
                                color=[0.2, 0.2, 0.3, 1], maxWidth=0.62, maxHeight=0.16),
                            c("SrediTekstZaBubble", brojUXml=460, wrap=f"{MACKA}/Bubbles")])]),
            o("PishkiBubble", active=False,
                components=[c("UgasiGameObjekatNaVreme", vreme=4),
                    c("pozicijaBubles", kuhinjaSoba="Sobe3D/KuhinjaSoba", spavacaSoba="Sobe3D/SpavacaSoba",
                        visinaUSpavacoj=0.52)],
                children=[
                    o("Slika", scale=[-0.2, 0.2, 0.2],
                        components=[c("SpriteRenderer", sprite="Sprites/Bubbles/Piski")]),
                    o("Tekst", position=[0, -0.184, -0.08],
                        components=[
                            c("TextMesh", text="Toilet", characterSize=0.1, anchor=4, alignment=1,
                                color=[0.2, 0.2, 0.3, 1], maxWidth=0.62, maxHeight=0.16),
                            c("SrediTekstZaBubble", brojUXml=463, wrap=f"{MACKA}/Bubbles")])]),
            o("NelaBubble", active=False,
                components=[c("UgasiGameObjekatNaVreme", vreme=6),
                    c("pozicijaBubles", kuhinjaSoba="Sobe3D/KuhinjaSoba", spavacaSoba="Sobe3D/SpavacaSoba",
                        visinaUSpavacoj=0.52)],
                children=[
                    o("Slika", scale=[-0.2, 0.2, 0.2],
                        components=[c("SpriteRenderer", sprite="Sprites/Bubbles/Nela")]),
                    o("Tekst", position=[0, -0.152, -0.08],
                        components=[
                            c("TextMesh", text="New game", characterSize=0.1, anchor=4, alignment=1,
                                color=[0.2, 0.2, 0.3, 1], maxWidth=0.54, maxHeight=0.24),
                            c("SrediTekstZaBubble", brojUXml=461, wrap=f"{MACKA}/Bubbles")])]),
            o("PilvoBubble", active=False,
                components=[c("UgasiGameObjekatNaVreme", vreme=6),
                    c("pozicijaBubles", kuhinjaSoba="Sobe3D/KuhinjaSoba", spavacaSoba="Sobe3D/SpavacaSoba",
                        visinaUSpavacoj=0.52)],
                children=[
                    o("Slika", scale=[-0.2, 0.2, 0.2],
                        components=[c("SpriteRenderer", sprite="Sprites/Bubbles/Pilvo")]),
                    o("Tekst", position=[0, -0.152, -0.08],
                        components=[
                            c("TextMesh", text="New game", characterSize=0.1, anchor=4, alignment=1,
                                color=[0.2, 0.2, 0.3, 1], maxWidth=0.54, maxHeight=0.24),
                            c("SrediTekstZaBubble", brojUXml=461, wrap=f"{MACKA}/Bubbles")])]),
            o("Tazo2Bubble", active=False,
                components=[c("UgasiGameObjekatNaVreme", vreme=6),
                    c("pozicijaBubles", kuhinjaSoba="Sobe3D/KuhinjaSoba", spavacaSoba="Sobe3D/SpavacaSoba",
                        visinaUSpavacoj=0.52)],
                children=[
                    o("Slika", scale=[-0.2, 0.2, 0.2],
                        components=[c("SpriteRenderer", sprite="Sprites/Bubbles/Tazo2")]),
                    o("Tekst", position=[0, -0.152, -0.08],
                        components=[
                            c("TextMesh", text="New game", characterSize=0.1, anchor=4, alignment=1,
                                color=[0.2, 0.2, 0.3, 1], maxWidth=0.54, maxHeight=0.24),
                            c("SrediTekstZaBubble", brojUXml=461, wrap=f"{MACKA}/Bubbles")])]),
            o("RuffkinBubble", active=False,
                components=[c("UgasiGameObjekatNaVreme", vreme=6),
                    c("pozicijaBubles", kuhinjaSoba="Sobe3D/KuhinjaSoba", spavacaSoba="Sobe3D/SpavacaSoba",
                        visinaUSpavacoj=0.52)],
                children=[
                    o("Slika", scale=[-0.2, 0.2, 0.2],
                        components=[c("SpriteRenderer", sprite="Sprites/Bubbles/Ruffkin")]),
                    o("Tekst", position=[0, -0.152, -0.08],
                        components=[
                            c("TextMesh", text="New game", characterSize=0.1, anchor=4, alignment=1,
                                color=[0.2, 0.2, 0.3, 1], maxWidth=0.54, maxHeight=0.24),
                            c("SrediTekstZaBubble", brojUXml=461, wrap=f"{MACKA}/Bubbles")])]),
            o("4.nativeAdFacebook", active=False,
                components=[c("UgasiGameObjekatNaVreme", vreme=6),
                    c("pozicijaBubles", kuhinjaSoba="Sobe3D/KuhinjaSoba", spavacaSoba="Sobe3D/SpavacaSoba",
                        visinaUSpavacoj=0.52)],
                children=[
                    o("Slika", scale=[-0.2, 0.2, 0.2],
                        components=[c("SpriteRenderer", sprite="Sprites/Bubbles/Oglas")]),
                    o("Tekst", position=[0, -0.184, -0.08],
                        components=[
                            c("TextMesh", text="Ad", characterSize=0.1, anchor=4, alignment=1,
                                color=[0.2, 0.2, 0.3, 1], maxWidth=0.62, maxHeight=0.16),
                            c("SrediTekstZaBubble", brojUXml=462, wrap=f"{MACKA}/Bubbles")])])])


if __name__ == "__main__":
    write("scenes/main/Macka.json", macka())
    write("scenes/main/EfektiMacke.json", efekti_macke())
    write("scenes/main/Prljavstina.json", prljavstina())
    write("scenes/main/Bubbles.json", bubbles())
