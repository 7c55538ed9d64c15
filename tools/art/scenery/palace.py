"""Every hundredth floor of hell: the demon king's obsidian palace."""

from motifs import curve, disc, polar, ring
from palette import BLOOD, BONE, GOLD, INK, NIGHT, ORANGE, PINK, PURPLE, RED, STONE, WOOD, Material
from pixel import Canvas, line, oval, poly, rect
from scenery import props
from scenery.hall import carpet
from scenery.stage import WALL_FOOT, Stage
from swatch import dab, mix, put

_OBSIDIAN = Material(*(mix(a, b, 0.35) for a, b in zip(NIGHT, PURPLE)))
_WITCHFIRE = (PURPLE.mid, PINK.dark, PINK.mid, PINK.light)
_HORN_EMBLEM = "G.....G\nGg...gG\n.GGGGG.\n.G#G#G.\n.GGGGG.\n..G.G.."


def palace(seed: str, width: int = 100) -> Stage:
    stage = Stage(seed, mix(BLOOD.dark, INK, 0.7), 0.4, width)
    stage.masonry(0, WALL_FOOT, _OBSIDIAN, (20, 11))
    stage.paint(rect(-3, 64, width + 2, 69), Material(INK, BLOOD.mid, BLOOD.light))
    stage.fill(line(*((x, 65 + x // 5 % 2 * 3) for x in range(0, width + 1, 5))), RED.mid)
    stage.paving(_OBSIDIAN, 10)
    carpet(stage, PURPLE)
    stage.ledge(_OBSIDIAN)
    for x in range(5, width, 10):
        stage.paint(poly((x - 4, -2), (x + 4, -2), (x, 10)), _OBSIDIAN)
    for x in props.seams(stage):
        for y in (26, 58):
            horn = poly((5, 5), (10, 2), (12, -5), (8, -1), (5, 0)).moved(x, y)
            stage.paint(horn.symmetric(x), STONE)
        props.column(stage, x, BLOOD._replace(light=RED.dark), _OBSIDIAN._replace(light=GOLD.dark))
        props.brazier(stage, x, 44, GOLD, _WITCHFIRE)
    return stage


def _eye(stage: Stage) -> None:
    """The all-seeing eye, and the drops that it needs."""
    for vein in range(12):
        turn = vein / 12
        stage.fill(curve(polar(50, 43, 12, turn), polar(50, 43, 22, turn + 0.06, 0.8),
                         polar(50, 43, 31, turn - 0.02, 0.7), width=2), BLOOD.light)
    white = oval(24, 32, 76, 68) & oval(24, 18, 76, 54)
    stage.paint(oval(23, 28, 77, 66) & oval(23, 20, 77, 58), RED._replace(
        light=RED.dark, mid=BLOOD.light, dark=BLOOD.mid), shadow=2, light=2)
    stage.paint(white, BONE, shadow=2)
    stage.fill(line((29, 43), (34, 42), (37, 45)) | line((34, 42), (37, 39))
               | line((71, 43), (66, 45), (63, 42)), RED.mid)
    stage.paint(disc(49, 43, 9), ORANGE._replace(light=ORANGE.dark, dark=GOLD.mid), 2, 3)
    stage.fill(oval(47, 36, 51, 50), INK).fill(rect(44, 38, 46, 40, 1), BONE.light)
    stage.lamp(50, 43, 26, RED.light)
    stage.paint(rect(68, 70, 80, 71) | rect(73, 70, 75, 77), WOOD)
    put(stage, 72, 61, "..W..\n.WWz.\n.WWz.\njjIIi\njWWIi\njWWIi\njIIii")


def _judgement(stage: Stage) -> None:
    """The judge of the dead is some centuries behind with his paperwork."""
    for x in (18, 72):
        props.banner(stage, x, 20, 46, RED, _HORN_EMBLEM)
    back = poly((40, 60), (39, 34), (36, 26), (44, 31), (50, 24), (56, 31), (64, 26), (61, 34),
                (60, 60))
    stage.prop(back, GOLD._replace(light=GOLD.mid, mid=GOLD.dark, dark=WOOD.mid))
    stage.paint(rect(43, 35, 57, 60, 2), RED, shadow=2)
    put(stage, 47, 28, props.SKULL)
    stage.floor_shadow(24, 76)
    stage.paint(rect(26, 61, 74, 77), WOOD, shadow=2).paint(rect(23, 59, 77, 61), WOOD)
    stage.paint(poly((41, 59), (59, 59), (59, 70), (50, 75), (41, 70)), PURPLE)
    dab(stage, 47, 63, _HORN_EMBLEM)
    for x, foot, sheets in ((25, 57, 7), (34, 57, 12), (65, 57, 9), (79, 77, 13), (14, 77, 6)):
        for sheet in range(sheets):
            left, y = x + stage.dice.randint(-1, 1), foot - sheet * 2
            stage.fill(rect(left - 1, y - 2, left + 7, y), INK)
            dab(stage, left, y - 1, "mmmmmmN\nnnnnnnn")
    put(stage, 57, 52, ".tD.\n.tD.\n.tD.\ntDDd\nRRRr")
    props.candle(stage, 46, 57, 3)
    stage.lamp(50, 50, 26)


def _organ(stage: Stage) -> None:
    """Where the boss music comes from."""
    stage.tint(ring(24, 18, 76, 70) | ring(27, 21, 73, 67), RED.mid, 0.6)
    for pipe in range(-5, 6):
        x, top = 49 + pipe * 5, 24 + min(abs(pipe), 7 - abs(pipe)) * 5
        stage.paint(rect(x, top, x + 3, 60), GOLD._replace(
            light=GOLD.mid, mid=GOLD.dark, dark=WOOD.mid))
        stage.fill(rect(x + 1, top + 10, x + 2, top + 12), INK)
    stage.floor_shadow(22, 78)
    wing = poly((50, 54), (36, 52), (26, 47), (20, 56), (22, 77), (50, 77))
    stage.paint(wing.symmetric(50.5), BLOOD._replace(light=RED.dark), light=2)
    stage.paint(rect(31, 62, 70, 66), BONE)
    for x in range(33, 70, 3):
        stage.fill(line((x, 62), (x, 66)), STONE.mid)
        if x // 3 % 7 not in (2, 6):
            stage.fill(rect(x, 62, x + 1, 64), INK)
    put(stage, 47, 52, props.SKULL)
    dab(stage.glow, 48, 55, "e..e")
    put(stage, 43, 71, "vvUUUUUUUUUUUUUu\n.uuuuuuuuuuuuuu.\n.g............g.\n.g............g.\n"
                       ".g............g.\n.g............g.")
    for x, y in ((15, 32), (80, 28)):
        dab(stage, x, y, "..PPPP\n..P..P\n..P..P\nPPP.PP\nPP..PP")
    for x in (26, 74):
        props.candle(stage, x, 61)
    stage.lamp(50, 48, 26, RED.light)


def tiles() -> list[Canvas]:
    return [palace(furnish.__name__).furnished(furnish) for furnish in (_eye, _judgement, _organ)]
