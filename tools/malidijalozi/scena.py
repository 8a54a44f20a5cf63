#!/usr/bin/python3
"""Writes the main scene's small dialogs as templates under
assets/scenes/main/MaliDijalozi/ (assets/scenes/main/Dijalozi.json points at
them): the growing potion, too tired, not enough coins, the low volume, the
quit question, the notification notice and the cloud's three notices.

Each is the save dialogs' panel (tools/saveload/scena.py, whose helpers it
uses) with a title, an icon (tools/pictures/malidijalozi.py), a text and
its buttons; the object names are the names the dialogs act on. Rerun after
changing a layout."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "saveload"))
from scena import HUD, NAV, WHITE, close, dialog, sprite, text, wide_button, write  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "scenes", "main", "MaliDijalozi")
SCENE_SOUNDS = "KontrolaZvuka"
YES, NO, OK = 66, 119, 467
LEFT, MIDDLE, RIGHT = [-1.2, -0.85, -0.1], [0, -0.85, -0.1], [1.2, -0.85, -0.1]


def small(name, kind, registered, title, icon, body, buttons, x_button="xDugme", own_sounds=SCENE_SOUNDS,
          extra=None, components=()):
    """buttons: (object name, picture, position, label index)."""
    comp = {"type": kind, "HudCamera": HUD, "kontrolaProtoka": NAV, "imeDijaloga": registered}
    if own_sounds:
        comp["kontrolaZvuka"] = own_sounds
    comp.update(extra or {})
    children = [text("Naslov", [0, 1.11, -0.1], 3.5, 0.5, 0.26, WHITE),
                sprite("Ikona", "MaliDijalozi/" + icon, [-1.85, 0.22, -0.1], order=18),
                text("Tekst", [0.5, 0.22, -0.1], 3.5, 1.15, 0.15)]
    if x_button:
        children.append(close(x_button, [2.2, 1.11, -0.2]))
    texts = [("title", "Naslov", title), ("what it says", "Tekst", body)]
    for button, picture, pos, label in buttons:
        b, _ = wide_button(button, picture, pos, label)
        children.append(b)
        texts.append((button, button + "/Tekst", label))
    o = dialog(name, comp, "Panel", [0, 0.4, 0], children, texts)
    o["components"][1:1] = list(components)
    return o


def success_sounds():
    # Its own table: the click, and the jingle it plays when shown.
    entries = [{} for _ in range(69)]
    entries[0] = {"ime_animacije": "Klik", "clip": "KontrolaZvuka/0.Klik"}
    entries[68] = {"ime_animacije": "Snimljeno", "clip": "KontrolaZvuka/24.Nagrada"}
    return {"type": "KontrolaZvuka", "preskociInicijalizaciju": True, "sviZvuci": entries}


def main():
    rooms = {"dressUpSoba": "Sobe3D/DressUpSoba", "dnevnaSoba": "Sobe3D/DnevnaSoba",
             "kuhinjaSoba": "Sobe3D/KuhinjaSoba", "kupatiloSoba": "Sobe3D/KupatiloSoba",
             "spavacaSoba": "Sobe3D/SpavacaSoba"}
    meters = {"energije": "KontrolaEnergija"}
    out = {
        "BuyAdultPotionDialog": small("BuyAdultPotionDialog", "BuyAdultPotionDialog", "BuyAdultPotion", 780,
                                      "Napitak", 781, [("PotionDugme", "DugmeZeleno", MIDDLE, 782)],
                                      x_button="xxxDugmeAdult"),
        "ToTiredDijalog": small("ToTiredDijalog", "ToTiredDijalog", "TooTired", 430, "Mesec", 783,
                                [("PotionDugme", "DugmePlavo", MIDDLE, 784)], x_button="xDugmeToTired",
                                extra=meters),
        "NotEnoughCoinsDijalog": small("NotEnoughCoinsDijalog", "NotEnoughCoinsDijalog", "NotEnoughCoins", 431,
                                       "Novcici", 785, [("GoDugme", "DugmeZeleno", MIDDLE, 786)],
                                       x_button="xDugmeNotEnough", extra=rooms),
        "VolumeDijalog": small("VolumeDijalog", "VolumeAndoridDijalog", "VolumeAndorid", 432, "Zvucnik", 787,
                               [("OkDugme", "DugmeZeleno", MIDDLE, OK)], x_button=None),
        "QuitDijalog": small("QuitDijalog", "QuitDijalog", "Quit", 433, "Srce", 788,
                             [("YesDugme", "DugmeCrveno", LEFT, YES), ("NoDugme", "DugmeZeleno", RIGHT, NO)],
                             extra=meters),
        "NotifPermisijaDijalog": small("NotifPermisijaDijalog", "notifPermisijaDijalog", "notifPermisija", 445,
                                       "Zvono", 789, [("OkDugme", "DugmeZeleno", MIDDLE, OK)], own_sounds=None),
        "ErrorSavingGameDijalog": small("ErrorSavingGameDijalog", "ErrorSavingGame", "ErrorSavingGame", 442,
                                        "OblakGreska", 790, [("OkDugme", "DugmeZeleno", MIDDLE, OK)],
                                        own_sounds=None),
        "CheckInternetDijalog": small("CheckInternetDijalog", "CheckInternetConncetion", "", 443, "OblakVeza", 791,
                                      [("OKDugme", "DugmeZeleno", MIDDLE, OK)], own_sounds=None),
        "SuccsefulSaveDijalog": small("SuccsefulSaveDijalog", "SuccsefulSave", "SuccsefulSave", 444,
                                      "OblakGotovo", 792, [("OKDugme", "DugmeZeleno", MIDDLE, OK)],
                                      own_sounds="Dijalozi/SuccsefulSaveDijalog", components=[success_sounds()]),
    }
    write(ROOT, out)


if __name__ == "__main__":
    main()
