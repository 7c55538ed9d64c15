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
        ..ss...LLLS.
        ......sSXXs.
        ............
        ....#####...
        ...#........
    """,
    "angry": """
        hh........h.
        .hhh.s..hhh.
        .whhh..hhw..
        .ww#w..w#w..
        ..ss...LLLS.
        ......sSXXs.
        ...#######..
        ..#wwwwww#..
        ...######...
    """,
    "shouting": """
        hh........h.
        .hhh.s..hhh.
        .whhh..hhw..
        .www#..ww#..
        ..ww...LLLS.
        ......sSXXs.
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
        .www...LLLS.
        ......sSXXs.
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
        XX.....LLLS.
        ......sSXXs.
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
        .bb....LLLb.
        .bw...sSXXb.
        .bb.#####.b.
        .bb#rrrrr#b.
        ..b#######..
    """,
    "asleep": """
        ............
        .hhh....hhh.
        ............
        .#..#..#..#.
        ..##...L##S.
        ......sSXXs.
        ............
        .....##.....
        .....##b....
        .......b....
    """,
}


def bare_head(expression: str) -> Sprite:
    """Heavy brows, a drinker's nose and three days of stubble."""
    return Sprite().put(1, 1, _HEAD).mark(7, 7, EXPRESSIONS[expression])
