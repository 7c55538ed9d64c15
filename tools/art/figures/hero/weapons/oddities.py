"""Weapons 46 to 53: beyond the legends lie the household goods, and one dragon."""

import math

from figures.hero.bodies import DEMON_IRON
from figures.hero.heads import BLACK_CLOTH
from figures.hero.weapons.forge import Forge
from figures.hero.weapons.mundane import SILVER
from palette import (BLUE, BONE, GOLD, GREEN, ICE, ORANGE, PINK, PURPLE, RED, STEEL, STONE, WHITE,
                     WOOD)


def fly_swatter(forge: Forge) -> None:
    """Green mesh, and its latest victim."""
    forge.rod(GREEN, 0.72, (-4, 0), (12, 0))
    forge.plate(GREEN, (10, 0), (12.4, 5.2), (22, 5.2), (23.5, 4), (23.5, 0), paired=True)
    forge.perforate(13, 22, 3.8, GREEN.dark)
    forge.badge(17.6, 0, "ww.ww .w#w. .###. .R#R.")
    forge.shine(GREEN)


def frozen_tuna(forge: Forge) -> None:
    """A whole tuna, held by the tail, frost and all."""
    forge.plate(BLUE, (1, 0), (-2, 3), (-5.5, 4.6), (-3, 0), paired=True)
    forge.plate(GOLD, (10, 3), (10, 7.4), (14.5, 4), paired=True)
    forge.blade(BLUE, (-2, 0.75), (3, 1), (9, 3.8), (15, 5), (20, 3.8), (24.5, 0.6))
    forge.etch(STEEL.light, (4, 2.2), (10, 3.4), (16, 3.8), (23, 2.4), radius=2.2)
    forge.etch(ICE.light, (4, 0), (17, 0.4))
    forge.etch(BLUE.dark, (17.5, -3), (16.5, 0), (17.5, 3))
    forge.etch(BLUE.dark, (24, 1), (22, 1.6))
    forge.etch(BLUE.dark, (15, 1), (12, 2), radius=0.8)
    forge.badge(20.3, -0.7, "ww. w#w .w.")
    forge.shine(ICE, (19, -7), (17, 7), (7, -5.5), glow=True)


def love_wand(forge: Forge) -> None:
    """A winged heart on a candy stick."""
    forge.rod(SILVER, 0.8, (-4, 0), (14, 0))
    forge.bands(PINK.mid, -3, 3.5, 6.4, 9.2, half=0.75)
    forge.plate(SILVER, (12, 0), (10.5, 5), (12.5, 6), (14, 9), (16, 3), paired=True)
    forge.ball(GOLD, 1.6, 12)
    forge.badge(18, 0, """
        .33...32. 3ww3.3221 3w3222221 332222221 .2222221. ..22221.. ...221... ....1....
    """, PINK, edged=True)
    forge.shine(PINK, (19, 7.5), (21, -7.5), (8, 5))


def cat_paw(forge: Forge) -> None:
    """A tabby's foreleg with pink pads and a bell."""
    forge.blade(ORANGE, (-4, 0.75), (3, 0.9), (5, 2.4), (15, 3.2))
    forge.bands(ORANGE.dark, 8.5, 11.3)
    forge.bands(RED.mid, 5.3, half=0.8)
    forge.badge(5, 3.5, "ZY Yy")
    forge.badge(17.5, 0, """
        ...ww.ww... ..w55w55w.. .ww54w54w2. w55wwwww552 w54ww5ww542 wwww665ww22
        .ww56554w2. .ww55544w2. ..wwwww22.. ...22222...
    """, BONE, PINK)
    forge.shine(PINK)


def frenzied_guitar(forge: Forge) -> None:
    """A red guitar, swung by the neck."""
    forge.ball(RED, 5.2, 19.6)
    forge.ball(RED, 3.9, 12)
    forge.ball(ORANGE.mid, 3.7, 19.6)
    forge.ball(ORANGE.mid, 2.5, 12.6)
    forge.rod(WOOD, 0.8, (-3, 0), (12, 0))
    forge.rod(BONE, 1.5, (-4, 0), (-5, 0))
    forge.ball(BLACK_CLOTH.dark, 1.9, 15)
    forge.etch(BLACK_CLOTH.dark, (20.5, -2.2), (20.5, 2.2), radius=0.8)
    forge.etch(WHITE, (3, 0), (20, 0), radius=0.3)
    forge.badge(8 + forge.flicker % 2, 8.5, ".YY .Y. YY.")
    forge.shine(GOLD, (19, -8))


def devils_broom(forge: Forge) -> None:
    """Purple bristles that glare, on a handle with a barbed tail."""
    forge.rod(DEMON_IRON, 0.8, (-3, 0), (12, 0))
    forge.plate(RED, (-2.5, 0), (-2.5, 2.8), (-7, 0), paired=True)
    forge.plate(RED, (8, 0), (6, 4), (8.5, 4.5), (8.5, 7.5), (11.5, 5.5), (10.5, 0), paired=True)
    forge.plate(PURPLE, (10.5, 0), (12, 3), (16, 5), (22, 6.4), (20.5, 3.6), (24, 3), (22, 1.2),
                (25, 0), paired=True, edged=True)
    for v in (-3.5, -1.2, 1.2, 3.5):
        forge.etch(PURPLE.dark, (18.5, v), (23, v * 1.2))
    forge.bands(GOLD.mid, 12.4, half=0.7)
    forge.badge(16.5, 0, "Y...Y YY.YY ..... .w#w.")
    forge.shine(PURPLE, glow=True)


def mace_of_retribution(forge: Forge) -> None:
    """An iron ball with eight spikes."""
    forge.rod(STEEL, 0.8, (-3, 0), (13, 0))
    forge.hilt(GOLD, 1.6, grip=RED)
    for spike in range(8):
        cos, sin = math.cos(spike * math.pi / 4), math.sin(spike * math.pi / 4)
        forge.plate(GOLD, (17 + 3.6 * sin, -3.6 * cos), (17 + 8.8 * cos, 8.8 * sin),
                    (17 - 3.6 * sin, 3.6 * cos))
    forge.ball(STONE, 5.1, 17, edged=True)
    forge.badge(17, 0, ".33.... 3w..... 3..ZY.. ...Yy.. ....... ......1 ....111", STONE)
    forge.shine(GOLD)


def holy_dragon_sword(forge: Forge) -> None:
    """The last sword: white fire rising from a winged dragon's head."""
    forge.flames(ICE, 10, 24, 5)
    forge.blade(GOLD, (6, 2.3), (19, 3), (26, 0.3))
    forge.blade(SILVER._replace(mid=WHITE), (6, 0.8), (19, 1.5), (23.5, 0.2))
    forge.hilt(GOLD, 1, grip=RED)
    forge.plate(GOLD, (4, 2), (2.5, 5), (5, 5.5), (6, 8), (11, 8), (7.5, 5), (7, 2), paired=True)
    forge.badge(6.8, 0, """
        ......w..w ....33w3w. ..33YR222. 3332#R221. 2#2222221. w1w112211. .rrrr221.. .w2w211...
    """, GREEN, edged=True)
    forge.shine(GOLD, (21, 6), (18, -8), (15, 8), glow=True)


WEAPONS = (fly_swatter, frozen_tuna, love_wand, cat_paw, frenzied_guitar, devils_broom,
           mace_of_retribution, holy_dragon_sword)
