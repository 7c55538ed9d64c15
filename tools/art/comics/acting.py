"""Faces and states that Rokuzane needs only in the comics."""

from families import guide
from figures import hero
from figures.hero import heads
from figures.hero.poses import POSES
from figures.hero.sprite import HAIR, Sprite
from interface import goods
from motifs import BIG_HEART, curve, disc, polar
from palette import (BLUE, BONE, GOLD, ICE, INK, NIGHT, PINK, RED, SKIN, STEEL, STONE, WHITE,
                     WOOD, Material)
from pixel import Canvas, Shape, line, oval, poly, rect
from swatch import dab, mix, sprite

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
_GLARING_EYE = """
    ###########
    #wwww#w##w#
    #wwww####w#
    #wwww##H#w#
    .#wwww##w#.
    ..#######..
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
_COIN_EYE = """
    ...#####...
    ..#ZZZYY#..
    .#ZYYyYYy#.
    .#ZYyyyYy#.
    .#ZYYyYYy#.
    .#YYyyyYy#.
    .#YYYyYYy#.
    ..#yyyyy#..
    ...#####...
"""
_HEART_EYE = """
    ..rrr.rrr..
    .rXwXrRRRr.
    .rXXRRRRRr.
    .rXRRRRRRr.
    ..rRRRRRr..
    ...rRRRr...
    ....rRr....
    .....r.....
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


def furious(ablaze: bool = False) -> Sprite:
    """A roar and a fist; `ablaze` sets fire to his eyes."""
    eye = _BURNING_EYE if ablaze else _GLARING_EYE
    bust = guide.portrait((65, 66), (eye, eye), _KNITTED_BROWS)
    mouth = poly((29, 52), (44, 51), (47, 58), (45, 62), (28, 62), (26, 59))
    guide.open_mouth(bust, mouth)
    bust.fill(rect(29, 62, 44, 62), WHITE)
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
    """Smudges of soot, and every hair on end."""
    bust = unimpressed()
    for smudge in (oval(18, 43, 28, 48), oval(44, 41, 52, 46), oval(30, 27, 40, 31)):
        bust.tint(Shape((x, y) for x, y in smudge if (x + y) % 3), STONE.mid)
    spikes = poly(*(polar(29, 26, 25 if n % 2 else 40, 0.44 + n * 0.0225, 0.85) for n in range(27)),
                  (46, 25), (40, 21), (33, 26), (24, 23), (17, 30))
    bust.paint(spikes, HAIR, shadow=2, light=2)
    for n in range(0, 27, 2):
        turn = 0.44 + n * 0.0225
        bust.fill(line(polar(29, 26, 17, turn, 0.85), polar(29, 26, 27, turn, 0.85)), HAIR.dark)
    for x, y in ((-6, 2), (64, 4), (68, 24)):
        bust.put(x, y, "..Z\n.Z.\nZYY\n.Y.\nY..")
    for x, y, radius in ((47, 56, 1), (53, 54, 2), (61, 50, 4)):
        bust.paint(disc(x, y, radius), STEEL)
    return bust


def _drooling(eye: str, treasure: Canvas) -> Sprite:
    bust = guide.portrait((65, 70), (eye, eye), _RAISED_BROWS)
    guide.open_mouth(bust, oval(26, 44, 46, 60) & rect(0, 52, 60, 70))
    bust.mark(43, 57, "bb.\nwb.\nbb.\n.b.\nbwb\nbbb\n.b.").put(58, 63, guide.PALM)
    return bust.stamp(treasure, 66 - treasure.width // 2, 62 - treasure.height)


def greedy() -> Sprite:
    """Coins in his eyes."""
    return _drooling(_COIN_EYE, goods.coin())


def smitten() -> Sprite:
    """Hearts in his eyes."""
    return _drooling(_HEART_EYE, sprite(BIG_HEART)).mark(22, 45, "X.X.X.X").mark(46, 45, "X.X.X")


def _lying_head(expression: str, costume: int) -> Sprite:
    head = Sprite()
    for (x, y), colour in heads.head(costume, expression, 0).pixels.items():
        head.fill([(y, -x)], colour)
    return head


def in_bed() -> Sprite:
    """Asleep under a spotted quilt, with a bubble at his nose."""
    art = Sprite().paint(rect(-8, 1, 52, 4, 1), BONE).paint(rect(-4, -4, 14, 1, 2), STEEL)
    art.stamp(_lying_head("asleep", 6))
    quilt = (oval(17, -17, 42, 10) | oval(36, -12, 51, 8)) & rect(0, -20, 60, 1)
    art.paint(quilt, PINK, shadow=2, light=2)
    for x, y in ((26, -12), (33, -8), (26, -4), (40, -4), (43, -9)):
        art.fill(disc(x, y, 1), WHITE)
    return art.paint(rect(17, -13, 20, 1, 1), STEEL).paint(disc(11, -23, 3), ICE)


def collapsed() -> Sprite:
    """Flat on his back, while his soul slips out for a break."""
    art = Sprite().paint(line((44, -2), (52, -2)), STEEL).paint(disc(55, -4, 4), STONE, shadow=2)
    body = oval(16, -14, 33, -1) | rect(28, -7, 40, -1)
    art.paint(body, BONE).fill(((x, y) for x, y in body if x % 4 < 2), STONE.dark)
    art.paint(rect(41, -10, 44, -1, 1), SKIN).paint(rect(38, -7, 39, -1), STEEL)
    art.paint(line((20, -3), (27, -1), width=3), SKIN).stamp(_lying_head("crying", 1))
    art.paint(curve((15, -17), (20, -23), (30, -14), (38, -22), width=2) | disc(41, -25, 5),
              Material(ICE.light, WHITE, WHITE))
    return art.mark(39, -27, "#...#\n#...#\n.....\n.###.")


def one_strong_finger() -> Sprite:
    """All that the ring has trained, flexing its biceps."""
    bust = guide.portrait((65, 72), (_FLAT_EYE, _FLAT_EYE), _SORRY_BROWS)
    bust.fill(line((30, 56), (33, 55), (36, 56), (39, 55), (42, 56)), INK).put(14, 28, _SWEAT)
    bust.paint(line((66, 58), (74, 50), (100, 50), width=12) | oval(72, 34, 93, 52)
               | line((101, 48), (103, 34), width=14) | line((103, 32), (96, 19), width=11),
               SKIN, shadow=3, light=2)
    bust.paint(line((96, 17), (99, 23), width=6), Material(PINK.mid, PINK.light, WHITE),
               outline=SKIN.dark)
    bust.fill(curve((75, 48), (82, 53), (92, 50), (95, 42)) | line((100, 29), (106, 27))
              | line((84, 38), (86, 42), (84, 45)) | line((86, 42), (89, 43)), SKIN.dark)
    bust.fill(oval(76, 38, 79, 40), WHITE).put(60, 62, guide.FIST)
    bust.paint(line((61, 56), (70, 62), width=3), GOLD)
    return bust.paint(disc(62, 55, 3), RED)


def x_rayed() -> Canvas:
    """Rokuzane lit from within by a few thousand volts."""
    pose = POSES["cheer"][0]
    art = Canvas(81, 55)
    for name in ("body", "head", "hand", "foot"):
        art.fill(hero.layer(name, 1, pose).shape().moved(40, 55), INK)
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
        art.fill([point], colour if colour in (WHITE, INK) else mix(colour, NIGHT.mid, 0.6))
    return art


def silhouette(figure: Canvas) -> Canvas:
    """Someone who has not been introduced yet."""
    return Sprite().fill(figure.shape(), NIGHT.dark)
