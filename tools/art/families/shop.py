"""The icons of the shop and the gem store, their badges, and the two package offers."""

import math
from typing import Callable, NamedTuple

from PIL import Image

from interface import goods, wares
from interface.widgets import button, place, plate, well
from lettering import write
from motifs import glint
from palette import BLUE, GOLD, ICE, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, WOOD, Material
from pixel import FIGURE_SCALE, ICON_SCALE, Canvas


class GemPack(NamedTuple):
    draw: Callable[[], Canvas]
    gems: int
    yen: int
    boost_hours: int = 0


class Package(NamedTuple):
    draw: Callable[[], Canvas]
    slogan: str
    backdrop: Material
    gems: int
    keys: int
    boost_minutes: int
    yen: int


SHOP_ITEMS = (
    wares.gem_dispenser,
    lambda: wares.television(goods.small_gem(), TEAL),
    lambda: wares.television(goods.small_coin(), WOOD),
    wares.coin_stacks,
    wares.coin_sack,
    wares.swift_shoe,
    wares.tripled_coins,
    wares.fury,
)

# The amounts and prices are baked into the pictures: keep them in step with the game's products.
GEM_PACKS = (
    GemPack(wares.gem_handful, 150, 120),
    GemPack(wares.gem_pouch, 900, 480),
    GemPack(wares.gem_sack, 1950, 960),
    GemPack(wares.gem_heap, 6300, 2800, boost_hours=1),
    GemPack(wares.gem_chest, 11250, 4800, boost_hours=2),
    GemPack(wares.gem_mine, 24000, 9800, boost_hours=5),
)
BEGINNER = Package(wares.beginner_gift, "脱獄の第一歩に！", TEAL, 1500, 500, 10, 480)
VETERAN = Package(wares.veteran_gift, "もっと上の階へ！", PURPLE, 10000, 5000, 30, 2800)


def bonus_badge(pack: GemPack) -> Image.Image:
    """How many more gems a yen buys than in the smallest pack, rounded down."""
    smallest = GEM_PACKS[0]
    percent = 100 * pack.gems * smallest.yen // (pack.yen * smallest.gems) - 100
    return write(plate(72, 32, RED), (36, 16), f"+{percent}%", 21, GOLD.light)


def boost_badge(hours: int) -> Image.Image:
    """The move boost that comes with a pack."""
    picture = place(plate(152, 56, BLUE), goods.winged_shoe(), 30, 28)
    write(picture, (102, 16), "快速の靴", 17)
    return write(picture, (102, 38), f"+{hours}時間", 21, GOLD.mid)


def sunburst(width: int, height: int, material: Material) -> Canvas:
    """Rays from the middle of the left third."""
    art = Canvas(width, height, material.dark)
    rays = [(x, y) for x, y in art.shape()
            if math.floor(math.atan2(y - height / 2, x - width / 5) * 12 / math.pi) % 2]
    art.fill(rays, material.mid)
    for x, y, size in ((6, 8, 2), (58, 10, 3), (5, 48, 1), (146, 52, 2), (140, 7, 1)):
        glint(art, x, y, size)
    return art


def offer(package: Package) -> Image.Image:
    """The poster of a package: the gift, a slogan and everything inside."""
    picture = well(640, 540, GOLD)
    picture.alpha_composite(sunburst(157, 60, package.backdrop).image(), (6, 6))
    place(picture, package.draw(), 132, 126, FIGURE_SCALE)
    write(picture, (436, 96), package.slogan, 42, edge=4)
    picture.alpha_composite(write(plate(280, 52, RED), (140, 26), "おひとり様1回限り", 26), (290, 146))

    currencies = ((goods.gem(), "ダイヤ", package.gems, PINK.light),
                  (goods.key(), "カギ", package.keys, ICE.mid))
    for column, (symbol, name, amount, colour) in enumerate(currencies):
        card = place(well(300, 124), symbol, 62, 62, FIGURE_SCALE)
        write(write(card, (200, 34), name, 26), (200, 80), f"{amount:,}", 46, colour)
        picture.alpha_composite(card, (16 + 308 * column, 256))

    boosts = ((goods.triple_coin(), "コイン3倍"), (goods.rage(), "怒り"),
              (goods.winged_shoe(), "快速の靴"))
    for column, (symbol, name) in enumerate(boosts):
        card = write(place(well(196, 136), symbol, 48, 50), (98, 106), name, 26, WHITE)
        write(card, (130, 50), f"{package.boost_minutes}分", 38, GOLD.mid)
        picture.alpha_composite(card, (16 + 206 * column, 388))
    return picture


def buy_button(package: Package) -> Image.Image:
    return write(button(340, 88, ORANGE), (170, 41), f"¥{package.yen:,} で購入", 38, edge=3)


def pictures():
    for number, draw in enumerate(SHOP_ITEMS, 1):
        yield f"Assets/shop/shop_{number}.png", draw().image(ICON_SCALE)
    for number, product in enumerate((*GEM_PACKS, BEGINNER, VETERAN), 1):
        yield f"Assets/shop/cash_{number}.png", product.draw().image(ICON_SCALE)
    for number, pack in enumerate(GEM_PACKS[1:], 2):
        yield f"Assets/shop/cash_discount_{number}.png", bonus_badge(pack)
        if pack.boost_hours:
            yield f"Assets/shop/cash_speed_{number}.png", boost_badge(pack.boost_hours)
    yield "Assets/shop/package_1.png", offer(BEGINNER)
    yield "Assets/shop/package_2.png", offer(VETERAN)
    yield "Assets/shop/package_btn_buy.png", buy_button(BEGINNER)
    yield "Assets/shop/package2_btn_buy.png", buy_button(VETERAN)
