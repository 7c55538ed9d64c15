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
    forge.rod(GOLD, 0.72, (-4, 0), (12, 0))
    forge.plate(GREEN, (10, 0), (12.4, 5.2), (22, 5.2), (23, 4), (23, 0), paired=True)
    for u in (14.1, 17, 19.8):
        for v in (-2.8, 0, 2.8):
            forge.badge(u, v, "#")
    forge.badge(18, 1, "ww.ww .w#w. .R##. R.#R.")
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
    forge.shine(PINK, (22, 7), (21, -7.5), (8, 5))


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
    """A red electric guitar, swung by the neck."""
    forge.ball(RED, 5.4, 18.4)
    forge.plate(RED, (15, 0), (11.5, 1.5), (8.5, 4.4), (12, 5.2), (16, 4), paired=True)
    forge.ball(BONE.light, 2.9, 16.5, 0.7)
    forge.rod(WOOD, 0.8, (-3, 0), (13, 0))
    forge.rod(BLACK_CLOTH, 1.5, (-4, 0), (-5, 0))
    forge.etch(STEEL.light, (3, 0), (19, 0), radius=0.3)
    for u in (15.6, 18.4):
        forge.etch(BLACK_CLOTH.dark, (u, -1.5), (u, 1.5))
    forge.badge(21, 2.5, "Y")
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
        forge.plate(GOLD, (17 + 2.8 * sin, -2.8 * cos), (17 + 9.4 * cos, 9.4 * sin),
                    (17 - 2.8 * sin, 2.8 * cos))
    forge.ball(STONE, 5.1, 17, edged=True)
    forge.badge(17, 0, ".33.... 3w..... 3..ZY.. ...Yy.. ....... ......1 ....111", STEEL._replace(
        dark=STONE.dark))
    forge.shine(GOLD)


def holy_dragon_sword(forge: Forge) -> None:
    """The last sword: a dragon's head breathing a blade of white fire."""
    forge.flames(ICE, 11, 24, 5.2)
    forge.blade(GOLD, (7, 2.6), (19, 3.2), (25.5, 0.3))
    forge.blade(SILVER._replace(mid=WHITE), (7, 1.2), (19, 1.6), (23, 0.2))
    forge.hilt(GOLD, 1, grip=RED)
    forge.plate(GOLD, (4, 2), (0.5, 6), (4, 5.6), (4.5, 9), (7, 6.6), (10.5, 8), (8, 2),
                paired=True)
    forge.plate(GREEN, (3, 0), (3.5, 3), (7, 4.2), (13, 4.6), (12.5, 2.6), (8.5, 0), paired=True,
                edged=True)
    for v in (-2.4, 2.4):
        forge.badge(12, v, "w")
    forge.badge(6, -1.2, "YR R#")
    forge.shine(GOLD, (22, 6), (18, -8), (15, 8), glow=True)


WEAPONS = (fly_swatter, frozen_tuna, love_wand, cat_paw, frenzied_guitar, devils_broom,
           mace_of_retribution, holy_dragon_sword)
