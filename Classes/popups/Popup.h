// The frame of every popup: a dim layer that swallows all touches, a panel on it, and one menu for
// the panel's buttons. Places on the panel are given as fractions of its size.
#pragma once

#include "Classes/OruNode/OruMenu.h"
#include "Classes/scene/Look.h"
#include "engine/ColorLayer.h"

inline constexpr std::string_view kOkPicture = "Assets/ui/popup_btn_ok.png";
inline constexpr std::string_view kYesPicture = "Assets/ui/popup_btn_yes.png";
inline constexpr std::string_view kNoPicture = "Assets/ui/popup_btn_no.png";

struct PopupFrame {
    static constexpr float kStanding = 0; // on the bottom edge of the screen

    std::string_view picture;
    engine::Opacity dim;
    float centreHeight; // a fraction of the screen's, or kStanding
    float titleHeight;  // a fraction of the panel's
    engine::Color titleColor = kAccentColor;
    float stretchTo = 0; // a fraction of the screen's height; 0 leaves the picture as it is
};

inline constexpr PopupFrame kSmallFrame{"Assets/ui/popup_mini.png", 100, 0.5f, 0.9f, kGoldColor};
inline constexpr PopupFrame kQuestionFrame{kSmallFrame.picture, 100, 0.45f, 0.9f, kGoldColor};
inline constexpr PopupFrame kMediumFrame{"Assets/ui/popup_bg.png", 50, 0.4f, 0.95f};
inline constexpr PopupFrame kNoticeFrame{kMediumFrame.picture, 50, 0.5f, 0.95f};
inline constexpr PopupFrame kBigFrame{"Assets/ui/popup_big_bg.png", 50, PopupFrame::kStanding,
                                      0.965f};

class Popup : public engine::TouchShield {
public:
    explicit Popup(const PopupFrame& frame);

    engine::Node& panel() const { return *panel_; }
    // Rows of buttons are placed by the panel's width on both axes.
    engine::Vec2 byWidth(engine::Vec2 fraction) const { return fraction * panel_->width(); }

    template <class T>
    engine::Handle<T> add(engine::Handle<T> node, engine::Vec2 fraction,
                          engine::Vec2 anchor = engine::kCentre)
    {
        return panel_->addChild(std::move(node), {panel_->pointAt(fraction), anchor});
    }
    engine::Handle<engine::Label> addTitle(std::string text, float fontSize = 32);
    engine::Handle<engine::Label> addText(std::string text, float fontSize, engine::Vec2 fraction,
                                          engine::Vec2 anchor = engine::kCentre);

    // `at` is in points on the panel.
    engine::Handle<Button> addButton(std::string_view picture, engine::Vec2 at,
                                     ButtonHandler onPress);
    engine::Handle<Button> addClose(ButtonHandler onPress);
    // A small popup's bottom row.
    engine::Handle<Button> addOk(ButtonHandler onPress);
    void addYesNo(ButtonHandler onYes, ButtonHandler onNo, float heightByWidth = 0.25f);

private:
    const float titleHeight_;
    const engine::Color titleColor_;
    engine::Handle<engine::Node> panel_;
    engine::Handle<OruNode::OruMenu> menu_;
};
