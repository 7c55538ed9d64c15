"""Weapons 17 to 30: the red swords and the green ones."""

from figures.hero.heads import BLACK_CLOTH
from figures.hero.weapons.forge import Forge
from figures.hero.weapons.mundane import PALE_WOOD, SILVER
from palette import (BLOOD, BONE, GOLD, GREEN, ICE, ORANGE, PINK, PURPLE, RED, STEEL, STONE, TEAL,
                     WHITE, WOOD)


def cute_sword(forge: Forge) -> None:
    """Stubby and red, with a face and a bow."""
    forge.rod(RED, 3.7, (8, 0), (15, 0))
    forge.blade(RED, (15, 3.6), (21, 0.6))
    forge.badge(12.5, 0, "w..w #..# 3##3", PINK)
    forge.hilt(PINK, 2, grip=BONE)
    forge.plate(PINK, (4.2, 0), (1.5, 5.8), (7, 5.8), paired=True, edged=True)
    forge.badge(4.2, 0, "ww w3", PINK)
    forge.shine(PINK)


def apple_sword(forge: Forge) -> None:
    """Red peel and pale flesh, growing from an apple."""
    forge.straight(RED, 23, 2.9)
    forge.etch(BONE.light, (7, 0), (21, 0), radius=0.8)
    forge.hilt(GREEN, 1)
    forge.badge(6.5, 0, """
        ....I.33. ....I322. .XXRHRRr. XwwXRRRRr XwXRRRRRr XXRRRRRRr .RRRRRRr. ..Rrrrr..
    """, GREEN, edged=True)
    forge.shine(RED)


def sunset_sword(forge: Forge) -> None:
    """A sabre shading from gold to dusk, with the sun for its guard."""
    forge.blade(RED, (4, 2.2), (18, 3.2), (23.5, 0.3), bend=((11, 0), (18, 1), (23.5, 3.6)))
    forge.bands(ORANGE.light, 8, half=3)
    forge.bands(ORANGE.mid, 12.5, half=2)
    forge.bands(PURPLE.mid, 22.5, half=2)
    forge.hilt(ORANGE, 5, grip=PURPLE)
    forge.badge(5.6, 0, ".ZZY. ZZYY3 ZYYY3 YYY32 .332.", ORANGE, edged=True)
    forge.shine(ORANGE)


def fire_sword(forge: Forge) -> None:
    """A white-hot blade wrapped in flame."""
    forge.flames(ORANGE, 7, 23, 4.4)
    forge.blade(GOLD._replace(light=WHITE, dark=GOLD.mid), (4, 1.5), (20, 1.5), (24, 0.3))
    forge.hilt(RED, 4.5, sweep=2, grip=BLACK_CLOTH, jewel=ORANGE)
    forge.shine(ORANGE, glow=True)


def reek_of_blood(forge: Forge) -> None:
    """A notched, dripping machete."""
    forge.plate(STEEL, (4, 1.8), (23.5, 2.4), (21, -3), (16, -4.4), (4, -2.4))
    forge.etch(RED.dark, (23, 1), (19, -2), (13, -4), radius=2.8)
    forge.etch(RED.mid, (22, 0), (18, -3), (9, -3), radius=1.2)
    forge.etch(RED.dark, (12, -3), (11, 0.5), radius=0.8)
    forge.notch(1.3, 14, 2.6)
    forge.badge(18 - forge.flicker * 0.7, 5 + forge.flicker * 0.7, "X R")
    forge.hilt(BLOOD, 3, grip=BONE)
    forge.shine(RED)


def hardest_sword(forge: Forge) -> None:
    """Cut from a single diamond."""
    forge.blade(ICE._replace(light=WHITE, mid=ICE.light, dark=ICE.mid),
                (4, 2), (8, 4.3), (18, 4.3), (23.5, 0.2))
    forge.etch(ICE.dark, (5, 0), (8.5, 4), (13, -4), (18, 4), (21, -2))
    forge.etch(ICE.mid, (5, 0), (8.5, -4), (13, 4), (18, -4))
    forge.hilt(STONE, 4.6, grip=BLACK_CLOTH)
    forge.shine(ICE, (21, -5))


def finest_needle(forge: Forge) -> None:
    """A gold-eyed needle, threaded with red silk."""
    forge.rod(RED.mid, 0.6, (5.6, 0), (5, 4), (8, 7), (11, 4.5), (15, 6 + forge.flicker % 2))
    forge.blade(SILVER, (7, 1.5), (15, 1), (25, 0.2))
    forge.rod(GOLD, 0.75, (-4, 0), (3, 0))
    forge.rod(GOLD, 2.2, (4.5, 0), (7, 0))
    forge.etch(RED.dark, (4.5, 0), (7, 0), radius=0.75)
    forge.shine(STEEL, (23, -3))


def green_magic_sword(forge: Forge) -> None:
    """Jade, written over with runes."""
    forge.blade(TEAL, (4, 2.2), (17, 3.6), (23.5, 0.2))
    for u, rune in ((9.5, "3. 33"), (14, "333 .3."), (18.4, "3.3 .3.")):
        forge.badge(u, 0, rune, GOLD)
    forge.hilt(STEEL, 5, sweep=-2.5, grip=PURPLE, jewel=GREEN)
    forge.shine(GREEN, (12, 6), (20, -6), glow=True)


def nature_sword(forge: Forge) -> None:
    """One great leaf, with a flower at its stalk."""
    forge.blade(GREEN, (5, 1), (9, 4), (14, 4.6), (19, 2.8), (24, 0.2))
    forge.etch(GREEN.dark, (5, 0), (21, 0))
    for u in (8.5, 12.7, 17):
        forge.etch(GREEN.dark, (u + 3, -3), (u, 0), (u + 3, 3))
    forge.hilt(WOOD, 4, sweep=-1.5)
    forge.badge(4.5, 0, ".3.3. 33w32 .wYw. 32w22 .2.2.", PINK)
    forge.shine(GREEN)


def beam_sword(forge: Forge) -> None:
    """A rod of blue light from a pocket torch."""
    forge.beam(ICE, 23, 1.7)
    forge.rod(STEEL, 0.75, (-4, 0), (3, 0))
    forge.blade(STEEL, (3, 1.5), (6.5, 2.3))
    forge.badge(4.2, 0, "R")
    forge.shine(ICE, glow=True)


def green_light(forge: Forge) -> None:
    """A traffic signal on its pole, showing go."""
    forge.rod(STEEL, 0.75, (-4, 0), (8, 0))
    forge.plate(STEEL, (6, 0), (6, 3.7), (24, 3.7), (24, 0), paired=True)
    forge.badge(8.8, 0, "XR Rr", edged=True)
    forge.badge(13.6, 0, "Yy yy", edged=True)
    forge.badge(19.8, 0, ".33. 3ww2 3w32 .22.", GREEN, edged=True)
    forge.shine(GREEN, (20, 6.5), (20, -6.5), glow=True)


def natures_wrath(forge: Forge) -> None:
    """A thorny trunk with a furious face."""
    for u, side in ((7, 1), (8, -1), (12, 1), (13, -1)):
        forge.plate(GREEN, (u - 2, 0), (u + 2.5, side * 7.2), (u + 3, 0))
    for u, v in ((21, -3.5), (21, 3.5), (22, 0)):
        forge.ball(GREEN, 3.2, u, v)
    forge.blade(PALE_WOOD._replace(light=WOOD.light), (-4, 0.75), (3, 0.9), (11, 3.6), (18, 5),
                (21, 2.5))
    forge.etch(GREEN.mid, (5, 2), (8, -2), (11, 3), radius=0.7)
    forge.badge(15.5, 0, "##...## .R#.#R. ....... .#####. .#w#w#.")
    forge.shine(GREEN)


def finest_beam_sword(forge: Forge) -> None:
    """Twin beams of rose light from a gold hilt."""
    forge.beam(PINK, 24, 1.6, -1.4)
    forge.beam(PINK, 21, 1.6, 2.1)
    forge.rod(PINK.light, 0.8, (5, 0), (7, 7), paired=True)
    forge.hilt(GOLD, 3.8, sweep=2, grip=BLACK_CLOTH, jewel=ICE)
    forge.shine(PINK, (17, -6), (13, 7), glow=True)


def poison_sword(forge: Forge) -> None:
    """A snaking blade that oozes over a skull."""
    bend = ((6, 0), (9, 1.3), (13, -1.3), (17, 1.3), (21, -1), (24, 0))
    forge.blade(PURPLE, (4, 2.8), (18, 2.6), (24, 0.3), bend=bend)
    forge.etch(GREEN.light, *bend, radius=0.7)
    forge.badge(13 + forge.flicker, -6, "32 21", GREEN)
    forge.badge(18 - forge.flicker, 5.5, "3", GREEN)
    forge.hilt(GREEN, 5, sweep=2, grip=PURPLE)
    forge.badge(5.2, 0, ".333. 33332 3#3#2 .3#2.", BONE, edged=True)
    forge.shine(PURPLE, glow=True)


WEAPONS = (cute_sword, apple_sword, sunset_sword, fire_sword, reek_of_blood, hardest_sword,
           finest_needle, green_magic_sword, nature_sword, beam_sword, green_light, natures_wrath,
           finest_beam_sword, poison_sword)
