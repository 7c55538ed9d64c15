// Posts to the social networks.
#pragma once

#include "Classes/Service.h"
#include "engine/Geometry.h"

#include <string>
#include <string_view>

namespace engine {
class Texture;
}

class OruShareSNS : public Service<OruShareSNS> {
public:
    // The picture of the screen to post, in the data folder.
    static constexpr std::string_view kCaptureFile = "capture";

    // The activity posts no picture, so its address is not passed on.
    static void PostTwitter(std::string_view imageUrl, std::string_view text,
                            std::string_view link);
    static void PostFacebook(std::string_view first, std::string_view second,
                             std::string_view third);
    static void OpenFacebookPage(std::string_view pageId);

    // Prepares a post with a picture of the whole screen, whatever area is asked for. The chain
    // ends with the picture in `draft`; nothing sends it.
    static void PostFacebookFromLocal(engine::Size size, std::string text, std::string link);
    static void PostTwitterFromLocal(engine::Vec2 position, engine::Size size, std::string text,
                                     std::string link);
    static void CaptureScreen(engine::Size size);
    static void CaptureScreen(engine::Vec2 position, engine::Size size);
    static void AfterCaptured(bool succeeded, const std::string& path);
    static void PostSNSAtferCapture(const std::string& path);
    static void PostSNSAtferCapture1(const engine::Texture* rendered, const std::string& path);

    struct Draft {
        bool toTwitter = false;
        std::string text{};
        std::string link{};
        std::string picture{}; // the bytes of a PNG
    };
    Draft draft;
};
