// Drawing by regions: each frame paints again only what changed, and comes out as a whole redraw.
// The long proof is `soak frames`, over whole courses of play.
#include "engine/Action.h"
#include "engine/ColorLayer.h"
#include "engine/FrameChanges.h"
#include "engine/Label.h"
#include "engine/PixelRows.h"
#include "engine/Regions.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/ScaledFrame.h"
#include "engine/Sprite.h"
#include "tests/engine/StageFixture.h"
#include "tools/playtest/TemporaryFolder.h"

#include <filesystem>
#include <functional>

namespace engine {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

bool contains(const PixelRect& outer, const PixelRect& inner)
{
    const PixelRect both = outer.united(inner);
    return both.x == outer.x && both.y == outer.y && both.width == outer.width &&
           both.height == outer.height;
}

// A screen of 400 x 200: a grey box at the bottom left, under a red one that overlaps it, and a
// green one far off at the top right.
class RegionDrawingTest : public StageFixture {
public:
    RegionDrawingTest() : StageFixture({.screenSize = {400, 200}}) { build(); }

    void build()
    {
        layer->removeAllChildren();
        grey =
            layer->addChild(make<ColorLayer>(Size{60, 60}, Color{90, 90, 90}), {.at = Vec2{0, 0}});
        red =
            layer->addChild(make<ColorLayer>(Size{40, 40}, Color{200, 0, 0}), {.at = Vec2{30, 30}});
        green = layer->addChild(make<ColorLayer>(Size{20, 20}, Color{0, 200, 0}),
                                {.at = Vec2{350, 150}});
        drawBothWays();
    }

    // What the regional renderer changed, once its frame is found to be the whole one's.
    const FrameChanges& drawBothWays()
    {
        const Bitmap& mine = byRegions.draw(stage());
        const Bitmap& theirs = whole.draw(stage());
        for (int y = 0; y < theirs.height(); ++y) {
            EXPECT_TRUE(std::equal(mine.row(y), mine.row(y) + mine.width(), theirs.row(y)))
                << "row " << y;
        }
        return byRegions.changed();
    }

    // That something changed, and nothing outside `within`.
    static void expectChangesWithin(const FrameChanges& changed, PixelRect within)
    {
        EXPECT_FALSE(changed.empty());
        for (const PixelRect& box : changed.boxes()) {
            EXPECT_TRUE(contains(within, box))
                << box.x << ", " << box.y << " " << box.width << " x " << box.height;
        }
    }

    using StageFixture::engine;
    using StageFixture::layer;
    Renderer byRegions;
    Renderer whole{Redraw::Whole};
    Handle<ColorLayer> grey;
    Handle<ColorLayer> red;
    Handle<ColorLayer> green;
};

TEST_F(RegionDrawingTest, AFrameInWhichNothingChangedPaintsNothing)
{
    EXPECT_THAT(drawBothWays().boxes(), IsEmpty());
    red->setPosition(red->position());
    red->setColor(red->color());
    EXPECT_THAT(drawBothWays().boxes(), IsEmpty());
}

TEST_F(RegionDrawingTest, EachKindOfChangePaintsOnlyAroundWhatChanged)
{
    // Red stands from (30, 130) to (70, 170) in pixels from the top left, and grey from (0, 140).
    const struct {
        const char* change;
        std::function<void(RegionDrawingTest&)> make;
        PixelRect within;
    } kChanges[] = {
        {"move",
         [](auto& t) {
             t.red->setPosition({34, 30});
         },
         {30, 130, 44, 40}},
        {"hide", [](auto& t) { t.red->setVisible(false); }, {30, 130, 40, 40}},
        {"tint",
         [](auto& t) {
             t.red->setColor({0, 0, 200});
         },
         {30, 130, 40, 40}},
        {"fade", [](auto& t) { t.red->setOpacity(100); }, {30, 130, 40, 40}},
        {"fade out", [](auto& t) { t.red->setOpacity(0); }, {30, 130, 40, 40}},
        {"grow",
         [](auto& t) {
             t.red->setSize({50, 40});
         },
         {30, 130, 50, 40}},
        {"turn", [](auto& t) { t.red->setRotation(45); }, {20, 100, 80, 100}},
        {"go away", [](auto& t) { t.red->removeFromParent(); }, {30, 130, 40, 40}},
        // Grey now paints later, and shows where they overlap.
        {"go behind", [](auto& t) { t.red->setZ(-1); }, {0, 140, 60, 30}},
        {"come",
         [](auto& t) {
             t.layer->addChild(make<ColorLayer>(Size{5, 5}, kWhite), {.at = Vec2{40, 40}});
         },
         {40, 155, 5, 5}},
        {"come behind",
         [](auto& t) {
             t.layer->addChild(make<ColorLayer>(Size{5, 5}, kWhite),
                               {.at = Vec2{100, 40}, .z = -1});
         },
         {100, 155, 5, 5}},
        {"a parent moves",
         [](auto& t) {
             t.layer->setPosition({0, -3});
         },
         {0, 25, 400, 175}},
    };
    for (const auto& [change, make, within] : kChanges) {
        SCOPED_TRACE(change);
        make(*this);
        expectChangesWithin(drawBothWays(), within);
        layer->setPosition({});
        build();
    }
}

// An opaque box over grey and red, which paints as it did, hides what changes under it: nothing is
// painted again for that. What comes above it, or changes it, is.
TEST_F(RegionDrawingTest, WhatChangesUnderAnOpaquePainterThatStaysIsNotPainted)
{
    const struct {
        const char* change;
        std::function<void(RegionDrawingTest&, Node& cover)> apply;
        bool shows;
    } kChanges[] = {
        {"move under",
         [](auto& t, Node&) {
             t.red->setPosition({34, 30});
         },
         false},
        {"tint under",
         [](auto& t, Node&) {
             t.red->setColor({0, 0, 200});
         },
         false},
        {"go away under", [](auto& t, Node&) { t.grey->removeFromParent(); }, false},
        {"come under",
         [](auto& t, Node&) {
             t.layer->addChild(make<ColorLayer>(Size{5, 5}, kWhite), {.at = Vec2{40, 40}, .z = -1});
         },
         false},
        {"come to the front", [](auto& t, Node&) { t.red->setZ(1); }, true},
        {"come over",
         [](auto& t, Node&) {
             t.layer->addChild(make<ColorLayer>(Size{5, 5}, kBlack), {.at = Vec2{40, 40}});
         },
         true},
        {"the cover fades", [](auto&, Node& cover) { cover.setOpacity(200); }, true},
        {"the cover moves",
         [](auto&, Node& cover) {
             cover.setPosition({1, 0});
         },
         true},
        {"the cover goes", [](auto&, Node& cover) { cover.removeFromParent(); }, true},
    };
    for (const auto& [change, apply, shows] : kChanges) {
        SCOPED_TRACE(change);
        build();
        const auto cover =
            layer->addChild(make<ColorLayer>(Size{100, 100}, kWhite), {.at = Vec2{0, 0}});
        drawBothWays();
        drawBothWays();
        apply(*this, *cover);
        EXPECT_EQ(drawBothWays().empty(), !shows);
        // Into the other of the two frames.
        drawBothWays();
        EXPECT_THAT(drawBothWays().boxes(), IsEmpty());
    }

    // What went from over the cover shows, though more now paints under it than before.
    build();
    layer->addChild(make<ColorLayer>(Size{100, 100}, kWhite), {.at = Vec2{0, 0}});
    red->setZ(1);
    drawBothWays();
    drawBothWays();
    red->removeFromParent();
    for (int i = 0; i < 3; ++i)
        layer->addChild(make<ColorLayer>(Size{5, 5}, kBlack), {.at = Vec2{10, 10}, .z = -1});
    expectChangesWithin(drawBothWays(), {30, 130, 40, 40});
}

TEST_F(RegionDrawingTest, ChangesFarApartArePaintedApartAndShownAsApartInTheWindow)
{
    red->setColor({0, 0, 200});
    green->setColor({200, 200, 0});
    const FrameChanges& changed = drawBothWays();
    ASSERT_THAT(changed.boxes(), SizeIs(2));

    // A window of an odd size, brought up to date piece by piece, is what scaling all of it gives.
    ScaledFrame window;
    Bitmap picture(301, 151);
    window.update(byRegions.draw(stage()), byRegions.changed(), viewOf(picture));
    green->setOpacity(128);
    red->setPosition({31, 29});
    window.update(byRegions.draw(stage()), byRegions.changed(), viewOf(picture));
    EXPECT_THAT(window.changed().boxes(), SizeIs(2));
    Bitmap all(301, 151);
    scaleAll(whole.draw(stage()), all);
    for (int y = 0; y < all.height(); ++y) {
        const Pixel* mine = picture.row(y);
        EXPECT_TRUE(std::equal(mine, mine + all.width(), all.row(y))) << "row " << y;
    }
}

TEST_F(RegionDrawingTest, NewTextRepaintsTheLabel)
{
    const auto label = layer->addChild(make<Label>("12", "", 20), {.at = Vec2{200, 100}});
    drawBothWays();
    label->setText("12");
    EXPECT_THAT(drawBothWays().boxes(), IsEmpty());
    label->setText("1,234,567");
    const FrameChanges& changed = drawBothWays();
    ASSERT_THAT(changed.boxes(), SizeIs(1));
    EXPECT_TRUE(contains({120, 60, 160, 80}, changed.boxes().front()));
}

// A box that counts how often it is asked its size, which every walk over it does, since it is
// anchored at its centre.
class CountedBox : public ColorLayer {
public:
    CountedBox() : ColorLayer({20, 20}, {0, 0, 200}) { setAnchor(kCentre); }

    Size size() const override
    {
        ++asked;
        return ColorLayer::size();
    }

    mutable int asked = 0;
};

// Nested boxes on the left, two overlapping groups on the right, and a counted box between.
class SubtreeDrawingTest : public RegionDrawingTest {
public:
    SubtreeDrawingTest() { buildTree(); }

    void buildTree()
    {
        layer->removeAllChildren();
        left = layer->addChild(make<Node>());
        // From (20, 120) to (80, 180) in pixels from the top left, the deeper ones from (30, 150)
        // and (35, 155).
        box =
            left->addChild(make<ColorLayer>(Size{60, 60}, Color{90, 90, 90}), {.at = Vec2{20, 20}});
        deep =
            box->addChild(make<ColorLayer>(Size{20, 20}, Color{0, 200, 0}), {.at = Vec2{10, 10}});
        deeper =
            deep->addChild(make<ColorLayer>(Size{10, 10}, Color{200, 0, 0}), {.at = Vec2{5, 5}});
        counted = left->addChild(make<CountedBox>(), {.at = Vec2{120, 50}});
        right = layer->addChild(make<Node>(), {.at = Vec2{200, 0}});
        // From (220, 140) and (240, 120), overlapping from (240, 140) to (260, 160).
        back = right->addChild(make<Node>());
        back->addChild(make<ColorLayer>(Size{40, 40}, Color{200, 0, 0}), {.at = Vec2{20, 20}});
        front = right->addChild(make<Node>());
        front->addChild(make<ColorLayer>(Size{40, 40}, Color{0, 0, 200}), {.at = Vec2{40, 40}});
        drawBothWays();
    }

    Handle<Node> left;
    Handle<ColorLayer> box;
    Handle<ColorLayer> deep;
    Handle<ColorLayer> deeper;
    Handle<CountedBox> counted;
    Handle<Node> right;
    Handle<Node> back;
    Handle<Node> front;
};

TEST_F(SubtreeDrawingTest, AChangeWithinASubtreeIsPaintedAfterFramesThatSkippedIt)
{
    const struct {
        const char* change;
        std::function<void(SubtreeDrawingTest&)> make;
        PixelRect within;
    } kChanges[] = {
        {"deep inside",
         [](auto& t) {
             t.deeper->setColor({200, 200, 0});
         },
         {35, 155, 10, 10}},
        {"its parent moves",
         [](auto& t) {
             t.box->setPosition({25, 20});
         },
         {20, 120, 65, 60}},
        {"a child goes", [](auto& t) { t.deeper->removeFromParent(); }, {35, 155, 10, 10}},
        {"a child comes",
         [](auto& t) {
             t.deeper->addChild(make<ColorLayer>(Size{4, 4}, kWhite), {.at = Vec2{3, 3}});
         },
         {38, 158, 4, 4}},
        {"a parent tints what it cascades to",
         [](auto& t) {
             t.box->setCascading(true);
             t.box->setColor({100, 100, 255});
         },
         {20, 120, 60, 60}},
        {"a parent is hidden", [](auto& t) { t.left->setVisible(false); }, {20, 120, 110, 60}},
        {"deep inside blinks",
         [](auto& t) {
             t.deeper->runAction(act::blink(1, 1));
             t.engine.step(0.1f);
         },
         {35, 155, 10, 10}},
        // The red group now paints later, and shows where they overlap: within its own box.
        {"siblings swap", [](auto& t) { t.back->setZ(1); }, {220, 140, 40, 40}},
    };
    for (const auto& [change, make, within] : kChanges) {
        SCOPED_TRACE(change);
        EXPECT_THAT(drawBothWays().boxes(), IsEmpty());
        make(*this);
        expectChangesWithin(drawBothWays(), within);
        EXPECT_THAT(drawBothWays().boxes(), IsEmpty());
        buildTree();
    }
}

// A subtree that was skipped stands elsewhere in the list when painters came or went before it,
// and must be found there when a later frame skips part of it again.
TEST_F(SubtreeDrawingTest, ASkippedSubtreeCanBeSkippedInPartLater)
{
    const struct {
        const char* before;
        std::function<void(SubtreeDrawingTest&)> make;
    } kChanges[] = {
        {"a painter comes",
         [](auto& t) {
             t.left->addChild(make<ColorLayer>(Size{5, 5}, kWhite), {.z = -1});
         }},
        {"painters go", [](auto& t) { t.deep->removeFromParent(); }},
    };
    for (const auto& [before, make] : kChanges) {
        SCOPED_TRACE(before);
        make(*this);
        drawBothWays();
        // Only the blue group is walked into, and the red one under it copied as it was.
        front->setPosition({-2, 0});
        EXPECT_FALSE(drawBothWays().empty());
        buildTree();
    }
}

TEST_F(SubtreeDrawingTest, AFrameWalksOnlyTheSubtreesInWhichSomethingChanged)
{
    const auto walksOverCounted = [this] {
        const int before = counted->asked;
        byRegions.draw(stage());
        return counted->asked > before;
    };
    // The frame after the tree was built paints it again into the older of the two frames.
    byRegions.draw(stage());
    EXPECT_FALSE(walksOverCounted());
    EXPECT_THAT(byRegions.changed().boxes(), IsEmpty());
    front->setPosition({1, 0});
    EXPECT_FALSE(walksOverCounted());
    deeper->setOpacity(100);
    EXPECT_TRUE(walksOverCounted());
    EXPECT_FALSE(walksOverCounted());
}

// Pictures that stay on the screen keep their pixels, drawn again or not, even over the budget of
// decoded pixels: 28 MB of them here, side by side, against 24 MB.
TEST(RegionDrawingBudgetTest, PicturesThatStayOnTheScreenAreNotForgotten)
{
    const playtest::TemporaryFolder folder;
    Engine engine({.resourceDirs = {folder.path()}, .screenSize = {1000, 200}});
    auto layer = make<Node>();
    stage().replaceScene(make<Scene>(layer));
    engine.step(0);
    const Bitmap tall(128, 8192);
    for (int i = 0; i < 7; ++i) {
        const std::string name = "tall" + std::to_string(i) + ".png";
        ASSERT_TRUE(savePng(tall, folder / name));
        layer->addChild(make<Sprite>(name), {.at = Vec2{130.0f * i + 64, 100}});
    }
    Renderer byRegions;
    byRegions.draw(stage());
    byRegions.draw(stage());
    for (const auto& file : std::filesystem::directory_iterator(folder.path()))
        std::filesystem::remove(file);
    // Something moves over all of them, so they are drawn again from what they kept.
    layer->addChild(make<ColorLayer>(Size{1000, 10}, kWhite, 128), {.at = Vec2{0, 100}});
    byRegions.draw(stage());
    EXPECT_THAT(resources().missing(), IsEmpty());
}

// One pixel that differs, in any byte, at any place along a row, marks its own run of four and
// no other, in whole columns and in the last, part one.
TEST(FrameChangesTest, EachPixelThatDiffersMarksOnlyItsOwnRun)
{
    const Bitmap before(77, 3);
    const Pixel alterations[] = {0x00000001, 0x00000100, 0x00010000, 0x01000000, 0xFFFFFFFF};
    FrameChanges changes;
    for (const Pixel alteration : alterations) {
        for (int x = 0; x < before.width(); ++x) {
            Bitmap now = before;
            now.row(1)[x] ^= alteration;
            changes.reset(now.bounds());
            changes.addDifferences(now, before, now.bounds());
            const int column = x / FrameChanges::kColumnPixels;
            const int run = x % FrameChanges::kColumnPixels / FrameChanges::kRunPixels;
            for (int y = 0; y < now.height(); ++y) {
                const std::span<const std::uint8_t> runs = changes.row(y);
                for (std::size_t c = 0; c < runs.size(); ++c) {
                    const int expected = y == 1 && static_cast<int>(c) == column ? 1 << run : 0;
                    EXPECT_EQ(runs[c], expected) << "pixel " << x << ", row " << y;
                }
            }
            ASSERT_THAT(changes.boxes(), SizeIs(1));
            const int left = x / FrameChanges::kRunPixels * FrameChanges::kRunPixels;
            EXPECT_EQ(changes.boxes().front(),
                      (PixelRect{left, 1, std::min(4, now.width() - left), 1}))
                << "pixel " << x;
        }
    }
}

// A box of which a quarter of the runs or more changed is taken as changed, without comparing, for
// the next three frames, and compared again after them. One that changed less is compared every
// frame.
TEST(FrameChangesTest, ABoxThatChangedInGoodPartIsTakenAsChangedForAFewFrames)
{
    const Bitmap before(60, 8);
    // Black from the left edge of each row up to `width`.
    const auto changedUpTo = [&before](int width) {
        Bitmap now = before;
        for (int y = 0; y < now.height(); ++y)
            std::fill_n(now.row(y), width, kOpaqueBlack);
        return now;
    };
    FrameChanges changes;
    const auto compare = [&](const Bitmap& now, PixelRect box) {
        changes.reset(now.bounds());
        changes.addDifferences(now, before, box);
        return !changes.empty();
    };
    // From x = 2 to 52, the box reaches into runs 0 to 12 of its six rows: 78 runs.
    const PixelRect box{2, 1, 50, 6};
    EXPECT_TRUE(compare(changedUpTo(60), box));
    for (int frame = 0; frame < 3; ++frame) {
        ASSERT_TRUE(compare(before, box)) << frame;
        EXPECT_THAT(changes.boxes(), testing::ElementsAre(box));
        for (int y = 0; y < before.height(); ++y) {
            const bool inside = y >= box.y && y < box.bottom();
            EXPECT_THAT(changes.row(y), testing::ElementsAre(inside ? 0xFF : 0, inside ? 0x1F : 0));
        }
    }
    EXPECT_FALSE(compare(before, box));
    // Runs 0 to 3 of each row, 24 of 78, are more than a quarter; runs 0 and 1, 12, are less.
    const struct {
        int width;
        bool takenWhole;
    } shares[] = {{16, true}, {8, false}};
    for (const auto& share : shares) {
        EXPECT_TRUE(compare(changedUpTo(share.width), box)) << share.width;
        EXPECT_EQ(compare(before, box), share.takenWhole) << share.width;
        for (int frame = 1; frame < 3; ++frame)
            compare(before, box); // the other frames in which it may be taken whole
        ASSERT_FALSE(compare(before, box)) << share.width;
    }
    // Another box is compared all the same.
    EXPECT_TRUE(compare(changedUpTo(60), box));
    EXPECT_FALSE(compare(before, {0, 0, 60, 8}));
}

TEST(RegionsTest, BoxesThatOverlapOrLieCloseBecomeOneAndFarOnesStayApart)
{
    Regions regions({0, 0, 1000, 1000});
    regions.add({0, 0, 100, 100});
    regions.add({50, 50, 100, 100}); // overlaps
    regions.add({155, 0, 10, 10});   // close: one box around them wastes little
    regions.add({800, 800, 50, 50}); // far
    regions.add({990, 990, 50, 50}); // cut at the edge
    regions.add({-20, -20, 10, 10}); // outside
    ASSERT_THAT(regions.boxes(), SizeIs(3));
    EXPECT_EQ(regions.boxes()[0].width, 165);
    EXPECT_EQ(regions.boxes()[0].height, 150);
    EXPECT_EQ(regions.boxes()[2].right(), 1000);
    regions.addAll();
    ASSERT_THAT(regions.boxes(), SizeIs(1));
    EXPECT_EQ(regions.boxes()[0].width * regions.boxes()[0].height, 1000 * 1000);
}

TEST(RegionsTest, ManySmallBoxesAreMergedDownToAFewThatStillCoverThem)
{
    Regions regions({0, 0, 2000, 2000});
    std::vector<PixelRect> added;
    for (int i = 0; i < 40; ++i)
        added.push_back({(i % 8) * 250, (i / 8) * 400, 5, 5});
    for (const PixelRect& box : added)
        regions.add(box);
    EXPECT_LE(regions.boxes().size(), 12U);
    for (const PixelRect& box : added) {
        EXPECT_TRUE(std::ranges::any_of(
            regions.boxes(), [&](const PixelRect& kept) { return contains(kept, box); }));
    }
}

} // namespace
} // namespace engine
