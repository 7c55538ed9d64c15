"""What plays on the hero: the boosts, the princess's buffs and the revival.

Every frame stands on the middle of its lower edge, at the hero's feet.
"""

import random

from motifs import BIG_HEART, COIN_TURN, HEART, blaze, curve, disc, flame, polar, ring, sparkle
from palette import BLUE, GOLD, GREEN, ICE, ORANGE, PINK, RED, TEAL, WHITE, Colour
from pixel import Canvas, Shape, line, oval, poly, rect
from swatch import put, veiled

WIDTH, HEIGHT = 60, 64
MIDDLE, GROUND = 30, 63
CHEST = GROUND - 17

_VEIN = ".eR.eR.\neRR.RRR\nRR...Rr\n.......\neR...RR\nRRR.RRr\n.Rr.Rr."
_SWORD = "...e...\n" + "..eWR..\n" * 6 + "yGGGGGg\n...D...\n...D...\n...G..."
_WING = "W......\nWWW....\n.WWWWh.\nWWWWhhF\n.hhhhFF\n...FFF."
_STAR = "...y...\n..yyG..\nyyyWGGG\n.yGGGg.\n..GGG..\n.Gg.gg."
_SOUL = """
    ...yyyyyyG...
    ..y.......G..
    ...GGGGGGg...
    .............
    ....d.dd.d...
    ..dddddddddd.
    ..ddWdWWdWdd.
    ..dWWWWWWWWj.
    ..WW##WWW##j.
    W.WWWWWWWWWj.W
    WWWWjWj##jjjWW
    .WWWWjWjWjjWW.
    ...WWWWWWWj..
    ...WWWWWWj...
    ....WWWWj....
    .....WWj.....
    ......WWj....
"""


def _blank() -> Canvas:
    return Canvas(WIDTH, HEIGHT)


def _floor_ring(canvas: Canvas, half: int, colour: Colour) -> None:
    """The near half of a ring on the floor, so that the hero seems to stand inside it."""
    hoop = ring(MIDDLE - half, GROUND - 6, MIDDLE + half - 1, GROUND)
    canvas.fill(hoop - rect(MIDDLE - 9, 0, MIDDLE + 8, GROUND - 3), colour)


def _speed(frame: int) -> Canvas:
    """A whirlwind climbs the hero."""
    canvas = _blank()
    for coil in range(max(0, frame - 2) * 2, min(5, 2 + frame * 2)):
        y, half = GROUND - 7 - coil * 8 - frame, 13 + coil * 2 + frame
        x = MIDDLE + (-1) ** (coil + frame) * 2
        gust = oval(x - half, y - 4, x + half, y + 5) - oval(x - half + 2, y - 6, x + half, y + 2)
        canvas.fill(gust, TEAL.light).fill(gust & gust.moved(0, -1), ICE.light)
        put(canvas, *polar(x - 2, y, half, frame * 0.3 + coil * 0.4, 0.2), "..hF\nhhF.")
    for side in (-1, 1):
        wing = put(_blank(), 14 - frame * 3, GROUND - 9 - frame * 4, _WING)
        canvas.stamp(wing if side < 0 else wing.flipped())
    return canvas


def _coins(frame: int) -> Canvas:
    """A fountain of coins."""
    canvas, dice = _blank(), random.Random(3)
    _floor_ring(canvas, 13 + frame * 4, GOLD.mid)
    time = (frame + 1) / 4
    for coin in range(13):
        across, peak = (coin - 6) * 4.2, (24, 50, 36)[coin % 3] + dice.randint(0, 4)
        x = round(MIDDLE + across * (0.3 + 0.7 * time))
        y = round(GROUND - 5 - peak * (1 - ((time - 0.7) / 0.7) ** 2))
        put(canvas, x - 2, y - 2, COIN_TURN[(coin + frame) % 4 if coin % 2 else 0])
        if (coin + frame) % 3 == 0:
            sparkle(canvas, x, y + 9, 2, GOLD.light)
    return canvas


def _anger(frame: int) -> Canvas:
    """He goes up in flames, and the veins stand out."""
    canvas, dice = _blank(), random.Random(frame)
    height = (26, 50, 60, 56)[frame]
    fire = Shape()
    for dx, share in ((-17, 0.55), (17, 0.55), (-9, 0.85), (9, 0.85), (0, 1)):
        top = round(height * share)
        if frame < 3:
            fire |= flame(MIDDLE + dx, GROUND + 7, 8, top + 7, dice)
        else:
            fire |= flame(MIDDLE + dx, GROUND + 8 - top, 3, 11, dice)
    blaze(canvas, fire, (RED.dark, RED.mid, ORANGE.mid, veiled(GOLD.mid, 0.7),
                         veiled(ORANGE.mid, 0.45), veiled(RED.mid, 0.25)))
    put(canvas, 41 + frame, 24 - frame * 2, _VEIN)
    if frame:
        put(canvas, 10 - frame, 30 - frame * 2, _VEIN)
    return canvas


def _love_burst(frame: int) -> Canvas:
    """A heart swells round the hero and breaks into little ones."""
    canvas = _blank()
    size = (9, 17, 24, 28)[frame]
    half = curve((0, -size * 0.45), (size * 0.5, -size * 1.5), (size * 2, -size * 0.4),
                 (0, size * 0.9), width=(3, 3, 2, 1)[frame])
    heart = half.symmetric(0).moved(MIDDLE, CHEST - frame * 3)
    canvas.fill(heart.rim(), veiled(PINK.mid, 0.9 - frame * 0.2))
    canvas.fill(heart, WHITE if frame < 2 else PINK.light)
    if frame == 0:
        return put(canvas, MIDDLE - 4, CHEST - 3, BIG_HEART)
    for ray in range(8):
        x, y = polar(MIDDLE, CHEST - frame * 3, 8 + frame * 6, ray / 8 + 0.06, 0.9)
        if ray % 2:
            sparkle(canvas, x, y, 4 - frame, GOLD.light)
        else:
            put(canvas, x - 2, y - 2, HEART)
    return canvas


def _rising(canvas: Canvas, frame: int, signs: tuple[str, str],
            colours: tuple[Colour, ...]) -> None:
    """Signs and streaks that climb either side of the hero, in a loop of four frames."""
    _floor_ring(canvas, 16 + frame % 2, colours[frame % len(colours)])
    for lane, x in enumerate((15, 20, 40, 45, 12, 48)):
        y = GROUND - 4 - (frame * 8 + lane * 13) % 32
        canvas.fill(line((x, y), (x, y - 5)), veiled(colours[lane % len(colours)], 0.85))
    for sign, x, start in zip(signs, (10, 43), (0, 2)):
        put(canvas, x, GROUND - 14 - (frame + start) % 4 * 7, sign)


def _attack_buff(frame: int) -> Canvas:
    canvas = _blank()
    _rising(canvas, frame, (_SWORD, _SWORD), (RED.light, ORANGE.mid))
    return canvas


def _move_buff(frame: int) -> Canvas:
    canvas = _blank()
    _floor_ring(canvas, 16 + frame % 2, GREEN.light)
    for lane in range(6):
        x, y = 40 - (frame * 10 + lane * 17) % 40, GROUND - 4 - lane * 6
        canvas.fill(line((x, y), (x + 13, y)), veiled(GREEN.light, 0.6))
        canvas.fill(line((x + 9, y), (x + 13, y)), WHITE)
    return put(canvas, 17, GROUND - 9 - frame % 2 * 2, _WING)


def _critical_buff(frame: int) -> Canvas:
    canvas = _blank()
    _rising(canvas, frame, (_STAR, _STAR), (GOLD.mid, GOLD.light))
    sparkle(canvas, *polar(MIDDLE, CHEST - 4, 17, frame * 0.25 + 0.6), 3, GOLD.light)
    return canvas


def _every_buff(frame: int) -> Canvas:
    canvas = _move_buff(frame)
    _rising(canvas, frame, (_SWORD, _STAR), (RED.light, GOLD.mid, ICE.mid, PINK.mid))
    return put(canvas, MIDDLE - 4, 15 + (0, 1, 2, 1)[frame], BIG_HEART)


def _silhouette() -> Shape:
    """The hero with his arms flung up, as seen against the light."""
    hair = poly((0, -35), (3, -31), (7, -33), (7, -29), (11, -27), (7, -23), (0, -23))
    arm = line((5, -13), (11, -15), (13, -19), width=4)
    leg = line((3, -7), (5, -1), (7, -1), width=4)
    half = hair | oval(-9, -31, 9, -15) | rect(0, -17, 5, -6) | arm | leg
    return half.symmetric(0).moved(MIDDLE, 83)


def _revival(frame: int) -> Canvas:
    """A shaft of light takes the hero, and his soul goes up it with a halo."""
    canvas, dice = Canvas(WIDTH, 84), random.Random(frame)
    half = (5, 16, 21, 12, 3)[frame]
    for inset, colour in ((0, veiled(BLUE.light, 0.4)), (2, veiled(ICE.mid, 0.65)),
                          (half // 2 + 1, veiled(ICE.light, 0.85))):
        canvas.fill(rect(MIDDLE - half + inset, -9, MIDDLE + half - inset, 83, 3), colour)
    canvas.fill(ring(MIDDLE - 15 - frame * 3, 77, MIDDLE + 15 + frame * 3, 83), ICE.light)
    if frame < 2:
        body = _silhouette().moved(0, -frame * 4)
        canvas.fill(body.rim(), ICE.dark).fill(body, WHITE)
    else:
        if frame == 2:
            canvas.fill(poly(*(polar(MIDDLE, 58, 11 if k % 2 else 25, k / 16) for k in range(16)))
                        | disc(MIDDLE, 58, 13), WHITE)
        put(canvas, MIDDLE - 6, 48 - (frame - 2) * 20, _SOUL)
    for spark in range(4 + frame * 2):
        x = MIDDLE + (-1) ** spark * dice.randint(14, 26)
        sparkle(canvas, x, dice.randint(10, 76), dice.randint(1, 3), ICE.mid)
    return canvas


_EFFECTS = {
    "ef_speed": (_speed, 4), "ef_coin": (_coins, 4), "ef_anger": (_anger, 4),
    "ef_princess": (_love_burst, 4), "effect_princess_attack": (_attack_buff, 4),
    "effect_princess_move": (_move_buff, 4), "effect_princess_cri": (_critical_buff, 4),
    "effect_princess_all": (_every_buff, 4), "ef_formerlife": (_revival, 5),
}


def pictures():
    for name, (draw, frames) in _EFFECTS.items():
        for frame in range(frames):
            yield f"Assets/effect/{name}_{frame + 1}.png", draw(frame).image()
