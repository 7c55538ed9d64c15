"""Those who are doing time in the prison tower, and what has grown in its corners."""

from figures.monsters.sketch import IRON, LINEN, SOOT, TAN, Sketch
from palette import (BLOOD, BLUE, BONE, EARTH, GOLD, GREEN, ICE, INK, ORANGE, PINK, PURPLE, RED,
                     STEEL, STONE, TEAL, WHITE, WOOD)
from pixel import Canvas, oval, poly, rect


def bucket_slime() -> Canvas:
    """Last week's mop water, with a grudge."""
    s = Sketch()
    s.rod(WOOD.light, "31,28 37,13")
    s.prop(32, 6, """
        ....BBBBb....
        ..BBBaBbbbb..
        .BBaBBRrbabb.
        BBaBBaRrqbabb
        BaBBa.Ddbbaba
        BaBa..D.babab
        B.Ba.D..bab.b
        b.b..D..b.b.a
        ..a.....a.b..
        ..........a..""")
    s.limb(GREEN, "16,27 9,26 6,21", 4, 5)
    s.blob(GREEN, "13,31 12,23 17,16 23,14 26,11 28,16 33,22 33,31")
    pail = s.poly(STEEL, "13,32 33,32 31,44 15,44")
    s.fill(pail & rect(29, 33, 33, 44), STEEL.dark)
    s.lines(STEEL.dark, "15,41 31,41")
    s.box(STEEL, 11, 31, 35, 32)
    s.lines(STONE.dark, "32,34 30,38 25,39 21,38")
    s.lines(STEEL.light, "17,38 17,43")
    s.detail(13, 30, """
        .gggggggg..
        #Gggggggg#.
        #Gg##ggH#..
        #Gg#.#g#...
        #gg#..#....
        #Gg#.......
        #gH#.......
        .##........""")
    s.detail(14, 17, """
        ...ww..........
        ..w............
        ##.......###...
        w###...###ww#..
        ww#w#.#w#www#..
        ww#w#.#w#www#..
        ####...#####...
        ...........#...
        .##########....
        ..#w#mmmw#...G.
        ...#mRRr#...G.G
        ....####.....G.""")
    s.prop(6, 43, ".GGgg.. Gggggggg")
    return s.finish()


def skeleton_lifer() -> Canvas:
    """Three hundred years served; only two hundred to go."""
    s = Sketch()
    s.rod(BONE.mid, "22,37 21,43", "28,37 29,43")
    s.prop(18, 44, "BBbb.....BBbb")
    s.oval(IRON, 36, 36, 44, 44)
    s.chain("31,42 34,43")
    s.rod(BONE.mid, "20,26 16,30 12,28")
    shirt = s.poly(LINEN, "21,23 30,23 32,37 29,35 27,38 24,36 19,37")
    s.stripe(shirt, LINEN, SOOT)
    s.rod(BONE.light, "31,25 35,29 32,32")
    s.round(BONE, oval(15, 7, 32, 21) | rect(17, 18, 27, 23, 1))
    s.blob(LINEN, "17,24 25,24 24,30 20,35 18,39 17,31")
    s.lines(STEEL.mid, "20,26 19,32", "22,26 22,29")
    cap = s.poly(LINEN, "20,4 30,5 32,10 18,8")
    s.stripe(cap, LINEN, SOOT)
    s.detail(16, 11, """
        ............#..
        .###...####..#.
        #####.######.#.
        ##i##.##i###...
        #####.######...
        .###...####....
        .....#.........
        ....###....a...
        ..........#a...
        .##########....
        .B#B#y#B#B.....
        .##########....""")
    s.box(WOOD, 0, 17, 12, 31)
    s.detail(1, 18, """
        KKKKKKKKKKK
        KwKwKwKwKSK
        KwKwKSSSKKK
        KwSSSwKwKKK
        SSKwKwKwKKK
        KKKKKKKKKKK
        KKKKKKKKKKK
        KwKwKwKKKKK
        KwKwKwKKKKK
        KwKwKwKKKKK
        KwKwKwKKKKK
        KKKKKKKKKKK
        KKKKKKKKKKK""")
    s.prop(10, 27, "BBb Bbb")
    return s.finish()


def mimic() -> Canvas:
    """Fishes for adventurers with one coin on the tip of its tongue."""
    s = Sketch()
    for x in (18, 35):
        s.limb(PURPLE, f"{x + 1},39 {x},43 {x - 3},43", 3)
    s.poly(BLOOD, "14,17 38,22 39,31 14,31 18,24")
    for x, y in ((13, 18), (18, 19), (23, 20), (28, 21), (33, 22)):
        s.prop(x, y, "wwS wwS wwS .w.")
    lid = s.blob(TAN, "11,16 11,16 14,7 23,5 37,9 41,15 40,22 40,22")
    s.lines(WOOD.mid, "17,6 36,11", "30,15 39,17")
    s.dye(lid & poly((35, 6), (37, 6), (34, 22), (32, 22)), TAN, GOLD)
    s.poly(GOLD, "11,15 40,21 40,22 11,16")
    s.detail(13, 8, """
        ##..............
        #w###......####.
        #wwww#..###wwww#
        #r#ww#.#wwwwwww#
        .####..#wr#wwwS#
        .......#wrrwwS#.
        ........######..""")
    for x in (14, 24, 29, 34):
        s.prop(x, 28, ".w. wwS wwS")
    s.box(TAN, 13, 31, 39, 40)
    s.lines(WOOD.mid, "14,36 38,36", "26,38 30,38")
    s.box(GOLD, 12, 31, 40, 32)
    s.box(GOLD, 33, 34, 35, 40)
    s.prop(21, 33, "Yyyyx Yy#yx yy#yx .xxx.")
    s.limb(PINK, "21,27 14,28 10,34 5,33 3,29", 4.5, 3)
    s.lines(PINK.dark, "18,27 14,28 12,32")
    s.prop(1, 22, ".Yyy. Yyxyx Yyxyx yyxyx .xxx.")
    s.detail(4, 17, ".w. www .w.")
    s.detail(8, 38, "I i . I")
    return s.finish()


def tunnel_mole() -> Canvas:
    """Forty years' digging with a spoon, and he has come up one floor higher."""
    s = Sketch()
    s.limb(STEEL, "12,39 8,17", 2)
    s.oval(STEEL, 3, 7, 11, 18)
    s.detail(5, 9, ".TTT. TTsss Tssss Tsssw Tsssw .ssw.")
    body = s.blob(WOOD, "16,42 15,28 19,18 30,17 36,27 37,42")
    s.dye(body & rect(0, 32, 47, 44), WOOD, LINEN)
    s.stripe(body, LINEN, SOOT)
    s.blob(TAN, "12,25 19,23 25,26 22,30 15,29")
    s.prop(10, 23, ".Pp. Pppp pphh .hh.")
    s.detail(16, 27, "......# ######. #w#w#.. #w#w#.. .###...")
    s.prop(16, 20, "IkK.IkkK.... kKKKkkKKKKKK .....KK.....")
    s.round(GOLD, oval(17, 10, 34, 24) & rect(0, 0, 47, 17) | rect(14, 17, 36, 18))
    s.prop(16, 12, ".sS sww sww .sT")
    s.lines(GOLD.dark, "27,11 29,16")
    s.blob(WOOD, "6,44 6,44 12,39 19,40 26,39 36,38 44,44 44,44")
    s.dots(EARTH.mid, "13,42 14,42 21,43 27,42 28,42 35,43")
    s.prop(38, 39, ".Tt Ttu")
    s.prop(16, 42, "Tt tu")
    s.prop(9, 30, ".Pppp BBppp ..ppp BBpph")
    s.prop(27, 35, ".Pppp. Pppppp B.B.Bh B.B.B.")
    s.detail(38, 15, ".I. Iii .i.")
    return s.finish()


def laundry_ghost() -> Canvas:
    """Died to get out. The ball and chain came too."""
    s = Sketch()
    s.oval(IRON, 32, 36, 41, 44)
    s.chain("36,34 38,32 37,30")
    s.limb(LINEN, "15,21 9,21 7,24", 4, 3)
    sheet = s.blob(LINEN, "13,16 17,7 26,6 31,13 32,23 38,28 38,28 31,31 28,35 24,32 20,36 "
                          "17,32 12,34 14,25")
    s.dye(sheet & (rect(0, 27, 47, 28) | rect(0, 31, 47, 32)), LINEN, ICE)
    s.limb(LINEN, "28,21 24,22 23,25", 4, 3)
    s.detail(14, 11, """
        ...#...#.....
        .##.....##...
        .###...####..
        #w###.#w####.
        #####.######.
        .###...####..
        Pi.......iPP.
        .i.####..i...
        ..#mmmm#.....
        ..#mRR#......
        ...#Rr#......
        ....##.......""")
    s.prop(17, 3, "r.r r.r .R. .r. .r.")
    s.prop(26, 3, "g.g g.g .G. .g. .g.")
    s.detail(27, 16, "PpP ppp Ppp")
    s.detail(3, 8, "..J. .Ji. .JiJ JiIJ JIwi .ii.")
    s.detail(36, 13, ".J.. .iJ. JiIJ JIwi .ii.")
    return s.finish()


def stale_loaf() -> Canvas:
    """Smuggled in with a file inside, and left long enough to learn fencing."""
    s = Sketch()
    s.rod(TAN.mid, "21,38 18,41 18,43", "30,38 33,43")
    s.prop(14, 43, ".Rrrr.............Rrr. Rrrrq.............rrrq")
    s.blob(WOOD, "20,17 25,13 36,14 40,19 37,24 37,37 33,39 20,38")
    s.round(TAN, oval(12, 13, 35, 24) | rect(14, 20, 33, 38, 1))
    s.flat(BONE, oval(14, 15, 33, 23) | rect(16, 20, 31, 36, 1), seam=False)
    s.detail(26, 14, ".232.. 23332. .23322 ..222. ....2.")
    s.detail(27, 32, "..3. 2332 2222 .22.")
    s.prop(29, 9, ".Vv. Vwvv .bb. .ba.")
    s.detail(16, 19, """
        ###......###..
        .####..####...
        #ww#....#ww#..
        #w##....##w#..
        .##......##...
        ..............
        ...cc..cc.....
        c.cccccccc..c.
        .ccc....cccc..
        ....####......
        ...#wwww#.....
        ....####......
        .a............
        ...a..........""")
    s.rod(TAN.mid, "14,29 9,31", "37,27 42,25 41,20")
    s.prop(40, 18, "Bb bb")
    blade = s.poly(STEEL, "2,10 5,9 9,26 6,27")
    s.fill(((x, y) for x, y in blade if (x + y) % 3 == 0), STONE.mid)
    s.limb(RED, "8,28 9,34", 3)
    s.prop(8, 30, "BBb bba")
    return s.finish()


def knitting_spider() -> Canvas:
    """Knits the prison stripes. Everyone gets a scarf, wanted or not."""
    s = Sketch()
    for leg in ("28,32 37,30 43,44", "26,33 32,36 35,44", "15,30 6,30 2,44", "23,34 26,38 26,44"):
        s.limb(PURPLE, leg, 3, 1.5)
    wool = s.oval(RED, 23, 12, 43, 32)
    s.lines(RED.dark, "29,14 35,18 39,24 40,28", "34,13 39,17 42,22", "26,17 32,21 35,26 36,31")
    s.fill(wool & rect(29, 16, 30, 16), RED.light)
    s.rod(RED.mid, "43,26 46,30 45,35")
    s.oval(LINEN, 17, 8, 24, 14)
    s.rod(GOLD.mid, "15,8 26,12")
    head = s.oval(PURPLE, 9, 14, 28, 31)
    s.dye(head & (rect(0, 0, 47, 17) | oval(23, 14, 33, 23)), PURPLE, LINEN)
    s.detail(9, 17, """
        ...r.r..r.r.....
        .yyyy...yyyy....
        yIIIIy.yIIIIy...
        y####yyy####yyyy
        yI#wiy.yI#wiy...
        yiiiiy.yiiiiy...
        .yyyy...yyyy....
        ..........pp....
        ...#######......
        ....w...w.......
        ....w...w.......""")
    scarf = s.poly(LINEN, "10,33 16,33 17,44 7,44 7,42 11,41")
    s.stripe(scarf, LINEN, SOOT)
    s.rod(STEEL.light, "5,27 18,34", "20,29 7,34")
    s.limb(PURPLE, "25,29 22,33 18,33", 3, 2)
    return s.finish()


def getaway_snail() -> Canvas:
    """Broke out years ago, at full speed, and took the cell with him."""
    s = Sketch()
    s.limb(GOLD, "11,22 7,14", 3, 2)
    s.limb(GOLD, "15,22 17,13", 3, 2)
    s.blob(GOLD, "7,25 12,20 18,23 20,34 34,37 45,43 45,43 30,44 13,44 9,38")
    s.oval(ORANGE, 19, 15, 42, 39)
    s.lines(ORANGE.dark, "22,30 22,24 26,19 32,18 37,21 40,27 38,33 33,37 27,36")
    s.fill(oval(26, 22, 36, 33), INK)
    s.lines(STEEL.mid, "28,23 28,32", "31,22 31,33", "34,23 34,32", "26,28 36,28")
    s.prop(28, 10, ".RRr. RwRrq RRrrq sssTT")
    s.detail(24, 7, "R.....R.....R .R....R....R.")
    s.prop(3, 8, """
        .VVvv......VVvv....V
        Vvvwwv....vwwvvv..v.
        vw#wwvvvvvw#wwwvvv..
        vw#wwzzzzzw#wwwz.zvv
        vwwwSz....vwwwSz....
        .zzzz......zzzz.....""")
    s.detail(7, 25, """
        #########.
        #w#ww#ww#.
        #########.
        .#w#ww##..
        ..#####...""")
    s.detail(19, 17, ".I Ii ii")
    s.dots(GOLD.dark, "13,35 15,38 12,39 19,41 24,42")
    s.lines(WHITE, "44,24 48,24", "45,29 47,29", "44,34 48,34")
    return s.finish()


def yard_mushroom() -> Canvas:
    """Never misses exercise hour."""
    s = Sketch()
    s.limb(BONE, "20,38 17,43 14,43", 4)
    s.limb(BONE, "28,38 31,43 33,43", 4)
    s.limb(BONE, "18,30 10,26 10,12", 6, 3)
    s.limb(BONE, "30,30 38,26 38,12", 6, 3)
    stalk = s.blob(BONE, "17,21 30,21 32,32 30,39 18,39 15,32")
    s.dye(stalk & rect(0, 36, 47, 40), BONE, BLUE)
    cap = s.blob(TEAL, "10,22 14,15 24,12 34,15 38,22 24,23")
    s.dye(cap & (oval(15, 14, 19, 17) | oval(25, 15, 30, 19) | oval(32, 19, 36, 22)
                 | oval(18, 20, 21, 22)), TEAL, GOLD)
    s.detail(16, 25, """
        ##.......##..
        .###...###...
        ###.....###..
        pp........pp.
        .#########...
        #ww#ww#ww#...
        ##########...
        #ww#ww#ww#...
        .########....""")
    s.rod(STEEL.mid, "5,11 12,9 24,7 36,9 43,11")
    s.oval(IRON, 0, 7, 7, 16)
    s.oval(IRON, 41, 7, 48, 16)
    s.prop(9, 8, "BBb Bba")
    s.prop(37, 8, "BBb Bba")
    s.detail(4, 21, ".I Ii .. .. I. i.")
    return s.finish()


def paper_mummy() -> Canvas:
    """The reason there is never any left in the latrine."""
    s = Sketch()
    s.limb(LINEN, "30,31 36,33 37,39 40,38", 2.5)
    s.prop(38, 37, "..wwwS.. .wwwSSS. wwSddSSs wwdccdSs wwdccdSs wSSddSss .SSSSss. ..ssss..")
    wraps = s.limb(LINEN, "28,35 31,43 29,43", 5, 4) | s.limb(LINEN, "23,35 20,43 17,43", 5, 4)
    wraps |= s.limb(LINEN, "22,23 9,22", 4) | s.box(LINEN, 20, 21, 31, 37, 2)
    wraps |= s.oval(LINEN, 15, 6, 32, 22)
    s.dye(wraps & {(x, y) for x, y in wraps if (y + x // 4) % 4 == 0}, LINEN, STONE)
    s.limb(LINEN, "28,27 12,28", 4.5)
    s.lines(STEEL.mid, "17,27 18,30", "21,26 22,29", "25,26 26,29")
    s.prop(6, 21, ".332 3222 2.2.")
    s.prop(8, 27, ".332 3222 2.2.")
    s.prop(15, 31, "wS wS .wS .wS wS")
    s.detail(15, 10, """
        .......######....
        .#######yyyy###..
        #22222#yYYyyy#2#.
        #2###2#y##yyy#1#.
        .######y##yyx###.
        .......#yyxx#....
        ........####.....
        ...#####.........
        ...#w#m##........
        ....####.........""")
    s.prop(28, 3, "..wwS .wS.S wS...")
    return s.finish()
