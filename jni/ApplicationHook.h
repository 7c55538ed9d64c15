// The library's entry point: whoever hosts the game calls it once and hands the result to the
// engine.
#pragma once

#include "engine/Application.h"

#include <memory>

std::unique_ptr<engine::Application> createApplication();
