// The visuals of an X display, as far as a window of ours cares: SDL writes the pixels of windows
// made on some of them and of none made on others, as on those of 30 bits, whose displays often
// offer a visual of 8 bits a colour beside their own.
#pragma once

#include <span>

namespace engine {

struct Visual {
    unsigned long id = 0;
    bool trueColour = false;
    int depth = 0;
    unsigned long red = 0;
    unsigned long green = 0;
    unsigned long blue = 0;
};

struct VisualChoice {
    bool defaultHasPixels = true;
    unsigned long trueColour = 0; // where it has none: a visual of 8 bits a colour, or 0
};

// Of 24 bits before 32, which has a byte of alpha that a compositor reads.
VisualChoice chooseVisual(const Visual& defaultVisual, std::span<const Visual> offered);

// Of the display that DISPLAY names; as good as any where it can't be asked.
VisualChoice lookAtX11Visuals();
// Whether that display offers a visual of this id; as if it did where it can't be asked.
bool offersX11Visual(unsigned long id);

} // namespace engine
