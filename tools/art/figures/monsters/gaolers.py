"""The staff of the prison tower."""

from figures.monsters.sketch import BRICK, IRON, LINEN, SOOT, TAN, Sketch, blob
from palette import (BLUE, BONE, GOLD, GREEN, INK, ORANGE, PINK, PURPLE, RED, SKIN, STEEL, STONE,
                     WOOD)
from pixel import Canvas, oval, rect


def rat_gaoler() -> Canvas:
    """Twirls the key ring just out of reach."""
    s = Sketch()
    s.limb(PINK, "32,40 39,40 42,34 39,28 42,23", 3, 1)
    s.oval(PINK, 16, 42, 23, 44)
    s.oval(PINK, 26, 42, 33, 44)
    s.limb(BLUE, "22,28 16,31 12,29", 4)
    coat = s.blob(BLUE, "22,24 30,24 35,33 33,41 20,41 17,34")
    s.fill(coat & rect(0, 36, 47, 37), WOOD.dark)
    s.detail(20, 29, ".y. ... y.. ... ... ... yyy y#y y#y yyy")
    s.limb(BLUE, "30,28 35,31 32,34", 4)
    s.prop(29, 34, "pp pp")
    s.oval(STEEL, 13, 7, 19, 14)
    s.blob(STEEL, "7,20 15,16 20,12 29,14 31,21 26,26 16,25 9,23")
    s.oval(STEEL, 28, 7, 37, 17)
    s.oval(PINK, 30, 10, 35, 15, seam=False)
    s.poly(BLUE, "17,7 25,6 28,8 27,12 18,12")
    s.prop(14, 12, "..NNkkkkkkkkk NNkkk")
    s.detail(19, 8, "Yy yx")
    s.detail(16, 15, """
        #....####.
        w#..#www#.
        r#..#r#ww#
        ....#r#ww#
        .....####.""")
    s.prop(5, 19, "Pp. pph .h.")
    s.detail(10, 21, """
        ...........#.
        ..........###
        ##########...
        #ww#w#.......
        #ww#w#.......
        #wS#S#.......
        .####........""")
    s.flat(GOLD, oval(3, 28, 11, 35) - oval(4, 29, 10, 34))
    s.prop(10, 28, "Pp pp")
    s.prop(2, 35, "..I. .Ii. .i.. .i.. ii.. .i.. ii..")
    s.prop(8, 36, "Ii. iJ. .i. .ii .i. .ii")
    return s.finish()


def goblin_cook() -> Canvas:
    """Today's gruel is looking back at him."""
    s = Sketch()
    s.oval(WOOD, 22, 42, 28, 44)
    s.oval(WOOD, 31, 42, 37, 44)
    s.blob(RED, "25,27 33,27 37,35 35,41 24,41 22,34")
    s.blob(LINEN, "25,29 30,29 33,40 23,40", seam=False)
    s.detail(26, 35, "v.. vv. ..v")
    s.poly(GREEN, "12,12 21,15 21,20 16,17")
    s.round(GREEN, oval(17, 12, 36, 29) | blob("18,19 21,21 18,23 13,23"))
    s.poly(GREEN, "35,18 45,12 42,20 36,23")
    s.lines(PINK.dark, "37,20 42,16")
    s.round(LINEN, oval(18, 4, 25, 9) | oval(23, 2, 32, 8) | oval(29, 4, 36, 9)
            | rect(21, 8, 33, 12))
    s.lines(STEEL.mid, "24,6 24,9", "29,6 29,9", "21,11 33,11")
    s.detail(19, 15, """
        ###.....####..
        .####.####w#..
        .#ww#.#wwww#..
        .##w#.#w#ww#..
        ..##...####...
        ..............
        .............#
        HHH.........##
        ..###########.
        ..#ww#ww#ww#..
        ...#mmRRrm#...
        ....######....""")
    s.rod(WOOD.light, "20,29 15,35")
    s.limb(GREEN, "35,31 30,34 22,32", 3)
    s.oval(IRON, 3, 33, 21, 44)
    s.blob(PURPLE, "5,33 8,29 13,31 17,33 12,35")
    s.box(STONE, 2, 34, 22, 35)
    s.prop(5, 26, ".www. www#w www#w wwwwS .wSS.")
    s.detail(13, 34, "Vvv .v. .v. .V.")
    s.detail(3, 18, ".V..... V.V.... .V..... ......V")
    return s.finish()


def pig_warden() -> Canvas:
    """On his break, as he has been for eleven years."""
    s = Sketch()
    s.prop(41, 32, ".pp. p..p ..pp pp..")
    s.limb(SOOT, "39,25 44,9", 3, 4)
    s.box(SOOT, 16, 39, 22, 44, 1)
    s.box(SOOT, 29, 39, 35, 44, 1)
    belly = s.oval(BLUE, 11, 19, 39, 41)
    s.dye(belly & oval(7, 31, 31, 39), BLUE, PINK)
    s.dye(belly & rect(0, 38, 47, 42), BLUE, SOOT)
    s.detail(17, 34, "h.. .h.")
    s.detail(28, 26, ".Y. Yyx .x.")
    s.dots(GOLD.mid, "19,27 18,30")
    s.limb(BLUE, "34,24 39,29 40,25", 5)
    s.oval(PINK, 38, 21, 42, 25)
    s.poly(PINK, "11,7 17,9 14,13")
    s.blob(PINK, "16,10 27,9 32,15 32,22 23,25 13,22 12,16")
    s.poly(PINK, "29,9 36,7 35,13 31,13")
    s.poly(BLUE, "16,4 27,3 29,5 28,9 17,9")
    s.prop(13, 9, "..NNkkkkkkkkkkk NNkkk")
    s.detail(19, 5, "Yy yx")
    s.detail(13, 12, """
        ###############.
        #NI#..#NIN##....
        .##....####.....""")
    s.prop(10, 16, ".PPPPp. PhPPhpp PhpphPh .ppphh.")
    s.detail(15, 18, """
        .......B..
        ......BB.#
        ......Bb#.
        ########..
        ..hhh.....""")
    s.limb(BLUE, "14,26 9,30", 5)
    ring = s.round(TAN, oval(1, 20, 11, 29) - oval(5, 23, 7, 25) - oval(9, 18, 13, 22))
    s.dye(ring & rect(0, 0, 20, 26), TAN, WOOD)
    s.detail(2, 21, "..w..y... ......... y........ ......... .p......w")
    s.oval(PINK, 5, 28, 9, 31)
    return s.finish()


def guard_dog() -> Canvas:
    """Has eaten the last escaper, all but the sock."""
    s = Sketch()
    s.limb(TAN, "39,28 43,25 42,21", 4, 2)
    s.limb(WOOD, "32,36 32,43", 5)
    s.limb(WOOD, "14,35 12,43", 6, 5)
    back = s.blob(TAN, "18,23 30,24 39,27 41,34 34,38 20,39 14,33")
    s.dye(back & oval(30, 22, 38, 30), TAN, WOOD)
    s.limb(TAN, "37,33 40,38 39,42", 7, 5)
    s.limb(TAN, "25,33 27,37 24,42", 8, 6)
    s.prop(20, 43, "BBbbbbb b#b#bba")
    s.prop(35, 43, "BBbbbb b#b#ba")
    s.oval(RED, 8, 17, 28, 35)
    s.prop(27, 18, "..S SSs Ss.")
    s.prop(28, 25, "SS.. Ssss Ts..")
    s.poly(WOOD, "7,12 2,13 3,19 8,16")
    head = s.box(TAN, 5, 12, 24, 30, 4)
    s.dye(head & rect(11, 12, 12, 22), TAN, BONE)
    s.poly(WOOD, "21,11 27,11 28,17 23,16")
    s.blob(BONE, "4,23 10,20 18,22 22,29 18,32 5,32 2,29")
    s.detail(3, 16, """
        ..##........###...
        ..w###....###ww...
        ..ww#......#www...
        ...ww......wwwe...
        .....#####........
        .....#TN##........
        ......###.........
        ...B...#....B.....
        ..BB.#####.#BB....
        .#Bb#mmmmm##Bb#...
        #.############.#..
        #..............#..""")
    sock = s.poly(LINEN, "8,28 11,28 11,38 5,38 5,36 8,35")
    s.stripe(sock, LINEN, SOOT)
    return s.finish()


def owl_judge() -> Canvas:
    """Guilty. Now, what was the charge?"""
    s = Sketch()
    s.box(RED, 13, 40, 37, 44, 1)
    s.detail(14, 41, "BBBBBBBBBBBBBBBBBBB BaaaBaaaaaBBaaaaBBB bbbbbbbbbbbbbbbbbbb")
    s.poly(WOOD, "32,31 42,35 40,38 30,37")
    s.limb(SOOT, "19,27 12,27 8,23", 7, 3)
    s.oval(SOOT, 15, 19, 35, 38)
    s.blob(SOOT, "30,24 36,27 37,35 30,33")
    s.prop(21, 25, "wwww wSwS wSwS wSwS wS.S")
    s.prop(18, 38, "oOo.....oOo o.o.....o.o")
    s.oval(LINEN, 13, 5, 34, 18)
    s.oval(WOOD, 14, 10, 31, 24)
    for x, y in ((31, 11), (32, 15), (32, 19), (10, 12), (10, 16)):
        s.prop(x, y, ".wwS. wSTSs .Sss.")
    s.detail(14, 11, """
        B..............BB
        BBB.........BBBB.
        .#BBB....BBBB##..
        #yy##B..B###yyy#.
        #y##y#..#y##yyy#.
        #y##y#..#y##yyy#.
        #yyyx#Oo#yyyyyx#.
        .#xx#OOon#xxxx#..
        ..###Oon#.####...
        ....#on#..D..D...
        ..D..#n#...DD....
        ......#..........""")
    s.rod(WOOD.light, "8,24 5,13")
    s.poly(WOOD, "0,9 8,7 9,12 1,14")
    s.lines(GOLD.mid, "2,9 3,13", "6,8 7,12")
    s.prop(6, 21, "Ddd ddc")
    return s.finish()


def nesting_armour() -> Canvas:
    """Has stood guard so still that a bird has moved in; carries his head to give it room."""
    s = Sketch()
    s.poly(RED, "26,18 34,18 40,39 36,37 34,41 29,38")
    s.rod(WOOD.light, "39,9 39,44")
    s.prop(38, 2, ".S.... .S.... SSs..S .s.SSS .sSSss .s.sss .s...s")
    for x in (21, 29):
        s.limb(STEEL, f"{x},33 {x},42", 5, 4)
        s.prop(x - 4, 43, "..SSsss SsssssT")
        s.prop(x - 2, 38, "SSsT")
    s.poly(STEEL, "19,30 31,30 33,35 17,35")
    s.blob(STEEL, "19,18 31,18 33,23 30,30 20,30 17,24")
    s.lines(STEEL.dark, "19,27 24,28 30,27")
    s.detail(20, 21, "Rrrqq Ryyyq rryqq .rrq. ..q..")
    s.prop(19, 30, "ddddYyddddccc")
    s.limb(IRON, "33,22 35,27 39,26", 3.5)
    s.prop(38, 24, "SSs ssT ssT")
    s.oval(STEEL, 29, 17, 36, 22)
    s.limb(IRON, "18,22 15,30 8,31", 3.5)
    s.prop(5, 29, "SSssT .ssT.")
    s.prop(21, 8, """
        ..Yyy....
        .Y#yyy...
        ooyyyy..y
        .yyyYyyyy
        .yyyxxxy.
        ..yyyyx..""")
    s.prop(18, 14, "D.DdDDdDDdDd.D .dDdcDddcDdcd. ..cdDcdDcdcc..")
    s.limb(RED, "9,16 10,11 14,11", 3, 4)
    s.box(STEEL, 3, 16, 15, 28, 3)
    s.detail(3, 19, """
        ##.......##..
        #####.#####..
        #iI####iI##..
        #########...y
        ....s........
        .#.#S#.#.....
        .#.#S#.#.....""")
    return s.finish()


def searchlight_bat() -> Canvas:
    """On night watch, and afraid of the dark."""
    s = Sketch()
    for wing, bones in (("18,19 9,8 1,15 0,25 5,21 8,26 12,22 17,26", "1,16 9,8 18,19"),
                        ("28,19 37,6 45,13 46,24 41,20 38,26 34,22 29,26", "45,14 37,6 28,19")):
        s.poly(PINK, wing)
        s.rod(PURPLE.mid, bones)
    s.lines(PINK.dark, "9,10 8,24", "37,8 38,24", "8,11 3,21", "39,10 43,20")
    s.poly(PURPLE, "15,5 21,12 16,16")
    s.poly(PURPLE, "30,4 31,16 24,12")
    s.detail(16, 8, "p............p pp..........pp .p.........ppp")
    s.rod(PURPLE.mid, "20,27 21,31", "26,27 25,31")
    s.oval(PURPLE, 14, 12, 32, 28)
    s.detail(15, 14, """
        ....#...#......
        ..##.....##....
        .www#..#wwww...
        wwwww..wwwwww..
        w#www..w#wwww..
        w#wwS..w#wwwS..
        .wwS.hh.wwSS...
        ...............
        ...########....
        ..#ww#mm#ww#...
        ..#w#RRRr#w#...
        ...########....""")
    s.prop(19, 31, """
        ..ttttt..
        ....t....
        .TTttttu.
        .tYYwYyu.
        .tYwwwYu.
        .tyYoYyu.
        .tyyoyyu.
        TTtttttuu""")
    s.lines(GOLD.light, "16,35 14,34", "16,38 14,39", "30,35 32,34", "30,38 32,39")
    return s.finish()


def candle_watchman() -> Canvas:
    """His shift ends when he does."""
    s = Sketch()
    s.flat(GOLD, oval(34, 33, 42, 41) - oval(36, 35, 40, 39))
    s.limb(BONE, "17,31 10,30 8,25", 4, 3)
    s.limb(BONE, "30,30 37,28 39,21", 4, 3)
    s.prop(38, 18, "B.B.b BBbbb .bba.")
    s.flat(BONE, rect(15, 16, 32, 41, 1) | oval(12, 37, 35, 42) | oval(13, 16, 16, 24))
    s.fill(rect(30, 24, 32, 38), BONE.dark)
    s.detail(14, 16, """
        ..BBBBBBBBBBBBBBBB.
        BBBbaaaaaaaaaabBBBB
        BBBBBBBBBBBBBBBBBBb
        BBBaaBBaaaaBaaBBBBb
        BBa..aa....a..aBBba
        BBa............BBa.
        Bba............BBa.
        ba.............BBa.
        ...............Bba.
        ...............aa..""")
    s.flat(GOLD, rect(9, 41, 38, 42) | rect(12, 43, 35, 44))
    s.flame("27,2 27,2 26,6 29,10 27,14 21,14 19,10 22,5")
    s.lines(INK, "24,12 24,17")
    s.detail(16, 22, """
        ...#...#.....
        .##.....##...
        .###...###...
        #www#.#www#..
        ##ww#.##ww#..
        #www#.#www#..
        .###...###.I.
        .aa.....aa.i.
        ...#####...i.
        ..#wwwww#....
        ..#mmmmm#....
        ..#mRRrm#....
        ..#Rrrrr#....
        ...#####.....""")
    s.prop(4, 17, "...d... ...d... ..Yyx.. .Yyyyx. .Yyyyx. Yyyyyxx ...n...")
    s.detail(0, 17, ".w w. w. .w")
    return s.finish()


def wall_golem() -> Canvas:
    """A cell that went for a walk, with the tenant still inside."""
    s = Sketch()
    s.box(BRICK, 28, 37, 35, 44, 1)
    s.poly(BRICK, "15,37 22,37 22,44 12,44 12,42 15,41")
    s.limb(BRICK, "13,22 6,24 5,17", 6)
    wall = s.poly(BRICK, "12,6 16,6 16,9 21,9 21,6 27,6 27,9 32,9 32,6 37,6 38,37 12,37")
    for y in range(12, 40, 4):
        joints = rect(0, y, 47, y)
        for x in range(y % 8, 47, 8):
            joints |= rect(x, y - 3, x, y)
            s.fill(rect(x + 1, y - 3, x + 4, y - 3) & wall, BRICK.light)
        s.fill(joints & wall, BRICK.dark)
    s.limb(BRICK, "38,20 42,24 41,30", 7, 6)
    for x, y in ((1, 10), (37, 29)):
        s.box(BRICK, x, y, x + 8, y + 7, 2)
        s.lines(INK, f"{x + 2},{y} {x + 2},{y + 2}", f"{x + 5},{y} {x + 5},{y + 2}")
    s.detail(13, 12, """
        ###..........####.
        ######....#######.
        #Y#Yy#....#Y#Yyy#.
        #y#yo#....#y#yyo#.
        .####......#####..""")
    s.box(STEEL, 14, 20, 31, 34, 2)
    s.fill(rect(15, 21, 30, 33, 1), INK)
    s.oval(SKIN, 18, 24, 27, 33)
    s.detail(18, 23, """
        ..wwwwww..
        .uuuuuuuu.
        wwwwwwwwSS
        ..........
        .w#...w#..
        .w#...w#..
        ..........
        ...###....
        ...#r#....""")
    s.lines(STEEL.mid, "17,21 17,33", "28,21 28,33", "23,21 23,33")
    s.detail(16, 30, "Ff.........Ff ff.........fe")
    s.detail(30, 5, "..GGggg. .GgggHgH ..g.gH.H ....H...")
    s.prop(39, 12, ".P. PyP .P. .g. .g.")
    return s.finish()


def padlock_crab() -> Canvas:
    """Locked himself out of his shell, and is waving the key about."""
    s = Sketch()
    for leg in ("16,38 11,39 9,44", "19,40 16,41 15,44", "31,38 37,39 39,44", "29,40 32,41 33,44"):
        s.limb(RED, leg, 3, 1.5)
    s.limb(STEEL, "18,26 18,18 24,13 30,18 30,26", 3.5)
    s.limb(RED, "15,33 9,31 8,26", 3)
    s.limb(RED, "33,33 39,32 40,28", 3)
    s.box(GOLD, 14, 25, 34, 40, 2)
    s.lines(GOLD.dark, "15,38 33,38", "32,27 32,38")
    s.detail(15, 27, """
        ###.........####.
        #w###.....###ww#.
        #w#ww#...#w#www#.
        .#####...######..
        ......####.......
        .oo..##mm##..oo..
        ......#mm#.......
        ......#rr#.......
        .....##Rr##......
        .....######......""")
    s.round(RED, blob("5,13 11,14 14,21 10,27 4,26 1,20") - blob("5,10 10,11 8,21 7,21"))
    s.dots(BONE.light, "5,16 6,19 10,17")
    s.prop(39, 12, "Iii i.i iiJ .i. .ii .i. .ii .i. .i.")
    s.round(RED, oval(36, 21, 44, 29) - rect(40, 20, 40, 24))
    s.dots(ORANGE.light, "3,21 4,23 38,24")
    return s.finish()
