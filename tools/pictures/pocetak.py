#!/usr/bin/env python3
"""Pictures of a first launch: the maker's logo and its pieces, the game's
logo in eleven languages, the two splash pictures with the loading bars, the
birth-year screen and the three pages of the intro comic.

Writes assets/Sprites/Logo/*.png, assets/zLogoi/Logo/<language>.png,
assets/Splash/1.png and 2.png, assets/Sprites/Loader/*.png,
assets/Sprites/Godine/*.png and assets/Sprites/Intro/*.png.

Drawn with PIL at twice the size and scaled down. Scene pictures are at 100
pixels per scene unit (the 540x960 screen shows 5.4 x 9.6 units, the
camera's orthographic size 5 gives 10 units of height); interface pictures
are at canvas units (the canvases' reference is 720x1280).
Run: /usr/bin/python3 tools/pictures/pocetak.py"""
import math
import os
import random
import sys

from PIL import Image, ImageDraw, ImageFilter, ImageFont
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scena"))
from izlaz import izlaz  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
FONTS = os.path.join(ROOT, "Fonts")
S = 2  # supersampling

ORANGE = (244, 162, 89)
DEEP = (224, 123, 40)
CREAM = (255, 246, 234)
PEACH = (255, 227, 196)
BROWN = (90, 58, 36)
PINK = (255, 143, 163)
ROSE = (232, 96, 122)
NIGHT = (46, 58, 99)
GREY = (140, 142, 160)
WHITE = (255, 255, 255)


def font(name, size):
    return ImageFont.truetype(os.path.join(FONTS, name), size * S)


def cjk(size):
    return ImageFont.truetype("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", size * S, index=2)


class Pic:
    def __init__(self, w, h, bg=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.im = Image.new("RGBA", (w * S, h * S), bg)
        self.d = ImageDraw.Draw(self.im)

    def box(self, x0, y0, x1, y1, fill, r=0, outline=None, width=0):
        self.d.rounded_rectangle([x0 * S, y0 * S, x1 * S, y1 * S], r * S, fill=fill, outline=outline,
                                 width=width * S)

    def ell(self, cx, cy, rx, ry, fill, outline=None, width=0):
        self.d.ellipse([(cx - rx) * S, (cy - ry) * S, (cx + rx) * S, (cy + ry) * S], fill=fill, outline=outline,
                       width=width * S)

    def poly(self, pts, fill):
        self.d.polygon([(x * S, y * S) for x, y in pts], fill=fill)

    def line(self, pts, fill, width):
        self.d.line([(x * S, y * S) for x, y in pts], fill=fill, width=width * S, joint="curve")

    def text(self, x, y, t, f, fill, anchor="mm", stroke=0, stroke_fill=None):
        self.d.text((x * S, y * S), t, font=f, fill=fill, anchor=anchor, stroke_width=stroke * S,
                    stroke_fill=stroke_fill)

    def shadow(self, draw, blur=8, alpha=70):
        """Draws `draw` on a layer as a soft shadow under what follows."""
        layer = Pic(self.w, self.h)
        draw(layer)
        a = layer.im.split()[3].point(lambda v: v * alpha // 255)
        sh = Image.new("RGBA", layer.im.size, (60, 30, 10, 0))
        sh.putalpha(a.filter(ImageFilter.GaussianBlur(blur * S)))
        self.im.alpha_composite(sh)

    def vgrad(self, top, bottom, y0=0, y1=None):
        y1 = self.h if y1 is None else y1
        for y in range(y0 * S, y1 * S):
            t = (y - y0 * S) / max(1, (y1 - y0) * S - 1)
            c = tuple(int(a + (b - a) * t) for a, b in zip(top, bottom))
            self.d.line([(0, y), (self.w * S, y)], fill=c + (255,))

    def save(self, *path):
        out = os.path.join(ROOT, *path) + ".png"
        os.makedirs(os.path.dirname(out), exist_ok=True)
        self.im.resize((self.w, self.h), Image.LANCZOS).save(izlaz(out), optimize=True)


def star(p, cx, cy, r, fill, points=5, inner=0.45, turn=-90):
    pts = []
    for i in range(points * 2):
        a = math.radians(turn + i * 180 / points)
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    p.poly(pts, fill)


def cube(p, cx, cy, s, top, left, right):
    """An isometric cube of edge s, centred."""
    h = s * 0.5
    t = [(cx, cy - s), (cx + s * 0.87, cy - h), (cx, cy), (cx - s * 0.87, cy - h)]
    lft = [(cx - s * 0.87, cy - h), (cx, cy), (cx, cy + s), (cx - s * 0.87, cy + h)]
    rgt = [(cx, cy), (cx + s * 0.87, cy - h), (cx + s * 0.87, cy + h), (cx, cy + s)]
    p.poly(t, top)
    p.poly(lft, left)
    p.poly(rgt, right)


def cat(p, cx, cy, s, body, belly=None, eyes=BROWN, wet=False, sitting=True):
    """A round sitting cat facing the viewer, s = head radius."""
    if sitting:
        p.ell(cx, cy + s * 1.45, s * 1.15, s * 1.05, body)
        if belly:
            p.ell(cx, cy + s * 1.6, s * 0.72, s * 0.7, belly)
        p.line([(cx + s * 1.0, cy + s * 2.2), (cx + s * 1.7, cy + s * 1.9), (cx + s * 1.8, cy + s * 1.2)], body,
               int(s * 0.28))
    p.poly([(cx - s * 0.95, cy - s * 0.35), (cx - s * 0.75, cy - s * 1.25), (cx - s * 0.2, cy - s * 0.8)], body)
    p.poly([(cx + s * 0.95, cy - s * 0.35), (cx + s * 0.75, cy - s * 1.25), (cx + s * 0.2, cy - s * 0.8)], body)
    p.poly([(cx - s * 0.8, cy - s * 0.5), (cx - s * 0.72, cy - s * 1.0), (cx - s * 0.4, cy - s * 0.75)], PINK)
    p.poly([(cx + s * 0.8, cy - s * 0.5), (cx + s * 0.72, cy - s * 1.0), (cx + s * 0.4, cy - s * 0.75)], PINK)
    p.ell(cx, cy, s, s * 0.88, body)
    p.ell(cx - s * 0.36, cy - s * 0.05, s * 0.14, s * 0.19, eyes)
    p.ell(cx + s * 0.36, cy - s * 0.05, s * 0.14, s * 0.19, eyes)
    p.ell(cx - s * 0.32, cy - s * 0.12, s * 0.05, s * 0.06, WHITE)
    p.ell(cx + s * 0.4, cy - s * 0.12, s * 0.05, s * 0.06, WHITE)
    p.poly([(cx - s * 0.09, cy + s * 0.2), (cx + s * 0.09, cy + s * 0.2), (cx, cy + s * 0.3)], ROSE)
    p.ell(cx - s * 0.58, cy + s * 0.28, s * 0.15, s * 0.09, PINK + (150,))
    p.ell(cx + s * 0.58, cy + s * 0.28, s * 0.15, s * 0.09, PINK + (150,))
    for side in (-1, 1):
        for dy in (0.25, 0.38):
            p.line([(cx + side * s * 0.45, cy + s * dy), (cx + side * s * 1.15, cy + s * (dy - 0.08))],
                   BROWN + (160,), max(1, int(s * 0.03)))
    if wet:
        for dx in (-0.6, 0.1, 0.7):
            p.ell(cx + s * dx, cy + s * 1.05, s * 0.06, s * 0.1, (140, 190, 255))


def heart(p, cx, cy, s, fill):
    p.ell(cx - s * 0.5, cy - s * 0.2, s * 0.55, s * 0.55, fill)
    p.ell(cx + s * 0.5, cy - s * 0.2, s * 0.55, s * 0.55, fill)
    p.poly([(cx - s * 1.03, cy), (cx + s * 1.03, cy), (cx, cy + s * 1.1)], fill)


# --- the maker's logo -------------------------------------------------------

def logo_pieces():
    p = Pic(600, 1060, ORANGE + (255,))
    for i in range(14):  # soft rays from the centre
        a0, a1 = math.radians(i * 360 / 14), math.radians(i * 360 / 14 + 12)
        p.poly([(300, 530), (300 + 900 * math.cos(a0), 530 + 900 * math.sin(a0)),
                (300 + 900 * math.cos(a1), 530 + 900 * math.sin(a1))], (250, 176, 108, 255))
    p.save("Sprites", "Logo", "Narandzasta")

    p = Pic(600, 1060, DEEP + (255,))
    for y in range(0, 1060, 40):
        p.box(0, y, 600, y + 18, (232, 138, 58, 255))
    p.save("Sprites", "Logo", "Prekriveno")

    p = Pic(64, 64)
    star(p, 32, 32, 30, WHITE + (255,), inner=0.4)
    p.save("Sprites", "Logo", "Zvezdica")

    p = Pic(200, 16)
    p.box(0, 0, 200, 16, WHITE + (255,), r=8)
    p.save("Sprites", "Logo", "Linija")

    p = Pic(160, 180)
    cube(p, 80, 92, 78, (255, 214, 120), (244, 162, 89), (224, 123, 40))
    p.save("Sprites", "Logo", "Kockica")

    p = Pic(460, 300)
    f = font("Decorative.ttf", 92)
    p.text(230, 200, "tumbrix", f, DEEP + (255,))
    p.text(230, 268, "G  A  M  E  S", font("Standard.ttf", 26), BROWN + (255,))
    p.save("Sprites", "Logo", "Finalna")


# --- the game's logo --------------------------------------------------------

LOGOS = {
    "Engleski": ("Purrnova", "My Kitty", "Decorative.ttf"),
    "Indonezanski": ("Purrnova", "Kucingku", "Decorative.ttf"),
    "Kineski": ("喵诺娃", "我的猫咪", "cjk"),
    "Portugalski": ("Purrnova", "Minha Gatinha", "Decorative.ttf"),
    "Ruski": ("Пурнова", "Моя кошечка", "Standard.ttf"),
    "Arapski": ("بيرنوفا", "قطتي الحبيبة", "Arabic.ttf"),
    "Francuski": ("Purrnova", "Ma Petite Chatte", "Decorative.ttf"),
    "Nemacki": ("Purrnova", "Mein Kätzchen", "Decorative.ttf"),
    "Poljski": ("Purrnova", "Moja Kotka", "Decorative.ttf"),
    "Spanski": ("Purrnova", "Mi Gatita", "Decorative.ttf"),
    "Turski": ("Purrnova", "Sevimli Kedim", "Decorative.ttf"),
}


def fitted(name, text, size, width):
    while True:
        f = cjk(size) if name == "cjk" else font(name, size)
        if f.getlength(text) <= width * S or size <= 20:
            return f
        size -= 4


def game_logo(lang, title, tag, fname):
    p = Pic(560, 300)
    tf = fitted(fname, title, 110, 520)
    sub = fitted("cjk" if fname == "cjk" else ("Arabic.ttf" if fname == "Arabic.ttf" else "Standard.ttf"),
                 tag, 40, 420)
    # Cat ears over the title.
    p.poly([(150, 88), (190, 20), (232, 78)], DEEP + (255,))
    p.poly([(410, 88), (370, 20), (328, 78)], DEEP + (255,))
    p.poly([(168, 80), (192, 40), (218, 74)], PINK + (255,))
    p.poly([(392, 80), (368, 40), (342, 74)], PINK + (255,))
    direction = "rtl" if fname == "Arabic.ttf" else None
    kw = {"direction": direction} if direction else {}
    p.d.text((280 * S, 140 * S), title, font=tf, fill=ORANGE + (255,), anchor="mm", stroke_width=7 * S,
             stroke_fill=WHITE + (255,), **kw)
    p.box(120, 214, 440, 272, ROSE + (255,), r=29)
    p.d.text((280 * S, 243 * S), tag, font=sub, fill=WHITE + (255,), anchor="mm", **kw)
    heart(p, 470, 60, 22, PINK + (255,))
    p.save("zLogoi", "Logo", lang)


# --- splashes and bars ------------------------------------------------------

def splash(n):
    p = Pic(720, 1280)
    if n == 1:
        p.vgrad((255, 214, 170), (255, 240, 226))
        for i in range(26):
            random.seed(i)
            heart(p, random.randint(20, 700), random.randint(20, 1260), random.randint(8, 20), (255, 200, 190, 255))
        p.ell(360, 1180, 330, 60, (240, 190, 150, 255))
        cat(p, 360, 760, 150, (250, 250, 250, 255), belly=(255, 232, 236, 255))
    else:
        p.vgrad((196, 224, 255), (236, 246, 255))
        for i in range(18):
            random.seed(100 + i)
            star(p, random.randint(20, 700), random.randint(20, 1200), random.randint(8, 18), (255, 255, 255, 255))
        p.ell(360, 1180, 330, 60, (170, 205, 240, 255))
        cat(p, 360, 760, 150, (244, 170, 96, 255), belly=(255, 226, 196, 255))
        p.ell(530, 1080, 46, 46, ROSE + (255,))  # a ball of yarn
        p.line([(500, 1100), (430, 1150), (360, 1130)], ROSE + (255,), 5)
    p.save("Splash", str(n))

    if n == 1:
        bar = Pic(300, 40)
        bar.box(0, 0, 300, 40, (255, 255, 255, 220), r=20, outline=DEEP + (255,), width=3)
        bar.save("Sprites", "Loader", "Okvir")
        bar = Pic(264, 26)
        bar.box(0, 0, 264, 26, ORANGE + (255,), r=13)
        bar.box(6, 4, 258, 11, (255, 214, 160, 255), r=4)
        bar.save("Sprites", "Loader", "Bar")
        bar = Pic(264, 26)
        bar.box(0, 0, 264, 26, (255, 190, 200, 150), r=13)
        bar.save("Sprites", "Loader", "BarLazni")


# --- the birth-year screen --------------------------------------------------

def birth_year():
    p = Pic(560, 960)
    p.vgrad((255, 222, 186), (255, 244, 232))
    for i in range(16):
        random.seed(200 + i)
        heart(p, random.randint(10, 550), random.randint(10, 950), random.randint(6, 14), (255, 205, 190, 255))
    p.save("Sprites", "Godine", "Pozadina")

    k = Pic(500, 800)
    k.shadow(lambda q: q.box(10, 20, 490, 790, (0, 0, 0, 255), r=44), blur=10)
    k.box(10, 10, 490, 780, CREAM + (255,), r=44, outline=(244, 190, 140, 255), width=4)
    k.box(10, 10, 490, 130, ORANGE + (255,), r=44)
    k.box(10, 90, 490, 130, ORANGE + (255,))
    k.box(60, 224, 440, 556, (255, 236, 214, 255), r=24)  # the list's well
    k.box(60, 356, 440, 424, (255, 255, 255, 255), r=16, outline=ORANGE + (255,), width=4)  # the centre row
    k.save("Sprites", "Godine", "Kartica")

    b = Pic(240, 80)
    b.box(0, 6, 240, 80, (176, 86, 20, 255), r=34)
    b.box(0, 0, 240, 72, DEEP + (255,), r=34)
    b.box(12, 8, 228, 30, (246, 168, 98, 255), r=12)
    b.save("Sprites", "Godine", "OkDugme")

    x = Pic(72, 72)
    x.ell(36, 36, 34, 34, ROSE + (255,), outline=WHITE + (255,), width=4)
    x.line([(24, 24), (48, 48)], WHITE + (255,), 7)
    x.line([(48, 24), (24, 48)], WHITE + (255,), 7)
    x.save("Sprites", "Godine", "xDugme")

    for name, up in (("StrelicaGore", True), ("StrelicaDole", False)):
        a = Pic(80, 56)
        a.box(0, 0, 80, 56, ORANGE + (255,), r=22)
        pts = [(20, 38), (40, 16), (60, 38)] if up else [(20, 18), (40, 40), (60, 18)]
        a.line(pts, WHITE + (255,), 8)
        a.save("Sprites", "Godine", name)

    t = Pic(240, 64)
    t.box(0, 0, 240, 64, (255, 214, 186, 255), r=32, outline=(240, 170, 120, 255), width=3)
    t.save("Sprites", "Godine", "ToggleStaza")
    kn = Pic(64, 64)
    kn.ell(32, 32, 30, 30, WHITE + (255,), outline=DEEP + (255,), width=4)
    kn.ell(32, 32, 12, 12, ORANGE + (255,))
    kn.save("Sprites", "Godine", "ToggleKnob")
    for name, col in (("Muski", (110, 170, 240)), ("Zenski", ROSE), ("Neutralni", GREY)):
        o = Pic(56, 56)
        o.ell(28, 28, 26, 26, col + (255,))
        heart(o, 28, 30, 11, WHITE + (255,)) if name == "Zenski" else star(o, 28, 29, 15, WHITE + (255,))
        o.save("Sprites", "Godine", name)


# --- the intro comic ---------------------------------------------------------

def panel_frame(p):
    p.box(8, 8, p.w - 8, p.h - 8, None, r=18, outline=BROWN + (255,), width=6)


def page1():
    p = Pic(560, 1000)
    p.vgrad((40, 50, 92), (86, 96, 140))
    random.seed(7)
    for _ in range(120):  # rain
        x, y = random.randint(0, 560), random.randint(0, 1000)
        p.line([(x, y), (x - 8, y + 26)], (170, 190, 235, 200), 2)
    for i, (x, h) in enumerate(((30, 300), (150, 380), (300, 330), (420, 410))):
        p.box(x, 760 - h, x + 110, 760, (30, 36, 66, 255))
        for wy in range(760 - h + 30, 740, 60):
            p.box(x + 20, wy, x + 44, wy + 28, (255, 214, 120, 255) if (i + wy) % 3 else (60, 70, 110, 255), r=3)
            p.box(x + 64, wy, x + 88, wy + 28, (60, 70, 110, 255), r=3)
    p.box(0, 760, 560, 1000, (70, 74, 100, 255))
    for i in range(5):
        p.ell(80 + i * 110, 860 + (i % 2) * 50, 50, 10, (120, 140, 190, 255))  # puddles
    cat(p, 280, 690, 62, (235, 235, 240, 255), wet=True)
    p.ell(280, 600, 110, 18, None)
    panel_frame(p)
    p.save("Sprites", "Intro", "Strana1")


def page2():
    p = Pic(560, 1000)
    p.vgrad((60, 66, 110), (96, 100, 140))
    p.box(120, 140, 440, 800, (120, 70, 40, 255), r=10)  # the door frame
    p.poly([(150, 170), (410, 170), (410, 800), (150, 800)], (255, 214, 140, 255))  # warm light inside
    p.poly([(150, 170), (250, 210), (250, 760), (150, 800)], (150, 88, 50, 255))  # the opened door
    p.ell(230, 500, 10, 10, (250, 200, 90, 255))
    p.poly([(150, 800), (410, 800), (560, 1000), (0, 1000)], (255, 226, 170, 200))  # light on the step
    p.box(100, 800, 460, 840, (160, 110, 80, 255), r=6)
    cat(p, 300, 700, 58, (240, 240, 244, 255))
    # A hand reaching down to her.
    p.ell(390, 560, 46, 34, (255, 214, 186, 255))
    p.box(380, 430, 430, 560, (90, 140, 200, 255), r=16)
    for i in range(4):
        heart(p, 330 + i * 40, 590 - i * 30, 10, PINK + (255,))
    panel_frame(p)
    p.save("Sprites", "Intro", "Strana2")


def page3():
    p = Pic(560, 1000)
    p.vgrad((255, 226, 200), (255, 244, 234))
    p.box(0, 700, 560, 1000, (236, 190, 150, 255))
    p.ell(280, 790, 210, 50, (214, 100, 110, 255))  # a round rug
    p.box(380, 160, 520, 320, (180, 220, 255, 255), r=12, outline=WHITE + (255,), width=8)  # a window
    star(p, 450, 220, 20, (255, 236, 140, 255))
    cat(p, 280, 520, 92, (248, 248, 250, 255), belly=(255, 222, 230, 255))
    heart(p, 280, 690, 26, ROSE + (255,))
    for i, (x, y) in enumerate(((110, 300), (180, 220), (390, 420), (460, 520), (100, 560))):
        heart(p, x, y, 14 + i % 2 * 6, PINK + (255,))
    panel_frame(p)
    p.save("Sprites", "Intro", "Strana3")


def main():
    logo_pieces()
    for lang, (title, tag, f) in LOGOS.items():
        game_logo(lang, title, tag, f)
    splash(1)
    splash(2)
    birth_year()
    page1()
    page2()
    page3()


if __name__ == "__main__":
    main()
