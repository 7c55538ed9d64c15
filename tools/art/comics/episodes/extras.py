"""The one-page stories of two artifacts and of the costume room."""

from comics import acting, props
from comics.page import Page
from families import artifact_icons
from figures.hero import Outfit, standing
from figures.monsters import gaolers, inmates
from palette import BLUE, GOLD, ICE, ORANGE, PINK, PURPLE, RED, TEAL
from scenery import dressing_room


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
    surge.close_up(acting.furious(ablaze=True), 160, 175, 5)
    surge.shout("うおお！ 筋肉が\nみなぎってくる！", 530, 130, 30)
    surge.explain("25レベルごとに、攻撃力の伸びが大きくなる！\n次からは 1レベルで +15% → +30%",
                  "bottom right")

    result = page.strip()
    result.dots(TEAL)
    result.close_up(acting.one_strong_finger(), 140, 205, 5)
    result.sound("ムキッ", 610, 90, 56, ORANGE, -10)
    result.say("…指だけ？", 315, 62, (250, 150), 24)
    result.aside("← 人さし指", 610, 185)
    result.growl("指輪なので。", 560, 335, (320, 280))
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
    windfall.glory(BLUE, 450, 200)
    windfall.put(props.coins(80, 44, 11), 490, 160, 5)
    windfall.put(props.coin_heap(44, 26), 500, 290, 5)
    windfall.close_up(acting.greedy(), 120, 170, 4)
    windfall.sound("ジャラジャラ", 480, 66, 60, GOLD, -4)
    windfall.explain("50レベルごとに、クエスト報酬の伸びが大きくなる！\n"
                     "次からは 1レベルで +10% → +15%")

    source, doubt = page.row(None, 370, lean=16)
    source.dots(PINK)
    source.stand(props.coin_heap(16, 12), 275, 4)
    source.put(props.coins(10, 10, 2), 235, 290, 4)
    source.stand(artifact_icons.golden_eagle(), 125, 5)
    source.put(props.sweat(), 165, 150, 5)
    source.say("ふんっ…ぬぬぬ…", 165, 60, (120, 170))
    source.sound("ぷりっ", 300, 235, 44, ORANGE, -12)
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
    room.stand(inmates.knitting_spider(), 590, 4)
    room.narrate("ロクザネの衣装部屋")
    room.say("いつまで囚人服なの。\n好きなのを着ておいき！", 520, 78, (580, 200), 24)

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
                 205, 7)
    result.stand(gaolers.rat_gaoler(), 595, 5)
    result.put(props.sweat(), 520, 215, 5)
    result.narrate("自由に組み合わせた結果…")
    result.say("こちら看守。脱獄犯より\nヤバいのが出ました", 520, 112, (590, 240), 24)
    return page
