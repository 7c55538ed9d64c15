/*
 * Draws small scenes and single rows and compares the pixels with pictures or with arithmetic done
 * apart from the drawing code. The fixture's screen is 6 x 4 pixels, so a whole frame can be
 * written as four strings; its tests add nodes to a layer, draw the stage and read the frame back.
 * World coordinates count up from the bottom left, while the rows of a bitmap count down from the
 * top. The tests of rows and ink need no stage: they recompute each pixel or paint it a second
 * way.
 */
#include "engine/Canvas.h"
#include "engine/ColorLayer.h"
#include "engine/NineSlice.h"
#include "engine/PixelRows.h"
#include "engine/ProgressBar.h"
#include "engine/Renderer.h"
#include "engine/Resampler.h"
#include "engine/Resources.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "tests/engine/StageFixture.h"
#include "tests/support/Files.h"
#include "tools/playtest/TemporaryFolder.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <map>

namespace engine {
namespace {

using Picture = std::vector<std::string>;

// Nine pixels, with a clear one at the bottom right.
constexpr std::string_view kTile = R"(/* XPM */
static char* tile[] = {
"3 3 5 1", "R c #FF0000", "G c #00FF00", "B c #0000FF", "W c #FFFFFF", ". c None",
"RGB",
"GWG",
"BG."};
)";

// A base of the fixture, so that it is there before the engine.
struct PictureFolder {
    playtest::TemporaryFolder folder;
};

// A screen of 6 x 4 pixels.
class DrawingTest : protected PictureFolder, public StageFixture {
protected:
    DrawingTest() : StageFixture({.resourceDirs = {folder.path()}, .screenSize = {6, 4}})
    {
        writeFile(folder / "tile.xpm", std::string(kTile));
    }

    Handle<Sprite> addTile(Vec2 at = {})
    {
        return layer->addChild(make<Sprite>("tile.xpm"), {.at = at, .anchor = kBottomLeft});
    }

    Pixel bottomLeftPixel() { return renderer.draw(stage()).row(3)[0] & 0xFFFFFF; }

    // A colour other than the five, such as one mixed by smoothing, becomes '?', so a picture
    // without it also proves crisp edges. The clear pixel of the tile lets the black ground
    // through and reads '.'.
    Picture screen()
    {
        const std::map<Pixel, char> letters{{0xFF000000, '.'},
                                            {0xFFFF0000, 'R'},
                                            {0xFF00FF00, 'G'},
                                            {0xFF0000FF, 'B'},
                                            {0xFFFFFFFF, 'W'}};
        const Bitmap& frame = renderer.draw(stage());
        Picture picture(frame.height());
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x)
                picture[y] += letters.contains(frame.row(y)[x]) ? letters.at(frame.row(y)[x]) : '?';
        }
        return picture;
    }

    Renderer renderer;
};

TEST_F(DrawingTest, SpritesStayCrispAndAreCutAtTheScreensEdges)
{
    // Positions are rounded to whole pixels: {-1.3, 2.4} becomes {-1, 2}, which costs the tile its
    // left column and top row, and {2.6, 0.2} becomes {3, 0}.
    addTile({-1.3f, 2.4f});
    addTile({2.6f, 0.2f})->setMirrored(true);
    EXPECT_EQ(screen(), (Picture{"WG....", "G..BGR", "...GWG", "....GB"}));
}

TEST_F(DrawingTest, SpritesTurnAndGrow)
{
    const auto tile = addTile({0, 3});
    // The turn is clockwise about the anchor, the bottom left corner: the left column, read from
    // the bottom up as BGR, becomes the top row, and the tile hangs below y = 3.
    tile->setRotation(90);
    EXPECT_EQ(screen(), (Picture{"......", "BGR...", "GWG...", ".GB..."}));
    tile->setRotation(0);
    tile->setPosition({0, -1});
    // Six pixels high from y = -1, the tile loses one pixel row at the top and one at the bottom.
    tile->setScale(2);
    EXPECT_EQ(screen(), (Picture{"RRGGBB", "GGWWGG", "GGWWGG", "BBGG.."}));
}

TEST_F(DrawingTest, AShrunkSpriteMixesItsPixels)
{
    // Three pixels shrink to two, so the centre of the first falls at 0.5 x 1.5 - 0.5 = 0.25 in
    // the source: a quarter of the way to the neighbour, along both axes.
    addTile()->setScale(2.0f / 3);
    // Blue 9/16, its two green neighbours 3/16 each, and the white middle 1/16.
    const Pixel pixel = bottomLeftPixel();
    // Only white has red, and 255 / 16 is about 16. Green gets 7/16 and blue 10/16 of 255; the
    // tolerance leaves room for rounding.
    EXPECT_NEAR(pixel >> 16, 16, 2);
    EXPECT_NEAR(pixel >> 8 & 0xFF, 112, 2);
    EXPECT_NEAR(pixel & 0xFF, 159, 2);
}

TEST_F(DrawingTest, ANineSliceKeepsItsRimAndABarIsCut)
{
    // The rim keeps its width of one pixel and only the middle stretches, here to 4 x 2.
    const auto frame =
        layer->addChild(make<NineSlice>("tile.xpm", Size{6, 4}), {.anchor = kBottomLeft});
    EXPECT_EQ(screen(), (Picture{"RGGGGB", "GWWWWG", "GWWWWG", "BGGGG."}));
    frame->removeFromParent();
    // 67 percent of three pixels is 2.01, so two columns stay, unstretched.
    layer->addChild(make<ProgressBar>("tile.xpm"))->setPercent(67);
    EXPECT_EQ(screen(), (Picture{"......", "RG....", "GW....", "BG...."}));
}

TEST_F(DrawingTest, AScrollViewCutsItsContentOff)
{
    const auto view = layer->addChild(make<ScrollView>(Size{3, 2}), {.at = Vec2{1, 1}});
    // Relative to the view the layer spans -9 to 11 both ways, so it sticks out on all four sides.
    view->content().addChild(make<ColorLayer>(Size{20, 20}, kWhite), {.at = Vec2{-9, -9}});
    EXPECT_EQ(screen(), (Picture{"......", ".WWW..", ".WWW..", "......"}));
}

TEST_F(DrawingTest, ColourAndOpacityReachChildrenOnlyByCascading)
{
    const auto parent = layer->addChild(make<Node>());
    parent->addChild(make<ColorLayer>(Size{6, 4}, Color{200, 100, 50}));
    parent->setOpacity(51);
    parent->setColor({255, 0, 255});
    EXPECT_EQ(bottomLeftPixel(), 0xC86432U);
    parent->setCascading(true);
    // The tint leaves 200, 0, 50 of the child's colour, and the opacity, 51 / 255, a fifth of
    // that: 40, 0, 10.
    EXPECT_EQ(bottomLeftPixel(), 0x28000AU);
}

TEST_F(DrawingTest, BlendsOverWhatLiesBeneathOrAddsToIt)
{
    layer->addChild(make<ColorLayer>(Size{6, 4}, Color{100, 50, 220}));
    const auto tile = addTile();
    tile->setOpacity(51);
    // The tile's corner is blue at a fifth of its strength: 100 and 50 keep four fifths, 80 and
    // 40, and blue is 220 x 0.8 + 51 = 227.
    EXPECT_EQ(bottomLeftPixel(), 0x5028E3U);
    tile->setBlend(Blend::Additive);
    // Nothing beneath is dimmed now, and 220 + 51 = 271 is held at 255.
    EXPECT_EQ(bottomLeftPixel(), 0x6432FFU);
}

// Four pixels at a time, and those left over one by one, each as its own blend would make it.
TEST(BlendRowTest, EveryPixelComesOutAsItsOwnBlend)
{
    const auto scaled = [](Pixel channel, Pixel by) {
        return static_cast<Pixel>(std::lround(channel * by / 255.0));
    };
    const auto channelsOf = [](Pixel pixel) {
        return std::array<Pixel, 4>{pixel >> 24, pixel >> 16 & 0xFF, pixel >> 8 & 0xFF,
                                    pixel & 0xFF};
    };
    const auto expected = [&](Pixel top, Pixel bottom, Pixel tint, Blend blend) {
        const auto t = channelsOf(top);
        const auto f = channelsOf(tint);
        const auto b = channelsOf(bottom);
        Pixel result = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const Pixel tinted = scaled(t[i], f[i]);
            // The top's alpha after tinting decides how much of the bottom stays. For 0x80402010
            // under the tint 0x80804020 it is 128 x 128 / 255, rounded to 64, so the bottom is
            // scaled by 191. The top's colours are added as they are, being already multiplied by
            // their alpha.
            const Pixel under =
                blend == Blend::Additive ? b[i] : scaled(b[i], 255 - scaled(t[0], f[0]));
            result = result << 8 | std::min<Pixel>(255, tinted + under);
        }
        return result;
    };
    // Four clear, four opaque, four of each kind and then two left over, over a row of colours.
    const std::vector<Pixel> top{0,          0,          0,          0,         0xFF102030,
                                 0xFFFFFFFF, 0xFF000000, 0xFF405060, 0,         0x80402010,
                                 0xFF00FF00, 0x01010101, 0,          0xFF203040};
    std::vector<Pixel> bottom(top.size());
    for (std::size_t x = 0; x < bottom.size(); ++x)
        bottom[x] = 0xFF000000 | static_cast<Pixel>(x * 0x112233);
    const struct {
        Pixel tint;
        Blend blend;
    } kWays[] = {{kNoTint, Blend::Normal},
                 {0x80804020, Blend::Normal},
                 {kNoTint, Blend::Additive},
                 {0xC0C0C0C0, Blend::Additive}};
    for (const auto& [tint, blend] : kWays) {
        SCOPED_TRACE(tint);
        std::vector<Pixel> row = bottom;
        blendRow(row.data(), top.data(), static_cast<int>(row.size()), tint, blend);
        for (std::size_t x = 0; x < row.size(); ++x)
            EXPECT_EQ(row[x], expected(top[x], bottom[x], tint, blend)) << "pixel " << x;
    }
}

// Blending only the ink of each row leaves every pixel as blending all of it does, wherever the
// picture is cut at the edge and however it is tinted.
TEST(InkTest, ClearPixelsAroundTheInkLeaveWhatLiesBelow)
{
    const std::vector<std::string> rows{"......", "..##..", "#....#", "##....", ".#..#.", "#"};
    Bitmap pixels(6, static_cast<int>(rows.size()));
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            const bool inked = x < static_cast<int>(rows[y].size()) && rows[y][x] == '#';
            // Adding the column makes neighbours differ, so ink painted one pixel aside would
            // show.
            pixels.row(y)[x] = inked ? 0x80402010 + static_cast<Pixel>(x) : 0;
        }
    }
    const Image trimmed{pixels, false, inkOf(pixels)};
    const Image untrimmed{pixels, false, {}};
    ASSERT_EQ(trimmed.ink.size(), rows.size());
    // A row without ink has an empty range. In row 4 the range ends one past the last ink and
    // takes in the clear pixels between.
    EXPECT_EQ(trimmed.ink[0].start, trimmed.ink[0].end);
    EXPECT_EQ(trimmed.ink[4].start, 1);
    EXPECT_EQ(trimmed.ink[4].end, 5);

    const auto paint = [&](const Image& image, float left, Color color, Opacity opacity,
                           Blend blend) {
        Bitmap target(8, pixels.height());
        for (int y = 0; y < target.height(); ++y) {
            for (int x = 0; x < target.width(); ++x)
                target.row(y)[x] = 0xFF000000 | static_cast<Pixel>((x * 7 + y * 31) * 0x050301);
        }
        Canvas canvas(target);
        canvas.setView({{}, {{-100, -100}, {200, 200}}, color, opacity});
        canvas.draw(image, image.bitmap.bounds(), {{left, 0}, {6, 6}}, {.blend = blend});
        return target;
    };
    // The picture is six wide and the target eight: at -3 it loses three columns on the left, and
    // at 5 three on the right.
    for (const float left : {0.0f, 1.0f, -3.0f, 5.0f}) {
        for (const Blend blend : {Blend::Normal, Blend::Additive}) {
            for (const auto& [color, opacity] :
                 {std::pair{kWhite, kOpaque}, std::pair{Color{200, 100, 50}, Opacity{160}}}) {
                SCOPED_TRACE(testing::Message() << "left " << left << ", opacity " << +opacity);
                const Bitmap expected = paint(untrimmed, left, color, opacity, blend);
                const Bitmap painted = paint(trimmed, left, color, opacity, blend);
                for (int y = 0; y < expected.height(); ++y) {
                    EXPECT_TRUE(std::equal(painted.row(y), painted.row(y) + painted.width(),
                                           expected.row(y)))
                        << "row " << y;
                }
            }
        }
    }
}

// Each pixel of a scaled row mixes the two rows at its column and at the next, and then those two,
// wherever the row starts and whether it reads its last column twice at the right edge.
TEST(ScaleRowTest, EveryPixelMixesItsRowsAndThenItsColumns)
{
    const int sourceWidth = 37;
    std::vector<Pixel> upper(sourceWidth);
    std::vector<Pixel> lower(sourceWidth);
    Pixel seed = 12345;
    for (int x = 0; x < sourceWidth; ++x) {
        seed = seed * 1103515245 + 12345;
        upper[x] = seed;
        seed = seed * 1103515245 + 12345;
        lower[x] = seed;
    }
    const auto mixed = [](Pixel a, Pixel b, std::uint32_t weight) {
        Pixel result = 0;
        for (const int shift : {24, 16, 8, 0}) {
            const Pixel first = a >> shift & 0xFF;
            const Pixel second = b >> shift & 0xFF;
            // The sum is cut, not rounded: 200 and 100 at weight 77 give 43500 >> 8 = 169. A
            // weight of 0 returns the first pixel unchanged.
            result |= (first * (256 - weight) + second * weight) >> 8 << shift;
        }
        return result;
    };
    // Shrunk, kept and enlarged, so that the taps skip source columns, step by one or repeat them.
    for (const int targetWidth : {27, 37, 50}) {
        std::vector<int> columns;
        std::vector<int> nextColumns;
        std::vector<std::uint32_t> weights;
        for (int x = 0; x < targetWidth; ++x) {
            const Resampler::Tap tap = Resampler::tapAt(x, targetWidth, sourceWidth, false);
            columns.push_back(tap.index);
            nextColumns.push_back(std::min(tap.index + 1, sourceWidth - 1));
            weights.push_back(tap.weight);
        }
        for (const std::uint32_t rowWeight : {0U, 77U}) {
            for (const int start : {0, 3, targetWidth - 8}) {
                SCOPED_TRACE(testing::Message() << "width " << targetWidth << ", weight "
                                                << rowWeight << ", from " << start);
                const int count = targetWidth - start;
                std::vector<Pixel> row(count);
                // All three tables move on by the start while the source rows do not, because the
                // columns are indexes into the whole source row.
                scaleRow(
                    row.data(), upper.data(), lower.data(), rowWeight,
                    {columns.data() + start, nextColumns.data() + start, weights.data() + start},
                    count);
                for (int i = 0; i < count; ++i) {
                    const int x = start + i;
                    // Rows are mixed before columns: as each mix cuts its result, the other order
                    // could come out different.
                    const Pixel left = mixed(upper[columns[x]], lower[columns[x]], rowWeight);
                    const Pixel right =
                        mixed(upper[nextColumns[x]], lower[nextColumns[x]], rowWeight);
                    EXPECT_EQ(row[i], mixed(left, right, weights[x])) << "pixel " << x;
                }
            }
        }
    }
}

TEST_F(DrawingTest, AFadeDarkensTheSceneButNotTheOverlay)
{
    layer->addChild(make<ColorLayer>(Size{6, 4}, kWhite));
    stage().replaceScene(make<Scene>(make<Node>()), 10);
    engine.step(1);
    // One second into the change the scene keeps 0.8 of its 255, which is 204 or 0xCC. The overlay
    // added next is painted at full strength.
    EXPECT_EQ(bottomLeftPixel(), 0xCCCCCCU);
    stage().overlay().addChild(make<ColorLayer>(Size{6, 4}, kWhite));
    EXPECT_EQ(bottomLeftPixel(), 0xFFFFFFU);
}

TEST_F(DrawingTest, AScreenshotHasTheScreensSizeAndLoadsAgain)
{
    // Height decides the scale here: 2 units fill 4 pixels, so a unit is two pixels and only 3 of
    // the 100 units of width are visible.
    stage().setDesignSize({100, 2});
    EXPECT_EQ(stage().visibleSize(), (Size{3, 2}));
    const auto tile = addTile();
    ASSERT_TRUE(renderer.savePng(stage(), folder / "shot.png"));
    EXPECT_FALSE(renderer.savePng(stage(), folder / "no folder/shot.png"));

    // With one unit to a pixel again, the 6 x 4 shot covers the screen exactly; at the scale
    // before, it would come out doubled.
    stage().setDesignSize({6, 4});
    tile->setTexture("shot.png");
    EXPECT_EQ(screen(), (Picture{"GGWWGG", "GGWWGG", "BBGG..", "BBGG.."}));
}

TEST_F(DrawingTest, MissingAndDamagedPicturesAreReportedAndDrawNothing)
{
    ASSERT_TRUE(renderer.savePng(stage(), folder / "cut.png"));
    // 40 bytes hold the signature, 8, and the header chunk, 25, so the size can still be read but
    // the pixels cannot.
    std::filesystem::resize_file(folder / "cut.png", 40);
    layer->addChild(make<Sprite>("absent.png"));
    const auto cut = layer->addChild(make<Sprite>("cut.png"));
    EXPECT_EQ(cut->size(), (Size{6, 4}));
    EXPECT_EQ(resources().missing(), Events{"absent.png"}); // not decoded yet

    EXPECT_EQ(screen(), Picture(4, "......"));
    EXPECT_FALSE(cut->texture()->decode());
    EXPECT_EQ(resources().missing(), (Events{"absent.png", "cut.png"}));
    EXPECT_EQ(Texture::fromBytes("no picture"), nullptr);
    EXPECT_EQ(Texture::fromBytes(kTile)->size(), (Size{3, 3}));
}

TEST_F(DrawingTest, APurgeWaitsForTheRemovedNodesAndSparesWhatIsHeld)
{
    addTile();
    // The layer holds the sprite and the sprite its texture, so this purge keeps it. Once the
    // sprite is gone, the same two calls bring the count to 0.
    textures().purgeUnused();
    engine.step(0);
    EXPECT_EQ(textures().count(), 1U);
    layer->removeAllChildren();
    textures().purgeUnused();
    engine.step(0);
    EXPECT_EQ(textures().count(), 0U);
}

} // namespace
} // namespace engine
