"""Kururu, the electric chick who never quite left his shell."""

import random

from motifs import blaze, polar, sparkle
from palette import BLUE, BONE, GOLD, ICE, ORANGE, WHITE
from pixel import Canvas, line, oval, poly, rect
from swatch import dab, put, veiled

_LEFT = 4
_MONSTER_X = 61
_BODY = """
    ...yyyyyGG...
    .yyyyGGGGGGG.
    .yyGGGGGGGGGG
    yyGGGGGGGGGGG
    yGGGGGGaaaGGG
    GGGGaaGOOOOOg
    GGGGGGGGoooGg
    mgGGmgGGmgGgn
    mmgmmmgmNNgNn
    .mmmNNNNNNNn.
    ..nNNNNNnnn..
"""
_EYES = {"open": "W#...W#\n##...##\n##...##", "shut": "#.....#\n.#...#.\n#.....#"}
_CRESTS = ("jj...\n.jIj.\n..III\n...Ii", "...jj\n..jI.\n.jIII\n...I.")
_WINGS = {"down": (-1, 5, ".yG\nyGg\nGg."), "up": (-2, 2, "yy.\nyGG\n.Gg")}


def figure(bob: int = 0, stride: int = 0, wing: str = "down", eyes: str = "open",
           crest: int = 0) -> Canvas:
    """The chick, 19 x 20; `bob` lifts his body and `stride` parts his feet."""
    canvas = Canvas(19, 20)
    x, y = 3, 7 - bob
    put(canvas, x + 3, y - 4, _CRESTS[crest])
    put(canvas, x, y, _BODY)
    for foot, raised in ((x + 3 - stride, stride < 0), (x + 8 + stride, stride > 0)):
        put(canvas, foot, 18 - raised, "OOa")
    dab(canvas, x + 5, y + 2, _EYES[eyes])
    dx, dy, feathers = _WINGS[wing]
    return put(canvas, x + dx, y + dy, feathers)


def _in_line(chick: Canvas, lift: int = 0) -> Canvas:
    return Canvas(26, 24).stamp(chick, _LEFT, 4 - lift)


def _strike(frame: int) -> Canvas:
    """He screws up his eyes and a bolt comes down on the monster."""
    dice = random.Random(frame)
    canvas = Canvas(80, 72)
    chick = figure(wing="up" if frame < 3 else "down", eyes="shut" if frame < 3 else "open",
                   crest=1)
    top = 52 - (1, 3, 2, 0)[frame]
    if frame < 3:
        halo = chick.shape().moved(_LEFT, top)
        canvas.fill(halo.rim(), WHITE if frame == 1 else ICE.mid)
        for arc in range(4):
            turn = 0.45 + arc * 0.17 + frame * 0.05
            canvas.fill(line(*(polar(13, top + 11, 9 + step * 2, turn + step % 2 * 0.04)
                               for step in range(3))), ICE.light)
    canvas.stamp(chick, _LEFT, top)
    path = [(_MONSTER_X + (-1) ** step * dice.randint(2, 6), step * 8) for step in range(7)]
    path.append((_MONSTER_X, 58))
    if frame < 3:
        bolt = line(*path, width=(3, 5, 2)[frame])
        for side, (x, y) in zip((-1, 1), path[3:5]):
            bolt |= line((x, y), (x + side * 6, y + 3), (x + side * 5, y + 7),
                         (x + side * 11, y + 12))
        if frame == 1:
            bolt |= poly(*(polar(_MONSTER_X, 58, 4 if k % 2 else 12, k / 16) for k in range(16)))
        canvas.fill(bolt.rim(), veiled(BLUE.light, 0.6))
        blaze(canvas, bolt, (ICE.light, WHITE) if frame != 1 else (GOLD.mid, GOLD.light, WHITE))
    if frame > 1:
        for spark in range(7):
            sparkle(canvas, *polar(_MONSTER_X, 57, frame * 4, spark / 7), 4 - frame, GOLD.mid)
    return canvas


def animations() -> dict[str, list[Canvas]]:
    return {
        "idle": [_in_line(figure()), _in_line(figure(crest=1)),
                 _in_line(figure(bob=1, crest=1, wing="up")), _in_line(figure(bob=1))],
        "walk": [_in_line(figure(1, 2)), _in_line(figure(1, wing="up", crest=1), 1),
                 _in_line(figure(1, -1)), _in_line(figure(1, wing="up"), 1)],
        "attack": [_strike(frame) for frame in range(4)],
    }


def portrait() -> Canvas:
    """Wings out, crest crackling, spoiling for a fight."""
    canvas = Canvas(44, 44)
    for x in (13, 25):
        put(canvas, x, 40, "..OO...\n.aOOOa.\naO.O.Oo")
    canvas.paint(poly((27, 1), (17, 6), (22, 7), (19, 12), (27, 5), (23, 4)), ICE)
    wing = poly((10, 28), (4, 25), (1, 17), (4, 19), (4, 15), (10, 20))
    canvas.paint(wing, GOLD).paint(wing.mirrored(21.5), GOLD)
    body = oval(7, 11, 36, 39)
    canvas.paint(body, GOLD, shadow=2, light=3)
    teeth = [(5 + 4 * k, 29 + k % 2 * 4) for k in range(9)]
    canvas.paint(poly(*teeth, (38, 41), (5, 41)) & oval(6, 16, 37, 39), BONE, shadow=2)
    dab(canvas, 12, 16, """
        ##................##
        .####..........####.
        ..#####......#####..
        ..#WW##......#WW##..
        ..#WW##......#WW##..
        ..#####......#####..
        ..##II#......##II#..
        ...###........###...
    """)
    put(canvas, 19, 23, ".aaaO.\naaOOOO\n.#rr#.\n..Oo..")
    canvas.fill(rect(11, 25, 14, 26, 1) | rect(29, 25, 32, 26, 1), ORANGE.light)
    dab(canvas, 24, 34, "n..\n.nn\n.n.")
    put(canvas, 35, 4, "...j\n..j.\n.j..\njIII\n..I.\n.I..\nI...")
    put(canvas, 5, 4, "j...\n.j..\n..j.\njIII\n.I..\n..I.\n...I")
    return canvas
