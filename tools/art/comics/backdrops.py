"""What is behind the figures of a panel: a place in the tower, or a mood in lines and dots."""

import math
import random
from functools import cache
from types import ModuleType

from PIL import Image, ImageDraw, ImageEnhance

from motifs import polar
from palette import INK, WHITE, Colour, Material
from pixel import FIGURE_SCALE, ICON_SCALE, Point
from scenery import dressing_room
from swatch import mix

Size = tuple[int, int]

STANDING_ROW = 84  # of a map tile
_STAGE_LIGHT = 1.3  # the tiles are dimmed for the battle, and too dark for paper


def enlarged(picture: Image.Image, scale: int) -> Image.Image:
    return picture.resize((picture.width * scale, picture.height * scale), Image.NEAREST)


@cache
def _tiles(mood: ModuleType) -> list[Image.Image]:
    tiles = [mood.room()] if mood is dressing_room else mood.tiles()
    return [ImageEnhance.Brightness(tile.image(1)).enhance(_STAGE_LIGHT) for tile in tiles]


def place(size: Size, mood: ModuleType, number: int, foot: Point, scale: int) -> Image.Image:
    """A map tile between its neighbours, with the middle of its floor at `foot`."""
    tiles = _tiles(mood)
    picture = Image.new("RGBA", size, tiles[0].getpixel((0, 0)))
    for step in (-1, 0, 1):
        tile = enlarged(tiles[(number - 1 + step) % len(tiles)], scale)
        picture.paste(tile, (foot[0] + step * tile.width - tile.width // 2,
                             foot[1] - STANDING_ROW * scale))
    return picture


def _sheet(size: Size, scale: int, colour: Colour) -> tuple[Image.Image, ImageDraw.ImageDraw]:
    sheet = Image.new("RGBA", (size[0] // scale + 1, size[1] // scale + 1), colour)
    return sheet, ImageDraw.Draw(sheet)


def focus(size: Size, centre: Point, colours: Material) -> Image.Image:
    """Needles that rush in from the edges towards a bright centre."""
    sheet, pen = _sheet(size, ICON_SCALE, colours.mid)
    dice = random.Random(sum(size))
    x, y = (axis / ICON_SCALE for axis in centre)
    reach, squash = sheet.width * 0.3, size[1] / size[0]
    for share, colour in ((1.35, mix(colours.mid, colours.light, 0.5)), (1, colours.light)):
        pen.polygon([polar(x, y, reach * share * dice.uniform(0.9, 1.1) * (1 - n % 2 * 0.25),
                           n / 64, squash) for n in range(64)], colour)
    for needle in range(110):
        turn = (needle + dice.random()) / 110
        pen.polygon([polar(x, y, reach * dice.uniform(0.9, 1.6), turn, squash),
                     polar(x, y, reach * 5, turn, squash),
                     polar(x, y, reach * 5, turn + dice.uniform(0.001, 0.007), squash)],
                    colours.dark)
    return enlarged(sheet, ICON_SCALE)


def glory(size: Size, centre: Point, colours: Material) -> Image.Image:
    """A sunburst with twinkles, for grand entrances."""
    sheet, pen = _sheet(size, FIGURE_SCALE, colours.mid)
    dice = random.Random(sum(size))
    x, y = (axis / FIGURE_SCALE for axis in centre)
    for ray in range(14):
        pen.polygon([(x, y), polar(x, y, 400, ray / 14), polar(x, y, 400, (ray + 0.5) / 14)],
                    mix(colours.mid, colours.light, 0.6))
    radius = min(sheet.size) // 4
    pen.ellipse((x - radius, y - radius, x + radius, y + radius), colours.light)
    for _ in range(sheet.width * sheet.height // 1200):
        x, y, reach = dice.randrange(sheet.width), dice.randrange(sheet.height), dice.randint(1, 3)
        pen.line((x - reach, y, x + reach, y), WHITE)
        pen.line((x, y - reach, x, y + reach), WHITE)
    return enlarged(sheet, FIGURE_SCALE)


def rush(size: Size, colours: Material) -> Image.Image:
    """Level streaks, for whatever moves fast."""
    sheet, pen = _sheet(size, ICON_SCALE, colours.mid)
    dice = random.Random(sum(size))
    for _ in range(sheet.height):
        x, y = dice.randrange(sheet.width), dice.randrange(sheet.height)
        length = dice.randint(30, 130)
        pen.polygon([(x - length, y), (x + length, y), (x + length // 2, y + dice.randint(0, 2))],
                    dice.choice((colours.dark, colours.light, colours.light)))
    return enlarged(sheet, ICON_SCALE)


def dots(size: Size, colours: Material) -> Image.Image:
    """A screen tone whose dots swell towards the bottom."""
    sheet, pen = _sheet(size, ICON_SCALE, colours.light)
    for row, y in enumerate(range(0, sheet.height + 5, 5)):
        radius = math.floor(4.6 * y / sheet.height)
        for x in range(row % 2 * 5, sheet.width + 5, 10):
            if radius:
                pen.ellipse((x - radius, y - radius, x + radius, y + radius), colours.mid)
    return enlarged(sheet, ICON_SCALE)


def gloom(size: Size, colours: Material) -> Image.Image:
    """Lines that droop from the top, for an awkward silence."""
    sheet, pen = _sheet(size, FIGURE_SCALE, colours.mid)
    dice = random.Random(sum(size))
    for depth, colour in ((0.85, colours.dark), (0.35, mix(colours.dark, INK, 0.5))):
        pen.rectangle((0, 0, sheet.width, sheet.height * depth * 0.4), colour)
        for x in range(0, sheet.width, 2):
            pen.line((x, 0, x, sheet.height * depth * dice.uniform(0.5, 1)), colour)
    return enlarged(sheet, FIGURE_SCALE)
