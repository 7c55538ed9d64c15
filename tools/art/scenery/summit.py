"""Every thousandth floor: a terrace above the clouds, which is somehow never the top."""

from motifs import curve, disc, ring, sparkle
from palette import (BLUE, BONE, GOLD, GREEN, ICE, INK, NIGHT, ORANGE, PINK, PURPLE, RED, STEEL,
                     STONE, WOOD, Material)
from pixel import Canvas, line, oval, poly, rect
from scenery import props
from scenery.stage import Stage
from swatch import dab, mix, put

_MOONSTONE = Material(STONE.dark, mix(STONE.light, PURPLE.light, 0.2), STEEL.mid)
_STARFIRE = (BLUE.mid, ICE.dark, ICE.mid, ICE.light)


def heavens(seed: str, width: int = 100) -> Stage:
    """The night sky alone."""
    stage = Stage(seed, mix(BLUE.dark, INK, 0.75), 0.3, width)
    stage.sky(0, 74, (stage.gloom, mix(BLUE.dark, INK, 0.3), PURPLE.dark, PURPLE.mid, PINK.dark,
                      PINK.mid))
    for _ in range(width // 3):
        star = rect(0, 0, 0, 0).moved(stage.dice.randrange(width), stage.dice.randint(4, 52))
        stage.tint(star, ICE.light, stage.dice.choice((0.3, 0.5, 0.9)))
    for _ in range(2):
        sparkle(stage, stage.dice.randint(10, width - 10), stage.dice.randint(24, 44), 1, ICE.dark)
    return stage


def _clouds(stage: Stage) -> None:
    for level, colour in ((62, mix(PINK.dark, PURPLE.light, 0.5)), (68, PURPLE.mid)):
        bank = stage.band(level + 3, 74)
        for x in range(0, stage.width + 1, 10):
            lift = stage.dice.randint(0, 4) if 0 < x < stage.width else 2
            bank |= oval(x - 8, level - lift, x + 8, level + 10)
        stage.fill(bank, colour).tint(bank - bank.moved(0, 1), PINK.light, 0.45)


def terrace(stage: Stage) -> None:
    """The sea of clouds, the balustrade and the floor."""
    _clouds(stage)
    for x in range(5, stage.width, 10):
        put(stage, x - 1, 67, "X32\n.3.\n.3.\nX32\nX32\n.3.\nX32")
    stage.paint(rect(-2, 65, stage.width + 1, 66), _MOONSTONE)
    stage.paving(_MOONSTONE, 25)
    stage.fill(stage.band(78, 78) | stage.band(88, 88), GOLD.dark)
    stage.ledge(STONE)
    for x in props.seams(stage):
        props.column(stage, x, _MOONSTONE, _MOONSTONE._replace(light=GOLD.dark), top=54)
        stage.paint(poly((x - 5, 50), (x + 5, 50), (x + 3, 52), (x - 3, 52)), GOLD)
        stage.fire(x, 48, 4, 12, _STARFIRE)
        stage.lamp(x, 45, 17, ICE.mid)


def _moon(stage: Stage) -> None:
    """So near the moon that one can watch its rabbit pound rice cakes."""
    for radius in (25, 22):
        stage.tint(disc(50, 44, radius), GOLD.light, 0.1)
    stage.paint(disc(50, 44, 19), BONE._replace(dark=mix(BONE.dark, BONE.mid, 0.5)), shadow=3,
                light=2, outline=None)
    stage.fill(disc(61, 34, 2) | disc(37, 50, 2) | disc(65, 42, 1), BONE.dark)
    dab(stage, 39, 31, """
        .nn..n.............
        .nnn.nn............
        ..nn.nn.....nnn....
        ..nnnnn.....nnnn...
        ...nnnn......nnnn..
        ...nnnnn....n.nnn..
        ..nnnn.nn..n.......
        ..nnnnnnn.n........
        ...nnnnn.n.........
        ...nnnnnnn.........
        ..nnnnnnn..........
        ..nnnnn.....nnn....
        .nnnnnnn..nnnnnnn..
        nnnnnnnn...nnnnn...
        nnnnnnn.....nnn....
        ..nnnnnnn..nnnnn...
    """)
    stage.lamp(50, 42, 44, GOLD.light)
    terrace(stage)


def _island(stage: Stage, x: int, y: int, half: int) -> None:
    rock = poly((x - half, y), (x + half, y), (x + half * 0.6, y + half * 0.5),
                (x + half * 0.3, y + half * 0.55), (x, y + half * 1.1),
                (x - half * 0.4, y + half * 0.5), (x - half * 0.7, y + half * 0.45))
    stage.paint(rock, NIGHT._replace(mid=STONE.dark, light=STONE.mid), shadow=3, outline=None)
    stage.paint(rect(x - half, y - 1, x + half, y + 1, 1), GREEN._replace(
        light=GREEN.mid, mid=GREEN.dark), outline=None)


def _islands(stage: Stage) -> None:
    """Somebody lives out there, and has a cherry tree."""
    for x, y, half in ((42, 42, 17), (78, 32, 7), (17, 30, 4)):
        _island(stage, x, y, half)
    stage.paint(rect(32, 34, 42, 40), BONE).paint(poly((30, 33), (37, 27), (44, 33)), RED)
    dab(stage.glow, 35, 36, "ya.ya\naa.aa")
    stage.fill(line((51, 40), (51, 33), width=2), WOOD.dark)
    stage.paint(disc(51, 30, 4) | disc(47, 32, 2) | disc(55, 32, 3), PINK, outline=None)
    stage.tint(rect(56, 42, 57, 62), ICE.mid, 0.6)
    stage.tint(line((66, 50), (84, 42)), ICE.light, 0.4)
    sparkle(stage, 66, 50, 2, ICE.light)
    terrace(stage)


def _gate(stage: Stage) -> None:
    """The stairs go on, of course."""
    terrace(stage)
    for step in range(12):
        half, y = 13 - step * 0.8, 73 - step * 3.4
        x = 50 + (step / 4) ** 2
        tread = rect(round(x - half), round(y), round(x + half), round(y) + 1)
        stage.tint(tread, GOLD.light, 0.95 - step * 0.06)
        stage.tint(tread.moved(0, 1) - tread, ORANGE.dark, 0.7 - step * 0.05)
    for x in (29, 68):
        stage.paint(rect(x, 30, x + 3, 77), RED).paint(rect(x - 1, 72, x + 4, 77), NIGHT)
    stage.paint(rect(24, 37, 76, 39), RED)
    lintel = curve((19, 26), (30, 31), (70, 31), (81, 26), width=3)
    stage.paint(lintel.moved(0, 2), RED).paint(lintel, NIGHT)
    put(stage, 48, 32, "GGGGg\nG#y#g\nGyyyg\nG#y#g\nggggg")
    stage.lamp(52, 58, 22, GOLD.light)


def _lookout(stage: Stage) -> None:
    """Even here there is a drinks machine, and a telescope that takes coins."""
    planet = disc(34, 34, 7)
    stage.fill(ring(19, 31, 49, 37), BONE.dark).paint(planet, ORANGE, shadow=3, outline=None)
    stage.fill(curve((19, 34), (21, 38), (47, 38), (49, 34), width=2), BONE.mid)
    terrace(stage)
    stage.floor_shadow(62, 80)
    stage.paint(rect(62, 47, 80, 77), RED, shadow=2)
    stage.fill(rect(64, 50, 78, 63), ICE.light).fill(rect(65, 71, 75, 74), INK)
    for y in (51, 57):
        dab(stage, 65, y, "\n".join(("xx.xx.xx.xx..", "RR.BB.FF.OO..", "RR.BB.FF.OO..",
                                     "rr.bb.ff.oo..", "1111111111111")))
    dab(stage, 74, 66, "zz#\nzz#")
    stage.lamp(71, 57, 20, ICE.light)
    stage.paint(rect(33, 60, 34, 76) | rect(30, 76, 37, 77), STEEL)
    stage.paint(line((28, 60), (36, 56), width=3), GOLD)
    stage.paint(line((35, 56), (41, 53), width=5), GOLD)
    stage.fill(oval(42, 51, 43, 54), ICE.mid)


def tiles() -> list[Canvas]:
    return [heavens(furnish.__name__).furnished(furnish)
            for furnish in (_moon, _islands, _gate, _lookout)]
