// An engine with an empty scene running, for the tests of the scene graph.
#pragma once

#include "engine/Engine.h"
#include "engine/Stage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace engine {

using Events = std::vector<std::string>;

class StageFixture : public testing::Test {
protected:
    explicit StageFixture(const EngineOptions& options = {}) : engine(options)
    {
        // The scene change waits for a step, so one of no length puts the scene in place before a
        // test begins.
        stage().replaceScene(make<Scene>(layer));
        engine.step(0);
    }

    std::function<void()> note(const std::string& event)
    {
        return [this, event] { events.push_back(event); };
    }
    // Empties the list too, so a later check sees only what came after.
    Events takeEvents() { return std::exchange(events, {}); }

    static void tap(Vec2 point)
    {
        stage().touchDown({point});
        stage().touchUp({point});
    }

    // Stands first so that it is destroyed last: probes hold a reference to it and may still write
    // while the engine and the layer go.
    Events events;
    Engine engine;
    Handle<Node> layer = make<Node>();
};

// A box of 100 x 100 that writes down what happens to it.
class Probe : public Node {
public:
    Probe(const std::string& name, Events& events, TouchMode mode = TouchMode::Swallow)
        : Node({100, 100}), events_(events)
    {
        setName(name);
        setTouchMode(mode);
    }

    bool onTouchBegan(const Touch& touch) override
    {
        if (!worldBounds().contains(touch.location))
            return false;
        write("began");
        return true;
    }
    void onTouchMoved(const Touch&) override { write("moved"); }
    void onTouchEnded(const Touch&) override { write("ended"); }
    void onTouchCancelled(const Touch&) override { write("cancelled"); }
    void onKeyRelease(Key) override { write("key"); }

protected:
    // Reads the name at the time of writing, so a probe renamed during a press begins under one
    // name and ends under another, as in "row5 began" and "new5 ended".
    void write(const std::string& event) { events_.push_back(name() + " " + event); }

private:
    Events& events_;
};

} // namespace engine
