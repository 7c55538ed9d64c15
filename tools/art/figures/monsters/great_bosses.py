"""The masters of every hundredth floor.

They fill their whole picture. The hero stands before its lower left corner, the floor labels
cover its upper left one, and the hit-point bar crosses rows 20 to 25 left of the middle.
"""

from figures.monsters.sketch import DUSK, IRON, LINEN, WINE, Sketch, blob, limb, points
from palette import BLOOD, BONE, GOLD, GREEN, INK, ORANGE, PINK, PURPLE, RED, STEEL, TEAL
from pixel import Canvas, Shape, oval, poly, rect

WIDTH, HEIGHT = 103, 82


def _wing(s: Sketch, skin, bone, shoulder: str, wrist: str, hem: str) -> None:
    """A bat's wing. Along the hem, finger tips alternate with the hollows between them."""
    s.poly(skin, f"{shoulder} {wrist} {hem}")
    stops = hem.split()
    for tip, hollow in zip(stops[::2], stops[1::2]):
        s.fill(poly(*points(f"{wrist} {tip} {hollow}")), skin.dark)
    for tip in stops[::2]:
        s.limb(bone, f"{wrist} {tip}", 2.5, 1)
    s.limb(bone, f"{shoulder} {wrist}", 5, 4)


def _scales(s: Sketch, hide: Shape) -> None:
    for x, y in sorted(hide):
        mark = Shape([(x - 1, y), (x, y + 1), (x + 1, y + 1), (x + 2, y)])
        if y % 5 == 0 and (x + y // 5 * 3) % 7 == 0 and mark.rim() <= hide:
            s.fill(mark, TEAL.dark if s.pixels[x, y] == GREEN.dark else GREEN.dark)


def _dragon_head(s: Sketch) -> None:
    s.limb(BONE, "44,31 50,24 57,21", 5, 1)
    s.poly(ORANGE, "53,38 66,36 62,41 67,45 60,46 62,52 52,50")
    s.poly(BLOOD, "24,44 50,42 50,53 27,57 31,50")
    s.limb(PINK, "45,51 36,53 30,51", 4, 2)
    for x, y in ((25, 54), (31, 54), (37, 53)):
        s.prop(x, y, ".w. wwS wwS")
    s.blob(GREEN, "23,58 36,57 46,52 54,46 55,53 46,60 34,63 25,62")
    for x, y in ((21, 46), (27, 47), (33, 47), (39, 46)):
        s.prop(x, y, "wwS wwS .w.")
    s.prop(27, 47, "Yyx Yyx .y.")
    s.blob(GREEN, "18,41 21,36 26,37 32,35 37,29 47,28 55,33 57,43 52,49 44,45 32,46 21,45")
    horn = s.limb(BONE, "51,32 59,29 66,22 67,15", 7, 1)
    s.fill(((x, y) for x, y in horn if (x - y) % 5 == 0 and y > 21), BONE.dark)
    s.detail(34, 31, """
        ............GGG.
        G.......GGGG####
        #GG..GGG#####...
        .###G####yyy#...
        ..#####Yyyyy#...
        ...#Yy#Yyyyo#...
        ...#Yy#yyyo#....
        ....#y#yoo#.....
        ....H#####HH....
        .....HHHHH......""")
    s.detail(21, 38, ".GGG. G###. .###H ..HH.")
    s.lines(PINK.light, "48,36 51,42", "48,40 51,38")
    s.lines(INK, "44,46 49,44 50,42")
    s.lines(GREEN.dark, "29,38 31,40", "32,37 34,39")


def warden_dragon() -> Canvas:
    """The governor of the prison, with his cap of office and the key that nobody gets."""
    s = Sketch(HEIGHT - 1)
    _wing(s, WINE, TEAL, "64,42", "56,6", "38,13 48,15 45,25 54,24")
    for x, y in ((94, 70), (97, 62), (83, 50), (87, 57)):
        s.poly(ORANGE, f"{x - 3},{y - 3} {x + 4},{y - 3} {x},{y + 4}")
    s.limb(GREEN, "80,72 92,73 96,63 95,54", 12, 3)
    s.poly(ORANGE, "95,45 100,55 95,53 90,55")
    _wing(s, RED, GREEN, "72,46", "77,5", "101,12 93,19 101,32 91,33 90,46 83,41")
    s.limb(BONE, "77,4 74,2 71,2", 3, 1)
    s.limb(TEAL, "56,68 53,77 46,78", 11, 5)
    body = s.round(GREEN, oval(48, 42, 88, 78) | limb("66,52 62,43 52,40", 22, 16))
    belly = body & blob("46,48 56,50 62,62 68,79 46,79")
    _scales(s, body - belly)
    s.round(GOLD._replace(mid=ORANGE.light), belly)
    s.fill(((x, y) for x, y in belly if (y + x // 7) % 4 == 0), ORANGE.dark)
    _scales(s, s.oval(GREEN, 69, 58, 88, 77))
    s.blob(GREEN, "68,79 71,75 80,73 86,76 85,80 72,80")
    for x in (41, 46, 65, 70, 75):
        s.prop(x, 78, "..BB .BBb Bbba")
    s.limb(IRON, "65,38 64,47 57,55", 4)
    s.dots(STEEL.light, "65,39 65,43 63,48 60,52")
    s.limb(GREEN, "69,54 64,64 53,65", 9, 6)
    s.flat(GOLD, oval(42, 64, 51, 73) - oval(44, 66, 49, 71))
    s.prop(27, 67, """
        ..........IIi.
        IIIIIIIIIIi.iJ
        iiiiiiiiiii.iJ
        iJ.iJ.....iJJ.
        iJ.iJ.........""")
    for y in (62, 65):
        s.prop(47, y, ".BBgg Bbbgg")
    _dragon_head(s)
    s.flame("25,51 25,51 19,55 13,54 15,51 9,48 16,47 19,49")
    return s.cut(0, 0, WIDTH)


def _demon_king_head(s: Sketch) -> None:
    for horn in ("57,19 49,16 47,9 51,2", "73,19 83,16 86,9 81,2"):
        shape = s.limb(BONE, horn, 8, 1)
        s.fill(((x, y) for x, y in shape if y % 4 == 0), BONE.dark)
    s.poly(RED, "75,24 85,21 81,29 75,31")
    s.blob(RED, "54,18 64,14 75,18 77,30 73,40 62,43 53,38 52,28")
    s.poly(GOLD, "56,17 55,8 60,12 64,5 68,12 74,8 73,17")
    s.detail(58, 12, ".....wi...... .r...iJ....r. .q.........q.")
    s.poly(LINEN, "57,42 68,42 64,48 59,53")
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
    """The lord of hell, who came down to see about the noise in his bunny slippers."""
    s = Sketch(HEIGHT - 1)
    _wing(s, PURPLE, DUSK, "54,42", "37,14", "16,27 25,30 22,43 31,41 35,53 41,46")
    _wing(s, PURPLE, DUSK, "80,40", "93,10", "101,24 98,29 101,44 94,43")
    s.blob(WINE, "50,40 84,38 95,58 100,79 100,79 92,76 86,80 66,77 46,80 38,78 38,78")
    s.lines(BLOOD.mid, "88,55 92,75", "46,60 44,77")
    s.poly(WINE, "45,27 58,38 76,38 91,26 86,44 50,44")
    for x, knee in ((55, "58,62 53,68"), (79, "75,62 80,68")):
        s.limb(IRON, f"{knee} {x},76", 12, 8)
        s.prop(x - 4, 66, "...Y... .YYyyx. Yyyryyx .yyyxx. ...x...")
        s.blob(PINK, f"{x - 11},79 {x - 8},75 {x + 4},75 {x + 5},80 {x - 8},80")
        s.prop(x - 9, 70, "P..P. Pp.Pp Pp.Pp .p..p .p..p")
        s.detail(x - 9, 77, "#..# .ww.")
    s.limb(RED, "49,47 41,57 31,55", 10, 7)
    s.limb(IRON, "38,57 34,56", 8)
    s.blob(IRON, "50,40 66,37 83,40 81,52 76,63 57,63 52,53")
    s.lines(GOLD.mid, "53,50 58,54 65,52 72,54 80,50")
    s.lines(INK, "65,54 65,59", "59,57 72,57")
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
    s.flame("29,28 29,28 29,34 34,33 34,33 35,43 32,50 24,50 20,44 21,35 21,35 24,37")
    s.detail(24, 42, "##..## ##..## ...... .####. .#..#.")
    s.blob(RED, "21,50 27,52 33,51 32,57 25,57")
    s.prop(20, 48, "B. Bb")
    s.prop(33, 48, ".B Bb")
    return s.cut(0, 0, WIDTH)
