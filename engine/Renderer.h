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

#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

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

// Shows the stage in a window, as large as fits in proportion: scaled by the GPU if there is one,
// and else in software.
// Writes the pixels as they stand; false when the file can't be written.
bool savePng(const Bitmap& bitmap, const std::string& path);

class WindowRenderer {
public:
    explicit WindowRenderer(SDL_Window& window, // which outlives it
                            Redraw redraw = Redraw::Changes);
    ~WindowRenderer();

    // Never waits for the display's refresh, and hands the window only what changed.
    void present(const Stage& stage);
    // The window lost its pixels, as when it is uncovered: the next present hands it all.
    void repaint() { repaint_ = true; }
    // From the coordinates of a mouse event. A point on the black bars lies outside the stage.
    Vec2 toWorld(const Stage& stage, int windowX, int windowY) const;

private:
    class Gpu;

    void presentInSoftware(const Bitmap& frame, Size picture);

    SDL_Window& window_;
    Renderer renderer_;
    ScaledFrame scaled_;
    Bitmap picture_;               // where the window keeps its pixels otherwise
    const void* screen_ = nullptr; // the window's surface that was last drawn on
    PixelRect shown_;              // where on it the picture stands
    bool repaint_ = true;
    std::unique_ptr<Gpu> gpu_; // null without one
};

} // namespace engine
