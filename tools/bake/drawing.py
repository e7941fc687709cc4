"""Turns SVG sources into self-contained drawings, and those into pictures."""

import re
import subprocess
import xml.etree.ElementTree as ElementTree

SVG_NAMESPACE = "http://www.w3.org/2000/svg"

# Every drawing inherits this outline, so a part only states where it differs.
HOUSE_STYLE = {"stroke": "#2E1A2B", "stroke-width": "5", "stroke-linejoin": "round", "stroke-linecap": "round"}

_REFERENCE = re.compile(r'(?:href="#|url\(#)([^")]+)')

ElementTree.register_namespace("", SVG_NAMESPACE)


class BakeError(Exception):
    """A fault in a source or a tool, worded for the person who runs the build."""


def read_svg(path):
    try:
        return ElementTree.parse(path).getroot()
    except ElementTree.ParseError as error:
        raise BakeError(f"{path}: {error}") from error


def markup(element):
    return ElementTree.tostring(element, encoding="unicode").strip()


def run_tool(command, data=b""):
    """Runs a converter that reads standard input, and returns what it wrote."""
    try:
        result = subprocess.run(command, input=data, capture_output=True, check=False)
    except FileNotFoundError as error:
        raise BakeError(f"{command[0]} is not installed (see packages.txt)") from error
    if result.returncode != 0:
        raise BakeError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def render_png(drawing, width, height):
    return run_tool(["rsvg-convert", "--width", str(width), "--height", str(height)], drawing.encode())


class Parts:
    """The named pieces that a drawing may use through href="#id" or url(#id)."""

    def __init__(self, pieces):
        self._pieces = pieces

    @classmethod
    def load(cls, folder):
        pieces = {}
        for path in sorted(folder.glob("*.svg")):
            for name, piece in _definitions(read_svg(path)):
                if name in pieces:
                    raise BakeError(f"{path}: the part '{name}' is defined twice")
                pieces[name] = piece
        return cls(pieces)

    def with_definitions_of(self, root):
        """These parts and the <defs> of one file, which win where a name is in both."""
        return Parts({**self._pieces, **dict(_definitions(root))})

    def resolve(self, svg, source):
        """Returns the <svg> element as a document of its own, holding exactly the parts that it uses.

        An edit to a part therefore changes the text, and the cache key, of only the drawings that show it.
        """
        own = {element.get("id") for element in svg.iter()}
        used = {}
        waiting = _REFERENCE.findall(markup(svg))
        while waiting:
            name = waiting.pop()
            if name in own or name in used:
                continue
            if name not in self._pieces:
                raise BakeError(f"{source}: there is no part '{name}'")
            used[name] = self._pieces[name]
            waiting += _REFERENCE.findall(markup(used[name]))

        document = ElementTree.Element(svg.tag, {**HOUSE_STYLE, **svg.attrib})
        ElementTree.SubElement(document, f"{{{SVG_NAMESPACE}}}defs").extend(used[name] for name in sorted(used))
        document.extend(svg)
        return markup(document)


def _definitions(root):
    return [(piece.get("id"), piece) for piece in root.iterfind(f"{{{SVG_NAMESPACE}}}defs/*[@id]")]
