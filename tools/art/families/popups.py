"""Popup windows with their buttons and boxes, and the props of the guided tutorial."""

from PIL import Image

from interface import goods
from interface.widgets import (SLATE, bubble, button, padded, pair, place, plate, well, window,
                               wing, word_button)
from lettering import write
from motifs import glint, hoop
from palette import (BLUE, BONE, EARTH, GOLD, GREEN, ICE, INK, NIGHT, ORANGE, PINK, PURPLE, RED,
                     STEEL, STONE, TEAL, WHITE, Material)
from pixel import ICON_SCALE, Canvas, Shape, line, oval, poly, rect

ANSWER_SIZE = (200, 80)
SPECIAL_REVIVAL_GEMS = 500
SNOW = Material(STEEL.mid, WHITE, WHITE)


def marked_button(width: int, height: int, material: Material, mark: Shape) -> Image.Image:
    """A button with a white mark drawn in 16 by 16 pixels."""
    art = Canvas(16, 16).paint(mark, SNOW)
    return place(button(width, height, material), art, width // 2, height // 2 - 2)


def cross() -> Shape:
    return line((3, 3), (12, 12), width=3) | line((12, 3), (3, 12), width=3)


def next_button() -> Image.Image:
    """The word and an arrowhead."""
    arrow = Canvas(11, 16).paint(poly((1, 1), (2, 1), (8, 7), (8, 8), (2, 14), (1, 14)), SNOW)
    return place(write(button(148, 68, ORANGE), (60, 32), "次へ", 30), arrow, 114, 32)


def revival_symbol() -> Image.Image:
    """The hero's soul, stubble and all, rising on a pair of wings."""
    art = pair(Canvas(72, 36), wing((28, 22), ((15, 31), (7, 27), (3, 20), (2, 11), (4, 2)), BONE))
    body = oval(26, 9, 45, 28) | poly((28, 24), (43, 24), (39, 31), (30, 34), (33, 30))
    art.paint(body, ICE, shadow=2).paint(oval(27, 1, 44, 5) - rect(31, 3, 40, 3), GOLD)
    art.grid(26, 7, """
        ......#...##..#.....
        ...###h###hh##h##...
        ..#hhhhhhhhhhhhhh#..
        .#hhhhhhhhhhhhhhhh#.
        #hhhhhhhhhhhhhhhhhh#
        .hhh.hhh.hhhh.hh.hh.
        .h....h...hh...h..h.
        ....................
        ....###......###....
        ...#...#....#...#...
        ....................
        ..pp............pp..
        .......######.......
        ....d..#rrrr#..d....
        ......d.####.d......
        ........d..d........""", {"h": EARTH.mid, "p": PINK.light, "r": RED.mid, "d": ICE.dark})
    return glint(glint(art, 19, 4), 54, 33, 1).image()


def special_revival_button() -> Image.Image:
    """What the special revival gives and what it costs."""
    picture = write(button(200, 88, PURPLE), (100, 24), "カギ2倍", 24, ICE.light)
    place(picture, goods.small_gem(), 66, 58)
    return write(picture, (82, 57), str(SPECIAL_REVIVAL_GEMS), 28, GOLD.mid, anchor="lm")


def backspace() -> Image.Image:
    """The sign of the coupon keyboard's delete key."""
    art = Canvas(22, 15).paint(poly((1, 7), (7, 1), (20, 1), (20, 13), (7, 13)), SNOW)
    return art.fill(line((10, 4), (16, 10)) | line((16, 4), (10, 10)), RED.dark).image(ICON_SCALE)


def attendance_stamp() -> Image.Image:
    """A tick over a shade, for a day that has been collected."""
    shade = Image.new("RGBA", (108, 108), (*INK, 130))
    tick = Canvas(22, 20).paint(line((3, 10), (8, 15), (18, 4), width=4), GREEN)
    return place(shade, tick, 54, 46, scale=4)


def guide_box() -> Image.Image:
    """The guide's speech box; its tail points down to the left, at the portrait.

    The margin above keeps it clear of the lowest lifted row, and the one below centres the words.
    """
    body = rect(4, 30, 268, 120, 5)
    return bubble(Canvas(270, 150), body | poly((14, 120), (34, 120), (6, 128)))


def guide_arrow() -> Image.Image:
    """An arrow that points down, white so that it takes a tint."""
    half = poly((5, 1), (7, 1), (7, 14), (1, 8), (1, 7), (5, 7))
    return Canvas(16, 16).paint(half.symmetric(7.5), SNOW).image()


def guide_frame() -> Image.Image:
    """The guide's red box around a number, with room for the row's icon on its left."""
    return Canvas(72, 26).fill(rect(5, 4, 71, 24, 2) - rect(7, 6, 69, 22, 1),
                               RED.mid).image(ICON_SCALE)


def pictures():
    yield "Assets/ui/popup_mini.png", window(600, 460, band=88)
    yield "Assets/ui/popup_bg.png", window(700, 780, band=78)
    yield "Assets/ui/popup_big_bg.png", window(730, 1240, band=76, footer=42)
    yield "Assets/ui/btn_x.png", marked_button(52, 52, RED, cross())
    yield "Assets/ui/popup_btn_ok.png", word_button(*ANSWER_SIZE, TEAL, "OK", 36)
    yield "Assets/ui/popup_btn_yes.png", word_button(*ANSWER_SIZE, TEAL, "はい")
    yield "Assets/ui/popup_btn_no.png", word_button(*ANSWER_SIZE, RED, "いいえ")

    yield "Assets/ui/prestige_symbol.png", revival_symbol()
    yield "Assets/ui/prestige_key_bg2.png", well(480, 96)
    yield "Assets/ui/popup_prestige_normal.png", word_button(*ANSWER_SIZE, BLUE, "転生する")
    yield "Assets/ui/popup_prestige_special.png", special_revival_button()

    yield "Assets/ui/coupon_box.png", well(600, 88, GOLD)
    yield "Assets/ui/keyboard_box.png", button(58, 64, SLATE)
    yield "Assets/ui/coupon_backspace.png", backspace()
    yield "Assets/daily/daily_box.png", well(120, 120)
    yield "Assets/daily/attendance_check.png", attendance_stamp()

    tile = Material(NIGHT.dark, NIGHT.light, STONE.mid)
    artifact_box = plate(80, 104, tile)
    artifact_box.paste((*NIGHT.dark, 255), (4, 78, 78, 100))
    yield "Assets/stat/box_1.png", artifact_box
    yield "Assets/stat/box_2.png", plate(44, 44, tile)
    yield "Assets/stat/box_2_off.png", padded(Image.new("RGBA", (40, 40), (*INK, 130)), 2, 2, 2, 2)

    yield "Assets/comic/cutscene_next.png", next_button()
    yield "Assets/tutorial/tutorial_next.png", next_button()
    yield "Assets/tutorial/tuto_box.png", guide_box()
    yield "Assets/tutorial/tuto_arrow.png", guide_arrow()
    yield "Assets/tutorial/tuto_redbox.png", guide_frame()

    yield "Oru/10x10.png", Image.new("RGB", (10, 10), WHITE)
    yield "Oru/white_pixel.png", Image.new("RGB", (1, 1), WHITE)
    yield "Oru/btn_o.png", marked_button(120, 72, TEAL, hoop(1, 1, 14, 14, 3))
    yield "Oru/btn_x.png", marked_button(120, 72, RED, cross())
