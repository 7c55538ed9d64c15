"""Kochujan, a small dragon with the stalk, the tail and the temper of a chilli pepper."""

import random

from motifs import FIRE, blaze, disc, flame
from palette import BLUE, GOLD, GREEN, ICE, ORANGE, RED, STEEL, WHITE
from pixel import Canvas, Shape, line, oval, poly
from swatch import dab, put, veiled

_BODY = """
    .............hF.......
    ..........m...F..m....
    ..........NNhFFFfN....
    ..........eeeRFRRR....
    .........eeRRRRRRRR...
    .........eRRRW#RRReeR.
    .........RRRR##RRRRR#R
    .........RRRR##RRRRRRR
    ........eRRPPRRR#W##W.
    ......eeRRRRRRRRRRRr..
    .....eRRRRRaaar.......
    .....RRRRRaOOORe......
    .....rRRRRaaa.........
    ......rRr.OrR.........
"""
_TAILS = ("e....\nRe...\nRRee.\n.RRRR\n..rrr", ".....\n.....\n...ee\neeRRR\n.rrrr")
_WINGS = (
    (3, 1, "...RR.\n.RRaR.\nRaaaOR\naOaaOR\n..OaOR\n...OOR\n....OR\n.....R"),
    (1, 5, "..RRRR..\nRRaaaORR\naaOaOOOR\n...O..OR"),
    (3, 8, "..RRRR\n.RaaOR\nRaaOO.\nRaO...\nRa...."),
    (2, 3, ".RRRR..\nRaaaOR.\na.aaOR.\n..O.OOR\n.....OR\n......R"),
)
_JAWS = ".R#W##W\nR#rr...\nR#ee...\nRR#W#..\n.rRRRr."
_SWOOP = ((14, 21), (29, 38), (28, 39), (27, 40), (28, 39), (11, 20))  # from left, above ground
_MONSTER = (69, 49)
_BLUE_FIRE = (BLUE.mid, ICE.mid, ICE.light, WHITE)


def figure(beat: int = 0, roaring: bool = False) -> Canvas:
    """The dragon in flight, 24 x 16, at one of the four beats of his wings."""
    canvas = put(Canvas(24, 16), 1, 1, _BODY)
    put(canvas, 1, 9, _TAILS[beat // 2])
    canvas.fill(line((6, 11), (6, 13)), RED.mid)
    x, y, wing = _WINGS[beat]
    put(canvas, x, y, wing)
    if roaring:
        put(canvas, 16, 9, _JAWS)
        dab(canvas, 13, 5, "##R\nR##\nRG#\nRRR")
        canvas.fill(line((15, 9), (15, 11)), RED.mid)
    return canvas


def _hover(beat: int) -> Canvas:
    return Canvas(26, 34).stamp(figure(beat), 2, (2, 1, 0, 1)[beat])


def _jet(mouth: tuple[int, int], reach: float, girth: float, dice: random.Random) -> Shape:
    """A billowing cone from the mouth, `reach` of the way to the monster."""
    shape = Shape()
    for step in range(round(16 * reach) + 1):
        along = step / 16
        spread = girth * along
        x, y = (a + (b - a) * along + dice.uniform(-spread, spread) * 0.55
                for a, b in zip(mouth, _MONSTER))
        shape |= disc(x, y, 1 + spread * dice.uniform(0.6, 1))
    return shape


def _breath(grade: int, frame: int) -> Canvas:
    """He swoops over the hero's head and breathes: mild, hot, or so hot that it burns blue."""
    dice = random.Random(grade * 10 + frame)
    canvas = Canvas(92, 64)
    x, height = _SWOOP[frame]
    y = canvas.height - height - 14
    colours = _BLUE_FIRE if grade == 3 else FIRE
    canvas.stamp(figure(frame % 4, roaring=0 < frame < 5), x, y)
    if 0 < frame < 5:
        fire = _jet((x + 22, y + 11), (0.4, 0.9, 1, 1)[frame - 1], (3, 6, 9)[grade - 1], dice)
        if frame == 4:
            fire -= disc(x + 22, y + 11, 14)
        if grade > 1 and frame > 2:
            for dx in (-9, 0, 9):
                fire |= flame(_MONSTER[0] + dx, 63, 2 + grade, grade * 9 - abs(dx), dice)
        canvas.fill(fire.rim(), veiled(colours[0], 0.4))
        blaze(canvas, fire, colours, band=1 if grade == 1 else 2)
    if frame == 5:
        for _ in range(grade * 2):
            smoke = disc(dice.randint(60, 78), dice.randint(34, 52), dice.randint(2, 4))
            canvas.fill(smoke, veiled(STEEL.mid, 0.55))
    if frame > 1:
        for _ in range(grade * 4):
            ember = disc(dice.randint(54, 86), dice.randint(28, 58), dice.choice((0, 0, 1)))
            canvas.fill(ember, colours[2])
    return canvas


def animations() -> dict[str, list[Canvas]]:
    return {
        "idle": [_hover(beat) for beat in range(4)],
        **{f"attack_{grade}": [_breath(grade, frame) for frame in range(6)] for grade in (1, 2, 3)},
    }


def portrait() -> Canvas:
    """Hovering, with a hiccup of flame."""
    canvas = Canvas(44, 44)
    canvas.paint(poly((15, 28), (12, 14), (7, 8), (2, 14), (1, 23), (5, 20), (7, 26), (10, 24)),
                 ORANGE)
    canvas.fill(line((14, 26), (12, 14), (7, 8), (2, 14)) | line((7, 9), (5, 19))
                | line((7, 9), (10, 23)), RED.dark)
    tail = poly((14, 32), (8, 34), (4, 33), (1, 28), (2, 35), (7, 40), (16, 40))
    canvas.paint(tail | oval(11, 24, 29, 41), RED, shadow=2)
    canvas.paint(oval(19, 28, 28, 40), ORANGE._replace(mid=ORANGE.light, light=GOLD.light),
                 outline=None)
    for y in (32, 35, 38):
        canvas.fill(line((20, y), (26, y)), ORANGE.mid)
    put(canvas, 13, 38, ".eRR..\neRRRR.\nRRRRRr\nrmrmrm")
    put(canvas, 25, 40, "RRRr.\nRRRRr\nrmrm.")
    put(canvas, 15, 31, "eRR.\nRRRm\n.rm.")
    put(canvas, 29, 30, "ReR\nRRm")
    put(canvas, 14, 4, "m...\nmN..\nmmN.\n.mNn\n.NNn")
    put(canvas, 29, 4, "...m\n..mN\n.mNn\nmNn.\nNn..")
    canvas.paint(oval(12, 7, 34, 27) | oval(23, 16, 40, 27), RED, shadow=2, light=2)
    canvas.paint(poly((18, 9), (21, 6), (26, 6), (29, 9), (26, 9), (24, 11), (22, 9))
                 | line((24, 6), (24, 3), (22, 2), width=2), GREEN)
    dab(canvas, 15, 12, """
        ..##...........##........
        ...####......###.........
        ...#WW##.....#W#.........
        ...#WW##.....#W#.........
        ...#####.....###.........
        ...##GG#.....#G#..eee....
        ....###..........e#..#...
        .PPP.....................
        .PPP..#..................
        .......##...........####.
        .........############W...
        ..........WW.....WW......
        ..........W.......W......
    """)
    put(canvas, 37, 28, "...R.\n.R.OR\nROOGR\nOGyGO\nOGyGO\n.OGO.")
    return canvas
