"""A piece of scenery under way: things are painted in full colour, then dimmed and lamplit."""

from __future__ import annotations

import math
import random
from typing import Callable, NamedTuple

from motifs import FIRE, blaze, flame
from palette import INK, ORANGE, Colour, Material
from pixel import Canvas, Shape, line, oval, rect
from swatch import mix

WIDTH, HEIGHT = 100, 108
WALL_FOOT = 75  # the floor runs from here to FLOOR_EDGE; figures stand at 83, bosses at 88
FLOOR_EDGE = 88
_LIGHT_STEPS = 5
_TOP_SHADE_DEPTH = 34  # the floor's name is written up here


class Lamp(NamedTuple):
    x: float
    y: float
    reach: float
    colour: Colour


class Stage(Canvas):
    """Whatever is drawn on `glow` shines by itself and is not dimmed."""

    def __init__(self, seed: str, gloom: Colour, dimness: float, width: int = WIDTH):
        super().__init__(width, HEIGHT, gloom)
        self.dice = random.Random(seed)
        self.gloom, self.dimness = gloom, dimness
        self.glow = Canvas(width, HEIGHT)
        self.lamps: list[Lamp] = []

    def band(self, top: int, bottom: int) -> Shape:
        return rect(0, top, self.width - 1, bottom)

    def tint(self, shape: Shape, colour: Colour, share: float) -> None:
        for point in shape:
            if point in self.pixels:
                self.pixels[point] = mix(self.pixels[point], colour, share)

    def prop(self, shape: Shape, material: Material, shadow: int = 1) -> None:
        """Paints a solid thing with the shadow that it throws on the wall."""
        self.tint(shape.moved(2, 2), INK, 0.35)
        self.paint(shape, material, shadow)

    def floor_shadow(self, x0: int, x1: int, y: int = WALL_FOOT + 2) -> None:
        self.tint(oval(x0 - 2, y - 1, x1 + 3, y + 2), INK, 0.4)

    def lamp(self, x: float, y: float, reach: float, colour: Colour = ORANGE.light) -> None:
        self.lamps.append(Lamp(x, y, reach, colour))

    def fire(self, x: int, base: int, half_width: int, height: int,
             colours: tuple[Colour, ...] = FIRE) -> None:
        """A flame. Flames of one size are alike, so the halves of one on a seam agree."""
        blaze(self.glow, flame(x, base, half_width, height, random.Random(height)), colours)
        self.glow.fill([(x + 1, base - height - 2), (x - 2, base - height + 1)], colours[1])

    def sky(self, top: int, bottom: int, colours: tuple[Colour, ...], within: Shape | None = None,
            steps: int = 3) -> None:
        """A gradient through the colours, in bands with dithered borders."""
        for x, y in self.band(top, bottom) if within is None else within:
            place = (y - top + (x + y) % 2) / (bottom - top + 2) * (len(colours) - 1)
            share = int(place % 1 * steps) / steps
            self.fill([(x, y)], mix(colours[int(place)], colours[int(place) + 1], share))

    def masonry(self, top: int, bottom: int, material: Material, size: tuple[int, int],
                within: Shape | None = None) -> None:
        """Courses of weathered blocks; those across a seam are left plain."""
        length, height = size
        wall = Stage("", mix(material.dark, INK, 0.4), 0, self.width)
        for course, y in enumerate(range(top, bottom + 1, height)):
            for x in range(-(length // 2) * (course % 2), self.width, length):
                inner = 0 <= x <= self.width - length
                tone = mix(material.dark, material.mid,
                           self.dice.choice((0.2, 0.45, 0.45, 0.7)) if inner else 0.45)
                wall.fill(rect(x, y, x + length - 2, y + height - 2), tone)
                wall.tint(line((x, y), (x + length - 3, y)), material.light, 0.25)
                if inner and self.dice.random() < 0.4:
                    chip = x + self.dice.randrange(1, length - 3)
                    wall.tint(line((chip, y + height - 2), (chip + 1, y + height - 3),
                                   (chip + 2, y + height - 3)), INK, 0.22)
        for point in self.band(top, bottom) if within is None else within:
            self.fill([point], wall.pixels.get(point, material.dark))

    def paving(self, material: Material, slab: int = 20) -> None:
        """Three rows of flagstones that widen towards the eye."""
        self.fill(self.band(WALL_FOOT, FLOOR_EDGE), material.dark)
        for row, (top, bottom) in enumerate(((75, 77), (79, 82), (84, 88))):
            for x in range(-slab - row * 7, self.width, slab):
                inner = 0 <= x < self.width - slab - 3
                tone = mix(material.mid, material.light, self.dice.random() * 0.4 * inner)
                for y in range(top, bottom + 1):
                    start = x + bottom - y
                    self.fill(line((start, y), (start + slab - 2, y)), tone)
        self.tint(self.band(WALL_FOOT, WALL_FOOT + 1), INK, 0.4)

    def ledge(self, material: Material) -> None:
        """The edge of the floor and the dark face below it, where the counters are written."""
        self.masonry(FLOOR_EDGE + 1, HEIGHT - 1, material, (25, 7))
        for top, share in ((89, 0.6), (96, 0.3), (103, 0.3)):
            self.tint(self.band(top, HEIGHT - 1), INK, share)
        self.fill(self.band(FLOOR_EDGE + 1, FLOOR_EDGE + 1), INK)

    def ridge(self, level: int, swing: int, step: int) -> list[tuple[int, int]]:
        """A jagged skyline that starts and ends at `level`."""
        inner = [(x + self.dice.randint(-1, 1), level + (-1) ** index * self.dice.randint(1, swing))
                 for index, x in enumerate(range(step, self.width - step // 2, step))]
        return [(0, level), *inner, (self.width - 1, level)]

    def furnished(self, furnish: Callable[[Stage], None]) -> Canvas:
        furnish(self)
        return self.lit()

    def lit(self) -> Canvas:
        """The finished picture, with the lamps' light falling off in rings."""
        result = Canvas(self.width, HEIGHT)
        for (x, y), colour in self.pixels.items():
            dimness = self.dimness + max(0, (_TOP_SHADE_DEPTH - y + (x + y) % 2) // 5) * 0.05
            strength, glare = max(
                ((1 - math.hypot(x - lamp.x, y - lamp.y) / lamp.reach, lamp.colour)
                 for lamp in self.lamps), default=(0, INK))
            light = max(0, int(strength * _LIGHT_STEPS + 0.7 + (x + y) % 2 * 0.25)) / _LIGHT_STEPS
            light *= y <= FLOOR_EDGE
            colour = mix(colour, self.gloom, dimness * max(0, 1 - light))
            result.pixels[x, y] = mix(colour, glare, light * 0.24)
        return result.stamp(self.glow)


def arch(x0: int, top: int, x1: int, bottom: int) -> Shape:
    """A doorway with a round head."""
    span = x1 - x0
    return (oval(x0, top, x1, top + span) | rect(x0, top + span // 2, x1, bottom)) \
        & rect(x0, top, x1, bottom)


def grown(shape: Shape, pixels: int) -> Shape:
    for _ in range(pixels):
        shape |= shape.rim()
    return shape
