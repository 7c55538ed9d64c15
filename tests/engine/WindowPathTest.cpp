#include "engine/WindowPath.h"

#include "engine/X11Visuals.h"
#include "tests/support/Files.h"
#include "tools/playtest/Process.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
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
    bool onWayland = false;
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
        // A probe that could not tell, or a player's renderer that it did not find.
        {true, None, true, false, OwnScaling, false,
         "no renderer was found to run on the graphics device (its name)"},
        // Wayland, where SDL gives a window no pixels whatever OpenGL runs on.
        {true, Hardware, true, false, Gpu, false, "OpenGL runs on a GPU here", true},
        {true, Software, true, false, Renderer, false,
         "SDL's Wayland driver gives a window no pixels to write", true},
        {true, None, true, false, Renderer, false, "SDL's Wayland driver", true},
    };
    for (const Machine& machine : machines) {
        const DisplayFacts facts{machine.graphicsDevice,
                                 machine.renderer,
                                 "its name",
                                 machine.defaultVisualHasPixels,
                                 machine.offersTrueColour ? kVisualOf32Bits : 0,
                                 machine.onWayland};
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
// answer cut short, leaves the game to scale the picture itself. The name goes to a terminal, where
// a return or an escape in it could forge or wipe out a line of the game's.
TEST(RendererProbeTest, OnlyAWholeLineOfAnAnswerIsHeard)
{
    struct Heard {
        const char* answer;
        RendererKind kind;
        bool graphicsDevice;
        const char* name;
    };
    const Heard answers[] = {
        {"SDopengl on llvmpipe\n", RendererKind::Software, true, "opengl on llvmpipe"},
        {"H-x\n", RendererKind::Hardware, false, "x"},
        {"SD\r\x1b[2Kforged\tline\x7f\x9b\n", RendererKind::Software, true, "  [2Kforged line  "},
    };
    for (const Heard& expected : answers) {
        const auto heard = heardFromTheProbe(expected.answer);
        ASSERT_TRUE(heard.has_value()) << expected.name;
        EXPECT_EQ(heard->kind, expected.kind) << expected.name;
        EXPECT_EQ(heard->graphicsDevice, expected.graphicsDevice) << expected.name;
        EXPECT_EQ(heard->name, expected.name);
    }
    for (const char* unheard : {"", "SDx", "HDflood\nHDflood\n", "Sy help\n",
                                "\x93"
                                "D\n",
                                "HD\nforged line\n"})
        EXPECT_FALSE(heardFromTheProbe(unheard).has_value()) << unheard;
}

bool isGone(const std::string& pid)
{
    std::ifstream status("/proc/" + pid + "/stat");
    std::string id;
    std::string name;
    std::string state;
    return !(status >> id >> name >> state) || state == "Z";
}

// A probe that can't be run, ends, hangs or says nothing of use leaves the game to scale the
// picture itself, and the log says what became of it. Whatever it started goes with it.
TEST(RendererProbeTest, WhatBecameOfAProbeIsToldAndNothingItStartedOutlivesIt)
{
    using namespace std::chrono_literals;
    const playtest::TemporaryFolder folder;
    const std::string child = folder / "child";
    struct Probe {
        const char* script; // none for a program that isn't there
        std::chrono::milliseconds wait;
        RendererKind kind;
        const char* told;
        bool forks = false;
    };
    const Probe probes[] = {
        {nullptr, 10s, RendererKind::None, "/probe0 could not be run: No such file or directory"},
        {"exec sleep 1000", 1s, RendererKind::None,
         "probe1 gave no answer within 1 s, which the start waited for"},
        {"kill -SEGV $$", 10s, RendererKind::None, "probe2 ended without an answer, by signal 11"},
        {"exit 3", 10s, RendererKind::None, "probe3 ended without an answer, with status 3"},
        {"echo", 10s, RendererKind::None, "probe4 answered what it never says"},
        {"sleep 1000 >/dev/null & echo $! >child; echo SDllvmpipe", 10s, RendererKind::Software,
         "llvmpipe", true},
        {"sleep 1000 >/dev/null & echo $! >child; exec >&-; exec sleep 1000", 10s,
         RendererKind::None, "probe6 closed its output without an answer, and was ended", true},
    };
    for (const Probe& probe : probes) {
        const std::string program = folder / ("probe" + std::to_string(&probe - probes));
        if (probe.script) {
            writeFile(program, "#!/bin/sh\ncd " + folder.path() + "\n" + probe.script + "\n");
            chmod(program.c_str(), 0700);
        }
        std::filesystem::remove(child);
        const RendererFound found = askTheProbe(program, "x11", probe.wait);
        EXPECT_EQ(found.kind, probe.kind) << program;
        EXPECT_TRUE(found.graphicsDevice) << program;
        EXPECT_THAT(found.name, HasSubstr(probe.told));
        if (probe.forks) {
            const std::string started = readFile(child).substr(0, readFile(child).find('\n'));
            ASSERT_FALSE(started.empty()) << program;
            EXPECT_TRUE(playtest::eventually([&] { return isGone(started); })) << program;
        }
    }
    // The path of one that can't be run goes into the log too.
    const RendererFound unrun = askTheProbe(folder / "pro\r\033[2Kbe", "x11", 10s);
    EXPECT_THAT(unrun.name, HasSubstr("/pro  [2Kbe could not be run"));
}

} // namespace
