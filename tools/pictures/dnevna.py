#!/usr/bin/python3
"""Draws the living room's interface buttons into assets/Sprites/Dnevna/
(PNG, RGBA, 200 x 224): a rounded plate in the button's colour with a white
rim and a shine, the picture of what the button opens on it, and below it
the pill the button's caption is written on (the caption is a text of the
scene, in the player's language):

  Level       a star on a ribbon (the level and the settings drawer)
  Igre        a game pad (the mini-games)
  Kovcezi     a treasure chest (the chest shop)
  Besplatno   a gift with a diamond on it (free diamonds)
  Stikeri     the sticker album with a star sticker
  Pregled     a doctor's bag with a red cross (the doctor's check)
  Dekor       a paint roller (decorating the room)
  Garderoba   a dress on its hanger (dress-up)
  Opcije      three dots (the options strip)
  Foto        a camera (a photo of her)
  Galerija    two photos, one over the other (the gallery)
  Video       a wheel of fortune with a play badge (a spin for a video)

and Znacka, the red round badge that counts what is new (64 x 64).

Everything is drawn four times larger and scaled down, so edges are smooth.
The pictures are committed; rerun after changing a drawing. The same
pictures come out on every run. Needs Pillow (Debian: python3-pil)."""
import math
import os
import sys

from PIL import Image, ImageDraw, ImageFilter
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scena"))
from izlaz import izlaz  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Sprites", "Dnevna")
SS = 4
SIZE = 160
# A button picture: the plate (SIZE) over the caption's pill, which spans
# the picture's width; the scene draws it 1 x 1.12 units (200 pixels a unit).
WIDTH, HEIGHT = 200, 224
PILL = (3, 163, 197, 222)
INK = (78, 48, 44, 255)
WHITE = (255, 255, 255, 255)


def S(v):
    return int(round(v * SS))


class Picture:
    def __init__(self, size=SIZE):
        self.size = size
        self.img = Image.new("RGBA", (size * SS, size * SS), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.img)

    def layer(self, fn):
        """Composites what fn(draw) paints on a layer of its own."""
        lay = Image.new("RGBA", self.img.size, (0, 0, 0, 0))
        fn(ImageDraw.Draw(lay))
        self.img = Image.alpha_composite(self.img, lay)
        self.d = ImageDraw.Draw(self.img)

    def save(self, name, label=True):
        """A button: the plate at the top of a WIDTH x HEIGHT picture and,
        below it, the pill its caption is written on."""
        img = self.img
        if label:
            img = Image.new("RGBA", (S(WIDTH), S(HEIGHT)), (0, 0, 0, 0))
            img.alpha_composite(self.img, (S((WIDTH - self.size) / 2), 0))
            d = ImageDraw.Draw(img)
            d.rounded_rectangle(box(*PILL), radius=S(20), fill=INK)
            x0, y0, x1, y1 = PILL
            d.rounded_rectangle(box(x0 + 3, y0 + 3, x1 - 3, y1 - 3), radius=S(17), fill=(255, 248, 236, 240))
        os.makedirs(ROOT, exist_ok=True)
        out = img.resize((img.size[0] // SS, img.size[1] // SS), Image.LANCZOS)
        out.save(izlaz(os.path.join(ROOT, name + ".png")), optimize=True)


def box(x0, y0, x1, y1):
    return [S(x0), S(y0), S(x1), S(y1)]


def P(points):
    return [(S(x), S(y)) for x, y in points]


def outlined(p, draw, width=4):
    """draw(d, grow) paints a shape grown by `grow` pixels; the shape gets an
    ink outline `width` pixels wide around it."""
    p.layer(lambda d: draw(d, width, INK))
    p.layer(lambda d: draw(d, 0, None))


def rrect(x0, y0, x1, y1, r, fill):
    return lambda d, g, ink: d.rounded_rectangle(box(x0 - g, y0 - g, x1 + g, y1 + g), radius=S(r + g),
                                                 fill=ink or fill)


def ellipse(cx, cy, rx, ry, fill):
    return lambda d, g, ink: d.ellipse(box(cx - rx - g, cy - ry - g, cx + rx + g, cy + ry + g), fill=ink or fill)


def polygon(points, fill):
    def f(d, g, ink):
        d.polygon(P(points), fill=ink or fill)
        if g:
            d.line(P(points + points[:1]), fill=ink, width=S(2 * g), joint="curve")
            for x, y in points:
                d.ellipse(box(x - g, y - g, x + g, y + g), fill=ink)
    return f


def star(cx, cy, r, inner=0.45, turn=-90):
    pts = []
    for k in range(10):
        a = math.radians(turn + k * 36)
        rr = r if k % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def gradient(size, top, bottom):
    col = Image.new("RGBA", (1, size))
    for y in range(size):
        t = y / (size - 1)
        col.putpixel((0, y), tuple(int(round(a + (b - a) * t)) for a, b in zip(top, bottom)))
    return col.resize((size, size))


def plate(top, bottom):
    """The button's rounded plate: ink edge, white rim, a gradient face and a
    shine across its upper half."""
    p = Picture()
    m = 8
    p.layer(lambda d: d.rounded_rectangle(box(m, m, SIZE - m, SIZE - m), radius=S(34), fill=INK))
    p.layer(lambda d: d.rounded_rectangle(box(m + 4, m + 4, SIZE - m - 4, SIZE - m - 4), radius=S(30), fill=WHITE))
    face = Image.new("L", p.img.size, 0)
    ImageDraw.Draw(face).rounded_rectangle(box(m + 10, m + 10, SIZE - m - 10, SIZE - m - 10), radius=S(24), fill=255)
    lay = Image.new("RGBA", p.img.size, (0, 0, 0, 0))
    lay.paste(gradient(p.img.size[0], top, bottom), (0, 0), face)
    p.img = Image.alpha_composite(p.img, lay)
    shine = Image.new("L", p.img.size, 0)
    ImageDraw.Draw(shine).rounded_rectangle(box(m + 16, m + 14, SIZE - m - 16, SIZE / 2 - 6), radius=S(18), fill=70)
    shine = shine.filter(ImageFilter.GaussianBlur(S(2)))
    lay = Image.new("RGBA", p.img.size, (255, 255, 255, 0))
    lay.putalpha(shine)
    p.img = Image.alpha_composite(p.img, lay)
    p.d = ImageDraw.Draw(p.img)
    return p


def line(p, points, colour, width):
    def f(d):
        d.line(P(points), fill=colour, width=S(width), joint="curve")
        for x, y in (points[0], points[-1]):
            d.ellipse(box(x - width / 2, y - width / 2, x + width / 2, y + width / 2), fill=colour)
    p.layer(f)


# ---- the pictures on the plates ----

def level():
    p = plate((120, 200, 255, 255), (40, 110, 220, 255))
    outlined(p, polygon([(52, 92), (40, 132), (60, 122), (72, 138), (80, 100)], (230, 70, 80, 255)))
    outlined(p, polygon([(108, 92), (120, 132), (100, 122), (88, 138), (80, 100)], (230, 70, 80, 255)))
    outlined(p, polygon(star(80, 74, 44), (255, 214, 60, 255)))
    p.layer(lambda d: d.polygon(P(star(80, 74, 26)), fill=(255, 238, 140, 255)))
    p.save("Level")


def igre():
    p = plate((255, 170, 90, 255), (235, 95, 60, 255))
    outlined(p, rrect(30, 58, 130, 110, 26, (90, 90, 110, 255)))
    outlined(p, ellipse(42, 104, 16, 20, (90, 90, 110, 255)))
    outlined(p, ellipse(118, 104, 16, 20, (90, 90, 110, 255)))
    p.layer(lambda d: d.rounded_rectangle(box(30, 58, 130, 110), radius=S(26), fill=(90, 90, 110, 255)))
    p.layer(lambda d: [d.rectangle(box(44, 78, 68, 86), fill=WHITE), d.rectangle(box(52, 70, 60, 94), fill=WHITE)])
    for cx, cy, c in ((104, 74, (255, 90, 90, 255)), (116, 84, (90, 200, 110, 255)), (104, 94, (90, 150, 255, 255)),
                      (92, 84, (255, 210, 70, 255))):
        p.layer(lambda d, cx=cx, cy=cy, c=c: d.ellipse(box(cx - 6, cy - 6, cx + 6, cy + 6), fill=c))
    p.save("Igre")


def kovcezi():
    p = plate((200, 140, 255, 255), (130, 70, 210, 255))
    wood, band, gold = (190, 110, 60, 255), (150, 80, 40, 255), (255, 210, 70, 255)
    outlined(p, rrect(34, 76, 126, 126, 6, wood))
    outlined(p, lambda d, g, ink: d.chord(box(34 - g, 44 - g, 126 + g, 108 + g), 180, 360, fill=ink or wood))
    p.layer(lambda d: [d.rectangle(box(34, 74, 126, 82), fill=band), d.rectangle(box(52, 46, 60, 126), fill=band),
                       d.rectangle(box(100, 46, 108, 126), fill=band)])
    p.layer(lambda d: d.line(P([(34, 78), (126, 78)]), fill=INK, width=S(3)))
    outlined(p, rrect(72, 70, 88, 92, 3, gold), 3)
    p.save("Kovcezi")


def besplatno():
    p = plate((120, 230, 160, 255), (40, 170, 100, 255))
    red, ribbon = (235, 80, 90, 255), (255, 220, 90, 255)
    outlined(p, rrect(34, 82, 126, 130, 6, red))
    outlined(p, rrect(28, 66, 132, 86, 5, red))
    p.layer(lambda d: d.rectangle(box(72, 66, 88, 130), fill=ribbon))
    outlined(p, polygon([(80, 16), (108, 34), (80, 62), (52, 34)], (120, 220, 255, 255)), 3)
    p.layer(lambda d: d.polygon(P([(80, 20), (96, 34), (80, 34)]), fill=(220, 248, 255, 255)))
    p.save("Besplatno")


def stikeri():
    p = plate((255, 150, 200, 255), (220, 80, 150, 255))
    outlined(p, rrect(38, 30, 122, 130, 8, (255, 245, 230, 255)))
    p.layer(lambda d: d.rectangle(box(38, 30, 52, 130), fill=(120, 170, 255, 255)))
    p.layer(lambda d: d.line(P([(52, 30), (52, 130)]), fill=INK, width=S(3)))
    outlined(p, polygon(star(88, 70, 24), (255, 210, 60, 255)), 3)
    outlined(p, ellipse(96, 108, 11, 11, (120, 220, 140, 255)), 3)
    p.save("Stikeri")


def pregled():
    p = plate((150, 230, 210, 255), (60, 170, 150, 255))
    line(p, [(62, 52), (62, 38), (98, 38), (98, 52)], INK, 6)
    outlined(p, rrect(32, 50, 128, 128, 12, (255, 255, 255, 255)))
    p.layer(lambda d: d.rectangle(box(72, 66, 88, 112), fill=(230, 70, 80, 255)))
    p.layer(lambda d: d.rectangle(box(57, 81, 103, 97), fill=(230, 70, 80, 255)))
    p.save("Pregled")


def dekor():
    p = plate((130, 220, 230, 255), (40, 150, 180, 255))
    paint = (255, 120, 150, 255)
    line(p, [(104, 78), (118, 78), (118, 96), (80, 104), (80, 118)], INK, 6)
    outlined(p, rrect(72, 116, 88, 146, 5, (160, 100, 60, 255)))
    outlined(p, rrect(26, 40, 112, 76, 10, paint))
    p.layer(lambda d: d.rounded_rectangle(box(32, 46, 106, 56), radius=S(5), fill=(255, 180, 200, 255)))
    p.layer(lambda d: [d.ellipse(box(24, 82, 36, 94), fill=paint), d.ellipse(box(44, 86, 52, 94), fill=paint)])
    p.save("Dekor")


def garderoba():
    p = plate((255, 200, 120, 255), (240, 140, 60, 255))
    line(p, [(80, 40), (80, 30), (88, 22), (94, 28)], INK, 5)
    line(p, [(40, 60), (80, 40), (120, 60)], INK, 6)
    dress = (200, 90, 220, 255)
    outlined(p, polygon([(66, 50), (94, 50), (100, 80), (124, 132), (36, 132), (60, 80)], dress))
    p.layer(lambda d: d.rectangle(box(60, 78, 100, 86), fill=(255, 220, 90, 255)))
    for x in (56, 80, 104):
        p.layer(lambda d, x=x: d.ellipse(box(x - 5, 110, x + 5, 120), fill=(255, 190, 240, 255)))
    p.save("Garderoba")


def opcije():
    p = plate((200, 200, 215, 255), (120, 125, 150, 255))
    for x in (46, 80, 114):
        outlined(p, ellipse(x, 80, 13, 13, WHITE))
    p.save("Opcije")


def kamera():
    """A camera on a red plate (the photo buttons)."""
    p = plate((255, 120, 120, 255), (210, 60, 80, 255))
    body = (70, 75, 95, 255)
    outlined(p, rrect(56, 42, 86, 60, 5, body))
    outlined(p, rrect(26, 54, 134, 124, 14, body))
    outlined(p, ellipse(80, 89, 27, 27, (200, 225, 255, 255)))
    p.layer(lambda d: d.ellipse(box(66, 75, 94, 103), fill=(60, 110, 190, 255)))
    return p


def foto():
    p = kamera()
    p.layer(lambda d: d.ellipse(box(70, 79, 80, 89), fill=WHITE))
    p.layer(lambda d: d.ellipse(box(110, 64, 122, 76), fill=(255, 210, 70, 255)))
    p.save("Foto")


def galerija():
    p = plate((255, 220, 110, 255), (235, 160, 40, 255))

    def photo(x0, y0, x1, y1, sky, hill):
        outlined(p, rrect(x0, y0, x1, y1, 4, WHITE), 3)
        p.layer(lambda d: d.rectangle(box(x0 + 6, y0 + 6, x1 - 6, y1 - 16), fill=sky))
        p.layer(lambda d: d.chord(box(x0 + 6, y1 - 40, x1 - 6, y1 + 8), 180, 360, fill=hill))
        p.layer(lambda d: d.rectangle(box(x0 + 6, y1 - 16, x1 - 6, y1 - 6), fill=WHITE))

    photo(24, 30, 102, 100, (170, 220, 255, 255), (110, 190, 100, 255))
    photo(56, 60, 136, 130, (255, 200, 220, 255), (90, 170, 110, 255))
    p.layer(lambda d: d.ellipse(box(110, 70, 122, 82), fill=(255, 210, 70, 255)))
    p.save("Galerija")


def video():
    p = plate((255, 170, 120, 255), (235, 90, 70, 255))
    cx, cy, r = 74, 78, 50
    colours = [(255, 210, 70, 255), (120, 200, 255, 255), (255, 120, 160, 255), (140, 220, 130, 255)]

    def wheel(d):
        d.ellipse(box(cx - r - 4, cy - r - 4, cx + r + 4, cy + r + 4), fill=INK)
        for k in range(8):
            d.pieslice(box(cx - r, cy - r, cx + r, cy + r), k * 45 - 90, (k + 1) * 45 - 90, fill=colours[k % 4])
        for k in range(8):
            a = math.radians(k * 45 - 90)
            d.line(P([(cx, cy), (cx + r * math.cos(a), cy + r * math.sin(a))]), fill=INK, width=S(2))
        d.ellipse(box(cx - 9, cy - 9, cx + 9, cy + 9), fill=WHITE, outline=INK, width=S(3))
    p.layer(wheel)
    outlined(p, polygon([(cx - 8, cy - r - 14), (cx + 8, cy - r - 14), (cx, cy - r + 6)], (230, 60, 70, 255)), 3)
    outlined(p, ellipse(118, 118, 22, 22, (60, 190, 90, 255)), 3)
    p.layer(lambda d: d.polygon(P([(111, 106), (111, 130), (131, 118)]), fill=WHITE))
    p.save("Video")


def znacka():
    p = Picture(64)
    p.layer(lambda d: d.ellipse(box(2, 2, 62, 62), fill=WHITE))
    p.layer(lambda d: d.ellipse(box(6, 6, 58, 58), fill=(230, 50, 60, 255)))
    p.layer(lambda d: d.ellipse(box(14, 10, 50, 28), fill=(255, 255, 255, 60)))
    p.save("Znacka", label=False)


def main():
    for draw in (level, igre, kovcezi, besplatno, stikeri, pregled, dekor, garderoba, opcije, foto, galerija, video,
                 znacka):
        draw()


if __name__ == "__main__":
    main()
