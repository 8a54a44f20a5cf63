#!/usr/bin/python3
"""Writes the doctor's check (assets/scenes/17.Pregled.json, its name from the
build's scene list): the room, the cat, the instruments in their order, the
result dialogs, their texts and sounds, and the loader back to the main
scene. Pictures come from tools/pictures/pregled.py. Rerun after changing the
layout."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scena"))
from pisac import c, kvad, model, o, write_scene  # noqa: E402


def kontrola_zvuka():
    p = "KontrolaZvuka"
    return o("KontrolaZvuka",
        components=[
            c("KontrolaZvuka",
                sviZvuci=[{"ime_animacije": "Klik", "clip": f"{p}/0.Klik"}, {}, {},
                    {"ime_animacije": "Vitamini", "clip": f"{p}/3.Vitamini"},
                    {"ime_animacije": "Temperatura", "clip": f"{p}/4.Temperatura"},
                    {"ime_animacije": "Monitor", "clip": f"{p}/5.Monitor"},
                    {"ime_animacije": "Pumpa", "clip": f"{p}/6.Pumpa"}, {},
                    {"ime_animacije": "Metar", "clip": f"{p}/8.Metar"},
                    {"ime_animacije": "Prede", "clip": f"{p}/9.Prede"},
                    {"ime_animacije": "Vazduh", "clip": f"{p}/10.Vazduh"},
                    {"ime_animacije": "Gel", "clip": f"{p}/11.Gel"},
                    {"ime_animacije": "Srce", "clip": f"{p}/12.Srce"},
                    {"ime_animacije": "Toplomer", "clip": f"{p}/13.Toplomer"},
                    {"ime_animacije": "Ultrazvuk", "clip": f"{p}/14.Ultrazvuk"},
                    {"ime_animacije": "Dijalog", "clip": f"{p}/15.Dijalog"}])],
        children=[o("0.Klik", components=[c("AudioSource", clip="Sounds/click", volume=0.8)]),
            o("3.Vitamini", components=[c("AudioSource", clip="Sounds/gulp", volume=0.8)]),
            o("4.Temperatura", components=[c("AudioSource", clip="Sounds/meow_trill", volume=0.8)]),
            o("5.Monitor", components=[c("AudioSource", clip="Sounds/meow_wow", volume=0.8)]),
            o("6.Pumpa", components=[c("AudioSource", clip="Sounds/cuff_pump", volume=0.8)]),
            o("8.Metar", components=[c("AudioSource", clip="Sounds/tape_zip", volume=0.8)]),
            o("9.Prede", components=[c("AudioSource", clip="Sounds/purr", volume=0.8)]),
            o("10.Vazduh", components=[c("AudioSource", clip="Sounds/cuff_release", volume=0.8)]),
            o("11.Gel", components=[c("AudioSource", clip="Sounds/gel_squish", volume=0.8)]),
            o("12.Srce", components=[c("AudioSource", clip="Sounds/heartbeat", volume=0.8)]),
            o("13.Toplomer", components=[c("AudioSource", clip="Sounds/thermometer_beep", volume=0.8)]),
            o("14.Ultrazvuk",
                components=[c("AudioSource", clip="Sounds/ultrasound_hum", volume=0.8, loop=True)]),
            o("15.Dijalog", components=[c("AudioSource", clip="Sounds/chime", volume=0.8)])])


def soba3_d():
    return o("Soba3D",
        children=[
            o("Main3DCamera", tag="MainCamera", position=[0, 0, -6],
                components=[
                    c("Camera", fieldOfView=50, depth=0, clearFlags=2, backgroundColor=[0.77, 0.92, 0.88, 1])]),
            o("Zid", position=[0, 0, 3],
                components=[*kvad([4.8, 8.53], "Sprites/Pregled/Soba", 0)]),
            o("GelParent_Kol", position=[0, -0.45, 0.1], components=[c("BoxCollider", size=[0.7, 0.6, 0.1])]),
            o("Polica0", position=[-0.98, 0.55, -0.98],
                components=[*kvad([0.52, 0.07], "Sprites/Pregled/Polica", 2)]),
            o("PritisakPolica", position=[-0.98, 0.75, -1],
                components=[*kvad([0.42, 0.42], "Sprites/Pregled/Pritisak", 3)],
                children=[o("Pritisak_Kol", components=[c("BoxCollider", size=[0.44, 0.44, 0.1])])]),
            o("Polica2", position=[-0.98, -0.05000000000000002, -0.98],
                components=[*kvad([0.52, 0.07], "Sprites/Pregled/Polica", 2)]),
            o("ToplomerPolica", position=[-0.98, 0.15, -1],
                components=[*kvad([0.42, 0.42], "Sprites/Pregled/Toplomer", 3)],
                children=[o("Toplomer_Kol", components=[c("BoxCollider", size=[0.44, 0.44, 0.1])])]),
            o("Polica4", position=[-0.98, -0.65, -0.98],
                components=[*kvad([0.52, 0.07], "Sprites/Pregled/Polica", 2)]),
            o("StetoskopPolica", position=[-0.98, -0.45, -1],
                components=[*kvad([0.42, 0.42], "Sprites/Pregled/Stetoskop", 3)],
                children=[o("Stetoskop_Kol", components=[c("BoxCollider", size=[0.44, 0.44, 0.1])])]),
            o("Polica6", position=[-0.98, -1.25, -0.98],
                components=[*kvad([0.52, 0.07], "Sprites/Pregled/Polica", 2)]),
            o("MetarPolica", position=[-0.98, -1.05, -1],
                components=[*kvad([0.42, 0.42], "Sprites/Pregled/Metar", 3)],
                children=[o("Metar_Kol", components=[c("BoxCollider", size=[0.44, 0.44, 0.1])])]),
            o("Polica8", position=[0.98, 0.55, -0.98],
                components=[*kvad([0.52, 0.07], "Sprites/Pregled/Polica", 2)]),
            o("GelPolica", position=[0.98, 0.75, -1],
                components=[*kvad([0.42, 0.42], "Sprites/Pregled/Gel", 3)],
                children=[o("Gel_Kol", components=[c("BoxCollider", size=[0.44, 0.44, 0.1])])]),
            o("Polica10", position=[0.98, -0.05000000000000002, -0.98],
                components=[*kvad([0.52, 0.07], "Sprites/Pregled/Polica", 2)]),
            o("SondaPolica", position=[0.98, 0.15, -1],
                components=[*kvad([0.42, 0.42], "Sprites/Pregled/Sonda", 3)],
                children=[o("Sonda_Kol", components=[c("BoxCollider", size=[0.44, 0.44, 0.1])])]),
            o("Polica12", position=[0.98, -0.65, -0.98],
                components=[*kvad([0.52, 0.07], "Sprites/Pregled/Polica", 2)]),
            o("VitaminiPolica", position=[0.98, -0.45, -1],
                components=[*kvad([0.42, 0.42], "Sprites/Pregled/Vitamini", 3)],
                children=[o("Vitamins_Kol", components=[c("BoxCollider", size=[0.44, 0.44, 0.1])])]),
            o("KatanacStetoskop", position=[-0.85, -0.55, -1.05],
                components=[*kvad([0.2, 0.2], "Sprites/Pregled/Katanac", 5)]),
            o("KatanacSonda", position=[1.1099999999999999, 0.04999999999999999, -1.05],
                components=[*kvad([0.2, 0.2], "Sprites/Pregled/Katanac", 5)])])


def glava():
    return o("Glava", position=[0, 1.02, 0],
        components=[
            c("SkinnedMeshRenderer", mesh="Meshes/Macka/Glava",
                blendShapeWeights=[0, 0, 100, 100, 100, 100, 100, 100], material="Materials/Macka/Krzno")],
        children=[
            o("LevoUvo", position=[-0.15, 0.19, 0.02], rotation=[-8, 0, 22],
                components=[*model("Meshes/Macka/Uvo", "Materials/Macka/Krzno")], scale=[1.35, 1.35, 1.35], children=[]),
            o("DesnoUvo", position=[0.15, 0.19, 0.02], rotation=[-8, 0, -22],
                components=[*model("Meshes/Macka/Uvo", "Materials/Macka/Krzno")], scale=[1.35, 1.35, 1.35], children=[]),
            o("LevoOko", position=[-0.1, 0.03, 0.195], rotation=[0, 14, 0],
                components=[*model("Meshes/Macka/Oko", "Materials/Macka/Oci")], scale=[1.35, 1.35, 1.35], children=[]),
            o("DesnoOko", position=[0.1, 0.03, 0.195], rotation=[0, -14, 0],
                components=[*model("Meshes/Macka/Oko", "Materials/Macka/Oci")], scale=[1.35, 1.35, 1.35], children=[]),
            o("Usta", position=[0, -0.088, 0.222], scale=[1, 0.001, 1],
                components=[*model("Meshes/Macka/Usta", "Materials/Macka/Oci")],
                children=[
                    o("Zubi", position=[0, -0.008, 0.016],
                        components=[c("MeshFilter", mesh={"shape": "box", "size": [0.08, 0.014, 0.004]}),
                            c("MeshRenderer", material="Materials/Macka/ZubiBeli")],
                        children=[
                            o("Kamenac", position=[0, 0, 0.0025],
                                components=[c("MeshFilter", mesh={"shape": "quad", "size": [0.08, 0.014]}),
                                    c("MeshRenderer", material="Materials/Macka/Zubi")], children=[])])]),
            o("GlavaKol", position=[0, 0.03, 0.02], components=[c("BoxCollider", size=[0.62, 0.5, 0.46])],
                children=[])])


def avatar():
    return o("Avatar",
        components=[c("Animator", controller="Animators/MackaPregled"),
            c("KontrolaAnimacijaPregled",
                animatorPregled="Macka3D/PozicijaModela/RotacijaModela/VelicinaModela/Avatar",
                kojiZvuk="KontrolaZvuka", kontrolaPregled="KontrolaPregled")],
        children=[
            o("Telo", position=[0, 0.42, 0],
                components=[
                    c("SkinnedMeshRenderer", mesh="Meshes/Macka/Telo", blendShapeWeights=[60],
                        material="Materials/Macka/Krzno")], children=[]), glava(),
            o("Rep", position=[0.2, 0.06, -0.18], rotation=[0, -25, 0],
                components=[*model("Meshes/Macka/Rep", "Materials/Macka/Krzno")], children=[]),
            o("LevaPrednjaSapa", position=[-0.1, 0.0, 0.2], rotation=[0, 0, 0],
                components=[*model("Meshes/Macka/Sapa", "Materials/Macka/Krzno")], children=[]),
            o("DesnaPrednjaSapa", position=[0.1, 0.0, 0.2], rotation=[0, 0, 0],
                components=[*model("Meshes/Macka/Sapa", "Materials/Macka/Krzno")], children=[]),
            o("LevaZadnjaSapa", position=[-0.22, 0.0, 0.12], rotation=[0, -12, 0],
                components=[*model("Meshes/Macka/Noga", "Materials/Macka/Krzno")], children=[]),
            o("DesnaZadnjaSapa", position=[0.22, 0.0, 0.12], rotation=[0, 12, 0],
                components=[*model("Meshes/Macka/Noga", "Materials/Macka/Krzno")], children=[])])


def velicina_modela():
    p = "Macka3D/PozicijaModela/RotacijaModela/VelicinaModela"
    return o("VelicinaModela", scale=[1.8, 1.8, 1.8], children=[avatar()])


def rotacija_modela():
    p = "Macka3D/PozicijaModela/RotacijaModela"
    return o("RotacijaModela", rotation=[2.25, -180, 0], children=[velicina_modela()])


def pozicija_modela():
    p = "Macka3D/PozicijaModela"
    return o("PozicijaModela", position=[0, -1.031, 0.49], children=[rotacija_modela()])


def macka3_d():
    p = "Macka3D"
    return o("Macka3D", children=[pozicija_modela()])


def hudpregled():
    p = "HUDPregled"
    return o("HUDPregled",
        components=[
            c("xmlParser",
                texts=[
                    {"description": "doctor's check: title", "textTransform": f"{p}/Naslov", "xmlIndex": 600},
                    {"description": "doctor's check: dialog title", "textTransform": f"{p}/DialogTut1/Naslov",
                        "xmlIndex": 600},
                    {"description": "doctor's check: DialogTut1", "textTransform": f"{p}/DialogTut1/Tekst",
                        "xmlIndex": 601},
                    {"description": "doctor's check: tap to go on", "textTransform": f"{p}/DialogTut1/Dalje",
                        "xmlIndex": 609},
                    {"description": "doctor's check: dialog title",
                        "textTransform": f"{p}/DialogPoslePritiska/Naslov", "xmlIndex": 600},
                    {"description": "doctor's check: DialogPoslePritiska",
                        "textTransform": f"{p}/DialogPoslePritiska/Tekst", "xmlIndex": 602},
                    {"description": "doctor's check: tap to go on",
                        "textTransform": f"{p}/DialogPoslePritiska/Dalje", "xmlIndex": 609},
                    {"description": "doctor's check: dialog title",
                        "textTransform": f"{p}/DialogPosleToplomera/Naslov", "xmlIndex": 600},
                    {"description": "doctor's check: DialogPosleToplomera",
                        "textTransform": f"{p}/DialogPosleToplomera/Tekst", "xmlIndex": 603},
                    {"description": "doctor's check: tap to go on",
                        "textTransform": f"{p}/DialogPosleToplomera/Dalje", "xmlIndex": 609},
                    {"description": "doctor's check: dialog title", "textTransform": f"{p}/DialogTut2/Naslov",
                        "xmlIndex": 600},
                    {"description": "doctor's check: DialogTut2", "textTransform": f"{p}/DialogTut2/Tekst",
                        "xmlIndex": 604},
                    {"description": "doctor's check: tap to go on", "textTransform": f"{p}/DialogTut2/Dalje",
                        "xmlIndex": 609},
                    {"description": "doctor's check: dialog title",
                        "textTransform": f"{p}/DialogPosleStetoskopa/Naslov", "xmlIndex": 600},
                    {"description": "doctor's check: DialogPosleStetoskopa",
                        "textTransform": f"{p}/DialogPosleStetoskopa/Tekst", "xmlIndex": 604},
                    {"description": "doctor's check: tap to go on",
                        "textTransform": f"{p}/DialogPosleStetoskopa/Dalje", "xmlIndex": 609},
                    {"description": "doctor's check: dialog title",
                        "textTransform": f"{p}/DialogPosleMetra/Naslov", "xmlIndex": 600},
                    {"description": "doctor's check: DialogPosleMetra",
                        "textTransform": f"{p}/DialogPosleMetra/Tekst", "xmlIndex": 605},
                    {"description": "doctor's check: tap to go on",
                        "textTransform": f"{p}/DialogPosleMetra/Dalje", "xmlIndex": 609},
                    {"description": "doctor's check: dialog title", "textTransform": f"{p}/DialogTut3/Naslov",
                        "xmlIndex": 600},
                    {"description": "doctor's check: DialogTut3", "textTransform": f"{p}/DialogTut3/Tekst",
                        "xmlIndex": 606},
                    {"description": "doctor's check: tap to go on", "textTransform": f"{p}/DialogTut3/Dalje",
                        "xmlIndex": 609},
                    {"description": "doctor's check: dialog title",
                        "textTransform": f"{p}/DialogPosleUltrazvuka/Naslov", "xmlIndex": 600},
                    {"description": "doctor's check: DialogPosleUltrazvuka",
                        "textTransform": f"{p}/DialogPosleUltrazvuka/Tekst", "xmlIndex": 606},
                    {"description": "doctor's check: tap to go on",
                        "textTransform": f"{p}/DialogPosleUltrazvuka/Dalje", "xmlIndex": 609},
                    {"description": "doctor's check: dialog title",
                        "textTransform": f"{p}/DialogPreVitamina/Naslov", "xmlIndex": 600},
                    {"description": "doctor's check: DialogPreVitamina",
                        "textTransform": f"{p}/DialogPreVitamina/Tekst", "xmlIndex": 607},
                    {"description": "doctor's check: tap to go on",
                        "textTransform": f"{p}/DialogPreVitamina/Dalje", "xmlIndex": 609},
                    {"description": "doctor's check: dialog title",
                        "textTransform": f"{p}/DialogPosleVitamina/Naslov", "xmlIndex": 600},
                    {"description": "doctor's check: DialogPosleVitamina",
                        "textTransform": f"{p}/DialogPosleVitamina/Tekst", "xmlIndex": 608},
                    {"description": "doctor's check: tap to go on",
                        "textTransform": f"{p}/DialogPosleVitamina/Dalje", "xmlIndex": 609},
                    {"description": "doctor's check: dialog title",
                        "textTransform": f"{p}/DialogKrajTutoriala/Naslov", "xmlIndex": 600},
                    {"description": "doctor's check: DialogKrajTutoriala",
                        "textTransform": f"{p}/DialogKrajTutoriala/Tekst", "xmlIndex": 608},
                    {"description": "doctor's check: tap to go on",
                        "textTransform": f"{p}/DialogKrajTutoriala/Dalje", "xmlIndex": 609}])],
        children=[
            o("Naslov", position=[1000, 4.55, 0],
                components=[
                    c("TextMesh", text="", characterSize=0.16, anchor=4, alignment=1, color=[0.24, 0.2, 0.3, 1],
                        sortingOrder=12, maxWidth=3.2, maxHeight=0.5)]),
            o("CloseDugme", position=[997.95, 4.45, 0],
                components=[c("BoxCollider", size=[0.8, 0.8, 0.2]),
                    *kvad([0.8, 0.8], "Sprites/Pregled/Zatvori", 10), c("Animator", controller="Animators/Button")]),
            o("NovciciHolder", position=[1001.7, 4.45, 0],
                components=[*kvad([0.55, 0.55], "Sprites/Pregled/Novcic", 10)],
                children=[
                    o("Broj", position=[0.75, 0, -0.01],
                        components=[
                            c("TextMesh", text="", characterSize=0.13, anchor=4, alignment=1,
                                color=[0.24, 0.2, 0.3, 1], sortingOrder=12, maxWidth=1.0, maxHeight=0.4)])]),
            o("Traka", position=[1000, 3.85, 0],
                components=[*kvad([3.6, 0.42], "Sprites/Pregled/Traka", 10)], active=False,
                children=[
                    o("Puni", position=[-1.67, 0, -0.01],
                        children=[
                            o("Fill", position=[0.1397, 0, 0],
                                components=[c("MeshFilter", mesh={"shape": "quad", "size": [0.2793, 0.3]}),
                                    c("MeshRenderer",
                                        material={"shader": "Unlit/Transparent",
                                            "mainTexture": "Sprites/Pregled/Punjenje"}, sortingOrder=11)])])]),
            o("PritisakZaMrdanje", position=[997.896, 1.604, -0.5],
                components=[*kvad([0.9, 0.9], "Sprites/Pregled/Pritisak", 20)], active=False),
            o("hudCamPozicijaPritisak", position=[999.323, -0.625, 0]),
            o("ToplomerZaMrdanje", position=[997.896, 0.323, -0.5],
                components=[*kvad([0.9, 0.9], "Sprites/Pregled/Toplomer", 20)], active=False),
            o("hudCamPozicijaToplomer", position=[1000.0, 1.146, 0]),
            o("StetoskopZaMrdanje", position=[997.896, -0.969, -0.5],
                components=[*kvad([0.9, 0.9], "Sprites/Pregled/Stetoskop", 20)], active=False),
            o("hudCamPozicijaStetoskop", position=[1000.0, 0.208, 0]),
            o("GelZaMrdanje", position=[1002.104, 1.604, -0.5],
                components=[*kvad([0.9, 0.9], "Sprites/Pregled/Gel", 20)], active=False), o("hudCamPozicijaGel", position=[1000.0, -0.625, 0]),
            o("SondaZaMrdanje", position=[1002.104, 0.323, -0.5],
                components=[*kvad([0.9, 0.9], "Sprites/Pregled/Sonda", 20)], active=False),
            o("hudCamPozicijaSonda", position=[1000.0, -0.625, 0]),
            o("VitaminiZaMrdanje", position=[1002.104, -0.969, -0.5],
                components=[*kvad([0.9, 0.9], "Sprites/Pregled/Vitamini", 20)], active=False),
            o("hudCamPozicijaVitamini", position=[1000.0, 1.146, 0]),
            o("aparatZaPritisakPozicija", position=[999.323, -0.625, -0.2],
                components=[*kvad([0.9, 0.9], "Sprites/Pregled/Pritisak", 14, color=[1, 1, 1, 0.55]),
                    c("Animator", controller="Animators/Button")], active=False,
                children=[o("Manzetna", position=[0, 0, 0]), o("Merac", position=[0, 0, 0])]),
            o("ToplomerPozicija", position=[1000.0, 1.146, -0.2],
                components=[*kvad([0.8, 0.8], "Sprites/Pregled/Toplomer", 14, color=[1, 1, 1, 0.55]),
                    c("Animator", controller="Animators/Button")], active=False),
            o("StetoskopPozicija", position=[1000.0, 0.208, -0.2],
                components=[*kvad([0.9, 0.9], "Sprites/Pregled/Stetoskop", 14, color=[1, 1, 1, 0.55]),
                    c("Animator", controller="Animators/Button")], active=False),
            o("GelPozicija", position=[1000.417, -0.208, -0.2],
                components=[*kvad([0.8, 0.8], "Sprites/Pregled/Gel", 14, color=[1, 1, 1, 0.55]),
                    c("Animator", controller="Animators/Button")], active=False),
            o("SondaPozicija", position=[1000.0, -0.625, -0.2],
                components=[*kvad([0.8, 0.8], "Sprites/Pregled/Sonda", 14, color=[1, 1, 1, 0.55]),
                    c("Animator", controller="Animators/Button")], active=False),
            o("VitaminiPozicija", position=[1000.625, 1.146, -0.2],
                components=[*kvad([0.6, 0.6], "Sprites/Pregled/Vitamini", 14, color=[1, 1, 1, 1]),
                    c("Animator", controller="Animators/Button")], active=False),
            o("MetarPozicija", position=[1000.0, -0.625, -0.2],
                components=[*kvad([1.0, 1.0], "Sprites/Pregled/Metar", 14, color=[1, 1, 1, 1]),
                    c("Animator", controller="Animators/Button")], active=False),
            o("aparatZaPritisakNaModelu", position=[999.219, -0.625, -0.2],
                components=[*kvad([0.55, 0.55], "Sprites/Pregled/Pritisak", 14, color=[1, 1, 1, 1]),
                    c("Animator", controller="Animators/Button")], active=False),
            o("ToplomerNaModelu", position=[1000.312, 0.938, -0.2],
                components=[*kvad([0.45, 0.45], "Sprites/Pregled/Toplomer", 14, color=[1, 1, 1, 1]),
                    c("Animator", controller="Animators/Button")], active=False),
            o("animacijaAparatPritisak", position=[998.438, 0.833, -0.3],
                components=[*kvad([1.2, 1.2], "Sprites/Pregled/Pritisak", 16)], active=False),
            o("toplomerAnim", position=[1001.354, 1.25, -0.3],
                children=[
                    o("Ekran", position=[0, 0, 0],
                        components=[*kvad([1.3, 0.55], "Sprites/Pregled/Traka", 16)]),
                    o("Stepeni", position=[0, 0, -0.01],
                        components=[
                            c("TextMesh", text="36.6 °C", characterSize=0.15, anchor=4, alignment=1,
                                color=[0.24, 0.2, 0.3, 1], sortingOrder=17, maxWidth=1.2, maxHeight=0.45)])],
                active=False),
            o("srceAnimacija", position=[1001.146, -0.104, -0.3],
                components=[*kvad([0.7, 0.7], "Sprites/Pregled/Srce", 16)], active=False),
            o("GelNaTeluParent", position=[1000.0, -0.625, -0.15],
                children=[
                    o("GelMesh", position=[0, 0, 0],
                        components=[*kvad([1.3, 1.0], "Sprites/Pregled/Mrlja", 13)])], active=False),
            o("slikaMonitor", position=[1001.15, 2.9, -0.3],
                components=[*kvad([2.7, 2.02], "Sprites/Pregled/Monitor", 16)], active=False),
            o("tabletaVitamin", position=[1000.312, 0.833, -0.3],
                components=[*kvad([0.3, 0.3], "Sprites/Pregled/Srce", 17, color=[1, 0.8, 0.4, 1])], active=False),
            o("NovcicEfekat", position=[1001.7, 3.75, -0.4], active=False,
                components=[c("UgasiGameObjekatNaVreme", vreme=1.2)],
                children=[
                    o("Novcic", position=[0, 0, 0],
                        components=[c("MeshFilter", mesh={"shape": "quad", "size": [0.45, 0.45]}),
                            c("MeshRenderer",
                                material={"shader": "Unlit/Transparent",
                                    "mainTexture": "Sprites/Pregled/Novcic"}, sortingOrder=18)])]),
            o("RukaPritisak", position=[997.896, 0.958, -0.6],
                components=[*kvad([0.62, 0.62], "Sprites/Pregled/Ruka", 30)], active=False),
            o("RukaVitamini", position=[1002.104, -1.615, -0.6],
                components=[*kvad([0.62, 0.62], "Sprites/Pregled/Ruka", 30)], active=False),
            o("RukaStetoskop", position=[997.896, -1.615, -0.6],
                components=[*kvad([0.62, 0.62], "Sprites/Pregled/Ruka", 30)], active=False),
            o("RukaToplomer", position=[997.896, -0.323, -0.6],
                components=[*kvad([0.62, 0.62], "Sprites/Pregled/Ruka", 30)], active=False),
            o("RukaMetar", position=[997.896, -2.896, -0.6],
                components=[*kvad([0.62, 0.62], "Sprites/Pregled/Ruka", 30)], active=False),
            o("RukaGelTuba", position=[1002.104, 0.958, -0.6],
                components=[*kvad([0.62, 0.62], "Sprites/Pregled/Ruka", 30)], active=False),
            o("RukaGel", position=[1000.0, -1.271, -0.6],
                components=[*kvad([0.62, 0.62], "Sprites/Pregled/Ruka", 30)], active=False),
            o("RukaSonda", position=[1002.104, -0.323, -0.6],
                components=[*kvad([0.62, 0.62], "Sprites/Pregled/Ruka", 30)], active=False),
            o("RukaKraj", position=[997.917, 3.938, -0.6],
                components=[*kvad([0.62, 0.62], "Sprites/Pregled/Ruka", 30)], active=False),
            o("DialogTut1", position=[1000, -3.72, -1],
                components=[c("BoxCollider", size=[4.6, 2.2, 0.2]),
                    *kvad([4.6, 2.2], "Sprites/Pregled/Dijalog", 40)], active=False,
                children=[
                    o("Naslov", position=[0, 0.665, -0.01],
                        components=[
                            c("TextMesh", text="", characterSize=0.13, anchor=4, alignment=1,
                                color=[0.2, 0.45, 0.4, 1], sortingOrder=41, maxWidth=3.6, maxHeight=0.36)]),
                    o("Tekst", position=[0, -0.12, -0.01],
                        components=[
                            c("TextMesh", text="", characterSize=0.14, anchor=4, alignment=1,
                                color=[0.24, 0.2, 0.3, 1], sortingOrder=41, maxWidth=4.0, maxHeight=1.0)]),
                    o("Dalje", position=[0, -0.82, -0.01],
                        components=[
                            c("TextMesh", text="", characterSize=0.1, anchor=4, alignment=1,
                                color=[0.35, 0.6, 0.52, 1], sortingOrder=41, maxWidth=3.6, maxHeight=0.26)])]),
            o("DialogPoslePritiska", position=[1000, -3.72, -1],
                components=[c("BoxCollider", size=[4.6, 2.2, 0.2]),
                    *kvad([4.6, 2.2], "Sprites/Pregled/Dijalog", 40)], active=False,
                children=[
                    o("Naslov", position=[0, 0.665, -0.01],
                        components=[
                            c("TextMesh", text="", characterSize=0.13, anchor=4, alignment=1,
                                color=[0.2, 0.45, 0.4, 1], sortingOrder=41, maxWidth=3.6, maxHeight=0.36)]),
                    o("Tekst", position=[0, -0.12, -0.01],
                        components=[
                            c("TextMesh", text="", characterSize=0.14, anchor=4, alignment=1,
                                color=[0.24, 0.2, 0.3, 1], sortingOrder=41, maxWidth=4.0, maxHeight=1.0)]),
                    o("Dalje", position=[0, -0.82, -0.01],
                        components=[
                            c("TextMesh", text="", characterSize=0.1, anchor=4, alignment=1,
                                color=[0.35, 0.6, 0.52, 1], sortingOrder=41, maxWidth=3.6, maxHeight=0.26)])]),
            o("DialogPosleToplomera", position=[1000, -3.72, -1],
                components=[c("BoxCollider", size=[4.6, 2.2, 0.2]),
                    *kvad([4.6, 2.2], "Sprites/Pregled/Dijalog", 40)], active=False,
                children=[
                    o("Naslov", position=[0, 0.665, -0.01],
                        components=[
                            c("TextMesh", text="", characterSize=0.13, anchor=4, alignment=1,
                                color=[0.2, 0.45, 0.4, 1], sortingOrder=41, maxWidth=3.6, maxHeight=0.36)]),
                    o("Tekst", position=[0, -0.12, -0.01],
                        components=[
                            c("TextMesh", text="", characterSize=0.14, anchor=4, alignment=1,
                                color=[0.24, 0.2, 0.3, 1], sortingOrder=41, maxWidth=4.0, maxHeight=1.0)]),
                    o("Dalje", position=[0, -0.82, -0.01],
                        components=[
                            c("TextMesh", text="", characterSize=0.1, anchor=4, alignment=1,
                                color=[0.35, 0.6, 0.52, 1], sortingOrder=41, maxWidth=3.6, maxHeight=0.26)])]),
            o("DialogTut2", position=[1000, -3.72, -1],
                components=[c("BoxCollider", size=[4.6, 2.2, 0.2]),
                    *kvad([4.6, 2.2], "Sprites/Pregled/Dijalog", 40)], active=False,
                children=[
                    o("Naslov", position=[0, 0.665, -0.01],
                        components=[
                            c("TextMesh", text="", characterSize=0.13, anchor=4, alignment=1,
                                color=[0.2, 0.45, 0.4, 1], sortingOrder=41, maxWidth=3.6, maxHeight=0.36)]),
                    o("Tekst", position=[0, -0.12, -0.01],
                        components=[
                            c("TextMesh", text="", characterSize=0.14, anchor=4, alignment=1,
                                color=[0.24, 0.2, 0.3, 1], sortingOrder=41, maxWidth=4.0, maxHeight=1.0)]),
                    o("Dalje", position=[0, -0.82, -0.01],
                        components=[
                            c("TextMesh", text="", characterSize=0.1, anchor=4, alignment=1,
                                color=[0.35, 0.6, 0.52, 1], sortingOrder=41, maxWidth=3.6, maxHeight=0.26)])]),
            o("DialogPosleStetoskopa", position=[1000, -3.72, -1],
                components=[c("BoxCollider", size=[4.6, 2.2, 0.2]),
                    *kvad([4.6, 2.2], "Sprites/Pregled/Dijalog", 40)], active=False,
                children=[
                    o("Naslov", position=[0, 0.665, -0.01],
                        components=[
                            c("TextMesh", text="", characterSize=0.13, anchor=4, alignment=1,
                                color=[0.2, 0.45, 0.4, 1], sortingOrder=41, maxWidth=3.6, maxHeight=0.36)]),
                    o("Tekst", position=[0, -0.12, -0.01],
                        components=[
                            c("TextMesh", text="", characterSize=0.14, anchor=4, alignment=1,
                                color=[0.24, 0.2, 0.3, 1], sortingOrder=41, maxWidth=4.0, maxHeight=1.0)]),
                    o("Dalje", position=[0, -0.82, -0.01],
                        components=[
                            c("TextMesh", text="", characterSize=0.1, anchor=4, alignment=1,
                                color=[0.35, 0.6, 0.52, 1], sortingOrder=41, maxWidth=3.6, maxHeight=0.26)])]),
            o("DialogPosleMetra", position=[1000, -3.72, -1],
                components=[c("BoxCollider", size=[4.6, 2.2, 0.2]),
                    *kvad([4.6, 2.2], "Sprites/Pregled/Dijalog", 40)], active=False,
                children=[
                    o("Naslov", position=[0, 0.665, -0.01],
                        components=[
                            c("TextMesh", text="", characterSize=0.13, anchor=4, alignment=1,
                                color=[0.2, 0.45, 0.4, 1], sortingOrder=41, maxWidth=3.6, maxHeight=0.36)]),
                    o("Tekst", position=[0, -0.12, -0.01],
                        components=[
                            c("TextMesh", text="", characterSize=0.14, anchor=4, alignment=1,
                                color=[0.24, 0.2, 0.3, 1], sortingOrder=41, maxWidth=4.0, maxHeight=1.0)]),
                    o("Dalje", position=[0, -0.82, -0.01],
                        components=[
                            c("TextMesh", text="", characterSize=0.1, anchor=4, alignment=1,
                                color=[0.35, 0.6, 0.52, 1], sortingOrder=41, maxWidth=3.6, maxHeight=0.26)])]),
            o("DialogTut3", position=[1000, -3.72, -1],
                components=[c("BoxCollider", size=[4.6, 2.2, 0.2]),
                    *kvad([4.6, 2.2], "Sprites/Pregled/Dijalog", 40)], active=False,
                children=[
                    o("Naslov", position=[0, 0.665, -0.01],
                        components=[
                            c("TextMesh", text="", characterSize=0.13, anchor=4, alignment=1,
                                color=[0.2, 0.45, 0.4, 1], sortingOrder=41, maxWidth=3.6, maxHeight=0.36)]),
                    o("Tekst", position=[0, -0.12, -0.01],
                        components=[
                            c("TextMesh", text="", characterSize=0.14, anchor=4, alignment=1,
                                color=[0.24, 0.2, 0.3, 1], sortingOrder=41, maxWidth=4.0, maxHeight=1.0)]),
                    o("Dalje", position=[0, -0.82, -0.01],
                        components=[
                            c("TextMesh", text="", characterSize=0.1, anchor=4, alignment=1,
                                color=[0.35, 0.6, 0.52, 1], sortingOrder=41, maxWidth=3.6, maxHeight=0.26)])]),
            o("DialogPosleUltrazvuka", position=[1000, -3.72, -1],
                components=[c("BoxCollider", size=[4.6, 2.2, 0.2]),
                    *kvad([4.6, 2.2], "Sprites/Pregled/Dijalog", 40)], active=False,
                children=[
                    o("Naslov", position=[0, 0.665, -0.01],
                        components=[
                            c("TextMesh", text="", characterSize=0.13, anchor=4, alignment=1,
                                color=[0.2, 0.45, 0.4, 1], sortingOrder=41, maxWidth=3.6, maxHeight=0.36)]),
                    o("Tekst", position=[0, -0.12, -0.01],
                        components=[
                            c("TextMesh", text="", characterSize=0.14, anchor=4, alignment=1,
                                color=[0.24, 0.2, 0.3, 1], sortingOrder=41, maxWidth=4.0, maxHeight=1.0)]),
                    o("Dalje", position=[0, -0.82, -0.01],
                        components=[
                            c("TextMesh", text="", characterSize=0.1, anchor=4, alignment=1,
                                color=[0.35, 0.6, 0.52, 1], sortingOrder=41, maxWidth=3.6, maxHeight=0.26)])]),
            o("DialogPreVitamina", position=[1000, -3.72, -1],
                components=[c("BoxCollider", size=[4.6, 2.2, 0.2]),
                    *kvad([4.6, 2.2], "Sprites/Pregled/Dijalog", 40)], active=False,
                children=[
                    o("Naslov", position=[0, 0.665, -0.01],
                        components=[
                            c("TextMesh", text="", characterSize=0.13, anchor=4, alignment=1,
                                color=[0.2, 0.45, 0.4, 1], sortingOrder=41, maxWidth=3.6, maxHeight=0.36)]),
                    o("Tekst", position=[0, -0.12, -0.01],
                        components=[
                            c("TextMesh", text="", characterSize=0.14, anchor=4, alignment=1,
                                color=[0.24, 0.2, 0.3, 1], sortingOrder=41, maxWidth=4.0, maxHeight=1.0)]),
                    o("Dalje", position=[0, -0.82, -0.01],
                        components=[
                            c("TextMesh", text="", characterSize=0.1, anchor=4, alignment=1,
                                color=[0.35, 0.6, 0.52, 1], sortingOrder=41, maxWidth=3.6, maxHeight=0.26)])]),
            o("DialogPosleVitamina", position=[1000, -3.72, -1],
                components=[c("BoxCollider", size=[4.6, 2.2, 0.2]),
                    *kvad([4.6, 2.2], "Sprites/Pregled/Dijalog", 40)], active=False,
                children=[
                    o("Naslov", position=[0, 0.665, -0.01],
                        components=[
                            c("TextMesh", text="", characterSize=0.13, anchor=4, alignment=1,
                                color=[0.2, 0.45, 0.4, 1], sortingOrder=41, maxWidth=3.6, maxHeight=0.36)]),
                    o("Tekst", position=[0, -0.12, -0.01],
                        components=[
                            c("TextMesh", text="", characterSize=0.14, anchor=4, alignment=1,
                                color=[0.24, 0.2, 0.3, 1], sortingOrder=41, maxWidth=4.0, maxHeight=1.0)]),
                    o("Dalje", position=[0, -0.82, -0.01],
                        components=[
                            c("TextMesh", text="", characterSize=0.1, anchor=4, alignment=1,
                                color=[0.35, 0.6, 0.52, 1], sortingOrder=41, maxWidth=3.6, maxHeight=0.26)])]),
            o("DialogKrajTutoriala", position=[1000, -3.72, -1],
                components=[c("BoxCollider", size=[4.6, 2.2, 0.2]),
                    *kvad([4.6, 2.2], "Sprites/Pregled/Dijalog", 40)], active=False,
                children=[
                    o("Naslov", position=[0, 0.665, -0.01],
                        components=[
                            c("TextMesh", text="", characterSize=0.13, anchor=4, alignment=1,
                                color=[0.2, 0.45, 0.4, 1], sortingOrder=41, maxWidth=3.6, maxHeight=0.36)]),
                    o("Tekst", position=[0, -0.12, -0.01],
                        components=[
                            c("TextMesh", text="", characterSize=0.14, anchor=4, alignment=1,
                                color=[0.24, 0.2, 0.3, 1], sortingOrder=41, maxWidth=4.0, maxHeight=1.0)]),
                    o("Dalje", position=[0, -0.82, -0.01],
                        components=[
                            c("TextMesh", text="", characterSize=0.1, anchor=4, alignment=1,
                                color=[0.35, 0.6, 0.52, 1], sortingOrder=41, maxWidth=3.6, maxHeight=0.26)])])])


def kontrola_pregled():
    return o("KontrolaPregled",
        components=[
            c("KontrolaPregled", animacijePregled="Macka3D/PozicijaModela/RotacijaModela/VelicinaModela/Avatar",
                kontrolaNovcica="Novcici", kojiZvuk="KontrolaZvuka", HudCamera="HudCamera",
                Main3DCamera="Soba3D/Main3DCamera",
                PregledTeloSaBlendShapeom="Macka3D/PozicijaModela/RotacijaModela/VelicinaModela/Avatar/Telo",
                ruke=["HUDPregled/RukaPritisak", "HUDPregled/RukaVitamini", "HUDPregled/RukaStetoskop",
                    "HUDPregled/RukaToplomer", "HUDPregled/RukaMetar", "HUDPregled/RukaGelTuba",
                    "HUDPregled/RukaGel", "HUDPregled/RukaSonda", "HUDPregled/RukaKraj"],
                tutDialog1="HUDPregled/DialogTut1", DialogPoslePritiska="HUDPregled/DialogPoslePritiska",
                DialogPosleToplomera="HUDPregled/DialogPosleToplomera", tutDialog2="HUDPregled/DialogTut2",
                DialogPosleStetoskopa="HUDPregled/DialogPosleStetoskopa",
                DialogPosleMetra="HUDPregled/DialogPosleMetra", tutDialog3="HUDPregled/DialogTut3",
                DialogPosleUltrazvuka="HUDPregled/DialogPosleUltrazvuka",
                DialogPreVitamina="HUDPregled/DialogPreVitamina",
                DialogPosleVitamina="HUDPregled/DialogPosleVitamina",
                DialogKrajTutoriala="HUDPregled/DialogKrajTutoriala",
                katanacNaUltrazvukOtkljucavaSeNaLvl10="Soba3D/KatanacSonda",
                katanacNaStetoskopOtkljucavaSeNaLvl6="Soba3D/KatanacStetoskop",
                GelNaTeluParent="HUDPregled/GelNaTeluParent", slikaMonitor="HUDPregled/slikaMonitor",
                srceAnimacija="HUDPregled/srceAnimacija", tabletaVitamin="HUDPregled/tabletaVitamin",
                novcicEfekat="HUDPregled/NovcicEfekat", pozicijaUsta="HUDPregled/hudCamPozicijaToplomer",
                Loader="Loader", aparatZaPritisakNaModelu="HUDPregled/aparatZaPritisakNaModelu",
                animacijaAparatPritisak="HUDPregled/animacijaAparatPritisak",
                ToplomerNaModelu="HUDPregled/ToplomerNaModelu", toplomerAnim="HUDPregled/toplomerAnim",
                MetarPozicija="HUDPregled/MetarPozicija", MetarPolica="Soba3D/MetarPolica",
                aparatZaPritisakPozicija="HUDPregled/aparatZaPritisakPozicija",
                aparatZaPritisakPolica="Soba3D/PritisakPolica",
                aparatZaPritisakZaMrdanje="HUDPregled/PritisakZaMrdanje",
                hudCamPozicijaAparatZaPritisak="HUDPregled/hudCamPozicijaPritisak",
                ToplomerPozicija="HUDPregled/ToplomerPozicija", ToplomerPolica="Soba3D/ToplomerPolica",
                ToplomerZaMrdanje="HUDPregled/ToplomerZaMrdanje",
                hudCamPozicijaToplomer="HUDPregled/hudCamPozicijaToplomer",
                StetoskopPozicija="HUDPregled/StetoskopPozicija", StetoskopPolica="Soba3D/StetoskopPolica",
                StetoskopZaMrdanje="HUDPregled/StetoskopZaMrdanje",
                hudCamPozicijaStetoskop="HUDPregled/hudCamPozicijaStetoskop",
                GelPozicija="HUDPregled/GelPozicija", GelPolica="Soba3D/GelPolica",
                GelZaMrdanje="HUDPregled/GelZaMrdanje", hudCamPozicijaGel="HUDPregled/hudCamPozicijaGel",
                SondaPozicija="HUDPregled/SondaPozicija", SondaPolica="Soba3D/SondaPolica",
                SondaZaMrdanje="HUDPregled/SondaZaMrdanje",
                hudCamPozicijaSonda="HUDPregled/hudCamPozicijaSonda",
                VitaminiPozicija="HUDPregled/VitaminiPozicija", VitaminiPolica="Soba3D/VitaminiPolica",
                VitaminiZaMrdanje="HUDPregled/VitaminiZaMrdanje",
                hudCamPozicijaVitamini="HUDPregled/hudCamPozicijaVitamini")])


def scene_objects():
    return [kontrola_zvuka(),
        o("HudCamera", position=[1000, 0, -10],
            components=[c("Camera", orthographic=True, orthographicSize=5, depth=1, clearFlags=3)]), soba3_d(),
        macka3_d(), hudpregled(),
        o("Novcici", components=[c("CoinsKontroler", coinsTexts=["HUDPregled/NovciciHolder/Broj"])]),
        kontrola_pregled(),
        o("StepBar",
            components=[
                c("WaitLoaderPregled", tipLoadera=1, loader2="HUDPregled/Traka",
                    loader2bar="HUDPregled/Traka/Puni")]),
        o("AchievementsNew", components=[c("AchievementsNew")]),
        o("Loader", active=False, components=[c("LoaderKaSceni")])]


if __name__ == "__main__":
    write_scene(17, scene_objects())
