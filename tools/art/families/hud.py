"""What is always on the screen: counters, boosts, the two rows of buttons, bars and bubbles."""

from PIL import Image

from interface import goods, tab_symbols
from interface.widgets import (SLATE, blank, bubble, button, gauge_fill, gauge_track, greyed,
                               padded, place, plate, well, word_button)
from lettering import write
from palette import (BLOOD, BLUE, BONE, GOLD, INK, NIGHT, ORANGE, RED, STONE, TEAL, WHITE, WOOD,
                     Colour, Material)
from pixel import ICON_SCALE, Canvas, oval, poly, rect

TAB_SIZE = (120, 108)
TAB_LIFT = 10  # the tab bar sets its signs this far above the middle of their buttons

TABS = {
    "quest": (tab_symbols.scroll, "クエスト"),
    "weapon": (tab_symbols.sword, "武器"),
    "treasure": (tab_symbols.chalice, "秘宝"),
    "pet": (tab_symbols.paw, "ペット"),
    "shop": (tab_symbols.stall, "ショップ"),
    "cash": (tab_symbols.gems, "ダイヤ"),
}
SIDE_BUTTONS = {
    "revive": (tab_symbols.halo, "転生"),
    "costume": (tab_symbols.tunic, "コスチューム"),
    "mission": (tab_symbols.checklist, "ミッション"),
    "stat": (tab_symbols.chart, "ステータス"),
}
VIDEO_BUTTONS = {"diamond": (goods.small_gem, "無料ダイヤ"), "coin": (goods.small_coin, "無料コイン")}
COSTUME_TABS = {
    "body": (tab_symbols.tunic, "からだ"),
    "head": (tab_symbols.helmet, "あたま"),
    "hand": (tab_symbols.glove, "て"),
    "foot": (tab_symbols.boot, "あし"),
    "cape": (tab_symbols.cape, "マント"),
    "jewel": (tab_symbols.pendant, "宝石"),
}
BOOSTS = {
    "rage": (goods.rage, BLOOD),
    "double": (goods.triple_coin, WOOD),
    "speed": (goods.winged_shoe, TEAL),
}


def sign(symbol: Canvas, word: str, colour: Colour = WHITE) -> Image.Image:
    """A symbol over a word, as large as the button that carries it."""
    picture = place(blank(*TAB_SIZE), symbol, 60, 40)
    return write(picture, (60, 86), word, min(20, 108 // len(word)), colour)


def chosen_tab() -> Image.Image:
    """A tab pushed in and lit, inside a gold frame."""
    return well(*TAB_SIZE, Material(GOLD.dark, GOLD.mid, GOLD.light), BLUE.dark)


def backing_bar() -> Image.Image:
    """The strip behind the side buttons, which closes the lists off."""
    art = Canvas(375, 56, NIGHT.dark).fill(rect(0, 0, 374, 0), STONE.mid)
    return art.image(ICON_SCALE)


def menu_button() -> Image.Image:
    """Three bars over the word."""
    bars = Canvas(22, 16)
    for y in (1, 6, 11):
        bars.paint(rect(1, y, 20, y + 2), BONE)
    return write(place(button(76, 76, SLATE), bars, 38, 28), (38, 55), "MENU", 17, GOLD.mid)


def boost_icon(symbol: Canvas, material: Material) -> Image.Image:
    """A boost on its coloured tile."""
    tile = plate(52, 52, Material(material.dark, material.dark, material.light))
    return place(tile, symbol, 26, 26)


def talk_bubble() -> Image.Image:
    """The hero's bubble; its tail points down to the right, at his head."""
    return bubble(Canvas(145, 55), rect(1, 6, 143, 46, 2) | poly((130, 46), (139, 46), (143, 53)))


def share_mark() -> Image.Image:
    """A tag on the bubble's lower edge, kept clear of the text and the tail by its margins."""
    tag = write(plate(60, 24, BLUE), (30, 12), "シェア", 14, edge=0)
    return padded(tag, top=26, right=28)


def away_earnings() -> Image.Image:
    """The panel that slides in with the gold earned while away; the amount goes lower right."""
    picture = well(240, 88, GOLD)
    write(picture, (120, 28), "留守中のかせぎ", 22)
    for x, y in ((30, 68), (62, 68), (46, 66), (38, 56), (54, 56)):
        place(picture, goods.small_coin(), x, y)
    return write(picture, (100, 65), "コイン", 16, GOLD.light, edge=0)


def spinning_coin(half_width: int) -> Image.Image:
    """One frame of the loading sign."""
    art = Canvas(24, 24)
    if half_width < 3:
        art.paint(rect(10, 2, 13, 21, 1), GOLD)
        art.fill(((x, y) for x in (11, 12) for y in range(4, 20, 2)), GOLD.dark)
    else:
        art.paint(oval(13 - half_width, 2, 13 + half_width, 21), ORANGE)
        art.paint(oval(10 - half_width, 2, 10 + half_width, 21), GOLD)
        art.fill(rect(9, 8, 11, 15), GOLD.dark)
    return art.image()


def stat_icons() -> list[Canvas]:
    """Floor, damage, quest gold and monster gold, 16 pixels square."""
    stairs = rect(1, 11, 14, 14) | rect(5, 7, 14, 14) | rect(9, 3, 14, 14)
    blade = Canvas(16, 16).paint(poly((4, 9), (12, 1), (14, 1), (14, 3), (6, 11)), BONE)
    blade.paint(poly((2, 8), (3, 8), (7, 12), (7, 13)) | poly((1, 13), (4, 10), (2, 14)), GOLD)
    notice = Canvas(16, 16).paint(rect(3, 2, 12, 13) | rect(1, 1, 12, 3), BONE)
    notice.fill(rect(7, 4, 8, 8) | rect(7, 10, 8, 11), RED.mid)
    skull = Canvas(16, 16).paint(oval(1, 1, 14, 11) | rect(4, 9, 11, 14), BONE)
    holes = rect(3, 6, 6, 8, 1) | rect(6, 12, 6, 14) | rect(7, 10, 7, 10)
    skull.fill(holes.symmetric(7.5), INK)
    return [Canvas(16, 16).paint(stairs, BONE), blade, notice, skull]


def pictures():
    for name, art in (("coin", goods.coin()), ("key", goods.key()), ("jewel", goods.gem())):
        yield f"Assets/ui/menu_{name}.png", art.image(ICON_SCALE)
        yield f"Assets/ui/menu_{name}_disable.png", greyed(art).image(ICON_SCALE)
    for name, (symbol, material) in BOOSTS.items():
        yield f"Assets/ui/icon_{name}.png", boost_icon(symbol(), material)
    yield "Assets/ui/btn_menu.png", menu_button()
    yield "Assets/ui/icon_new.png", write(plate(52, 26, RED), (26, 13), "NEW", 16, edge=0)

    yield "Assets/ui/menu_btn_bg_off.png", button(*TAB_SIZE, SLATE)
    yield "Assets/ui/menu_btn_bg_on.png", chosen_tab()
    for name, (symbol, word) in TABS.items():
        yield f"Assets/ui/menu_btn_{name}.png", padded(sign(symbol(), word), top=2 * TAB_LIFT)
    yield "Assets/ui/bottom/menu_btn.png", backing_bar()
    for name, (symbol, word) in SIDE_BUTTONS.items():
        yield f"Assets/ui/bottom/menu_btn_{name}.png", sign(symbol(), word)
    for name, (prize, word) in VIDEO_BUTTONS.items():
        symbol = tab_symbols.television(prize())
        yield f"Assets/ui/bottom/menu_btn_{name}.png", sign(symbol, word, GOLD.light)
        yield f"Assets/ui/bottom/menu_btn_{name}_off.png", sign(greyed(symbol), word, STONE.light)
    for name, (symbol, word) in COSTUME_TABS.items():
        yield f"Assets/costume/icon_{name}.png", sign(symbol(), word)
    yield "Assets/costume/btn_exit_2.png", word_button(104, 64, RED, "もどる", 24)

    yield "Assets/ui/hp_bg.png", gauge_track(128, 20)
    yield "Assets/ui/hp_hp.png", gauge_fill(128, 20, RED)
    yield "Assets/ui/textbox.png", talk_bubble()
    yield "Assets/ui/textbox_twitter.png", share_mark()
    yield "Assets/ui/reward_coin_bg.png", away_earnings()
    yield "Assets/ui/loading1.png", goods.coin().image()
    yield "Assets/ui/loading2.png", spinning_coin(5)
    yield "Assets/ui/loading3.png", spinning_coin(1)
    for number, art in enumerate(stat_icons(), 1):
        yield f"Assets/stat/icon_{number}.png", art.image(ICON_SCALE)
