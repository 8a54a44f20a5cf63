#!/usr/bin/env python3
"""clang-tidy's checks (.clang-tidy) on the game's sources, one process per core.

    tidy.py BUILD_DIR FOLDER...

Each source is checked as it compiles on its own: a precompiled header the
build gives it is left out, so a source that leans on what the header brings
is found. A source found clean is remembered under the user's cache folder
($XDG_CACHE_HOME/purrnova/tidy) by a hash of what clang-tidy would read: its
version, .clang-tidy, the flags and the source as the preprocessor gives it,
with the checkout's own folder taken out so that every clone shares the
entries. A source whose hash is known is not checked again; one with
findings always is. Exits 1 when any source has findings.
"""
import concurrent.futures
import hashlib
import json
import os
import pathlib
import re
import shlex
import subprocess
import sys

# What the build adds for a precompiled header (gcc's and clang's forms).
PCH_FLAG = re.compile(r"cmake_pch\.hxx(\.pch|\.gch)?$")
SUMMARY = re.compile(r"^\d+ (warnings?|errors?)( and \d+ errors?)? generated\.$")


def own_args(command: str) -> list[str]:
    """The compile's arguments without the launcher and the precompiled header."""
    args = shlex.split(command)
    while args and (os.path.basename(args[0]) in ("ccache", "env") or "=" in args[0]):
        args = args[1:]
    out: list[str] = []
    skip = 0
    for i, a in enumerate(args):
        if skip:
            skip -= 1
            continue
        if a in ("-include", "-include-pch") and i + 1 < len(args) and PCH_FLAG.search(args[i + 1]):
            skip = 1
            continue
        if a == "-Xclang" and i + 1 < len(args) and args[i + 1] in ("-include", "-include-pch"):
            skip = 3 if i + 3 < len(args) and args[i + 2] == "-Xclang" else 1
            continue
        if a == "-Winvalid-pch":
            continue
        out.append(a)
    return out


def main() -> int:
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    top = pathlib.Path.cwd().resolve()
    build = pathlib.Path(sys.argv[1]).resolve()
    folders = sys.argv[2:]
    games = re.compile("^" + re.escape(str(top)) + "/(" + "|".join(re.escape(f) for f in folders) + ")/")
    entries = json.loads((build / "compile_commands.json").read_text())
    units: dict[str, dict] = {}
    for e in entries:
        if games.match(e["file"]):
            units[e["file"]] = e
    if not units:
        print(f"tidy: no game sources in {build}/compile_commands.json", file=sys.stderr)
        return 1

    # The commands without the precompiled header, where clang-tidy reads them.
    plain = build / "tidy"
    plain.mkdir(exist_ok=True)
    commands = [
        {"directory": e["directory"], "file": e["file"],
         "arguments": own_args(e["command"]) if "command" in e else list(e["arguments"])}
        for e in units.values()
    ]
    (plain / "compile_commands.json").write_text(json.dumps(commands))

    version = subprocess.run(["clang-tidy", "--version"], capture_output=True, text=True).stdout
    config = (top / ".clang-tidy").read_bytes()
    cache = pathlib.Path(os.environ.get("XDG_CACHE_HOME") or pathlib.Path.home() / ".cache") / "purrnova" / "tidy"
    cache.mkdir(parents=True, exist_ok=True)
    header_filter = "^" + re.escape(str(top)) + "/(" + "|".join(folders) + ")/"

    def key(c: dict) -> str | None:
        args = c["arguments"]
        # The preprocessor's view as clang has it, without the output file.
        pre = ["clang++"] + [a for i, a in enumerate(args[1:], 1) if a != "-o" and args[i - 1] != "-o" and a != "-c"]
        run = subprocess.run(pre + ["-E", "-o", "-"], cwd=c["directory"], capture_output=True)
        if run.returncode != 0:
            return None  # clang-tidy will say why
        h = hashlib.sha256()
        for part in (version.encode(), config, header_filter.replace(str(top), "@").encode(),
                     " ".join(pre).replace(str(top), "@").replace(str(build), "@build").encode(),
                     run.stdout.replace(str(top).encode(), b"@")):
            h.update(hashlib.sha256(part).digest())
        return h.hexdigest()

    def check(c: dict) -> tuple[str, bool, str]:
        k = key(c)
        if k and (cache / k).exists():
            return c["file"], True, ""
        run = subprocess.run(
            ["clang-tidy", "-p", str(plain), "--quiet", f"--header-filter={header_filter}",
             "--warnings-as-errors=*", c["file"]],
            capture_output=True, text=True)
        out = "\n".join(l for l in (run.stdout + run.stderr).splitlines() if not SUMMARY.match(l))
        if run.returncode == 0 and k:
            (cache / k).touch()
        return c["file"], run.returncode == 0, out

    failed = 0
    cores = len(os.sched_getaffinity(0))  # as nproc counts them, within a taskset
    with concurrent.futures.ThreadPoolExecutor(max_workers=cores) as pool:
        for file, ok, out in pool.map(check, commands):
            if not ok:
                failed += 1
                print(out.strip() or f"{file}: clang-tidy failed", file=sys.stderr)
    if failed:
        print(f"tidy: findings in {failed} of {len(commands)} game sources (above)", file=sys.stderr)
        return 1
    print(f"tidy: {len(commands)} game sources clean")
    return 0


if __name__ == "__main__":
    sys.exit(main())
