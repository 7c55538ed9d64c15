/*
 * Builds the panel in the constructor and offers helpers that fill it. Buttons go into menu_,
 * which lies at z 1 on the panel, while labels and pictures go straight onto the panel.
 */
#include "Classes/popups/Popup.h"

#include "engine/NineSlice.h"
#include "engine/Stage.h"

using namespace engine;

Popup::Popup(const PopupFrame& frame)
    : TouchShield(stage().visibleSize(), frame.dim), titleHeight_(frame.titleHeight),
      titleColor_(frame.titleColor)
{
    panel_ = make<Sprite>(frame.picture);
    // The plain sprite is made first because its width is needed: a stretched panel keeps that
    // width and takes its height from the screen.
    if (frame.stretchTo > 0)
        panel_ = make<NineSlice>(frame.picture, Size{panel_->width(), height() * frame.stretchTo});
    if (frame.centreHeight == PopupFrame::kStanding)
        addChild(panel_, {Vec2{width() / 2, 10}, kBottom});
    else
        addChild(panel_, {.at = pointAt({0.5f, frame.centreHeight})});
    menu_ = panel_->addChild(OruNode::OruMenu::create(), {.z = 1});
}

Handle<Label> Popup::addTitle(std::string text, float fontSize)
{
    return add(textLabel(std::move(text), fontSize, titleColor_), {0.5f, titleHeight_});
}

Handle<Label> Popup::addText(std::string text, float fontSize, Vec2 fraction, Vec2 anchor)
{
    auto label = textLabel(std::move(text), fontSize, kWhite, Align::Centre);
    label->setMaxLineWidth(panel_->width() * 0.95f);
    return add(label, fraction, anchor);
}

Handle<Button> Popup::addButton(std::string_view picture, Vec2 at, ButtonHandler onPress)
{
    return menu_->addChild(pictureButton(picture, std::move(onPress)), {.at = at});
}

Handle<Button> Popup::addClose(ButtonHandler onPress)
{
    auto button = addButton("Assets/ui/btn_x.png", {}, std::move(onPress));
    // Placed after creation, as the button's own size is needed. With a panel of 500 by 600 and a
    // button of 50 by 50, it lands at (450, 560).
    button->setPosition(panel_->pointAt(kTopRight) - button->pointAt({1, 0.8f}));
    widenTouchArea(*button);
    return button;
}

Handle<Button> Popup::addOk(ButtonHandler onPress)
{
    return addButton(kOkPicture, panel_->pointAt({0.5f, 0.2f}), std::move(onPress));
}

void Popup::addYesNo(ButtonHandler onYes, ButtonHandler onNo, float heightByWidth)
{
    // The height is a fraction of the width: on a panel 400 wide, 0.25 puts the row 100 points up,
    // with yes at 300 and no at 100.
    addButton(kYesPicture, byWidth({0.75f, heightByWidth}), std::move(onYes));
    addButton(kNoPicture, byWidth({0.25f, heightByWidth}), std::move(onNo));
}
