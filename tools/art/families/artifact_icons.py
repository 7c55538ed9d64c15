"""The icons of the eleven artifacts, and of the revival that heads their list."""

from interface import goods
from interface.widgets import pair, star, wing
from motifs import glint, hoop
from palette import (BLUE, BONE, GOLD, GREEN, ICE, INK, ORANGE, PINK, PURPLE, RED, STEEL, STONE,
                     TEAL, WHITE, WOOD)
from pixel import ICON_SCALE, Canvas, Shape, line, oval, poly, rect, tones

SIZE = 46


def _both(shape: Shape) -> Shape:
    return shape.symmetric((SIZE - 1) / 2)


def _canvas() -> Canvas:
    return Canvas(SIZE, SIZE)


def revival() -> Canvas:
    """An hourglass on wings."""
    art = pair(_canvas(), wing((18, 26), ((7, 35), (2, 29), (1, 20), (2, 9)), BONE))
    glass = _both(poly((15, 12), (15, 18), (21, 25), (15, 32), (15, 39), (22, 39), (22, 12)))
    art.paint(glass, ICE)
    art.fill(_both(poly((18, 19), (22, 24), (22, 19)) | poly((22, 32), (16, 38), (22, 39)))
             | rect(22, 24, 22, 33), GOLD.mid).fill(rect(17, 14, 17, 17), WHITE)
    art.paint(rect(12, 10, 33, 12, 1), WOOD).paint(rect(12, 40, 33, 43, 1), WOOD)
    return art.paint(oval(13, 1, 32, 6) - rect(17, 3, 28, 4), GOLD)


def power_ring() -> Canvas:
    """A massive ring under a burning ruby."""
    art = _canvas().paint(hoop(8, 16, 37, 44, 6), GOLD, shadow=2, light=2)
    art.paint(_both(poly((6, 9), (13, 15), (22, 15), (22, 25), (13, 24), (8, 18))), GOLD)
    art.paint(rect(12, 2, 33, 21, 5), RED, shadow=3, light=3)
    art.paint(rect(17, 7, 28, 16, 2), RED, outline=RED.dark).fill(rect(18, 8, 20, 9), WHITE)
    art.fill(_both(rect(10, 30, 11, 31) | rect(14, 37, 15, 38)), ORANGE.dark)
    return glint(glint(art, 40, 5, 3), 3, 28)


def amulet() -> Canvas:
    """An amulet with a keen eye."""
    art = _canvas()
    for x, y in ((20, 1), (15, 1), (10, 3), (8, 7), (10, 11), (14, 14)):
        art.paint(_both(oval(x - 1, y, x + 2, y + 3)), WOOD)
    art.paint(star(22, 29, 16, 9, 8) | star(23, 29, 16, 9, 8), STEEL)
    art.paint(oval(13, 19, 32, 38), PURPLE, shadow=2)
    art.paint(_both(poly((14, 29), (19, 25), (22, 24), (22, 33), (19, 32))), BONE)
    art.fill(oval(19, 25, 26, 32), GREEN.mid).fill(rect(22, 25, 23, 32), INK)
    return glint(art.fill([(20, 26), (21, 26)], WHITE), 41, 14)


def storm_blade() -> Canvas:
    """A blade forged like lightning, in a whirl of wind."""
    art = _canvas().fill(oval(4, 9, 42, 36) - oval(6, 8, 41, 32), TEAL.light)
    art.fill(oval(8, 4, 30, 20) - oval(10, 6, 34, 24), TEAL.light)
    art.paint(line((5, 40), (13, 32), width=4), PURPLE)
    art.paint(poly((11, 28), (19, 15), (22, 18), (28, 7), (30, 10), (44, 1), (37, 17), (34, 15),
                   (30, 26), (26, 23), (17, 34)), ICE, shadow=2)
    art.fill(line((15, 30), (21, 21), (24, 21), (29, 13), (32, 13), (41, 4)), WHITE)
    art.paint(line((7, 24), (10, 30), (15, 35), (21, 38), width=3), GOLD)
    return art.paint(oval(1, 39, 6, 44), GOLD).paint(oval(10, 30, 15, 35), TEAL)


def golden_eagle() -> Canvas:
    """A statue of an eagle with spread wings."""
    art = pair(_canvas(), wing((18, 22), ((8, 32), (3, 27), (1, 19), (1, 10), (4, 1)), GOLD))
    art.paint(_both(poly((22, 26), (15, 36), (22, 35))), ORANGE)
    art.paint(_both(poly((17, 15), (16, 22), (20, 32), (22, 32), (22, 15))), GOLD, shadow=2)
    for y in (21, 25):
        art.fill(_both(line((19, y), (20, y + 1), (22, y))), GOLD.dark)
    art.grid(12, 4, """
        .......#######....
        .....##lllllll###.
        ....#lllllllllmmm#
        ..###l#####lmmmd#.
        .#ooo#l#rw##mmmmd#
        #ooooo#l###lmmmd#.
        #oooooo#lllmmmmd#.
        #oO#####lllmmmmd#.
        #O#.#OO#llmmmmmd#.
        .#...##llmmmmmmd#.
        ....#llmlmmlmmmdd#
        ....#ldmmdmmdmmdd#
        .....d.dd.dd.dd...""", tones("dml", GOLD) | {"o": ORANGE.light, "O": ORANGE.mid,
                                                     "r": RED.mid, "w": WHITE})
    art.paint(rect(13, 36, 32, 40), STONE).paint(rect(9, 41, 36, 44), STONE)
    return art.paint(_both(rect(18, 32, 20, 35) | rect(17, 35, 21, 36)), GOLD)


def swift_cloak() -> Canvas:
    """A starry cloak streaming in the wind."""
    art = _canvas().paint(poly((34, 12), (40, 26), (37, 41), (29, 38), (20, 42), (22, 24)), GOLD)
    art.paint(poly((29, 8), (38, 12), (32, 24), (24, 35), (14, 41), (13, 35), (4, 34), (7, 28),
                   (1, 22), (14, 19)), BLUE, shadow=2, light=2)
    art.fill(line((28, 15), (18, 24), (9, 28)) | line((30, 19), (15, 34)), BLUE.dark)
    art.paint(oval(25, 3, 43, 13), BONE).fill(oval(30, 5, 39, 8), BLUE.dark)
    art.paint(oval(34, 11, 39, 16), RED)
    art.fill(rect(4, 9, 18, 9) | rect(9, 13, 16, 13) | rect(2, 40, 9, 40), ICE.light)
    return glint(glint(glint(art, 13, 23, 1), 22, 25), 10, 31, 1)


def merchant_mask() -> Canvas:
    """The smile that closes every deal."""
    art = _canvas().paint(_both(line((8, 21), (3, 26), (4, 37), width=2)), RED)
    art.paint(oval(9, 5, 36, 34) | oval(6, 18, 39, 44), BONE, shadow=2, light=2)
    art.paint(oval(8, 2, 37, 22) & rect(0, 0, 45, 12), PURPLE).paint(oval(19, 5, 26, 12), GOLD)
    art.fill(_both(line((12, 23), (14, 20), (17, 20), (19, 23), width=2)), INK)
    art.fill(_both(oval(13, 15, 17, 16)), STONE.dark).fill(_both(oval(9, 27, 14, 31)), PINK.mid)
    art.fill(oval(15, 26, 30, 40) & rect(0, 34, 45, 45), INK).fill(rect(17, 35, 28, 36), WHITE)
    art.fill(rect(25, 35, 26, 36), GOLD.mid).fill(rect(20, 39, 25, 39), RED.mid)
    return art.fill(_both(line((21, 30), (17, 32), (15, 31))), INK)


def swift_ring() -> Canvas:
    """A silver ring with wings and an emerald."""
    art = _canvas().paint(hoop(11, 18, 34, 43, 4), STEEL)
    pair(art, wing((18, 18), ((6, 23), (2, 15), (2, 3)), ICE))
    art.paint(_both(poly((22, 6), (15, 16), (22, 26))), GREEN, shadow=2, light=2)
    art.fill(line((19, 15), (21, 11)), WHITE)
    return art.fill(rect(1, 31, 7, 31) | rect(3, 36, 8, 36) | rect(38, 33, 44, 33), ICE.light)


def golden_crystal() -> Canvas:
    """A cluster of golden crystals on its rock."""
    art = _canvas()
    art.paint(poly((3, 16), (11, 18), (20, 37), (13, 40), (3, 24)), GOLD, shadow=3)
    art.paint(poly((42, 13), (43, 22), (33, 40), (25, 37), (34, 16)), GOLD, shadow=3)
    art.paint(_both(poly((22, 1), (15, 10), (17, 39), (22, 39))), GOLD, shadow=4)
    art.fill(poly((22, 2), (16, 10), (18, 38), (19, 38), (19, 11)), GOLD.light)
    art.fill(line((19, 11), (26, 11), (23, 3)) | line((5, 19), (14, 36)) | line((40, 16), (32, 32)),
             WHITE)
    art.paint(oval(7, 37, 24, 44), STONE).paint(oval(21, 36, 39, 44), STONE)
    return glint(glint(art, 7, 7, 3), 36, 5)


def golden_key() -> Canvas:
    """A great golden key with a clover bow."""
    shaft = line((28, 17), (5, 39), width=5)
    bits = line((7, 38), (12, 43), width=4) | line((13, 32), (18, 37), width=4)
    art = _canvas().paint(shaft | bits, GOLD).paint(line((19, 21), (24, 26), width=3), GOLD)
    bow = oval(19, 4, 31, 16) | oval(29, 1, 43, 15) | oval(29, 14, 41, 26) | oval(24, 9, 36, 21)
    art.paint(bow, GOLD, shadow=2).paint(oval(28, 9, 36, 17), RED).fill([(30, 11)], WHITE)
    return glint(glint(art, 9, 14, 3), 33, 37)


def key_ring() -> Canvas:
    """A shining ring with two keys and a lucky star."""
    art = _canvas().paint(hoop(11, 1, 34, 23, 3), STEEL)
    art.stamp(goods.key(ORANGE), -1, 15).stamp(goods.key().flipped(), 23, 15)
    art.fill(rect(22, 24, 23, 29), STEEL.light).paint(star(22, 36, 9, 4.5), GOLD)
    art.fill(oval(20, 34, 24, 38), PINK.mid).fill([(21, 35)], WHITE)
    return glint(glint(art, 5, 6, 3), 40, 7, 3)


def card_key() -> Canvas:
    """An electronic key, beeping."""
    art = _canvas().fill((hoop(26, 3, 41, 18, 1) | hoop(22, -1, 45, 22, 1)) & rect(35, 0, 45, 10),
                         GREEN.light)
    art.paint(rect(2, 13, 39, 40, 2), BLUE, shadow=2).fill(rect(2, 17, 39, 19), INK)
    art.paint(rect(6, 24, 14, 31, 1), GOLD).fill(rect(6, 27, 14, 27) | rect(10, 24, 10, 31),
                                                 GOLD.dark)
    art.fill(hoop(18, 24, 25, 31, 2) | rect(25, 27, 35, 28) | rect(31, 29, 31, 31)
             | rect(34, 29, 35, 31), WHITE)
    art.fill(((x, 35) for x in range(6, 35) if x % 6), ICE.mid)
    return art.paint(oval(31, 9, 36, 14), GREEN)


ICONS = (revival, power_ring, amulet, storm_blade, golden_eagle, swift_cloak, merchant_mask,
         swift_ring, golden_crystal, golden_key, key_ring, card_key)


def pictures():
    for number, draw in enumerate(ICONS):
        yield f"Assets/artifact/artifact_{number}.png", draw().image(ICON_SCALE)
