"""Bakes the pictures under Resources/ and a contact sheet for each family.

A family is a module in families/ whose pictures() yields (path under Resources/, image).
"""

import argparse
import importlib
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import numpy
from PIL import Image, ImageDraw

from palette import STONE, WHITE

ROOT = Path(__file__).resolve().parents[2]
FAMILIES = sorted(path.stem for path in (Path(__file__).parent / "families").glob("[a-z]*.py"))
SHEET_SIZE = 1600
SHEET_GAP = 8
CAPTION_HEIGHT = 12


def save(picture: Image.Image, path: Path) -> None:
    """Writes a PNG, indexed where that loses nothing."""
    path.parent.mkdir(parents=True, exist_ok=True)
    packed = numpy.ascontiguousarray(picture).view("<u4")[..., 0]
    colours, indices = numpy.unique(packed, return_inverse=True)
    if len(colours) > 256:
        picture.save(path, optimize=True)
        return
    table = colours.view("u1").reshape(-1, 4)
    indexed = Image.fromarray(indices.reshape(packed.shape).astype("u1"), "P")
    indexed.putpalette(table[:, :3].tobytes())
    indexed.save(path, optimize=True, transparency=table[:, 3].tobytes())


def contact_sheets(pictures: list[tuple[str, Image.Image]]) -> list[Image.Image]:
    sheets = []
    x = y = row_height = SHEET_SIZE
    for path, picture in pictures:
        name = Path(path).stem
        width = max(picture.width, 6 * len(name)) + SHEET_GAP
        height = picture.height + CAPTION_HEIGHT + SHEET_GAP
        if x + width > SHEET_SIZE:
            x, y, row_height = SHEET_GAP, y + row_height, 0
        if y + height > SHEET_SIZE:
            sheets.append(Image.new("RGBA", (SHEET_SIZE, SHEET_SIZE), STONE.dark))
            x, y, row_height = SHEET_GAP, SHEET_GAP, 0
        ImageDraw.Draw(sheets[-1]).text((x, y), name, fill=WHITE)
        sheets[-1].alpha_composite(picture, (x, y + CAPTION_HEIGHT))
        x, row_height = x + width, max(row_height, height)
    return sheets


def bake(family: str) -> str:
    module = importlib.import_module(f"families.{family}")
    pictures = [(path, picture.convert("RGBA")) for path, picture in module.pictures()]
    for path, picture in pictures:
        save(picture, ROOT / "Resources" / path)
    folder = ROOT / "build" / "sheets"
    folder.mkdir(parents=True, exist_ok=True)
    for number, sheet in enumerate(contact_sheets(pictures), 1):
        sheet.save(folder / f"{family}-{number}.png")
    return f"{family}: {len(pictures)} pictures, sheets in build/sheets/{family}-*.png"


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("families", nargs="*", metavar="FAMILY", help=", ".join(FAMILIES))
    with ProcessPoolExecutor() as pool:
        for report in pool.map(bake, parser.parse_args().families or FAMILIES):
            print(report)


if __name__ == "__main__":
    main()
