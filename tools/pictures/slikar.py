"""The painter the interface-picture generators share: a picture drawn four
times larger with Pillow and scaled down on save, so edges are smooth."""
import os
import sys

from PIL import Image, ImageDraw
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scena"))
from izlaz import izlaz  # noqa: E402

SS = 4
INK = (60, 52, 70, 255)


class Pic:
    def __init__(self, root, w, h, bg=(0, 0, 0, 0)):
        self.root = root
        self.w, self.h = w, h
        self.img = Image.new("RGBA", (w * SS, h * SS), bg)
        self.d = ImageDraw.Draw(self.img)

    def _b(self, box):
        return [int(v * SS) for v in box]

    def rect(self, box, fill, r=0, ink=INK, width=3):
        self.d.rounded_rectangle(self._b(box), radius=r * SS, fill=fill, outline=ink, width=int(width * SS) if ink else 0)

    def ell(self, box, fill, ink=INK, width=3):
        self.d.ellipse(self._b(box), fill=fill, outline=ink, width=int(width * SS) if ink else 0)

    def poly(self, pts, fill, ink=INK, width=3):
        p = [(x * SS, y * SS) for x, y in pts]
        self.d.polygon(p, fill=fill)
        if ink:
            self.d.line(p + [p[0]], fill=ink, width=int(width * SS), joint="curve")

    def line(self, pts, colour, width):
        self.d.line([(x * SS, y * SS) for x, y in pts], fill=colour, width=int(width * SS), joint="curve")

    def arc(self, box, a0, a1, colour, width):
        self.d.arc(self._b(box), a0, a1, fill=colour, width=int(width * SS))

    def save(self, name):
        os.makedirs(self.root, exist_ok=True)
        self.img.resize((self.w, self.h), Image.LANCZOS).save(izlaz(os.path.join(self.root, name + ".png")), optimize=True)
