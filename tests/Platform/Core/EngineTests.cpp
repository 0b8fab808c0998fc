/*
 * Drives the engine frame by frame and checks the order of work within a frame, what an exception
 * does to the rest, when an idle app wants its next frame, and how scenes come and go. Callbacks
 * made by Note write words into one list, which shows both what ran and in which order. Dispose
 * bags and UTF-8 are tested at the end without a stage.
 */
#include "Platform/Core/Scheduler.h"
#include "Platform/Core/Utf8.h"
#include "Platform/Core/Workers.h"
#include "Platform/Scene/SceneManager.h"
#include "Platform/Streams/Timers.h"
#include "Platform/Tweens/Tweens.h"
#include "Support/Device/Stage.h"

#include <gmock/gmock.h>

using namespace Platform;
using testing::ElementsAre;

namespace {

struct Frames : testing::Test, Stage {
    std::function<void()> Note(const std::string& what) {
        return [this, what] { notes.push_back(what); };
    }

    std::vector<std::string> notes;
};

TEST_F(Frames, PhasesRunInOrderAndWorkPostedMeanwhileWaits) {
    // Everything is registered in the reverse of the order expected below, so that order can only
    // come from the phases.
    Node& doomed = AddNode(root, {});
    doomed.lifetime().Add(Note("destroyed"));
    doomed.Destroy();
    Sequence(root).AppendCallback(Note("tween"));
    NextFrame().Subscribe(root, Note("timer"));
    engine().input().keyPressed().Subscribe(root, Note("key"));
    engine().input().PressKey(Key::Escape);
    engine().Post([&] {
        notes.emplace_back("posted");
        // Work posted by posted work waits a frame; otherwise work that keeps posting itself would
        // never let the frame end.
        engine().Post(Note("posted again"));
        NextFrame().Subscribe(root, Note("one frame later"));
    });

    RunFrame();
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("posted", "key", "timer", "tween", "destroyed"));
    RunFrame();
    EXPECT_THAT(notes, ElementsAre("posted again", "one frame later"));
}

TEST_F(Frames, AnExceptionIsLoggedAndTheFrameGoesOn) {
    const auto fail = [](const char* where) { return [where] { throw std::runtime_error(where); }; };
    for (const char* where : {"in posted work", "in a timer", "in a tween", "in a worker"}) {
        ExpectError(where);
    }
    engine().Post(fail("in posted work"));
    engine().scheduler().NextFrame(root, fail("in a timer"));
    engine().workers().Run(fail("in a worker"));
    // The second callback shows that a throwing step does not end its own sequence either.
    Sequence(root).AppendCallback(fail("in a tween")).AppendCallback(Note("went on"));

    RunFrame();
    EXPECT_THAT(notes, ElementsAre("went on"));
}

TEST_F(Frames, AnAppAtRestSleepsUntilItsNextTimer) {
    RunFrame();
    EXPECT_EQ(engine().nextFrameTime(), std::nullopt);

    Timer(5).Subscribe(root);
    EXPECT_EQ(engine().nextFrameTime(), engine().now() + 5);

    Tweens::MoveLocalX(root, 1, 1);
    // A running tween needs every frame, so the next one is due long before the timer.
    EXPECT_EQ(engine().nextFrameTime(), engine().now() + engine().frameInterval());
}

TEST_F(Frames, ASceneIsHeldUntilActivatedAndTakesItsOwnNodesAlong) {
    Ref<Node> own;
    Ref<Node> survivor;
    SceneManager& scenes = engine().scenes();
    scenes.Register("scenes/one", "one", [&](Scene&) {
        own = &Node::Create("Own");
        survivor = &Node::Create("Survivor");
        survivor->SurviveSceneChanges();
    });
    scenes.sceneLoaded().Subscribe(root, [&](const std::string& name) { notes.push_back(name); });

    const auto load = scenes.Load("scenes/one");
    load->allowActivation = false;
    RunFrames(3);
    // A held load stops at 0.9, and its nodes are not built before it is activated.
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(own);

    load->allowActivation = true;
    RunFrame();
    ASSERT_TRUE(own);
    scenes.Unload(scenes.newest()).Subscribe(root, Note("unloaded"));
    RunFrames(2);
    EXPECT_THAT(notes, ElementsAre("one", "unloaded"));
    // A Ref turns false once its node is destroyed, which tells the scene's own node from the
    // survivor.
    EXPECT_FALSE(own);
    EXPECT_TRUE(survivor);
}

TEST(DisposeBags, AClearedBagIsReusedAndADisposedOneEndsWhatIsAdded) {
    int endedCount = 0;
    DisposeBag node;
    DisposeBag scene;
    DisposeBag bag;
    bag.AddTo(node);
    bag.AddTo(scene);

    bag.Add([&] { ++endedCount; });
    // Clearing ends the first entry, making 1, and the bag stays usable. Disposing the node ends
    // the second, making 2, and takes the bag out of the scene as well. What is added after that
    // is ended at once, making 3.
    bag.Clear();
    bag.Add([&] { ++endedCount; });
    EXPECT_EQ(endedCount, 1);

    node.Dispose();
    EXPECT_EQ(endedCount, 2);
    EXPECT_EQ(scene.size(), 0u) << "a bag holds no dead entries";
    EXPECT_FALSE(bag.Add([&] { ++endedCount; }).isActive());
    EXPECT_EQ(endedCount, 3);
}

TEST(Utf8Text, CountsCodePointsAndReplacesMalformedBytes) {
    // The limit counts code points and not bytes: these four take 1, 2, 3 and 4 bytes.
    EXPECT_EQ(Utf8::Prefix("aЖ画🎨z", 4), "aЖ画🎨");
    for (const char* malformed : {"\x80", "\xC0\xAF", "\xE7\x94", "\xED\xA0\x80", "\xF5\x80\x80\x80"}) {
        // Each malformed run gives a single replacement character, however many bytes it has, and
        // the x after it survives.
        EXPECT_EQ(Utf8::Decode(std::string(malformed) + "x"), U"\uFFFDx");
    }
}

} // namespace
