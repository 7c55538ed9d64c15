"""The twelve cape costumes, drawn whole; the figure cuts away what his body would hide."""

import math
from typing import NamedTuple

from figures.hero.heads import BLACK_CLOTH
from figures.hero.sprite import Sprite
from palette import (BLOOD, BLUE, BONE, GOLD, GREEN, INK, NIGHT, ORANGE, PINK, PURPLE, RED, STEEL,
                     TEAL, WHITE, WOOD, Material)
from pixel import Point, Shape, line, oval, poly, rect


class Drape(NamedTuple):
    """How a cloak falls at one moment."""

    cloth: Shape
    hem: Shape
    folds: Shape
    middle: Point  # where an emblem goes
    flutter: int


def streaming(flutter: int) -> Drape:
    """A cloak blown out behind him, with a wave running along it."""
    def wave(x: int) -> int:
        return round(math.sin(x / 2.6 + flutter * math.pi / 2) * min(1.3, -x / 11))

    def waved(shape: Shape) -> Shape:
        return Shape((x, y + wave(x)) for x, y in shape)

    reach = -19 - flutter % 2
    cloth = poly((0, -16), (-7, -16), (-13, -14), (reach, -12), (reach + 1, -8), (-15, -5),
                 (-7, -4), (0, -6))
    hem = cloth - (cloth.moved(2, 0) & cloth.moved(0, -2))
    hem = Shape((x, y) for x, y in hem if y > -7 or x < reach + 4)
    folds = line((-7, -13), (-16, -10)) | line((-7, -10), (-12, -6))
    return Drape(waved(cloth), waved(hem), waved(folds), (-12, -10 + wave(-12)), flutter)


def hanging() -> Drape:
    """A cloak hung up, seen from behind."""
    cloth = poly((-4, -19), (4, -19), (6, -16), (10, -3), (5, -1), (-5, -1), (-10, -3), (-6, -16))
    folds = line((-3, -15), (-6, -3)) | line((3, -15), (6, -3)) | line((0, -7), (0, -2))
    hem = Shape((x, y) for x, y in cloth - cloth.moved(0, -2))
    return Drape(cloth, hem, folds, (0, -10), 0)


def _cloak(drape: Drape, material: Material) -> Sprite:
    return Sprite().paint(drape.cloth, material).fill(drape.folds & drape.cloth, material.dark)


def rag(drape: Drape) -> Sprite:
    """Sacking with a torn edge, a hole and a patch."""
    x, y = drape.middle
    torn = Shape((hx, hy) for hx, hy in drape.hem if hx % 4 < 2)
    sacking = Material(WOOD.mid, WOOD.light, BONE.dark)
    sprite = _cloak(drape._replace(cloth=drape.cloth - torn), sacking)
    return sprite.mark(x - 1, y - 1, "3#33\n222#\n#221\n11#1", TEAL).mark(x - 4, y + 1, "#")


def travellers_cloak(drape: Drape) -> Sprite:
    """Green wool with a stitched border."""
    sprite = _cloak(drape, GREEN).fill(drape.hem, WOOD.light)
    return sprite.fill(((x, y) for x, y in drape.hem if (x + y) % 3 == 0), BONE.light)


def red_scarf(drape: Drape) -> Sprite:
    """Two long ends that never stop flying."""
    sprite = Sprite()
    for length, slope, lag in ((15, 0.6, 2), (19, 0.2, 0)):
        path = [(-4 - step, -14 + step * slope
                 + math.sin(step / 2.4 - (drape.flutter + lag) * math.pi / 2) * min(1.4, step / 6))
                for step in range(length)]
        sprite.paint(line(*path, width=3), RED)
    return sprite.paint(oval(-7, -17, -3, -12), RED)


def bundle(drape: Drape) -> Sprite:
    """A burglar's arabesque wrapping cloth, so full that the coins show."""
    y = -18 + (0, 1, 0, -1)[drape.flutter]
    return Sprite().put(-17, y - 2, ".ZY.ZY\nZYyZYy").put(-20, y, """
        .....333333.....32
        ...333ww222w2..321
        ..322w22w22w22221.
        .32w22w2w222ww221.
        .3w222ww22w2222232
        32w2w22222w22w21.1
        322ww22www22w2w1..
        22222w2222w22w21..
        2ww22w2ww2w22211..
        122w2w22w2222w11..
        .12w22ww222ww11...
        ..11222222w111....
        ....11111111......
    """, GREEN)


def holy_mantle(drape: Drape) -> Sprite:
    """White, bordered in blue, with a gold cross."""
    x, y = drape.middle
    sprite = _cloak(drape, Material(STEEL.mid, STEEL.light, WHITE)).fill(drape.hem, BLUE.mid)
    return sprite.mark(x - 2, y - 2, "..Y..\n.yYy.\nYYZYY\n.yYy.\n..Y..\n..y..")


def futon(drape: Drape) -> Sprite:
    """A flowered quilt in its white cover. He refuses to get out of it."""
    quilt = drape.cloth | drape.cloth.moved(0, 1)
    sprite = Sprite().paint(quilt, PINK, shadow=2)
    x, y = drape.middle
    flowers = Sprite()
    for dx, dy in ((-5, -1), (0, 1), (4, -2), (-1, -5), (5, 4), (-5, 5)):
        flowers.mark(x + dx - 1, y + dy - 1, ".w.\nwYw\n.w.")
    sprite.stamp(flowers.erase(flowers.shape() - quilt))
    return sprite.fill(drape.hem.moved(0, 1), BONE.light).fill(quilt - drape.cloth, BONE.dark)


def lotus_leaf(drape: Drape) -> Sprite:
    """A round veined leaf with a notch, a dewdrop and a flower."""
    x, y = -12, -11 + (0, 1, 0, -1)[drape.flutter]
    leaf = oval(x - 9, y - 7, x + 9, y + 7) - poly((x - 4, y + 2), (x - 11, y + 4), (x - 8, y + 8))
    sprite = Sprite().paint(leaf, TEAL._replace(dark=TEAL.mid, mid=GREEN.mid, light=GREEN.light))
    for dx, dy in ((-7, -1), (-4, -5), (2, -6), (7, -2), (6, 4), (0, 6)):
        sprite.fill(line((x, y), (x + dx, y + dy)), GREEN.dark)
    sprite.mark(x - 3, y + 2, "wb\nbb").mark(x, y, "Z")
    return sprite.put(x - 8, y - 8, "3.3.3\n23w32\n.121.", PINK)


def phoenix_wing(drape: Drape) -> Sprite:
    """Long feathers that burn from gold to red at their tips."""
    beat = (0, 2, 3, 1)[drape.flutter]
    root = (-5, -13)
    sprite = Sprite()
    for tip in ((-13, -4), (-19, -6), (-22, -11), (-23, -17), (-21, -23)):
        end = (tip[0], min(tip[1] + beat, -4))
        feather = line(root, ((root[0] + end[0]) / 2, (root[1] + end[1]) / 2 + 1), end, width=3)
        sprite.fill(feather.rim() - sprite.shape(), INK).paint(feather, RED, outline=None)
        sprite.fill(feather & oval(-19, -24 + beat, 6, -5), ORANGE.mid)
        sprite.fill((feather - feather.moved(0, 1)) & oval(-19, -24 + beat, 6, -5), GOLD.mid)
    return sprite.paint(oval(-12, -17, -3, -10), GOLD, outline=ORANGE.light).tint(
        rect(-2, -20, 0, -5), INK)


def jolly_roger(drape: Drape) -> Sprite:
    """The ship's flag, borrowed."""
    x, y = drape.middle
    sprite = _cloak(drape, BLACK_CLOTH).fill(drape.hem - drape.cloth.moved(0, -1), RED.mid)
    return sprite.mark(x - 3, y - 2, """
        ..www..
        .wwwww.
        .w#w#w.
        w.www.w
        .ww.ww.
        w.....w
    """)


def starry_mantle(drape: Drape) -> Sprite:
    """A night sky whose stars twinkle around a crescent."""
    x, y = drape.middle
    sprite = _cloak(drape, Material(NIGHT.mid, BLUE.dark, BLUE.mid)).fill(drape.hem, PURPLE.light)
    stars = ((sx, sy) for sx, sy in drape.cloth - drape.hem
             if (3 * sx + 7 * (sy - y) + drape.flutter // 2) % 13 == 0)
    return sprite.fill(stars, WHITE).mark(x - 2, y - 2, ".ZY.\nZY..\nZY..\nYYY.\n.yYY")


def demon_wing(drape: Drape) -> Sprite:
    """A bat's wing with a claw on its knuckle."""
    beat = (0, 2, 3, 1)[drape.flutter]
    knuckle = (-15, -22 + beat)
    tips = ((-24, -13 + beat), (-18, -7 + beat // 2), (-11, -5))
    skin = poly((-4, -14), knuckle, (-21, -19 + beat), tips[0], (-19, -13 + beat), tips[1],
                (-14, -10), tips[2], (-8, -9), (-4, -9))
    sprite = Sprite().paint(skin, Material(BLOOD.light, RED.dark, RED.mid))
    for tip in tips[1:]:
        sprite.fill(line(knuckle, tip), PURPLE.dark)
    arm = line((-4, -13), knuckle, (-21, -19 + beat), tips[0], width=2)
    sprite.fill(arm.rim() - skin, INK).paint(arm, PURPLE, shadow=0, outline=None)
    return sprite.put(knuckle[0] - 1, knuckle[1] - 3, ".3\n32", BONE)


def royal_mantle(drape: Drape) -> Sprite:
    """Red velvet with an ermine border and a crown."""
    x, y = drape.middle
    sprite = _cloak(drape, RED).fill(drape.hem, WHITE)
    sprite.fill(((hx, hy) for hx, hy in drape.hem if (hx + 2 * hy) % 5 == 0), NIGHT.light)
    return sprite.mark(x - 2, y - 1, "Z.Z.Y\nZYYYY\nYYYyy")


CAPES = (rag, travellers_cloak, red_scarf, bundle, holy_mantle, futon, lotus_leaf, phoenix_wing,
         jolly_roger, starry_mantle, demon_wing, royal_mantle)

# What each cloak is fastened with at the throat.
COLLARS = {rag: WOOD, travellers_cloak: GREEN, red_scarf: RED, bundle: GREEN, holy_mantle: BLUE,
           futon: BONE, jolly_roger: BLACK_CLOTH, starry_mantle: BLUE, royal_mantle: BONE}
CLOAKS = set(COLLARS) - {red_scarf, bundle}


def collar(number: int) -> Sprite:
    material = COLLARS.get(CAPES[number - 1])
    if not material:
        return Sprite()
    return Sprite().mark(-6, -16, "#33.........\n#3223333322#\n.#112221Y1#.\n..###...#...", material)


def on_its_own(number: int) -> Sprite:
    """The cape as the costume room shows it."""
    cape = CAPES[number - 1]
    sprite = cape(hanging())
    if cape in CLOAKS:
        sprite.put(-5, -21, "33.......32\n33333333221\n.1122Y2211.", COLLARS[cape])
    if cape is red_scarf:
        sprite.paint(oval(-10, -21, -1, -14) - oval(-8, -19, -3, -18), RED)
    return sprite
