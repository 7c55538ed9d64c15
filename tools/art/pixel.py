"""Pixel drawing in the house style: shapes are painted with a material and come out shaded and
outlined; faces and other fine work are placed by hand as grids of letters.

Coordinates are art pixels from the upper left, and both corners of a box are inside it.
"""

from __future__ import annotations

import textwrap
from typing import Iterable, Mapping

from PIL import Image, ImageDraw

from palette import INK, Colour, Material

Point = tuple[int, int]

FIGURE_SCALE = 4  # design points to an art pixel, for figures and backgrounds
ICON_SCALE = 2

_NEIGHBOURS = ((1, 0), (-1, 0), (0, 1), (0, -1))


class Shape(frozenset):
    """A set of pixels. Shapes join with |, cut with - and intersect with &."""

    def __or__(self, other):
        return Shape(frozenset.__or__(self, other))

    def __sub__(self, other):
        return Shape(frozenset.__sub__(self, other))

    def __and__(self, other):
        return Shape(frozenset.__and__(self, other))

    def moved(self, dx: int, dy: int) -> Shape:
        return Shape((x + dx, y + dy) for x, y in self)

    def mirrored(self, axis: float) -> Shape:
        """The reflection in the vertical line x = axis."""
        return Shape((round(2 * axis - x), y) for x, y in self)

    def symmetric(self, axis: float) -> Shape:
        """The shape together with that reflection."""
        return self | self.mirrored(axis)

    def rim(self) -> Shape:
        """The pixels that touch the shape from outside."""
        return Shape((x + dx, y + dy) for x, y in self for dx, dy in _NEIGHBOURS) - self


def _traced(points: Iterable[Point], margin: int, draw) -> Shape:
    points = [(round(x), round(y)) for x, y in points]
    left = min(x for x, _ in points) - margin
    top = min(y for _, y in points) - margin
    width = max(x for x, _ in points) + margin - left + 1
    height = max(y for _, y in points) + margin - top + 1
    mask = Image.new("1", (width, height))
    draw(ImageDraw.Draw(mask), [(x - left, y - top) for x, y in points])
    return Shape((left + i % width, top + i // width) for i, on in enumerate(mask.getdata()) if on)


def rect(x0: int, y0: int, x1: int, y1: int, corner: int = 0) -> Shape:
    """A box, with `corner` pixels cut off each corner."""
    return Shape((x, y) for x in range(x0, x1 + 1) for y in range(y0, y1 + 1)
                 if min(x - x0, x1 - x) + min(y - y0, y1 - y) >= corner)


def oval(x0: int, y0: int, x1: int, y1: int) -> Shape:
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    rx, ry = (x1 - x0) / 2 + 0.4, (y1 - y0) / 2 + 0.4
    return Shape((x, y) for x, y in rect(x0, y0, x1, y1)
                 if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1)


def poly(*points: Point) -> Shape:
    return _traced(points, 0, lambda pen, corners: pen.polygon(corners, fill=1, outline=1))


def line(*points: Point, width: int = 1) -> Shape:
    """A stroke through the points, made with a round brush."""
    path = _traced(points, 0, lambda pen, stops: pen.line(stops, fill=1))
    brush = oval(-(width // 2), -(width // 2), (width - 1) // 2, (width - 1) // 2)
    return Shape((x + dx, y + dy) for x, y in path for dx, dy in brush)


class Canvas:
    """A picture under way. Whatever is drawn outside it is dropped."""

    def __init__(self, width: int, height: int, background: Colour | None = None):
        self.width, self.height = width, height
        self.pixels: dict[Point, Colour] = {}
        if background:
            self.fill(rect(0, 0, width - 1, height - 1), background)

    def shape(self) -> Shape:
        """The silhouette of everything drawn so far."""
        return Shape(self.pixels)

    def fill(self, shape: Iterable[Point], colour: Colour) -> Canvas:
        for x, y in shape:
            if 0 <= x < self.width and 0 <= y < self.height:
                self.pixels[x, y] = colour
        return self

    def erase(self, shape: Iterable[Point]) -> Canvas:
        for point in shape:
            self.pixels.pop(point, None)
        return self

    def paint(self, shape: Shape, material: Material, shadow: int = 1, light: int = 1,
              outline: Colour | None = INK) -> Canvas:
        """Fills a shape in three tones: `light` pixels deep along its upper left and `shadow`
        pixels deep along its lower right. Rounder things want a deeper shadow."""
        if outline:
            self.fill(shape.rim(), outline)
        self.fill(shape, material.mid)
        self.fill(shape - shape.moved((light + 1) // 2, light), material.light)
        return self.fill(shape - shape.moved(-shadow, -shadow), material.dark)

    def grid(self, x: int, y: int, rows: str, legend: Mapping[str, Colour]) -> Canvas:
        """Places hand-set pixels with their upper left at (x, y). '.' leaves a pixel alone and
        '#' is ink."""
        for dy, row in enumerate(textwrap.dedent(rows).strip("\n").splitlines()):
            for dx, letter in enumerate(row):
                if letter not in ". ":
                    self.fill([(x + dx, y + dy)], INK if letter == "#" else legend[letter])
        return self

    def outline(self, colour: Colour = INK) -> Canvas:
        return self.fill(self.shape().rim(), colour)

    def stamp(self, other: Canvas, x: int = 0, y: int = 0) -> Canvas:
        for (px, py), colour in other.pixels.items():
            self.fill([(x + px, y + py)], colour)
        return self

    def flipped(self) -> Canvas:
        result = Canvas(self.width, self.height)
        result.pixels = {(self.width - 1 - x, y): c for (x, y), c in self.pixels.items()}
        return result

    def image(self, scale: int = FIGURE_SCALE) -> Image.Image:
        picture = Image.new("RGBA", (self.width, self.height))
        for point, colour in self.pixels.items():
            picture.putpixel(point, colour)
        return picture.resize((self.width * scale, self.height * scale), Image.NEAREST)


def tones(letters: str, material: Material) -> dict[str, Colour]:
    """A grid legend for one material: three letters, for its dark, middle and light tone."""
    return dict(zip(letters, material))
