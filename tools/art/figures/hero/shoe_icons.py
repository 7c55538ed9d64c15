"""The foot costumes drawn large, for the costume room."""

from figures.hero.bodies import NINJA_CLOTH
from figures.hero.heads import BLACK_CLOTH
from figures.hero.sprite import Sprite
from palette import (BONE, GOLD, GREEN, ICE, ORANGE, PINK, PURPLE, RED, STEEL, STONE, TEAL, WHITE,
                     WOOD, Material)
from pixel import line, oval, poly, rect

_BOOT = rect(2, 2, 9, 16) | oval(5, 10, 18, 19) & rect(0, 0, 20, 16)


def _boot(material: Material, sole: Material, cuff: Material, cuff_depth: int = 3) -> Sprite:
    sprite = Sprite().paint(_BOOT, material, shadow=2).mark(13, 12, "w3", material)
    sprite.paint(rect(2, 17, 18, 18) - rect(7, 18, 9, 18), sole)
    return sprite.paint(rect(0, 0, 11, cuff_depth, 1), cuff)


def ball_and_chain() -> Sprite:
    """An ankle iron and the ball that goes with it."""
    sprite = Sprite().paint(oval(0, 8, 12, 20), STONE, shadow=3, light=2).mark(3, 11, "ww\nw.")
    for x, y in ((4, 5), (6, 2), (10, 1)):
        sprite.put(x, y, ".32.\n3..1\n.21.", STEEL)
    return sprite.paint(oval(13, 2, 21, 10) - oval(15, 4, 19, 8), STEEL)


def leather_boot() -> Sprite:
    """Laced, with a turned-down top."""
    return _boot(WOOD, BLACK_CLOTH, BONE).mark(6, 5, "333\n...\n333\n...\n.333\n....\n..333", BONE)


def tabi() -> Sprite:
    """A split toe and white bindings."""
    sprite = _boot(NINJA_CLOTH, BONE, RED, 1).mark(14, 13, ".###\n#...")
    for y in (3, 7):
        sprite.fill(line((2, y), (9, y + 3)) | line((2, y + 3), (9, y)), STEEL.light)
    return sprite


def polished_shoe() -> Sprite:
    """So shiny that it sparkles."""
    return Sprite().put(0, 5, """
        .wwwwww.............
        .ww5ww5.............
        33wwww533...........
        3233333ZYY3.........
        3222222Y#y2333333...
        3222222Yyy222www223.
        22222222222222222w22
        12222222222222222221
        11111111111111111111
        yyyyy...yyyyyyyyyyy.
    """, BLACK_CLOTH, STEEL).mark(14, 0, "..Z..\n..Z..\nZZwZZ\n..Z..\n..Z..").mark(10, 2, "w")


def holy_greave() -> Sprite:
    """Jointed steel with a gold cross."""
    sprite = _boot(STEEL, STONE, GOLD, 2).mark(4, 5, ".Y.\nYZY\n.Y.\n.y.")
    joints = line((2, 11), (9, 11)) | line((11, 11), (10, 16)) | line((15, 12), (14, 16))
    return sprite.fill(joints, STONE.mid)


def rabbit_slipper() -> Sprite:
    """Ears up, nose pink."""
    return Sprite().put(0, 0, """
        ........ww...ww.....
        .......w2w..w2w.....
        .......w2w..w2w.....
        .......w2w..w2w.....
        .......w2w..w2w.....
        ........ww5.ww5.....
        ........wwwwwwww....
        .......wwwwwwwwww...
        ww....wwwww#www#ww..
        ww5...wwwww#www#www.
        .33333www33ww11w33w.
        3211115wwwwww#wwww5.
        32222255wwww#w#ww55.
        11111111111111111111
    """, PINK, STEEL._replace(mid=STEEL.light))


def flipper() -> Sprite:
    """A frog's foot, three toes wide."""
    foot = rect(1, 1, 7, 11) | poly((1, 10), (7, 7), (18, 8), (16, 11), (19, 13), (15, 15),
                                    (16, 18), (2, 15))
    sprite = Sprite().paint(foot, GREEN, shadow=2)
    for toe in ((18, 8), (19, 13), (16, 18)):
        sprite.fill(line((7, 11), toe), GREEN.light).put(toe[0], toe[1] - 1, "ZZ\nZY")
    return sprite.paint(rect(0, 0, 8, 2, 1), BONE).mark(2, 6, "11..\n...1\n.1..", GREEN)


def phoenix_leg() -> Sprite:
    """A scaly bird's leg under burning feathers."""
    leg = line((8, 6), (8, 14), width=3)
    claws = ((1, 17), (12, 18), (17, 15))
    for claw in claws:
        leg |= line((8, 14), claw, width=3)
    sprite = Sprite().paint(leg, GOLD).mark(7, 10, "yy\n..\nyy")
    for x, y in claws:
        sprite.put(x + (1 if x > 8 else -2), y, "ww\n.w" if x > 8 else "ww\nw.")
    return sprite.put(2, 0, """
        R..R..R..R..R
        RR.RRR2RRR.RR
        R2R232Y232R2r
        .R23Y3Z3Y32r.
        .R2233Y3322r.
        ..R2R232R2r..
        ..Rr.R2r.Rr..
        ......r......
    """, ORANGE)


def pirate_boot() -> Sprite:
    """A deep cuff and a big buckle."""
    sprite = _boot(BLACK_CLOTH, WOOD, WOOD, 6).paint(rect(2, 11, 10, 12), WOOD)
    return sprite.put(6, 10, "ZYYY\nY##y\nY##y\nYyyy").mark(4, 2, "www\n#w#\n.w.")


def flying_shoe() -> Sprite:
    """A curled toe and a wing at the heel."""
    shoe = (rect(5, 8, 11, 17, 1) | poly((8, 12), (16, 14), (19, 11), (19, 15), (15, 17), (8, 17)))
    sprite = Sprite().paint(shoe, TEAL).paint(rect(4, 7, 12, 8), GOLD).put(18, 8, "ZY\nYy")
    return sprite.put(-1, 2, """
        w.......
        ww......
        www.....
        3wwww...
        w3wwww..
        wwwwwww.
        .33wwww.
        .wwww3ww
        ..33wwww
        ....333.
    """, ICE).fill(line((7, 20), (10, 20)) | line((13, 20), (15, 20)), WHITE)


def hoof() -> Sprite:
    """A goat's shank on a red-hot cloven hoof."""
    return Sprite().put(0, 0, """
        ..yZYYYYYYy....
        ..332222221....
        ..323222121....
        ...32222221....
        ...32232221....
        ...32222121....
        ...322222221...
        ..3223222221...
        ..32222232221..
        .3221222122221.
        .21#121#12#121.
        .1XX#1XX#1X#1..
        ..XRRRRR#XRRr..
        .XwRRRRR#XwRRr.
        .XRRRRRr#XRRRr.
        XRRRRRRr.#RRRRr
        RRRRRrr...RRRrr
        5565555...55655
    """, PURPLE, ORANGE)


def golden_boot() -> Sprite:
    """Gold with a ruby, lined in red."""
    sprite = _boot(GOLD, RED, RED).mark(1, 1, "w.w.w.w.w").mark(4, 7, ".XR.\nXwRr\n.Rr.")
    return sprite.mark(14, 3, "..Z..\n..Z..\nZZwZZ\n..Z..\n..Z..")


SHOES = (ball_and_chain, leather_boot, tabi, polished_shoe, holy_greave, rabbit_slipper, flipper,
         phoenix_leg, pirate_boot, flying_shoe, hoof, golden_boot)
