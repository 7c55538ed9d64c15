// A window onto taller content, which the player drags up and down; it glides on after the finger
// and bounces at the ends. What is out of view is neither drawn nor touched. Content that is
// shorter than the view hangs from its top.
#pragma once

#include "engine/Node.h"

namespace engine {

class ScrollView : public Node {
public:
    explicit ScrollView(Size viewSize);

    // The parent of everything that scrolls.
    Node& content() const;
    // Sets the content's height and shows its top.
    void setContentHeight(float height);

    // How far the content's top lies above the view's top. Setting it ends a glide and keeps the
    // content within its ends.
    float scrollPosition() const;
    void scrollTo(float distanceFromTop);
    // The same, but a view that bounces may rest beyond the content's end, with room below the
    // content, until the player drags it back.
    void scrollPast(float distanceFromTop);
    void setBounces(bool bounces);

    // Public, so that a button inside may hand its touch on. They bear a touch that is begun twice
    // and one that they never saw begin.
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    void update(float seconds) override;

protected:
    virtual void onScrolled() {}

private:
    float lastPosition() const;
    // How far a position lies beyond the ends: negative above the top, 0 between them.
    float overshoot(float distanceFromTop) const;
    void moveContent(float distanceFromTop);
    void glide(float seconds);
    void springBack(float seconds);

    Handle<Node> content_;
    float scrollPosition_ = 0;
    bool bounces_ = true;
    std::optional<Touch> touch_; // where the finger was last seen
    bool dragging_ = false;
    float draggedThisFrame_ = 0;
    float velocity_ = 0; // points a second
};

} // namespace engine
