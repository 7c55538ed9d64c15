// A picture button inside a scroll view, centred on its position. It hands its touch on to the
// view, so the list can be dragged from the button; a press that has become a drag never fires.
#pragma once

#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"

#include <functional>

class JxScrollButton : public engine::Node, public engine::Pressable {
public:
    using Callback = std::function<void(JxScrollButton&)>;

    struct Tint {
        engine::Color color = engine::kWhite;
        engine::Opacity opacity = engine::kOpaque;
    };

    // The button must live inside `view`. Null when the picture is missing.
    static engine::Handle<JxScrollButton> create(engine::ScrollView& view, std::string_view path,
                                                 Callback callback);
    static engine::Handle<JxScrollButton>
    create(engine::ScrollView& view, engine::Handle<engine::Sprite> sprite, Callback callback);
    JxScrollButton(engine::ScrollView& view, engine::Handle<engine::Sprite> sprite,
                   Callback callback);

    // A number for the owner to keep on the button, such as its row.
    int getInfoIdx() const { return infoIndex_; }
    void setInfoIdx(int index) { infoIndex_ = index; }
    bool getEnable() const { return enabled_; }
    void setEnable(bool enabled) { enabled_ = enabled; }
    bool getTouching() const { return pressed_; }
    void setTouching(bool pressed) { pressed_ = pressed; }

    // Look. The hit area follows the picture's anchor.
    const engine::Handle<engine::Sprite>& getBtnSprite() const { return sprite_; }
    void setBtnSprite(std::string_view path);
    void setBtnAnchorPoint(engine::Vec2 anchor);
    engine::Handle<engine::Label> createLabel(std::string text, std::string_view font,
                                              float fontSize);
    void setLabelString(std::string text);

    // Feedback on a press; there is none until one of these is set.
    void setActionColor(float seconds, Tint normal, Tint pressed);
    void setActionScale(float seconds, float normal, float pressed);
    bool getActionColorEnable() const { return tints_; }
    void setActionColorEnable(bool enabled) { tints_ = enabled; }
    bool getActionScaleEnable() const { return scales_; }
    void setActionScaleEnable(bool enabled) { scales_ = enabled; }
    void selected();
    void unselected();

    // Touches.
    bool isScrollForTouch(const engine::Touch& touch) const;
    bool isItemForTouch(const engine::Touch& touch) const;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    bool isEnabled() const override { return enabled_; }
    std::string picture() const override;
    engine::Vec2 pressPoint() const override;

private:
    // How far the finger may stray, on each axis, before the press becomes a drag.
    static constexpr float moveSlop = 5;

    engine::Rect hitArea() const;
    void showFeedback(Tint tint, float scale);

    engine::ScrollView& view_;
    engine::Handle<engine::Sprite> sprite_;
    engine::Handle<engine::Label> label_;
    Callback callback_;
    int infoIndex_ = 0;
    bool enabled_ = true;
    bool pressed_ = false;
    engine::Vec2 touchStart;

    bool tints_ = false;
    float actionColorDuration = 0;
    Tint normalColor;
    Tint pressedColor;

    bool scales_ = false;
    float actionScaleDuration = 0;
    float normalScale = 1;
    float pressedScale = 1;
};
