/*
 * Kills the game again and again while it is shopping, and checks after each kill that the save
 * still adds up. `runKills` opens the ledger in one child, lets a child per launch run errands
 * until it is killed, and closes the books in a last one. The ledger is shared by these processes,
 * so what a killed child had entered is there for the next, whose audit comes before the game
 * starts. Only payments and a revival are entered as worth, since other purchases leave the sum of
 * the save as it was.
 */
#include "Classes/OruUtils.h"
#include "Classes/cells/CellArtifact.h"
#include "Classes/cells/CellAutoQuest.h"
#include "Classes/cells/CellCash.h"
#include "Classes/cells/CellPet.h"
#include "Classes/cells/CellShop.h"
#include "Classes/rules/GameData.h"
#include "Classes/rules/Records.h"
#include "Classes/rules/ShopInfo.h"
#include "Classes/scene/HelloWorld.h"
#include "Classes/scene/Player.h"
#include "desktop/DesktopOfferWall.h"
#include "tools/soak/Books.h"
#include "tools/soak/Soak.h"
#include "tools/soak/WayOn.h"

#include <iostream>

using namespace engine;

namespace soak {
namespace {

constexpr int kSpecialRevivalGems = 500;
constexpr int kMostNotesBeforeKill = 60;
constexpr int kMostMicrosecondsBeforeKill = 1500;
constexpr double kSecondsBetweenLaunches = 600;

// What the world outside the game knows.
struct Ledger {
    Worth expected;
    // A payment that the kill may have overtaken. The next audit finds out whether it was made.
    Worth underWay;
    int life = 0;
    Worth changeByRevival;

    int purchases = 0;
    int killsInPayment = 0;
    int killsWithRewardOwed = 0;
};

// Two sums pass: with 1000 gems expected and 100 under way, the save may hold 1000 or 1100, but
// not 1050. The sum found becomes the expected one and `underWay` is cleared, so that a payment is
// excused for one audit only.
void audit(Ledger& ledger)
{
    if (std::exchange(ledger.life, Records::lifeNumber()) != ledger.life)
        ledger.expected = ledger.expected + ledger.changeByRevival;
    const Worth found = worthOfSave();
    require(found == ledger.expected || found == ledger.expected + ledger.underWay,
            "the save is out by " + (found - ledger.expected).text());
    ledger.expected = found;
    ledger.underWay = {};
}

// Buys by touch, and enters what he pays for in the ledger.
class Shopper {
public:
    Shopper(Trial& trial, Ledger& ledger) : trial_(trial), ledger_(ledger) {}

    void runErrand()
    {
        struct Errand {
            int weight;
            void (Shopper::*run)();
        };
        // The weights add up to 35. A roll of 12 passes buyArtifact (8) and buyPet (3) and stops
        // at buyAutoQuest with 1 left.
        constexpr Errand kErrands[] = {
            {8, &Shopper::buyArtifact},   {3, &Shopper::buyPet},       {2, &Shopper::buyAutoQuest},
            {3, &Shopper::buyBoost},      {2, &Shopper::buyCostume},   {8, &Shopper::buyGems},
            {2, &Shopper::completeOffer}, {2, &Shopper::redeemCoupon}, {4, &Shopper::watchBattle},
            {1, &Shopper::revive},
        };
        reachBareScene(trial_);
        (this->*trial_.dice.pickByWeight(kErrands).run)();
    }

private:
    static HelloWorld& scene() { return *HelloWorld::getInstance(); }

    // Where the row's button is, once its list has been dragged to show it.
    Vec2 scrollTo(std::string_view tab, const ModelCell::Cell& row)
    {
        constexpr Vec2 kGrip{300, 500};
        constexpr float kRoom = 200;
        trial_.tap(tab);
        // A drag covers at most 400. A button at y -700 is 1200 short of the grip, so three drags
        // bring it there if the list follows the finger. After ten the point is returned even if
        // the row is still out of view.
        for (int drags = 0; drags < 10 && !row.isInView(row.upgradeButton->pressPoint()); ++drags) {
            const float distance = kGrip.y - row.upgradeButton->pressPoint().y;
            trial_.game.drag(kGrip, kGrip + Vec2{0, std::clamp(distance, -2 * kRoom, 2 * kRoom)});
        }
        return row.upgradeButton->pressPoint();
    }

    void tapRow(std::string_view tab, const ModelCell::Cell& row)
    {
        trial_.tap({row.titleLabel->text(), "", true, scrollTo(tab, row)});
    }

    // Gems that turn into goods need no entry, so only the count changes, and only if there was a
    // Yes to tap.
    void confirm() { ledger_.purchases += trial_.tapIfInReach("popup_btn_yes.png") ? 1 : 0; }

    // The stand-in's sheet takes the payment, which counts once the game has had its result.
    void pay(Worth worth, double secondsToResult)
    {
        const auto sheet = buttonInReach("STANDIN_OK");
        if (!sheet)
            return;
        // Entered before the tap, since the kill can come at any moment from here on. Below,
        // `expected` is raised before `underWay` is cleared: a kill between the two still finds
        // the sum expected, while the other order would leave a payment that no entry explains.
        ledger_.underWay = worth;
        trial_.tap(*sheet);
        trial_.game.wait(secondsToResult);
        ledger_.expected = ledger_.expected + worth;
        ledger_.underWay = {};
        ++ledger_.purchases;
        trial_.wait(0.3);
    }

    void buyArtifact()
    {
        const auto& row = *trial_.dice.pick(scene().artifactCells);
        const int level = row.level;
        const Vec2 button = scrollTo("ARTIFACT", row);
        trial_.note("hold the button of artifact " + std::to_string(row.cellType));
        trial_.game.hold(button, trial_.dice.oneIn(3) ? 3 : 0.1);
        ledger_.purchases += row.level - level;
        confirm();
    }

    void buyPet()
    {
        tapRow("PET", *scene().petCells[trial_.dice.between(PET_CHICK, PET_PRINCESS) - 1]);
        confirm();
    }

    void buyAutoQuest()
    {
        trial_.tap("QUEST");
        if (scene().autoQuestCell->gemButton->isEnabled())
            trial_.tap({"auto quest", "", true, scene().autoQuestCell->gemButton->pressPoint()});
        confirm();
    }

    void buyBoost()
    {
        const int boost = trial_.dice.between(SHOP_COIN_BOOST, SHOP_ATTACK_BOOST);
        tapRow("SHOP", *scene().shopCells[boost - 1]);
        confirm();
    }

    // The first bodies and the jewels change no price and no drop.
    void buyCostume()
    {
        trial_.tap("COSTUME_JOIN");
        trial_.wait(1.5);
        while (trial_.tapIfInReach("cutscene_next.png")) {
        }
        trial_.tap(trial_.dice.oneIn(2) ? "BODY" : "JEWEL");
        trial_.tapIfInReach("btn_gift_bg.png");
        confirm();
    }

    void buyGems()
    {
        const auto row = trial_.dice.pick(scene().cashCells);
        tapRow("CASH", *row);
        trial_.tapIfInReach(Model::ShopInfo::product(row->cellType).id); // a package's own popup
        pay(worthOfProduct(row->cellType), 0);
    }

    void completeOffer()
    {
        tapRow("SHOP", *scene().rowOf(SHOP_OFFER_WALL));
        trial_.wait(0.1);
        // The single value is the gems; the keys stay at 0.
        pay({desktop::DesktopOfferWall::kOfferReward}, 0.1);
    }

    void redeemCoupon()
    {
        trial_.tap("MENU");
        trial_.tap("COUPON");
        trial_.type(trial_.dice.oneIn(2) ? "ROKUZANE" : "OPENSESAME");
        trial_.tap("popup_btn_ok.png");
        trial_.wait(0.3);
    }

    void watchBattle() { trial_.wait(trial_.dice.upTo(6)); }

    void revive()
    {
        trial_.tap("PRESTIGE");
        const auto special = buttonInReach("popup_prestige_special.png");
        if (!special || userInfo().getGem() < kSpecialRevivalGems)
            return;
        // No frame runs between this entry and the press that stops the battle.
        const Worth trade{-kSpecialRevivalGems,
                          2 * GameData::GetPrestigeKey(userInfo().getFloor())};
        // With 30 keys for the floor the trade is -500 gems and 60 keys. If this life was worth
        // 200 gems and 10 keys, the change is -700 gems and 50 keys.
        ledger_.changeByRevival = trade - worthOfThisLife();
        trial_.note("revive");
        trial_.game.tapWithinFrame(special->centre);
        ++ledger_.purchases;
        trial_.wait(1);
    }

    Trial& trial_;
    Ledger& ledger_;
};

void openBooks(Ledger& ledger)
{
    playtest::prepareSave(playtest::Save::Middle);
    startBoosts();
    ledger.expected = worthOfSave();
    ledger.life = Records::lifeNumber();
}

// Nothing is noted before the audit is over, so no kill comes in the middle of it.
void auditAndStart(Trial& trial, Ledger& ledger, int launch)
{
    // Both counts are taken before the audit, which clears `underWay`, and before the game runs
    // and can change what is owed.
    ledger.killsInPayment += ledger.underWay != Worth{} ? 1 : 0;
    ledger.killsWithRewardOwed += rewardsOwed() != Worth{} ? 1 : 0;
    audit(ledger);
    // Each launch gets the same seed from its setup, so its number sets the dice apart: after a
    // roll of 5000, launches 1 and 2 go on from 5001 and 5002.
    trial.dice = Dice(trial.dice.between(0, 1'000'000) + launch);
    trial.game.away(launch * kSecondsBetweenLaunches);
    trial.start();
}

void closeBooks(Trial& trial, Ledger& ledger)
{
    findWayOn(trial);
    require(rewardsOwed() == Worth{}, "a reward that is owed is never offered");
    audit(ledger);
}

} // namespace

bool runKills(const Setup& setup, int kills)
{
    const Shared<Ledger> ledger;
    if (!Child(setup, [&](Trial&) { openBooks(*ledger); }).finish())
        return false;

    Dice dice(setup.seed);
    for (int launch = 0; launch < kills; ++launch) {
        Child game(setup, [&](Trial& trial) {
            auditAndStart(trial, *ledger, launch);
            // The loop has no end of its own: the child leaves by the kill or by a failure.
            for (Shopper shopper(trial, *ledger);;)
                shopper.runErrand();
        });
        const std::chrono::microseconds delay(dice.between(0, kMostMicrosecondsBeforeKill));
        // At least one note is awaited, so the audit is over before the kill.
        if (!game.killAfter(dice.between(1, kMostNotesBeforeKill), delay))
            return false;
    }

    const auto lastSitting = [&](Trial& trial) {
        // Launches count from 0, so `kills` is the next number. This audit answers for the last
        // kill.
        auditAndStart(trial, *ledger, kills);
        closeBooks(trial, *ledger);
        std::cout << OruUtils::format(
            "%s: %d kills among %d purchases; %d in mid-payment, %d with a reward owed\n",
            setup.title(), kills, ledger->purchases, ledger->killsInPayment,
            ledger->killsWithRewardOwed);
    };
    return Child(setup, lastSitting).finish();
}

} // namespace soak
