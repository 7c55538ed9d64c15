"""The working people of hell."""

from figures.monsters.sketch import (DUSK, IRON, LINEN, MINT, PALE, SKY, SOOT, TAN, WINE, Sketch,
                                     blob)
from palette import (BONE, GOLD, GREEN, ICE, INK, PINK, PURPLE, RED, SKIN, STEEL, STONE, TEAL,
                     WHITE, WOOD)
from pixel import Canvas, oval, rect


def dinner_imp() -> Canvas:
    """Has his bib on and his fork ready. Guess who is for dinner."""
    s = Sketch()
    s.limb(RED, "30,38 37,40 41,36 41,32", 2.5, 1.5)
    s.prop(39, 28, "..R.. .RRr. RRrrq ..r..")
    s.poly(PURPLE, "30,30 37,17 45,22 41,23 41,28 37,26 35,31")
    s.lines(PURPLE.dark, "37,19 40,26", "37,19 35,29")
    s.limb(RED, "22,38 21,43 18,43", 3)
    s.limb(RED, "28,38 30,43 28,43", 3)
    s.limb(RED, "21,31 15,33 10,31", 3)
    s.oval(RED, 19, 28, 31, 40)
    s.blob(LINEN, "19,28 28,28 26,35 22,37 19,34")
    s.detail(20, 31, "l..lll. .lll#ll l..lll.")
    s.limb(BONE, "20,16 18,12 19,8", 4, 1)
    s.oval(RED, 14, 13, 32, 28)
    s.limb(BONE, "28,15 31,12 30,8", 4, 1)
    s.detail(15, 16, """
        ##.......##....
        Y###...###Y#...
        YYYY#.#YYYYY...
        #YYY...#YYYY...
        #Yyy...#Yyyy...
        .yy.....yyy...#
        .............##
        .#############.
        .#Rr#w#w#w#w#..
        .#Rp#########..
        ..##I..........
        ....i..........""")
    s.limb(STEEL, "9,22 9,43", 2, 3)
    s.prop(5, 10, "S...S...s " * 6 + "SS.SSs.ss SSSsssssT .SssssTT. ..SssT... ...SsT...")
    s.prop(7, 30, ".RRr. Rrrrr .rrq.")
    return s.finish()


def red_ogre() -> Canvas:
    """Very proud of the perm, and of the tiger-skin pants."""
    s = Sketch()
    s.limb(RED, "20,37 17,43 14,43", 6, 4)
    s.limb(RED, "31,37 34,43 32,43", 6, 4)
    s.limb(RED, "18,25 12,31 8,29", 6, 5)
    s.blob(RED, "18,21 33,21 36,29 33,37 18,37 15,29")
    s.poly(GOLD, "17,34 34,34 36,39 27,39 25,37 23,39 15,39")
    s.detail(17, 34, ".#...#....#...#.. ##...##...##..##. ......#....#..... ..#..........#..# "
                     ".##.........##..#")
    s.detail(20, 28, "qqq..qqqq ......... ....#.... ...#.#...")
    s.limb(RED, "34,24 41,29 36,33", 7, 5)
    s.round(GREEN, oval(13, 7, 22, 16) | oval(18, 4, 30, 13) | oval(27, 6, 36, 15)
            | oval(29, 12, 37, 20))
    s.detail(16, 7, "......H....H...... .H.....HH...HH..H. ..HH.............HH")
    s.prop(22, 2, ".Y. .Y. Yyx xxx Yyx")
    s.box(RED, 15, 12, 31, 26, 3)
    s.detail(15, 13, """
        ####.....#####..
        .#####.######...
        .#www#.#wwww#...
        .##ww#.#w#ww#...
        ..###...####....
        .....RRr........
        .B..q#q#q...B...
        .BB........BB...
        #Bb########Bb#..
        #mmmmmmmmmmmm#..
        .#mmRRRRrmmm#...
        ..##########....""")
    s.limb(IRON, "8,34 7,22 5,10", 2, 9)
    s.dots(STEEL.light, "4,8 8,10 2,12 5,13 8,16 4,17 7,20 0,9 11,12 1,16 10,19")
    s.oval(RED, 5, 27, 10, 31)
    return s.finish()


def office_ogre() -> Canvas:
    """Hell's middle management, nine hundred years without a day off."""
    s = Sketch()
    s.limb(STONE, "24,35 21,43", 4)
    s.limb(STONE, "30,35 32,43", 4)
    s.prop(16, 43, "..Ddddd.....Ddddd. Dddddcc...Ddddddcc")
    s.limb(STONE, "21,25 15,29 11,27", 4)
    s.blob(STONE, "21,21 30,20 35,26 34,37 20,37")
    s.poly(LINEN, "21,23 28,23 24,33 22,33", seam=False)
    s.detail(22, 24, ".rr .rq .Rr Rrr Rrq Rrq Rrq .r.")
    s.limb(STONE, "32,25 37,29 37,33", 4)
    s.box(WOOD, 33, 35, 45, 42, 1)
    s.detail(34, 36, "..y.....y.. ccyccccccyc")
    s.prop(36, 32, "LLl llj")
    s.limb(GOLD, "17,9 15,6 15,3", 3, 1)
    s.limb(GOLD, "26,8 29,5 32,6", 3, 1)
    s.oval(SKY, 13, 7, 30, 23)
    s.lines(INK, "17,9 22,8 27,10", "18,11 23,10 28,12", "29,12 29,16")
    s.detail(12, 13, """
        ######.#######...
        #IIII###IIIII####
        #jjjj#.#jjjjj#...
        #w#ww#.#w#www#...
        ######.#######...
        ..vvv....vvvv....
        .................
        ....w#####w......
        ....#.....#......""")
    s.prop(5, 20, "wwwww wwwwS DDDDd DcDDd DDDDd .wwS. .wSS.")
    s.prop(9, 25, "LLl llj")
    s.detail(6, 13, ".S. S.. S.. .S. .S.")
    return s.finish()


def little_reaper() -> Canvas:
    """First day on the job, in a robe he will grow into."""
    s = Sketch()
    s.box(TAN, 12, 4, 13, 44)
    s.blob(STEEL, "12,4 22,2 34,4 44,13 44,13 33,9 22,8 12,9")
    s.lines(WHITE, "16,8 22,7 33,8 41,11")
    s.prop(10, 11, "PP...pp Ppphppp pp.h.ph ..p.p.. ..p.p..")
    s.blob(PURPLE, "22,30 33,29 37,39 45,43 45,43 32,44 18,44 18,44")
    s.lines(PURPLE.dark, "24,38 23,44", "30,38 31,44")
    s.blob(PURPLE, "17,25 20,16 29,13 38,15 42,21 42,21 37,21 36,30 27,33 19,31")
    s.fill(oval(17, 17, 32, 31), INK)
    s.oval(BONE, 18, 19, 30, 29)
    s.detail(18, 22, """
        .###..####..
        #w###.#w###.
        #####.#####.
        .###...###..
        pp...#...pp.
        ............
        ...B#B#B....
        ...B#B#b....""")
    s.limb(PURPLE, "29,35 23,37 16,35", 4, 5)
    s.prop(11, 33, "BBb Bba")
    s.prop(33, 33, "Yy.gg yyggg yyggH yyggH .ygH.")
    return s.finish()


def leg_day_minotaur() -> Canvas:
    """Has never once trained his legs."""
    s = Sketch()
    s.rod(TAN.mid, "22,35 20,39 21,43", "28,35 30,39 29,43")
    s.prop(19, 44, "Ttu......Ttu")
    s.rod(TAN.mid, "29,33 35,36 38,34")
    s.prop(38, 33, "Oo on")
    s.poly(PINK, "20,32 30,32 26,37 24,37")
    for arm, fist, x in (("15,21 4,22 3,14", 0, 6), ("35,21 46,22 47,14", 44, 36)):
        s.limb(TAN, arm, 7, 4)
        s.oval(TAN, x, 15, x + 8, 23)
        s.oval(TAN, fist, 9, fist + 6, 14)
    s.blob(TAN, "13,18 25,14 37,18 35,26 29,32 21,32 15,26")
    s.lines(WOOD.dark, "16,25 19,27 23,27 25,25 27,27 31,27 34,25", "25,25 25,31", "22,30 28,30")
    s.limb(BONE, "19,9 13,7 13,2", 4, 1)
    s.limb(BONE, "28,9 35,7 35,2", 4, 1)
    s.box(WOOD, 17, 6, 30, 19, 3)
    s.prop(17, 8, "RRRRrrrrrrrrrq")
    s.detail(18, 10, "##.....###. w###.###ww. w#w...#www.")
    s.oval(SKIN, 13, 14, 27, 21)
    s.detail(15, 16, "##...##..... ...........# ....#wwwww#. .....#####..")
    s.prop(15, 19, "Y..y y..y .yx.")
    s.detail(39, 3, "..w.. ..w.. wwwww ..w.. ..w..")
    return s.finish()


def gorgon_in_curlers() -> Canvas:
    """Was not expecting visitors."""
    s = Sketch()
    s.limb(MINT, "30,41 39,41 43,36 41,31", 7, 1)
    coil = s.blob(MINT, "18,33 30,33 35,41 30,44 15,44 13,40")
    s.stripe(coil & blob("16,34 22,34 21,44 12,44"), MINT, GOLD, width=1)
    s.dots(TEAL.dark, "26,40 28,42 30,39 33,42 37,41 40,39 24,42")
    s.limb(PINK, "20,27 14,31 9,28", 4)
    s.blob(PINK, "20,24 29,24 32,36 17,36")
    s.detail(18, 25, "...ww...ww... ....ww.ww.... .....www..... ......w...... ............. "
                     "............. hhhhhhhhhhhhh .....h.h.....")
    s.limb(PINK, "30,27 36,30 31,33", 4)
    for neck, x, y in (("19,13 15,9 11,10", 7, 8), ("23,11 22,5 19,4", 15, 3),
                       ("28,11 32,8 32,4", 28, 2), ("31,16 37,15 39,10", 35, 8)):
        s.limb(GREEN, neck, 3)
        s.prop(x, y, "..GGgg .G#ggg rgggH.")
    s.oval(MINT, 15, 10, 32, 25)
    s.oval(LINEN, 15, 13, 28, 24, seam=False)
    for x, y in ((16, 9), (23, 8), (29, 12), (31, 18)):
        s.prop(x, y, "PpPp phph")
    s.detail(15, 14, """
        .ggg...###...
        gGGGg.#yyy#..
        gGHGg.y#yyy..
        gGGGg..yyy...
        .ggg.........
        .............
        ....rrrrr....
        ...r#w#w#r...
        ....rrrrr....""")
    s.rod(GOLD.mid, "7,24 8,31")
    s.oval(GOLD, 2, 16, 10, 25)
    s.detail(4, 18, ".II#. IwI#i II#ii I#i#i #iii# .iiJ.")
    s.prop(7, 27, "332 221")
    return s.finish()


def juice_vampire() -> Canvas:
    """On doctor's orders, it is tomato."""
    s = Sketch()
    s.poly(DUSK, "22,21 33,20 44,27 46,41 41,38 38,43 33,40 17,42")
    s.poly(RED, "30,24 41,28 43,37 40,35 37,40 31,37", seam=False)
    s.poly(RED, "11,12 22,20 37,9 33,24 18,24")
    s.limb(SOOT, "23,36 22,43 18,43", 4, 3)
    s.limb(SOOT, "28,36 30,43 28,43", 4, 3)
    s.box(SOOT, 19, 23, 31, 37, 2)
    s.detail(20, 25, "rrwwrr rrqqrr .wwww. .wwwS. ..wS.. ..wS.. ...... ..y... ...... ..y...")
    s.oval(SOOT, 15, 4, 32, 18)
    s.blob(PALE, "16,9 19,8 22,12 26,8 30,11 30,19 23,23 16,20")
    s.detail(16, 11, """
        ##.......###.
        .###...###...
        vvvv...vvvv..
        r#ww...r#ww..
        .TT.....TT...
        ....T........
        .............
        ..#######....
        ...w...w.....
        ...w...w.....""")
    s.rod(BONE.light, "17,18 12,18 10,20 10,24")
    s.box(LINEN, 5, 24, 13, 34)
    s.detail(6, 26, "..gHg.. .RrgrR. Rwrrrrq Rrrrrrq .rrrqq. ....... ggggggg")
    s.limb(SOOT, "23,29 19,34 15,33", 3.5)
    s.prop(12, 31, "IIs Iss")
    return s.finish()


def metal_goat() -> Canvas:
    """Knows three chords, all of them forbidden."""
    s = Sketch()
    s.limb(LINEN, "24,34 18,38 17,43", 6, 3)
    s.limb(LINEN, "30,34 35,38 37,43", 6, 3)
    s.prop(14, 43, ".Tttu...............Tttu Tt#uu...............t#uu")
    s.limb(LINEN, "22,24 14,29 10,25", 3.5)
    s.blob(PURPLE, "22,20 32,20 34,33 21,34")
    s.limb(LINEN, "32,23 40,21 42,14", 4, 3)
    s.prop(40, 8, "w...w w...S wSwSS wwwSs .wSs.")
    s.limb(WOOD, "26,31 5,23", 2.5)
    s.prop(1, 20, "R.r.. RRrr. .rrrq ..q.q")
    s.poly(RED, "21,30 26,27 39,27 32,33 37,40 24,35")
    s.detail(24, 29, ".ww.... wwSw.y. ww#S... .SS..y.")
    s.prop(11, 25, "ww wS")
    s.limb(GOLD, "19,9 17,4 12,3", 4, 1)
    s.blob(LINEN, "10,16 17,12 20,7 28,8 30,16 25,22 12,21")
    s.limb(GOLD, "26,8 30,4 35,7 34,13 30,13", 5, 2)
    s.dots(GOLD.dark, "29,3 29,4 33,5 32,6 35,9 34,9")
    s.detail(10, 10, """
        ...........v.....
        ..........vv..v..
        ........vvvvvvv..
        .........vyyyyv..
        ........vv###yv..
        .#........vyyvv..
        ..........vvv.v..
        ...........v.....
        .##########......
        ..w#w#mmm#.......
        ..#RRRr##........
        .#RRr##..........
        .#Rr#............
        ..##.............""")
    return s.finish()


def lord_of_flies() -> Canvas:
    """Rubs his royal hands. He has seen the swatter, and is not impressed."""
    s = Sketch()
    for wing in ("26,20 27,8 33,3 36,9", "28,22 37,11 46,10 43,19"):
        s.blob(ICE, wing)
    s.lines(ICE.light, "28,17 33,7", "32,20 42,13")
    s.rod(STONE.light, "27,35 25,40 23,40", "33,36 33,41 31,41")
    belly = s.oval(MINT, 22, 21, 42, 37)
    s.dye(belly & (rect(31, 0, 32, 47) | rect(36, 0, 37, 47)), MINT, TEAL)
    s.blob(WINE, "22,19 31,19 34,28 27,31 20,28")
    s.limb(LINEN, "15,27 23,27 27,20", 4)
    s.dots(INK, "18,28 23,27 26,24")
    s.oval(RED, 5, 11, 14, 21)
    s.oval(MINT, 10, 11, 25, 25)
    eye = s.oval(RED, 15, 11, 25, 21)
    s.fill(((x, y) for x, y in eye if x % 2 and y % 2 and y > 14), RED.dark)
    s.detail(15, 14, "########### .w##ww..... .w##ww..... ..www......")
    s.detail(5, 14, "##### .#w.. .#w..")
    s.lines(INK, "14,23 18,24 20,23")
    s.limb(MINT, "13,22 8,24 7,27", 3, 2)
    s.prop(5, 27, "Pppph")
    s.prop(12, 6, "Y...Y...y Yy.Yyy.yx Yyyyryyyx yyyyyyyxx")
    s.rod(STONE.light, "20,31 17,35 12,33", "17,30 14,31")
    s.prop(10, 31, ".ww wwS wS.")
    return s.finish()
