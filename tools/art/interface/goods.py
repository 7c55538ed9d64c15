"""The currencies and the boosts, 24 pixels square unless said otherwise."""

from motifs import glint
from palette import BLUE, BONE, GOLD, ICE, INK, ORANGE, PINK, RED, WHITE, WOOD, Material
from pixel import Canvas, line, oval, poly, rect, tones


def coin() -> Canvas:
    """A gold coin struck with the tower."""
    art = Canvas(24, 24).paint(oval(2, 2, 21, 21), GOLD, shadow=2)
    face = oval(5, 5, 18, 18)
    art.fill(face - face.moved(1, 1), GOLD.dark).fill(face - face.moved(-1, -1), GOLD.light)
    art.grid(8, 8, """
        dd.dd.dd
        dddddddd
        .dddddd.
        .ddoddd.
        .dddddd.
        .ddoodd.
        .ddoodd.
        dddooddd""", {"d": GOLD.dark, "o": ORANGE.dark})
    return art.fill(line((5, 6), (7, 4)), WHITE)


def key(material: Material = ICE) -> Canvas:
    """A key lying bow up."""
    bow = oval(10, 1, 21, 12) - oval(14, 4, 18, 8)
    blade = line((13, 10), (3, 20), width=3) | line((4, 19), (7, 22), width=2)
    art = Canvas(24, 24).paint(bow | blade | line((8, 15), (11, 18), width=2), material)
    return art.fill(line((12, 4), (13, 3)), WHITE)


def gem() -> Canvas:
    """A red brilliant."""
    return Canvas(24, 24).grid(0, 3, """
        .....############.....
        ....#ppwwppllllmm#....
        ...#ppwwplpllllmmm#...
        ..#ppwwplllpllmlmmm#..
        .#ppppplllllpmlllmmd#.
        #pppppllllllllllllddd#
        #wwpppwwwppppppplllll#
        #lllllmllllmmmmmddddd#
        .#llllmllllmmmmmdddd#.
        ..#llllmlllmmmmdddd#..
        ...#lllmlllmmmmddd#...
        ....#lllmllmmmddd#....
        .....#llmllmmmdd#.....
        ......#llmlmmdd#......
        .......#lmlmmd#.......
        ........#lmmd#........
        .........#md#.........
        ..........##..........""", tones("dml", RED) | {"p": PINK.light, "w": WHITE})


def small_gem() -> Canvas:
    """A brilliant of 11 by 9 pixels, for heaps."""
    return Canvas(11, 9).grid(0, 0, """
        ..#######..
        .#pwpllmm#.
        #ppwlllmmd#
        #lllpmmddd#
        .#lllmmdd#.
        ..#llmdd#..
        ...#lmd#...
        ....#m#....
        .....#.....""", tones("dml", RED) | {"p": PINK.light, "w": WHITE})


def small_coin() -> Canvas:
    """A coin of 10 pixels, for heaps."""
    art = Canvas(10, 10).paint(oval(1, 1, 8, 8), GOLD)
    return art.fill(rect(4, 3, 5, 6), GOLD.dark).fill([(2, 3)], WHITE)


def yen() -> Canvas:
    """The yen sign."""
    fork = line((6, 4), (12, 11), (17, 4), width=3) | rect(10, 11, 13, 20)
    return Canvas(24, 24).paint(fork | rect(6, 11, 17, 12) | rect(6, 15, 17, 16), GOLD)


def winged_shoe() -> Canvas:
    """The move boost."""
    art = Canvas(24, 24)
    art.paint(poly((8, 5), (15, 5), (15, 12), (20, 14), (22, 17), (22, 19), (7, 19)), BLUE)
    art.paint(rect(7, 19, 22, 20), BONE).paint(rect(7, 4, 16, 6), GOLD)
    art.fill(rect(13, 9, 15, 9) | rect(13, 11, 15, 11) | rect(15, 13, 17, 13), WHITE)
    return art.grid(0, 5, """
        ##.........
        #w##.......
        #www###....
        .#wwwww##..
        ####iwwww#.
        #wwwwwwiw#.
        .###iiwww#.
        ..#wwwwwi#.
        ...######..""", {"w": WHITE, "i": ICE.light})


def triple_coin() -> Canvas:
    """The coin boost."""
    art = Canvas(24, 24)
    for x, y in ((6, 1), (1, 9), (11, 10)):
        art.paint(oval(x, y, x + 11, y + 11), GOLD)
        art.fill(rect(x + 5, y + 3, x + 6, y + 8), GOLD.dark).fill([(x + 2, y + 3)], WHITE)
    return glint(art, 21, 4)


def rage() -> Canvas:
    """The attack boost: a furious flame."""
    art = Canvas(24, 24)
    tongues = poly((3, 14), (3, 5), (7, 8), (11, 1), (15, 7), (20, 3), (20, 14))
    art.paint(oval(3, 8, 20, 22) | tongues, RED)
    art.fill(oval(5, 10, 18, 20) | poly((8, 11), (11, 6), (14, 11)), ORANGE.mid)
    art.grid(5, 10, """
        ##..........##
        .###......###.
        .ww###..###ww.
        .www#....#www.
        ..............
        ...########...
        ..#wwdwwdww#..
        ..#wwdwwdww#..
        ...########...""", {"w": WHITE, "d": WOOD.light})
    return art.fill([(8, 13), (15, 13)], INK)
