/*
 * Every movement ends in moveContent, which turns a distance from the top into the content's
 * position and reports it through onScrolled. While a finger drags, onTouchMoved moves the content
 * at once and adds the distance to draggedThisFrame_, from which update derives velocity_ once a
 * frame. After the finger lifts, update glides while velocity_ is above the resting speed, then
 * springs back from beyond an end, and at last unschedules itself.
 */
#include "engine/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// The seconds in which each of these falls to about a third.
constexpr float kGlideTime = 0.4f;     // the speed of a glide
constexpr float kBrakeTime = 0.03f;    // that speed beyond an end
constexpr float kSpringTime = 0.09f;   // the distance beyond an end
constexpr float kFingerMemory = 0.04f; // the weight of a move in the finger's speed

constexpr float kRestingSpeed = 20; // points a second
constexpr float kTopSpeed = 8000;
constexpr float kRestingDistance = 0.5f;
// Beyond an end the content follows the finger by this share, and less the further it is out.
constexpr float kStretch = 0.5f;

// Two short frames multiply to the same factor as one long frame, so the motion does not depend on
// the frame rate.
float decay(float seconds, float time)
{
    return std::exp(-seconds / time);
}

} // namespace

ScrollView::ScrollView(Size viewSize) : Node(viewSize), content_(addChild(make<Node>(viewSize)))
{
    clipChildren();
    setTouchMode(TouchMode::Share);
}

Node& ScrollView::content() const
{
    return *content_;
}

void ScrollView::setContentHeight(float height)
{
    // The size comes first, because scrollTo reads it to place the content.
    content_->setSize({width(), height});
    scrollTo(0);
}

float ScrollView::scrollPosition() const
{
    return scrollPosition_;
}

void ScrollView::scrollTo(float distanceFromTop)
{
    velocity_ = 0;
    moveContent(std::clamp(distanceFromTop, 0.0f, lastPosition()));
}

void ScrollView::scrollPast(float distanceFromTop)
{
    velocity_ = 0;
    // Only the top is a limit here, but without bounces_ moveContent still stops at the last
    // position.
    moveContent(std::max(distanceFromTop, 0.0f));
}

void ScrollView::setBounces(bool bounces)
{
    bounces_ = bounces;
}

float ScrollView::lastPosition() const
{
    return std::max(0.0f, content_->height() - height());
}

float ScrollView::overshoot(float distanceFromTop) const
{
    return distanceFromTop - std::clamp(distanceFromTop, 0.0f, lastPosition());
}

void ScrollView::moveContent(float distanceFromTop)
{
    scrollPosition_ =
        bounces_ ? distanceFromTop : std::clamp(distanceFromTop, 0.0f, lastPosition());
    // A view 100 high with content 300 high puts it at y -200 for position 0, and at y 0 for the
    // last position, 200.
    content_->setPosition({0, height() - content_->height() + scrollPosition_});
    onScrolled();
}

bool ScrollView::onTouchBegan(const Touch& touch)
{
    // Until the first move a second finger may take over; from then on the first one keeps the
    // drag.
    const bool heldByAnother = dragging_ && touch_ && touch_->finger != touch.finger;
    if (heldByAnother || !isShown() || !worldBounds().contains(touch.location))
        return false;
    // Not yet a drag: a node that swallows this touch may keep its end from us.
    touch_ = touch;
    dragging_ = false;
    velocity_ = draggedThisFrame_ = 0;
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch)
{
    if (!touch_ || touch_->finger != touch.finger)
        return;
    // Both points are converted by the view's present transform, so a view that moves between two
    // touches adds nothing to the distance.
    const float distance = toLocal(touch.location).y - toLocal(touch_->location).y;
    touch_ = touch;
    dragging_ = true;
    draggedThisFrame_ += distance;
    scheduleUpdate();

    const float before = overshoot(scrollPosition_);
    const float target = scrollPosition_ + distance;
    const float after = overshoot(target);
    // Only the part that leads further out is damped. With the last position at 200, a move of 10
    // from 195 has 5 outwards, gives way by half and ends at 202.5.
    const float outwards = std::abs(after) > std::abs(before) ? after - before : 0;
    const float give = kStretch * std::max(0.0f, 1 - 2 * std::abs(before) / height());
    moveContent(target - outwards * (1 - give));
}

void ScrollView::onTouchEnded(const Touch& touch)
{
    if (!touch_ || touch_->finger != touch.finger)
        return;
    touch_.reset();
    dragging_ = false;
}

void ScrollView::onTouchCancelled(const Touch& touch)
{
    // A cancelled touch leaves no glide, though update may still spring the content back.
    if (touch_ && touch_->finger == touch.finger)
        velocity_ = 0;
    // The qualified call passes over a subclass's onTouchEnded, which would otherwise take this
    // for a finished touch.
    ScrollView::onTouchEnded(touch);
}

void ScrollView::update(float seconds)
{
    if (seconds <= 0)
        return;
    if (dragging_) {
        const float speed =
            std::clamp(std::exchange(draggedThisFrame_, 0) / seconds, -kTopSpeed, kTopSpeed);
        // The old speed keeps about two thirds of its weight over a sixtieth of a second. Frames
        // without a move count as speed 0, so a finger that rests before it lifts leaves little
        // glide.
        velocity_ = std::lerp(speed, velocity_, decay(seconds, kFingerMemory));
    } else if (std::abs(velocity_) > kRestingSpeed) {
        glide(seconds);
    } else if (overshoot(scrollPosition_) != 0) {
        springBack(seconds);
    } else {
        unscheduleUpdate();
    }
}

void ScrollView::glide(float seconds)
{
    const float time = overshoot(scrollPosition_) == 0 ? kGlideTime : kBrakeTime;
    const float kept = decay(seconds, time);
    // This is the whole distance covered while the speed decays within the frame: 1000 points a
    // second would glide 400 points in all at kGlideTime.
    const float target = scrollPosition_ + velocity_ * time * (1 - kept);
    velocity_ = bounces_ || overshoot(target) == 0 ? velocity_ * kept : 0;
    moveContent(target);
}

void ScrollView::springBack(float seconds)
{
    const float end = std::clamp(scrollPosition_, 0.0f, lastPosition());
    const float beyond = (scrollPosition_ - end) * decay(seconds, kSpringTime);
    // Landing exactly on the end makes overshoot 0, which lets update stop.
    moveContent(std::abs(beyond) < kRestingDistance ? end : end + beyond);
}

} // namespace engine
