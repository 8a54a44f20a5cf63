#!/usr/bin/python3
"""Draws the main scene's interface pictures into assets/Sprites/ (PNG, RGBA):

  Bubbles/   her thought bubbles: a cloud with what she thinks of inside it
             and room at its foot for the caption (the bubble's text):
             Misao (wants to play), Prazna (an empty cloud), Zubi (dirty
             teeth), Prljava (dirty: a bath), Gladna (hungry), Umorna
             (tired), Piski (the toilet), the four sister apps Nela, Pilvo,
             Tazo2, Ruffkin, and Oglas (the native ad's frame)
  SobeBar/   the room buttons: Okvir (the rounded frame with its glass),
             Tecnost (the liquid of the need meter), Talas (the wave on the
             liquid, repeating every 57 units so that its sway never shows
             an end), Aktivno (the glow of the current room's button) and the
             icons IkonaDnevna, IkonaKuhinja, IkonaKupatilo, IkonaSpavaca

Everything is drawn four times larger and scaled down, so edges are smooth.
The pictures are committed; rerun after changing a drawing. The same
pictures come out on every run. Needs Pillow (Debian: python3-pil).

Sizes of the room-button pictures are in the button's canvas units (the
frame is 203 units, its window 171, the room bar's scene sets those sizes),
drawn at two pixels per unit."""
import math
import os
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scena"))
from izlaz import izlaz  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Sprites")
SS = 4  # supersampling

INK = (78, 48, 44, 255)        # outlines
WHITE = (255, 255, 255, 255)


class Canvas:
    """An RGBA picture drawn at SS times its size; coordinates are in the
    final picture's pixels."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.img = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))

    def layer(self):
        return Image.new("RGBA", self.img.size, (0, 0, 0, 0))

    def mask(self):
        return Image.new("L", self.img.size, 0)

    def paste(self, layer):
        self.img = Image.alpha_composite(self.img, layer)

    def save(self, folder, name):
        os.makedirs(os.path.join(ROOT, folder), exist_ok=True)
        out = self.img.resize((self.w, self.h), Image.LANCZOS)
        out.save(izlaz(os.path.join(ROOT, folder, name + ".png")), optimize=True)


def S(v):
    return v * SS


def box(cx, cy, rx, ry=None):
    ry = rx if ry is None else ry
    return [S(cx - rx), S(cy - ry), S(cx + rx), S(cy + ry)]


def pts(points):
    return [(S(x), S(y)) for x, y in points]


def shape(c, draw_fn, fill, outline=INK, width=3.0):
    """Draws a filled shape with an outline `width` pixels wide all around
    it: the shape's mask grown by the width, in the outline colour, under the
    shape itself. draw_fn(draw, grow) draws the shape in white, grown by
    `grow` supersampled pixels."""
    if outline is not None and width > 0:
        m = c.mask()
        draw_fn(ImageDraw.Draw(m), S(width))
        solid = Image.new("RGBA", c.img.size, outline)
        lay = c.layer()
        lay.paste(solid, (0, 0), m)
        c.paste(lay)
    m = c.mask()
    draw_fn(ImageDraw.Draw(m), 0)
    lay = c.layer()
    if isinstance(fill, Image.Image):
        lay.paste(fill, (0, 0), m)
    else:
        lay.paste(Image.new("RGBA", c.img.size, fill), (0, 0), m)
    c.paste(lay)


def ellipse(cx, cy, rx, ry=None):
    ry = rx if ry is None else ry
    return lambda d, g: d.ellipse([S(cx - rx) - g, S(cy - ry) - g, S(cx + rx) + g, S(cy + ry) + g], fill=255)


def rrect(x0, y0, x1, y1, r):
    return lambda d, g: d.rounded_rectangle([S(x0) - g, S(y0) - g, S(x1) + g, S(y1) + g], radius=S(r) + g, fill=255)


def poly(points):
    def f(d, g):
        d.polygon(pts(points), fill=255)
        if g:
            d.line(pts(points + points[:1]), fill=255, width=int(2 * g), joint="curve")
            for x, y in points:
                d.ellipse([S(x) - g, S(y) - g, S(x) + g, S(y) + g], fill=255)
    return f


def union(*fns):
    return lambda d, g: [f(d, g) for f in fns]


def line(c, points, colour, width):
    d = ImageDraw.Draw(c.img)
    d.line(pts(points), fill=colour, width=int(S(width)), joint="curve")
    r = S(width) / 2
    for x, y in (points[0], points[-1]):
        d.ellipse([S(x) - r, S(y) - r, S(x) + r, S(y) + r], fill=colour)


def dot(c, cx, cy, r, colour):
    ImageDraw.Draw(c.img).ellipse(box(cx, cy, r), fill=colour)


def vertical_gradient(size, top, bottom, y0=0, y1=None):
    """A picture the size of the canvas, `top` at row y0 to `bottom` at y1."""
    w, h = size
    y1 = h if y1 is None else y1
    col = Image.new("RGBA", (1, h))
    for y in range(h):
        t = min(max((y - y0) / max(1, y1 - y0), 0), 1)
        col.putpixel((0, y), tuple(int(round(a + (b - a) * t)) for a, b in zip(top, bottom)))
    return col.resize((w, h))


def glow(c, draw_fn, colour, radius):
    """A soft halo of `colour` around a shape."""
    m = c.mask()
    draw_fn(ImageDraw.Draw(m), 0)
    m = m.filter(ImageFilter.GaussianBlur(S(radius)))
    lay = c.layer()
    lay.paste(Image.new("RGBA", c.img.size, colour), (0, 0), m)
    c.paste(lay)


def glossy_button(w, h, radius, top, bottom, outline_width, gloss):
    """A rounded button in a vertical gradient with a gloss (x0, y0, x1, y1,
    radius) on its upper half; returns the canvas."""
    c = Canvas(w, h)
    fill = vertical_gradient(c.img.size, top, bottom)
    shape(c, rrect(4, 4, w - 4, h - 4, radius), fill, outline=INK, width=outline_width)
    lay = c.layer()
    x0, y0, x1, y1, r = gloss
    ImageDraw.Draw(lay).rounded_rectangle([S(x0), S(y0), S(x1), S(y1)], radius=S(r), fill=(255, 255, 255, 70))
    c.paste(lay)
    return c


# ---------------------------------------------------------------- bubbles

BW, BH = 512, 416  # a bubble picture
# The cloud: puffs around an oval body; its foot trails down and to the
# left, toward her head.
PUFFS = [(256, 190, 200, 150), (120, 150, 78, 78), (190, 92, 84, 78), (296, 78, 92, 74), (392, 118, 80, 78),
         (436, 208, 66, 68), (398, 292, 76, 62), (286, 318, 92, 56), (168, 312, 92, 58), (84, 240, 66, 70)]
TRAIL = [(100, 368, 22), (62, 398, 13)]
# Where the thought goes: the middle of the cloud above its caption.
CX, CY = 256, 168
CAPTION_Y = 300  # the caption's middle, where the cloud is widest and calm


def cloud(c):
    body = union(*[ellipse(x, y, rx, ry) for x, y, rx, ry in PUFFS])
    fill = vertical_gradient(c.img.size, (255, 255, 255, 255), (226, 233, 246, 255), S(60), S(350))
    shape(c, body, fill, width=5)
    for x, y, r in TRAIL:
        shape(c, ellipse(x, y, r), fill, width=4)
    # A soft shine on the upper puffs.
    shine = c.layer()
    ImageDraw.Draw(shine).ellipse(box(206, 100, 46, 22), fill=(255, 255, 255, 200))
    c.paste(shine)


def new_bubble():
    c = Canvas(BW, BH)
    cloud(c)
    return c


def bubble_play():
    """Wants to play: a ball of yarn with its loose thread and a toy mouse."""
    c = new_bubble()
    line(c, [(300, 196), (330, 212), (352, 204), (374, 218), (392, 236)], INK, 7)
    line(c, [(300, 196), (330, 212), (352, 204), (374, 218), (392, 236)], (232, 84, 120, 255), 4)
    shape(c, ellipse(236, 158, 70), (236, 92, 128, 255), width=5)
    for a0, a1, r in ((200, 340, 52), (20, 160, 50), (110, 250, 40), (-60, 80, 30)):
        ImageDraw.Draw(c.img).arc(box(236, 158, r, r * 0.9), a0, a1, fill=(172, 50, 88, 255), width=S(5))
    line(c, [(186, 120), (284, 200)], (172, 50, 88, 255), 4)
    line(c, [(180, 170), (268, 102)], (172, 50, 88, 255), 4)
    # the mouse
    shape(c, ellipse(352, 128, 36, 22), (176, 176, 186, 255), width=4)
    shape(c, ellipse(336, 106, 12), (240, 170, 180, 255), width=3)
    dot(c, 378, 124, 3.5, INK)
    dot(c, 390, 132, 4, (232, 120, 140, 255))
    line(c, [(316, 134), (296, 128), (288, 110)], INK, 3)
    return c


def bubble_empty():
    return new_bubble()


def bubble_teeth():
    """Dirty teeth: a tooth with brown spots and a toothbrush."""
    c = new_bubble()
    tooth = [(196, 96), (226, 86), (256, 98), (286, 86), (316, 96), (332, 130), (322, 178), (304, 236),
             (286, 246), (272, 210), (256, 190), (240, 210), (226, 246), (208, 236), (190, 178), (180, 130)]
    shape(c, poly(tooth), (250, 248, 236, 255), width=5)
    for x, y, r in ((228, 136, 13), (284, 160, 10), (252, 116, 7), (300, 124, 6)):
        dot(c, x, y, r, (150, 112, 60, 230))
    # the brush, slanted over the tooth's right side
    handle = poly([(330, 250), (346, 236), (424, 144), (440, 156), (362, 250), (344, 262)])
    shape(c, handle, (84, 172, 232, 255), width=4)
    head = rrect(402, 106, 452, 146, 10)
    shape(c, head, (84, 172, 232, 255), width=4)
    for i in range(5):
        line(c, [(408 + i * 10, 104), (408 + i * 10, 84)], (250, 250, 255, 255), 5)
    # a stink line or two
    for x in (210, 246, 282):
        line(c, [(x, 70), (x + 8, 58), (x, 46), (x + 8, 34)], (150, 170, 110, 255), 4)
    return c


def bubble_bath():
    """Dirty: a bathtub full of foam with a rubber duck."""
    c = new_bubble()
    shape(c, rrect(150, 150, 366, 222, 30), (248, 250, 252, 255), width=5)
    for x, y, r in ((178, 140, 24), (214, 124, 30), (256, 118, 34), (300, 124, 30), (338, 140, 24), (240, 150, 20)):
        shape(c, ellipse(x, y, r), (236, 246, 255, 255), outline=(120, 170, 210, 255), width=3)
    # the duck
    shape(c, ellipse(304, 112, 24, 18), (255, 212, 60, 255), width=4)
    shape(c, ellipse(322, 88, 15), (255, 212, 60, 255), width=4)
    shape(c, poly([(334, 86), (352, 92), (334, 98)]), (240, 130, 40, 255), width=3)
    dot(c, 324, 83, 3, INK)
    # the feet and the tap
    for x in (180, 336):
        shape(c, rrect(x - 8, 220, x + 8, 246, 6), (200, 204, 214, 255), width=4)
    shape(c, rrect(352, 104, 372, 160, 6), (200, 204, 214, 255), width=4)
    # drops
    for x, y in ((140, 96), (384, 70), (174, 72)):
        shape(c, poly([(x, y - 12), (x + 8, y + 2), (x, y + 10), (x - 8, y + 2)]), (120, 190, 245, 255), width=3)
    return c


def fish(c, cx, cy, scale, colour):
    body = ellipse(cx, cy, 44 * scale, 24 * scale)
    tail = poly([(cx + 36 * scale, cy), (cx + 70 * scale, cy - 24 * scale), (cx + 66 * scale, cy + 24 * scale)])
    shape(c, union(body, tail), colour, width=4)
    dot(c, cx - 24 * scale, cy - 6 * scale, 5 * scale, INK)
    ImageDraw.Draw(c.img).arc(box(cx - 4 * scale, cy, 14 * scale, 18 * scale), 300, 60, fill=INK, width=S(3))


def bubble_hungry():
    """Hungry: a fish over her empty food bowl."""
    c = new_bubble()
    fish(c, 246, 112, 1.25, (120, 178, 230, 255))
    bowl = poly([(160, 176), (352, 176), (332, 232), (180, 232)])
    shape(c, bowl, (232, 92, 84, 255), width=5)
    shape(c, rrect(150, 166, 362, 186, 8), (246, 130, 110, 255), width=4)
    # paw print on the bowl
    dot(c, 256, 210, 10, (255, 236, 230, 255))
    for x, y in ((240, 194), (251, 190), (262, 190), (273, 194)):
        dot(c, x, y, 4, (255, 236, 230, 255))
    return c


def bubble_tired():
    """Tired: a sleeping crescent moon, stars and z's."""
    c = new_bubble()
    moon = c.mask()
    d = ImageDraw.Draw(moon)
    d.ellipse(box(236, 160, 74), fill=255)
    d.ellipse(box(272, 136, 64), fill=0)

    def moon_fn(dr, g):
        m = moon if g == 0 else moon.filter(ImageFilter.MaxFilter(int(2 * g) // 2 * 2 + 1))
        dr.bitmap((0, 0), m, fill=255)

    shape(c, moon_fn, (255, 220, 90, 255), width=5)
    # the closed eye and a little cap's pom-pom
    ImageDraw.Draw(c.img).arc(box(192, 160, 14, 9), 10, 170, fill=INK, width=S(4))
    for x, y, r in ((332, 198, 12), (176, 80, 8), (352, 236, 7)):
        star = [(x + r * math.cos(math.radians(a)) * (1 if k % 2 == 0 else 0.45),
                 y + r * math.sin(math.radians(a)) * (1 if k % 2 == 0 else 0.45))
                for k, a in enumerate(range(-90, 270, 36))]
        shape(c, poly(star), (255, 236, 140, 255), width=3)
    for x, y, s in ((316, 96, 1.0), (360, 62, 0.75), (392, 38, 0.55)):
        z = [(x - 14 * s, y - 14 * s), (x + 14 * s, y - 14 * s), (x - 14 * s, y + 14 * s), (x + 14 * s, y + 14 * s)]
        line(c, z, INK, 9 * s)
        line(c, z, (124, 140, 220, 255), 5 * s)
    return c


def bubble_toilet():
    """Needs the toilet: the toilet with its lid up, and a hurry drop."""
    c = new_bubble()
    shape(c, rrect(210, 66, 302, 128, 12), (248, 250, 252, 255), width=5)   # tank
    shape(c, rrect(244, 72, 268, 84, 5), (200, 204, 214, 255), width=3)     # button
    shape(c, ellipse(256, 160, 74, 34), (248, 250, 252, 255), width=5)      # bowl rim
    shape(c, ellipse(256, 160, 50, 20), (170, 214, 246, 255), width=4)      # water
    shape(c, poly([(206, 172), (306, 172), (284, 236), (228, 236)]), (240, 242, 246, 255), width=5)
    shape(c, rrect(216, 230, 296, 246, 6), (222, 226, 234, 255), width=4)   # foot
    for x, y in ((356, 110), (372, 150)):
        shape(c, poly([(x, y - 18), (x + 12, y + 4), (x, y + 14), (x - 12, y + 4)]), (255, 206, 60, 255), width=3)
    return c


# A sibling app's icon is drawn at this scale above its middle, so that a
# caption of two lines ("New game" in some languages) fits under it.
APP_SCALE = 0.84
APP_FROM, APP_TO = (256, 158), (256, 124)


def app_bubble(draw_icon):
    """The cloud with the app's icon (drawn alone by draw_icon) shrunk and
    raised onto it."""
    def make():
        icon = draw_icon().img
        c = new_bubble()
        w, h = icon.size
        small = icon.resize((round(w * APP_SCALE), round(h * APP_SCALE)), Image.LANCZOS)
        lay = c.layer()
        lay.paste(small, (round(S(APP_TO[0] - APP_FROM[0] * APP_SCALE)), round(S(APP_TO[1] - APP_FROM[1] * APP_SCALE))))
        c.paste(lay)
        return c
    return make


def app_icon(c, bg_top, bg_bottom):
    fill = vertical_gradient(c.img.size, bg_top, bg_bottom, S(70), S(250))
    shape(c, rrect(176, 72, 336, 232, 36), fill, width=5)


def play_badge(c):
    shape(c, ellipse(330, 226, 26), (76, 196, 90, 255), width=4)
    shape(c, poly([(322, 212), (344, 226), (322, 240)]), WHITE, outline=None)


def bubble_nela():
    """Sister app "Nela": a pink bunny with a flower."""
    c = Canvas(BW, BH)
    app_icon(c, (255, 190, 214, 255), (240, 120, 170, 255))
    for x, a in ((232, -10), (280, 10)):
        shape(c, ellipse(x, 104, 16, 40), (255, 250, 252, 255), width=4)
        dot(c, x, 106, 8, (250, 170, 196, 255))
    shape(c, ellipse(256, 170, 52, 44), (255, 250, 252, 255), width=4)
    dot(c, 238, 162, 6, INK)
    dot(c, 274, 162, 6, INK)
    dot(c, 256, 178, 5, (240, 110, 150, 255))
    for x in (226, 286):
        dot(c, x, 184, 8, (255, 190, 210, 255))
    for a in range(0, 360, 72):
        dot(c, 300 + 11 * math.cos(math.radians(a)), 128 + 11 * math.sin(math.radians(a)), 8, (255, 236, 120, 255))
    dot(c, 300, 128, 6, (240, 140, 60, 255))
    play_badge(c)
    return c


def bubble_pilvo():
    """Sister app "Pilvo": a fluffy white cloud puppy on a sky."""
    c = Canvas(BW, BH)
    app_icon(c, (150, 214, 255, 255), (70, 150, 230, 255))
    fluff = union(*[ellipse(256 + 44 * math.cos(math.radians(a)), 160 + 36 * math.sin(math.radians(a)), 26)
                    for a in range(0, 360, 45)], ellipse(256, 160, 46))
    shape(c, fluff, (255, 255, 255, 255), width=4)
    for x in (220, 292):
        shape(c, ellipse(x, 136, 14, 20), (236, 240, 248, 255), width=3)
    dot(c, 240, 158, 6, INK)
    dot(c, 272, 158, 6, INK)
    dot(c, 256, 174, 7, INK)
    ImageDraw.Draw(c.img).arc(box(256, 178, 12, 8), 20, 160, fill=INK, width=S(3))
    play_badge(c)
    return c


def bubble_tazo2():
    """Sister app "Tazo 2": a little green dragon, the second of its games."""
    c = Canvas(BW, BH)
    app_icon(c, (255, 214, 120, 255), (246, 150, 60, 255))
    for x in (226, 286):
        shape(c, poly([(x - 12, 130), (x, 92), (x + 12, 130)]), (250, 236, 180, 255), width=4)
    shape(c, ellipse(256, 168, 56, 48), (110, 200, 110, 255), width=4)
    shape(c, ellipse(256, 192, 30, 18), (160, 226, 150, 255), width=3)
    for x in (246, 266):
        dot(c, x, 190, 3.5, INK)
    for x in (234, 278):
        dot(c, x, 158, 11, WHITE)
        dot(c, x + 2, 160, 6, INK)
    shape(c, ellipse(200, 100, 18), (255, 255, 255, 255), width=4)
    ImageDraw.Draw(c.img).arc(box(200, 95, 7, 6), 180, 30, fill=INK, width=S(4))
    line(c, [(206, 98), (193, 109), (208, 109)], INK, 4)
    play_badge(c)
    return c


def bubble_ruffkin():
    """Sister app "Ruffkin": a brown puppy with floppy ears."""
    c = Canvas(BW, BH)
    app_icon(c, (196, 240, 150, 255), (110, 196, 90, 255))
    for x, s in ((204, -1), (308, 1)):
        shape(c, ellipse(x, 160, 20, 42), (140, 90, 60, 255), width=4)
    shape(c, ellipse(256, 160, 54, 50), (206, 150, 100, 255), width=4)
    shape(c, ellipse(256, 184, 28, 20), (250, 226, 200, 255), width=3)
    dot(c, 256, 174, 9, INK)
    dot(c, 236, 150, 6, INK)
    dot(c, 276, 150, 6, INK)
    shape(c, ellipse(256, 202, 8, 10), (240, 110, 120, 255), width=3)
    play_badge(c)
    return c


def bubble_ad():
    """The native ad: a picture frame the ad's own picture fills."""
    c = new_bubble()
    shape(c, rrect(168, 80, 344, 232, 14), (246, 244, 238, 255), width=5)
    shape(c, rrect(184, 96, 328, 216, 8), (170, 214, 246, 255), width=3)
    shape(c, poly([(184, 216), (236, 140), (276, 196), (296, 170), (328, 216)]), (110, 180, 110, 255), width=3)
    dot(c, 298, 122, 14, (255, 214, 80, 255))
    return c


BUBBLES = {
    "Misao": bubble_play, "Prazna": bubble_empty, "Zubi": bubble_teeth, "Prljava": bubble_bath,
    "Gladna": bubble_hungry, "Umorna": bubble_tired, "Piski": bubble_toilet, "Nela": app_bubble(bubble_nela),
    "Pilvo": app_bubble(bubble_pilvo), "Tazo2": app_bubble(bubble_tazo2), "Ruffkin": app_bubble(bubble_ruffkin),
    "Oglas": bubble_ad,
}

# ---------------------------------------------------------------- room bar

U = 2  # pixels per canvas unit
FRAME, WINDOW = 203, 171
FRAME_R, WINDOW_R = 50, 34
LIQUID = (209, 209, 209, 255)  # tinted by the meter's colour
FOAM = (255, 255, 255, 255)
WAVE_PERIOD, WAVE_AMP = 57, 4.5


def frame():
    c = Canvas(FRAME * U, FRAME * U)
    o = (FRAME - WINDOW) / 2
    inset = 3 * U
    fill = vertical_gradient(c.img.size, (255, 250, 238, 255), (236, 214, 188, 255))
    shape(c, rrect(inset, inset, FRAME * U - inset, FRAME * U - inset, FRAME_R * U - inset), fill, width=inset)
    # a lighter bevel along the top
    bevel = c.layer()
    ImageDraw.Draw(bevel).rectangle([0, S(inset + 2 * U), c.img.size[0], S(inset + 10 * U)], fill=(255, 255, 255, 150))
    inside = c.mask()
    rrect(inset + 3 * U, inset + 2 * U, FRAME * U - inset - 3 * U, FRAME * U - inset, FRAME_R * U - inset)(
        ImageDraw.Draw(inside), 0)
    bevel.putalpha(ImageChops.multiply(bevel.getchannel("A"), inside))
    c.paste(bevel)
    # the window: a dark rim, then a hole
    w0, w1 = o * U, (FRAME - o) * U
    rim = c.layer()
    ImageDraw.Draw(rim).rounded_rectangle([S(w0 - 2.5 * U), S(w0 - 2.5 * U), S(w1 + 2.5 * U), S(w1 + 2.5 * U)],
                                          radius=S((WINDOW_R + 2.5) * U), fill=INK)
    c.paste(rim)
    hole = c.mask()
    ImageDraw.Draw(hole).rounded_rectangle([S(w0), S(w0), S(w1), S(w1)], radius=S(WINDOW_R * U), fill=255)
    c.img.putalpha(ImageChops.subtract(c.img.getchannel("A"), hole))
    # the glass: a shine across its upper left corner
    shine = c.layer()
    ImageDraw.Draw(shine).polygon(pts([(w0 + 14 * U, w0 + 6 * U), (w0 + 44 * U, w0 + 6 * U),
                                       (w0 + 6 * U, w0 + 66 * U), (w0 + 6 * U, w0 + 30 * U)]),
                                  fill=(255, 255, 255, 90))
    shine.putalpha(ImageChops.multiply(shine.getchannel("A"), hole))
    c.paste(shine)
    c.save("SobeBar", "Okvir")


def liquid():
    """The meter's liquid, grey so that the meter's colour tints it, with a
    few rising bubbles."""
    c = Canvas(WINDOW * U, WINDOW * U)
    ImageDraw.Draw(c.img).rectangle([0, 0, c.img.size[0], c.img.size[1]], fill=LIQUID)
    for x, y, r in ((30, 150, 5), (44, 118, 3.5), (132, 140, 6), (120, 98, 3), (70, 64, 4), (150, 40, 3.5),
                    (96, 158, 3), (22, 80, 3)):
        lay = c.layer()
        d = ImageDraw.Draw(lay)
        d.ellipse(box(x * U, y * U, r * U), fill=(255, 255, 255, 110))
        d.ellipse(box((x - r * 0.35) * U, (y - r * 0.35) * U, r * 0.3 * U), fill=(255, 255, 255, 200))
        c.paste(lay)
    c.save("SobeBar", "Tecnost")


def wave():
    """The wave on the liquid: 300 by 28 units, its crest line 12 units above
    its foot (the picture's pivot), liquid below the crest, a foam line on it."""
    w, h, pivot = 300, 28, 12
    c = Canvas(w * U, h * U)

    def crest(x):
        return h - pivot - WAVE_AMP * math.sin(2 * math.pi * x / WAVE_PERIOD)  # y down from the top

    top = [(x * U, crest(x) * U) for x in [i * 0.5 for i in range(2 * w + 1)]]
    ImageDraw.Draw(c.img).polygon(pts(top + [(w * U, h * U), (0, h * U)]), fill=LIQUID)
    d = ImageDraw.Draw(c.img)
    d.line(pts(top), fill=FOAM, width=S(3 * U), joint="curve")
    c.save("SobeBar", "Talas")


def active_glow():
    """A golden ring around the frame, glowing outward; the frame covers its
    inner half."""
    g = 20
    size = FRAME + 2 * g

    def ring(grow_out, grow_in):
        def f(d, extra):
            d.rounded_rectangle([S((g - grow_out) * U) - extra, S((g - grow_out) * U) - extra,
                                 S((size - g + grow_out) * U) + extra, S((size - g + grow_out) * U) + extra],
                                radius=S((FRAME_R + grow_out) * U) + extra, fill=255)
            d.rounded_rectangle([S((g + grow_in) * U), S((g + grow_in) * U),
                                 S((size - g - grow_in) * U), S((size - g - grow_in) * U)],
                                radius=S((FRAME_R - grow_in) * U), fill=0)
        return f

    c = Canvas(size * U, size * U)
    glow(c, ring(8, 4), (255, 200, 40, 255), 6 * U)
    shape(c, ring(6, 4), (255, 232, 110, 255), outline=None)
    c.save("SobeBar", "Aktivno")


ICON = 110  # units (the scene shows them larger)


def icon_canvas():
    return Canvas(ICON * U, ICON * U)


def icon_shadow(c):
    """A soft dark shadow under what is drawn, so the icon reads on any colour."""
    a = c.img.getchannel("A").filter(ImageFilter.GaussianBlur(S(3 * U)))
    shadow = Image.new("RGBA", c.img.size, (40, 24, 20, 0))
    shadow.putalpha(a.point(lambda v: v * 0.55))
    moved = Image.new("RGBA", c.img.size, (0, 0, 0, 0))
    moved.paste(shadow, (0, S(2 * U)))
    c.img = Image.alpha_composite(moved, c.img)


def k(v):
    return v * U


def icon_living_room():
    """A sofa with a cushion."""
    c = icon_canvas()
    col, light = (110, 190, 200, 255), (170, 226, 232, 255)
    shape(c, rrect(k(18), k(34), k(92), k(70), k(10)), col, width=k(3))          # back
    shape(c, rrect(k(10), k(56), k(100), k(80), k(9)), col, width=k(3))          # seat
    for x in (k(6), k(86)):
        shape(c, rrect(x, k(48), x + k(18), k(84), k(8)), light, width=k(3))     # arms
    shape(c, rrect(k(24), k(42), k(50), k(62), k(8)), (255, 214, 90, 255), width=k(2.5))
    for x in (k(16), k(88)):
        shape(c, rrect(x, k(82), x + k(7), k(92), k(2)), (120, 84, 60, 255), width=k(2.5))
    icon_shadow(c)
    c.save("SobeBar", "IkonaDnevna")


def icon_kitchen():
    """Her bowl with a fish over it."""
    c = icon_canvas()
    fish(c, k(52), k(38), 0.62 * U, (250, 250, 255, 255))
    shape(c, poly([(k(16), k(64)), (k(94), k(64)), (k(84), k(92)), (k(26), k(92))]), (236, 96, 90, 255), width=k(3))
    shape(c, rrect(k(10), k(58), k(100), k(70), k(5)), (250, 140, 120, 255), width=k(3))
    icon_shadow(c)
    c.save("SobeBar", "IkonaKuhinja")


def icon_bathroom():
    """A bathtub with foam and the shower's drops."""
    c = icon_canvas()
    for x, y, r in ((34, 50, 11), (52, 44, 13), (72, 48, 11), (86, 56, 8)):
        shape(c, ellipse(k(x), k(y), k(r)), (250, 252, 255, 255), outline=INK, width=k(2.5))
    shape(c, rrect(k(12), k(56), k(98), k(86), k(13)), (250, 252, 255, 255), width=k(3))
    for x in (k(24), k(82)):
        shape(c, rrect(x, k(82), x + k(7), k(96), k(3)), (200, 204, 214, 255), width=k(2.5))
    for x, y in ((26, 22), (44, 14), (62, 20)):
        shape(c, poly([(k(x), k(y - 7)), (k(x + 5), k(y + 2)), (k(x), k(y + 6)), (k(x - 5), k(y + 2))]),
              (150, 210, 250, 255), width=k(2))
    icon_shadow(c)
    c.save("SobeBar", "IkonaKupatilo")


def icon_bedroom():
    """A crescent moon with a star."""
    c = icon_canvas()
    m = c.mask()
    d = ImageDraw.Draw(m)
    d.ellipse(box(k(50), k(56), k(36)), fill=255)
    d.ellipse(box(k(68), k(42), k(31)), fill=0)

    def moon_fn(dr, g):
        mm = m if g == 0 else m.filter(ImageFilter.MaxFilter(int(2 * g) // 2 * 2 + 1))
        dr.bitmap((0, 0), mm, fill=255)

    shape(c, moon_fn, (255, 224, 100, 255), width=k(3))
    x, y, r = k(80), k(74), k(12)
    star = [(x + r * math.cos(math.radians(a)) * (1 if i % 2 == 0 else 0.45),
             y + r * math.sin(math.radians(a)) * (1 if i % 2 == 0 else 0.45))
            for i, a in enumerate(range(-90, 270, 36))]
    shape(c, poly(star), (255, 244, 170, 255), width=k(2.5))
    icon_shadow(c)
    c.save("SobeBar", "IkonaSpavaca")


def main():
    for name, draw in BUBBLES.items():
        draw().save("Bubbles", name)
    frame()
    liquid()
    wave()
    active_glow()
    icon_living_room()
    icon_kitchen()
    icon_bathroom()
    icon_bedroom()


if __name__ == "__main__":
    main()
