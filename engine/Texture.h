// Pictures, and the cache that shares them. A picture's size is known as soon as it is asked for;
// its pixels are decoded when it is first drawn.
#pragma once

#include "engine/Geometry.h"
#include "engine/Handle.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class Texture {
public:
    // Decodes a picture at once; null when the bytes are none.
    static Handle<Texture> fromBytes(std::string_view bytes);

    const std::string& path() const; // empty for a picture that is no resource
    Size size() const;
};

class TextureCache {
public:
    // The picture at a resource path; null, and reported as missing, when there is none.
    Handle<Texture> get(std::string_view path);
    // Drops every picture that nothing else holds, once this frame's removed nodes are gone.
    void purgeUnused();
    std::size_t count() const;
};

TextureCache& textures();

} // namespace engine
