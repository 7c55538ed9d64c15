#include "engine/WindowPath.h"

#include "engine/X11Visuals.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>

namespace engine {
namespace {

// A node of a graphics device, or Wayland, which offers no other way into a window than OpenGL.
bool mayHaveGpu()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    std::error_code ignored;
    return std::filesystem::exists("/dev/dri", ignored) ||
           std::filesystem::exists("/dev/nvidiactl", ignored) ||
           (driver && std::string_view(driver) == "wayland");
}

// What OpenGL says that it renders on, while the renderer's context is current.
std::string glRenderer()
{
    using GetString = const GLubyte* (*)(GLenum);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// On a hidden window of its own, so that the game's stays as it is made: OpenGL makes a window
// anew, on a visual of its choosing.
RendererKind lookAtTheRenderer(std::string& name)
{
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    const RendererKind kind = renderer ? kindOf(*renderer, name) : RendererKind::None;
    if (renderer)
        SDL_DestroyRenderer(renderer);
    if (window)
        SDL_DestroyWindow(window);
    return kind;
}

DisplayFacts lookAtTheDisplay(bool mayUseGpu)
{
    DisplayFacts facts;
    facts.graphicsDevice = mayUseGpu && mayHaveGpu();
    if (facts.graphicsDevice)
        facts.renderer = lookAtTheRenderer(facts.rendererName);
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::string_view(driver) == "x11") {
        const VisualChoice visuals = lookAtX11Visuals();
        facts.defaultVisualHasPixels = visuals.defaultHasPixels;
        facts.trueColourVisual = visuals.trueColour;
    }
    return facts;
}

std::string ownScalingWhy(const DisplayFacts& facts)
{
    if (!facts.graphicsDevice)
        return "there is no graphics device";
    if (facts.renderer == RendererKind::Software)
        return "OpenGL runs in software here (" + facts.rendererName + ")";
    return "no renderer opens on the graphics device";
}

} // namespace

WindowPlan planWindow(const DisplayFacts& facts)
{
    if (facts.graphicsDevice && facts.renderer == RendererKind::Hardware)
        return {WindowPath::Gpu, 0, "the GPU scales it (" + facts.rendererName + ")"};
    if (facts.defaultVisualHasPixels)
        return {WindowPath::OwnScaling, 0, ownScalingWhy(facts)};
    if (facts.trueColourVisual != 0) {
        return {WindowPath::OwnScaling, facts.trueColourVisual,
                ownScalingWhy(facts) + ", and the window is on the display's visual of 8 bits a "
                                       "colour, as SDL can write no pixels of its own"};
    }
    return {WindowPath::Renderer, 0,
            "SDL can write no pixels of this display's windows, and it offers no visual of 8 bits "
            "a colour"};
}

RendererKind kindOf(SDL_Renderer& renderer, std::string& name)
{
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    name = info.name ? info.name : "";
    // OpenGL calls itself accelerated whatever it runs on.
    const std::string gl = SDL_GL_GetCurrentContext() ? glRenderer() : "";
    if (!gl.empty())
        name += " on " + gl;
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0 || isSoftwareGl(gl) ? RendererKind::Software
                                                                         : RendererKind::Hardware;
}

WindowPlan choosePath(Scaler scaler)
{
    if (scaler == Scaler::Gpu)
        return {WindowPath::Gpu, 0, "the GPU is asked for"};
    return planWindow(lookAtTheDisplay(scaler == Scaler::Chosen));
}

bool isSoftwareGl(std::string_view glRenderer)
{
    std::string lower(glRenderer);
    std::ranges::transform(lower, lower.begin(),
                           [](unsigned char letter) { return std::tolower(letter); });
    // Mesa's three: llvmpipe, softpipe and the old swrast, which calls itself a rasterizer.
    constexpr std::array<std::string_view, 4> kEmulations = {"llvmpipe", "softpipe", "swrast",
                                                             "software rasterizer"};
    return std::ranges::any_of(kEmulations, [&lower](std::string_view name) {
        return lower.find(name) != std::string::npos;
    });
}

} // namespace engine
