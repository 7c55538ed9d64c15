// A text button, which swells while it is held and turns grey while it is disabled.
#pragma once

#include "Classes/OruNode/OruMenuItem.h"
#include "engine/Label.h"

namespace OruNode {

class OruMenuItemLabel : public OruMenuItem {
public:
    static engine::Handle<OruMenuItemLabel> create(engine::Handle<engine::Label> label,
                                                   Callback callback = {});
    OruMenuItemLabel(engine::Handle<engine::Label> label, Callback callback);
    // Calls a member function of `target`, which the item keeps alive.
    template <class Target>
    OruMenuItemLabel(engine::Handle<engine::Label> label, engine::Handle<Target> target,
                     void (Target::*selector)(OruMenuItem&))
        : OruMenuItemLabel(std::move(label), std::bind_front(selector, std::move(target)))
    {}

    // The item takes the label's size.
    void setLabel(engine::Handle<engine::Label> label);
    void setString(std::string text);
    void setDisabledColor(engine::Color color) { disabledColor_ = color; }

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    engine::Handle<engine::Label> label_;
    engine::Color enabledColor_ = engine::kWhite;
    engine::Color disabledColor_{126, 126, 126};
    float restingScale_ = 1;
};

} // namespace OruNode
