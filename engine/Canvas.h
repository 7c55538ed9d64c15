// What a node paints on. Rectangles are in the node's own coordinates; the canvas places, clips
// and tints them by the current view. Edges fall on whole pixels, so pixel art stays crisp
// wherever it stands.
#pragma once

#include "engine/Bitmap.h"
#include "engine/Transform.h"

#include <utility>

namespace engine {

struct DrawStyle {
    bool mirrored = false;
    Blend blend = Blend::Normal;
};

class Canvas {
public:
    explicit Canvas(Bitmap& target) : target_(target), limit_(target.bounds()) {}

    void setView(const View& view) { view_ = view; }
    // Paints only within this part of the target. Every pixel in it comes out as it would with
    // no limit, so a frame may be painted again piece by piece.
    void setLimit(PixelRect limit) { limit_ = limit.intersection(target_.bounds()); }
    // What a node would paint: the box around it all, and whether it sets every pixel in the box
    // to a colour of its own, whatever lay below.
    struct Measure {
        PixelRect box;
        bool opaque = false;
    };
    // From now on paints nothing, and measures instead what it would have painted, whatever the
    // limit.
    void startMeasuring() { measuring_ = true; }
    // What was measured since the last call.
    Measure takeMeasured() { return std::exchange(measured_, {}); }
    // Whether any of it would be seen. Ask before decoding or rasterising.
    bool shows(const Rect& rect) const;

    // In the view's colour.
    void fill(const Rect& rect);
    // Stretches the `source` part of the image over `rect`.
    void draw(const Image& image, PixelRect source, const Rect& rect, DrawStyle style = {});

private:
    PixelRect toPixels(const Rect& world) const;
    PixelRect visiblePart(PixelRect area) const;
    // The part of `area` to paint; empty while measuring, which notes all of `area` instead, and
    // whether painting it hides what lies below.
    PixelRect paintedPart(PixelRect area, bool hidesBelow);
    void drawTurned(const Bitmap& bitmap, PixelRect source, const Rect& rect, DrawStyle style);

    Bitmap& target_;
    View view_;
    PixelRect limit_;
    bool measuring_ = false;
    Measure measured_;
};

} // namespace engine
