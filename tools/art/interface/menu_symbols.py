"""The signs on the buttons of the game menu, 26 pixels square."""

from interface.widgets import star
from motifs import hoop
from palette import (BLUE, BONE, GOLD, GREEN, ICE, INK, ORANGE, PINK, RED, SKIN, STEEL, STONE,
                     TEAL, WHITE, WOOD, Material)
from pixel import Canvas, Shape, line, oval, poly, rect

SIZE = 26
SNOW = Material(STEEL.mid, STEEL.light, WHITE)


def _both(shape: Shape) -> Shape:
    return shape.symmetric((SIZE - 1) / 2)


def cloud(upwards: bool) -> Canvas:
    """Saving to the cloud or loading from it."""
    puffs = oval(1, 8, 10, 16) | oval(6, 2, 18, 14) | oval(14, 6, 24, 16) | rect(6, 10, 19, 16)
    arrow = _both(poly((12, 10), (6, 16), (12, 16))) | rect(10, 16, 15, 23)
    if not upwards:
        arrow = Shape((x, 34 - y) for x, y in arrow)
    art = Canvas(SIZE, SIZE).paint(puffs, SNOW, shadow=2)
    return art.paint(arrow, ORANGE if upwards else GREEN)


def comic_book() -> Canvas:
    """An open comic."""
    art = Canvas(SIZE, SIZE).paint(rect(1, 6, 24, 22), RED)
    art.paint(_both(poly((2, 4), (9, 3), (12, 5), (12, 20), (9, 19), (2, 20))), BONE)
    art.fill(rect(12, 5, 13, 20), BONE.dark).fill(rect(4, 6, 10, 11), BLUE.light)
    art.fill(rect(4, 13, 6, 17), PINK.mid).fill(rect(8, 13, 10, 17), GREEN.mid)
    art.fill(rect(6, 8, 8, 11), SKIN.mid).fill(rect(6, 7, 8, 8), INK)
    return art.fill(rect(15, 6, 21, 17), RED.mid).fill(star(18, 12, 4, 1.5, 6), GOLD.mid)


def podium() -> Canvas:
    """The leaderboards."""
    art = Canvas(SIZE, SIZE).paint(rect(1, 17, 8, 23), STEEL).paint(rect(17, 19, 24, 23), ORANGE)
    art.paint(rect(8, 12, 17, 23), GOLD)
    art.fill(rect(12, 14, 13, 20) | rect(11, 15, 11, 15) | rect(11, 20, 14, 20), WOOD.dark)
    art.paint(_both(poly((7, 3), (10, 6), (12, 2), (12, 9), (8, 9))), GOLD)
    return art.fill(rect(12, 6, 13, 7), RED.mid)


def medal() -> Canvas:
    """Achievements."""
    ribbon = poly((4, 1), (9, 1), (14, 10), (9, 10))
    art = Canvas(SIZE, SIZE).paint(ribbon.mirrored(12.5), BLUE).paint(ribbon, RED)
    return art.paint(oval(5, 9, 20, 24), GOLD).fill(star(12, 17, 5, 2), ORANGE.dark)


def speaker() -> Canvas:
    """The sound switch."""
    art = Canvas(SIZE, SIZE).paint(poly((6, 9), (13, 3), (13, 22), (6, 16)), STEEL)
    art.paint(rect(1, 9, 5, 16), WOOD)
    waves = (hoop(8, 7, 19, 18, 2) & rect(16, 0, 25, 25)
             | hoop(3, 2, 24, 23, 2) & rect(19, 0, 25, 25))
    return art.paint(waves, GOLD)


def megaphone() -> Canvas:
    """The game's news."""
    art = Canvas(SIZE, SIZE).paint(line((8, 15), (9, 22), width=3), WOOD)
    art.paint(poly((4, 10), (17, 3), (17, 20), (4, 15)), SNOW).paint(rect(1, 9, 5, 16, 1), RED)
    art.paint(oval(15, 2, 19, 21), RED)
    return art.fill(line((22, 7), (24, 5)) | rect(22, 11, 25, 11) | line((22, 15), (24, 17)),
                    GOLD.mid)


def clapperboard() -> Canvas:
    """The game's film."""
    art = Canvas(SIZE, SIZE).paint(rect(2, 11, 23, 23), BLUE)
    clapper = poly((2, 6), (21, 1), (22, 4), (2, 9))
    art.paint(clapper, SNOW).fill(((x, y) for x, y in clapper if (x + y) // 3 % 2), STONE.dark)
    return art.fill(poly((10, 13), (16, 17), (10, 21)), GOLD.mid)


def letter() -> Canvas:
    """Questions and answers."""
    art = Canvas(SIZE, SIZE).paint(rect(1, 8, 22, 22), BONE)
    art.fill(line((1, 8), (11, 16), (12, 16), (22, 8)), WOOD.light)
    art.fill(line((1, 22), (8, 15)) | line((22, 22), (15, 15)), BONE.dark)
    return art.paint(oval(13, 1, 24, 12), RED).grid(16, 3, """
        .wwww.
        ww..ww
        ....ww
        ..www.
        ..ww..
        ......
        ..ww..""", {"w": WHITE})


def beginner_mark() -> Canvas:
    """The tutorial: the young leaf that new drivers show."""
    half = poly((4, 2), (6, 2), (12, 8), (12, 24), (4, 16))
    art = Canvas(SIZE, SIZE).paint(half, GOLD)
    return art.paint(half.mirrored(12.5), TEAL)


def battery() -> Canvas:
    """The power-saving switch."""
    art = Canvas(SIZE, SIZE).paint(rect(22, 10, 24, 15), STEEL).paint(rect(1, 6, 21, 19, 1), STEEL)
    art.paint(rect(4, 9, 18, 16), GREEN)
    return art.paint(poly((15, 2), (7, 14), (11, 14), (9, 23), (17, 11), (13, 11)), GOLD)


def calendar() -> Canvas:
    """Daily attendance."""
    art = Canvas(SIZE, SIZE).paint(rect(2, 4, 23, 23), BONE).paint(rect(2, 4, 23, 8), RED)
    art.paint(_both(rect(6, 1, 7, 5)), STEEL)
    for y in (11, 15, 19):
        for x in (4, 9, 14, 19):
            art.fill(rect(x, y, x + 2, y + 2), BONE.dark)
    return art.fill(line((9, 16), (12, 19), (19, 12), width=2), RED.mid)


def bars() -> Canvas:
    """Statistics."""
    art = Canvas(SIZE, SIZE)
    for x, top, material in ((3, 15, ICE), (10, 9, GREEN), (17, 2, ORANGE)):
        art.paint(rect(x, top, x + 5, 21), material)
    return art.paint(rect(1, 22, 24, 23), STEEL).paint(star(6, 6, 4.4, 2), GOLD)


def friends() -> Canvas:
    """The community."""
    art = Canvas(SIZE, SIZE)
    for x, y, shirt, hair in ((13, 2, PINK, GOLD), (2, 5, BLUE, WOOD)):
        art.paint(rect(x - 1, y + 11, x + 11, y + 21, 3) & rect(0, 0, 25, y + 18), shirt)
        head = oval(x, y, x + 10, y + 10)
        art.paint(head, SKIN).paint(head & rect(0, 0, 25, y + 3), hair, outline=None)
        art.fill(rect(x + 3, y + 5, x + 3, y + 6) | rect(x + 7, y + 5, x + 7, y + 6), INK)
        art.fill(rect(x + 4, y + 8, x + 6, y + 8), RED.dark)
    return art


def speech() -> Canvas:
    """The switch for the hero's remarks."""
    art = Canvas(SIZE, SIZE).paint(rect(1, 3, 24, 18, 3) | poly((7, 18), (13, 18), (6, 23)), SNOW)
    for x in (5, 11, 17):
        art.fill(rect(x, 9, x + 3, 12, 1), TEAL.mid)
    return art
