#!/usr/bin/env python3
"""Writes the localisation documents assets/Lokalizacija/<Folder>/<Language>.xml
from the text tables tools/texts/<Folder>.txt, or checks the tables (--check).

Table form (UTF-8, one block per text):

    # a comment line
    @213 sister-game install dialog: what unlocks the item
    en Install [APP NAME] to unlock this!
    fr Installe [APP NAME] pour le débloquer !
    de@0.8 Installiere [APP NAME], um das freizuschalten!

"@N note" opens text N; each following line is a language code, an optional
"@scale", a blank and the text ("\\n" is a line break).  Indices not listed
become empty elements, so that child n of every document is text n.
"""
import argparse
import os
import re
import sys
from xml.sax.saxutils import escape
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scena"))
from izlaz import izlaz  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
OUT = os.path.join(ROOT, "assets", "Lokalizacija")

# Code in the tables -> the language name the game stores under "jezik".
# The order is the game's language list.
LANGUAGES = [
    ("en", "Engleski"), ("fr", "Francuski"), ("es", "Spanski"), ("ru", "Ruski"),
    ("pt", "Portugalski"), ("de", "Nemacki"), ("ar", "Arapski"), ("nl", "Holandski"),
    ("tr", "Turski"), ("da", "Danski"), ("it", "Italijanski"), ("vi", "Vijetnamski"),
    ("ms", "Malezijski"), ("id", "Indonezanski"), ("th", "Tajlandski"), ("pl", "Poljski"),
    ("sr", "Srpski"), ("hr", "Hrvatski"), ("zh", "Kineski"), ("no", "Norveski"),
    ("sv", "Svedski"), ("ja", "Japanski"), ("cs", "Ceski"), ("ko", "Koreanski"),
    ("hu", "Madjarski"), ("ro", "Rumunski"), ("fi", "Finski"),
]
CODES = [c for c, _ in LANGUAGES]
# The consent scene's documents: one per system language code it knows,
# written as assets/GdprLocalizations/<code>.xml.
GDPR_FOLDER = "GdprLocalizations"
GDPR_CODES = ["en", "ar", "ja", "ko", "sr", "zh", "da", "de", "es", "fr", "pt", "it", "ru",
              "tr", "vi", "nb", "sv", "nl"]
FOLDERS = ["Notifikacije", "Interfejs", "Misije", "Items", "ImenaItema",
           "MiniIgrice", "StickersCollection", "RiziDadad"]

PLACEHOLDER = re.compile(r"\[[^\]\n]+\]|\{[^}\n]+\}")
NUMBER = re.compile(r"\d+")


class Text:
    def __init__(self, index, note, line):
        self.index, self.note, self.line = index, note, line
        self.by_lang = {}  # code -> (scale or None, text)


def parse_table(path):
    texts, current, errors = {}, None, []
    with open(path, encoding="utf-8") as f:
        for n, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            where = f"{os.path.basename(path)}:{n}"
            if line.startswith("@"):
                head, _, note = line[1:].partition(" ")
                if not head.isdigit():
                    errors.append(f"{where}: bad index '{head}'")
                    current = None
                    continue
                index = int(head)
                if index in texts:
                    errors.append(f"{where}: text {index} listed twice")
                current = texts[index] = Text(index, note.strip(), n)
                continue
            if current is None:
                errors.append(f"{where}: text line outside a block")
                continue
            key, _, body = line.partition(" ")
            code, _, scale = key.partition("@")
            if code not in CODES and code not in GDPR_CODES:
                errors.append(f"{where}: unknown language '{code}'")
                continue
            if scale:
                try:
                    float(scale)
                except ValueError:
                    errors.append(f"{where}: scale '{scale}' is not a number")
                    continue
            if code in current.by_lang:
                errors.append(f"{where}: {code} given twice for text {current.index}")
            current.by_lang[code] = (scale or None, body.replace("\\n", "\n").strip())
    return texts, errors


def placeholder_errors(folder, t):
    errors = []
    codes = GDPR_CODES if folder == GDPR_FOLDER else CODES
    scale_en, english = t.by_lang["en"]
    wanted = PLACEHOLDER.findall(english)
    numbers = sorted(NUMBER.findall(english))
    for code in codes[1:]:
        if code not in t.by_lang:
            continue
        text = t.by_lang[code][1]
        where = f"{folder} {t.index} {code}"
        for p in set(wanted):
            if code == "ar" and folder != GDPR_FOLDER:
                # Arabic texts carry the bare word: the game searches it
                # without brackets, since the brackets flip in right-to-left text.
                if p in text or text.count(p[1:-1]) < wanted.count(p):
                    errors.append(f"{where}: wants bare '{p[1:-1]}'")
            elif text.count(p) != wanted.count(p):
                errors.append(f"{where}: wants '{p}' {wanted.count(p)} time(s)")
        if code != "ar" or folder == GDPR_FOLDER:
            extra = set(PLACEHOLDER.findall(text)) - set(wanted)
            if extra:
                errors.append(f"{where}: unknown placeholder(s) {sorted(extra)}")
        if sorted(NUMBER.findall(text)) != numbers:
            errors.append(f"{where}: numbers {sorted(NUMBER.findall(text))} differ from English {numbers}")
    return errors


def check(folder, texts):
    errors = []
    for i in sorted(texts):
        t = texts[i]
        if "en" not in t.by_lang or not t.by_lang["en"][1]:
            errors.append(f"{folder} {i}: no English text")
            continue
        codes = GDPR_CODES if folder == GDPR_FOLDER else CODES
        missing = [c for c in codes if c not in t.by_lang or not t.by_lang[c][1]]
        if missing:
            errors.append(f"{folder} {i}: missing {' '.join(missing)}")
        errors += placeholder_errors(folder, t)
    return errors


def document(texts, code):
    count = max(texts) + 1 if texts else 0
    lines = ["<texts>"]
    for i in range(count):
        scale, body = None, ""
        if i in texts and code in texts[i].by_lang:
            scale, body = texts[i].by_lang[code]
        if scale is None and i in texts and "en" in texts[i].by_lang:
            scale = texts[i].by_lang["en"][0]
        # Every element carries its scale as its first attribute; some
        # loaders read it for every text they fill.
        lines.append(f'<t s="{scale or "1"}">{escape(body)}</t>')
    lines.append("</texts>")
    return "\n".join(lines) + "\n"


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true", help="verify the tables, write nothing")
    ap.add_argument("folders", nargs="*", default=FOLDERS + [GDPR_FOLDER])
    args = ap.parse_args()
    failed = False
    for folder in args.folders:
        path = os.path.join(HERE, folder + ".txt")
        if not os.path.exists(path):
            print(f"{folder}: no table {path}", file=sys.stderr)
            failed = True
            continue
        texts, errors = parse_table(path)
        errors += check(folder, texts)
        for e in errors:
            print(e, file=sys.stderr)
        if errors:
            failed = True
            continue
        if args.check:
            print(f"{folder}: {len(texts)} texts, highest index {max(texts)}, ok")
            continue
        if folder == GDPR_FOLDER:
            out = os.path.join(ROOT, "assets", GDPR_FOLDER)
            os.makedirs(out, exist_ok=True)
            for code in GDPR_CODES:
                with open(izlaz(os.path.join(out, code + ".xml")), "w", encoding="utf-8") as f:
                    f.write(document(texts, code))
            print(f"{folder}: wrote {len(GDPR_CODES)} documents, {len(texts)} texts")
            continue
        os.makedirs(os.path.join(OUT, folder), exist_ok=True)
        for code, name in LANGUAGES:
            with open(izlaz(os.path.join(OUT, folder, name + ".xml")), "w", encoding="utf-8") as f:
                f.write(document(texts, code))
        print(f"{folder}: wrote {len(LANGUAGES)} documents, {len(texts)} texts, highest index {max(texts)}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
