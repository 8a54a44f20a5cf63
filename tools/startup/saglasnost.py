#!/usr/bin/python3
"""Writes the consent scene every launch opens (assets/scenes/19.GDPRScena.json,
its name from the build's scene list): the services' start-up objects, the
internet gate, the age screen and the consent controller. Pictures come from
tools/pictures/saglasnost.py. Rerun after changing the layout."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scena"))
from pisac import c, kvad, o, write_scene  # noqa: E402


def no_internet_dialog():
    return o("NoInternetDialog", active=False, position=[0, -0.35, -5],
        components=[*kvad([4.8, 7.0], "Saglasnost/Kartica", 11)],
        children=[
            o("Zatamnjenje", position=[0, 0, 0.1],
                components=[c("MeshFilter", mesh={"shape": "quad", "size": [8, 12]}),
                    c("MeshRenderer",
                        material={"shader": "Unlit/Transparent", "color": [0.12, 0.06, 0.02, 0.55]},
                        sortingOrder=10)]),
            o("Slika", position=[0, 1.9, -0.05],
                components=[*kvad([2, 2], "Saglasnost/NemaInterneta", 12)]),
            o("Poruka", position=[0, 0.1, -0.1],
                components=[
                    c("TextMesh", text="", characterSize=0.17, anchor=4, alignment=1,
                        color=[0.35, 0.23, 0.14, 1], sortingOrder=13, maxWidth=4.0, maxHeight=1.3)]),
            o("GoOnlineDugme", position=[0, -1.25, -0.1],
                components=[c("BoxCollider", size=[2.4, 0.8, 0.2]),
                    c("Animator", controller="Animators/Button"),
                    *kvad([2.4, 0.8], "Saglasnost/DugmeZeleno", 12)],
                children=[
                    o("Tekst", position=[0, 0.03, -0.05],
                        components=[
                            c("TextMesh", text="", characterSize=0.24, anchor=4, alignment=1,
                                color=[1, 1, 1, 1], sortingOrder=13, maxWidth=2.1, maxHeight=0.55)])]),
            o("ExitDugme", position=[0, -2.25, -0.1],
                components=[c("BoxCollider", size=[2.4, 0.8, 0.2]),
                    c("Animator", controller="Animators/Button"),
                    *kvad([2.4, 0.8], "Saglasnost/DugmeNarandzasto", 12)],
                children=[
                    o("Tekst", position=[0, 0.03, -0.05],
                        components=[
                            c("TextMesh", text="", characterSize=0.24, anchor=4, alignment=1,
                                color=[1, 1, 1, 1], sortingOrder=13, maxWidth=2.1, maxHeight=0.55)])])])


def internet_gate():
    p = "InternetGate"
    return o("InternetGate",
        components=[
            c("InternetEntryCheck", HudCamera="GDPRKamera", NoInternetStartDialog=f"{p}/NoInternetDialog",
                GPDControllerObj="GDPRController", GPDControllerDesign="GDPRDesign",
                nointernetText=f"{p}/NoInternetDialog/Poruka",
                goonlineText=f"{p}/NoInternetDialog/GoOnlineDugme/Tekst",
                exitText=f"{p}/NoInternetDialog/ExitDugme/Tekst")], children=[no_internet_dialog()])


def neutral_age_screen():
    p = "GDPRDesign/NeutralAgeScreen"
    return o("NeutralAgeScreen", position=[0, -0.35, -5],
        components=[
            c("NeutralAgeScreenController",
                TransformsArray=[f"{p}/Godine/Slot0", f"{p}/Godine/Slot1", f"{p}/Godine/Slot2",
                    f"{p}/Godine/Slot3", f"{p}/Godine/Slot4"], confirmBtn=f"{p}/ConfirmBtn", alphaFactor=0.45,
                scaleFactor=0.8, kam="GDPRKamera", initialLerpTime=0.5),
            *kvad([4.8, 7.0], "Saglasnost/KarticaGodine", 11)],
        children=[
            o("Pitanje", position=[0, 2.6, -0.1],
                components=[
                    c("TextMesh", text="", characterSize=0.2, anchor=4, alignment=1,
                        color=[0.35, 0.23, 0.14, 1], sortingOrder=13, maxWidth=4.0, maxHeight=1.0),
                    c("LocalizationObjectController", indexInXml=11)]),
            o("Izbor", position=[0, -0.3, -0.05],
                components=[c("MeshFilter", mesh={"shape": "quad", "size": [3.4, 0.7]}),
                    c("MeshRenderer", material={"shader": "Unlit/Transparent", "color": [1, 0.89, 0.77, 1]},
                        sortingOrder=12)]),
            o("Godine", position=[0, 0, 0],
                children=[
                    o("Slot0", position=[0, 0.9, -0.1],
                        children=[
                            o("Tekst", position=[0, 0, 0],
                                components=[
                                    c("TextMesh", text="", characterSize=0.42, anchor=4, alignment=1,
                                        color=[0.35, 0.23, 0.14, 1], sortingOrder=14, maxWidth=3.0,
                                        maxHeight=0.7)])]),
                    o("Slot1", position=[0, 0.3, -0.1],
                        children=[
                            o("Tekst", position=[0, 0, 0],
                                components=[
                                    c("TextMesh", text="", characterSize=0.42, anchor=4, alignment=1,
                                        color=[0.35, 0.23, 0.14, 1], sortingOrder=14, maxWidth=3.0,
                                        maxHeight=0.7)])]),
                    o("Slot2", position=[0, -0.3, -0.1],
                        children=[
                            o("Tekst", position=[0, 0, 0],
                                components=[
                                    c("TextMesh", text="", characterSize=0.42, anchor=4, alignment=1,
                                        color=[0.35, 0.23, 0.14, 1], sortingOrder=14, maxWidth=3.0,
                                        maxHeight=0.7)])]),
                    o("Slot3", position=[0, -0.9, -0.1],
                        children=[
                            o("Tekst", position=[0, 0, 0],
                                components=[
                                    c("TextMesh", text="", characterSize=0.42, anchor=4, alignment=1,
                                        color=[0.35, 0.23, 0.14, 1], sortingOrder=14, maxWidth=3.0,
                                        maxHeight=0.7)])]),
                    o("Slot4", position=[0, -1.5, -0.1],
                        children=[
                            o("Tekst", position=[0, 0, 0],
                                components=[
                                    c("TextMesh", text="", characterSize=0.42, anchor=4, alignment=1,
                                        color=[0.35, 0.23, 0.14, 1], sortingOrder=14, maxWidth=3.0,
                                        maxHeight=0.7)])])]),
            o("UpArrowBtn", position=[0, 1.6, -0.15],
                components=[c("BoxCollider", size=[1.2, 0.6, 0.2]),
                    c("Animator", controller="Animators/Button"),
                    *kvad([1.2, 0.6], "Saglasnost/StrelicaGore", 15)]),
            o("DownArrowBtn", position=[0, -2.1, -0.15],
                components=[c("BoxCollider", size=[1.2, 0.6, 0.2]),
                    c("Animator", controller="Animators/Button"),
                    *kvad([1.2, 0.6], "Saglasnost/StrelicaDole", 15)]),
            o("ConfirmBtn", position=[0, -2.82, -0.1],
                components=[c("BoxCollider", size=[2.4, 0.8, 0.2]),
                    c("Animator", controller="Animators/Button"),
                    *kvad([2.4, 0.8], "Saglasnost/DugmeZeleno", 12)],
                children=[
                    o("Tekst", position=[0, 0.03, -0.05],
                        components=[
                            c("TextMesh", text="", characterSize=0.24, anchor=4, alignment=1,
                                color=[1, 1, 1, 1], sortingOrder=13, maxWidth=2.1, maxHeight=0.55),
                            c("LocalizationObjectController", indexInXml=12)])])])


def gdprdesign():
    p = "GDPRDesign"
    return o("GDPRDesign", active=False, children=[neutral_age_screen()])


def scene_objects():
    return [
        o("GDPRKamera", tag="MainCamera", position=[0, 0, -10],
            components=[
                c("Camera", orthographic=True, orthographicSize=5, clearFlags=2,
                    backgroundColor=[0.98, 0.86, 0.72, 1])]),
        o("MiscellaneousHelper", components=[c("MiscellaneousHelper")]),
        o("EventLogManager", components=[c("EventLogManager"), c("FlurryStart")]),
        o("AdsManager", components=[c("AdsManager")]), o("FirebaseSve", components=[c("FirebaseSve")]),
        o("UserEarningsController", components=[c("UserEarningsController")]),
        o("LocalizationManager", components=[c("LocalizationManager")]),
        o("Naslov", position=[0, 3.9, -1],
            components=[
                c("TextMesh", text="Purrnova", font="Fonts/Decorative", characterSize=0.5, anchor=4,
                    alignment=1, color=[0.85, 0.45, 0.15, 1], sortingOrder=5)]), internet_gate(), gdprdesign(),
        o("GDPRController", active=False,
            components=[
                c("GDPRController", _neutralAgeScreenController="GDPRDesign/NeutralAgeScreen",
                    _loader="GDPRController/Loader", sceneToLoadIndex=0)],
            children=[
                o("Loader", active=False, position=[0, -4.3, -1],
                    components=[
                        c("TextMesh", text="...", characterSize=0.3, anchor=4, alignment=1,
                            color=[0.35, 0.23, 0.14, 1], sortingOrder=5)])])]


if __name__ == "__main__":
    write_scene(19, scene_objects())
