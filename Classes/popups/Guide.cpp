// Walks the player through the guided tutorial's steps.
#include "Classes/popups/GuideScreen.h"
#include "Classes/rules/SoundManager.h"
#include "Classes/rules/StoreKeys.h"

using namespace engine;

namespace {
// From here on the rows are lifted lower, and the speech box makes room.
constexpr int kFirstLowSpeechStep = 8;
} // namespace

void HelloWorld::showNewTutorial()
{
    // The old step is taken down first, so its lifted row is back home before the next step looks
    // for a row.
    removeNewTutorial();
    const GuideStep* step = findGuideStep(tutorialStep);
    if (!step) {
        // A number without a step ends the guide, but only these two end marks are stored.
        if (tutorialStep == kGuideBasicsDone || tutorialStep == kGuideAllDone)
            StoreKey::kTutorialStep.set(tutorialStep);
        backState = BACK_NONE;
        return;
    }

    backState = BACK_GUIDE;
    // Stored before the detour changes `tutorialStep`, so the game resumes at this step and asks
    // about the detour again.
    if (step->resumesHere)
        StoreKey::kTutorialStep.set(tutorialStep);
    if (const int other = step->detour ? step->detour() : kNoDetour; other != kNoDetour) {
        tutorialStep = other;
        // Starts over with the other step, which may have a detour itself; detours must not form a
        // circle.
        showNewTutorial();
        return;
    }
    if (step->tab) {
        SoundManager::SoundEffectStart(kClickSound);
        openTab(*step->tab);
    }
    // Comes before the screen is built, because `awaitRow` enables the row's button without
    // checking the price.
    if (step->provide)
        step->provide(*this);
    guide_ = addChild(make<GuideScreen>(*this, *step, tutorialStep >= kFirstLowSpeechStep,
                                        [this] { onNewTutorialClick(); }),
                      {.z = Z_TUTORIAL});
}

void HelloWorld::onNewTutorialClick()
{
    ++tutorialStep;
    showNewTutorial();
}

void HelloWorld::removeNewTutorial()
{
    if (guide_)
        std::exchange(guide_, nullptr)->takeDown();
}
