"""The twelve body costumes: a hand-set trunk, and sleeves and trousers that follow the pose."""

from typing import NamedTuple

from figures.hero.heads import BLACK_CLOTH
from figures.hero.poses import Pose
from figures.hero.sprite import Sprite
from palette import (BLOOD, BLUE, BONE, GOLD, GREEN, ICE, NIGHT, ORANGE, PURPLE, RED, STEEL,
                     STONE, TEAL, WHITE, WOOD, Colour, Material)
from pixel import Point, Shape, line

NINJA_CLOTH = Material(NIGHT.mid, BLUE.dark, BLUE.mid)
DEMON_IRON = Material(NIGHT.mid, PURPLE.dark, PURPLE.mid)


class Garment(NamedTuple):
    trunk: str  # 13 wide; rows past the ninth hang over the legs
    materials: tuple[Material, ...]
    sleeves: Material
    trousers: Material
    stripes: Colour | None = None
    dots: Colour | None = None
    pauldron: str = ""


PRISON_STRIPES = Garment("""
    ..333sSSs32..
    .33333ss3332.
    .44444444444.
    .33333333332.
    .444444YYY44.
    .333333Y#Y32.
    .44444444444.
    .23333333322.
    .44444444444.
""", (BONE, STONE), BONE, BONE, stripes=STONE.dark)

LEATHER_CUIRASS = Garment("""
    ..552sSSs25..
    .655255552254
    .653333333321
    .5532222Y2221
    .552222222211
    .54411111111.
    .111111ZY111.
    .555555Yy554.
    .45545555544.
""", (WOOD, TEAL), TEAL, BONE, pauldron=".332.\n32Y21\n.111.")

NINJA_GARB = Garment("""
    ..332454523..
    .33223545321.
    .32222353221.
    .32222232221.
    .22222322221.
    .22223222211.
    .XRRRRRXRRRr.
    .222222R1R21.
    .122221r1r11.
""", (NINJA_CLOTH, STEEL), NINJA_CLOTH, NINJA_CLOTH)

TUXEDO = Garment("""
    ..332wwwww2..
    .3322XRwXR21.
    .3223RrRRr321
    .32223www3221
    .22223ZYY3221
    .22222YyY2Y21
    .22222YYY2yY1
    .22222YyY221.
    222211111111.
    221..........
    11...........
""", (BLACK_CLOTH,), BLACK_CLOTH, BLACK_CLOTH)

HOLY_ARMOUR = Garment("""
    ..333YYYYY2..
    .33w35565521.
    .3w3255Z55221
    .33225ZYY5221
    .322255Y55221
    .222255Y5411.
    .yyyyyyZYyyy.
    3232355554221
    2121155554111
    ......554....
""", (STEEL, BLUE), STEEL, STEEL, pauldron=".333.\n3w221\nYYYyy")

PYJAMAS = Garment("""
    ..333wsSsw2..
    .3322wwswww1.
    .3ww22212221.
    .3ww222Y2ww1.
    .2222w212ww1.
    .222ww2Y2221.
    .w2222212221.
    .22w22sSs2w1.
    .11111111111.
""", (ICE,), ICE, ICE, dots=WHITE)

FROG_SUIT = Garment("""
    ..333222222..
    .33222666621.
    3322266666651
    3212666y66651
    3222666Y66651
    2212666666651
    2222566666551
    1222255555511
    .11111111111.
""", (GREEN, BONE), GREEN, GREEN, dots=GREEN.dark)

PHOENIX_ROBE = Garment("""
    ..XXZYYYYYR..
    .XXRRZY3YYRr.
    .XRRRRY2YRRr.
    .XR2RRRYRR2r.
    .R232R2R223r.
    .RR2RRRRRR2r.
    .ZYYYYYbYYYy.
    RR2RR2RR2RR2r
    2232232232231
    Y.3Y.3Y.3Y.3.
""", (ORANGE,), RED, ORANGE, pauldron="Y.Y..\n3Y32.\n23221")

CAPTAINS_COAT = Garment("""
    ..XXYw33wYR..
    .XXRYww3wYRr.
    .XRRRY4w3YRr.
    .XRYRY34wYYr.
    .RRRRY334YRr.
    .RRYRY333YYr.
    .44444ZYY444.
    XRRRRY555YRr.
    RRRRRY444YRrr
    YYYyy.....yyy
""", (BONE, WOOD), RED, BLUE, pauldron=".ZZY.\nZYYYy\nY.Y.y")

MAGE_ROBE = Garment("""
    ..333YZYYY2..
    .33222Y6Y221.
    .322226541221
    .322222Y22221
    .222222Y2221.
    .yyyyyyZyyyy.
    .222122Y2y21.
    32Z2122Y2y221
    3221222Y222Z1
    YYYYYYYYYyyyy
""", (PURPLE, ICE), PURPLE, PURPLE)

DEMON_ARMOUR = Garment("""
    ..333yyyyy2..
    .33226222621.
    .322256665221
    .32226R6R6221
    .222256665221
    .12222626211.
    .rrrrrrXRrrr.
    3231323132321
    2211221122111
    .2...2...2...
""", (DEMON_IRON, BONE), DEMON_IRON, BLOOD,
    pauldron="6....\n5532.\n33221\nrrrrr")

GOLD_ARMOUR = Garment("""
    ..ZZZyyyyyY..
    .ZZwZYYYYYYy.
    .ZwZYYy3yYYYy
    .ZZYYy321yYYy
    .ZYYYYy1yYYyy
    .YYyyYYyYYyy.
    .RRRRRRZYRRr.
    ZYZYZYXRRYZYy
    YyYyYyRRryYyy
    ......Rrr....
""", (ICE,), GOLD, GOLD, pauldron=".ZZY.\nZwYYy\nYYRyy")

BODIES = (PRISON_STRIPES, LEATHER_CUIRASS, NINJA_GARB, TUXEDO, HOLY_ARMOUR, PYJAMAS, FROG_SUIT,
          PHOENIX_ROBE, CAPTAINS_COAT, MAGE_ROBE, DEMON_ARMOUR, GOLD_ARMOUR)


def _limb(sprite: Sprite, garment: Garment, shape: Shape, material: Material, top: int) -> None:
    sprite.paint(shape, material)
    if garment.stripes:
        sprite.fill(((x, y) for x, y in shape if (y - top) % 2 == 0), garment.stripes)
    if garment.dots:
        sprite.fill(((x, y) for x, y in shape if (x + 2 * (y - top)) % 5 == 0), garment.dots)


def near_arm(pose: Pose) -> Shape:
    """The sleeve of the weapon arm, whose shoulder turns with the swing."""
    dx, dy = pose.trunk
    hand_x, hand_y = pose.near_hand
    if hand_x > 0:
        return line((dx - 1, dy - 12), pose.near_hand, width=3)
    elbow = (min(dx - 6, hand_x + 2), max(dy - 12, hand_y - 1))
    return line((dx - 5, dy - 13), elbow, pose.near_hand, width=3)


def body(number: int, pose: Pose) -> Sprite:
    garment = BODIES[number - 1]
    dx, dy = pose.trunk
    top = dy - 15
    sprite = Sprite()

    def leg(hip: int, foot: Point) -> None:
        shape = line((dx + hip, dy - 7), (foot[0], foot[1] - 3), width=4)
        _limb(sprite, garment, shape, garment.trousers, top)

    far_shoulder = (dx + (4 if pose.far_hand[0] > 0 else -3), dy - 13)
    _limb(sprite, garment, line(far_shoulder, pose.far_hand, width=3), garment.sleeves, top)
    leg(3, pose.far_foot)
    leg(-2, pose.near_foot)
    sprite.put(dx - 6, top, garment.trunk, *garment.materials)
    _limb(sprite, garment, near_arm(pose), garment.sleeves, top)
    if garment.pauldron:
        x = dx - (3 if pose.near_hand[0] > 0 else 7)
        sprite.put(x, top + 1, garment.pauldron, *garment.materials)
    return sprite


def laid_out(number: int) -> Sprite:
    """The garment on its own, with sleeves and trousers spread."""
    garment = BODIES[number - 1]
    sprite = Sprite()
    for side in (-1, 1):
        sleeve = line((5 * side, 2), (8 * side, 4), (9 * side, 8), width=3)
        _limb(sprite, garment, sleeve, garment.sleeves, 0)
        leg = line((3 * side, 8), (4 * side, 14), width=5)
        _limb(sprite, garment, leg, garment.trousers, 0)
    sprite.put(-6, 0, garment.trunk, *garment.materials)
    if garment.pauldron:
        pauldron = Sprite().put(-9, 0, garment.pauldron, *garment.materials)
        sprite.stamp(pauldron)
        sprite.pixels.update({(-x, y): colour for (x, y), colour in pauldron.pixels.items()})
    return sprite
