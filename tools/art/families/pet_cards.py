"""The pets' icons, their description cards, and the hamster of the welcome-back popup."""

from types import ModuleType
from typing import NamedTuple

from PIL import Image

from figures.pets import chick, dragon, hamster, princess, puriring
from lettering import write
from motifs import COIN, disc, polar, sparkle
from palette import (BLUE, BONE, GOLD, GREEN, ICE, INK, NIGHT, ORANGE, PINK, PURPLE, STONE, TEAL,
                     WOOD, Material)
from pixel import ICON_SCALE, Canvas, oval, poly, rect
from swatch import mix, put


class Profile(NamedTuple):
    pet: ModuleType
    colours: Material
    name: str
    epithet: str
    floor: int  # where it joins for free
    top_level: int
    skill: str
    growth: str
    gossip: str


PROFILES = (
    Profile(chick, BLUE, "クルル", "ビリビリひよこ", 101, 20,
            "2.5秒ごとに電気で攻撃する。\n攻撃速度の秘宝でもっと速くなる。",
            "レベルごとに威力が100%アップ。\nロクザネの攻撃力の 100% → 2000%",
            "おしりのカラは絶縁体。\n脱ぐと自分がしびれるらしい。"),
    Profile(hamster, TEAL, "プルル", "魔法使いハムスター", 301, 16,
            "魔法でクエストをひとつ即完了。\n留守の間もコインを稼いでくれる。",
            "レベルごとに詠唱時間が10%短縮。\n20.0秒 → 4.1秒",
            "呪文が長いのは、ほっぺに\nタネを詰めたまま唱えるから。"),
    Profile(dragon, GREEN, "コチュジャン", "激辛ちびドラゴン", 601, 14,
            "出会いがしらに一度だけ炎を吐き、\n敵の体力を割合で削る。",
            "レベルごとに火力がアップ。\n0%～30% → 52%～95%",
            "じつは甘口カレーしか食べられない。\n火を吐くのは、自分がからいから。"),
    Profile(princess, PURPLE, "ワガママ姫", "愛のムチの使い手", 901, 15,
            "20秒ごとに、攻撃8倍・移動2倍・\nクリティカル+25%のどれか(まれに全部)。",
            "レベルごとに効果時間が0.5秒のびる。\n2.0秒 → 9.0秒",
            "「助けに来るのが遅くてよ！」\n10回に9回は、ただ叩いているだけ。"),
    Profile(puriring, PINK, "プリリン", "カギ集めプリン", 1101, 16,
            "敵を倒すたびに、転生でもらえる\nカギの一部を分けてくれる。",
            "レベルごとに0.003%アップ。\n転生時のカギの 0.005% → 0.050%",
            "カギは刺してしまっておく派。\n賞味期限の話をすると泣く。"),
)


def _backdrop(colours: Material) -> Canvas:
    """A sunburst for the portrait above two plates and a scrap of paper."""
    card = Canvas(155, 150)
    window = rect(1, 1, 153, 65, 2)
    card.paint(window, GOLD)
    inside = rect(3, 3, 151, 63, 1)
    card.fill(inside.rim(), INK).fill(inside, mix(colours.dark, INK, 0.35))
    for ray in range(12):
        wedge = poly((38, 34), polar(38, 34, 150, ray / 12), polar(38, 34, 150, (ray + 0.5) / 12))
        card.fill(wedge & inside, colours.dark)
    card.fill(disc(38, 33, 27), mix(colours.dark, colours.mid, 0.6))
    card.fill(oval(16, 56, 60, 62), mix(colours.dark, INK, 0.35))
    for x, y, reach in ((9, 10, 3), (68, 12, 2), (8, 52, 2)):
        sparkle(card, x, y, reach, colours.light)
    card.paint(rect(76, 43, 146, 59, 1), NIGHT._replace(mid=NIGHT.dark))
    for top, tab in ((69, ORANGE), (96, TEAL)):
        card.paint(rect(1, top, 153, top + 23, 1), NIGHT._replace(mid=NIGHT.dark, light=STONE.dark))
        card.paint(rect(1, top, 25, top + 23, 1), tab)
    card.paint(rect(1, 123, 153, 148, 1), BONE)
    return put(card, 5, 126, ".eR.\neRRr\n.Rr.")


def _card(profile: Profile) -> Image.Image:
    card = _backdrop(profile.colours).image()
    card.alpha_composite(profile.pet.portrait().image(5), (44, 24))
    write(card, (446, 54), profile.epithet, 26, GOLD.light, edge=3)
    write(card, (446, 114), profile.name, 46, edge=5)
    write(card, (446, 207), f"{profile.floor}階で仲間になる\n最大 Lv.{profile.top_level}", 22,
          ICE.light, edge=0)
    for y, heading, text in ((324, "スキル", profile.skill), (432, "成長", profile.growth)):
        write(card, (54, y), heading, 26)
        write(card, (120, y), text, 24, edge=0, anchor="lm")
    write(card, (66, 548), "ウワサ", 24, ORANGE.dark, edge=0)
    return write(card, (120, 544), profile.gossip, 24, WOOD.dark, edge=0, anchor="lm")


def _earnings() -> Image.Image:
    """Pururu between the heaps that he earned while the player was away."""
    canvas = Canvas(120, 48)
    for left in (7, 79):
        for row in range(5, -1, -1):
            for place in range(6 - row):
                put(canvas, left + row * 3 + place * 6, 42 - row * 4 - (place + row) % 2, COIN)
    for x, y, reach in ((10, 22, 3), (31, 10, 2), (108, 16, 3), (90, 8, 2)):
        sparkle(canvas, x, y, reach, GOLD.light)
    return canvas.stamp(hamster.portrait(), 39, 4).image(3)


def pictures():
    for number, profile in enumerate(PROFILES, 1):
        yield f"Assets/pet_icon/peticon_{number:02}.png", profile.pet.portrait().image(ICON_SCALE)
        yield f"Assets/pet_icon/pet_description_{number}.png", _card(profile)
    yield "Assets/ui/popup_pururu.png", _earnings()
