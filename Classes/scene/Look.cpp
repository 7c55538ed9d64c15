/*
 * Builds the small parts that screens are put together from: labels with font and colour set,
 * buttons, picture paths, frame lists and ready-made actions. The simpler makers feed the fuller
 * ones: a tab button is a steady button with fixed pictures and a name, and highlightTab later
 * finds it by that name. Nothing here keeps state; the caller gets the new object and places it.
 */
#include "Classes/scene/Look.h"

#include "Classes/OruUtils.h"
#include "Classes/rules/SoundManager.h"
#include "engine/Random.h"
#include "engine/Stage.h"

#include <cstdlib>

using namespace engine;

namespace {

constexpr std::string_view kTabPicture = "Assets/ui/menu_btn_bg_off.png";
constexpr std::string_view kPressedTabPicture = "Assets/ui/menu_btn_bg_on.png";

// Rows follow E_GOODS from GOODS_GOLD on: gold, key, gem. lookOf uses the distance from GOODS_GOLD
// as the row, so a new currency needs its row in the same order.
constexpr GoodsLook kGoodsLooks[] = {
    {"Assets/ui/menu_coin.png", "Assets/ui/menu_coin_disable.png", kGoldColor},
    {"Assets/ui/menu_key.png", "Assets/ui/menu_key_disable.png", kKeyColor},
    {"Assets/ui/menu_jewel.png", "Assets/ui/menu_jewel_disable.png", kGemColor},
};

} // namespace

const GoodsLook& lookOf(E_GOODS goods)
{
    return kGoodsLooks[goods - GOODS_GOLD];
}

Handle<Label> textLabel(std::string text, float size, Color color, Align align)
{
    auto label = make<Label>(std::move(text), kTextFont, size);
    label->setColor(color);
    label->setAlign(align);
    return label;
}

Handle<Label> numberLabel(std::string text, float size, Color color)
{
    auto label = make<Label>(std::move(text), kNumberFont, size);
    label->setColor(color);
    return label;
}

Handle<Label> withOutline(Handle<Label> label, int pixels)
{
    label->setOutline(pixels);
    return label;
}

// A node 200 wide with a limit of 150 gets the scale 0.75. One that fits is set to 1, which
// replaces any scale it had before.
void shrinkToFit(Node& node, float width)
{
    node.setScale(node.width() > width ? width / node.width() : 1);
}

Handle<Button> pictureButton(std::string_view picture, ButtonHandler onPress)
{
    return Button::create(make<Sprite>(picture), make<Sprite>(picture), std::move(onPress));
}

Handle<Button> steadyButton(std::string_view picture, std::string_view pressed,
                            ButtonHandler onPress)
{
    auto button = Button::create(make<Sprite>(picture), make<Sprite>(pressed), std::move(onPress));
    // Takes back the growth that the pressed picture has in pictureButton.
    button->getSelectedImage()->setScale(1);
    return button;
}

void widenTouchArea(Button& button)
{
    button.setTouchRect(button.size() * 2);
}

Handle<Button> counterIcon(E_GOODS goods)
{
    auto icon = pictureButton(lookOf(goods).icon);
    icon->setAnchor(kBottomLeft);
    icon->setEnabled(false);
    return icon;
}

Handle<Button> tabButton(std::string_view name, ButtonHandler onPress)
{
    auto button = steadyButton(kTabPicture, kPressedTabPicture, std::move(onPress));
    button->setName(std::string(name));
    return button;
}

Size tabButtonSize()
{
    return Sprite(kTabPicture).size();
}

// The six slots of a bar are centred on the screen, a few points apart.
Placement tabSlot(int index, int bar)
{
    // The index must be 0 to 5, and x is the slot's left edge. With a button width of w, slot 2
    // begins at middle - w - 1 and slot 3 at middle + 1, so 2 points lie between them; between
    // slots 1 and 2, and 3 and 4, there are 3.
    constexpr float kGapsFromMiddle[] = {-6, -4, -1, 1, 4, 6};
    const Size button = tabButtonSize();
    const float x = stage().visibleSize().width / 2 + static_cast<float>(index - 3) * button.width +
                    kGapsFromMiddle[index];
    return {Vec2{x, 5 + static_cast<float>(bar) * (button.height + 1)}, kBottomLeft};
}

void highlightTab(Node& menu, std::string_view name)
{
    for (const auto& child : menu.children()) {
        auto* item = dynamic_cast<OruNode::OruMenuItem*>(child.get());
        if (item && item->name() == name)
            item->selected();
        else if (item)
            item->unselected();
    }
}

std::string numberedPicture(std::string_view prefix, int number)
{
    return OruUtils::format("%s%d.png", prefix, number);
}

std::string paddedPicture(std::string_view prefix, int number)
{
    return OruUtils::format("%s%02d.png", prefix, number);
}

Frames loadFrames(std::string_view prefix, int count)
{
    Frames frames;
    for (int frame = 1; frame <= count; ++frame)
        frames.push_back(textures().get(numberedPicture(prefix, frame)));
    return frames;
}

Vec2 gridPoint(int index, int columns, Vec2 first, Vec2 pitch)
{
    const auto [row, column] = std::div(index, columns);
    // Index 7 in 3 columns is row 2, column 1. Later rows lie lower on the screen, hence the
    // minus.
    return first + Vec2{pitch.x * static_cast<float>(column), -pitch.y * static_cast<float>(row)};
}

Action bobbing()
{
    // The two moves cancel out, so the node does not drift however long it bobs.
    return act::forever(act::sequence({act::moveBy(0.5f, {0, 10}), act::moveBy(0.5f, {0, -10})}));
}

Action floatingAway(float seconds, float height)
{
    // The easing spans the rise and the fade together. The removal must come last, as it ends the
    // node's life on the screen.
    return act::easeIn(
        act::sequence({act::moveBy(seconds, {0, height}), act::fadeOut(0.2f), act::removeSelf()}),
        3);
}

void playAnyOf(std::string_view prefix, int count)
{
    SoundManager::SoundEffectStart(OruUtils::format("%s%d.mp3", prefix, randomInt(1, count)));
}
