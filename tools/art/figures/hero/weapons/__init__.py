"""The 53 weapons in the hero's fist, and the smear that they leave."""

import math

from figures.hero.poses import SHOULDERED, Pose
from figures.hero.sprite import Sprite
from figures.hero.weapons import enchanted, legendary, mundane, oddities
from figures.hero.weapons.forge import Forge
from palette import WHITE
from pixel import rect

WEAPONS = mundane.WEAPONS + enchanted.WEAPONS + legendary.WEAPONS + oddities.WEAPONS
FIST = rect(-2, -1, 1, 2)


def _forged(number: int, pose: Pose) -> Forge:
    forge = Forge(pose.weapon_angle, pose.flutter)
    WEAPONS[number - 1](forge)
    return forge


def held(number: int, pose: Pose, with_light: bool = True) -> Sprite:
    """The weapon lies over every other layer, so the fist is cut out of it. Shouldered, it is
    also the row icon, and keeps a strip of its grip. `with_light` adds its translucent halo."""
    weapon = _forged(number, pose).finished(with_light)
    is_shouldered = pose.weapon_angle == SHOULDERED
    weapon.erase((x, y) for x, y in FIST if not (is_shouldered and x >= y))
    return Sprite().stamp(weapon, *pose.near_hand)


def smear(number: int, pose: Pose, fading: bool) -> Sprite:
    """The crescent that the tip has just cut, from above his head down to the blade."""
    forge = _forged(number, pose)
    reach = max(math.hypot(*point) for point in forge.solid.pixels) + 1
    sweep, thickness = (60, 3) if fading else (88, 10)
    bands = ((WHITE, 255), (forge.trail.light, 230), (forge.trail.mid, 140))
    sprite = Sprite()
    for x, y in rect(-30, -30, 30, 30):
        behind = (math.degrees(math.atan2(-y, x)) - pose.weapon_angle) / sweep
        if not 0 <= behind < 1:
            continue
        depth = (reach + 3 * behind - math.hypot(x, y)) / (thickness * (1 - behind) + 0.5)
        if 0 <= depth < 1:
            colour, opacity = bands[int(depth * len(bands))]
            sprite.fill([(x, y)], (*colour, 150 if fading else opacity))
    return Sprite().stamp(sprite, *pose.near_hand)
