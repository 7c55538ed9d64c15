"""The hand costumes drawn large, for the costume room."""

from figures.hero.bodies import DEMON_IRON, NINJA_CLOTH
from figures.hero.sprite import Sprite
from palette import BONE, GOLD, GREEN, ICE, ORANGE, PINK, PURPLE, RED, SKIN, STEEL, WOOD, Material
from pixel import line, oval, poly, rect

_OPEN_HAND = """
    ........32......
    .....32#32#32...
    .....32#32#32...
    .....32#32#32#32
    .....32#32#32#32
    .....32#32#32#21
    32...32#22#22#21
    322..32122122121
    .322.33222222221
    .132232222222221
    ..12222222222211
    ...122222222221.
    ....12222222211.
    .....122222111..
    .....32222221...
"""

_FIST = """
    ..332#332#332....
    .3w22#322#322#332
    .3222#222#222#221
    .1111#111#111#111
    .3222#222#222#221
    3333332#1#221#211
    32222221#########
    .1112221322222221
    .3221112222222211
    ..12222222222211.
    ...111111111111..
"""


def _open_hand(material: Material, cuff: Material) -> Sprite:
    return Sprite().put(0, 0, _OPEN_HAND, material).paint(rect(4, 15, 13, 18, 1), cuff)


def _gauntlet(metal: Material, trim: Material, stone: Material) -> Sprite:
    sprite = Sprite().paint(poly((4, 11), (13, 11), (15, 19), (2, 19)), metal, shadow=2)
    sprite.paint(rect(1, 18, 16, 19), trim).put(0, 0, _FIST, metal)
    return sprite.mark(7, 13, ".32.\n3w21\n.21.", stone)


def shackles() -> Sprite:
    """Two iron cuffs and their chain."""
    sprite = Sprite()
    for x, y in ((3, 6), (5, 2), (9, 0), (13, 2), (15, 5)):
        sprite.put(x, y, ".32.\n3..1\n.21.", STEEL)
    for x, y in ((0, 11), (12, 9)):
        sprite.paint(oval(x, y, x + 9, y + 9) - oval(x + 2, y + 2, x + 7, y + 7), STEEL)
        sprite.put(x + 3, y - 1, "3332\n2#21\n1111", STEEL)
    return sprite


def leather_glove() -> Sprite:
    """Stitched along the back."""
    return _open_hand(WOOD, BONE).mark(7, 9, "3.3.3\n1.1.1\n3.3.3", WOOD).mark(10, 16, "ZY\nYy")


def ninja_bracer() -> Sprite:
    """Fingerless, with a throwing star on the back."""
    sprite = _open_hand(SKIN, NINJA_CLOTH).paint(rect(5, 7, 14, 14, 1), NINJA_CLOTH)
    sprite.mark(7, 8, "..3..\n..32.\n33#21\n.22..\n..1..", STEEL)
    return sprite.mark(4, 16, "XRRRRXRRRr\n.....r.r..")


def ringed_hand() -> Sprite:
    """A stone on every finger and a gold watch."""
    sprite = _open_hand(SKIN, GOLD)
    for x, y, stone in ((5, 5, RED), (8, 3, ICE), (11, 5, GREEN), (14, 6, PURPLE), (1, 8, PINK)):
        sprite.mark(x - 1, y - 1, ".w2.\nY21y\n.YY.", stone)
    return sprite.put(7, 15, ".ww.\nw#ww\nw##w\n.ww.")


def holy_gauntlet() -> Sprite:
    """Steel and gold."""
    return _gauntlet(STEEL, GOLD, ICE)


def oven_mitt() -> Sprite:
    """Quilted pink, with a loop to hang it by."""
    mitt = oval(5, 0, 16, 13) | rect(6, 8, 15, 15) | line((2, 7), (7, 12), width=5)
    sprite = Sprite().paint(mitt, PINK, shadow=2)
    sprite.fill(((x, y) for x, y in mitt if (x + y) % 6 == 0 or (x - y) % 6 == 0), PINK.light)
    sprite.paint(oval(15, 15, 20, 19) - rect(17, 17, 18, 17), RED)
    return sprite.paint(rect(5, 15, 16, 18, 1), BONE).mark(8, 5, "RR.RR\nRXRRr\n.RRr.\n..r..")


def webbed_glove() -> Sprite:
    """Four round fingertips with webbing between them."""
    tips = ((1, 8), (6, 2), (13, 2), (18, 8))
    sprite = Sprite().paint(poly((2, 9), (6, 8), (7, 4), (10, 6), (12, 4), (14, 8), (17, 9),
                                 (10, 15)), GOLD._replace(mid=GOLD.light))
    hand = oval(6, 10, 13, 16) | rect(7, 15, 12, 19)
    for x, y in tips:
        hand |= line((10, 13), (x, y), width=2) | oval(x - 2, y - 2, x + 1, y + 1)
    return sprite.fill(hand.rim() - sprite.shape(), GREEN.dark).paint(
        hand, GREEN, outline=None).outline()


def phoenix_talons() -> Sprite:
    """Three golden talons out of a cuff of feathers."""
    sprite = Sprite()
    for x, y in ((1, 3), (7, 0), (13, 3)):
        sprite.paint(line((x + 2, y + 4), (9, 13), width=3), GOLD)
        sprite.put(x + 1, y, "..ww\n.ww.\nww3.\nw32.", BONE)
    return sprite.put(2, 11, """
        R..R..RR..R..R
        RR.RRR33RRR.RR
        .R2R32YY23R2R.
        .R2332YY2332r.
        ..R22333322r..
        ..rR222222Rr..
        ...ZYYYbYYy...
        ...Yyyyyyyy...
    """, ORANGE)


def hook() -> Sprite:
    """Polished steel on a brass cup, with a lace cuff."""
    sprite = Sprite().put(2, 0, """
        ...33332...
        ..3w222221.
        .321...1221
        321.....321
        32......321
        32......321
        .3.....3221
        .....33221.
        .....3211..
        .....321...
        .....321...
    """, STEEL)
    sprite.paint(rect(2, 16, 14, 19, 1), BONE).mark(4, 18, "1.1.1.1.1", BONE)
    return sprite.paint(oval(3, 11, 13, 20) & rect(0, 0, 20, 16), GOLD, shadow=2)


def magic_glove() -> Sprite:
    """White kid with a shining sigil."""
    sprite = _open_hand(STEEL._replace(mid=STEEL.light, light=BONE.light), PURPLE)
    sprite.mark(7, 8, "..1..\n.121.\n12w21\n.121.\n..1..", ICE)
    return sprite.mark(-1, 0, ".Y.\nYwY\n.Y.").mark(16, 13, ".Y.\nYwY\n.Y.")


def demon_claw() -> Sprite:
    """Long red nails and a spiked cuff."""
    sprite = _open_hand(DEMON_IRON, RED)
    for x, y in ((5, 0), (8, -1), (11, 0), (14, 2), (0, 5)):
        sprite.put(x, y - 2, "X.\nX.\nXR\nRr")
    return sprite.mark(7, 10, ".YYY.\nYY#YY\n.yyy.").mark(5, 16, "w.w..w.w")


def golden_gauntlet() -> Sprite:
    """Gold and ruby."""
    return _gauntlet(GOLD, RED, RED).mark(-2, 10, ".Z.\nZwZ\n.Z.")


GLOVES = (shackles, leather_glove, ninja_bracer, ringed_hand, holy_gauntlet, oven_mitt,
          webbed_glove, phoenix_talons, hook, magic_glove, demon_claw, golden_gauntlet)
