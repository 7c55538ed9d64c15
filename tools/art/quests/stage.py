"""The square that every quest is staged on, its backdrops, and help for symmetric faces.

Backdrops stay dark and the top rows stay calm, since the row writes white words over the icon.
"""

import textwrap

from palette import (BLOOD, BLUE, BONE, EARTH, GOLD, GREEN, NIGHT, PINK, PURPLE, RED, STEEL, STONE,
                     TEAL, WHITE, WOOD, Colour)
from pixel import Canvas, Shape, oval, poly, rect

SIZE = 54
LAST = SIZE - 1
HORIZON = 45

FACE_COLOURS = {"w": WHITE, "r": RED.mid, "R": RED.dark, "y": GOLD.mid, "p": PINK.mid,
                "b": BONE.mid}


def stage() -> Canvas:
    return Canvas(SIZE, SIZE)


def both(shape: Shape) -> Shape:
    """The shape and its reflection in the middle of the stage."""
    return shape.symmetric(LAST / 2)


def face(art: Canvas, top: int, left_half: str, **colours: Colour) -> Canvas:
    """Sets the left half of a face against the middle of the stage, and mirrors it."""
    rows = textwrap.dedent(left_half).strip("\n").splitlines()
    whole = "\n".join(row + row[::-1] for row in rows)
    return art.grid(SIZE // 2 - len(rows[0]), top, whole, FACE_COLOURS | colours)


def _ground(art: Canvas, soil: Colour, fleck: Colour) -> Canvas:
    art.fill(rect(0, HORIZON, LAST, LAST), soil)
    for x, y in ((2, 48), (12, 51), (25, 52), (37, 50), (47, 47)):
        art.fill(rect(x, y, x + 3, y), fleck)
    return art


def forest() -> Canvas:
    art = Canvas(SIZE, SIZE, TEAL.dark)
    for x, top in ((4, 4), (20, 14), (35, 10), (50, 2)):
        for y in range(top, 36, 8):
            art.fill(poly((x, y), (x + 8, y + 14), (x - 8, y + 14)), NIGHT.mid)
    return _ground(art, GREEN.dark, TEAL.dark)


def cavern() -> Canvas:
    art = Canvas(SIZE, SIZE, NIGHT.light)
    for x, length in ((3, 20), (12, 10), (24, 6), (40, 9), (50, 17)):
        art.fill(poly((x - 6, 0), (x + 6, 0), (x, length)), NIGHT.dark)
        art.fill(poly((x - 4, HORIZON), (x + 6, HORIZON), (x + 1, HORIZON - length // 2)),
                 NIGHT.mid)
    return _ground(art, STONE.dark, NIGHT.light)


def cellar() -> Canvas:
    art = Canvas(SIZE, SIZE, EARTH.dark)
    for course, y in enumerate(range(0, HORIZON, 7)):
        for x in range(-6 * (course % 2), SIZE, 13):
            art.fill(rect(x, y, x + 11, y + 5), EARTH.mid)
    return _ground(art, WOOD.dark, EARTH.mid)


def space() -> Canvas:
    art = Canvas(SIZE, SIZE, BLUE.dark)
    stars = ((3, 5), (9, 14), (4, 29), (19, 3), (36, 5), (46, 11), (51, 3), (50, 26), (7, 47))
    return art.fill(stars, STEEL.light)


def night() -> Canvas:
    return _ground(space().fill(oval(-12, 35, 26, 60) | oval(22, 38, 70, 60), NIGHT.mid),
                   NIGHT.light, NIGHT.mid)


def inferno() -> Canvas:
    art = Canvas(SIZE, SIZE, BLOOD.mid)
    for x, top in ((2, 14), (12, 24), (26, 20), (41, 25), (51, 12)):
        art.fill(poly((x, top), (x + 8, HORIZON), (x - 8, HORIZON)), RED.dark)
    return _ground(art, BLOOD.dark, RED.dark)


def parlour() -> Canvas:
    art = Canvas(SIZE, SIZE, PURPLE.dark)
    for x, y in ((2, 4), (46, 6), (1, 24), (48, 27)):
        art.grid(x, y, "pp.pp\nppppp\n.ppp.\n..p..", {"p": PINK.dark})
    return art
