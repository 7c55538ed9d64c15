/*
 * Blends, fills and scales rows of premultiplied pixels, alpha in the top byte, four at a time.
 * Most row functions hand a formula built on over, add or mix to combineRows, which runs it on
 * whole quads and then on the left-over pixels one by one, so a result doesn't depend on its place
 * in the row. The formulas widen channels to 16-bit lanes with split and pack them again with
 * join. scaleRow has a loop of its own, as it picks source pixels by column.
 */
#include "engine/PixelRows.h"

#include <bit>
#include <cstring>
#include <utility>

namespace engine {
namespace {

// The compiler's portable vectors, which are SSE2 on a PC and NEON on a phone.
using Quad [[gnu::vector_size(16)]] = std::uint32_t;
using Lanes [[gnu::vector_size(16)]] = std::uint16_t;

constexpr int kQuadPixels = 4;

// Four pixels with room for a product in each channel.
struct Channels {
    Lanes redBlue;
    Lanes alphaGreen;
};

// Blue and red stay in place, green and alpha move down a byte, so that each lane holds 0 to 255.
Channels split(Quad pixels)
{
    const auto lanes = std::bit_cast<Lanes>(pixels);
    return {lanes & 0xFF, lanes >> 8};
}

Quad join(Lanes redBlue, Lanes alphaGreen)
{
    return std::bit_cast<Quad>(redBlue | alphaGreen << 8);
}

// Each pixel's number in both of its lanes.
Lanes spread(Quad numbers)
{
    return std::bit_cast<Lanes>(numbers | numbers << 16);
}

// a * b / 255, rounded.
Lanes multiply(Lanes a, Lanes b)
{
    // The largest, 255 * 255 + 128 = 65153, still fits a lane, as does the sum below, 65407. For
    // 128 * 255 it is 32768; plus 128, shifted by 8, that gives 128.
    const Lanes product = a * b + 128;
    return (product + (product >> 8)) >> 8;
}

Quad multiply(Quad pixels, Channels factors)
{
    const Channels channels = split(pixels);
    return join(multiply(channels.redBlue, factors.redBlue),
                multiply(channels.alphaGreen, factors.alphaGreen));
}

// No channel carries into the next as long as `top` is premultiplied: its channels are at most its
// alpha, and the bottom adds at most 255 less that alpha.
Quad over(Quad top, Quad bottom)
{
    const Lanes showing = spread(255 - (top >> 24));
    return top + multiply(bottom, {showing, showing});
}

Quad add(Quad top, Quad bottom)
{
    // A sum over 255 has bit 8 set, and negating that fills the lane with ones: 200 + 100 = 300
    // gives 255.
    const auto saturated = [](Lanes sum) { return (sum | -(sum >> 8)) & 0xFF; };
    const Channels a = split(top);
    const Channels b = split(bottom);
    return join(saturated(a.redBlue + b.redBlue), saturated(a.alphaGreen + b.alphaGreen));
}

// The two weights add up to 256, so a channel needs at most 255 * 256 = 65280, which fits a lane,
// and two equal pixels come out unchanged. It rounds down: 100 and 200 at weight 64 give 32000 >>
// 8 = 125.
Quad mix(Quad first, Quad second, Quad weights)
{
    const Lanes ofSecond = spread(weights);
    const Lanes ofFirst = spread(kFullWeight - weights);
    const Channels a = split(first);
    const Channels b = split(second);
    return join((a.redBlue * ofFirst + b.redBlue * ofSecond) >> 8,
                (a.alphaGreen * ofFirst + b.alphaGreen * ofSecond) >> 8);
}

Quad repeated(std::uint32_t value)
{
    return Quad{value, value, value, value};
}

Quad load(const std::uint32_t* from)
{
    Quad quad{};
    std::memcpy(&quad, from, sizeof quad);
    return quad;
}

// Sets `target` to what `combine` makes of the rows at the same place. Flattened, because a call
// for every four pixels costs as much as blending them.
template <class Combine, class... Rows>
[[gnu::flatten]] void combineRows(Pixel* target, int count, Combine combine, const Rows*... rows)
{
    int x = 0;
    for (; x + kQuadPixels <= count; x += kQuadPixels) {
        const Quad result = combine(load(rows + x)...);
        // Stored only after each row's quad is loaded, so the target may itself be one of the
        // rows.
        std::memcpy(target + x, &result, sizeof(Quad));
    }
    for (; x < count; ++x)
        target[x] = combine(repeated(rows[x])...)[0];
}

} // namespace

Pixel premultiplied(Color color, Opacity opacity)
{
    // Rounded to the nearest, and never above the opacity, as `over` needs: 200 at opacity 128
    // gives 100.
    const auto scaled = [opacity](Pixel channel) { return (channel * opacity + 127) / 255; };
    return Pixel{opacity} << 24 | scaled(color.red) << 16 | scaled(color.green) << 8 |
           scaled(color.blue);
}

std::vector<InkSpan> inkOf(const Bitmap& bitmap)
{
    std::vector<InkSpan> ink;
    ink.reserve(static_cast<std::size_t>(bitmap.height()));
    for (int y = 0; y < bitmap.height(); ++y) {
        const Pixel* row = bitmap.row(y);
        // The end is exclusive, and clear pixels between inked ones stay inside: 0 0 A 0 B 0 gives
        // 2 to 5. A row that is all clear gives an empty span at the width.
        InkSpan span{0, bitmap.width()};
        while (span.start < span.end && row[span.start] == 0)
            ++span.start;
        while (span.end > span.start && row[span.end - 1] == 0)
            --span.end;
        ink.push_back(span);
    }
    return ink;
}

void fillRow(Pixel* target, int count, Pixel color)
{
    const Quad top = repeated(color);
    // Alpha is the top byte, so this holds just for alpha 255, where the old pixels needn't be
    // read.
    if (color >= kOpaqueBlack)
        combineRows(target, count, [top] { return top; });
    else
        combineRows(
            target, count, [top](Quad bottom) { return over(top, bottom); }, target);
}

void fillBox(Bitmap& target, PixelRect box, Pixel color)
{
    for (int y = box.y; y < box.bottom(); ++y)
        fillRow(target.row(y) + box.x, box.width, color);
}

void blendRow(Pixel* target, const Pixel* source, int count, Pixel tint, Blend blend)
{
    const auto lay = [&](auto combine) { combineRows(target, count, combine, source, target); };
    const Channels factors = split(repeated(tint));
    if (blend == Blend::Additive)
        lay([factors](Quad top, Quad bottom) { return add(multiply(top, factors), bottom); });
    else if (tint != kNoTint)
        lay([factors](Quad top, Quad bottom) { return over(multiply(top, factors), bottom); });
    else
        lay([](Quad top, Quad bottom) { return over(top, bottom); });
}

void mixRows(Pixel* target, const Pixel* first, const Pixel* second, const std::uint32_t* weights,
             int count)
{
    const auto combine = [](Quad a, Quad b, Quad weight) { return mix(a, b, weight); };
    combineRows(target, count, combine, first, second, weights);
}

void mixRows(Pixel* target, const Pixel* first, const Pixel* second, std::uint32_t weight,
             int count)
{
    const auto combine = [weight](Quad a, Quad b) { return mix(a, b, repeated(weight)); };
    combineRows(target, count, combine, first, second);
}

void scaleRow(Pixel* target, const Pixel* first, const Pixel* second, std::uint32_t rowWeight,
              ColumnTaps taps, int count)
{
    // Four pixels and the one after each, in two quads of pairs: a load for each pair.
    using Pairs [[gnu::vector_size(16)]] = std::uint64_t;
    const auto pairsAt = [](const Pixel* row, const int* columns) {
        std::uint64_t pairs[kQuadPixels];
        for (int i = 0; i < kQuadPixels; ++i)
            std::memcpy(&pairs[i], row + columns[i], sizeof pairs[i]);
        return std::pair{std::bit_cast<Quad>(Pairs{pairs[0], pairs[1]}),
                         std::bit_cast<Quad>(Pairs{pairs[2], pairs[3]})};
    };
    const Quad down = repeated(rowWeight);
    const auto pixelAt = [&](int x) {
        const int column = taps.columns[x];
        const int next = taps.nextColumns[x];
        Quad left = repeated(first[column]);
        Quad right = repeated(first[next]);
        // At weight 0 the mix would give the first row unchanged, so the second is not read.
        if (rowWeight != 0) {
            left = mix(left, repeated(second[column]), down);
            right = mix(right, repeated(second[next]), down);
        }
        return mix(left, right, repeated(taps.weights[x]))[0];
    };
    // Only the last pixels may read their own column twice, at the right edge; they and those left
    // over go one by one.
    int paired = count;
    // pairsAt also reads the pixel after each column, which at the right edge would lie past the
    // row. With columns 0 0 1 1 2 3 and next columns 1 1 2 2 3 3, `paired` is 5: one quad, then
    // two single pixels.
    while (paired > 0 && taps.nextColumns[paired - 1] != taps.columns[paired - 1] + 1)
        --paired;
    int x = 0;
    for (; x + kQuadPixels <= paired; x += kQuadPixels) {
        auto [front, back] = pairsAt(first, taps.columns + x);
        if (rowWeight != 0) {
            const auto [frontBelow, backBelow] = pairsAt(second, taps.columns + x);
            front = mix(front, frontBelow, down);
            back = mix(back, backBelow, down);
        }
        // The even places hold the pixels at the columns, the odd ones their right neighbours.
        const Quad left = __builtin_shufflevector(front, back, 0, 2, 4, 6);
        const Quad right = __builtin_shufflevector(front, back, 1, 3, 5, 7);
        const Quad result = mix(left, right, load(taps.weights + x));
        std::memcpy(target + x, &result, sizeof(Quad));
    }
    for (; x < count; ++x)
        target[x] = pixelAt(x);
}

} // namespace engine
