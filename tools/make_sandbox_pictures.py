#!/usr/bin/env python3
"""Draws the pictures of the Sandbox scene (content/Pictures/Sandbox/*.png).

Plain shapes in flat colours, so that a screenshot test can check known pixels. Uses
only the standard library (zlib for the PNG data). Run from the repository root:
    python3 tools/make_sandbox_pictures.py
"""
import math
import pathlib
import struct
import zlib

OUT = pathlib.Path(__file__).resolve().parent.parent / "content" / "Pictures" / "Sandbox"


def write_png(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)  # no filter
        for x in range(width):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    path.write_bytes(data)


def solid(color):
    return lambda x, y: (*color, 255)


def disc(size, color):
    r = size / 2.0

    def pixel(x, y):
        d = math.hypot(x + 0.5 - r, y + 0.5 - r)
        alpha = max(0.0, min(1.0, r - d))  # one pixel of soft edge
        return (*color, int(round(alpha * 255)))

    return pixel


def rounded(width, height, radius, color):
    def pixel(x, y):
        cx = min(max(x + 0.5, radius), width - radius)
        cy = min(max(y + 0.5, radius), height - radius)
        d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
        alpha = max(0.0, min(1.0, radius - d + 0.5))
        return (*color, int(round(alpha * 255)))

    return pixel


def tree(width, height):
    def pixel(x, y):
        # Trunk in the lower third, a triangle of leaves above (image rows run top down).
        if y >= height * 2 // 3:
            inside = abs(x + 0.5 - width / 2) < width / 10
            return (110, 70, 40, 255) if inside else (0, 0, 0, 0)
        half = (y + 1) / (height * 2 / 3) * width / 2
        inside = abs(x + 0.5 - width / 2) <= half
        return (30, 120, 50, 255) if inside else (0, 0, 0, 0)

    return pixel


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    write_png(OUT / "Sky.png", 16, 16, solid((50, 100, 200)))
    write_png(OUT / "Ground.png", 16, 16, solid((60, 160, 70)))
    write_png(OUT / "Disc.png", 64, 64, disc(64, (255, 255, 255)))
    write_png(OUT / "Tree.png", 64, 96, tree(64, 96))
    write_png(OUT / "Panel.png", 32, 32, rounded(32, 32, 8, (255, 255, 255)))
    write_png(OUT / "Tile.png", 16, 16, solid((255, 255, 255)))


if __name__ == "__main__":
    main()
