// An application that is no game: it writes down what the engine tells it, and what its one layer
// is sent.
#pragma once

#include "engine/Application.h"
#include "engine/Stage.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

// Turns the engine's callbacks into short lines of text in a list that belongs to the caller. On
// launch it makes one layer of the size of the visible stage, lets the optional builder add nodes
// to it, and shows it in a new scene; the layer then adds its touches and keys to the same list.
// Application and layer hold the list by reference, so it must outlive both, and it can gather the
// events of several launches in turn.
class TinyApplication : public engine::Application {
public:
    using Events = std::vector<std::string>;
    using Builder = std::function<void(engine::Node& layer)>;

    explicit TinyApplication(Events& events, Builder build = {})
        : events_(events), build_(std::move(build))
    {}

    engine::SurfaceFormat surfaceFormat() const override { return {}; }
    void onEnterBackground() override { events_.emplace_back("background"); }
    void onEnterForeground() override { events_.emplace_back("foreground"); }
    void onSavingFails(engine::SaveTrouble trouble) override
    {
        events_.push_back("saving fails " + std::to_string(static_cast<int>(trouble)));
    }
    void onSaveWrittenAnew() override { events_.emplace_back("written anew"); }
    void onSaveKeptElsewhere(const std::string& keptIn) override
    {
        events_.push_back("kept in " + keptIn);
    }

    bool onLaunch() override
    {
        events_.emplace_back("launch");
        // Must come before the layer is made, because the layer takes its size from the stage's
        // visible size.
        engine::stage().setDesignSize({750, 1334});
        const auto layer = engine::make<Layer>(events_);
        // An empty std::function would throw if called; without a builder the layer stays bare.
        if (build_)
            build_(*layer);
        engine::stage().replaceScene(engine::make<engine::Scene>(layer));
        return true;
    }

private:
    class Layer : public engine::Node {
    public:
        explicit Layer(Events& events) : Node(engine::stage().visibleSize()), events_(events)
        {
            setTouchMode(engine::TouchMode::Swallow);
            setListensToKeys(true);
        }

        bool onTouchBegan(const engine::Touch& touch) override
        {
            note("down", touch);
            return true;
        }
        void onTouchEnded(const engine::Touch& touch) override { note("up", touch); }
        void onTouchCancelled(const engine::Touch&) override { events_.emplace_back("cancel"); }
        void onKeyRelease(engine::Key key) override
        {
            events_.emplace_back(key == engine::Key::Back ? "back" : "key");
        }

    private:
        // To the nearest ten points, since a window's pixel is coarser than a point.
        void note(const std::string& what, const engine::Touch& touch)
        {
            // lround rounds halves away from zero: 104 becomes 100, and 105 becomes 110. The space
            // in front separates the numbers, as in "down 10 20".
            const auto text = [](float value) {
                return ' ' + std::to_string(std::lround(value / 10) * 10);
            };
            events_.push_back(what + text(touch.location.x) + text(touch.location.y));
        }

        Events& events_;
    };

    Events& events_;
    Builder build_;
};
