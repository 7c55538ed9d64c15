"""The buttons of the game menu."""

from PIL import Image

from interface import menu_symbols
from interface.widgets import DISABLED, SLATE, button, greyed, place, plate, word_button
from lettering import write
from palette import GREEN, ORANGE, RED, STEEL, WHITE
from pixel import FIGURE_SCALE, Canvas

WIDTH, HEIGHT = 196, 164

BUTTONS = {
    "save": (lambda: menu_symbols.cloud(upwards=True), "セーブ"),
    "load": (lambda: menu_symbols.cloud(upwards=False), "ロード"),
    "story": (menu_symbols.comic_book, "マンガ"),
    "rank_google": (menu_symbols.podium, "ランキング"),
    "achieve_google": (menu_symbols.medal, "実績"),
    "twitter": (menu_symbols.megaphone, "公式SNS"),
    "youtube": (menu_symbols.clapperboard, "紹介動画"),
    "warning": (menu_symbols.letter, "よくある質問"),
    "tutorial": (menu_symbols.beginner_mark, "あそびかた"),
    "attendance": (menu_symbols.calendar, "出席ボーナス"),
    "state": (menu_symbols.bars, "ステータス"),
    "lobi": (menu_symbols.friends, "コミュニティ"),
}
SWITCHES = {
    "sound": (menu_symbols.speaker, "サウンド"),
    "power": (menu_symbols.battery, "省電力"),
    "speech": (menu_symbols.speech, "ふきだし"),
}


def tile(symbol: Canvas, word: str, lit: bool = True) -> Image.Image:
    """A large button with a symbol over a word."""
    picture = button(WIDTH, HEIGHT, SLATE if lit else DISABLED)
    place(picture, symbol if lit else greyed(symbol), WIDTH // 2, 64, FIGURE_SCALE)
    return write(picture, (WIDTH / 2, 134), word, 26, WHITE if lit else STEEL.mid)


def switch(symbol: Canvas, word: str, on: bool) -> Image.Image:
    """A tile with its state on a tag in the corner."""
    picture = tile(symbol, word, on)
    tag = write(plate(52, 28, GREEN if on else RED), (26, 14), "ON" if on else "OFF", 17, edge=1)
    picture.alpha_composite(tag, (WIDTH - 58, 6))
    return picture


def pictures():
    for name, (symbol, word) in BUTTONS.items():
        yield f"Assets/menu/btn_{name}.png", tile(symbol(), word)
    for name, (symbol, word) in SWITCHES.items():
        yield f"Assets/menu/btn_{name}_on.png", switch(symbol(), word, True)
        yield f"Assets/menu/btn_{name}_off.png", switch(symbol(), word, False)
    yield "Assets/menu/btn_coupon.png", word_button(300, 48, ORANGE, "クーポン入力", 24)
