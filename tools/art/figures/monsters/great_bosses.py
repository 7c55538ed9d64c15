"""The masters of every hundredth floor.

They fill their whole picture. The hero stands before its lower left corner, the floor labels
cover its upper left one, and the hit-point bar crosses rows 20 to 25 left of the middle.
"""

from figures.monsters.sketch import AMBER, IRON, LINEN, SOOT, WINE, Sketch, blob, limb, points
from palette import (BLOOD, BLUE, BONE, GOLD, GREEN, INK, ORANGE, PINK, PURPLE, RED, STEEL, TEAL,
                     Material)
from pixel import Canvas, Shape, line, oval, poly, rect

WIDTH, HEIGHT = 103, 82


def _wing(s: Sketch, skin: Material, bone: Material, arm: str, hem: str) -> None:
    """A bat's wing. The arm ends at the wrist; the hem passes through the finger tips."""
    bones, tips = points(arm), points(hem)
    web = poly(*bones, *tips)
    for (x0, y0), (x1, y1) in zip(tips, tips[1:]):
        (wx, wy), mx, my = bones[-1], (x0 + x1) / 2, (y0 + y1) / 2
        dip = f"{round(mx + (wx - mx) / 6)},{round(my + (wy - my) / 6)}"
        web -= blob(f"{x0},{y0} {x0},{y0} {dip} {x1},{y1} {x1},{y1}")
    web = Shape(point for point in web if len(Shape([point]).rim() & web) > 1)
    s.flat(skin, web)
    for tip in tips:
        finger = line(bones[-1], tip)
        s.fill((finger.moved(0, 1) | finger.moved(-1, 1) | finger.moved(0, 2)) & web, skin.dark)
        s.fill(finger.rim() - s.shape(), INK).fill(finger, bone.light)
    s.limb(bone, arm, 5, 3.5)


def _scales(s: Sketch, hide: Shape) -> None:
    for x, y in sorted(hide):
        mark = Shape([(x - 1, y), (x, y + 1), (x + 1, y + 1), (x + 2, y)])
        if y % 5 == 0 and (x + y // 5 * 3) % 7 == 0 and mark.rim() <= hide:
            s.fill(mark, TEAL.dark if s.pixels[x, y] == GREEN.dark else GREEN.dark)


def _dragon_head(s: Sketch) -> None:
    """Jaws agape, with a gold tooth and a scar."""
    s.poly(ORANGE, "52,33 64,33 60,37 65,42 59,43 60,49 50,47")
    s.poly(BLOOD, "21,42 50,40 50,50 26,57 31,49")
    s.limb(PINK, "45,49 37,52 31,50", 4, 2)
    for x, y in ((23, 53), (29, 53), (35, 52)):
        s.prop(x, y, "w.. wS. wwS wwS")
    s.blob(GREEN, "21,57 35,56 45,50 52,43 54,50 45,58 33,61 23,60")
    for x, y in ((18, 44), (30, 45), (36, 44), (42, 43)):
        s.prop(x, y, "wwS wwS wS. .S.")
    s.prop(24, 45, "YYx Yyx yx. .x.")
    s.blob(GREEN, "15,39 18,34 23,35 30,33 35,28 46,26 54,31 56,41 51,46 43,42 31,44 18,43")
    horn = s.limb(BONE, "51,30 59,28 66,22 67,14", 7, 1)
    s.fill(((x, y) for x, y in horn if (x - y) % 5 == 0 and y > 21), BONE.dark)
    s.detail(32, 29, """
        ............GGG.
        G.......GGGG####
        #GG..GGG#####...
        .###G####Yyy#...
        ..#####YYYyy#...
        ..#wY##Yyyyo#...
        ..#Yy##yyyo#....
        ...#y##yoo#.....
        ...H######HH....
        ....HHHHHH......""")
    s.detail(18, 36, ".GGG. G###. .###H ..HH.")
    s.detail(46, 33, "..P. .PPP ..P. PPP. .P.. .P..")
    s.lines(INK, "42,43 47,42 49,40")
    s.lines(GREEN.dark, "26,36 28,38", "29,35 31,37")


def warden_dragon() -> Canvas:
    """The governor of the prison, dangling the key that nobody gets."""
    s = Sketch(HEIGHT - 1)
    _wing(s, WINE, TEAL, "65,40 61,20 54,5", "29,9 36,19 46,26 58,38")
    s.limb(BONE, "54,4 56,2 58,2", 3, 1)
    s.limb(GREEN, "80,74 93,75 98,67 96,57", 11, 3)
    s.poly(ORANGE, "95,48 101,57 96,56 91,59")
    _wing(s, RED, GREEN, "72,46 72,24 78,5", "101,9 101,26 94,40 80,50")
    s.limb(BONE, "77,4 74,2 71,2", 3, 1)
    for spike in ("78,47 86,45 84,53", "83,53 90,53 87,61"):
        s.poly(ORANGE, spike)
    s.limb(TEAL, "57,68 52,77 46,78", 11, 5)
    body = s.round(GREEN, oval(50, 43, 88, 78) | limb("67,54 62,44 52,39", 22, 16))
    belly = body & blob("44,48 57,50 64,62 70,80 44,80")
    _scales(s, body - belly)
    s.round(AMBER, belly, seam=False)
    s.fill(((x, y) for x, y in belly if (y + x // 7) % 4 == 0), ORANGE.dark)
    _scales(s, s.oval(GREEN, 70, 59, 88, 77))
    s.blob(GREEN, "68,79 71,75 80,74 86,76 85,80 72,80")
    for x in (41, 46, 65, 70, 75):
        s.prop(x, 78, "..BB .BBb Bbba")
    s.limb(GREEN, "71,53 67,63 54,64", 9, 5)
    s.box(IRON, 57, 60, 60, 68, 1)
    s.flat(GOLD, oval(42, 63, 51, 72) - oval(44, 65, 49, 70))
    s.prop(28, 66, """
        ..........IIIi.
        IIIIIIIIIIi..iJ
        iiiiiiiiiii..iJ
        iJ.iJ.....iiJJ.
        iJ.iJ..........""")
    for y in (61, 65):
        s.prop(48, y, ".BBGgg Bbbggg")
    _dragon_head(s)
    s.flame("19,38 19,38 13,39 8,37 10,35 5,30 5,30 11,31 12,28 15,34")
    return s.cut(0, 0, WIDTH)


def _demon_king_head(s: Sketch) -> None:
    for horn in ("57,19 49,16 47,9 51,2", "73,19 83,16 86,9 81,2"):
        shape = s.limb(BONE, horn, 8, 1)
        s.fill(((x, y) for x, y in shape if y % 4 == 0), BONE.dark)
    s.poly(RED, "75,24 85,21 81,29 75,31")
    s.blob(RED, "54,18 64,14 75,18 77,30 73,40 62,43 53,38 52,28")
    s.poly(GOLD, "56,17 55,8 60,12 64,5 68,12 74,8 73,17")
    s.detail(58, 12, ".....wi...... .r...iJ....r. .q.........q.")
    s.poly(LINEN, "53,38 57,40 63,41 70,40 75,36 73,44 70,43 67,49 65,47 60,54 59,47 56,45")
    s.lines(STEEL.mid, "62,43 61,50", "67,43 66,46")
    s.detail(53, 20, """
        ##................###.
        ####....q.q....#####..
        .#####..q.q.#######...
        .#YY###....###YYYy#...
        .#Y#YY##..##Y#YYyy#...
        ..#y#yy#..#yy#yyy#....
        ...####.RR.######.....
        ..qq...RRrq..qqq......
        ......RRrrq...........
        #.....#qq#q........#..
        ##................##..
        .##################...
        .#ww#ww#ww#ww#www##...
        .#ww#SS#SS#SS#wwS#....
        ..#w#mmmmmmmmm#w#.....
        ..##mmmmRRRrmmm##.....
        ...#w#ww#ww#ww##......
        ....###########.......""")


def demon_king() -> Canvas:
    """The lord of hell, woken by the noise: armour above, pyjamas and slippers below."""
    s = Sketch(HEIGHT - 1)
    _wing(s, PURPLE, PURPLE, "52,42 44,24 38,6", "18,14 14,30 30,44 46,50")
    _wing(s, PURPLE, PURPLE, "80,42 89,26 93,4", "101,16 101,36 100,54 88,50")
    s.blob(WINE, "50,40 84,38 95,58 100,79 100,79 92,76 86,80 66,77 46,80 38,78 38,78")
    s.lines(BLOOD.mid, "88,55 92,75", "46,60 44,77")
    for x, knee in ((55, "58,62 53,68"), (79, "75,62 80,68")):
        s.limb(BLUE, f"{knee} {x},76", 13, 8)
        s.dots(GOLD.mid, f"{x},65 {x + 3},69 {x - 3},67 {x},72")
        s.blob(PINK, f"{x - 11},79 {x - 8},75 {x + 4},75 {x + 5},80 {x - 8},80")
        s.prop(x - 11, 69, "PP...PP. Php..Php Php..Php .php.php .Ppp.Ppp ..pp.pp.")
        s.detail(x - 9, 75, "PPppp #Pp#p #pp#p phhpp .ww..")
        s.prop(x + 4, 76, "ww wS")
    s.limb(RED, "49,47 41,57 31,55", 10, 7)
    s.limb(IRON, "38,57 34,56", 8)
    s.blob(SOOT, "50,40 66,37 83,40 81,52 76,63 57,63 52,53")
    s.lines(INK, "53,52 58,55 65,53 72,55 80,51")
    s.lines(GOLD.mid, "53,51 58,54 65,52 72,54 80,50")
    s.poly(WINE, "60,63 72,63 70,73 66,76 62,73")
    s.box(GOLD, 55, 60, 78, 62)
    s.prop(62, 58, ".BBBbb. BBBbbba B##b##a Bb#b#ba .bb#ba. .B.b.a.")
    s.limb(RED, "85,46 93,55 83,60", 10, 7)
    s.oval(RED, 77, 56, 85, 63)
    s.lines(RED.dark, "78,59 81,59", "78,61 81,61")
    for x, spike in ((42, "46,40 42,37 40,32"), (78, "88,40 92,36 93,31")):
        s.limb(BONE, spike, 5, 1)
        plate = s.oval(IRON, x, 38, x + 14, 48)
        s.dye(plate & rect(0, 46, WIDTH, 48), IRON, GOLD)
    _demon_king_head(s)
    s.flame("29,29 29,29 29,36 34,34 34,34 35,44 32,50 24,50 20,45 21,36 21,36 24,38")
    s.detail(24, 42, "#....# ##..## ...... ###### .#ww#.")
    s.blob(RED, "21,50 27,52 33,51 32,57 25,57")
    s.prop(20, 48, "B. Bb")
    s.prop(33, 48, ".B Bb")
    return s.cut(0, 0, WIDTH)
