// What a node paints on. Rectangles are in the node's own coordinates; the canvas places, clips
// and tints them by the current view. Edges fall on whole pixels, so pixel art stays crisp
// wherever it stands.
#pragma once

#include "engine/Bitmap.h"
#include "engine/Transform.h"

namespace engine {

struct DrawStyle {
    bool mirrored = false;
    Blend blend = Blend::Normal;
};

class Canvas {
public:
    explicit Canvas(Bitmap& target) : target_(target) {}

    void setView(const View& view) { view_ = view; }
    // Whether any of it would be seen. Ask before decoding or rasterising.
    bool shows(const Rect& rect) const;

    // In the view's colour.
    void fill(const Rect& rect);
    // Stretches the `source` part of the image over `rect`.
    void draw(const Image& image, PixelRect source, const Rect& rect, DrawStyle style = {});

private:
    PixelRect toPixels(const Rect& world) const;
    PixelRect visiblePart(PixelRect area) const;
    void drawTurned(const Bitmap& bitmap, PixelRect source, const Rect& rect, DrawStyle style);

    Bitmap& target_;
    View view_;
};

} // namespace engine
