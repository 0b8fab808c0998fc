/*
 * Drives one dealt card with simulated pointer input and checks what it tells its delegate, when
 * it holds the global input lock and what it forgets in the pool. The fixture is itself the
 * delegate: its callbacks append words to one list, in order, and two flags answer the card's
 * permission questions. Dealing has to come before dragging, because it puts the card in the slot
 * and attaches the delegate.
 */
#include "GameModel/Domain/Library/Library.h"
#include "Support/App/TestScene.h"
#include "View/Scenes/GameScene/Gameplay/ArtCard/CardSlotView.h"
#include "View/UIUtils/Objects.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DraggedCard : public testing::Test, public IDragCardDelegate {
protected:
    DraggedCard() { DealCard(); }

    // Tests call this again after the card has been taken away, so the view and its delegate are
    // set afresh and the record starts empty. The last drag target is kept.
    void DealCard() {
        slot->AddCard(&entity);
        card = slot->cardView;
        card->draggingDelegate = this;
        heard.clear();
    }

    // Leaves the pointer pressed, so the test decides how the drag ends.
    void StartDragging(Vec2 distance = {0, 100}) {
        scene.PressAt(start);
        scene.MovePointerTo(start + distance);
    }

    void DidBeginDraggingCard(DraggableArtCardView*) override { heard.emplace_back("begin"); }
    void DidEndDraggingCard(DraggableArtCardView*) override { heard.emplace_back("end"); }
    void OnCardDrag(Vec2 targetPosition) override { target = targetPosition; }
    void OnCardClick(DraggableArtCardView*) override { heard.emplace_back("click"); }
    bool CanStartInteraction() override { return canStart; }
    bool IsClickable(DraggableArtCardView*) override { return isClickable; }
    void DidBeginDraggingInRestrictedDirection(DraggableArtCardView*, const PointerEventPtr&) override {
        heard.emplace_back("sideways");
    }

    std::vector<std::string> heard;
    std::optional<Vec2> target;
    bool canStart = true;
    bool isClickable = true;

    const ArtCardEntity entity{Library::ArtCard::all().front()};
    // Declaration order matters: the slot is created in the scene's window and the start point is
    // measured from the slot. The constructor body deals the card after both exist.
    TestScene scene;
    CardSlotView* slot = UIObject::Create<CardSlotView>(scene.window, {}, CardSlotView::defaultSize);
    const Vec2 start = TestDevice::CenterOf(slot);
    DraggableArtCardView* card = nullptr;
};

TEST_F(DraggedCard, LocksTheInputUntilItIsDroppedAndThenWaitsForItsOwner) {
    StartDragging();
    scene.MovePointerTo(start + Vec2(40, 150));
    EXPECT_EQ(target, start + Vec2(40, 150));
    EXPECT_TRUE(InteractionState::isInteractionForbidden());

    scene.Release();
    EXPECT_FALSE(InteractionState::isInteractionForbidden());

    // The owner has not reacted to the drop, so neither this tap nor the new drag may add a word.
    scene.TapAt(start);
    scene.Drag(start, start + Vec2(0, 100));
    EXPECT_THAT(heard, ElementsAre("begin", "end"));
}

TEST_F(DraggedCard, DoesOnlyWhatItsDelegateAllows) {
    isClickable = false;
    scene.TapAt(start);
    scene.RunFor(0.2);

    isClickable = true;
    canStart = false;
    scene.TapAt(start);
    scene.Drag(start, start + Vec2(0, 100));
    // Nothing clears the record in between, so this one check covers both refusals.
    EXPECT_THAT(heard, IsEmpty());

    canStart = true;
    scene.TapAt(start);
    EXPECT_THAT(heard, ElementsAre("click"));
    EXPECT_FALSE(card->interactable);
}

TEST_F(DraggedCard, InAListLeavesFlatDragsToTheList) {
    card->respondToVerticalDragOnly = true;

    // A rise of 56 over 100 is about 29 degrees and still counts as flat; 60 over 100 below is
    // about 31 degrees and drags the card, with both signs reversed.
    StartDragging({100, 56});
    EXPECT_FALSE(InteractionState::isInteractionForbidden());
    scene.Release();
    EXPECT_EQ(target, std::nullopt);

    StartDragging({-100, -60});
    scene.Release();
    EXPECT_THAT(heard, ElementsAre("sideways", "begin", "end"));
}

TEST_F(DraggedCard, EndsItsDragWhenThePointerLosesIt) {
    // Clearing the target inside the event takes the drag from the card while the pointer is still
    // down. No release follows, so the "end" comes from the moves alone.
    ObservePointer(card, PointerAction::Drag).Subscribe(card, [](const PointerEventPtr& event) {
        event->dragTarget = nullptr;
    });
    StartDragging();
    scene.MovePointerTo(start + Vec2(0, 120), 3);

    EXPECT_THAT(heard, ElementsAre("begin", "end"));
    EXPECT_FALSE(InteractionState::isInteractionForbidden());
}

TEST_F(DraggedCard, AbortsSilentlyWhenItOrItsSceneGoes) {
    // A map iterates in key order, so the numbers keep the destruction last: after it there is no
    // slot left to deal into.
    const std::map<std::string, std::function<void()>> waysToGo{
        {"1: pooled", [this] { slot->RemoveCard(); }},
        {"2: scene left", [] { Objects::activeSceneDisposeBag().Clear(); }},
        {"3: destroyed", [this] { slot->node().Destroy(); }}};

    for (const auto& [name, go] : waysToGo) {
        SCOPED_TRACE(name);
        DealCard();
        StartDragging();
        go();
        scene.RunFrame();
        EXPECT_FALSE(InteractionState::isInteractionForbidden());

        // The lock is already free before the pointer goes up, and the late release must not
        // produce an "end".
        scene.Release();
        EXPECT_THAT(heard, ElementsAre("begin"));
    }
}

TEST_F(DraggedCard, ComesBackFromThePoolWithoutItsPast) {
    bool hasSequenceEnded = false;
    // The card is pooled 0.3 seconds into a move of one second. The sequence around that move must
    // still reach its callback.
    Sequence(scene.window).Append(card->MoveTo({0, 0}, 1)).AppendCallback([&] { hasSequenceEnded = true; });
    card->SetIsUsedInPainting(true);
    scene.RunFor(0.3);

    slot->RemoveCard();
    scene.Settle();

    EXPECT_TRUE(hasSequenceEnded);
    // Getting the same object back proves that it was pooled; the checks below would mean little
    // otherwise.
    ASSERT_EQ(Pool::Take<DraggableArtCardView>(), card);
    EXPECT_EQ(card->node().anchoredPosition, Vec2());
    EXPECT_EQ(card->draggingDelegate, nullptr);
    EXPECT_FALSE(card->isUsedInPainting());
}

} // namespace
