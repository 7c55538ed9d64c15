"""Where the hero's joints are in each frame. The origin is on the ground between his feet."""

from typing import NamedTuple

from pixel import Point


class Pose(NamedTuple):
    """The near side is the one turned to the player; the near hand holds the weapon."""

    trunk: Point  # how far the trunk is moved from rest
    nod: Point  # how far the head is moved from the trunk
    near_hand: Point
    far_hand: Point
    near_foot: Point
    far_foot: Point
    weapon_angle: float  # degrees, anticlockwise from pointing at the monster
    flutter: int  # the phase, 0 to 3, of whatever waves or flickers
    expression: str = "calm"


SHOULDERED = 135

POSES = {
    "walk": (
        Pose((0, 0), (0, 0), (-3, -9), (8, -10), (-5, 0), (4, 0), SHOULDERED, 0),
        Pose((0, -1), (0, 0), (-3, -10), (7, -9), (-2, -2), (2, 0), SHOULDERED, 1),
        Pose((0, 0), (0, 0), (-4, -9), (6, -8), (3, 0), (-4, 0), SHOULDERED, 2),
        Pose((0, -1), (0, 0), (-4, -10), (7, -9), (-2, 0), (3, -2), SHOULDERED, 3),
    ),
    # The blow lands as the swing starts: strike, follow through, lift, wind up.
    "attack": (
        Pose((1, 0), (1, 1), (8, -11), (-8, -11), (-6, 0), (4, 0), 0, 1, "shouting"),
        Pose((1, 1), (1, 1), (7, -10), (-8, -12), (-6, 0), (4, 0), -14, 2, "shouting"),
        Pose((0, 0), (0, 0), (8, -10), (-7, -9), (-4, 0), (4, 0), 45, 3, "angry"),
        Pose((-2, 0), (-1, 0), (-12, -15), (7, -12), (-4, 0), (4, -2), SHOULDERED, 0, "angry"),
    ),
    "stand": (Pose((0, 0), (0, 0), (-7, -8), (7, -8), (-3, 0), (3, 0), SHOULDERED, 0),),
    "cheer": (Pose((0, 0), (0, 0), (-11, -16), (11, -16), (-4, 0), (4, 0), SHOULDERED, 1),),
}
