"""The one palette of the game. Every material has three tones; light comes from the upper left."""

from typing import NamedTuple

Colour = tuple[int, int, int]


class Material(NamedTuple):
    dark: Colour
    mid: Colour
    light: Colour


INK = (13, 12, 22)  # outlines
WHITE = (255, 255, 255)

# The interface sits on NIGHT.dark and NIGHT.mid, with GOLD.mid for accents.
NIGHT = Material((19, 26, 33), (29, 41, 51), (42, 58, 69))
STONE = Material((58, 70, 88), (84, 98, 118), (116, 132, 150))
STEEL = Material((116, 132, 150), (166, 180, 196), (222, 232, 240))
BONE = Material((176, 158, 132), (226, 212, 184), (252, 246, 226))
SKIN = Material((202, 126, 92), (240, 178, 130), (255, 218, 176))
WOOD = Material((88, 52, 38), (136, 86, 52), (184, 130, 76))
EARTH = Material((40, 28, 32), (62, 42, 42), (88, 52, 38))
GOLD = Material((204, 136, 22), (255, 216, 0), (255, 244, 150))
ORANGE = Material((184, 74, 28), (240, 128, 36), (255, 180, 80))
RED = Material((146, 32, 48), (216, 56, 56), (255, 116, 100))
BLOOD = Material((42, 14, 28), (78, 20, 36), (114, 26, 42))
PINK = Material((188, 72, 130), (244, 130, 176), (255, 196, 214))
PURPLE = Material((72, 42, 112), (122, 72, 172), (178, 132, 226))
BLUE = Material((34, 58, 132), (52, 108, 206), (92, 164, 246))
ICE = Material((52, 148, 206), (92, 203, 255), (196, 242, 255))
TEAL = Material((22, 60, 63), (32, 118, 112), (70, 190, 164))
GREEN = Material((38, 106, 54), (80, 170, 66), (164, 222, 96))
