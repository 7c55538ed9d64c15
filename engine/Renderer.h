// Turns the stage into pixels. Every frame is composed in memory, one pixel to a design point, so
// it is the same with or without a GPU or a display; a window only has to scale it.
//
// A frame costs what changed: the renderer keeps the last frame and paints again only the regions
// that the stage changed since, and a window scales and shows only those. Drawn whole, every frame
// comes out the same to the pixel; that stays at hand, to compare.
#pragma once

#include "engine/Bitmap.h"
#include "engine/FrameChanges.h"
#include "engine/Geometry.h"
#include "engine/PaintList.h"
#include "engine/Regions.h"
#include "engine/ScaledFrame.h"

#include <string>
#include <vector>

namespace engine {

class Scene;
class Stage;

enum class Redraw { Changes, Whole };

// Draws off-screen. Needs no SDL_Init.
class Renderer {
public:
    explicit Renderer(Redraw redraw = Redraw::Changes) : redraw_(redraw) {}

    // The stage as it stands, at its visible size. Valid until the next call.
    const Bitmap& draw(const Stage& stage);
    // Where the last draw changed the frame: all of it on the first, after a change of size or
    // scene, and in every frame drawn whole.
    const FrameChanges& changed() const { return changed_; }
    // Draws the stage and writes it at its screen size; false when the file can't be written.
    bool savePng(const Stage& stage, const std::string& path);

private:
    void drawWhole(const Stage& stage);
    void drawChanges(const Stage& stage);

    Redraw redraw_;
    // By regions, each frame is painted over the one before the last, so that the last stays as
    // it was to be compared with: what changed in the last must be painted again too.
    Bitmap frames_[2];
    int last_ = 0;
    PaintList painted_;
    Regions toPaint_;   // where the stage changed since the last frame
    Regions toRepaint_; // and where the last frame changed since the one before
    Regions paintedInLast_;
    FrameChanges changed_;
    const Scene* scene_ = nullptr;
};

// Writes the pixels as they stand; false when the file can't be written.
bool savePng(const Bitmap& bitmap, const std::string& path);

} // namespace engine
