"""Where the generators write: into the checkout, or, while PURRNOVA_GENERATED
names a folder, into that folder under the same paths (the generator check
compares what lands there with the committed files). Generators read their
inputs from the checkout either way."""
import os

CHECKOUT = os.path.realpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def izlaz(path):
    root = os.environ.get("PURRNOVA_GENERATED")
    if not root:
        return path
    full = os.path.realpath(path)
    if full.startswith(os.path.realpath(root) + os.sep):
        return path
    rel = os.path.relpath(full, CHECKOUT)
    if rel.startswith(".."):
        raise ValueError(path + ": outside the checkout")
    full = os.path.join(root, rel)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    return full
