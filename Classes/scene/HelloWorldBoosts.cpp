// The boosts' timer. Only its ticks spend boost time, so none is lost while the game is closed or
// the player is in the costume room.
#include "Classes/rules/Language.h"
#include "Classes/scene/Boosts.h"
#include "Classes/scene/HelloWorld.h"
#include "Classes/scene/Hero.h"
#include "Classes/scene/Player.h"

using namespace engine;

namespace {
constexpr std::string_view kBoostTimer = "drawShopTimer";
constexpr Opacity kIdleIcon = 100;
} // namespace

void HelloWorld::ensureShopTimer()
{
    schedule(kBoostTimer, 1, [this] { drawShopTimer(); });
}

void HelloWorld::drawShopTimer()
{
    bool anyRan = false;
    for (std::size_t i = 0; i < boostDisplays_.size(); ++i) {
        const Boost& boost = kBoosts[i];
        const auto& [icon, label] = boostDisplays_[i];
        const std::int64_t seconds = (userInfo().*boost.secondsLeft)();
        icon->setOpacity(seconds > 0 ? kOpaque : kIdleIcon);
        if (seconds <= 0) {
            label->setText("");
            continue;
        }
        anyRan = true;
        (userInfo().*boost.addSeconds)(-1, true);
        const std::int64_t left = seconds - 1;
        const std::int64_t startedMinutes = left / 60 + (left % 60 > 0 ? 1 : 0);
        label->setText(std::to_string(startedMinutes) + Language::Trans("분"));
        if (left == 0 && boost.item == SHOP_COIN_BOOST)
            reDrawQuest(); // the rows show their pay with the boost in it
    }
    if (!anyRan)
        unschedule(kBoostTimer);
}

void HelloWorld::startShopTimer(E_SHOP boost)
{
    hero->playEffect(boostSoldAs(boost).effectFrames);
    if (boost == SHOP_COIN_BOOST)
        reDrawQuest();
    ensureShopTimer();
}

void HelloWorld::startCashMoveTimer(E_CASH product)
{
    if (product >= CASH_GEM_HEAP)
        startShopTimer(SHOP_MOVE_BOOST);
}
