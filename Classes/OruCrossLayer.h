// The cross-promotion overlay: another game's picture over the dimmed scene, with a button to
// accept it and one to dismiss it.
#pragma once

#include "Classes/OruNode/OruMenuItem.h"
#include "engine/ColorLayer.h"
#include "engine/Stage.h"
#include "engine/Texture.h"

class OruCrossLayer : public engine::ColorLayer {
public:
    static engine::Handle<OruCrossLayer> create();
    static engine::Handle<engine::Scene> createScene();
    // The live overlay, or null.
    static OruCrossLayer* getInstance();

    OruCrossLayer();
    ~OruCrossLayer() override;

    // Shows the picture and the buttons, and takes every touch from then on.
    void present(const engine::Handle<engine::Texture>& picture);

private:
    void onButtonTouched(OruNode::OruMenuItem& item);
};
