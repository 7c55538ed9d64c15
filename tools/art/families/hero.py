"""The hero's five costume layers, his weapons and his shadows. All share their bottom centre."""

from figures import hero
from figures.hero import weapons
from figures.hero.poses import POSES
from figures.hero.sprite import Sprite
from palette import INK
from pixel import Canvas, oval

BODY_SIZE = (35, 55)
# He stands a little right of centre, which puts the shouldered weapon where its row icon wants it.
STANCE_X = 3


def _frames():
    for motion in ("walk", "attack"):
        for index, pose in enumerate(POSES[motion]):
            yield f"{motion}_{index + 1}", pose


def _anchored(sprite: Sprite, size: tuple[int, int] | None = None):
    """By default the canvas is as small as keeps the sprite in its vertical middle."""
    left, top, right, bottom = sprite.bounds()
    half = max(abs(left + STANCE_X), abs(right + STANCE_X))
    width, height = size or (2 * half + 1, -top - min(bottom + 1, 0))
    return Canvas(width, height).stamp(sprite, width // 2 + STANCE_X, height).image()


def _shadow(width: int, left: int, opacity: int):
    return Canvas(width, 3).fill(oval(left, 0, width - 1, 2), (*INK, opacity)).image()


def pictures():
    for number in range(1, hero.OUTFIT_COUNT + 1):
        for name in hero.Outfit._fields:
            for frame, pose in _frames():
                size = BODY_SIZE if name == "body" else None
                yield (f"Assets/hero/new/{name}_{number:02}_{frame}.png",
                       _anchored(hero.layer(name, number, pose), size))
    for number in range(1, len(weapons.WEAPONS) + 1):
        for frame, pose in _frames():
            picture = Sprite()
            if frame in ("attack_1", "attack_2"):
                picture = weapons.smear(number, pose, fading=frame == "attack_2")
            picture.stamp(weapons.held(number, pose))
            yield f"Assets/hero/weapon_{number:02}_{frame}.png", _anchored(picture)
    yield "Assets/hero/shadow.png", _shadow(27, 2 * STANCE_X, 110)
    yield "Assets/hero/shadow2.png", _shadow(17, 0, 50)
