// What the stage painted last, and where, so that the next frame can tell what it changes. A
// painter changes the pixels that it covered and those that it covers when it comes or goes, when
// it paints something else, when it is placed, clipped, tinted or faded otherwise, and when it
// moves in front of or behind another. Nothing else changes a pixel, so all else stays as it is.
//
// A node under which nothing changed since the last take, and which stands as it stood, paints as
// it painted: the take copies what the list holds for it instead of walking in.
//
// A painter that hides all below it, and that paints as it did, in the same order, hides every
// change below it too: what lies under it is not painted again.
#pragma once

#include "engine/Canvas.h"
#include "engine/Regions.h"
#include "engine/Stage.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

class PaintList {
public:
    // Takes the painters of the stage as they stand, and adds to `changed` all that differs from
    // the list taken before. New painters are measured on `target`, which they are to paint.
    void take(const Stage& stage, Bitmap& target, Regions& changed);
    // So that the next take finds all of it new.
    void clear();

    // Paints `area` of the target again: in order, all that reaches into it, from the last painter
    // under which nothing shows, or else from black.
    void paint(Bitmap& target, PixelRect area) const;

private:
    struct Entry {
        Stage::Painter painter;
        PixelRect covered; // the pixels that it paints
        bool opaque;       // whether it hides all that lies below them

        std::uint64_t serial() const { return painter.serial; }
    };
    // A node with children, as the take found it, and the run of entries that it and its
    // descendants gave. The subtrees nested in it follow it.
    struct Subtree {
        std::uint64_t root; // the node's serial
        View outer;         // what its parent handed it
        std::size_t firstEntry;
        std::size_t entries;
        std::size_t nested;

        std::uint64_t serial() const { return root; }
    };
    // Finds what the list taken before holds for a serial. The order seldom changes, so the one
    // after the last found is nearly always it, and the index by serial is made only when one is
    // not.
    class Lookup {
    public:
        // The place in `earlier`, or -1.
        template <class Item>
        std::ptrdiff_t find(const std::vector<Item>& earlier, std::uint64_t serial);
        void resumeAt(std::size_t place) { guess_ = place; }
        void reset();

    private:
        std::vector<std::pair<std::uint64_t, std::size_t>> bySerial_;
        std::size_t guess_ = 0;
    };

    // Pixels that a take found changed, by a painter at `place` in the list, or in the earlier
    // list for one that is gone.
    struct Change {
        PixelRect box;
        std::size_t place;
        bool gone;
    };
    // A painter that hides what lies below it as it did in the earlier list, at both places.
    struct Cover {
        PixelRect box;
        std::size_t place;
        std::size_t earlierPlace;
    };

    // The walk of a take: each painter, each node with children as the walk comes to it (false
    // where what it paints is copied instead), and the end of one that it walked into.
    void add(const Stage::Painter& painter, Canvas& measure);
    bool enter(const Stage::Branch& branch);
    void leave();
    // Takes the subtree at `place` in the earlier list, with all its entries, as it was.
    void copyEarlier(std::size_t place);
    // For the entry just taken, which was in the earlier list at `place` and may paint there as
    // it did.
    void noteSeen(std::size_t place, bool paintsAsBefore);
    // By the entry just taken.
    void noteChange(PixelRect box) { changes_.push_back({box, entries_.size() - 1, false}); }
    bool hidden(const Change& change) const;

    // The first entry to paint in `area`: the last that the opaque ones from it on hide all of it
    // under, or none.
    std::optional<std::size_t> lowestShowing(PixelRect area) const;

    std::vector<Entry> entries_;
    std::vector<Subtree> subtrees_; // in the order walked into
    std::uint64_t takenAt_ = 0;     // the epoch of changes in which the list was taken
    std::vector<std::size_t> open_; // the subtrees being walked, from the outermost

    std::vector<Entry> earlier_;
    std::vector<Subtree> earlierSubtrees_;
    Lookup earlierEntry_;
    Lookup earlierSubtree_;
    std::vector<bool> earlierSeen_;
    std::size_t latestEarlier_ = 0; // the furthest place in the earlier order met so far

    std::vector<Change> changes_;
    std::vector<Cover> covers_;
};

} // namespace engine
