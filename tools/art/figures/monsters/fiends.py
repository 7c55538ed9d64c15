"""The beasts of hell, and things that should not have faces."""

from figures.monsters.sketch import IRON, LINEN, TAN, Sketch, blob
from palette import (BLUE, BONE, GOLD, GREEN, ICE, INK, ORANGE, PINK, PURPLE, RED, SKIN, STEEL,
                     STONE, TEAL, WOOD)
from pixel import Canvas, oval, rect


def hellhound_pup() -> Canvas:
    """Three heads work in shifts: one guards, one sleeps, one has found a bone."""
    s = Sketch()
    s.flame("45,21 45,21 47,28 44,33 40,30")
    s.limb(PURPLE, "37,37 42,35 43,32", 3, 2)
    s.blob(PURPLE, "15,27 24,20 35,28 39,40 34,44 16,42")
    for x in (16, 25, 34):
        s.limb(PURPLE, f"{x + 1},37 {x},43", 5)
        s.prop(x - 3, 43, "BBbbb b#b#a")
    heads = (
        (15, 7, "...www..www. ...w#w..ww#. ...www..www."),
        (26, 19, "............ ..#..#.#..#. ...##...##.."),
        (5, 20, "..##....###. ..y###.#yy.. ..y#y..#yy.."),
    )
    for x, y, eyes in heads:
        s.oval(RED, x + 2, y + 6, x + 13, y + 14)
        s.poly(PURPLE, f"{x + 1},{y - 4} {x + 5},{y} {x + 1},{y + 3}")
        s.round(PURPLE, oval(x, y, x + 13, y + 11) | blob(f"{x + 8},{y + 1} {x + 13},{y - 5} "
                                                         f"{x + 13},{y + 4}"))
        s.oval(BONE, x - 2, y + 6, x + 7, y + 11)
        s.detail(x - 1, y + 2, eyes)
        s.detail(x - 2, y + 6, "#t## .##.")
    s.prop(9, 17, "ww..........ww .wwwwwwwwwwwS. wS..........SS")
    s.detail(4, 28, ".......# #######. #w#w#w#. .#####..")
    s.detail(27, 29, "###. ..I. ..i.")
    s.detail(35, 6, "....IIII ......I. .....I.. III.IIII .I...... III.....")
    return s.finish()


def cauldron_bather() -> Canvas:
    """Sentenced to boil for ever, and has never been so relaxed."""
    s = Sketch()
    s.box(BONE, 19, 21, 31, 29, 2)
    s.round(BONE, oval(16, 7, 32, 20) | rect(18, 17, 27, 22, 1))
    s.prop(19, 4, ".wwiwwwiwwS. wwwiwwwiwwSS SSSJSSSJSSss")
    s.detail(17, 11, """
        .###...####..
        #...#.#....#.
        .............
        ppp..#...ppp.
        ....###......
        ..........#..
        .#########...
        .B#mmmm#B....
        ..#mRRr#.....
        ...####......""")
    s.oval(IRON, 9, 25, 40, 42)
    s.oval(ORANGE, 10, 25, 39, 29)
    s.box(STONE, 7, 29, 42, 30)
    s.rod(BONE.light, "32,24 38,26 39,33")
    s.prop(38, 33, "BBb B.b")
    s.prop(8, 21, "..Yyy.... .Y#yy...y oyyyyYyyy ..yyyxxy. ...yyyx..")
    s.detail(20, 32, ".r..r..r. r..r..r.. .r..r..r. ......... r.......r .rrrrrrr.")
    s.limb(WOOD, "11,43 38,43", 3)
    for fire in ("11,34 11,34 16,40 14,44 8,43", "36,36 36,36 41,41 38,44 32,43",
                 "25,39 25,39 29,44 20,44"):
        s.flame(fire)
    s.lines(STEEL.light, "11,17 9,14 11,11 10,9", "37,21 39,18 37,15 38,12")
    return s.finish()


def dry_eye() -> Canvas:
    """Sees all, blinks never, and goes through a bottle of drops a day."""
    s = Sketch()
    for tentacle in ("17,32 14,38 9,39 8,36", "22,34 22,39 19,42", "28,34 30,40 34,41",
                     "32,30 38,34 42,32", "33,22 41,16 37,7 28,6"):
        s.limb(PINK, tentacle, 4.5, 2)
    ball = s.oval(LINEN, 11, 13, 35, 36)
    s.lines(RED.mid, "34,27 30,26 27,28", "30,26 28,24", "28,34 26,32 23,32", "26,32 26,30",
            "19,35 19,33")
    s.oval(GREEN, 12, 20, 23, 31)
    s.fill(oval(14, 23, 19, 28), INK)
    s.detail(14, 23, "ww... ww... ..... ....w")
    s.round(PINK, ball & blob("9,21 14,9 34,9 40,25 33,23 24,19"))
    s.rod(INK, "11,20 8,18")
    s.prop(17, 2, "....IIIiiii ..wwIwwwwiJ wwwSIwrrwiJ ..SSiwwwwiJ ....iiiiJJJ")
    s.prop(14, 7, ".I. Iii iiJ")
    return s.finish()


def marshmallow_flame() -> Canvas:
    """The eternal fire, put to good use."""
    s = Sketch()
    s.limb(WOOD, "17,43 39,41", 3)
    s.limb(TAN, "19,41 38,43", 3)
    s.flame("30,5 30,5 30,13 34,18 39,13 39,13 39,22 42,30 38,39 28,41 18,38 15,29 17,17 17,17 "
            "21,21 23,12")
    s.detail(18, 24, """
        ###......###...
        .####..####....
        #www#..#www#...
        ##ww#..##ww#...
        ##ww#..##ww#...
        .###....###..#.
        oo..........##.
        ..###########..
        ..#w#mmmmw#....
        ...#mRRRm#.....
        ....#####......""")
    s.rod(WOOD.light, "14,37 4,14")
    s.prop(2, 15, ".wwwS. wwwwSD wwwSDd .SSDd.")
    s.prop(4, 21, ".wwwS. wwwwDd wwwDdc .SDdc.")
    s.limb(ORANGE, "18,35 15,36 12,34", 3, 4, seam=False)
    s.dots(GOLD.mid, "22,8 22,7 36,8 43,18 13,16")
    return s.finish()


def volcano_tortoise() -> Canvas:
    """Erupts whenever the kettle is wanted."""
    s = Sketch()
    for x in (17, 36):
        s.box(GREEN, x - 3, 37, x + 3, 44, 1)
        s.detail(x - 3, 44, "B.B.B")
    s.poly(GREEN, "41,36 47,37 41,39")
    s.blob(WOOD, "13,37 18,28 23,18 32,18 37,28 42,37")
    s.lines(WOOD.dark, "20,30 23,34 30,34 34,30", "23,34 22,37", "30,34 32,37")
    s.blob(ORANGE, "23,17 32,17 34,25 32,26 30,22 28,30 26,29 25,22 22,26 21,24", seam=False)
    s.lines(GOLD.mid, "24,18 31,18", "27,19 27,27")
    s.box(BONE, 13, 37, 42, 38)
    s.flat(STEEL, oval(24, 4, 32, 12) - oval(25, 5, 31, 11))
    s.limb(ICE, "23,13 20,12 19,9", 3, 2)
    s.oval(ICE, 22, 9, 33, 16)
    s.detail(12, 3, ".ww... wwwS.. wwSS.. .SS.w. .....w")
    s.limb(GREEN, "15,35 10,32 8,28", 6)
    s.blob(GREEN, "1,26 5,21 12,21 14,27 10,31 3,31")
    s.detail(1, 23, """
        ....#####..
        ....#www#..
        .#..##ww#..
        .....###...
        ..........#
        #########..
        .HH........""")
    s.prop(5, 20, "wwwwww.. ....wwww .......w")
    s.prop(0, 31, "..ww .wwS wwS. wS..")
    return s.finish()


def umbrella_spook() -> Canvas:
    """It never rains in hell. He is taking it badly."""
    s = Sketch()
    s.limb(SKIN, "25,31 27,36 25,40", 4, 3)
    s.prop(19, 40, "..FFrff.. DDDDDDddd .dc...dc. .dc...dc. .dc...dc.")
    s.limb(SKIN, "31,21 38,22 41,17", 2.5)
    s.prop(39, 14, "F.F.f FFfff .ffe.")
    cloth = s.poly(PURPLE, "24,6 27,6 39,31 34,30 31,33 26,31 21,33 17,30 11,31")
    s.dye(cloth & (rect(0, 25, 47, 27) | rect(0, 10, 47, 11)), PURPLE, LINEN)
    s.lines(PURPLE.dark, "26,8 31,32", "27,8 35,29", "24,8 17,29", "24,22 21,32")
    s.detail(31, 26, "#.. ##. ### .#.")
    s.prop(23, 3, ".Yyx. Yyyyx yyyxx")
    s.oval(LINEN, 17, 12, 27, 21)
    s.detail(17, 13, """
        ......###..
        ..####vvv#.
        ##rrr#####.
        .r#w#r.....
        .r###r.....
        ..rrr......""")
    s.detail(16, 23, "..........# ##########. #mmwmmwm#.. .#######...")
    s.limb(RED, "19,25 13,26 9,31 5,28", 4, 3)
    s.lines(RED.dark, "17,25 13,26 10,29")
    return s.finish()


def crying_chilli() -> Canvas:
    """Cannot take spicy food, himself included."""
    s = Sketch()
    s.rod(GREEN.mid, "26,36 23,40 23,43", "32,38 33,43", "35,23 41,21 42,16")
    s.prop(20, 44, "GGgg.......GGgg")
    s.prop(41, 13, "G.g Ggg .g.")
    s.limb(GREEN, "28,11 29,5 34,4", 3, 2)
    s.blob(RED, "20,15 27,10 35,14 36,26 38,34 45,35 45,35 38,40 28,38 21,28")
    s.poly(GREEN, "20,13 25,9 31,9 36,14 31,13 28,15 25,12")
    s.detail(21, 16, """
        ##.....##..
        ..##.##....
        ##.....###.
        I.......Ii.
        i.####..Ii.
        .#wwww#.Ii.
        ##mmmm#.Ii.
        #mmmmm#.Ii.
        #mmmmm#..i.
        #mmRRr#..I.
        .#Rrrr#....
        ..####...i.""")
    s.flame("22,24 22,24 15,28 11,33 9,30 2,31 5,26 0,22 6,21 4,15 11,18 15,21")
    s.detail(37, 8, "..I .Ii ... I..")
    return s.finish()


def toothache_flytrap() -> Canvas:
    """Ate a knight without peeling him."""
    s = Sketch()
    s.limb(GREEN, "29,35 33,29 31,22", 4)
    s.blob(GREEN, "33,32 38,26 45,27 40,32")
    s.blob(GREEN, "28,32 22,29 16,32 22,34")
    s.poly(ORANGE, "23,38 37,38 35,44 25,44")
    s.box(ORANGE, 21, 35, 39, 37)
    s.lines(ORANGE.dark, "29,39 31,41 29,43")
    s.blob(RED, "9,13 26,11 29,21 10,23 14,18")
    for x, y in ((8, 15), (13, 15), (18, 16)):
        s.prop(x, y, "wwS wS. .S.")
    s.prop(10, 21, ".w......y. wwS....Y#x")
    s.blob(GREEN, "6,23 6,23 18,23 26,18 32,16 32,24 23,28 12,27")
    s.blob(GREEN, "5,14 5,14 10,8 21,6 31,10 33,18 26,18 18,15")
    s.oval(PINK, 22, 18, 30, 26, seam=False)
    s.limb(LINEN, "28,7 32,16 30,24 25,28", 3)
    s.prop(25, 2, "ww....ww wwS..wwS .wSwwSS. ...wS...")
    s.detail(13, 7, """
        ...##..##...
        .##......##.
        .www#..www#.
        .#ww#..#ww#.
        .iii...iiii.
        ..........I.
        ..........i.""")
    s.lines(GOLD.mid, "36,17 38,15 39,18 42,16", "36,21 40,22")
    return s.finish()


def grave_hand() -> Canvas:
    """Rises from the grave for one more round, and always plays scissors."""
    s = Sketch()
    s.round(STONE, oval(29, 19, 44, 32) | rect(29, 26, 44, 43))
    s.detail(34, 23, "..k... ..k... kkkkk. ..k... ..k... ..k... ...... kkk.kk ...... .kkkk.")
    s.limb(TEAL, "21,42 20,29", 8)
    s.poly(LINEN, "15,35 18,37 21,34 26,36 27,42 15,42")
    s.round(TEAL, blob("11,19 25,17 28,26 23,33 14,32") | blob("11,21 5,8 7,5 10,6 17,19")
            | blob("16,19 18,5 21,3 23,6 22,19"))
    s.detail(6, 6, "Vv VV .v")
    s.detail(19, 4, "Vv Vv vv")
    s.detail(18, 12, ".#.#. ##### .#.#.")
    s.limb(TEAL, "25,16 26,21", 4)
    s.limb(TEAL, "29,19 28,24", 3.5)
    s.limb(TEAL, "13,29 8,27 6,24", 5, 3)
    s.detail(12, 20, """
        .......###.
        ..######...
        .#wwwwww#..
        #wrrrwwww#.
        #wr#rwwwS#.
        #wrrrwwSS#.
        .#wwwSSS#..
        ..######...
        ........#..
        ..######...
        ...w.w.....""")
    s.blob(WOOD, "7,44 7,44 13,41 22,41 32,42 46,44 46,44")
    s.prop(8, 37, "Pp. .pp .hp .p.")
    return s.finish()


def learner_wheel() -> Canvas:
    """The dread wheel of fire, not yet allowed out without its stabiliser."""
    s = Sketch()
    s.flame("12,16 18,4 18,4 22,9 31,1 31,1 32,9 43,6 43,6 39,15 47,17 47,17 40,24 45,29 45,29 "
            "32,36")
    s.rod(WOOD.light, "21,14 21,42", "7,28 35,28", "11,18 31,38", "11,38 31,18")
    s.round(WOOD, oval(5, 12, 37, 44) - oval(9, 16, 33, 40))
    s.dots(STEEL.light, "21,13 21,43 6,28 36,28 10,17 32,17 10,39 32,39")
    s.rod(STEEL.mid, "29,32 41,40")
    s.prop(38, 38, "..Ppp.. .Pwwwp. Pww#wwh pw#y#wh pww#wSh .pwwSh. ..hhh..")
    s.oval(SKIN, 11, 19, 29, 37)
    s.round(GOLD, oval(11, 17, 29, 30) & rect(0, 0, 47, 22) | rect(8, 22, 16, 22))
    s.detail(12, 24, """
        ###.....####...
        .####.####.....
        #www#.#www#....
        ##ww#.##ww#..I.
        .###eF.###...i.
        ...eFfe........
        .#########.....
        ##wwwwwww##....
        #.#mmmmm#.#....
        ...#####.......""")
    return s.finish()


def lost_snowman() -> Canvas:
    """Was told that he had a chance."""
    s = Sketch()
    s.oval(ICE, 5, 41, 45, 44)
    s.rod(WOOD.light, "33,29 40,32 42,36", "40,32 44,32", "19,29 11,28")
    s.blob(LINEN, "19,26 31,26 36,35 39,42 26,43 13,42 16,35")
    s.detail(21, 32, "k. kk .. .. .k kk")
    s.limb(RED, "18,25 25,27 32,24", 3)
    s.poly(RED, "29,27 32,26 34,35 31,35")
    s.blob(LINEN, "16,15 23,9 31,12 33,20 28,24 18,24")
    s.poly(BLUE, "24,8 29,2 36,6 34,15")
    s.lines(BLUE.light, "25,8 33,14")
    s.detail(17, 12, """
        ...#..#.......
        .##....##.....
        ..............
        .##...##....I.
        .##...##...Iii
        .ii...ii....i.
        ..............
        .....####.....
        ....#mmmm#....
        ....#mRr#.....
        .....#Rr#.....
        ......##......""")
    s.limb(ORANGE, "20,18 15,19 12,22", 3, 1)
    s.rod(BONE.mid, "10,30 7,22")
    s.oval(LINEN, 0, 13, 10, 23)
    s.fill(oval(3, 16, 7, 20), RED.mid)
    s.detail(33, 36, "I i i . I")
    s.detail(38, 18, ".I. Iii .i.")
    return s.finish()
