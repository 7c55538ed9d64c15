// A node of the scene graph: a placed box with children, which may draw, take touches and run
// actions and timers.
//
// A parent owns its children. A node that leaves the tree lives until the end of the frame, and a
// callback outlives its own call, so any callback may remove its node, stop actions, unschedule
// itself or replace the scene. Everything here may be used from a constructor.
#pragma once

#include "engine/Action.h"
#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Handle.h"
#include "engine/Input.h"
#include "engine/Transform.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Canvas;
class Task;

// Where a child goes: `addChild(coin, {.at = {10, 20}, .anchor = kLeft, .z = 3})`.
// Whatever is not given stays as the child has it.
struct Placement {
    std::optional<Vec2> at{};
    std::optional<Vec2> anchor{};
    int z = 0;
};

class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    explicit Node(Size size);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree. Children draw by z, then in the order added; a negative z draws behind the parent.
    template <class T>
    Handle<T> addChild(Handle<T> child, const Placement& placement = {})
    {
        adopt(child, placement);
        return child;
    }
    // Also stops the actions and timers of the node and its descendants. Safe without a parent.
    void removeFromParent();
    void removeAllChildren();
    // Moves to another parent with actions, timers and touch handling intact.
    void reparent(Node& newParent, const Placement& placement = {});
    Node* parent() const;
    const std::vector<Handle<Node>>& children() const; // in draw order
    Handle<Node> childByName(std::string_view name) const;
    Handle<Node> childByTag(int tag) const;
    int z() const;
    void setZ(int z); // a change puts the node last among those of that z

    // What the game calls the node.
    const std::string& name() const;
    void setName(std::string name);
    int tag() const; // 0 until set
    void setTag(int tag);

    // Place. The anchor, a fraction of the size, is the point that stands at the position and
    // stays put under scale and rotation. Children count from the bottom left corner.
    Vec2 position() const;
    void setPosition(Vec2 position);
    Vec2 anchor() const; // bottom left, unless a kind of node says otherwise
    void setAnchor(Vec2 anchor);
    virtual Size size() const;
    void setSize(Size size);
    float width() const { return size().width; }
    float height() const { return size().height; }
    Vec2 pointAt(Vec2 fraction) const { return size().at(fraction); }
    Vec2 scale() const;
    void setScale(float scale);
    void setScale(Vec2 scale);
    void setRotation(float degreesClockwise);
    Vec2 toWorld(Vec2 local) const;
    Vec2 toLocal(Vec2 world) const;
    Rect worldBounds() const;

    // Look. Colour and opacity reach the children only where cascading is on.
    bool isVisible() const { return visible_ && !blinkedOut_; }
    void setVisible(bool visible);
    bool isShown() const; // visible, and so is every ancestor
    Color color() const;
    void setColor(Color color);
    Opacity opacity() const;
    void setOpacity(Opacity opacity);
    void setCascading(bool cascading);

    // Actions and timers wait while the node is outside the running scene. They first run in the
    // frame after they were started, and in the order started. Keys are string literals.
    void runAction(const Action& action, std::string_view key = {});
    bool stopAction(std::string_view key); // false when none ran under that key
    void stopAllActions();
    // Calls back every `interval` seconds, first after `firstDelay` or else after one interval.
    // Does nothing while that key is scheduled.
    void schedule(std::string_view key, float interval, std::function<void()> callback,
                  std::optional<float> firstDelay = {});
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;
    // Calls `update` every frame. Does nothing while that is so already.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float seconds);

    // Joining and leaving the running scene.
    bool isRunning() const;
    virtual void onEnter();
    virtual void onExit();

    // Input. Shown nodes are offered a touch in reverse draw order, except where a clipping
    // ancestor cuts the point off. One that accepts it gets the rest of the touch.
    void setTouchMode(TouchMode mode);
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);
    // False where a clipping ancestor, such as a scroll view, cuts the point off.
    bool isInView(Vec2 world) const;
    void setListensToKeys(bool listens);
    virtual void onKeyRelease(Key key);

protected:
    // Paints the node itself, in its own coordinates.
    virtual void draw(Canvas& canvas) const;
    // Called in each frame in which the node stays on the screen without being drawn again, so
    // that what it draws from is kept at hand.
    virtual void keepPixels() const {}
    // Tells the renderer that `draw` paints something else now. A kind of node calls it wherever
    // its own state changes what it paints; where it stands, and its colour, the renderer sees.
    void noteNewLook()
    {
        ++look_;
        noteChange();
    }
    // Cuts the descendants off at this node's edges.
    void clipChildren();

private:
    friend class Stage;
    friend class Task;
    friend class TouchDispatcher;

    void adopt(Handle<Node> child, const Placement& placement);
    void insert(Handle<Node> child);
    Handle<Node> takeFromParent();
    void enter(const Node& root);
    void exit();
    void stopEverything();
    // Outside the running scene, or in one that has been replaced.
    bool isPaused() const { return root_ == nullptr || root_->retired_; }

    // Marks the node and its ancestors as changed in this epoch, for the renderer, which walks
    // again only what changed since it last took the tree. Whatever alters what `walk` visits, or
    // what a painter paints, calls it.
    void noteChange();

    Transform toParent() const;
    Transform worldTransform() const;
    // Visits this node and its descendants, those that are visible, in draw order, each with its
    // view: `visit(Node&, const View&)`.
    template <class Visit>
    void walk(const View& outer, Visit& visit);
    // The same, but a node with children is entered only if `enters(const Node&, const View&
    // outer)` says so, and then `leaves()` follows the last that was visited under it.
    template <class Visit, class Enter, class Leave>
    void walk(const View& outer, Visit& visit, Enter& enters, Leave& leaves);
    // The view of the node within its parent's, and the one that it hands its children.
    View viewWithin(const View& outer) const;
    View viewOfChildren(const View& own) const;

    // Raised each time the renderer takes the tree, so that it can tell what changed since.
    static inline std::uint64_t epoch_ = 1;

    const std::uint64_t serial_;  // never the same for two nodes of one run
    std::uint32_t look_ = 0;      // counts the changes to what `draw` paints
    std::uint64_t changedAt_ = 0; // the latest epoch in which it or a descendant changed
    Node* parent_ = nullptr;
    const Node* root_ = nullptr; // the running scene or the overlay; null outside them
    std::vector<Handle<Node>> children_;
    std::vector<Task*> tasks_; // owned by the scheduler
    std::string name_;
    int tag_ = 0;
    int z_ = 0;
    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    TouchMode touchMode_ = TouchMode::Off;
    Color color_;
    Opacity opacity_ = kOpaque;
    bool visible_ = true;
    bool blinkedOut_ = false; // apart from `visible_`, so that no blink can leave a node hidden
    bool cascading_ = false;
    bool clips_ = false;
    bool listensToKeys_ = false;
    bool retired_ = false; // of a scene that is on its way out
};

template <class Visit>
void Node::walk(const View& outer, Visit& visit)
{
    const auto entersAll = [](const Node&, const View&) { return true; };
    const auto leaves = [] {};
    walk(outer, visit, entersAll, leaves);
}

template <class Visit, class Enter, class Leave>
void Node::walk(const View& outer, Visit& visit, Enter& enters, Leave& leaves)
{
    if (!isVisible())
        return;
    const bool branches = !children_.empty();
    if (branches && !enters(*this, outer))
        return;
    const View own = viewWithin(outer);
    const View inner = viewOfChildren(own);
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child)
        (*child)->walk(inner, visit, enters, leaves);
    visit(*this, own);
    for (; child != children_.end(); ++child)
        (*child)->walk(inner, visit, enters, leaves);
    if (branches)
        leaves();
}

} // namespace engine
