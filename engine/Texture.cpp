/*
 * Shares pictures by resource path and keeps their decoded pixels within a budget. A lookup reads
 * only the size from a PNG's first bytes; the pixels come with the first decode, and can be
 * dropped and fetched again while the file's path is kept. Two variables here link pictures and
 * cache: drawing stamps a picture with the frame count, and trimPixels advances that count and
 * spares what bears the stamp of the frame just over. It therefore has to run once after each
 * frame.
 */
#include "engine/Texture.h"

#include "engine/Resources.h"
#include "engine/Surface.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <utility>

namespace engine {
namespace {

// 24 MiB. Only idle pictures give way, so a frame that draws more than this goes over it.
constexpr std::size_t kPixelBudget = std::size_t{24} << 20;

// Frames drawn so far, and whether one decoded pixels since they were last counted.
std::uint64_t framesDrawn = 0;
bool decodedSinceCount = false;

// A PNG opens with its signature and a header chunk, whose first fields are the size.
std::optional<Size> peekPngSize(const std::string& file)
{
    // The length is spelled out because the text holds zero bytes, at which a plain C string would
    // end.
    constexpr std::string_view kOpening{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
    std::array<char, kOpening.size() + 8> bytes{};
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), bytes.size()) ||
        std::string_view(bytes.data(), kOpening.size()) != kOpening)
        return std::nullopt;
    const auto numberAt = [&bytes](std::size_t offset) {
        std::uint32_t number = 0;
        // The highest byte comes first: 0, 0, 2, 128 gives 2 * 256 + 128 = 640. The cast stops a
        // byte above 127 from being taken as negative.
        for (std::size_t i = offset; i < offset + 4; ++i)
            number = number << 8 | static_cast<std::uint8_t>(bytes[i]);
        return static_cast<float>(number);
    };
    return Size{numberAt(kOpening.size()), numberAt(kOpening.size() + 4)};
}

Size sizeOf(const Bitmap& bitmap)
{
    return {static_cast<float>(bitmap.width()), static_cast<float>(bitmap.height())};
}

std::size_t bytesOf(const Bitmap& bitmap)
{
    return sizeof(Pixel) * bitmap.width() * bitmap.height();
}

} // namespace

Handle<Texture> Texture::fromBytes(std::string_view bytes)
{
    // The stream reads the caller's bytes in place, and SDL_TRUE has the loader close it, even on
    // failure.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    auto texture = make<Texture>();
    texture->image_ = toImage(Surface(stream ? IMG_Load_RW(stream, SDL_TRUE) : nullptr));
    texture->size_ = sizeOf(texture->image_.bitmap);
    return texture->image_.bitmap.empty() ? nullptr : texture;
}

const std::string& Texture::path() const
{
    return path_;
}

Size Texture::size() const
{
    return size_;
}

bool Texture::decode()
{
    if (image_.bitmap.empty() && !file_.empty()) {
        image_ = toImage(Surface(IMG_Load(file_.c_str())));
        decodedSinceCount = true;
        if (image_.bitmap.empty()) {
            resources().reportMissing(path_);
            // Without a path the file is not read and reported again at every draw.
            file_.clear();
        }
    }
    return !image_.bitmap.empty();
}

void Texture::keepDecoded()
{
    lastDrawn_ = framesDrawn;
}

const Image& Texture::image()
{
    lastDrawn_ = framesDrawn;
    decode();
    return image_;
}

Handle<Texture> TextureCache::get(std::string_view path)
{
    if (const auto known = byPath_.find(path); known != byPath_.end())
        return known->second;
    const auto file = resources().locate(path);
    if (!file)
        return nullptr;

    auto texture = make<Texture>();
    texture->path_ = path;
    texture->file_ = *file;
    const auto size = peekPngSize(*file);
    // Any other format is decoded at once for its size. Going through image() also stamps it as
    // drawn, so the next trim spares it.
    texture->size_ = size ? *size : sizeOf(texture->image().bitmap);
    byPath_.emplace(path, texture);
    return texture;
}

void TextureCache::purgeUnused()
{
    purgeAsked_ = true;
}

void TextureCache::purgeIfAsked()
{
    // A count of 1 is the cache's own handle.
    if (std::exchange(purgeAsked_, false))
        std::erase_if(byPath_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::size_t TextureCache::count() const
{
    return byPath_.size();
}

void TextureCache::trimPixels()
{
    // The old value is the stamp that this frame's pictures carry.
    const std::uint64_t thisFrame = framesDrawn++;
    // Nothing grows unless something is decoded.
    if (!std::exchange(decodedSinceCount, false) && !overBudget_)
        return;
    std::size_t held = 0;
    std::vector<Texture*> idle;
    for (const auto& [path, texture] : byPath_) {
        held += bytesOf(texture->image_.bitmap);
        if (!texture->image_.bitmap.empty() && texture->lastDrawn_ != thisFrame)
            idle.push_back(texture.get());
    }
    // The longest undrawn go first.
    std::sort(idle.begin(), idle.end(),
              [](const Texture* a, const Texture* b) { return a->lastDrawn_ > b->lastDrawn_; });
    // The longest undrawn are at the back. With 30 MiB held and idle pictures of 4, then 5 MiB
    // from the back, both go: 26 is still too much, 21 is not.
    for (; held > kPixelBudget && !idle.empty(); idle.pop_back())
        held -= bytesOf(std::exchange(idle.back()->image_, {}).bitmap);
    // Pictures in use may hold the total above the budget. The flag makes the next frame look
    // again, without a new decode, as some may be idle by then.
    overBudget_ = held > kPixelBudget;
}

} // namespace engine
