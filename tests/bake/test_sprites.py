"""Runs the sprite baker on small art folders and reads back what the engine would."""

import os
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

BAKER = Path(__file__).resolve().parents[2] / "tools/bake/sprites.py"
SMALL = 'width="8" height="8"'


class SpriteBaker(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = Path(folder.name)
        self.output = self.root / "output"

    def write(self, path, content, attributes=""):
        file = self.root / "art" / path
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" {attributes}>{content}</svg>')

    def bake(self):
        command = [sys.executable, "-B", BAKER, self.root / "art", self.output]
        environment = {**os.environ, "XDG_CACHE_HOME": str(self.root / "cache")}
        return subprocess.run(command, env=environment, capture_output=True, text=True, check=False)

    def pixel(self, name, x, y, half=False):
        """The RGBA value, in hexadecimal, at a position counted from the sprite's top left corner: on the page, or on
        the page at half its size at half that position."""
        page = ElementTree.parse(self.output / "index.xml").find(f"Page/Sprite[@name='{name}']/..")
        sprite = page.find(f"Sprite[@name='{name}']")
        keys = ("half", "halfWidth", "halfHeight") if half else ("file", "width", "height")
        file, width, height = page.get(keys[0]), int(page.get(keys[1])), int(page.get(keys[2]))
        pam = subprocess.check_output(["dwebp", "-quiet", "-pam", self.output / file, "-o", "-"])
        left, top = ((int(sprite.get(key)) + offset) // (2 if half else 1) for key, offset in (("x", x), ("y", y)))
        start = (top * width + left) * 4
        return pam[-width * height * 4 :][start : start + 4].hex()

    def test_filtering_meets_only_the_sprites_own_colour(self):
        self.write("sprites/Kit/full.svg", '<rect width="8" height="8" fill="red" stroke="none"/>', SMALL)
        self.write("sprites/Kit/half.svg", '<rect width="4" height="8" fill="blue" stroke="none"/>', SMALL)
        self.assertEqual(self.bake().returncode, 0)
        self.assertEqual(self.pixel("Kit/full", -1, -1), "ff0000ff")
        self.assertEqual(self.pixel("Kit/full", 8, 8), "ff0000ff")
        self.assertEqual(self.pixel("Kit/half", 4, 4), "0000ff00")

    def test_each_page_comes_at_half_its_size_too(self):
        self.write("sprites/Kit/red.svg", '<rect width="8" height="8" fill="red" stroke="none"/>', SMALL)
        blue = '<rect width="8" height="9" fill="blue" stroke="none"/>'
        self.write("sprites/Kit/blue.svg", blue, 'width="8" height="9"')
        self.assertEqual(self.bake().returncode, 0)
        page = ElementTree.parse(self.output / "index.xml").find("Page")
        self.assertEqual(int(page.get("halfWidth")), (int(page.get("width")) + 1) // 2)
        self.assertEqual(int(page.get("halfHeight")), (int(page.get("height")) + 1) // 2)
        self.assertEqual(self.pixel("Kit/red", 4, 4, half=True), "ff0000ff")
        self.assertEqual(self.pixel("Kit/blue", 4, 4, half=True), "0000ffff")

    def test_an_edit_to_a_part_reaches_the_sprites_that_use_it(self):
        self.write("sprites/Kit/tile.svg", '<use href="#outer"/>', SMALL)
        for colour in ("ff0000", "00ff00"):
            inner = f'<rect id="inner" width="8" height="8" fill="#{colour}" stroke="none"/>'
            self.write("parts/parts.svg", f'<defs><g id="outer"><use href="#inner"/></g>{inner}</defs>')
            self.assertEqual(self.bake().returncode, 0)
            self.assertEqual(self.pixel("Kit/tile", 4, 4), colour + "ff")

    def test_a_faulty_source_is_named(self):
        cases = [
            ('<use href="#nothing"/>', SMALL, "tile: there is no part 'nothing'"),
            ("", 'width="8" height="8" data-border="4 1 4 1"', "tile: data-border"),
            ("", 'width="wide" height="8"', "tile: width"),
            ("", 'width="2049" height="8"', "'Kit' do not fit"),
        ]
        for content, attributes, message in cases:
            with self.subTest(message):
                self.write("sprites/Kit/tile.svg", content, attributes)
                result = self.bake()
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(message, result.stderr)


if __name__ == "__main__":
    unittest.main()
