/*
 * Finds which boxes of the picture changed since the last take, and repaints a box from the
 * recorded painters. `take` turns the current lists into the earlier ones, walks the stage through
 * `enter`, `add` and `leave`, and reports the changes that no unchanged opaque painter hides.
 * Unchanged subtrees are copied over instead of visited. `paint` works from the entries of the
 * latest `take`, so that has to come first.
 */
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
    // The first two span the full width and the other two sit beside the overlap, so no two parts
    // share a pixel. A 2 by 2 hole at {4, 4} in a 10 by 10 piece at {0, 0} leaves 40 + 40 + 8 + 8
    // pixels.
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
    subtrees_.clear();
}

template <class Item>
std::ptrdiff_t PaintList::Lookup::find(const std::vector<Item>& earlier, std::uint64_t serial)
{
    // While serials come in the order of last time, the item after the last one found is the right
    // one, and the sorted index is never built.
    std::size_t place = guess_;
    if (place >= earlier.size() || earlier[place].serial() != serial) {
        if (bySerial_.empty()) {
            for (std::size_t i = 0; i < earlier.size(); ++i)
                bySerial_.emplace_back(earlier[i].serial(), i);
            std::sort(bySerial_.begin(), bySerial_.end());
        }
        const auto found =
            std::lower_bound(bySerial_.begin(), bySerial_.end(), std::pair{serial, std::size_t{0}});
        // A new serial leaves the guess alone, so the known one that follows it can still hit at
        // once.
        if (found == bySerial_.end() || found->first != serial)
            return -1;
        place = found->second;
    }
    guess_ = place + 1;
    return static_cast<std::ptrdiff_t>(place);
}

void PaintList::Lookup::reset()
{
    bySerial_.clear();
    guess_ = 0;
}

void PaintList::take(const Stage& stage, Bitmap& target, Regions& changed)
{
    std::swap(entries_, earlier_);
    std::swap(subtrees_, earlierSubtrees_);
    entries_.clear();
    subtrees_.clear();
    earlierEntry_.reset();
    earlierSubtree_.reset();
    earlierSeen_.assign(earlier_.size(), false);
    latestEarlier_ = 0;
    changes_.clear();
    covers_.clear();

    Canvas measure(target);
    measure.startMeasuring();
    stage.visitPainters([&](const Stage::Painter& painter) { add(painter, measure); },
                        [this](const Stage::Branch& branch) { return enter(branch); },
                        [this] { leave(); });
    for (std::size_t i = 0; i < earlier_.size(); ++i) {
        if (!earlierSeen_[i])
            changes_.push_back({earlier_[i].covered, i, true});
    }
    // Waits for the end of the walk, because what covers a change is painted, and so visited,
    // after it.
    for (const Change& change : changes_) {
        if (!hidden(change))
            changed.add(change.box);
    }
    takenAt_ = Stage::closeEpoch();
}

void PaintList::add(const Stage::Painter& painter, Canvas& measure)
{
    const std::ptrdiff_t place = earlierEntry_.find(earlier_, painter.serial);
    const Entry* before = place < 0 ? nullptr : &earlier_[static_cast<std::size_t>(place)];
    Entry& entry = entries_.emplace_back(Entry{painter, {}, false});
    const bool paintsAsBefore =
        before && before->painter.look == painter.look && before->painter.view == painter.view;
    if (paintsAsBefore) {
        entry.covered = before->covered;
        entry.opaque = before->opaque;
        if (!entry.covered.empty())
            Stage::keep(painter);
    } else {
        Stage::paint(painter, measure);
        const Canvas::Measure measured = measure.takeMeasured();
        entry.covered = measured.box;
        entry.opaque = measured.opaque;
        // Both boxes count: a painter that moves must appear in the new one, and what was behind
        // it must reappear in the old.
        noteChange(entry.covered);
        if (before)
            noteChange(before->covered);
    }
    if (before)
        noteSeen(static_cast<std::size_t>(place), paintsAsBefore);
}

bool PaintList::enter(const Stage::Branch& branch)
{
    const std::ptrdiff_t place = earlierSubtree_.find(earlierSubtrees_, branch.serial);
    // `changedAt` tells of the node and its descendants only. A moved or recoloured ancestor shows
    // up in `outer`, so both have to be checked.
    if (place >= 0 && branch.changedAt <= takenAt_ &&
        earlierSubtrees_[static_cast<std::size_t>(place)].outer == branch.outer) {
        copyEarlier(static_cast<std::size_t>(place));
        return false;
    }
    open_.push_back(subtrees_.size());
    subtrees_.push_back({branch.serial, branch.outer, entries_.size(), 0, 0});
    return true;
}

void PaintList::leave()
{
    Subtree& subtree = subtrees_[open_.back()];
    subtree.entries = entries_.size() - subtree.firstEntry;
    // Less one for the subtree itself: opened at index 2, with 5 in the list now, it has 2 nested.
    subtree.nested = subtrees_.size() - open_.back() - 1;
    open_.pop_back();
}

void PaintList::copyEarlier(std::size_t place)
{
    const Subtree& root = earlierSubtrees_[place];
    // Its nested subtrees come along, so that a later take may still skip them.
    const std::size_t endOfNested = place + 1 + root.nested;
    for (std::size_t i = place; i < endOfNested; ++i) {
        Subtree& copy = subtrees_.emplace_back(earlierSubtrees_[i]);
        // Moves the start over to the new list: with the root at 10 and 7 entries so far, a nested
        // 13 becomes 10. This must come before the entries are appended below, which changes the
        // count.
        copy.firstEntry = copy.firstEntry - root.firstEntry + entries_.size();
    }
    earlierSubtree_.resumeAt(endOfNested);
    const std::size_t endOfEntries = root.firstEntry + root.entries;
    for (std::size_t i = root.firstEntry; i < endOfEntries; ++i) {
        const Entry& entry = entries_.emplace_back(earlier_[i]);
        if (!entry.covered.empty())
            Stage::keep(entry.painter);
        noteSeen(i, true);
    }
    earlierEntry_.resumeAt(endOfEntries);
}

void PaintList::noteSeen(std::size_t place, bool paintsAsBefore)
{
    earlierSeen_[place] = true;
    const Entry& entry = entries_.back();
    if (place < latestEarlier_) {
        // Of two painters that swapped places, the one that now paints later covers their overlap.
        noteChange(entry.covered);
        return;
    }
    // With earlier places 2, 0, 1, the first raises this to 2, and the other two are noted as
    // changed.
    latestEarlier_ = place;
    // All that painted before it painted before it in the earlier list too.
    if (paintsAsBefore && entry.opaque && !entry.covered.empty())
        covers_.push_back({entry.covered, entries_.size() - 1, place});
}

// Under a cover, the pixels are those that it paints, and what paints above it, as they were.
bool PaintList::hidden(const Change& change) const
{
    return std::ranges::any_of(covers_, [&change](const Cover& cover) {
        // What is gone has a place only in the earlier list, so covers are compared by their place
        // there. One cover has to contain the whole box; several are not added up.
        const std::size_t coverPlace = change.gone ? cover.earlierPlace : cover.place;
        return coverPlace > change.place && cover.box.intersection(change.box) == change.box;
    });
}

std::optional<std::size_t> PaintList::lowestShowing(PixelRect area) const
{
    std::vector<PixelRect> showing{area};
    std::vector<PixelRect> left;
    // Goes from the top down and cuts each opaque box out of what still shows. The entry that
    // leaves nothing is the lowest worth painting.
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
        // Giving up costs only time: `paint` then starts at the first entry, over black.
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
    // Entries may reach beyond the area, where a translucent one would blend a second time over
    // pixels that were not painted anew.
    canvas.setLimit(area);
    for (std::size_t i = lowest.value_or(0); i < entries_.size(); ++i) {
        const Entry& entry = entries_[i];
        if (!entry.covered.intersection(area).empty())
            Stage::paint(entry.painter, canvas);
    }
}

} // namespace engine
