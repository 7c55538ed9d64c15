#include "engine/WindowRenderer.h"

#include "engine/Log.h"
#include "engine/Stage.h"
#include "engine/Surface.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

SDL_Rect toSdl(const PixelRect& box)
{
    return {box.x, box.y, box.width, box.height};
}

// The largest box of the picture's shape in the middle of an area.
SDL_Rect letterbox(Size picture, int areaWidth, int areaHeight)
{
    const float zoom = std::min(static_cast<float>(areaWidth) / picture.width,
                                static_cast<float>(areaHeight) / picture.height);
    const auto whole = [](float length) {
        return std::max(1, static_cast<int>(std::lround(length)));
    };
    const int width = whole(picture.width * zoom);
    const int height = whole(picture.height * zoom);
    return {(areaWidth - width) / 2, (areaHeight - height) / 2, width, height};
}

// Where the window keeps its pixels as the frame does, the picture is scaled straight into them.
bool takesOurPixels(const SDL_Surface& screen)
{
    const Uint32 format = screen.format->format;
    return (format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888) &&
           screen.pitch % static_cast<int>(sizeof(Pixel)) == 0 && !SDL_MUSTLOCK(&screen);
}

// The one that SDL_RENDER_DRIVER names, where it opens, or else the first of SDL's renderers that
// opens on the window, in SDL's order: OpenGL, in software where there is no graphics device, comes
// before SDL's own, which needs the window's pixels too. Null for none, with the reason that the
// first gave.
SDL_Renderer* firstRendererThatOpens(SDL_Window& window, std::string& whyNot)
{
    if (SDL_Renderer* named = SDL_CreateRenderer(&window, -1, 0))
        return named;
    for (int driver = 0; driver < SDL_GetNumRenderDrivers(); ++driver) {
        if (SDL_Renderer* renderer = SDL_CreateRenderer(&window, driver, 0))
            return renderer;
        if (whyNot.empty())
            whyNot = SDL_GetError();
    }
    return nullptr;
}

// Where SDL's driver has no way to give a window pixels, SDL tells no reason.
std::string whyNoPixels()
{
    const std::string said = SDL_GetError();
    const char* driver = SDL_GetCurrentVideoDriver();
    return "SDL can write no pixels of the window (" +
           (said.empty() ? "its " + std::string(driver ? driver : "video") + " driver has none"
                         : said) +
           ")";
}

} // namespace

// Draws through a renderer of SDL's, which scales the frame: the GPU's, or whichever opens where
// the window has no pixels of its own that we can write.
class WindowRenderer::Gpu {
public:
    // Null for none.
    static std::unique_ptr<Gpu> over(SDL_Renderer* renderer)
    {
        return renderer ? std::make_unique<Gpu>(*renderer) : nullptr;
    }
    explicit Gpu(SDL_Renderer& renderer) : renderer_(&renderer, SDL_DestroyRenderer) {}

    SDL_Renderer* renderer() const { return renderer_.get(); }

    // The GPU scales the frame, so only the changed parts of the texture need to reach it. Anew,
    // the texture is made again and all of the frame goes into it, as after the GPU lost its
    // textures.
    void present(const Bitmap& frame, const FrameChanges& changed, Size picture, bool anew,
                 WindowWatcher* watcher)
    {
        if (anew || !fits(frame))
            upload(frame);
        else if (changed.empty())
            return;
        else
            update(frame, changed);

        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
        const SDL_Rect box = letterbox(picture, width, height);
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer_.get());
        SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &box);
        if (watcher)
            watcher->drawn(*renderer_, *texture_);
        SDL_RenderPresent(renderer_.get());
    }

private:
    bool fits(const Bitmap& frame) const
    {
        int width = 0;
        int height = 0;
        if (texture_)
            SDL_QueryTexture(texture_.get(), nullptr, nullptr, &width, &height);
        return width == frame.width() && height == frame.height();
    }

    void upload(const Bitmap& frame)
    {
        texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_XRGB8888,
                                         SDL_TEXTUREACCESS_STREAMING, frame.width(),
                                         frame.height()));
        SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
        SDL_UpdateTexture(texture_.get(), nullptr, frame.row(0), pitchOf(frame));
    }

    void update(const Bitmap& frame, const FrameChanges& changed)
    {
        for (const PixelRect& box : changed.boxes()) {
            const SDL_Rect part = toSdl(box);
            SDL_UpdateTexture(texture_.get(), &part, frame.row(box.y) + box.x, pitchOf(frame));
        }
    }

    static int pitchOf(const Bitmap& frame)
    {
        return frame.width() * static_cast<int>(sizeof(Pixel));
    }

    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_;
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture_{nullptr,
                                                                         SDL_DestroyTexture};
};

WindowRenderer::WindowRenderer(SDL_Window& window, Redraw redraw, const WindowPlan& plan)
    : window_(window), renderer_(redraw)
{
    if (plan.path == WindowPath::Gpu) {
        use(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED));
        if (gpu_) {
            log("the GPU scales the picture: " + plan.why);
            return;
        }
    }
    // Or SDL would put OpenGL behind the window's surface after all.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const SDL_Surface* screen = SDL_GetWindowSurface(&window);
    if (!screen) {
        drawThroughARenderer(plan.path == WindowPath::Renderer ? plan.why : whyNoPixels());
        return;
    }
    log(std::string(takesOurPixels(*screen) ? "the game scales the picture straight into the "
                                              "window's pixels: "
                                            : "the game scales the picture into a copy of the "
                                              "window's pixels: ") +
        (plan.path == WindowPath::Gpu ? "no renderer opens on the GPU" : plan.why));
}

WindowRenderer::~WindowRenderer() = default;

void WindowRenderer::present(const Stage& stage)
{
    const Bitmap& frame = renderer_.draw(stage);
    if (!gpu_ && !presentInSoftware(frame, stage.visibleSize()))
        drawThroughARenderer("the window lost its pixels, and SDL gives it none");
    if (gpu_)
        gpu_->present(frame, renderer_.changed(), stage.visibleSize(), repaint_, watcher_);
    repaint_ = false;
}

// SDL has no pixel format for the windows of some displays, as of 30 bits or of 8, and so no
// surface: a renderer draws them as a GPU does. Where none opens, the player is told why instead of
// looking at a black window.
void WindowRenderer::drawThroughARenderer(const std::string& why)
{
    const std::string noSurface = SDL_GetError();
    std::string noRenderer;
    use(firstRendererThatOpens(window_, noRenderer));
    if (!gpu_) {
        throw std::runtime_error("cannot show the game on this display: its windows have no pixels "
                                 "that SDL can write (" +
                                 noSurface + "), and no renderer opens on them (" + noRenderer +
                                 ")");
    }
    std::string name;
    kindOf(*gpu_->renderer(), name);
    log("a renderer scales the picture as a GPU does (" + name + "): " + why);
    repaint_ = true;
}

// OpenGL makes the window anew, and SDL does not give the new one the least size that it keeps.
// Setting it again sets the window's size too, as SDL last heard of it: it hears first.
void WindowRenderer::use(SDL_Renderer* renderer)
{
    gpu_ = Gpu::over(renderer);
    SDL_PumpEvents();
    int width = 0;
    int height = 0;
    SDL_GetWindowMinimumSize(&window_, &width, &height);
    SDL_SetWindowMinimumSize(&window_, width, height);
}

// False where the window has no surface.
bool WindowRenderer::presentInSoftware(const Bitmap& frame, Size picture)
{
    SDL_Surface* screen = SDL_GetWindowSurface(&window_);
    if (!screen)
        return false;
    const SDL_Rect box = letterbox(picture, screen->w, screen->h);
    const Screen now{screen,
                     screen->pixels,
                     screen->w,
                     screen->h,
                     screen->pitch,
                     screen->format->format,
                     {box.x, box.y, box.w, box.h}};
    // Whatever the address of a new surface, it holds nothing yet, and a window that lost its
    // pixels keeps none of what it was handed.
    const bool anew = std::exchange(screen_, now) != now || repaint_;
    if (anew) {
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
        scaled_.forget();
    }
    const bool direct = takesOurPixels(*screen);
    if (direct) {
        const std::ptrdiff_t pitch = screen->pitch / static_cast<int>(sizeof(Pixel));
        Pixel* topLeft = static_cast<Pixel*>(screen->pixels) + box.y * pitch + box.x;
        scaled_.update(frame, renderer_.changed(), {topLeft, pitch, box.w, box.h});
    } else {
        if (picture_.width() != box.w || picture_.height() != box.h)
            picture_ = Bitmap(box.w, box.h);
        scaled_.update(frame, renderer_.changed(), viewOf(picture_));
    }
    const Surface scaled = direct ? nullptr : surfaceOver(picture_);
    if (anew) {
        SDL_Rect whole = box;
        if (scaled)
            SDL_BlitSurface(scaled.get(), nullptr, screen, &whole);
        hand(*screen, {});
        return true;
    }
    std::vector<SDL_Rect> parts;
    for (const PixelRect& changed : scaled_.changed().boxes()) {
        SDL_Rect to{box.x + changed.x, box.y + changed.y, changed.width, changed.height};
        if (scaled) {
            SDL_Rect from = toSdl(changed);
            SDL_BlitSurface(scaled.get(), &from, screen, &to);
        }
        parts.push_back(to);
    }
    if (!parts.empty())
        hand(*screen, parts);
    return true;
}

// No parts is all of the surface.
void WindowRenderer::hand(SDL_Surface& screen, std::span<const SDL_Rect> parts)
{
    const SDL_Rect whole{0, 0, screen.w, screen.h};
    if (parts.empty())
        SDL_UpdateWindowSurface(&window_);
    else
        SDL_UpdateWindowSurfaceRects(&window_, parts.data(), static_cast<int>(parts.size()));
    if (watcher_)
        watcher_->handed(screen, parts.empty() ? std::span(&whole, 1) : parts);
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
