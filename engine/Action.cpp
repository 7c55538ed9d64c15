/*
 * Builds the actions that change nodes over time. An action is a recipe, a duration and a function
 * that begins a run on a task; the run is then called with the seconds of each frame and returns
 * nothing while it goes on, or the seconds it did not use once it ends. Sequences and repeats pass
 * that rest to their next step, so no time is lost between steps. Many runs refer to what their
 * recipe holds instead of copying it, so a recipe must outlive its runs, while progress is kept in
 * the run, so one action can be begun many times.
 */
#include "engine/Action.h"

#include "engine/ActionRecipe.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {

const Action::Recipe& Action::recipe() const
{
    // An action without a recipe ends at once and gives back all its time, which is why functions
    // below can return {} for nothing to do.
    static const Recipe nothing{
        0, [](Task&) -> ActionRun { return [](double seconds) { return Leftover(seconds); }; }};
    return recipe_ ? *recipe_ : nothing;
}

namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();

Action makeAction(double duration, std::function<ActionRun(Task&)> begin)
{
    return Action(make<Action::Recipe>(Action::Recipe{duration, std::move(begin)}));
}

// `effect` is given the node and what is left of the frame.
template <class Effect>
Action instant(Effect effect)
{
    return makeAction(0, [effect = std::move(effect)](Task& task) -> ActionRun {
        return [&effect, &task](double seconds) {
            effect(task.node(), seconds);
            return Leftover(seconds);
        };
    });
}

// `prepare` is called as the step begins, and returns what to do with the progress, from 0 to 1.
template <class Prepare>
Action tween(double seconds, Prepare prepare)
{
    // A negative time counts as none. A duration of 0 fails the test below at the first call, so
    // it is never divided by.
    const double duration = std::max(0.0, seconds);
    return makeAction(duration, [duration, prepare = std::move(prepare)](Task& task) -> ActionRun {
        return [duration, apply = prepare(task), elapsed = 0.0](double step) mutable -> Leftover {
            elapsed += step;
            // The slack lets a step end in this frame when rounding leaves the sum of the frames a
            // hair short. With a duration of 0.5 and frames of 0.3, the first applies 0.6, and the
            // second applies 1 and leaves 0.1.
            if (elapsed < duration - kTimeSlack) {
                apply(static_cast<float>(elapsed / duration));
                return std::nullopt;
            }
            apply(1.0f);
            return std::max(0.0, elapsed - duration);
        };
    });
}

float mix(float from, float to, float progress)
{
    // Gives `to` itself at the end, as the sum could miss it by a rounding error.
    return progress < 1 ? from + (to - from) * progress : to;
}

Vec2 mix(Vec2 from, Vec2 to, float progress)
{
    return {mix(from.x, to.x, progress), mix(from.y, to.y, progress)};
}

std::uint8_t mix(std::uint8_t from, std::uint8_t to, float progress)
{
    // Goes through float, so that a falling value does not wrap around, and rounds: halfway from 0
    // to 255 is 127.5, which gives 128.
    return static_cast<std::uint8_t>(
        std::lround(mix(static_cast<float>(from), static_cast<float>(to), progress)));
}

Color mix(Color from, Color to, float progress)
{
    return {mix(from.red, to.red, progress), mix(from.green, to.green, progress),
            mix(from.blue, to.blue, progress)};
}

// Takes one property of the node straight to `target`.
template <class Value>
Action tweenTo(float seconds, Value target, Value (Node::*get)() const, void (Node::*set)(Value))
{
    return tween(seconds, [=](Task& task) {
        // The starting value is read as the step begins, not when the action is made, so it takes
        // in what earlier steps did.
        return [=, &node = task.node(), from = (task.node().*get)()](float progress) {
            (node.*set)(mix(from, target, progress));
        };
    });
}

// Runs the steps that `stepAt` gives for 0, 1, 2 and so on, until it gives null.
template <class StepAt>
ActionRun runInTurn(Task& task, StepAt stepAt)
{
    // Keeps its place between frames: `index` is the step at hand and an empty `run` means that it
    // has not begun. With steps of 0.1 and 0.5 seconds, a frame of 0.25 ends the first and gives
    // the second 0.15.
    return [&task, stepAt, index = std::size_t{0},
            run = ActionRun()](double seconds) mutable -> Leftover {
        for (; const Action* step = stepAt(index); ++index) {
            // Asked before each step, as the one before may have changed the answer. The place is
            // kept, so a later call goes on from here.
            if (!task.canRun())
                return std::nullopt;
            if (!run)
                run = step->recipe().begin(task);
            const Leftover leftover = run(seconds);
            if (!leftover)
                return std::nullopt;
            seconds = *leftover;
            run = nullptr;
        }
        return seconds;
    };
}

// What `forever` makes of an action that takes no time.
Action everyFrame(Action action)
{
    return makeAction(kEndless, [action = std::move(action)](Task& task) -> ActionRun {
        return [&action, &task](double) {
            // Begun anew in each frame. Only actions no longer than kTimeSlack come here, so that
            // much time is enough to finish one.
            action.recipe().begin(task)(kTimeSlack);
            return Leftover();
        };
    });
}

} // namespace

namespace act {

Action call(std::function<void()> callback)
{
    if (!callback)
        return {};
    // The callback is not called from within the run but handed to the stage's scheduler, with
    // what is left of the frame.
    return instant([callback = std::move(callback)](Node&, double leftover) {
        stage().scheduler().callLate(callback, leftover);
    });
}

Action show()
{
    return instant([](Node& node, double) { node.setVisible(true); });
}

Action hide()
{
    return instant([](Node& node, double) { node.setVisible(false); });
}

Action removeSelf()
{
    return instant([](Node& node, double) { node.removeFromParent(); });
}

Action delay(float seconds)
{
    return tween(seconds, [](Task&) { return [](float) {}; });
}

Action moveTo(float seconds, Vec2 position)
{
    return tweenTo(seconds, position, &Node::position, &Node::setPosition);
}

// Moves that run together add up. With an offset of 10, half the way puts the node at 5; if
// something else then pushes it to 8, the start shifts by 3 and the move ends at 13.
Action moveBy(float seconds, Vec2 offset)
{
    return tween(seconds, [offset](Task& task) {
        Node& node = task.node();
        return [&node, offset, from = node.position(),
                last = node.position()](float progress) mutable {
            // Whatever else has moved the node in the meantime adds to this move.
            from = from + (node.position() - last);
            last = from + offset * progress;
            node.setPosition(last);
        };
    });
}

// A cubic Bézier curve from where the node stands as the step begins. At t = 1 the other terms are
// 0 and the node is at `end`. Unlike moveBy, it overrides other moves of the node.
Action curveTo(float seconds, Vec2 firstControl, Vec2 secondControl, Vec2 end)
{
    return tween(seconds, [=](Task& task) {
        return [=, &node = task.node(), start = task.node().position()](float t) {
            const float u = 1 - t;
            node.setPosition(start * (u * u * u) + firstControl * (3 * u * u * t) +
                             secondControl * (3 * u * t * t) + end * (t * t * t));
        };
    });
}

Action fadeTo(float seconds, Opacity opacity)
{
    return tweenTo(seconds, opacity, &Node::opacity, &Node::setOpacity);
}

Action fadeIn(float seconds)
{
    return fadeTo(seconds, kOpaque);
}

Action fadeOut(float seconds)
{
    return fadeTo(seconds, 0);
}

Action scaleTo(float seconds, float scale)
{
    return tweenTo<Vec2>(seconds, {scale, scale}, &Node::scale, &Node::setScale);
}

Action tintTo(float seconds, Color color)
{
    return tweenTo(seconds, color, &Node::color, &Node::setColor);
}

Action blink(float seconds, int times)
{
    return tween(seconds, [times](Task& task) {
        return [&task, times](float progress) {
            // Each blink is two halves, out and then back. With 3 times, halves 0, 2 and 4 are
            // out; the end gives half 6, which is even too, so the first test is what brings the
            // node back.
            const auto half = static_cast<int>(progress * 2 * static_cast<float>(times));
            task.blinkOut(half < 2 * times && half % 2 == 0);
        };
    });
}

Action animate(Frames frames, float secondsPerFrame)
{
    // Without frames there is no last index: size() - 1 would wrap around.
    if (frames.empty())
        return {};
    const double duration = static_cast<double>(frames.size()) * secondsPerFrame;
    return tween(duration, [frames = std::move(frames)](Task& task) {
        // `shown` starts at an index that no frame has, so the first frame is always set. A node
        // that is no Sprite just lets the time pass.
        return [&frames, sprite = dynamic_cast<Sprite*>(&task.node()),
                shown = frames.size()](float progress) mutable {
            const auto due = static_cast<std::size_t>(progress * static_cast<float>(frames.size()));
            // Progress 1 gives one past the last frame, so the last one is held.
            const std::size_t index = std::min(due, frames.size() - 1);
            if (sprite && std::exchange(shown, index) != index)
                sprite->setTexture(frames[index]);
        };
    });
}

Action progressTo(float seconds, float percent)
{
    return tween(seconds, [percent](Task& task) {
        auto* bar = dynamic_cast<ProgressBar*>(&task.node());
        return [bar, percent, from = bar ? bar->percent() : 0](float progress) {
            if (bar)
                bar->setPercent(mix(from, percent, progress));
        };
    });
}

Action sequence(std::vector<Action> steps)
{
    double duration = 0;
    // One endless step makes the sum infinite, which forever() and easeIn() then see.
    for (const Action& step : steps)
        duration += step.recipe().duration;
    return makeAction(duration, [steps = std::move(steps)](Task& task) {
        return runInTurn(task, [&steps](std::size_t index) {
            return index < steps.size() ? &steps[index] : nullptr;
        });
    });
}

Action together(std::vector<Action> actions)
{
    double duration = 0;
    for (const Action& action : actions)
        duration = std::max(duration, action.recipe().duration);
    return makeAction(duration, [actions = std::move(actions)](Task& task) -> ActionRun {
        std::vector<ActionRun> runs;
        runs.reserve(actions.size());
        for (const Action& action : actions)
            runs.push_back(action.recipe().begin(task));
        return [&task, runs = std::move(runs)](double seconds) mutable -> Leftover {
            double unused = seconds;
            for (ActionRun& run : runs) {
                const Leftover leftover = task.canRun() ? run(seconds) : std::nullopt;
                if (leftover) {
                    unused = std::min(unused, *leftover);
                    run = nullptr;
                }
            }
            // Runs that ended are only emptied above and removed here, since removing them inside
            // the loop would upset it.
            std::erase(runs, nullptr);
            return runs.empty() ? Leftover(unused) : std::nullopt;
        };
    });
}

Action repeat(Action action, unsigned times)
{
    if (times == 0)
        return {};
    const double duration = action.recipe().duration * times;
    // Each round begins the action anew, so a moveBy goes on from where the last round left the
    // node.
    return makeAction(duration, [action = std::move(action), times](Task& task) {
        return runInTurn(task, [&action, times](std::size_t round) {
            return round < times ? &action : nullptr;
        });
    });
}

Action forever(Action action)
{
    // An action that uses no time would keep the loop of runInTurn going within one frame without
    // end.
    if (action.recipe().duration <= kTimeSlack)
        return everyFrame(std::move(action));
    return makeAction(kEndless, [action = std::move(action)](Task& task) {
        return runInTurn(task, [&action](std::size_t) { return &action; });
    });
}

Action easeIn(Action action, float rate)
{
    const double duration = action.recipe().duration;
    // Without a finite length above 0 there is no progress to bend.
    if (duration == 0 || duration == kEndless)
        return action;
    return tween(duration, [action = std::move(action), duration, rate](Task& task) {
        return [run = action.recipe().begin(task), duration, rate,
                given = 0.0](float progress) mutable {
            // The inner run is given the difference between bent times. With a duration of 1 and a
            // rate of 2, progress 0.5 has given it 0.25 seconds in all, and progress 1 gives the
            // remaining 0.75.
            const double due = duration * std::pow(progress, rate);
            // The slack may end the inner run before the last call, and a run that has ended must
            // not be called again.
            if (run && run(due - given))
                run = nullptr;
            given = due;
        };
    });
}

} // namespace act
} // namespace engine
