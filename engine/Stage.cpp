/*
 * Drives the running scene, its waiting replacement and the overlay, one frame for each step.
 * replaceScene only parks the new scene in nextScene_; a later advanceSceneChange swaps it in, at
 * once or when a fade is black. Dismissed trees leave play immediately but stay in removed_ until
 * the step has cancelled unreachable touches. Painting and the search for listeners both walk the
 * trees from screenView, the scene before the overlay.
 */
#include "engine/Stage.h"

#include "engine/Canvas.h"
#include "engine/Font.h"
#include "engine/Texture.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Summed frame steps may stop a hair short of 0 or 1, and without this slack a fade would last a
// frame longer.
constexpr float kDarknessSlack = 1e-4f;

// A node without area could never share any with the clip, so its centre decides instead.
bool isInClip(const Node& node, const View& view)
{
    const Rect bounds = view.toWorld.bounds({{}, node.size()});
    const bool hasArea = bounds.size.width > 0 && bounds.size.height > 0;
    const Size seen = intersection(bounds, view.clip).size;
    return hasArea ? seen.width > 0 && seen.height > 0 : view.clip.contains(bounds.centre());
}

} // namespace

// The size is read once, here; a later setScreenSize does not resize the scene.
Scene::Scene(Handle<Node> layer) : Node(stage().visibleSize())
{
    addChild(std::move(layer));
}

// The overlay is the root of its own tree, so it enters itself, as a scene does in swapScenes.
Stage::Stage() : fonts_(std::make_unique<FontCache>()), overlay_(make<Node>())
{
    overlay_->enter(*overlay_);
}

// Defined here because unique_ptr needs the complete FontCache to destroy it.
Stage::~Stage() = default;

void Stage::setDesignSize(Size designSize)
{
    designSize_ = designSize;
}

void Stage::setScreenSize(Size screenSize)
{
    screenSize_ = screenSize;
}

Size Stage::screenSize() const
{
    return screenSize_;
}

Size Stage::visibleSize() const
{
    if (!designSize_)
        return screenSize_;
    // A screen of 750 by 1334 with a design height of 667 shows a width of 375.
    return {screenSize_.width * designSize_->height / screenSize_.height, designSize_->height};
}

// The frame.

void Stage::step(float seconds)
{
    scheduler_.step(seconds);
    advanceSceneChange(seconds);
    // Before the release, while everything that a removed node points to is still there.
    touches_.cancelUnreachable();
    releaseRemovedNodes();
    textures().purgeIfAsked();
}

void Stage::keepUntilFrameEnds(Handle<Node> node)
{
    removed_.push_back(std::move(node));
}

void Stage::releaseRemovedNodes()
{
    // A destructor may remove further nodes.
    do {
        scheduler_.sweep();
        // The list is moved out before it is cleared, so a destructor that removes a node adds to
        // a fresh list, which the next round releases.
        std::exchange(removed_, {}).clear();
    } while (!removed_.empty());
}

void Stage::clear()
{
    touches_.cancelAll();
    // Exits and destructors may set another scene or schedule more work, so this repeats until
    // nothing is left.
    do {
        overlay_->removeAllChildren();
        dismiss(std::exchange(scene_, nullptr));
        dismiss(std::exchange(nextScene_, nullptr));
        scheduler_.clear();
        releaseRemovedNodes();
    } while (scene_ || nextScene_ || !scheduler_.empty());
    darkness_ = fadeSpeed_ = 0;
}

// Scenes.

void Stage::replaceScene(Handle<Scene> scene, float fadeSeconds)
{
    // When the running scene is asked for again, a replacement that already waits stays.
    if (!scene || scene == scene_)
        return;
    if (scene != nextScene_)
        dismiss(std::exchange(nextScene_, std::move(scene)));
    if (scene_)
        scene_->retired_ = true;
    // A fade that is under way goes on from the darkness it has reached.
    fadeSpeed_ = fadeSeconds > 0 ? 2 / fadeSeconds : 0;
    if (isFading()) {
        touches_.cancelAll();
    } else {
        darkness_ = 0;
        touches_.cancelUnreachable();
    }
}

void Stage::advanceSceneChange(float seconds)
{
    if (!isFading()) {
        if (nextScene_)
            swapScenes();
    } else if (nextScene_) {
        // The speed covers two trips: a fade of 0.5 seconds runs at 4 a second, a quarter of a
        // second to black and another back.
        darkness_ += fadeSpeed_ * seconds;
        if (darkness_ >= 1 - kDarknessSlack) {
            // What a frame overshoots counts towards the way back: 1.1 becomes 0.9.
            darkness_ = std::clamp(2 - darkness_, 0.0f, 1.0f);
            swapScenes();
        }
    } else {
        darkness_ -= fadeSpeed_ * seconds;
    }
    // A fade also starts at darkness 0, so it is over only once no scene waits.
    if (!nextScene_ && darkness_ <= kDarknessSlack)
        darkness_ = fadeSpeed_ = 0;
}

void Stage::swapScenes()
{
    // The old scene exits before the new one enters, and scene_ still names it meanwhile.
    dismiss(scene_);
    scene_ = std::exchange(nextScene_, nullptr);
    // A scene that was replaced earlier may be brought back, so its mark is cleared.
    scene_->retired_ = false;
    scene_->enter(*scene_);
}

void Stage::dismiss(Handle<Node> root)
{
    if (!root)
        return;
    root->exit();
    root->stopEverything();
    // The tree may be dismissed from a call within one of its own nodes, so it has to outlive that
    // call.
    keepUntilFrameEnds(std::move(root));
}

Scene* Stage::runningScene() const
{
    return scene_.get();
}

bool Stage::isFading() const
{
    return fadeSpeed_ > 0;
}

Node& Stage::overlay() const
{
    return *overlay_;
}

// Input.

void Stage::touchDown(const Touch& touch)
{
    if (isFading())
        return;
    const auto listens = [](const Node& node, const View&) {
        return node.touchMode_ != TouchMode::Off;
    };
    auto listeners = collect(scene_.get(), listens);
    for (auto& node : collect(overlay_.get(), listens))
        listeners.push_back(std::move(node));
    // Collected in draw order, the listeners are turned round so that the topmost comes first.
    std::reverse(listeners.begin(), listeners.end());
    touches_.begin(touch, listeners);
}

void Stage::touchMove(const Touch& touch)
{
    touches_.move(touch);
}

void Stage::touchUp(const Touch& touch)
{
    touches_.end(touch);
}

void Stage::cancelTouches()
{
    touches_.cancelAll();
}

void Stage::releaseKey(Key key)
{
    if (isFading())
        return;
    const auto listens = [](const Node& node, const View&) { return node.listensToKeys_; };
    // The topmost dialog keeps the keys to itself.
    if (const auto dialogs = collect(overlay_.get(), listens); !dialogs.empty()) {
        dialogs.back()->onKeyRelease(key);
        return;
    }
    auto listeners = collect(scene_.get(), listens);
    std::reverse(listeners.begin(), listeners.end());
    for (const auto& listener : listeners) {
        if (!listener->isPaused())
            listener->onKeyRelease(key);
    }
}

// What is shown.

View Stage::screenView() const
{
    return {{}, {{}, visibleSize()}, kWhite, kOpaque};
}

std::vector<Handle<Node>>
Stage::collect(Node* root, const std::function<bool(const Node&, const View&)>& passes) const
{
    // The handles keep the found nodes alive and let a caller change the tree while it goes
    // through them.
    std::vector<Handle<Node>> found;
    if (root) {
        const auto take = [&](Node& node, const View& view) {
            if (passes(node, view))
                found.push_back(node.shared_from_this());
        };
        root->walk(screenView(), take);
    }
    return found;
}

void Stage::visitShown(const std::function<void(Node&)>& visit) const
{
    for (const auto& node : collect(scene_.get(), isInClip))
        visit(*node);
    for (const auto& node : collect(overlay_.get(), isInClip)) {
        // The overlay's root is left out; only what hangs under it is visited.
        if (node != overlay_)
            visit(*node);
    }
}

void Stage::paint(const Painter& painter, Canvas& canvas)
{
    canvas.setView(painter.view);
    // The darkness of a fade has no node: its view already carries the black and the opacity, and
    // the fill covers the clip.
    if (painter.node)
        painter.node->draw(canvas);
    else
        canvas.fill(painter.view.clip);
}

std::uint64_t Stage::closeEpoch()
{
    // The old value is returned, so a change noted after this call bears a higher epoch.
    return Node::epoch_++;
}

void Stage::keep(const Painter& painter)
{
    if (painter.node)
        painter.node->keepPixels();
}

void Stage::draw(Canvas& canvas) const
{
    visitPainters([&canvas](const Painter& painter) { paint(painter, canvas); });
}

} // namespace engine
