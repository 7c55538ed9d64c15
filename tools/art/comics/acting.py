"""Faces and states that Rokuzane and his pets need only in the comics."""

from families import guide
from figures import hero
from figures.hero.sprite import Sprite
from figures.pets import dragon, puriring
from motifs import curve, disc
from palette import (BLUE, BONE, EARTH, GOLD, ICE, INK, RED, SKIN, STEEL, STONE, WHITE, WOOD,
                     Material)
from pixel import Canvas, line, oval, poly, rect
from swatch import dab, mix, put

_BULGING_EYE = """
    ...#####...
    .##wwwww##.
    .#wwwwwww#.
    #wwwwwwwww#
    #wwww##www#
    #wwww##www#
    #wwwwwwwww#
    .#wwwwwww#.
    .##wwwww##.
    ...#####...
"""
_FLAT_EYE = """
    ...........
    ...........
    ###########
    .wwww###ww.
    .wwww###ww.
    ..sssssss..
    ...sssss...
"""
_BURNING_EYE = """
    ###########
    #wwwwRYRww#
    #wwwRYZRww#
    #wwwRZwYRw#
    .#wwRYYYR#.
    ..#######..
"""
_STREAMING_EYE = """
    ...........
    ..#######..
    ###########
    #bwwbbbwwb#
    .bbbbbbbbb.
"""
_RAISED_BROWS = (((22, 32), (26, 30), (31, 30)), ((41, 30), (46, 30), (50, 32)))
_KNITTED_BROWS = (((22, 30), (33, 35)), ((40, 35), (50, 30)))
_SORRY_BROWS = (((22, 34), (31, 31)), ((42, 31), (50, 34)))
_LEVEL_BROWS = (((22, 33), (32, 33)), ((41, 33), (50, 33)))
_SWEAT = "..w..\n..b..\n.wbb.\nwwbbb\nwbbbb\n.bbb."


def aghast() -> Sprite:
    """Eyes out, jaw on his collar, blue to the brow."""
    bust = guide.portrait((65, 70), (_BULGING_EYE, _BULGING_EYE), _RAISED_BROWS)
    for point in rect(12, 22, 53, 40):
        if bust.pixels.get(point) in SKIN and (point[1] < 34 or point[0] % 2):
            bust.pixels[point] = mix(bust.pixels[point], BLUE.light, 0.6)
    bust.paint(rect(25, 60, 47, 71, 4), Material(WOOD.light, BONE.dark, BONE.dark))
    guide.open_mouth(bust, rect(28, 52, 44, 68, 3))
    return bust.put(58, 63, guide.PALM).put(57, 30, _SWEAT).put(62, 42, _SWEAT)


def unimpressed() -> Sprite:
    """The look of a man who has just been told how things are."""
    bust = guide.portrait((60, 104), (_FLAT_EYE, _FLAT_EYE), _LEVEL_BROWS)
    bust.fill(line((30, 56), (32, 55), (42, 55)), INK).fill(line((34, 58), (39, 58)), WOOD.mid)
    return bust.put(14, 28, _SWEAT)


def furious() -> Sprite:
    """A roar and a fist."""
    bust = guide.portrait((65, 66), (_BURNING_EYE, _BURNING_EYE), _KNITTED_BROWS)
    mouth = poly((26, 52), (47, 51), (45, 59), (41, 62), (31, 62), (27, 59))
    guide.open_mouth(bust, mouth)
    return bust.put(60, 56, guide.FIST)


def weeping() -> Sprite:
    """Two waterfalls."""
    bust = guide.portrait((65, 66), (_STREAMING_EYE, _STREAMING_EYE), _SORRY_BROWS)
    guide.open_mouth(bust, poly((31, 53), (42, 53), (44, 60), (37, 59), (29, 60)))
    for x in (24, 47):
        stream = curve((x + 1, 41), (x - 2, 48), (x + 2, 56), (x - 1, 66), width=4)
        bust.paint(stream, ICE, outline=None)
    return bust.put(60, 56, guide.FIST)


def singed() -> Sprite:
    """Soot, and hair that has found its own way."""
    bust = unimpressed()
    for point, colour in bust.pixels.items():
        if colour not in (WHITE, INK):
            bust.pixels[point] = mix(colour, EARTH.dark, 0.5)
    frizz = oval(2, 0, 56, 26)
    for x, y in ((4, 32), (2, 21), (5, 9), (14, 1), (26, -2), (38, -1), (49, 4), (56, 13), (54, 22),
                 (42, 22), (30, 21), (18, 23), (11, 29)):
        frizz |= disc(x, y, 7)
    bust.paint(frizz, EARTH, shadow=2, light=2)
    for x, y in ((6, 14), (15, 5), (28, 2), (40, 6), (48, 15), (22, 14), (34, 16), (10, 24)):
        bust.mark(x, y, ".HHH.\nH...H\nH.H.H\n..HH.")
    return bust.paint(disc(50, 56, 2) | disc(56, 53, 3) | disc(61, 50, 4), STEEL)


def one_strong_finger() -> Sprite:
    """All that the ring has trained, flexing its biceps."""
    bust = guide.portrait((65, 72), (_FLAT_EYE, _FLAT_EYE), _SORRY_BROWS)
    bust.fill(line((30, 56), (33, 55), (36, 56), (39, 55), (42, 56)), INK).put(14, 28, _SWEAT)
    bust.paint(line((66, 58), (74, 50), (100, 50), width=12) | oval(72, 34, 93, 52)
               | line((101, 48), (103, 34), width=14) | line((103, 32), (96, 19), width=11),
               SKIN, shadow=3, light=2)
    bust.paint(oval(88, 13, 97, 21), Material(SKIN.mid, SKIN.light, WHITE), outline=SKIN.dark)
    bust.fill(curve((75, 48), (82, 53), (92, 50), (95, 42)) | line((100, 29), (106, 27))
              | line((84, 38), (86, 42), (84, 45)) | line((86, 42), (89, 43)), SKIN.dark)
    bust.fill(oval(76, 38, 79, 40), WHITE).put(60, 62, guide.FIST)
    bust.paint(line((61, 56), (70, 62), width=3), GOLD)
    return bust.paint(disc(62, 55, 3), RED)


def x_rayed() -> Canvas:
    """Rokuzane lit from within by a few thousand volts."""
    art = Canvas(81, 55).fill(hero.standing(motion="cheer").shape(), INK)
    return dab(art, 29, 26, """
        .......WWWWWWWWW.......
        .....WWWWWWWWWWWWW.....
        ....WWWWWWWWWWWWWWW....
        ....WWWW...WWW...WW....
        ....WWW.....W.....W....
        ....WWW..G..W..G..W....
        ....WWWW...WWW...WW....
        .....WWWWWWW.WWWWWW....
        .......WWWWWWWWWWW.....
        ........W.W.W.W.W......
        W.W....................
        .W......W.W.W.W.W...W.W
        .WW.....WWWWWWWW.....W.
        ..WW.......W........WW.
        ...WWW.WWWWWWWWW.WWWW..
        ...........W...........
        .......WWWWWWWWW.......
        ...........W...........
        ........WWWWWWW........
        ...........W...........
        ........WWWWWWW........
        ........WW...WW........
        .......W.......W.......
        .......W.......W.......
        .......W.......W.......
        ......WWWW....WWWW.....
    """)


def charred(figure: Canvas) -> Canvas:
    """Anyone, well done; only the whites of the eyes are spared."""
    art = Sprite()
    for point, colour in figure.pixels.items():
        art.fill([point], colour if colour in (WHITE, INK) else mix(colour, EARTH.dark, 0.68))
    return art


def _sobbing(art: Canvas, *eyes: tuple[int, int, int]) -> Canvas:
    """Adds a fountain at each eye, given as x, y and the side to which it spouts."""
    wet = Sprite().stamp(art)
    for x, y, side in eyes:
        wet.paint(curve((x, y), (x + 8 * side, y - 5), (x + 14 * side, y + 2),
                        (x + 15 * side, y + 11), width=2), ICE, outline=BLUE.dark)
        put(wet, x + 15 * side, y + 15, "jI\nIi")
    return wet


def sobbing_dragon() -> Canvas:
    """Kochujan after a taste of his own breath."""
    return _sobbing(dragon.portrait(), (19, 16, -1), (30, 15, 1))


def sobbing_pudding() -> Canvas:
    """Puririn, asked about his date."""
    return _sobbing(puriring.portrait(), (14, 27, -1), (29, 27, 1))


def silhouette(figure: Canvas) -> Canvas:
    """Someone who has not been introduced yet."""
    art = Sprite()
    for point, colour in figure.pixels.items():
        art.fill([point], mix(colour, mix(STONE.dark, INK, 0.8), 0.88))
    return art
