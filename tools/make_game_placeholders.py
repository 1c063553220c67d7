#!/usr/bin/env python3
"""Draws placeholder pictures of the demo game's first rooms, at the sizes and paths the
real pictures (SVG under art/, rendered by tools/render-art) will have: flat shapes in the
rooms' colours, so that the rooms can be played and tested before they are painted.

    content/Pictures/Welcome/Background.png     540 x 960
    content/Pictures/Hall/Background.png        540 x 960
    content/Pictures/Hall/Cabinet{Left,Right}{Closed,Open}.png   150 x 240
    content/Pictures/Hall/Door{Closed,Open}.png                  170 x 330
    content/Pictures/Workshop/Stage1.png        540 x 960
    content/Pictures/GameEnd/Background.png     540 x 960
    content/Pictures/UI/ButtonRound.png          96 x 96 (and ButtonRoundMuted.png)
    content/Pictures/UI/ButtonWide.png          260 x 84

Sprites are drawn at 100 pixels per world unit. Run from anywhere:
    python3 tools/make_game_placeholders.py
The output is deterministic. A picture that exists already is left alone unless --force
is given, so that painted pictures are never overwritten.
"""
import math
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from make_sandbox_pictures import rounded, write_png  # noqa: E402

PICTURES = pathlib.Path(__file__).resolve().parent.parent / "content" / "Pictures"

WALL = (38, 92, 96)
FLOOR = (92, 58, 34)
WALNUT = (120, 74, 40)
WALNUT_DARK = (64, 38, 20)
BRASS = (196, 158, 72)
NIGHT = (24, 32, 48)


def room(wall, floor, horizon):
    """A wall above the horizon row, a floor below it, a darker skirting between."""

    def pixel(x, y):
        if y < horizon:
            return (*wall, 255)
        if y < horizon + 12:
            return (*WALNUT_DARK, 255)
        return (*floor, 255)

    return pixel


def title(width, height):
    """A night sky over the house's roof line."""

    def pixel(x, y):
        roof = height * 0.62 - abs(x - width / 2) * 0.5
        return (*(WALNUT_DARK if y > roof else NIGHT), 255)

    return pixel


def cabinet(width, height, color, open_):
    """A framed cabinet; open, its door stands aside and the dark inside shows."""

    def pixel(x, y):
        frame = x < 8 or x >= width - 8 or y < 8 or y >= height - 8
        if frame:
            return (*WALNUT_DARK, 255)
        if open_:
            if x < 28:
                return (*color, 255)  # the door, turned towards the wall
            return (30, 20, 12, 255)
        knob = math.hypot(x - (width - 24), y - height / 2) < 6
        return (*(BRASS if knob else color), 255)

    return pixel


def door(width, height, open_):
    """An arched door; open, a warm light shows through."""

    def pixel(x, y):
        radius = width / 2
        if y < radius and math.hypot(x + 0.5 - radius, y + 0.5 - radius) > radius:
            return (0, 0, 0, 0)
        edge = x < 10 or x >= width - 10 or y < 10
        if edge:
            return (*WALNUT_DARK, 255)
        if open_:
            return (232, 196, 120, 255)
        knob = math.hypot(x - (width - 30), y - height * 0.55) < 8
        return (*(BRASS if knob else WALNUT), 255)

    return pixel


def round_button(muted):
    """A brass disc; muted, with a dark bar across."""
    disc = rounded(96, 96, 48, BRASS)

    def pixel(x, y):
        r, g, b, a = disc(x, y)
        if muted and abs((x - 48) - (y - 48)) < 7 and a > 0:
            return (*WALNUT_DARK, a)
        return (r, g, b, a)

    return pixel


def main():
    force = "--force" in sys.argv[1:]
    pictures = {
        "Welcome/Background.png": (540, 960, title(540, 960)),
        "Hall/Background.png": (540, 960, room(WALL, FLOOR, 600)),
        "Hall/CabinetLeftClosed.png": (150, 240, cabinet(150, 240, WALNUT, False)),
        "Hall/CabinetLeftOpen.png": (150, 240, cabinet(150, 240, WALNUT, True)),
        "Hall/CabinetRightClosed.png": (150, 240, cabinet(150, 240, (140, 90, 50), False)),
        "Hall/CabinetRightOpen.png": (150, 240, cabinet(150, 240, (140, 90, 50), True)),
        "Hall/DoorClosed.png": (170, 330, door(170, 330, False)),
        "Hall/DoorOpen.png": (170, 330, door(170, 330, True)),
        "Workshop/Stage1.png": (540, 960, room((70, 64, 52), (60, 44, 30), 640)),
        "GameEnd/Background.png": (540, 960, room((40, 70, 40), (70, 110, 50), 560)),
        "UI/ButtonRound.png": (96, 96, round_button(False)),
        "UI/ButtonRoundMuted.png": (96, 96, round_button(True)),
        "UI/ButtonWide.png": (260, 84, rounded(260, 84, 24, BRASS)),
    }
    for name, (width, height, pixel) in pictures.items():
        path = PICTURES / name
        if path.exists() and not force:
            continue
        path.parent.mkdir(parents=True, exist_ok=True)
        write_png(path, width, height, pixel)


if __name__ == "__main__":
    main()
