"""Writes the web app's icons (web/site/icons): a traffic cone on the game's dark blue.

Run from anywhere: python3 tools/art/web_icons.py. Python 3's standard library only; the build and
the tests only read what this writes. The drawing keeps to the middle 80 %, so that a phone that
crops icons to a circle or a rounded square ("maskable") cuts nothing of it.
"""

import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.abspath(os.path.join(HERE, "..", "..", "web", "site", "icons"))

BACKGROUND = (0x1D, 0x2A, 0x38)
ORANGE = (0xF5, 0x7C, 0x1F)
WHITE = (0xF4, 0xF6, 0xF8)
BASE = (0x33, 0x40, 0x4F)

# Shapes in a unit square (x to the right, y down), painted in order: (colour, polygon).
SHAPES = [
    (BASE, [(0.22, 0.80), (0.78, 0.80), (0.78, 0.86), (0.22, 0.86)]),
    (ORANGE, [(0.46, 0.14), (0.54, 0.14), (0.72, 0.80), (0.28, 0.80)]),
    (WHITE, [(0.405, 0.36), (0.595, 0.36), (0.625, 0.47), (0.375, 0.47)]),
    (WHITE, [(0.345, 0.58), (0.655, 0.58), (0.685, 0.69), (0.315, 0.69)]),
]


def inside(polygon, x, y):
    hit = False
    for (x1, y1), (x2, y2) in zip(polygon, polygon[1:] + polygon[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def pixel(size, px, py, samples=4):
    """The colour of one pixel, averaged over samples x samples points, so edges are smooth."""
    total = [0, 0, 0]
    for sy in range(samples):
        for sx in range(samples):
            x = (px + (sx + 0.5) / samples) / size
            y = (py + (sy + 0.5) / samples) / size
            colour = BACKGROUND
            for paint, polygon in SHAPES:
                if inside(polygon, x, y):
                    colour = paint
            for i in range(3):
                total[i] += colour[i]
    return bytes(round(channel / samples / samples) for channel in total)


def png(size):
    rows = b"".join(b"\x00" + b"".join(pixel(size, x, y) for x in range(size)) for y in range(size))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) +
            chunk(b"IEND", b""))


def main():
    os.makedirs(OUT, exist_ok=True)
    for size in (192, 512):
        with open(os.path.join(OUT, f"icon-{size}.png"), "wb") as out:
            out.write(png(size))
    print(f"icons in {OUT}")


if __name__ == "__main__":
    main()
