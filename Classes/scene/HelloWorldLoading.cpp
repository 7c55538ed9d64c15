// The overlay that swallows every touch while the store, a video or a server is being waited for.
#include "Classes/rules/Language.h"
#include "Classes/scene/HelloWorld.h"

using namespace engine;

namespace {

// Keeps one overlay per scene, made on the first ShowLoading and afterwards only shown and hidden;
// without a scene both calls do nothing.
constexpr std::string_view kHiding = "hideLoadingNodes";

Handle<Node> makeOverlay(Size screen)
{
    auto overlay = make<TouchShield>(screen, 150);
    Frames frames = loadFrames("Assets/ui/loading", 3);
    // Repeating the middle frame makes the loop run 0, 1, 2, 1, so it swings back instead of
    // jumping.
    frames.push_back(frames[1]);
    overlay->addChild(make<Sprite>(frames[0]), {.at = screen.at(kCentre)})
        ->runAction(act::forever(act::animate(frames, 0.1f)));
    overlay->addChild(textLabel(Language::Trans("잠시만 기다려주세요."), 36),
                      {screen.at({0.5f, 0.45f}), kTop});
    return overlay;
}

} // namespace

void HelloWorld::ShowLoading()
{
    HelloWorld* scene = getInstance();
    if (!scene)
        return;
    auto& overlay = scene->loadingOverlay_;
    if (!overlay)
        overlay = scene->addChild(makeOverlay(scene->visibleSize), {.z = Z_LOADING});
    // A hide still waiting from HideLoading would otherwise close the overlay just shown.
    overlay->stopAction(kHiding);
    overlay->setVisible(true);
}

void HelloWorld::HideLoading()
{
    const HelloWorld* scene = getInstance();
    if (!scene || !scene->loadingOverlay_)
        return;
    // Replaces a hide already waiting, so repeated calls leave one.
    scene->loadingOverlay_->stopAction(kHiding);
    scene->loadingOverlay_->runAction(act::sequence({act::delay(0.1f), act::hide()}), kHiding);
}
