"""The pets' portraits with the other faces that the comics ask of them."""

from figures.hero.sprite import Sprite
from figures.pets import chick, dragon, hamster, princess, puriring
from motifs import curve, disc
from palette import BLUE, BONE, GOLD, ICE, INK, ORANGE, RED, SKIN, Colour
from pixel import Canvas, line, oval, poly, rect
from swatch import dab, put

_PANICKED_EYE = ".####.\n#WWWW#\n#W##W#\n#WWWW#\n#WWWW#\n.####."
_SHUT_EYE = "......\n..##..\n.####.\n##..##"
_WAIL = ".######.\n#rrrrrr#\n#rrrrrr#\n#rreerr#\n.######."


def _with_eyes(art: Canvas, eye: str, skin: Colour, *corners: tuple[int, int]) -> Canvas:
    for x, y in corners:
        dab(art.fill(rect(x, y, x + 5, y + 5), skin), x, y, eye)
    return art


def _sobbing(art: Canvas, *eyes: tuple[int, int, int]) -> Canvas:
    """Adds a fountain at each eye, given as x, y and the side to which it spouts."""
    wet = Sprite().stamp(art)
    for x, y, side in eyes:
        wet.paint(curve((x, y), (x + 8 * side, y - 5), (x + 14 * side, y + 2),
                        (x + 15 * side, y + 9), width=2), ICE, outline=BLUE.dark)
        put(wet, x + 15 * side, y + 13, "jI\nIi")
    return wet


def glad_chick() -> Canvas:
    """For once not spoiling for a fight."""
    art = chick.portrait().fill(rect(12, 16, 31, 18) & oval(8, 12, 35, 38), GOLD.mid)
    return _with_eyes(art, _SHUT_EYE, GOLD.mid, (13, 18), (25, 18))


def chanting_hamster() -> Canvas:
    """Eyes shut, mouth full."""
    art = _with_eyes(hamster.portrait(), "......\n......\n#....#\n.####.", ORANGE.mid,
                     (10, 19), (23, 19))
    art.fill(rect(6, 25, 32, 30), BONE.light)
    for x in (5, 33):
        art.paint(disc(x, 29, 6), BONE._replace(dark=BONE.mid, mid=BONE.light), shadow=2,
                  outline=BONE.dark)
        dab(art, x - 2, 27, ".qqq.\nqqPqq\n.qqq.")
    return dab(art, 15, 25, "...qPP...\n.........\n.#..#..#.\n#.##.##.#")


def panicked_hamster() -> Canvas:
    """Taken for a rat."""
    art = _with_eyes(hamster.portrait(), _PANICKED_EYE, ORANGE.mid, (10, 19), (23, 19))
    return dab(art, 15, 27, "#########\n#rrWWWrr#\n#rrWWWrr#\n#rrrrrrr#\n#rreeerr#\n.#######.")


def stern_hamster() -> Canvas:
    """He knows his rights."""
    art = _with_eyes(hamster.portrait(), "......\n......\n######\n.W##W.\n.W##W.", ORANGE.mid,
                     (10, 19), (23, 19))
    art.fill(rect(10, 25, 28, 31) - rect(18, 25, 20, 25), BONE.light)
    return dab(art, 16, 27, "..###..\n.#WWW#.\n#.###.#")


def roaring_dragon() -> Canvas:
    """Jaws wide."""
    art = dragon.portrait()
    art.erase(rect(35, 27, 43, 36)).paint(poly((21, 24), (39, 29), (38, 32), (24, 29)), RED)
    mouth = poly((22, 21), (41, 21), (39, 28), (26, 26))
    art.fill(mouth.rim() - rect(41, 0, 43, 43), INK).fill(mouth, RED.dark)
    return dab(art, 26, 21, "WW....WW...WW\nW......W....W\n.\n.\n...eeeee\n.....eeeee")


def sobbing_dragon() -> Canvas:
    """After a taste of his own breath."""
    art = roaring_dragon().fill(rect(16, 12, 23, 18) | rect(27, 12, 31, 17), RED.mid)
    dab(art, 17, 13, "##.........##\n..##.....##..\n######...####")
    return _sobbing(art, (18, 17, -1), (31, 16, 1))


def scolding_princess() -> Canvas:
    """Kept waiting."""
    art = princess.portrait().fill(rect(12, 15, 28, 16), SKIN.light)
    art.fill(line((12, 15), (17, 18), width=2) | line((29, 15), (24, 18), width=2), INK)
    return dab(art, 16, 23, ".#######.\n#WWWWWWW#\n#rrrrrrr#\n#rreeerr#\n#reeeeer#\n.#######.")


def laughing_princess() -> Canvas:
    """Eyes shut with delight."""
    art = princess.portrait().fill(rect(11, 17, 29, 21), SKIN.light)
    return dab(art, 12, 18, "..###.......###..\n.#...#.....#...#.\n#.....#...#.....#")


def _wailing_pudding(eye: str) -> Canvas:
    art = puriring.portrait()
    custard = puriring.CUSTARD.mid
    art.fill(rect(18, 28, 25, 32), custard)
    return dab(_with_eyes(art, eye, custard, (12, 24), (25, 24)), 18, 29, _WAIL)


def panicked_pudding() -> Canvas:
    """He has seen the spoon."""
    return _wailing_pudding(_PANICKED_EYE)


def sobbing_pudding() -> Canvas:
    """Asked about his date."""
    return _sobbing(_wailing_pudding("......\n.####.\n######"), (13, 28, -1), (29, 28, 1))
