/*
 * Shares one touch between the button's own press and the scroll view around it. onTouchBegan
 * starts the press, a move beyond the slop ends it through unselected, and later moves go to the
 * view. onTouchEnded fires the callback just when pressed_ is still set. Tint and scale feedback
 * are switched separately and run on the sprite, not on the button node.
 */
#include "Classes/JxScrollButton.h"

#include <cmath>

using namespace engine;

Handle<JxScrollButton> JxScrollButton::create(ScrollView& view, std::string_view path,
                                              Callback callback)
{
    auto texture = textures().get(path);
    return create(view, texture ? make<Sprite>(std::move(texture)) : nullptr, std::move(callback));
}

Handle<JxScrollButton> JxScrollButton::create(ScrollView& view, Handle<Sprite> sprite,
                                              Callback callback)
{
    // The constructor reads the sprite's size, so a null sprite must stop here.
    return sprite ? make<JxScrollButton>(view, std::move(sprite), std::move(callback)) : nullptr;
}

JxScrollButton::JxScrollButton(ScrollView& view, Handle<Sprite> sprite, Callback callback)
    : Node(sprite->size()), view_(view), sprite_(std::move(sprite)), callback_(std::move(callback))
{
    addChild(sprite_, {.anchor = kCentre});
    setTouchMode(TouchMode::Swallow);
}

void JxScrollButton::setBtnSprite(std::string_view path)
{
    sprite_->setTexture(path);
}

void JxScrollButton::setBtnAnchorPoint(Vec2 anchor)
{
    sprite_->setAnchor(anchor);
}

Handle<Label> JxScrollButton::createLabel(std::string text, std::string_view font, float fontSize)
{
    label_ = sprite_->addChild(make<Label>(std::move(text), font, fontSize),
                               {.at = sprite_->pointAt(kCentre)});
    label_->setAlign(Align::Centre);
    return label_;
}

void JxScrollButton::setLabelString(std::string text)
{
    if (label_)
        label_->setText(std::move(text));
}

void JxScrollButton::setActionColor(float seconds, Tint normal, Tint pressed)
{
    tints_ = true;
    actionColorDuration = seconds;
    normalColor = normal;
    pressedColor = pressed;
    sprite_->setColor(normal.color);
    sprite_->setOpacity(normal.opacity);
}

void JxScrollButton::setActionScale(float seconds, float normal, float pressed)
{
    scales_ = true;
    actionScaleDuration = seconds;
    normalScale = normal;
    pressedScale = pressed;
    sprite_->setScale(normal);
}

void JxScrollButton::selected()
{
    pressed_ = true;
    showFeedback(pressedColor, pressedScale);
}

void JxScrollButton::unselected()
{
    pressed_ = false;
    showFeedback(normalColor, normalScale);
}

void JxScrollButton::showFeedback(Tint tint, float scale)
{
    if (tints_) {
        sprite_->runAction(act::together({act::tintTo(actionColorDuration, tint.color),
                                          act::fadeTo(actionColorDuration, tint.opacity)}));
    }
    if (scales_)
        sprite_->runAction(act::scaleTo(actionScaleDuration, scale));
}

bool JxScrollButton::isScrollForTouch(const Touch& touch) const
{
    return Rect{{}, view_.size()}.contains(view_.toLocal(touch.location));
}

bool JxScrollButton::isItemForTouch(const Touch& touch) const
{
    return isVisible() && enabled_ && hitArea().contains(toLocal(touch.location));
}

bool JxScrollButton::onTouchBegan(const Touch& touch)
{
    // The view hears of the touch before the button decides, so that it can later scroll from a
    // drag that began here.
    view_.onTouchBegan(touch);
    if (!isScrollForTouch(touch) || !isItemForTouch(touch))
        return false;
    touchStart = touch.location;
    selected();
    return true;
}

void JxScrollButton::onTouchMoved(const Touch& touch)
{
    if (pressed_) {
        const Vec2 moved = touch.location - touchStart;
        // Each axis counts alone: a move of (5, 5) keeps the press, (6, 0) ends it. This method
        // never sets pressed_ again, so moving back does not revive the press.
        if (std::abs(moved.x) > moveSlop || std::abs(moved.y) > moveSlop || !isItemForTouch(touch))
            unselected();
    } else if (isScrollForTouch(touch)) {
        view_.onTouchMoved(touch);
    } else {
        // Once the finger has left the view, the drag ends for the view too.
        view_.onTouchEnded(touch);
    }
}

void JxScrollButton::onTouchEnded(const Touch& touch)
{
    view_.onTouchEnded(touch);
    if (!pressed_)
        return;
    // Comes first, so that the callback sees a released button.
    unselected();
    // The copy keeps the function alive if the callback destroys the button; nothing after the
    // call may touch a member.
    if (const auto callback = callback_)
        callback(*this);
}

void JxScrollButton::onTouchCancelled(const Touch& touch)
{
    view_.onTouchCancelled(touch);
    if (pressed_)
        unselected();
}

std::string JxScrollButton::picture() const
{
    return sprite_->texture() ? sprite_->texture()->path() : "";
}

Vec2 JxScrollButton::pressPoint() const
{
    return toWorld(hitArea().centre());
}

Rect JxScrollButton::hitArea() const
{
    // Puts the anchor point at the node's origin: a size of 100 by 40 with a centre anchor gives a
    // rectangle from (-50, -20) to (50, 20).
    return {pointAt(sprite_->anchor()) * -1, size()};
}
