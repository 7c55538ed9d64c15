#include "engine/PaintList.h"

#include "engine/PixelRows.h"

#include <algorithm>

namespace engine {
namespace {

// Beyond so many pieces, a search for what hides an area gives up.
constexpr std::size_t kMostPieces = 16;

// Adds to `pieces` what is left of `piece` around `hole`: up to four boxes.
void cutOut(const PixelRect& piece, const PixelRect& hole, std::vector<PixelRect>& pieces)
{
    const PixelRect overlap = piece.intersection(hole);
    if (overlap.empty()) {
        pieces.push_back(piece);
        return;
    }
    const PixelRect around[] = {
        {piece.x, piece.y, piece.width, overlap.y - piece.y},
        {piece.x, overlap.bottom(), piece.width, piece.bottom() - overlap.bottom()},
        {piece.x, overlap.y, overlap.x - piece.x, overlap.height},
        {overlap.right(), overlap.y, piece.right() - overlap.right(), overlap.height},
    };
    for (const PixelRect& part : around) {
        if (!part.empty())
            pieces.push_back(part);
    }
}

} // namespace

void PaintList::clear()
{
    entries_.clear();
}

std::ptrdiff_t PaintList::findEarlier(std::uint64_t serial, std::size_t guess)
{
    // The order seldom changes, so the one after the last found is nearly always it, and the
    // index by serial is made only when one is not.
    if (guess < earlier_.size() && earlier_[guess].painter.serial == serial)
        return static_cast<std::ptrdiff_t>(guess);
    if (earlierBySerial_.empty()) {
        for (std::size_t i = 0; i < earlier_.size(); ++i)
            earlierBySerial_.emplace_back(earlier_[i].painter.serial, i);
        std::sort(earlierBySerial_.begin(), earlierBySerial_.end());
    }
    const auto found = std::lower_bound(earlierBySerial_.begin(), earlierBySerial_.end(),
                                        std::pair{serial, std::size_t{0}});
    if (found == earlierBySerial_.end() || found->first != serial)
        return -1;
    return static_cast<std::ptrdiff_t>(found->second);
}

void PaintList::take(const Stage& stage, Bitmap& target, Regions& changed)
{
    std::swap(entries_, earlier_);
    entries_.clear();
    earlierBySerial_.clear();
    earlierSeen_.assign(earlier_.size(), false);

    Canvas measure(target);
    measure.startMeasuring();
    std::size_t guess = 0;
    std::size_t latestEarlier = 0; // the furthest place in the earlier order met so far
    stage.visitPainters([&](const Stage::Painter& painter) {
        const std::ptrdiff_t place = findEarlier(painter.serial, guess);
        const Entry* before = place < 0 ? nullptr : &earlier_[static_cast<std::size_t>(place)];
        Entry& entry = entries_.emplace_back(Entry{painter, {}, false});
        if (before && before->painter.look == painter.look &&
            before->painter.view == painter.view) {
            entry.covered = before->covered;
            entry.opaque = before->opaque;
            if (!entry.covered.empty())
                Stage::keep(painter);
        } else {
            Stage::paint(painter, measure);
            const Canvas::Measure measured = measure.takeMeasured();
            entry.covered = measured.box;
            entry.opaque = measured.opaque;
            changed.add(entry.covered);
            if (before)
                changed.add(before->covered);
        }
        if (!before)
            return;
        const auto index = static_cast<std::size_t>(place);
        earlierSeen_[index] = true;
        guess = index + 1;
        // Of two painters that swapped places, the one that now paints later covers their overlap.
        if (index < latestEarlier)
            changed.add(entry.covered);
        latestEarlier = std::max(latestEarlier, index);
    });
    for (std::size_t i = 0; i < earlier_.size(); ++i) {
        if (!earlierSeen_[i])
            changed.add(earlier_[i].covered);
    }
}

std::optional<std::size_t> PaintList::lowestShowing(PixelRect area) const
{
    std::vector<PixelRect> showing{area};
    std::vector<PixelRect> left;
    for (std::size_t i = entries_.size(); i-- > 0;) {
        const Entry& entry = entries_[i];
        if (!entry.opaque || entry.covered.intersection(area).empty())
            continue;
        left.clear();
        for (const PixelRect& piece : showing)
            cutOut(piece, entry.covered, left);
        std::swap(showing, left);
        if (showing.empty())
            return i;
        if (showing.size() > kMostPieces)
            break;
    }
    return std::nullopt;
}

void PaintList::paint(Bitmap& target, PixelRect area) const
{
    const std::optional<std::size_t> lowest = lowestShowing(area);
    if (!lowest)
        fillBox(target, area, kOpaqueBlack);
    Canvas canvas(target);
    canvas.setLimit(area);
    for (std::size_t i = lowest.value_or(0); i < entries_.size(); ++i) {
        const Entry& entry = entries_[i];
        if (!entry.covered.intersection(area).empty())
            Stage::paint(entry.painter, canvas);
    }
}

} // namespace engine
