"""The quests that are about things and places."""

from interface import goods
from motifs import glint
from palette import (BLUE, BONE, GOLD, GREEN, ICE, INK, NIGHT, ORANGE, PINK, PURPLE, RED, STEEL,
                     STONE, WHITE, WOOD)
from pixel import Canvas, line, oval, poly, rect
from quests.stage import both, stage


def lost_purse() -> Canvas:
    """A purse found under the magnifying glass."""
    art = stage().paint(line((36, 38), (48, 49), width=6), WOOD, shadow=2)
    art.paint(oval(5, 10, 40, 44), GOLD).paint(oval(9, 14, 36, 40), BLUE, shadow=0, light=3)
    art.paint(oval(19, 18, 22, 21) | oval(23, 17, 26, 20), GOLD)
    art.paint(oval(13, 25, 32, 37) | rect(16, 22, 29, 30, 2), RED, shadow=2)
    art.fill(line((15, 26), (17, 23), (28, 23), (30, 26), width=2), GOLD.mid)
    art.fill([(18, 30), (23, 28), (27, 31), (22, 33), (17, 34)], PINK.light)
    art.fill(line((11, 23), (13, 19), (16, 16)), WHITE).stamp(goods.small_coin(), 3, 43)
    return art.paint(rect(46, 11, 48, 21, 1) | rect(46, 25, 48, 27), GOLD)


def cave() -> Canvas:
    """A torch at the mouth of a cave that looks back."""
    art = stage().paint(poly((1, 49), (4, 30), (11, 24), (15, 14), (28, 10), (41, 15), (45, 24),
                             (51, 30), (53, 49)), STONE, shadow=3, light=3)
    art.fill(line((20, 14), (22, 19)) | line((38, 17), (36, 21), (39, 23))
             | line((45, 34), (50, 37)), STONE.dark)
    art.fill(oval(17, 22, 42, 70) & rect(0, 0, 53, 49), INK)
    for x, y in ((24, 24), (30, 22), (36, 24)):
        art.fill(poly((x - 2, y), (x + 2, y), (x, y + 5)), STONE.light)
    art.fill(poly((23, 35), (27, 37), (24, 38)) | poly((36, 35), (32, 37), (35, 38)), GOLD.mid)
    art.paint(line((12, 52), (9, 34), width=3), WOOD).paint(rect(6, 32, 12, 35), BONE)
    art.paint(oval(3, 20, 14, 31) | poly((4, 22), (9, 12), (10, 19), (13, 17), (14, 24)), ORANGE)
    return art.fill(oval(6, 24, 11, 31) | rect(8, 21, 8, 24), GOLD.light)


def dragon_blood() -> Canvas:
    """A winged flask of dragon's blood."""
    wing = poly((16, 30), (10, 16), (2, 22), (1, 35), (5, 31), (7, 39), (10, 35), (14, 41))
    art = stage().paint(both(wing), GREEN)
    art.fill(both(line((10, 17), (5, 30)) | line((10, 17), (10, 34))), GREEN.dark)
    art.paint(rect(23, 9, 30, 15, 1), WOOD)
    art.paint(oval(12, 23, 41, 51) | rect(22, 16, 31, 26), ICE).paint(rect(20, 15, 33, 17), ICE)
    art.paint(oval(14, 25, 39, 49) & rect(0, 31, 53, 53), RED, shadow=3, light=2, outline=None)
    art.paint(both(poly((19, 40), (23, 36), (26, 36), (26, 44), (23, 44))), GOLD)
    art.fill(rect(26, 37, 27, 43), INK).fill(oval(28, 26, 30, 28) | rect(25, 22, 26, 23), RED.mid)
    return art.fill(line((16, 34), (17, 30), (20, 27), width=2), WHITE)


def demon_castle() -> Canvas:
    """The castle of the demon world, showing the white flag."""
    art = stage().fill(rect(26, 7, 26, 20), BONE.mid)
    art.paint(poly((28, 7), (33, 8), (39, 7), (37, 11), (39, 14), (33, 15), (28, 13)), BONE)
    art.paint(rect(10, 35, 43, 50), STONE, shadow=2).paint(both(rect(4, 28, 12, 50)), STONE, 2)
    art.paint(both(poly((2, 28), (7, 14), (14, 28))), PURPLE, shadow=2)
    art.paint(both(poly((18, 25), (15, 20), (16, 15), (18, 19), (22, 22))), BONE)
    art.paint(oval(16, 19, 37, 36) | rect(17, 28, 36, 50), STONE, shadow=2, light=2)
    art.fill(both(poly((19, 27), (24, 30), (24, 32), (20, 31)) | rect(7, 33, 9, 37, 1)), GOLD.mid)
    art.fill(rect(21, 37, 32, 54, 3) & rect(0, 0, 53, 50), NIGHT.dark)
    art.fill(both(poly((22, 38), (24, 37), (23, 42))), WHITE).fill(rect(23, 47, 30, 50), ORANGE.mid)
    return art.fill(both(rect(5, 42, 8, 42) | rect(8, 46, 11, 46) | rect(14, 40, 15, 40)),
                    STONE.dark)


def planet() -> Canvas:
    """A ringed planet with a flag stuck in it."""
    art = stage().fill(rect(21, 9, 21, 22), BONE.light)
    art.paint(poly((23, 9), (34, 12), (23, 16)), RED)
    globe = oval(11, 19, 42, 50)
    band = oval(1, 30, 52, 44) - oval(6, 31, 47, 40)
    art.paint(band, ICE).paint(globe, ORANGE, shadow=4, light=2)
    art.fill(globe & (line((12, 28), (24, 26), (38, 27), width=2) | rect(16, 46, 34, 47)),
             ORANGE.dark).fill(oval(28, 31, 35, 35), RED.mid).fill(rect(15, 32, 23, 33), GOLD.light)
    art.paint(band & rect(0, 37, 53, 53), ICE, outline=None)
    art.paint(oval(42, 14, 48, 19), ICE).paint(oval(39, 18, 51, 22), STEEL)
    return glint(art.fill([(42, 20), (45, 21), (48, 20)], RED.mid), 7, 19)
