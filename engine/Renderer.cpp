#include "engine/Renderer.h"

#include "engine/Canvas.h"
#include "engine/PixelRows.h"
#include "engine/Stage.h"
#include "engine/Surface.h"
#include "engine/Texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace engine {
namespace {

int wholePixels(float length)
{
    return std::max(1, static_cast<int>(std::lround(length)));
}

// True when the size is new.
bool resize(Bitmap& bitmap, Size size)
{
    const int width = wholePixels(size.width);
    const int height = wholePixels(size.height);
    if (bitmap.width() == width && bitmap.height() == height)
        return false;
    bitmap = Bitmap(width, height);
    return true;
}

} // namespace

const Bitmap& Renderer::draw(const Stage& stage)
{
    if (redraw_ == Redraw::Whole)
        drawWhole(stage);
    else
        drawChanges(stage);
    textures().trimPixels();
    return frames_[last_];
}

void Renderer::drawWhole(const Stage& stage)
{
    Bitmap& frame = frames_[last_];
    resize(frame, stage.visibleSize());
    changed_.reset(frame.bounds());
    changed_.addAll();
    fillBox(frame, frame.bounds(), kOpaqueBlack);
    Canvas canvas(frame);
    stage.draw(canvas);
}

void Renderer::drawChanges(const Stage& stage)
{
    const Bitmap& last = frames_[last_];
    Bitmap& next = frames_[1 - last_];
    const bool resized = resize(next, stage.visibleSize());
    const Scene* scene = stage.runningScene();
    const bool newScene = std::exchange(scene_, scene) != scene;
    const bool anew =
        resized || newScene || last.width() != next.width() || last.height() != next.height();
    changed_.reset(next.bounds());
    toPaint_.reset(next.bounds());
    if (anew)
        painted_.clear();
    painted_.take(stage, next, toPaint_);
    if (anew) {
        toPaint_.addAll();
        changed_.addAll();
    }
    // The frame before the last holds all that the last does, but for what changed in it.
    toRepaint_ = toPaint_;
    for (const PixelRect& box : paintedInLast_.boxes())
        toRepaint_.add(box);
    for (const PixelRect& box : toRepaint_.boxes())
        painted_.paint(next, box);
    // Much of what is painted again comes out as it was, as where a plain floor scrolls by.
    for (const PixelRect& box : toPaint_.boxes())
        changed_.addDifferences(next, last, box);
    if (anew) {
        // So that the next frame need not paint all of it again.
        frames_[last_] = next;
        paintedInLast_.reset(next.bounds());
    } else {
        paintedInLast_ = toPaint_;
    }
    last_ = 1 - last_;
}

bool Renderer::savePng(const Stage& stage, const std::string& path)
{
    Bitmap screen;
    resize(screen, stage.screenSize());
    scaleAll(draw(stage), screen);
    return engine::savePng(screen, path);
}

bool savePng(const Bitmap& bitmap, const std::string& path)
{
    const Surface surface = surfaceOver(bitmap);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace engine
