"""Little scenes for the two popups that have more room than words."""

from PIL import Image

from figures import hero
from figures.monsters import gaolers, specials
from figures.pets import chick
from motifs import glint
from palette import NIGHT
from pixel import Canvas, oval


def staged(*cast: tuple[Canvas, int], width: int = 130, height: int = 56) -> Canvas:
    """Figures, each with the x of its middle, standing in a pool of shadow."""
    art = Canvas(width, height).fill(oval(4, height - 9, width - 5, height - 1), NIGHT.dark)
    for figure, middle in cast:
        xs, ys = zip(*figure.shape())
        art.stamp(figure, middle - (min(xs) + max(xs)) // 2, height - 5 - max(ys))
    return art


def spoils() -> Image.Image:
    """Rokuzane cheers at an open chest."""
    art = staged((chick.figure(), 20), (hero.standing(motion="cheer", expression="happy"), 52),
                 (specials.treasure(2), 98))
    return glint(glint(art, 78, 12), 122, 22, 1).image()


def farewell() -> Image.Image:
    """He would rather not be left alone with the gaoler."""
    return staged((hero.standing(expression="crying"), 40), (gaolers.rat_gaoler(), 90)).image()


def pictures():
    yield "Assets/mission/spoils.png", spoils()
    yield "Assets/ui/farewell.png", farewell()
