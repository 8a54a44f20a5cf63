"""What the scene generators share: the records of a scene file (an object,
a template included by path, a component) and the one form every scene file
is written in (JSON, one space a level, UTF-8 as it is, a closing newline).

    o("Naslov", position=[0, 1, 0], components=[c("TextMesh", text="Hi")])

Fields keep the order they are given in, which is the order in the file."""
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from izlaz import CHECKOUT, izlaz  # noqa: E402

ASSETS = os.path.join(CHECKOUT, "assets")
# Paths the scenes' fields name again and again.
HUD = "Kamere/HudCamera"
NAV = "KontrolaProtoka"
MACKA = "Sobe3D/TrideSve/Macka/PozicijaModela/RotacijaModela/VelicinaModela"


def o(name, /, **fields):
    """An object."""
    return {"name": name, **fields}


def t(template, /, **fields):
    """A template's objects, included by path, with what the including scene sets on its root."""
    return {"template": template, **fields}


def c(kind, /, **fields):
    """A component: its class, then its fields."""
    return {"type": kind, **fields}


def scene_name(index):
    """The name of the scene of this build index, from the build's scene list."""
    with open(os.path.join(ASSETS, "scenes", "build.json"), encoding="utf-8") as f:
        return json.load(f)["scenes"][index]


def write(path, doc):
    """Writes a scene file; path is under assets/ ("scenes/main/Kamere.json")."""
    with open(izlaz(os.path.join(ASSETS, path)), "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


def write_scene(index, objects):
    """Writes the scene of this build index: its objects under the name the scene list gives it."""
    name = scene_name(index)
    write(f"scenes/{name}.json", {"name": name, "objects": objects})


def brojevi(kind):
    """The numbers core/Ekrani.inc gives: kind is DIJALOG, EKRAN or SOBA; name -> number."""
    with open(os.path.join(CHECKOUT, "core", "Ekrani.inc"), encoding="utf-8") as f:
        return {m[0]: int(m[1]) for m in re.findall(r"^" + kind + r"\((\w+), (\d+)\)$", f.read(), re.M)}


def po_brojevima(kind, paths):
    """The list whose place N holds the object of number N (None where no object has one): paths maps
    the table's names (core/Ekrani.inc) to object paths; the two names of one number name one object."""
    table = brojevi(kind)
    unknown = sorted(set(paths) - set(table))
    if unknown:
        raise KeyError(f"core/Ekrani.inc has no {kind} named " + ", ".join(unknown))
    out = [None] * (max(table.values()) + 1)
    for name, path in paths.items():
        n = table[name]
        if out[n] not in (None, path):
            raise ValueError(f"{kind} {n}: both {out[n]} and {path}")
        out[n] = path
    return out


def video_dugme(hud, pos, **fields):
    """A room's rewarded-video button (the wheel of fortune's spin) under the room interface `hud`;
    fields go to its DugmeZaVideoReklame (the buttons it moves aside from, the margin)."""
    return o("DugmeZaVideoReklame", position=pos,
        components=[c("DugmeZaVideoReklame", HudCamera=HUD, kontrolaProtoka=NAV,
                      dugmeZaVideo=f"{hud}/DugmeZaVideoReklame/SpinTheWheelDugme", **fields)],
        children=[o("SpinTheWheelDugme", position=[0, 0, 0],
            components=[c("BoxCollider", size=[1.0, 1.12, 0.2]), c("Animator", controller="Animators/Button"),
                c("MeshFilter", mesh={"shape": "quad", "size": [1.0, 1.12]}),
                c("MeshRenderer", material={"shader": "Unlit/Transparent", "mainTexture": "Sprites/Dnevna/Video"},
                  sortingOrder=4)],
            children=[o("Tekst", position=[0, -0.4, -0.05],
                components=[c("TextMesh", text="", characterSize=0.13, anchor=4, alignment=1,
                              color=[0.31, 0.19, 0.17, 1], sortingOrder=6, maxWidth=0.9, maxHeight=0.27)])])])


def kvad(size, texture, order, color=None):
    """A flat picture: the quad mesh of `size` and its transparent material, drawn at `order`."""
    material = {"shader": "Unlit/Transparent", "mainTexture": texture}
    if color is not None:
        material["color"] = color
    return [c("MeshFilter", mesh={"shape": "quad", "size": size}), c("MeshRenderer", material=material,
                                                                         sortingOrder=order)]


def model(mesh, material):
    """A mesh from assets/Meshes drawn with a material from assets/Materials."""
    return [c("MeshFilter", mesh=mesh), c("MeshRenderer", material=material)]
