#!/usr/bin/env python3
"""The cat's reaction clips: small moves of her pieces for every state of
her animator. Writes assets/Animations/Macka/<state>.json and names each
clip in the state's "clip" of assets/Animators/Macka.json, and the pose
clip of a state posed from a parameter in its "pose" (nothing else in the
controller changes: lengths, loops, transitions stay).

Each clip sets every animated channel, most at rest, so that a state that
starts always puts her back together whatever the previous one left. Rest
values come from the scene file assets/scenes/main/Macka.json. A clip lasts
its state's length; looping states end where they began."""
import json
import math
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scena"))
from izlaz import izlaz  # noqa: E402

ASSETS = os.path.join(os.path.dirname(__file__), "..", "..", "assets")
CONTROLLER = os.path.join(ASSETS, "Animators", "Macka.json")
SCENE = os.path.join(ASSETS, "scenes", "main", "Macka.json")
OUT = os.path.join(ASSETS, "Animations", "Macka")
STEP = 1 / 15

AXES = "xyz"
PROPS = {"p": ("localPosition", "position", [0, 0, 0]), "r": ("localEulerAngles", "rotation", [0, 0, 0]),
         "s": ("localScale", "scale", [1, 1, 1])}

# Channels: (path below the animated object, "p"|"r"|"s" + axis).
CHANNELS = [
    ("", "py"), ("", "rx"), ("", "ry"), ("", "rz"), ("", "sy"),
    ("Telo", "sx"), ("Telo", "sz"),
    ("Glava", "py"), ("Glava", "rx"), ("Glava", "ry"), ("Glava", "rz"),
    ("Glava/LevoUvo", "rz"), ("Glava/DesnoUvo", "rz"),
    ("Glava/LevoOko", "sy"), ("Glava/DesnoOko", "sy"), ("Glava/LevoOko", "px"), ("Glava/DesnoOko", "px"),
    ("Glava/Usta", "sy"),
    ("Rep", "rz"), ("Rep", "ry"),
    ("LevaPrednjaSapa", "py"), ("LevaPrednjaSapa", "pz"), ("LevaPrednjaSapa", "rx"),
    ("DesnaPrednjaSapa", "py"), ("DesnaPrednjaSapa", "pz"), ("DesnaPrednjaSapa", "rx"),
    ("LevaZadnjaSapa", "py"), ("LevaZadnjaSapa", "rx"),
    ("DesnaZadnjaSapa", "py"), ("DesnaZadnjaSapa", "rx"),
]


# ---- shapes of motion over time (0 outside their window) ----

def bump(t, t0, t1):
    """0 -> 1 -> 0 over [t0, t1]."""
    if t <= t0 or t >= t1:
        return 0.0
    return math.sin(math.pi * (t - t0) / (t1 - t0)) ** 2


def hold(t, t0, t1, ramp=0.25):
    """Up over `ramp` from t0, held, down over `ramp` to t1."""
    if t <= t0 or t >= t1:
        return 0.0
    up = min(1.0, (t - t0) / ramp)
    down = min(1.0, (t1 - t) / ramp)
    k = min(up, down)
    return k * k * (3 - 2 * k)


def rise(t, t0, t1):
    """0 before t0, 1 from t1 (for poses that the next state keeps)."""
    k = min(1.0, max(0.0, (t - t0) / (t1 - t0)))
    return k * k * (3 - 2 * k)


def wave(t, t0, t1, per_second, ramp=0.2):
    return math.sin(2 * math.pi * per_second * (t - t0)) * hold(t, t0, t1, ramp)


def hops(t, t0, count, each=0.45):
    return sum(bump(t, t0 + i * each, t0 + (i + 1) * each) for i in range(count))


# ---- reusable moves: each returns {channel: f(t)} ----

def M(**kw):
    return kw


def merge(*moves):
    out = {}
    for m in moves:
        for k, f in m.items():
            if k in out:
                g = out[k]
                out[k] = (lambda f, g: lambda t: f(t) + g(t))(f, g)
            else:
                out[k] = f
    return out


def ch(path, prop):
    return path + "|" + prop


def move(path, prop, f):
    return {ch(path, prop): f}


def breathe(L, times=None, depth=0.025):
    n = times or max(1, round(L / 1.6))
    f = lambda t: depth * math.sin(math.pi * n * t / L) ** 2
    return merge(move("Telo", "sx", f), move("Telo", "sz", f), move("Glava", "py", lambda t: 0.4 * f(t)))


def blink(at, eyes=("LevoOko", "DesnoOko"), length=0.22, depth=None):
    out = {}
    for e in eyes:
        rest = REST[ch("Glava/" + e, "sy")]
        d = depth if depth is not None else rest * 0.88
        out = merge(out, move("Glava/" + e, "sy", lambda t, d=d: -d * bump(t, at, at + length)))
    return out


def eyes_closed(t0, t1, ramp=0.25, amount=0.88):
    out = {}
    for e in ("LevoOko", "DesnoOko"):
        d = REST[ch("Glava/" + e, "sy")] * amount
        out = merge(out, move("Glava/" + e, "sy", lambda t, d=d: -d * hold(t, t0, t1, ramp)))
    return out


def eyes_close_for_good(t0, t1, amount=0.88):
    out = {}
    for e in ("LevoOko", "DesnoOko"):
        d = REST[ch("Glava/" + e, "sy")] * amount
        out = merge(out, move("Glava/" + e, "sy", lambda t, d=d: -d * rise(t, t0, t1)))
    return out


def look(dx, t0, t1):
    return merge(move("Glava/LevoOko", "px", lambda t: dx * hold(t, t0, t1, 0.15)),
                 move("Glava/DesnoOko", "px", lambda t: dx * hold(t, t0, t1, 0.15)))


def mouth(t0, t1, amount=1.0, ramp=0.2):
    return move("Glava/Usta", "sy", lambda t: amount * hold(t, t0, t1, ramp))


def chew(t0, t1, per_second=2.5, amount=0.6):
    return move("Glava/Usta", "sy", lambda t: amount * hold(t, t0, t1, 0.1) * (0.5 + 0.5 * math.sin(
        2 * math.pi * per_second * (t - t0) - math.pi / 2)))


def ears(t0, t1, degrees, ramp=0.2):
    """Positive: both ears fold outward (flat); negative: perk up."""
    return merge(move("Glava/LevoUvo", "rz", lambda t: degrees * hold(t, t0, t1, ramp)),
                 move("Glava/DesnoUvo", "rz", lambda t: -degrees * hold(t, t0, t1, ramp)))


def twitch(at, ear="LevoUvo", degrees=14):
    s = 1 if ear == "LevoUvo" else -1
    return move("Glava/" + ear, "rz", lambda t: s * degrees * (bump(t, at, at + 0.12) + bump(t, at + 0.14, at + 0.26)))


def tail(t0, t1, per_second=0.7, degrees=10):
    return move("Rep", "rz", lambda t: degrees * wave(t, t0, t1, per_second, 0.3))


def head(axis, f):
    return move("Glava", "r" + axis, f)


def nods(t0, count, each=0.5, degrees=14):
    return head("x", lambda t: degrees * sum(bump(t, t0 + i * each, t0 + (i + 1) * each) for i in range(count)))


def shake(t0, t1, per_second=3.0, degrees=18):
    return head("y", lambda t: degrees * wave(t, t0, t1, per_second, 0.12))


def hop(t0, count=1, height=0.12, each=0.45):
    return move("", "py", lambda t: height * hops(t, t0, count, each))


def wiggle(t0, t1, per_second=2.0, degrees=6):
    return move("", "rz", lambda t: degrees * wave(t, t0, t1, per_second, 0.2))


def paw(side, t0, t1, lift=0.12, reach=0.06, tilt=30, front=True):
    """Front paws tilt forward out of the chest (positive); hind feet lift
    their toes (negative)."""
    name = ("Leva" if side == "L" else "Desna") + ("Prednja" if front else "Zadnja") + "Sapa"
    out = merge(move(name, "py", lambda t: lift * hold(t, t0, t1)), move(name, "rx", lambda t: tilt * hold(t, t0, t1)))
    if front:
        out = merge(out, move(name, "pz", lambda t: reach * hold(t, t0, t1)))
    return out


def paw_wave(side, t0, t1):
    name = ("Leva" if side == "L" else "Desna") + "PrednjaSapa"
    return merge(paw(side, t0, t1, lift=0.2, reach=0.12, tilt=55),
                 move(name, "rx", lambda t: 12 * wave(t, t0, t1, 3.0, 0.3)))


def idle_life(L, blink_at=None, twitch_at=None):
    return merge(breathe(L), blink(blink_at if blink_at is not None else L * 0.7),
                 twitch(twitch_at if twitch_at is not None else L * 0.35), tail(0.2, L - 0.2, 0.5, 6))


# The lying pose of sleep: low, squashed, head down, eyes shut.
LIE = {"drop": -0.1, "squash": -0.22, "head": 16, "headdrop": -0.06}


def lie(f, eyes=True):
    out = merge(move("", "py", lambda t: LIE["drop"] * f(t)), move("", "sy", lambda t: LIE["squash"] * f(t)),
                head("x", lambda t: LIE["head"] * f(t)), move("Glava", "py", lambda t: LIE["headdrop"] * f(t)),
                move("Rep", "rz", lambda t: -20 * f(t)),
                move("LevaPrednjaSapa", "pz", lambda t: 0.08 * f(t)), move("DesnaPrednjaSapa", "pz", lambda t: 0.08 * f(t)))
    if eyes:
        for e in ("LevoOko", "DesnoOko"):
            d = REST[ch("Glava/" + e, "sy")] * 0.88
            out = merge(out, move("Glava/" + e, "sy", lambda t, d=d: -d * f(t)))
    return out


def clips(L):
    """The moves of each state, by name; `L` is the state's length."""
    one = lambda t: 1.0
    return {
        "Pocetak": lambda: breathe(L, 1),
        "Restart": lambda: {},
        "0 Idle": lambda: idle_life(L),
        "1 Idle Protezanje": lambda: merge(
            breathe(L, 1), move("", "sy", lambda t: 0.08 * hold(t, 0.4, 2.4, 0.6)),
            head("x", lambda t: -14 * hold(t, 0.4, 2.4, 0.6)), mouth(0.9, 2.0, 1.3, 0.35), eyes_closed(0.8, 2.2),
            paw("L", 0.5, 2.4, 0.1, 0.14, 40), paw("R", 0.5, 2.4, 0.1, 0.14, 40), tail(0.3, 3.2, 0.6, 12)),
        "3 Gladna": lambda: merge(
            breathe(L), head("z", lambda t: 12 * hold(t, 0.3, 2.6, 0.4)), mouth(0.8, 1.4, 0.5), mouth(1.8, 2.4, 0.5),
            ears(0.3, 2.6, 10), blink(2.0), tail(0.2, 2.8, 0.4, 6)),
        "4 Jako Gladna": lambda: merge(
            breathe(L), shake(0.3, 1.5, 2.5, 14), mouth(1.5, 3.0, 0.9), ears(0.2, 3.6, 22),
            paw("R", 1.6, 3.2, 0.08, 0.1, 25), look(0.0, 0, 0), tail(0.2, 3.8, 1.0, 8)),
        "6 Smorena": lambda: merge(
            breathe(L), head("x", lambda t: 10 * hold(t, 0.3, 3.2, 0.6)), head("z", lambda t: -8 * hold(t, 0.3, 3.2, 0.6)),
            eyes_closed(0.4, 3.1, 0.4, 0.45), ears(0.3, 3.2, 16), tail(0.4, 3.3, 0.35, 14)),
        "7 Gladna U Kuhinji": lambda: merge(
            breathe(L), head("x", lambda t: 16 * hold(t, 0.2, 3.2, 0.4)), look(-0.0, 0, 0), mouth(0.6, 1.2, 0.4),
            mouth(1.6, 2.2, 0.4), blink(2.6), tail(0.2, 3.3, 1.2, 8)),
        "8 Umorna": lambda: merge(
            breathe(L, 1), head("x", lambda t: 12 * hold(t, 0.3, 2.7, 0.8)), eyes_closed(0.3, 2.8, 0.8, 0.6),
            ears(0.3, 2.8, 12, 0.6), wiggle(0.3, 2.7, 0.5, 3)),
        "9 Zeva": lambda: merge(
            breathe(L, 1), head("x", lambda t: -16 * hold(t, 0.4, 2.6, 0.5)), mouth(0.5, 2.5, 1.6, 0.5),
            eyes_closed(0.5, 2.7, 0.3), ears(0.4, 2.6, 14), paw("L", 0.6, 2.4, 0.06, 0.1, 20),
            paw("R", 0.6, 2.4, 0.06, 0.1, 20), blink(3.0)),
        "10 Pishki Se": lambda: merge(
            breathe(L), wiggle(0.2, 2.8, 2.0, 4), paw("L", 0.3, 0.8, 0.06, 0, -20, False),
            paw("R", 0.9, 1.4, 0.06, 0, -20, False), paw("L", 1.5, 2.0, 0.06, 0, -20, False),
            paw("R", 2.1, 2.6, 0.06, 0, -20, False), move("Rep", "rz", lambda t: 25 * hold(t, 0.2, 2.8)), blink(1.2)),
        "11 Jako Pishki": lambda: merge(
            wiggle(0.1, 3.4, 3.0, 6), hop(0.4, 2, 0.06, 0.35), hop(2.0, 2, 0.06, 0.35), ears(0.1, 3.4, 12),
            move("Rep", "rz", lambda t: 30 * hold(t, 0.1, 3.4)), eyes_closed(1.0, 2.0, 0.15, 0.5)),
        "12 Prljavi Zubi": lambda: merge(
            breathe(L), mouth(0.4, 2.4, 0.9), head("z", lambda t: 10 * hold(t, 0.4, 2.4)), paw("R", 0.6, 2.2, 0.2, 0.1, 50),
            blink(2.6)),
        "13 Prljavi Zubi Dva": lambda: merge(
            breathe(L), mouth(0.3, 2.6, 1.0), shake(0.6, 1.8, 2.0, 10), look(0.01, 0.3, 2.6)),
        "14 Jede": lambda: merge(
            breathe(L, 1), nods(0.15, 4, 0.55, 16), chew(0.15, 2.35, 1.8, 0.55), tail(0.1, 2.4, 1.2, 10)),
        "18 Na WC Efekti": lambda: merge(
            eyes_closed(0.2, 1.8, 0.15, 0.7), wiggle(0.2, 1.8, 4.0, 5), ears(0.2, 1.8, 18), move("", "sy", lambda t: -0.05 * hold(t, 0.2, 1.8))),
        "19 Posle Nuzde": lambda: merge(
            hop(0.3, 2), ears(0.2, 1.4, -8), eyes_closed(0.3, 1.2, 0.15, 0.5), tail(0.2, 2.3, 1.5, 12), blink(1.9)),
        "20 Sapun": lambda: merge(
            wiggle(0.1, 1.9, 2.5, 8), eyes_closed(0.1, 1.9, 0.15), head("z", lambda t: 8 * wave(t, 0.1, 1.9, 2.5)),
            ears(0.1, 1.9, 12)),
        "21 Tusiranje": lambda: merge(
            wiggle(0.1, 2.9, 2.0, 5), eyes_closed(0.1, 2.9, 0.2), ears(0.1, 2.9, 30), move("", "sy", lambda t: -0.06 * hold(t, 0.1, 2.9)),
            move("Rep", "rz", lambda t: -18 * hold(t, 0.1, 2.9))),
        "22 Posle Kupanja": lambda: merge(
            move("", "ry", lambda t: 14 * wave(t, 0.2, 1.2, 6.0, 0.1)), shake(0.2, 1.2, 6.0, 16), eyes_closed(0.2, 1.2, 0.1),
            hop(1.5, 1), tail(1.3, 2.4, 1.5, 12)),
        "24 Lega": lambda: merge(lie(lambda t: rise(t, 0.2, 1.8)), mouth(0.2, 1.0, 0.9, 0.3)),
        "26 Spava": lambda: merge(lie(one), breathe(L, 2, 0.03), twitch(2.6, "DesnoUvo", 10)),
        "27 Uznemirena U Snu": lambda: merge(
            lie(lambda t: 1 - 0.75 * hold(t, 0.3, 2.3, 0.35), eyes=False), eyes_closed(-1, L + 1, 0.01, 0.88),
            move("Glava/LevoOko", "sy", lambda t: 0.88 * REST[ch("Glava/LevoOko", "sy")] * hold(t, 0.5, 2.0, 0.15)),
            move("Glava/DesnoOko", "sy", lambda t: 0.88 * REST[ch("Glava/DesnoOko", "sy")] * hold(t, 0.5, 2.0, 0.15)),
            shake(0.7, 1.6, 1.5, 14), twitch(0.4), twitch(0.5, "DesnoUvo")),
        "28 Odmorna": lambda: merge(
            move("", "sy", lambda t: 0.07 * hold(t, 0.2, 1.4, 0.4)), paw("L", 0.2, 1.4, 0.1, 0.14, 40),
            paw("R", 0.2, 1.4, 0.1, 0.14, 40), mouth(0.3, 1.2, 1.2, 0.3), eyes_closed(0.3, 1.3), hop(1.7, 2),
            tail(1.5, 2.9, 1.5, 12)),
        "29 Neispavana": lambda: merge(
            breathe(L, 1), eyes_closed(0.2, 2.8, 0.5, 0.55), head("x", lambda t: 10 * hold(t, 0.2, 2.8, 0.5)),
            mouth(0.8, 2.0, 1.3, 0.4), ears(0.2, 2.8, 16), wiggle(0.3, 2.7, 0.6, 3)),
        "30 Udarac U Glavu": lambda: merge(
            move("Glava", "py", lambda t: -0.05 * hold(t, 0.05, 1.3, 0.1)), eyes_closed(0.05, 1.4, 0.08),
            ears(0.05, 1.6, 30, 0.1), head("z", lambda t: 10 * wave(t, 0.3, 1.5, 2.5)), blink(2.0)),
        "33 Stomak": lambda: merge(
            move("Telo", "sx", lambda t: 0.06 * bump(t, 0.1, 0.7)), move("Telo", "sz", lambda t: 0.06 * bump(t, 0.1, 0.7)),
            head("x", lambda t: 14 * hold(t, 0.2, 1.6)), eyes_closed(0.5, 1.5, 0.15, 0.6),
            paw("L", 0.3, 1.6, 0.12, 0.05, 15), paw("R", 0.3, 1.6, 0.12, 0.05, 15), tail(0.2, 1.9, 1.2, 10)),
        "34 Rep": lambda: merge(
            move("Rep", "rz", lambda t: 22 * wave(t, 0.05, 1.6, 3.0, 0.1)), move("Rep", "ry", lambda t: 15 * hold(t, 0.05, 1.6)),
            head("y", lambda t: 28 * hold(t, 0.2, 1.6, 0.3)), look(0.012, 0.2, 1.6), ears(0.1, 1.6, -10)),
        "35 Leva Noga": lambda: merge(paw("L", 0.1, 1.4, 0.1, 0, -35, False), look(-0.01, 0.2, 1.5),
                                      head("x", lambda t: 12 * hold(t, 0.1, 1.5)), blink(1.6)),
        "36 Desna Noga": lambda: merge(paw("R", 0.1, 1.4, 0.1, 0, -35, False), look(0.01, 0.2, 1.5),
                                       head("x", lambda t: 12 * hold(t, 0.1, 1.5)), blink(1.6)),
        "37 Leva Ruka": lambda: merge(paw_wave("L", 0.1, 1.6), head("z", lambda t: 8 * hold(t, 0.1, 1.6)), blink(1.6)),
        "38 Desna Ruka": lambda: merge(paw_wave("R", 0.1, 1.6), head("z", lambda t: -8 * hold(t, 0.1, 1.6)), blink(1.6)),
        # Petting swaps these two before either ends (41 after 3.1 s, 42
        # after 2.67 s), so each is a little longer than its turn.
        "41 Mazenje": lambda: merge(
            breathe(L), eyes_closed(0.2, L - 0.2, 0.2), head("z", lambda t: 12 * hold(t, 0.2, L - 0.2, 0.4)),
            ears(0.2, L - 0.2, 10), tail(0.2, L - 0.2, 0.5, 14)),
        "42 Mazenje Duze": lambda: merge(
            breathe(L), eyes_closed(0.1, L - 0.1, 0.2), head("z", lambda t: 12 * math.sin(math.pi * t / L) ** 2),
            ears(0.1, L - 0.1, 12), tail(0.1, L - 0.1, 0.5, 16), move("", "rz", lambda t: 3 * wave(t, 0.1, L - 0.1, 0.7))),
        "43 Mazenje Kraj": lambda: merge(blink(0.3), hop(0.6, 1, 0.1), tail(0.4, 1.9, 1.4, 12), ears(0.5, 1.5, -8)),
        "44 Odbija": lambda: merge(
            shake(0.2, 1.6, 2.5, 22), ears(0.1, 1.8, 24), eyes_closed(0.2, 1.6, 0.15, 0.5),
            paw("R", 0.3, 1.5, 0.15, 0.14, 55), move("Rep", "rz", lambda t: 18 * wave(t, 0.1, 1.8, 2.5))),
        "45 Cetvrti Udarac": lambda: merge(
            ears(0.05, 2.8, 35, 0.1), move("", "py", lambda t: 0.08 * bump(t, 0.1, 0.5)),
            move("", "rx", lambda t: -8 * hold(t, 0.1, 2.6)), eyes_closed(0.1, 2.6, 0.1, 0.45), mouth(0.3, 1.6, 0.8, 0.1),
            move("Rep", "rz", lambda t: 30 * hold(t, 0.1, 2.6)), move("Rep", "ry", lambda t: 10 * wave(t, 0.1, 2.6, 4.0))),
        "48 DressUp Idle": lambda: merge(breathe(L), move("", "ry", lambda t: 14 * wave(t, 0.3, 2.7, 0.42, 0.5)), blink(1.5),
                                          tail(0.2, 2.8, 0.6, 8)),
        "49 Posle LevelUp": lambda: merge(hop(0.2, 2), eyes_closed(0.2, 1.1, 0.1, 0.5), tail(0.2, 2.3, 1.5, 12), mouth(0.2, 1.1, 0.6)),
        "50 Promenjen Dekor": lambda: merge(
            head("y", lambda t: 25 * wave(t, 0.2, 2.2, 0.5, 0.4)), look(0.0, 0, 0), hop(2.2, 1), ears(0.2, 2.2, -10), blink(1.2)),
        "51 Promenjen Outfit": lambda: merge(move("", "ry", lambda t: 360 * rise(t, 0.3, 1.8)), hop(2.0, 1),
                                              tail(0.2, 2.8, 1.2, 10), blink(2.6)),
        "55 LevelUp": lambda: merge(
            hop(0.3, 3, 0.16, 0.5), paw("L", 0.3, 1.8, 0.22, 0.08, 70), paw("R", 0.3, 1.8, 0.22, 0.08, 70),
            mouth(0.3, 1.8, 0.8), eyes_closed(0.3, 1.8, 0.1, 0.5), tail(0.2, 3.8, 1.6, 14), breathe(L)),
        "56 Slusa": lambda: merge(breathe(L, 3), head("z", lambda t: 12 * math.sin(math.pi * t / L) ** 2), ears(0.0, L, -8, 0.8),
                                  blink(3.6), twitch(1.4)),
        # Her mouth is posed from "OtvorenaUsta" while she talks (POSES).
        "57 Prica": lambda: merge(breathe(L, 3), head("z", lambda t: 6 * math.sin(2 * math.pi * t / L)), blink(2.2)),
        "58 Efekti Ostaju": lambda: merge(breathe(L), blink(1.0), tail(0.2, 1.8, 0.6, 6)),
        # Tipsy for a while, then the laugh that her sound gives at 3.6 s.
        "61 Smesni Napitak": lambda: merge(
            move("", "rz", lambda t: 10 * wave(t, 0.2, 2.8, 1.2)), head("z", lambda t: -14 * wave(t, 0.2, 2.8, 1.2)),
            move("Glava/LevoOko", "sy", lambda t: -0.7 * hold(t, 0.3, 2.7)), mouth(0.4, 2.6, 0.7), move("", "sy", lambda t: 0.06 * wave(t, 0.2, 2.8, 2.0)),
            eyes_closed(3.4, L - 0.1, 0.15, 0.6), mouth(3.4, L - 0.1, 1.0, 0.1), head("x", lambda t: -10 * wave(t, 3.4, L - 0.1, 4.0)),
            move("", "py", lambda t: 0.03 * wave(t, 3.4, L - 0.1, 4.0))),
        "62 Raste Stomak": lambda: merge(
            move("Telo", "sx", lambda t: 0.05 * wave(t, 0.3, 3.1, 1.2)), move("Telo", "sz", lambda t: 0.07 * hold(t, 0.3, 3.1)),
            head("x", lambda t: 20 * hold(t, 0.2, 3.2, 0.4)), look(0, 0, 0), paw("L", 0.5, 3.0, 0.12, 0.06, 15),
            paw("R", 0.5, 3.0, 0.12, 0.06, 15), blink(2.4)),
        "63 Stavlja Slusalice": lambda: merge(paw("L", 0.1, 1.4, 0.35, 0.0, 80), paw("R", 0.1, 1.4, 0.35, 0.0, 80), blink(1.2)),
        "64 Muzika Za Bebe": lambda: merge(
            move("", "rz", lambda t: 6 * wave(t, 0.2, 5.8, 0.5, 0.6)), head("z", lambda t: 10 * wave(t, 0.2, 5.8, 0.5, 0.6)),
            eyes_closed(0.3, 5.7, 0.4), tail(0.2, 5.8, 0.5, 14), breathe(L)),
        "65 Skida Slusalice": lambda: merge(paw("L", 0.1, 1.4, 0.35, 0.0, 80), paw("R", 0.1, 1.4, 0.35, 0.0, 80), blink(1.3)),
        # She squats for the whole first part (the toilet routine starts the
        # second 6.3 s in) and the second part rises from the squat.
        "66 WC Prvi Deo": lambda: merge(
            move("", "sy", lambda t: -0.07 * rise(t, 0.2, 0.7)), eyes_closed(0.3, L - 0.3, 0.3, 0.75), ears(0.2, L - 0.2, 14),
            move("", "rz", lambda t: 2.5 * wave(t, 0.2, 2.8, 5.0)), move("", "rz", lambda t: 2.0 * wave(t, 3.8, L - 0.4, 3.0)),
            blink(3.3), twitch(5.0)),
        "67 WC Drugi Deo": lambda: merge(
            move("", "sy", lambda t: -0.07 * (1 - rise(t, 0.8, 1.4))), eyes_closed(0.0, 1.4, 0.01, 0.75), hop(1.6, 1, 0.08),
            ears(1.4, 2.8, -10), tail(1.4, 2.9, 1.4, 12), blink(2.6)),
        "69 Pranje Zuba Idle": lambda: merge(breathe(L), mouth(0.3, 2.7, 0.8), blink(1.8)),
        "70 Pranje Zuba Prljavi": lambda: merge(mouth(0.2, 2.3, 1.0), head("z", lambda t: 8 * wave(t, 0.2, 2.3, 0.8)), ears(0.2, 2.3, 10)),
        "71 Cetkica Usta": lambda: merge(mouth(0.05, 1.45, 1.3, 0.15), eyes_closed(0.2, 1.3, 0.15, 0.4)),
        "72 Pocinje Pranje": lambda: merge(mouth(0.1, 1.45, 1.1, 0.25), look(0.0, 0, 0), blink(0.9)),
        "73 Oprani Zubi": lambda: merge(hop(0.3, 2), mouth(0.2, 1.4, 0.5), eyes_closed(0.3, 1.3, 0.1, 0.5), tail(0.2, 2.3, 1.5, 12)),
        "74 Namig": lambda: merge(blink(0.4, ("LevoOko",), 0.9), head("z", lambda t: 10 * hold(t, 0.2, 1.5)), breathe(L)),
        "75 Cetkica Desno Oko": lambda: merge(look(0.014, 0.1, 1.4), head("y", lambda t: 10 * hold(t, 0.1, 1.4))),
        "76 Cetkica Levo Oko": lambda: merge(look(-0.014, 0.1, 1.4), head("y", lambda t: -10 * hold(t, 0.1, 1.4))),
        "77 Oblizivanje": lambda: merge(
            mouth(0.3, 2.5, 0.7), head("z", lambda t: 10 * wave(t, 0.3, 2.5, 1.2)), eyes_closed(0.4, 2.4, 0.2, 0.55),
            tail(0.2, 2.8, 1.0, 10)),
        "46 Menja Stajling pocetak": lambda: merge(move("", "ry", lambda t: 180 * rise(t, 0.1, 1.4))),
        "46 Menja Stajling kraj": lambda: merge(move("", "ry", lambda t: 180 + 180 * rise(t, 0.0, 0.9))),
        "200 Prati Prst Levo": lambda: merge(head("y", lambda t: 20.0), look(0.012, -1, 9), ears(-1, 9, -8), breathe(L, 1, 0.015)),
        "300 Prati Prst Desno": lambda: merge(head("y", lambda t: -20.0), look(-0.012, -1, 9), ears(-1, 9, -8), breathe(L, 1, 0.015)),
        "400 Prati Prst": lambda: merge(head("x", lambda t: -6.0), ears(-1, 9, -8), breathe(L, 1, 0.015)),
        "500 Gleda Hranu": lambda: merge(head("x", lambda t: 14.0), mouth(-1, 9, 0.3), breathe(L, 1, 0.015)),
    }


# States posed from a float parameter over their clip: the parameter's value
# is the time into the pose clip (0 to 1 here), whose channels win.
POSES = {
    "57 Prica": ("OtvorenaUsta", {ch("Glava/Usta", "sy"): lambda t: 0.9 * t}),
}


def rest_values():
    scene = json.load(open(SCENE))

    def find(o, name):
        return next(c for c in o.get("children", []) if c.get("name") == name)

    avatar = scene
    for name in ("PozicijaModela", "RotacijaModela", "VelicinaModela", "Avatar"):
        avatar = find(avatar, name)
    rest = {}
    for path, prop in CHANNELS:
        obj = avatar
        for name in filter(None, path.split("/")):
            obj = find(obj, name)
        _, field, default = PROPS[prop[0]]
        rest[ch(path, prop)] = obj.get(field, default)[AXES.index(prop[1])]
    return rest


REST = {}


def keys(f, rest, length):
    n = max(1, round(length / STEP))
    pts = [(length * i / n, rest + f(length * i / n)) for i in range(n + 1)]
    out = [pts[0]]
    for i in range(1, len(pts) - 1):
        (t0, v0), (t1, v1), (t2, v2) = out[-1], pts[i], pts[i + 1]
        if abs(v0 + (v2 - v0) * (t1 - t0) / (t2 - t0) - v1) > 1e-3:
            out.append(pts[i])
    out.append(pts[-1])
    if all(abs(v - rest) < 1e-6 for _, v in out):
        return [[0, round(rest, 5)]]
    return [[round(t, 4), round(v, 5)] for t, v in out]


def file_name(state):
    return state.replace(" ", "")


def main():
    REST.update(rest_values())
    controller = json.load(open(CONTROLLER))
    os.makedirs(OUT, exist_ok=True)
    for state in controller["states"]:
        length = state["length"]
        make = clips(length).get(state["name"])
        if make is None:
            print("no clip for", state["name"], file=sys.stderr)
            return 1
        moves = make()
        unknown = set(moves) - {ch(p, q) for p, q in CHANNELS}
        if unknown:
            print(state["name"], "moves channels the clips do not reset:", sorted(unknown), file=sys.stderr)
            return 1
        curves = []
        for path, prop in CHANNELS:
            f = moves.get(ch(path, prop), lambda t: 0.0)
            curves.append({"path": path, "property": PROPS[prop[0]][0] + "." + prop[1],
                           "keys": keys(f, REST[ch(path, prop)], length)})
        clip = {"name": state["name"], "length": length, "wrapMode": "Loop" if state.get("loop") else "Once",
                "curves": curves}
        name = file_name(state["name"])
        with open(izlaz(os.path.join(OUT, name + ".json")), "w") as f:
            json.dump(clip, f, separators=(",", ":"))
        state["clip"] = "Animations/Macka/" + name
        if state["name"] in POSES:
            parameter, moves = POSES[state["name"]]
            curves = [{"path": path, "property": PROPS[prop[0]][0] + "." + prop[1],
                       "keys": keys(moves[ch(path, prop)], REST[ch(path, prop)], 1.0)}
                      for path, prop in CHANNELS if ch(path, prop) in moves]
            pose = {"name": state["name"] + " " + parameter, "length": 1.0, "wrapMode": "Once", "curves": curves}
            with open(izlaz(os.path.join(OUT, name + parameter + ".json")), "w") as f:
                json.dump(pose, f, separators=(",", ":"))
            state["pose"] = {"clip": "Animations/Macka/" + name + parameter, "parameter": parameter}
    with open(izlaz(CONTROLLER), "w") as f:
        json.dump(controller, f, indent=1, ensure_ascii=False)
        f.write("\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
