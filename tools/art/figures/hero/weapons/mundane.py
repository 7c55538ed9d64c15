"""Weapons 1 to 16: from what lies about in a prison to what money can buy."""

from figures.hero.heads import BLACK_CLOTH
from figures.hero.weapons.forge import Forge
from palette import (BLUE, BONE, GOLD, GREEN, ICE, ORANGE, PINK, PURPLE, RED, STEEL, STONE, TEAL,
                     WHITE, WOOD, Material)

PALE_WOOD = Material(WOOD.mid, WOOD.light, BONE.mid)
SILVER = Material(STEEL.mid, STEEL.light, WHITE)


def twig(forge: Forge) -> None:
    """A forked stick with its last leaves."""
    forge.rod(PALE_WOOD, 0.8, (-4, 0), (11, 0), (19, -0.7))
    forge.rod(WOOD.light, 0.6, (10, 0), (14, 4))
    forge.badge(20, -0.7, "333.. 3222. 32121 .2211 ...1.", GREEN)
    forge.badge(15, 5, "33 32 .1", GREEN)
    forge.shine(BONE)


def wooden_sword(forge: Forge) -> None:
    """A curved practice sword with a souvenir tassel."""
    forge.blade(PALE_WOOD, (4, 1.5), (20, 1.6), (23, 0.5), bend=((12, 0), (18, 0.7), (23, 2)))
    forge.etch(WOOD.dark, (7, 0), (8, 0))
    forge.etch(WOOD.dark, (10, 0), (11, 0))
    forge.hilt(WOOD, 2.4, grip=BONE)
    forge.rod(RED, 0.8, (4.5, 3), (3.5, 6))
    forge.shine(BONE)


def skewer(forge: Forge) -> None:
    """An iron skewer with someone's supper still on it."""
    forge.rod(STEEL.mid, 0.72, (-2, 0), (20, 0))
    forge.rod(STEEL.light, 0.4, (20, 0), (23, 0))
    forge.badge(-4.2, 0, ".22. 2..1 2..1 .11.", STEEL)
    forge.ball(Material(WOOD.mid, ORANGE.dark, ORANGE.mid), 2.3, 8.5)
    forge.rod(GREEN, 1.1, (12.3, -1.6), (12.3, 1.6))
    forge.ball(Material(WOOD.mid, ORANGE.dark, ORANGE.mid), 2.3, 16)


def kitchen_knife(forge: Forge) -> None:
    """A cook's knife with a riveted handle."""
    forge.plate(STEEL, (4, 1.6), (20, 1.6), (17, -2.2), (13, -4.4), (4, -4.4))
    forge.etch(WHITE, (4, -3.8), (13, -3.8), (17, -1.6), (20, 1), radius=0.8)
    forge.etch(STONE.light, (4, 1.2), (16, 1.2), radius=0.7)
    forge.rod(WOOD, 1.05, (-4, 0), (3.5, 0))
    forge.badge(-3, 0, "Z")


def steel_sword(forge: Forge) -> None:
    """The plain article."""
    forge.straight(STEEL, 20)
    forge.hilt(STONE, 3.6)


def steel_king_sword(forge: Forge) -> None:
    """A broad blade that rises out of a crown."""
    forge.straight(STEEL, 23, 3)
    forge.etch(STONE.light, (9, 0), (18, 0))
    forge.hilt(GOLD, 3.6, grip=RED)
    forge.plate(GOLD, (3.5, 0), (3.5, 4), (9.5, 5.5), (6.5, 2.2), (10, 0), paired=True)
    forge.gem(RED, 5.6)


def crumpled_sword(forge: Forge) -> None:
    """Steel that has been shut in a door, twice."""
    forge.blade(STEEL, (4, 2.2), (18, 2.4), (21, 0.4),
                bend=((7, 0), (10, 2.5), (14, -2), (17, 0.5), (21, 4)))
    forge.bands(STONE.light, 10, 14.2)
    forge.hilt(STONE, 3.6, sweep=-2)


def long_sword(forge: Forge) -> None:
    """Far longer than anyone needs."""
    forge.straight(STEEL, 26.5, 1.5)
    forge.hilt(STONE, 2.4, grip=BLUE)
    forge.ball(STONE, 1.2, -5.6)


def stylish_sword(forge: Forge) -> None:
    """A waisted blade over a swept blue guard."""
    forge.blade(SILVER, (4, 2.9), (10, 1.5), (18, 3.1), (23, 0.2))
    forge.etch(BLUE.light, (6, 0), (17, 0))
    forge.hilt(BLUE, 5, sweep=3, grip=BLACK_CLOTH, jewel=ICE)


def candlestick(forge: Forge) -> None:
    """Three golden arms, candles lit."""
    forge.rod(GOLD, 0.75, (-3, 0), (14, 0))
    forge.rod(GOLD, 0.9, (-4.2, -2), (-4.2, 2))
    forge.ball(GOLD, 1.6, 5)
    forge.rod(GOLD, 0.85, (8, 0), (8.5, 3.5), (10, 5.6), (12, 5.6), paired=True)
    flame = ("3. Y2 Z2", ".3 2Y 2Z")[forge.flicker % 2]
    for u, v in ((13, -5.6), (16, 0), (13, 5.6)):
        forge.rod(BONE, 1.05, (u, v), (u + 3, v))
        forge.badge(u + 5, v, flame, ORANGE)
    forge.shine(GOLD)


def pricey_looking_sword(forge: Forge) -> None:
    """Gilt that is flaking off, with the price tag left on."""
    forge.straight(GOLD, 21)
    forge.etch(STEEL.dark, (14, 1.4), (16, 0.7), radius=1.1)
    forge.hilt(STEEL, 4, jewel=GREEN)
    forge.rod(RED.mid, 0.5, (4.5, 4), (5, 7))
    forge.badge(4.5, 8.5, "wwww wRRw wwww")
    forge.shine(GOLD)


def truly_pricey_sword(forge: Forge) -> None:
    """Solid gold, set with stones from end to end."""
    forge.straight(GOLD, 23, 2.9)
    for u, stone in ((9.9, RED), (14.1, BLUE), (18.4, GREEN)):
        forge.gem(stone, u)
    forge.hilt(GOLD, 5, sweep=-2, grip=PURPLE, jewel=PINK)
    forge.shine(GOLD, (19, -6), (11, 6))


def big_pricey_sword(forge: Forge) -> None:
    """A slab of gold around one huge ruby."""
    forge.blade(GOLD, (4, 3.6), (19, 5), (24, 0.3))
    forge.etch(GOLD.dark, (6, 0), (20, 0))
    forge.gem(RED, 15, big=True)
    forge.hilt(PURPLE, 5.6, jewel=GOLD)
    forge.shine(GOLD, (22, 5))


def crumpled_pricey_sword(forge: Forge) -> None:
    """Bent double, plastered, and still worth a fortune."""
    forge.blade(GOLD, (4, 2.8), (19, 3), (23, 0.4),
                bend=((7, 0), (11, -3), (15, 2), (19, -1.5), (23, -2.5)))
    forge.bands(GOLD.dark, 11.3, 19)
    forge.gem(ICE, 15, 1.5)
    forge.hilt(RED, 4.5, sweep=2, jewel=ICE)
    forge.shine(GOLD, (20, 5))


def long_hard_sword(forge: Forge) -> None:
    """A riveted iron bar with hardly a point."""
    forge.blade(Material(STONE.mid, STONE.light, STEEL.mid), (4, 2.2), (24, 2.2), (25.5, 0.8))
    forge.bands(BLACK_CLOTH.mid, 9.9, 15.6, 21.2, half=0.8)
    for u in (9.9, 15.6, 21.2):
        forge.badge(u, 0, "w")
    forge.hilt(ORANGE, 3.6, grip=BLACK_CLOTH)


def splendid_sword(forge: Forge) -> None:
    """Barbed silver with a dark heart and a winged guard."""
    forge.blade(SILVER, (4, 2), (9, 2), (11, 4.4), (11.5, 2.4), (18, 2.4), (19.5, 3.8), (24, 0.2))
    forge.etch(TEAL.mid, (5, 0), (19, 0), radius=0.8)
    forge.hilt(GOLD, 3, grip=TEAL)
    forge.plate(GOLD, (3, 0), (3, 4), (8, 7.5), (6, 2), (7, 0), paired=True)
    forge.gem(TEAL, 4.4)
    forge.shine(TEAL, (21, -5))


WEAPONS = (twig, wooden_sword, skewer, kitchen_knife, steel_sword, steel_king_sword,
           crumpled_sword, long_sword, stylish_sword, candlestick, pricey_looking_sword,
           truly_pricey_sword, big_pricey_sword, crumpled_pricey_sword, long_hard_sword,
           splendid_sword)
