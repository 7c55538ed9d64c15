/*
 * Checks the stage through what its nodes report: probes write touches, keys, entering and leaving
 * into one list as they happen, and the tests compare that list, or the names and bounds of the
 * nodes shown, with what they expect. Touches and keys go straight to the stage, while actions,
 * scene changes and fades need the engine to run on.
 */
#include "engine/Dialog.h"
#include "tests/engine/StageFixture.h"

namespace engine {
namespace {

class StageTest : public StageFixture {
protected:
    // Unless moved, these probes cover the same 100 x 100 square, so z and then the order of
    // adding decide which lies on top.
    Handle<Probe> addProbe(const std::string& name, int z = 0, TouchMode mode = TouchMode::Swallow)
    {
        return layer->addChild(make<Probe>(name, events, mode), {.z = z});
    }

    Handle<Scene> sceneNamed(const std::string& name)
    {
        struct Layer : Probe {
            using Probe::Probe;
            void onEnter() override { write("enters"); }
            void onExit() override { write("exits"); }
        };
        return make<Scene>(make<Layer>(name, events));
    }

    static std::vector<std::string> shownNames()
    {
        std::vector<std::string> names;
        stage().visitShown([&](Node& node) {
            if (!node.name().empty())
                names.push_back(node.name());
        });
        return names;
    }

    static Rect boundsOf(std::string_view name)
    {
        Rect bounds;
        stage().visitShown([&](Node& node) {
            if (node.name() == name)
                bounds = node.worldBounds();
        });
        return bounds;
    }
};

constexpr Vec2 kOnProbe{50, 50};

TEST_F(StageTest, ChildrenStandByZThenInTheOrderAdded)
{
    layer->setName("parent");
    addProbe("top", 2);
    const auto raised = addProbe("raised");
    addProbe("first", 1);
    addProbe("second", 1);
    addProbe("behind", -1);
    addProbe("hidden")->setVisible(false);
    addProbe("off screen")->setPosition({-100, 0});
    // The probe was added before "first" and "second" but comes to z 1 after them, so it is listed
    // after them.
    raised->setZ(1);
    EXPECT_EQ(shownNames(), (Events{"behind", "parent", "first", "second", "raised", "top"}));
}

TEST_F(StageTest, TheAnchorStaysPutUnderScaleAndRotation)
{
    layer->setPosition({10, 20});
    const auto node =
        layer->addChild(make<Node>(Size{40, 20}), {.at = Vec2{100, 100}, .anchor = kCentre});
    node->setScale(2);
    // The anchor is at {110, 120} in the world. Twice 40 x 20 is 80 x 40, which reaches 40 to the
    // left of it and 20 below, hence {70, 100}.
    EXPECT_EQ(node->worldBounds(), (Rect{{70, 100}, {80, 40}}));
    node->setRotation(90); // the middle of the right edge turns to the bottom
    EXPECT_NEAR(node->toWorld({40, 10}).x, 110, 1e-3);
    EXPECT_NEAR(node->toWorld({40, 10}).y, 80, 1e-3);
    EXPECT_NEAR(node->toLocal({110, 80}).x, 40, 1e-3);
    node->setScale(0);
    // Scale 0 has no inverse, so even the anchor's own point must come out beyond the node's size.
    EXPECT_FALSE((Rect{{}, node->size()}.contains(node->toLocal({110, 120}))));
}

TEST_F(StageTest, TouchesGoFromTheTopUntilOneIsSwallowed)
{
    addProbe("covered");
    addProbe("swallows");
    addProbe("shares", 1, TouchMode::Share);
    addProbe("hidden", 2)->setVisible(false);
    addProbe("elsewhere", 2)->setPosition({200, 0});
    stage().touchDown({kOnProbe});
    stage().touchMove({kOnProbe, 1}); // another finger
    // The move ends outside both probes, yet goes to them, as the touch began there.
    stage().touchMove({{300, 300}});
    stage().touchUp({{300, 300}});
    EXPECT_EQ(events, (Events{"shares began", "swallows began", "shares moved", "swallows moved",
                              "shares ended", "swallows ended"}));
}

TEST_F(StageTest, ATouchIsCancelledWhenItsNodeGoesOutOfReach)
{
    const std::function<void(Node&)> interruptions[] = {
        [](Node& node) { node.removeFromParent(); },
        [](Node& node) { node.setVisible(false); },
        [](Node&) {
            showMessageBox("text", "title");
            stage().releaseKey(Key::Back);
        },
        [](Node&) { stage().replaceScene(make<Scene>(make<Node>())); },
    };
    for (const auto& interrupt : interruptions) {
        // No frame runs before the touch ends, so the cancel cannot wait for one. A probe that an
        // earlier round leaves on the layer is hidden or lies under the new one, which swallows
        // the touch.
        const auto probe = addProbe("probe");
        stage().touchDown({kOnProbe});
        interrupt(*probe);
        stage().touchUp({kOnProbe});
        EXPECT_EQ(takeEvents(), (Events{"probe began", "probe cancelled"}));
    }
}

TEST_F(StageTest, ATouchSurvivesAMoveToAnotherParent)
{
    const auto probe = addProbe("probe");
    stage().touchDown({kOnProbe});
    probe->reparent(*layer->addChild(make<Node>()));
    engine.step(0.1f);
    stage().touchUp({kOnProbe});
    EXPECT_EQ(events, (Events{"probe began", "probe ended"}));
}

TEST_F(StageTest, TheSecondReplacementWinsAndTheOldSceneStopsAtOnce)
{
    layer->runAction(act::call([this] {
        stage().replaceScene(sceneNamed("first"));
        stage().replaceScene(sceneNamed("second"));
    }));
    layer->runAction(act::call(note("old scene runs on")));
    // The test's own handle would keep the old layer alive. The old scene and the new one have one
    // layer each, so an equal count shows that the old scene and the first replacement are freed.
    layer.reset();
    const std::size_t nodes = Stage::nodeCount();
    engine.step(0.1f);
    EXPECT_EQ(events, Events{"second enters"});
    EXPECT_EQ(Stage::nodeCount(), nodes);
}

TEST_F(StageTest, AFadeChangesTheSceneHalfwayAndBlocksInput)
{
    stage().replaceScene(sceneNamed("new"), 1);
    engine.runFor(0.45);
    EXPECT_EQ(takeEvents(), Events{});
    engine.runFor(0.05);
    // Half of the second has passed: the new scene is in, but the fade still blocks the tap.
    tap(kOnProbe);
    EXPECT_EQ(takeEvents(), Events{"new enters"});
    engine.runFor(0.5);
    tap(kOnProbe);
    EXPECT_EQ(takeEvents(), (Events{"new began", "new ended"}));
}

TEST_F(StageTest, AReplacementDuringAFadeIsSafe)
{
    // Replaced before its halfway point, so it neither enters nor exits.
    stage().replaceScene(sceneNamed("dropped"), 1);
    engine.runFor(0.2);
    stage().replaceScene(sceneNamed("brief"), 1);
    engine.runFor(0.5);
    stage().replaceScene(sceneNamed("last"));
    engine.step(0.1f);
    EXPECT_EQ(events, (Events{"brief enters", "brief exits", "last enters"}));
    EXPECT_FALSE(stage().isFading());
}

TEST_F(StageTest, ADialogTakesAllInputAndOutlivesTheScene)
{
    showMessageBox("text", "title");
    showDialog("title", "text", {{"NO", "no", note("no")}, {"YES", "yes", note("yes")}});
    const auto probe = make<Probe>("scene", events);
    probe->setListensToKeys(true);
    stage().replaceScene(make<Scene>(probe));
    engine.step(0.1f);

    tap(kOnProbe);
    // The dialog shown last is on top; Back picks its NO and closes it, which leaves the message
    // box.
    stage().releaseKey(Key::Back);
    EXPECT_EQ(takeEvents(), Events{"no"});
    EXPECT_EQ(shownNames(), (Events{"scene", "MESSAGE_OK"}));
    tap(boundsOf("MESSAGE_OK").centre());
    stage().releaseKey(Key::Back);
    EXPECT_EQ(takeEvents(), Events{"scene key"});
}

TEST_F(StageTest, ADialogGrowsWithItsTextButKeepsItsButtonOnScreen)
{
    float lastBottom = stage().visibleSize().height;
    for (const std::size_t letters : {5U, 300U, 9000U}) {
        showDialog("title", std::string(letters, 'w'), {{"OK", "ok", note("ok")}});
        const Rect button = boundsOf("OK");
        EXPECT_LT(button.bottom(), lastBottom);
        EXPECT_GT(button.bottom(), 0);
        lastBottom = button.bottom();
        // The tap also closes the dialog, so that the next round finds its own OK button.
        tap(button.centre());
        EXPECT_EQ(takeEvents(), Events{"ok"});
    }
}

TEST_F(StageTest, ClearingFreesEvenANodeThatItsOwnActionHolds)
{
    std::weak_ptr<Node> watched;
    {
        const auto node = make<Node>();
        // The action holds the node and the node holds the action, so after the block only this
        // ring keeps the node alive. It was never added to a scene, and clear() has to reach it
        // all the same.
        node->runAction(act::call([node] {}));
        watched = node;
    }
    stage().clear();
    EXPECT_TRUE(watched.expired());
}

} // namespace
} // namespace engine
