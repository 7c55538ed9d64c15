"""Weapons 31 to 45: the arms of heaven and hell."""

from figures.hero.bodies import DEMON_IRON
from figures.hero.heads import BLACK_CLOTH
from figures.hero.weapons.forge import Forge
from figures.hero.weapons.mundane import SILVER
from palette import (BLOOD, BLUE, BONE, GOLD, ICE, ORANGE, PURPLE, RED, STEEL, STONE, TEAL,
                     WHITE, WOOD, Material)

SKULL = ".333. 33332 3R3R2 33#22 .3.2."


def hellfire(forge: Forge) -> None:
    """A black blade in red flames, with horns for a guard."""
    forge.flames(RED._replace(light=ORANGE.mid), 7, 23, 5.2)
    forge.straight(BLACK_CLOTH, 24)
    forge.etch(GOLD.mid, (7, 0), (18, 0))
    forge.hilt(BONE, 5.5, sweep=3.5, grip=BLOOD, jewel=RED)
    forge.shine(RED, glow=True)


def holy_light(forge: Forge) -> None:
    """A blade of light between white wings."""
    forge.straight(Material(GOLD.mid, GOLD.light, WHITE), 24.5)
    forge.hilt(GOLD, 2, grip=SILVER)
    forge.plate(SILVER, (3, 0), (2.5, 4), (4.5, 5), (5, 7), (7.5, 7), (11, 8.5), (7.5, 3.5), (6, 0),
                paired=True)
    forge.gem(ICE, 4.6)
    forge.shine(GOLD, (21, -5), (16, 5.5), (14, -6), glow=True)


def despair(forge: Forge) -> None:
    """A drooping, cracked blade whose one eye weeps."""
    forge.blade(DEMON_IRON, (4, 2.6), (15, 4), (23.5, 0.4), bend=((10, 0), (17, 1), (23.5, 5)))
    forge.notch(1.4, 12, -3.6)
    forge.notch(1.3, 18, -1.8)
    forge.etch(PURPLE.light, (7, 0), (10, 1))
    forge.hilt(STONE, 5, sweep=-3, grip=DEMON_IRON)
    forge.badge(14, 1, ".www. ww#ww .bww. .b... .b...")
    forge.shine(PURPLE, glow=True)


def blue_sky_sword(forge: Forge) -> None:
    """A strip of summer sky, clouds and all."""
    forge.straight(Material(BLUE.mid, BLUE.light, ICE.mid), 24, 3.6)
    forge.badge(12, -0.7, ".ww. wwww")
    forge.badge(18.4, 0.7, ".w. www")
    forge.hilt(GOLD, 1, grip=BLUE)
    for v in (-4, 4, 0):
        forge.ball(SILVER, 2.3, 4.6 + (v == 0), v)
    forge.shine(ICE, (21, 5), glow=True)


def heros_treasure(forge: Forge) -> None:
    """An heirloom katana with a tempered edge and red cords."""
    bend = ((10, 0), (18, 1), (25, 3.4))
    forge.blade(SILVER, (4, 1.9), (22, 1.9), (25, 0.4), bend=bend)
    forge.etch(BLUE.mid, (5, 1.4), (10, 1.4), (18, 2.4), (24, 4.2), radius=0.7)
    forge.bands(GOLD.mid, 6.4, half=1)
    forge.rod(RED, 0.8, (4, 2), (4, 6), (7, 8 + forge.flicker % 2))
    forge.hilt(GOLD, 3, grip=RED, jewel=RED)
    forge.shine(BLUE, (22, -3), (14, 5))


def ultimate_cutter(forge: Forge) -> None:
    """A chainsaw, running."""
    for u in range(9 + forge.flicker % 2, 23, 3):
        forge.plate(WHITE, (u - 1, 0), (u - 1, 4.8), (u + 1.6, 2.4), (u + 1.6, 0), paired=True)
    forge.rod(STONE.dark, 2.9, (8, 0), (21, 0))
    forge.rod(STEEL, 1.5, (8, 0), (21, 0))
    forge.rod(BLACK_CLOTH, 0.75, (-4, 0), (3, 0))
    forge.plate(ORANGE, (3, 0), (3, 3.8), (9, 4.4), (10, 0), paired=True, edged=True)
    forge.badge(6.2, 0, "#Y# Y#Y #Y#")
    forge.shine(ORANGE, (23, -4))


def knights_soul(forge: Forge) -> None:
    """A lance that still flies its pennon."""
    wave = forge.flicker % 2
    forge.plate(BLUE, (13, 0), (20, 0), (18 + wave, 8), (15.5, 5.5), (12 + wave, 9))
    forge.badge(16, 3.8, ".Y. YZY .Y.")
    forge.blade(SILVER, (3.5, 4.6), (7, 2.6), (25.5, 0.3))
    forge.bands(GOLD.mid, 3.9, 8.5, half=0.7)
    forge.rod(BLUE, 0.75, (-3, 0), (3, 0))
    forge.ball(GOLD, 1.2, -4.2)
    forge.shine(BLUE, (22, -3.5), glow=True)


def hell_vortex(forge: Forge) -> None:
    """A whirlwind of fire, spinning like a drill."""
    forge.blade(RED, (5, 5.4), (24.5, 0.4))
    for turn in range(5):
        u = 3 + turn * 4.4 + forge.flicker * 1.1
        forge.etch(BLOOD.mid, (u, -6), (u + 3, 6), radius=0.8)
        forge.etch(ORANGE.light, (u + 1.3, -6), (u + 4.3, 6))
    forge.hilt(DEMON_IRON, 6, sweep=-1.5, grip=BLOOD, jewel=ORANGE)
    forge.shine(RED, (18, 5.5), (14, -7), glow=True)


def slaughterer(forge: Forge) -> None:
    """A headsman's double axe."""
    forge.rod(WOOD, 0.8, (-4, 0), (23, 0))
    forge.plate(STEEL, (14, 0), (13, 3), (9, 5), (12, 8), (16, 8.8), (19.5, 7.6), (22, 4.6),
                (18.5, 3), (18, 0), paired=True)
    for side in (-1, 1):
        forge.etch(RED.mid, (11, side * 7.5), (16, side * 8.6), (20, side * 7), radius=1.3)
    forge.badge(16, 0, SKULL, BONE, edged=True)
    forge.bands(RED.dark, 5, 7.8)
    forge.shine(RED)


def absolute_sword(forge: Forge) -> None:
    """An emperor's sword: purple and gold, passing through a halo."""
    forge.blade(GOLD, (4, 3), (17, 3), (19, 4.8), (24.5, 0.2))
    forge.blade(PURPLE, (5, 1.5), (17, 1.5), (19, 2.4), (21.5, 0.2))
    forge.rod(GOLD, 0.8, (4, 4), (7, 7), (11, 6.6), (12, 5), paired=True)
    forge.hilt(GOLD, 4, grip=PURPLE)
    forge.badge(6, 0, ".332. 3w321 33221 .221.", RED, edged=True)
    forge.gem(ICE, 18.4)
    forge.shine(GOLD, (22, 5), (16, -7), glow=True)


def soul_blade(forge: Forge) -> None:
    """A ghost, drawn out into a blade, and not pleased about it."""
    sway = (1, 0, -1, 0)[forge.flicker]
    forge.blade(Material(TEAL.light, ICE.light, WHITE), (4, 1.2), (12, 3), (17, 4.4), (20, 3.4),
                (24.5, 0.3), bend=((5, 0), (9, sway), (14, -sway / 2), (19, 0), (24, 2 * sway)))
    forge.badge(16.5, 0, "#..# #..# .... .##. .##.")
    forge.hilt(TEAL, 5, sweep=3, grip=BLACK_CLOTH, jewel=ICE)
    forge.badge(11 + forge.flicker, 6.5, ".3 3w 23", TEAL)
    forge.shine(TEAL, (20, -6.5), glow=True)


def god_of_destruction(forge: Forge) -> None:
    """A hammer whose head is an angry idol."""
    forge.rod(STONE, 0.8, (-4, 0), (14, 0))
    forge.plate(GOLD, (20, 0), (20, 2.4), (25, 0), paired=True)
    forge.plate(RED, (11.5, 0), (11.5, 5), (11.5, 7.6),
                (20.5, 7.6), (20.5, 5), (20.5, 0), paired=True)
    for side in (-1, 1):
        forge.etch(GOLD.mid, (10, side * 5.6), (22, side * 5.6), radius=0.8)
    forge.badge(16, 0, "##...## .Zw.wZ. ....... .#####. .w#w#w.")
    forge.bands(GOLD.mid, 5, 9, half=0.8)
    forge.shine(ORANGE, glow=True)


def infernal_blaze(forge: Forge) -> None:
    """A scythe of blue fire on a shaft of bone."""
    for step, (u, v) in enumerate(((21, 0), (21, -3.5), (19, -7))):
        lick = (forge.flicker + step) % 2
        forge.plate(BLUE, (u - 1, v + 2), (u + 3.5 + lick, v + 1), (u, v - 2.5))
    forge.rod(BONE, 0.8, (-4, 0), (20, 0))
    forge.bands(BONE.dark, 5, 7.8, 10.6, 13.4)
    forge.plate(ICE, (16, 0), (21.5, 1), (21.5, -4), (18.5, -8.5), (10, -11.5), (15, -6))
    forge.etch(WHITE, (16.5, -1), (15.5, -6), (11, -10.5), radius=0.9)
    forge.plate(PURPLE, (17, 2), (17, 7), (21, 2))
    forge.badge(19, 1, SKULL, BONE, edged=True)
    forge.shine(BLUE, (11, 4.5), (10, -5), glow=True)


def thunder_sword(forge: Forge) -> None:
    """A thunderbolt set in the thunder god's drums."""
    forge.plate(GOLD, (5, 2), (13, 5), (12.5, 1.6), (19, 4.2), (18.5, 1), (26, 0), (15, -4),
                (15.5, -1.2), (8.5, -4.4), (9, -1.4), (5, -2))
    forge.etch(WHITE, (6, 0), (11, 1.6), (11.5, -0.8), (17, 1.2), (17.5, -1), (23, 0))
    forge.hilt(BLUE, 5, grip=BLACK_CLOTH, jewel=ICE)
    for v in (-5.6, 5.6):
        forge.badge(4.4, v, ".RR. R33r R3#r .rr.", BONE)
    forge.shine(GOLD, (21, 5), (14, -7), (15, 7), glow=True)


def divine_punishment(forge: Forge) -> None:
    """A great cross with the eye that sees everything."""
    forge.rod(GOLD, 0.75, (-4, 0), (4, 0))
    forge.plate(GOLD, (3, 0), (3, 2.4), (14.5, 2.4), (14.5, 7.4), (19.5, 7.4), (19.5, 2.4),
                (24.5, 2.4), (24.5, 0), paired=True)
    forge.etch(BLUE.mid, (5, 0), (23, 0), radius=0.75)
    forge.etch(BLUE.mid, (17, -5.7), (17, 5.7), radius=0.75)
    forge.badge(17, 0, ".www. wwRww .www.", edged=True)
    forge.shine(GOLD, (10.5, 6), (10.5, -6), glow=True)


WEAPONS = (hellfire, holy_light, despair, blue_sky_sword, heros_treasure, ultimate_cutter,
           knights_soul, hell_vortex, slaughterer, absolute_sword, soul_blade, god_of_destruction,
           infernal_blaze, thunder_sword, divine_punishment)
