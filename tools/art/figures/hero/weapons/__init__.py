"""The 53 weapons in the hero's fist, and the smear that they leave."""

import math

from figures.hero.poses import Pose
from figures.hero.sprite import Sprite
from figures.hero.weapons import enchanted, legendary, mundane, oddities
from figures.hero.weapons.forge import Forge
from palette import INK, WHITE
from pixel import Shape, rect

WEAPONS = mundane.WEAPONS + enchanted.WEAPONS + legendary.WEAPONS + oddities.WEAPONS


def _forged(number: int, pose: Pose) -> Forge:
    forge = Forge(pose.weapon_angle, pose.flutter)
    WEAPONS[number - 1](forge)
    return forge


def held(number: int, pose: Pose, with_light: bool = True) -> Sprite:
    """The weapon lies over every other layer, so the fist is left to show around its grip.
    `with_light` adds its translucent halo."""
    weapon = _forged(number, pose).finished(with_light)
    fist = rect(-1, -1, 2, 2)
    if pose.near_hand[0] > 0:
        weapon.erase(fist)
    else:
        weapon.erase([point for point in fist if weapon.pixels.get(point) == INK])
    return Sprite().stamp(weapon, *pose.near_hand)


def smear(number: int, pose: Pose, fading: bool) -> Sprite:
    """The crescent that the tip has just cut, from above his head down to the blade."""
    forge = _forged(number, pose)
    reach = max(math.hypot(*point) for point in forge.solid.pixels) + 1
    sweep, thickness = (60, 3) if fading else (105, 9)
    sprite = Sprite()
    for x, y in Shape(rect(-30, -30, 30, 30)):
        behind = (math.degrees(math.atan2(-y, x)) - pose.weapon_angle) / sweep
        if not 0 <= behind < 1:
            continue
        depth = (reach + 3 * behind - math.hypot(x, y)) / (thickness * (1 - behind) + 0.5)
        if 0 <= depth < 1:
            colour = WHITE if depth < 0.35 else forge.trail.light if depth < 0.7 else forge.trail.mid
            sprite.fill([(x, y)], (*colour, 130 if fading or depth >= 0.7 else 235))
    return Sprite().stamp(sprite, *pose.near_hand)
