// An action is a recipe for changing a node over time. It is a cheap value that never changes:
// copy it, nest it and run it on any number of nodes, each run keeping its own progress.
//
// No time is lost at a joint. What is left of a frame when one step ends goes to the next step of
// a sequence or repeat, and to any action that a `call` starts, so a chain of swings keeps its beat
// at every frame rate.
#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Handle.h"

#include <functional>
#include <vector>

namespace engine {

class Texture;

class Action {
public:
    // Does nothing and takes no time.
    Action() = default;

    // For the engine; the game makes its actions with the functions below.
    struct Recipe;
    explicit Action(Handle<const Recipe> recipe) : recipe_(std::move(recipe)) {}
    const Recipe& recipe() const;

private:
    Handle<const Recipe> recipe_;
};

// The pictures of a frame animation, in order.
using Frames = std::vector<Handle<Texture>>;

namespace act {

// Instant.
Action call(std::function<void()> callback);
Action show();
Action hide();
Action removeSelf();

// Over time. Each starts from the state that the node has when the step begins.
Action delay(float seconds);
Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
Action curveTo(float seconds, Vec2 firstControl, Vec2 secondControl, Vec2 end); // a cubic Bezier
Action fadeTo(float seconds, Opacity opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action scaleTo(float seconds, float scale);
Action tintTo(float seconds, Color color);
Action blink(float seconds, int times); // ends with the node as visible as it was

// For sprites: shows each frame once and stays on the last.
Action animate(Frames frames, float secondsPerFrame);
// For progress bars.
Action progressTo(float seconds, float percent);

// Combinations.
Action sequence(std::vector<Action> steps);
Action together(std::vector<Action> actions);
Action repeat(Action action, unsigned times);
Action forever(Action action);
// Takes as long as `action`, whose progress is the elapsed fraction to the power of `rate`.
Action easeIn(Action action, float rate);

} // namespace act
} // namespace engine
