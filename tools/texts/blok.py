"""Keeps a generated block of texts in a table file: the block runs from
"# BEGIN <what>" to "# END <what>"; it is replaced where it stands, or
added at the end the first time."""
import re


def write_block(path, what, block):
    s = open(path, encoding="utf-8").read()
    pattern = re.escape("# BEGIN " + what) + r".*?" + re.escape("# END " + what) + r"\n"
    if "# BEGIN " + what in s:
        s = re.sub(pattern, lambda m: block, s, flags=re.S)
    else:
        s = s.rstrip("\n") + "\n" + block
    open(path, "w", encoding="utf-8").write(s)
