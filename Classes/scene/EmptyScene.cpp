/*
 * Swaps scenes by way of a blank node whose destructor purges the textures that are no longer in
 * use.
 */
#include "Classes/scene/EmptyScene.h"

#include "Classes/scene/HelloWorld.h"
#include "engine/Texture.h"

using namespace engine;

Handle<Scene> EmptyScene::createScene()
{
    return make<Scene>(make<EmptyScene>());
}

EmptyScene::~EmptyScene()
{
    textures().purgeUnused();
}

void EmptyScene::setNextScene(Handle<Scene> scene)
{
    stage().replaceScene(std::move(scene));
}

void EmptyScene::setNextGameScene()
{
    setNextScene(HelloWorld::createScene());
}
