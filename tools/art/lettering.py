"""Words baked into pictures, set in the game's text face so that they match its labels."""

from functools import cache

from PIL import Image, ImageDraw, ImageFont

from palette import INK, WHITE, Colour

_FACE = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"


@cache
def font(size: int) -> ImageFont.FreeTypeFont:
    return ImageFont.truetype(_FACE, size, layout_engine=ImageFont.Layout.BASIC)


def write(picture: Image.Image, at: tuple[float, float], text: str, size: int,
          colour: Colour = WHITE, edge: int = 2, edge_colour: Colour = INK,
          anchor: str = "mm") -> Image.Image:
    """Writes lines of text on a finished picture; `at` and `size` are in design points.
    The anchor's first letter is l, m or r; the block is always centred vertically."""
    layer = Image.new("RGBA", picture.size, (*(edge_colour if edge else colour), 0))
    pen = ImageDraw.Draw(layer)
    lines = text.split("\n")
    pitch = round(size * 1.25)
    for index, words in enumerate(lines):
        y = at[1] + (index - (len(lines) - 1) / 2) * pitch - size * 0.04
        pen.text((round(at[0]), round(y)), words, font=font(size), fill=colour, anchor=anchor,
                 stroke_width=edge, stroke_fill=edge_colour)
    picture.alpha_composite(layer)
    return picture
