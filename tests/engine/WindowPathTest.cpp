#include "engine/WindowPath.h"

#include "engine/X11Visuals.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using testing::HasSubstr;

namespace {

constexpr unsigned long kVisualOf32Bits = 0x46;

// The machine as the window finds it, and the path that costs least for the same picture.
struct Machine {
    bool graphicsDevice;
    RendererKind renderer;
    bool defaultVisualHasPixels;
    bool offersTrueColour;
    WindowPath path;
    bool onTrueColour;
    const char* why;
};

TEST(WindowPathTest, TheGpuScalesOnlyWhereOpenGlRunsOnOneAndElseTheWindowsPixelsAreWritten)
{
    using enum RendererKind;
    using enum WindowPath;
    const Machine machines[] = {
        // A desktop of 24 bits with a GPU, and one of 30 with its visual of 32 bits beside.
        {true, Hardware, true, false, Gpu, false, "OpenGL runs on a GPU here (its name)"},
        {true, Hardware, false, true, Gpu, false, "OpenGL runs on a GPU here"},
        {true, Hardware, false, false, Gpu, false, "OpenGL runs on a GPU here"},
        // A virtual machine's device that draws no 3D, or Xvfb beside a GPU.
        {true, Software, true, false, OwnScaling, false, "OpenGL runs in software here (its name)"},
        {true, Software, false, true, OwnScaling, true, "visual of 8 bits a colour"},
        {true, Software, false, false, Renderer, false, "no visual of 8 bits a colour"},
        {true, None, true, true, OwnScaling, false, "no renderer was found"},
        {true, None, false, false, Renderer, false, "SDL can write no pixels"},
        // No graphics device: the renderer is not asked.
        {false, None, true, false, OwnScaling, false, "there is no graphics device"},
        {false, None, true, true, OwnScaling, false, "there is no graphics device"},
        {false, None, false, true, OwnScaling, true, "there is no graphics device, and the window"},
        {false, None, false, false, Renderer, false, "SDL can write no pixels"},
    };
    for (const Machine& machine : machines) {
        const DisplayFacts facts{machine.graphicsDevice, machine.renderer, "its name",
                                 machine.defaultVisualHasPixels,
                                 machine.offersTrueColour ? kVisualOf32Bits : 0};
        const WindowPlan plan = planWindow(facts);
        const std::string row = testing::PrintToString(&machine - machines);
        EXPECT_EQ(plan.path, machine.path) << "row " << row;
        EXPECT_EQ(plan.visual, machine.onTrueColour ? kVisualOf32Bits : 0) << "row " << row;
        EXPECT_THAT(plan.why, HasSubstr(machine.why)) << "row " << row;
    }
}

TEST(WindowPathTest, MesasEmulationsAreToldFromAGpu)
{
    for (const char* emulation :
         {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer", "Mesa X11 swrast"})
        EXPECT_TRUE(isSoftwareGl(emulation)) << emulation;
    // VMware's adapter with 3D on names LLVM, which compiles its shaders.
    for (const char* gpu :
         {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "SVGA3D; build: RELEASE; LLVM;",
          "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", ""})
        EXPECT_FALSE(isSoftwareGl(gpu)) << gpu;
}

// Xvfb's visuals, at the depth of its screen and, for windows with alpha, of 32 bits.
TEST(WindowPathTest, AVisualOf8BitsAColourIsChosenOnlyWhereTheDisplaysOwnGivesNoPixels)
{
    const Visual of24{0x21, true, 24, 0xFF0000, 0xFF00, 0xFF};
    const Visual of16{0x21, true, 16, 0xF800, 0x7E0, 0x1F};
    const Visual of30{0x21, true, 30, 0x3FF00000, 0xFFC00, 0x3FF};
    const Visual paletted{0x21, false, 8, 0, 0, 0};
    const Visual withAlpha{kVisualOf32Bits, true, 32, 0xFF0000, 0xFF00, 0xFF};
    const Visual other24{0x99, true, 24, 0xFF0000, 0xFF00, 0xFF};
    const Visual directColour{0x22, false, 32, 0xFF0000, 0xFF00, 0xFF};

    struct Display {
        Visual own;
        std::vector<Visual> offered;
        bool hasPixels;
        unsigned long chosen;
    };
    const Display displays[] = {
        {of24, {of24, withAlpha}, true, 0},
        {of16, {of16, withAlpha}, true, 0},
        {of30, {of30, directColour, withAlpha}, false, kVisualOf32Bits},
        {of30, {of30, withAlpha, other24}, false, other24.id}, // no alpha for a compositor to read
        {of30, {of30, directColour}, false, 0},
        {paletted, {paletted}, false, 0},
    };
    for (const Display& display : displays) {
        const VisualChoice choice = chooseVisual(display.own, display.offered);
        EXPECT_EQ(choice.defaultHasPixels, display.hasPixels) << display.own.depth;
        EXPECT_EQ(choice.trueColour, display.chosen) << display.own.depth;
    }
}

// Only one whole line of the probe's is an answer: what a driver writes on its output too, or an
// answer cut short, leaves the game to scale the picture itself.
TEST(RendererProbeTest, OnlyAWholeLineOfAnAnswerIsHeard)
{
    const auto software = heardFromTheProbe("SDopengl on llvmpipe\n");
    ASSERT_TRUE(software.has_value());
    EXPECT_EQ(software->kind, RendererKind::Software);
    EXPECT_TRUE(software->graphicsDevice);
    EXPECT_EQ(software->name, "opengl on llvmpipe");
    const auto gpu = heardFromTheProbe("H-x\n");
    ASSERT_TRUE(gpu.has_value());
    EXPECT_EQ(gpu->kind, RendererKind::Hardware);
    EXPECT_FALSE(gpu->graphicsDevice);
    for (const char* unheard : {"", "SDx", "HDflood\nHDflood\n", "Sy help\n",
                                "\x93"
                                "D\n",
                                "HD\nforged line\n"})
        EXPECT_FALSE(heardFromTheProbe(unheard).has_value()) << unheard;
}

} // namespace
