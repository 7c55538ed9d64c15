"""The three hundredth floor: a wizard with full cheeks and firm views on overtime."""

from comics import acting, pet_acting, props
from comics.page import Page
from families import guide
from figures.hero import standing
from figures.pets import chick, hamster
from palette import BLUE, GOLD, GREEN, ICE, ORANGE, PINK, PURPLE, RED, TEAL
from scenery import guardroom, prison


def _entrance() -> Page:
    """He appears at a bad moment for a rodent."""
    page = Page()
    backlog = page.strip(380)
    backlog.scene(guardroom, 4)
    for x, height in ((50, 42), (150, 27), (490, 24), (580, 36), (670, 51)):
        backlog.stand(props.paperwork(height), x)
    backlog.stand(standing(motion="cheer", expression="crying"), 310)
    backlog.put(chick.figure(eyes="shut"), 490, 165, 5, flip=True)
    backlog.narrate("監獄塔 300階")
    backlog.shout("クエストが終わらねえ！", 440, 66, 30)

    arrival = page.strip(400)
    arrival.glory(PURPLE, 200, 220)
    arrival.put(hamster.portrait(), 205, 210, 7)
    arrival.put(props.puff(), 60, 355, 5)
    arrival.put(props.puff(), 345, 370, 5, flip=True)
    arrival.sound("ボワン!", 110, 55, 56, PINK)
    arrival.say("お困りかな？\nワシは大魔導士\nプルルじゃ！", 540, 150, (330, 220), 32)

    idea, plea = page.row(None, 420, lean=16)
    idea.gloom(RED)
    idea.close_up(acting.unimpressed(), 115, 235, 4)
    idea.put(props.placard(32, 26), 315, 265, 5)
    idea.label("ネズミ退治", 315, 238, 26)
    idea.label("あと1匹", 315, 287, 32, RED.mid)
    idea.say("…ちょうどいい\nところに来たな", 255, 70, (170, 170))
    plea.focus(ICE, 140, 240)
    plea.put(pet_acting.panicked_hamster(), 140, 255, 5, flip=True)
    plea.put(props.sweat(), 225, 175, 6)
    plea.shout("ハムスター\nじゃ！", 140, 70, 28)
    return page


def _spell() -> Page:
    """Why the spell takes twenty seconds."""
    page = Page()
    chant, wait = page.row(350, 400, lean=-16)
    chant.focus(PURPLE, 190, 220)
    chant.put(pet_acting.chanting_hamster(), 135, 235, 5)
    chant.say("見ておれ、ワシの魔法！", 195, 48, (160, 150), 24)
    chant.sound("もごもご", 305, 165, 38, PINK, 20)
    chant.sound("もご…", 325, 275, 40, PINK, -8)
    wait.scene(guardroom, 3, scale=5)
    wait.stand(standing(expression="asleep"), 90)
    wait.stand(hamster.figure(wand=4), 235, flip=True)
    wait.narrate("20秒後", "top right")
    wait.aside("もごもご…", 225, 195)

    done = page.strip(410)
    done.glory(BLUE, 360, 230)
    done.put(props.coins(130, 50, 13), 355, 190, 5)
    done.stand(props.coin_heap(34, 26), 385)
    done.put(standing(motion="cheer", expression="happy"), 120, 240, 6)
    done.put(hamster.figure(wand=6, hat_lift=2), 610, 235, 8, flip=True)
    done.sound("クエスト完了!", 355, 62, 72, GOLD, 4)
    done.explain("プルルは魔法でクエストをひとつ即完了！\nレベルが上がると呪文が短くなる。")

    secret, retort = page.row(None, 390, lean=16)
    secret.dots(TEAL)
    secret.put(pet_acting.chanting_hamster(), 190, 285, 5)
    secret.say("本当は2文字の呪文じゃが\nほっぺのタネが\nじゃまでのう", 198, 85, (190, 220), 24)
    retort.focus(ORANGE, 150, 260)
    retort.close_up(acting.furious(), 175, 265, 4, flip=True)
    retort.shout("出してから\n唱えろ！", 155, 72, 32)
    return page


def _night_shift() -> Page:
    """What the hamster does while the game is closed."""
    page = Page()
    night = page.strip(400)
    night.scene(prison, 2, 300)
    night.stand(acting.in_bed(), 190, 5)
    night.stand(props.wheel(), 490, 5)
    night.put(hamster.figure(stride=2, hat=1, hat_lift=1), 490, 285, 5)
    night.stand(props.coin_heap(12, 10), 650, 5)
    night.put(props.coins(14, 26, 3), 650, 235, 4)
    night.narrate("あなたがゲームを閉じている間も…")
    night.sound("ガラガラガラ", 510, 98, 46, ICE, -4)
    night.sound("ぐが～", 210, 205, 48, GOLD)

    morning = page.strip(380)
    morning.glory(GREEN, 470, 200)
    morning.put(props.coin_heap(46, 28), 500, 310, 5)
    morning.put(hamster.figure(wand=5), 500, 185, 7, flip=True)
    morning.close_up(acting.greedy(), 105, 175, 4)
    morning.say("おかえり。稼いでおいたぞ", 490, 50, (500, 150))
    morning.explain("留守の間も、プルルがコインを稼いでくれる！\n（最大3時間ぶん）")

    scheme, refusal = page.row(None, 348, lean=-16)
    scheme.dots(PINK)
    scheme.close_up(guide.cheerful(), 135, 255, 4)
    scheme.say("じゃあオレ、\n一生寝てていい？", 175, 66, (150, 170))
    refusal.gloom(BLUE)
    refusal.put(pet_acting.stern_hamster(), 175, 262, 6, flip=True)
    refusal.put(props.vein(), 295, 185, 4)
    refusal.growl("3時間を超える\n残業は せん。", 178, 72, (175, 200))
    return page


PAGES = (_entrance, _spell, _night_shift)
