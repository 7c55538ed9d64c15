"""The thousandth floor: the way out of the tower is the way into hell."""

from comics import acting, props
from comics.page import Page, Panel
from families import guide
from figures.hero import standing
from figures.monsters import demons, great_bosses
from figures.pets import chick, dragon, hamster, princess
from palette import (BLOOD, BLUE, BONE, GOLD, ICE, INK, ORANGE, PINK, PURPLE, RED, STEEL, TEAL,
                     WHITE, Material)
from scenery import inferno, palace, summit

_ABYSS = Material(INK, PURPLE.dark, PURPLE.mid)
_HELLFIRE = Material(BLOOD.dark, RED.dark, ORANGE.mid)


def _pets(panel: Panel, x: int) -> None:
    """The four who have come this far, in a huddle that starts at x."""
    panel.put(dragon.figure(), x + 60, panel.ground - 185)
    panel.stand(princess.figure(), x)
    panel.stand(hamster.figure(), x + 80)
    panel.stand(chick.figure(), x + 155)


def _summit() -> Page:
    """He looks back on the climb."""
    page = Page()
    top = page.strip(470)
    top.scene(summit, 1, 400)
    _pets(top, 65)
    top.stand(standing(motion="cheer", expression="happy"), 420)
    top.narrate("監獄塔 1000階")
    top.shout("着いたぞーッ!!", 500, 62, 38)

    shocked, burnt, whipped = page.row(330, 227, 468)
    shocked.focus(GOLD, 110, 200)
    shocked.put(props.lightning(60), 110, 200, 5, turn=60)
    shocked.put(acting.x_rayed(), 105, 200, 5)
    burnt.rush(ORANGE)
    burnt.put(props.bonfire(18, 48), 125, 190, 5)
    burnt.put(standing(motion="cheer", expression="shocked"), 125, 200, 5)
    whipped.focus(PINK, 110, 200)
    whipped.put(props.lash(), 10, 165, 4)
    whipped.put(standing(motion="cheer", expression="crying"), 120, 210, 5, turn=-15)
    for memory, pain in ((shocked, "感電"), (burnt, "誤射"), (whipped, "ムチ")):
        memory.fade()
        memory.narrate(pain, "bottom right")
    shocked.narrate("思えば、つらい戦いの連続だった…")

    insight = page.strip()
    insight.gloom(BLUE)
    insight.close_up(acting.unimpressed(), 160, 185, 5)
    insight.say("…ぜんぶ味方に\nやられてないか？", 510, 105, (320, 190), 32)
    for x, pet in ((440, chick.figure(eyes="shut")), (545, dragon.figure()),
                   (650, princess.figure(laughing=True))):
        insight.stand(pet, x, 5)
    return page


def _exit() -> Page:
    """The warden hands over the key rather readily."""
    page = Page()
    found = page.strip(420)
    found.scene(summit, 2, 200)
    found.stand(props.door(), 540)
    found.put(props.exit_sign(), 540, 105, 5)
    found.label("出口", 540, 105, 44, WHITE)
    found.stand(standing(motion="cheer", expression="crying"), 250)
    found.say("あった…！\n夢にまで見た出口だ！", 200, 80, (240, 200))

    warning, plans = page.row(370, 348, lean=16)
    warning.gloom(TEAL)
    warning.put(great_bosses.warden_dragon(), 215, 235, 4)
    warning.growl("カギはやるが…\nワシは止めたからな", 178, 62, (150, 190), 24)
    plans.glory(GOLD, 160, 250)
    plans.close_up(guide.sly(), 135, 250, 4)
    plans.say("シャバに出たら\nまずラーメンだ！", 180, 62, (150, 170))

    opening = page.strip()
    opening.focus(_HELLFIRE, 480, 190)
    opening.stand(props.door(ajar=True), 520)
    opening.stand(standing(motion="walk"), 290)
    opening.put(props.sweat(), 265, 165, 5)
    opening.sound("ギィィ…", 400, 58, 60, GOLD, -8)
    opening.say("…シャバって\nこんなに\n暑かったっけ？", 135, 88, (270, 190), 24)
    return page


def _gate() -> Page:
    """The sign was only stuck on."""
    page = Page()
    peeling, reading = page.row(250, 380, lean=-16)
    peeling.dots(STEEL)
    peeling.put(props.placard(44, 20, _HELLFIRE), 180, 85, 6)
    peeling.label("地獄 入口", 180, 83, 48, GOLD.light)
    peeling.put(props.exit_sign(), 275, 200, 4, turn=-25)
    peeling.label("出口", 275, 200, 34, WHITE, turn=-25)
    peeling.sound("ペラッ", 100, 205, 48, ICE)
    reading.gloom(PURPLE)
    reading.close_up(acting.unimpressed(), 205, 125, 4, flip=True)
    reading.say("ん？", 58, 55, (140, 110), 30)

    gate = page.strip(620)
    gate.focus(_ABYSS, 355, 330)
    gate.put(props.bonfire(64, 60), 355, 470, 6)
    gate.put(props.hell_gate(), 355, 310, 6)
    gate.stand(standing(motion="cheer", expression="shocked"), 130, 4)
    gate.stand(demons.dinner_imp(), 615, 4)
    for step in range(3):
        gate.sound("ゴ", 85 - 15 * step, 205 + 88 * step, 68, GOLD, 10)
        gate.sound("ゴ", 625 + 15 * step, 205 + 88 * step, 68, GOLD, -10)
    gate.narrate("塔の頂上は、地獄の門だった。", "bottom right")

    scream = page.strip()
    scream.focus(BLUE, 170, 140)
    scream.close_up(acting.aghast(), 140, 125, 5)
    scream.shout("ラーメンは!?", 515, 130, 46)
    return page


def _reception() -> Page:
    """Hell has a front desk."""
    page = Page()
    desk = page.strip(390)
    desk.scene(palace, 2, 400)
    desk.stand(standing(motion="attack", frame=3, expression="shouting"), 130)
    desk.stand(demons.office_ogre(), 590)
    desk.shout("地獄って ふつう\n地下だろ！", 170, 72, 28)
    desk.say("地下は家賃が高くて。\n去年 移転しました", 525, 62, (580, 160), 24)

    retreat = page.strip(320)
    retreat.rush(TEAL)
    retreat.stand(props.door(), 110, 5)
    retreat.put(props.puff(), 590, 255, 5, flip=True)
    retreat.stand(standing(motion="walk", frame=3, expression="crying"), 420, flip=True)
    retreat.shout("牢屋に帰る！", 555, 58, 30)
    retreat.sound("バタン!", 235, 62, 60, GOLD)

    lock, despair = page.row(None, 348, lean=16)
    lock.dots(BONE)
    lock.put(demons.office_ogre(), 175, 295, 7)
    lock.say("あ、そこ\nオートロックです", 178, 70, (175, 190))
    despair.gloom(BLUE)
    despair.close_up(acting.weeping(), 140, 280, 4)
    despair.say("設備だけは\nいいのかよ…", 180, 75, (150, 190), 28)
    return page


def _king() -> Page:
    """The demon king was not expecting visitors."""
    page = Page()
    entrance = page.strip(520)
    entrance.focus(_ABYSS, 440, 240)
    entrance.put(props.bonfire(64, 50), 355, 400, 6)
    entrance.put(great_bosses.demon_king(), 440, 375, 9)
    entrance.growl("我が眠りを\nさまたげる者は\n誰だ……", 140, 100, (350, 220))
    entrance.sound("ドォン!!", 540, 465, 76, GOLD)

    glance, slippers = page.row(290, 280, lean=-16)
    glance.dots(STEEL)
    glance.close_up(acting.unimpressed(), 125, 155, 4)
    glance.sound("チラ", 215, 245, 40, ICE, -10)
    slippers.glory(PINK, 210, 190)
    slippers.put(great_bosses.demon_king(), 195, -130, 10)
    slippers.sound("もふっ", 320, 55, 48, PINK, -10)

    shame = page.strip()
    shame.scene(palace, 1, 300, 4)
    shame.stand(standing(), 90, 5)
    shame.stand(great_bosses.demon_king(), 550)
    shame.put(props.sweat(), 625, 85, 5)
    shame.say("…かわいいの\nはいてるな", 135, 58, (105, 150), 24)
    shame.growl("む、娘からの\nプレゼントだ", 300, 215, (520, 130), 24)
    return page


def _onward() -> Page:
    """There is no top floor, so there is no hurry."""
    page = Page()
    terms, question = page.row(340, 400, lean=16)
    terms.gloom(_HELLFIRE)
    terms.put(great_bosses.demon_king(), 200, 345, 6)
    terms.growl("出たくば最上階まで来い！\nなお、毎日 増築中だ", 205, 58, (205, 160), 24)
    question.focus(RED, 150, 230)
    question.close_up(acting.furious(ablaze=True), 170, 235, 4, flip=True)
    question.shout("大工より速く\n登ってやる！", 150, 62, 26)

    charge = page.strip(410)
    charge.rush(ORANGE)
    charge.put(props.impact(), 580, 315, 5)
    charge.put(demons.red_ogre(), 600, 150, 4, turn=-30)
    _pets(charge, 62)
    charge.stand(standing(weapon=31, motion="attack"), 390)
    charge.narrate("こうして、ロクザネの\n果てしない地獄めぐりが始まった！")
    charge.sound("ドドドド", 350, 130, 60, GOLD)

    bath = page.strip()
    bath.scene(inferno, 2, 560)
    bath.put(standing(expression="happy"), 255, 208)
    bath.stand(props.bath(), 275)
    bath.put(chick.figure(eyes="shut"), 385, 205, 4, flip=True)
    bath.narrate("5分後")
    bath.say("あ～…\n極楽、極楽", 290, 62, (280, 150))
    bath.say("地獄です", 590, 62, (565, 130), 30)
    return page


PAGES = (_summit, _exit, _gate, _reception, _king, _onward)
