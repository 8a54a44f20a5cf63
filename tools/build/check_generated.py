#!/usr/bin/env python3
"""Fails when a committed file differs from what its generator writes.

    check_generated.py [CHECKOUT]

Runs every asset generator below with PURRNOVA_GENERATED naming a scratch
folder of its own (tools/scena/izlaz.py: the generator reads the checkout and
writes there), then compares each file it wrote with the checkout's. A hand
edit of a generated file, a generator changed without being run, or one that
writes a file nobody committed, each fails. Every scene file under
assets/scenes/ is either written by a generator or named, with its reason, in
tools/build/hand_authored.txt.

The generators run side by side, the slowest first; each is quick and writes
the same bytes on every run (the pictures through Pillow, so the Debian
python3 with python3-pil runs them when this interpreter has no Pillow).
"""
import concurrent.futures
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

# Every generator whose outputs are committed, slowest first.
GENERATORS = [
    "tools/pictures/generate.py", "tools/pictures/mikrofon.py", "tools/pictures/dnevne.py",
    "tools/pictures/teeth.py", "tools/pictures/hrana.py", "tools/pictures/pocetak.py", "tools/meshes/sobe.py",
    "tools/pictures/saveload.py", "tools/pictures/miniigre.py", "tools/pictures/nagrade.py",
    "tools/pictures/promo.py", "tools/pictures/saglasnost.py", "tools/pictures/shop.py",
    "tools/sounds/generate.sh", "tools/pictures/dressup.py", "tools/pictures/dnevna.py",
    "tools/pictures/misije.py", "tools/pictures/dekor.py", "tools/pictures/pregled.py",
    "tools/pictures/bojanke_ekran.py", "tools/pictures/connect3.py", "tools/pictures/spavaca.py",
    "tools/meshes/macka.py", "tools/pictures/tutorijal.py", "tools/pictures/bojanke.py",
    "tools/pictures/malidijalozi.py", "tools/texts/generate.py", "tools/pictures/decor.py",
    "tools/pictures/garderoba.py", "tools/talkback/generate.sh", "tools/pictures/kupatilo.py",
    "tools/meshes/animacije.py", "tools/meshes/garderoba.py", "tools/wardrobe/katalog.py",
    "tools/wardrobe/scena.py", "tools/sobe/scena.py", "tools/sobe/hud.py", "tools/dijalozi/scena.py",
    "tools/pregled/scena.py", "tools/macka/scena.py", "tools/glavna/scena.py", "tools/pranjezuba/scena.py",
    "tools/startup/saglasnost.py", "tools/saveload/splash.py", "tools/bojanke/scena.py", "tools/decor/scena.py", "tools/kitchen/scena.py",
    "tools/shop/tocak.py", "tools/shop/scena.py", "tools/saveload/scena.py", "tools/minigames/scene.py",
    "tools/startup/scena.py", "tools/tutorial/scena.py", "tools/levelup/scena.py",
    "tools/malidijalozi/scena.py", "tools/dnevne/scena.py", "tools/connect3/levels.py",
    "tools/emoji/generate.py",
]
# Generators the check does not run, and why.
SKIPPED = {
    "tools/linkorder/make-link-order": "runs a session of the built game under callgrind (minutes), and its "
                                       "order follows the compiler's output, not only the sources",
}
HAND_AUTHORED = "tools/build/hand_authored.txt"


def interpreter() -> str:
    """A python3 with Pillow: this one, else the Debian one scripts/setup gives it to."""
    for python in (sys.executable, "/usr/bin/python3"):
        if python and subprocess.run([python, "-c", "import PIL"], capture_output=True).returncode == 0:
            return python
    sys.exit("check_generated: no python3 with Pillow (scripts/setup installs python3-pil)")


def hand_authored(top: pathlib.Path) -> dict[str, str]:
    """path -> reason, from the list's 'path  reason' lines."""
    out = {}
    for line in (top / HAND_AUTHORED).read_text(encoding="utf-8").splitlines():
        if line.strip() and not line.startswith("#"):
            path, _, reason = line.partition(" ")
            if not reason.strip():
                sys.exit(f"{HAND_AUTHORED}: {path} gives no reason")
            out[path] = reason.strip()
    return out


def run(top: pathlib.Path, python: str, script: str, scratch: pathlib.Path):
    out = scratch / script.replace("/", "_")
    out.mkdir()
    command = ["bash", script] if script.endswith(".sh") else [python, script]
    env = dict(os.environ, PURRNOVA_GENERATED=str(out))
    start = time.monotonic()
    done = subprocess.run(command, cwd=top, env=env, capture_output=True, text=True, timeout=240)
    took = time.monotonic() - start
    written = sorted(p.relative_to(out).as_posix() for p in out.rglob("*") if p.is_file())
    return script, done, took, out, written


def snapshot(top: pathlib.Path) -> dict[str, int]:
    return {str(p): p.stat().st_mtime_ns for folder in ("assets", "tools", "mainscene", "tests")
            for p in (top / folder).rglob("*") if p.is_file()}


def main() -> int:
    top = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    python = interpreter()
    listed = hand_authored(top)
    before = snapshot(top)
    faults = []
    writer: dict[str, str] = {}
    start = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="purrnova-generated-") as scratch:
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(2, os.cpu_count() or 2)) as pool:
            jobs = [pool.submit(run, top, python, script, pathlib.Path(scratch)) for script in GENERATORS]
            for job in jobs:
                script, done, took, out, written = job.result()
                if done.returncode != 0:
                    faults.append(f"{script} failed ({done.returncode}):\n{done.stdout}{done.stderr}")
                    continue
                if not written:
                    faults.append(f"{script} wrote nothing")
                for rel in written:
                    writer.setdefault(rel, script)
                    committed = top / rel
                    if not committed.is_file():
                        faults.append(f"{rel}: {script} writes it, but it is not in the checkout")
                    elif committed.read_bytes() != (out / rel).read_bytes():
                        faults.append(f"{rel}: differs from what {script} writes (run it, or fold the edit into it)")
                if took > 20:
                    print(f"note: {script} took {took:.1f} s", file=sys.stderr)
    after = snapshot(top)
    for path in sorted(set(after) | set(before)):
        if before.get(path) != after.get(path):
            faults.append(f"{path}: changed in the checkout while the generators ran (a write past izlaz)")
    scenes = sorted(p.relative_to(top).as_posix() for p in (top / "assets" / "scenes").rglob("*.json"))
    for rel in scenes:
        if rel in listed and rel in writer:
            faults.append(f"{rel}: listed in {HAND_AUTHORED} but {writer[rel]} writes it")
        elif rel not in listed and rel not in writer:
            faults.append(f"{rel}: no generator writes it and {HAND_AUTHORED} does not name it")
    for rel in listed:
        if not (top / rel).is_file():
            faults.append(f"{HAND_AUTHORED}: {rel} is not in the checkout")
    for script, why in SKIPPED.items():
        print(f"skipped {script}: {why}", flush=True)
    for fault in faults:
        print(fault, file=sys.stderr)
    print(f"{len(GENERATORS)} generators, {len(writer)} files in {time.monotonic() - start:.1f} s; "
          f"{len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
