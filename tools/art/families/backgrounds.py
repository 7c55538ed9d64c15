"""The map tiles of the seven kinds of floor, and the costume room."""

from scenery import crypt, dressing_room, guardroom, hall, inferno, palace, prison, summit

MOODS = {"1": prison, "2": guardroom, "3": hall, "1000": summit,
         "hell_1": inferno, "hell_2": crypt, "hell_3": palace}
SCREEN_WIDTH = 750


def pictures():
    for kind, mood in MOODS.items():
        for number, tile in enumerate(mood.tiles(), 1):
            yield f"Assets/bg/bg_{kind}_{number}.png", tile.image()
    room = dressing_room.room().image()
    yield "Assets/bg/dressroom_bg.png", room.crop((1, 0, 1 + SCREEN_WIDTH, room.height))
