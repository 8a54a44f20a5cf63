#!/usr/bin/env python3
"""Fails when a header of engine/, core/ or mainscene/ includes a heavy header.

Nearly every source reaches those headers, so what they include is compiled
hundreds of times: the JSON library (its forward declarations are fine), the
stream and regex headers, and the C libraries behind the engine (pictures,
fonts, shaping, the store, XML, sound, the window, downloads). Sources include
those themselves. engine/core/Json.h and engine/formats/JsonFormat.h are the
JSON library's own doors, for sources that read or write documents; no other
header goes through them.
"""
import pathlib
import re
import sys

ROOTS = ("engine", "core", "mainscene")
HEAVY = re.compile(
    r"""\#\s*include\s*[<"](
      nlohmann/json\.hpp | engine/core/Json\.h | engine/formats/JsonFormat\.h
    | regex | iostream | istream | ostream | sstream | fstream | iomanip
    | png\.h | jpeglib\.h | ft2build\.h | freetype/.* | hb(-[a-z]+)?\.h | harfbuzz/.* | fribidi.*
    | sqlite3\.h | pugixml\.hpp | SDL2?/.* | SDL\.h | vorbis/.* | rubberband/.* | curl/.*
    | lz4.*\.h | pixman.* | alsa/.*
    )[>"]""",
    re.VERBOSE,
)
DOORS = {"engine/core/Json.h": "nlohmann/json.hpp", "engine/formats/JsonFormat.h": "nlohmann/json.hpp"}


def main() -> int:
    top = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    found = []
    for root in ROOTS:
        for header in sorted((top / root).rglob("*")):
            if header.suffix not in (".h", ".inc") or not header.is_file():
                continue
            name = header.relative_to(top).as_posix()
            for n, line in enumerate(header.read_text(encoding="utf-8").splitlines(), 1):
                m = HEAVY.match(line.strip())
                if m and DOORS.get(name) != m.group(1):
                    found.append(f"{name}:{n}: includes {m.group(1)}")
    for f in found:
        print(f, file=sys.stderr)
    if found:
        print("public headers include heavy headers (above): include them in the sources", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
