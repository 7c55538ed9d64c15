#include "Classes/OruUtils.h"
#include "Classes/rules/StoreKeys.h"
#include "engine/Stage.h"
#include "tools/playtest/Bot.h"
#include "tools/playtest/FrameCheck.h"
#include "tools/soak/Monkey.h"
#include "tools/soak/Soak.h"
#include "tools/soak/WayOn.h"

#include <iostream>
#include <map>

using namespace engine;

namespace soak {
namespace {

// A note now and then, so that a long course is not taken for a hung one.
constexpr std::uint64_t kFramesBetweenNotes = 600;
constexpr int kSecondsInADay = 86'400;
constexpr std::string_view kCostumeParts[] = {"BODY", "HEAD", "HAND", "FOOT", "CAPE", "JEWEL"};

// A new player climbs by touches alone, and is revived.
void climb(Trial& trial, int floor)
{
    playtest::prepareSave(playtest::Save::New);
    trial.start();
    playtest::Bot bot(trial.game);
    bot.climbTo(floor);
    if (floor >= 100)
        bot.revive();
}

// The last weapon, artifacts to match it and a day's move boost, on the first floor: every
// milestone's comic, offer and pet comes in turn.
void climbPastMilestones(Trial& trial, int floor)
{
    StoreKey::kEquip.setInt(EQUIP_LAST);
    StoreKey::kArtifactLevels.setText("9000,45,9000,0,0,0,10,0,0,0,0");
    StoreKey::kMoveBoost.setInt(kSecondsInADay);
    playtest::skipGuide();
    trial.start();
    playtest::Bot(trial.game).climbTo(floor);
}

// Every part's list, scrolled both ways, a costume bought and worn in each, and back to the game.
void dressUp(Trial& trial, int visits)
{
    playtest::prepareSave(playtest::Save::Late);
    trial.start();
    for (int visit = 0; visit < visits; ++visit) {
        trial.tap("COSTUME_JOIN");
        trial.wait(1);
        for (const std::string_view part : kCostumeParts) {
            trial.tap(part);
            trial.wait(0.3);
            const Vec2 middle = stage().visibleSize().at({0.5f, 0.3f});
            for (const float distance : {300.0f, -500.0f}) {
                trial.note(OruUtils::format("drag by %.0f", distance));
                trial.game.drag(middle, middle + Vec2{0, distance});
                trial.wait(0.5);
            }
            const auto buttons = buttonsInReach();
            std::vector<playtest::ShownButton> rows;
            for (const auto& button : buttons) {
                if (button.image.find("btn_gift") != std::string::npos ||
                    button.image.find("btn_upgrade") != std::string::npos)
                    rows.push_back(button);
            }
            if (!rows.empty()) {
                trial.tap(trial.dice.pick(rows));
                trial.wait(0.3);
                trial.tapIfInReach("popup_btn_yes.png");
                trial.wait(0.5);
                trial.tapIfInReach("popup_btn_ok.png");
                trial.wait(0.3);
            }
        }
        trial.tap("CLOSE");
        trial.wait(2);
    }
}

// Random input over the save of the seed, as the monkey plays it.
void monkeyAround(Trial& trial, int inputs)
{
    playtest::prepareSave(trial.dice.oneIn(2) ? playtest::Save::Middle : playtest::Save::New);
    trial.start();
    for (int input = 0; input < inputs; ++input) {
        makeRandomInput(trial);
        if (input % 100 == 99)
            findWayOn(trial);
    }
}

using Course = void (*)(Trial&, int);
const std::map<std::string, Course, std::less<>> kCourses = {{"climb", climb},
                                                             {"milestones", climbPastMilestones},
                                                             {"costume", dressUp},
                                                             {"monkey", monkeyAround}};

} // namespace

std::vector<std::string> frameCourses()
{
    std::vector<std::string> names;
    names.reserve(kCourses.size());
    for (const auto& [name, course] : kCourses)
        names.push_back(name);
    return names;
}

bool runFrames(const Setup& setup, const std::string& course, int length)
{
    const auto play = [&](Trial& trial) {
        playtest::FrameCheck check;
        check.setShotsDir(setup.shotsDir);
        trial.game.setFrameWatcher([&] {
            check.check(stage());
            if (check.frames() % kFramesBetweenNotes == 0)
                trial.note(OruUtils::format("frame %d", static_cast<int>(check.frames())));
        });
        kCourses.at(course)(trial, length);
        std::cout << OruUtils::format("%s: %s %d, %d frames drawn alike by regions and whole, %.1f "
                                      "%% of their pixels changed\n",
                                      setup.title(), course, length,
                                      static_cast<int>(check.frames()), 100 * check.changedShare());
    };
    return Child(setup, play).finish();
}

} // namespace soak
