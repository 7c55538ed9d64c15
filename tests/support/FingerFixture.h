// An empty running scene, and a finger for the buttons that a test puts on it.
#pragma once

#include "tests/engine/StageFixture.h"

class FingerFixture : public engine::StageFixture {
protected:
    void frame() { engine.step(1.0f / 60); }

    static void press(engine::Vec2 point) { engine::stage().touchDown({point}); }
    static void slide(engine::Vec2 point) { engine::stage().touchMove({point}); }
    static void lift(engine::Vec2 point) { engine::stage().touchUp({point}); }

    // Taps the topmost button of that name, and tells whether there was one.
    static bool tapButton(std::string_view name)
    {
        const engine::Pressable* button = nullptr;
        engine::stage().visitShown([&](engine::Node& node) {
            if (node.name() == name)
                button = dynamic_cast<const engine::Pressable*>(&node);
        });
        if (button)
            tap(button->pressPoint());
        return button != nullptr;
    }
};
