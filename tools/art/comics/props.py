"""The things that the gags need."""

import random

from figures.hero.sprite import Sprite
from interface import goods
from interface.widgets import star
from motifs import BIG_HEART, COIN_TURN, KEY, blaze, curve, disc, flame, polar, ring
from palette import (BLOOD, BONE, GOLD, GREEN, ICE, INK, ORANGE, PINK, PURPLE, RED, STEEL, STONE,
                     WHITE, WOOD, Material)
from pixel import Canvas, Shape, line, oval, poly, rect
from scenery.stage import arch
from swatch import dab, put, sprite

_CLOUD = Material(STEEL.mid, STEEL.light, WHITE)
_PAPER = Material(BONE.mid, BONE.light, WHITE)


def sweat() -> Canvas:
    """A bead of embarrassment."""
    return sprite("..j..\n..I..\n.jII.\njWIII\njIIIi\n.Iii.")


def vein() -> Canvas:
    """The mark of a temper about to go."""
    corner = line((2, 7), (2, 4), (4, 2), (7, 2), width=2)
    half = corner.symmetric(-0.5)
    return Sprite().fill(half | Shape((x, -1 - y) for x, y in half), RED.mid).outline(WHITE)


def heart() -> Canvas:
    """A token of love, or of the whip."""
    return sprite(BIG_HEART)


def impact() -> Canvas:
    """The star where a blow lands."""
    art = Sprite().fill(star(0, 0, 17, 8, 9), ORANGE.mid).fill(star(0, 0, 13, 6, 9), GOLD.mid)
    return art.fill(star(0, 0, 8, 4, 9), WHITE).outline()


def puff() -> Canvas:
    """A cloud of dust or of magic."""
    art = Sprite()
    for x, y, radius in ((0, -6, 8), (-10, -1, 6), (10, -1, 7), (-3, 4, 6), (6, 5, 5), (-19, 5, 2)):
        art.paint(disc(x, y, radius), _CLOUD, shadow=2, outline=STEEL.dark)
    return art


def lightning(length: int) -> Canvas:
    """A level bolt with a fork or two."""
    dice = random.Random(length)
    stops = [(x, (-1) ** index * dice.randint(2, 6)) for index, x in enumerate(range(0, length, 7))]
    art = Sprite().fill(line(*stops, width=4), GOLD.mid)
    for x, y in stops[2::3]:
        art.fill(line((x, y), (x + 2, y * 2), (x + 6, y * 1.6), (x + 9, y * 2.6), width=2), ICE.mid)
    return art.fill(line(*stops, width=2), WHITE).outline()


def breath(length: int) -> Canvas:
    """A jet of fire that widens to the right."""
    dice = random.Random(length)
    jet = Shape()
    for x in range(0, length, 2):
        jet |= disc(x, dice.uniform(-0.13, 0.13) * x, 1 + x * dice.uniform(0.1, 0.24))
    art = Sprite()
    blaze(art, jet, (RED.mid, ORANGE.mid, GOLD.mid, GOLD.light, WHITE), band=2)
    return art.outline()


def bonfire(half_width: int, height: int) -> Canvas:
    """A wall of flame, for fighting spirit."""
    dice = random.Random(height)
    fire = Shape()
    for x in range(-half_width, half_width + 1, 7):
        top = height * (1 - 0.5 * abs(x) / half_width) * dice.uniform(0.7, 1)
        fire |= poly((x - 9, 0), (x - 8, -top * 0.5), (x - 1, -top * 0.8), (x + 2, -top),
                     (x + 4, -top * 0.7), (x + 9, -top * 0.4), (x + 8, 0))
    art = Sprite()
    blaze(art, fire, band=3)
    return art


def lash() -> Canvas:
    """The whip of love in mid crack; the handle is on the left."""
    art = Sprite().paint(curve((0, 0), (8, -34), (44, -26), (26, -12), width=2)
                         | curve((26, -12), (12, -8), (20, -36), (54, -6), width=2), RED)
    return put(art, 51, -9, BIG_HEART)


def egg(cracked: bool = False) -> Canvas:
    """An egg with a warning on it that nobody reads."""
    art = Sprite().paint(oval(0, 6, 21, 27) | oval(3, 0, 18, 22), _PAPER, shadow=3, light=2)
    dab(art, 7, 11, "...GGg\n..GGg.\n.GGg..\nGGGGGg\n..GGg.\n.GGg..\n.Gg...\nGg....")
    if cracked:
        art.fill(line((2, 8), (6, 10), (8, 5), (12, 9), (15, 5), (19, 9)) | line((8, 5), (9, 1)),
                 INK)
    return art


def empty_plate() -> Canvas:
    """The scene of the crime, with the victim's outline dotted in."""
    art = Sprite().paint(oval(0, 20, 43, 30), _CLOUD, shadow=2)
    art.fill(ring(6, 22, 37, 28), STEEL.mid).fill(oval(15, 24, 25, 26), WOOD.light)
    outline = line((9, 23), (13, 5), (16, 3), (27, 3), (30, 5), (34, 23), width=2)
    return art.fill(((x, y) for x, y in outline if (y if y > 4 else x) % 5 < 3), WHITE).outline()


def spoon() -> Canvas:
    """A deadly weapon, to a pudding."""
    art = Sprite().paint(rect(4, 12, 6, 34, 1) | oval(0, 0, 10, 14), STEEL)
    return art.fill(oval(3, 3, 8, 11), STEEL.dark).fill(oval(2, 2, 6, 9), STEEL.light)


def paperwork(height: int) -> Canvas:
    """A tottering pile of quests."""
    dice = random.Random(height)
    art = Sprite()
    for y in range(0, -height, -3):
        x = dice.randint(-2, 2)
        art.paint(rect(x, y, x + 15, y + 2), _PAPER, outline=None)
        art.fill(rect(x + 1, y + 2, x + 15, y + 2), BONE.dark)
    return art.outline()


def placard(width: int, height: int, material: Material = _PAPER) -> Canvas:
    """A blank notice with a nail in each corner."""
    art = Sprite().paint(rect(0, 0, width, height), material)
    return art.fill(((x, y) for x in (1, width - 1) for y in (1, height - 1)), STONE.dark)


def coin_heap(half_width: int, height: int) -> Canvas:
    """A mound of loose change."""
    dice = random.Random(half_width)
    art = Sprite().paint(poly((-half_width, 4), (0, 2 - height), (half_width, 4)), GOLD)
    for y in range(-height, 1, 3):
        reach = half_width * (y + height) // height
        for x in range(-reach, reach + 1, 5):
            art.stamp(sprite(COIN_TURN[0], outlined=False), x - 3 + dice.randint(-1, 1),
                      y - dice.randint(1, 2))
    return art.outline()


def shower(thing: Canvas, width: int, height: int, count: int) -> Canvas:
    """So many of a thing, flung over an area."""
    dice = random.Random(count)
    art = Sprite()
    for index in range(count):
        art.stamp(thing, index * width // count, round(index * 0.618 % 1 * height)
                  + dice.randint(-2, 2))
    return art


def coins(width: int, height: int, count: int) -> Canvas:
    return shower(goods.small_coin(), width, height, count)


def keys(width: int, height: int, count: int) -> Canvas:
    return shower(sprite(KEY), width, height, count)


def wheel() -> Canvas:
    """A hamster's wheel that strikes coins."""
    art = Sprite().paint(line((-14, 25), (0, 0), (14, 25), width=3) | rect(-18, 24, 18, 26), WOOD)
    for spoke in range(10):
        art.fill(line((0, 0), polar(0, 0, 20, spoke / 10)), STEEL.dark)
    art.paint(ring(-22, -22, 22, 22, 3), ICE).paint(disc(0, 0, 2), GOLD)
    for start in (0.55, 0.8, 0.05):
        art.fill(line(*(polar(0, 0, 26, start + step / 60) for step in range(8))), WHITE)
    return art


def cage() -> Canvas:
    """Bars to put in front of a captive."""
    art = Sprite()
    for x in (0, 9, 27, 36):
        art.paint(rect(x, 0, x + 1, 38), STEEL)
    art.paint(oval(-2, -9, 39, 7) & rect(-2, -9, 39, 0), GOLD).paint(rect(-2, 38, 39, 40), GOLD)
    return art.paint(ring(15, -15, 22, -9), GOLD)


def door(ajar: bool = False) -> Canvas:
    """The door at the top of the tower; ajar, it lets out a glow that should worry him."""
    art = Sprite().paint(arch(-5, -5, 40, 48), STONE, shadow=2)
    for turn in range(11):
        art.fill(line(polar(17.5, 18, 18, 0.5 + turn / 20), polar(17.5, 18, 22, 0.5 + turn / 20)),
                 STONE.dark)
    leaves = arch(0, 0, 35, 48)
    art.paint(leaves, WOOD).fill(((x, y) for x, y in leaves if x % 6 == 5), WOOD.dark)
    for y in (18, 40):
        art.paint(rect(0, y, 35, y + 1), STEEL)
    for x in (9, 22):
        art.paint(ring(x, 27, x + 4, 32), GOLD)
    if ajar:
        blaze(art, rect(14, 1, 21, 48))
    return art


def exit_sign() -> Canvas:
    """Green, like every honest exit sign."""
    return placard(30, 13, GREEN)


def hell_gate() -> Canvas:
    """The same doorway with its disguise off: a horned head that has the stairs for a tongue."""
    rock = Material(BLOOD.mid, RED.dark, RED.mid)
    art = Sprite()
    for side in (-1, 1):
        art.paint(poly((26 * side, 14), (44 * side, 10), (53 * side, -2), (52 * side, -18),
                       (45 * side, -4), (36 * side, 0), (20 * side, 2)), BONE, shadow=2)
        art.paint(poly((38 * side, 22), (54 * side, 17), (48 * side, 34), (39 * side, 40)), rock)
    head = arch(-41, -4, 41, 90) | poly((-41, 50), (-49, 90), (49, 90), (41, 50))
    art.paint(head, rock, shadow=3, light=2)
    art.fill(((x, y) for x, y in head & head.moved(2, 2) & head.moved(-3, 0)
              if y % 8 == 0 or (x + y // 8 * 7) % 14 == 0), BLOOD.light)
    mouth = arch(-27, 36, 27, 90) | rect(-27, 42, 27, 90, 4)
    art.fill(mouth.rim(), INK).fill(mouth, BLOOD.dark)
    blaze(art, flame(0, 90, 26, 48, random.Random(4)) & mouth, band=3)
    for step in range(6):
        half, y = 8 + 2 * step, 73 + 3 * step
        art.paint(rect(-half, y, half, y + 2), PINK, outline=BLOOD.mid)
    for x, length in ((-23, 17), (-14, 8), (-5, 7), (5, 7), (14, 8), (23, 17)):
        top = 36 + abs(x) // 5
        art.paint(poly((x - 4, top), (x + 4, top), (x, top + length)), _PAPER)
    for side in (-1, 1):
        eye = poly((8 * side, 25), (31 * side, 15), (29 * side, 25), (20 * side, 28))
        art.paint(eye, GOLD).fill(rect(20 * side - 1, 19, 20 * side, 27) & eye, INK)
        art.paint(line((5 * side, 23), (33 * side, 11), width=4), PURPLE._replace(mid=PURPLE.dark))
        art.fill(disc(4 * side, 31, 1), INK)
    return art


def bath() -> Canvas:
    """A cauldron on the boil, to put in front of a bather."""
    art = Sprite().paint(oval(-24, -16, 24, 14) & rect(-24, 0, 24, 14), STONE, shadow=3, light=2)
    art.paint(rect(-26, -2, 26, 0, 1), STEEL)
    for x in (-18, 15):
        art.paint(rect(x, 11, x + 3, 17), STONE)
    for x, height in ((-8, 8), (8, 9), (0, 12)):
        blaze(art, flame(x, 17, 4, height, random.Random(x)))
    for x in (-23, 27):
        art.fill(curve((x, -5), (x - 5, -10), (x + 4, -14), (x - 1, -20)), STEEL.light)
    return art
