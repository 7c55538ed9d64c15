// The picture button: one image each for normal, pressed and disabled, with the normal one standing
// in for any that is missing. It has the normal image's size.
#pragma once

#include "Classes/OruNode/OruMenuItem.h"

namespace OruNode {

class OruMenuItemSprite : public OruMenuItem {
public:
    using Image = engine::Handle<engine::Node>;

    static engine::Handle<OruMenuItemSprite> create(Image normal, Image selected,
                                                    Callback callback);
    static engine::Handle<OruMenuItemSprite> create(Image normal, Image selected, Image disabled,
                                                    Callback callback);
    OruMenuItemSprite(Image normal, Image selected, Image disabled, Callback callback);

    // The selected image is centred and grown to 110 %; set its scale back for a button that must
    // not grow. Giving the normal image to any setter changes nothing.
    const Image& getNormalImage() const { return normalImage_; }
    const Image& getSelectedImage() const { return selectedImage_; }
    const Image& getDisabledImage() const { return disabledImage_; }
    void setNormalImage(Image image);
    void setSelectedImage(Image image);
    void setDisabledImage(Image image);

    // A press shows the selected image; anything else shows the normal one, or the disabled one
    // while disabled. Asking for the state that the item already has changes nothing, not even the
    // images, so a row that wants them put right sets the opposite state first.
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void updateImagesVisibility();

    std::string picture() const override;

private:
    bool replaceImage(Image& slot, Image image, int tag, engine::Vec2 anchor);

    Image normalImage_;
    Image selectedImage_;
    Image disabledImage_;
};

} // namespace OruNode
