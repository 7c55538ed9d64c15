// The stage runs one scene at a time, hands it the player's input, and keeps an overlay above it
// that outlives every scene.
#pragma once

#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "engine/TouchDispatcher.h"
#include "engine/Transform.h"

#include <cmath>

namespace engine {

class FontCache;

// The root of one screen's tree.
class Scene : public Node {
public:
    explicit Scene(Handle<Node> layer);
};

class Stage {
public:
    Stage();
    ~Stage();

    // The design height always spans the screen; the visible width follows the screen's shape.
    void setDesignSize(Size designSize);
    void setScreenSize(Size screenSize);
    Size screenSize() const;
    Size visibleSize() const;

    // One frame: actions and timers, the change of scene, the release of removed nodes, and then
    // the purge of pictures if one was asked for.
    void step(float seconds);
    // Destroys every node. The engine calls this while its services still live.
    void clear();

    // The old scene stops at once and the new one runs from the next frame; of two replacements in
    // one frame the second wins. With a fade, the old scene stands still while it goes to black and
    // the new one starts halfway. There is no input during a fade.
    void replaceScene(Handle<Scene> scene, float fadeSeconds = 0);
    Scene* runningScene() const;
    bool isFading() const;
    Node& overlay() const;

    // Input, in world coordinates.
    void touchDown(const Touch& touch);
    void touchMove(const Touch& touch);
    void touchUp(const Touch& touch);
    void cancelTouches();
    void releaseKey(Key key);

    // Visits the shown nodes that are in view, of the scene and then of the overlay, in draw order.
    void visitShown(const std::function<void(Node&)>& visit) const;
    // How many nodes are alive, in a tree or not.
    static std::size_t nodeCount();

    // One thing that paints, as it stands this frame: a node, or the darkness of a fade, which has
    // no node. The serial tells nodes apart across frames, and the look changes whenever what the
    // node paints does, apart from its view.
    struct Painter {
        const Node* node;
        std::uint64_t serial;
        std::uint32_t look;
        View view;
    };
    // A node with children, as a walk of the painters comes to it: `changedAt` is the latest
    // epoch in which it or a descendant changed, and `outer` the view that its parent hands it.
    struct Branch {
        std::uint64_t serial;
        std::uint64_t changedAt;
        const View& outer;
    };

    // For the rest of the engine.
    void draw(Canvas& canvas) const;
    // Everything that paints, in the order of painting: `visit(const Painter&)`.
    template <class Visit>
    void visitPainters(Visit&& visit) const;
    // The same, but a node with children is entered only if `enters(const Branch&)` says so, and
    // then `leaves()` follows the last painter under it. Whoever keeps a node out has its painters
    // from an earlier walk.
    template <class Visit, class Enter, class Leave>
    void visitPainters(Visit&& visit, Enter&& enters, Leave&& leaves) const;
    // Ends the epoch of changes and tells which it was: each change from now on is of a later one.
    static std::uint64_t closeEpoch();
    static void paint(const Painter& painter, Canvas& canvas);
    // For one that stays as it was drawn.
    static void keep(const Painter& painter);
    void keepUntilFrameEnds(Handle<Node> node);
    Scheduler& scheduler() { return scheduler_; }
    FontCache& fonts() { return *fonts_; }

private:
    void advanceSceneChange(float seconds);
    void swapScenes();
    void dismiss(Handle<Node> root);
    void releaseRemovedNodes();
    View screenView() const;
    // The shown nodes under `root` that pass the test, in draw order.
    std::vector<Handle<Node>>
    collect(Node* root, const std::function<bool(const Node&, const View&)>& passes) const;

    Size screenSize_{750, 1334};
    std::optional<Size> designSize_;
    std::unique_ptr<FontCache> fonts_;
    Scheduler scheduler_;
    TouchDispatcher touches_;
    Handle<Scene> scene_;
    Handle<Scene> nextScene_;
    Handle<Node> overlay_;
    std::vector<Handle<Node>> removed_;
    float darkness_ = 0;  // from 0 to 1
    float fadeSpeed_ = 0; // darkness a second; 0 outside a fade
};

Stage& stage();

template <class Visit>
void Stage::visitPainters(Visit&& visit) const
{
    const auto entersAll = [](const Branch&) { return true; };
    visitPainters(visit, entersAll, [] {});
}

template <class Visit, class Enter, class Leave>
void Stage::visitPainters(Visit&& visit, Enter&& enters, Leave&& leaves) const
{
    const auto visitNode = [&visit](Node& node, const View& view) {
        if (view.opacity != 0)
            visit(Painter{&node, node.serial_, node.look_, view});
    };
    const auto entersNode = [&enters](const Node& node, const View& outer) {
        return enters(Branch{node.serial_, node.changedAt_, outer});
    };
    const View screen = screenView();
    if (scene_)
        scene_->walk(screen, visitNode, entersNode, leaves);
    if (darkness_ > 0) {
        const auto opacity = static_cast<Opacity>(std::lround(darkness_ * kOpaque));
        visit(Painter{nullptr, 0, 0, {screen.toWorld, screen.clip, kBlack, opacity}});
    }
    overlay_->walk(screen, visitNode, entersNode, leaves);
}

} // namespace engine
