#include "engine/Renderer.h"

#include "engine/Canvas.h"
#include "engine/PixelRows.h"
#include "engine/Stage.h"
#include "engine/Surface.h"
#include "engine/Texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string_view>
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

// The width of the columns in which a repainted box is searched for pixels that changed.
constexpr int kCellWidth = 32;

void copyOut(const Bitmap& bitmap, PixelRect box, std::vector<Pixel>& pixels)
{
    pixels.resize(static_cast<std::size_t>(box.width) * box.height);
    for (int y = box.y; y < box.bottom(); ++y)
        std::copy_n(bitmap.row(y) + box.x, box.width, pixels.data() + (y - box.y) * box.width);
}

// Adds to `changed` the runs of rows in each column of `box` in which `now` differs from what
// was there `before`. Runs side by side that span the same rows go in as one.
void addWhatChanged(const Bitmap& now, PixelRect box, const std::vector<Pixel>& before,
                    Regions& changed)
{
    const int columns = (box.width + kCellWidth - 1) / kCellWidth;
    std::vector<int> runStart(columns, -1);
    std::vector<PixelRect> runs;
    const auto endRun = [&](int column, int y) {
        const int x = box.x + column * kCellWidth;
        const PixelRect run{x, runStart[column], std::min(kCellWidth, box.right() - x),
                            y - runStart[column]};
        // The column before ends its runs just before this one.
        if (!runs.empty() && runs.back().right() == run.x && runs.back().y == run.y &&
            runs.back().height == run.height)
            runs.back().width += run.width;
        else
            runs.push_back(run);
        runStart[column] = -1;
    };
    for (int y = box.y; y < box.bottom(); ++y) {
        const Pixel* was = before.data() + (y - box.y) * box.width;
        const Pixel* is = now.row(y) + box.x;
        for (int column = 0; column < columns; ++column) {
            const int start = column * kCellWidth;
            const int count = std::min(kCellWidth, box.width - start);
            const bool differs = !std::equal(is + start, is + start + count, was + start);
            if (differs && runStart[column] < 0)
                runStart[column] = y;
            else if (!differs && runStart[column] >= 0)
                endRun(column, y);
        }
    }
    for (int column = 0; column < columns; ++column) {
        if (runStart[column] >= 0)
            endRun(column, box.bottom());
    }
    for (const PixelRect& run : runs)
        changed.add(run);
}

SDL_Rect toSdl(const PixelRect& box)
{
    return {box.x, box.y, box.width, box.height};
}

// The largest box of the picture's shape in the middle of an area.
SDL_Rect letterbox(Size picture, int areaWidth, int areaHeight)
{
    const float zoom = std::min(static_cast<float>(areaWidth) / picture.width,
                                static_cast<float>(areaHeight) / picture.height);
    const int width = wholePixels(picture.width * zoom);
    const int height = wholePixels(picture.height * zoom);
    return {(areaWidth - width) / 2, (areaHeight - height) / 2, width, height};
}

// Without a graphics device, OpenGL is an emulation that is slower than our own scaling and takes
// more memory than the whole game. Wayland offers no other way into a window.
bool mayHaveGpu()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    std::error_code ignored;
    return std::filesystem::exists("/dev/dri", ignored) ||
           std::filesystem::exists("/dev/nvidiactl", ignored) ||
           (driver && std::string_view(driver) == "wayland");
}

} // namespace

const Bitmap& Renderer::draw(const Stage& stage)
{
    const bool resized = resize(frame_, stage.visibleSize());
    changed_.reset(frame_.bounds());
    if (redraw_ == Redraw::Whole) {
        changed_.addAll();
        fillBox(frame_, frame_.bounds(), kOpaqueBlack);
        Canvas canvas(frame_);
        stage.draw(canvas);
    } else {
        const Scene* scene = stage.runningScene();
        const bool newScene = std::exchange(scene_, scene) != scene;
        const bool anew = resized || newScene;
        if (anew)
            painted_.clear();
        toPaint_.reset(frame_.bounds());
        painted_.take(stage, frame_, toPaint_);
        if (anew) {
            toPaint_.addAll();
            changed_.addAll();
        }
        // Much of what is painted again comes out as it was, as where a plain floor scrolls by.
        for (const PixelRect& box : toPaint_.boxes()) {
            if (!anew)
                copyOut(frame_, box, before_);
            painted_.paint(frame_, box);
            if (!anew)
                addWhatChanged(frame_, box, before_, changed_);
        }
    }
    textures().trimPixels();
    return frame_;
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

class WindowRenderer::Gpu {
public:
    explicit Gpu(SDL_Window& window)
        : renderer_(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED), SDL_DestroyRenderer)
    {}

    bool works() const { return renderer_ != nullptr; }

    // The GPU scales the frame, so only the changed parts of the texture need to reach it.
    void present(const Bitmap& frame, const Regions& changed, Size picture, bool repaint)
    {
        int width = 0;
        int height = 0;
        if (texture_)
            SDL_QueryTexture(texture_.get(), nullptr, nullptr, &width, &height);
        const bool remade = width != frame.width() || height != frame.height();
        if (remade) {
            texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_XRGB8888,
                                             SDL_TEXTUREACCESS_STREAMING, frame.width(),
                                             frame.height()));
            SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
        }
        if (changed.empty() && !remade && !repaint)
            return;
        const int pitch = frame.width() * static_cast<int>(sizeof(Pixel));
        if (remade) {
            SDL_UpdateTexture(texture_.get(), nullptr, frame.row(0), pitch);
        } else {
            for (const PixelRect& box : changed.boxes()) {
                const SDL_Rect part = toSdl(box);
                SDL_UpdateTexture(texture_.get(), &part, frame.row(box.y) + box.x, pitch);
            }
        }

        SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
        const SDL_Rect box = letterbox(picture, width, height);
        SDL_RenderClear(renderer_.get());
        SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &box);
        SDL_RenderPresent(renderer_.get());
    }

private:
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_;
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture_{nullptr,
                                                                         SDL_DestroyTexture};
};

WindowRenderer::WindowRenderer(SDL_Window& window, Redraw redraw)
    : window_(window), renderer_(redraw)
{
    if (mayHaveGpu())
        gpu_ = std::make_unique<Gpu>(window);
    if (!gpu_ || !gpu_->works()) {
        gpu_.reset();
        // Or SDL would put OpenGL behind the window's surface after all.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
}

WindowRenderer::~WindowRenderer() = default;

void WindowRenderer::present(const Stage& stage)
{
    const Bitmap& frame = renderer_.draw(stage);
    if (gpu_)
        gpu_->present(frame, renderer_.changed(), stage.visibleSize(), repaint_);
    else
        presentInSoftware(frame, stage.visibleSize());
    repaint_ = false;
}

void WindowRenderer::presentInSoftware(const Bitmap& frame, Size picture)
{
    SDL_Surface* screen = SDL_GetWindowSurface(&window_);
    if (!screen)
        return;
    const SDL_Rect box = letterbox(picture, screen->w, screen->h);
    scaled_.update(frame, renderer_.changed(), box.w, box.h);
    const Surface scaled = surfaceOver(scaled_.picture());
    // A surface that is new, as after a resize, holds nothing yet.
    const PixelRect shown{box.x, box.y, box.w, box.h};
    const bool moved = shown.x != shown_.x || shown.y != shown_.y || shown.width != shown_.width ||
                       shown.height != shown_.height;
    shown_ = shown;
    if (std::exchange(screen_, screen) != screen || moved || repaint_) {
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
        SDL_Rect whole = box;
        SDL_BlitSurface(scaled.get(), nullptr, screen, &whole);
        SDL_UpdateWindowSurface(&window_);
        return;
    }
    std::vector<SDL_Rect> parts;
    for (const PixelRect& changed : scaled_.changed().boxes()) {
        SDL_Rect from = toSdl(changed);
        SDL_Rect to{box.x + changed.x, box.y + changed.y, changed.width, changed.height};
        SDL_BlitSurface(scaled.get(), &from, screen, &to);
        parts.push_back(to);
    }
    if (!parts.empty())
        SDL_UpdateWindowSurfaceRects(&window_, parts.data(), static_cast<int>(parts.size()));
}

Vec2 WindowRenderer::toWorld(const Stage& stage, int windowX, int windowY) const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(&window_, &width, &height);
    const SDL_Rect box = letterbox(stage.visibleSize(), width, height);
    const auto share = [](int offset, int length) {
        return (static_cast<float>(offset) + 0.5f) / static_cast<float>(length);
    };
    return stage.visibleSize().at(
        {share(windowX - box.x, box.w), 1 - share(windowY - box.y, box.h)});
}

} // namespace engine
