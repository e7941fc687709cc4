#!/usr/bin/env python3
"""Bakes art/sprites/ into atlas pages and their index. art/README.md describes the sources."""

import argparse
import os
import re
import sys
import xml.etree.ElementTree as ElementTree
import zlib
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

from cache import Cache, digest, write_if_changed
from drawing import SVG_NAMESPACE, BakeError, Parts, read_svg, render_png, run_tool
from pixels import Picture

MAX_PAGE_SIZE = 2048
PAGE_WIDTH_STEP = 64
MARGIN = 2
NAME_PATTERN = re.compile(r"[a-z0-9]+(-[a-z0-9]+)*")


@dataclass
class Sprite:
    name: str
    page: str
    drawing: str
    size: tuple  # In design pixels, as the border is.
    border: tuple
    width: int  # In page pixels, as the height and the position are.
    height: int
    x: int = 0
    y: int = 0


@dataclass
class Page:
    file: str
    sprites: list
    width: int
    height: int
    margin: int

    @property
    def half_file(self):
        """The page at half its size, which a window that shows it no larger decodes in a quarter of the time."""
        return self.file.removesuffix(".webp") + ".half.webp"

    @property
    def half_size(self):
        return (self.width + 1) // 2, (self.height + 1) // 2


def read_sprite(svg, atlas, name, parts, path):
    source = f"{path}: {name}"
    if not NAME_PATTERN.fullmatch(name):
        raise BakeError(f"{source}: a sprite's name is in lower case, with hyphens")
    try:
        size = (float(svg.get("width", "")), float(svg.get("height", "")))
        scale = float(svg.get("data-scale", "1"))
        border = tuple(float(side) for side in svg.get("data-border", "").split())
    except ValueError as error:
        raise BakeError(f"{source}: width, height, data-scale and data-border must be plain numbers") from error
    if border and (len(border) != 4 or border[0] + border[2] >= size[0] or border[1] + border[3] >= size[1]):
        raise BakeError(f"{source}: data-border is 'left top right bottom' and must leave a middle")

    svg.attrib.setdefault("viewBox", f"0 0 {numbers(size)}")
    page = f"{atlas}-{name}" if svg.get("data-page") == "own" else atlas
    width, height = (max(1, round(side * scale)) for side in size)
    return Sprite(f"{atlas}/{name}", page, parts.resolve(svg, source), size, border, width, height)


def read_source(path, parts):
    """A file is one sprite, or a sheet whose <svg data-name="..."> children are one each."""
    root = read_svg(path)
    atlas = path.parent.name
    cells = root.findall(f"{{{SVG_NAMESPACE}}}svg[@data-name]")
    if not cells:
        return [read_sprite(root, atlas, path.stem, parts, path)]
    sheet_parts = parts.with_definitions_of(root)
    return [read_sprite(cell, atlas, cell.get("data-name"), sheet_parts, path) for cell in cells]


def read_sprites(art):
    parts = Parts.load(art / "parts")
    sprites = {}
    for path in sorted((art / "sprites").glob("*/*.svg")):
        for sprite in read_source(path, parts):
            if sprites.setdefault(sprite.name, sprite) is not sprite:
                raise BakeError(f"{path}: the sprite '{sprite.name}' is defined twice")
    return [sprites[name] for name in sorted(sprites)]


def place_boxes(boxes, page_width):
    """Puts each box as high as it will go under those before it, and returns their corners."""
    ledges = [(0, page_width, 0)]  # The lower outline of what is placed: (left, right, y) from left to right.
    corners = []
    for width, height in boxes:
        y, x = min(
            (max(level for left, right, level in ledges if left < start + width and right > start), start)
            for start, _, _ in ledges
            if start + width <= page_width
        )
        before = [(left, min(right, x), level) for left, right, level in ledges if left < x]
        after = [(max(left, x + width), right, level) for left, right, level in ledges if right > x + width]
        ledges = before + [(x, x + width, y + height)] + after
        corners.append((x, y))
    return corners


def pack(name, sprites):
    """Lays the sprites out on the smallest page that any of the tried widths gives."""
    margin = MARGIN if len(sprites) > 1 else 0
    ordered = sorted(sprites, key=lambda sprite: (-sprite.height, -sprite.width, sprite.name))
    boxes = [(sprite.width + 2 * margin, sprite.height + 2 * margin) for sprite in ordered]
    widest = max(width for width, _ in boxes)
    area = sum(width * height for width, height in boxes)

    layouts = []
    for limit in range(MAX_PAGE_SIZE, max(widest, area // MAX_PAGE_SIZE) - 1, -PAGE_WIDTH_STEP):
        corners = place_boxes(boxes, limit)
        width = max(x + box[0] for (x, _), box in zip(corners, boxes))
        height = max(y + box[1] for (_, y), box in zip(corners, boxes))
        if height <= MAX_PAGE_SIZE:
            layouts.append((width * height, width, height, corners))
    if not layouts:
        raise BakeError(f"the sprites of '{name}' do not fit on a page of {MAX_PAGE_SIZE} x {MAX_PAGE_SIZE}")

    _, width, height, corners = min(layouts)
    for sprite, (x, y) in zip(ordered, corners):
        sprite.x, sprite.y = x + margin, y + margin
    return Page(f"{name}.webp", sprites, width, height, margin)


def lay_out(sprites):
    names = sorted({sprite.page for sprite in sprites})
    return [pack(name, [sprite for sprite in sprites if sprite.page == name]) for name in names]


def render_sprite(sprite, cache):
    def render():
        png = render_png(sprite.drawing, sprite.width, sprite.height)
        return zlib.compress(Picture.from_png(png, sprite.width, sprite.height).bled().data, 1)

    data = cache.fetch(digest(sprite.drawing, sprite.width, sprite.height), render)
    return Picture(sprite.width, sprite.height, bytearray(zlib.decompress(data)))


def bake_page(page, cache, renderers):
    """The page, and the page at half its size."""

    def compose():
        canvas = Picture.blank(page.width, page.height)
        pictures = renderers.map(lambda sprite: render_sprite(sprite, cache), page.sprites)
        for sprite, picture in zip(page.sprites, pictures):
            canvas.paste(picture.extruded(page.margin), sprite.x - page.margin, sprite.y - page.margin)
        return canvas.to_webp()

    webp = cache.fetch(digest(page), compose)
    return webp, cache.fetch(digest(page, "half"), lambda: Picture.shrink_webp(webp, *page.half_size))


def numbers(values):
    return " ".join(f"{value:g}" for value in values)


def index_of(pages):
    root = ElementTree.Element("Atlases")
    for page in pages:
        half_width, half_height = page.half_size
        entry = ElementTree.SubElement(root, "Page", file=page.file, width=str(page.width), height=str(page.height))
        entry.attrib.update(half=page.half_file, halfWidth=str(half_width), halfHeight=str(half_height))
        for sprite in page.sprites:
            attributes = {key: str(getattr(sprite, key)) for key in ("name", "x", "y", "width", "height")}
            attributes["size"] = numbers(sprite.size)
            if sprite.border:
                attributes["border"] = numbers(sprite.border)
            ElementTree.SubElement(entry, "Sprite", attributes)
    ElementTree.indent(root)
    return ElementTree.tostring(root) + b"\n"


def open_cache():
    code = [Path(__file__).with_name(name).read_bytes() for name in ("sprites.py", "drawing.py", "pixels.py")]
    return Cache("sprites", *code, run_tool(["rsvg-convert", "--version"]), run_tool(["cwebp", "-version"]))


def bake(art, output):
    pages = lay_out(read_sprites(art))
    cache = open_cache()
    # Two pools, because a page waits for its sprites.
    with ThreadPoolExecutor(os.cpu_count()) as renderers, ThreadPoolExecutor(os.cpu_count()) as composers:
        for page, (webp, half) in zip(pages, composers.map(lambda page: bake_page(page, cache, renderers), pages)):
            write_if_changed(output / page.file, webp)
            write_if_changed(output / page.half_file, half)
    write_if_changed(output / "index.xml", index_of(pages))
    baked = {output / file for page in pages for file in (page.file, page.half_file)}
    for stale in set(output.glob("*.webp")) - baked:
        stale.unlink()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("art", type=Path, help="the folder that holds parts/ and sprites/")
    parser.add_argument("output", type=Path, help="the folder for the pages and index.xml")
    arguments = parser.parse_args()
    try:
        bake(arguments.art, arguments.output)
    except BakeError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
