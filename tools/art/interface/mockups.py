"""Pieces of the real screens, put together from the game's own pictures for the tutorial pages."""

import importlib
from functools import cache
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

from figures import hero
from interface.widgets import blank
from lettering import write
from palette import GOLD, ICE, NIGHT, RED, WHITE, Colour

WIDTH = 672
ROW_HEIGHT = 140
GROUND = 333

_FAMILIES = ("hud", "rows", "popups", "game_menu", "shop", "quest_icons", "artifact_icons",
             "costume_icons", "pet_cards", "pets", "monsters", "backgrounds", "hero")
_NUMBER_FONT = Path(__file__).resolve().parents[3] / "Resources/Assets/fonts/visitor1.ttf"


@cache
def _pictures_of(family: str) -> dict[str, Image.Image]:
    return dict(importlib.import_module(f"families.{family}").pictures())


def asset(name: str) -> Image.Image:
    """The picture that is baked as Assets/<name>.png, drawn afresh: families bake side by side."""
    path = f"Assets/{name}.png"
    return next(_pictures_of(family)[path] for family in _FAMILIES
                if path in _pictures_of(family)).convert("RGBA")


def put(picture: Image.Image, piece: Image.Image | str, x: int, y: int,
        anchor: tuple[float, float] = (0.5, 0.5)) -> Image.Image:
    """Lays a picture, or an asset by name, with its anchor (from the upper left) at (x, y)."""
    piece = asset(piece) if isinstance(piece, str) else piece
    layer = blank(*picture.size)
    layer.paste(piece, (x - round(piece.width * anchor[0]), y - round(piece.height * anchor[1])))
    picture.alpha_composite(layer)
    return picture


def digits(picture: Image.Image, x: int, y: int, text: str, size: int, colour: Colour = WHITE,
           anchor: str = "lm") -> None:
    """Writes in the game's number font."""
    ImageDraw.Draw(picture).text((x, y), text, colour, ImageFont.truetype(str(_NUMBER_FONT), size),
                                 anchor)


def battle(tiles: str, foe: str, outfit: int = 1, weapon: int = 1,
           with_pets: bool = False) -> Image.Image:
    """The battle area in mid-fight."""
    picture = blank(WIDTH, 420)
    for index in range(2):
        put(picture, f"bg/{tiles}_{index + 1}", 400 * index, 0, (0, 0))
    middle = 370 if with_pets else 300
    put(picture, foe, middle - 38, GROUND, (0, 1))
    put(picture, hero.standing(outfit, weapon, "attack", 1).image(), middle, GROUND, (0.5, 1))
    if with_pets:
        for pet, x, y, anchor in (("dragon", -88, 10, 0), ("chick", -60, 0, 0),
                                  ("hamster", -60, 0, 0.5), ("princess", -245, 0, 0),
                                  ("puriring", -106, 0, 0.5)):
            put(picture, f"pet/pet_{pet}_idle_1", middle - 70 + x, GROUND - y, (anchor, 1))
    return picture


def counters(picture: Image.Image, gold: str, keys: str, gems: str) -> Image.Image:
    """The three counters along the bottom of a battle area."""
    for x, icon, amount, colour in ((44, "coin", gold, GOLD.mid), (290, "key", keys, ICE.mid),
                                    (500, "jewel", gems, RED.light)):
        put(picture, f"ui/menu_{icon}", x, 382)
        digits(picture, x + 34, 384, amount, 40, colour)
    return picture


def bar(icon: str, title: str, text: str = "", icon_x: int = 70) -> Image.Image:
    """A row of a list, without its button."""
    picture = Image.new("RGBA", (WIDTH, ROW_HEIGHT), NIGHT.light)
    put(put(picture, "ui/icon_quest", 70, 70), icon, icon_x, 70)
    write(picture, (144, 46), title, 26, edge=0, anchor="lm")
    return write(picture, (144, 108), text, 22, edge=0, anchor="lm")


def priced(row: Image.Image, currency: str, price: str, gain: str = "") -> Image.Image:
    """Gives a row its buy button."""
    put(row, "ui/btn_gift_bg", 572, 70)
    y = 92 if gain else 68
    put(row, f"ui/menu_{currency}", 524, y)
    digits(row, 560, y, price, 36, GOLD.mid)
    digits(row, 572, 42, gain, 28, anchor="mm")
    return row


def gauged(row: Image.Image, pay: str, time: str, filled: float) -> Image.Image:
    """Gives a quest's row its gauge."""
    track, fill = (asset(f"ui/{name}").resize((324, 44), Image.NEAREST)
                   for name in ("gauge_bg", "gauge_gauge"))
    track.alpha_composite(fill.crop((0, 0, round(fill.width * filled), fill.height)))
    digits(track, 14, 22, pay, 30)
    digits(track, 312, 22, time, 28, anchor="rm")
    return put(row, track, 144, 108, (0, 0.5))


def tab(icon: str) -> Image.Image:
    """A button of the two bars at the bottom of the screen."""
    button = asset("ui/menu_btn_bg_off")
    return put(button, icon, 60, 54 if "bottom" in icon else 44)


def side_by_side(*pieces: Image.Image | str, height: int = ROW_HEIGHT) -> Image.Image:
    """Spreads pictures evenly over the width of a page."""
    picture = blank(WIDTH, height)
    for index, piece in enumerate(pieces):
        put(picture, piece, round(WIDTH * (index + 0.5) / len(pieces)), height // 2)
    return picture
