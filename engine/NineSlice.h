// A picture that takes any size: its outer thirds keep their thickness and its middle stretches.
// Anchored at its centre.
#pragma once

#include "engine/Node.h"
#include "engine/Texture.h"

namespace engine {

class NineSlice : public Node {
public:
    explicit NineSlice(std::string_view path); // at the picture's own size
    NineSlice(std::string_view path, Size size);

protected:
    void draw(Canvas& canvas) const override;
    void keepPixels() const override;

private:
    Handle<Texture> texture_;
};

} // namespace engine
