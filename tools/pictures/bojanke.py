#!/usr/bin/python3
"""The colouring pages: ten pictures of black line art on white, 512 x 512,
under assets/ResourcesColoring/SmallImages/0..9.png, and the blank second
layer assets/ResourcesColoring/testPraznaSmall.png.

Thick strokes are drawn at twice the size and scaled down, so their edges
are grey as a scan's would be (the game's first opening turns those black);
the one-pixel strokes are drawn last without smoothing. The middle of each
picture lies inside an area; on picture 0 (the cat) that area is closed in
part by a one-pixel diagonal whose pixels touch only at their corners."""
import math
import os
import sys

from PIL import Image, ImageDraw
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scena"))
from izlaz import izlaz  # noqa: E402

S = 512
K = 2  # supersampling of the thick strokes
DEBELO = 7 * K
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "ResourcesColoring")


class Stranica:
    def __init__(self):
        self.big = Image.new("L", (S * K, S * K), 255)
        self.d = ImageDraw.Draw(self.big)
        self.tanke = []  # one-pixel strokes, drawn after the scale-down

    def p(self, pts):
        return [(x * K, y * K) for x, y in pts]

    def linija(self, *pts, w=DEBELO):
        self.d.line(self.p(pts), fill=0, width=w, joint="curve")

    def elipsa(self, cx, cy, rx, ry, w=DEBELO):
        self.d.ellipse([(cx - rx) * K, (cy - ry) * K, (cx + rx) * K, (cy + ry) * K], outline=0, width=w)

    def krug(self, cx, cy, r, w=DEBELO):
        self.elipsa(cx, cy, r, r, w)

    def mnogougao(self, pts, w=DEBELO):
        self.linija(*(list(pts) + [pts[0]]), w=w)

    def tanka(self, *pts):
        self.tanke.append(pts)

    def slika(self):
        img = self.big.resize((S, S), Image.LANCZOS).convert("RGBA")
        d = ImageDraw.Draw(img)
        for pts in self.tanke:
            d.line(pts, fill=(0, 0, 0, 255), width=1)
        return img


def okvir(s):
    s.mnogougao([(12, 12), (500, 12), (500, 500), (12, 500)], w=5 * K)


def macka(s):  # 0: the cat
    okvir(s)
    s.elipsa(256, 300, 150, 130)           # body
    s.krug(256, 150, 80)                   # head
    s.mnogougao([(190, 110), (200, 40), (235, 80)])   # ears
    s.mnogougao([(322, 110), (312, 40), (277, 80)])
    s.krug(226, 140, 12)
    s.krug(286, 140, 12)
    s.mnogougao([(248, 168), (264, 168), (256, 178)])
    for dy in (-6, 4):
        s.tanka((200, 172), (150, 172 + dy))
        s.tanka((312, 172), (362, 172 + dy))
    s.linija((400, 360), (470, 300), (460, 220))   # tail
    # the belly patch, closed on its left by a one-pixel diagonal
    s.linija((256, 210), (330, 260), (330, 330), (256, 360), w=5 * K)
    s.tanka((256, 210), (206, 260))
    s.tanka((206, 260), (206, 330))
    s.tanka((206, 330), (256, 360))
    for x in (170, 300):
        s.elipsa(x + 20, 420, 40, 22)     # paws


def kuca(s):  # 1: a house
    okvir(s)
    s.mnogougao([(110, 220), (400, 220), (400, 440), (110, 440)])
    s.mnogougao([(90, 225), (256, 90), (420, 225)])
    s.mnogougao([(210, 310), (290, 310), (290, 440), (210, 440)])   # door (around the middle)
    s.krug(270, 380, 6, w=3 * K)
    for x in (135, 325):
        s.mnogougao([(x, 260), (x + 50, 260), (x + 50, 310), (x, 310)])
        s.tanka((x + 25, 260), (x + 25, 310))
        s.tanka((x, 285), (x + 50, 285))
    s.mnogougao([(330, 150), (370, 150), (370, 100), (330, 100)])   # chimney
    s.krug(420, 70, 35)                                              # sun
    s.linija((12, 470), (500, 470), w=4 * K)


def cvece(s):  # 2: flowers
    okvir(s)
    for cx, cy, r in ((256, 230, 40), (130, 300, 30), (385, 290, 32)):
        s.krug(cx, cy, r)
        for k in range(8):
            a = k * math.pi / 4
            s.elipsa(cx + math.cos(a) * r * 1.9, cy + math.sin(a) * r * 1.9, r * 0.8, r * 0.8)
        s.linija((cx, cy + r * 2.8), (cx, 470))
    s.elipsa(210, 400, 35, 14)
    s.elipsa(300, 420, 35, 14)
    s.linija((12, 470), (500, 470))


def riba(s):  # 3: a fish
    okvir(s)
    s.elipsa(240, 256, 150, 90)
    s.mnogougao([(385, 256), (470, 190), (470, 320)])
    s.krug(150, 235, 14)
    s.linija((200, 170), (200, 340))
    for k in range(4):
        s.tanka((260 + 25 * k, 200), (260 + 25 * k, 310))
    for x, y, r in ((100, 90, 18), (140, 60, 12), (420, 420, 20)):
        s.krug(x, y, r, w=3 * K)


def sunce(s):  # 4: sun and cloud
    okvir(s)
    s.krug(256, 256, 90)
    for k in range(12):
        a = k * math.pi / 6
        s.linija((256 + math.cos(a) * 110, 256 + math.sin(a) * 110),
                 (256 + math.cos(a) * 170, 256 + math.sin(a) * 170))
    for cx in (110, 160, 210):
        s.krug(cx, 430, 35)
    s.krug(390, 90, 40)
    s.krug(440, 100, 30)


def drvo(s):  # 5: a tree
    okvir(s)
    s.mnogougao([(230, 300), (282, 300), (290, 470), (222, 470)])
    for cx, cy, r in ((256, 200, 110), (170, 250, 60), (342, 250, 60)):
        s.krug(cx, cy, r)
    for x, y in ((220, 170), (300, 150), (260, 240)):
        s.krug(x, y, 14, w=3 * K)
    s.linija((12, 470), (500, 470))


def leptir(s):  # 6: a butterfly
    okvir(s)
    s.elipsa(256, 256, 22, 110)
    s.elipsa(160, 190, 90, 70)
    s.elipsa(352, 190, 90, 70)
    s.elipsa(175, 330, 70, 55)
    s.elipsa(337, 330, 70, 55)
    s.tanka((250, 150), (210, 80))
    s.tanka((262, 150), (302, 80))
    for x in (150, 362):
        s.krug(x, 190, 25, w=3 * K)


def auto(s):  # 7: a car
    okvir(s)
    s.mnogougao([(60, 330), (450, 330), (450, 250), (360, 250), (320, 170), (170, 170), (130, 250), (60, 250)])
    s.mnogougao([(180, 190), (245, 190), (245, 250), (150, 250)])
    s.mnogougao([(265, 190), (310, 190), (340, 250), (265, 250)])
    for x in (140, 370):
        s.krug(x, 340, 45)
        s.krug(x, 340, 15)
    s.linija((12, 390), (500, 390))


def balon(s):  # 8: a balloon
    okvir(s)
    s.elipsa(256, 210, 130, 160)
    s.tanka((200, 60), (180, 360))
    s.tanka((312, 60), (332, 360))
    s.mnogougao([(215, 420), (297, 420), (290, 475), (222, 475)])
    s.linija((200, 365), (222, 420), w=3 * K)
    s.linija((312, 365), (290, 420), w=3 * K)


def brod(s):  # 9: a boat
    okvir(s)
    s.mnogougao([(80, 340), (430, 340), (380, 420), (130, 420)])
    s.linija((180, 340), (180, 80))
    s.mnogougao([(190, 100), (190, 320), (420, 320)])
    s.mnogougao([(170, 120), (170, 320), (60, 320)])
    for x in range(40, 480, 60):
        s.linija((x, 450), (x + 30, 440), (x + 60, 450), w=3 * K)


def main():
    os.makedirs(os.path.join(OUT, "SmallImages"), exist_ok=True)
    for n, f in enumerate((macka, kuca, cvece, riba, sunce, drvo, leptir, auto, balon, brod)):
        s = Stranica()
        f(s)
        img = s.slika()
        r, g, b, _ = img.getpixel((256, 256))
        if (r + g + b) / 3 <= 0.85 * 255:
            sys.exit(f"picture {n}: its middle is on a line")
        img.save(izlaz(os.path.join(OUT, "SmallImages", f"{n}.png")))
    Image.new("RGBA", (S, S), (0, 0, 0, 0)).save(izlaz(os.path.join(OUT, "testPraznaSmall.png")))


if __name__ == "__main__":
    main()
