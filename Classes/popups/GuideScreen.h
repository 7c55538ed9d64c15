// One step of the guided tutorial on screen: darkness, Rokuzane with his sentence, and whatever the
// step lifts out of the dark. A lifted row is the real one and goes on working.
#pragma once

#include "Classes/popups/GuideSteps.h"
#include "engine/ColorLayer.h"

#include <functional>
#include <vector>

class GuideScreen : public engine::TouchShield {
public:
    // `onDone` is called when the player has done what the step waits for.
    GuideScreen(HelloWorld& scene, const GuideStep& step, bool speaksLow,
                std::function<void()> onDone);

    // Puts back all that was lifted, and leaves.
    void takeDown();

private:
    void addDarkness();
    void addSpeech(bool low);
    void addNextButton();
    void addPointer(engine::Vec2 fraction);
    void liftRow();
    void awaitRow(float arrowX);
    void markRow();
    engine::Sprite& attachMark(engine::Node& parent, std::string_view picture, engine::Vec2 at);
    void countDeed();

    HelloWorld& scene_;
    const GuideStep& step_;
    const std::function<void()> onDone_;
    int deedsLeft_;

    struct Home {
        engine::Node* parent = nullptr;
        engine::Vec2 position;
    };
    engine::Handle<ModelCell::Cell> tutorialLiftedNode;
    Home home_;
    std::vector<engine::Handle<engine::Node>> marks_; // on the scene, or on the lifted row's parts
};
