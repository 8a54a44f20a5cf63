#!/usr/bin/python3
"""Draws the doctor's check pictures into assets/Sprites/Pregled/ (PNG, RGBA):

  Soba       the examination room behind her: a mint wall with a cross sign,
             a window and the tiled floor (540 x 960)
  Polica     the white shelf board the instruments stand on
  Pritisak   the blood-pressure meter: cuff, bulb and round gauge
  Toplomer   the thermometer with its red bulb
  Stetoskop  the stethoscope: ear tubes and the round chest piece
  Metar      the rolled tape measure with its yellow tape
  Gel        the blue gel tube
  Sonda      the ultrasound probe on its cable
  Vitamini   the bottle of vitamins
  Monitor    the scan's screen: a dark fan with two kittens curled in it
  Srce       the red heart shown beating on the monitor
  Mrlja      the gel spread on her belly (translucent blue)
  Dijalog    the result dialog's card with its rim
  Ruka       the pointing hint hand
  Katanac    the lock on an instrument that opens at a later level
  Zatvori    the close button (a round door arrow)
  Traka      the step bar's frame; Punjenje its fill
  Novcic     the coin that pops up when coins are paid

Everything is drawn four times larger and scaled down, so edges are smooth.
The pictures are committed; rerun after changing a drawing. The same
pictures come out on every run. Needs Pillow (Debian: python3-pil)."""
import math
import os

import slikar

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Sprites", "Pregled")
SS = slikar.SS
INK = (60, 52, 70, 255)
WHITE = (255, 255, 255, 255)


def Pic(w, h):
    return slikar.Pic(ROOT, w, h)


def soba():
    p = Pic(540, 960)
    for y in range(0, 640):
        t = y / 640
        c = (int(196 + 20 * t), int(236 - 6 * t), int(226 - 10 * t), 255)
        p.d.line([(0, y * SS), (540 * SS, y * SS)], fill=c, width=SS)
    p.rect((0, 630, 540, 960), (236, 240, 244, 255), ink=None)
    for i in range(0, 540, 60):
        p.line([(i, 630), (i - 40, 960)], (208, 214, 222, 255), 2)
    for j in (700, 790, 890):
        p.line([(0, j), (540, j)], (208, 214, 222, 255), 2)
    p.rect((0, 620, 540, 640), (255, 255, 255, 255), ink=None)
    # Window with sky and a cloud.
    p.rect((330, 90, 500, 300), (170, 220, 250, 255), r=10, ink=WHITE, width=10)
    p.ell((360, 150, 450, 200), WHITE, ink=None)
    p.line([(415, 95), (415, 295)], WHITE, 8)
    # The cross sign.
    p.ell((200, 100, 300, 200), WHITE, ink=(230, 90, 100, 255), width=5)
    p.rect((238, 116, 262, 184), (230, 90, 100, 255), ink=None)
    p.rect((216, 138, 284, 162), (230, 90, 100, 255), ink=None)
    p.save("Soba")


def polica():
    p = Pic(512, 64)
    p.rect((4, 10, 508, 42), (250, 250, 252, 255), r=8)
    p.rect((20, 42, 492, 54), (200, 206, 214, 255), r=4, ink=None)
    p.save("Polica")


def pritisak():
    p = Pic(256, 256)
    p.rect((20, 120, 160, 200), (90, 130, 200, 255), r=18)
    p.line([(40, 160), (140, 160)], (70, 105, 170, 255), 6)
    p.line([(160, 160), (200, 200), (210, 230)], INK, 6)
    p.ell((190, 210, 240, 250), (60, 60, 70, 255))
    p.ell((120, 20, 236, 136), WHITE, width=6)
    for a in range(-210, 31, 30):
        r = math.radians(a)
        p.line([(178 + 44 * math.cos(r), 78 + 44 * math.sin(r)), (178 + 52 * math.cos(r), 78 + 52 * math.sin(r))], INK, 4)
    p.line([(178, 78), (150, 52)], (220, 60, 60, 255), 6)
    p.ell((170, 70, 186, 86), INK, ink=None)
    p.save("Pritisak")


def toplomer():
    p = Pic(256, 256)
    p.rect((112, 20, 144, 200), WHITE, r=16, width=5)
    p.rect((122, 110, 134, 200), (230, 60, 60, 255), r=6, ink=None)
    p.ell((98, 180, 158, 240), (230, 60, 60, 255), width=5)
    for y in range(40, 180, 20):
        p.line([(144, y), (158, y)], INK, 3)
    p.save("Toplomer")


def stetoskop():
    p = Pic(256, 256)
    p.line([(70, 30), (60, 110), (128, 170), (196, 110), (186, 30)], (90, 90, 110, 255), 12)
    p.ell((56, 18, 84, 46), (200, 200, 210, 255), width=4)
    p.ell((172, 18, 200, 46), (200, 200, 210, 255), width=4)
    p.line([(128, 170), (128, 196)], (90, 90, 110, 255), 12)
    p.ell((92, 190, 164, 250), (200, 206, 220, 255), width=6)
    p.ell((108, 204, 148, 236), (140, 150, 170, 255), ink=None)
    p.save("Stetoskop")


def metar():
    p = Pic(256, 256)
    p.poly([(120, 150), (250, 170), (250, 200), (120, 190)], (250, 210, 60, 255), width=4)
    for x in range(140, 250, 18):
        p.line([(x, 156 + (x - 120) * 0.15), (x, 170 + (x - 120) * 0.15)], INK, 3)
    p.ell((20, 80, 180, 240), (240, 120, 60, 255), width=6)
    p.ell((70, 130, 130, 190), (250, 210, 60, 255), width=4)
    p.save("Metar")


def gel():
    p = Pic(256, 256)
    p.poly([(70, 30), (186, 30), (170, 200), (86, 200)], (110, 180, 240, 255), width=5)
    p.rect((60, 20, 196, 44), (230, 236, 244, 255), r=6, width=4)
    p.rect((104, 200, 152, 240), WHITE, r=8, width=4)
    p.ell((100, 80, 156, 136), WHITE, ink=None)
    p.line([(128, 90), (128, 126)], (110, 180, 240, 255), 8)
    p.line([(110, 108), (146, 108)], (110, 180, 240, 255), 8)
    p.save("Gel")


def sonda():
    p = Pic(256, 256)
    p.line([(128, 20), (150, 60), (120, 90)], (80, 80, 96, 255), 8)
    p.rect((98, 90, 158, 200), (236, 238, 244, 255), r=22, width=5)
    p.ell((88, 180, 168, 240), (150, 200, 230, 255), width=5)
    p.rect((110, 110, 146, 122), (110, 180, 240, 255), r=4, ink=None)
    p.save("Sonda")


def vitamini():
    p = Pic(256, 256)
    p.rect((70, 70, 186, 236), (250, 160, 60, 255), r=20, width=5)
    p.rect((80, 30, 176, 76), WHITE, r=8, width=5)
    p.rect((86, 120, 170, 196), WHITE, r=8, width=3)
    for cx, cy, col in ((108, 158, (240, 90, 120, 255)), (148, 158, (90, 190, 120, 255))):
        p.ell((cx - 14, cy - 14, cx + 14, cy + 14), col, width=3)
    p.save("Vitamini")


def monitor():
    p = Pic(400, 300)
    p.rect((6, 6, 394, 294), (70, 80, 100, 255), r=22, width=6)
    p.rect((26, 26, 374, 254), (12, 18, 26, 255), r=12, ink=None)
    p.d.pieslice([200 * SS - 180 * SS, -40 * SS, 200 * SS + 180 * SS, 320 * SS], 55, 125, fill=(40, 48, 56, 255))
    for cx, cy, rot in ((160, 180, 0), (240, 190, 1)):
        g = (200, 210, 216, 255)
        p.ell((cx - 40, cy - 28, cx + 40, cy + 28), g, ink=None)
        hx = cx + (30 if rot else -30)
        p.ell((hx - 22, cy - 44, hx + 22, cy - 4), g, ink=None)
        p.poly([(hx - 18, cy - 34), (hx - 10, cy - 56), (hx - 2, cy - 36)], g, ink=None)
        p.poly([(hx + 2, cy - 36), (hx + 10, cy - 56), (hx + 18, cy - 34)], g, ink=None)
    p.ell((350, 268, 366, 284), (120, 230, 140, 255), ink=None)
    p.save("Monitor")


def srce():
    p = Pic(128, 128)
    p.ell((14, 20, 66, 72), (230, 60, 80, 255), ink=None)
    p.ell((62, 20, 114, 72), (230, 60, 80, 255), ink=None)
    p.poly([(18, 56), (110, 56), (64, 116)], (230, 60, 80, 255), ink=None)
    p.ell((30, 30, 50, 48), (255, 160, 170, 255), ink=None)
    p.save("Srce")


def mrlja():
    p = Pic(256, 256)
    p.ell((16, 40, 240, 216), (120, 200, 250, 150), ink=(90, 170, 230, 200), width=4)
    p.ell((60, 70, 120, 110), (230, 248, 255, 170), ink=None)
    p.save("Mrlja")


def dijalog():
    p = Pic(480, 320)
    p.rect((8, 8, 472, 312), (255, 252, 244, 255), r=36, ink=(120, 190, 170, 255), width=10)
    p.rect((30, 30, 450, 96), (200, 236, 226, 255), r=24, ink=None)
    p.save("Dijalog")


def ruka():
    p = Pic(160, 160)
    skin = (255, 226, 200, 255)
    p.rect((58, 10, 90, 96), skin, r=16, width=5)
    p.rect((40, 70, 130, 150), skin, r=26, width=5)
    for x in (72, 96, 118):
        p.line([(x, 78), (x, 100)], INK, 4)
    p.rect((40, 140, 130, 156), (120, 190, 240, 255), r=6, width=4)
    p.save("Ruka")


def katanac():
    p = Pic(128, 128)
    p.line([(42, 62), (42, 40), (64, 20), (86, 40), (86, 62)], (120, 120, 130, 255), 10)
    p.rect((26, 58, 102, 118), (250, 200, 60, 255), r=12, width=5)
    p.ell((56, 76, 72, 92), INK, ink=None)
    p.save("Katanac")


def zatvori():
    p = Pic(160, 160)
    p.ell((8, 8, 152, 152), (240, 110, 110, 255), ink=WHITE, width=8)
    p.line([(112, 60), (70, 60), (52, 80), (70, 100), (112, 100)], WHITE, 12)
    p.poly([(38, 80), (64, 58), (64, 102)], WHITE, ink=None)
    p.save("Zatvori")


def traka():
    p = Pic(400, 48)
    p.rect((4, 4, 396, 44), (255, 255, 255, 230), r=20, ink=(120, 190, 170, 255), width=5)
    p.save("Traka")
    q = Pic(64, 32)
    q.rect((0, 0, 64, 32), (120, 210, 150, 255), ink=None)
    q.save("Punjenje")


def novcic():
    p = Pic(128, 128)
    p.ell((8, 8, 120, 120), (250, 200, 50, 255), ink=(200, 140, 20, 255), width=6)
    p.ell((30, 30, 98, 98), (255, 224, 110, 255), ink=None)
    p.save("Novcic")


if __name__ == "__main__":
    for f in (soba, polica, pritisak, toplomer, stetoskop, metar, gel, sonda, vitamini, monitor, srce, mrlja, dijalog,
              ruka, katanac, zatvori, traka, novcic):
        f()
