"""The eleven hundredth floor: the case of the king's pudding is solved."""

from comics import acting, pet_acting, props
from comics.page import Page
from families import guide
from figures.hero import standing
from figures.pets import puriring
from palette import BLUE, GOLD, ICE, ORANGE, PINK, PURPLE, RED
from quests import people
from scenery import crypt


def _culprit() -> Page:
    """Nobody ate it."""
    page = Page()
    trail = page.strip(350)
    trail.scene(crypt, 2, 380)
    trail.put(props.keys(55, 2, 4), 390, 318, 5)
    trail.stand(standing(weapon=26, motion="walk"), 125)
    trail.stand(puriring.figure(lean=2), 610, 7, flip=True)
    trail.narrate("地獄 1100階")
    trail.say("なんで地獄に\nプリンが…？", 350, 85, (200, 170))
    trail.sound("ぷるん", 610, 150, 48, GOLD, -8)

    story, memory = page.row(390, 420, lean=16)
    story.glory(PINK, 200, 280)
    story.put(puriring.portrait(), 205, 275, 5)
    story.say("ボク、プリリン！\n王様に食べられそうで\nお城から逃げてきたの", 212, 80, (205, 220))
    memory.focus(ORANGE, 140, 230)
    memory.put(people.tyrant(), 150, 275, 5)
    memory.fade()
    memory.say("ワシのプリンが\n消えたのじゃ！", 145, 70, (160, 180), 22)

    truth = page.strip()
    truth.focus(RED, 200, 210)
    truth.put(props.bonfire(44, 66), 190, 230, 6)
    truth.close_up(acting.furious(ablaze=True), 160, 200, 6)
    truth.shout("お前の\nせいかーッ!!", 520, 125, 44)
    truth.put(puriring.figure(squash=2), 610, 335, 6, flip=True)
    truth.put(props.sweat(), 670, 300, 5)
    return page


def _settlement() -> Page:
    """They settle out of court."""
    page = Page()
    threat, offer = page.row(380, 348, lean=-16)
    threat.gloom(PURPLE)
    threat.put(props.spoon(), 272, 255, 5)
    threat.close_up(acting.furious(), 135, 255, 4)
    threat.growl("どうせ有罪なら\n本当に食ってやる", 170, 64, (150, 170), 26)
    offer.focus(ICE, 175, 250)
    offer.put(props.keys(60, 40, 8), 175, 245, 5)
    offer.put(pet_acting.panicked_pudding(), 175, 260, 5)
    offer.shout("まって！\nカギあげるから！", 180, 66, 26)

    deal = page.strip(390)
    deal.glory(BLUE, 170, 180)
    deal.put(props.keys(50, 26, 6), 520, 215, 5)
    deal.close_up(guide.sly(), 140, 175, 5)
    deal.put(puriring.figure(face="glad"), 620, 240, 7, flip=True)
    deal.say("許す。", 470, 80, (300, 170), 48)
    deal.explain("敵を倒すたびに、プリリンが\nカギを少し分けてくれる！", "bottom right")

    question, answer = page.row(None, 320, lean=16)
    question.dots(GOLD)
    question.close_up(acting.unimpressed(), 145, 255, 4)
    question.say("ところでお前、\n賞味期限は？", 160, 66, (150, 170))
    answer.gloom(BLUE)
    answer.put(pet_acting.sobbing_pudding(), 190, 250, 6)
    answer.shout("聞かないでぇ！", 195, 56, 30)
    return page


PAGES = (_culprit, _settlement)
