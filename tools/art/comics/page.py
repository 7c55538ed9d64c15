"""A page of panels, and the staging within a panel.

Places are design points from the upper left of the panel. Pictures are cut off at its border;
lettering may break through it.
"""

from __future__ import annotations

from types import ModuleType

import numpy
from PIL import Image, ImageDraw, ImageFilter, ImageOps

from comics import backdrops, balloons
from lettering import write
from palette import BLOOD, BONE, GOLD, INK, NIGHT, RED, WHITE, WOOD, Colour, Material
from pixel import Canvas, Point

SIZE = (750, 1334)
PAPER_HEIGHT = 1208  # the next button lies on the black strip below
MARGIN, GUTTER, BORDER = 20, 14, 5
PANELS_WIDTH = SIZE[0] - 2 * MARGIN
_BLEED = 24  # how far a slanted border may lean out of its panel's box
_EDGE = 6  # of the paper, kept clear of lettering
_FLOOR_DEPTH = 22
_NOSE = (32, 42)  # of a close-up


def cut_out(art: Canvas) -> Image.Image:
    """A drawing at one point a pixel, trimmed to a clear margin of one pixel."""
    xs, ys = zip(*art.pixels)
    sheet = Canvas(max(xs) - min(xs) + 3, max(ys) - min(ys) + 3)
    return sheet.stamp(art, 1 - min(xs), 1 - min(ys)).image(1)


def rimmed(picture: Image.Image, colour: Colour) -> Image.Image:
    """An enlarged cut-out with a thin rim around its ink, to lift it off a busy ground."""
    ink = Image.fromarray((numpy.asarray(picture) == (*INK, 255)).all(axis=2)).convert("L")
    result = Image.new("RGBA", picture.size)
    result.paste(colour, mask=ink.filter(ImageFilter.MaxFilter(7)))
    result.alpha_composite(picture)
    return result


class Panel:
    """Give it a backdrop first, then figures from the back to the front, then words."""

    def __init__(self, box: tuple[int, int, int, int], corners: list[Point], words: Image.Image):
        self.left, self.top, self.width, self.height = box
        self.corners = corners
        self.picture = Image.new("RGBA", (self.width + 2 * _BLEED, self.height + 2 * _BLEED))
        self._words = words
        self._scale = 6
        self._has_floor = False

    @property
    def ground(self) -> int:
        return self.height - _FLOOR_DEPTH

    def scene(self, mood: ModuleType, tile: int, x: int | None = None, scale: int = 6) -> None:
        """A map tile centred on x. Its scale becomes that of the figures."""
        self._scale, self._has_floor = scale, True
        foot = (_BLEED + (self.width // 2 if x is None else x), _BLEED + self.ground)
        self.picture.paste(backdrops.place(self.picture.size, mood, tile, foot, scale))

    def focus(self, colours: Material, x: int, y: int) -> None:
        self.picture.paste(backdrops.focus(self.picture.size, (x + _BLEED, y + _BLEED), colours))

    def glory(self, colours: Material, x: int, y: int) -> None:
        self.picture.paste(backdrops.glory(self.picture.size, (x + _BLEED, y + _BLEED), colours))

    def rush(self, colours: Material) -> None:
        self.picture.paste(backdrops.rush(self.picture.size, colours))

    def dots(self, colours: Material) -> None:
        self.picture.paste(backdrops.dots(self.picture.size, colours))

    def gloom(self, colours: Material) -> None:
        self.picture.paste(backdrops.gloom(self.picture.size, colours))

    def fade(self) -> None:
        """Turns what is drawn so far into a memory, in sepia."""
        self.picture.paste(ImageOps.colorize(self.picture.convert("L"), INK, BONE.light,
                                             WOOD.light))

    def stand(self, art: Canvas, x: int, scale: int | None = None, flip: bool = False,
              turn: int = 0) -> None:
        """A figure on the ground, over its shadow."""
        scale = scale or self._scale
        figure = self._posed(art, scale, flip, turn)
        shadow = Image.new("RGBA", (figure.width * 4 // 5 // scale, 4))
        ImageDraw.Draw(shadow).ellipse((0, 0, shadow.width - 1, 3), (*INK, 90))
        self._centre(backdrops.enlarged(shadow, scale), x, self.ground - scale)
        self._centre(figure, x, self.ground + scale - figure.height // 2)

    def put(self, art: Canvas, x: int, y: int, scale: int | None = None, flip: bool = False,
            turn: int = 0) -> None:
        """A drawing centred on (x, y), turned anticlockwise by degrees."""
        self._centre(self._posed(art, scale or self._scale, flip, turn), x, y)

    def close_up(self, bust: Canvas, x: int, y: int, scale: int = 5, flip: bool = False) -> None:
        """One of Rokuzane's busts, with the middle of his face at (x, y)."""
        xs, ys = zip(*bust.pixels)
        dx = ((min(xs) + max(xs)) // 2 - _NOSE[0]) * scale
        dy = ((min(ys) + max(ys)) // 2 - _NOSE[1]) * scale
        self.put(bust, x - dx if flip else x + dx, y + dy, scale, flip)

    def label(self, text: str, x: int, y: int, size: int, colour: Colour = INK,
              turn: int = 0) -> None:
        """Writing on a thing in the picture."""
        words = write(Image.new("RGBA", (400, 400)), (200, 200), text, size, colour, edge=0)
        self._centre(words.rotate(turn, Image.BICUBIC), x, y)

    def say(self, text: str, x: int, y: int, speaker: Point | None = None, size: int = 26) -> None:
        self._letter(balloons.balloon(text, size, self._towards(x, y, speaker)), x, y)

    def shout(self, text: str, x: int, y: int, size: int = 34,
              speaker: Point | None = None) -> None:
        self._letter(balloons.balloon(text, size, self._towards(x, y, speaker), spiky=True), x, y)

    def growl(self, text: str, x: int, y: int, speaker: Point | None = None,
              size: int = 28) -> None:
        """The black balloon of a villain."""
        self._letter(balloons.balloon(text, size, self._towards(x, y, speaker), paper=BLOOD.dark,
                                      ink=WHITE), x, y)

    def sound(self, text: str, x: int, y: int, size: int = 64, colours: Material = RED,
              tilt: int = 8) -> None:
        self._letter(balloons.sound(text, size, colours, tilt), x, y)

    def aside(self, text: str, x: int, y: int) -> None:
        """A mutter without a balloon."""
        write(self._words, (self.left + x, self.top + y), text, 22, WHITE, edge=4)

    def narrate(self, text: str, corner: str = "top left") -> None:
        self._pin(balloons.caption(text, 24, GOLD.light, INK), corner)

    def explain(self, text: str, corner: str = "bottom left") -> None:
        """A rule of the game, in the colours of its interface."""
        self._pin(balloons.caption(text, 24, NIGHT.mid, GOLD.mid), corner)

    def _posed(self, art: Canvas, scale: int, flip: bool, turn: int) -> Image.Image:
        figure = backdrops.enlarged(ImageOps.mirror(cut_out(art)) if flip else cut_out(art), scale)
        if not self._has_floor:
            figure = rimmed(figure, WHITE)
        return figure.rotate(turn, expand=True)

    def _centre(self, figure: Image.Image, x: int, y: int) -> None:
        self.picture.alpha_composite(figure, (_BLEED + x - figure.width // 2,
                                              _BLEED + y - figure.height // 2))

    @staticmethod
    def _towards(x: int, y: int, speaker: Point | None) -> Point | None:
        return speaker and (speaker[0] - x, speaker[1] - y)

    def _letter(self, picture: Image.Image, x: int, y: int) -> None:
        """Centres lettering on (x, y), or as near as the paper allows."""
        left, top, right, _ = picture.getbbox()
        x = min(max(self.left + x - picture.width // 2, _EDGE - left), SIZE[0] - _EDGE - right)
        y = max(self.top + y - picture.height // 2, _EDGE - top)
        self._words.alpha_composite(picture, (x, y))

    def _pin(self, box: Image.Image, corner: str) -> None:
        x = -4 if "left" in corner else self.width + 4 - box.width
        y = -4 if "top" in corner else self.height + 4 - box.height
        self._words.alpha_composite(box, (self.left + x, self.top + y))


class Page:
    """Filled with rows of panels from the top; the last row takes the height that is left."""

    def __init__(self):
        self._panels: list[Panel] = []
        self._words = Image.new("RGBA", SIZE)
        self._top = MARGIN

    def row(self, height: int | None = None, *cuts: int, lean: int = 0) -> list[Panel]:
        """Panels side by side, parted at the x of each cut by a gutter that leans to the right."""
        height = height or PAPER_HEIGHT - MARGIN - self._top
        top, bottom = self._top, self._top + height
        starts = [(MARGIN, 0)] + [(MARGIN + cut + GUTTER, lean) for cut in cuts]
        ends = [(MARGIN + cut, lean) for cut in cuts] + [(MARGIN + PANELS_WIDTH, 0)]
        panels = [Panel((left, top, right - left, height),
                        [(left + left_lean, top), (right + right_lean, top),
                         (right - right_lean, bottom), (left - left_lean, bottom)], self._words)
                  for (left, left_lean), (right, right_lean) in zip(starts, ends)]
        self._panels += panels
        self._top = bottom + GUTTER
        return panels

    def strip(self, height: int | None = None) -> Panel:
        """One panel across the page."""
        return self.row(height)[0]

    def image(self, title: str) -> Image.Image:
        sheet = Image.new("RGBA", SIZE)
        sheet.paste(BONE.light, (0, 0, SIZE[0], PAPER_HEIGHT))
        for panel in self._panels:
            mask = Image.new("L", SIZE)
            ImageDraw.Draw(mask).polygon(panel.corners, 255)
            layer = Image.new("RGBA", SIZE)
            layer.paste(panel.picture, (panel.left - _BLEED, panel.top - _BLEED))
            sheet.paste(layer, mask=mask)
            ImageDraw.Draw(sheet).polygon(panel.corners, outline=INK, width=BORDER)
        sheet.alpha_composite(self._words)
        return write(sheet, (MARGIN + 4, 1264), title, 28, GOLD.mid, edge=0, anchor="lm")
