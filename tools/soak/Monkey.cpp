/*
 * Plays the game with random inputs and fails the trial when a check does not hold. `runMonkey`
 * prepares a save and starts the game; `play` then makes inputs in stretches, checks the state of
 * back after each input and the gems, keys, texts and resources after each stretch, and at times
 * searches for the way on. Which input comes next, and where it lands, is rolled with the trial's
 * dice. An input that quits the game is followed by a launch.
 */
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
    // QUIT stays in the list in one call of twenty. With no button in reach a random point stands
    // in, so callers always get something to aim at.
    if (!dice.oneIn(20))
        std::erase_if(buttons, [](const ShownButton& button) { return button.name == "QUIT"; });
    return buttons.empty() ? ShownButton{"", "nothing", true, anywhere(dice)} : dice.pick(buttons);
}

Vec2 aim(Trial& trial, std::string_view action)
{
    const ShownButton button = anyButton(trial.dice);
    // Noted before the act, so that the journal has it even if the game crashes on it.
    trial.note(OruUtils::format("%s %s (%s %s)", action, describe(button.centre), button.name,
                                button.image));
    return button.centre;
}

void tapButton(Trial& trial)
{
    if (playtest::shownGuideStep() != 0 && trial.dice.oneIn(2)) {
        trial.note("obey the guide");
        playtest::obeyGuide(trial.game);
    } else if (stage().isFading()) {
        trial.wait(0.3);
    } else if (trial.dice.oneIn(4) && buttonInReach("keyboard_box.png")) {
        trial.type(trial.dice.pick(kCoupons));
        trial.tapIfInReach("popup_btn_ok.png");
    } else {
        trial.tap(anyButton(trial.dice));
    }
}

void tapAnywhere(Trial& trial)
{
    trial.tap({"", "anywhere", true, anywhere(trial.dice)});
}

// A slow frame hands the game several taps at once.
void tapWithinFrame(Trial& trial)
{
    const Vec2 point = aim(trial, "tap within the frame");
    for (int taps = trial.dice.between(1, 2); taps > 0; --taps)
        trial.game.tapWithinFrame(point);
}

void hold(Trial& trial)
{
    // One hold in ten may last up to 4 seconds, the others up to 0.7. Rolled before `aim`, whose
    // note gives the length.
    const float seconds = trial.dice.upTo(trial.dice.oneIn(10) ? 4 : 0.7f);
    trial.game.hold(aim(trial, OruUtils::format("hold for %.2f at", seconds)), seconds);
}

// Quick, so that a list glides on under the next input.
void drag(Trial& trial)
{
    const Vec2 to = anywhere(trial.dice);
    const Vec2 from = trial.dice.oneIn(2) ? anywhere(trial.dice) : anyButton(trial.dice).centre;
    trial.note(OruUtils::format("drag %s to %s", describe(from), describe(to)));
    trial.game.fingerDown(from);
    // From (100, 100) to (300, 500) the finger passes (160, 220) and (240, 380), with a frame
    // after each move. The lift gets no frame of its own here.
    for (const float part : {0.3f, 0.7f, 1.0f}) {
        trial.game.fingerMove(from + (to - from) * part);
        trial.game.frame();
    }
    trial.game.fingerUp(to);
}

void back(Trial& trial)
{
    trial.note("back");
    trial.game.back();
}

void wait(Trial& trial)
{
    trial.wait(trial.dice.upTo(trial.dice.oneIn(20) ? 8 : 0.5f));
}

void goAway(Trial& trial)
{
    const double seconds = trial.dice.pick(kSecondsAway);
    trial.note(OruUtils::format("away %.0f", seconds));
    trial.game.away(seconds);
}

void interruptTouch(Trial& trial)
{
    constexpr void (*kInterruptions[])(Trial&) = {back, goAway, wait};
    // The finger lifts where it went down, whatever the interruption has put there in the
    // meantime.
    const Vec2 point = aim(trial, "finger down");
    trial.game.fingerDown(point);
    trial.dice.pick(kInterruptions)(trial);
    trial.note("finger up");
    trial.game.fingerUp(point);
}

// The scene runs on and he keeps pressing, while the answer to his first tap is held back.
void outrunAnswer(Trial& trial)
{
    tapWithinFrame(trial);
    for (int moves = trial.dice.between(1, 4); moves > 0; --moves) {
        trial.note("a frame without answers");
        // Steps the stage directly instead of asking the game for a frame, which would let the
        // answer in.
        stage().step(static_cast<float>(trial.game.engine().frameInterval()));
        if (trial.dice.oneIn(2)) {
            tapWithinFrame(trial);
        } else {
            trial.note("back within the frame");
            stage().releaseKey(Key::Back);
        }
    }
}

// He takes over at the title.
void relaunch(Trial& trial)
{
    trial.note("launch");
    trial.game.launch();
}

struct Input {
    int weight;
    void (*make)(Trial&);
};
// The weights add up to 2061, so over half of the inputs go to tapButton, and about one in 2061
// launches the game anew.
constexpr Input kInputs[] = {
    {1100, tapButton}, {120, tapAnywhere},  {120, tapWithinFrame}, {80, hold},
    {200, drag},       {120, back},         {120, wait},           {60, interruptTouch},
    {40, goAway},      {100, outrunAnswer}, {1, relaunch},
};

// So that offers, comics and new pets burst in on whatever he has open.
void standBeforeMilestone(Dice& dice)
{
    // Never ahead of the save: at floor 200 a pick of 300 gives 200.
    const int floor = std::min(dice.pick(kFloorsBeforeMilestones), userInfo().getFloor());
    StoreKey::kFloor.setInt(floor);
    StoreKey::kFloorStep.setInt(dice.between(1, kStepsPerFloor));
    // A pet whose milestone is at or below the floor starts at level 1, the others at 0. On floor
    // 249 a milestone at 250 is still to come.
    StoreKey::kPetLevels.setText(
        joinList(kAllPets, [floor](E_PET id) { return milestoneOf(id).floor <= floor ? 1 : 0; }));
    for (const E_COMIC comic : std::span(kAllComics).subspan(1))
        StoreKey::comicSeen(comic).set(false);
    StoreKey::kTutorialStep.set(kGuideBasicsDone);
}

void inspect(Trial& trial)
{
    require(userInfo().getGem() >= 0 && userInfo().getKey() >= 0, "gems or keys are below zero");
    for (const playtest::ShownLabel& label : trial.game.screen().labels)
        require(label.text.find("NONE_TEXT") == std::string::npos, "a text is not translated");
    for (const std::string& path : trial.game.takeMissingResources())
        require(false, path + " is missing");
}

void play(Trial& trial, int inputs)
{
    while (inputs > 0) {
        // With 200 inputs left and a roll of 150, this stretch takes 150 and the next at most 50.
        const int stretch = std::min(inputs, trial.dice.between(1, kLongestStretch));
        for (int i = 0; i < stretch; ++i) {
            makeRandomInput(trial);
            // Checked after every input, so that a failure points at the input that caused it.
            requireBackStateInSight();
        }
        inputs -= stretch;

        inspect(trial);
        if (trial.dice.oneIn(4))
            trial.draw();
        // The way on leads to the end of the guide, so he is mostly left to find it himself.
        if (inputs == 0 || playtest::shownGuideStep() == 0 || trial.dice.oneIn(4))
            findWayOn(trial);
    }
}

} // namespace

void makeRandomInput(Trial& trial)
{
    // A runtime error is taken for the end of the input only if the game has quit; otherwise it is
    // passed on and fails the trial. The check below also catches a quit that threw nothing, so
    // the caller gets a launched game back.
    try {
        trial.dice.pickByWeight(kInputs).make(trial);
    } catch (const std::runtime_error&) {
        if (!trial.game.engine().hasQuit()) // quitting cuts the rest of an input short
            throw;
    }
    if (trial.game.engine().hasQuit())
        relaunch(trial);
}

bool runMonkey(const Setup& setup, int inputs)
{
    const auto sitting = [&](Trial& trial) {
        playtest::prepareSave(setup.save());
        // The store is changed before the start, so that the game opens on it. A new save is left
        // as it is.
        if (setup.save() != playtest::Save::New && trial.dice.oneIn(2))
            standBeforeMilestone(trial.dice);
        trial.start();
        play(trial, inputs);
        std::cout << OruUtils::format("%s: %d inputs on the %s save\n", setup.title(), inputs,
                                      playtest::nameOf(setup.save()));
    };
    return Child(setup, sitting).finish();
}

} // namespace soak
