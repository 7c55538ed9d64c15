"""The one-page stories of two artifacts and of the costume room."""

from comics import acting, props
from comics.page import Page
from families import artifact_icons, guide
from figures.hero import Outfit, standing
from figures.pets import chick, hamster, princess
from palette import BLUE, BONE, GOLD, ICE, ORANGE, PINK, PURPLE, RED, TEAL
from scenery import dressing_room, hall


def power_ring() -> Page:
    """The ring strengthens exactly what it is worn on."""
    page = Page()
    waking = page.strip(380)
    waking.focus(RED, 190, 190)
    waking.put(artifact_icons.power_ring(), 185, 205, 7)
    waking.narrate("剛力の指輪が レベル25になった！", "top right")
    waking.growl("よくぞ我を鍛えた。\n真の力を授けよう…", 520, 150, (300, 190))
    waking.sound("カッ!", 500, 295, 84, GOLD)

    surge = page.strip(380)
    surge.focus(ORANGE, 200, 200)
    surge.put(props.bonfire(44, 62), 190, 215, 6)
    surge.close_up(acting.furious(), 160, 175, 5)
    surge.shout("うおお！ 筋肉が\nみなぎってくる！", 530, 130, 30)
    surge.explain("25レベルごとに、攻撃力の伸びが大きくなる！\n次からは 1レベルで +15% → +30%",
                  "bottom right")

    result = page.strip()
    result.dots(TEAL)
    result.close_up(acting.one_strong_finger(), 140, 205, 5)
    result.sound("ムキッ", 385, 60, 56, ORANGE)
    result.say("…指だけ？", 610, 295, (420, 330), 28)
    result.put(artifact_icons.power_ring(), 640, 170, 2)
    result.growl("指輪なので", 610, 65, (640, 150), 24)
    return page


def golden_eagle() -> Page:
    """Money has to come from somewhere."""
    page = Page()
    waking = page.strip(380)
    waking.glory(PURPLE, 190, 200)
    waking.put(artifact_icons.golden_eagle(), 185, 205, 7, flip=True)
    waking.narrate("黄金のワシ像が レベル50になった！", "top right")
    waking.say("ワシじゃよ。ワシ。\n毎日みがいてくれた\n礼をしよう", 535, 190, (300, 150), 28)

    windfall = page.strip(380)
    windfall.glory(GOLD, 450, 200)
    windfall.put(props.coins(80, 44, 11), 490, 160, 5)
    windfall.put(props.coin_heap(44, 26), 500, 290, 5)
    windfall.close_up(guide.dazzled(), 120, 170, 4)
    windfall.sound("ジャラジャラ", 480, 60, 64, ORANGE, -4)
    windfall.explain("50レベルごとに、クエスト報酬の伸びが大きくなる！\n"
                     "次からは 1レベルで +10% → +15%")

    source, doubt = page.row(None, 370, lean=16)
    source.scene(hall, 2, scale=5)
    source.stand(props.coin_heap(16, 12), 265)
    source.put(props.coins(10, 10, 2), 245, 275, 4)
    source.stand(artifact_icons.golden_eagle(), 130)
    source.say("ふんっ…ぬぬぬ…", 165, 60, (120, 170))
    source.sound("ぷりっ", 295, 190, 42, BONE, -12)
    doubt.gloom(BLUE)
    doubt.close_up(acting.unimpressed(), 175, 265, 4, flip=True)
    doubt.say("…洗ってから\n使おう", 165, 70, (170, 180), 28)
    return page


def costume_room() -> Page:
    """What comes of dressing for the numbers."""
    page = Page()
    room = page.strip(370)
    room.scene(dressing_room, 1, scale=5)
    room.stand(standing(motion="cheer", expression="happy"), 340)
    room.stand(princess.figure(), 600, flip=True)
    room.narrate("ロクザネの衣装部屋")
    room.say("その囚人服、においますわ。\n着がえてらっしゃい！", 510, 85, (600, 200), 24)

    fittings = page.row(360, 227, 468, lean=12)
    for panel, outfit, colours, noise in zip(fittings, (3, 5, 9), (PURPLE, ICE, ORANGE),
                                             ("シュタッ", "キリッ", "ドヤァ")):
        panel.glory(colours, 110, 170)
        panel.put(standing(outfit, motion="cheer", expression="happy"), 105, 175, 5)
        panel.sound(noise, 115, 42, 44, GOLD)
    fittings[0].explain("コスチュームの効果は、持っているだけで発動！\n"
                        "頭・体・マント・手・足は 自由に組み合わせOK。")

    result = page.strip()
    result.dots(PINK)
    result.stand(standing(Outfit(body=4, head=7, hand=6, foot=6, cape=8), 47, "attack", 3, "happy"),
                 175, 7)
    result.stand(hamster.figure(), 500, 5)
    result.stand(chick.figure(eyes="shut"), 575, 5)
    result.stand(princess.figure(), 655, 6, flip=True)
    result.put(props.sweat(), 695, 225, 4)
    result.narrate("自由に組み合わせた結果――")
    result.say("10歩はなれて\n歩いてくださる？", 555, 115, (650, 240))
    return page
