#include "engine/Renderer.h"

#include "engine/Canvas.h"
#include "engine/PixelRows.h"
#include "engine/Resampler.h"
#include "engine/Stage.h"
#include "engine/Surface.h"
#include "engine/Texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string_view>

namespace engine {
namespace {

int wholePixels(float length)
{
    return std::max(1, static_cast<int>(std::lround(length)));
}

void resize(Bitmap& bitmap, Size size)
{
    const int width = wholePixels(size.width);
    const int height = wholePixels(size.height);
    if (bitmap.width() != width || bitmap.height() != height)
        bitmap = Bitmap(width, height);
}

// Fills `target` with all of `source`.
void scale(const Bitmap& source, Bitmap& target)
{
    Resampler resampler(source, source.bounds(), target.bounds(), target.bounds(), {});
    for (int y = 0; y < target.height(); ++y)
        std::copy_n(resampler.row(y), target.width(), target.row(y));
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
    resize(frame_, stage.visibleSize());
    fillRow(frame_.row(0), frame_.width() * frame_.height(), kOpaqueBlack);
    Canvas canvas(frame_);
    stage.draw(canvas);
    textures().trimPixels();
    return frame_;
}

bool Renderer::savePng(const Stage& stage, const std::string& path)
{
    Bitmap screen;
    resize(screen, stage.screenSize());
    scale(draw(stage), screen);
    const Surface surface = surfaceOver(screen);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

class WindowRenderer::Gpu {
public:
    explicit Gpu(SDL_Window& window)
        : renderer_(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED), SDL_DestroyRenderer)
    {}

    bool works() const { return renderer_ != nullptr; }

    void present(const Bitmap& frame, Size picture)
    {
        int width = 0;
        int height = 0;
        if (texture_)
            SDL_QueryTexture(texture_.get(), nullptr, nullptr, &width, &height);
        if (width != frame.width() || height != frame.height()) {
            texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_XRGB8888,
                                             SDL_TEXTUREACCESS_STREAMING, frame.width(),
                                             frame.height()));
            SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
        }
        SDL_UpdateTexture(texture_.get(), nullptr, frame.row(0),
                          frame.width() * static_cast<int>(sizeof(Pixel)));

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

WindowRenderer::WindowRenderer(SDL_Window& window) : window_(window)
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
        gpu_->present(frame, stage.visibleSize());
    else
        presentInSoftware(frame, stage.visibleSize());
}

void WindowRenderer::presentInSoftware(const Bitmap& frame, Size picture)
{
    SDL_Surface* screen = SDL_GetWindowSurface(&window_);
    if (!screen)
        return;
    SDL_Rect box = letterbox(picture, screen->w, screen->h);
    resize(scaled_, {static_cast<float>(box.w), static_cast<float>(box.h)});
    scale(frame, scaled_);
    if (box.w != screen->w || box.h != screen->h)
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
    SDL_BlitSurface(surfaceOver(scaled_).get(), nullptr, screen, &box);
    SDL_UpdateWindowSurface(&window_);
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
