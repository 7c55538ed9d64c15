"""The costume room: a little stage between a clothes rail and a mirror."""

from motifs import HEART, sparkle
from palette import (BLUE, BONE, EARTH, GOLD, GREEN, ICE, INK, PURPLE, RED, STEEL, TEAL, WOOD,
                     Material)
from pixel import Canvas, line, oval, poly, rect
from scenery import props
from scenery.stage import WALL_FOOT, Stage
from swatch import dab, mix, put

_WIDTH = 188
_MIDDLE = 94
_HATS = (
    "..1111..\n..2111..\n..2111..\n..RRRr..\n22111111",
    "y..y..G\nyG.G.Gg\nyGGGGGg\nGRGIGRg",
    ".W#..W#.\nhFFhhFFF\nhFFFFFFf\nFFrrrrFf",
    "....vU..\n...vUu..\n..vUUu..\n..GGGg..\nvvUUUUuu",
)


def _garment(stage: Stage, x: int, cloth: Material, length: int) -> None:
    stage.fill(line((x, 46), (x, 49)), STEEL.mid)
    stage.prop(poly((x - 2, 50), (x + 2, 50), (x + 6, 53), (x + 6, 59), (x + 4, 59),
                    (x + 5, 50 + length), (x - 5, 50 + length), (x - 4, 59), (x - 6, 59),
                    (x - 6, 53)), cloth, 2)
    stage.fill(((x, y) for y in range(53, 48 + length, 3)), GOLD.light)
    dab(stage, x - 2, 50, "mm#mm\n.m.m.")


def _wardrobe(stage: Stage) -> None:
    stage.prop(rect(8, 35, 58, 36), WOOD)
    for place, hat in enumerate(_HATS):
        put(stage, 11 + place * 12, 33 - hat.count("\n"), hat)
    stage.floor_shadow(6, 58)
    stage.paint(rect(6, 45, 59, 46) | rect(6, 45, 7, 77) | rect(58, 45, 59, 77), GOLD)
    for x, cloth, length in ((50, PURPLE, 21), (41, GREEN, 15), (33, RED, 20), (24, BLUE, 16),
                             (15, BONE, 18)):
        _garment(stage, x, cloth, length)
    for x, shoe in ((20, "tD..\ntD..\ntDDd"), (26, "tD..\ntD..\ntDDd"),
                    (39, "..W.W\n.qqqq\nqqq#P"), (46, "..W.W\n.qqqq\nqqq#P")):
        put(stage, x, 75, shoe)


def _mirror(stage: Stage) -> None:
    stage.floor_shadow(132, 154)
    stage.paint(rect(141, 68, 144, 76) | rect(134, 76, 151, 77), GOLD)
    glass = oval(134, 33, 151, 67)
    props.frame(stage, glass, GOLD, ICE.dark)
    stage.fill((line((134, 52), (150, 36), width=3) | line((134, 59), (152, 41))) & glass, ICE.mid)
    sparkle(stage, 147, 56, 2, ICE.light)
    props.frame(stage, rect(165, 32, 177, 45), WOOD, BONE.mid)
    dab(stage, 167, 34, ".d.dd.d..\ndddddddd.\n.dkkkkkd.\n.k#kk#k..\n.kkkkkk..\n.skWWks..\n"
                        "..ssss...\n.111111..\nXXXXXXXX.")
    dab(stage, 173, 41, HEART)
    stage.paint(rect(160, 65, 182, 77, 1), WOOD, shadow=2)
    stage.fill(rect(163, 65, 164, 77) | rect(178, 65, 179, 77), GOLD.dark)
    put(stage, 168, 63, "mRmRmR.\nRmRmRmR\n....RmR\n....mRm")


def _podium(stage: Stage) -> None:
    for x in range(66, 122, 4):
        stage.paint(rect(x, -2, x + 3, 76), Material(BLUE.dark, BLUE.dark, BLUE.mid), outline=None)
    stage.tint(rect(66, 0, 121, 76), INK, 0.35)
    drape = poly((60, -2), (84, -2), (79, 24), (67, 50), (70, 77), (60, 77))
    folds = line((66, 0), (63, 49)) | line((72, 0), (70, 24), (65, 49)) | line((64, 53), (65, 77))
    for side, creases in ((drape, folds), (drape.mirrored(93.5), folds.mirrored(93.5))):
        stage.paint(side, RED, shadow=2).fill(creases, RED.dark)
        stage.paint(side & stage.band(50, 51), GOLD)
    stage.paint(oval(70, 80, 117, 88), GOLD).paint(oval(70, 77, 117, 86), RED)
    for spread in (0, 4):
        stage.tint(poly((88, 14), (99, 14), (111 + spread, 82), (76 - spread, 82)), GOLD.light, 0.1)
    stage.lamp(_MIDDLE, 68, 42, GOLD.light)


def room() -> Canvas:
    stage = Stage("dressing room", mix(EARTH.dark, INK, 0.5), 0.4, _WIDTH)
    stage.fill(stage.band(0, 60), TEAL.dark)
    for x in range(0, _WIDTH, 10):
        stage.tint(rect(x, 0, x + 4, 60), TEAL.mid, 0.4)
        for y in range(4, 58, 10):
            dab(stage, x + 6, y, ".5.\n5.5\n.5.")
    stage.masonry(61, WALL_FOOT, WOOD, (10, 16))
    stage.paint(rect(-2, 60, _WIDTH + 1, 61), WOOD)
    stage.paving(WOOD, 47)
    stage.ledge(WOOD)
    _wardrobe(stage)
    _mirror(stage)
    _podium(stage)
    for x in (32, 156):
        stage.fill(line((x, 0), (x, 14)), INK)
        stage.paint(poly((x - 2, 14), (x + 2, 14), (x + 6, 19), (x - 6, 19)), GREEN)
        dab(stage.glow, x - 2, 21, "yWWWy\n.yyy.")
        stage.lamp(x, 28, 30)
    return stage.lit()
