"""Puririn, a custard pudding who hoards keys by sticking them into himself."""

from motifs import KEY, sparkle
from palette import BONE, GOLD, ICE, ORANGE, STEEL, WOOD, Material
from pixel import Canvas, Shape, oval, poly, rect
from swatch import dab, put

CUSTARD = Material(ORANGE.light, GOLD.light, BONE.light)
_STUCK_KEY = ".jj.\nj..I\nI..i\n.Ii.\n.I..\n.Ii."
_FACES = {
    "calm": ".W#...W#.\n.##...##.\nPP.rrr.PP\n....e....",
    "glad": ".##...##.\n#..#.#..#\nP..rrr..P\n...rer...",
}


def figure(squash: int = 0, lean: int = 0, face: str = "calm") -> Canvas:
    """The pudding, 22 x 22; `squash` flattens him (or stretches, below zero) and `lean` slides
    his top sideways."""
    canvas = Canvas(22, 22)
    height = 11 - squash
    top = 21 - height
    body = Shape()
    for row in range(height):
        down = row / (height - 1)
        half = round(4.6 + 2.4 * down + squash * 0.5) - (row in (0, height - 1))
        shift = round(lean * (1 - down))
        body |= rect(11 - half + shift, top + row, 10 + half + shift, top + row)
    put(canvas, 7 + lean, top - 6, _STUCK_KEY)
    canvas.paint(body, CUSTARD)
    drips = Shape((x + lean, top + 3) for x in (6, 7, 10, 14))
    canvas.paint(body & (rect(0, top, 21, top + 2) | drips), WOOD, outline=None)
    put(canvas, 12 + lean, top - 2, "eR\nRr")
    return dab(canvas, 7 + int(lean / 2), top + 5 - (squash > 0), _FACES[face])


def _in_line(pudding: Canvas, lift: int = 0) -> Canvas:
    return Canvas(40, 34).stamp(pudding, 0, 12 - lift)


def _cough_up(frame: int) -> Canvas:
    """He bounces and a key pops out."""
    squash, lift = ((3, 0), (-2, 4), (-1, 7), (2, 0))[frame]
    canvas = _in_line(figure(squash, face="glad"), lift)
    if frame:
        y = (7, 2, 5)[frame - 1]
        put(canvas, 9 + frame, y, KEY)
        sparkle(canvas, 4, y + 4, frame % 2 + 1, ICE.light)
    return canvas


def animations() -> dict[str, list[Canvas]]:
    return {
        "idle": [_in_line(figure(*pose)) for pose in ((0, 0), (1, 1), (0, 0), (-1, -1))],
        "walk": [_in_line(figure(2)), _in_line(figure(-1, 2), 1), _in_line(figure(-1), 3),
                 _in_line(figure(0, -2), 1)],
        "jump": [_cough_up(frame) for frame in range(4)],
    }


def portrait() -> Canvas:
    """Served on a plate, with cream, a cherry and his savings."""
    canvas = Canvas(44, 44)
    canvas.paint(oval(1, 34, 42, 42), STEEL._replace(dark=STEEL.mid, mid=STEEL.light))
    put(canvas, 8, 2, """
        .jjjI..
        jj..II.
        jI..Ii.
        .IIIi..
        ..jI...
        ..jIII.
        ...jI..
        ...jIII
        ...jI..
        ...jI..
        ...jI..
    """)
    body = poly((11, 15), (32, 15), (38, 35), (5, 35)) | oval(5, 31, 38, 39) | oval(11, 12, 32, 18)
    canvas.paint(body, CUSTARD, shadow=3, light=2)
    caramel = (rect(0, 0, 43, 18) | oval(9, 16, 13, 23) | oval(17, 16, 22, 20)
               | oval(28, 16, 32, 22))
    canvas.paint(body & caramel, WOOD, light=2, outline=None)
    dab(canvas, 13, 15, "mm.m\nm...")
    put(canvas, 18, 9, "...WWW...\n.WWWWWWz.\nWWzWWzWWz\n.WWzzWzz.")
    put(canvas, 21, 2, "....F\n...F.\n.eRR.\neWRRr\nRRRRr\n.Rrr.")
    dab(canvas, 9, 24, """
        ....###..........###.....
        ...#WW##........#WW##....
        ...#WW##........#WW##....
        ...#####........#####....
        ...###t#.#..##..###t#....
        ....###...##..##.###.....
        PPPP......#rrrr#.....PPPP
        .PP.......#reee#......PP.
        ...........####..........
    """)
    put(canvas, 31, 36, KEY)
    sparkle(canvas, 38, 12, 3, ICE.mid)
    sparkle(canvas, 3, 20, 2, ICE.mid)
    return canvas
