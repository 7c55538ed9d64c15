"""How Rokuzane came to be at the bottom of the tower."""

from comics import acting, props, tower
from comics.page import Page
from families import guide
from figures.hero import standing
from figures.monsters import gaolers, inmates
from palette import BLUE, BONE, GOLD, ICE, ORANGE, PURPLE, RED, STEEL
from quests import people
from scenery import guardroom, prison


def _arrest() -> Page:
    """A pudding is missing, and he has the face for it."""
    page = Page()
    home = page.strip(380)
    home.scene(guardroom, 2, 250)
    home.stand(acting.in_bed(), 180, 5)
    home.stand(gaolers.pig_warden(), 610, 5)
    home.stand(gaolers.rat_gaoler(), 440, 5)
    home.narrate("平凡な男ロクザネの、平凡な朝。")
    home.say("あと5時間…", 150, 135, (110, 250), 24)
    home.shout("逮捕だーッ！", 555, 75)

    crime, verdict = page.row(400, 348, lean=16)
    crime.focus(ORANGE, 170, 250)
    crime.put(people.tyrant(), 220, 280, 5)
    crime.put(props.empty_plate(), 85, 345, 3)
    crime.shout("ワシのプリンが\n消えたのじゃ！", 165, 72, 28)
    verdict.dots(PURPLE)
    verdict.put(gaolers.owl_judge(), 190, 275, 6)
    verdict.say("顔があやしい。\n懲役1000年。", 185, 72, (190, 200), 30)
    verdict.sound("カン!", 62, 180, 48, GOLD)

    shock = page.strip()
    shock.focus(BLUE, 220, 190)
    shock.close_up(acting.aghast(), 190, 175, 6)
    shock.shout("顔で!?", 550, 170, 68)
    shock.aside("証拠は!?  弁護士は!?", 560, 315)
    return page


def _way_out() -> Page:
    """There is an exit."""
    page = Page()
    outside, cell = page.row(560, 320)
    outside.put(tower.vista(), 160, 275, 4)
    outside.narrate("ここは監獄塔。")
    outside.narrate("脱獄できた者は\nひとりもいない。", "bottom right")
    cell.scene(prison, 2, scale=5)
    cell.stand(standing(expression="crying"), 80)
    cell.stand(inmates.skeleton_lifer(), 275)
    cell.shout("オレは\n食ってねえ！", 150, 95, 30)
    cell.say("新入りか。\n出口なら あるぞい", 225, 245, (285, 350), 24)

    hope, answer = page.row(290, 400, lean=-16)
    hope.glory(GOLD, 120, 150)
    hope.close_up(guide.cheerful(), 105, 150, 4)
    hope.say("マジで!?\nどこ!?", 305, 85, (190, 160))
    answer.focus(STEEL, 150, 180)
    answer.put(inmates.skeleton_lifer(), 125, 290, 9)
    answer.say("1000階。", 160, 48, (170, 150), 36)

    silence = page.strip()
    silence.gloom(BLUE)
    silence.close_up(acting.unimpressed(), 110, 160, 4)
    silence.put(inmates.skeleton_lifer(), 615, 195, 5)
    silence.say("…エレベーターは？", 360, 55, (200, 130))
    silence.say("300年前から\n点検中じゃ", 385, 195, (600, 170), 28)
    return page


def _first_step() -> Page:
    """He sets out, and gets about as far as one would expect."""
    page = Page()
    vow, arms = page.row(420, 450, lean=18)
    vow.focus(RED, 200, 260)
    vow.put(props.bonfire(40, 60), 200, 290, 6)
    vow.close_up(acting.furious(ablaze=True), 175, 275, 5)
    vow.shout("上等だ！ 登りきって\n無実を証明してやる！", 225, 58, 28)
    arms.glory(ICE, 130, 260)
    arms.stand(standing(weapon=1, motion="attack", frame=3, expression="happy"), 105, 5)
    arms.narrate("ロクザネは\n木の枝を\n手に入れた！", "top right")

    charge = page.strip(370)
    charge.rush(ORANGE)
    charge.put(props.puff(), 50, 315, 4)
    charge.put(inmates.bucket_slime(), 590, 215, 6, turn=-24)
    charge.put(props.impact(), 460, 265, 5)
    charge.stand(standing(weapon=1, motion="attack"), 270, 7)
    charge.sound("うおおおおッ!", 260, 62, 68, GOLD)
    charge.sound("ペチ", 455, 150, 36, BONE, -10)

    spent = page.strip()
    spent.scene(prison, 3, 400)
    spent.stand(acting.collapsed(), 215, 5)
    spent.stand(gaolers.rat_gaoler(), 590, 5)
    spent.narrate("3時間後")
    spent.say("ゼェ…ゼェ…\n今、何階だ…？", 130, 112, (110, 260), 24)
    spent.say("1階です", 560, 58, (570, 150), 32)
    spent.narrate("あと999階。", "bottom right")
    return page


PAGES = (_arrest, _way_out, _first_step)
