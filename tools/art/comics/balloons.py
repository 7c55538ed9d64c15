"""The lettering of the comics: balloons, captions and sound words. All is in design points."""

import math
import random
import unicodedata

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from comics.backdrops import enlarged
from lettering import font, write
from palette import INK, WHITE, Colour, Material
from pixel import ICON_SCALE, Point

_TAIL_LENGTH = 30
_VOICED = "\u3099"  # the two ticks of a kana, as a combining mark


def text_size(text: str, size: int) -> tuple[float, float]:
    lines = text.split("\n")
    return max(font(size).getlength(words) for words in lines), len(lines) * size * 1.25


def _inked(mask: Image.Image, colour: Colour, edge: Colour = INK) -> Image.Image:
    """The mask in a colour, within an outline two of its pixels wide."""
    picture = Image.new("RGBA", mask.size)
    picture.paste(edge, mask=mask.filter(ImageFilter.MaxFilter(5)))
    picture.paste(colour, mask=mask)
    return picture


def _on_rim(half: tuple[float, float], angle: float, swell: float = 0) -> tuple[float, float]:
    """A point of the squarish oval that holds a block of text of twice the size `half`."""
    x, y = math.cos(angle), math.sin(angle)
    return (math.copysign(abs(x) ** 0.62, x) * (half[0] * 1.1 + 16 + swell),
            math.copysign(abs(y) ** 0.62, y) * (half[1] * 1.1 + 15 + swell))


def _tail(rim: list[tuple[float, float]], towards: Point,
          length: int) -> list[tuple[float, float]]:
    heading = math.atan2(towards[1], towards[0])
    x, y = min(rim, key=lambda at: abs(math.remainder(math.atan2(at[1], at[0]) - heading,
                                                      math.tau)))
    dx, dy = math.cos(heading), math.sin(heading)
    return [(x - 16 * dx - 15 * dy, y - 16 * dy + 15 * dx),
            (x + length * dx, y + length * dy),
            (x - 16 * dx + 15 * dy, y - 16 * dy - 15 * dx)]


def balloon(text: str, size: int, towards: Point | None, spiky: bool = False,
            paper: Colour = WHITE, ink: Colour = INK) -> Image.Image:
    """Words in a balloon in the middle of the picture; `towards` points at the speaker."""
    width, height = text_size(text, size)
    half = (width / 2, height / 2)
    rim = [_on_rim(half, math.tau * step / 360) for step in range(360)]
    outline = rim
    if spiky:
        dice = random.Random(text)
        corners = 2 * round((width + height) / 24 + 6)
        outline = [_on_rim(half, math.tau * (n + 0.5) / corners,
                           dice.uniform(10, 22) if n % 2 else -4) for n in range(corners)]
    mask = Image.new("L", (round(width * 0.55) + 90, round(height * 0.55) + 90))
    tails = [_tail(rim, towards, _TAIL_LENGTH * (1 + spiky))] if towards else []
    for shape in (outline, *tails):
        ImageDraw.Draw(mask).polygon([(mask.width / 2 + x / ICON_SCALE,
                                       mask.height / 2 + y / ICON_SCALE) for x, y in shape], 255)
    picture = enlarged(_inked(mask, paper, ink), ICON_SCALE)
    return write(picture, (picture.width / 2, picture.height / 2), text, size, ink, edge=0)


def caption(text: str, size: int, paper: Colour, ink: Colour) -> Image.Image:
    """The narrator's box."""
    width, height = text_size(text, size)
    picture = Image.new("RGBA", (round(width) + 32, round(height) + 22), INK)
    picture.paste(paper, (4, 4, picture.width - 4, picture.height - 4))
    return write(picture, (16, picture.height / 2), text, size, ink, edge=0, anchor="lm")


def _noisy_letter(pen: ImageDraw.ImageDraw, x: float, y: float, letter: str, size: int) -> float:
    """Returns its width. The face's voicing ticks would drown in the outline, so they are drawn
    larger and further out."""
    base, *marks = unicodedata.normalize("NFD", letter)
    is_voiced = _VOICED in marks
    pen.text((x, y), base if is_voiced else letter, 255, font(size), "lm", stroke_width=size // 56)
    if is_voiced:
        for tick in (0.8, 1.02):
            pen.line((x + tick * size, y - 0.62 * size, x + (tick + 0.08) * size, y - 0.4 * size),
                     255, size // 9)
    return font(size).getlength(letter) * (1.04 if is_voiced else 0.92)


def sound(text: str, size: int, colours: Material, tilt: float) -> Image.Image:
    """A noise in fat, jostling letters that shrink as it dies away."""
    dice = random.Random(text)
    mask = Image.new("L", (size * (len(text) + 1), size * 2))
    x = size // 3
    for index, letter in enumerate(text):
        x += _noisy_letter(ImageDraw.Draw(mask), x, size * dice.uniform(0.92, 1.08), letter,
                           round(size * (1.05 - 0.25 * index / len(text))))
    mask = mask.rotate(tilt, Image.BILINEAR, expand=True).reduce(ICON_SCALE)
    mask = mask.point(lambda level: 255 * (level > 120))
    rim = mask.filter(ImageFilter.MaxFilter(5))
    picture = Image.new("RGBA", mask.size)
    picture.paste(WHITE, mask=rim.filter(ImageFilter.MaxFilter(3)))
    picture.alpha_composite(_inked(mask, colours.mid))
    picture.paste(colours.light, mask=ImageChops.subtract(mask, ImageChops.offset(mask, 1, 2)))
    return enlarged(picture.crop(picture.getbbox()), ICON_SCALE)
