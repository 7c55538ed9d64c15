"""The signs on the tab, side and costume buttons, 32 pixels square."""

from interface import goods
from interface.widgets import star
from motifs import glint, hoop
from palette import (BLUE, BONE, GOLD, GREEN, ICE, INK, ORANGE, PINK, PURPLE, RED, STEEL, STONE,
                     TEAL, WHITE, WOOD)
from pixel import Canvas, Shape, line, oval, poly, rect

SIZE = 32


def _both(shape: Shape) -> Shape:
    return shape.symmetric((SIZE - 1) / 2)


def scroll() -> Canvas:
    """Quests: a notice with an exclamation mark."""
    art = Canvas(SIZE, SIZE).paint(rect(6, 4, 25, 27), BONE)
    art.paint(rect(3, 2, 26, 6, 1), BONE).paint(rect(6, 25, 29, 29, 1), BONE)
    art.fill(rect(4, 4, 5, 5) | rect(27, 27, 28, 28), WOOD.mid)
    art.fill(rect(9, 10, 12, 17, 1) | rect(9, 20, 12, 22, 1), RED.mid)
    for y, right in ((11, 22), (14, 21), (17, 22), (20, 19)):
        art.fill(rect(15, y, right, y), WOOD.mid)
    return art


def sword() -> Canvas:
    """Weapons."""
    art = Canvas(SIZE, SIZE).paint(line((4, 27), (10, 21), width=3), WOOD)
    art.paint(poly((9, 18), (24, 2), (29, 2), (29, 7), (13, 22)), STEEL)
    art.fill(line((12, 19), (27, 4)), WHITE).fill(line((13, 19), (27, 5)), STEEL.dark)
    art.paint(line((6, 16), (15, 25), width=3), GOLD).paint(oval(1, 26, 5, 30), GOLD)
    return glint(art.fill(rect(10, 20, 11, 21), RED.mid), 14, 5)


def chalice() -> Canvas:
    """Artifacts."""
    art = Canvas(SIZE, SIZE).paint(_both(hoop(1, 6, 11, 16, 2)), GOLD)
    cup = (oval(7, -10, 24, 19) & rect(0, 4, 31, 19)) | rect(14, 18, 17, 26)
    art.paint(cup | poly((13, 24), (18, 24), (23, 29), (8, 29)), GOLD, shadow=2)
    art.paint(rect(6, 2, 25, 4), GOLD).paint(oval(13, 8, 18, 14), TEAL)
    return art.fill(rect(10, 7, 10, 12), WHITE)


def paw() -> Canvas:
    """Pets."""
    art = Canvas(SIZE, SIZE)
    art.paint(oval(10, 14, 21, 26) | _both(oval(6, 20, 17, 29)), PINK, shadow=2)
    art.paint(_both(oval(8, 2, 14, 11)), PINK).paint(_both(oval(1, 10, 7, 18)), PINK)
    return art.fill(rect(12, 17, 13, 18), WHITE)


def stall() -> Canvas:
    """The shop."""
    art = Canvas(SIZE, SIZE).paint(_both(rect(4, 10, 5, 24)), WOOD)
    art.paint(oval(9, 17, 14, 23) | rect(11, 15, 12, 17), GREEN).paint(oval(17, 17, 23, 23), GOLD)
    art.paint(rect(2, 23, 29, 29), WOOD).fill(rect(3, 26, 28, 26), WOOD.dark)
    awning = poly((5, 2), (26, 2), (30, 9), (30, 12), (1, 12), (1, 9))
    art.paint(awning, RED)
    for x in (6, 14, 22):
        art.fill(awning & rect(x, 0, x + 3, 9), BONE.light).fill(rect(x, 10, x + 3, 12), BONE.mid)
    return art


def gems() -> Canvas:
    """The gem store."""
    art = Canvas(SIZE, SIZE).stamp(goods.gem(), 5, 1)
    art.stamp(goods.small_gem(), 0, 20).stamp(goods.small_gem(), 20, 21)
    return glint(glint(art, 28, 3), 2, 5, 1)


def halo() -> Canvas:
    """Revival: a soul on wings."""
    wing = poly((11, 17), (1, 8), (1, 15), (3, 17), (3, 20), (6, 22), (7, 24), (11, 24))
    art = Canvas(SIZE, SIZE).paint(_both(wing), BONE)
    art.paint(oval(9, 10, 22, 24) | poly((10, 21), (21, 21), (18, 27), (12, 30), (14, 26)), ICE)
    art.paint(oval(8, 1, 23, 7) - oval(11, 3, 20, 5), GOLD)
    return art.fill(_both(rect(13, 15, 13, 17)) | rect(15, 19, 16, 20), INK)


def tunic() -> Canvas:
    """Costumes for the body."""
    half = poly((15, 7), (11, 3), (7, 4), (1, 12), (5, 16), (8, 13), (7, 28), (15, 28))
    art = Canvas(SIZE, SIZE).paint(_both(half), GREEN, shadow=2)
    art.fill(_both(line((11, 4), (15, 8), width=2)), BONE.light)
    art.paint(rect(8, 19, 23, 21), WOOD).paint(rect(14, 18, 17, 22), GOLD)
    return art.fill(rect(15, 11, 16, 11) | rect(15, 14, 16, 14), GOLD.mid)


def television(prize: Canvas) -> Canvas:
    """A rewarded video and what it pays."""
    art = Canvas(SIZE, SIZE).fill(line((8, 1), (13, 6), (19, 1)), STEEL.mid)
    art.paint(rect(1, 7, 27, 26, 1), WOOD).paint(rect(4, 10, 21, 23, 1), BLUE)
    art.fill(poly((10, 12), (16, 16), (16, 17), (10, 21)), WHITE)
    art.fill(rect(24, 10, 25, 11) | rect(24, 14, 25, 15), GOLD.mid)
    return art.stamp(prize, 21, 21).stamp(prize, 14, 22)


def checklist() -> Canvas:
    """Missions."""
    art = Canvas(SIZE, SIZE).paint(rect(4, 3, 27, 30, 1), WOOD).paint(rect(7, 6, 24, 27), BONE)
    art.paint(rect(11, 1, 20, 6, 1), STEEL)
    for y in (11, 17, 23):
        art.fill(line((10, y + 1), (11, y + 2), (14, y - 1), width=2), RED.mid)
        art.fill(rect(17, y, 22, y), STONE.mid)
    return art


def chart() -> Canvas:
    """Statistics."""
    art = Canvas(SIZE, SIZE)
    for x, top, material in ((3, 19, ICE), (12, 12, GREEN), (21, 3, ORANGE)):
        art.paint(rect(x, top, x + 7, 27), material, shadow=2)
    return art.paint(rect(1, 28, 30, 29), STEEL).paint(star(7, 8, 6, 2.6), GOLD)


def helmet() -> Canvas:
    """Costumes for the head."""
    art = Canvas(SIZE, SIZE).paint(oval(14, 1, 27, 8) | line((26, 5), (29, 12), width=3), RED)
    art.paint(oval(5, 6, 26, 26) | rect(5, 16, 26, 29, 2), STEEL, shadow=3)
    art.fill(rect(8, 16, 23, 19) | rect(14, 19, 17, 29), INK).paint(rect(5, 13, 26, 14), GOLD)
    return art.fill(_both(rect(9, 23, 9, 26) | rect(11, 23, 11, 26)), STONE.dark)


def glove() -> Canvas:
    """Costumes for the hands."""
    art = Canvas(SIZE, SIZE)
    for x, top in ((9, 4), (14, 2), (19, 3), (24, 7)):
        art.paint(rect(x, top, x + 3, 16, 1), ORANGE)
    palm = rect(9, 13, 27, 24, 2) | line((3, 13), (10, 20), width=5)
    art.paint(palm, ORANGE, shadow=2, outline=None).outline()
    art.fill(rect(15, 16, 15, 20) | rect(20, 16, 20, 20), ORANGE.dark)
    return art.paint(rect(9, 25, 26, 29), BONE)


def boot() -> Canvas:
    """Costumes for the feet."""
    art = Canvas(SIZE, SIZE).paint(rect(6, 6, 18, 26) | rect(6, 18, 29, 27, 4), WOOD, shadow=2)
    art.paint(rect(4, 2, 20, 8, 1), BONE).paint(rect(5, 27, 29, 29), STONE)
    return art.fill(rect(6, 15, 18, 17), WOOD.dark).paint(rect(12, 14, 15, 18), GOLD)


def cape() -> Canvas:
    """Costumes for the back."""
    art = Canvas(SIZE, SIZE)
    art.paint(_both(poly((15, 6), (9, 6), (5, 14), (1, 27), (8, 29), (15, 27))), RED, shadow=2)
    art.fill(_both(poly((15, 10), (10, 28), (15, 27))), PURPLE.dark)
    art.fill(_both(line((9, 13), (6, 26))), RED.dark)
    return art.paint(_both(oval(7, 2, 16, 8)), BONE).paint(oval(13, 6, 18, 11), GOLD)


def pendant() -> Canvas:
    """Jewels."""
    art = Canvas(SIZE, SIZE).paint(hoop(5, 1, 26, 17, 2), GOLD)
    art.paint(_both(poly((15, 12), (8, 20), (15, 30))), GOLD)
    art.paint(_both(poly((15, 16), (11, 20), (15, 26))), PURPLE)
    return glint(art.fill(rect(14, 18, 14, 20), WHITE), 27, 24)
