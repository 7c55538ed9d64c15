"""The furniture of the lists: icon frames, buy buttons, gauges and bars."""

from PIL import Image

from interface import goods, tab_symbols
from interface.widgets import (DISABLED, SLATE, button, gauge_fill, gauge_track, greyed, padded,
                               place, plate, well)
from lettering import write
from motifs import hoop
from palette import BLUE, GOLD, INK, NIGHT, ORANGE, PURPLE, RED, STEEL, STONE, TEAL
from pixel import ICON_SCALE, Canvas, oval, poly, rect

ICON_SIZE = (120, 120)
BUY_SIZE = (180, 120)
QUEST_GAUGE_SIZE = (360, 44)
MISSION_GAUGE_SIZE = (190, 28)


def locked_quest() -> Image.Image:
    """A shade and a padlock, laid over a quest that has not been bought."""
    shade = padded(Image.new("RGBA", (108, 108), (*INK, 165)), 6, 6, 6, 6)
    lock = Canvas(20, 24).paint(hoop(4, 1, 15, 16, 2), STEEL).paint(rect(1, 10, 18, 22, 1), GOLD)
    lock.fill(oval(8, 13, 11, 16) | rect(9, 16, 10, 19), INK)
    return place(shade, lock, 90, 86)


def auto_button(currency: Canvas, enabled: bool) -> Image.Image:
    """A currency over a dark field for the price."""
    picture = button(112, 120, TEAL if enabled else DISABLED)
    picture.alpha_composite(gauge_track(100, 40), (6, 64))
    return place(picture, currency if enabled else greyed(currency), 56, 35)


def offer_button(symbol: Canvas, word: str) -> Image.Image:
    """The button of a shop row that costs nothing."""
    return write(place(button(*BUY_SIZE, PURPLE), symbol, 90, 42), (90, 92), word, 24)


def mission_header() -> Image.Image:
    """The column heads; the margin keeps them above the list."""
    picture = plate(650, 48, SLATE)
    write(picture, (195, 24), "ミッション内容", 22, GOLD.light)
    return padded(write(picture, (540, 24), "ほうび", 22, GOLD.light), bottom=20)


def dungeon_gate() -> Image.Image:
    """A barred arch with something awake behind it."""
    art = Canvas(48, 48).paint(oval(3, 2, 44, 40) | rect(3, 22, 44, 45), STONE, shadow=2)
    for y in range(9, 45, 7):
        art.fill(rect(3, y, 44, y) & (oval(4, 3, 43, 40) | rect(4, 22, 43, 45)), STONE.dark)
    opening = oval(10, 9, 37, 36) | rect(10, 22, 37, 45)
    art.fill(opening, INK).fill(rect(17, 24, 20, 25) | rect(27, 24, 30, 25), ORANGE.mid)
    for x in (14, 23, 32):
        art.fill(opening & rect(x, 0, x + 1, 47), STEEL.dark)
    return art.fill(rect(10, 33, 37, 34), STEEL.dark).image(ICON_SCALE)


def wardrobe() -> Image.Image:
    """A tunic between the curtains of the costume room."""
    drape = poly((2, 4), (17, 4), (13, 18), (6, 28), (9, 45), (2, 45))
    art = Canvas(48, 48).fill(rect(2, 4, 45, 45), NIGHT.dark).stamp(tab_symbols.tunic(), 8, 13)
    art.paint(drape.symmetric(23.5), RED, shadow=2)
    art.paint(rect(1, 2, 46, 4) | rect(2, 27, 7, 29) | rect(40, 27, 45, 29), GOLD)
    return art.image(ICON_SCALE)


def pictures():
    yield "Assets/ui/icon_quest.png", well(*ICON_SIZE, floor=NIGHT.light)
    yield "Assets/ui/icon_quest_auto.png", well(*ICON_SIZE, GOLD, NIGHT.light)
    yield "Assets/ui/icon_quest_disable.png", locked_quest()
    yield "Assets/ui/icon_yen.png", goods.yen().image(ICON_SCALE)
    yield "Assets/ui/btn_gift_bg.png", button(*BUY_SIZE, TEAL)
    yield "Assets/ui/btn_gift_bg_max.png", button(*BUY_SIZE, DISABLED)
    for name, currency in (("coin", goods.coin()), ("jewel", goods.gem())):
        yield f"Assets/ui/btn_auto_{name}_on.png", auto_button(currency, True)
        yield f"Assets/ui/btn_auto_{name}_off.png", auto_button(currency, False)
    yield "Assets/ui/btn_ads_menu.png", offer_button(tab_symbols.checklist(), "一覧を見る")
    television = tab_symbols.television(Canvas(0, 0))
    yield "Assets/ui/btn_ads_play.png", offer_button(television, "動画を見る")
    yield "Assets/ui/gauge_bg.png", gauge_track(*QUEST_GAUGE_SIZE)
    yield "Assets/ui/gauge_gauge.png", gauge_fill(*QUEST_GAUGE_SIZE, BLUE)
    yield "Assets/costume/dressroom.png", wardrobe()

    yield "Assets/mission/mission_list.png", mission_header()
    yield "Assets/prison/quest_bar.png", well(650, 94, floor=NIGHT.light)
    yield "Assets/prison/quest_gauge_bg.png", gauge_track(*MISSION_GAUGE_SIZE)
    yield "Assets/prison/quest_gauge_c.png", gauge_fill(*MISSION_GAUGE_SIZE, BLUE)
    yield "Assets/prison/btn_on.png", button(196, 76, TEAL)
    yield "Assets/prison/quest_coin_icon.png", goods.coin().image(ICON_SCALE)
    yield "Assets/prison/prison_symbol.png", dungeon_gate()
    yield "Assets/prison/bar_normal.png", well(730, 66, floor=NIGHT.mid)
    yield "Assets/prison/bar_mine.png", well(730, 66, GOLD, BLUE.dark)
