"""The monsters' drawing board: curved, rounded pieces laid from back to front.

A path is a text of points, "x,y x,y ...". The pieces of one figure share their coordinates, and
the figure is cut out of the board when it is finished.
"""

from __future__ import annotations

import math
from typing import Iterable

import numpy

from palette import (BLOOD, BLUE, BONE, GOLD, GREEN, ICE, INK, NIGHT, ORANGE, PINK, PURPLE, RED,
                     SKIN, STEEL, STONE, TEAL, WHITE, WOOD, Colour, Material)
from pixel import Canvas, Point, Shape, line, oval, poly, rect, tones

LINEN = Material(STEEL.mid, STEEL.light, WHITE)
IRON = Material(NIGHT.light, STONE.mid, STEEL.mid)
SOOT = Material(NIGHT.mid, STONE.dark, STONE.mid)
WINE = Material(BLOOD.mid, RED.dark, RED.mid)
DUSK = Material(BLOOD.dark, PURPLE.dark, PURPLE.mid)
MINT = Material(TEAL.mid, TEAL.light, ICE.light)
SKY = Material(BLUE.mid, BLUE.light, ICE.light)
PALE = Material(STEEL.mid, ICE.light, WHITE)
AMBER = Material(ORANGE.mid, ORANGE.light, GOLD.light)
BRICK = Material(WOOD.dark, ORANGE.dark, SKIN.dark)
TAN = Material(WOOD.mid, WOOD.light, SKIN.mid)

# The letters of all hand-set grids: dark, middle and light for each material.
_LETTERS = {
    "KkN": NIGHT, "utT": STONE, "TsS": STEEL, "abB": BONE, "efF": SKIN, "cdD": WOOD,
    "xyY": GOLD, "noO": ORANGE, "qrR": RED, "WmM": BLOOD, "hpP": PINK, "zvV": PURPLE,
    "jlL": BLUE, "JiI": ICE, "123": TEAL, "HgG": GREEN,
}
_LEGEND = {"w": WHITE} | {letter: colour for letters, material in _LETTERS.items()
                          for letter, colour in tones(letters, material).items()}
_DARKER = {material[tone]: material[tone - 1] for material in _LETTERS.values() for tone in (1, 2)}

_LIGHT = (-0.48, -0.62, 0.62)
_SHADE_BELOW, _SHINE_ABOVE = 0.2, 0.88
_CURVE_STEPS = 12
_BLAZE_AREA = 300  # flames larger than this have broader bands of colour


def points(path: str) -> list[Point]:
    return [tuple(map(int, pair.split(","))) for pair in path.split()]


def _curve(stops: list[Point]) -> list[tuple[float, float]]:
    """A Catmull-Rom spline through all the stops but the first and the last."""
    def between(a, b, c, d, t):
        return b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2

    return [tuple(between(*axis, step / _CURVE_STEPS) for axis in zip(*stops[i:i + 4]))
            for i in range(len(stops) - 3) for step in range(_CURVE_STEPS + 1)]


def blob(path: str) -> Shape:
    """The area inside a smooth loop. Give a point twice to make a corner of it."""
    stops = points(path)
    shape = poly(*_curve(stops[-1:] + stops + stops[:2]))
    return shape - Shape(p for p in shape if len(Shape([p]).rim() & shape) < 2)


def limb(path: str, start: float, end: float) -> Shape:
    """A smooth stroke whose width goes from `start` to `end`."""
    stops = points(path)
    spine = _curve(stops[:1] + stops + stops[-1:])
    pixels = set(line(*spine[::_CURVE_STEPS // 2], spine[-1]))
    for i, (cx, cy) in enumerate(spine):
        radius = (start + (end - start) * i / (len(spine) - 1)) / 2
        reach, cx, cy = math.ceil(radius) + 1, cx + 0.25, cy + 0.25
        near = rect(int(cx) - reach, int(cy) - reach, int(cx) + reach, int(cy) + reach)
        pixels.update((x, y) for x, y in near if math.hypot(x - cx, y - cy) <= radius)
    return Shape(pixels)


def _roundness(shape: Shape) -> dict[Point, int]:
    """The tone of each pixel, had the shape been blown up like a cushion and lit."""
    left, top = min(x for x, _ in shape) - 1, min(y for _, y in shape) - 1
    inside = numpy.zeros((max(x for x, _ in shape) - left + 2, max(y for _, y in shape) - top + 2))
    for x, y in shape:
        inside[x - left, y - top] = 1
    swell = inside * 0
    for _ in range(min(inside.shape) ** 2):
        around = sum(numpy.roll(swell, step, axis) for step in (1, -1) for axis in (0, 1))
        swell = inside * (around + 1) / 4
    normal = numpy.array([*(-slope for slope in numpy.gradient(swell)), numpy.sqrt(swell) * 0.9])
    lit = numpy.tensordot(_LIGHT, normal, 1) / (numpy.linalg.norm(normal, axis=0) + 1e-9)
    tone = (lit > _SHADE_BELOW).astype(int) + (lit > _SHINE_ABOVE)
    return {(x, y): tone[x - left, y - top] for x, y in shape}


class Sketch(Canvas):
    """A board without edges. `ground` is the row of the outline under the feet.

    Each piece is outlined and casts a shadow on those behind it, unless `seam` is false: then it
    melts into them. Pieces return their shape, to be trimmed or dyed.
    """

    def __init__(self, ground: int = 45):
        super().__init__(0, 0)
        self.ground = ground

    def fill(self, shape: Iterable[Point], colour: Colour) -> Sketch:
        self.pixels.update(dict.fromkeys(shape, colour))
        return self

    def _set_off(self, shape: Shape, seam: bool) -> None:
        if seam:
            for point in shape.moved(0, 2) & self.shape():
                self.pixels[point] = _DARKER.get(self.pixels[point], self.pixels[point])
        self.fill(shape.rim() if seam else shape.rim() - self.shape(), INK)

    def round(self, material: Material, shape: Shape, seam: bool = True) -> Shape:
        self._set_off(shape, seam)
        self.pixels.update({point: material[tone] for point, tone in _roundness(shape).items()})
        return shape

    def flat(self, material: Material, shape: Shape, seam: bool = True) -> Shape:
        self._set_off(shape, seam)
        self.paint(shape, material, outline=None)
        return shape

    def oval(self, material: Material, *box: int, seam: bool = True) -> Shape:
        return self.round(material, oval(*box), seam)

    def blob(self, material: Material, path: str, seam: bool = True) -> Shape:
        return self.round(material, blob(path), seam)

    def limb(self, material: Material, path: str, start: float, end: float | None = None,
             seam: bool = True) -> Shape:
        return self.round(material, limb(path, start, end or start), seam)

    def box(self, material: Material, *box: int, seam: bool = True) -> Shape:
        return self.flat(material, rect(*box), seam)

    def poly(self, material: Material, path: str, seam: bool = True) -> Shape:
        return self.flat(material, poly(*points(path)), seam)

    def dye(self, shape: Shape, old: Material, new: Material) -> None:
        """Turns one material into another inside the shape, keeping its shading."""
        for point in shape:
            if self.pixels.get(point) in old:
                self.pixels[point] = new[old.index(self.pixels[point])]

    def stripe(self, shape: Shape, old: Material, new: Material, width: int = 2) -> None:
        self.dye(Shape((x, y) for x, y in shape if y // width % 2), old, new)

    def lines(self, colour: Colour, *paths: str) -> None:
        for path in paths:
            self.fill(line(*points(path)), colour)

    def rod(self, colour: Colour, *paths: str) -> None:
        """Outlined lines, one pixel thick."""
        shape = Shape(point for path in paths for point in line(*points(path)))
        self.fill(shape.rim(), INK).fill(shape, colour)

    def dots(self, colour: Colour, path: str) -> None:
        self.fill(points(path), colour)

    def detail(self, x: int, y: int, rows: str) -> None:
        """Hand-set pixels in the common letters; any white space parts the rows."""
        self.grid(x, y, "\n".join(rows.split()), _LEGEND)

    def prop(self, x: int, y: int, rows: str) -> None:
        """Like detail(), with an outline around it."""
        piece = Sketch()
        piece.detail(x, y, rows)
        self.stamp(piece.outline())

    def chain(self, path: str) -> None:
        """A link at each point; they should lie three pixels apart."""
        for x, y in points(path):
            self.detail(x - 2, y - 1, ".###. #S#s# .###.")

    def flame(self, path: str) -> Shape:
        """A tongue of fire, hotter towards its heart."""
        shape = layer = blob(path)
        self.fill(shape.rim() - self.shape(), BLOOD.mid)
        band = 2 if len(shape) > _BLAZE_AREA else 1
        for colour, depth in ((RED.mid, 1), (ORANGE.mid, band), (GOLD.mid, band), (GOLD.light, 0)):
            self.fill(layer, colour)
            layer &= layer.moved(depth, 0) & layer.moved(-depth, 0) & layer.moved(0, 2 * depth)
        return shape

    def cut(self, left: int, top: int, width: int) -> Canvas:
        """The part of the board from (left, top) down to the ground."""
        self.fill([(x, y) for x, y in self.pixels if y == self.ground], INK)
        return Canvas(width, self.ground - top + 1).stamp(self, -left, -top)

    def finish(self) -> Canvas:
        columns, rows = zip(*self.pixels)
        return self.cut(min(columns), min(rows), max(columns) - min(columns) + 1)
