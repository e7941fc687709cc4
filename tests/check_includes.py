"""Fails if a file in src/ includes against the layers of docs/architecture.md."""

import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[1] / "src"
BASE = ["platform", "engine"]
GAME = ["foundation", "backend", "economy", "ads", "ui", "dialogs", "hud", "guide", "debug"]
ORDER = BASE + GAME + ["simulated", "app"]
MACHINE_LIBRARY = re.compile(r"SDL|curl/|openssl/|ft2build|freetype/|FT_|webp/|(lib)?png")
INCLUDE = re.compile(r'\s*#\s*include\s*(["<]?)([^">\s]+)')


def visible_folders(folder, is_header):
    if folder == "simulated":
        return BASE + [folder]
    if folder in GAME and not is_header:
        return BASE + GAME
    return ORDER[: ORDER.index(folder) + 1]


def faults_of(path):
    folder = path.relative_to(SOURCES).parts[0]
    visible = visible_folders(folder, path.suffix == ".h")
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        include = INCLUDE.match(line)
        if not include:
            continue
        quote, name = include.groups()
        top = name.split("/")[0]
        if quote == '"' or top in ORDER:
            allowed = top in visible
        else:
            allowed = folder == "platform" or not MACHINE_LIBRARY.match(name)
        if not allowed:
            yield f"{path}:{number}: may not include {name}"


if __name__ == "__main__":
    files = sorted(path for path in SOURCES.rglob("*") if path.suffix in (".h", ".cpp"))
    faults = [fault for path in files for fault in faults_of(path)]
    sys.exit("\n".join(faults) if faults else 0)
