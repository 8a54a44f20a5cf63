#!/usr/bin/env python3
"""Fails when a fact the game keeps in one table is written out elsewhere.

The preference keys are core/PrefsKljucevi.inc (the C++ names them
Kljuc::key); the food categories are care/HranaKategorije.inc, which the
C++ and the kitchen's generators read. No game source, bench, launcher or
generator writes a category's name or its objects' word as a quoted text
of its own, and no C++ source of the game a key's text, nor calls
PlayerPrefs with a literal key. A routine's label or a driver field that
happens to share a key's text is no key, nor is a scene field that a
generator names.
"""
import pathlib
import re
import sys

GAME = ("core", "mainscene", "care", "decor", "beauty", "progression", "minigames", "stickers",
        "creative", "services", "startup", "bench", "app")
KLJUCEVI = "core/PrefsKljucevi.inc"
HRANA = "care/HranaKategorije.inc"
NIJE_KLJUC = re.compile(r"(StartCoroutine|StopCoroutine|\.Static)\(\s*$")
LITERAL_KLJUC = re.compile(r"PlayerPrefsX?::\w+\(\s*\"")


def kljucevi(root):
    tekst = (root / KLJUCEVI).read_text(encoding="utf-8")
    imena = re.findall(r"^(?:KLJUC|PORODICA|PORODICA_POSLE)\(\w+, (\w+),", tekst, re.M)
    imena += [t for t in re.findall(r"^(?:KLJUC_TEKST|PORODICA_TEKST)\(\w+, \w+, \"([^\"]*)\"", tekst, re.M) if t]
    return imena


def kategorije(root):
    redovi = re.findall(r"^HRANA_KATEGORIJA\((\w+), (\w+), \d+\)$", (root / HRANA).read_text(encoding="utf-8"), re.M)
    tekstovi = set()
    for ime, rec in redovi:
        tekstovi |= {ime, rec, "Hrana" + rec, ime + "Dugme", "hrana" + ime, "kolicinaNamirnica" + ime}
    return sorted(tekstovi)


def izvori(root):
    for folder in GAME:
        for p in sorted((root / folder).rglob("*")):
            if p.suffix in (".cpp", ".h", ".inc"):
                yield p
    for p in sorted((root / "tools").rglob("*.py")):
        yield p


def main() -> int:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    tabele = {root / KLJUCEVI, root / HRANA, pathlib.Path(__file__).resolve()}
    trazi = [(t, "preference key") for t in kljucevi(root)] + [(t, "food category") for t in kategorije(root)]
    if len(trazi) < 100:
        print(f"check_tables: only {len(trazi)} facts read from the tables", file=sys.stderr)
        return 1
    def obrazac(tekstovi):
        return re.compile(r"[\"'](" + "|".join(re.escape(t) for t in tekstovi) + r")[\"']")

    cpp = obrazac(t for t, _ in trazi)
    py = obrazac(t for t, v in trazi if v == "food category")
    vrsta = dict(trazi)
    greske = []
    for p in izvori(root):
        if p in tabele:
            continue
        tekst = p.read_text(encoding="utf-8", errors="replace")
        ime = p.relative_to(root)
        for m in (py if p.suffix == ".py" else cpp).finditer(tekst):
            linija = tekst.count("\n", 0, m.start()) + 1
            pocetak = tekst.rfind("\n", 0, m.start()) + 1
            if NIJE_KLJUC.search(tekst[pocetak:m.start()]):
                continue
            greske.append(f"{ime}:{linija}: {vrsta[m.group(1)]} {m.group(0)} is written outside its table")
        if p.suffix != ".py":
            for m in LITERAL_KLJUC.finditer(tekst):
                if ime.as_posix().startswith("core/PlayerPrefs"):
                    continue
                linija = tekst.count("\n", 0, m.start()) + 1
                greske.append(f"{ime}:{linija}: PlayerPrefs with a literal key; name it in {KLJUCEVI}")
    for g in greske:
        print(g, file=sys.stderr)
    return 1 if greske else 0


if __name__ == "__main__":
    sys.exit(main())
