/*
 * Keeps the guide's steps in one constant table and hands them out by number through
 * findGuideStep. A step may name two functions: a detour, which reads the player's state and
 * answers with the step to show instead or with kNoDetour, and a provide, which gives the player
 * the gold, keys or gems that a purchase costs. Several steps name no tab and follow one that
 * does, such as 16 after 15, so the order of the numbers matters.
 */
#include "Classes/popups/GuideSteps.h"

#include "Classes/cells/CellArtifact.h"
#include "Classes/cells/CellAutoQuest.h"
#include "Classes/cells/CellShop.h"
#include "Classes/rules/GameData.h"
#include "Classes/rules/Saturating.h"
#include "Classes/scene/Player.h"

#include <map>

namespace {

using enum GuideStep::Portrait;
using enum GuideStep::Row;
using enum GuideStep::Wait;
using enum GuideStep::Mark;

// Where the lessons begin that a detour may lead to.
constexpr int kQuestsLesson = 4;
// These numbers are keys of kSteps, so renumbering the table means changing them as well. The
// steps they name all set resumesHere and a tab, so a detour lands at the start of a lesson and
// not in the middle of one.
constexpr int kFirstQuestLesson = 5;
constexpr int kSecondQuestLesson = 11;
constexpr int kAutoLesson = 13;
constexpr int kKeysLesson = 15;

// Detours. Back is off during the guide, so no step may wait for what can't be done.

int unlessWeaponIsNew()
{
    // A weapon of level 2 or more, or one other than the first, sends the player on to step 4,
    // past step 3 as well.
    return userInfo().getEquip() == EQUIP_FIRST && userInfo().getEquipLevel() <= 1 ? kNoDetour
                                                                                   : kQuestsLesson;
}

int unlessFirstQuestIsNew()
{
    // Levels 0 to 2 stay in the lesson; from level 3 on the player goes to step 11, past the runs
    // and the upgrade of steps 6 to 10.
    return userInfo().getQuestLevel(QUEST_FIRST) < 3 ? kNoDetour : kSecondQuestLesson;
}

int unlessFirstQuestIsUsable()
{
    // Ownership comes first: without the quest there is nothing to run or level up, so the way
    // leads back to step 5. Steps 7, 9 and 10 wait for a run and step 8 for a purchase, yet they
    // share this check, so at kMaxQuestLevel each of them is left for step 11.
    if (!userInfo().getQuest(QUEST_FIRST))
        return kFirstQuestLesson;
    return userInfo().getQuestLevel(QUEST_FIRST) < kMaxQuestLevel ? kNoDetour : kSecondQuestLesson;
}

int unlessSecondQuestIsLocked()
{
    // Step 11 waits for the second quest to be bought, so a player who has it goes on to step 13,
    // past the run of step 12.
    return userInfo().getQuest(QUEST_SECOND) ? kAutoLesson : kNoDetour;
}

int unlessSecondQuestIsOpen()
{
    // Step 11 stays put under the very condition that sends a player back to it from step 12, so
    // the two can't loop.
    return userInfo().getQuest(QUEST_SECOND) ? kNoDetour : kSecondQuestLesson;
}

int unlessAutoIsOnSale()
{
    // Checked first, so a player whose auto quest is already set goes forward to step 15 even
    // without the first quest.
    if (userInfo().getQuestAuto() != QUEST_NONE)
        return kKeysLesson;
    return userInfo().getQuest(QUEST_FIRST) ? kNoDetour : kFirstQuestLesson;
}

int unlessRingIsNew()
{
    // kGuideBasicsDone is 26, which has no entry in kSteps, so a ring above level 0 ends the
    // basics and passes over steps 18 to 25 too.
    return userInfo().getArtifactLevel(ARTIFACT_ATTACK) == 0 ? kNoDetour : kGuideBasicsDone;
}

// Gifts.

constexpr std::string_view kWeaponGift = "150"; // the price of the first weapon's second level

void topGoldUpTo(std::string_view price)
{
    // Adds just the difference: with a price of 150 and 40 in hand, 110 is added. A player who can
    // already pay gets nothing, so a repeated call adds no more.
    if (!hasGold(price))
        userInfo().setGold(OruUtils::bigSubNum(price, userInfo().getGold(), false), true);
}

void giveWeaponGold(HelloWorld& /*scene*/)
{
    // Adds the full 150 whatever the player holds, unlike the gifts below, which fill up to a
    // price.
    userInfo().setGold(kWeaponGift, true);
}

// A template because GuideStep::provide is a plain function pointer and can't carry the quest
// along. The price is read at the quest's present level, so the same gift serves step 5 and, at a
// higher level, step 8.
template <E_QUEST quest>
void provideQuestGold(HelloWorld& /*scene*/)
{
    topGoldUpTo(GameData::GetQuestUpgradeMoney(quest, userInfo().getQuestLevel(quest)));
}

void provideAutoGold(HelloWorld& /*scene*/)
{
    topGoldUpTo(ModelCell::CellAutoQuest::goldPrice());
}

// The counts may be as far below zero as 64 bits go, so this takes a second go at most.
void topUpTo(E_GOODS goods, int price)
{
    // With 3 in hand and a price of 5, 5 + -3 = 2 is added and the loop ends. At the lowest 64-bit
    // count the negation saturates one short, so the first round reaches -1 and the second adds
    // price + 1.
    while (countOf(goods) < price)
        addCount(goods, saturatingAdd(price, saturatingMul(countOf(goods), -1)));
}

void provideRingKeys(HelloWorld& scene)
{
    // Takes the price from the row itself, so the keys match what the row asks. rowOf must find
    // the row, since its result is used at once.
    topUpTo(GOODS_KEY, scene.rowOf(ARTIFACT_ATTACK)->price());
}

void provideShopGems(HelloWorld& scene)
{
    // Runs for step 19, whose sentence points out the gems, and again for step 20, which waits for
    // them to be spent; the second run adds only what is missing by then.
    topUpTo(GOODS_GEM, scene.rowOf(SHOP_GOLD_SMALL)->gemPrice());
}

constexpr std::string_view kWeaponText =
    "1000층까지 가기 위해서는 강한무기가 필요하다. 코인을 사용해서 무기를 강화하자!";
// Shared by steps 11 and 12, as kWeaponText is by 2 and 3, so the sentence stays while what the
// step waits for changes.
constexpr std::string_view kNextQuestText = "코인을 사용하여 다음 퀘스트에 도전하는 것도 가능!";

// clang-format off
const std::map<int, GuideStep> kSteps = {
    {1, {.portrait = CHEERFUL, .text = "무기를 강화하고 마법을 획득하여 천층을 향하자!",
         .fontSize = 25, .showsBattle = true}},
    {2, {.portrait = EXPLAINING, .text = kWeaponText, .waitsFor = PURCHASE,
         .detour = unlessWeaponIsNew, .provide = giveWeaponGold,
         .row = WEAPON_1, .mark = LEVEL_WITH_ARROW}},
    {3, {.portrait = EXPLAINING, .text = kWeaponText, .waitsFor = NEXT_OR_PURCHASE,
         .row = WEAPON_1, .mark = LEVEL}},

    {4, {.portrait = EXPLAINING, .text = "코인은 퀘스트를 클리어하면 얻을 수 있다.",
         .resumesHere = true, .tab = HelloWorld::QUEST}},
    {5, {.portrait = EXPLAINING,
         .text = "우선 퀘스트 레벨1부터 스타트! 여기를 누르고 레벨을 1로 업시켜라!",
         .waitsFor = PURCHASE, .resumesHere = true, .detour = unlessFirstQuestIsNew,
         .provide = provideQuestGold<QUEST_FIRST>, .tab = HelloWorld::QUEST, .row = QUEST_1}},
    {6, {.portrait = EXPLAINING,
         .text = "퀘스트는 위의 전투와는 상관없이 타임게이지가 풀로 채워지면 클리어다."
                 "코인을 모으기위해 퀘스트에 도전하자",
         .tab = HelloWorld::QUEST}},
    {7, {.portrait = EXPLAINING, .text = "이 쪽 버튼을 눌러 퀘스트 스타트", .waitsFor = RUN,
         .detour = unlessFirstQuestIsUsable, .row = QUEST_1}},
    {8, {.portrait = CHEERFUL,
         .text = "코인을 사용하여 퀘스트를 레벨업 시키면 획득코인 수가 늘어난다!",
         .fontSize = 25, .waitsFor = PURCHASE, .detour = unlessFirstQuestIsUsable,
         .provide = provideQuestGold<QUEST_FIRST>, .row = QUEST_1, .mark = PAY_WITH_ARROW}},
    {9, {.portrait = CHEERFUL, .text = "한 번 더 퀘스트를 해보자", .waitsFor = RUN,
         .detour = unlessFirstQuestIsUsable, .row = QUEST_1}},
    {10, {.portrait = CHEERFUL, .text = "몇번인가 계속 해보자.", .waitsFor = RUN, .times = 3,
          .detour = unlessFirstQuestIsUsable, .row = QUEST_1}},
    {11, {.portrait = CHEERFUL, .text = kNextQuestText, .waitsFor = PURCHASE, .resumesHere = true,
          .detour = unlessSecondQuestIsLocked, .provide = provideQuestGold<QUEST_SECOND>,
          .tab = HelloWorld::QUEST, .row = QUEST_2}},
    {12, {.portrait = CHEERFUL, .text = kNextQuestText, .waitsFor = RUN,
          .detour = unlessSecondQuestIsOpen, .row = QUEST_2}},
    {13, {.portrait = CHEERFUL, .text = "이 버튼을 누르면 퀘스트가 자동으로 진행 가능해진다!",
          .waitsFor = PURCHASE, .resumesHere = true, .detour = unlessAutoIsOnSale,
          .provide = provideAutoGold, .tab = HelloWorld::QUEST, .row = AUTO_QUEST,
          .counter = GOODS_GOLD}},
    {14, {.portrait = CHEERFUL, .text = "", .waitsFor = NEXT_AFTER_A_WHILE, .row = QUEST_1,
          .mark = GAUGE, .counter = GOODS_GOLD, .pointsAtCounter = false}},

    {15, {.portrait = SLY, .text = "열쇠는 마법을 사용하기 위해 필요하다! 지금 바로 사용해 보자!",
          .fontSize = 25, .resumesHere = true, .detour = unlessRingIsNew,
          .tab = HelloWorld::ARTIFACT, .counter = GOODS_KEY}},
    {16, {.portrait = SLY, .text = "이 마법은 공격력을 높여주는 마법이다!", .fontSize = 25,
          .waitsFor = PURCHASE, .detour = unlessRingIsNew, .provide = provideRingKeys,
          .row = ARTIFACT_1, .counter = GOODS_KEY}},
    {17, {.portrait = SLY,
          .text = "보물의 마법을 계속해서 업그레이드 하면 엄청나게 강력해 질 수 있다!!",
          .fontSize = 25, .waitsFor = NEXT_OR_PURCHASE, .row = ARTIFACT_1, .counter = GOODS_KEY}},

    {18, {.portrait = DAZZLED,
          .text = "다이야를 설명하겠다. 몬스터를 물리치면 가끔 다이야를 얻을 수 있다",
          .resumesHere = true, .tab = HelloWorld::SHOP, .counter = GOODS_GEM}},
    {19, {.portrait = DAZZLED,
          .text = "오 마침 100 다이야가 있군! 이걸로 코인을 얻을 수 있을 것 같은데?",
          .provide = provideShopGems, .counter = GOODS_GEM}},
    {20, {.portrait = DAZZLED, .text = "다이야로 코인을 구매 해보자!", .waitsFor = PURCHASE,
          .provide = provideShopGems, .row = GOLD_FOR_GEMS, .counter = GOODS_GEM,
          .pointsAtCounter = false}},
    {21, {.portrait = DAZZLED, .text = "다이야는 다이야 샵에서도 구입할 수 있다!",
          .counter = GOODS_GEM}},

    {22, {.portrait = EXPLAINING,
          .text = "플레이 기본은 코인, 다이아, 크리스탈을 사용해 퀘스트, 무기, 마법등을 "
                  "업그레이드 해서 1000층의 골을 향하는 것이다.",
          .fontSize = 25, .tab = HelloWorld::QUEST}},
    {23, {.portrait = EXPLAINING, .text = "잘 모를땐 언제든지 메뉴의 힌트를 보자", .fontSize = 25}},
    {24, {.portrait = EXPLAINING,
          .text = "이런! 중요한걸 잊고있었다. 게임데이터는 단말기에 저장된다. 핸드폰의 기종변경이나 "
                  "초기화를 할 때엔, 데이터를 서버에 세이브해서 리로드해보자. "
                  "세이브/로드 버튼은 메뉴 안에 있다.",
          .fontSize = 25}},
    {25, {.portrait = CHEERFUL, .text = "모험을 계속해보자!", .fontSize = 27}},

    {27, {.portrait = SLY, .text = "열쇠를 보다 빨리 얻는 비법을 알려줄게. 그것은 바로 환생!"}},
    {28, {.portrait = EXPLAINING,
          .text = "환생하면 다이야, 동료, 보물의 마법은 그대로 열쇠는 증가된 상태로 1층부터 다시 "
                  "시작한다!",
          .fontSize = 21}},
    {29, {.portrait = DAZZLED,
          .text = "높은 층에서 환생을 하면 훨씬 많은 열쇠를 주니 적절한 타이밍에 환생을 하자!"}},
};
// clang-format on

} // namespace

const GuideStep* findGuideStep(int step)
{
    // Numbers without an entry, such as 26 and 30, give null. The pointer stays valid, since
    // kSteps is constant and lives as long as the program.
    const auto found = kSteps.find(step);
    return found == kSteps.end() ? nullptr : &found->second;
}
