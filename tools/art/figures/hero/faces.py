"""Rokuzane's bare head and his expressions. The origin is the upper left of the head's box."""

from figures.hero.sprite import Sprite

_HEAD = """
    .....HHHHHHHH.....
    ...HHHHHHHHHHHH...
    ..HHHHHHHHHHHHHH..
    .HHHHHHHHHHHHHHHH.
    .HHHHHHsHHHsHHHsH.
    HHHHHHsLsHsLLsHSS.
    HHHHHsLLLLLLLLSSS.
    hHHHHSLSSSSSSSSSS.
    hHssHSSSSSSSSSSSS.
    hsLShSSSSSSSSSSSS.
    hsSshSSSSSSSSSSSSS
    hhsSsSSSSSSSSSSSSS
    .hhssSSSStttttttt.
    ...sstStttttttttt.
    ....ttIttttttttIt.
    ......ttIttIttt...
"""

EXPRESSIONS = {
    "calm": """
        hhh......hh.
        .hhhh..hhhh.
        .ww##..w##..
        .ww##..w##..
        ..ss..LLLLL.
        ......sXXXs.
        ............
        ....#####...
        ...#........
    """,
    "angry": """
        hh........h.
        .hhh.s..hhh.
        .whhh..hhw..
        .ww#w..w#w..
        ..ss..LLLLL.
        ......sXXXs.
        ...#######..
        ..#wwwwww#..
        ...######...
    """,
    "shouting": """
        hh........h.
        .hhh.s..hhh.
        .whhh..hhw..
        .www#..ww#..
        ..ww..LLLLL.
        ......sXXXs.
        ...#wwww##..
        ...#rrrrr#..
        ...#rXXr#...
        ....####....
    """,
    "shocked": """
        .www...www..
        wwwww.wwwww.
        ww#ww.ww#ww.
        wwwww.wwwww.
        .www..LLLLL.
        ......sXXXs.
        .....###....
        ....#rrr#...
        ....#rXr#...
        .....###....
    """,
    "happy": """
        .hhh....hhh.
        ............
        ..##....##..
        .#..#..#..#.
        XX....LLLLL.
        ......sXXXs.
        ..#wwwwww#..
        ...#rrrr#...
        ....#XX#....
        .....##.....
    """,
    "crying": """
        ...hh..hh...
        .hh......hh.
        .####..####.
        .bwb.....bw.
        .bb...LLLLb.
        .bw...sXXXb.
        .bb.#####.b.
        .bb#rrrrr#b.
        ..b#######..
    """,
    "asleep": """
        ............
        .hhh....hhh.
        ............
        .#..#..#..#.
        ..##..LL##L.
        ......sXXXs.
        ............
        .....##.....
        .....##b....
        .......b....
    """,
}


def bare_head(expression: str) -> Sprite:
    """Heavy brows, a drinker's nose and three days of stubble."""
    return Sprite().put(1, 1, _HEAD).mark(7, 7, EXPRESSIONS[expression])
