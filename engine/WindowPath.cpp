/*
 * Decides how the window's picture gets to the screen, and says why in words for the log.
 * choosePath gathers the facts, asking SDL and X11, and planWindow judges by those facts alone, so
 * that any machine can be tried by filling them in. The tests run in order, and the first that
 * fits wins.
 */
#include "engine/WindowPath.h"

#include "engine/X11Visuals.h"

#include <SDL.h>

namespace engine {
namespace {

// The display's visuals, once SDL's video has started.
DisplayFacts lookAtTheDisplay(const RendererFound& gpu)
{
    // Filled by position, so the order of the first three fields in DisplayFacts matters.
    DisplayFacts facts{gpu.graphicsDevice, gpu.kind, gpu.name};
    const char* driver = SDL_GetCurrentVideoDriver();
    facts.onWayland = driver && std::string_view(driver) == "wayland";
    // On other drivers the defaults stand: pixels that can be written, and no special visual.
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
    const std::string why = "no renderer was found to run on the graphics device";
    return facts.rendererName.empty() ? why : why + " (" + facts.rendererName + ")";
}

} // namespace

WindowPlan planWindow(const DisplayFacts& facts)
{
    if (facts.graphicsDevice && facts.renderer == RendererKind::Hardware)
        return {WindowPath::Gpu, 0, "OpenGL runs on a GPU here (" + facts.rendererName + ")"};
    // Has to come before the next test, because on Wayland defaultVisualHasPixels keeps its
    // default of true.
    if (facts.onWayland)
        return {WindowPath::Renderer, 0, "SDL's Wayland driver gives a window no pixels to write"};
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

WindowPlan choosePath(Scaler scaler, const RendererFound& gpu)
{
    // Taken at its word, without a look at the display.
    if (scaler == Scaler::Gpu)
        return {WindowPath::Gpu, 0, "the GPU is asked for"};
    // Software passes an empty finding in place of the probe's, but the display still counts: on
    // Wayland even that ends with Renderer.
    return planWindow(lookAtTheDisplay(scaler == Scaler::Chosen ? gpu : RendererFound{}));
}

} // namespace engine
