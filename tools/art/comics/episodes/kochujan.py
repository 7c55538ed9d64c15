"""The six hundredth floor: an ingredient is rescued."""

from comics import acting, pet_acting, props
from comics.page import Page
from figures.hero import standing
from figures.monsters import gaolers
from figures.pets import dragon
from palette import BLUE, GOLD, GREEN, ICE, ORANGE, RED, TEAL
from scenery import guardroom


def _kitchen() -> Page:
    """Tonight's stew has a name."""
    page = Page()
    kitchen = page.strip(390)
    kitchen.scene(guardroom, 3, 250)
    kitchen.put(dragon.figure(roaring=True), 450, 215, flip=True, turn=-25)
    kitchen.stand(gaolers.goblin_cook(), 570)
    kitchen.stand(standing(weapon=10, motion="walk", expression="shocked"), 110)
    kitchen.narrate("監獄塔 600階・食堂")
    kitchen.say("仕上げにコイツを\nひとつまみ…", 545, 62, (580, 150), 24)
    kitchen.shout("たすけてー！", 290, 105, 26, (440, 230))

    rescue = page.strip(330)
    rescue.rush(RED)
    rescue.put(gaolers.goblin_cook(), 600, 160, 5, turn=-50)
    rescue.put(props.impact(), 470, 245, 4)
    rescue.stand(standing(weapon=10, motion="attack"), 260, 6)
    rescue.shout("オレは辛いのが\n苦手なんだよ！", 180, 66, 28)
    rescue.sound("ゴーン!", 480, 60, 60, GOLD, -8)

    thanks, doubt = page.row(None, 410, lean=16)
    thanks.glory(GREEN, 200, 280)
    thanks.put(dragon.portrait(), 200, 285, 6)
    thanks.say("恩に着るぜ、アニキ！\nオイラは誇り高き竜、\nコチュジャン！", 205, 80, (220, 220))
    doubt.gloom(TEAL)
    doubt.close_up(acting.unimpressed(), 160, 290, 4, flip=True)
    doubt.say("名前がもう\n調味料だろ", 145, 80, (150, 200), 28)
    return page


def _breath() -> Page:
    """One breath to a customer."""
    page = Page()
    blast = page.strip(450)
    blast.focus(BLUE, 450, 250)
    blast.put(gaolers.wall_golem(), 590, 225, 6, turn=-12)
    blast.put(props.breath(52), 385, 245, 6)
    blast.put(pet_acting.roaring_dragon(), 115, 240, 5)
    blast.sound("ゴオオオッ!!", 340, 78, 86, GOLD)
    blast.explain("コチュジャンは出会いがしらに炎を吐き、\n敵の体力をごっそり削る！")

    encore = page.strip(320)
    encore.scene(guardroom, 1, scale=5)
    encore.stand(standing(motion="cheer", expression="happy"), 95)
    encore.stand(acting.charred(gaolers.wall_golem()), 600)
    encore.put(dragon.figure(2), 320, 250)
    encore.say("すげえ！\nもう一発だ！", 135, 58, (110, 150), 24)
    encore.say("ムリ…\n1体に1回まで…", 400, 120, (350, 230), 24)
    encore.aside("こんがり", 610, 70)

    tears, order = page.row(None, 420, lean=-16)
    tears.focus(ORANGE, 210, 240)
    tears.put(pet_acting.sobbing_dragon(), 205, 250, 6)
    tears.shout("口の中が からいよぉ！", 210, 55, 28)
    order.dots(ICE)
    order.close_up(acting.unimpressed(), 155, 250, 4, flip=True)
    order.say("お前も\n苦手なのかよ", 135, 66, (150, 170))
    order.narrate("晩ごはんは甘口になった。", "bottom right")
    return page


PAGES = (_kitchen, _breath)
