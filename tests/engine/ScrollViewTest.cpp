/*
 * Scrolls a table by finger and by call and checks where it comes to rest. The test class is also
 * the table's source: it hands out probes as rows, which write their touches into the fixture's
 * events. Twenty rows are 2000 high and the view 300, so the table rests between 0 and 1700, and a
 * finger moving up raises the position.
 */
#include "engine/TableView.h"
#include "tests/engine/StageFixture.h"

namespace engine {
namespace {

// A view of 100 x 300, from y = 200 up, onto twenty rows of 100.
class ScrollViewTest : public StageFixture, public TableSource {
protected:
    ScrollViewTest() { table->reload(); }

    int numberOfCellsInTableView() const override { return rowCount; }
    Size cellSizeForTable(const TableView&) const override { return {100, 100}; }
    Handle<Node> tableCellAtIndex(TableView&, int index, Handle<Node> spare) override
    {
        // A null spare means that there is no old row to use again, so only then is one made and
        // counted. The name is set either way, as a used row still bears its old index.
        if (!spare) {
            spare = make<Probe>("", events, TouchMode::Share);
            ++rowsMade;
        }
        spare->setName(prefix + std::to_string(index));
        return spare;
    }

    // Over ten frames; the finger stays down.
    void drag(float distance)
    {
        // Setting the member starts each drag from the same point, and the member then follows the
        // finger, so the caller can lift it where it ended.
        stage().touchDown({finger = {50, 350}});
        for (int frame = 0; frame < 10; ++frame) {
            finger.y += distance / 10;
            stage().touchMove({finger});
            engine.step(1.0f / 60);
        }
    }

    int rowCount = 20;
    int rowsMade = 0;
    std::string prefix = "row";
    Vec2 finger;
    Handle<TableView> table =
        layer->addChild(make<TableView>(*this, Size{100, 300}), {.at = Vec2{0, 200}});
};

TEST_F(ScrollViewTest, GlidesAfterAFlickButNotAfterARest)
{
    drag(100);
    engine.runFor(0.5);
    stage().touchUp({finger});
    engine.runFor(3);
    EXPECT_FLOAT_EQ(table->scrollPosition(), 100);

    drag(100);
    stage().touchUp({finger});
    engine.runFor(3);
    const float rest = table->scrollPosition();
    // The finger accounts for 200 of this, 100 from each drag; the rest is glide.
    EXPECT_GT(rest, 350);
    engine.runFor(1);
    EXPECT_EQ(table->scrollPosition(), rest);
}

TEST_F(ScrollViewTest, StretchesBeyondAnEndAndSpringsBack)
{
    drag(-100);
    EXPECT_LT(table->scrollPosition(), -20);
    EXPECT_GT(table->scrollPosition(), -60);
    stage().touchUp({finger});
    engine.runFor(2);
    EXPECT_EQ(table->scrollPosition(), 0);

    table->scrollTo(1500);
    // The finger alone gets to 1640, so the glide has to carry the table over the last 60.
    drag(140);
    stage().touchUp({finger});
    engine.runFor(3);
    EXPECT_EQ(table->scrollPosition(), 1700);

    table->setBounces(false);
    drag(100);
    EXPECT_EQ(table->scrollPosition(), 1700);
}

TEST_F(ScrollViewTest, RestsPastTheEndWhereItIsPutUntilItIsDragged)
{
    table->scrollPast(1800);
    engine.runFor(1);
    EXPECT_EQ(table->scrollPosition(), 1800);
    drag(-20);
    stage().touchUp({finger});
    engine.runFor(3);
    EXPECT_EQ(table->scrollPosition(), 1700);

    table->setBounces(false);
    table->scrollPast(1800);
    EXPECT_EQ(table->scrollPosition(), 1700);
}

TEST_F(ScrollViewTest, BearsTouchesThatAreHandedOnOnlyInPart)
{
    table->onTouchMoved({{50, 400}});
    table->onTouchEnded({{50, 400}});
    EXPECT_FALSE(table->onTouchBegan({{50, 100}}));
    EXPECT_EQ(table->scrollPosition(), 0);

    drag(-100);
    stage().touchUp({finger});
    // This touch comes while the table springs back, and must not hold it there.
    table->onTouchBegan({{50, 400}}); // and never ended
    engine.runFor(2);
    EXPECT_EQ(table->scrollPosition(), 0);
}

TEST_F(ScrollViewTest, OnlyTheRowsInViewExistAndOnlyTheirSeenPartIsTouched)
{
    for (int position = 0; position <= 1050; position += 50)
        table->scrollTo(static_cast<float>(position));
    EXPECT_EQ(rowsMade, 4);
    // At 1050 row 10 spans y = 450 to 550 and row 13 spans 150 to 250, while the view ends at 500
    // and 200. The taps at 520 and 180 thus fall on parts that are cut off.
    tap({50, 520});
    tap({50, 480});
    tap({50, 220});
    tap({50, 180});
    EXPECT_EQ(events, (Events{"row10 began", "row10 ended", "row13 began", "row13 ended"}));
}

TEST_F(ScrollViewTest, AReloadKeepsThePositionAndAPress)
{
    table->scrollTo(500);
    stage().touchDown({{50, 450}});
    prefix = "new";
    rowCount = 30;
    table->reload();
    engine.step(0.1f);
    stage().touchUp({{50, 450}});
    EXPECT_EQ(takeEvents(), (Events{"row5 began", "new5 ended"}));

    rowCount = 1; // hangs from the top
    table->reload();
    tap({50, 450});
    tap({50, 250});
    EXPECT_EQ(takeEvents(), (Events{"new0 began", "new0 ended"}));
}

} // namespace
} // namespace engine
