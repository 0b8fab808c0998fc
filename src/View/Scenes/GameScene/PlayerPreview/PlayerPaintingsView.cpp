/*
 * Lays out a player's paintings in a row and animates them in and out one after another. The
 * previews are created once, at a height taken from the view, so the view needs its size before
 * Initialize; SetUp then only fills them with data.
 */
#include "View/Scenes/GameScene/PlayerPreview/PlayerPaintingsView.h"

namespace {

constexpr float paintingsSpacing = 56;
constexpr float foldDuration = 0.3f;
constexpr float foldSpacing = 0.1f;
constexpr float overshoot = 4;

} // namespace

Vec2 PlayerPaintingsView::SizeToFit(float height, float gaps, float maxWidth) {
    const float paintingWidth = PaintingPreviewView::SizeForHeight(height).x;
    // Three paintings 200 wide with gaps of 112 make 712. A maxWidth of 534 then scales both sides
    // by 0.75, while one of 800 leaves the size alone.
    const Vec2 size(GameConstants::numberOfPaintingsPerPlayer * paintingWidth + gaps, height);
    return size * std::min(1.f, maxWidth / size.x);
}

void PlayerPaintingsView::Initialize() {
    UIView::Initialize();
    auto* container = UIObject::Create(this, "Paintings", size());
    for (auto*& preview : paintingPreviews) {
        preview = UIObject::Create<PaintingPreviewView>(container, {}, PaintingPreviewView::SizeForHeight(height()));
        preview->SetButtonEnabled(false);
    }
    UILayout::StackToExpandHorizontally(paintingPreviews, container, paintingsSpacing);
}

void PlayerPaintingsView::SetUp(const std::vector<PaintingData>& paintingsData) {
    for (std::size_t index = 0; index < paintingPreviews.size(); ++index) {
        // at() throws if there are fewer paintings than previews; surplus ones are ignored.
        paintingPreviews[index]->SetUp(paintingsData.at(index), PaintingPreviewView::BadgesPosition::Left, true);
    }
}

Tween PlayerPaintingsView::Fold() {
    std::vector<Tween> sinks;
    for (auto* preview : paintingPreviews) {
        sinks.push_back(TweenLibrary::SinkIn(preview, foldDuration, overshoot));
    }
    return SequenceBuilder::StackTweens(this, sinks, foldSpacing).OnStart([] {
        AudioController::PlayEffect(BundleAssets::Sound::whooshOutLightAndFast);
    });
}

Tween PlayerPaintingsView::Unfold() {
    std::vector<Tween> pops;
    for (auto* preview : paintingPreviews) {
        // Happens while the tween is being built, so that no painting shows before its turn to pop
        // out.
        preview->SetActive(false);
        pops.push_back(TweenLibrary::PopOut(preview, foldDuration, overshoot));
    }
    return SequenceBuilder::StackTweens(this, pops, foldSpacing).OnStart([] {
        AudioController::PlayEffect(BundleAssets::Sound::whooshInLightAndFast);
    });
}
