"""A canvas without edges, so that every piece of the hero is drawn around its own joint."""

from __future__ import annotations

from typing import Iterable

from palette import BONE, EARTH, GOLD, ICE, RED, SKIN, WHITE, WOOD, Colour, Material
from pixel import Canvas, Point, Shape, tones

HAIR = Material(EARTH.dark, WOOD.dark, WOOD.mid)
STUBBLE = BONE.dark

_LETTERS = {
    "w": WHITE,
    "t": STUBBLE,
    "b": ICE.mid,
    **tones("sSL", SKIN),
    **tones("hHI", HAIR),
    **tones("yYZ", GOLD),
    **tones("rRX", RED),
}


class Sprite(Canvas):
    """Its grids know w (white), t (stubble), b (water), sSL (skin), hHI (hair), yYZ (gold) and
    rRX (red); 123, 456 and 789 are the tones of the materials passed with the grid."""

    def __init__(self):
        super().__init__(0, 0)

    def fill(self, shape: Iterable[Point], colour: Colour) -> Sprite:
        self.pixels.update(dict.fromkeys(shape, colour))
        return self

    def mark(self, x: int, y: int, rows: str, *materials: Material) -> Sprite:
        """Places a grid as it stands."""
        legend = dict(_LETTERS)
        for digits, material in zip(("123", "456", "789"), materials):
            legend.update(tones(digits, material))
        return self.grid(x, y, rows, legend)

    def put(self, x: int, y: int, rows: str, *materials: Material) -> Sprite:
        """Places a grid with an outline of its own."""
        return self.stamp(Sprite().mark(x, y, rows, *materials).outline())

    def tint(self, shape: Shape, colour: Colour) -> Sprite:
        """Recolours what is already drawn within the shape."""
        return self.fill(shape & self.shape(), colour)

    def bounds(self) -> tuple[int, int, int, int]:
        """Left, top, right and bottom, all inside."""
        xs, ys = zip(*self.pixels)
        return min(xs), min(ys), max(xs), max(ys)

    def centred(self, width: int, height: int) -> Canvas:
        left, top, right, bottom = self.bounds()
        return Canvas(width, height).stamp(self, (width - 1 - left - right) // 2,
                                           (height - 1 - top - bottom) // 2)
