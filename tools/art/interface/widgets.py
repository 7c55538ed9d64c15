"""Buttons, wells and windows. Their sizes are in design points; they are drawn at icon scale."""

import math

from PIL import Image

from lettering import write
from palette import GOLD, INK, NIGHT, STEEL, STONE, WHITE, Colour, Material
from pixel import ICON_SCALE, Canvas, Point, Shape, line, poly, rect

DISABLED = Material(NIGHT.dark, NIGHT.light, STONE.dark)
SLATE = Material(NIGHT.mid, STONE.dark, STONE.light)
GLOSS_OPACITY = 44


def blank(width: int, height: int) -> Image.Image:
    return Image.new("RGBA", (width, height))


def place(picture: Image.Image, art: Canvas, x: int, y: int,
          scale: int = ICON_SCALE) -> Image.Image:
    """Lays a drawing on a finished picture with its centre at (x, y)."""
    piece = art.image(scale)
    picture.alpha_composite(piece, (x - piece.width // 2, y - piece.height // 2))
    return picture


def padded(picture: Image.Image, left: int = 0, top: int = 0, right: int = 0,
           bottom: int = 0) -> Image.Image:
    """The picture with transparent margins, which move it away from its anchor."""
    return picture.crop((-left, -top, picture.width + right, picture.height + bottom))


def greyed(art: Canvas) -> Canvas:
    """The drawing in dull stone tones: the look of whatever cannot be used now."""
    ramp = (NIGHT.light, STONE.dark, STONE.mid, STONE.light)
    result = Canvas(art.width, art.height)
    result.pixels = {point: INK if colour == INK else ramp[sum(colour) * len(ramp) // 766]
                     for point, colour in art.pixels.items()}
    return result


def star(x: int, y: int, outer: float, inner: float, points: int = 5) -> Shape:
    """A star around (x, y) with one point upwards."""
    corners = []
    for index in range(2 * points):
        radius, angle = (outer, inner)[index % 2], math.pi * index / points
        corners.append((x + radius * math.sin(angle), y - radius * math.cos(angle)))
    return poly(*corners)


def wing(root: Point, tips: tuple[Point, ...], material: Material, width: int = 3) -> Canvas:
    """A fan of pointed feathers, parted by the material's dark tone. Give the lowest tip first."""
    art = Canvas(max(x for x, _ in (root, *tips)) + 2 * width,
                 max(y for _, y in (root, *tips)) + 2 * width)
    for x, y in tips:
        dx, dy = root[0] - x, root[1] - y
        across = width / math.hypot(dx, dy)
        edges = [(x + dx * along - side * dy * across, y + dy * along + side * dx * across)
                 for along, side in ((0.25, 1), (1, 1), (1, -1), (0.4, -0.8))]
        art.paint(poly((x, y), *edges), material, shadow=0, light=2, outline=None)
        art.fill(line((x, y), *edges[2:][::-1]), material.dark)
    return art.outline()


def pair(art: Canvas, left: Canvas) -> Canvas:
    """Stamps a drawing of the left side of something on both sides."""
    side = Canvas(art.width, art.height).stamp(left)
    return art.stamp(side).stamp(side.flipped())


def _sheet(width: int, height: int) -> tuple[Canvas, int, int]:
    """An empty canvas of a size in design points, with its last column and row."""
    art = Canvas(width // ICON_SCALE, height // ICON_SCALE)
    return art, art.width - 1, art.height - 1


def button(width: int, height: int, material: Material) -> Image.Image:
    """A raised key with a lit upper edge, a thick lower lip and, if it can be pressed, a gloss."""
    art, right, bottom = _sheet(width, height)
    lip = 3 if height > 56 else 2
    face = rect(1, 1, right - 1, bottom - 1 - lip, 2)
    art.fill(rect(0, 0, right, bottom, 3), INK)
    art.fill(rect(1, 1, right - 1, bottom - 1, 2), material.dark)
    art.fill(face, material.mid)
    art.fill(face - face.moved(1, 2), material.light)
    picture = art.image(ICON_SCALE)
    if material != DISABLED:
        gloss = Canvas(art.width, art.height).fill(rect(3, 4, right - 3, bottom * 2 // 5, 2),
                                                   (*material.light, GLOSS_OPACITY))
        picture.alpha_composite(gloss.image(ICON_SCALE))
    return picture


def word_button(width: int, height: int, material: Material, word: str,
                size: int = 32) -> Image.Image:
    return write(button(width, height, material), (width / 2, height / 2 - 2), word, size)


def well(width: int, height: int, edge: Material = SLATE,
         floor: Colour = NIGHT.dark) -> Image.Image:
    """A sunken field inside a thin bevelled frame. It survives being nine-sliced."""
    art, right, bottom = _sheet(width, height)
    frame = rect(1, 1, right - 1, bottom - 1, 1)
    art.fill(rect(0, 0, right, bottom, 2), INK).fill(frame, edge.mid)
    art.fill(frame - frame.moved(1, 1), edge.light)
    art.fill(rect(3, 3, right - 3, bottom - 3), INK)
    return art.fill(rect(4, 4, right - 3, bottom - 3), floor).image(ICON_SCALE)


def plate(width: int, height: int, material: Material) -> Image.Image:
    """A flat, outlined slab."""
    art, right, bottom = _sheet(width, height)
    return art.paint(rect(1, 1, right - 1, bottom - 1, 1), material).image(ICON_SCALE)


def gauge_track(width: int, height: int) -> Image.Image:
    art, right, bottom = _sheet(width, height)
    art.fill(rect(0, 0, right, bottom, 1), STONE.dark).fill(rect(1, 1, right - 1, bottom - 1), INK)
    return art.fill(rect(2, 2, right - 2, bottom - 2), NIGHT.dark).image(ICON_SCALE)


def gauge_fill(width: int, height: int, material: Material) -> Image.Image:
    """The bar that fills a track of the same size."""
    art, right, bottom = _sheet(width, height)
    art.fill(rect(2, 2, right - 2, bottom - 2), material.mid)
    art.fill(rect(2, 2, right - 2, 2), material.light)
    art.fill(rect(2, bottom - 1 - max(1, bottom // 7), right - 2, bottom - 2), material.dark)
    return art.image(ICON_SCALE)


def window(width: int, height: int, band: int, footer: int = 0) -> Image.Image:
    """An opaque popup under a title band of masonry. All ornament keeps to the top and bottom
    thirds, so that it can be nine-sliced to any height."""
    art, right, bottom = _sheet(width, height)
    rule = band // ICON_SCALE - 2
    art.fill(rect(0, 0, right, bottom, 3), INK)
    art.fill(rect(1, 1, right - 1, bottom - 1, 2), STONE.light)
    art.fill(rect(2, 2, right - 1, bottom - 1, 2), STONE.mid)
    art.fill(rect(3, 3, right - 3, bottom - 3), INK)
    art.fill(rect(4, rule, right - 4, bottom - 4), NIGHT.mid)

    wall = rect(3, 3, right - 3, rule - 1)
    art.fill(wall, NIGHT.dark)
    for course, y in enumerate(range(3, rule, 8)):
        for x in range(-11 * (course % 2), right, 22):
            art.fill(rect(x, y, x + 20, y + 6, 1) & wall, NIGHT.mid)
    art.fill(rect(2, rule - 1, right - 2, rule + 2), INK)
    art.fill(rect(1, rule, right - 1, rule), GOLD.mid)
    art.fill(rect(1, rule + 1, right - 1, rule + 1), GOLD.dark)
    art.fill(rect(4, rule + 3, right - 4, rule + 4), NIGHT.dark)

    bracket = rect(1, 1, 10, 3, 1) | rect(1, 1, 3, 10, 1)
    brackets = bracket.symmetric(right / 2)
    if footer:
        art.fill(rect(1, bottom - footer // ICON_SCALE, right - 1, bottom - 1, 2), NIGHT.dark)
        art.fill(rect(1, bottom - footer // ICON_SCALE, right - 1,
                      bottom - footer // ICON_SCALE + 1), STONE.mid)
    else:
        brackets |= Shape((x, bottom - y) for x, y in brackets)
    return art.paint(brackets, GOLD).image(ICON_SCALE)


def bubble(art: Canvas, shape: Shape) -> Image.Image:
    """A white speech bubble of the given outline."""
    return art.paint(shape, Material(STEEL.light, WHITE, WHITE), shadow=2).image(ICON_SCALE)
