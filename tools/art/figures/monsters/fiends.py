"""The beasts of hell, and things that should not have faces."""

from figures.monsters.sketch import IRON, LINEN, MINT, SKY, TAN, Sketch, blob
from palette import (BLOOD, BLUE, BONE, GOLD, GREEN, ICE, INK, ORANGE, PINK, PURPLE, RED, SKIN,
                     STEEL, STONE, WOOD)
from pixel import Canvas, oval, rect


def hellhound_pup() -> Canvas:
    """Three heads work in shifts: one guards, one sleeps, one has found a bone."""
    s = Sketch()
    s.limb(ORANGE, "38,39 44,38 45,34", 3, 2)
    s.flame("46,25 46,25 48,31 46,35 42,33")
    body = s.blob(ORANGE, "14,28 23,16 33,26 39,39 35,44 16,42")
    s.dye(body & oval(17, 24, 27, 41), ORANGE, BONE)
    s.oval(ORANGE, 30, 35, 40, 44)
    for x in (16, 26):
        s.limb(ORANGE, f"{x},37 {x},43", 4.5)
    for x in (13, 23, 31):
        s.prop(x, 43, "BBbbb b#b#a")
    heads = (
        (16, 4, ".www..www... .w#w..ww#... .www..www..."),
        (28, 18, "............ #..#..#..#.. .##....##..."),
        (4, 18, "##.....###.. .Y##.##YY... .Y#Y..#YY..."),
    )
    for x, y, eyes in heads:
        s.oval(BLUE, x + 2, y + 7, x + 13, y + 15)
        s.prop(x - 2, y, ".dd. dddc ddc. dcc. .c..")
        s.oval(ORANGE, x, y, x + 14, y + 13)
        s.blob(WOOD, f"{x + 11},{y} {x + 15},{y} {x + 17},{y + 8} {x + 13},{y + 8}")
        s.detail(x, y + 3, eyes)
        s.detail(x - 4, y + 6, """
            .####........
            #TN##BBBb....
            #####BBbbb...
            #BBBbbbbbb#..
            .#bbbbbb##a..
            ..######aaa..
            ...#aaaaa....
            ....####.....""")
    s.prop(11, 14, "ww...........ww .wwwwwwwwwwwwS. wS...........SS")
    s.detail(2, 29, "#w#w#w#. #mmmmm#. .#w#w#.. ..###...")
    s.detail(28, 30, "#Pp# #pp# .##I ...i")
    s.detail(37, 6, "....IIII ......I. .....I.. III.IIII .I...... III.....")
    return s.finish()


def cauldron_bather() -> Canvas:
    """Sentenced to boil for ever, and has never been so relaxed."""
    s = Sketch()
    s.box(BONE, 19, 21, 31, 29, 2)
    s.lines(INK, "21,25 29,25")
    s.round(BONE, oval(16, 7, 32, 20) | rect(18, 17, 27, 22, 1))
    s.prop(19, 4, ".wwiwwwiwwS. wwwiwwwiwwSS SSSJSSSJSSss")
    s.detail(17, 11, """
        .###...####..
        ##w##.##ww##.
        #w#w#.#w##w#.
        .###...####..
        ppp..#...ppp.
        ....###......
        ..........#..
        .#########...
        .B#B#B#B#....
        .#mmRRrm#....
        .B#B#B#B.....""")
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
    s.prop(5, 20, "wwwwww... .....wwwS ........S")
    s.prop(3, 32, "wwwS wwS. wS.. S...")
    s.dots(GREEN.dark, "11,28 12,25 16,40 18,39 35,40 37,39")
    s.lines(ORANGE.light, "19,32 20,29", "35,33 36,35")
    return s.finish()


def umbrella_spook() -> Canvas:
    """It never rains in hell, so he has brought his own cloud."""
    s = Sketch()
    s.limb(SKIN, "25,31 27,37 25,41", 4, 3)
    s.prop(19, 41, "..FFrff.. DDDDDDddd .dc...dc. .dc...dc.")
    s.limb(SKIN, "33,22 40,22 42,17", 2.5)
    s.prop(40, 14, "F.F.f FFfff .ffe.")
    cloth = s.poly(PINK, "24,8 27,8 34,17 41,33 35,32 32,35 26,33 21,35 17,32 9,33 16,18")
    s.dye(cloth & rect(0, 29, 47, 30), PINK, LINEN)
    s.lines(PINK.dark, "26,9 30,18 32,34", "27,9 33,19 36,31", "17,27 16,31", "22,29 21,34")
    s.prop(23, 6, ".Yyx. Yyyyx")
    s.detail(17, 13, """
        ...#####...
        ..#wwwww#..
        .#w###www#.
        #w#ww##www#
        #w#w###www#
        #w###j#wwS#
        .#w#l#wwS#.
        ..#wwwSS#..
        ...#####...""")
    s.detail(15, 22, """
        .............#
        #############.
        #wwmwwmwwmm#..
        #mmmmmmmmm#...
        .#mRRRRrm#....
        ..#RRqrr#.....
        ..#RRqrr#.....
        ..#RRqrr#.....
        .#RRqrr#......
        #RRRrrq#......
        #Rrrqq#.......
        .#####........""")
    s.round(STEEL, oval(4, 5, 11, 10) | oval(8, 2, 16, 9) | oval(12, 5, 19, 10))
    for x, y in ((6, 13), (10, 13), (14, 13), (8, 16), (12, 16), (6, 19), (10, 19)):
        s.detail(x, y, "i I")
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
    s.limb(MINT, "21,42 20,29", 8)
    s.poly(PURPLE, "15,35 18,37 21,34 26,36 27,42 15,42")
    s.round(MINT, blob("11,19 25,17 28,26 23,33 14,32") | blob("11,21 5,8 7,5 10,6 17,19")
            | blob("16,19 18,5 21,3 23,6 22,19"))
    s.detail(6, 6, "Vv VV .v")
    s.detail(19, 4, "Vv Vv vv")
    s.detail(18, 12, ".#.#. ##### .#.#.")
    s.limb(MINT, "25,16 26,21", 4)
    s.limb(MINT, "29,19 28,24", 3.5)
    s.limb(MINT, "13,29 8,27 6,24", 5, 3)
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
    s.flame("12,16 18,4 18,4 22,9 31,3 31,3 32,9 43,6 43,6 39,15 47,17 47,17 40,24 45,29 45,29 "
            "32,36")
    s.fill(oval(7, 14, 35, 42), BLOOD.mid)
    s.rod(WOOD.light, "21,14 21,42", "7,28 35,28", "11,18 31,38", "11,38 31,18")
    s.round(TAN, oval(5, 12, 37, 44) - oval(9, 16, 33, 40))
    s.dots(STEEL.light, "21,13 21,43 6,28 36,28 10,17 32,17 10,39 32,39")
    s.rod(STEEL.mid, "29,32 41,40")
    s.prop(38, 38, "..Ppp.. .Pwwwp. Pww#wwh pw#y#wh pww#wSh .pwwSh. ..hhh..")
    s.box(SKIN, 13, 20, 28, 35, 4)
    s.round(GOLD, oval(13, 18, 28, 30) & rect(0, 0, 47, 22) | rect(10, 22, 16, 22))
    s.detail(14, 24, """
        ###.....####...
        .####.####.....
        #www#.#www#....
        ##ww#.##ww#..I.
        .###eF.###...i.
        ...eFfe........
        .#########.....
        ##.#www#.##....
        ....###........""")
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
    s.oval(SKY, 0, 13, 10, 23)
    s.detail(2, 15, "...w... .w.w.w. ..www.. www.www ..www.. .w.w.w. ...w...")
    s.detail(33, 36, "I i i . I")
    s.detail(38, 18, ".I. Iii .i.")
    return s.finish()
