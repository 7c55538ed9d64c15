"""Draws a weapon at any angle from a description along its own axis.

A place on a weapon is (u, v): u runs from the fist towards the tip, v across it towards the back
of the blade. Every pixel is tested against the description, so edges stay clean at each angle.
"""

import math
from typing import Callable, Sequence

from figures.hero.sprite import Sprite
from palette import GOLD, INK, STEEL, WHITE, WOOD, Colour, Material
from pixel import Point, Shape

Place = tuple[float, float]

_REACH = 30
_GLOW_OPACITY = 90


def _along(profile: Sequence[Place], u: float) -> float:
    """The value at u of the line through the (u, value) points; level beyond its ends."""
    for (u0, v0), (u1, v1) in zip(profile, profile[1:]):
        if u0 <= u < u1:
            return v0 + (v1 - v0) * (u - u0) / (u1 - u0)
    return profile[0 if u < profile[0][0] else -1][1]


def _distance(u: float, v: float, start: Place, end: Place) -> float:
    du, dv = end[0] - start[0], end[1] - start[1]
    share = ((u - start[0]) * du + (v - start[1]) * dv) / (du * du + dv * dv)
    share = min(1, max(0, share))
    return math.hypot(u - start[0] - share * du, v - start[1] - share * dv)


class Forge:
    """`flicker` (0 to 3) moves flames and sparks; `trail` colours the smear of the swing."""

    def __init__(self, angle: float, flicker: int):
        self.flicker = flicker
        self.trail = STEEL
        self.solid = Sprite()
        self._sparks = Sprite()
        self._glow: Colour | None = None
        self._cos, self._sin = math.cos(math.radians(angle)), math.sin(math.radians(angle))
        span = range(-_REACH, _REACH + 1)
        places = {(x, y): (x * self._cos - y * self._sin, -x * self._sin - y * self._cos)
                  for x in span for y in span}
        self._places = {point: (round(u, 3), round(v, 3)) for point, (u, v) in places.items()
                        if u > -9 and abs(v) < 12}

    def _where(self, test: Callable[[float, float], bool]) -> Shape:
        return Shape(point for point, place in self._places.items() if test(*place))

    def _pixel(self, u: float, v: float) -> Point:
        return round(u * self._cos - v * self._sin), round(-u * self._sin - v * self._cos)

    def _path(self, places: Sequence[Place], radius: float) -> Shape:
        return self._where(lambda u, v: any(_distance(u, v, *segment) <= radius
                                            for segment in zip(places, places[1:])))

    def _lay(self, shape: Shape, paint: Material | Colour, edged: bool) -> None:
        if edged:
            self.solid.tint(shape.rim(), INK)
        if not isinstance(paint, Material):
            self.solid.fill(shape, paint)
            return
        upper, lower = shape - shape.moved(0, 1), shape - shape.moved(0, -1)
        self.solid.fill(shape, paint.mid).fill(upper - lower, paint.light)
        self.solid.fill(lower - upper, paint.dark)

    def blade(self, material: Material, *profile: Place, bend: Sequence[Place] = ((0, 0),)) -> None:
        """A two-faced blade. `profile` gives half its width along u, `bend` its middle line."""
        upwards = 1 if self._cos > 0 else -1
        faces = {point: (v - _along(bend, u)) * upwards for point, (u, v) in self._places.items()
                 if profile[0][0] <= u <= profile[-1][0]
                 and abs(v - _along(bend, u)) <= _along(profile, u)}
        shape = Shape(faces)
        self.solid.fill(shape, material.mid)
        self.solid.fill((point for point in shape if faces[point] > 0.3), material.light)
        self.solid.fill((point for point in shape - shape.moved(0, -1) if faces[point] < -0.3),
                        material.dark)

    def straight(self, material: Material, length: float, half: float = 2.2) -> None:
        """A plain blade from the guard to its point."""
        self.blade(material, (4, half), (length - half * 1.5, half), (length, 0.2))

    def rod(self, paint: Material | Colour, radius: float, *places: Place, paired: bool = False,
            edged: bool = False) -> None:
        """A round bar through the places; `paired` repeats it on the other side of the axis."""
        shape = self._path(places, radius)
        if paired:
            shape |= self._path([(u, -v) for u, v in places], radius)
        self._lay(shape, paint, edged)

    def plate(self, paint: Material | Colour, *corners: Place, paired: bool = False,
              edged: bool = False) -> None:
        def inside(u: float, v: float) -> bool:
            sides = zip(corners, corners[1:] + corners[:1])
            return sum((v0 > v) != (v1 > v) and u < u0 + (u1 - u0) * (v - v0) / (v1 - v0)
                       for (u0, v0), (u1, v1) in sides) % 2 == 1

        self._lay(self._where(lambda u, v: inside(u, abs(v) if paired else v)), paint, edged)

    def ball(self, paint: Material | Colour, radius: float, u: float, v: float = 0,
             edged: bool = False) -> None:
        x, y = self._pixel(u, v)
        shape = Shape(point for point in self._places if math.dist(point, (x, y)) <= radius)
        self._lay(shape, paint, edged)

    def etch(self, colour: Colour, *places: Place, radius: float = 0.5) -> None:
        """A line on what is already there."""
        self.solid.tint(self._path(places, radius), colour)

    def bands(self, colour: Colour, *positions: float, half: float = 0.5) -> None:
        """Stripes right across what is already there."""
        self.solid.tint(self._where(lambda u, _: any(abs(u - at) <= half for at in positions)),
                        colour)

    def notch(self, radius: float, u: float, v: float) -> None:
        self.solid.erase(self._where(lambda pu, pv: math.hypot(pu - u, pv - v) <= radius))

    def perforate(self, start: float, end: float, half: float, colour: Colour) -> None:
        holes = self._where(lambda u, v: start <= u <= end and abs(v) <= half)
        self.solid.fill(((x, y) for x, y in holes if (x + y) % 2), colour)

    def _stamp(self, target: Sprite, place: Place, rows: str, materials, edged: bool) -> None:
        lines = rows.split()
        x, y = self._pixel(*place)
        draw = target.put if edged else target.mark
        draw(x - len(lines[0]) // 2, y - len(lines) // 2, "\n".join(lines), *materials)

    def badge(self, u: float, v: float, rows: str, *materials: Material,
              edged: bool = False) -> None:
        """A small grid that stays upright, its rows parted by spaces."""
        self._stamp(self.solid, (u, v), rows, materials, edged)

    def gem(self, material: Material, u: float, v: float = 0, big: bool = False) -> None:
        self.badge(u, v, ".3. 3w2 .21" if not big else ".332. 3w321 33221 .221. ..1..", material)

    def hilt(self, guard: Material = GOLD, span: float = 4, sweep: float = 0,
             grip: Material = WOOD, jewel: Material | None = None) -> None:
        """Grip, pommel and a cross-guard whose ends are swept towards the tip."""
        self.rod(grip, 0.75, (-3, 0), (3, 0))
        self.ball(guard, 1.2, -4.2)
        self.rod(guard, 1.05, (4.2, 0), (4.2, span * 0.55), (4.2 + sweep, span), paired=True)
        if jewel:
            self.gem(jewel, 4.4)

    def flames(self, material: Material, start: float, end: float, half: float) -> None:
        """Tongues of fire on both sides of a blade that is drawn afterwards."""
        for side in (-1, 1):
            u = start + (self.flicker + side) % 4
            while u < end - 3:
                self.plate(material.mid, (u - 3, 0), (u, side * half), (u + 3.5, side * (half + 1)),
                           (u + 2.5, side * (half - 1.5)), (u + 4, 0))
                u += 5
        self.rod(material.light, half - 2, (start + 1, 0), (end - 3, 0))

    def shine(self, material: Material, *places: Place, glow: bool = False) -> None:
        """Gives the weapon a coloured trail, twinkles at the places and, if asked, a halo."""
        self.trail = material
        if glow:
            self._glow = material.mid
        for index, place in enumerate(places):
            star = (".3. 3w3 .3.", "w", "3", "..3.. ..3.. 33w33 ..3.. ..3..")
            self._stamp(self._sparks, place, star[(index - self.flicker) % 4], (material,), False)

    def beam(self, material: Material, length: float, radius: float, v: float = 0) -> None:
        """A blade of light with a white core."""
        self.rod(material.mid, radius, (6, v), (length - radius, v))
        self.rod(WHITE, radius - 0.9, (6, v), (length - radius, v))

    def finished(self, with_light: bool) -> Sprite:
        sprite = Sprite().stamp(self.solid).outline()
        if with_light and self._glow:
            halo = Shape(point for point in sprite.shape().rim()
                         if self._places.get(point, (0, 0))[0] > 6)
            sprite.fill(halo, (*self._glow, _GLOW_OPACITY + 30 * (self.flicker % 2)))
        return sprite.stamp(self._sparks)
