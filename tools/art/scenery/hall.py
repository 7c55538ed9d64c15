"""Every hundredth floor: the warden's marble hall."""

from motifs import disc, polar, ring
from palette import (BLUE, BONE, GOLD, GREEN, ICE, INK, PINK, PURPLE, RED, SKIN, STEEL, STONE,
                     WOOD, Material)
from pixel import Canvas, line, oval, poly, rect
from scenery import props
from scenery.stage import WALL_FOOT, Stage, arch
from swatch import dab, mix, put

MARBLE = Material(*(mix(a, b, 0.5) for a, b in zip(PURPLE, STONE)))
_CROWN_EMBLEM = "G..G..G\nGG.G.Gg\nGGGGGGg\nGRGGGRg\nggggggg"


def carpet(stage: Stage, cloth: Material) -> None:
    """A runner with a gold border along the floor."""
    stage.fill(stage.band(79, 87), mix(cloth.dark, cloth.mid, 0.4))
    stage.fill(stage.band(79, 79) | stage.band(87, 87), GOLD.dark)
    for x in range(0, stage.width + 1, 20):
        stage.fill(line((x - 5, 83), (x, 81), (x + 5, 83), (x, 85), (x - 5, 83)), cloth.dark)


def hall(seed: str, width: int = 100) -> Stage:
    stage = Stage(seed, mix(PURPLE.dark, INK, 0.75), 0.54, width)
    stage.masonry(0, WALL_FOOT, MARBLE, (20, 9))
    stage.paint(rect(-3, 62, width + 2, WALL_FOOT), MARBLE)
    stage.fill(stage.band(62, 62), GOLD.dark)
    for x in range(2, width, 20):
        stage.paint(rect(x, 66, x + 15, 71), Material(MARBLE.light, MARBLE.dark, INK), outline=None)
    stage.paving(MARBLE, 10)
    carpet(stage, RED)
    stage.ledge(MARBLE)
    for x in range(0, width, 50):
        swag = oval(x - 2, -12, x + 51, 13)
        stage.paint(swag, RED._replace(mid=RED.dark, light=RED.dark, dark=GOLD.dark))
        stage.tint(ring(x + 2, -14, x + 47, 9) | ring(x + 8, -14, x + 41, 5), INK, 0.4)
    for x in props.seams(stage):
        props.column(stage, x, MARBLE, GOLD._replace(mid=GOLD.dark, light=GOLD.mid, dark=WOOD.mid))
        props.brazier(stage, x, 44, GOLD)
    return stage


def _stained_glass(stage: Stage) -> None:
    """A window in praise of the key."""
    glass = props.archway(stage, (34, 24, 66, 66), MARBLE)
    stage.fill(glass, BLUE.mid)
    stage.fill(((x, y) for x, y in glass if ((x + y) // 6 + (x - y) // 6) % 2), PURPLE.mid)
    stage.fill(((x, y) for x, y in glass if (x + y) % 6 == 0 or (x - y) % 6 == 0), BLUE.dark)
    stage.fill(disc(50, 39, 13), INK)
    for petal in range(12):
        pane = poly((50, 39), polar(50, 39, 15, petal / 12), polar(50, 39, 15, (petal + 1) / 12))
        stage.fill(pane & disc(50, 39, 12), (RED.mid, GREEN.mid, PINK.mid)[petal % 3])
        stage.fill(line((50, 39), polar(50, 39, 12, petal / 12)), INK)
    stage.fill(disc(50, 39, 4), ICE.light)
    stage.paint(ring(44, 33, 56, 45, 3) | rect(49, 45, 51, 62) | rect(52, 55, 56, 56)
                | rect(52, 60, 56, 62), GOLD)
    stage.paint(rect(29, 67, 71, 68), MARBLE)
    stage.lamp(50, 40, 24, PURPLE.light)
    stage.tint(poly((35, 70), (65, 70), (76, 87), (42, 87)), ICE.light, 0.12)
    for x in (14, 76):
        props.banner(stage, x, 26, 56, RED, _CROWN_EMBLEM)


def _throne(stage: Stage) -> None:
    """The throne, with a ring cushion: the warden sits a great deal."""
    props.archway(stage, (28, 24, 72, 74), MARBLE)
    for side in (30, 70):
        inward = 1 if side < 50 else -1
        drape = poly((50, 24), (side + inward * 5, 52), (side + inward * 6, 74),
                     (side - inward * 2, 74), (side - inward * 2, 24)) & arch(28, 24, 72, 74)
        stage.paint(drape, BLUE._replace(mid=BLUE.dark, light=BLUE.mid), outline=None)
        stage.fill(rect(side - 3, 52, side + 3, 53) & drape, GOLD.dark)
    stage.paint(arch(41, 37, 59, 66) | poly((47, 38), (50, 32), (53, 38)), GOLD)
    stage.paint(arch(44, 41, 56, 62), RED, shadow=2)
    stage.fill([(48, 47), (52, 47), (50, 51), (48, 55), (52, 55)], RED.dark)
    stage.paint(rect(39, 63, 61, 71) - arch(43, 68, 57, 72), GOLD, shadow=2)
    put(stage, 44, 59, "..qqqqqqqqP..\nqqqPppppPPPPP\n.PPPPPPPPPpp.")
    for x in (37, 60):
        stage.paint(rect(x, 55, x + 3, 64, 1), GOLD)
    stage.paint(rect(33, 72, 67, 74), MARBLE).paint(rect(28, 75, 72, 77), MARBLE)
    stage.lamp(50, 36, 20)
    for x in (18, 81):
        stage.paint(rect(x, 56, x + 1, 76) | rect(x - 3, 76, x + 4, 77)
                    | rect(x - 4, 56, x + 5, 57), GOLD)
        for dx in (-4, 0, 4):
            props.candle(stage, x + dx, 54, 5 - abs(dx) // 2)


def _portrait(stage: Stage) -> None:
    """The founder, improved by a prisoner with a pot of paint."""
    picture = rect(36, 28, 64, 57)
    props.frame(stage, picture, GOLD, GREEN.dark)
    stage.paint(oval(38, 49, 62, 66) & picture, BLUE)
    for x in (39, 56):
        for y in (43, 39, 35):
            stage.paint(oval(x, y, x + 5, y + 4), STEEL)
    stage.paint(oval(42, 32, 58, 50), SKIN, shadow=2)
    dab(stage, 41, 36, """
        ....##.....##......
        ...RRR.....RRR.....
        ..R.#.RRRRR.#.R....
        ..R...R...R...R....
        ...RRR..ss.RRR.....
        R.......ss.......R.
        R....RRR..RRR....R.
        .RRRRRR....RRRRRR..
        .......####........
    """)
    put(stage, 47, 51, "mmmmmmm\n.mNmNm.\n..mmm..")
    stage.lamp(50, 38, 19)
    put(stage, 68, 72, ".....t.\n....t..\nxRRRRx.\nXRXXXx.\nXRXXxx.\nXXXXxx.")
    for x in (16, 79):
        stage.paint(oval(x - 1, 64, x + 7, 74) | rect(x + 1, 61, x + 5, 77), BONE, shadow=2)
        stage.fill(line((x - 1, 68), (x + 7, 68)), BLUE.mid)
        stage.paint(oval(x - 3, 50, x + 9, 61), GREEN, shadow=2)
        for dx, dy in ((2, 48), (-3, 52), (6, 52), (1, 55)):
            put(stage, x + dx, dy, ".eR.\neRrR\nRrRr\n.Rr.")


def _treasury(stage: Stage) -> None:
    """A stone dog guards the confiscated goods."""
    props.banner(stage, 68, 24, 52, RED, _CROWN_EMBLEM)
    props.archway(stage, (18, 30, 50, 74), MARBLE)
    wing = poly((29, 54), (21, 50), (20, 38), (24, 42), (27, 41), (30, 47))
    stage.paint(wing, STONE).paint(wing.mirrored(34), STONE)
    put(stage, 27, 40, """
        3.............2
        33...........22
        .3333333322222.
        .3322222222221.
        .32###222###21.
        .322##222##221.
        .3222233322221.
        .32223###32211.
        ..2#########1..
        ..2#z#rrr#z#1..
        ...222rer111...
        ..33###e###21..
        .3322222222211.
        .32232222#2211.
        .322#3222#2211.
        3322#2222#22111
        3222#2221#22111
        3#2#2#111#2#2#1
    """)
    dab(stage.glow, 31, 45, "RR...RR")
    stage.paint(rect(26, 61, 42, 74), MARBLE, shadow=2)
    stage.paint(rect(24, 59, 44, 60), MARBLE).paint(rect(24, 74, 44, 77), MARBLE)
    props.hoard(stage, 48, 90, 17)
    stage.paint(rect(53, 66, 69, 77) | rect(53, 63, 69, 69, 2), WOOD)
    stage.fill(rect(55, 63, 56, 77) | rect(66, 63, 67, 77), GOLD.dark)
    stage.fill(line((53, 69), (69, 69)), INK)
    put(stage, 60, 68, "yGG\nG#g\nGgg")
    put(stage, 75, 52, "..G..\n..D..\nGGGGg\n.zX..\n.zX..\n.zX..\n.zX..\n.zX..\n.zX..\n.zX..")
    stage.lamp(34, 48, 18, PURPLE.light)


def tiles() -> list[Canvas]:
    return [hall(furnish.__name__).furnished(furnish)
            for furnish in (_stained_glass, _throne, _portrait, _treasury)]
