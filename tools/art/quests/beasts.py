"""The animals that quests are about."""

from motifs import glint
from palette import (BONE, EARTH, GOLD, GREEN, ICE, INK, ORANGE, PINK, PURPLE, RED, SKIN, STEEL,
                     STONE, TEAL, WHITE, WOOD)
from pixel import Canvas, line, oval, poly, rect
from quests.stage import FACE_COLOURS, both, face, stage


def rat() -> Canvas:
    """A rat making off with the cheese."""
    art = stage().paint(line((42, 45), (49, 42), (51, 35), (47, 29), (49, 23), width=2), PINK)
    art.paint(oval(21, 25, 45, 49), STONE, shadow=3, light=2).fill(oval(23, 33, 34, 47), STEEL.mid)
    art.paint(oval(11, 10, 21, 21), STONE).fill(oval(14, 13, 19, 19), PINK.dark)
    art.paint(oval(13, 17, 35, 34) | poly((5, 27), (17, 19), (19, 33)), STONE, shadow=2, light=2)
    art.paint(oval(27, 9, 40, 22), STONE).fill(oval(30, 12, 37, 20), PINK.mid)
    art.paint(oval(3, 25, 7, 28), PINK).grid(9, 20, """
        ...........####.
        ........####....
        .........#ww#...
        ........#w##w#..
        ........#w##w#..
        .........#ww#...
        ..........##....
        ................
        .............#..
        ............#...
        .###########....
        ..#ww#w#........
        ..#ww#w#........
        ...####.........""", FACE_COLOURS)
    art.paint(poly((4, 42), (20, 36), (24, 41), (24, 49), (4, 49)), GOLD)
    art.fill(poly((5, 42), (20, 37), (23, 41)), GOLD.light)
    art.fill(oval(8, 44, 11, 47) | oval(16, 43, 18, 45) | oval(19, 47, 21, 49), GOLD.dark)
    return art.paint(oval(22, 39, 28, 42), PINK).paint(oval(30, 47, 41, 50), PINK)


def boar() -> Canvas:
    """A boar about to charge the viewer."""
    mane = poly((26, 8), (23, 13), (19, 10), (17, 15), (11, 15), (11, 21), (5, 25), (26, 30))
    art = stage().paint(both(rect(10, 40, 18, 51, 1)), EARTH).fill(both(rect(14, 48, 14, 51)), INK)
    art.paint(both(mane) | oval(4, 17, 49, 45), EARTH, shadow=2, light=2)
    art.paint(both(poly((19, 18), (6, 11), (7, 20), (13, 26))), WOOD)
    art.fill(both(poly((9, 15), (15, 19), (12, 22))), PINK.dark)
    jowls = both(poly((12, 28), (7, 36), (11, 37), (10, 41), (20, 47), (26, 47)))
    art.paint(oval(11, 15, 42, 44) | jowls, WOOD, shadow=2, light=2)
    art.fill(both(poly((22, 15), (26, 23), (26, 14))), EARTH.mid)
    art.fill(line((34, 18), (37, 22)) | line((37, 18), (34, 22)), SKIN.mid)
    face(art, 23, """
        ###..........
        .#####.......
        .#www####....
        .#wwr#w###...
        ..#wr#w#.....
        ...####...ddd""", d=WOOD.dark)
    art.fill(oval(18, 38, 35, 45), INK).paint(oval(19, 30, 34, 41), PINK, shadow=2)
    art.fill(both(rect(22, 34, 24, 38, 1)), INK)
    art.paint(both(poly((19, 44), (14, 42), (11, 37), (12, 31), (15, 37), (19, 41))), BONE)
    return art.paint(both(oval(1, 42, 6, 46) | oval(4, 45, 8, 48)), STEEL, outline=None)


def pelt() -> Canvas:
    """A raccoon dog's pelt, stretched on a frame and none too pleased."""
    art = stage().paint(both(rect(4, 10, 6, 52)), WOOD).paint(rect(1, 13, 52, 15), WOOD)
    art.fill(both(line((7, 20), (11, 22)) | line((7, 45), (11, 43))), BONE.mid)
    tail = oval(23, 39, 31, 52)
    art.paint(tail, ORANGE).fill(tail & (rect(0, 45, 53, 46) | rect(0, 49, 53, 52)), EARTH.mid)
    art.paint(both(poly((26, 20), (18, 23), (11, 20), (9, 24), (16, 29), (16, 35), (9, 41),
                        (12, 45), (20, 40), (26, 42))), ORANGE, shadow=2)
    art.fill(oval(21, 28, 32, 39), BONE.mid).fill(both(line((25, 33), (28, 36))), WOOD.mid)
    art.paint(both(oval(17, 9, 22, 14)), EARTH).paint(oval(17, 11, 36, 26), ORANGE)
    return face(art, 15, """
        ..eeeee..
        .eeweweb.
        eeeeweebb
        eeewewe##
        .eeeeebb#
        ....bbb##
        .....bbbp
        ........p""", e=EARTH.mid)


def tiger() -> Canvas:
    """A roaring tiger."""
    art = stage().paint(oval(10, 38, 43, 66), ORANGE, shadow=3)
    art.paint(both(oval(8, 10, 18, 20)), ORANGE).fill(both(oval(11, 13, 16, 18)), EARTH.mid)
    art.paint(both(poly((10, 26), (3, 33), (7, 35), (5, 40), (12, 41), (14, 46), (26, 46))), BONE)
    art.paint(oval(8, 13, 45, 43), ORANGE, shadow=2, light=2)
    stripes = (rect(21, 16, 26, 17) | rect(23, 20, 26, 20) | rect(26, 14, 26, 23)
               | poly((8, 26), (13, 28), (8, 29)) | poly((9, 33), (15, 32), (11, 36))
               | line((13, 19), (17, 21), width=2))
    art.fill(both(stripes), EARTH.dark).fill(both(oval(16, 31, 27, 47)), BONE.light)
    return face(art, 23, """
        ###..........
        .#####.......
        .#yyy###.....
        .#yy#wy##....
        ..#y##y#.....
        ...####......
        .............
        .........####
        .........#ppp
        ..........#pp
        .....#.#...##
        ............#
        ....#########
        ....#ww#w#w#w
        ....#ww#RRRRR
        ....#wRRRRRRR
        ....#RRRRRRRR
        ....#RRRRpppp
        .....#wRppppp
        .....#ww#pppp
        ......#######""")


def spider() -> Canvas:
    """A poisonous spider on its thread."""
    art = stage()
    for leg in (((18, 30), (9, 17), (4, 25)), ((17, 34), (7, 28), (2, 37)),
                ((17, 37), (8, 38), (5, 47)), ((19, 40), (13, 44), (13, 51))):
        art.paint(both(line(*leg, width=2)), PURPLE)
    art.fill(rect(26, 0, 26, 12), STEEL.mid).paint(oval(14, 11, 39, 34), PURPLE, 3, 2)
    face(art, 15, """
        ..ggg
        .gggg
        g..gg
        g..gg
        gggg.
        ..ggg
        ..g.g""", g=GREEN.light)
    art.paint(oval(16, 27, 37, 44), PURPLE, shadow=2)
    face(art, 29, """
        ....##...
        ...#rr#..
        .#..##...
        #r#.####.
        .#.#wrrr#
        ...#rr#r#
        ...#rr#r#
        ....####.
        .........
        ....#####
        ...#ww#RR
        ...#ww###
        ...#ww#..
        ....#w#..
        ....#ww#.
        .....##..""")
    return art.paint(oval(30, 48, 32, 51) | rect(31, 46, 31, 48), GREEN)


def naga() -> Canvas:
    """A hooded serpent with a jewel on her brow."""
    art = stage().paint(line((42, 47), (49, 42), (49, 35), width=3), TEAL)
    art.paint(rect(8, 43, 45, 51, 3), TEAL, shadow=2)
    hood = oval(9, 13, 44, 36) | poly((13, 32), (40, 32), (31, 44), (22, 44))
    art.paint(hood, TEAL, shadow=2).fill(both(oval(13, 20, 21, 34)), PURPLE.dark)
    art.fill(both(oval(15, 25, 18, 30)), GOLD.mid).paint(rect(22, 28, 31, 46, 2), GOLD)
    for y in range(35, 46, 3):
        art.fill(rect(22, y, 31, y), GOLD.dark)
    for x in (11, 16, 34, 39):
        art.fill(line((x, 46), (x + 1, 48), (x + 3, 46)), TEAL.light)
    art.paint(oval(17, 11, 36, 25) | oval(20, 18, 33, 31), TEAL)
    return face(art, 11, """
        .......#y
        ......#yr
        ......#yr
        .......#y
        ##......#
        .####....
        .#yy###..
        .#y#yy#..
        ..##yy#..
        ...###...
        .........
        .......#.
        .........
        ...######
        ...#wRRRR
        ...#wRRRR
        ....wRRRr
        ....w###r
        ........r
        ........r
        ........r
        .......r.
        ......r..""")


def wolf() -> Canvas:
    """A silver wolf howling at the moon."""
    art = stage().fill(oval(31, 7, 50, 26) - oval(26, 4, 43, 21), GOLD.light)
    art.paint(poly((36, 48), (42, 38), (48, 31), (51, 40), (47, 49)), STEEL, shadow=2)
    art.paint(poly((26, 20), (33, 17), (30, 26)), STONE)
    art.paint(oval(23, 33, 42, 50) | poly((7, 10), (10, 9), (18, 16), (24, 18), (32, 23), (28, 25),
              (33, 31), (30, 31), (34, 36), (26, 50), (14, 50), (16, 47), (16, 39), (11, 33),
              (13, 32), (11, 26), (4, 19), (5, 17), (13, 21)), STEEL, shadow=2, light=2)
    art.fill(poly((12, 26), (17, 27), (22, 33), (19, 33), (20, 40), (16, 38), (12, 33), (14, 32)),
             WHITE)
    art.fill(line((21, 42), (21, 50)) | line((34, 40), (29, 42), (28, 48), (25, 50)), STONE.mid)
    art.fill(line((17, 20), (19, 22), (21, 22)) | rect(6, 9, 9, 11, 1), INK)
    return glint(art.fill([(9, 16), (8, 17)], WHITE), 4, 36, 2, ICE.light)


def iron_turtle() -> Canvas:
    """A turtle in a riveted shell."""
    art = stage().paint(poly((46, 39), (52, 37), (47, 43)), GREEN)
    art.paint(rect(16, 40, 23, 50, 2) | rect(37, 40, 44, 50, 2), GREEN, shadow=2)
    for x in (22, 32, 42):
        top = 10 if x == 32 else 14
        art.paint(poly((x - 3, top + 9), (x + (x - 32) // 4, top), (x + 3, top + 9)), STEEL)
    dome = oval(14, 17, 49, 62) & rect(0, 0, 53, 39)
    art.paint(dome, STONE, shadow=3, light=3)
    seams = rect(0, 28, 53, 28) | rect(31, 17, 31, 28) | rect(25, 28, 25, 39) | rect(38, 28, 38, 39)
    art.fill(seams & dome, INK).fill(line((23, 24), (26, 21), width=2), STEEL.light)
    art.fill([(28, 26), (34, 26), (34, 20), (41, 26), (22, 31), (28, 31), (35, 31), (41, 31),
              (28, 36), (35, 36), (41, 36)], STEEL.light).paint(rect(13, 39, 49, 42, 1), STEEL)
    art.paint(oval(2, 24, 18, 39) | line((12, 36), (16, 39), width=6), GREEN, shadow=2)
    art.fill([(x + step, 50) for x in (18, 39) for step in (0, 2)], BONE.light)
    return art.grid(2, 27, """
        .....######
        .....#w##w#
        .....#w##w#
        ......####.
        .#.........
        ...........
        ...........
        .######....
        .......#...""", FACE_COLOURS)


def dragon_claw() -> Canvas:
    """A dragon's paw, raised to show its talons."""
    art = stage().paint(poly((15, 40), (38, 40), (41, 54), (12, 54)), GREEN, shadow=3, light=2)
    outer = poly((5, 27), (2, 19), (4, 12), (9, 8), (8, 16), (12, 24))
    art.paint(both(outer), BONE, shadow=2)
    art.paint(poly((22, 21), (22, 13), (26, 7), (31, 5), (28, 12), (31, 21)), BONE, shadow=2)
    toes = both(line((9, 27), (13, 35), (20, 39), width=10)) | rect(21, 19, 32, 34, 3)
    art.paint(toes | oval(12, 29, 41, 47), GREEN, shadow=3, light=2)
    art.paint(oval(19, 33, 34, 44), GOLD, shadow=2, outline=GREEN.dark)
    art.fill(rect(20, 36, 33, 36) | rect(20, 40, 33, 40), GOLD.dark)
    creases = line((6, 30), (12, 27)) | line((10, 36), (16, 32)) | rect(23, 24, 26, 24)
    art.fill(both(creases | rect(23, 28, 26, 28)), GREEN.dark)
    for x in range(16, 36, 5):
        art.fill(line((x, 50), (x + 2, 52), (x + 4, 50)), GREEN.dark)
    return glint(art, 37, 13, 3)


def slain_dragon() -> Canvas:
    """A dragon with a sword in its head, seeing stars."""
    art = stage().paint(poly((34, 24), (43, 18), (48, 9), (48, 20), (41, 29)), BONE)
    art.paint(poly((44, 30), (52, 27), (50, 34), (53, 36), (53, 44)), GOLD)
    art.paint(rect(26, 14, 29, 26), STEEL).paint(rect(27, 7, 28, 12), WOOD)
    art.paint(rect(22, 12, 33, 14), GOLD).paint(rect(7, 42, 36, 49, 2), ORANGE)
    art.paint(oval(20, 22, 46, 47) | rect(3, 31, 28, 42, 3) | oval(4, 27, 12, 35)
              | line((40, 40), (53, 48), width=13), RED, shadow=3, light=2)
    art.fill(line((4, 42), (28, 42), (33, 38)) | rect(7, 30, 8, 32), INK)
    for x in (5, 19, 24):
        art.grid(x, 42, "#www#\n.#w#.\n..#..", FACE_COLOURS)
    art.paint(rect(11, 43, 16, 51, 2), PINK).fill(rect(13, 44, 13, 48), PINK.dark)
    art.paint(oval(24, 27, 33, 36), BONE)
    art.fill(line((26, 29), (31, 34)) | line((31, 29), (26, 34)), INK)
    art.fill(line((38, 34), (40, 36), (42, 34)) | line((43, 41), (45, 43), (47, 41)), RED.dark)
    return glint(glint(art, 16, 19, 3), 8, 15)
