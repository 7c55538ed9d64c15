"""The monsters of the prison and of hell, their bosses and the treasure chest."""

from PIL import Image

from figures.monsters import demons, fiends, gaolers, great_bosses, inmates, specials
from palette import INK
from pixel import Canvas, oval

WIDTH = 89  # the empty margin on the left keeps a monster at arm's length from the hero
SHADOW = (*INK, 96)

PRISON = (
    gaolers.rat_gaoler, inmates.bucket_slime, inmates.skeleton_lifer, inmates.mimic,
    gaolers.searchlight_bat, gaolers.goblin_cook, inmates.tunnel_mole, inmates.laundry_ghost,
    gaolers.padlock_crab, gaolers.guard_dog, inmates.stale_loaf, inmates.knitting_spider,
    gaolers.nesting_armour, gaolers.pig_warden, gaolers.wall_golem, gaolers.candle_watchman,
    inmates.yard_mushroom, gaolers.owl_judge, inmates.getaway_snail, inmates.paper_mummy,
)
HELL = (
    demons.dinner_imp, demons.red_ogre, demons.office_ogre, fiends.hellhound_pup,
    fiends.cauldron_bather, demons.little_reaper, fiends.dry_eye, fiends.marshmallow_flame,
    fiends.volcano_tortoise, demons.leg_day_minotaur, fiends.umbrella_spook,
    demons.gorgon_in_curlers, fiends.crying_chilli, demons.juice_vampire,
    fiends.toothache_flytrap, demons.metal_goat, fiends.grave_hand, fiends.learner_wheel,
    demons.lord_of_flies, fiends.lost_snowman,
)
SPECIAL = (
    specials.shy_headsman, specials.iron_maiden, specials.moat_octopus, specials.judge_of_hell,
    specials.unlucky_cat, specials.thunder_drummer,
)


def staged(figure: Canvas, width: int = WIDTH) -> Image.Image:
    """The figure in the middle of its picture, over a shadow as wide as its lower parts."""
    left, ground = (width - figure.width + 1) // 2, figure.height - 1
    lowest = max(y for _, y in figure.pixels)
    base = [left + x for x, y in figure.pixels if y > lowest - 6]
    picture = Canvas(width, figure.height)
    picture.fill(oval(min(base) - 3, ground - 3, max(base) + 3, ground), SHADOW)
    return picture.stamp(figure, left, 0).image()


def pictures():
    for number, draw in enumerate(PRISON, 1):
        yield f"Assets/mon/monster_{number:02}.png", staged(draw())
    for number, draw in enumerate(HELL, len(PRISON) + 1):
        yield f"Assets/mon/hell/monster_{number}.png", staged(draw())
    yield "Assets/mon/monster_boss_1.png", staged(great_bosses.warden_dragon(), great_bosses.WIDTH)
    yield ("Assets/mon/hell/monster_boss_2.png",
           staged(great_bosses.demon_king(), great_bosses.WIDTH))
    for number, draw in enumerate(SPECIAL, 1):
        yield f"Assets/mon/boss/boss_{number}.png", staged(draw())
    for frame in range(3):
        yield f"Assets/mon/boss/treasure_{frame + 1}.png", staged(specials.treasure(frame))
