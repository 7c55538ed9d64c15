"""The special bosses, and the treasure chest."""

from figures.monsters.sketch import IRON, LINEN, MINT, SOOT, TAN, WINE, Sketch
from palette import (BLOOD, BLUE, BONE, GOLD, GREEN, INK, ORANGE, PINK, PURPLE, RED, SKIN, STEEL,
                     STONE, WOOD)
from pixel import Canvas, oval, rect

GROUND = 53


def shy_headsman() -> Canvas:
    """Would really rather have been a florist."""
    s = Sketch(GROUND)
    s.box(WOOD, 11, 4, 13, 52)
    s.blob(STEEL, "11,8 11,8 3,3 3,3 0,13 3,24 3,24 11,18 11,18")
    s.lines(STEEL.light, "3,6 1,13 3,21")
    s.detail(5, 11, "pp.pp ppppp .ppp. ..p..")
    s.limb(WOOD, "29,44 27,51 23,51", 7, 4)
    s.limb(WOOD, "41,44 43,51 40,51", 7, 4)
    s.limb(SKIN, "26,25 20,33 13,31", 8, 6)
    belly = s.oval(SKIN, 21, 19, 48, 46)
    s.dye(belly & rect(0, 41, 60, 47), SKIN, PURPLE)
    s.fill(belly & rect(0, 39, 60, 40), WOOD.dark)
    s.detail(28, 32, "..c.c.. ...c... ....... ....... ...e... ....... ....... .yyyy.. .y##y..")
    s.blob(RED, "23,27 25,12 33,5 41,3 46,8 46,8 41,9 43,26 37,25 32,29 28,25")
    s.detail(26, 12, """
        ...#...#....
        .##.....##..
        #www#.#www#.
        #ww##.#ww##.
        #ww##.#ww##.
        .###...###..
        PP.......PP.
        ....###.....""")
    s.limb(SKIN, "45,25 51,33 44,36", 8, 6)
    s.rod(GREEN.mid, "41,37 40,30")
    s.prop(38, 26, ".w.w. wwyww .yyy. wwyww .w.w.")
    s.oval(SKIN, 9, 28, 15, 34)
    return s.finish()


def iron_maiden() -> Canvas:
    """Only wants a hug."""
    s = Sketch(GROUND)
    for door, x, spike in (("20,21 8,17 6,46 20,49", 2, "..ww wwSS ..ss"),
                           ("38,21 50,17 52,46 38,49", 52, "ww.. SSww ss..")):
        s.poly(STONE, door)
        for y in (22, 30, 38):
            s.prop(x + 1, y, spike)
    s.dots(GOLD.mid, "10,20 10,32 9,44 48,20 48,32 49,44 17,23 17,46 41,23 41,46")
    s.blob(STEEL, "20,20 38,20 42,34 42,51 16,51 16,34")
    s.fill(rect(21, 25, 37, 47, 3), INK)
    s.fill(rect(22, 26, 36, 46, 3), BLOOD.light)
    for y in (29, 35, 41):
        s.detail(22, y, "wS...........Sw wwSs.......sSww ss...........ss")
    s.prop(26, 33, ".PP.pp. Pppppph pppppph .pppph. ..pph.. ...h...")
    s.box(IRON, 14, 50, 44, 52)
    s.blob(GOLD, "18,10 23,3 35,3 41,11 43,22 36,22 16,22")
    s.oval(STEEL, 20, 7, 36, 23)
    s.prop(33, 2, "RR...rr RRrqrrq Rr...qq")
    s.detail(21, 11, """
        #.#.....#.#..
        .###.....###.
        #w###...#...#
        #####........
        .###.........
        pp..........pp
        .....rr.rr...
        .....Rrrrq...
        ......rrq....""")
    s.detail(10, 7, "pp.pp ppppp .ppp. ..p..")
    return s.finish()


def moat_octopus() -> Canvas:
    """Keeper of the moat; cannot swim."""
    s = Sketch(GROUND)
    for arm in ("20,40 10,46 3,42 4,36", "38,40 48,48 55,45 54,39", "24,42 20,50 13,51",
                "34,42 38,50 45,51", "29,42 29,51", "18,32 8,27 7,18 11,15",
                "40,32 50,27 51,18 47,15"):
        shape = s.limb(PURPLE, arm, 7, 2)
        s.fill(((x, y) for x, y in shape - shape.moved(0, -1) if x % 3 == 0), PINK.light)
    s.blob(PURPLE, "15,18 20,6 32,3 43,10 44,24 39,37 19,37")
    s.detail(32, 8, "VV... VV... ....V ..V..")
    ring = s.limb(LINEN, "14,35 20,40 30,41 40,39 45,34", 7)
    s.dye(ring & (rect(17, 0, 22, 60) | rect(30, 0, 35, 60) | rect(42, 0, 50, 60)), LINEN, RED)
    s.box(GOLD, 15, 16, 37, 26, 3)
    s.detail(17, 18, """
        .##IIIIIIIIIIII###.
        II####IIIIII####III
        Iwwww#IIIII#wwwwwIi
        Iw##wwIIIIIw##wwwii
        Iw##wwIIIiiw##wwwii
        iiwwwiii..iiwwwwiii
        .iiiiii....iiiiiii.""")
    s.prop(19, 29, ".PPpp. Pp##pp Pp##ph .pphh.")
    return s.finish()


def judge_of_hell() -> Canvas:
    """Reads your whole life at a glance, and stamps it "rejected"."""
    s = Sketch(GROUND)
    s.limb(BLUE, "20,31 10,30 7,22", 10, 7)
    s.blob(BLUE, "18,27 42,27 52,40 52,51 12,51")
    s.poly(LINEN, "18,18 41,18 45,23 42,25 44,30 38,31 37,36 32,35 28,39 25,34 19,35 19,30 15,27")
    s.box(RED, 19, 12, 39, 29, 4)
    s.rod(GOLD.mid, "14,9 45,9")
    s.poly(SOOT, "19,2 39,2 37,12 21,12")
    s.prop(25, 4, "YYyyyyx Ynnnnnx yyynyyx yynnnyx yyynyyx ynnnnnx")
    s.detail(20, 14, """
        ####.......#####..
        .#####...######...
        .#www##.##wwww#...
        .#w#ww#.#w#www#...
        ..####RRr#####....
        .....RRrrq........
        ..####qqq#####....
        ####.#####..####..
        ##..#wwwww#...##..
        ....#mmmmm#.......
        ....#mRRrm#.......
        .....#####........""")
    s.box(WOOD, 8, 43, 54, 52)
    s.box(TAN, 6, 41, 56, 42)
    s.lines(GOLD.dark, "11,45 51,45 51,50 11,50 11,45")
    s.box(BONE, 15, 40, 25, 51)
    s.lines(RED.mid, "17,43 23,49", "23,43 17,49", "18,43 23,48", "22,43 17,48")
    s.stripe(s.box(LINEN, 46, 27, 55, 39), LINEN, BONE, width=1)
    s.oval(RED, 33, 37, 40, 41)
    s.limb(WOOD, "6,10 6,21", 4)
    s.oval(RED, 3, 14, 10, 20)
    s.prop(1, 22, "YYyyyyyyyxx yyyyyyyyxxx rrrrrrrrqqq")
    return s.finish()


def unlucky_cat() -> Canvas:
    """Beckons your coins, and keeps them."""
    s = Sketch(GROUND)
    s.limb(LINEN, "42,48 51,44 51,34", 5, 4)
    s.flame("52,23 52,23 55,30 52,34 48,31")
    s.box(PURPLE, 10, 49, 48, 52, 1)
    body = s.oval(LINEN, 15, 25, 44, 50)
    s.dye(body & oval(36, 30, 48, 42), LINEN, ORANGE)
    s.limb(LINEN, "18,32 9,26 8,16 5,14", 8, 7)
    s.detail(3, 14, "p.p. .... ppp. ppp.")
    s.limb(RED, "18,28 28,31 40,27", 3)
    s.poly(ORANGE, "16,2 25,8 16,14")
    s.poly(SOOT, "41,2 42,15 32,8")
    s.detail(18, 6, "p....................p pp..................pp")
    head = s.oval(LINEN, 14, 7, 43, 28)
    s.dye(head & oval(10, 3, 23, 14), LINEN, ORANGE)
    s.detail(16, 13, """
        ###...........####....
        #y####.....####yy#....
        #yy#yy#...#yy#yyy#....
        .#y#yy#...#yy#yy#.....
        ..####.....#####......
        .......ppp..........##
        #.......h........###..
        .#......#......#......
        ..#############...###.
        ..#w#ww#yy#ww##.......
        ...###########........""")
    s.oval(GOLD, 19, 32, 32, 49)
    s.detail(22, 35, "..nnn.. .n.n.n. .n.n... ..nnn.. ...n.n. .n.n.n. ..nnn.. ....... xxxxxxx")
    s.limb(LINEN, "40,34 37,40 32,40", 6, 5)
    s.oval(LINEN, 13, 45, 21, 50)
    s.oval(LINEN, 33, 45, 42, 50)
    return s.finish()


def thunder_drummer() -> Canvas:
    """The upstairs neighbour."""
    s = Sketch(GROUND)
    s.flat(GOLD, oval(5, 5, 53, 50) - oval(6, 6, 52, 49) & rect(0, 0, 60, 34))
    for x, y in ((1, 24), (6, 8), (44, 8), (49, 24)):
        s.oval(RED, x, y, x + 8, y + 8)
        s.detail(x + 2, y + 2, ".BBb. BBBbb BBbbb bbbba .baa.")
    s.poly(GOLD, "17,43 24,43 20,48 23,48 15,52 17,48 14,48")
    for arm, stick in (("22,29 15,30 14,23", "14,24 11,18"), ("36,29 43,29 44,23", "44,24 47,18")):
        s.rod(BONE.light, stick)
        s.limb(MINT, arm, 6, 4)
    s.oval(MINT, 19, 24, 39, 42)
    s.detail(26, 33, "1.1 .1. 1.1")
    s.poly(GOLD, "18,16 17,7 22,9 24,2 29,7 34,2 36,8 42,6 40,18")
    s.oval(MINT, 19, 10, 38, 27)
    s.detail(20, 13, """
        YYY......YYYY..
        .#YYY..YYY##...
        #www#..#wwww#..
        #w#w#..#w#ww#..
        .###....####...
        .....33........
        .############..
        .#w#wwwwww#w#..
        ..#mmmmmmmm#...
        ...#mRRRr##....
        ....#Rrr#......
        .....###.......""")
    s.round(STEEL, oval(7, 38, 19, 45) | oval(40, 37, 53, 45) | oval(27, 38, 43, 48)
            | oval(16, 36, 30, 46))
    s.lines(STEEL.dark, "17,40 18,43 22,44", "29,40 31,44 36,45", "43,40 44,42 47,43")
    return s.finish()


def treasure(frame: int) -> Canvas:
    """The chest: shut (0), ajar (1) and wide open (2). The frames are of one size."""
    s = Sketch(36)
    lift = (0, 4, 0)[frame]
    if frame == 2:
        s.lines(GOLD.light, "3,15 0,11", "8,6 6,2", "34,15 37,11", "29,6 31,2", "18,3 18,0")
        s.box(GOLD, 5, 7, 32, 22, 2)
        s.box(WINE, 8, 10, 29, 22)
    if frame:
        s.blob(GOLD, "6,23 10,18 18,15 27,18 31,23" if frame == 2 else "6,23 7,18 30,18 31,23")
        s.dots(GOLD.dark, "10,21 11,21 15,18 16,18 20,20 21,20 25,21 26,21")
    s.box(RED, 5, 24, 32, 35)
    s.lines(RED.dark, "6,28 31,28", "6,32 31,32")
    if frame == 2:
        s.prop(21, 15, ".RRr. RwRrq .Rrq. ..q..")
        s.prop(11, 13, "Iii i.i iiJ .i. .ii")
    else:
        lid = s.box(RED, 5, 13 - lift, 32, 21 - lift, 2)
        s.dye(lid & (rect(8, 0, 10, 36) | rect(27, 0, 29, 36)), RED, GOLD)
        s.box(GOLD, 4, 21 - lift, 33, 22 - lift)
    for x in (8, 27):
        s.box(GOLD, x, 24, x + 2, 35, seam=False)
    s.prop(16, 23, "YYyyyx Yy##yx yy##yx yyy#yx .xxxx.")
    return s.cut(0, 0, 38)
