#include "engine/FrameChanges.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace engine {
namespace {

constexpr int kRunPixels = FrameChanges::kRunPixels;
constexpr int kColumnRuns = FrameChanges::kColumnRuns;
constexpr int kColumnPixels = FrameChanges::kColumnPixels;

static_assert(kRunPixels == 4 && kColumnRuns == 8);

// A box in which one run in so many or more changed is taken as changed whole for so many frames
// after. There, as under a fade or where a patterned floor scrolls by, scaling the runs that
// stayed the same costs less than comparing them all: the runs that changed lie apart, and the
// scaler would start again at each.
constexpr int kRunsForOneChanged = 4;
constexpr int kFramesTakenWhole = 3;

// How many runs each byte of runs marks: a processor without an instruction for it would take a
// call for every byte.
constexpr auto kRunsMarked = [] {
    std::array<std::uint8_t, 256> counts{};
    for (unsigned runs = 0; runs < counts.size(); ++runs)
        counts[runs] = static_cast<std::uint8_t>(std::popcount(runs));
    return counts;
}();

#if defined(__SSE2__)
// Of a column's pixels, a bit for each that differs, from the lowest, folded to a bit for each run
// in which any does.
std::uint8_t runsOf(std::uint32_t differs)
{
    std::uint32_t runs = (differs | differs >> 1 | differs >> 2 | differs >> 3) & 0x11111111;
    runs = (runs | runs >> 3) & 0x03030303;
    runs = (runs | runs >> 6) & 0x000F000F;
    return static_cast<std::uint8_t>(runs | runs >> 12);
}

// Of the runs of a whole column, a bit for each that differs, from the lowest. A run is one
// comparison of four pixels, and the comparisons narrow down to a bit for each pixel that is the
// same.
std::uint8_t wholeColumnDifferences(const Pixel* now, const Pixel* before)
{
    const auto same = [now, before](int run) {
        const auto* a = reinterpret_cast<const __m128i*>(now + run * kRunPixels);
        const auto* b = reinterpret_cast<const __m128i*>(before + run * kRunPixels);
        return _mm_cmpeq_epi32(_mm_loadu_si128(a), _mm_loadu_si128(b));
    };
    const __m128i first =
        _mm_packs_epi16(_mm_packs_epi32(same(0), same(1)), _mm_packs_epi32(same(2), same(3)));
    const __m128i second =
        _mm_packs_epi16(_mm_packs_epi32(same(4), same(5)), _mm_packs_epi32(same(6), same(7)));
    return runsOf(~(static_cast<std::uint32_t>(_mm_movemask_epi8(first)) |
                    static_cast<std::uint32_t>(_mm_movemask_epi8(second)) << 16));
}
#else
// Two pixels as one number.
std::uint64_t pairAt(const Pixel* pixels)
{
    std::uint64_t pair = 0;
    std::memcpy(&pair, pixels, sizeof pair);
    return pair;
}

std::uint8_t wholeColumnDifferences(const Pixel* now, const Pixel* before)
{
    // Set where the run differs; written out for every run, as a loop would not be.
    const auto differs = [now, before](int run) {
        const int at = run * kRunPixels;
        const std::uint64_t differences = (pairAt(now + at) ^ pairAt(before + at)) |
                                          (pairAt(now + at + 2) ^ pairAt(before + at + 2));
        return static_cast<unsigned>((differences | (0 - differences)) >> 63) << run;
    };
    return [&]<int... Run>(std::integer_sequence<int, Run...>)
    {
        return static_cast<std::uint8_t>((differs(Run) | ...));
    }
    (std::make_integer_sequence<int, kColumnRuns>{});
}
#endif

#if defined(__x86_64__)
// Of eight pixels, a bit for each that is the same, from the lowest.
[[gnu::target("avx2")]] std::uint32_t sameOfEight(const Pixel* now, const Pixel* before)
{
    const auto* a = reinterpret_cast<const __m256i*>(now);
    const auto* b = reinterpret_cast<const __m256i*>(before);
    const __m256i equal = _mm256_cmpeq_epi32(_mm256_loadu_si256(a), _mm256_loadu_si256(b));
    return static_cast<std::uint32_t>(_mm256_movemask_ps(_mm256_castsi256_ps(equal)));
}

// The same as wholeColumnDifferences, eight pixels at a time, where the processor can.
[[gnu::target("avx2")]] std::uint8_t wideColumnDifferences(const Pixel* now, const Pixel* before)
{
    return runsOf(~(sameOfEight(now, before) | sameOfEight(now + 8, before + 8) << 8 |
                    sameOfEight(now + 16, before + 16) << 16 |
                    sameOfEight(now + 24, before + 24) << 24));
}
#endif

// The columns that `box` reaches into: the first, and the one after the last.
std::pair<int, int> columnsOf(PixelRect box)
{
    return {box.x / kColumnPixels, (box.right() + kColumnPixels - 1) / kColumnPixels};
}

// The last column of a frame whose width is no multiple of it.
std::uint8_t partColumnDifferences(const Pixel* now, const Pixel* before, int count)
{
    std::uint8_t runs = 0;
    for (int at = 0; at < count; at += kRunPixels) {
        const auto bytes =
            sizeof(Pixel) * static_cast<std::size_t>(std::min(kRunPixels, count - at));
        runs |= static_cast<std::uint8_t>((std::memcmp(now + at, before + at, bytes) != 0)
                                          << (at / kRunPixels));
    }
    return runs;
}

// Marks the runs that differ in the rows of `box`, in whole columns as their edges fall. Inlined,
// so that each kind of comparison gets a loop of its own.
template <class CompareColumn>
[[gnu::always_inline]] inline void markDifferences(CompareColumn compareColumn, const Bitmap& now,
                                                   const Bitmap& before, PixelRect box, int width,
                                                   std::uint8_t* runs, std::size_t columns)
{
    const auto [firstColumn, endColumn] = columnsOf(box);
    const int wholeEnd = std::min(endColumn, width / kColumnPixels);
    for (int y = box.y; y < box.bottom(); ++y) {
        const Pixel* a = now.row(y);
        const Pixel* b = before.row(y);
        std::uint8_t* row = runs + static_cast<std::size_t>(y) * columns;
        int column = firstColumn;
        for (; column < wholeEnd; ++column) {
            const int x = column * kColumnPixels;
            row[column] |= compareColumn(a + x, b + x);
        }
        if (column < endColumn) {
            const int x = column * kColumnPixels;
            row[column] |= partColumnDifferences(a + x, b + x, width - x);
        }
    }
}

#if defined(__x86_64__)
[[gnu::target("avx2")]] void markWideDifferences(const Bitmap& now, const Bitmap& before,
                                                 PixelRect box, int width, std::uint8_t* runs,
                                                 std::size_t columns)
{
    markDifferences(wideColumnDifferences, now, before, box, width, runs, columns);
}

bool comparesWide()
{
    static const bool wide = __builtin_cpu_supports("avx2");
    return wide;
}
#endif

} // namespace

void FrameChanges::reset(PixelRect bounds)
{
    const auto columns =
        static_cast<std::size_t>((bounds.width + kColumnPixels - 1) / kColumnPixels);
    const std::size_t cells = columns * static_cast<std::size_t>(std::max(bounds.height, 0));
    if (columns == columns_ && cells == runs_.size() && !all_) {
        // Every run that changed lies in a box.
        for (const PixelRect& box : boxes_.boxes()) {
            std::fill_n(runs_.data() + static_cast<std::size_t>(box.y) * columns_,
                        static_cast<std::size_t>(box.height) * columns_, 0);
        }
    } else {
        runs_.assign(cells, 0);
    }
    boxes_.reset(bounds);
    all_ = false;
    columns_ = columns;
    std::swap(unchecked_, uncheckedNext_);
    uncheckedNext_.clear();
}

void FrameChanges::addAll()
{
    boxes_.addAll();
    all_ = true;
}

void FrameChanges::addDifferences(const Bitmap& now, const Bitmap& before, PixelRect box)
{
    box = box.intersection(boxes_.bounds());
    if (box.empty() || all_)
        return;
    const auto unchecked = std::ranges::find(unchecked_, box, &Unchecked::box);
    if (unchecked != unchecked_.end()) {
        addWhole(box);
        if (unchecked->frames > 1)
            uncheckedNext_.push_back({box, unchecked->frames - 1});
        return;
    }
    // Outside the box, the two are the same, so whole columns may be compared.
    const int width = boxes_.bounds().width;
#if defined(__x86_64__)
    if (comparesWide())
        markWideDifferences(now, before, box, width, runs_.data(), columns_);
    else
#endif
        markDifferences(wholeColumnDifferences, now, before, box, width, runs_.data(), columns_);
    const int runs =
        ((box.right() + kRunPixels - 1) / kRunPixels - box.x / kRunPixels) * box.height;
    if (addColumns(box) * kRunsForOneChanged >= runs)
        uncheckedNext_.push_back({box, kFramesTakenWhole});
}

void FrameChanges::addWhole(PixelRect box)
{
    const auto [firstColumn, endColumn] = columnsOf(box);
    for (int column = firstColumn; column < endColumn; ++column) {
        // The runs of the column that reach into the box.
        const int x = column * kColumnPixels;
        const int first = std::max(0, box.x - x) / kRunPixels;
        const int end = std::min(kColumnRuns, (box.right() - x + kRunPixels - 1) / kRunPixels);
        const auto runs = static_cast<std::uint8_t>((1U << end) - (1U << first));
        for (int y = box.y; y < box.bottom(); ++y)
            runs_[static_cast<std::size_t>(y) * columns_ + static_cast<std::size_t>(column)] |=
                runs;
    }
    boxes_.add(box);
}

int FrameChanges::addColumns(PixelRect box)
{
    const auto reached = columnsOf(box);
    // Named apart, as a lambda may not take a structured binding.
    const int firstColumn = reached.first;
    const int columns = reached.second - firstColumn;
    runStart_.assign(static_cast<std::size_t>(columns), -1);
    runsSeen_.assign(static_cast<std::size_t>(columns), 0);
    columnRuns_.clear();
    int changedRuns = 0;
    const auto endRun = [&](int column, int y) {
        // From the first run that changed in any of its rows to the last.
        const int x = (firstColumn + column) * kColumnPixels;
        const std::uint8_t seen = runsSeen_[column];
        const int left = std::max(box.x, x + std::countr_zero(seen) * kRunPixels);
        const int right =
            std::min(box.right(), x + (kColumnRuns - std::countl_zero(seen)) * kRunPixels);
        const PixelRect run{left, runStart_[column], right - left, y - runStart_[column]};
        // The column before ends its runs just before this one.
        PixelRect* last = columnRuns_.empty() ? nullptr : &columnRuns_.back();
        if (last && last->right() == run.x && last->y == run.y && last->height == run.height)
            last->width += run.width;
        else
            columnRuns_.push_back(run);
        runStart_[column] = -1;
        runsSeen_[column] = 0;
    };
    for (int y = box.y; y < box.bottom(); ++y) {
        for (int column = 0; column < columns; ++column) {
            const std::uint8_t runs = row(y)[static_cast<std::size_t>(firstColumn) + column];
            if (runs != 0 && runStart_[column] < 0)
                runStart_[column] = y;
            else if (runs == 0 && runStart_[column] >= 0)
                endRun(column, y);
            runsSeen_[column] |= runs;
            changedRuns += kRunsMarked[runs];
        }
    }
    for (int column = 0; column < columns; ++column) {
        if (runStart_[column] >= 0)
            endRun(column, box.bottom());
    }
    for (const PixelRect& run : columnRuns_)
        boxes_.add(run);
    return changedRuns;
}

} // namespace engine
