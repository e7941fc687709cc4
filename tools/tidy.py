"""Runs clang-tidy on each source of a list of compile commands, and fails if it finds anything.

A clean result is remembered under a hash of all that decides it: the clang-tidy, its configuration, the compile command
and the preprocessed source. A source that has passed once is passed over until one of those changes, however many
headers it reaches. Usage: tidy.py BUILD_FOLDER JOBS FILE...
"""

import hashlib
import json
import os
import shlex
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
TIDY = "clang-tidy-19"
PASSED = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "orlamund" / "tidy"
FORGOTTEN_AFTER_SECONDS = 30 * 24 * 60 * 60


def checkout_free(data):
    """The same in every checkout, so that a result is shared by all of them."""
    return data.replace(bytes(ROOT), b".")


def key_of(entry, common):
    arguments = shlex.split(entry["command"])
    out = arguments.index("-o")
    del arguments[out : out + 2]
    arguments = [argument for argument in arguments if argument != "-c"]
    preprocessed = subprocess.run(arguments + ["-E"], cwd=entry["directory"], capture_output=True, check=True).stdout
    digest = hashlib.sha256(common)
    digest.update(checkout_free(shlex.join(arguments).encode()))
    digest.update(checkout_free(preprocessed))
    return digest.hexdigest()


def check(entry, build, common):
    """None for a source that passed before, else what clang-tidy found in it, which is empty if it found nothing."""
    passed = PASSED / key_of(entry, common)
    if passed.exists():
        passed.touch()
        return None
    run = subprocess.run([TIDY, "-p", build, "--quiet", entry["file"]], capture_output=True, text=True)
    if run.returncode == 0:
        passed.touch()
        return ""
    return run.stdout + run.stderr or f"{TIDY} failed on {entry['file']}\n"


def main(build, jobs, files):
    wanted = {Path(file).resolve() for file in files}
    entries = [entry for entry in json.loads((Path(build) / "compile_commands.json").read_text())
               if Path(entry["file"]).resolve() in wanted]
    missing = wanted - {Path(entry["file"]).resolve() for entry in entries}
    if missing:
        sys.exit("Not compiled, so not checked: " + ", ".join(sorted(map(str, missing))))

    version = subprocess.run([TIDY, "--version"], capture_output=True, check=True).stdout
    common = version + (ROOT / ".clang-tidy").read_bytes()
    PASSED.mkdir(parents=True, exist_ok=True)
    results = {None: 0, "": 0, "findings": 0}
    with ThreadPoolExecutor(int(jobs)) as pool:
        for found in pool.map(lambda entry: check(entry, build, common), entries):
            results[found if not found else "findings"] += 1
            print(found or "", end="", flush=True)

    for old in PASSED.iterdir():
        if old.stat().st_mtime < time.time() - FORGOTTEN_AFTER_SECONDS:
            old.unlink(missing_ok=True)
    print(f"{len(entries)} sources: {results[None]} passed before, {results['']} clean, {results['findings']} not")
    sys.exit(1 if results["findings"] else 0)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3:])
