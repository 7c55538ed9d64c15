/*
 * Asks Xlib which visuals a display's default screen offers, and finds one whose pixels can be
 * written when the default visual has none. lookAtX11Visuals turns Xlib's records into plain
 * Visual values and leaves the decision to chooseVisual, which touches no display. Each query
 * opens a connection of its own and closes it on return.
 */
#include "engine/X11Visuals.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {
namespace {

bool hasBytesOfColour(const Visual& visual)
{
    return visual.trueColour && visual.red == 0xFF0000 && visual.green == 0xFF00 &&
           visual.blue == 0xFF;
}

// What SDL makes a surface of, as the game's direct and copy paths need.
bool hasPixels(const Visual& visual)
{
    // A default of 30 bits fails both halves. Depths 24, 16 and 15 pass with any masks if the
    // visual is true colour, but 32 bits pass only with one byte for each colour.
    return (visual.trueColour &&
            (visual.depth == 24 || visual.depth == 16 || visual.depth == 15)) ||
           (visual.depth == 32 && hasBytesOfColour(visual));
}

Visual ours(const XVisualInfo& info)
{
    return {info.visualid, info.c_class == TrueColor, info.depth,
            info.red_mask, info.green_mask,           info.blue_mask};
}

} // namespace

VisualChoice chooseVisual(const Visual& defaultVisual, std::span<const Visual> offered)
{
    if (hasPixels(defaultVisual))
        return {};
    VisualChoice choice{false, 0};
    // Depth is the outer loop, so an offer of 32 and then 24 bits still gives the 24. With
    // neither, the id stays 0.
    for (const int depth : {24, 32}) {
        const auto found = std::ranges::find_if(offered, [depth](const Visual& visual) {
            return visual.depth == depth && hasBytesOfColour(visual);
        });
        if (found != offered.end()) {
            choice.trueColour = found->id;
            break;
        }
    }
    return choice;
}

VisualChoice lookAtX11Visuals()
{
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(nullptr),
                                                                     XCloseDisplay);
    if (!display)
        return {};
    const int screen = DefaultScreen(display.get());
    XVisualInfo wanted{};
    wanted.screen = screen;
    int count = 0;
    const std::unique_ptr<XVisualInfo, decltype(&XFree)> infos(
        XGetVisualInfo(display.get(), VisualScreenMask, &wanted, &count), XFree);
    std::vector<Visual> offered;
    Visual defaultVisual;
    const VisualID defaultId = XVisualIDFromVisual(DefaultVisual(display.get(), screen));
    for (int i = 0; i < count; ++i) {
        offered.push_back(ours(infos.get()[i]));
        if (offered.back().id == defaultId)
            defaultVisual = offered.back();
    }
    // An empty list would leave defaultVisual blank, which chooseVisual takes for one without
    // pixels, so it counts as a display that can't be asked.
    return offered.empty() ? VisualChoice{} : chooseVisual(defaultVisual, offered);
}

bool offersX11Visual(unsigned long id)
{
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(nullptr),
                                                                     XCloseDisplay);
    if (!display)
        return true;
    XVisualInfo wanted{};
    wanted.visualid = id;
    int count = 0;
    const std::unique_ptr<XVisualInfo, decltype(&XFree)> infos(
        XGetVisualInfo(display.get(), VisualIDMask, &wanted, &count), XFree);
    return infos != nullptr && count > 0;
}

} // namespace engine
