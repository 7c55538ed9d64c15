/*
 * Turns the stage's tree of nodes into plain lists of labels and buttons. `readScreen` visits the
 * shown nodes, and `note` copies what a player could read or press. The copy does not change with
 * the game, so a caller must read the screen again after each move. Which scene is running is told
 * by the type of the layer inside it.
 */
#include "tools/playtest/Screen.h"

#include "Classes/costume/CostumeScene.h"
#include "Classes/scene/HelloWorld.h"
#include "Classes/scene/MainScene.h"
#include "engine/Label.h"
#include "engine/Stage.h"

#include <algorithm>
#include <iterator>

using namespace engine;

namespace playtest {
namespace {

// Asks the stage: during a fade the layer on screen is no longer its class's live instance.
template <class Layer>
const Layer* runningLayer()
{
    const Scene* scene = stage().runningScene();
    if (!scene)
        return nullptr;
    // Looks only at the scene's direct children; a layer further down is not found.
    for (const auto& child : scene->children()) {
        if (const auto* layer = dynamic_cast<const Layer*>(child.get()))
            return layer;
    }
    return nullptr;
}

std::string fileNameOf(const std::string& path)
{
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole name is kept.
    return path.substr(path.rfind('/') + 1);
}

void note(const Node& node, Screen& screen)
{
    // A node is noted once at most: as a label if it has text, or else as a button. A label
    // without text still gets the second test.
    if (const auto* label = dynamic_cast<const Label*>(&node); label && !label->text().empty()) {
        const Rect bounds = label->worldBounds();
        screen.labels.push_back({label->text(), bounds.centre(), bounds.size});
    } else if (auto button = asShownButton(node)) {
        screen.buttons.push_back(std::move(*button));
    }
}

} // namespace

std::optional<ShownButton> asShownButton(const Node& node)
{
    const auto* button = dynamic_cast<const Pressable*>(&node);
    if (!button)
        return std::nullopt;
    const Vec2 point = button->pressPoint();
    // One point decides: a button that is partly off the screen counts as long as the place to
    // press it is in view. A disabled button counts too, with `enabled` false.
    if (!Rect{{}, stage().visibleSize()}.contains(point) || !node.isInView(point))
        return std::nullopt;
    return ShownButton{node.name(), fileNameOf(button->picture()), button->isEnabled(), point};
}

std::vector<ShownButton> Screen::buttonsNamed(std::string_view name) const
{
    std::vector<ShownButton> found;
    std::ranges::copy_if(buttons, std::back_inserter(found), [name](const ShownButton& button) {
        return button.name == name || button.image == name;
    });
    return found;
}

std::optional<ShownButton> Screen::topmostButton(std::string_view name) const
{
    const std::vector<ShownButton> found = buttonsNamed(name);
    if (found.empty())
        return std::nullopt;
    // The search keeps the draw order, so the last match lies on top. It may be disabled, which
    // the caller has to check.
    return found.back();
}

Screen readScreen()
{
    Screen screen;
    screen.scene = runningSceneName();
    // Outside the game scene `backState` stays 0, so look at `scene` before relying on it.
    if (const auto* game = runningLayer<HelloWorld>())
        screen.backState = static_cast<int>(game->backState);
    screen.nodes = Stage::nodeCount();
    stage().visitShown([&screen](const Node& node) { note(node, screen); });
    return screen;
}

std::string_view runningSceneName()
{
    if (runningLayer<HelloWorld>())
        return "game";
    if (runningLayer<CostumeScene>())
        return "costume";
    if (runningLayer<MainScene>())
        return "title";
    return {};
}

} // namespace playtest
