"""Every page of the comics, and their entries in the comics menu."""

from typing import Callable, NamedTuple

from PIL import Image

from comics import acting, backdrops, props
from comics.episodes import extras, hell, kochujan, kururu, opening, puririn, pururu, wagamama
from comics.page import Page, cut_out, rimmed
from families import artifact_icons
from figures.hero import standing
from figures.monsters import demons
from figures.pets import chick, dragon, hamster, princess, puriring
from interface.widgets import plate
from lettering import write
from motifs import ring
from palette import (BLUE, BONE, GOLD, GREEN, ICE, INK, NIGHT, ORANGE, PINK, PURPLE, RED, STEEL,
                     STONE, TEAL, WHITE, Colour, Material)
from pixel import Canvas, rect
from swatch import dab

ENTRY_SIZE = (196, 220)
_COVER_SIZE = (176, 142)
_COVER_AT = (10, 10)


class Comic(NamedTuple):
    path: str  # under Assets/comic/; {} stands for the page number
    pages: tuple[Callable[[], Page], ...]
    chapter: str
    title: str
    hint: str  # how it is unlocked
    star: Callable[[], Canvas]
    colours: Material


COMICS = (
    Comic("cutscene_{}", opening.PAGES, "第1話", "顔で有罪", "冒険を\nはじめる",
          acting.aghast, BLUE),
    Comic("pet/cutscene_100_{}", kururu.PAGES, "第2話", "ビリビリ朝食", "100階を\n突破する",
          chick.portrait, ICE),
    Comic("pet/cutscene_300_{}", pururu.PAGES, "第3話", "もごもご魔導士", "300階を\n突破する",
          hamster.portrait, TEAL),
    Comic("pet/cutscene_600_{}", kochujan.PAGES, "第4話", "激辛ドラゴン", "600階を\n突破する",
          dragon.portrait, GREEN),
    Comic("cutscene_hell_{}", hell.PAGES, "第6話", "出口の向こう", "1000階を\n突破する",
          demons.dinner_imp, ORANGE),
    Comic("artifact/power_ring", (extras.power_ring,), "番外編", "指輪の真の力",
          "剛力の指輪を\nレベル25に", artifact_icons.power_ring, RED),
    Comic("artifact/gold_eagle", (extras.golden_eagle,), "番外編", "ワシの恩返し",
          "黄金のワシ像を\nレベル50に", artifact_icons.golden_eagle, PURPLE),
    Comic("costume_{}", (extras.costume_room,), "番外編", "おしゃれ番長", "衣装部屋に\n入る",
          lambda: standing(7, motion="cheer", expression="happy"), PINK),
    Comic("pet/cutscene_900_{}", wagamama.PAGES, "第5話", "姫と愛のムチ", "900階を\n突破する",
          princess.portrait, PURPLE),
    Comic("pet/cutscene_1100_{}", puririn.PAGES, "第7話", "プリンの真相", "1100階を\n突破する",
          puriring.portrait, PINK),
    Comic("pet/cutscene_300_3", pururu.PAGES[-1:], "番外編", "プルルの留守番", "300階を\n突破する",
          lambda: props.wheel().stamp(hamster.figure(stride=2), -9, -5), GOLD),
)


def _padlock() -> Canvas:
    """The sign of a comic that is not open yet."""
    art = Canvas(17, 20).paint(ring(3, 1, 13, 14, 2), STEEL).paint(rect(1, 8, 15, 18, 1), GOLD)
    return dab(art, 7, 11, "###\n###\n.#.\n.#.")


def _cover(ground: Image.Image, star: Canvas, rim: Colour) -> Image.Image:
    """The episode's star on a ground; one too large for the window shows only the head."""
    width, height = _COVER_SIZE
    figure = rimmed(backdrops.enlarged(cut_out(star), 3), rim)
    top = (height - figure.height) // 2 if figure.height < 200 else 12 - figure.height // 5
    ground.alpha_composite(figure, ((width - figure.width) // 2, top))
    return ground.crop((0, 0, width, height))


def _entry(comic: Comic, is_open: bool) -> Image.Image:
    """A cover over the episode's title, or a shadow over the way to unlock it."""
    entry = plate(*ENTRY_SIZE, BONE if is_open else STONE._replace(mid=NIGHT.light))
    entry.paste(INK, (8, 8, _COVER_SIZE[0] + 12, _COVER_SIZE[1] + 12))
    middle = ENTRY_SIZE[0] // 2
    if is_open:
        sunburst = backdrops.glory(_COVER_SIZE, (88, 71), comic.colours)
        entry.paste(_cover(sunburst, comic.star(), WHITE), _COVER_AT)
        write(entry, (middle, 168), comic.chapter, 18, RED.dark, edge=0)
        return write(entry, (middle, 194), comic.title, 24, INK, edge=0)
    murk = backdrops.dots(_COVER_SIZE, NIGHT._replace(light=STONE.dark, mid=NIGHT.light))
    entry.paste(_cover(murk, acting.silhouette(comic.star()), STONE.dark), _COVER_AT)
    entry.alpha_composite(_padlock().image(3), (middle - 25, 54))
    return write(entry, (middle, 184), comic.hint, 21, STEEL.light)


def pictures():
    drawn = set()
    for number, comic in enumerate(COMICS, 1):
        for folio, page in enumerate(comic.pages, 1):
            if page not in drawn:
                drawn.add(page)
                yield (f"Assets/comic/{comic.path.format(folio)}.png",
                       page().image(f"{comic.chapter}  {comic.title}"))
        for state, is_open in (("on", True), ("off", False)):
            yield f"Assets/comic/menu/comic_{number:02}_{state}.png", _entry(comic, is_open)
