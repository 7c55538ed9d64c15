"""Small signs shared by pets, effects and scenery: sparkles, hearts, coins, keys and flames."""

import math
import random

from palette import GOLD, ORANGE, RED, WHITE, Colour
from pixel import Canvas, Point, Shape, line, oval

FIRE = (RED.mid, ORANGE.mid, GOLD.mid, GOLD.light)

HEART = """
    qP.PP
    qPPPp
    .PPp.
    ..p..
"""
BIG_HEART = """
    .qq...PP.
    qWqP.PPPP
    qqPPPPPPp
    PPPPPPPPp
    .PPPPPPp.
    ..PPPPp..
    ...PPp...
    ....p....
"""
# A coin turning about its upright axis.
COIN_TURN = ("""
    .yyG.
    yGgGg
    yGgGg
    GGgGg
    .ggg.
""", """
    ..y..
    .yGg.
    .yGg.
    .GGg.
    ..g..
""", """
    ..W..
    ..y..
    ..y..
    ..G..
    ..g..
""", """
    ..G..
    .gGy.
    .gGy.
    .gGG.
    ..g..
""")
COIN = COIN_TURN[0]
KEY = """
    .jj......
    j..IjjIII
    I..i..i.i
    .ii......
"""


def disc(x: float, y: float, radius: float) -> Shape:
    return oval(round(x - radius), round(y - radius), round(x + radius), round(y + radius))


def shrunk(shape: Shape) -> Shape:
    return shape - shape.rim().rim()


def ring(x0: int, y0: int, x1: int, y1: int, width: int = 1) -> Shape:
    """An oval's edge, equally thick all round however flat the oval is."""
    hole = outside = oval(x0, y0, x1, y1)
    for _ in range(width):
        hole = shrunk(hole)
    return outside - hole


def hoop(x0: int, y0: int, x1: int, y1: int, width: int) -> Shape:
    """An oval with an oval hole, which keeps a small icon's opening round."""
    return oval(x0, y0, x1, y1) - oval(x0 + width, y0 + width, x1 - width, y1 - width)


def polar(x: float, y: float, radius: float, turns: float, squash: float = 1) -> Point:
    """The point `turns` of the way clockwise round a circle, starting from its right."""
    angle = turns * math.tau
    return round(x + radius * math.cos(angle)), round(y + radius * squash * math.sin(angle))


def curve(*controls: Point, width: int = 1) -> Shape:
    """A Bezier stroke."""
    def at(t: float) -> Point:
        points = controls
        while len(points) > 1:
            points = [(ax + (bx - ax) * t, ay + (by - ay) * t)
                      for (ax, ay), (bx, by) in zip(points, points[1:])]
        return points[0]

    return line(*(at(step / 14) for step in range(15)), width=width)


def glint(canvas: Canvas, x: int, y: int, reach: int = 2, colour: Colour = GOLD.light) -> Canvas:
    """A thin four-pointed twinkle with a white heart."""
    canvas.fill(line((x - reach, y), (x + reach, y)) | line((x, y - reach), (x, y + reach)), colour)
    return canvas.fill([(x, y)], WHITE)


def sparkle(canvas: Canvas, x: int, y: int, reach: int, colour: Colour) -> None:
    """A glint whose heart swells when it is large."""
    glint(canvas, x, y, reach, colour)
    if reach > 2:
        canvas.fill(disc(x, y, 1).rim(), colour).fill(disc(x, y, 1), WHITE)


def blaze(canvas: Canvas, shape: Shape, colours: tuple[Colour, ...] = FIRE, band: int = 1) -> None:
    """Fills a shape in rings `band` pixels wide, hotter towards its middle."""
    for colour in colours:
        canvas.fill(shape, colour)
        for _ in range(band):
            shape = shrunk(shape)


def flame(x: int, base: int, half_width: int, height: int, dice: random.Random) -> Shape:
    """A fire with ragged tongues, standing on y = base."""
    pixels = set()
    for dx in range(-half_width, half_width + 1):
        edge = abs(dx) / (half_width + 1)
        top = height * (1 - edge ** 1.4) * dice.uniform(0.72, 1)
        pixels |= {(x + dx, base - dy) for dy in range(round(edge ** 2 * 2), round(top) + 1)}
    return Shape(pixels)
