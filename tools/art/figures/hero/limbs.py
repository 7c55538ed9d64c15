"""The twelve hand costumes and the twelve foot costumes as they are worn."""

from typing import NamedTuple

from figures.hero.bodies import DEMON_IRON, NINJA_CLOTH
from figures.hero.heads import BLACK_CLOTH
from figures.hero.poses import Pose
from figures.hero.sprite import Sprite
from palette import BONE, GREEN, ICE, ORANGE, PINK, PURPLE, STEEL, STONE, TEAL, WOOD, Material
from pixel import Shape, line


class Piece(NamedTuple):
    """A small grid, its rows parted by spaces. `free` is a hand that holds no weapon."""

    rows: str
    materials: tuple[Material, ...] = ()
    free: str = ""


HANDS = (
    Piece("3LL. 2LSS 2SSs 1Ss.", (STEEL,)),  # shackles
    Piece("633. 5322 5221 421.", (WOOD, BONE)),  # leather gloves
    Piece("266. 254S 244S 11s.", (NINJA_CLOTH, STEEL)),  # ninja bracers
    Piece(".LYR LSSS SSYb .Ss."),  # rings on every finger
    Piece("Z33. Y3w2 Y221 y21.", (STEEL,)),  # holy gauntlets
    Piece("w.3.. w3323 w3w22 w2221 .111.", (PINK,)),  # oven mitts
    Piece("332. 3222 2221 .21.", (GREEN,), "..3.3 332Z. 32223 222Z. .11.3"),  # webbed gloves
    Piece("R33. R3YY R2Yy r21.", (ORANGE,), "R33Yw R32.. R2YYw r21.. ..Yw."),  # talons
    Piece("wLL. wLSS wSSs .Ss.", (STEEL,), "...33. ..3..2 ZY...2 YY332. yy...."),  # hook
    Piece("2ww. 2wbw 2ww6 1w6.", (PURPLE, ICE)),  # magic gloves
    Piece("r33. r32X r22X r21.", (DEMON_IRON,), "r33XX. r322.X r22XX. r21..X ..XX.."),  # claws
    Piece("RZZ. RZwY RYYy rYy."),  # golden gauntlets
)

FEET = (
    Piece("3221.. LSSL.. SSSSLL sSSsSs", (STEEL,)),  # leg irons
    Piece("6554.. 3221.. 222332 111111", (WOOD, BONE)),  # leather boots
    Piece("6565.. 3221.. 2223#3 444444", (NINJA_CLOTH, STEEL)),  # tabi
    Piece("wwww... 32Y3w3. 2222222 11.1111", (BLACK_CLOTH,)),  # polished shoes
    Piece("ZYYy... 3w21... 322332. 1111111", (STEEL,)),  # holy greaves
    Piece("...w.w. ...2.2. LSSwww. sSww#w2 2wwwwww 1111111", (PINK,)),  # rabbit slippers
    Piece("3221.... 3222..3. 2223332. 11212123", (GREEN,)),  # flippers
    Piece("RXRR... 2R2r... .YYYY.. wYyYyYw", (ORANGE,)),  # phoenix legs
    Piece("33332. 2221.. 45Y54. 555565 44.444", (WOOD, BLACK_CLOTH)),  # pirate boots
    Piece("w322..Y w321..3 2222332 1111111", (TEAL,)),  # flying shoes
    Piece("3232.. 22221. 1rXRr. .RR#Rr", (DEMON_IRON,)),  # hooves
    Piece("RXRr.. ZwYy.. ZYYZZY yyyyyy"),  # golden boots
)

_LEG_IRONS = 1
_FLYING_SHOES = 10


def _sprite(rows: str, materials: tuple[Material, ...]) -> Sprite:
    return Sprite().put(0, 0, rows.replace(" ", "\n"), *materials)


def near_hand(number: int, pose: Pose) -> Sprite:
    piece = HANDS[number - 1]
    x, y = pose.near_hand
    return Sprite().stamp(_sprite(piece.rows, piece.materials), x - 2, y - 1)


def far_hand(number: int, pose: Pose) -> Sprite:
    """The free hand, which points away from the body."""
    piece = HANDS[number - 1]
    x, y = pose.far_hand
    facing = 1 if x > 0 else -1
    hand = Sprite()
    for (dx, dy), colour in _sprite(piece.free or piece.rows, piece.materials).pixels.items():
        hand.fill([(x + facing * (dx - 1), y + dy - 2)], colour)
    return hand


def _ball_and_chain(sprite: Sprite, pose: Pose) -> None:
    hop = pose.flutter % 2
    x, y = min(pose.near_foot, pose.far_foot)
    chain = line((-14, -3 - hop), (-10, -2), (x - 2, y - 4))
    sprite.paint(chain, STONE).fill(((cx, cy) for cx, cy in chain if cx % 2), STEEL.light)
    sprite.put(-20, -7 - hop, """
        .3332.
        3w3221
        332221
        322221
        222211
        .1111.
    """, STONE)


def feet(number: int, pose: Pose) -> Sprite:
    piece = FEET[number - 1]
    shoe = _sprite(piece.rows, piece.materials)
    sole = shoe.bounds()[3]
    sprite = Sprite()
    if number == _LEG_IRONS:
        _ball_and_chain(sprite, pose)
    for x, y in (pose.far_foot, pose.near_foot):
        if number == _FLYING_SHOES:
            wing = "ww..\n.www\n..3w" if pose.flutter % 2 else "....\nwwww\n.33w"
            sprite.put(x - 6, y - 7, wing, ICE)
        sprite.stamp(shoe, x - 2, y - 1 - sole)
    return sprite


def shoe_prints(pose: Pose) -> Shape:
    """The pixels that every foot costume fills."""
    shapes = [feet(number, pose).shape() for number in range(1, len(FEET) + 1)]
    return Shape(frozenset.intersection(*shapes))
