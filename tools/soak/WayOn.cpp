#include "tools/soak/WayOn.h"

#include "Classes/scene/HelloWorld.h"
#include "Classes/scene/Monster.h"
#include "Classes/scene/Player.h"
#include "tools/playtest/GuideFollower.h"

namespace soak {
namespace {

// In the order in which a player who wants to get on would choose.
constexpr std::string_view kWaysOut[] = {
    "MESSAGE_OK",       "STANDIN_CANCEL", "cutscene_next.png", "popup_btn_no.png", "btn_x.png",
    "popup_btn_ok.png", "CLOSE",
};
constexpr int kMostMoves = 600; // the whole guide, with its waits
constexpr double kSecondsOfPause = 0.25;

// More than the last blow of a pet whose hero has stopped.
constexpr int kSignsOfLife = 2;
constexpr double kLongestLullSeconds = 10;

bool isBare()
{
    const HelloWorld* scene = HelloWorld::getInstance();
    return scene && playtest::runningSceneName() == "game" &&
           scene->backState == HelloWorld::BACK_NONE && buttonInReach("MENU");
}

void makeMove(Trial& trial)
{
    playtest::Screen reach;
    reach.buttons = buttonsInReach();
    for (const std::string_view name : kWaysOut) {
        if (const auto button = reach.topmostButton(name)) {
            trial.tap(*button);
            return;
        }
    }
    if (const int step = playtest::shownGuideStep()) {
        trial.note("obey step " + std::to_string(step) + " of the guide");
        playtest::obeyGuide(trial.game);
    } else if (reach.buttons.size() == 1) {
        trial.tap(reach.buttons.front());
    } else {
        trial.wait(kSecondsOfPause);
    }
}

// Hit points won't do: a weak hero's blows are lost in their rounding.
std::pair<int, int> stateOfBattle()
{
    const auto& monster = HelloWorld::getInstance()->monster;
    return {userInfo().getFloorCount(), monster ? monster->heroHits : 0};
}

} // namespace

void requireBackStateInSight()
{
    const HelloWorld* scene = HelloWorld::getInstance();
    if (scene && scene->backState != HelloWorld::BACK_NONE) {
        require(!buttonInReach("MENU"),
                "nothing is open in Back state " + std::to_string(scene->backState));
    }
}

void reachBareScene(Trial& trial)
{
    for (int moves = 0; !isBare(); ++moves) {
        if (moves == kMostMoves) {
            const playtest::Screen screen = trial.game.screen();
            require(false, "no way on from the scene \"" + screen.scene + "\" in Back state " +
                               std::to_string(screen.backState));
        }
        makeMove(trial);
    }
}

void findWayOn(Trial& trial)
{
    trial.note("look for the way on");
    trial.game.frame(); // a quit takes effect at the end of its frame
    if (!trial.game.isRunning())
        trial.start();
    reachBareScene(trial);
    for (int signs = 0; signs < kSignsOfLife; ++signs) {
        trial.note("wait for the battle to move");
        trial.game.waitUntil([before = stateOfBattle()] { return stateOfBattle() != before; },
                             kLongestLullSeconds);
    }
    reachBareScene(trial);
}

} // namespace soak
