"""Bakes the number font from the pixel glyphs in glyphs.txt.

That file holds blocks of glyphs: a line of characters, then their eleven rows of pixels, nine above
the baseline and two below. An em is sixteen pixels, so the font is sharpest at size 32.
"""

import re
from pathlib import Path

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

HERE = Path(__file__).resolve().parent
TARGET = HERE.parents[1] / "Resources" / "Assets" / "fonts" / "visitor1.ttf"
FAMILY = "Rokuzane Numbers"

PIXEL = 64  # font units
EM = 16 * PIXEL
CAP_ROWS = 9
DESCENT = (EM - CAP_ROWS * PIXEL) // 2  # centres the capitals in a line one em high
ASCENT = EM - DESCENT
TIMESTAMP = 3_800_000_000  # fixed, so that every bake gives the same bytes


def read_glyphs() -> dict[str, list[str]]:
    """The rows of pixels of every printable ASCII character."""
    glyphs = {" ": ["..."]}
    for block in (HERE / "glyphs.txt").read_text().split("\n\n"):
        characters, *rows = (line.split() for line in block.splitlines())
        glyphs.update(zip(characters, map(list, zip(*rows))))
    return glyphs


def outline(rows: list[str]):
    """A glyph made of one clockwise box for each run of pixels."""
    pen = TTGlyphPen(None)
    for index, row in enumerate(rows):
        top = (CAP_ROWS - index) * PIXEL
        for run in re.finditer("#+", row):
            left, right = run.start() * PIXEL, run.end() * PIXEL
            pen.moveTo((left, top - PIXEL))
            pen.lineTo((left, top))
            pen.lineTo((right, top))
            pen.lineTo((right, top - PIXEL))
            pen.closePath()
    return pen.glyph()


def main() -> None:
    glyphs = read_glyphs()
    names = {ord(character): f"uni{ord(character):04X}" for character in glyphs}
    drawings = {".notdef": glyphs["?"]} | {names[ord(c)]: rows for c, rows in glyphs.items()}

    builder = FontBuilder(EM, isTTF=True)
    builder.updateHead(created=TIMESTAMP, modified=TIMESTAMP)
    builder.setupGlyphOrder(list(drawings))
    builder.setupCharacterMap(names)
    builder.setupGlyf({name: outline(rows) for name, rows in drawings.items()})
    builder.setupHorizontalMetrics(
        {name: ((len(rows[0]) + 1) * PIXEL, 0) for name, rows in drawings.items()})
    builder.setupHorizontalHeader(ascent=ASCENT, descent=-DESCENT)
    builder.setupNameTable({"familyName": FAMILY, "styleName": "Regular"})
    builder.setupOS2(sTypoAscender=ASCENT, sTypoDescender=-DESCENT, sTypoLineGap=0, fsType=0,
                     usWinAscent=ASCENT, usWinDescent=DESCENT, sCapHeight=CAP_ROWS * PIXEL)
    builder.setupPost()
    TARGET.parent.mkdir(parents=True, exist_ok=True)
    builder.save(TARGET)
    print(f"font: {len(glyphs)} glyphs")


if __name__ == "__main__":
    main()
