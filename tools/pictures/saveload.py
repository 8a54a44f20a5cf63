#!/usr/bin/python3
"""Draws the pictures of the save and load screens, the cloud dialog, their
confirmations and the language picker, with the helpers of generate.py:

  SaveLoad/  Panel (a confirmation or the cloud dialog), PanelVisoki (the
             slot screens and the language picker), Red (a saved slot's
             row), RedPrazan (an empty slot's row: dashed, with a plus),
             DugmeZeleno, DugmeCrveno, DugmePlavo, DugmeSivo (wide buttons:
             yes, no, save and load, a greyed load), Zatvori (the close
             button), Zvezda (the level), Novcic (coins), Dijamant
             (diamonds), Oblak (on the cloud buttons), Telefon (on the
             phone's slot buttons), Cekanje (the waiting ring), Obelezivac
             (the frame round the chosen flag)
  Jezici/    one picture per language, named as the game stores it
             (Engleski, Francuski, ...): its flag with the language's own
             name under it

Sizes are in pixels at 100 per scene unit, as the dialogs' scene places
them. The pictures are committed; rerun after changing a drawing."""
import math
import os

from PIL import Image, ImageDraw, ImageFont

from generate import Canvas, INK, WHITE, S, dot, ellipse, glossy_button, line, poly, rrect, shape, vertical_gradient

FOLDER = "SaveLoad"
FONTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Fonts")
CJK = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"


def panel(name, w, h):
    c = Canvas(w, h)
    fill = vertical_gradient(c.img.size, (255, 246, 232, 250), (250, 222, 204, 250))
    shape(c, rrect(4, 4, w - 4, h - 4, 34), fill, outline=(150, 92, 80, 255), width=5)
    # a band under the title
    lay = c.layer()
    ImageDraw.Draw(lay).rounded_rectangle([S(18), S(14), S(w - 18), S(84)], radius=S(24), fill=(244, 150, 150, 255))
    c.paste(lay)
    c.save(FOLDER, name)


def row(name, empty):
    c = Canvas(490, 58)
    if empty:
        shape(c, rrect(3, 3, 487, 55, 16), (255, 255, 255, 120), outline=None)
        d = ImageDraw.Draw(c.img)
        x = 14
        while x < 476:
            for y in (3, 53):
                d.line([S(x), S(y + 1), S(min(x + 14, 476)), S(y + 1)], fill=(170, 120, 110, 255), width=int(S(2.5)))
            x += 24
        for xx in (4, 485):
            d.line([S(xx), S(16), S(xx), S(42)], fill=(170, 120, 110, 255), width=int(S(2.5)))
        shape(c, ellipse(30, 29, 16), (120, 200, 110, 255), outline=INK, width=2.5)
        line(c, [(22, 29), (38, 29)], WHITE, 4)
        line(c, [(30, 21), (30, 37)], WHITE, 4)
    else:
        fill = vertical_gradient(c.img.size, (255, 255, 255, 255), (238, 232, 248, 255))
        shape(c, rrect(3, 3, 487, 55, 16), fill, outline=(150, 120, 180, 255), width=2.5)
        shape(c, ellipse(24, 29, 17), (150, 120, 200, 255), outline=None)
    c.save(FOLDER, name)


def button(name, top, bottom):
    glossy_button(230, 80, 24, top, bottom, 3, (14, 9, 216, 32, 11)).save(FOLDER, name)


def close():
    c = Canvas(60, 60)
    shape(c, ellipse(30, 30, 25), (226, 86, 92, 255), outline=INK, width=3)
    line(c, [(20, 20), (40, 40)], WHITE, 5)
    line(c, [(40, 20), (20, 40)], WHITE, 5)
    c.save(FOLDER, "Zatvori")


def star():
    c = Canvas(44, 44)
    pts = [(22 + 19 * math.cos(math.radians(a)) * (1 if i % 2 == 0 else 0.48),
            23 + 19 * math.sin(math.radians(a)) * (1 if i % 2 == 0 else 0.48))
           for i, a in enumerate(range(-90, 270, 36))]
    shape(c, poly(pts), (255, 206, 70, 255), outline=INK, width=2.2)
    c.save(FOLDER, "Zvezda")


def coin():
    c = Canvas(30, 30)
    shape(c, ellipse(15, 15, 12), (255, 200, 60, 255), outline=INK, width=2)
    ImageDraw.Draw(c.img).ellipse([S(9), S(9), S(21), S(21)], outline=(210, 140, 30, 255), width=int(S(2)))
    c.save(FOLDER, "Novcic")


def diamond():
    c = Canvas(30, 30)
    shape(c, poly([(6, 11), (11, 5), (19, 5), (24, 11), (15, 26)]), (92, 210, 250, 255), outline=INK, width=2)
    line(c, [(6, 11), (24, 11)], (200, 245, 255, 255), 1.2)
    c.save(FOLDER, "Dijamant")


def cloud_icon():
    c = Canvas(50, 38)
    from generate import union
    shape(c, union(ellipse(17, 22, 11), ellipse(27, 16, 13), ellipse(36, 23, 10), rrect(8, 20, 44, 33, 6)),
          WHITE, outline=INK, width=2.5)
    c.save(FOLDER, "Oblak")


def phone_icon():
    c = Canvas(30, 44)
    shape(c, rrect(4, 3, 26, 41, 5), (70, 80, 110, 255), outline=INK, width=2)
    ImageDraw.Draw(c.img).rectangle([S(8), S(8), S(22), S(33)], fill=(170, 220, 255, 255))
    dot(c, 15, 37, 1.8, WHITE)
    c.save(FOLDER, "Telefon")


def spinner():
    c = Canvas(80, 80)
    for i in range(12):
        a = math.radians(i * 30)
        alpha = 60 + i * 16
        dot(c, 40 + 28 * math.cos(a), 40 + 28 * math.sin(a), 6, (120, 90, 170, alpha))
    c.save(FOLDER, "Cekanje")


def marker():
    c = Canvas(104, 76)
    d = ImageDraw.Draw(c.img)
    d.rounded_rectangle([S(3), S(3), S(101), S(73)], radius=S(12), outline=(255, 196, 40, 255), width=int(S(6)))
    c.save(FOLDER, "Obelezivac")


# ---------------------------------------------------------------- flags

FW, FH = 84, 56  # the flag inside a 100 x 104 picture, top centred
FX, FY = 8, 6


def stripes(d, colours, vertical=False, weights=None):
    weights = weights or [1] * len(colours)
    total, at = sum(weights), 0
    for col, w in zip(colours, weights):
        if vertical:
            x0, x1 = FW * at / total, FW * (at + w) / total
            d.rectangle([x0, 0, x1, FH], fill=col)
        else:
            y0, y1 = FH * at / total, FH * (at + w) / total
            d.rectangle([0, y0, FW, y1], fill=col)
        at += w


def nordic(d, bg, cross, inner=None):
    d.rectangle([0, 0, FW, FH], fill=bg)
    d.rectangle([24, 0, 36, FH], fill=cross)
    d.rectangle([0, 22, FW, 34], fill=cross)
    if inner:
        d.rectangle([27, 0, 33, FH], fill=inner)
        d.rectangle([0, 25, FW, 31], fill=inner)


def star_points(cx, cy, r, rot=-90):
    return [(cx + r * math.cos(math.radians(rot + i * 36)) * (1 if i % 2 == 0 else 0.4),
             cy + r * math.sin(math.radians(rot + i * 36)) * (1 if i % 2 == 0 else 0.4)) for i in range(10)]


RED, WHITE_F, BLUE = (206, 32, 48), (255, 255, 255), (0, 56, 150)
GREEN, YELLOW, BLACK = (0, 140, 70), (255, 206, 0), (20, 20, 20)


def flag_uk(d):
    d.rectangle([0, 0, FW, FH], fill=(1, 33, 105))
    for w, col in ((12, WHITE_F), (4, RED)):
        d.line([0, 0, FW, FH], fill=col, width=w)
        d.line([0, FH, FW, 0], fill=col, width=w)
    d.rectangle([FW / 2 - 9, 0, FW / 2 + 9, FH], fill=WHITE_F)
    d.rectangle([0, FH / 2 - 9, FW, FH / 2 + 9], fill=WHITE_F)
    d.rectangle([FW / 2 - 5, 0, FW / 2 + 5, FH], fill=RED)
    d.rectangle([0, FH / 2 - 5, FW, FH / 2 + 5], fill=RED)


def flag_turkey(d):
    d.rectangle([0, 0, FW, FH], fill=(227, 10, 23))
    d.ellipse([16, 12, 48, 44], fill=WHITE_F)
    d.ellipse([23, 15, 49, 41], fill=(227, 10, 23))
    d.polygon(star_points(56, 28, 8, rot=180), fill=WHITE_F)


def flag_vietnam(d):
    d.rectangle([0, 0, FW, FH], fill=(218, 37, 29))
    d.polygon(star_points(FW / 2, FH / 2 + 1, 18), fill=YELLOW)


def flag_china(d):
    d.rectangle([0, 0, FW, FH], fill=(222, 41, 16))
    d.polygon(star_points(14, 14, 9), fill=YELLOW)
    for x, y in ((28, 6), (33, 12), (33, 20), (28, 26)):
        d.polygon(star_points(x, y, 3), fill=YELLOW)


def flag_japan(d):
    d.rectangle([0, 0, FW, FH], fill=WHITE_F)
    d.ellipse([FW / 2 - 16, FH / 2 - 16, FW / 2 + 16, FH / 2 + 16], fill=(188, 0, 45))


def flag_korea(d):
    d.rectangle([0, 0, FW, FH], fill=WHITE_F)
    cx, cy, r = FW / 2, FH / 2, 14
    d.pieslice([cx - r, cy - r, cx + r, cy + r], 180, 360, fill=(205, 46, 58))
    d.pieslice([cx - r, cy - r, cx + r, cy + r], 0, 180, fill=(0, 71, 160))
    d.ellipse([cx - r, cy - r / 2, cx, cy + r / 2], fill=(205, 46, 58))
    d.ellipse([cx, cy - r / 2, cx + r, cy + r / 2], fill=(0, 71, 160))
    for x, y, a in ((12, 10, 1), (72, 10, -1), (12, 46, -1), (72, 46, 1)):
        for k in range(3):
            dx, dy = 4 * k * a, 4 * k
            d.line([x - 6 + dx, y - 4 + dy, x + 2 + dx, y - 8 + dy], fill=BLACK, width=2)


def flag_malaysia(d):
    for i in range(14):
        d.rectangle([0, FH * i / 14, FW, FH * (i + 1) / 14], fill=(204, 0, 1) if i % 2 == 0 else WHITE_F)
    d.rectangle([0, 0, 42, 32], fill=(1, 0, 102))
    d.ellipse([6, 5, 28, 27], fill=YELLOW)
    d.ellipse([11, 6, 30, 26], fill=(1, 0, 102))
    d.polygon(star_points(32, 16, 8), fill=YELLOW)


def flag_uae(d):
    stripes(d, [(0, 115, 47), WHITE_F, BLACK])
    d.rectangle([0, 0, 22, FH], fill=(255, 0, 0))


def flag_portugal(d):
    stripes(d, [(0, 102, 0), (255, 0, 0)], vertical=True, weights=[2, 3])
    d.ellipse([20, 16, 44, 40], outline=YELLOW, width=4)
    d.rectangle([27, 21, 37, 35], fill=WHITE_F, outline=(255, 0, 0), width=2)


def flag_croatia(d):
    stripes(d, [(255, 0, 0), WHITE_F, (23, 23, 150)])
    for i in range(4):
        for j in range(4):
            d.rectangle([32 + 5 * i, 15 + 5 * j, 37 + 5 * i, 20 + 5 * j],
                        fill=(255, 0, 0) if (i + j) % 2 == 0 else WHITE_F)
    d.rectangle([32, 15, 52, 35], outline=(23, 23, 150), width=1)


def flag_serbia(d):
    stripes(d, [(198, 54, 60), (12, 64, 118), WHITE_F])
    d.rounded_rectangle([18, 12, 34, 34], radius=5, fill=(198, 54, 60), outline=YELLOW, width=2)
    d.line([26, 16, 26, 30], fill=WHITE_F, width=3)
    d.line([21, 22, 31, 22], fill=WHITE_F, width=3)


FLAGS = {
    "Engleski": flag_uk,
    "Francuski": lambda d: stripes(d, [(0, 35, 149), WHITE_F, (237, 41, 57)], vertical=True),
    "Spanski": lambda d: stripes(d, [(170, 21, 27), (241, 191, 0), (170, 21, 27)], weights=[1, 2, 1]),
    "Ruski": lambda d: stripes(d, [WHITE_F, (0, 57, 166), (213, 43, 30)]),
    "Portugalski": flag_portugal,
    "Nemacki": lambda d: stripes(d, [BLACK, (221, 0, 0), YELLOW]),
    "Arapski": flag_uae,
    "Holandski": lambda d: stripes(d, [(174, 28, 40), WHITE_F, (33, 70, 139)]),
    "Turski": flag_turkey,
    "Danski": lambda d: nordic(d, (200, 16, 46), WHITE_F),
    "Italijanski": lambda d: stripes(d, [GREEN, WHITE_F, (205, 33, 42)], vertical=True),
    "Vijetnamski": flag_vietnam,
    "Malezijski": flag_malaysia,
    "Indonezanski": lambda d: stripes(d, [(206, 17, 38), WHITE_F]),
    "Tajlandski": lambda d: stripes(d, [(165, 25, 49), WHITE_F, (45, 42, 74), WHITE_F, (165, 25, 49)],
                                    weights=[1, 1, 2, 1, 1]),
    "Poljski": lambda d: stripes(d, [WHITE_F, (220, 20, 60)]),
    "Srpski": flag_serbia,
    "Hrvatski": flag_croatia,
    "Kineski": flag_china,
    "Norveski": lambda d: nordic(d, (186, 12, 47), WHITE_F, (0, 32, 91)),
    "Svedski": lambda d: nordic(d, (0, 106, 167), (254, 204, 0)),
    "Japanski": flag_japan,
    "Ceski": lambda d: (stripes(d, [WHITE_F, (215, 20, 26)]), d.polygon([(0, 0), (42, FH / 2), (0, FH)],
                                                                        fill=(17, 69, 126))),
    "Koreanski": flag_korea,
    "Madjarski": lambda d: stripes(d, [(205, 42, 62), WHITE_F, (67, 111, 77)]),
    "Rumunski": lambda d: stripes(d, [(0, 43, 127), (252, 209, 22), (206, 17, 38)], vertical=True),
    "Finski": lambda d: nordic(d, WHITE_F, (0, 47, 108)),
}

# Each language's name in its own words and script.
NAMES = {
    "Engleski": "English", "Francuski": "Français", "Spanski": "Español", "Ruski": "Русский",
    "Portugalski": "Português", "Nemacki": "Deutsch", "Arapski": "العربية", "Holandski": "Nederlands",
    "Turski": "Türkçe", "Danski": "Dansk", "Italijanski": "Italiano", "Vijetnamski": "Tiếng Việt",
    "Malezijski": "Melayu", "Indonezanski": "Indonesia", "Tajlandski": "ไทย", "Poljski": "Polski",
    "Srpski": "Srpski", "Hrvatski": "Hrvatski", "Kineski": "中文", "Norveski": "Norsk", "Svedski": "Svenska",
    "Japanski": "日本語", "Ceski": "Čeština", "Koreanski": "한국어", "Madjarski": "Magyar", "Rumunski": "Română",
    "Finski": "Suomi",
}


def name_font(language, size):
    if language == "Arapski":
        return ImageFont.truetype("/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf", size,
                                  layout_engine=ImageFont.Layout.RAQM)
    if language == "Tajlandski":
        return ImageFont.truetype("/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf", size,
                                  layout_engine=ImageFont.Layout.RAQM)
    if language in ("Kineski", "Japanski", "Koreanski"):
        face = {"Japanski": 0, "Koreanski": 1, "Kineski": 2}[language]
        return ImageFont.truetype(CJK, size, index=face)
    return ImageFont.truetype(os.path.join(FONTS, "Decorative.ttf"), size, layout_engine=ImageFont.Layout.RAQM)


def language_picture(language):
    c = Canvas(100, 104)
    flag = Image.new("RGB", (FW, FH))
    FLAGS[language](ImageDraw.Draw(flag))
    flag = flag.resize((S(FW), S(FH)), Image.NEAREST)
    m = Image.new("L", flag.size, 0)
    ImageDraw.Draw(m).rounded_rectangle([0, 0, S(FW) - 1, S(FH) - 1], radius=S(7), fill=255)
    shape(c, rrect(FX, FY, FX + FW, FY + FH, 7), (60, 40, 40, 255), outline=INK, width=2.5)
    c.img.paste(flag, (S(FX), S(FY)), m)
    # the name, shrunk to fit the picture's width
    text = NAMES[language]
    size = 20
    while True:
        font = name_font(language, S(size))
        d = ImageDraw.Draw(c.img)
        x0, y0, x1, y1 = d.textbbox((0, 0), text, font=font)
        if x1 - x0 <= S(96) or size <= 12:
            break
        size -= 1
    d.text((S(50) - (x0 + x1) / 2, S(86) - (y0 + y1) / 2), text, font=font, fill=INK)
    c.save("Jezici", language)


if __name__ == "__main__":
    panel("Panel", 500, 320)
    panel("PanelVisoki", 530, 740)
    row("Red", False)
    row("RedPrazan", True)
    button("DugmeZeleno", (130, 214, 100, 255), (60, 160, 64, 255))
    button("DugmeCrveno", (246, 130, 120, 255), (206, 70, 70, 255))
    button("DugmePlavo", (120, 180, 246, 255), (60, 110, 206, 255))
    button("DugmeSivo", (190, 190, 196, 255), (140, 140, 148, 255))
    close()
    star()
    coin()
    diamond()
    cloud_icon()
    phone_icon()
    spinner()
    marker()
    for lang in FLAGS:
        language_picture(lang)
