// Pictures, and the cache that shares them. A picture's size is known as soon as it is asked for;
// its pixels are decoded when it is first drawn.
#pragma once

#include "engine/Bitmap.h"
#include "engine/Geometry.h"
#include "engine/Handle.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Texture {
public:
    // Decodes a picture at once; null when the bytes are none.
    static Handle<Texture> fromBytes(std::string_view bytes);

    const std::string& path() const; // empty for a picture that is no resource
    Size size() const;

    // Decodes the file now, if that is still to do; false when it is damaged.
    bool decode();
    // Empty when the file is damaged.
    const Image& image();
    // Counts as drawn in this frame, so that its pixels are kept: for a picture that stays on the
    // screen without being drawn again.
    void keepDecoded();

private:
    friend class TextureCache;

    std::string path_;
    std::string file_; // where the pixels come from; empty once they can't be fetched again
    Size size_;
    Image image_;
    std::uint64_t lastDrawn_ = 0; // the count of frames drawn before it was last drawn
};

class TextureCache {
public:
    // The picture at a resource path; null, and reported as missing, when there is none.
    Handle<Texture> get(std::string_view path);
    // Drops every picture that nothing else holds, once this frame's removed nodes are gone.
    void purgeUnused();
    std::size_t count() const;

    // For the stage, at the end of a frame.
    void purgeIfAsked();
    // For the renderer, after a frame. Keeps the decoded pixels within a budget by forgetting
    // those that were drawn longest ago; they are decoded again if they are needed.
    void trimPixels();

private:
    std::map<std::string, Handle<Texture>, std::less<>> byPath_;
    bool purgeAsked_ = false;
    bool overBudget_ = false;
};

TextureCache& textures();

} // namespace engine
