"""Every tenth floor of hell: an ossuary lit by will-o'-the-wisps."""

from motifs import curve
from palette import BONE, GREEN, INK, PURPLE, RED, STONE, TEAL, WOOD, Material
from pixel import Canvas, line, oval, poly, rect
from scenery import props
from scenery.stage import WALL_FOOT, Stage
from swatch import dab, mix, put

_SLATE = Material(*(mix(a, b, 0.5) for a, b in zip(TEAL, STONE)))
_OLD_BONE = Material(*(mix(tone, TEAL.mid, 0.35) for tone in BONE))
_WISP = (TEAL.mid, TEAL.light, GREEN.light, BONE.light)


def ossuary(seed: str, width: int = 100) -> Stage:
    stage = Stage(seed, mix(TEAL.dark, INK, 0.68), 0.55, width)
    stage.masonry(0, WALL_FOOT, _SLATE, (10, 7))
    stage.paving(_SLATE, 25)
    stage.ledge(_SLATE)
    for x in props.seams(stage):
        for side in (-1, 1):
            for drop, reach in ((0, 40), (9, 26), (18, 16)):
                stage.prop(curve((x, 14 + drop), (x + side * reach * 0.4, drop - 2),
                                 (x + side * reach, 2 + drop), width=3), _OLD_BONE)
        for y in range(-3, 76, 6):
            stage.paint(rect(x - 3, y, x + 3, y + 4) | rect(x - 5, y + 1, x + 5, y + 2), _OLD_BONE)
        put(stage, x - 3, 45, props.SKULL)
        stage.fire(x, 43, 3, 10, _WISP)
        stage.lamp(x, 41, 30, TEAL.light)
    return stage


def _misty(stage: Stage) -> None:
    for x in range(4, stage.width - 30, 22):
        y = stage.dice.randint(72, 78)
        stage.tint(oval(x, y, x + 28, y + 3), TEAL.light, 0.16)


def _shelves(stage: Stage) -> None:
    """The residents, one of whom has kept his style."""
    opening = props.archway(stage, (24, 22, 76, 74), _SLATE)
    for y, places in ((36, (37, 47, 57)), (48, range(27, 70, 10)), (60, (27, 37, 57, 67)),
                      (72, range(27, 70, 10))):
        stage.paint(stage.band(y + 1, y + 2) & opening, _SLATE)
        for x in places:
            put(stage, x, y - 6, props.SKULL)
    dab(stage, 56, 43, "#########\n.#W##W##.\n.###.###.")
    put(stage, 56, 39, "..RRRRRRRe\n.RRRRRRRr.\nRr........")
    put(stage, 26, 52, "qP.PP\nPPpPP")
    dab(stage.glow, 38, 68, "e..e")
    props.candle(stage, 50, 59)
    stage.lamp(50, 52, 22)
    _misty(stage)


def _coffin(stage: Stage, x: int, material: Material) -> None:
    stage.prop(poly((x + 4, 42), (x + 12, 42), (x + 16, 51), (x + 12, 77), (x + 4, 77), (x, 51)),
               material, 2)


def _coffins(stage: Stage) -> None:
    """Three rooms: one taken, one vacant with bedding, one whose tenant is up."""
    _coffin(stage, 17, WOOD)
    dab(stage, 22, 48, "...g...\n..gGg..\n.gGyGg.\n..gGg..\n...g...\n...g...\n...g...")
    dab(stage, 30, 29, "....XXXX\n......X.\n.....X..\n....XXXX\nXXX.....\n.X......\nXXX.....")
    _coffin(stage, 42, PURPLE)
    inside = poly((47, 44), (53, 44), (56, 51), (52, 75), (48, 75), (44, 51))
    stage.fill(inside, RED.dark)
    stage.paint(rect(47, 47, 53, 51, 1), BONE).paint(inside - stage.band(0, 56), TEAL)
    stage.fill(inside & stage.band(57, 58), BONE.light)
    _coffin(stage, 66, WOOD)
    stage.fill(poly((70, 44), (74, 44), (74, 75), (71, 75), (68, 51)), INK)
    dab(stage.glow, 69, 50, "hh.h")
    put(stage, 74, 56, "mmN\n##.\nmmN\n##.\nmN.")
    for x, height in ((37, 5), (61, 3)):
        props.candle(stage, x, 77, height)
    props.cobweb(stage, 93, 38, -1)
    stage.lamp(50, 56, 22, TEAL.light)
    _misty(stage)


def _ferry(stage: Stage) -> None:
    """A view of the last river, whose ferry is a swan boat."""
    view = props.archway(stage, (20, 22, 80, 74), _SLATE)
    stage.sky(22, 74, (INK, TEAL.dark, TEAL.mid, TEAL.light), view)
    stage.fill(poly(*stage.ridge(53, 6, 9), (99, 60), (0, 60)) & view, TEAL.dark)
    stage.fill(stage.band(60, 74) & view, TEAL.mid)
    for _ in range(14):
        x, y = stage.dice.randint(20, 74), stage.dice.randint(61, 73)
        stage.fill(line((x, y), (x + 5, y)) & view, stage.dice.choice((TEAL.light, TEAL.dark)))
    put(stage, 44, 50, "..uUu..\n.uUUUu.\n.UmmmU.\n.U#m#U.\n.UUmUu.\nuUUUUUu\nUUUUUuu")
    put(stage, 38, 47, """
        ...................WWW...
        ..................WW#WOO.
        ..................WWWzO..
        ..................WWz....
        ..................WWz....
        ...................WWz...
        ...................WWz...
        W..................WWWz..
        WW.................WWWz..
        WWWW..............WWWWz..
        .WWWWWWWWWWWWWWWWWWWWWz..
        .WWWzWWzWWzWWWWWWWWWWzz..
        ..WWWzzWzzWzzzWWWWWWzz...
        ...zzzzzzzzzzzzzzzzzX....
    """)
    stage.tint(oval(38, 61, 62, 64), TEAL.light, 0.5)
    for x, y, height in ((31, 44, 6), (68, 40, 5)):
        stage.fire(x, y, 2, height, _WISP)
    stage.lamp(50, 54, 30, TEAL.light)
    for x in (12, 83):
        put(stage, x, 68, "..3..\n.....\n.332.\n.....\n3322.\n.221.\n.....\n33222\n32211")
    for x in (26, 32, 70):
        dab(stage, x, 70, "R.R.R\n.ReR.\nR.f.R\n..f..\n..f..\n..f..")


def tiles() -> list[Canvas]:
    return [ossuary(furnish.__name__).furnished(furnish)
            for furnish in (_shelves, _coffins, _ferry)]
