"""The eight pages of the picture tutorial: a piece of a real screen, with numbered notes on it."""

from typing import NamedTuple

from PIL import Image

from figures import hero
from interface.mockups import (WIDTH, asset, bar, battle, counters, digits, gauged, priced, put,
                               side_by_side, tab)
from interface.widgets import well, window
from lettering import write
from palette import GOLD, RED, STEEL, WHITE
from pixel import ICON_SCALE, Canvas, oval

PAGE_SIZE = (720, 1200)
MARGIN = 24
SCREEN_TOP = 100
SCREEN_HEIGHT = 580
NOTE_PITCH = 124


class Note(NamedTuple):
    at: tuple[int, int]  # of its number on the piece of screen
    heading: str
    text: str


def stacked(*pieces: Image.Image) -> Image.Image:
    """Pieces from the top down, evenly spaced in a sunken field."""
    picture = well(WIDTH + 16, SCREEN_HEIGHT + 16)
    gap = (SCREEN_HEIGHT - sum(piece.height for piece in pieces)) // (len(pieces) + 1)
    y = 8 + gap
    for piece in pieces:
        picture.alpha_composite(piece, (8, y))
        y += piece.height + gap
    return picture


def numeral(number: int) -> Image.Image:
    disc = Canvas(26, 26).paint(oval(1, 1, 24, 24), RED, shadow=2, outline=WHITE)
    return write(disc.image(ICON_SCALE), (26, 25), str(number), 30)


def page(number: int, title: str, screen: Image.Image, *notes: Note) -> Image.Image:
    """The bottom of a page is left free for its OK button."""
    picture = write(window(*PAGE_SIZE, band=80), (360, 40), title, 32, GOLD.mid)
    digits(picture, 28, 40, f"{number}/8", 36, STEEL.mid)
    put(picture, screen, MARGIN - 8, SCREEN_TOP - 8, (0, 0))
    for index, note in enumerate(notes):
        y = SCREEN_TOP + SCREEN_HEIGHT + 52 + index * NOTE_PITCH
        put(picture, numeral(index + 1), MARGIN + note.at[0], SCREEN_TOP + note.at[1])
        put(picture, numeral(index + 1), 56, y + 6)
        write(picture, (96, y), note.heading, 28, GOLD.mid, anchor="lm")
        write(picture, (96, y + 54), note.text, 24, edge=0, anchor="lm")
    return picture


def the_climb():
    fight = counters(battle("bg_1", "mon/monster_01"), "1.2A", "8", "3")
    write(fight, (336, 44), "12階\n3/5", 28)
    tabs = ("quest", "weapon", "treasure", "pet", "shop")
    return ("戦いはロクザネにおまかせ",
            stacked(fight, side_by_side(*(tab(f"ui/menu_btn_{name}") for name in tabs))),
            Note((260, 50), "5体倒すと次の階へ", "戦闘は全自動。タップはいらない。\n5体目はボスで、カギやダイヤを落とす。"),
            Note((200, 386), "コイン・カギ・ダイヤ", "大きな数は1,000倍ごとにA、B、C…と表す。\n1.2Aは1,200のこと。"),
            Note((28, 452), "きみの仕事は買い物", "下のタブで売り場を切りかえて、\nロクザネを強くしてやろう。"))


def weapons():
    def row(weapon, title, text):
        return bar(f"hero/weapon_{weapon:02}_walk_1", title, text, icon_x=94)

    return ("武器を鍛えよう",
            stacked(priced(row(2, "イカした木刀\nLV.0/5", "武器をまとめて強化"), "coin", "2.7A",
                           "Lv.0 -> Lv.3"),
                    priced(row(1, "木の枝\nLV.4/5", "ATK 80"), "coin", "300", "+ 10"),
                    priced(row(2, "イカした木刀\nLV.0/5", "ATK 150"), "coin", "600", "+ 0")),
            Note((478, 228), "コインでレベルアップ", "レベルが上がると攻撃力が増える。\n敵が固くなってきたら、まずはここ。"),
            Note((478, 408), "LV.5で次の武器が解禁", "武器は全部で53種類。\n中には武器と呼べないものもある。"),
            Note((478, 48), "まとめて強化", "いちばん上のボタンなら、\n買えるところまで一気に上げられる。"))


def quests():
    auto = bar("quest/quest_1", "クエスト自動化", "ネズミ捕り")
    for x, currency, price, colour in ((484, "jewel", "200", RED.light),
                                       (606, "coin", "1.1A", GOLD.mid)):
        digits(put(auto, f"ui/btn_auto_{currency}_on", x, 70), x, 94, price, 32, colour, "mm")
    rats = gauged(bar("quest/quest_1", "ネズミ捕り\nLV. 3"), "20", "00:00:01", 0)
    boars = gauged(bar("quest/quest_2", "イノシシ退治\nLV. 1"), "120", "00:00:01", 0.6)
    return ("クエストでコインを稼ごう",
            stacked(auto, priced(rats, "coin", "13", "+ 5"), priced(boars, "coin", "145", "+ 60")),
            Note((24, 228), "アイコンをタップで出発", "ゲージが満タンになるとコインが入る。\nゲームを閉じている間も進む。"),
            Note((478, 408), "レベルを上げて報酬アップ", "ボタンを長押しすると、\nどんどん速く連続で上げられる。"),
            Note((420, 48), "自動化でほったらかし", "自動化したクエストは勝手にくり返す。\n上から順に、コインかダイヤで買える。"))


def artifacts():
    def row(artifact, title, text):
        return bar(f"artifact/artifact_{artifact}", title, text)

    return ("秘宝は一生モノ",
            stacked(priced(row(1, "剛力の指輪\nLv.4", "攻撃力 60%アップ"), "key", "60", "+ 15%"),
                    priced(row(4, "黄金のワシ像\nLv.2", "クエスト報酬 20%アップ"), "key", "80",
                           "+ 10%"),
                    priced(row(9, "ゴールデンキー\nLv.1", "転生のカギ 10%アップ"), "jewel", "600",
                           "+ 10%")),
            Note((478, 48), "カギで強化", "秘宝の効果は転生しても消えない。\n迷ったら、まずは剛力の指輪。"),
            Note((24, 228), "稼ぎを増やす秘宝も", "報酬アップ、時間短縮、値引き。\nコインが増えれば武器も早く育つ。"),
            Note((478, 408), "3つだけはダイヤで", "どれも転生でもらえるカギを増やす。\n長い目で見れば、いい買い物。"))


def revival():
    keys = asset("ui/prestige_key_bg2")
    write(keys, (keys.width // 2, keys.height // 2), "200階なら カギ724本", 28)
    return ("行きづまったら転生",
            stacked(side_by_side(tab("ui/bottom/menu_btn_revive"), "ui/prestige_symbol",
                                 height=160),
                    side_by_side(keys),
                    side_by_side("ui/popup_btn_no", "ui/popup_prestige_special",
                                 "ui/popup_prestige_normal")),
            Note((104, 56), "100階から転生できる", "階、コイン、武器、クエストは最初から。\n秘宝、カギ、ダイヤ、ペット、服は残る。"),
            Note((130, 256), "高い階ほどカギがどっさり", "もらったカギで秘宝を育てれば、\n次の人生はもっと高くまで登れる。"),
            Note((240, 432), "強化転生", "ダイヤ500個を払うと、\nもらえるカギが2倍になる。"))


def pets():
    return ("ペットと登ろう",
            stacked(battle("bg_2", "mon/monster_05", outfit=2, weapon=20, with_pets=True),
                    priced(bar("pet_icon/peticon_01", "クルル LV.1", "2.5秒ごとに電撃で攻撃"),
                           "jewel", "300", "+ 100%")),
            Note((90, 180), "節目の階で仲間になる", "100、300、600、900、1100階を越えると、\n1匹ずつタダでついてくる。"),
            Note((478, 448), "ダイヤで育てる", "待ちきれないなら、先に買うこともできる。\n転生してもいなくならない。"),
            Note((24, 448), "特技はそれぞれ", "アイコンをタップすると、\nそのペットの紹介が読める。"))


def costumes():
    parade = [hero.standing(outfit, 1, "walk", 1).image().crop((78, 40, 246, 220))
              for outfit in (3, 5, 7, 11)]
    return ("コスチュームで着がえよう",
            stacked(side_by_side(*parade, height=190),
                    priced(bar("costume/equip/cape_05", "聖騎士のマント", "敵の体力が半分になる"),
                           "jewel", "2500"),
                    side_by_side(tab("ui/bottom/menu_btn_costume"), tab("ui/bottom/menu_btn_stat"),
                                 tab("ui/bottom/menu_btn_mission"))),
            Note((52, 430), "ダイヤで買える", "頭、体、マント、手、足は自由に組み合わせ。\n見た目だけの服もある。"),
            Note((24, 250), "持っているだけで効果あり", "着ていなくても力を発揮する。\nだから好きな格好で登っていい。"),
            Note((276, 430), "集めたものはステータスで", "となりのミッションは何度でも達成できる。\n報酬の受け取りを忘れずに。"))


def shop_and_menu():
    return ("ショップとメニュー",
            stacked(priced(bar("shop/shop_8", "怒り！！", "30分間、攻撃力が6倍"), "jewel", "100"),
                    side_by_side(tab("ui/bottom/menu_btn_diamond"), tab("ui/bottom/menu_btn_coin"),
                                 "menu/btn_attendance", height=170),
                    side_by_side("ui/btn_menu", "menu/btn_save", "menu/btn_load", height=170)),
            Note((478, 36), "30分のブースト", "攻撃力、コイン、歩く速さの3種類。\n残り時間は画面の左上に出る。"),
            Note((52, 226), "タダでもらえるもの", "動画を見ればダイヤやコインが手に入る。\nメニューの出席ボーナスも1日1回。"),
            Note((60, 428), "セーブは自動", "メニューからサーバーにも保存できる。\n機種変更の前には忘れずに。"))


def pictures():
    topics = (the_climb, weapons, quests, artifacts, revival, pets, costumes, shop_and_menu)
    for number, topic in enumerate(topics, 1):
        yield f"Assets/tutorial/tuto_{number}.png", page(number, *topic())
