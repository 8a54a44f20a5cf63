#!/usr/bin/python3
"""Pictures of the consent scene: the internet gate's card and buttons, the
age screen's card, arrows and confirm button. Writes assets/Saglasnost/*.png
at 100 pixels per scene unit (the card 4.8 x 7 units, the buttons
2.4 x 0.8, the arrows 1.2 x 0.6). Needs PIL."""
import os
import sys

from PIL import Image, ImageDraw, ImageFilter
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scena"))
from izlaz import izlaz  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Saglasnost")
S = 4  # drawn larger, then scaled down for smooth edges

CREAM = (255, 246, 234, 255)
PEACH = (255, 227, 196, 255)
ORANGE = (244, 162, 89, 255)
DEEP = (224, 123, 40, 255)
GREEN = (98, 190, 120, 255)
DEEP_GREEN = (60, 150, 86, 255)
GREY = (170, 160, 150, 255)
BROWN = (90, 58, 36, 255)


def save(img, name, w, h):
    img.resize((w, h), Image.LANCZOS).save(izlaz(os.path.join(OUT, name + ".png")))


def card(name, band, paws):
    w, h = 480 * S, 700 * S
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    shadow = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    ImageDraw.Draw(shadow).rounded_rectangle((12 * S, 24 * S, w - 12 * S, h - 4 * S), 44 * S, fill=(90, 50, 20, 80))
    img.alpha_composite(shadow.filter(ImageFilter.GaussianBlur(10 * S)))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((12 * S, 12 * S, w - 12 * S, h - 16 * S), 44 * S, fill=CREAM, outline=ORANGE, width=6 * S)
    if band:
        # The question's band at the top.
        d.rounded_rectangle((30 * S, 30 * S, w - 30 * S, 150 * S), 30 * S, fill=band)
    if paws:
        # Paw prints along the lower edge, below the buttons.
        for i, x in enumerate(range(70, 440, 75)):
            y = 662 - (i % 2) * 10
            for dx, dy, r in ((0, 6, 11), (-11, -8, 5), (-3, -14, 5), (5, -14, 5), (13, -8, 5)):
                d.ellipse(((x + dx - r) * S, (y + dy - r) * S, (x + dx + r) * S, (y + dy + r) * S), fill=PEACH)
    save(img, name, 480, 700)


def button(name, fill, edge):
    w, h = 240 * S, 80 * S
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((4 * S, 8 * S, w - 4 * S, h - 2 * S), 36 * S, fill=edge)
    d.rounded_rectangle((4 * S, 2 * S, w - 4 * S, h - 10 * S), 36 * S, fill=fill)
    # A thin shine along the top, clear of the label.
    d.rounded_rectangle((30 * S, 6 * S, w - 30 * S, 12 * S), 3 * S, fill=(255, 255, 255, 60))
    save(img, name, 240, 80)


def arrow(name, up):
    w, h = 120 * S, 60 * S
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((4 * S, 4 * S, w - 4 * S, h - 4 * S), 26 * S, fill=ORANGE, outline=DEEP, width=3 * S)
    pts = [(60, 14), (88, 44), (32, 44)] if up else [(60, 46), (88, 16), (32, 16)]
    d.polygon([(x * S, y * S) for x, y in pts], fill=CREAM)
    save(img, name, 120, 60)


def wifi():
    w = 200 * S
    img = Image.new("RGBA", (w, w), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    for r in (90, 62, 34):
        d.arc(((100 - r) * S, (130 - r) * S, (100 + r) * S, (130 + r) * S), 220, 320, fill=GREY, width=14 * S)
    d.ellipse((88 * S, 118 * S, 112 * S, 142 * S), fill=GREY)
    d.line((40 * S, 40 * S, 160 * S, 170 * S), fill=DEEP, width=14 * S)
    save(img, "NemaInterneta", 200, 200)


def main():
    os.makedirs(OUT, exist_ok=True)
    card("Kartica", None, True)
    card("KarticaGodine", PEACH, False)
    button("DugmeZeleno", GREEN, DEEP_GREEN)
    button("DugmeNarandzasto", ORANGE, DEEP)
    arrow("StrelicaGore", True)
    arrow("StrelicaDole", False)
    wifi()


if __name__ == "__main__":
    main()
