"""What the shop and the gem store sell, 50 pixels square."""

from interface import goods
from interface.widgets import wing
from motifs import glint, hoop
from palette import (BLUE, BONE, EARTH, GOLD, GREEN, ICE, INK, ORANGE, PINK, PURPLE, RED, SKIN,
                     STEEL, STONE, TEAL, WHITE, WOOD, Material)
from pixel import Canvas, Shape, line, oval, poly, rect

SIZE = 50


def _both(shape: Shape) -> Shape:
    return shape.symmetric((SIZE - 1) / 2)


def _canvas() -> Canvas:
    return Canvas(SIZE, SIZE)


def _heap(art: Canvas, piece: Canvas, top: int, rows: tuple[int, ...], centre: int = 25) -> Canvas:
    """Piles pieces up in rows of the given lengths, from the top down."""
    for row, count in enumerate(rows):
        for index in range(count):
            x = centre - 4 * count + 8 * index - 1
            art.stamp(piece, x, top + 5 * row + (index * 2 + row) % 3 - 1)
    return art


def _sack(material: Material) -> Canvas:
    """An open sack, waiting to be filled."""
    art = _canvas().paint(oval(6, 20, 43, 47) | rect(8, 38, 41, 47, 2), material, 3, 2)
    return art.fill(line((13, 28), (11, 36)) | line((36, 28), (38, 35)), material.dark)


def gem_dispenser() -> Canvas:
    """The offer wall: a capsule machine full of gems."""
    art = _canvas().paint(oval(8, 3, 41, 33), ICE, shadow=2)
    _heap(art, goods.small_gem(), 13, (2, 3, 2)).fill(line((12, 15), (14, 10), (17, 7)), WHITE)
    art.paint(rect(18, 1, 31, 4, 1), TEAL)
    art.paint(poly((13, 31), (10, 47), (39, 47), (36, 31)), TEAL, shadow=2)
    art.paint(oval(14, 35, 22, 43), STEEL).fill(rect(15, 38, 21, 39), STONE.dark)
    return art.fill(rect(26, 36, 35, 46, 1), INK).stamp(goods.small_gem(), 29, 40)


def television(prize: Canvas, casing: Material) -> Canvas:
    """A video, and its prize pouring out of the set."""
    art = _canvas().fill(line((13, 2), (21, 10), (30, 1)), STEEL.light)
    art.paint(rect(7, 39, 10, 43) | rect(35, 39, 38, 43), EARTH)
    art.paint(rect(2, 10, 44, 39, 2), casing, shadow=2).paint(rect(6, 14, 33, 35, 2), BLUE, 2, 2)
    art.paint(poly((16, 18), (26, 24), (26, 25), (16, 31)), BONE)
    art.paint(oval(37, 15, 41, 19), GOLD).fill(rect(37, 23, 41, 23) | rect(37, 26, 41, 26), INK)
    return _heap(art, prize, 29, (1, 2, 3), centre=36)


def coin_stacks() -> Canvas:
    """Three stacks of coins."""
    art = _canvas()
    for x, bottom, count in ((16, 32, 7), (3, 38, 5), (29, 38, 3)):
        for y in range(bottom, bottom - 4 * count, -4):
            art.paint(oval(x, y, x + 17, y + 8), GOLD, shadow=3, outline=WOOD.dark)
        art.fill(oval(x + 5, y + 2, x + 11, y + 4), GOLD.light)
    return glint(art.stamp(goods.coin(), 15, 26), 42, 13, 3)


def coin_sack() -> Canvas:
    """A sack too full of coins."""
    art = _heap(_sack(WOOD), goods.small_coin(), 3, (2, 3, 4)).paint(rect(7, 20, 42, 24, 2), WOOD)
    art.stamp(goods.coin(), 13, 25).stamp(goods.small_coin(), 0, 40)
    return glint(art.stamp(goods.small_coin(), 40, 40), 44, 6, 3)


def swift_shoe() -> Canvas:
    """The move boost."""
    art = _canvas().paint(poly((19, 12), (33, 12), (33, 26), (44, 30), (47, 35), (47, 39),
                               (17, 39)), BLUE, shadow=2, light=2)
    art.paint(oval(38, 30, 48, 44) & rect(0, 0, 49, 39), BONE).paint(rect(16, 39, 48, 42, 1), BONE)
    art.paint(rect(17, 9, 35, 14, 1), GOLD)
    art.fill(rect(29, 18, 33, 18) | rect(29, 22, 33, 22) | line((31, 28), (34, 26)), WHITE)
    art.stamp(wing((22, 26), ((8, 31), (3, 24), (1, 15), (4, 5)), BONE))
    art.paint(oval(19, 23, 25, 29), GOLD)
    return art.fill(rect(2, 35, 12, 35) | rect(5, 39, 12, 39) | rect(1, 43, 11, 43), ICE.light)


def tripled_coins() -> Canvas:
    """The coin boost."""
    art = _canvas().stamp(goods.coin(), 12, 0).stamp(goods.coin(), 24, 11)
    art.stamp(goods.coin(), 1, 15)
    times = line((19, 37), (28, 46), width=4) | line((28, 37), (19, 46), width=4)
    three = (rect(33, 27, 47, 38, 3) | rect(33, 36, 47, 47, 3)) - (
        rect(33, 32, 42, 34) | rect(33, 40, 42, 42) | rect(33, 32, 36, 42))
    return glint(art.paint(times, RED).paint(three, RED), 43, 5, 3)


def fury() -> Canvas:
    """The attack boost: the hero, beside himself."""
    flames = oval(2, 14, 47, 48) | poly((2, 30), (2, 9), (9, 15), (13, 2), (20, 9), (26, 1),
                                        (31, 9), (39, 2), (41, 15), (47, 9), (47, 30))
    art = _canvas().paint(flames, RED).fill(oval(5, 13, 44, 47), ORANGE.mid)
    art.paint(oval(10, 16, 39, 45), SKIN, shadow=2)
    art.paint(poly((9, 28), (7, 18), (12, 19), (13, 11), (19, 15), (24, 8), (28, 14), (36, 10),
                   (36, 17), (42, 17), (40, 28), (35, 21), (29, 23), (25, 20), (19, 23), (14, 21)),
              EARTH)
    return art.grid(13, 24, """
        ####................####
        .######....dd....######.
        .#www####..dd..####www#.
        .#wwwwww#......#wwwwww#.
        ..#wwww#........#wwww#..
        ...####....dd....####...
        rr....................rr
        rrr..................rrr
        ....################....
        .d.#ww#ww#wwww#ww#ww#.d.
        ...#ww#ww#wwww#ww#ww#...
        ..d##################d..
        ...#ww#ww#wwww#ww#ww#...
        ....################....
        .....d..............d...
        .......d..d..d..d.......""", {"w": WHITE, "r": RED.light, "d": SKIN.dark})


def gem_handful() -> Canvas:
    """A few gems."""
    art = _canvas().stamp(goods.gem(), 5, 9).stamp(goods.gem(), 22, 17)
    art.stamp(goods.small_gem(), 8, 32).stamp(goods.small_gem(), 18, 35)
    return glint(glint(art, 36, 11, 3), 43, 38)


def gem_pouch() -> Canvas:
    """A tied pouch of gems."""
    art = _canvas().paint(poly((15, 9), (21, 11), (25, 8), (29, 11), (34, 9), (29, 20), (20, 20)),
                          GREEN)
    art.paint(oval(9, 19, 40, 45), GREEN, shadow=3, light=2)
    art.paint(rect(18, 18, 31, 20) | line((31, 19), (37, 18), (40, 22), width=2), GOLD)
    return glint(art.stamp(goods.gem(), 14, 22).stamp(goods.small_gem(), 36, 38), 6, 22)


def gem_sack() -> Canvas:
    """A sack of gems."""
    art = _heap(_sack(BONE), goods.small_gem(), 5, (2, 3, 4)).paint(rect(7, 20, 42, 24, 2), BONE)
    return glint(art.stamp(goods.gem(), 14, 25).stamp(goods.small_gem(), 39, 40), 44, 7, 3)


def gem_heap() -> Canvas:
    """A heap of gems."""
    art = _canvas().fill(poly((25, 14), (45, 44), (5, 44)), RED.dark).stamp(goods.gem(), 14, 1)
    _heap(art, goods.small_gem(), 18, (2, 3, 4, 5, 6))
    return glint(glint(art, 43, 15, 3), 6, 24)


def gem_chest() -> Canvas:
    """An open chest of gems."""
    art = _canvas().paint(rect(6, 4, 43, 26, 4), GOLD).fill(rect(9, 7, 40, 26, 3), EARTH.mid)
    _heap(art, goods.small_gem(), 13, (2, 4, 5)).paint(rect(4, 29, 45, 46), WOOD, shadow=2)
    art.fill(rect(4, 38, 45, 38), WOOD.dark)
    art.paint(rect(3, 29, 46, 31) | _both(rect(3, 29, 7, 47)), GOLD)
    art.paint(rect(20, 30, 29, 40, 2), GOLD).fill(rect(24, 33, 25, 37), INK)
    return glint(art, 45, 5, 3)


def gem_mine() -> Canvas:
    """A cart of gems rolling out of the mountain."""
    art = _canvas().paint(poly((1, 45), (3, 20), (12, 10), (18, 11), (28, 1), (38, 9), (46, 17),
                               (48, 45)), STONE, shadow=3, light=2)
    art.fill(rect(11, 17, 38, 45), INK)
    art.paint(_both(rect(8, 16, 10, 45)) | rect(6, 14, 43, 17), WOOD)
    art.stamp(goods.small_gem(), 24, 4).stamp(goods.small_gem(), 39, 22)
    _heap(art, goods.small_gem(), 15, (1, 3, 4)).paint(rect(1, 47, 48, 48), WOOD)
    art.paint(_both(poly((9, 32), (12, 43), (24, 43), (24, 32))), STEEL, shadow=2)
    art.paint(rect(7, 31, 42, 33), STEEL).paint(_both(hoop(13, 40, 20, 47, 3)), ORANGE)
    return glint(glint(art, 44, 6, 3), 5, 10)


def _gift(paper: Material, ribbon: Material) -> Canvas:
    art = _canvas().paint(rect(8, 23, 41, 46), paper, shadow=3)
    art.fill(_both(rect(12, 31, 13, 32) | rect(16, 36, 17, 37) | rect(12, 41, 13, 42)), paper.light)
    art.paint(rect(5, 17, 44, 25), paper, shadow=2).paint(rect(21, 17, 28, 46), ribbon)
    art.paint(_both(poly((23, 15), (17, 5), (12, 5), (10, 10), (13, 15))), ribbon)
    art.fill(_both(line((15, 10), (20, 14))), ribbon.dark)
    return art.paint(oval(21, 11, 28, 17), ribbon)


def beginner_gift() -> Canvas:
    """The first package."""
    art = _gift(GREEN, PINK).stamp(goods.small_gem(), 37, 39)
    return glint(art, 45, 8)


def veteran_gift() -> Canvas:
    """The second package."""
    art = _gift(PURPLE, GOLD).stamp(goods.key(), -1, 26).stamp(goods.gem(), 28, 29)
    return glint(glint(art, 45, 8, 3), 4, 8)
