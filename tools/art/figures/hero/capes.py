"""The twelve cape costumes, drawn whole; the figure cuts away what his body would hide."""

import math
from typing import NamedTuple

from figures.hero.heads import BLACK_CLOTH
from figures.hero.sprite import Sprite
from palette import (BLOOD, BLUE, BONE, GOLD, GREEN, INK, NIGHT, ORANGE, PINK, PURPLE, RED, STEEL,
                     TEAL, WHITE, WOOD, Material)
from pixel import Point, Shape, line, oval, poly, rect

FADED_RED = Material(BLOOD.light, RED.dark, ORANGE.dark)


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
    """A cloak seen from behind, as if on his shoulders in a breeze."""
    cloth = poly((-3, -18), (3, -18), (7, -16), (8, -13), (7, -7), (8, -1), (4, -3), (0, 0),
                 (-5, -2), (-9, -1), (-13, -5), (-9, -9), (-7, -16))
    folds = line((-4, -14), (-6, -8), (-9, -3)) | line((4, -14), (4, -4)) | line((-2, -6), (-4, -3))
    return Drape(cloth, cloth - cloth.moved(0, -2) - rect(-20, -20, 20, -7), folds, (0, -10), 0)


def _cloak(drape: Drape, material: Material) -> Sprite:
    return Sprite().paint(drape.cloth, material).fill(drape.folds & drape.cloth, material.dark)


def rag(drape: Drape) -> Sprite:
    """A short, faded blanket with a torn edge and a patch."""
    x, y = drape.middle
    torn = Shape((hx, hy - rise) for hx, hy in drape.hem for rise in range(1 + (hx % 4 < 2)))
    sprite = _cloak(drape._replace(cloth=drape.cloth - torn), FADED_RED)
    return sprite.mark(x, y - 1, "332\n321\n211", WOOD)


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
    sprite = Sprite().paint(leaf, TEAL)
    for dx, dy in ((-7, -1), (-4, -5), (2, -6), (7, -2), (6, 4), (0, 6)):
        sprite.fill(line((x, y), (x + dx, y + dy)), TEAL.light)
    sprite.mark(x - 3, y + 2, "wb\nbb").mark(x, y, "Z")
    return sprite.put(x - 8, y - 8, "3.3.3\n23w32\n.121.", PINK)


def phoenix_wing(drape: Drape) -> Sprite:
    """Pointed feathers that burn from gold at the shoulder to red at their tips."""
    beat = (0, 2, 3, 1)[drape.flutter]
    wing = poly((-4, -13), (-8, -19 + beat), (-14, -22 + beat), (-24, -24 + beat),
                (-21, -19 + beat), (-18, -18 + beat), (-24, -17 + beat), (-20, -13 + beat),
                (-17, -13 + beat), (-22, -10 + beat), (-17, -8), (-14, -9), (-16, -4), (-11, -6),
                (-9, -4), (-4, -9))
    sprite = Sprite().paint(wing, RED)
    sprite.fill(wing & wing.moved(4, -1), ORANGE.mid).fill(wing & wing.moved(8, -2), GOLD.mid)
    for x, y in ((-18, -18 + beat), (-17, -13 + beat), (-14, -9)):
        sprite.fill(line((x, y), (x + 4, y + (-14 - y) // 3)), RED.dark)
    return sprite.fill(wing & oval(-16, -26, 0, -12) - wing.moved(0, 1), GOLD.light)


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
             if (sx * sx + 5 * sx * (sy - y) + 3 * (sy - y) + drape.flutter // 2) % 11 == 0)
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
COLLARS = {rag: FADED_RED, travellers_cloak: GREEN, red_scarf: RED, bundle: GREEN,
           holy_mantle: BLUE, futon: BONE, jolly_roger: BLACK_CLOTH, starry_mantle: BLUE,
           royal_mantle: BONE}
CLOAKS = set(COLLARS) - {red_scarf, bundle}


def collar(number: int) -> Sprite:
    material = COLLARS.get(CAPES[number - 1])
    if not material:
        return Sprite()
    return Sprite().mark(-6, -16, """
        #33.........
        #3223333322#
        .#11222131#.
    """, material)


def on_its_own(number: int) -> Sprite:
    """The cape as the costume room shows it."""
    cape = CAPES[number - 1]
    if cape is futon:
        sprite = Sprite().paint(rect(-10, -5, 11, -2, 1), BONE)
        sprite.paint(rect(6, -9, 11, -6, 1), BLUE)
        quilt = oval(-10, -14, 6, 0) & rect(-10, -14, 6, -5)
        sprite.stamp(futon(Drape(quilt, quilt - quilt.moved(-2, 0), Shape(), (-2, -8), 0)))
        return sprite.mark(6, -19, "wwww\n..w.\n.w..\nwwww")
    sprite = cape(hanging())
    if cape in CLOAKS:
        sprite.put(-6, -21, """
            33.........32
            .33333333321.
            ..322222221..
            ...1111111...
        """, COLLARS[cape])
    if cape is red_scarf:
        sprite.paint(oval(-12, -21, -2, -14) - oval(-10, -19, -4, -18), RED)
    return sprite
