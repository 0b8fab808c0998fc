/*
 * Shows a collection view with its slider, moves them by drags, taps, the wheel and direct calls,
 * and checks offsets, cell positions and the slider's handle. The fixture is itself the data
 * source, so a test changes itemCount first and then tells the list to reload, insert or remove.
 * Along the row, the centre of a cell lies at 50 + 110 × index, and dragging to the left raises
 * the offset. Movements take time, so their results are read after Settle or partway through. The
 * last test needs no scene and asks the layout calculators directly.
 */
#include "KorvelUtilities/UIKit/UIComponents/CollectionView/CommonLayouts/UniformUICollectionViewLayout.h"
#include "KorvelUtilities/UIKit/UIComponents/CollectionView/Layout/Calculators/VariableCellSizeLinearLayoutCalculator.h"
#include "KorvelUtilities/UIKit/UIComponents/CollectionView/UICollectionViewSlider.h"
#include "Support/App/TestScene.h"

#include <gtest/gtest.h>

namespace {

/// Cells of 100 with gaps of 10, in a view 300 wide.
class Collection : public testing::Test, public ICollectionViewDataSource, public TestScene {
protected:
    Collection() {
        // Has to come before ReloadData, which throws when there is no data source.
        list->dataSource = this;
        list->ReloadData();
        slider->AssignToCollectionView(list);
        slider->LayOutOnCollectionView();
        RunFrame();
    }

    int NumberOfItemsForCollectionView(UICollectionView*) override { return itemCount; }

    UICollectionViewCell* CellForIndexInCollectionView(UICollectionView* view, int index) override {
        return view->DequeueReusableCell<UICollectionViewCell>(index);
    }

    float offset() const { return list->contentOffset().x; }
    // The slider's value is a fraction of the scroll area; multiplied out, it can be compared with
    // the offset.
    float sliderOffset() const { return slider->value() * list->scrollAreaSize().x; }
    float CellCenter(int index) const { return list->cells().at(index)->node().anchoredPosition.x; }
    void Fling(float distance) { Drag(CenterOf(list), CenterOf(list) + Vec2(distance, 0)); }

    int itemCount = 20;
    UIElement* panel = UIObject::Create(window, "Panel", {300, 200});
    UICollectionView* list = UIObject::Create<UICollectionView>(panel, "List", {300, 100});
    UICollectionViewSlider* slider = UIObject::Create<UICollectionViewSlider>(panel, "Slider");
};

TEST_F(Collection, PlacesItsCellsInARowWithTheFirstInFrontAndReusesThem) {
    itemCount = 5;
    list->ReloadData();
    // The centre of cell 3 is at 3 × 110 + 50 = 380, and the content is 5 × 100 + 4 × 10 = 540
    // wide.
    EXPECT_EQ(list->cells()[3]->node().anchoredPosition, Vec2(380, 50));
    EXPECT_EQ(list->contentSize(), Vec2(540, 100));
    EXPECT_GT(list->cells()[0]->node().siblingIndex(), list->cells()[1]->node().siblingIndex());
    EXPECT_EQ(All<UICollectionViewCell>().size(), 5U);
    // The cells of the first 20 items are still children of the content view, kept for reuse,
    // though 5 are in use.
    EXPECT_EQ(list->contentView->node().children().size(), 20U);
    EXPECT_FLOAT_EQ(slider->handleWidth(), 300.f * 300 / 540);

    list->dataSource = nullptr;
    EXPECT_THROW(list->ReloadData(), DataSourceMissingException);
}

TEST_F(Collection, FollowsADragGlidesOnAfterItAndTheSliderFollows) {
    Fling(-120);
    const float atRelease = offset();
    EXPECT_GT(atRelease, 80);
    Settle();
    EXPECT_GT(offset(), atRelease + 80);
    EXPECT_NEAR(sliderOffset(), offset(), 0.1);
}

TEST_F(Collection, AFlingSnapsAnItemToTheMiddle) {
    list->layout()->snap = true;
    // At offset 100 the middle of the view is at 250. The nearest cell centre is 270, that of cell
    // 2, which is in the middle at offset 270 - 150 = 120.
    EXPECT_EQ(list->layout()->TargetContentOffsetForProposedContentOffset({100, 0}).x, 120);
    Fling(-137);
    Settle();
    EXPECT_GT(offset(), 137);
    // The middle of the view is at offset + 150 and the first cell's centre at 50, so their
    // distance has to be a multiple of the 110 step.
    EXPECT_NEAR(std::remainder(offset() + 150 - 50, 110), 0, 0.1);
}

TEST_F(Collection, SpringsBackWhenPulledPastItsStart) {
    Fling(100);
    EXPECT_LT(offset(), 0);
    // The list still has to return to its start here, so the way back is not the work of
    // scrollAnimator.
    EXPECT_FALSE(list->scrollAnimator.isAnimating());
    Settle();
    EXPECT_NEAR(offset(), 0, 0.5);
}

TEST_F(Collection, AGlideFromCodeArrivesUnlessTheUserTakesOver) {
    list->ScrollToItemAtIndex(10, /*animated=*/true);
    Settle();
    EXPECT_NEAR(CenterOf(list->cells()[10]).x, CenterOf(list).x, 0.1);

    list->ScrollToItemAtIndex(2, /*animated=*/true);
    // Lets the glide get under way, so that the wheel has something to interrupt.
    RunFrames(3);
    TurnWheelAt(CenterOf(list), -1);
    EXPECT_FALSE(list->scrollAnimator.isAnimating());
}

TEST_F(Collection, TheSliderScrollsTheListAlongEitherAxis) {
    TapAt(CenterOf(slider) + Vec2(148, 0));
    Settle();
    EXPECT_NEAR(list->normalizedContentOffset().x, 1, 0.001);

    list->SetScrollAxis(ScrollAxis::Vertical);
    list->ReloadData();
    // The slider is laid out again to follow the new axis.
    slider->LayOutOnCollectionView();
    slider->SetValue(0.25f);
    Settle();
    // Down the list the two scales run in opposite directions: a slider at 0.25 from the top is a
    // normalised offset of 1 - 0.25.
    EXPECT_NEAR(list->normalizedContentOffset().y, 0.75, 0.001);

    // The bar now runs down the list's right edge; its handle, grabbed in the middle, stays under the pointer.
    const Vec2 grip = CenterOf(slider->handleImage);
    Drag(grip, grip - Vec2(0, 12), 3);
    EXPECT_NEAR(CenterOf(slider->handleImage).y, grip.y - 12, 0.01);
}

TEST_F(Collection, ReportsAnOffsetSetWhileItIsHidden) {
    int changeCount = 0;
    list->contentOffsetChanged().Subscribe(list, [&] { ++changeCount; });
    list->SetActive(false);
    list->SetContentOffset({200, 0}, /*animated=*/false);
    // Sets the offset the list already has, which is not reported as a change, so the count stays
    // at 1.
    list->SetContentOffset(list->contentOffset(), /*animated=*/false);
    EXPECT_EQ(changeCount, 1);
}

TEST_F(Collection, AnInsertedCellFadesInWhileTheOthersMakeRoom) {
    const float handleBefore = slider->handleWidth();
    // The count must already include the new item when the list is told about it.
    ++itemCount;
    list->InsertItemAtIndex(0);
    RunFor(0.1);
    EXPECT_FALSE(list->varnelGroup->interactable);
    EXPECT_NEAR(list->cells()[0]->varnelGroup->alpha, 0.7, 0.25);
    // The cell that was first is on its way from 50 to 160, and 105 is halfway.
    EXPECT_NEAR(CellCenter(1), 105, 40);

    Settle();
    EXPECT_TRUE(list->varnelGroup->interactable);
    // With 21 items the last centre is at 20 × 110 + 50.
    EXPECT_EQ(CellCenter(20), 2250);
    EXPECT_LT(slider->handleWidth(), handleBefore);

    --itemCount;
    list->RemoveItemAtIndex(3);
    Settle();
    EXPECT_EQ(All<UICollectionViewCell>().size(), 20U);
    EXPECT_EQ(slider->handleWidth(), handleBefore);
}

TEST(LayoutCalculators, FindTheItemAtAPosition) {
    const UniformLinearLayoutCalculator uniform{.itemSize = 100, .spacing = 10};
    // Both positions lie in the middle of a gap, equally far from two items. The even index is
    // chosen each time: 0 over 1, then 2 over 1.
    EXPECT_EQ(uniform.IndexForItemAtPosition(105), 0);
    EXPECT_EQ(uniform.IndexForItemAtPosition(215), 2);

    // The sizes and two gaps add up to 100 + 50 + 200 + 20 = 370. Item 2 starts at 170, and the
    // factor 0.5 gives its middle, 170 + 100 = 270. Position 400 is past the end and has no item.
    const VariableCellSizeLinearLayoutCalculator variable({100, 50, 200}, 10, 0.5f, 0, 0);
    EXPECT_EQ(variable.ContentSize(), 370);
    EXPECT_EQ(variable.PositionForItemAtIndex(2), 270);
    EXPECT_EQ(variable.IndexForItemAtPosition(90), 0);
    EXPECT_EQ(variable.IndexForItemAtPosition(112), 1);
    EXPECT_EQ(variable.IndexForItemAtPosition(400), std::nullopt);
}

} // namespace
