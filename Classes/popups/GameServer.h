// What the cloud save and the attendance share in talking to the game server.
#pragma once

#include "engine/Http.h"

#include <string>
#include <string_view>

namespace GameServer {

std::string address(std::string_view path);
// Begins a request that says who the player is; `OruHttp` takes it from there.
void beginPost(std::string_view path);
// Ends the wait, and tells the player when no proper answer came. True when there is one to read.
bool receive(const engine::HttpResponse& response, std::string_view text);

// Message boxes, by the keys of their texts.
void tell(std::string_view textKey, std::string_view titleKey);
void askToSignIn();

} // namespace GameServer
