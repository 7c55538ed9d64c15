#include "tools/soak/Monkey.h"

#include "Classes/OruUtils.h"
#include "Classes/popups/GuideSteps.h"
#include "Classes/rules/Lists.h"
#include "Classes/scene/PetMilestones.h"
#include "Classes/scene/Player.h"
#include "engine/Stage.h"
#include "tools/playtest/GuideFollower.h"
#include "tools/soak/Soak.h"
#include "tools/soak/WayOn.h"

#include <iostream>

using namespace engine;
using playtest::ShownButton;

namespace soak {
namespace {

constexpr std::string_view kCoupons[] = {"ROKUZANE", "OPENSESAME", "GOLDRUSH", "NOSUCHCODE"};
constexpr double kSecondsAway[] = {0, 1, 30, 1000, 4000, 90'000};
constexpr int kFloorsBeforeMilestones[] = {19, 100, 249, 300, 600, 900, 1000, 1100};
constexpr int kLongestStretch = 150; // of inputs between two searches for the way on

Vec2 anywhere(Dice& dice)
{
    const Size screen = stage().visibleSize();
    return {dice.upTo(screen.width), dice.upTo(screen.height)};
}

// Quitting costs a launch, so he mostly thinks better of it.
ShownButton anyButton(Dice& dice)
{
    auto buttons = buttonsInReach();
    if (!dice.oneIn(20))
        std::erase_if(buttons, [](const ShownButton& button) { return button.name == "QUIT"; });
    return buttons.empty() ? ShownButton{"", "nothing", true, anywhere(dice)} : dice.pick(buttons);
}

Vec2 aim(Session& session, std::string_view action)
{
    const ShownButton button = anyButton(session.dice);
    session.note(OruUtils::format("%s %s (%s %s)", action, describe(button.centre), button.name,
                                  button.image));
    return button.centre;
}

void tapButton(Session& session)
{
    if (playtest::shownGuideStep() != 0 && session.dice.oneIn(2)) {
        session.note("obey the guide");
        playtest::obeyGuide(session.game);
    } else if (stage().isFading()) {
        session.wait(0.3);
    } else if (session.dice.oneIn(4) && buttonInReach("keyboard_box.png")) {
        session.type(session.dice.pick(kCoupons));
        session.tapIfInReach("popup_btn_ok.png");
    } else {
        session.tap(anyButton(session.dice));
    }
}

void tapAnywhere(Session& session)
{
    session.tap({"", "anywhere", true, anywhere(session.dice)});
}

// A slow frame hands the game several taps at once.
void tapWithinFrame(Session& session)
{
    const Vec2 point = aim(session, "tap within the frame");
    for (int taps = session.dice.between(1, 2); taps > 0; --taps) {
        session.game.fingerDown(point);
        session.game.fingerUp(point);
    }
}

void hold(Session& session)
{
    const float seconds = session.dice.upTo(session.dice.oneIn(10) ? 4 : 0.7f);
    session.game.hold(aim(session, OruUtils::format("hold for %.2f at", seconds)), seconds);
}

// Quick, so that a list glides on under the next input.
void drag(Session& session)
{
    const Vec2 to = anywhere(session.dice);
    const Vec2 from =
        session.dice.oneIn(2) ? anywhere(session.dice) : anyButton(session.dice).centre;
    session.note(OruUtils::format("drag %s to %s", describe(from), describe(to)));
    session.game.fingerDown(from);
    for (const float part : {0.3f, 0.7f, 1.0f}) {
        session.game.fingerMove(from + (to - from) * part);
        session.game.frame();
    }
    session.game.fingerUp(to);
}

void back(Session& session)
{
    session.note("back");
    session.game.back();
}

void wait(Session& session)
{
    session.wait(session.dice.upTo(session.dice.oneIn(20) ? 8 : 0.5f));
}

void goAway(Session& session)
{
    const double seconds = session.dice.pick(kSecondsAway);
    session.note(OruUtils::format("away %.0f", seconds));
    session.game.away(seconds);
}

void interruptTouch(Session& session)
{
    constexpr void (*kInterruptions[])(Session&) = {back, goAway, wait};
    const Vec2 point = aim(session, "finger down");
    session.game.fingerDown(point);
    session.dice.pick(kInterruptions)(session);
    session.note("finger up");
    session.game.fingerUp(point);
}

// The scene runs on and he keeps pressing, while the answer to his first tap is held back.
void outrunAnswer(Session& session)
{
    tapWithinFrame(session);
    for (int moves = session.dice.between(1, 4); moves > 0; --moves) {
        session.note("a frame without answers");
        stage().step(static_cast<float>(session.game.engine().frameInterval()));
        if (session.dice.oneIn(2)) {
            tapWithinFrame(session);
        } else {
            session.note("back within the frame");
            stage().releaseKey(Key::Back);
        }
    }
}

// He takes over at the title.
void relaunch(Session& session)
{
    session.note("launch");
    session.game.launch();
}

struct Input {
    int weight;
    void (*make)(Session&);
};
constexpr Input kInputs[] = {
    {1100, tapButton}, {120, tapAnywhere},  {120, tapWithinFrame}, {80, hold},
    {200, drag},       {120, back},         {120, wait},           {60, interruptTouch},
    {40, goAway},      {100, outrunAnswer}, {1, relaunch},
};

// So that offers, comics and new pets burst in on whatever he has open.
void standBeforeMilestone(Dice& dice)
{
    const int floor = std::min(dice.pick(kFloorsBeforeMilestones), userInfo().getFloor());
    StoreKey::kFloor.setInt(floor);
    StoreKey::kFloorStep.setInt(dice.between(1, kStepsPerFloor));
    StoreKey::kPetLevels.setText(
        joinList(kAllPets, [floor](E_PET id) { return milestoneOf(id).floor <= floor ? 1 : 0; }));
    for (const E_COMIC comic : std::span(kAllComics).subspan(1))
        StoreKey::comicSeen(comic).set(false);
    StoreKey::kTutorialStep.set(kGuideBasicsDone);
}

void inspect(Session& session)
{
    require(userInfo().getGem() >= 0 && userInfo().getKey() >= 0, "gems or keys are below zero");
    for (const playtest::ShownLabel& label : session.game.screen().labels)
        require(label.text.find("NONE_TEXT") == std::string::npos, "a text is not translated");
    for (const std::string& path : session.game.takeMissingResources())
        require(false, path + " is missing");
}

void play(Session& session, int inputs)
{
    while (inputs > 0) {
        const int stretch = std::min(inputs, session.dice.between(1, kLongestStretch));
        for (int i = 0; i < stretch; ++i) {
            makeRandomInput(session);
            requireBackStateInSight();
        }
        inputs -= stretch;

        inspect(session);
        if (session.dice.oneIn(4))
            session.draw();
        // The way on leads to the end of the guide, so he is mostly left to find it himself.
        if (inputs == 0 || playtest::shownGuideStep() == 0 || session.dice.oneIn(4))
            findWayOn(session);
    }
}

} // namespace

void makeRandomInput(Session& session)
{
    try {
        session.dice.pickByWeight(kInputs).make(session);
    } catch (const std::runtime_error&) {
        if (!session.game.engine().hasQuit()) // quitting cuts the rest of an input short
            throw;
    }
    if (session.game.engine().hasQuit())
        relaunch(session);
}

bool runMonkey(const Setup& setup, int inputs)
{
    const auto sitting = [&](Session& session) {
        playtest::prepareSave(setup.save());
        if (setup.save() != playtest::Save::New && session.dice.oneIn(2))
            standBeforeMilestone(session.dice);
        session.start();
        play(session, inputs);
        std::cout << OruUtils::format("%s: %d inputs on the %s save\n", setup.title(), inputs,
                                      playtest::nameOf(setup.save()));
    };
    return Child(setup, sitting).finish();
}

} // namespace soak
