#!/usr/bin/python3
"""Draws the pictures of the level-up dialog and the reward dialogs into
assets/Sprites/Nagrade/ (PNG, RGBA), at 100 pixels per scene unit:

  Panel         the level-up dialog's card (4.8 x 6.2)
  PanelMali     a reward dialog's card (4.4 x 3.4)
  Zvezda        the level star (1.8); Zrake the rays that turn behind it (3.2)
  Slot          the frame of an unlocked item (1.2)
  Ikonica0..13  what a level unlocks, by kind: 0 eyes, 1 fur, 2 costumes,
                3 outfits, 4 glasses, 5 hats and hair, 6 to 9 the living
                room's, kitchen's, bathroom's and bedroom's decorations,
                10 colouring pages and game stones, 11 and 12 spare
                (a gift), 13 food (0.9)
  Novcic, Dijamant, Kesica   the rewards, as the missions draw them (0.6)
  OK            the OK button (2.2 x 0.9); Video the double-reward button
                (3.0 x 0.9) with its play sign; Zatvori is the missions'

Shares the painters of tools/pictures/misije.py and dnevne.py. Needs Pillow
(Debian: python3-pil)."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dnevne  # noqa: E402
import misije  # noqa: E402
from dnevne import Slika, dugme, star, glow, WHITE  # noqa: E402
from misije import paw, INK, CREAM, ORANGE, DEEP, GOLD, GOLD_DEEP, GREEN, GREEN_DEEP, RED  # noqa: E402

misije.ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Sprites", "Nagrade")


def panel(ime, w, h):
    s = Slika(w, h)
    s.shadow(14, 20, w - 14, h - 6, 46)
    s.box(10, 10, w - 10, h - 14, 44, CREAM, ORANGE, 8)
    s.box(18, 18, w - 18, 118, 38, (255, 214, 168, 255))
    for x, y, k in ((60, h - 50, 14), (w - 60, h - 50, 14)):
        paw(s, x, y, k, (224, 123, 40, 40))
    s.save(ime)


def zvezda():
    s = Slika(180, 180)
    glow(s, (30, 30, 150, 150), 60, (255, 236, 140, 200), 10)
    star(s, 90, 94, 84, GOLD_DEEP)
    star(s, 90, 90, 84, GOLD, (200, 130, 20, 255))
    star(s, 90, 92, 56, (255, 226, 120, 255))
    s.save("Zvezda")
    s = Slika(320, 320)
    for k in range(12):
        a = k * math.pi / 6
        s.poly([(160, 160), (160 + 160 * math.cos(a), 160 + 160 * math.sin(a)),
                (160 + 160 * math.cos(a + 0.2), 160 + 160 * math.sin(a + 0.2))], (255, 236, 150, 110))
    s.save("Zrake")


def slot():
    s = Slika(120, 120)
    s.shadow(6, 8, 114, 116, 20, blur=3, alpha=60)
    s.box(6, 6, 114, 112, 20, (255, 240, 220, 255), (230, 170, 110, 255), 4)
    s.save("Slot")


def ikonica(n):
    s = Slika(90, 90)
    pink, violet, blue, brown = (245, 130, 170, 255), (170, 110, 220, 255), (100, 170, 240, 255), (176, 110, 62, 255)
    if n == 0:  # eyes
        for x in (26, 64):
            s.ellipse(x - 16, 28, x + 16, 62, WHITE, INK, 3)
            s.ellipse(x - 8, 38, x + 8, 56, (90, 170, 90, 255))
            s.ellipse(x - 3, 42, x + 3, 48, WHITE)
    elif n == 1:  # fur
        s.ellipse(10, 18, 80, 80, (240, 190, 120, 255), INK, 3)
        for x in (28, 45, 62):
            s.line([(x, 30), (x - 6, 66)], (200, 140, 80, 255), 4)
    elif n == 2:  # a costume
        s.poly([(30, 10), (60, 10), (76, 30), (68, 40), (64, 80), (26, 80), (22, 40), (14, 30)], violet, INK, 3)
        star(s, 45, 46, 12, GOLD)
    elif n == 3:  # an outfit
        s.poly([(34, 10), (56, 10), (52, 34), (80, 82), (10, 82), (38, 34)], pink, INK, 3)
    elif n == 4:  # glasses
        for x in (24, 66):
            s.ellipse(x - 18, 30, x + 18, 60, (180, 220, 255, 255), INK, 4)
        s.line([(42, 42), (48, 42)], INK, 4)
    elif n == 5:  # a hat
        s.ellipse(6, 56, 84, 80, blue, INK, 3)
        s.box(24, 16, 66, 68, 14, blue, INK, 3)
        s.box(24, 48, 66, 58, 2, RED, INK, 2)
    elif 6 <= n <= 9:  # a room's decorations: a sofa, a cup, a tub, a bed
        if n == 6:
            s.box(8, 34, 82, 72, 12, (240, 140, 100, 255), INK, 3)
            s.box(16, 20, 74, 44, 10, (250, 170, 120, 255), INK, 3)
        elif n == 7:
            s.box(18, 26, 62, 76, 8, WHITE, INK, 3)
            s.d.arc([56 * 4, 36 * 4, 80 * 4, 62 * 4], 270, 90, fill=INK, width=12)
            for x in (30, 42):
                s.line([(x, 20), (x + 4, 8)], (200, 200, 200, 255), 3)
        elif n == 8:
            s.box(6, 40, 84, 70, 14, WHITE, INK, 3)
            for x, y in ((24, 30), (40, 24), (58, 32)):
                s.ellipse(x - 8, y - 8, x + 8, y + 8, (190, 230, 255, 255), (100, 170, 240, 255), 2)
        else:
            s.box(6, 44, 84, 74, 8, (150, 190, 240, 255), INK, 3)
            s.box(10, 30, 36, 48, 8, WHITE, INK, 3)
            s.line([(8, 74), (8, 84)], INK, 4)
            s.line([(82, 74), (82, 84)], INK, 4)
    elif n == 10:  # a colouring page and a game stone
        s.box(10, 8, 62, 76, 6, WHITE, INK, 3)
        s.d.arc([20 * 4, 24 * 4, 52 * 4, 56 * 4], 0, 360, fill=(240, 120, 170, 255), width=12)
        s.poly([(66, 46), (82, 58), (76, 80), (56, 80), (50, 58)], (120, 210, 180, 255), INK, 3)
    elif n == 13:  # food: an apple
        s.ellipse(14, 22, 76, 82, (232, 80, 92, 255), INK, 3)
        s.line([(45, 24), (50, 10)], brown, 5)
        s.ellipse(50, 8, 70, 20, GREEN, GREEN_DEEP, 2)
    else:  # a gift
        s.box(12, 36, 78, 82, 6, (240, 120, 170, 255), INK, 3)
        s.box(8, 24, 82, 40, 6, (250, 150, 190, 255), INK, 3)
        s.box(40, 24, 50, 82, 2, GOLD, INK, 2)
    s.save("Ikonica" + str(n))


def video():
    dugme("Video", 300, ORANGE, DEEP, (200, 100, 30, 255))


def play():
    s = Slika(60, 60)
    s.ellipse(2, 2, 58, 58, WHITE, DEEP, 3)
    s.poly([(24, 16), (46, 30), (24, 44)], DEEP)
    s.save("Play")


if __name__ == "__main__":
    panel("Panel", 480, 620)
    panel("PanelMali", 440, 340)
    zvezda()
    slot()
    for n in range(14):
        ikonica(n)
    for draw in (misije.novcic, misije.dijamant, misije.kesica):
        draw(60, Slika)
    dugme("OK", 220, GREEN, GREEN_DEEP, (60, 140, 60, 255))
    video()
    play()
