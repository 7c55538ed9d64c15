/*
 * Keeps the links, order and running state of a tree of nodes consistent while callbacks change
 * it, and tells the renderer what to look at again. Tree changes go through `takeFromParent` and
 * `insert`, which mark the parents involved, while `enter` and `exit` carry the running root down
 * to the descendants. Setters that alter the picture end in `noteChange`, which marks the path
 * upwards. Actions and timers are started with the stage's scheduler and stopped through the
 * node's own list.
 */
#include "engine/Node.h"

#include "engine/Stage.h"
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {

std::size_t liveNodes = 0;
std::uint64_t nodesMade = 0;

std::uint8_t multiply(std::uint8_t a, std::uint8_t b)
{
    // Adding 127 rounds to the nearest step: 200 times 200 gives 40127 / 255 = 157, where plain
    // division would give 156. A factor of 255 leaves the other as it is.
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

Color multiply(Color a, Color b)
{
    return {multiply(a.red, b.red), multiply(a.green, b.green), multiply(a.blue, b.blue)};
}

template <class Test>
Handle<Node> firstOf(const std::vector<Handle<Node>>& nodes, Test passes)
{
    const auto found = std::find_if(nodes.begin(), nodes.end(), passes);
    return found == nodes.end() ? nullptr : *found;
}

// From the back, since a task that stops takes itself off the list.
template <class Test>
bool stopEach(const std::vector<Task*>& tasks, Test passes)
{
    const std::size_t before = tasks.size();
    for (std::size_t i = before; i-- > 0;) {
        if (passes(*tasks[i]))
            tasks[i]->stop();
    }
    return tasks.size() != before;
}

bool anyIs(const std::vector<Task*>& tasks, Task::Kind kind, std::string_view key)
{
    return std::any_of(tasks.begin(), tasks.end(),
                       [&](const Task* task) { return task->is(kind, key); });
}

} // namespace

std::size_t Stage::nodeCount()
{
    return liveNodes;
}

Node::Node() : Node(Size{}) {}

Node::Node(Size size) : serial_(++nodesMade), size_(size)
{
    ++liveNodes;
}

Node::~Node()
{
    stopEach(tasks_, [](const Task&) { return true; });
    // Other handles may keep a child alive after this, and its `parent_` would then dangle.
    for (const auto& child : children_)
        child->parent_ = nullptr;
    --liveNodes;
}

// The tree.

void Node::adopt(Handle<Node> child, const Placement& placement)
{
    if (!child)
        return;
    Node& node = *child;
    // Within one running scene the roots match, so a move fires neither `onExit` nor `onEnter`.
    // Otherwise the node leaves first, while the hooks can still see its old parent.
    if (node.root_ != root_)
        node.exit();
    node.takeFromParent();
    node.position_ = placement.at.value_or(node.position_);
    node.anchor_ = placement.anchor.value_or(node.anchor_);
    // Has to be set before `insert`, which sorts by it. Position and anchor fall back to the
    // node's own, z to 0.
    node.z_ = placement.z;
    node.noteChange();
    insert(std::move(child));
    if (root_)
        node.enter(*root_);
}

void Node::insert(Handle<Node> child)
{
    child->parent_ = this;
    // The first sibling with a greater z marks the place, so equals keep the order they were added
    // in: a new 0 among 0, 0, 2 goes to index 2.
    const auto place =
        std::upper_bound(children_.begin(), children_.end(), child->z_,
                         [](int z, const Handle<Node>& sibling) { return z < sibling->z_; });
    children_.insert(place, std::move(child));
    // Marks the new parent even if the child is marked already. A child marked while detached
    // would otherwise sit under unmarked ancestors, and its own `noteChange` would stop at itself.
    noteChange();
}

Handle<Node> Node::takeFromParent()
{
    if (!parent_)
        return nullptr;
    // The parent's list may hold the last handle, so this one keeps the node alive through the
    // erase.
    Handle<Node> self = shared_from_this();
    parent_->noteChange();
    std::erase(parent_->children_, self);
    parent_ = nullptr;
    return self;
}

void Node::removeFromParent()
{
    if (parent_) {
        // Order matters: the node is kept alive first, `exit` runs while `onExit` can still reach
        // the parent, and only then is the link cut. If the hook has detached the node itself,
        // `takeFromParent` does nothing.
        stage().keepUntilFrameEnds(shared_from_this());
        exit();
        takeFromParent();
    }
    stopEverything();
}

void Node::removeAllChildren()
{
    for (const auto& child : std::vector(children_))
        child->removeFromParent();
}

void Node::reparent(Node& newParent, const Placement& placement)
{
    // The new parent may be outside the scene, and gone before the frame ends.
    stage().keepUntilFrameEnds(shared_from_this());
    newParent.adopt(shared_from_this(), placement);
}

Node* Node::parent() const
{
    return parent_;
}

const std::vector<Handle<Node>>& Node::children() const
{
    return children_;
}

Handle<Node> Node::childByName(std::string_view name) const
{
    return firstOf(children_, [name](const auto& child) { return child->name_ == name; });
}

Handle<Node> Node::childByTag(int tag) const
{
    return firstOf(children_, [tag](const auto& child) { return child->tag_ == tag; });
}

int Node::z() const
{
    return z_;
}

void Node::setZ(int z)
{
    if (z == z_)
        return;
    z_ = z;
    if (Node* parent = parent_)
        parent->insert(takeFromParent());
}

const std::string& Node::name() const
{
    return name_;
}

void Node::setName(std::string name)
{
    name_ = std::move(name);
}

int Node::tag() const
{
    return tag_;
}

void Node::setTag(int tag)
{
    tag_ = tag;
}

// Place.

Vec2 Node::position() const
{
    return position_;
}

void Node::setPosition(Vec2 position)
{
    if (std::exchange(position_, position) != position)
        noteChange();
}

Vec2 Node::anchor() const
{
    return anchor_;
}

void Node::setAnchor(Vec2 anchor)
{
    if (std::exchange(anchor_, anchor) != anchor)
        noteChange();
}

Size Node::size() const
{
    return size_;
}

void Node::setSize(Size size)
{
    // `draw` may depend on the size, so a new size counts as a new look; a new place or colour
    // reaches the renderer through the view instead.
    if (std::exchange(size_, size) != size)
        noteNewLook();
}

Vec2 Node::scale() const
{
    return scale_;
}

void Node::setScale(Vec2 scale)
{
    if (std::exchange(scale_, scale) != scale)
        noteChange();
}

void Node::setScale(float scale)
{
    setScale({scale, scale});
}

void Node::setRotation(float degreesClockwise)
{
    if (std::exchange(rotation_, degreesClockwise) != degreesClockwise)
        noteChange();
}

Transform Node::toParent() const
{
    Transform result{{scale_.x, 0}, {0, scale_.y}, position_};
    if (rotation_ != 0) {
        const float angle = rotation_ * std::numbers::pi_v<float> / 180;
        // With y upwards, a positive angle turns clockwise: at 90 degrees and scale 1 the x axis
        // becomes {0, -1}, pointing down.
        result.xAxis = Vec2{std::cos(angle), -std::sin(angle)} * scale_.x;
        result.yAxis = Vec2{std::sin(angle), std::cos(angle)} * scale_.y;
    }
    // Shifts the origin so that the anchor's point lands on the position. At {100, 50}, with size
    // 40 by 20, scale 2 and anchor {0.5, 0.5}, that point is {40, 20} from the origin, which
    // therefore goes to {60, 30}.
    if (anchor_ != kBottomLeft)
        result.origin = position_ - result.turn(pointAt(anchor_));
    return result;
}

Transform Node::worldTransform() const
{
    return parent_ ? parent_->worldTransform() * toParent() : toParent();
}

Vec2 Node::toWorld(Vec2 local) const
{
    return worldTransform().apply(local);
}

Vec2 Node::toLocal(Vec2 world) const
{
    return worldTransform().inverse().apply(world);
}

Rect Node::worldBounds() const
{
    return worldTransform().bounds({{}, size()});
}

// Look.

void Node::setVisible(bool visible)
{
    if (std::exchange(visible_, visible) != visible)
        noteChange();
}

bool Node::isShown() const
{
    return isVisible() && (!parent_ || parent_->isShown());
}

Color Node::color() const
{
    return color_;
}

void Node::setColor(Color color)
{
    if (std::exchange(color_, color) != color)
        noteChange();
}

Opacity Node::opacity() const
{
    return opacity_;
}

void Node::setOpacity(Opacity opacity)
{
    if (std::exchange(opacity_, opacity) != opacity)
        noteChange();
}

void Node::setCascading(bool cascading)
{
    if (std::exchange(cascading_, cascading) != cascading)
        noteChange();
}

void Node::clipChildren()
{
    if (!std::exchange(clips_, true))
        noteChange();
}

void Node::draw(Canvas&) const {}

void Node::noteChange()
{
    // An ancestor marked in this epoch already has all of its own ancestors marked.
    for (Node* node = this; node && node->changedAt_ != epoch_; node = node->parent_)
        node->changedAt_ = epoch_;
}

View Node::viewWithin(const View& outer) const
{
    return {outer.toWorld * toParent(), outer.clip, multiply(outer.color, color_),
            multiply(outer.opacity, opacity_)};
}

View Node::viewOfChildren(const View& own) const
{
    // Without cascading the children start again from white and opaque, so the colours of further
    // ancestors stop here too.
    View inner = cascading_ ? own : View{own.toWorld, own.clip, kWhite, kOpaque};
    // The clip is an upright box: a rotated node clips to the box around it, and nested clips can
    // only narrow it.
    if (clips_)
        inner.clip = intersection(own.clip, own.toWorld.bounds({{}, size()}));
    return inner;
}

// Actions and timers.

void Node::runAction(const Action& action, std::string_view key)
{
    stage().scheduler().startAction(*this, action, key);
}

bool Node::stopAction(std::string_view key)
{
    return stopEach(tasks_, [key](const Task& task) { return task.is(Task::Kind::Action, key); });
}

void Node::stopAllActions()
{
    stopEach(tasks_, [](const Task& task) { return task.is(Task::Kind::Action); });
}

void Node::schedule(std::string_view key, float interval, std::function<void()> callback,
                    std::optional<float> firstDelay)
{
    if (!isScheduled(key)) {
        stage().scheduler().startTimer(*this, key, interval, firstDelay.value_or(interval),
                                       std::move(callback));
    }
}

void Node::unschedule(std::string_view key)
{
    stopEach(tasks_, [key](const Task& task) { return task.is(Task::Kind::Timer, key); });
}

bool Node::isScheduled(std::string_view key) const
{
    return anyIs(tasks_, Task::Kind::Timer, key);
}

void Node::scheduleUpdate()
{
    if (!anyIs(tasks_, Task::Kind::Update, {}))
        stage().scheduler().startUpdates(*this);
}

void Node::unscheduleUpdate()
{
    stopEach(tasks_, [](const Task& task) { return task.is(Task::Kind::Update); });
}

void Node::update(float) {}

void Node::stopEverything()
{
    stopEach(tasks_, [](const Task&) { return true; });
    for (const auto& child : children_)
        child->stopEverything();
}

// Joining and leaving the running scene. Both go over a copy of the children, which the hooks are
// free to change.

bool Node::isRunning() const
{
    return root_ != nullptr;
}

void Node::enter(const Node& root)
{
    if (root_)
        return;
    // Set before the hook, so that a child added in `onEnter` enters at once through `adopt`; for
    // that child the loop below then has no effect.
    root_ = &root;
    onEnter();
    for (const auto& child : std::vector(children_)) {
        // An earlier hook may have taken this node out of the scene or moved the child elsewhere.
        if (root_ && child->parent_ == this)
            child->enter(root);
    }
}

void Node::exit()
{
    if (!root_)
        return;
    // Cleared first, so that a child added in `onExit` does not enter. Tasks are only paused by
    // this; `stopEverything` is what ends them.
    root_ = nullptr;
    onExit();
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this)
            child->exit();
    }
}

void Node::onEnter() {}
void Node::onExit() {}

// Input.

void Node::setTouchMode(TouchMode mode)
{
    touchMode_ = mode;
}

bool Node::onTouchBegan(const Touch&)
{
    return false;
}

void Node::onTouchMoved(const Touch&) {}
void Node::onTouchEnded(const Touch&) {}
void Node::onTouchCancelled(const Touch&) {}

bool Node::isInView(Vec2 world) const
{
    // Begins at the parent, as a node's own clip cuts off only its descendants.
    for (const Node* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
        if (ancestor->clips_ && !ancestor->worldBounds().contains(world))
            return false;
    }
    return true;
}

void Node::setListensToKeys(bool listens)
{
    listensToKeys_ = listens;
}

void Node::onKeyRelease(Key) {}

} // namespace engine
