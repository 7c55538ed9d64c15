/*
 * Logs a line and builds the AppDelegate, which the caller then owns.
 */
#include "jni/ApplicationHook.h"

#include "Classes/scene/AppDelegate.h"
#include "engine/Log.h"

std::unique_ptr<engine::Application> createApplication()
{
    engine::log("main: creating the application");
    return std::make_unique<AppDelegate>();
}
