/*
 * Fills a popup once with the hero, the level boxes of artifacts and pets, and the costume icons,
 * then keeps only the four figures up to date on a timer. Amounts are handled as decimal strings
 * through OruUtils, and shortened only when the sum is complete. The boxes are placed by a running
 * number in a grid, so the order of the lists decides where each one stands.
 */
#include "Classes/costume/StatPopup.h"

#include "Classes/cells/CellArtifact.h"
#include "Classes/cells/CellPet.h"
#include "Classes/costume/CellCostume.h"
#include "Classes/rules/GameData.h"
#include "Classes/rules/Language.h"
#include "Classes/scene/Hero.h"
#include "Classes/scene/Player.h"

using namespace engine;

namespace {

constexpr PopupFrame kFrame{kBigFrame.picture, 100, PopupFrame::kStanding, 0.97f};
constexpr float kMargin = 0.04f;
constexpr float kRefreshSeconds = 3;
constexpr int kJewelCount = 5;

// This is the order on screen, and an artifact left out here gets no box. With eight to a row, the
// last three of these eleven stand in a second row.
constexpr E_ARTIFACT kArtifactOrder[] = {
    ARTIFACT_GOLDEN_KEY,      ARTIFACT_KEY_RING,   ARTIFACT_ELECTRIC_KEY, ARTIFACT_ATTACK,
    ARTIFACT_CRITICAL_DAMAGE, ARTIFACT_QUEST_GOLD, ARTIFACT_MONSTER_GOLD, ARTIFACT_CRITICAL_CHANCE,
    ARTIFACT_ATTACK_SPEED,    ARTIFACT_DISCOUNT,   ARTIFACT_QUEST_TIME,
};

// The expected damage of a blow, critical ones included, times the blows in a second.
std::string damagePerSecond(bool isHero, double secondsPerBlow)
{
    const Model::UserInfo& player = userInfo();
    const int chance = player.getCriticalRatePercent(isHero);
    // Each kind of blow is weighted by its share. With 100 for a normal blow, 300 for a critical
    // one and a chance of 20, this gives 80 + 60 = 140.
    const std::string normal =
        OruUtils::percentOf(player.getAttackDamage(false, isHero), 100 - chance);
    const std::string critical = OruUtils::percentOf(player.getAttackDamage(true, isHero), chance);
    // The rate is passed as a whole percentage, cut off after the point: 0.5 seconds per blow
    // gives 200, so 140 becomes 280, while 0.3 seconds gives 333. The interval must be above zero.
    return OruUtils::percentOf(OruUtils::bigAddNum(normal, critical),
                               static_cast<int>(1.0 / secondsPerBlow * 100.0));
}

// The attack speed is used as the seconds between two blows, and for the chick its cool time plays
// that part. The two are added before shortening, as the short form is only for display.
std::string damageFigure(bool withChick)
{
    std::string damage = damagePerSecond(true, userInfo().getAttackSpeed());
    if (withChick)
        damage = OruUtils::bigAddNum(damage,
                                     damagePerSecond(false, GameData::GetPetCoolTime(PET_CHICK)));
    return OruUtils::convertNumberToShort(damage) + "/s";
}

// The income counts from 10 a second, which no quest pays.
std::string incomeFigure()
{
    // An income of 35 thus counts as 25 before it is shortened.
    const std::string income = userInfo().getSecondEarnGold(false, true);
    return OruUtils::convertNumberToShort(OruUtils::bigSubNum(income, "10")) + "/s";
}

} // namespace

// The labels must exist before the first scheduleStatDraw. That call fills them at once; without
// it they would stay blank until the timer first fires.
StatPopup::StatPopup() : Popup(kFrame), hasChick_(userInfo().getPet(PET_CHICK))
{
    addTitle(Language::Trans("스탯"), 34);
    addHero();
    addFigures();
    addArtifacts();
    addPets();
    addCostumes();
    scheduleStatDraw();
    schedule("scheduleStatDraw", kRefreshSeconds, [this] { scheduleStatDraw(); });
}

void StatPopup::addHero()
{
    // Without a hero the popup still opens, with that place left empty.
    const auto hero = Model::Hero::createWithStatPopup();
    if (!hero)
        return;
    add(hero, {0.28f, 0.85f});
    hero->addParts();
    hero->setMotion();
    hero->run();
    hero->showTalk(false);
}

void StatPopup::addFigures()
{
    floorLabel_ = addFigure(0, Language::Trans("현재 층수"));
    damageLabel_ = addFigure(1, Language::Trans("공격력"));
    incomeLabel_ = addFigure(2, Language::Trans("퀘스트보상"));
    killGoldLabel_ = addFigure(3, Language::Trans("적처리보상"));
}

Handle<Label> StatPopup::addFigure(int line, std::string name)
{
    const float y = 0.89f - 0.03f * static_cast<float>(line);
    add(make<Sprite>(numberedPicture("Assets/stat/icon_", line + 1)), {0.51f, y});
    add(textLabel(std::move(name), 30), {0.55f, y}, kLeft);
    return add(textLabel("", 30, kAccentColor), {0.78f, y}, kLeft);
}

void StatPopup::scheduleStatDraw()
{
    floorLabel_->setText(std::to_string(userInfo().getFloor()));
    damageLabel_->setText(damageFigure(hasChick_));
    incomeLabel_->setText(incomeFigure());
    killGoldLabel_->setText(OruUtils::convertNumberToShort(GameData::GetMonsterEarnMoney()));
}

void StatPopup::addHeading(std::string_view key, float height)
{
    add(textLabel(Language::Trans(key), 34, kAccentColor), {kMargin, height}, kLeft);
}

// Level 0 means not owned yet, and darkens the icon. From maxLevel upwards the word MAX replaces
// the number, so level 10 of 10 reads "Lv.MAX".
void StatPopup::addLevelBox(Vec2 at, std::string_view icon, int level, int maxLevel)
{
    auto box = panel().addChild(make<Sprite>("Assets/stat/box_1.png"), {at, kLeft});
    auto picture = box->addChild(make<Sprite>(icon), {.at = box->pointAt({0.5f, 0.63f})});
    picture->setScale(0.8f);
    if (level == 0)
        picture->setColor({50, 50, 50});
    const std::string text =
        level < maxLevel ? OruUtils::convertNumberToShort(std::to_string(level)) : "MAX";
    box->addChild(textLabel("Lv." + text, 18, kAccentColor), {.at = box->pointAt({0.5f, 0.13f})});
}

void StatPopup::addArtifacts()
{
    addHeading("보물", 0.76f);
    int place = 0;
    for (const E_ARTIFACT artifact : kArtifactOrder)
        addLevelBox(gridPoint(place++, 8, panel().pointAt({kMargin, 0.69f}), {84, 110}),
                    ModelCell::CellArtifact::iconOf(artifact),
                    userInfo().getArtifactLevel(artifact), GameData::GetArtifactMaxLevel(artifact));
}

void StatPopup::addPets()
{
    addHeading("펫", 0.5f);
    // The pet's distance from PET_CHICK is its column, so the pets' values must follow on from it
    // without gaps. All of them fit in one row, which is why the step downwards is 0.
    for (const E_PET pet : kAllPets)
        addLevelBox(
            gridPoint(pet - PET_CHICK, kPetCount, panel().pointAt({kMargin, 0.43f}), {84, 0}),
            ModelCell::CellPet::iconOf(pet), userInfo().getPetLevel(pet),
            GameData::GetPetMaxLevel(pet));
}

void StatPopup::addCostumes()
{
    addHeading("코스튬", 0.32f);
    // The place runs on from part to part. A part with kCostumesPerPart costumes fills exactly one
    // row, so the next part begins a new one; a part with fewer would shift whatever comes after
    // it.
    int place = 0;
    for (const E_COSTUME part : kAllCostumeParts) {
        for (int number = 1; number <= (part == COSTUME_JEWEL ? kJewelCount : kCostumesPerPart);
             ++number) {
            const Placement spot{
                gridPoint(place++, kCostumesPerPart, panel().pointAt({kMargin, 0.28f}), {46, 46}),
                kLeft};
            auto box = panel().addChild(make<Sprite>("Assets/stat/box_2.png"), spot);
            auto icon = box->addChild(make<Sprite>(CellCostume::iconOf(part, number)),
                                      {.at = box->pointAt(kCentre)});
            icon->setScale(0.45f);
            // The costume's number comes first in costumeHave and counts from 1, then the part. A
            // costume not owned is greyed and gets a second picture on the very same spot.
            if (!userInfo().costumeHave[number][part]) {
                icon->setColor({125, 125, 125});
                panel().addChild(make<Sprite>("Assets/stat/box_2_off.png"), spot);
            }
        }
    }
}
