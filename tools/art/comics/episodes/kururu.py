"""The hundredth floor: breakfast fights back."""

from comics import acting, pet_acting, props
from comics.page import Page
from families import guide
from figures.hero import standing
from figures.monsters import gaolers, great_bosses, inmates
from figures.pets import chick
from palette import BLUE, BONE, GOLD, ICE, ORANGE, PINK, PURPLE, RED, TEAL
from scenery import guardroom, hall, prison


def _warden() -> Page:
    """The warden falls, and leaves something behind."""
    page = Page()
    stand_off = page.strip(450)
    stand_off.scene(hall, 1, 300, 5)
    stand_off.stand(great_bosses.warden_dragon(), 480)
    stand_off.stand(standing(weapon=5, motion="walk", expression="angry"), 105)
    stand_off.narrate("監獄塔 100階")
    stand_off.growl("ここまでだ、\n囚人64番！", 160, 125, (330, 200))

    blow = page.strip(340)
    blow.rush(RED)
    blow.put(great_bosses.warden_dragon(), 590, 160, 4, turn=-35)
    blow.put(props.impact(), 420, 220, 6)
    blow.stand(standing(weapon=5, motion="attack"), 220, 7)
    blow.sound("ドカァッ!", 250, 60, 70, GOLD)
    blow.aside("労災おりるかな…", 590, 305)

    hunger, find = page.row(None, 348, lean=-16)
    hunger.gloom(TEAL)
    hunger.close_up(acting.unimpressed(), 130, 220, 4)
    hunger.say("勝ったけど…\nハラへった", 215, 60, (170, 150), 24)
    hunger.sound("ぐぅ～", 262, 290, 52, ORANGE)
    find.glory(GOLD, 180, 220)
    find.put(props.egg(), 215, 235, 7)
    find.sound("コロン", 220, 60, 52, ICE)
    find.say("…お？", 65, 175, (-20, 200))
    return page


def _hatching() -> Page:
    """He means to boil it."""
    page = Page()
    menu = page.strip(330)
    menu.glory(PINK, 160, 170)
    menu.close_up(guide.cheerful(), 140, 170, 5)
    menu.put(props.egg(), 640, 245, 5, turn=-12)
    menu.say("目玉焼き！ オムレツ！\nいや、ここは王道の\nゆでタマゴ！", 500, 90, (260, 190))

    fire, crack = page.row(340, 430, lean=16)
    fire.scene(guardroom, 2, 290)
    fire.put(props.egg(), 290, 205, 4)
    fire.stand(props.bath(), 290, 4)
    fire.stand(standing(motion="cheer", expression="happy"), 105)
    fire.say("半熟でたのむぞ～", 165, 50, (130, 130), 24)
    fire.sound("グツグツ", 320, 118, 40, ORANGE)
    crack.focus(BLUE, 130, 200)
    crack.put(props.egg(cracked=True), 130, 210, 7, turn=10)
    crack.sound("ピキッ", 135, 58, 60, GOLD, -8)

    birth = page.strip()
    birth.glory(ICE, 220, 260)
    birth.put(pet_acting.glad_chick(), 205, 285, 8)
    birth.close_up(acting.unimpressed(), 610, 345, 4, flip=True)
    birth.shout("いい湯だったピヨ！", 225, 55, 32)
    birth.say("…焼き鳥も\nアリだな", 570, 140, (600, 250), 30)
    return page


def _shock() -> Page:
    """The chick heard that."""
    page = Page()
    glare = page.strip(270)
    glare.gloom(PURPLE)
    glare.put(chick.portrait(), 200, 135, 12)
    glare.put(props.vein(), 335, 65, 4)
    glare.growl("今、なんて\n言ったピヨ？", 555, 135, (350, 160), 32)

    zap = page.strip(500)
    zap.focus(BLUE, 440, 280)
    for turn in (35, 100, 150):
        zap.put(props.lightning(90), 470, 290, 6, turn=turn)
    zap.put(props.lightning(50), 270, 340, 6)
    zap.put(acting.x_rayed(), 460, 290, 9, turn=-8)
    zap.put(chick.portrait(), 105, 370, 4)
    zap.sound("バリバリバリ!!", 345, 95, 86, GOLD)
    zap.shout("あばばば", 615, 450, 28)

    after = page.strip()
    after.dots(BONE)
    after.close_up(acting.singed(), 190, 245, 5)
    after.put(chick.figure(), 620, 300, 6, flip=True)
    after.put(props.sweat(), 675, 240, 5)
    after.sound("プスプス", 465, 335, 40, ORANGE)
    after.say("……あ。\n肩こり治った", 520, 105, (330, 210), 34)
    return page


def _bill() -> Page:
    """Power has its price."""
    page = Page()
    joining = page.strip(330)
    joining.glory(PINK, 540, 180)
    joining.put(pet_acting.glad_chick(), 555, 160, 6)
    joining.say("ボクの電気に耐えるとは…\nさてはパパだピヨ！", 215, 85, (450, 160))
    joining.put(standing(expression="shocked"), 100, 265, 5)
    joining.aside("ちがいます", 250, 225)
    joining.narrate("クルルが仲間になった！", "bottom right")

    skill = page.strip(390)
    skill.scene(prison, 1)
    skill.stand(standing(weapon=5, motion="walk", expression="happy"), 100)
    skill.stand(acting.charred(inmates.mimic()), 585)
    skill.put(props.lightning(44), 400, 285)
    skill.put(props.impact(), 520, 270, 4)
    skill.stand(chick.figure(wing="up"), 245)
    skill.sound("ビリビリッ", 360, 140, 56, GOLD)
    skill.explain("クルルは2.5秒ごとに電気で攻撃！\nレベルが上がるほど強くなる。", "top left")

    bill, protest = page.row(None, 370, lean=16)
    bill.dots(TEAL)
    bill.put(gaolers.rat_gaoler(), 255, 295, 6)
    bill.put(props.placard(24, 28), 90, 290, 5)
    bill.label("請求書", 90, 255, 28)
    bill.label("98万\nコイン", 90, 315, 26, RED.mid)
    bill.narrate("そして月末")
    bill.say("電気代の\n集金でーす", 240, 100, (240, 220))
    protest.focus(BLUE, 160, 270)
    protest.close_up(acting.aghast(), 135, 275, 4)
    protest.shout("有料なの!?", 165, 70, 38)
    return page


PAGES = (_warden, _hatching, _shock, _bill)
