"""The prison tower seen from outside, and the sky that it does not fit into."""

import math
import random

from figures.hero.sprite import Sprite
from motifs import disc, sparkle
from palette import BLOOD, BLUE, GOLD, ICE, INK, ORANGE, PINK, PURPLE, RED, STEEL, STONE, Colour
from pixel import Canvas, Shape, oval, poly, rect
from scenery.stage import arch
from swatch import mix

_DUSK = (mix(BLUE.dark, INK, 0.7), mix(BLUE.dark, INK, 0.25), PURPLE.dark, PURPLE.mid, PINK.dark,
         RED.light, ORANGE.light, GOLD.light)
_SUNLIT_TO_SHADED = (mix(STEEL.mid, ORANGE.light, 0.55), mix(STONE.light, PINK.mid, 0.25),
                     STONE.light, STONE.mid, STONE.mid, STONE.dark, mix(STONE.dark, INK, 0.35))


def dusk(width: int, height: int, horizon: int) -> Canvas:
    """Stars above, sunset below, in bands with dithered borders."""
    dice = random.Random(width)
    sky = Canvas(width, height)
    for x, y in rect(0, 0, width - 1, height - 1):
        place = min((y + (x + y) % 2 * 2) / horizon, 0.999) * (len(_DUSK) - 1)
        sky.pixels[x, y] = mix(_DUSK[int(place)], _DUSK[int(place) + 1], int(place % 1 * 3) / 3)
    for star in range(width // 2):
        x, y = dice.randrange(width), dice.randrange(horizon // 2)
        if star % 9:
            sky.fill([(x, y)], mix(sky.pixels[x, y], ICE.light, dice.uniform(0.3, 0.9)))
        else:
            sparkle(sky, x, y, 2, ICE.dark)
    return sky


def cloud(art: Canvas, x: int, y: int, half_width: int, colour: Colour) -> None:
    """A flat-bottomed cloud standing on y, lit along its upper edge."""
    dice = random.Random(x + y)
    shape = rect(x - half_width - 6, y - 1, x + half_width + 6, y)
    for dx in range(-half_width, half_width + 1, 6):
        shape |= disc(x + dx, y, 3 + dice.uniform(4, 9) * (1 - abs(dx) / half_width))
    shape = Shape(point for point in shape if point[1] <= y)
    art.fill(shape, colour).fill(shape - shape.moved(1, 2), mix(colour, GOLD.light, 0.45))
    art.fill(shape - shape.moved(0, -2), mix(colour, PURPLE.dark, 0.35))


def _drum(art: Canvas, x: int, top: int, bottom: int, half: int, course: int) -> None:
    """A round wall seen from below, so that its courses arch upwards."""
    wall = {}
    for dx in range(-half, half + 1):
        around = math.asin(dx / (half + 0.5))
        lift = round(math.cos(around) * half * 0.16)
        for y in range(top, bottom + 1):
            block, within = divmod(around * half / course / 2 + (y - top) // course % 2 / 2, 1)
            wear = random.Random(int(block) * 997 + (y - top) // course + top).uniform(-0.6, 0.6)
            shade = min(max((dx + half) / (2 * half + 1) * 7 + wear, 0), 6)
            colour = _SUNLIT_TO_SHADED[int(shade)]
            is_joint = (y - top) % course == course - 1 or within < 0.5 / course
            wall[x + dx, y - lift] = mix(colour, INK, 0.3) if is_joint else colour
    art.fill(Shape(wall).rim(), INK)
    art.pixels.update(wall)


def _storey(art: Canvas, x: int, foot: int, half: int, height: int, dice: random.Random) -> None:
    _drum(art, x, foot - height, foot, half, 4 if half > 16 else 3)
    for turn in (-0.95, -0.35, 0.3, 0.9):
        middle = x + round(math.sin(turn) * half)
        reach = max(1, round(math.cos(turn) * half / 9))
        sill = foot - height // 4 - round(math.cos(turn) * half * 0.16)
        window = arch(middle - reach, sill - height * 2 // 5, middle + reach, sill)
        art.fill(window.rim(), INK).fill(window, dice.choice((GOLD.mid, ORANGE.light, BLOOD.mid)))
        art.fill((point for point in window if reach > 1 and (point[0] - middle) % 3 == 1), INK)
    parapet = foot - height
    _drum(art, x, parapet - 1, parapet + max(1, half // 10), half + 3, 9)
    for dx in range(-half - 2, half + 3, max(4, half // 4)):
        y = parapet - 2 - round(math.sqrt(1 - (dx / (half + 3)) ** 2) * half * 0.16)
        art.paint(poly((x + dx - 1, y), (x + dx, y - 1 - half // 10), (x + dx + 1, y)), STEEL)


def tower(half_width: int, height: int, sway: float) -> Canvas:
    """Storey on storey, each smaller and less upright, around the middle of its foot."""
    dice = random.Random(height)
    storeys, foot, half = [], 0, float(half_width)
    while foot > -height:
        tall = max(7, round(half * 0.85))
        storeys.append((round(sway * math.sin(-foot / height * 5)), foot, round(half), tall))
        foot, half = foot - tall - 1, max(5, half * 0.89)
    art = Sprite()
    for storey in reversed(storeys):
        _storey(art, *storey, dice)
    return art


def vista() -> Canvas:
    """The whole of it, as far as anyone has seen, 84 x 150."""
    view = dusk(84, 150, 135)
    view.fill(disc(15, 52, 7) - disc(18, 50, 6), GOLD.light)
    cloud(view, 66, 44, 16, PURPLE.mid)
    view.fill(oval(-30, 130, 40, 170) | oval(40, 126, 120, 170), PURPLE.dark)
    view.stamp(tower(22, 150, 3), 42, 143)
    cloud(view, 20, 84, 20, PINK.dark)
    cloud(view, 58, 24, 18, PURPLE.mid)
    return view.fill(oval(-20, 138, 104, 170), mix(PURPLE.dark, INK, 0.6))
