"""Four large portraits of Rokuzane as the guide of the tutorial."""

import random

from figures.hero.capes import FADED_RED
from figures.hero.sprite import HAIR, STUBBLE, Sprite
from palette import BONE, GOLD, ICE, INK, RED, SKIN, STEEL, STONE, WHITE, WOOD
from pixel import Canvas, Point, Shape, line, oval, poly, rect

SIZE = (78, 95)

_FACE = oval(9, 16, 52, 58) | rect(15, 38, 52, 63, 7) | oval(18, 46, 50, 65)
_HAIR = poly((11, 45), (5, 46), (7, 39), (1, 38), (6, 31), (1, 25), (7, 23), (3, 14), (12, 15),
             (12, 6), (20, 11), (24, 3), (29, 9), (37, 4), (38, 10), (48, 7), (46, 13), (56, 15),
             (52, 19), (58, 26), (52, 25), (52, 31), (47, 24), (43, 29), (39, 23), (33, 29),
             (31, 23), (24, 29), (23, 25), (19, 32), (19, 44), (16, 46), (15, 37))
_LEFT_EYE, _RIGHT_EYE = (22, 35), (40, 35)

_OPEN_EYE = """
    .#########.
    #wwwww###w#
    #wwww#w###.
    #wwww#####.
    .wwww##H##.
    .wwwww###..
    ..sssssss..
"""
_SHUT_EYE = """
    ...........
    ...#####...
    ..#######..
    .###...###.
    ##.......##
"""
_SLY_EYE = """
    ...........
    .sssssssss.
    ###########
    #wwwww#w##.
    .wwwww####.
    ..wwwww##..
    ...sssss...
"""
_STARRY_EYE = """
    ...#####...
    .##rrYrr##.
    #wrrrYrrrw#
    #wrrYZYrrw#
    #wYYZwZYYw#
    #wRRYZYRRw#
    #wRRRYRRRw#
    .#wXXYXXw#.
    ..#######..
"""
_POINTING_HAND = """
    .LLS.........
    LLSSs........
    LSSSs........
    LSSSs........
    LSSSs........
    LSSSs........
    LSSSs##.##...
    LSSS#LS#LS##.
    LSSS#LS#LS#LS
    L####SS#SS#Ss
    LLLLS#s#Ss#Ss
    LSSSSS#####s.
    LSSsssSSSSSs.
    .SSSSSSSSSss.
    ..sSSSSSsss..
"""
_THUMB_UP = """
    ..LLS.........
    .LLSSs........
    .LSSSs........
    .LSSs.........
    .LSSs.........
    LLSSS#######..
    LSSS#LLLLLLSs.
    LSSSs#sssssss.
    LSSS#LLLLLLLSs
    LSSSs#ssssssss
    LSSS#LLLLLLSs.
    SSSSs#sssssss.
    .SSS#LLLLLSs..
    ..sss#sssss...
"""
FIST = """
    ..LLLLLLLS..
    .LLSSSSSSSs.
    LLSS#######.
    LSS#LLLLLLSs
    LSSs#sssssss
    LSS#LLLLLLSs
    SSSs#sssssss
    .SS#LLLLLSs.
    ..ss#sssss..
"""
PALM = """
    LL...........LS
    LSS..LS#LS#.LSs
    LSSSLSS#SS#LSSs
    .LSSSSSSSSSSSs.
    .SSSSssSSSSSss.
    ..sSSSSSSSsss..
"""


def _striped(sprite: Sprite, shape: Shape, sag: float) -> None:
    """Prison cloth; `sag` bends the stripes around the body."""
    sprite.paint(shape, BONE._replace(mid=BONE.light, dark=BONE.mid), shadow=3)
    stripes = Shape((x, y) for x, y in shape if (y + round(sag * (x - 30) ** 2)) % 8 < 4)
    sprite.fill(stripes, STONE.mid).fill(stripes - shape.moved(-3, -3), STONE.dark)


def _trunk(sprite: Sprite, wrist: Point) -> None:
    """The striped shirt, the rag around his neck and one raised arm with its shackle."""
    x, y = wrist
    sprite.paint(poly((0, 70), (12, 61), (24, 62), (10, 96), (0, 96)), FADED_RED, shadow=3)
    _striped(sprite, line((46, 73), (x - 3, 85), (x, y + 7), width=11), 0.012)
    _striped(sprite, rect(11, 63, 51, 110, 8), 0.006)
    _striped(sprite, line((13, 74), (8, 86), (9, 99), width=11), -0.01)
    sprite.put(33, 79, """
        ZZZZZZZZZZZY
        ZY###Y#Y#YYy
        ZY#YYY#Y#YYy
        ZY###Y###YYy
        ZY#Y#YYY#YYy
        ZY###YYY#YYy
        Yyyyyyyyyyyy
    """)
    collar = poly((9, 64), (16, 58), (48, 60), (51, 66), (38, 73), (24, 73), (12, 69))
    sprite.paint(collar, FADED_RED, shadow=2)
    sprite.fill(line((14, 65), (24, 70), (32, 70)), FADED_RED.dark)
    sprite.paint(poly((36, 72), (27, 81), (28, 77), (25, 77), (31, 71)), FADED_RED)
    sprite.paint(oval(33, 68, 39, 74), FADED_RED, shadow=2)
    sprite.paint(rect(x - 6, y, x + 5, y + 4, 1), STEEL).mark(x - 4, y + 2, "#...#..#")
    for link in range(3):
        sprite.put(x + 6, y + 4 + 4 * link, ".3.\n3.2\n2.1\n.1.", STEEL)


def _head(sprite: Sprite) -> None:
    """Everything but the eyes, brows and mouth."""
    sprite.paint(_FACE, SKIN, shadow=2)
    sprite.fill(oval(20, 26, 44, 36) & _FACE, SKIN.light)
    jaw = _FACE & poly((15, 46), (21, 51), (29, 50), (33, 48), (53, 48), (53, 66), (12, 66))
    sprite.fill(jaw, STUBBLE).fill(jaw - _FACE.moved(-1, -2), WOOD.light)
    dice = random.Random(6)
    sprite.fill(((x + dice.randint(0, 1), y) for x, y in sorted(jaw & _FACE.moved(-2, -1))
                 if y % 3 == 0 and (x + y // 3 * 2) % 4 == 0), WOOD.mid)
    sprite.fill((_HAIR.moved(1, 2) - _HAIR) & _FACE, SKIN.dark)
    sprite.paint(_HAIR | poly((28, 9), (29, 3), (33, 1), (32, 9)), HAIR, shadow=2, light=2)
    for x, y in ((10, 24), (16, 17), (24, 14), (32, 15), (40, 15), (9, 33)):
        sprite.fill(poly((x, y + 4), (x + 2, y), (x + 5, y - 2), (x + 2, y + 2)), HAIR.light)
        sprite.fill(line((x + 4, y + 7), (x + 6, y + 3)), HAIR.dark)
    sprite.paint(oval(8, 38, 15, 48), SKIN).mark(10, 41, ".ss\ns..\ns.s\ns..\n.s.")
    sprite.mark(34, 40, """
        ..LL......
        ..LLS.....
        .sLLLLL#..
        .sLwLSSS#.
        sSLXXXXSs#
        sSXXXXXXs#
        #sSXXXXs#.
        .#ssss##..
        ..####....
    """)


def portrait(wrist: Point, eyes: tuple[str, str], brows: tuple[tuple[Point, ...], ...]) -> Sprite:
    """The bust without a mouth or a hand; `wrist` is where the raised arm ends."""
    sprite = Sprite()
    _trunk(sprite, wrist)
    _head(sprite)
    for (x, y), eye in zip((_LEFT_EYE, _RIGHT_EYE), eyes):
        sprite.mark(x, y, eye)
    for brow in brows:
        sprite.fill(line(*brow, width=3), HAIR.dark)
    return sprite


def open_mouth(sprite: Sprite, mouth: Shape) -> None:
    sprite.fill(mouth.rim(), INK).fill(mouth, RED.dark)
    bottom = max(y for _, y in mouth)
    sprite.fill(mouth & oval(31, bottom - 2, 41, bottom + 4), RED.light)
    sprite.fill(mouth - mouth.moved(0, 2), WHITE)


def _sparkles(sprite: Sprite, *places: Point) -> Sprite:
    for x, y in places:
        sprite.mark(x - 2, y - 2, "..Y..\n..Z..\nYZwZY\n..Z..\n..Y..")
    return sprite


def explaining() -> Sprite:
    """One finger up, one eyebrow up."""
    sprite = portrait((65, 66), (_OPEN_EYE, _OPEN_EYE),
                      (((22, 31), (32, 33)), ((41, 31), (45, 29), (50, 31))))
    open_mouth(sprite, poly((30, 53), (43, 52), (42, 56), (39, 58), (33, 58)))
    sprite.put(59, 50, _POINTING_HAND)
    strokes = line((62, 41), (62, 46)) | line((67, 47), (70, 43)) | line((69, 51), (73, 50))
    return sprite.fill(strokes, GOLD.mid)


def cheerful() -> Sprite:
    """A roaring laugh, short of one tooth, and a thumb up."""
    sprite = portrait((65, 66), (_SHUT_EYE, _SHUT_EYE),
                      (((22, 32), (26, 30), (31, 31)), ((41, 31), (46, 30), (50, 32))))
    open_mouth(sprite, oval(26, 42, 47, 61) & rect(0, 52, 60, 70))
    sprite.fill(rect(40, 52, 41, 53), INK).mark(25, 42, "X.X.X").mark(45, 42, "X.X.X")
    return _sparkles(sprite.put(59, 51, _THUMB_UP), (71, 47), (64, 38))


def sly() -> Sprite:
    """He has a key, and you need not ask where he got it."""
    sprite = portrait((65, 70), (_SLY_EYE, _SLY_EYE),
                      (((22, 32), (32, 34)), ((41, 33), (46, 29), (50, 30))))
    grin = poly((26, 53), (36, 54), (44, 52), (48, 49), (46, 55), (40, 58), (31, 57))
    sprite.fill(grin.rim(), INK).fill(grin, WHITE)
    sprite.fill(((x, y) for x, y in grin if x % 4 == 2), STEEL.mid)
    sprite.fill(grin & rect(39, 50, 41, 58), GOLD.mid)
    bow = oval(60, 29, 73, 42) - oval(64, 33, 69, 38)
    key = bow | rect(65, 42, 68, 62) | rect(68, 48, 73, 50) | rect(68, 53, 72, 55)
    sprite.paint(key, ICE).mark(62, 31, ".ww\nw..\nw..").put(60, 60, FIST)
    return _sparkles(sprite, (74, 25), (60, 47))


def dazzled() -> Sprite:
    """Stars in his eyes, drooling over a gem."""
    sprite = portrait((65, 70), (_STARRY_EYE, _STARRY_EYE),
                      (((22, 32), (27, 30), (31, 30)), ((41, 30), (45, 30), (50, 32))))
    open_mouth(sprite, oval(30, 52, 42, 61))
    sprite.mark(41, 59, "bb.\nwb.\nbb.\n.b.\n.b.\nbwb\nbbb\n.b.").put(58, 63, PALM)
    sprite.put(57, 46, """
        ....XXXXXXXRRR.....
        ...XwwXXXXXRRRr....
        ..XwwXRXXXRXRRrr...
        .XXwXRRRXRXXXRrrr..
        XXXXRRRRRXXXXXrrrr.
        wwwwXXXXXXXXXXRRRR.
        .XXXRRRRRRRRRrrrr..
        ..XXXRRwRRRRrrrr...
        ...XXRRwRRRRrrr....
        ....XXRRRRRrrr.....
        .....XRRRRRrr......
        ......XRRRrr.......
        .......XRRr........
        ........Rr.........
    """)
    return _sparkles(sprite, (60, 39), (73, 41), (67, 32), (75, 59))


def pictures():
    for number, draw in ((1, explaining), (2, cheerful), (3, sly), (5, dazzled)):
        yield f"Assets/tutorial/tutorial_{number:02}.png", Canvas(*SIZE).stamp(draw()).image()
