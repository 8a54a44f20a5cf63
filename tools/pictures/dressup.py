#!/usr/bin/python3
"""Draws the dress-up room's interface into assets/Sprites/DressUp/ (PNG,
RGBA), on the living room's button plate (tools/pictures/dnevna.py):

  KatOci, KatKrzna, KatKostimi, KatOutfiti, KatNaocare, KatKape, KatMaske
              the seven category buttons (an eye, a paw, a crown, a shirt,
              glasses, a top hat, a face mask), 160 x 160
  Istaknuto   the glow behind the current category's button
  Levo, Desno the arrows; Zatvori the close button; Plus the shop buttons
  Slikaj, Manikir, Sminka, Prijatelji
              photo, nail salon (a polish bottle), make-up (a lipstick),
              friends (two heads)
  Akcija      the action button's plate (320 x 160), Kvacica its tick,
              Poklon a gift, Telefon a phone (install a game), Stiker a star
              sticker
  Traka       the ribbon the element's name is written on (480 x 110)
  Okret       the hint: a curved arrow under her feet (360 x 120)

Everything is drawn four times larger and scaled down, so edges are smooth.
The pictures are committed; rerun after changing a drawing. The same
pictures come out on every run. Needs Pillow (Debian: python3-pil)."""
import os

from PIL import Image, ImageDraw, ImageFilter

import dnevna
from dnevna import INK, WHITE, Picture, box, ellipse, line, outlined, plate, polygon, rrect, star, S

dnevna.ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Sprites", "DressUp")

PINK = ((255, 170, 210, 255), (225, 90, 160, 255))
BLUE = ((150, 210, 255, 255), (60, 130, 225, 255))
GREEN = ((150, 235, 120, 255), (50, 170, 70, 255))
PURPLE = ((210, 170, 255, 255), (140, 80, 220, 255))
ORANGE = ((255, 210, 120, 255), (240, 140, 50, 255))


def save(p, name):
    p.save(name, label=False)


def oci():
    p = plate(*PINK)
    outlined(p, ellipse(80, 80, 50, 32, WHITE))
    p.layer(lambda d: d.ellipse(box(58, 58, 102, 102), fill=(70, 180, 110, 255)))
    p.layer(lambda d: d.ellipse(box(70, 62, 90, 98), fill=INK))
    p.layer(lambda d: d.ellipse(box(84, 66, 94, 76), fill=WHITE))
    save(p, "KatOci")


def krzna():
    p = plate(*ORANGE)
    outlined(p, ellipse(80, 100, 30, 24, (255, 240, 225, 255)))
    for x, y in ((46, 66), (68, 48), (92, 48), (114, 66)):
        outlined(p, ellipse(x, y, 12, 15, (255, 240, 225, 255)))
    save(p, "KatKrzna")


def kostimi():
    p = plate(*PURPLE)
    outlined(p, polygon([(32, 112), (28, 52), (56, 80), (80, 40), (104, 80), (132, 52), (128, 112)],
                        (255, 215, 70, 255)))
    for x in (52, 80, 108):
        p.layer(lambda d, x=x: d.ellipse(box(x - 7, 92, x + 7, 106), fill=(230, 60, 120, 255)))
    save(p, "KatKostimi")


def outfiti():
    p = plate(*BLUE)
    outlined(p, polygon([(56, 36), (80, 46), (104, 36), (134, 58), (120, 80), (108, 72), (108, 128),
                         (52, 128), (52, 72), (40, 80), (26, 58)], (255, 120, 140, 255)))
    p.layer(lambda d: d.rectangle(box(52, 92, 108, 102), fill=WHITE))
    save(p, "KatOutfiti")


def naocare():
    p = plate(*GREEN)
    for x in (52, 108):
        outlined(p, ellipse(x, 84, 24, 20, (200, 235, 255, 255)))
    line(p, [(76, 80), (84, 76)], INK, 6)
    line(p, [(28, 80), (18, 66)], INK, 6)
    line(p, [(132, 80), (142, 66)], INK, 6)
    save(p, "KatNaocare")


def kape():
    p = plate(*PINK)
    outlined(p, rrect(54, 36, 106, 104, 6, (60, 60, 80, 255)))
    outlined(p, rrect(30, 100, 130, 116, 8, (60, 60, 80, 255)))
    p.layer(lambda d: d.rectangle(box(54, 84, 106, 96), fill=(230, 60, 90, 255)))
    save(p, "KatKape")


def maske():
    p = plate(*BLUE)
    outlined(p, rrect(40, 56, 120, 112, 22, (240, 250, 255, 255)))
    for y in (72, 84, 96):
        line(p, [(54, y), (106, y)], (150, 190, 230, 255), 3)
    line(p, [(40, 66), (20, 56)], INK, 4)
    line(p, [(120, 66), (140, 56)], INK, 4)
    save(p, "KatMaske")


def istaknuto():
    p = Picture()
    glow = Image.new("L", p.img.size, 0)
    ImageDraw.Draw(glow).rounded_rectangle(box(4, 4, 156, 156), radius=S(40), fill=255)
    glow = glow.filter(ImageFilter.GaussianBlur(S(4)))
    lay = Image.new("RGBA", p.img.size, (255, 240, 120, 0))
    lay.putalpha(glow)
    p.img = Image.alpha_composite(p.img, lay)
    save(p, "Istaknuto")


def strelica(name, desno):
    p = plate(*ORANGE)
    pts = [(54, 50), (104, 80), (54, 110)] if desno else [(106, 50), (56, 80), (106, 110)]
    outlined(p, polygon(pts, WHITE), 5)
    save(p, name)


def zatvori():
    p = plate((255, 140, 140, 255), (215, 50, 70, 255))
    line(p, [(52, 52), (108, 108)], WHITE, 16)
    line(p, [(108, 52), (52, 108)], WHITE, 16)
    save(p, "Zatvori")


def plus():
    p = plate(*GREEN)
    line(p, [(80, 42), (80, 118)], WHITE, 20)
    line(p, [(42, 80), (118, 80)], WHITE, 20)
    save(p, "Plus")


def slikaj():
    save(dnevna.kamera(), "Slikaj")


def manikir():
    p = plate(*PINK)
    outlined(p, rrect(66, 28, 94, 70, 6, (60, 60, 80, 255)))
    outlined(p, rrect(44, 66, 116, 132, 18, (235, 50, 110, 255)))
    p.layer(lambda d: d.rounded_rectangle(box(54, 76, 70, 116), radius=S(6), fill=(255, 255, 255, 90)))
    save(p, "Manikir")


def sminka():
    p = plate(*PURPLE)
    outlined(p, rrect(58, 82, 102, 132, 6, (255, 210, 80, 255)))
    outlined(p, polygon([(62, 84), (62, 50), (98, 30), (98, 84)], (220, 30, 80, 255)))
    save(p, "Sminka")


def prijatelji():
    p = plate(*BLUE)
    for x, c in ((58, (255, 200, 150, 255)), (104, (255, 170, 120, 255))):
        outlined(p, ellipse(x, 64, 20, 20, c))
        outlined(p, polygon([(x - 30, 128), (x - 24, 96), (x + 24, 96), (x + 30, 128)], c))
    save(p, "Prijatelji")


def akcija():
    p = Picture(320)
    m = 8
    p.img = Image.new("RGBA", (S(320), S(160)), (0, 0, 0, 0))
    p.d = ImageDraw.Draw(p.img)
    p.layer(lambda d: d.rounded_rectangle(box(m, m, 320 - m, 160 - m), radius=S(60), fill=INK))
    p.layer(lambda d: d.rounded_rectangle(box(m + 4, m + 4, 316 - m, 156 - m), radius=S(56), fill=WHITE))
    p.layer(lambda d: d.rounded_rectangle(box(m + 10, m + 10, 310 - m, 150 - m), radius=S(50),
                                          fill=(80, 190, 90, 255)))
    p.layer(lambda d: d.rounded_rectangle(box(m + 22, m + 14, 298 - m, 74), radius=S(30),
                                          fill=(255, 255, 255, 60)))
    p.save("Akcija", label=False)


def kvacica():
    p = Picture()
    line(p, [(36, 84), (68, 116), (126, 48)], INK, 30)
    line(p, [(36, 84), (68, 116), (126, 48)], WHITE, 18)
    save(p, "Kvacica")


def poklon():
    p = Picture()
    outlined(p, rrect(30, 64, 130, 132, 6, (235, 70, 100, 255)))
    outlined(p, rrect(24, 48, 136, 72, 6, (250, 100, 130, 255)))
    p.layer(lambda d: d.rectangle(box(72, 48, 88, 132), fill=(255, 215, 70, 255)))
    outlined(p, ellipse(64, 40, 16, 10, (255, 215, 70, 255)), 3)
    outlined(p, ellipse(96, 40, 16, 10, (255, 215, 70, 255)), 3)
    save(p, "Poklon")


def telefon():
    p = Picture()
    outlined(p, rrect(48, 22, 112, 138, 12, (70, 75, 95, 255)))
    p.layer(lambda d: d.rectangle(box(56, 36, 104, 118), fill=(170, 220, 255, 255)))
    outlined(p, polygon([(80, 108), (62, 84), (74, 84), (74, 50), (86, 50), (86, 84), (98, 84)],
                        (60, 190, 90, 255)), 3)
    save(p, "Telefon")


def stiker():
    p = Picture()
    outlined(p, polygon(star(80, 84, 58), (255, 210, 60, 255)), 5)
    save(p, "Stiker")


def traka():
    p = Picture(480)
    p.img = Image.new("RGBA", (S(480), S(110)), (0, 0, 0, 0))
    p.d = ImageDraw.Draw(p.img)
    p.layer(lambda d: d.polygon([(S(x), S(y)) for x, y in ((0, 20), (60, 20), (60, 96), (0, 96), (24, 58))],
                                fill=(190, 60, 120, 255)))
    p.layer(lambda d: d.polygon([(S(x), S(y)) for x, y in ((480, 20), (420, 20), (420, 96), (480, 96), (456, 58))],
                                fill=(190, 60, 120, 255)))
    p.layer(lambda d: d.rounded_rectangle(box(36, 6, 444, 92), radius=S(22), fill=INK))
    p.layer(lambda d: d.rounded_rectangle(box(40, 10, 440, 88), radius=S(19), fill=(250, 120, 170, 255)))
    p.layer(lambda d: d.rounded_rectangle(box(52, 16, 428, 44), radius=S(12), fill=(255, 255, 255, 60)))
    p.save("Traka", label=False)


def okret():
    p = Picture(360)
    p.img = Image.new("RGBA", (S(360), S(120)), (0, 0, 0, 0))
    p.d = ImageDraw.Draw(p.img)
    for w, c in ((22, INK), (12, WHITE)):
        p.layer(lambda d, w=w, c=c: d.arc(box(40, -60, 320, 100), 20, 160, fill=c, width=S(w)))
    for pts in (((300, 60), (336, 64), (318, 96)), ((60, 60), (24, 64), (42, 96))):
        outlined(p, polygon(list(pts), WHITE), 4)
    p.save("Okret", label=False)


def main():
    for draw in (oci, krzna, kostimi, outfiti, naocare, kape, maske, istaknuto, zatvori, plus, slikaj, manikir,
                 sminka, prijatelji, akcija, kvacica, poklon, telefon, stiker, traka, okret):
        draw()
    strelica("Levo", False)
    strelica("Desno", True)


if __name__ == "__main__":
    main()
