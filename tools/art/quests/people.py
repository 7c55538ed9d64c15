"""The villains of the quests, and the people who are harder still to win over."""

from palette import (BLUE, BONE, EARTH, GOLD, GREEN, ICE, INK, NIGHT, ORANGE, PINK, PURPLE, RED,
                     SKIN, STEEL, STONE, TEAL, WHITE, WOOD, Material)
from pixel import Canvas, line, oval, poly, rect
from quests.stage import FACE_COLOURS, both, face, stage

BLACK_IRON = Material(NIGHT.dark, NIGHT.light, STONE.mid)


def _bust(material: Material, margin: int = 9) -> Canvas:
    return stage().paint(oval(margin, 40, 53 - margin, 70), material, shadow=3, light=2)


def _crown(art: Canvas, top: int, left: int) -> Canvas:
    half = poly((left, top + 1), (left + 4, top + 5), (26, top), (26, top + 9), (left + 1, top + 9))
    art.paint(both(half), GOLD).fill(rect(25, top + 5, 28, top + 7, 1), RED.mid)
    return art.fill(both(rect(left + 3, top + 7, left + 4, top + 7)), ICE.mid)


def bandit() -> Canvas:
    """A bearded bandit in a red headscarf, with a knife in his teeth."""
    art = _bust(RED).paint(poly((39, 19), (49, 13), (47, 21), (51, 28), (41, 25)), RED)
    art.paint(both(oval(9, 27, 14, 33)), SKIN).paint(oval(12, 13, 41, 44), SKIN, shadow=2)
    art.paint(both(poly((12, 33), (18, 36), (26, 34), (26, 50), (22, 47), (19, 48), (13, 42))),
              EARTH)
    art.paint(oval(11, 10, 42, 36) & rect(0, 0, 53, 22), RED, shadow=2, light=2)
    art.fill(rect(19, 15, 20, 16) | rect(27, 13, 28, 14) | rect(33, 17, 34, 18), BONE.light)
    face(art, 24, """
        ####.......
        .######....
        .#www###...
        .#ww##w#...
        ..#w##w#.dd
        ...####.d..
        .......d...
        .......d#..
        ........ddd
        ...........
        ...........
        ..#########
        ..#ww#ww#ww
        ..#ww#ww#ww""", d=SKIN.dark)
    art.fill(oval(30, 24, 37, 31) | line((28, 23), (41, 30)), INK)
    art.paint(poly((3, 37), (9, 39), (38, 39), (38, 42), (9, 42)), STEEL)
    return art.paint(rect(40, 39, 49, 42), WOOD).paint(rect(38, 36, 39, 45), GOLD)


def goblin() -> Canvas:
    """A grinning goblin, mostly ears."""
    art = _bust(WOOD, 14).paint(both(poly((1, 17), (16, 23), (15, 34), (7, 29))), GREEN)
    art.fill(both(poly((5, 21), (13, 25), (13, 30), (9, 28))), PINK.dark)
    art.paint(poly((22, 17), (22, 10), (26, 13), (29, 8), (31, 17)), ORANGE)
    art.paint(oval(12, 15, 41, 42) | oval(19, 32, 34, 46), GREEN, shadow=2, light=2)
    face(art, 22, """
        ###.........
        .#####......
        .#yyy####...
        .#yyy##y#...
        .#yyy##y#...
        ..#yyyy#..#l
        ...####...#l
        .........#ll
        .........#ll
        .##......#dl
        .#w##.....##
        ..#ww#######
        ..#Rw#ww#Rww
        ...#RRRwRRRw
        ....#wRRRppp
        .....#w#wppp
        ......######""", l=GREEN.light, d=GREEN.dark)
    return art.paint(oval(43, 31, 47, 36) - rect(45, 33, 45, 34), GOLD)


def troll() -> Canvas:
    """A dim troll with a club and a toadstool on his head."""
    art = stage().paint(line((48, 50), (46, 26), width=4) | oval(40, 9, 51, 30), WOOD, shadow=2)
    art.fill([(43, 14), (47, 18), (44, 23), (44, 14), (48, 18), (45, 23)], STEEL.light)
    art.paint(oval(2, 34, 47, 72), TEAL, shadow=3, light=2).paint(both(oval(9, 23, 15, 30)), TEAL)
    art.paint(oval(15, 14, 38, 36) | oval(11, 26, 42, 48), TEAL, shadow=2, light=2)
    art.paint(rect(20, 12, 22, 15), BONE).paint(oval(16, 7, 26, 16) & rect(0, 0, 53, 11), RED)
    art.fill([(19, 9), (23, 8), (24, 10)], WHITE)
    face(art, 20, """
        ....#######.
        ....ddddddd.
        ....#w#ww#..
        ....#www#...
        .....###....
        ............
        ............
        ............
        ............
        ............
        .#..........
        #w#.........
        #w#.........
        #ww#........
        #ww#........
        #wb#........
        #wb#########
        .##RRRRRRRRR
        ..##########
        ...lllllllll""", d=TEAL.dark, l=TEAL.light)
    art.paint(oval(21, 24, 32, 34), PINK, shadow=2).fill(both(rect(23, 32, 24, 32)), INK)
    return art.fill(rect(32, 38, 33, 43), ICE.light).paint(oval(42, 40, 52, 48), TEAL)


def ogre() -> Canvas:
    """A one-eyed ogre who has heard what the quest is for."""
    art = _bust(ORANGE, 3)
    strap = poly((7, 45), (13, 41), (34, 53), (12, 53))
    art.paint(strap, GOLD).fill(((x, y) for x, y in strap if (x + y // 2) % 6 < 2), EARTH.dark)
    art.paint(both(oval(8, 26, 14, 33)), ORANGE)
    art.paint(oval(13, 16, 40, 38) | rect(12, 28, 41, 46, 6), ORANGE, shadow=2, light=2)
    art.paint(both(oval(12, 15, 20, 22) | oval(18, 12, 27, 19)), PURPLE)
    art.paint(both(poly((26, 7), (23, 16), (26, 17))), BONE)
    face(art, 22, """
        .......####
        .....##wwww
        ....#wwwwww
        ....#wwww##
        ....#wwww##
        ....#wwwwww
        .....##wwww
        .......####
        ...........
        .rrr.....#.
        ...........
        ...#.......
        ..#w#..####
        ..#ww##RRRR
        ..#wwRRRRRR
        ..#wwRRRppp
        ...##ww#ppp
        .....######""")
    for x, y in ((45, 15), (5, 18)):
        art.paint(oval(x, y + 2, x + 3, y + 6) | rect(x + 1, y, x + 1, y + 2), ICE)
    return art


def ogre_king() -> Canvas:
    """The blue emperor of the ogres."""
    art = _bust(RED, 1).paint(both(poly((3, 42), (2, 33), (9, 39))), STEEL)
    art.paint(both(oval(0, 39, 17, 55)), GOLD, shadow=2, light=2)
    art.paint(both(poly((14, 25), (6, 21), (3, 10), (9, 16), (17, 18))), BONE)
    art.paint(oval(12, 16, 41, 38) | rect(10, 28, 43, 49, 7), BLUE, shadow=3, light=2)
    _crown(art, 9, 17)
    return face(art, 22, """
        .wwww.........
        ..wwwwww......
        ...##wwwwww...
        ...#yy####w...
        ...#yyr#y#....
        ....#####.....
        ...........###
        .#........#lll
        #w#......#l#ll
        #w#.......##y#
        #ww#.......y..
        #ww#........yy
        #wwb#.........
        .#wb##########
        .#wb#ww#ww#ww#
        .#wbRRRRRRRRRR
        ..##ww#ww#ww#w
        ...###########
        ..............
        ..........dddd""", l=BLUE.light, d=BLUE.dark)


def mercenary() -> Canvas:
    """A black helm before crossed swords."""
    art = stage().paint(both(poly((3, 10), (8, 11), (44, 47), (41, 50), (4, 15))), STEEL)
    art.paint(oval(11, 42, 42, 66), BLACK_IRON).paint(both(oval(2, 41, 17, 56)), BLACK_IRON, 2, 2)
    art.fill(both(rect(3, 50, 16, 50)), GOLD.dark).paint(oval(22, 7, 31, 20), RED)
    art.paint(oval(14, 14, 39, 36) | both(poly((14, 26), (14, 41), (26, 48), (26, 26))),
              BLACK_IRON, shadow=3, light=2)
    art.fill(line((18, 21), (21, 18), width=2), STEEL.mid)
    return face(art, 16, """
        ...........g
        ...........g
        ...........g
        ...........g
        ...........g
        ...........g
        ...........g
        ...........g
        gggg.......g
        ####gggg...g
        ########gggg
        ##rrr#######
        ###rrwrr####
        .####rrr####
        ...#########
        ..........##
        ..........##
        ....#..#..##
        ....#..#..##
        ....#..#..##
        ....#..#..##
        .......#..##
        ..........##""", g=GOLD.dark)


def tyrant() -> Canvas:
    """The king next door, in mid tantrum."""
    art = _bust(PURPLE, 3).paint(both(oval(6, 40, 26, 49)), BONE)
    art.fill(both(rect(10, 44, 10, 45) | rect(15, 46, 15, 47)), INK)
    art.paint(both(oval(8, 19, 17, 28) | oval(7, 26, 15, 34)), STEEL)
    art.paint(oval(14, 15, 39, 36) | oval(11, 24, 42, 46), SKIN, shadow=2)
    _crown(art, 8, 16)
    face(art, 21, """
        .......###..........
        .........####.......
        .........#ww####....
        .........#ww#w#.....
        ..........####......
        ..................##
        .ee......ppp.....#rr
        e..e....ppp......#wr
        e............eeee#rr
        ee........eeeeeeee##
        .eeeeeeeeeeeeeeeeee.
        ..eeeeeeeeeeeeee####
        ....eeeeeeee..#wwwww
        ..............#RRRRR
        ..............#RRRRR
        ..............#RRppp
        ...............#####
        ....................
        ..............d.....
        ...............ddddd""", e=EARTH.dark, d=SKIN.dark)
    return art.grid(43, 9, ".r.r.\nrr.rr\n.....\nrr.rr\n.r.r.", FACE_COLOURS)


def demon_lord() -> Canvas:
    """The demon lord in his high collar."""
    art = stage().paint(both(poly((2, 26), (16, 35), (26, 46), (12, 48))), RED, shadow=2)
    art.paint(oval(4, 44, 49, 68), BLACK_IRON).paint(oval(23, 47, 30, 53), GOLD)
    art.paint(both(poly((16, 25), (8, 22), (4, 15), (6, 8), (10, 4), (9, 13), (13, 17), (20, 18))),
              GOLD)
    chin = poly((15, 32), (24, 45), (29, 45), (38, 32))
    art.paint(oval(14, 15, 39, 38) | chin, PURPLE, shadow=2, light=2)
    art.paint(both(poly((14, 22), (17, 15), (26, 12), (26, 23), (21, 18))), STEEL)
    return face(art, 24, """
        ##.........
        .####......
        .#yy####...
        .#yyyr####.
        ..#yyryy#..
        ...#####...
        ...........
        ..........d
        .#.........
        .###.......
        ..#w#######
        ...#ww#wwww
        ....#wRRRRR
        .....w#RRRR
        ......##www
        ........###""", d=PURPLE.dark)


def girlfriend() -> Canvas:
    """A girl who might say yes."""
    hair = oval(9, 10, 44, 44) | both(oval(5, 28, 17, 50))
    art = stage().paint(hair, WOOD, shadow=2, light=2)
    art.paint(oval(14, 43, 39, 66), PINK, shadow=2).paint(both(oval(20, 43, 26, 47)), BONE)
    art.paint(oval(13, 17, 40, 43), Material(SKIN.mid, SKIN.light, SKIN.light))
    fringe = poly((11, 28), (13, 16), (26, 12), (40, 16), (42, 28), (36, 22), (35, 24), (29, 19),
                  (24, 24), (23, 21), (16, 24))
    art.fill(fringe, WOOD.mid).fill(line((15, 18), (19, 15), (24, 14)), WOOD.light)
    face(art, 26, """
        #.####......
        .######.....
        .#wwcc#.....
        .wwwccc.....
        .wc##cc.....
        .wciiic.....
        ..wiii......
        pp..........
        ppp.........
        ............
        .........###
        .........#rr
        ..........##""", c=BLUE.dark, i=BLUE.light)
    art.paint(poly((32, 9), (39, 14), (47, 14), (43, 21), (38, 15), (31, 17)), RED)
    return art.paint(oval(36, 12, 40, 16), RED)


def parents() -> Canvas:
    """Mother and father, pleased at last."""
    art = stage()
    art.paint(oval(0, 39, 28, 68), GREEN, shadow=2).paint(oval(26, 41, 53, 68), ORANGE, shadow=2)
    art.fill(line((9, 42), (16, 52), width=2) | line((44, 43), (37, 53), width=2), BONE.mid)
    art.paint(oval(1, 24, 26, 33), STEEL).paint(oval(3, 18, 24, 41), SKIN, shadow=2, light=2)
    art.fill(line((13, 17), (13, 14), (15, 13)), STEEL.light).grid(5, 22, """
        ......ddddd......
        .................
        .wwwww.....wwwww.
        ww.............ww
        ...###.....###...
        ..#...#...#...#..
        .................
        .pp.....d.....pp.
        .....wwwdwww.....
        ...wwwwwwwwwww...
        ..wwww#####wwww..
        ......#RRR#......
        .......###.......""", FACE_COLOURS | {"d": SKIN.dark})
    art.paint(oval(35, 14, 45, 22), STEEL).paint(oval(28, 20, 51, 39), STEEL, light=2)
    art.paint(oval(30, 25, 49, 43), SKIN, outline=STEEL.dark).grid(32, 30, """
        ..###......###..
        .#...#....#...#.
        ..............i.
        pp............ip
        pp..d......d..ip
        ....d######d....
        .....#RRRR#.....
        ......####......""", FACE_COLOURS | {"d": SKIN.dark, "i": ICE.light})
    return art.paint(both(oval(21, 10, 26, 15) | poly((21, 14), (26, 19), (26, 13))), RED)
