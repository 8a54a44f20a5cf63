#!/usr/bin/env python3
"""Pictures of the microphone screens and the share offer's promotion
picture. Writes assets/Mikrofon/*.png and assets/Share/Promo.png.

The screens are drawn at 100 pixels per scene unit (the size a picture
shows at on the 540x960 screen): the card is 4.8 x 6.4 units, the
microphone 2.56 units square, the OK button 2.4 x 0.8, the close button
0.6. Run from anywhere; standard library only; takes about a minute."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from canvas import (Canvas, arc, circle, ellipse, gear, heart, hexcolour, intersect, mix, polygon,  # noqa: E402
                    ring, rounded, rounded_box, segment, subtract, union, vertical)

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets")

ORANGE = hexcolour("#F4A259")
DEEP_ORANGE = hexcolour("#E07B28")
CREAM = hexcolour("#FFF6EA")
PEACH = hexcolour("#FFE3C4")
BROWN = hexcolour("#5A3A24")
PINK = hexcolour("#FF8FA3")
ROSE = hexcolour("#E8607A")


def paw(c, x, y, s, colour):
    c.fill(ellipse(x, y + s * 0.35, s * 0.55, s * 0.45), colour)
    for dx, dy in ((-0.62, -0.3), (-0.22, -0.72), (0.22, -0.72), (0.62, -0.3)):
        c.fill(ellipse(x + dx * s, y + dy * s, s * 0.2, s * 0.25), colour)


def card():
    w, h = 480, 640
    c = Canvas(w, h)
    body = rounded_box(240, 318, 452, 612, 44)
    c.fill(rounded_box(240, 328, 452, 612, 44), (0.45, 0.25, 0.1, 0.28), soft=18)
    c.fill(body, vertical(CREAM, hexcolour("#FFEAD3"), 12, 624))
    # The title's band, with a wavy lower edge.
    band = intersect(body, lambda x, y: y - (120 + 6 * math.sin(x / w * 6 * math.pi)))
    c.fill(band, vertical(hexcolour("#FFD6A8"), hexcolour("#FFE2C2"), 12, 126), box=(0, 0, w, 140))
    faint = (DEEP_ORANGE[0], DEEP_ORANGE[1], DEEP_ORANGE[2], 0.10)
    paw(c, 58, 585, 22, faint)
    paw(c, 422, 585, 22, faint)
    paw(c, 92, 545, 14, faint)
    paw(c, 388, 545, 14, faint)
    c.fill(ring(body, 7), ORANGE)
    return c


def microphone(c, cx, cy, s, head_top, head_bottom, with_face=True):
    """A microphone with cat ears, its head centred at (cx, cy), s its
    half-width."""
    # Holder and stand.
    stand = hexcolour("#A07E6C")
    c.fill(arc(cx, cy + s * 0.55, s * 1.25, math.pi * 0.42, s * 0.22, math.pi / 2), stand)
    c.fill(segment(cx, cy + s * 1.8, cx, cy + s * 2.35, s * 0.13), stand)
    c.fill(rounded_box(cx, cy + s * 2.45, s * 1.3, s * 0.3, s * 0.15), stand)
    # Ears.
    for side in (-1, 1):
        ear = rounded(polygon([(cx + side * s * 0.25, cy - s * 1.05), (cx + side * s * 0.95, cy - s * 1.75),
                               (cx + side * s * 0.98, cy - s * 0.7)]), s * 0.1)
        c.fill(ear, head_top)
        inner = rounded(polygon([(cx + side * s * 0.45, cy - s * 1.0), (cx + side * s * 0.86, cy - s * 1.45),
                                 (cx + side * s * 0.86, cy - s * 0.85)]), s * 0.05)
        c.fill(inner, hexcolour("#FFD3DC"))
    # Head: a rounded capsule with its grille.
    head = rounded_box(cx, cy, s * 2, s * 2.3, s)
    c.fill(head, vertical(head_top, head_bottom, cy - s * 1.15, cy + s * 1.15))
    grille = (0.35, 0.1, 0.15, 0.16)
    for k in range(-3, 4):
        y = cy + k * s * 0.28
        c.fill(intersect(head, segment(cx - s * 1.2, y, cx + s * 1.2, y, s * 0.035)), grille)
    c.fill(ellipse(cx - s * 0.45, cy - s * 0.6, s * 0.22, s * 0.32), (1, 1, 1, 0.45))
    if with_face:
        dark = hexcolour("#3B2430")
        for side in (-1, 1):
            c.fill(ellipse(cx + side * s * 0.38, cy - s * 0.05, s * 0.13, s * 0.17), dark)
            c.fill(circle(cx + side * s * 0.38 - s * 0.04, cy - s * 0.11, s * 0.045), (1, 1, 1, 0.9))
            c.fill(ellipse(cx + side * s * 0.62, cy + s * 0.25, s * 0.16, s * 0.09), (1, 0.55, 0.6, 0.55))
        c.fill(arc(cx, cy + s * 0.12, s * 0.2, math.pi * 0.35, s * 0.07, math.pi / 2), dark)
    c.fill(ring(head, s * 0.06), (0.45, 0.12, 0.2, 0.35))


def listening():
    n = 256
    c = Canvas(n, n)
    cx, cy, s = 128, 100, 46
    for k, (radius, alpha) in enumerate(((74, 0.95), (98, 0.6))):
        for side in (0, math.pi):
            c.fill(arc(cx, cy, radius, math.pi * 0.2, 9, side), (ORANGE[0], ORANGE[1], ORANGE[2], alpha))
    c.fill(heart(214, 52, 26), ROSE)
    c.fill(heart(44, 58, 18), PINK)
    microphone(c, cx, cy, s, hexcolour("#FFA8B8"), ROSE)
    return c


def settings_road():
    n = 256
    c = Canvas(n, n)
    cx, cy, s = 112, 100, 44
    microphone(c, cx, cy, s, hexcolour("#D9C9C2"), hexcolour("#B59F96"), with_face=True)
    # A gear badge: where the microphone is switched back on.
    gx, gy = 188, 178
    c.fill(circle(gx, gy + 4, 52), (0.3, 0.2, 0.1, 0.25), soft=8)
    c.fill(circle(gx, gy, 50), hexcolour("#FFFFFF"))
    c.fill(gear(gx, gy, 40, 29, 8, 12), vertical(hexcolour("#7B8FA6"), hexcolour("#53647A"), gy - 40, gy + 40))
    c.fill(ring(circle(gx, gy, 50), 5), ORANGE)
    return c


def ok_button():
    w, h = 240, 80
    c = Canvas(w, h)
    pill = rounded_box(120, 38, 228, 66, 33)
    c.fill(rounded_box(120, 44, 228, 66, 33), hexcolour("#2E7D32"))
    c.fill(pill, vertical(hexcolour("#8BDB78"), hexcolour("#4CAF50"), 5, 71))
    c.fill(intersect(pill, rounded_box(120, 20, 196, 22, 11)), (1, 1, 1, 0.28))
    c.fill(ring(pill, 3), (0.15, 0.45, 0.15, 0.5))
    return c


def close_button():
    n = 64
    c = Canvas(n, n)
    c.fill(circle(32, 34, 29), (0.4, 0.1, 0.1, 0.35), soft=3)
    c.fill(circle(32, 31, 28), vertical(hexcolour("#FF8A80"), hexcolour("#E5484D"), 3, 59))
    c.fill(ring(circle(32, 31, 28), 3), (1, 1, 1, 0.9))
    cross = union(segment(22, 21, 42, 41, 4.2), segment(42, 21, 22, 41, 4.2))
    c.fill(cross, (1, 1, 1, 1))
    return c


def promo():
    """The share offer's picture: her face among hearts and paw prints."""
    n = 512
    c = Canvas(n, n)
    c.fill(lambda x, y: -1, vertical(hexcolour("#FFE9D6"), hexcolour("#FFC9A3"), 0, n))
    soft_paw = (DEEP_ORANGE[0], DEEP_ORANGE[1], DEEP_ORANGE[2], 0.14)
    for x, y, s in ((70, 470, 30), (450, 90, 26), (440, 475, 22), (70, 100, 20)):
        paw(c, x, y, s, soft_paw)
    for x, y, s, col in ((462, 230, 34, ROSE), (52, 250, 28, PINK), (256, 62, 30, ROSE), (470, 330, 20, PINK)):
        c.fill(heart(x, y, s), col)
    fur, fur_dark = hexcolour("#F39A3D"), hexcolour("#D9711F")
    cx, cy = 256, 290
    for side in (-1, 1):
        c.fill(rounded(polygon([(cx + side * 60, cy - 120), (cx + side * 150, cy - 210), (cx + side * 165, cy - 60)]),
                       14), fur_dark)
        c.fill(rounded(polygon([(cx + side * 85, cy - 118), (cx + side * 140, cy - 175), (cx + side * 148, cy - 90)]),
                       6), hexcolour("#FFC2CE"))
    c.fill(ellipse(cx, cy + 8, 172, 150), (0.4, 0.2, 0.05, 0.25), soft=14)
    c.fill(ellipse(cx, cy, 170, 148), vertical(hexcolour("#FBB15F"), fur, cy - 148, cy + 148))
    for k in (-1, 0, 1):
        c.fill(segment(cx + k * 34, cy - 140, cx + k * 26, cy - 95, 9), fur_dark)
    c.fill(ellipse(cx, cy + 62, 92, 62), hexcolour("#FFF3E6"))
    for side in (-1, 1):
        ex = cx + side * 66
        c.fill(ellipse(ex, cy - 10, 34, 40), hexcolour("#FFFFFF"))
        c.fill(ellipse(ex, cy - 6, 26, 34), hexcolour("#4CAF50"))
        c.fill(ellipse(ex, cy - 4, 12, 26), hexcolour("#1E2A1E"))
        c.fill(circle(ex - 9, cy - 20, 7), (1, 1, 1, 0.95))
        c.fill(ellipse(cx + side * 112, cy + 40, 24, 13), (1, 0.5, 0.55, 0.45))
        for k in (-1, 0, 1):
            c.fill(segment(cx + side * 70, cy + 55 + k * 14, cx + side * 190, cy + 40 + k * 26, 2.2),
                       (0.35, 0.2, 0.1, 0.8))
    c.fill(rounded(polygon([(cx - 18, cy + 30), (cx + 18, cy + 30), (cx, cy + 50)]), 5), hexcolour("#F06C8A"))
    mouth = (0.35, 0.15, 0.1, 1)
    c.fill(arc(cx - 14, cy + 60, 14, math.pi * 0.38, 5, math.pi / 2), mouth)
    c.fill(arc(cx + 14, cy + 60, 14, math.pi * 0.38, 5, math.pi / 2), mouth)
    return c


def main():
    folder = os.path.join(ROOT, "Mikrofon")
    os.makedirs(folder, exist_ok=True)
    for name, make in (("Kartica", card), ("Mikrofon", listening), ("MikrofonPodesavanja", settings_road),
                       ("DugmeOk", ok_button), ("DugmeX", close_button)):
        make().save(os.path.join(folder, name + ".png"))
        print("wrote Mikrofon/" + name + ".png")
    share = os.path.join(ROOT, "Share")
    os.makedirs(share, exist_ok=True)
    promo().save(os.path.join(share, "Promo.png"))
    print("wrote Share/Promo.png")


if __name__ == "__main__":
    main()
