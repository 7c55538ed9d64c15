"""An icon for each of the 65 costumes."""

from figures.hero import OUTFIT_COUNT, bodies, capes, heads
from figures.hero.glove_icons import GLOVES
from figures.hero.jewels import JEWELS
from figures.hero.shoe_icons import SHOES
from figures.hero.sprite import Sprite
from palette import INK
from pixel import rect

SIZE = 24


def _head(number: int) -> Sprite:
    """Under a tall hat he only peeps over the icon's lower edge."""
    head = heads.head(number)
    left, top, right, bottom = head.bounds()
    edge = top + SIZE - 1
    return head.erase(rect(left, edge + 1, right, bottom)).tint(rect(left, edge, right, edge), INK)


def pictures():
    numbers = range(1, OUTFIT_COUNT + 1)
    parts = {
        "head": map(_head, numbers),
        "body": map(bodies.laid_out, numbers),
        "cape": map(capes.on_its_own, numbers),
        "hand": (draw() for draw in GLOVES),
        "foot": (draw() for draw in SHOES),
        "jewel": (draw() for draw in JEWELS),
    }
    for part, sprites in parts.items():
        for number, sprite in enumerate(sprites, 1):
            yield f"Assets/costume/equip/{part}_{number:02}.png", sprite.centred(SIZE, SIZE).image()
