/*
 * Keeps account of what a window shows and compares it with the whole picture, drawn anew from the
 * stage. Where the window's surface is written to, `handed()` copies the presented parts and
 * `check()` compares the copy. Where a renderer draws, `drawn()` reads the pixels back, compares
 * at once and leaves a difference for `check()` to throw. Events that cost the window its pixels
 * arrive in `onEvent()`, which poisons the copy and sets `lost_`, so that whatever is not
 * presented again shows up. `check()` belongs after every present.
 */
#include "tools/soak/WindowCheck.h"

#include "Classes/OruUtils.h"
#include "engine/PixelRows.h"
#include "engine/ScaledFrame.h"
#include "engine/Stage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <stdexcept>

using engine::Bitmap;
using engine::Pixel;

namespace soak {
namespace {

// No picture of the game has it, so a pixel of it is one that the window was not handed again.
constexpr Uint8 kPoison[] = {255, 0, 255};
// The colour of kPoison as an opaque ARGB pixel. The two must stay the same colour, as one fills
// the copy and the other the renderer's texture.
constexpr Pixel kPoisonPixel = 0xFFFF00FF;
// Leaves out the top byte, the alpha, which says nothing about what is seen.
constexpr std::uint32_t kColourBits = 0xFFFFFF;
constexpr int kPixelBytes = sizeof(Pixel);

// The largest box of the picture's shape in the middle of an area: the picture as large as fits
// in proportion, to the nearest pixel, and the bars left over shared alike.
SDL_Rect middleBox(engine::Size picture, int width, int height)
{
    // The tighter side decides. A picture of 480 x 800 in an area of 1001 x 800 keeps its size and
    // starts at x = 260, which leaves 260 pixels to its left and 261 to its right.
    const float zoom = std::min(static_cast<float>(width) / picture.width,
                                static_cast<float>(height) / picture.height);
    // At least one pixel, because in a very narrow or flat window the rounding could give an empty
    // box.
    const int boxWidth = std::max(1, static_cast<int>(std::lround(picture.width * zoom)));
    const int boxHeight = std::max(1, static_cast<int>(std::lround(picture.height * zoom)));
    return {(width - boxWidth) / 2, (height - boxHeight) / 2, boxWidth, boxHeight};
}

std::uint32_t pixelAt(const std::uint8_t* row, int x, int bytesPerPixel)
{
    std::uint32_t value = 0;
    // On a little-endian machine the bytes land at the low end of `value`, where the format's
    // masks expect them, and the rest stays zero.
    std::memcpy(&value, row + static_cast<std::ptrdiff_t>(x) * bytesPerPixel, bytesPerPixel);
    return value;
}

// Pixels of kBytes each along a row.
template <int kBytes>
bool bytesDiffer(const std::uint8_t* mine, const std::uint8_t* theirs, int width,
                 std::uint32_t shownBits, std::uint32_t opaqueBits)
{
    std::uint32_t differences = 0;
    for (int x = 0; x < width; ++x) {
        std::uint32_t got = 0;
        std::uint32_t wanted = 0;
        std::memcpy(&got, mine + static_cast<std::ptrdiff_t>(x) * kBytes, kBytes);
        std::memcpy(&wanted, theirs + static_cast<std::ptrdiff_t>(x) * kBytes, kBytes);
        // The opaque bits are added only to the wanted side, so a pixel that the window got
        // without full alpha counts as different.
        differences |= got ^ (wanted | opaqueBits);
    }
    return (differences & shownBits) != 0;
}

// Whether the window is seen as scaled straight into or copied into.
bool isOurFormat(const SDL_PixelFormat& format)
{
    return format.format == SDL_PIXELFORMAT_XRGB8888 || format.format == SDL_PIXELFORMAT_ARGB8888;
}

} // namespace

WindowCheck::WindowCheck()
{
    // SDL keeps this pointer, so the object must stay where it is until the destructor takes the
    // watch away with the same pair of arguments.
    SDL_AddEventWatch(onEvent, this);
}

WindowCheck::~WindowCheck()
{
    SDL_DelEventWatch(onEvent, this);
}

// Called as SDL takes in an event, before the window hears of it.
int WindowCheck::onEvent(void* check, SDL_Event* event)
{
    auto& self = *static_cast<WindowCheck*>(check);
    if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET) {
        self.lose();
    } else if (event->type == SDL_WINDOWEVENT) {
        switch (event->window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            self.lose();
            break;
        default:
            break;
        }
    }
    // SDL ignores what a watch returns, so the event goes on to the window either way.
    return 0;
}

void WindowCheck::lose()
{
    ++losses_;
    // Matters to the renderer's path, where `drawn()` clears it. On the other paths the poison in
    // the copy does its work.
    lost_ = true;
    if (copy_.empty())
        return;
    // The surface borrows the memory of `copy_`, so the fill poisons the copy itself, and freeing
    // the surface leaves that memory alone.
    SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormatFrom(
        copy_.data(), width_, height_, format_->BitsPerPixel, pitch_, format_->format);
    SDL_FillRect(copy, nullptr, SDL_MapRGB(format_.get(), kPoison[0], kPoison[1], kPoison[2]));
    SDL_FreeSurface(copy);
}

void WindowCheck::startCopy(const SDL_Surface& screen)
{
    width_ = screen.w;
    height_ = screen.h;
    pitch_ = screen.pitch;
    format_.reset(SDL_AllocFormat(screen.format->format));
    copy_.assign(static_cast<std::size_t>(pitch_) * height_, 0);
    path_ = isOurFormat(*format_) ? "direct" : "copy";
    // A new copy starts out as poison all over, so the first present after a change of size or
    // format must hand over every pixel.
    lose();
}

void WindowCheck::handed(const SDL_Surface& screen, std::span<const SDL_Rect> parts)
{
    // Another size, pitch or format makes the old copy useless. Once this has passed, the pitches
    // are equal and one offset serves both the screen and the copy.
    if (screen.w != width_ || screen.h != height_ || screen.pitch != pitch_ || !format_ ||
        format_->format != screen.format->format)
        startCopy(screen);
    const SDL_Rect bounds{0, 0, screen.w, screen.h};
    const int bytesPerPixel = format_->BytesPerPixel;
    for (const SDL_Rect& part : parts) {
        SDL_Rect shown{};
        if (!SDL_IntersectRect(&part, &bounds, &shown))
            continue;
        for (int y = shown.y; y < shown.y + shown.h; ++y) {
            const std::ptrdiff_t offset =
                static_cast<std::ptrdiff_t>(y) * pitch_ + shown.x * bytesPerPixel;
            std::memcpy(copy_.data() + offset,
                        static_cast<const std::uint8_t*>(screen.pixels) + offset,
                        static_cast<std::size_t>(shown.w) * bytesPerPixel);
        }
    }
}

void WindowCheck::drawn(SDL_Renderer& renderer, SDL_Texture& frame)
{
    path_ = "GPU";
    // Only borrowed: `loseTextures()` writes to it later, so the texture must still exist then.
    frameTexture_ = &frame;
    lost_ = false;
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&renderer, &width, &height);
    if (readBack_.width() != width || readBack_.height() != height) {
        readBack_ = Bitmap(width, height);
        referenceReadBack_ = Bitmap(width, height);
    }
    // SDL promises nothing about the back buffer after a present, so `drawn()` has to be called
    // between the drawing and the present.
    SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, readBack_.row(0),
                         width * kPixelBytes);
    drawWholePicture(renderer, width, height);
    const Pixels shown{reinterpret_cast<const std::uint8_t*>(readBack_.row(0)),
                       width,
                       height,
                       width * kPixelBytes,
                       kPixelBytes,
                       kColourBits,
                       0};
    std::string difference = compare(
        shown, reinterpret_cast<const std::uint8_t*>(referenceReadBack_.row(0)), kPoisonPixel);
    // Only the first failure is kept, and its pictures are not overwritten by those of later
    // frames.
    if (!difference.empty() && failure_.empty())
        failure_ = difference + saveShots(readBack_, referenceReadBack_);
    ++frames_;
}

// By the same renderer, which scales the whole frame as it scales the window's own texture.
void WindowCheck::drawWholePicture(SDL_Renderer& renderer, int width, int height)
{
    const Bitmap& frame = whole_.draw(engine::stage());
    const auto sized = [](const Texture& texture, int textureWidth, int textureHeight) {
        int w = 0;
        int h = 0;
        // A texture that does not exist yet counts as 0 x 0, so it fits no frame and gets created.
        if (texture)
            SDL_QueryTexture(texture.get(), nullptr, nullptr, &w, &h);
        return w == textureWidth && h == textureHeight;
    };
    if (!sized(reference_, frame.width(), frame.height())) {
        reference_.reset(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_XRGB8888,
                                           SDL_TEXTUREACCESS_STREAMING, frame.width(),
                                           frame.height()));
        SDL_SetTextureScaleMode(reference_.get(), SDL_ScaleModeLinear);
    }
    // OpenGL keeps what it needs for each size of target that it was given for as long as the
    // renderer lives, so one target serves every size of window, each in its top left corner.
    int targetWidth = 0;
    int targetHeight = 0;
    if (target_)
        SDL_QueryTexture(target_.get(), nullptr, nullptr, &targetWidth, &targetHeight);
    // The target only ever grows, each side by itself: after windows of 800 x 600 and 600 x 900 it
    // measures 800 x 900.
    if (targetWidth < width || targetHeight < height) {
        target_.reset(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_TARGET, std::max(width, targetWidth),
                                        std::max(height, targetHeight)));
    }
    SDL_UpdateTexture(reference_.get(), nullptr, frame.row(0), frame.width() * kPixelBytes);
    SDL_SetRenderTarget(&renderer, target_.get());
    const SDL_Rect corner{0, 0, width, height};
    // Set after the change of target, which resets the viewport. It confines the drawing to the
    // part that is read back.
    SDL_RenderSetViewport(&renderer, &corner);
    SDL_SetRenderDrawColor(&renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&renderer);
    const SDL_Rect box = middleBox(engine::stage().visibleSize(), width, height);
    SDL_RenderCopy(&renderer, reference_.get(), nullptr, &box);
    SDL_RenderReadPixels(&renderer, &corner, SDL_PIXELFORMAT_ARGB8888, referenceReadBack_.row(0),
                         width * kPixelBytes);
    // Back to the window, or the game's next frame would be drawn into the target.
    SDL_SetRenderTarget(&renderer, nullptr);
}

void WindowCheck::loseTextures()
{
    // Before the first `drawn()` there is no texture to spoil.
    if (!frameTexture_)
        return;
    int width = 0;
    int height = 0;
    SDL_QueryTexture(frameTexture_, nullptr, nullptr, &width, &height);
    const std::vector<Pixel> poison(static_cast<std::size_t>(width) * height, kPoisonPixel);
    // Does what a real reset would do: the contents are gone and an event says so. If only the
    // changed regions are then drawn again, the poison shows in the rest.
    SDL_UpdateTexture(frameTexture_, nullptr, poison.data(), width * kPixelBytes);
    SDL_Event event{};
    event.type = SDL_RENDER_TARGETS_RESET;
    // Pushing the event also runs the watch, so `lose()` is called and `check()` expects a new
    // drawing.
    SDL_PushEvent(&event);
}

void WindowCheck::check()
{
    if (!failure_.empty())
        throw std::runtime_error(failure_);
    if (path_ == "GPU") {
        // Still set if the loss came after the last `drawn()`.
        if (lost_) {
            throw std::runtime_error(
                OruUtils::format("frame %d: the window lost its pixels and was not drawn again",
                                 static_cast<int>(frames_)));
        }
        // `drawn()` has already counted this frame.
        return;
    }
    if (copy_.empty())
        throw std::runtime_error("the window was handed nothing");
    checkCopy();
    ++frames_;
}

void WindowCheck::checkCopy()
{
    const Bitmap& whole = wholePicture(width_, height_);
    // The whole picture goes into the window's format, not the copy out of it: 16 bits can't hold
    // every colour, and the rounding would pass for a difference.
    wholeInFormat_.resize(copy_.size());
    SDL_ConvertPixels(width_, height_, SDL_PIXELFORMAT_ARGB8888, whole.row(0), width_ * kPixelBytes,
                      format_->format, wholeInFormat_.data(), pitch_);
    const Pixels shown{copy_.data(),
                       width_,
                       height_,
                       pitch_,
                       format_->BytesPerPixel,
                       format_->Rmask | format_->Gmask | format_->Bmask | format_->Amask,
                       format_->Amask};
    // The poison is rounded by the format too; in RGB565 it is 0xF81F.
    const std::string difference =
        compare(shown, wholeInFormat_.data(),
                SDL_MapRGB(format_.get(), kPoison[0], kPoison[1], kPoison[2]));
    if (difference.empty())
        return;
    // Made only for the pictures, once a difference is certain.
    Bitmap copy(width_, height_);
    SDL_ConvertPixels(width_, height_, format_->format, copy_.data(), pitch_,
                      SDL_PIXELFORMAT_ARGB8888, copy.row(0), width_ * kPixelBytes);
    throw std::runtime_error(difference + saveShots(copy, whole));
}

const Bitmap& WindowCheck::wholePicture(int width, int height)
{
    const SDL_Rect box = middleBox(engine::stage().visibleSize(), width, height);
    // Scaled in a bitmap of the box's own size and then set into the window's, so that the bars
    // take no part in the scaling.
    if (wholeScaled_.width() != box.w || wholeScaled_.height() != box.h)
        wholeScaled_ = Bitmap(box.w, box.h);
    engine::scaleAll(whole_.draw(engine::stage()), wholeScaled_);
    if (wholePicture_.width() != width || wholePicture_.height() != height)
        wholePicture_ = Bitmap(width, height);
    // The bitmap is used again for the next frame, and after a change of the picture's shape the
    // old one could show in the bars.
    engine::fillBox(wholePicture_, wholePicture_.bounds(), engine::kOpaqueBlack);
    for (int y = 0; y < box.h; ++y)
        std::copy_n(wholeScaled_.row(y), box.w, wholePicture_.row(box.y + y) + box.x);
    return wholePicture_;
}

bool WindowCheck::rowDiffers(const std::uint8_t* mine, const std::uint8_t* theirs,
                             const Pixels& shown)
{
    // Turns the pixel size, known only at run time, into the fixed one that `bytesDiffer()` is
    // built for.
    switch (shown.bytesPerPixel) {
    case 2:
        return bytesDiffer<2>(mine, theirs, shown.width, shown.shownBits, shown.opaqueBits);
    case 3:
        return bytesDiffer<3>(mine, theirs, shown.width, shown.shownBits, shown.opaqueBits);
    default:
        return bytesDiffer<4>(mine, theirs, shown.width, shown.shownBits, shown.opaqueBits);
    }
}

std::string WindowCheck::compare(const Pixels& shown, const std::uint8_t* whole,
                                 std::uint32_t poison) const
{
    long differing = 0;
    long poisoned = 0;
    std::string first;
    for (int y = 0; y < shown.height; ++y) {
        const std::uint8_t* mine = shown.bytes + static_cast<std::ptrdiff_t>(y) * shown.pitch;
        // `whole` has to have the same pitch as the window's pixels.
        const std::uint8_t* theirs = whole + static_cast<std::ptrdiff_t>(y) * shown.pitch;
        // Equal rows are passed over as a whole. The pixel loop below uses the same masks, so it
        // finds a difference in each row that gets there.
        if (!rowDiffers(mine, theirs, shown))
            continue;
        for (int x = 0; x < shown.width; ++x) {
            const std::uint32_t got = pixelAt(mine, x, shown.bytesPerPixel) & shown.shownBits;
            const std::uint32_t wanted =
                (pixelAt(theirs, x, shown.bytesPerPixel) | shown.opaqueBits) & shown.shownBits;
            if (got == wanted)
                continue;
            // Counted only among differing pixels, so poison is never reported where the picture
            // itself has that colour. The mask is needed because `got` has lost its hidden bits.
            poisoned += got == (poison & shown.shownBits);
            if (differing++ == 0)
                first = OruUtils::format("(%d, %d) is 0x%X where the whole has 0x%X", x, y,
                                         static_cast<unsigned>(got), static_cast<unsigned>(wanted));
        }
    }
    if (differing == 0)
        return {};
    const double share = 100.0 * static_cast<double>(differing) / shown.width / shown.height;
    return OruUtils::format("frame %d, on the %s path: the window of %d x %d at %s; %.1f %% of it "
                            "differs, and %d pixels were not handed again since it lost them",
                            static_cast<int>(frames_), path_, shown.width, shown.height, first,
                            share, poisoned);
}

std::string WindowCheck::saveShots(const Bitmap& shown, const Bitmap& whole) const
{
    if (shotsDir_.empty())
        return {};
    // Made absolute, so that the message leads to the pictures from any working directory.
    const auto folder = std::filesystem::absolute(shotsDir_);
    // The difference is the finding: a folder that can't be written must not take its place.
    std::error_code unmade;
    std::filesystem::create_directories(folder, unmade);
    if (unmade || !engine::savePng(shown, folder / "window.png") ||
        !engine::savePng(whole, folder / "whole.png"))
        return "; its pictures could not be kept in " + folder.string() +
               (unmade ? ": " + unmade.message() : "");
    return "; what the window shows is in " + (folder / "window.png").string() +
           ", and what it should show in " + (folder / "whole.png").string();
}

} // namespace soak
