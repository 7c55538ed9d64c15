"""The game's logo, 勇者ロクザネ, cut stroke by stroke."""

from figures.hero.sprite import Sprite
from motifs import disc, ring, sparkle
from palette import BLOOD, BONE, GOLD, ICE, INK, NIGHT, ORANGE, RED, STEEL, STONE, WHITE, WOOD
from pixel import Canvas, Shape, line, poly, rect
from scenery.stage import grown
from swatch import dab

_RO = poly((0, 5), (37, 3), (36, 44), (2, 45)) - poly((11, 14), (26, 13), (26, 34), (11, 35))
_KU = (poly((11, 0), (21, 2), (18, 12), (7, 27), (-1, 20), (6, 11))
       | poly((14, 6), (38, 5), (37, 19), (32, 31), (23, 41), (10, 48), (3, 39), (15, 33), (23, 25),
              (26, 15), (11, 15)))
_ZA = (poly((-1, 12), (40, 10), (40, 19), (-1, 21)) | poly((6, 3), (15, 2), (15, 30), (6, 31))
       | poly((23, 1), (33, 1), (33, 26), (30, 36), (24, 43), (14, 48), (8, 40), (17, 36), (22, 31),
              (23, 25)))
_NE = (poly((14, -2), (24, -2), (24, 8), (14, 8))
       | poly((2, 6), (36, 5), (37, 13), (24, 26), (24, 47), (14, 47), (14, 32), (3, 38), (-2, 29),
              (12, 22), (21, 14), (2, 15))
       | poly((31, 24), (42, 32), (37, 41), (27, 32)))
_NAME = _RO.moved(0, 1) | _KU.moved(42, -1) | _ZA.moved(84, 1) | _NE.moved(130, 0)
_BACKING = rect(30, 4, 150, 36) | rect(48, -8, 120, 4)  # ink, so that no sky shows between letters
_GILDING = ((0, WHITE), (3, GOLD.light), (13, GOLD.mid), (27, ORANGE.light), (35, ORANGE.mid))

_HERO = """
    ...WWWWWWWWWWWWWWW......  .........WWW.........WW.
    ...WWWWWWWWWWWWWWW......  .........WWW........WWW.
    .......WW...WWWW........  ...WWWWWWWWWWWWWW..WWW..
    ........WWWWWW..........  ...WWWWWWWWWWWWWW.WWW...
    ..WWWWWWWWWWWWWWWWWW....  .........WWW.....WWW....
    ..WWWWWWWWWWWWWWWWWW....  .........WWW....WWW.....
    ..WWW....WWW.....WWW....  WWWWWWWWWWWWWWWWWWWWWWW.
    ..WWWWWWWWWWWWWWWWWW....  WWWWWWWWWWWWWWWWWWWWWWW.
    ..WWWWWWWWWWWWWWWWWW....  ..........WWWW..........
    ..WWW....WWW.....WWW....  ........WWWW............
    ..WWWWWWWWWWWWWWWWWW....  .....WWWWWWWWWWWWWWW....
    ..WWWWWWWWWWWWWWWWWW....  ..WWWWWWWWWWWWWWWWWW....
    ........WWW.............  WWWWWWWW.........WWW....
    WWWWWWWWWWWWWWWWWWWWW...  .WW..WWW.........WWW....
    WWWWWWWWWWWWWWWWWWWWW...  .....WWWWWWWWWWWWWWW....
    .......WWW........WWW...  .....WWWWWWWWWWWWWWW....
    ......WWW.........WWW...  .....WWW.........WWW....
    ....WWWW.........WWWW...  .....WWW.........WWW....
    .WWWWWW......WWWWWWW....  .....WWWWWWWWWWWWWWW....
    WWWW.........WWWWWW.....  .....WWWWWWWWWWWWWWW....
"""


def _sword(art: Canvas) -> None:
    """It lies level behind the banner."""
    blade = poly((34, -20), (150, -20), (164, -16), (150, -11), (34, -11))
    art.paint(blade, STEEL, shadow=3, light=2).fill(line((36, -16), (152, -16)), WHITE)
    art.paint(rect(13, -18, 30, -13), WOOD)
    for x in range(15, 29, 3):
        art.fill(line((x, -13), (x + 2, -18)), WOOD.dark)
    art.paint(rect(29, -27, 34, -4, 2) | disc(10, -15.5, 4), GOLD).paint(disc(31.5, -15.5, 2), ICE)


def _banner(art: Canvas) -> None:
    cloth = poly((48, -30), (121, -30), (116, -17), (121, -3), (48, -3), (53, -17))
    art.paint(grown(cloth, 1), GOLD).paint(cloth, RED, shadow=2, outline=None)
    letters = dab(Sprite(), 60, -26, _HERO).shape()
    art.fill(grown(letters, 1) | letters.moved(1, 2), BLOOD.mid).fill(letters, WHITE)
    art.fill((point for point in letters if point[1] > -15), BONE.light)


def _gild(art: Canvas, letters: Shape) -> None:
    """Gold faces on red sides."""
    solid = Shape(point for depth in range(6) for point in letters.moved(depth // 2, depth))
    art.fill(grown(solid, 2), INK).fill(solid, RED.dark)
    art.fill(solid - solid.moved(0, -2), BLOOD.light)
    for x, y in letters:
        art.fill([(x, y)], next((colour for top, colour in reversed(_GILDING)
                                 if y + (x + y) % 2 >= top), WHITE))
    art.fill(letters - letters.moved(-1, -1), ORANGE.dark)
    art.fill(letters - letters.moved(1, 1), WHITE)


def _cell(art: Canvas) -> None:
    """The first letter is a barred window, with someone in."""
    art.fill(rect(12, 16, 25, 34), NIGHT.dark)
    dab(art, 13, 23, "WWWW....WWWW\nWW##....WW##\nWW##....WW##\n.WW......WW.")
    art.paint(rect(18, 15, 19, 35), STEEL)


def _ball_and_chain(art: Canvas) -> None:
    for x, y in ((150, 46), (154, 50), (159, 52)):
        art.paint(ring(x - 2, y - 2, x + 3, y + 2), STEEL)
    art.paint(disc(167, 59, 7), STONE, shadow=3, light=2).fill(disc(164, 56, 1), STEEL.light)


def logo() -> Canvas:
    art = Sprite()
    crest = Sprite()
    _sword(crest)
    _banner(crest)
    art.stamp(crest, -1, -5)
    _gild(art, _NAME)
    _cell(art)
    for x in (120, 127):
        art.paint(poly((x - 1, -3), (x + 3, -4), (x + 5, 6), (x + 1, 7)), GOLD, light=2)
    _ball_and_chain(art)
    art.fill(_BACKING - art.shape(), INK).outline(WHITE).outline()
    for x, y, reach in ((3, 7, 5), (78, 5, 4), (150, -26, 4)):
        sparkle(art, x, y, reach, GOLD.light)
    return art
