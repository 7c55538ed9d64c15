/*
 * Shows a press by zooming the whole item and a disabled state by its colour. Every zoom runs
 * under one name, so a new one can replace the last, and restingScale_ remembers the scale to
 * return to. The presses are ignored while the item is disabled.
 */
#include "Classes/OruNode/OruMenuItemLabel.h"

using namespace engine;

namespace OruNode {
namespace {

constexpr std::string_view kZoom = "zoom";
constexpr float kZoomSeconds = 0.1f;
constexpr float kZoomFactor = 1.2f;

} // namespace

Handle<OruMenuItemLabel> OruMenuItemLabel::create(Handle<Label> label, Callback callback)
{
    return make<OruMenuItemLabel>(std::move(label), std::move(callback));
}

OruMenuItemLabel::OruMenuItemLabel(Handle<Label> label, Callback callback)
    : OruMenuItem(std::move(callback))
{
    setLabel(std::move(label));
}

void OruMenuItemLabel::setLabel(Handle<Label> label)
{
    if (label_)
        label_->removeFromParent();
    label_ = std::move(label);
    // The label's bottom left corner sits at the item's origin, so the item's size covers it
    // exactly.
    if (label_)
        setSize(addChild(label_, {.anchor = kBottomLeft})->size());
}

void OruMenuItemLabel::setString(std::string text)
{
    if (!label_)
        return;
    label_->setText(std::move(text));
    setSize(label_->size());
}

void OruMenuItemLabel::activate()
{
    if (!isEnabled())
        return;
    // Ends the shrinking that unselected() has just begun, so the callback finds the item at its
    // resting scale.
    stopAllActions();
    setScale(restingScale_);
    OruMenuItem::activate();
}

void OruMenuItemLabel::selected()
{
    if (!isEnabled())
        return;
    OruMenuItem::selected();
    // In the middle of a zoom, the scale is not the one to come back to.
    if (!stopAction(kZoom))
        restingScale_ = scale().x;
    // From a resting scale of 0.5, the item swells to 0.6. Without the remembered scale, quick
    // presses would add up.
    runAction(act::scaleTo(kZoomSeconds, restingScale_ * kZoomFactor), kZoom);
}

void OruMenuItemLabel::unselected()
{
    if (!isEnabled())
        return;
    OruMenuItem::unselected();
    stopAction(kZoom);
    runAction(act::scaleTo(kZoomSeconds, restingScale_), kZoom);
}

void OruMenuItemLabel::setEnabled(bool enabled)
{
    if (enabled == isEnabled())
        return;
    if (!enabled) {
        // Taken before the grey is set, so that enabling brings back the colour last in use.
        enabledColor_ = color();
        if (isSelected())
            unselected(); // once disabled, it would stay swollen
    }
    setColor(enabled ? enabledColor_ : disabledColor_);
    // Comes last, because unselected() above does nothing once the item is disabled.
    OruMenuItem::setEnabled(enabled);
}

} // namespace OruNode
