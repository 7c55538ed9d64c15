// rokuzane-gpu-probe: what the window asks, before it is made, whether a GPU would scale its
// picture; see engine/RendererProbe.h.
// usage: rokuzane-gpu-probe SDL_VIDEO_DRIVERS
#include "engine/RendererProbe.h"

int main(int argc, char** argv)
{
    engine::tellWhatARendererRunsOn(argc > 1 ? argv[1] : "");
}
