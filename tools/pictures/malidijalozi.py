#!/usr/bin/python3
"""Draws the icons of the main scene's small dialogs into
assets/Sprites/MaliDijalozi/ (their panels and buttons are the save and
load dialogs' pictures, tools/pictures/saveload.py):

  Napitak      the growing potion: a round bottle with a pink drink
  Mesec        too tired: a sleepy moon with its z's
  Zvucnik      the sound is low: a speaker with one faint wave
  Zvono        notifications: a bell
  Srce         leaving the game: a heart
  OblakGreska  the cloud save failed: a cloud with a red mark
  OblakVeza    the cloud is out of reach: a cloud with a broken line
  OblakGotovo  the cloud save is done: a cloud with a green tick
  Novcici      not enough coins: a short pile of coins

Each is 90 pixels square (0.9 scene units at 100 pixels per unit). The
pictures are committed; rerun after changing a drawing."""
import math

from generate import Canvas, INK, WHITE, S, dot, ellipse, line, poly, rrect, shape, union, vertical_gradient

FOLDER = "MaliDijalozi"
N = 90


def potion():
    c = Canvas(N, N)
    shape(c, rrect(37, 10, 53, 18, 3), (190, 140, 100, 255), width=2.5)  # cork
    shape(c, rrect(39, 17, 51, 34, 3), (220, 240, 255, 230), width=2.5)  # neck
    shape(c, ellipse(45, 56, 26), (220, 240, 255, 230), width=3)
    drink = vertical_gradient(c.img.size, (255, 150, 200, 255), (220, 70, 150, 255), 44, 82)
    shape(c, lambda d, g: d.chord([S(21), S(32), S(69), S(80)], 10, 170, fill=255), drink, outline=None)
    dot(c, 35, 48, 4, (255, 255, 255, 200))
    dot(c, 52, 64, 2.5, (255, 230, 245, 220))
    dot(c, 42, 70, 2, (255, 230, 245, 220))
    c.save(FOLDER, "Napitak")


def moon():
    c = Canvas(N, N)
    m = c.mask()
    from PIL import ImageDraw
    d = ImageDraw.Draw(m)
    d.ellipse([S(12), S(20), S(66), S(74)], fill=255)
    d.ellipse([S(28), S(10), S(78), S(60)], fill=0)
    from PIL import Image
    grown = m.filter(__import__("PIL.ImageFilter", fromlist=["MaxFilter"]).MaxFilter(int(S(3)) * 2 + 1))
    lay = c.layer()
    lay.paste(Image.new("RGBA", c.img.size, INK), (0, 0), grown)
    lay.paste(Image.new("RGBA", c.img.size, (255, 214, 90, 255)), (0, 0), m)
    c.paste(lay)
    line(c, [(24, 52), (31, 55)], INK, 2.5)  # a closed eye
    for x, y, s in ((58, 44, 9), (70, 30, 7), (79, 18, 5)):
        line(c, [(x, y), (x + s, y), (x, y + s), (x + s, y + s)], (120, 140, 220, 255), 2.5)
    c.save(FOLDER, "Mesec")


def speaker():
    c = Canvas(N, N)
    shape(c, poly([(14, 35), (28, 35), (46, 18), (46, 72), (28, 55), (14, 55)]), (120, 150, 210, 255), width=3)
    d = __import__("PIL.ImageDraw", fromlist=["Draw"]).Draw(c.img)
    d.arc([S(40), S(30), S(66), S(60)], -45, 45, fill=(150, 150, 170, 200), width=int(S(4)))
    line(c, [(62, 62), (80, 80)], (226, 86, 92, 255), 4)
    line(c, [(80, 62), (62, 80)], (226, 86, 92, 255), 4)
    c.save(FOLDER, "Zvucnik")


def bell():
    c = Canvas(N, N)
    body = [(45, 12)] + [(45 + 22 * math.sin(math.radians(a)) * (0.55 + 0.45 * a / 90), 14 + 52 * a / 90)
                         for a in range(10, 91, 10)]
    right = body[1:]
    left = [(90 - x, y) for x, y in reversed(right)]
    shape(c, poly(right + [(72, 68), (18, 68)] + left), (255, 200, 70, 255), width=3)
    shape(c, ellipse(45, 72, 7), (230, 160, 40, 255), width=2.5)
    dot(c, 45, 10, 4, INK)
    line(c, [(34, 28), (31, 48)], (255, 240, 190, 255), 3)
    c.save(FOLDER, "Zvono")


def heart():
    c = Canvas(N, N)
    shape(c, union(ellipse(31, 34, 17), ellipse(59, 34, 17), poly([(15, 40), (75, 40), (45, 76)])),
          (240, 90, 120, 255), width=3)
    dot(c, 26, 29, 5, (255, 200, 215, 230))
    c.save(FOLDER, "Srce")


def cloud(c, top=(255, 255, 255, 255)):
    shape(c, union(ellipse(28, 46, 16), ellipse(45, 36, 19), ellipse(62, 47, 15), rrect(14, 44, 77, 64, 10)),
          top, outline=INK, width=3)


def cloud_failed():
    c = Canvas(N, N)
    cloud(c)
    shape(c, ellipse(66, 64, 14), (226, 86, 92, 255), width=2.5)
    line(c, [(66, 56), (66, 65)], WHITE, 4)
    dot(c, 66, 71, 2.2, WHITE)
    c.save(FOLDER, "OblakGreska")


def cloud_unreachable():
    c = Canvas(N, N)
    cloud(c, (225, 232, 245, 255))
    line(c, [(30, 72), (40, 80)], INK, 3)
    line(c, [(50, 80), (60, 72)], INK, 3)
    for x in (41, 49):
        dot(c, x, 86, 1.8, (226, 86, 92, 255))
    c.save(FOLDER, "OblakVeza")


def cloud_done():
    c = Canvas(N, N)
    cloud(c)
    shape(c, ellipse(66, 64, 14), (110, 200, 100, 255), width=2.5)
    line(c, [(59, 64), (64, 69), (73, 58)], WHITE, 4)
    c.save(FOLDER, "OblakGotovo")


def coins():
    c = Canvas(N, N)
    for i, (x, y) in enumerate(((30, 66), (56, 68), (43, 56), (45, 44))):
        shape(c, ellipse(x, y, 18, 9), (255, 200, 60, 255), width=2.5)
        if i == 3:
            shape(c, ellipse(45, 28, 16), (255, 210, 70, 255), width=2.5)
            __import__("PIL.ImageDraw", fromlist=["Draw"]).Draw(c.img).ellipse(
                [S(36), S(19), S(54), S(37)], outline=(210, 140, 30, 255), width=int(S(2.5)))
    c.save(FOLDER, "Novcici")


def main():
    for draw in (potion, moon, speaker, bell, heart, cloud_failed, cloud_unreachable, cloud_done, coins):
        draw()


if __name__ == "__main__":
    main()
