"""Princess Wagamama, who encourages the hero with her whip of love."""

from motifs import BIG_HEART, HEART, curve, polar, ring, sparkle
from palette import BLUE, INK, PINK, RED, SKIN, WHITE
from pixel import Canvas, line, oval, poly, rect
from swatch import dab, put

_HEAD = """
    ...qqqqPPPP...
    .qqqqPPPPPPPP.
    .qqPPPPpPPPPPp
    qqPPPpkkpPPpPp
    qPPpkkkkkkkkkp
    qPPk###kkk###p
    PPPkkW5kkkW5kp
    PPpkk54kkk54k.
    .Ppkeekkkkkee.
    ..pSkkkkkkkk..
    ....SSkkkkS...
"""
_SMIRK = "....\n..rr"
_LAUGH = "k##kkk##k\n#kk#k#kk#\nkkkkkkkkk\neekrrrkee\nkkkreekkk"
_CROWN = "y.y.G\nyGRGg"
_CURLS = ("qPP\nPpp\nqPP\nPpp\n.qP\n.p.", ".qPP\n.Ppp\nqPP.\nPpp.\nqP..\np...")
_BODICE = "WcBBBBcW\nccBRRBcc\n..BBBb.."
_SKIRTS = ("""
    ....ccBWWBb....
    ..cccBBWWWBBb..
    .ccBBBWWcWWBBb.
    .cBBBbWWWWWbBb.
    cBBBbWWcWcWWbBb
    WzWzWzWzWzWzWzW
""", """
    ....ccBWWBb....
    ..cccBBBWWWBb..
    cccBBBBWWcWWBb.
    cBBBBBbWWWWWBb.
    WzBBBbWWcWcWWb.
    ..WzWzWzWzWzWz.
""")
# The whip through one crack, as Bezier controls from her raised hand.
_LASHES = (
    ((17, 2), (2, -2), (1, 14)),
    ((24, -2), (52, 4), (40, 12), (34, 8)),
    ((34, 4), (46, 26), (60, 10), (73, 21)),
    ((28, 26), (40, 12), (48, 28), (58, 24)),
)


def figure(bob: int = 0, stride: int = 0, sway: int = 0, laughing: bool = False,
           whipping: bool = False) -> Canvas:
    """The princess, 22 x 28; unless she is whipping, the whip hangs coiled from her hand."""
    canvas = Canvas(22, 28)
    y = 4 - bob
    put(canvas, 6 - stride, 25, "Rr.\nRRe")
    put(canvas, 11 + stride, 25 - (stride < 0), "Rr.\nRRe")
    put(canvas, 2, y + 15, _SKIRTS[sway])
    put(canvas, 6, y + 12, _BODICE)
    put(canvas, 15 - sway, y + 7, _CURLS[sway])
    put(canvas, 3, y, _HEAD)
    put(canvas, 2 - sway, y + 7, _CURLS[sway])
    put(canvas, 7, y - 2, _CROWN)
    if laughing:
        dab(canvas, 7, y + 5, _LAUGH)
    else:
        dab(canvas, 9, y + 8, _SMIRK)
    if whipping:
        return put(canvas, 15, y + 9, "...d\n..WW\n.kW.\nkk..")
    canvas.fill(ring(14, y + 14, 18, y + 19).rim() - oval(14, y + 14, 18, y + 19), INK)
    canvas.fill(ring(14, y + 14, 18, y + 19), RED.mid)
    return put(canvas, 15, y + 14, "WW")


def _crack(frame: int) -> Canvas:
    """The lash sails over the other pets and lands on the hero's back."""
    canvas = Canvas(84, 38)
    lift = (0, 2, 1, 0)[frame]
    lash = curve((18, 22 - lift), *_LASHES[frame])
    canvas.fill(lash.moved(0, 1), RED.dark).fill(lash, PINK.mid)
    canvas.stamp(figure(sway=frame % 2, laughing=frame > 0, whipping=True), 0, 10 - lift)
    x, y = _LASHES[frame][-1]
    if frame == 2:
        canvas.fill(poly(*(polar(x, y, 5 if k % 2 else 9, k / 16) for k in range(16))), WHITE)
        return put(canvas, x - 4, y - 3, BIG_HEART)
    if frame == 3:
        put(canvas, 68, 11, HEART)
        put(canvas, 76, 7, HEART)
        sparkle(canvas, 74, 20, 2, PINK.light)
    return put(canvas, max(1, x - 2), y - 1, HEART)


def animations() -> dict[str, list[Canvas]]:
    return {
        "idle": [figure(), figure(sway=1), figure(1, sway=1), figure(1)],
        "walk": [figure(0, 2, 1), figure(1), figure(0, -1, 1), figure(1, 1)],
        "attack": [_crack(frame) for frame in range(4)],
    }


def portrait() -> Canvas:
    """The laugh."""
    canvas = Canvas(44, 44)
    lash = curve((37, 31), (46, 20), (36, 16), (39, 8))
    canvas.paint(lash, RED._replace(dark=RED.mid))
    put(canvas, 37, 4, HEART)
    canvas.paint(oval(6, 5, 33, 30), PINK, shadow=2, light=2)
    canvas.paint(poly((14, 31), (25, 31), (26, 37), (32, 42), (7, 42), (13, 37)), BLUE, shadow=2)
    canvas.fill(poly((19, 37), (20, 37), (23, 42), (16, 42)), WHITE)
    for x in (9, 24):
        canvas.paint(oval(x, 31, x + 6, 36), BLUE._replace(mid=BLUE.light, light=WHITE))
    put(canvas, 18, 33, "eR.R\nRRRr\n.Rr.")
    face = oval(9, 10, 31, 30)
    canvas.paint(face, SKIN._replace(dark=SKIN.mid, mid=SKIN.light))
    fringe = poly((7, 20), (8, 9), (14, 6), (26, 6), (32, 10), (32, 19), (28, 13), (23, 13),
                  (21, 10), (17, 13), (12, 14)) & oval(6, 5, 33, 30)
    canvas.paint(fringe, PINK, light=2, outline=None).fill(fringe.rim() & face, SKIN.dark)
    for x in (2, 30):
        for turn in range(4, -1, -1):
            inset = turn // 2
            canvas.paint(rect(x + inset, 17 + turn * 3, x + 6 - inset, 19 + turn * 3, 1), PINK)
    dab(canvas, 11, 15, """
        ..pp...........pp..
        ....pp.......pp....
        #..................
        .######.....#######
        ..WW54#.....#W54W..
        ..W544.......544W..
        ...655.......655...
        .eee......S.....eee
        .ee..............ee
        .......#######.....
        .......#WWWWW#.....
        ........#ree#......
        .........###.......
    """)
    put(canvas, 14, 1, "y....yy....G\nyy..yyyG..GG\nyyyyyeRGGGGg\n.yIGGRrGGIg.\n.GGGGGGgggg.")
    canvas.paint(line((31, 37), (35, 36), width=3), SKIN)
    put(canvas, 36, 30, ".D\n.D\ntD\nD.")
    return put(canvas, 34, 34, ".WWz\nWWWz\n.zz.")
