"""The nine hundredth floor: a princess who is rescued late, and says so."""

from comics import acting, pet_acting, props
from comics.page import Page
from figures.hero import standing
from figures.monsters import gaolers
from figures.pets import princess
from palette import BLUE, GOLD, ORANGE, PINK, PURPLE
from scenery import hall


def _rescue() -> Page:
    """He expects a kiss."""
    page = Page()
    captive = page.strip(380)
    captive.scene(hall, 3, 330)
    captive.put(princess.figure(), 575, 262, flip=True)
    captive.stand(props.cage(), 575)
    captive.stand(standing(weapon=20, motion="walk", expression="shocked"), 125)
    captive.narrate("監獄塔 900階")
    captive.say("ああ、どなたか\n助けてくださいまし…", 320, 115, (540, 220), 24)

    dream = page.strip(340)
    dream.glory(PINK, 170, 170)
    dream.put(props.shower(props.heart(), 130, 52, 9), 355, 170, 5)
    dream.close_up(acting.smitten(), 140, 175, 5)
    dream.say("お姫様だ！ 助ければ\nお礼のキス…\nそして逆玉の輿！", 540, 120, (330, 190))

    crack = page.strip()
    crack.focus(PURPLE, 480, 260)
    crack.put(standing(motion="cheer", expression="shocked"), 575, 275, 6, turn=-30)
    crack.put(props.impact(), 485, 290, 4)
    crack.put(props.lash(), 385, 245, 5)
    crack.put(pet_acting.scolding_princess(), 135, 295, 6)
    crack.put(props.vein(), 45, 200, 4)
    crack.shout("遅くてよ！\n何年待たせますの!?", 195, 78, 30)
    crack.sound("ピシィッ!", 555, 85, 66, GOLD, -8)
    return page


def _whip() -> Page:
    """It works, now and then."""
    page = Page()
    surge, laugh = page.row(370, 370, lean=16)
    surge.focus(ORANGE, 180, 240)
    surge.put(props.bonfire(34, 52), 180, 250, 6)
    surge.close_up(acting.furious(ablaze=True), 150, 250, 4)
    surge.shout("痛ぇ！ …のに\n力がわいてくる!?", 185, 66, 26)
    laugh.glory(PINK, 165, 250)
    laugh.put(pet_acting.laughing_princess(), 165, 250, 6, flip=True)
    laugh.say("これぞ王家の\n「愛のムチ」ですわ", 165, 62, (165, 170), 24)

    rout = page.strip(390)
    rout.rush(GOLD)
    rout.put(props.impact(), 490, 225, 5)
    rout.put(gaolers.pig_warden(), 605, 150, 4, turn=-35)
    rout.put(princess.figure(laughing=True), 70, 215)
    rout.put(standing(weapon=20, motion="attack"), 320, 195)
    rout.sound("ズバァン!", 310, 56, 70)
    rout.explain("ワガママ姫のムチで、攻撃・移動・会心の\nどれかが しばらく大幅アップ！")

    again, hobby = page.row(None, 390, lean=-16)
    again.dots(BLUE)
    again.close_up(acting.weeping(), 160, 255, 4)
    again.put(props.impact(), 45, 215, 3)
    again.say("いてっ！ …今のは\n何がアップしたんだ？", 195, 64, (180, 170), 24)
    again.sound("ピシッ", 310, 190, 44, GOLD, -12)
    hobby.glory(PURPLE, 160, 260)
    hobby.put(princess.portrait(), 155, 262, 6, flip=True)
    hobby.put(props.heart(), 275, 165, 4)
    hobby.say("わたくしの\n気分ですわ", 150, 68, (155, 180), 30)
    return page


PAGES = (_rescue, _whip)
