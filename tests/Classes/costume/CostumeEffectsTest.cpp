// Every costume keeps the promise of its catalogue description. The same save is played with and
// without the costume, owned but not worn, and the figures of the description itself say how the
// two readings must differ.
#include "Classes/rules/GameData.h"
#include "tests/Classes/costume/Measures.h"
#include "tests/support/Wardrobe.h"
#include "tools/playtest/Saves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

using namespace measure;

namespace {

using Save = std::map<std::string, std::string>;
using Figures = std::vector<double>;

// What a promise means: the reading with the costume, from the one without and the figures.
using Meaning = std::function<double(double without, const Figures&)>;

// Builds the meaning of a bonus that counts several times and adds up instead of compounding. With
// a figure of 10 and a count of 7, a reading of 100 must become 100 * (1 + 7 * 10 / 100) = 170.
// The count repeats what the case's save sets up, as 7 goes with the seven digits of 1234567, so
// the two have to be changed together.
Meaning percentUpPer(int count)
{
    return [count](double without, const Figures& n) { return without * (1 + count * n[0] / 100); };
}
const Meaning percentUp = percentUpPer(1);
// A count of -1 turns the same formula into a discount: 20 % off a reading of 100 leaves 80.
const Meaning percentOff = percentUpPer(-1);
const Meaning times = [](double without, const Figures& n) { return without * n[0]; };
const Meaning plus = [](double without, const Figures& n) { return without + n[0]; };
// The reading without the costume already contains the old factor, so that is divided out before
// the new one goes in. From 2 to 3, a reading of 100 becomes 150.
const Meaning fromTo = [](double without, const Figures& n) { return without / n[0] * n[1]; };
const Meaning halved = [](double without, const Figures&) { return without / 2; };
// The measures paired with this one give the chick's value as a share of the hero's, so a buff
// that reaches both in full reads 1, whatever came out without the costume.
const Meaning likeTheHero = [](double, const Figures&) { return 1; };
// The expected mean over many kills: n[0] percent of them pay n[1] times as much and the rest pay
// once. A 10 % chance of five times the gold gives 1 + 0.1 * 4 = 1.4.
const Meaning luckyTimes = [](double without, const Figures& n) {
    return without * (1 + n[0] / 100 * (n[1] - 1));
};
// On average a purchase gains the chance times the extra levels, so 20 % for 5 more levels adds 1.
const Meaning luckyPlus = [](double without, const Figures& n) {
    return without + n[0] / 100 * n[1];
};

// One row of the table below. A costume may have several rows, as the one that shares the
// princess's buff does for blow and critical chance. The meaning may index no more figures than
// the promise has "#" marks. An empty failedCondition skips the second half of the test.
struct Effect {
    Costume costume;
    std::string promise; // the end of the description without its line break, "#" for a figure
    Meaning meaning;
    Measure measure;
    Save save{};
    Save failedCondition{};   // laid over the save, it leaves the costume without effect
    double tolerance = 0.025; // as a share of the promised change
};

// Where both sides have a key, the right one wins, and the other keys stay. Values are replaced
// whole, not merged, so two saves that set levels in the same list cannot be combined this way.
// The left side is taken by value, which leaves the shared constants below unchanged.
Save operator+(Save save, const Save& over)
{
    for (const auto& [key, text] : over)
        save[key] = text;
    return save;
}

Save floorOf(int floor)
{
    return {{"k_de", std::to_string(floor)}};
}

Save weapon(int number)
{
    return {{"k_gh", std::to_string(number)}};
}

// The lists hold levels by position, counted from 1, so zeros fill the places before the id: id 5
// at level 1 gives "0,0,0,0,1", and id 1 gives just the level. Places after the id are left out.
Save levelIn(const std::string& key, int id, int level)
{
    std::string list;
    for (int before = 1; before < id; ++before)
        list += "0,";
    return {{key, list + std::to_string(level)}};
}

// Uses the enum's value as the place in the list, so the two numberings have to agree.
Save artifact(E_ARTIFACT id, int level)
{
    return levelIn("k_fg", id, level);
}

// The tenth weapon fells the first floor's monsters at a blow, and none on floor 400.
const Save kEveryGame = weapon(10);
// On floor 400 the hero fells no monster at a blow, which keeps kill gold out of the way: the
// quest measures take the first change of gold, whatever caused it.
const Save kAutoQuest = floorOf(400) + levelIn("k_ij", 2, 1) + Save{{"k_jk", "2"}};
// A kill also pays a share of the quests' income, so this lifts kill gold far above its small
// base. The fifth quest itself runs for 30 s, long enough for a kill to pay first.
const Save kIncome = levelIn("k_ij", 5, 1);
const Save kSpecialRevival = floorOf(400) + Save{{"k_cd", "500"}};
const Save kChick = levelIn("k_rs", PET_CHICK, 1);
const Save kMoveBoost = {{"k_pq", "600"}};
// Laying one save over another cannot take a key away, so the boost is ended by an explicit 0.
const Save kNoMoveBoost = {{"k_pq", "0"}};
const Save kCoinBoost = {{"k_mn", "600"}};
const Save kAttackBoost = {{"k_lm", "600"}};
// Averages of random draws scatter, so the lucky cases get four times the default tolerance.
constexpr double kLuckTolerance = 0.1;

using enum Costume;

// clang-format off
const Effect kEffects[] = {
    {MoreRevivalKeysOnLowFloors, "500階までに転生するともらえるカギが#%アップ", percentUp,
     revivalKeys, floorOf(500), floorOf(501)},
    {StrongerCriticals, "会心の追加ダメージが#倍", times, criticalBonus},
    {CheaperWeapons, "武器の値段が#%引き", percentOff, weaponPrice},
    {MoreRevivalKeys, "どの階で転生してももらえるカギが#%アップ", percentUp,
     revivalKeys, floorOf(600)},
    {MoreSpecialRevivalKeys, "強化転生でもらえるカギが#%アップ", percentUp,
     specialRevivalKeys, kSpecialRevival},
    {ChickSharesPrincessBuff, "攻撃・会心の強化がクルルにも効く", likeTheHero,
     buffedChickBlow, kChick},
    {ChickSharesPrincessBuff, "攻撃・会心の強化がクルルにも効く", likeTheHero,
     buffedChickCriticalChance, kChick},
    {FreeQuestLevels, "クエストのレベルアップ時#%の確率でさらにレベル+#", luckyPlus,
     meanLevelsPerPurchase, {{"k_ab", "1000000"}}, {}, kLuckTolerance},
    {AttackAfterSpecialRevival, "強化転生で始めた人生では攻撃力が#倍", times,
     blow, {{"k_bq", "1"}}, {{"k_bq", "0"}}},
    {AttackPerGoldDigit, "コインの桁数1桁につき攻撃力#%アップ", percentUpPer(7),
     blow, {{"k_ab", "1234567"}}},

    {AttackOnLowFloors, "500階まで攻撃力が#%アップ", percentUp, blow, floorOf(500), floorOf(501)},
    {FasterWalkBody, "移動時間を#%短縮", percentOff, walkSeconds},
    {MoreAutoQuestGold, "自動化したクエストのコインが#%アップ", percentUp, questPay, kAutoQuest},
    {DoublesAttackBody, "攻撃力が#倍", times, blow},
    {MoreRevivalKeysOnHighFloors, "700階以上で転生するともらえるカギが#%アップ", percentUp,
     revivalKeys, floorOf(700), floorOf(699)},
    {AttackPerGirlfriendLevel, "「彼女をつくる」のレベル1につき攻撃力が#%アップ", percentUpPer(40),
     blow, levelIn("k_ij", QUEST_GIRLFRIEND, 40)},
    {SpecialRevivalRaisesMonsterGold, "強化転生のたびに黄金の水晶のレベル+#", plus,
     levelAfterSpecialRevival(ARTIFACT_MONSTER_GOLD), kSpecialRevival},
    {AttackInHell, "1001階から先の地獄で攻撃力が#倍", times, blow, floorOf(1001), floorOf(1000)},
    {AttackPerKeyDigit, "カギの桁数1桁につき攻撃力#%アップ", percentUpPer(5),
     blow, {{"k_bc", "12345"}}},

    {WeakerMonstersOnLowFloors, "500階まで敵の体力が#%ダウン", percentOff,
     monsterHp, floorOf(500), floorOf(501)},
    {MoreCriticalChance, "会心率+#%", plus, criticalChance},
    {MoreMonsterGold, "敵のコインが#%アップ", percentUp, killGold, kIncome},
    {HalvesMonsterHp, "敵の体力が半分になる", halved, monsterHp, floorOf(800)},
    {AttackPerGoldenKeyLevel, "ゴールデンキーのレベル1につき攻撃力が#%アップ", percentUpPer(25),
     blow, artifact(ARTIFACT_GOLDEN_KEY, 25)},
    {StrongerQuestGoldArtifact, "黄金のワシ像の効果が#倍", times,
     questArtifactShare, kAutoQuest + artifact(ARTIFACT_QUEST_GOLD, 10)},
    {SpecialRevivalRaisesCriticalDamage, "強化転生のたびに嵐の刃のレベル+#", plus,
     levelAfterSpecialRevival(ARTIFACT_CRITICAL_DAMAGE), kSpecialRevival},
    {AttackUnderAllBoosts, "快速の靴・コイン3倍・怒りがすべて効果中なら攻撃力#倍", times,
     blow, kMoveBoost + kCoinBoost + kAttackBoost, kNoMoveBoost},
    {AttackPerGemDigit, "ダイヤの桁数1桁につき攻撃力#%アップ", percentUpPer(4),
     blow, {{"k_cd", "1234"}}},

    {TriplesBossKeys, "ボスが落とすカギが#倍", times, keysFromNextFloor, {{"k_ef", "5"}}},
    {StrongerAttackArtifact, "剛力の指輪の効果が#%アップ", percentUp,
     attackArtifactShare, artifact(ARTIFACT_ATTACK, 20)},
    {LuckyMonsterGold, "敵を倒したとき#%の確率でコインが#倍", luckyTimes,
     meanKillGold, {}, {}, kLuckTolerance},
    {AttackPerTenFloors, "今いる階10階につきロクザネの攻撃力が#%アップ", percentUpPer(25),
     blow, floorOf(259)},
    {SpecialRevivalRaisesAttack, "強化転生のたびに剛力の指輪のレベル+#", plus,
     levelAfterSpecialRevival(ARTIFACT_ATTACK), kSpecialRevival},
    {MonsterGoldWithFirstWeapon, "武器が木の枝のあいだ敵のコインが#倍", times,
     killGold, weapon(1), weapon(2)},
    {CheaperArtifacts, "カギで強化する秘宝の値段が#%引き", percentOff,
     artifactPrice(ARTIFACT_ATTACK_SPEED)},
    {MoreAttendanceGems, "出席ボーナスの報酬が#%アップ", percentUp, attendanceGems},
    {AttackPerHandCostume, "手のコスチューム1つにつき攻撃力#%アップ", percentUpPer(2), blow},

    {MoveBoostOnRevival, "転生するたびに快速の靴を#秒もらえる", plus,
     moveBoostAfterRevival, floorOf(400)},
    {FasterWalkFoot, "移動時間を#%短縮", percentOff, walkSeconds},
    {ShorterQuests, "クエスト時間を#%短縮", percentOff, questSeconds, kAutoQuest},
    {DoublesAttackFoot, "攻撃力が#倍", times, blow},
    {SpecialRevivalRaisesQuestGold, "強化転生のたびに黄金のワシ像のレベル+#", plus,
     levelAfterSpecialRevival(ARTIFACT_QUEST_GOLD), kSpecialRevival},
    {AttackUnderMoveBoost, "快速の靴の効果中攻撃力が#倍", times, blow, kMoveBoost, kNoMoveBoost},
    {FasterMoveBoost, "快速の靴の効果中移動時間をさらに#%短縮", percentOff,
     walkSeconds, kMoveBoost, kNoMoveBoost},
    {FasterWalkAfterOneKill, "敵を一撃で倒すと次の移動時間を#%短縮", percentOff,
     walkSeconds, {}, weapon(2)},
    {AttackPerFootCostume, "足のコスチューム1つにつき攻撃力#%アップ", percentUpPer(2), blow},

    {StrongerAttackBoost, "怒りの効果中の攻撃力が#倍から#倍になる", fromTo,
     blow, kAttackBoost, {{"k_lm", "0"}}},
    {MonsterGoldUnderMoveBoost, "快速の靴の効果中黄金の水晶の効果が#倍", times, monsterArtifactShare,
     kIncome + kMoveBoost + artifact(ARTIFACT_MONSTER_GOLD, 10), kNoMoveBoost},
    {StrongerCoinBoost, "コイン#倍の効果が#倍になる", fromTo,
     questPay, kAutoQuest + kCoinBoost, {{"k_mn", "0"}}},
    {AttackBoostFromVideos, "動画の報酬を受け取るたびに怒りを#秒もらえる", plus,
     attackBoostAfterVideo("REWARD_GEM")},
    {AttackBoostFromVideos, "動画の報酬を受け取るたびに怒りを#秒もらえる", plus,
     attackBoostAfterVideo("REWARD_GOLD")},
};
// clang-format on

Costume costumeOf(const Model::CostumeInfo& info)
{
    // Relies on the values of Costume being the codes that costumeCode makes of part and number;
    // otherwise a case would be checked against another costume's description.
    return static_cast<Costume>(costumeCode(info.part, info.number));
}

// A costume that the catalogue does not list gives an empty text. That matches none of the
// promises, so the test stops with a message instead of reading past the end of the catalogue.
std::string descriptionOf(Costume costume)
{
    const playtest::Driver game;
    const auto& catalogue = GameData::GetCostumeShopData();
    const auto info = std::ranges::find(catalogue, costume, costumeOf);
    std::string description = info == catalogue.end() ? "" : info->description;
    std::erase(description, '\n');
    return description;
}

// The figures that stand for the promise's marks; nothing when the description reads otherwise.
std::optional<Figures> figuresIn(std::string_view description, std::string_view promise)
{
    Figures figures;
    // Both texts are eaten from the back, byte by byte, so the description may begin with
    // anything. For "攻撃力が2倍" and the promise "攻撃力が#倍", the last character goes first, then "#"
    // takes the 2, then the rest has to match.
    for (; !promise.empty(); promise.remove_suffix(1)) {
        if (promise.ends_with('#')) {
            // Takes the whole run of digits and points at the end. If the text is nothing but
            // digits, npos + 1 wraps to 0 and the run starts at the front. Because the run is
            // greedy, a promise must not have a digit directly before a "#".
            const std::size_t start = description.find_last_not_of("0123456789.") + 1;
            if (start == description.size())
                return std::nullopt;
            // The walk goes backwards, so putting each figure in front restores reading order,
            // which fromTo and the lucky meanings depend on.
            figures.insert(figures.begin(), std::stod(std::string(description.substr(start))));
            description = description.substr(0, start);
        } else if (description.ends_with(promise.back())) {
            description.remove_suffix(1);
        } else {
            return std::nullopt;
        }
    }
    // The list may be empty and still count as a match, as for the promise of halved health, which
    // has no mark. That is different from nullopt.
    return figures;
}

// Plays one game from its save to the reading. Each call has its own driver, so the runs being
// compared share no progress. The save has to be complete before start, and the measure needs the
// started game.
double play(const Measure& measure, const Save& save, const std::vector<Costume>& owned)
{
    playtest::Driver game;
    // The common weapon comes first so that a case can replace it, as weapon(2) does.
    for (const auto& [key, text] : kEveryGame + save)
        game.set(key, text);
    // Written after the save, so the list of owned costumes is what tells the two runs of a case
    // apart.
    game.set("k_opq", ownedCostumes(owned));
    playtest::skipGuide();
    game.start();
    return measure(game);
}

using CostumeEffectTest = testing::TestWithParam<std::size_t>;

TEST_P(CostumeEffectTest, IsWhatTheDescriptionPromises)
{
    const Effect& effect = kEffects[GetParam()];
    const std::string description = descriptionOf(effect.costume);
    SCOPED_TRACE(description);
    const auto figures = figuresIn(description, effect.promise);
    ASSERT_TRUE(figures) << "does not end in " << effect.promise;

    const double without = play(effect.measure, effect.save, {});
    const double promised = effect.meaning(without, *figures);
    // Guards against a case that proves nothing. A percentage of a reading of 0 is still 0, and
    // the costume would seem to keep its promise without doing anything.
    ASSERT_NE(promised, without) << "the save gives the costume nothing to change";
    // Measured against the change, not the reading, so a small bonus is held as strictly as a
    // large one. From 100 to 200 the leeway is 2.5; from 100 to 110 it is 0.25.
    const double tolerance = effect.tolerance * std::abs(promised - without);
    EXPECT_NEAR(play(effect.measure, effect.save, {effect.costume}), promised, tolerance);

    // With the condition broken, the costume must make no difference at all, so the readings are
    // compared exactly. The floor cases sit on both sides of the limit, such as 500 with the
    // effect and 501 without it.
    if (!effect.failedCondition.empty()) {
        const Save save = effect.save + effect.failedCondition;
        EXPECT_EQ(play(effect.measure, save, {effect.costume}), play(effect.measure, save, {}));
    }
}

// The parameter is an index into the table, and Range leaves out its end, so a new row is picked
// up without a change here.
INSTANTIATE_TEST_SUITE_P(Catalogue, CostumeEffectTest,
                         testing::Range(std::size_t{0}, std::size(kEffects)));

TEST(CostumeCatalogueTest, ACostumeWithoutACaseSaysThatItIsOnlyForLooks)
{
    const playtest::Driver game;
    // Stops an empty or shortened catalogue from passing through a loop that checks little or
    // nothing. The number has to follow when costumes are added.
    ASSERT_EQ(GameData::GetCostumeShopData().size(), 65);
    for (const Model::CostumeInfo& info : GameData::GetCostumeShopData()) {
        const bool hasCase = std::ranges::count(kEffects, costumeOf(info), &Effect::costume) > 0;
        // Passes when exactly one of the two holds. A costume with an effect but no row in the
        // table fails, and so does one described as being for looks that has a row.
        EXPECT_NE(hasCase, info.description.ends_with("効果なし。見た目だけ。")) << info.title;
    }
}

} // namespace
