/*
 * Builds modal dialogs out of plain nodes: coloured boxes, labels and a scroll view. showDialog
 * puts a Dialog on the stage's overlay; its constructor measures the heading and the text first,
 * since the panel's height follows from them, and then places the parts from the panel's bottom
 * left corner, with y growing upwards. A press on a Button calls back into Dialog::close, as does
 * the Back key, and close takes the dialog off the stage before it runs the caller's handler.
 */
#include "engine/Dialog.h"

#include "engine/ColorLayer.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Stage.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr Color kDark{19, 26, 33};
constexpr Color kPanel{29, 41, 51};
constexpr Color kRim{84, 108, 128};
constexpr Color kGold{255, 216, 0};
constexpr Color kGoldLight{255, 240, 150};
constexpr Color kGoldShade{184, 134, 11};
constexpr Color kPlain{58, 78, 96};
constexpr Color kText{236, 240, 244};
constexpr Color kPressedTint{180, 180, 180};
constexpr Opacity kDimming = 160;

constexpr float kPanelWidth = 620;
// The least room between the panel and the screen's edge. The frame that addPanel draws around the
// panel takes 2 * kBorder of it, which leaves 32.
constexpr float kScreenMargin = 40;
constexpr float kPadding = 36;
constexpr float kBorder = 4;
constexpr float kTitlePadding = 24;
constexpr float kLeastTextHeight = 72;
constexpr Size kButtonSize{260, 84};
constexpr float kButtonGap = 20;
constexpr float kTitleFontSize = 34;
constexpr float kTextFontSize = 28;
constexpr float kButtonFontSize = 30;

struct ButtonLook {
    Color face;
    Color light;
    Color shade;
    Color caption;
};
constexpr ButtonLook kMainButton{kGold, kGoldLight, kGoldShade, kDark};
constexpr ButtonLook kOtherButton{kPlain, kRim, kDark, kText};

void addBox(Node& parent, const Rect& box, Color color)
{
    parent.addChild(make<ColorLayer>(box.size, color), {.at = box.origin});
}

// A box without its corner pixels, as pixel art draws one.
void addRoundedBox(Node& parent, const Rect& box, Color color)
{
    // Two overlapping boxes, one cut by kBorder at its sides and the other at its ends, leave a 4
    // by 4 notch at each corner. The overlap is painted twice, so this suits opaque colours only.
    const auto [width, height] = box.size;
    addBox(parent, {box.origin + Vec2{kBorder, 0}, {width - 2 * kBorder, height}}, color);
    addBox(parent, {box.origin + Vec2{0, kBorder}, {width, height - 2 * kBorder}}, color);
}

Handle<Label> makeText(std::string text, float fontSize, Color color, float maxWidth)
{
    auto label = make<Label>(std::move(text), "", fontSize);
    label->setColor(color);
    label->setMaxLineWidth(maxWidth);
    label->setAlign(Align::Centre);
    return label;
}

class Button final : public Node, public Pressable {
public:
    Button(Size size, const std::string& caption, const ButtonLook& look,
           std::function<void()> onPress)
        : Node(size), onPress_(std::move(onPress))
    {
        // The three boxes overlap so that just the edges of the first two show. For a height of
        // 84, the shade covers 0 to 76, the light 8 to 84 and the face 8 to 80: a shaded strip of
        // 8 stays at the bottom and a light one of 4 at the top.
        const Size bevelled{size.width, size.height - 2 * kBorder};
        addRoundedBox(*this, {{}, bevelled}, look.shade);
        addRoundedBox(*this, {{0, 2 * kBorder}, bevelled}, look.light);
        addRoundedBox(*this, {{0, 2 * kBorder}, {size.width, bevelled.height - kBorder}},
                      look.face);
        // The face spans 8 to 80 of 84, so its middle lies at 44, kBorder / 2 above the button's
        // own.
        addChild(makeText(caption, kButtonFontSize, look.caption, size.width - 2 * kBorder),
                 {.at = size.at(kCentre) + Vec2{0, kBorder / 2}});
        // The button draws nothing itself, so the tint that follow sets has to reach the boxes and
        // the caption.
        setCascading(true);
        setTouchMode(TouchMode::Swallow);
    }

    bool isEnabled() const override { return true; }
    std::string picture() const override { return {}; }
    Vec2 pressPoint() const override { return worldBounds().centre(); }

    bool onTouchBegan(const Touch& touch) override { return follow(touch); }
    void onTouchMoved(const Touch& touch) override { follow(touch); }
    void onTouchCancelled(const Touch&) override { setColor(kWhite); }
    // Where the finger lifts decides: one that slid off presses nothing, and one that slid off and
    // came back does.
    void onTouchEnded(const Touch& touch) override
    {
        if (follow(touch))
            onPress_();
    }

private:
    // Looks pressed while the finger is on it, and tells whether it is.
    bool follow(const Touch& touch)
    {
        const bool isOn = worldBounds().contains(touch.location);
        setColor(isOn ? kPressedTint : kWhite);
        return isOn;
    }

    std::function<void()> onPress_;
};

class Dialog final : public TouchShield {
public:
    Dialog(Size screen, std::string title, std::string text, std::vector<DialogButton> buttons)
        : TouchShield(screen, kDimming), buttons_(std::move(buttons))
    {
        setListensToKeys(true);
        const float panelWidth = std::min(kPanelWidth, screen.width - 2 * kScreenMargin);
        const float innerWidth = panelWidth - 2 * kPadding;
        const auto heading = makeText(std::move(title), kTitleFontSize, kGold, innerWidth);
        // The title has been moved from by now, so the heading is asked instead. With no title,
        // head is 0 and addPanel leaves the bar out.
        const float head = heading->text().empty() ? 0 : heading->height() + 2 * kTitlePadding;
        const float foot = buttons_.empty() ? 0 : kPadding + kButtonSize.height;
        // All of the panel's height except the body. On a screen 1334 high, a heading of 40 gives
        // a head of 88, a foot of 120 and a frame of 280, so the body may take up to 1334 - 80 -
        // 280 = 974.
        const float frame = head + foot + 2 * kPadding;
        const auto body =
            makeBody(std::move(text), {innerWidth, screen.height - 2 * kScreenMargin - frame});

        Node& panel = addPanel({panelWidth, frame + body->height()}, head);
        panel.addChild(heading, {.at = panel.pointAt(kTop) - Vec2{0, head / 2}});
        panel.addChild(body, {.at = Vec2{kPadding, foot + kPadding}});
        addButtons(panel);
    }

    void onKeyRelease(Key key) override
    {
        if (key == Key::Back)
            close(0);
    }

private:
    // A text too long for the screen scrolls.
    static Handle<Node> makeBody(std::string text, Size room)
    {
        const auto label = makeText(std::move(text), kTextFontSize, kText, room.width);
        // The border above and below keeps the text off the view's edges, and the minimum keeps a
        // one-line dialog from looking squashed: a label of 60 gives 68, raised to 72.
        const float textHeight = std::max(label->height() + 2 * kBorder, kLeastTextHeight);
        auto view = make<ScrollView>(Size{room.width, std::min(textHeight, room.height)});
        view->setContentHeight(textHeight);
        // A text that fits should sit still under the finger.
        view->setBounces(textHeight > room.height);
        view->content().addChild(label, {.at = view->content().pointAt(kCentre)});
        return view;
    }

    Node& addPanel(Size size, float head)
    {
        // The parameter hides the node's own size(), hence the qualified call. The reference stays
        // good because the dialog holds the panel as its child.
        Node& panel =
            *addChild(make<Node>(size), {.at = Node::size().at(kCentre), .anchor = kCentre});
        const auto grown = [size](float by) {
            return Rect{{-by, -by}, {size.width + 2 * by, size.height + 2 * by}};
        };
        // From the outside in, each box covers the middle of the one before, which leaves a dark
        // and a lighter ring, each kBorder wide.
        addRoundedBox(panel, grown(2 * kBorder), kDark);
        addRoundedBox(panel, grown(kBorder), kRim);
        addBox(panel, grown(0), kPanel);
        if (head > 0) {
            addBox(panel, {{0, size.height - head}, {size.width, head}}, kDark);
            addBox(panel, {{0, size.height - head}, {size.width, kBorder / 2}}, kGoldShade);
        }
        return panel;
    }

    // The last button is the one that goes ahead, and stands out.
    void addButtons(Node& panel)
    {
        if (buttons_.empty())
            return;
        const auto count = static_cast<float>(buttons_.size());
        // The pitch is a button and the gap after it. In a panel of 620, two buttons keep the full
        // pitch of 280; three share 568, which makes each about 169 wide.
        const float pitch = std::min(kButtonSize.width + kButtonGap,
                                     (panel.width() - 2 * kPadding + kButtonGap) / count);
        // The last button has no gap after it, so one gap is added back to centre the row: two
        // buttons start at (620 - 560 + 20) / 2 = 40.
        Vec2 at{(panel.width() - pitch * count + kButtonGap) / 2, kPadding};
        for (std::size_t i = 0; i < buttons_.size(); ++i, at.x += pitch) {
            auto button = make<Button>(
                Size{pitch - kButtonGap, kButtonSize.height}, buttons_[i].caption,
                i + 1 == buttons_.size() ? kMainButton : kOtherButton, [this, i] { close(i); });
            button->setName(buttons_[i].name);
            panel.addChild(button, {.at = at});
        }
    }

    void close(std::size_t pressed)
    {
        // The dialog goes first, so that the handler may show another one. buttons_ is still read
        // afterwards, which relies on a removed node living on until the stage releases it. The
        // bounds check lets the Back key close a dialog without buttons, and an empty handler just
        // closes.
        removeFromParent();
        if (pressed < buttons_.size() && buttons_[pressed].onPress)
            buttons_[pressed].onPress();
    }

    std::vector<DialogButton> buttons_;
};

} // namespace

std::weak_ptr<Node> showDialog(std::string title, std::string text,
                               std::vector<DialogButton> buttons)
{
    // A finger already down on the scene must not go on to press something beneath the dialog.
    stage().cancelTouches();
    auto dialog =
        make<Dialog>(stage().visibleSize(), std::move(title), std::move(text), std::move(buttons));
    stage().overlay().addChild(dialog);
    // The overlay owns the dialog; the caller's weak pointer does not keep it alive and expires
    // with it.
    return dialog;
}

void showMessageBox(std::string text, std::string title)
{
    // Text and title come in the opposite order to showDialog's. The button has no handler, so it
    // only closes the box.
    showDialog(std::move(title), std::move(text), {{"MESSAGE_OK", "OK"}});
}

} // namespace engine
