"""Every tenth floor: the guards' snug, timbered quarters."""

from motifs import curve, disc, shrunk
from palette import BLUE, BONE, EARTH, GREEN, INK, ORANGE, RED, STEEL, STONE, WOOD, Material
from pixel import Canvas, line, oval, poly, rect
from scenery import props
from scenery.stage import WALL_FOOT, Stage, arch
from swatch import dab, mix, put

_SANDSTONE = Material(WOOD.mid, mix(WOOD.light, BONE.dark, 0.6), BONE.mid)
_KEY_EMBLEM = "..GGg..\n.G...g.\n..Ggg..\n...G...\n...Gg..\n...G...\n...Gg.."


def quarters(seed: str, width: int = 100) -> Stage:
    stage = Stage(seed, mix(EARTH.dark, INK, 0.3), 0.56, width)
    stage.masonry(0, 58, _SANDSTONE, (20, 7))
    stage.masonry(59, WALL_FOOT, WOOD, (5, 18))
    stage.paint(rect(-2, 58, width + 1, 59), WOOD)
    stage.paving(WOOD, 50)
    stage.ledge(WOOD)
    stage.prop(rect(-4, 12, width + 3, 17), WOOD)
    for x in props.seams(stage):
        for side in (-1, 1):
            stage.prop(line((x + side * 4, 31), (x + side * 16, 19), width=3), WOOD)
        stage.prop(rect(x - 4, -2, x + 4, 77), WOOD, 2)
        stage.fill(line((x - 1, 52), (x - 1, 66)) | line((x + 1, 4), (x + 1, 26)), WOOD.dark)
        put(stage, x - 3, 33, "...1...\n..111..\n1111111" + "\n1.....1" * 6 + "\n1111111")
        dab(stage.glow, x - 2, 36, "OOaOO\nOayaO\nayWya\nayWya\nOayaO\nOOaOO")
        stage.lamp(x, 39, 32)
    return stage


def _armoury(stage: Stage) -> None:
    """Spears, an axe, and the mop that sees the most use."""
    for y in (50, 70):
        stage.prop(rect(18, y, 56, y + 2), WOOD)
    for x in (23, 32, 41, 51):
        stage.paint(line((x, 38), (x, 77)), WOOD._replace(dark=WOOD.light))
    for x in (23, 32):
        put(stage, x - 1, 30, ".z.\n.z.\nzzx\nzXx\nzXx\n.X.\nRRr")
    put(stage, 38, 35, "...X..z.\nxXXXXXzz\n.xxXxXXz\n...X.xXz\n......x.")
    put(stage, 48, 33, ".mmmmN.\nmNmNmNN\nmNmNmnN\nm.N.N.n\nm.N.N.n")
    shield = poly((66, 34), (82, 34), (82, 45), (74, 53), (66, 45))
    for blade in (line((63, 31), (85, 53), width=2), line((86, 31), (64, 53), width=2)):
        stage.prop(blade, STEEL)
    stage.paint(shield, STEEL).paint(shrunk(shield), BLUE, outline=None)
    dab(stage, 71, 38, _KEY_EMBLEM)
    props.barrel(stage, 72, 77)
    put(stage, 60, 72, "XzXXXXx\n.XXXXx.\n.xxxxx.\n.XXXXx.\n.XXXxx.")


def _hearth(stage: Stage) -> None:
    """Stew on the fire and the real chief of the guard asleep before it."""
    breast = rect(36, 19, 66, 44) | rect(30, 44, 72, 76)
    stage.prop(breast, STONE)
    stage.masonry(19, 76, STONE, (8, 4), breast)
    stage.fill(arch(38, 52, 64, 76), INK)
    stage.prop(rect(27, 44, 75, 46), WOOD)
    stage.fill(line((51, 52), (51, 58)), STONE.mid)
    stage.paint(oval(44, 58, 58, 68) - stage.band(0, 59), STONE, shadow=2)
    stage.paint(rect(44, 59, 58, 59), STONE)
    stage.paint(line((42, 76), (60, 74), width=2), WOOD)
    for x, height in ((45, 6), (57, 7), (51, 9)):
        stage.fire(x, 74, 3, height)
    stage.lamp(51, 68, 34, ORANGE.mid)
    stage.prop(oval(39, 27, 63, 39), WOOD)
    put(stage, 42, 30, """
        ......BB..........
        c...cBBBBBBB......
        cBcBBBBBBBBBBW#B..
        .BBBzzzzzzzzBBBBB.
        cB..XXXXXXXzzzz...
        c......X..........
    """)
    put(stage, 14, 70, """
        ........a...a.
        ...aaOa.aOOOO.
        .aaOoOoOO#O#O.
        aOOoOoOOmmPmm.
        OOOOOOOOOmmm..
        .ooOOOOmm.mm..
    """)
    dab(stage, 22, 61, "mmmm\n..m.\n.m..\nmmmm")
    for x, y in ((77, 73), (83, 73), (80, 68)):
        put(stage, x, y, ".ttD.\ntNNtD\ntNDtD\n.DDd.")
    props.candle(stage, 31, 42)


def _mess(stage: Stage) -> None:
    """Noodles left steaming when the alarm went."""
    for y, x0, x1 in ((36, 24, 60), (49, 18, 48)):
        stage.prop(rect(x0, y, x1, y + 1), WOOD)
        for x in range(x0 + 2, x1 - 3, 6):
            glass = stage.dice.choice((GREEN, RED, BLUE, ORANGE))
            height = stage.dice.randint(5, 6)
            bottle = rect(0, -height, 2, -2) | rect(1, -height - 3, 1, -2)
            stage.paint(bottle.moved(x, y), glass)
            dab(stage, x, y - 4, "mNN")
    stage.floor_shadow(34, 78)
    stage.paint(rect(38, 66, 40, 77) | rect(72, 66, 74, 77), WOOD)
    stage.paint(rect(34, 63, 78, 65), BONE)
    stage.fill(((x, y) for x, y in rect(34, 63, 78, 65) if (x // 2 + y // 2) % 2), RED.mid)
    put(stage, 50, 56, ".yGmPyFG...\nmmmmmmmmmN.\n.RmRmRmRr..\n.RRRRRRrr..\n...RRrr....")
    stage.fill(line((58, 56), (64, 52)), BONE.mid)
    for x in (52, 56):
        stage.tint(curve((x, 53), (x + 4, 49), (x - 3, 47), (x + 1, 43)), BONE.light, 0.5)
    put(stage, 40, 56, "mmmm..\nGGGgXX\nGGGg.X\nGGGgXX\nGGgg..")
    props.candle(stage, 71, 61)
    put(stage, 20, 70, "ttttttttD" + "\n.D.....d." * 2 + "\n.DDDDDDd." + "\n.D.....d." * 3)
    for x in (68, 74, 80):
        stage.fill(line((x, 19), (x, 26)), BONE.dark)
        for y in range(25, 34 + x % 4 * 3, 6):
            stage.paint(rect(x - 1, y, x + 1, y + 4, 1), RED)


def _darts(stage: Stage) -> None:
    """Nobody here has ever hit the board."""
    stage.prop(disc(32, 42, 9), WOOD)
    for radius, colour in ((7, BONE.mid), (5, RED.mid), (3, BONE.mid), (1, RED.mid)):
        stage.fill(disc(32, 42, radius), colour)
    for x, y in ((44, 32), (17, 51), (45, 51), (31, 24)):
        dab(stage, x, y, "....hF\n...hFF\n..z...\n.z....\n#.....")
    props.banner(stage, 53, 21, 48, BLUE, _KEY_EMBLEM)
    stage.floor_shadow(68, 84)
    put(stage, 68, 48, """
        ......ReR.......
        .....RRRrr......
        .....zzXXx......
        ....zzXXXxx.....
        ....z#####x.....
        ....zX#X#Xx.....
        ....zX#X#xx.....
        .....XXXxx......
        .zzX#######zXx..
        zzXXx#zzXX#XXxx.
        zXXxx#zXXX#xxxx.
        .###zzXXXXxx##..
        .zX#zXXXXXxx#Xx.
        .Xx#zXXXXxxx#xx.
        .Xx.#XXXxxx#.xx.
        .zX.DDDGDDdd.Xx.
        .xx.zXXXXXxx.xx.
        ....zXx#zXxx....
        ....zXx.zXx.....
        ....###.###.....
        ....zXx.zXx.....
        ....zXx.zXx.....
        ....zXx.zXx.....
        ...qqPP.qqPP....
        ..tttttttttttD..
        ..DDDDDDDDDDdd..
        ..DDDDDDDDDDdd..
        .tttttttttttttD.
        .Dddddddddddddd.
    """)
    for x, y in ((18, 66), (31, 66)):
        stage.paint(rect(x, y, x + 11, y + 11), WOOD)
        stage.fill(rect(x + 2, y + 2, x + 9, y + 9), WOOD.dark)
        stage.fill(line((x + 2, y + 9), (x + 9, y + 2), width=2), WOOD.mid)


def tiles() -> list[Canvas]:
    return [quarters(furnish.__name__).furnished(furnish)
            for furnish in (_armoury, _hearth, _mess, _darts)]
