#!/usr/bin/python3
"""Writes the splash shown while a saved game loads (assets/scenes/
12.SaveLoadSplash.json, its name from the build's scene list): the logo's
controller, its camera and the title. Rerun after changing it."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scena"))
from pisac import c, o, write_scene  # noqa: E402


def scene_objects():
    return [o("SaveLoadScenaSplashLogo", components=[c("SaveLoadScenaSplashLogo")]),
        o("SplashKamera", tag="MainCamera", position=[0, 0, -10],
            components=[
                c("Camera", orthographic=True, orthographicSize=5, clearFlags=2,
                    backgroundColor=[0.98, 0.86, 0.72, 1])]),
        o("Splash",
            components=[c("RectTransform"), c("Canvas"),
                c("CanvasScaler", uiScaleMode=1, referenceResolution=[720, 1280])],
            children=[
                o("Naslov",
                    components=[c("RectTransform", anchorMin=[0, 0.5], anchorMax=[1, 0.5], sizeDelta=[0, 160]),
                        c("Text", text="Purrnova", font="Fonts/Decorative", fontSize=96, alignment=4,
                            color=[0.85, 0.45, 0.15, 1], raycastTarget=False),
                        c("Outline", effectColor=[1, 1, 1, 0.9], effectDistance=[3, -3])])])]


if __name__ == "__main__":
    write_scene(12, scene_objects())
