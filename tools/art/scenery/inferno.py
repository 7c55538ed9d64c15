"""The ordinary floors of hell: a cavern with a river of lava."""

from motifs import curve
from palette import BLOOD, BONE, EARTH, GOLD, INK, ORANGE, RED, STEEL, STONE, WOOD, Material
from pixel import Canvas, line, oval, poly, rect
from scenery import props
from scenery.stage import FLOOR_EDGE, WALL_FOOT, Stage
from swatch import dab, mix, put

_BASALT = Material(EARTH.dark, EARTH.mid, mix(EARTH.light, RED.dark, 0.4))


def cavern(seed: str, width: int = 100) -> Stage:
    stage = Stage(seed, mix(BLOOD.dark, INK, 0.3), 0.3, width)
    dice, right = stage.dice, width - 1
    stage.sky(0, 68, (BLOOD.dark, BLOOD.dark, BLOOD.mid, BLOOD.light, RED.dark, ORANGE.dark))
    for level, swing, step, colour in ((48, 11, 11, BLOOD.light), (58, 7, 8, BLOOD.mid)):
        hills = poly(*stage.ridge(level, swing, step), (right, 68), (0, 68))
        stage.fill(hills, mix(colour, BLOOD.dark, 0.2))
        stage.tint(hills - hills.moved(0, 1), ORANGE.dark, 0.4)
    for level, swing, step, colour in ((22, 12, 6, BLOOD.dark), (11, 10, 7, INK)):
        stage.fill(poly(*stage.ridge(level, swing, step), (right, 0), (0, 0)), colour)
    stage.sky(66, 75, (ORANGE.mid, ORANGE.dark, RED.dark))
    for _ in range(width // 7):
        x, y = dice.randint(1, width - 10), dice.randint(67, 73)
        stage.fill(line((x, y), (x + dice.randint(2, 7), y)),
                   dice.choice((ORANGE.light, BLOOD.light)))
    ground = poly(*stage.ridge(WALL_FOOT, 1, 7), (right, FLOOR_EDGE), (0, FLOOR_EDGE))
    stage.fill(ground, mix(EARTH.mid, EARTH.light, 0.5))
    stage.fill(ground - ground.moved(0, 2), EARTH.dark)
    for x in range(4, width - 14, 15):
        y = dice.randint(79, 85)
        crack = line((x, y), (x + 4, y + 1), (x + 7, y - 1), (x + 12, y + dice.randint(-1, 2)))
        stage.tint(crack.moved(0, 1), WOOD.light, 0.3)
        stage.fill(crack, dice.choice((EARTH.dark, EARTH.dark, ORANGE.dark)))
    stage.ledge(_BASALT)
    for _ in range(width // 12):
        stage.fill([(dice.randrange(width), dice.randint(30, 62))], ORANGE.light)
    for x in props.seams(stage):
        rock = poly((x - 13, -2), (x + 13, -2), (x + 8, 18), (x + 4, 28), (x + 2, 44), (x + 5, 58),
                    (x + 6, 68), (x + 11, 77), (x - 11, 77), (x - 6, 66), (x - 3, 48), (x - 4, 30),
                    (x - 9, 16))
        stage.paint(rock, _BASALT, shadow=3, light=2)
        stage.fill(line((x, 52), (x - 1, 60), (x + 2, 66), (x, 74)), ORANGE.dark)
    return stage


def _lava_fall(stage: Stage) -> None:
    """A rock like a face, being sick."""
    crag = poly((26, 68), (31, 50), (30, 34), (26, 22), (36, 28), (50, 24), (64, 28), (74, 22),
                (70, 34), (69, 50), (76, 68))
    stage.paint(crag, _BASALT, shadow=3, light=2)
    eye = poly((36, 33), (46, 37), (44, 39), (38, 38))
    stage.paint(eye.symmetric(50), ORANGE)
    stage.fill(rect(39, 43, 61, 53, 3), INK)
    fall = poly((43, 48), (57, 48), (59, 69), (41, 69))
    stage.fill(fall, ORANGE.mid)
    for x in range(43, 58, 2):
        top = stage.dice.randint(48, 60)
        stage.fill(line((x, top), (x, top + 8)), GOLD.mid if x % 4 == 1 else RED.mid)
    dab(stage, 41, 43, "ttD.tD.tD.tD.tD.ttD\n.tD.............tD.\n.D...............D.")
    for x in range(38, 62, 5):
        stage.paint(oval(x, 66 + x % 2, x + 6, 71), GOLD._replace(dark=ORANGE.mid), outline=None)
    stage.lamp(50, 60, 30, ORANGE.mid)
    props.bone_pile(stage, 72, 79)


def _hot_spring(stage: Stage) -> None:
    """The cauldron of the damned, enjoyed as a bath."""
    stage.floor_shadow(38, 72)
    for x in (44, 56, 67):
        stage.tint(curve((x, 46), (x + 7, 40), (x - 6, 36), (x + 2, 28), width=2), BONE.light, 0.22)
    stage.paint(oval(37, 46, 73, 73) - stage.band(0, 53), STONE, shadow=4, light=2)
    stage.paint(rect(42, 71, 44, 77) | rect(66, 71, 68, 77), STONE)
    put(stage, 51, 43, props.SKULL + "    ...n...\n    NmmNmmN")
    put(stage, 52, 40, "WWWWz\nccccB")
    stage.paint(line((49, 50), (43, 50)) | line((59, 50), (65, 49)), BONE)
    put(stage, 67, 46, ".yG.\n.G#O\nGGG.\nGGg.")
    stage.paint(rect(35, 52, 75, 54, 1), STONE)
    for x, height in ((49, 7), (61, 6), (55, 10)):
        stage.fire(x, 77, 3, height)
    stage.lamp(55, 66, 28, ORANGE.mid)
    stage.paint(rect(22, 56, 23, 77), WOOD).paint(rect(15, 46, 30, 59), WOOD)
    dab(stage, 17, 48, """
        ...m..m..m..
        ..m..m..m...
        ..m..m..m...
        ...m..m..m..
        ...m..m..m..
        m.m..m..m..m
        m..........m
        .mm......mm.
        ...mmmmmm...
    """)
    put(stage, 78, 73, "yGGGGGg\nGGGGGgg\n.GRRGg.\n.GGGgg.")


def _needles(stage: Stage) -> None:
    """The mountain of needles, where an ogre dries his tiger-skin pants."""
    for x, top in ((34, 40), (60, 36), (47, 28), (24, 52), (70, 50), (41, 48), (54, 46)):
        stage.paint(poly((x, top), (x + 4, 72), (x - 4, 72)), STONE._replace(light=STEEL.mid),
                    shadow=2)
    stage.paint(oval(14, 66, 80, 88) - stage.band(78, 90), _BASALT, light=2)
    put(stage, 54, 42, """
        ggggggggggggg
        yG##GGGG#GG#g
        #GGG#GG##GGGg
        y#GGGGGGGG##g
        yGG#GG.G#GGGg
        GG##g...##Ggg
    """)
    put(stage, 31, 46, props.SKULL)
    club = poly((78, 77), (84, 76), (82, 58), (81, 52), (80, 52), (79, 58))
    stage.paint(club, STONE).paint(rect(79, 48, 82, 51, 1), GOLD)
    stage.fill(((80 + y // 3 % 2 * 2, y) for y in range(60, 76, 3)), STEEL.light)
    stage.lamp(47, 60, 24, RED.light)


def tiles() -> list[Canvas]:
    return [cavern(furnish.__name__).furnished(furnish)
            for furnish in (_lava_fall, _hot_spring, _needles)]
