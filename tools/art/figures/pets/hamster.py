"""Pururu, the wizard hamster whose one spell finishes other people's work."""

from motifs import COIN_TURN, polar, sparkle
from palette import BONE, GOLD, ORANGE, PINK, PURPLE, WOOD
from pixel import Canvas, line, oval, poly, rect
from swatch import dab, put

_BODY = """
    aaO........aO.
    aPOaaOOOOOOPO.
    .aaaOOOmOOOO..
    .aaOOOOmOOOOO.
    .aOOOOmmmOOOO.
    mmOOOOmPmOOOmm
    mqqmmm#m#mmqqm
    NmmmmmmWmmmmmN
    .NNmmmmmmmmNN.
    .vUUUUUGUUUu..
    vUUuNmmmmNnu..
"""
_EYES = {"open": "W#...W#\n##...##", "glad": "##...##\nO#...#O"}
_HATS = ("""
    ..vvU....
    .vUUUU...
    G..vUUU..
    ..vUyUU..
    ..GGGGg..
    .vvUUUUu.
""", """
    G.vvU....
    .vvUUU...
    ...vUUU..
    ..vUyUU..
    ..GGGGg..
    .vvUUUUu.
""")
_WAND = ".y.\nyWG\n.G.\n.t.\n.t.\n.D."


def figure(bob: int = 0, stride: int = 0, hat: int = 0, hat_lift: int = 0, wand: int = 0,
           eyes: str = "open") -> Canvas:
    """The hamster, 20 x 24; `wand` is how far he raises it."""
    canvas = Canvas(20, 24)
    x, y = 1, 12 - bob
    put(canvas, x, y - 1, _BODY)
    for foot, raised in ((x + 3 - stride, stride < 0), (x + 8 + stride, stride > 0)):
        put(canvas, foot, 22 - raised, "qqP")
    dab(canvas, x + 4, y + 2, _EYES[eyes])
    put(canvas, x + 2, y - 6 - hat_lift, _HATS[hat])
    put(canvas, x + 14, y + 3 - wand, _WAND)
    return dab(canvas, x + 13, y + 8 - wand, "qq")


def _in_line(hamster: Canvas, lift: int = 0) -> Canvas:
    return Canvas(26, 34).stamp(hamster, 1, 10 - lift)


def _conjure(frame: int) -> Canvas:
    """He leaps clean out of his hat and coins fly."""
    lift = (0, 5, 7, 2)[frame]
    canvas = _in_line(figure(bob=-(frame == 0), stride=frame in (1, 2), hat=frame % 2,
                             hat_lift=(0, 0, 2, 3)[frame], wand=(0, 5, 6, 2)[frame], eyes="glad"),
                      lift)
    sparkle(canvas, 17, 25 - lift - (0, 5, 6, 2)[frame], (2, 4, 3, 1)[frame], GOLD.light)
    if frame:
        for coin, turn in enumerate((0.62, 0.76, 0.88)):
            x, y = polar(9, 12, 7 + frame * 1.4, turn)
            put(canvas, x, y, COIN_TURN[(frame + coin) % 4])
    return canvas


def animations() -> dict[str, list[Canvas]]:
    return {
        "idle": [_in_line(figure()), _in_line(figure(wand=1, hat=1)),
                 _in_line(figure(bob=1, wand=1, hat=1)), _in_line(figure(bob=1))],
        "walk": [_in_line(figure(1, 2)), _in_line(figure(1, hat=1, wand=1), 1),
                 _in_line(figure(1, -1, hat_lift=1)), _in_line(figure(1, hat=1, wand=1), 1)],
        "jump": [_conjure(frame) for frame in range(4)],
    }


def portrait() -> Canvas:
    """Cheeks stuffed, wand up."""
    canvas = Canvas(44, 44)
    canvas.paint(poly((9, 30), (30, 30), (34, 41), (4, 41)), PURPLE, shadow=2)
    canvas.paint(oval(12, 30, 27, 41), BONE, shadow=2)
    for x in (11, 23):
        put(canvas, x, 41, ".qqqP.\nqqPqPP")
    for x in (3, 28):
        canvas.paint(oval(x, 10, x + 7, 18), ORANGE).fill(oval(x + 2, 12, x + 5, 16), PINK.mid)
    cheeks = oval(2, 23, 16, 34) | oval(22, 23, 36, 34) | rect(10, 26, 28, 34)
    canvas.paint(oval(5, 13, 33, 33) | cheeks, ORANGE, light=2)
    canvas.paint((cheeks - rect(0, 0, 43, 24)) | poly((19, 18), (24, 27), (14, 27)),
                 BONE._replace(dark=BONE.mid, mid=BONE.light), shadow=2, outline=None)
    dab(canvas, 5, 20, """
        ......###...........###......
        .....#WW##.........#WW##.....
        .....#WW##.........#WW##.....
        .....#####.........#####.....
        .....###v#...qPP...###v#.....
        ......###.....p.....###......
        .qqq.......#..#..#.......qqq.
        qqPqq.......#####.......qqPqq
        .qqq........#WWW#........qqq.
        ............#WWW#............
        .............###.............
    """)
    canvas.paint(poly((11, 13), (15, 5), (11, 5), (7, 7), (10, 2), (18, 1), (23, 5), (27, 13)),
                 PURPLE, shadow=2)
    canvas.fill(rect(12, 11, 26, 12), GOLD.mid).paint(oval(7, 14, 31, 16), PURPLE)
    dab(canvas, 17, 5, "..y..\nyyWyy\n.yyy.\n.y.y.")
    put(canvas, 5, 6, "yG\nGg")
    canvas.paint(line((35, 39), (39, 20), width=2), WOOD)
    put(canvas, 36, 13, "...y...\n..yyG..\nyyyWGGG\n.yGGGg.\n..GGG..\n.Gg.gg.")
    put(canvas, 33, 35, "qqP\nqPP")
    put(canvas, 17, 35, COIN_TURN[0])
    sparkle(canvas, 39, 6, 2, GOLD.light)
    return canvas
