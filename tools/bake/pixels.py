"""Pictures as rows of straight-alpha RGBA bytes."""

from dataclasses import dataclass

from drawing import run_tool

CHANNELS = 4

_ALL_IF_NONZERO = bytes([0] + [0xFF] * 255)
# Lossless, and the colour of clear pixels kept, which filtering reads.
_PAGE_ENCODING = ["-quiet", "-z", "3", "-exact"]


@dataclass
class Picture:
    width: int
    height: int
    data: bytearray

    @classmethod
    def blank(cls, width, height):
        return cls(width, height, bytearray(width * height * CHANNELS))

    @classmethod
    def from_png(cls, png, width, height):
        # Undoing PNG's filters in Python takes seconds for a large picture; the WebP tools take a moment.
        webp = run_tool(["cwebp", "-quiet", "-z", "0", "-o", "-", "--", "-"], png)
        pam = run_tool(["dwebp", "-quiet", "-pam", "-o", "-", "--", "-"], webp)
        return cls(width, height, bytearray(pam[-width * height * CHANNELS :]))

    def to_webp(self):
        header = f"P7\nWIDTH {self.width}\nHEIGHT {self.height}\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n"
        return run_tool(["cwebp", *_PAGE_ENCODING, "-o", "-", "--", "-"], header.encode() + self.data)

    @staticmethod
    def shrink_webp(webp, width, height):
        """A WebP picture scaled down to that size, in WebP as well."""
        size = [str(width), str(height)]
        return run_tool(["cwebp", *_PAGE_ENCODING, "-resize", *size, "-o", "-", "--", "-"], webp)

    def rows(self):
        stride = self.width * CHANNELS
        return [self.data[start : start + stride] for start in range(0, len(self.data), stride)]

    def paste(self, picture, x, y):
        for offset, row in enumerate(picture.rows()):
            start = ((y + offset) * self.width + x) * CHANNELS
            self.data[start : start + len(row)] = row

    def extruded(self, margin):
        """Repeats the edges outwards, so that filtering never reaches a neighbour on the page."""
        rows = [row[:CHANNELS] * margin + row + row[-CHANNELS:] * margin for row in self.rows()]
        rows = rows[:1] * margin + rows + rows[-1:] * margin
        return Picture(self.width + 2 * margin, self.height + 2 * margin, bytearray().join(rows))

    def bled(self):
        """Gives clear pixels the colour of a visible neighbour, so that filtering leaves no dark fringe.

        The picture is handled as one long integer, which shifts and masks all its pixels at once.
        """
        visible = self.data[3::CHANNELS].translate(_ALL_IF_NONZERO)
        coloured = self._colour_mask(visible)
        every_colour = self._colour_mask(b"\xff" * len(visible))
        pixels = int.from_bytes(self.data, "little")
        pixels ^= pixels & (every_colour ^ coloured)

        pixel_bits = 8 * CHANNELS
        for step in (pixel_bits, -pixel_bits, self.width * pixel_bits, -self.width * pixel_bits):
            gained = _shifted(coloured, step) & (every_colour ^ coloured)
            pixels |= _shifted(pixels, step) & gained
            coloured |= gained
        return Picture(self.width, self.height, bytearray(pixels.to_bytes(len(self.data), "little")))

    def _colour_mask(self, byte_per_pixel):
        mask = bytearray(len(self.data))
        for channel in range(3):
            mask[channel::CHANNELS] = byte_per_pixel
        return int.from_bytes(mask, "little")


def _shifted(value, bits):
    return value << bits if bits > 0 else value >> -bits
