#!/usr/bin/env python3
"""Builds the game, measures it against a bare window and prints each figure beside its limit.

docs/performance.md says what the figures mean. The exit status is 1 if a limit is missed.
"""

import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time
from contextlib import contextmanager
from pathlib import Path
from subprocess import DEVNULL, PIPE, STDOUT

ROOT = Path(__file__).resolve().parent.parent
PROGRAMS = ROOT / "build/release/bin"
FIGURE = re.compile(r"^(\w+) ([\d.]+)$", re.MULTILINE)
FRAME_MS = 1000 / 60
LAUNCHES = 9
SETTLING_SECONDS = 2
MINIMISED_SECONDS = 5
UNMEASURABLE_MS_A_SECOND = 1  # A tenth of a percent of one core, the least that `top` shows.


def build():
    subprocess.run(["cmake", "--preset", "release"], cwd=ROOT, check=True, stdout=DEVNULL)
    targets = ["--target", "orlamund", "floor", "probe"]
    subprocess.run(["cmake", "--build", "--preset", "release", *targets], cwd=ROOT, check=True, stdout=sys.stderr)


def run(program, *arguments):
    """The figures that the program reports, with its launch time in ms and its peak memory in MiB."""
    start = time.monotonic() * 1000
    with subprocess.Popen([PROGRAMS / program, *arguments], stdout=PIPE, stderr=STDOUT, text=True) as process:
        output = process.stdout.read()
        _, status, usage = os.wait4(process.pid, 0)
    if status != 0:
        sys.exit(f"{output}error: {program} failed")
    figures = {name: float(figure) for name, figure in FIGURE.findall(output)}
    return figures | {"launch": figures["launched"] - start, "memory": usage.ru_maxrss / 1024}


@contextmanager
def late_save():
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([PROGRAMS / "probe", "save", folder], check=True)
        yield folder


def run_probe(verb):
    with late_save() as folder:
        return run("probe", verb, folder)


def launch_times():
    """The medians of the floor and the game. They take turns, so that whatever else runs slows both alike."""
    pairs = [(run("floor", "launch")["launch"], run_probe("launch")["launch"]) for _ in range(LAUNCHES)]
    return map(statistics.median, zip(*pairs))


def cpu_ms(pid):
    """The CPU time of all the process's threads, those that have ended among them, in ms.

    Raises OSError once the process has been reaped. A process that has ended but not been reaped keeps its last time.
    """
    process_clock = (~pid << 3) | 2  # Built as glibc's MAKE_PROCESS_CPUCLOCK(pid, CPUCLOCK_SCHED) is.
    return time.clock_gettime(process_clock) * 1000


def minimised_ms_a_second():
    with late_save() as folder, subprocess.Popen([PROGRAMS / "orlamund", "--data-dir", folder], stderr=DEVNULL) as game:
        try:
            time.sleep(SETTLING_SECONDS)
            window = ["--sync", "--all", "--onlyvisible", "--pid", str(game.pid), "--name", "Orlamund"]
            subprocess.run(["xdotool", "search", *window, "windowunmap"], check=True, timeout=30)
            time.sleep(SETTLING_SECONDS)
            before = cpu_ms(game.pid)
            time.sleep(MINIMISED_SECONDS)
            after = cpu_ms(game.pid)
            # A game that ended would read as one that used no time.
            if game.poll() is not None:
                sys.exit(f"error: orlamund ended with {game.returncode} while it was measured minimised")
            return (after - before) / MINIMISED_SECONDS
        finally:
            game.terminate()


def measure():
    """Rows of what was measured, the game's figure, the floor's if it has one, and the limit."""
    floor_launch, game_launch = launch_times()
    floor, game = run("floor"), run_probe("play")
    rows = [
        ("launch to a playable screen, ms", game_launch, floor_launch, 2 * floor_launch),
        ("CPU time of a frame, all threads, ms", game["frame"], floor["frame"], 1.5 * floor["frame"]),
        ("the game's own work in a frame, ms", game["own_work"], None, 0.02 * FRAME_MS),
        ("  and the renderer's work on its thread, ms", game["in_renderer"], None, None),
        ("peak memory, MiB", game["memory"], floor["memory"], 1.7 * floor["memory"]),
    ]
    for occasion in ("save", "dialog", "prestige"):
        rows.append((f"worst {occasion} frame, main thread, ms", game[f"{occasion}_thread"], None, 2 * FRAME_MS))
        rows.append((f"worst {occasion} frame, by the clock, ms", game[f"{occasion}_clock"], None, 2 * FRAME_MS))
    rows.append(("CPU time while minimised, ms a second", minimised_ms_a_second(), None, UNMEASURABLE_MS_A_SECOND))
    return rows


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--no-build", action="store_true", help="measure the programs as they were last built")
    if not parser.parse_args().no_build:
        build()
    if not os.environ.get("DISPLAY"):
        screen = "--server-args=-screen 0 1920x1080x24 -noreset"
        os.execvp("xvfb-run", ["xvfb-run", "--auto-servernum", screen, sys.executable, __file__, "--no-build"])
    os.environ["SDL_VIDEODRIVER"] = "x11"

    rows = measure()
    print(f"{'':42}{'game':>9}{'floor':>9}{'limit':>9}")
    for name, game, floor, limit in rows:
        floor_text = "" if floor is None else f"{floor:.2f}"
        verdict = "" if limit is None else f"{limit:9.2f}  {'holds' if game <= limit else 'MISSED'}"
        print(f"{name:42}{game:9.2f}{floor_text:>9}{verdict}")
    print(f"Load over the last minute: {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores")
    sys.exit(any(limit is not None and game > limit for _, game, _, limit in rows))


if __name__ == "__main__":
    main()
