// Proof that a window shows the whole picture, on every way of drawing it: after every present,
// what the window was handed is compared with a whole redraw of the stage, scaled the same way and
// set between black bars that are worked out here, apart from the window's renderer.
//
// In software, what the window was handed is a copy of it built only from the parts of its surface
// handed to it, with alpha at its full where the window has alpha. Whenever SDL says that the
// window lost its pixels (a new size, an expose, an unmap and map), the copy is filled with a
// colour that the game never shows, so that whatever is not handed again shows up. The copy is
// compared in the window's own pixel format. By the GPU, or a renderer in its stead, it is the
// renderer's own pixels, read back before they are presented, compared with the whole redraw drawn
// into a texture of its own by the same renderer.
#pragma once

#include "engine/Renderer.h"
#include "engine/WindowRenderer.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace soak {

class WindowCheck : public engine::WindowWatcher {
public:
    WindowCheck();
    WindowCheck(const WindowCheck&) = delete;
    WindowCheck& operator=(const WindowCheck&) = delete;
    ~WindowCheck() override;

    // After every present. Throws std::runtime_error, naming the frame and the first pixel, where
    // the window was not handed the whole picture. With a folder for shots, the window's picture
    // and the whole one are left there as window.png and whole.png.
    void check();
    void setShotsDir(std::string folder) { shotsDir_ = std::move(folder); }

    // As a GPU may do: the frame's texture is filled with poison, and the window is told.
    void loseTextures();

    // How the window draws, as seen: "direct", "copy" or "GPU" (through a renderer), or empty
    // before the first present.
    const std::string& path() const { return path_; }
    std::uint64_t frames() const { return frames_; }
    std::uint64_t losses() const { return losses_; } // of the window's pixels

    void handed(const SDL_Surface& screen, std::span<const SDL_Rect> parts) override;
    void drawn(SDL_Renderer& renderer, SDL_Texture& frame) override;

private:
    using Texture = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;
    using Format = std::unique_ptr<SDL_PixelFormat, decltype(&SDL_FreeFormat)>;

    // Rows of pixels in some format, with the bits that show, and those that must all be set: a
    // window with alpha is opaque, or a compositor would show what lies behind it.
    struct Pixels {
        const std::uint8_t* bytes;
        int width;
        int height;
        int pitch;
        int bytesPerPixel;
        std::uint32_t shownBits;
        std::uint32_t opaqueBits;
    };

    static int onEvent(void* check, SDL_Event* event);
    void lose();
    void checkCopy();
    void startCopy(const SDL_Surface& screen);
    // The whole redraw, scaled into the middle of an area, between black bars.
    const engine::Bitmap& wholePicture(int width, int height);
    void drawWholePicture(SDL_Renderer& renderer, int width, int height);
    // Across a row, all at once, as most rows are as they should be.
    static bool rowDiffers(const std::uint8_t* mine, const std::uint8_t* theirs,
                           const Pixels& shown);
    // The first difference, told, or empty where there is none.
    std::string compare(const Pixels& shown, const std::uint8_t* whole, std::uint32_t poison) const;
    // A line that says where they are, or why they could not be kept, or nothing.
    std::string saveShots(const engine::Bitmap& shown, const engine::Bitmap& whole) const;

    engine::Renderer whole_{engine::Redraw::Whole};
    engine::Bitmap wholeScaled_;
    engine::Bitmap wholePicture_;
    std::string path_;
    bool lost_ = true; // since the window was last drawn
    std::uint64_t frames_ = 0;
    std::uint64_t losses_ = 0;
    std::string failure_;
    std::string shotsDir_;

    // In software: the window as handed, and the whole picture, in the window's own format.
    std::vector<std::uint8_t> copy_;
    std::vector<std::uint8_t> wholeInFormat_;
    int width_ = 0;
    int height_ = 0;
    int pitch_ = 0;
    Format format_{nullptr, SDL_FreeFormat};

    // By the GPU.
    SDL_Texture* frameTexture_ = nullptr; // the window's, as last drawn
    Texture reference_{nullptr, SDL_DestroyTexture};
    Texture target_{nullptr, SDL_DestroyTexture};
    engine::Bitmap readBack_;
    engine::Bitmap referenceReadBack_;
};

} // namespace soak
