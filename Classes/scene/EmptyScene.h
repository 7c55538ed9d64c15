// The blank scene through which the game restarts. It is replaced in the frame in which it is set,
// so it never runs; its death lets go of the pictures of the scene that was left.
#pragma once

#include "Classes/scene/LiveInstance.h"
#include "engine/Stage.h"

class EmptyScene : public engine::Node, public LiveInstance<EmptyScene> {
public:
    static engine::Handle<engine::Scene> createScene();
    ~EmptyScene() override;

    void setNextScene(engine::Handle<engine::Scene> scene);
    void setNextGameScene();
};
