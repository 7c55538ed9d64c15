"""The icons of the quests: a figure before a backdrop, filling the row's icon frame."""

from pixel import ICON_SCALE
from quests import beasts, errands, people, stage

SCENES = (
    (beasts.rat, stage.cellar),
    (beasts.boar, stage.forest),
    (errands.lost_purse, stage.cellar),
    (beasts.pelt, stage.forest),
    (errands.cave, stage.night),
    (people.bandit, stage.forest),
    (beasts.tiger, stage.forest),
    (people.goblin, stage.cellar),
    (people.troll, stage.cavern),
    (people.ogre, stage.cavern),
    (beasts.spider, stage.forest),
    (beasts.naga, stage.cellar),
    (beasts.dragon_claw, stage.cavern),
    (people.ogre_king, stage.cellar),
    (beasts.wolf, stage.night),
    (beasts.iron_turtle, stage.forest),
    (people.mercenary, stage.inferno),
    (people.tyrant, stage.night),
    (errands.dragon_blood, stage.cellar),
    (beasts.slain_dragon, stage.cavern),
    (people.demon_lord, stage.inferno),
    (errands.demon_castle, stage.inferno),
    (errands.planet, stage.space),
    (people.girlfriend, stage.parlour),
    (people.parents, stage.parlour),
)


def pictures():
    for number, (figure, backdrop) in enumerate(SCENES, 1):
        yield f"Assets/quest/quest_{number}.png", backdrop().stamp(figure()).image(ICON_SCALE)
