// Revival: the player trades the climb for keys and starts again from the first floor.
#include "Classes/OruUtils.h"
#include "Classes/popups/Popup.h"
#include "Classes/rules/DataManager.h"
#include "Classes/rules/GameData.h"
#include "Classes/rules/Language.h"
#include "Classes/rules/Records.h"
#include "Classes/rules/Saturating.h"
#include "Classes/rules/SoundManager.h"
#include "Classes/rules/StoreKeys.h"
#include "Classes/scene/EmptyScene.h"
#include "Classes/scene/HelloWorld.h"
#include "Classes/scene/Hero.h"
#include "Classes/scene/Player.h"

#include <algorithm>

using namespace engine;

namespace {

// Checked when the button is pressed, but not taken until `payRevival`.
constexpr int kSpecialRevivalGems = 500;
constexpr int kSpecialRevivalKeysFactor = 2;
constexpr double kMoreSpecialRevivalKeysFactor = 1.3;
// Given with either kind of revival, if the costume for it is owned.
constexpr int kRevivalMoveBoostSeconds = 60;

// The costumes that raise an artifact with every special revival, also past its last level on sale.
struct ArtifactGift {
    Costume costume;
    E_ARTIFACT artifact;
    // Added to the level the artifact has at that moment, so the gifts of repeated revivals pile
    // up.
    int levels;
};
constexpr ArtifactGift kArtifactGifts[] = {
    {Costume::SpecialRevivalRaisesAttack, ARTIFACT_ATTACK, 20},
    {Costume::SpecialRevivalRaisesQuestGold, ARTIFACT_QUEST_GOLD, 15},
    {Costume::SpecialRevivalRaisesMonsterGold, ARTIFACT_MONSTER_GOLD, 15},
    {Costume::SpecialRevivalRaisesCriticalDamage, ARTIFACT_CRITICAL_DAMAGE, 15},
};

// Doubles first and then applies the costume's factor, dropping the fraction: 7 keys become 14,
// and with the costume 18.2, which is paid as 18.
std::int64_t specialRevivalKeys(std::int64_t normalKeys)
{
    const std::int64_t keys = saturatingMul(normalKeys, kSpecialRevivalKeysFactor);
    return userInfo().owns(Costume::MoreSpecialRevivalKeys)
               ? saturatingTruncate(static_cast<double>(keys) * kMoreSpecialRevivalKeysFactor)
               : keys;
}

void giveArtifactGifts()
{
    Model::UserInfo& player = userInfo();
    for (const auto& [costume, artifact, levels] : kArtifactGifts) {
        // Each row is judged by itself, so a player with several of these costumes gets several
        // gifts.
        if (!player.owns(costume))
            continue;
        // The artifact is marked as owned before its level is raised, so the gift also reaches a
        // player who did not have it yet.
        player.setArtifact(artifact, true, false);
        player.setArtifactLevel(artifact, player.getArtifactLevel(artifact) + levels, true);
    }
}

// Has to run before `beginNewLife`, whose save then takes in the payment as well. `floor` is the
// floor that was reached, not the one the new life starts on.
void payRevival(int floor, bool special)
{
    Model::UserInfo& player = userInfo();
    const std::int64_t keys = GameData::GetPrestigeKey(floor);
    player.setKey(special ? specialRevivalKeys(keys) : keys);
    player.setReviveSpecial(special ? 1 : 0, true);
    if (special) {
        // The setter takes a change, not a new total, hence the minus sign.
        player.setGem(-kSpecialRevivalGems);
        giveArtifactGifts();
    }
    if (player.owns(Costume::MoveBoostOnRevival))
        player.setTimeMoveBonus(kRevivalMoveBoostSeconds, true);
}

// Counts the life, resets the climb and saves last, so that the new life number, the reset and the
// payment made before it are stored together.
void beginNewLife()
{
    Records::setLifeNumber(Records::lifeNumber() + 1);
    userInfo().resetPrestige();
    userInfo().setFloor(1);
    // The stored monster belongs to the climb that is over, so its hit points and its mark are
    // cleared with it.
    StoreKey::kMonsterHp.set("0");
    StoreKey::kMonsterWasHit.set(false);
    DataManager::saveAllData();
}

void recordRevival(int floor)
{
    // The same revival counts towards each of the three, whatever their goals.
    for (const auto achievement :
         {Achievement::Revive10Times, Achievement::Revive20Times, Achievement::Revive50Times})
        OruGooglePlay::IncrementAchievement(achievement);
    // Tests for exactly this floor; a revival from a higher one does not unlock it.
    if (floor == kFirstRevivalFloor)
        OruGooglePlay::UnlockAchievement(Achievement::ReviveAtFloor100);
    advanceMission(DAILY_QUEST_REVIVALS);
}

void addKeyBox(Popup& popup, int floor)
{
    auto box = popup.add(make<Sprite>("Assets/ui/prestige_key_bg2.png"), {0.5f, 0.35f});
    box->addChild(textLabel(Language::Trans("현재 층수\n획득 열쇠"), 25, kWhite, Align::Right),
                  {box->pointAt({0.5f, 0.88f}) - Vec2{3, 0}, kTopRight});
    // The figure is that of a normal revival, without the factors that `specialRevivalKeys` adds.
    const std::string figures = OruUtils::format("%d\n%d", floor, GameData::GetPrestigeKey(floor));
    auto values = box->addChild(textLabel(figures, 27, kKeyColor),
                                {box->pointAt({0.5f, 0.87f}) + Vec2{25, 0}, kTopLeft});
    // The figures start 25 right of the middle, so half the box less 35 leaves 10 free at its
    // edge. Longer ones are squeezed in width alone: in a box 300 wide there is room for 115, and
    // a text of 230 is halved.
    values->setScale({std::min(1.0f, (box->width() / 2 - 35) / values->width()), 1});
    box->addChild(make<Sprite>(lookOf(GOODS_KEY).icon), {box->pointAt({0.5f, 0.5f}), kTopLeft})
        ->setScale(0.5f);
}

} // namespace

void HelloWorld::showPrestige()
{
    Popup& popup = openBigPopup(kMediumFrame, BACK_PRESTIGE);
    popup.addClose(handler(&HelloWorld::onRemovePrestige));
    popup.addTitle(Language::Trans("환생"));
    popup.add(make<Sprite>("Assets/ui/prestige_symbol.png"), {0.5f, 0.77f});
    popup.addText(Language::Trans("환생시 보물,열쇠,보석,펫을 제외한 모든 데이터가\n"
                                  "초기화 되지만 보상으로 대량의 열쇠를 얻을 수 있습니다.\n"
                                  "보다 강력한 보물을 장착하고 1층부터 새롭게\n"
                                  "도전하여 더 높은 곳까지 도달하세요."),
                  24, {0.5f, 0.67f}, kTop);

    const int floor = userInfo().getFloor();
    // Below this floor the popup explains the condition and can only be closed; neither revival
    // button is built, and `onPrestige` does not check the floor again.
    if (floor >= kFirstRevivalFloor) {
        addRevivalChoices(popup, floor);
        return;
    }
    popup.addText(Language::Trans("환생은 100층 이상에서만 가능합니다."), 32, {0.5f, 0.24f});
    popup.addButton(kOkPicture, popup.byWidth({0.5f, 0.1f}),
                    handler(&HelloWorld::onRemovePrestige));
}

// Both revival buttons lead to `onPrestige` and differ only in the flag they pass.
void HelloWorld::addRevivalChoices(Popup& popup, int floor)
{
    addKeyBox(popup, floor);
    popup.addButton("Assets/ui/popup_prestige_normal.png", popup.byWidth({0.82f, 0.1f}),
                    [this](auto& sender) { onPrestige(sender, false); });
    popup.addButton("Assets/ui/popup_prestige_special.png", popup.byWidth({0.5f, 0.1f}),
                    [this](auto& sender) { onPrestige(sender, true); });
    popup.panel().addChild(textLabel(Language::Trans("강화환생"), 28, kKeyColor),
                           {.at = popup.byWidth({0.5f, 0.2f})});
    popup.addButton(kNoPicture, popup.byWidth({0.18f, 0.1f}),
                    handler(&HelloWorld::onRemovePrestige));
}

// The other button may still be pressed while the effect plays; the last choice holds.
void HelloWorld::onPrestige(OruNode::OruMenuItem& sender, bool special)
{
    SoundManager::SoundEffectStart(kClickSound);
    // Nothing has changed up to here, so with too few gems the popup stays usable and the normal
    // revival can still be chosen.
    if (special && userInfo().getGem() < kSpecialRevivalGems)
        return;
    sender.setEnabled(false);
    // Kept in a member and not in the callback below, because `reStart` reads it when the effect
    // ends. That is how a later press can still change the choice.
    reviveSpecial = special;

    // Should the popup be closed now, nothing may be bought or left before the revival is booked.
    addChild(make<TouchShield>(visibleSize), {.z = Z_HUD});
    freezeBattle();
    SoundManager::SoundEffectStart("Sound/revival.mp3");
    // The booking hangs at the end of the sequence: keys, gems and floor stay as they are until
    // the hero has vanished.
    hero->runAction(
        act::sequence({act::animate(loadFrames("Assets/effect/ef_formerlife_", 5), 0.1f),
                       act::hide(), act::call([this] { reStart(); })}));
}

void HelloWorld::reStart()
{
    // Read first, because `beginNewLife` sets the floor back to 1 while `recordRevival` still
    // needs the one that was reached.
    const int floor = userInfo().getFloor();
    // The climb is recorded while its data still stand, before the payment and the reset.
    recordLeftClimb();
    payRevival(floor, reviveSpecial);
    beginNewLife();
    recordRevival(floor);

    // The way back into the game leads through an empty scene. It has to be created before its
    // instance is asked for below.
    const auto blank = EmptyScene::createScene();
    stage().replaceScene(blank);
    EmptyScene::getInstance()->setNextGameScene();
}
