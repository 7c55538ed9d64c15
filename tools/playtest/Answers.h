// The play tester's answers, each as one line of JSON. Outside scripts rely on these forms.
#pragma once

#include "engine/Store.h"
#include "tools/playtest/Screen.h"

namespace playtest {

std::string valueAnswer(const std::optional<engine::Store::Value>& value);
std::string screenAnswer(const Screen& screen);
std::string errorAnswer(const std::string& message);

} // namespace playtest
