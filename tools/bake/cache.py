"""Baked bytes, kept by what they were made from and shared by every checkout on the machine."""

import hashlib
import os
import tempfile
from pathlib import Path


def digest(*ingredients):
    """A key for texts, bytes and numbers, in their order."""
    hasher = hashlib.sha256()
    for ingredient in ingredients:
        data = ingredient if isinstance(ingredient, bytes) else str(ingredient).encode()
        hasher.update(len(data).to_bytes(8, "little") + data)
    return hasher.hexdigest()


def write_if_changed(path, data):
    """Replaces the file in one step, so a reader never sees half of it; an equal file keeps its date."""
    if path.is_file() and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(dir=path.parent, suffix=".tmp", delete=False) as file:
        file.write(data)
    os.chmod(file.name, 0o644)
    os.replace(file.name, path)


class Cache:
    """One folder under $XDG_CACHE_HOME/orlamund. It may be deleted at any time."""

    def __init__(self, name, *recipe):
        """The recipe is whatever else shapes the results: the baker's own code and the versions of its tools."""
        home = os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache"
        self._folder = Path(home) / "orlamund" / name
        self._recipe = digest(*recipe)

    def fetch(self, key, make):
        """Returns the bytes kept for the key, calling make() if there are none."""
        path = self._folder / digest(self._recipe, key)
        try:
            return path.read_bytes()
        except OSError:
            data = make()
        try:
            write_if_changed(path, data)
        except OSError:
            pass  # A cache that cannot be written only costs time.
        return data
