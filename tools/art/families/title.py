"""The title picture and the studio's splash."""

import random

from PIL import Image, ImageOps

from comics import acting, tower
from comics.backdrops import enlarged
from comics.page import cut_out, rimmed
from figures.hero.sprite import Sprite
from figures.monsters import gaolers, great_bosses, inmates
from figures.pets import chick, dragon, hamster, princess, puriring
from lettering import write
from logo import logo
from motifs import disc
from palette import (BLOOD, BONE, GOLD, ICE, INK, NIGHT, ORANGE, PINK, PURPLE, RED, STEEL, WHITE,
                     Colour, Material)
from pixel import FIGURE_SCALE, Canvas, Shape, line, poly, rect
from swatch import mix

TITLE_SIZE = (1000, 1334)  # a phone shows the middle 750
SPLASH_SIZE = (750, 1334)
_HORIZON = 262


def _mountains(view: Canvas, level: int, swing: int, colour: Colour) -> None:
    dice = random.Random(level)
    peaks = [(x + dice.randint(-4, 4), level - index % 2 * dice.randint(swing // 2, swing))
             for index, x in enumerate(range(-10, view.width + 30, 17))]
    ridge = poly(*peaks, (view.width, view.height), (0, view.height))
    view.fill(ridge, colour).fill(ridge - ridge.moved(2, 1), mix(colour, ORANGE.light, 0.35))


def _landscape() -> Canvas:
    """The tower at sundown."""
    view = tower.dusk(TITLE_SIZE[0] // FIGURE_SCALE, TITLE_SIZE[1] // FIGURE_SCALE + 1, _HORIZON)
    for x, y, half_width, colour in ((30, 120, 34, PURPLE.mid), (215, 108, 30, PURPLE.mid),
                                     (66, 176, 30, PINK.mid), (226, 190, 30, PINK.mid),
                                     (14, 214, 26, ORANGE.light)):
        tower.cloud(view, x, y, half_width, colour)
    _mountains(view, 258, 24, mix(PINK.dark, PURPLE.mid, 0.5))
    view.stamp(tower.tower(46, 300, 5), 143, 285)
    tower.cloud(view, 156, 10, 30, PURPLE.dark)
    _mountains(view, 282, 18, PURPLE.dark)
    _mountains(view, 310, 16, mix(PURPLE.dark, INK, 0.6))
    return view


def _perch() -> Canvas:
    """The cloud that bears the warden's weight."""
    billows = Shape()
    for x, y, radius in ((-30, -1, 7), (-16, -3, 8), (0, -2, 8), (16, -2, 7), (29, 0, 6),
                         (-38, 3, 5), (-22, 5, 7), (-6, 6, 7), (10, 5, 7), (24, 5, 5), (37, 3, 4)):
        billows |= disc(x, y, radius)
    return Sprite().paint(billows & rect(-50, -20, 50, 8), Material(PINK.mid, PINK.light, WHITE),
                          shadow=3, light=2, outline=None)


def _champion() -> Canvas:
    """Rokuzane roaring, with a better sword than he starts with."""
    blade = poly((61, 50), (61, 4), (65, -4), (70, 4), (70, 50))
    art = Sprite().paint(blade, STEEL, shadow=3, light=2).fill(line((65, 1), (65, 48)), WHITE)
    art.paint(rect(54, 50, 77, 54, 1), GOLD).paint(disc(65.5, 52, 2), RED)
    return art.stamp(acting.furious())


def _place(picture: Image.Image, art: Canvas, x: int, y: int, scale: int = FIGURE_SCALE,
           flip: bool = False, rim: Colour | None = None) -> None:
    figure = enlarged(ImageOps.mirror(cut_out(art)) if flip else cut_out(art), scale)
    if rim:
        figure = rimmed(figure, rim)
    picture.alpha_composite(figure, (x - figure.width // 2, y - figure.height // 2))


def _title() -> Image.Image:
    """The party in front, the warden behind, and two onlookers for wide screens."""
    picture = _landscape().image().crop((0, 0, *TITLE_SIZE))
    _place(picture, great_bosses.warden_dragon(), 334, 640, flip=True)
    _place(picture, _perch(), 305, 806)
    _place(picture, gaolers.searchlight_bat(), 790, 560, 3)
    _place(picture, inmates.laundry_ghost(), 940, 690, 3)
    _place(picture, gaolers.rat_gaoler(), 938, 1250, 3)
    _place(picture, inmates.skeleton_lifer(), 58, 1250, 3, flip=True)
    for art, x, y, scale, flip in (
            (dragon.portrait(), 782, 850, 4, True),
            (hamster.portrait(), 785, 1080, 4, False),
            (_champion(), 498, 1115, 6, False),
            (princess.portrait(), 218, 1085, 4, True),
            (chick.portrait(), 225, 1236, 4, False),
            (puriring.portrait(), 775, 1240, 4, False)):
        _place(picture, art, x, y, scale, flip, GOLD.light)
    _place(picture, logo(), 504, 250)
    return write(picture, (490, 434), "～ 出口は1000階です ～", 34, BONE.light, edge=6,
                 edge_colour=BLOOD.dark)


def _crane() -> Canvas:
    """The studio's mark: a folded paper crane before the sun."""
    paper = Material(STEEL.mid, STEEL.light, WHITE)
    art = Sprite().fill(disc(0, 0, 30), RED.mid)
    for facet, colour in (
            (((-3, 10), (-12, -24), (8, 2)), paper.dark),
            (((6, 16), (32, -14), (14, 17)), paper.mid),
            (((-12, 17), (-24, -12), (-21, -13), (-4, 12)), paper.light),
            (((-24, -13), (-33, -5), (-22, -9)), paper.mid),
            (((-12, 17), (-2, 3), (14, 17), (1, 21)), paper.mid),
            (((-6, 14), (2, -6), (22, -28), (11, 14)), paper.light)):
        art.fill(poly(*facet).rim(), NIGHT.dark).fill(poly(*facet), colour)
    return art.fill(line((3, 14), (19, -23)), paper.mid)


def _wordmark() -> Canvas:
    """ORU."""
    letter_o = rect(0, 0, 17, 17, 4) - rect(4, 3, 13, 14, 2)
    letter_r = (rect(23, 0, 26, 17) | (rect(23, 0, 37, 10, 3) - rect(27, 3, 33, 7, 1))
                | poly((29, 10), (33, 10), (38, 17), (34, 17)))
    letter_u = (rect(43, -6, 58, 17, 4) - rect(47, -6, 54, 14, 2)) & rect(43, 0, 58, 17)
    return Sprite().paint(letter_o | letter_r | letter_u, Material(ICE.light, WHITE, WHITE),
                          outline=None)


def _splash() -> Image.Image:
    picture = Image.new("RGBA", SPLASH_SIZE, NIGHT.dark)
    _place(picture, _crane(), 375, 590)
    _place(picture, _wordmark(), 375, 790)
    return picture


def pictures():
    yield "Assets/ui/title.png", _title()
    yield "Oru/Default-568h@2x.png", _splash()
