/*
 * Keeps up to three images as children and makes one of them visible at a time. The setters all go
 * through replaceImage(), which swaps the child and then lets updateImagesVisibility() choose by
 * the enabled state. Only selected() brings up the pressed image, and unselected() returns to that
 * choice.
 */
#include "Classes/OruNode/OruMenuItemSprite.h"

#include "engine/Sprite.h"

using namespace engine;

namespace OruNode {
namespace {

constexpr int kNormalTag = 1;
constexpr int kSelectedTag = 2;
constexpr int kDisabledTag = 3;
constexpr float kSelectedScale = 1.1f;

} // namespace

Handle<OruMenuItemSprite> OruMenuItemSprite::create(Image normal, Image selected, Callback callback)
{
    return create(std::move(normal), std::move(selected), nullptr, std::move(callback));
}

Handle<OruMenuItemSprite> OruMenuItemSprite::create(Image normal, Image selected, Image disabled,
                                                    Callback callback)
{
    return make<OruMenuItemSprite>(std::move(normal), std::move(selected), std::move(disabled),
                                   std::move(callback));
}

OruMenuItemSprite::OruMenuItemSprite(Image normal, Image selected, Image disabled,
                                     Callback callback)
    : OruMenuItem(std::move(callback))
{
    // The normal image goes first, because replaceImage() compares the other two with it.
    setNormalImage(std::move(normal));
    setSelectedImage(std::move(selected));
    setDisabledImage(std::move(disabled));
}

void OruMenuItemSprite::setNormalImage(Image image)
{
    if (replaceImage(normalImage_, std::move(image), kNormalTag, kBottomLeft))
        setSize(normalImage_->size());
}

void OruMenuItemSprite::setSelectedImage(Image image)
{
    // Runs only for a new image, so giving the same one again neither scales nor shifts it twice.
    if (replaceImage(selectedImage_, std::move(image), kSelectedTag, kCentre)) {
        selectedImage_->setScale(kSelectedScale);
        // The image is anchored at its centre so that it grows evenly to all sides; the shift
        // makes up for that anchor.
        selectedImage_->setPosition(selectedImage_->position() + selectedImage_->pointAt(kCentre));
    }
}

void OruMenuItemSprite::setDisabledImage(Image image)
{
    replaceImage(disabledImage_, std::move(image), kDisabledTag, kBottomLeft);
}

// Tells whether the slot now holds a new image.
bool OruMenuItemSprite::replaceImage(Image& slot, Image image, int tag, Vec2 anchor)
{
    // A node can't be the child of two slots, so the normal image is turned away from the others.
    // Such a slot keeps what it had; if it was empty, the normal image stands in for it.
    if (image == slot || (image && image == normalImage_))
        return false;
    if (slot)
        slot->removeFromParent();
    slot = std::move(image);
    if (slot)
        addChild(slot, {.anchor = anchor})->setTag(tag);
    updateImagesVisibility();
    // A null image empties the slot and gives false, which keeps the setters from using a null
    // handle.
    return slot != nullptr;
}

void OruMenuItemSprite::selected()
{
    OruMenuItem::selected();
    if (!normalImage_)
        return;
    if (disabledImage_)
        disabledImage_->setVisible(false);
    // Without a selected image, the normal one stays in view during a press.
    if (selectedImage_) {
        normalImage_->setVisible(false);
        selectedImage_->setVisible(true);
    }
}

void OruMenuItemSprite::unselected()
{
    OruMenuItem::unselected();
    updateImagesVisibility();
}

void OruMenuItemSprite::setEnabled(bool enabled)
{
    if (enabled == isEnabled())
        return;
    // The flag must change first, because the choice of the image reads it.
    OruMenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

// Only a press shows the selected image, so an item that is still held looks released after this.
void OruMenuItemSprite::updateImagesVisibility()
{
    // The disabled image needs both a disabled item and an image in its slot; otherwise the normal
    // one is shown.
    const Node* shown = !isEnabled() && disabledImage_ ? disabledImage_.get() : normalImage_.get();
    for (Node* image : {normalImage_.get(), selectedImage_.get(), disabledImage_.get()}) {
        if (image)
            image->setVisible(image == shown);
    }
}

std::string OruMenuItemSprite::picture() const
{
    // The cast gives null for a missing image as well as for one that isn't a sprite, and both
    // yield an empty path.
    const auto* sprite = dynamic_cast<const Sprite*>(normalImage_.get());
    return sprite && sprite->texture() ? sprite->texture()->path() : "";
}

} // namespace OruNode
