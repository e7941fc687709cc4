#!/usr/bin/env python3
"""Bakes a scene of art/videos/ into a looping animated WebP. art/videos/README.md describes the motions."""

import argparse
import math
import re
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from cache import Cache, digest, write_if_changed
from drawing import BakeError, Parts, markup, read_svg, render_png, run_tool

LOOP_MILLISECONDS = 2000
FRAME_COUNT = 24
NUMBER = re.compile(r"-?\d*\.?\d+")
EASES = {
    "smooth": lambda part: (1 - math.cos(math.pi * part)) / 2,
    "linear": lambda part: part,
    "step": lambda part: 0,
}


def blend(first, second, share):
    """The first text, with each number moved towards its counterpart in the second."""
    if NUMBER.sub("#", first) != NUMBER.sub("#", second):
        raise BakeError(f"the keys '{first}' and '{second}' differ in more than their numbers")
    targets = map(float, NUMBER.findall(second))
    return NUMBER.sub(lambda number: f"{float(number[0]) * (1 - share) + next(targets) * share:.3f}", first)


def value_at(element, motion, frame):
    """What one of the element's motions reads in a frame, or None if it has no such motion."""
    if motion not in element.attrib:
        return None
    ease = element.get("data-ease", "smooth")
    if ease not in EASES:
        raise BakeError(f"there is no ease '{ease}'")
    keys = [key.strip() for key in element.get(motion).split(";")]
    if ease != "linear":
        keys.append(keys[0])

    elapsed = frame * int(element.get("data-times", "1")) + float(element.get("data-phase", "0")) * FRAME_COUNT
    index, part = divmod(elapsed % FRAME_COUNT * (len(keys) - 1), FRAME_COUNT)
    return blend(keys[int(index)], keys[int(index) + 1], EASES[ease](part / FRAME_COUNT))


def pose(element, frame):
    steps = [
        f"{function}({value})"
        for motion, function in (("data-move", "translate"), ("data-turn", "rotate"), ("data-zoom", "scale"))
        if (value := value_at(element, motion, frame))
    ]
    if steps:
        x, y = map(float, element.get("data-pivot", "0 0").split())
        own = element.get("transform", "")
        element.set("transform", f"{own} translate({x} {y}) {' '.join(steps)} translate({-x} {-y})".strip())
    for motion, attribute in (("data-fade", "opacity"), ("data-shape", "d")):
        if value := value_at(element, motion, frame):
            element.set(attribute, value)


def render_frame(drawing, frame):
    root = ElementTree.fromstring(drawing)
    for element in root.iter():
        pose(element, frame)
    return render_png(markup(root), root.get("width"), root.get("height"))


def start_of(frame):
    return frame * LOOP_MILLISECONDS // FRAME_COUNT


def encode(drawing):
    # Lossless, because lossy frames smear the outlines and make the still background shimmer.
    command = ["img2webp", "-loop", "0", "-kmax", "0", "-lossless", "-q", "20", "-m", "1"]
    with tempfile.TemporaryDirectory() as folder:
        for frame in range(FRAME_COUNT):
            picture = Path(folder) / f"{frame}.png"
            picture.write_bytes(render_frame(drawing, frame))
            command += ["-d", str(start_of(frame + 1) - start_of(frame)), str(picture)]
        video = Path(folder) / "video.webp"
        run_tool(command + ["-o", str(video)])
        return video.read_bytes()


def open_cache():
    code = [Path(__file__).with_name(name).read_bytes() for name in ("videos.py", "drawing.py")]
    return Cache("videos", *code, run_tool(["rsvg-convert", "--version"]), run_tool(["img2webp", "-version"]))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("parts", type=Path, help="the folder of shared parts")
    parser.add_argument("scene", type=Path, help="the scene's SVG file")
    parser.add_argument("output", type=Path, help="the WebP file to write")
    arguments = parser.parse_args()
    try:
        drawing = Parts.load(arguments.parts).resolve(read_svg(arguments.scene), arguments.scene.name)
        write_if_changed(arguments.output, open_cache().fetch(digest(drawing), lambda: encode(drawing)))
    except (BakeError, ValueError, OSError) as error:
        sys.exit(f"error: {arguments.scene}: {error}")


if __name__ == "__main__":
    main()
