"""One letter for every tone of the palette, for small hand-set sprites, and colour mixing."""

import textwrap

import palette
from palette import Colour
from pixel import Canvas, tones

LETTERS = {
    "W": palette.WHITE,
    **tones("gGy", palette.GOLD), **tones("oOa", palette.ORANGE), **tones("rRe", palette.RED),
    **tones("pPq", palette.PINK), **tones("uUv", palette.PURPLE), **tones("bBc", palette.BLUE),
    **tones("iIj", palette.ICE), **tones("nNm", palette.BONE), **tones("sSk", palette.SKIN),
    **tones("dDt", palette.WOOD), **tones("fFh", palette.GREEN), **tones("xXz", palette.STEEL),
    **tones("123", palette.STONE), **tones("456", palette.TEAL), **tones("789", palette.BLOOD),
}


def sprite(rows: str, outlined: bool = True) -> Canvas:
    """A grid of LETTERS on a canvas of its own, which is a pixel larger on every side."""
    lines = textwrap.dedent(rows).strip("\n").splitlines()
    canvas = Canvas(max(map(len, lines)) + 2, len(lines) + 2).grid(1, 1, rows, LETTERS)
    return canvas.outline() if outlined else canvas


def dab(canvas: Canvas, x: int, y: int, rows: str) -> Canvas:
    """Sets a grid of LETTERS as it stands."""
    return canvas.grid(x, y, rows, LETTERS)


def put(canvas: Canvas, x: int, y: int, rows: str) -> Canvas:
    """Sets a grid of LETTERS with an ink outline around it."""
    return canvas.stamp(sprite(rows), x - 1, y - 1)


def mix(base: Colour, other: Colour, share: float) -> Colour:
    """`base` seen through a veil of `other`."""
    return tuple(round(a + (b - a) * share) for a, b in zip(base, other))


def veiled(colour: Colour, opacity: float) -> tuple[int, ...]:
    """A translucent colour."""
    return (*colour, round(255 * opacity))
