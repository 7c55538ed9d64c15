"""Furnishings found in more than one part of the tower."""

from motifs import FIRE, polar
from palette import BONE, GOLD, INK, STEEL, STONE, WOOD, Colour, Material
from pixel import Shape, line, oval, poly, rect
from scenery.stage import WALL_FOOT, Stage, arch, grown
from swatch import dab, mix, put

SKULL = """
    .mmmmN.
    mmmmNNN
    m##m##N
    m##N##n
    .mN#Nn.
    .N.N.n.
"""
SEATED_SKELETON = """
    ...mmmmN......
    ..mmmmNNN.....
    ..m##m##N...m.
    ..m##N##n..mmm
    ...mN#Nn....N.
    ...N#N#n....N.
    .....n.....N..
    ..NmmNmmNNN...
    .N.##n##......
    .N.mmNmN......
    .N.##n##......
    .m..mNN...mN..
    .m...n..NN..N.
    ...NmmNN....N.
    ....NNNNNNm.mm
"""


def seams(stage: Stage) -> tuple[int, int]:
    """The two places at which something astride a seam must be drawn."""
    return 0, stage.width


def column(stage: Stage, x: int, material: Material, trim: Material, top: int = -2) -> None:
    """A round, fluted column with a moulded base and collar."""
    stage.tint(rect(x + 6, top, x + 9, WALL_FOOT), INK, 0.3)
    stage.paint(rect(x - 5, top, x + 5, WALL_FOOT), material, shadow=3, light=3)
    for dx in (-2, 1):
        stage.tint(line((x + dx, top), (x + dx, WALL_FOOT)), INK, 0.2)
    for y, half in ((max(top, 14), 7), (max(top, 14) + 3, 6), (70, 6), (73, 7), (76, 8)):
        stage.paint(rect(x - half, y, x + half, y + 1), trim)


def brazier(stage: Stage, x: int, y: int, metal: Material, colours: tuple[Colour, ...] = FIRE,
            reach: int = 30) -> None:
    """A fire bowl on a bracket."""
    stage.paint(poly((x - 4, y), (x + 4, y), (x + 2, y + 3), (x - 2, y + 3))
                | rect(x - 1, y, x + 1, y + 7), metal)
    stage.fire(x, y - 1, 3, 9, colours)
    stage.lamp(x, y - 3, reach, mix(colours[1], colours[2], 0.25))


def archway(stage: Stage, box: tuple[int, int, int, int], stone: Material) -> Shape:
    """A dark opening in a frame of wedge stones. Returns the opening."""
    x0, top, x1, bottom = box
    opening = arch(*box)
    frame = arch(x0 - 3, top - 3, x1 + 3, bottom) - opening
    stage.paint(frame, stone)
    middle = ((x0 + x1) / 2, top + (x1 - x0) / 2)
    for wedge in range(8):
        stage.fill(line(middle, polar(*middle, 40, 0.5 + wedge / 14)) & frame, stone.dark)
    for y in range(round(middle[1]) + 7, bottom, 7):
        stage.fill(stage.band(y, y) & frame, stone.dark)
    stage.fill(opening, mix(stage.gloom, INK, 0.6))
    return opening


def bars(stage: Stage, opening: Shape, pitch: int = 5) -> Shape:
    """Upright iron bars across an opening. Returns what they cover."""
    upright = Shape((x, y) for x, y in opening if x % pitch == 0)
    stage.fill(upright, STEEL.dark).fill(upright.moved(1, 0) & opening, INK)
    return upright | upright.moved(1, 0)


def chain(stage: Stage, x: int, top: int, bottom: int) -> None:
    for y in range(top, bottom, 4):
        dab(stage, x - 1, y, "#3#\n3#2\n2#1\n#2#")


def barrel(stage: Stage, x: int, foot: int) -> None:
    stage.floor_shadow(x, x + 12, foot)
    body = rect(x, foot - 15, x + 12, foot, 2)
    stage.paint(body, WOOD, shadow=2, light=2)
    for dx in (4, 8):
        stage.fill(line((x + dx, foot - 14), (x + dx, foot)), WOOD.dark)
    for y in (foot - 12, foot - 3):
        stage.paint(stage.band(y, y + 1) & body, STONE, outline=None)


def planks(stage: Stage, shape: Shape, pitch: int = 4) -> None:
    stage.paint(shape, WOOD)
    stage.fill(((x, y) for x, y in shape if x % pitch == 0), WOOD.dark)


def cobweb(stage: Stage, x: int, y: int, side: int) -> None:
    ends = [(x + side * dx, y + dy) for dx, dy in ((13, 0), (10, 6), (6, 10), (0, 13))]
    web = Shape()
    for end in ends:
        web |= line((x, y), end)
    for share in (0.45, 0.85):
        web |= line(*((x + (ex - x) * share, y + (ey - y) * share) for ex, ey in ends))
    stage.tint(web, STEEL.light, 0.35)


def banner(stage: Stage, x: int, top: int, bottom: int, cloth: Material, emblem: str) -> None:
    """A swallow-tailed hanging, 11 wide, with a 7-pixel emblem."""
    shape = poly((x, top), (x + 10, top), (x + 10, bottom), (x + 5, bottom - 4), (x, bottom))
    stage.prop(shape, cloth)
    stage.fill(stage.band(top + 3, top + 3) & shape, GOLD.dark)
    stage.paint(rect(x - 2, top - 1, x + 12, top - 1), GOLD)
    dab(stage, x + 2, (top + bottom) // 2 - 3, emblem)


def candle(stage: Stage, x: int, foot: int, height: int = 4) -> None:
    stage.paint(rect(x, foot - height, x + 1, foot), BONE)
    dab(stage.glow, x, foot - height - 4, "O.\nGO\nyG")
    stage.lamp(x, foot - height - 2, 10)


def hoard(stage: Stage, x0: int, x1: int, height: int) -> None:
    """A heap of coins on the floor."""
    foot, middle = WALL_FOOT + 3, (x0 + x1) // 2
    heap = poly((x0, foot), (middle - 2, foot - height), (middle + 2, foot - height), (x1, foot))
    stage.paint(heap, GOLD._replace(mid=mix(GOLD.dark, GOLD.mid, 0.4)))
    for x, y in stage.dice.sample(sorted(heap & heap.moved(-2, -2)), len(heap) // 9):
        dab(stage, x, y, "yG\noo")


def bone_pile(stage: Stage, x: int, foot: int) -> None:
    put(stage, x + 6, foot - 2, "m......N\n.mNNNNn.\nN......n")
    put(stage, x, foot - 5, SKULL)


def frame(stage: Stage, shape: Shape, material: Material, ground: Colour) -> None:
    """A picture or mirror frame around `shape`."""
    stage.prop(grown(shape, 3), material)
    stage.fill(shape.rim(), INK).fill(shape, ground)


def puddle(stage: Stage, x: int, y: int, colour: Colour) -> None:
    stage.tint(oval(x, y, x + 14, y + 2) | oval(x + 7, y + 1, x + 19, y + 3), colour, 0.45)
    stage.tint(line((x + 4, y + 1), (x + 8, y + 1)), STEEL.light, 0.5)
