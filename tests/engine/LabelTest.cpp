/*
 * Checks how text is broken into lines, measured, outlined and placed. The tests of breaking and
 * outlining call the layout and image functions directly, while those of placement draw the stage
 * and look for the box around the lit pixels, since a glyph's ink need not fill its line. The
 * expected sizes rest on a font in which a kana is as wide as the font size and a line of size 40
 * is 46 high.
 */
#include "engine/Label.h"

#include "engine/Font.h"
#include "engine/Renderer.h"
#include "tests/engine/StageFixture.h"

namespace engine {
namespace {

class LabelTest : public StageFixture {
protected:
    // Around everything that is not black, in world coordinates.
    static Rect ink()
    {
        Renderer renderer;
        const Bitmap& frame = renderer.draw(stage());
        PixelRect box;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                if ((frame.row(y)[x] & 0xFFFFFF) != 0)
                    box = box.united({x, y, 1, 1});
            }
        }
        return {{static_cast<float>(box.x), static_cast<float>(frame.height() - box.bottom())},
                {static_cast<float>(box.width), static_cast<float>(box.height)}};
    }
};

// A full stop must not open a line, so it takes the kana before it along, and an opening bracket
// must not end one, so it moves down. \r\n is one break, a blank line stays, and each broken piece
// of UTF-8 becomes one U+FFFD.
TEST_F(LabelTest, WrapsByTheLineBreakingRules)
{
    // Four kana to a line.
    const std::pair<std::string, std::vector<std::u32string>> cases[] = {
        {"あいうえおか", {U"あいうえ", U"おか"}}, {"あいうえ。お", {U"あいう", U"え。お"}},
        {"あいう「え」", {U"あいう", U"「え」"}}, {"one two three", {U"one two", U"three"}},
        {"0000000000", {U"0000000", U"000"}},     {"あ\r\n\nい", {U"あ", U"", U"い"}},
        {"a\xFF\xE3\x81", {U"a\uFFFD\uFFFD"}},    {"", {}},
    };
    for (const auto& [text, expected] : cases) {
        const TextLayout layout(text, *stage().fonts().get("", 20), 80);
        std::vector<std::u32string> lines;
        for (const auto& line : layout.lines())
            lines.push_back(line.characters);
        EXPECT_EQ(lines, expected) << text;
    }
}

TEST_F(LabelTest, AnOutlineIsBlackAndLeavesTheInkWhereItWas)
{
    TextImage dot{{Bitmap(1, 1), false, {}}, {10, 20, 1, 1}};
    *dot.image.bitmap.row(0) = 0xFFFFFFFF;
    // Two pixels on each side make the dot 5 x 5 and move its place from 10, 20 to 8, 18. The
    // corners, 2.8 away from the dot, stay clear, while their neighbours at 2.2 are painted.
    const TextImage rimmed = outlined(dot, 2);
    const auto row = [&](int y) {
        return std::vector(rimmed.image.bitmap.row(y), rimmed.image.bitmap.row(y) + 5);
    };
    constexpr Pixel kRim = 0xFF000000;
    EXPECT_EQ(row(0), (std::vector<Pixel>{0, kRim, kRim, kRim, 0}));
    EXPECT_EQ(row(2), (std::vector<Pixel>{kRim, kRim, 0xFFFFFFFF, kRim, kRim}));
    EXPECT_EQ(rimmed.place.x, 8);
    EXPECT_EQ(rimmed.place.y, 18);
}

TEST_F(LabelTest, TakesTheSizeOfItsTextOrItsBox)
{
    const auto label = make<Label>("あいう", "", 40);
    EXPECT_EQ(label->size(), (Size{120, 46}));
    label->setText("あいうえお");
    // Three kana of 40 fit into 130, so five take two lines of 46. The box of 90 set below fits
    // two to a line: three lines, 138 high, exceed the box without changing the label's size.
    label->setMaxLineWidth(130);
    EXPECT_EQ(label->size(), (Size{120, 92}));
    label->setBox({90, 50});
    EXPECT_EQ(label->size(), (Size{90, 50}));
    EXPECT_EQ(label->textSize(), (Size{80, 138}));
}

TEST_F(LabelTest, IsAlignedInItsBoxWithGlyphsInTheMiddleOfTheLine)
{
    stage().setScreenSize({300, 200});
    const auto label = layer->addChild(make<Label>("国", "", 40), {.anchor = kBottomLeft});
    label->setBox({300, 200});
    const std::tuple<Align, VerticalAlign, Vec2> cases[] = {
        {Align::Left, VerticalAlign::Top, {20, 177}},
        {Align::Centre, VerticalAlign::Middle, {150, 100}},
        {Align::Right, VerticalAlign::Bottom, {280, 23}},
    };
    for (const auto& [align, verticalAlign, centre] : cases) {
        label->setAlign(align);
        label->setVerticalAlign(verticalAlign);
        EXPECT_NEAR(ink().centre().x, centre.x, 1.5);
        EXPECT_NEAR(ink().centre().y, centre.y, 1.5);
    }
}

TEST_F(LabelTest, InkThatSticksOutOfTheLineIsNotCut)
{
    stage().setScreenSize({300, 200});
    const auto label = layer->addChild(make<Label>("o", "", 100), {.at = Vec2{150, 100}});
    // World y grows upwards: the o ends above the label's lower edge, while the j reaches below it
    // and out to the left, and must still be drawn there.
    EXPECT_GT(ink().bottom(), label->worldBounds().bottom());
    label->setText("j");
    EXPECT_LT(ink().bottom(), label->worldBounds().bottom());
    EXPECT_LT(ink().left(), label->worldBounds().left());
}

} // namespace
} // namespace engine
