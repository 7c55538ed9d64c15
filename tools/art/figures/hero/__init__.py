"""Rokuzane, put together from costumes and a weapon. `standing` gives the whole figure."""

from typing import NamedTuple

from figures.hero import bodies, capes, faces, heads, limbs, weapons
from figures.hero.poses import POSES, Pose
from figures.hero.sprite import Sprite
from pixel import Canvas, Shape

OUTFIT_COUNT = 12
_NECK = (-10, -32)  # the head's origin when he stands at rest


class Outfit(NamedTuple):
    """A costume number for each layer, in the order in which the game draws them."""

    body: int
    head: int
    hand: int
    foot: int
    cape: int


def _placed_head(head: Sprite, pose: Pose) -> Sprite:
    x, y = (sum(axis) for axis in zip(_NECK, pose.trunk, pose.nod))
    return Sprite().stamp(head, x, y)


def _always_covered(pose: Pose) -> Shape:
    """The pixels of trunk and limbs that every body costume fills."""
    shapes = [bodies.body(number, pose).shape() for number in range(1, OUTFIT_COUNT + 1)]
    return Shape(frozenset.intersection(*shapes))


def _hands(number: int, pose: Pose) -> Sprite:
    return limbs.far_hand(number, pose).stamp(limbs.near_hand(number, pose))


def _cape(number: int, pose: Pose) -> Sprite:
    """The game draws the cape over the figure, so it is cut to seem to hang behind him."""
    arm = bodies.near_arm(pose)
    in_front = (_placed_head(faces.bare_head("calm"), pose).shape() | _hands(1, pose).shape()
                | arm | arm.rim())
    cloth = capes.CAPES[number - 1](capes.streaming(pose.flutter))
    cape = Sprite().stamp(cloth, *pose.trunk)
    cape.erase(_always_covered(pose) | limbs.shoe_prints(pose))
    return cape.stamp(capes.collar(number), *pose.trunk).erase(in_front)


def layer(name: str, number: int, pose: Pose) -> Sprite:
    """One of the five layers named by `Outfit`, around the ground between his feet."""
    if name == "head":
        return _placed_head(heads.head(number, pose.expression, pose.flutter), pose)
    return {"body": bodies.body, "hand": _hands, "foot": limbs.feet, "cape": _cape}[name](
        number, pose)


def standing(outfit: int | Outfit = 1, weapon: int | None = None, motion: str = "stand",
             frame: int = 1, expression: str | None = None) -> Canvas:
    """The whole hero facing right, on a canvas of 81 x 55 with his feet at its bottom centre.

    `motion` is "stand" or "cheer" (one frame each), "walk" or "attack" (frames 1 to 4);
    `expression` is a key of `faces.EXPRESSIONS`.
    """
    if isinstance(outfit, int):
        outfit = Outfit(*[outfit] * len(Outfit._fields))
    pose = POSES[motion][frame - 1]
    pose = pose._replace(expression=expression or pose.expression)
    figure = Sprite()
    for name, number in outfit._asdict().items():
        figure.stamp(layer(name, number, pose))
    if weapon:
        figure.stamp(weapons.held(weapon, pose, with_light=False))
    return Canvas(81, 55).stamp(figure, 40, 55)
