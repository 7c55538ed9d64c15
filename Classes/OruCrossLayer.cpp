/*
 * Builds the overlay's buttons and reports how it was closed. liveOverlay points at the open
 * overlay without owning it: the constructor sets it, and a button touch or the destructor clears
 * it. Touching the picture counts as accepting, as it carries the same name as the OK button.
 */
#include "Classes/OruCrossLayer.h"

#include "Classes/OruCrossTool.h"
#include "Classes/OruNode/OruMenu.h"
#include "Classes/OruNode/OruMenuItemSprite.h"
#include "engine/Sprite.h"

using namespace engine;
using namespace OruNode;

namespace {

constexpr Opacity kDim = 150;
constexpr Opacity kPressedPicture = 180;
constexpr Opacity kPressedButton = 150;
constexpr char kAccept[] = "OK";
constexpr char kDismiss[] = "NO";

OruCrossLayer* liveOverlay = nullptr;

} // namespace

Handle<OruCrossLayer> OruCrossLayer::create()
{
    return make<OruCrossLayer>();
}

Handle<Scene> OruCrossLayer::createScene()
{
    return make<Scene>(create());
}

OruCrossLayer* OruCrossLayer::getInstance()
{
    return liveOverlay;
}

OruCrossLayer::OruCrossLayer() : ColorLayer(stage().visibleSize(), kBlack, kDim)
{
    liveOverlay = this;
}

OruCrossLayer::~OruCrossLayer()
{
    // A newer overlay may have registered meanwhile, and its pointer must stay.
    if (liveOverlay == this)
        liveOverlay = nullptr;
}

void OruCrossLayer::present(const Handle<Texture>& picture)
{
    addChild(make<TouchShield>(size(), kDim));
    const auto menu = addChild(OruMenu::create());
    const auto addButton = [&](const Handle<Texture>& look, Opacity pressedOpacity,
                               const char* name, const Placement& placement) {
        const auto pressed = make<Sprite>(look);
        pressed->setOpacity(pressedOpacity);
        const auto item = OruMenuItemSprite::create(
            make<Sprite>(look), pressed, [this](OruMenuItem& sender) { onButtonTouched(sender); });
        pressed->setScale(1);
        menu->addChild(item, placement)->setName(name);
    };

    const Vec2 centre = pointAt(kCentre);
    // The picture's rectangle around the centre: a width of 600 around x = 375 runs from 75 to
    // 675. Both small buttons are placed from it.
    const Rect frame{centre - picture->size().at(kCentre), picture->size()};
    addButton(picture, kPressedPicture, kAccept, {.at = centre});
    addButton(textures().get("Oru/btn_o.png"), kPressedButton, kAccept,
              {.at = Vec2{frame.right(), frame.bottom()}, .anchor = kBottomRight});
    addButton(textures().get("Oru/btn_x.png"), kPressedButton, kDismiss,
              {.at = frame.origin, .anchor = kBottomLeft});
}

void OruCrossLayer::onButtonTouched(OruMenuItem& item)
{
    // The report reads the item's name, so it comes before the removal, which may destroy the
    // overlay and its items.
    OruCrossTool::onOverlayClosed(item.name() == kAccept);
    // Cleared here because another handle may keep the object alive after its removal.
    liveOverlay = nullptr;
    removeFromParent();
}
