"""The ordinary floors: cold cell blocks by torchlight."""

from motifs import curve, disc
from palette import BLUE, BONE, EARTH, GOLD, GREEN, ICE, INK, NIGHT, STEEL, STONE, WOOD
from pixel import Canvas, line, oval, poly, rect
from scenery import props
from scenery.stage import WALL_FOOT, Stage
from swatch import dab, mix, put


def corridor(seed: str, width: int = 100) -> Stage:
    """Bare wall and floor, with a torchlit pier at either end."""
    stage = Stage(seed, mix(NIGHT.dark, BLUE.dark, 0.12), 0.46, width)
    stage.masonry(0, WALL_FOOT, STONE, (10, 5))
    stage.tint(stage.band(65, WALL_FOOT), INK, 0.18)
    for _ in range(width // 20):
        x, y = stage.dice.randint(12, width - 20), stage.dice.choice((60, 65, 70, 70))
        moss = rect(0, 0, 6, 0) | rect(1, 0, 2, 2) | rect(4, 0, 4, 1)
        stage.tint(moss.moved(x, y), GREEN.dark, 0.7)
    stage.paving(STONE)
    stage.ledge(STONE)
    for x in props.seams(stage):
        stage.tint(rect(x + 6, 0, x + 9, WALL_FOOT), INK, 0.3)
        for y in range(-2, 70, 8):
            stage.paint(rect(x - 5, y, x + 5, y + 7), STONE, shadow=2, outline=NIGHT.dark)
        stage.paint(rect(x - 7, 70, x + 7, 77), STONE, shadow=2)
        props.brazier(stage, x, 42, WOOD)
    return stage


def _cell(stage: Stage) -> None:
    """A neighbour who bent the bars, sat down for a rest, and still waves."""
    opening = props.archway(stage, (24, 30, 62, 74), STONE)
    stage.masonry(30, 74, NIGHT, (10, 5), opening)
    stage.paint(rect(27, 67, 58, 68), WOOD)
    stage.paint(rect(29, 70, 30, 74) | rect(55, 70, 56, 74), WOOD)
    put(stage, 39, 52, props.SEATED_SKELETON)
    props.bars(stage, opening - rect(37, 47, 53, 74), 5)
    for bent in (curve((40, 47), (32, 60), (40, 74)), curve((50, 47), (57, 60), (50, 74))):
        stage.fill(bent.moved(1, 0), INK).fill(bent, STEEL.dark)
    stage.lamp(45, 58, 14, ICE.dark)
    stage.paint(stage.band(45, 46) & opening, STONE)
    put(stage, 56, 57, ".xx.\nx..x\nGGGg\nG#gg\nGggg")
    for x, y in ((70, 46), (80, 47), (71, 55), (81, 56), (72, 64)):
        marks = line((x - 1, y + 3), (x + 7, y + 1))
        for dx in range(0, 8, 2):
            marks |= line((x + dx, y), (x + dx, y + 4))
        stage.tint(marks, BONE.light, 0.4)
    props.cobweb(stage, 93, 18, -1)
    put(stage, 66, 76, "XXXXXXx\n.xxxxx.")


def _window(stage: Stage) -> None:
    """Moonlight on the stores, and a mouse with designs on them."""
    opening = props.archway(stage, (36, 27, 58, 50), STONE)
    stage.sky(27, 50, (BLUE.dark, BLUE.mid), opening)
    stage.fill(disc(50, 35, 4) - disc(47, 33, 3), GOLD.light)
    stage.fill([(40, 36), (43, 43), (56, 44), (44, 31)], ICE.light)
    stage.fill((oval(34, 46, 46, 54) | oval(44, 48, 60, 54)) & opening, BLUE.light)
    props.bars(stage, opening, 6)
    stage.paint(rect(31, 51, 63, 53), STONE)
    for x in (37, 45, 53):
        stage.tint(poly((x, 55), (x + 4, 55), (x + 19, 85), (x + 13, 85)), ICE.light, 0.16)
    stage.lamp(47, 39, 22, ICE.mid)
    props.barrel(stage, 13, 77)
    props.barrel(stage, 75, 77)
    put(stage, 77, 56, "...33..33.\n.333333#3q\n32222222..\nq.2...2...")
    stage.fill(curve((76, 59), (71, 60), (73, 54)), STONE.light)
    put(stage, 28, 73, "...yG\n.yGGG\nGgGGg\nGGGgG")
    props.chain(stage, 74, 0, 36)
    put(stage, 72, 36, ".333.\n3...2\n3...2\n.222.")


def _door(stage: Stage) -> None:
    """Someone is watching through the hatch, beside an unflattering poster."""
    door = props.archway(stage, (52, 36, 78, 74), STONE)
    props.planks(stage, door, 5)
    for y in (54, 67):
        stage.paint(stage.band(y, y + 1) & door, STONE)
        stage.fill(((x, y) for x in range(54, 78, 4)), STEEL.light)
    stage.paint(rect(58, 44, 72, 49), STONE).fill(rect(59, 45, 71, 48), INK)
    dab(stage.glow, 61, 46, "nNN...nNN\n#Nn...#Nn")
    put(stage, 72, 59, ".g.\ng.g\n.g.")
    stage.prop(rect(20, 36, 38, 60) - poly((39, 55), (39, 61), (33, 61)), BONE)
    dab(stage, 22, 38, """
        rr.r.rr.rrr.rr.
        rr.r.r...r..rr.
        ...............
        ....d.dd.d.....
        ..dddddddddd...
        .dddddddddddd..
        ..ddd.dd..dd...
        ..d..d...d.d...
        ..d..d...d.d...
        ..d....d...d...
        ..dn.ddddn.d...
        ...dn.n.n.d....
        ....dddddd.....
        ...............
        ..g..ddd.......
        .gGg.d.d.......
        ..g..ddd.......
    """)
    props.puddle(stage, 22, 79, BLUE.mid)
    props.chain(stage, 44, 0, 28)
    props.cobweb(stage, 7, 18, 1)


def _escape(stage: Stage) -> None:
    """Washing day hides a tunnel dug with a spoon, badly."""
    hole = poly((52, 74), (51, 64), (55, 62), (56, 56), (66, 54), (69, 59), (75, 61), (76, 74))
    stage.paint(hole | hole.rim(), EARTH).fill(hole & hole.moved(2, 3), INK)
    stage.fill(line((66, 53), (69, 49), (67, 46)) | line((76, 61), (82, 58), (85, 59)), INK)
    put(stage, 55, 61, """
        .....zzzz.zzzX....
        ...1111111111111..
        ..zzzzzzzXzzzzzXX.
        ..11111111111RRr1.
        ..zzzzzzzXzzzRRrX.
        ..111111111111111.
        ...zzzzzX.zzzzXX..
        ...11111...11111..
        ...zzzzX...zzzzX..
        ..11111.....11111.
        ..kSSs.......kSSs.
        .kSSSs.......kSSSs
        .kSSs.........kSSs
        .S.S.s.......S.S.s
    """)
    stage.paint(poly((30, 78), (38, 69), (42, 68), (51, 78)), WOOD)
    put(stage, 39, 59, ".zX\nzXX\nzXx\n.X.\n.X.\n.X.\n.X.\n.X.\n.x.")
    put(stage, 79, 74, "33332\n22221\n22211")
    stage.fill(curve((7, 29), (50, 42), (93, 29)), BONE.dark)
    put(stage, 22, 34, """
        XXXX...XXXX
        11111111111
        XXXXXXXXXXX
        ..1111111..
        ..XXXXXXX..
        ..1111111..
        ..XXXXXXX..
        ..1111111..
    """)
    put(stage, 44, 37, "RRRRRRRRR\nmmmmmmmmN\nmRmRmmRmN\nmmRmmmmRN\nmmmm.mmmN")
    for x, y in ((64, 36), (72, 35)):
        put(stage, x, y, "RRr.\nXXx.\nXXx.\nXXx.\nXXXx\n.XXk")
    props.barrel(stage, 14, 77)


def tiles() -> list[Canvas]:
    return [corridor(furnish.__name__).furnished(furnish)
            for furnish in (_cell, _window, _door, _escape)]
