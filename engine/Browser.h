// Hands addresses to the desktop's browser.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// An http, https or market address with no control character in it.
bool isOpenable(std::string_view url);
// No shell is involved, and the game does not wait for the browser.
bool openInBrowser(std::string url);

} // namespace engine
