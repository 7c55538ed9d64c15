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
    void setBounces(bool bounces);

    // Public, so that a button inside may hand its touch on. They bear a touch that is begun twice
    // and one that they never saw begin.
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
};

} // namespace engine
