"""Keeps a generated block of texts in a table file: the block runs from
"# BEGIN <what>" to "# END <what>"; it is replaced where it stands, or
added at the end the first time."""
import os
import re
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scena"))
from izlaz import izlaz  # noqa: E402


def write_block(path, what, block):
    s = open(path, encoding="utf-8").read()
    pattern = re.escape("# BEGIN " + what) + r".*?" + re.escape("# END " + what) + r"\n"
    if "# BEGIN " + what in s:
        s = re.sub(pattern, lambda m: block, s, flags=re.S)
    else:
        s = s.rstrip("\n") + "\n" + block
    open(izlaz(path), "w", encoding="utf-8").write(s)
