/*
 * Runs actions and timers on nodes by stepping the engine by hand, so every expected value follows
 * from the seconds given to step. Callbacks made with note add their text to the fixture's events,
 * which takeEvents hands over and empties. Together the tests fix when a task starts, how time
 * left over in a frame is used, and what happens when tasks are stopped, removed or moved during
 * their run.
 */
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"
#include "tests/engine/StageFixture.h"

namespace engine {
namespace {

using namespace act;

class ActionTest : public StageFixture {
protected:
    Handle<Node> node = layer->addChild(make<Node>());
};

// The order is that of the runAction calls, even across nodes. An action started inside a callback
// waits for the following frame.
TEST_F(ActionTest, CallsRunInTheNextFrameInTheOrderStarted)
{
    node->runAction(call([this] {
        events.emplace_back("first");
        node->runAction(call(note("nested")));
    }));
    layer->runAction(call(note("second")));
    node->runAction(call(note("third")));
    EXPECT_EQ(takeEvents(), Events{});
    engine.step(0.01f);
    EXPECT_EQ(takeEvents(), (Events{"first", "second", "third"}));
    engine.step(0.01f);
    EXPECT_EQ(takeEvents(), Events{"nested"});
}

TEST_F(ActionTest, TweensStartFromWhereTheirStepBegins)
{
    node->runAction(sequence(
        {moveTo(1, {100, 0}),
         together({moveBy(2, {0, 40}), fadeTo(1, 55), scaleTo(1, 3), tintTo(1, {55, 255, 155})}),
         call(note("done"))}));
    // The move takes 1 s, which leaves 0.5 s for the group: a quarter of the 2 s move gives y =
    // 10, and half of the fade from 255 to 55 gives 155.
    engine.step(1.5f);
    EXPECT_EQ(node->position(), (Vec2{100, 10}));
    EXPECT_EQ(node->opacity(), 155);
    EXPECT_EQ(node->scale(), (Vec2{2, 2}));
    EXPECT_EQ(node->color(), (Color{155, 255, 205}));
    engine.step(1);
    EXPECT_EQ(events, Events{});
    engine.step(0.5f);
    EXPECT_EQ(node->position(), (Vec2{100, 40}));
    EXPECT_EQ(events, Events{"done"});
}

TEST_F(ActionTest, CurvesAndEasesFollowTheirFormulas)
{
    node->runAction(curveTo(1, {0, 80}, {80, 80}, {80, 0}));
    layer->runAction(easeIn(sequence({moveBy(0.5f, {80, 0}), moveBy(0.5f, {0, 80})}), 3));
    engine.step(0.5f);
    // Halfway along the cubic curve from the origin, x = 3/8 * 80 + 1/8 * 80 = 40 and y = 3/8 * 80
    // + 3/8 * 80 = 60.
    EXPECT_EQ(node->position(), (Vec2{40, 60}));
    // The ease bends the time of the whole sequence: 0.5 cubed is 0.125 s, a quarter of the first
    // 0.5 s move, hence 20.
    EXPECT_EQ(layer->position(), (Vec2{20, 0}));
    engine.step(0.5f);
    EXPECT_EQ(layer->position(), (Vec2{80, 80}));
}

TEST_F(ActionTest, RunsOfOneActionKeepTheirOwnProgressAndAddUp)
{
    const Action move = repeat(moveBy(1, {10, 0}), 2);
    node->runAction(move);
    engine.step(1.5f);
    node->runAction(move);
    layer->runAction(move);
    engine.step(1);
    // The first run ends at 20 and the second, started 1.5 s later, adds 10.
    EXPECT_EQ(node->position().x, 30);
    EXPECT_EQ(layer->position().x, 10);
}

TEST_F(ActionTest, ChainsKeepTheirBeatAtEveryFrameRate)
{
    for (const int rate : {24, 30, 60, 144}) {
        int swings = 0;
        int rounds = 0;
        std::function<void()> swing = [&] {
            // 10 s / 0.07 s gives 142 whole swings. If the rest of a frame were lost at each step,
            // 24 frames a second would stretch every swing to two frames and give only 120.
            node->runAction(sequence({delay(0.07f), call([&] { ++swings; }), call(swing)}));
        };
        swing();
        node->runAction(forever(sequence({delay(0.013f), call([&] { ++rounds; })})));
        for (int frame = 0; frame < 10 * rate; ++frame)
            engine.step(1.0f / static_cast<float>(rate));
        // The running actions refer to this round's local variables, so they must end before those
        // do.
        node->stopAllActions();
        EXPECT_EQ(swings, 142) << rate;
        EXPECT_EQ(rounds, 769) << rate;
    }
}

TEST_F(ActionTest, AnInstantActionRepeatedForeverRunsOnceAFrame)
{
    // An action without length uses up no time, so repeating it until the frame's time is spent
    // would never end.
    node->runAction(forever(call(note("tick"))));
    engine.step(1);
    engine.step(1);
    EXPECT_EQ(events.size(), 2U);
}

TEST_F(ActionTest, ACallbackMayStopItsOwnActionOrRemoveItsNode)
{
    const std::weak_ptr<Node> watched = node;
    const auto child = node->addChild(make<Node>());
    layer->runAction(sequence({call([this] { EXPECT_TRUE(layer->stopAction("key")); }),
                               call(note("after the stop"))}),
                     "key");
    node->runAction(together({removeSelf(), call(note("after the removal"))}));
    child->schedule("timer", 0.1f, note("child"));
    // Started after the removal, so it runs once the node has left the tree. The node must still
    // live until the frame is over, although nothing in the test holds it.
    layer->runAction(call([&] { EXPECT_FALSE(watched.expired()); }));
    // Drops the fixture's own handle, which would otherwise keep the node alive and hide a leak.
    node.reset();
    engine.step(1);
    EXPECT_EQ(events, Events{});
    EXPECT_TRUE(watched.expired());
    EXPECT_FALSE(child->isScheduled("timer"));
    EXPECT_FALSE(layer->stopAction("key"));
}

TEST_F(ActionTest, ABlinkNeverLeavesItsNodeHidden)
{
    node->runAction(blink(1, 2));
    engine.step(0.1f);
    EXPECT_FALSE(node->isVisible());
    engine.step(0.2f);
    EXPECT_TRUE(node->isVisible());
    engine.step(0.3f);
    // At 0.6 s the node is in its second hidden phase. A blink that took this as the state to
    // restore would leave the node hidden for good.
    node->runAction(blink(1, 2));
    engine.runFor(2);
    EXPECT_TRUE(node->isVisible());

    node->runAction(blink(1, 2));
    engine.step(0.1f);
    node->stopAllActions();
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionTest, AnimatesSpritesAndFillsBars)
{
    const Frames frames{make<Texture>(), make<Texture>(), make<Texture>()};
    const auto sprite = layer->addChild(make<Sprite>());
    const auto bar = layer->addChild(make<ProgressBar>("absent.png"));
    sprite->runAction(animate(frames, 1));
    bar->runAction(progressTo(2, 80));
    engine.step(0.5f);
    EXPECT_EQ(bar->percent(), 20);
    // The checks fall at 0.5, 1.5, 2.5 and 3.5 s; the last one finds the final picture still in
    // place.
    for (const std::size_t expected : {0U, 1U, 2U, 2U}) {
        EXPECT_EQ(sprite->texture(), frames[expected]);
        engine.step(1);
    }
}

TEST_F(ActionTest, TimersKeepTheirFirstDelayAndInterval)
{
    node->schedule("timer", 1, note("tick"), 0.5f);
    // A key already in use keeps its first timer; otherwise this one would fire within the next
    // 0.45 s.
    node->schedule("timer", 0.1f, note("second of that key"));
    engine.runFor(0.45);
    EXPECT_EQ(takeEvents(), Events{});
    engine.runFor(0.05);
    EXPECT_EQ(takeEvents(), Events{"tick"});
    // One long frame from 0.5 s to 3.5 s owes the ticks at 1.5, 2.5 and 3.5 s, and gives them all.
    engine.step(3);
    EXPECT_EQ(takeEvents(), Events(3, "tick"));
}

TEST_F(ActionTest, ATimerMayReplaceItself)
{
    // Unscheduling must not destroy the callback while it runs, since it still reads `text`
    // afterwards. Forty characters are too long for the usual small-string buffer, so they lie on
    // the heap.
    node->schedule("timer", 1, [this, text = std::string(40, 'x')] {
        node->unschedule("timer");
        node->schedule("timer", 1, note("new"));
        events.push_back(text.substr(0, 1));
    });
    // The old timer would be due five times but fires once, and the new one does not make up for
    // the rest of this frame.
    engine.step(5);
    engine.step(1);
    EXPECT_EQ(events, (Events{"x", "new"}));
}

TEST_F(ActionTest, TasksWaitOutsideTheSceneAndSurviveAMove)
{
    const auto outside = make<Node>();
    node->runAction(moveBy(4, {40, 0}));
    engine.step(1);
    // The move goes on at 10 a second only while the node is in the scene: it pauses here and
    // resumes once `outside` joins the layer.
    node->reparent(*outside);
    engine.step(1);
    EXPECT_EQ(node->position().x, 10);
    layer->addChild(outside);
    engine.step(1);
    EXPECT_EQ(node->position().x, 20);
}

} // namespace
} // namespace engine
