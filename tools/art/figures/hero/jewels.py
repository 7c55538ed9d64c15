"""The five jewels, which have an icon but are not seen on the hero."""

from figures.hero.sprite import Sprite
from palette import GOLD, GREEN, ICE, PURPLE, RED, STEEL, STONE, WHITE, Material
from pixel import Point, line, poly


def _cut(material: Material, girdle: tuple[Point, ...], table: tuple[Point, ...]) -> Sprite:
    """A faceted stone. Both outlines run clockwise from the upper left, corner for corner."""
    sprite = Sprite().paint(poly(*girdle), material)
    for index in range(len(girdle)):
        (x0, y0), (x1, y1) = girdle[index - 1], girdle[index]
        faces_light = (x1 - x0) - (y1 - y0) > 0
        facet = poly((x0, y0), (x1, y1), table[index], table[index - 1])
        sprite.fill(facet, material.light if faces_light else material.dark)
    for outer, inner in zip(girdle, table):
        sprite.fill(line(outer, inner), material.mid)
    return sprite.fill(poly(*table), material.mid).fill(line(girdle[0], table[0]), WHITE)


def pebble() -> Sprite:
    """Just a pebble, with a little moss."""
    return Sprite().put(0, 0, """
        .....333333.....
        ...3333332222...
        ..33w3222222221.
        .333222212222221
        3332222221222221
        3222222222122211
        2221222222222111
        .65222222221111.
        .554511111111...
    """, Material(STONE.mid, STONE.light, STEEL.mid), GREEN)


def ruby() -> Sprite:
    """The ruby of rage."""
    sprite = _cut(RED, ((4, 0), (15, 0), (19, 6), (10, 18), (9, 18), (0, 6)),
                  ((6, 3), (13, 3), (16, 6), (10, 14), (9, 14), (3, 6)))
    sprite.mark(5, 4, """
        ##......##
        .###..###.
        .ww#..#ww.
        ..........
        ...####...
        ..#wwww#..
        ...####...
    """)
    return sprite.mark(16, -3, ".Y.Y.\nYY.YY\n.....\nYY.YY\n.Y.Y.")


def emerald() -> Sprite:
    """The emerald of the gale, outrunning its own wind."""
    sprite = _cut(GREEN, ((11, 0), (17, 0), (20, 3), (18, 15), (14, 18), (8, 18), (5, 15), (7, 3)),
                  ((12, 3), (15, 3), (17, 5), (15, 13), (13, 15), (10, 15), (8, 13), (10, 5)))
    sprite.mark(11, 5, "..ww\n.ww.\nwwww\n.ww.\n.w..\nw...")
    for left, right, y in ((0, 4, 4), (-2, 3, 9), (0, 2, 14)):
        sprite.fill(line((left, y), (right, y)), ICE.light)
    return sprite


def topaz() -> Sprite:
    """The topaz of greed, licking its lips."""
    sprite = _cut(GOLD, ((5, 0), (13, 0), (18, 5), (18, 13), (13, 18), (5, 18), (0, 13), (0, 5)),
                  ((6, 3), (12, 3), (15, 6), (15, 12), (12, 15), (6, 15), (3, 12), (3, 6)))
    return sprite.mark(4, 4, """
        H.H.....H.H
        .H.......H.
        HHH.....HHH
        .H.......H.
        ...........
        .#.......#.
        ..#######..
        ...#rXX#...
        ....#XR#...
    """)


def amethyst() -> Sprite:
    """The amethyst that watches too much television, and has grown aerials."""
    sprite = Sprite().paint(line((5, -4), (9, 0), (14, -4)), STEEL)
    girdle = ((3, 1), (16, 1), (19, 4), (19, 13), (16, 16), (3, 16), (0, 13), (0, 4))
    table = ((4, 4), (15, 4), (16, 5), (16, 12), (15, 13), (4, 13), (3, 12), (3, 5))
    sprite.stamp(_cut(PURPLE, girdle, table))
    return sprite.put(5, 5, """
        3322222222
        322w222222
        222www2222
        222wwww222
        222www2221
        222w222211
        1111111111
    """, ICE)


JEWELS = (pebble, ruby, emerald, topaz, amethyst)
